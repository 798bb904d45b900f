#include "tournaments/help/popup_ui_help.h"

#include <memory>

#include "app/scenes/path_outgame_prefab.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::UI {

void Popup_UI_Help::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  TryGetParam(Category, _category);
  TryGetParam(Question, _question);
}

namespace {

class HelpPopupPort final : public UIKit::IHelpPopupPort {
 public:
  UIKit::UICorvelPopup* OpenHelpPopup(eUILayer layer, const UIParams* param) override {
    UIManager* stack = UIManager::Instance();
    const std::shared_ptr<App::Path_Outgame_Prefab> paths = App::Path_Outgame_Prefab::Instance();
    if (stack == nullptr || !paths) return nullptr;
    return stack->Add<Popup_UI_Help>(paths->Popup_UI_Help, layer, param);
  }
};

}  // namespace

void RegisterHelpPopupPort() { UIKit::Manager_UI_Popup::SetHelpPopupPort(std::make_shared<HelpPopupPort>()); }

}  // namespace Corvel::UI
