// The currency collect popup as the client ships it: the window on the base layer that the
// fly-in of gems, cash and tickets runs in, landing on the top bar's amounts.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit::Templates {

inline constexpr const char* CollectPopupName = "Collect_UI_Currency";

// A fresh collect popup stretched over the screen: its root carries Collect_UI_Currency and holds
// "ActiveTransformRoot", where the targets brought forward for a fly-in stand.
eng::SceneObject* CollectPopup();

}  // namespace Corvel::UIKit::Templates
