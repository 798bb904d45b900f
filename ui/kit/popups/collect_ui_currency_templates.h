// The currency collect popup's object template as the client ships it: the popup over the
// screen with the root its flying pieces are laid under ("ActiveTransformRoot"). The builder
// makes a fresh, not yet initialised tree; whoever registers it decides its resource path and
// GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the popup under.
inline constexpr const char* CollectCurrencyName = "Collect_UI_Currency";

eng::SceneObject* CollectCurrency();

}  // namespace Corvel::UI::Templates
