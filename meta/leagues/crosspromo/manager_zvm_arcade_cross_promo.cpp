/*
 * Shows a fixed list of apps in a popup and on tray buttons, and opens an app's store page on a
 * press. The manager singleton holds the list: a tray button reads it during setup, while the
 * popup is filled from a config passed in and goes back to the manager's list when a press
 * arrives. Such a press travels as an index from the layout's button through the controller to the
 * app's entry, which opens the URL of its entry point. The manager also counts the day's wins in
 * the save data.
 */
#include "meta/leagues/crosspromo/manager_zvm_arcade_cross_promo.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/format.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace ZVM::UI {

namespace arcade_cross_promo_detail {

bool IsBlank(const std::string& text) {
  // An empty string counts as blank, since all_of over nothing is true. The parameter is unsigned
  // char because std::isspace is undefined for negative values, which bytes of UTF-8 text can be
  // where char is signed.
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

const char* EntryPointName(
    Data_ZVM_Arcade_Cross_Promo_Spot::ArcadeCrossPromoEntryPoint entryPoint) {
  return entryPoint == Data_ZVM_Arcade_Cross_Promo_Spot::ArcadeCrossPromoEntryPoint::Popup
             ? "Popup"
             : "ResultsTray";
}

}  // namespace arcade_cross_promo_detail

bool Data_ZVM_Arcade_Cross_Promo_Spot::IsValid() const {
  // The store URLs take no part in this check: an app without a popup URL can be valid and keep
  // its button, and the blank URL comes up in OpenStorePageBrowser when it is pressed.
  return appleStoreID != 0 && !arcade_cross_promo_detail::IsBlank(appTitle) &&
         appIconResourceDefinition != nullptr;
}

std::shared_ptr<eng::Texture2D> Data_ZVM_Arcade_Cross_Promo_Spot::GetImageTexture() {
  if (!appIconResourceDefinition) return nullptr;
  return appIconResource.GetAsset(appIconResourceDefinition.get());
}

bool Data_ZVM_Arcade_Cross_Promo_Spot::OpenStorePageBrowser(
    ArcadeCrossPromoEntryPoint entryPoint) const {
  const std::string& url =
      entryPoint == ArcadeCrossPromoEntryPoint::ResultsTray ? resultsTrayURL : popupURL;
  if (arcade_cross_promo_detail::IsBlank(url)) {
    KVX::KVXLogger::LogError(
        rt::Format("App Store URL not defined for Arcade Cross Promo entry point {0}",
                   std::string(arcade_cross_promo_detail::EntryPointName(entryPoint))));
    return false;
  }
  return eng::Application::OpenURL(url);
}

bool Data_ZVM_Arcade_Cross_Promo_Spot::OpenStorePageOverlay() const {
  return eng::Application::OpenURL(rt::Format(
      rt::Culture::Invariant(), KVX::KVXUtil::GetAppStoreLaunchUrlFormatString(), appleStoreID));
}

void Element_ZVM_Arcade_Cross_Promo_Popup::Configure(
    const Config_ZVM_Arcade_Cross_Promo::Apps& apps, Action closeAction, AppAction appAction) {
  // Buttons and apps are matched by position, so the counts have to agree before anything is
  // wired: with 4 buttons and 3 apps the popup closes and no listener is set. closeAction leads to
  // the controller's Dismiss, which can destroy the popup, so nothing may touch the element after
  // it.
  if (arcadeCrossPromoButtons.size() != apps.size()) {
    if (closeAction) closeAction();
    return;
  }
  for (size_t i = 0; i < apps.size(); ++i) {
    KVX::KVXTMPButton* button = arcadeCrossPromoButtons[i].Get();
    if (button == nullptr) continue;
    const std::shared_ptr<Data_ZVM_Arcade_Cross_Promo_Spot>& app = apps[i];
    if (!app || !app->IsValid()) {
      button->GetSceneObject()->SetActive(false);
      continue;
    }
    // The listener captures the position, not the app; OnAppClicked looks it up again and checks
    // its range. Clearing the old listeners first keeps a second Configure from opening the page
    // twice for one press.
    const int32_t index = static_cast<int32_t>(i);
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(rt::Delegate<void()>([appAction, index] {
      if (appAction) appAction(index);
    }));
    if (auto* picture = button->GetSceneObject()->GetComponentInChildren<eng::RawImage>(true)) {
      picture->SetTexture(app->GetImageTexture());
    }
    if (auto* label = button->GetSceneObject()->GetComponentInChildren<eng::Label>(true))
      label->SetText(app->appTitle);
  }
  if (KVX::KVXButton* close = closeButton.Get()) {
    close->OnClick().RemoveAllListeners();
    close->OnClick().AddListener(rt::Delegate<void()>([closeAction] {
      if (closeAction) closeAction();
    }));
  }
  if (eng::Label* text = header.Get()) {
    text->SetText(KVX::Localization::LocStringExtentions::Get(
        KVX::Localization::LocKeyFromName("AA_MORE_GAMES")));
  }
}

void Element_ZVM_Arcade_Cross_Promo_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(closeButton);
  remap.Remap(header);
  for (auto& button : arcadeCrossPromoButtons) remap.Remap(button);
}

// The copy starts with the source's dimmer pointer, and RemapReferences then hands it to the
// remap. A new object reference therefore needs both a copy here and a line there.
Controller_ZVM_Arcade_Cross_Promo_Popup::Controller_ZVM_Arcade_Cross_Promo_Popup(
    const Controller_ZVM_Arcade_Cross_Promo_Popup& other)
    : eng::Cloneable<Controller_ZVM_Arcade_Cross_Promo_Popup,
                     KVX::KVXMultiLayoutUI<Element_ZVM_Arcade_Cross_Promo_Popup>>(other),
      KVX::KVXIPresentableUIView(other),
      KVX::KVXIDimmableView(other),
      _dimmer(other._dimmer) {}

void Controller_ZVM_Arcade_Cross_Promo_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(_dimmer);
}

void Controller_ZVM_Arcade_Cross_Promo_Popup::Configure(
    const std::shared_ptr<Config_ZVM_Arcade_Cross_Promo>& config) {
  if (!config) return;
  const eng::ObjPtr<Controller_ZVM_Arcade_Cross_Promo_Popup> self(this);
  // The handle is tested for each layout because a layout with the wrong button count calls
  // OnCloseClicked at once, which can destroy the popup during the loop. The inner callbacks stay
  // behind in button listeners, so they hold the handle and not a bare this.
  ForEachLayout([self, &config](Element_ZVM_Arcade_Cross_Promo_Popup* element) {
    if (!self) return;
    element->Configure(
        config->crossPromoPopupAppDataList(),
        [self] {
          if (self) self->OnCloseClicked();
        },
        [self](int32_t index) {
          if (self) self->OnAppClicked(index);
        });
  });
}

void Controller_ZVM_Arcade_Cross_Promo_Popup::OnAppClicked(int32_t index) {
  // The list is read from the manager at press time, not kept from Configure. An index means the
  // same app only while the config given to Configure and the manager's own have the same popup
  // list.
  Manager_ZVM_Arcade_Cross_Promo* manager = Manager_ZVM_Arcade_Cross_Promo::instance().Get();
  if (manager == nullptr || !manager->arcadeCrossPromoConfig() || index < 0) return;
  const auto& apps = manager->arcadeCrossPromoConfig()->crossPromoPopupAppDataList();
  if (static_cast<size_t>(index) >= apps.size()) return;
  const auto& app = apps[static_cast<size_t>(index)];
  if (app && app->IsValid())
    app->OpenStorePageBrowser(Data_ZVM_Arcade_Cross_Promo_Spot::ArcadeCrossPromoEntryPoint::Popup);
}

void Controller_ZVM_Arcade_Cross_Promo_Popup::OnCloseClicked() {
  Dismiss();
}

void Controller_ZVM_Arcade_Cross_Promo_Popup::Dismiss() {
  // No animation of its own (the UI manager adds its default), the view state ignored, the
  // default sound played.
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  // A displayed popup leaves through the UI manager and is destroyed later in ViewWasDismissed;
  // destroying it here as well would take the object away during its dismissal.
  if (ui != nullptr && ui->IsViewDisplayed(this)) {
    ui->DismissView(this, nullptr, nullptr, true, true, true);
    return;
  }
  eng::Destroy(GetSceneObject());
}

void Controller_ZVM_Arcade_Cross_Promo_Popup::ViewWasDismissed() {
  eng::Destroy(GetSceneObject());
}

bool Controller_ZVM_Arcade_Cross_Promo_Popup::HandleBackButtonPressed() {
  Dismiss();
  return true;
}

const KVX::KVXPresentationParams* Controller_ZVM_Arcade_Cross_Promo_Popup::GetPresentationParams() {
  Element_ZVM_Arcade_Cross_Promo_Popup* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Arcade_Cross_Promo_Popup::GetPresentationTarget() {
  Element_ZVM_Arcade_Cross_Promo_Popup* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

}  // namespace ZVM::UI

namespace ZVM {

bool Manager_ZVM_Arcade_Cross_Promo::IsArcadeCrossPromoAdReady() const {
  return _arcadeCrossPromoConfig && !_arcadeCrossPromoConfig->crossPromoTrayAppDataList().empty() &&
         !_arcadeCrossPromoConfig->crossPromoPopupAppDataList().empty();
}

void Manager_ZVM_Arcade_Cross_Promo::UpdateArcadeCrossPromoParamsAfterWinning() {
  const rt::DateTime now = KVX::KVXDateTime::Now();
  // Date() leaves out the time of day. After 3 wins up to 23:50, a win at 00:10 sets the count to
  // 1. The test is for equality, so a clock moved back to an earlier day also starts again at 1.
  if (now.Date() == arcadeCrossPromoTrayLastDateDisplayed.Date()) {
    ++arcadeCrossPromoTrayDisplayCountToday;
  } else {
    arcadeCrossPromoTrayLastDateDisplayed = now;
    arcadeCrossPromoTrayDisplayCountToday = 1;
  }
}

void Manager_ZVM_Arcade_Cross_Promo::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetDateTime(ARCADE_CROSS_PROMO_RESULTS_TRAY_LAST_DATE_DISPLAYED,
                         arcadeCrossPromoTrayLastDateDisplayed);
  argWriter->SetInt(ARCADE_CROSS_PROMO_RESULTS_TRAY_DISPLAY_COUNT_TODAY,
                    arcadeCrossPromoTrayDisplayCountToday);
}

void Manager_ZVM_Arcade_Cross_Promo::LoadMyData(KVX::KVXIStorageReader* argReader) {
  // Without saved data the count is 0 and the date is now, so a first win on that day takes the
  // same-day branch and gives 0 + 1 = 1, just as on a new day.
  arcadeCrossPromoTrayDisplayCountToday =
      argReader->GetInt(ARCADE_CROSS_PROMO_RESULTS_TRAY_DISPLAY_COUNT_TODAY, 0);
  arcadeCrossPromoTrayLastDateDisplayed = argReader->GetDateTime(
      ARCADE_CROSS_PROMO_RESULTS_TRAY_LAST_DATE_DISPLAYED, KVX::KVXDateTime::Now());
}

}  // namespace ZVM

namespace ZVM::CrossPromo::UI {

bool Button_ZVM_Arcade_Cross_Promo::IsCrossPromoButtonReady() const {
  Manager_ZVM_Arcade_Cross_Promo* manager = Manager_ZVM_Arcade_Cross_Promo::instance().Get();
  if (manager == nullptr || !manager->arcadeCrossPromoConfig()) return false;
  // The sign is tested before the cast, which would turn -1 into a huge number. With 3 tray apps
  // the indexes 0 to 2 pass; the entry itself may still be null.
  return arcadeDataIndex >= 0 &&
         static_cast<size_t>(arcadeDataIndex) <
             manager->arcadeCrossPromoConfig()->crossPromoTrayAppDataList().size();
}

void Button_ZVM_Arcade_Cross_Promo::SetupCrossPromoButton() {
  const eng::ObjPtr<Button_ZVM_Arcade_Cross_Promo> self(this);
  if (!IsCrossPromoButtonReady()) {
    GetSceneObject()->SetActive(false);
    return;
  }
  // The manager and its config need no null test here, as IsCrossPromoButtonReady has just found
  // both. The shared pointer is copied, so the app outlives a change of the list during this
  // method.
  const auto app = Manager_ZVM_Arcade_Cross_Promo::instance()
                       ->arcadeCrossPromoConfig()
                       ->crossPromoTrayAppDataList()[static_cast<size_t>(arcadeDataIndex)];
  GetSceneObject()->SetActive(true);
  if (!self || !app) return;
  SetImageAndTitle(app->GetImageTexture(), app->appTitle);
  if (KVX::KVXTMPButton* press = button.Get()) {
    press->OnClick().RemoveAllListeners();
    // The listener does not keep the app's data alive; once the data is gone, a press does
    // nothing.
    const std::weak_ptr<ZVM::UI::Data_ZVM_Arcade_Cross_Promo_Spot> weakApp = app;
    press->OnClick().AddListener(rt::Delegate<void()>([weakApp] {
      if (const auto pressed = weakApp.lock()) {
        pressed->OpenStorePageBrowser(
            ZVM::UI::Data_ZVM_Arcade_Cross_Promo_Spot::ArcadeCrossPromoEntryPoint::ResultsTray);
      }
    }));
  }
}

}  // namespace ZVM::CrossPromo::UI
