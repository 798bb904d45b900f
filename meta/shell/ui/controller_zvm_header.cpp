#include "meta/shell/ui/controller_zvm_header.h"

#include "meta/shell/ui/manager_zvm_standard_app.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

void Elements_ZVM_Header::UpdateBannerAdVisibility(bool visible) {
  if (visible && areBannerAdsSupported()) TryToShowBannerAd();
}

bool Elements_ZVM_Header::areBannerAdsSupported() const {
  Manager_ZVM_Standard_App* app = Manager_ZVM_Standard_App::zvmInstance();
  if (app == nullptr || !app->ShouldPlayfieldBannerAdsBeEnabledForPlayer()) return false;
  // The player's answer may have taken the UI manager away.
  Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance();
  return ui != nullptr && ui->ShouldCurrentLayoutEnableHeaderBannerAds();
}

void Controller_ZVM_Header::DoFirstUpdate() {
  const eng::ObjPtr<Controller_ZVM_Header> self(this);
  KVXMultiLayoutUI::DoFirstUpdate();
  if (!self) return;
  StopListening();
  Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance();
  if (ui == nullptr) return;
  ui->onViewBlocked += rt::Bind(this, &Controller_ZVM_Header::UpdateBannerAdVisibility);
  ui->onLastViewPopped += rt::Bind(this, &Controller_ZVM_Header::UpdateBannerAdVisibility);
  listeningTo_ = ui;
}

void Controller_ZVM_Header::UpdateBannerAdVisibility() {
  if (auto* elements = dynamic_cast<Elements_ZVM_Header*>(currentlyDisplayedElement())) {
    elements->UpdateBannerAdVisibility(true);
  }
}

void Controller_ZVM_Header::StopListening() {
  if (Manager_ZVM_Standard_UI* ui = listeningTo_.Get()) {
    ui->onViewBlocked -= rt::Bind(this, &Controller_ZVM_Header::UpdateBannerAdVisibility);
    ui->onLastViewPopped -= rt::Bind(this, &Controller_ZVM_Header::UpdateBannerAdVisibility);
  }
  listeningTo_.Reset();
}

void Controller_ZVM_Header::OnDestroy() {
  StopListening();
  KVXMultiLayoutUI::OnDestroy();
}

}  // namespace ZVM::Shell
