// The promotion code popup as the client ships it, under "ui/prefabs/popup_ui_promo", where the
// content's resource map points the GUID the side menu looks up by the popup's path.
#pragma once

namespace Corvel::App {

void RegisterPromoTemplates();

}  // namespace Corvel::App
