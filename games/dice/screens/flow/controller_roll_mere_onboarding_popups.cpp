/*
 * Wires the buttons of two popups to their controllers and takes the popups down through the UI
 * manager. A tap in the onboarding popup runs the callback held by its layout, which the
 * controller filled in during Init, so the layouts share one controller method per button. That
 * method runs the owner's action first and dismisses afterwards, and the popup's object is
 * destroyed once the dismissal is reported. The flush page follows the same path with a sound in
 * place of an action. Handlers hold object pointers and test them after calls that may have
 * destroyed the popup.
 */
#include "games/dice/screens/flow/controller_roll_mere_onboarding_popups.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/manager_roll_mere_audio.h"

namespace Rollmere {

// ---- Onboarding -------------------------------------------------------------------------------

void Elements_Roll_Mere_Onboarding_Popup::Init() {
  // Listeners add up, so without this flag a second Init would make one tap run the action twice.
  if (wired_) return;
  wired_ = true;
  const eng::ObjPtr<Elements_Roll_Mere_Onboarding_Popup> self(this);
  if (eng::Button* close = closeButton.Get()) {
    // The callback is looked up at the tap, not here, so one set or replaced after Init is still
    // used.
    close->OnClick().AddListener([self] {
      if (!self) return;
      // A local copy is called because the action may replace the member or destroy this element,
      // which would free the function while it runs.
      auto action = self->onCloseButtonClicked;
      if (action) action();
    });
  }
  if (eng::Button* deal = dealButton.Get()) {
    deal->OnClick().AddListener([self] {
      if (!self) return;
      auto action = self->onDealButtonClicked;
      if (action) action();
    });
  }
}

void Elements_Roll_Mere_Onboarding_Popup::SetGameType(GameType type) {
  // A type other than these two keeps the title it had, but the bodies below still switch.
  if (eng::Label* title = titleTMP.Get();
      title != nullptr && (type == GameType::Plus || type == GameType::Standard)) {
    const char* key =
        type == GameType::Plus ? "ROLLMERE_PLUS_GAMEMODE_NAME" : "ROLLMERE_DEFAULT_GAMEMODE_NAME";
    title->SetText(
        KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key)));
  }
  // With Plus, a Plus body turns on and a Standard body off; a type that no body carries hides
  // them all.
  for (const Container_Game_Type_Body& body : gameTypeBodyContainers) {
    if (eng::SceneObject* container = body.container.Get())
      container->SetActive(body.gameType == type);
  }
}

void Elements_Roll_Mere_Onboarding_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(titleTMP);
  for (Container_Game_Type_Body& body : gameTypeBodyContainers) remap.Remap(body.container);
  remap.Remap(closeButton);
  remap.Remap(dealButton);
}

void Controller_Roll_Mere_Onboarding_Popup::Init(const KVX::KVXLayout& currentLayout,
                                                 const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Onboarding_Popup> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Onboarding_Popup>::Init(currentLayout, supportedLayouts);
  // The base Init may run other code, so the popup is checked before its layouts are touched.
  if (!self) return;
  ForEachLayout([self](Elements_Roll_Mere_Onboarding_Popup* layout) {
    layout->Init();
    // These setters overwrite, so a repeated Init replaces the handlers instead of stacking them.
    layout->SetOnCloseButtonClicked([self] {
      if (self) self->OnCloseButtonClicked();
    });
    layout->SetOnDealButtonClicked([self] {
      if (self) self->OnDealButtonClicked();
    });
  });
}

void Controller_Roll_Mere_Onboarding_Popup::SetGameType(GameType type) {
  gameType = type;
  ForEachLayout([type](Elements_Roll_Mere_Onboarding_Popup* layout) { layout->SetGameType(type); });
}

// Taken by value, so the action may reassign the popup's own callback while it runs. An empty
// action just dismisses.
void Controller_Roll_Mere_Onboarding_Popup::Answer(std::function<void()> action) {
  const eng::ObjPtr<Controller_Roll_Mere_Onboarding_Popup> self(this);
  if (action) action();
  // The action may already have destroyed the popup; then nothing is left to dismiss.
  if (!self) return;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

void Controller_Roll_Mere_Onboarding_Popup::OnCloseButtonClicked() {
  Answer(onCloseButtonPressed);
}

void Controller_Roll_Mere_Onboarding_Popup::OnDealButtonClicked() {
  Answer(onDealButtonPressed);
}

void Controller_Roll_Mere_Onboarding_Popup::ViewWasDismissed() {
  // Pointers to the popup held elsewhere must be checked after this.
  eng::Destroy(GetSceneObject());
}

const KVX::KVXPresentationParams* Controller_Roll_Mere_Onboarding_Popup::GetPresentationParams() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Roll_Mere_Onboarding_Popup::GetPresentationTarget() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// ---- Flush how-to -----------------------------------------------------------------------------

void Controller_Roll_Mere_FTUE_Flush::Init(const KVX::KVXLayout& currentLayout,
                                           const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_FTUE_Flush> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_FTUE_Flush>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self](Elements_Roll_Mere_FTUE_Flush* layout) {
    if (eng::Button* button = layout->continueButton.Get()) {
      button->OnClick().AddListener([self] {
        if (self) self->OnPopupDismissed();
      });
    }
  });
}

void Controller_Roll_Mere_FTUE_Flush::OnPopupDismissed() {
  const eng::ObjPtr<Controller_Roll_Mere_FTUE_Flush> self(this);
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  // Without an audio manager, hooks or this sound, the page closes silently.
  if (audio != nullptr && audio->audioHooks() && audio->audioHooks()->ftueContinueSound) {
    audio->PlayAudioHook(audio->audioHooks()->ftueContinueSound);
  }
  if (!self) return;
  // The last argument is false, unlike in the onboarding popup, because the continue sound has
  // just played.
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, false);
}

const KVX::KVXPresentationParams* Controller_Roll_Mere_FTUE_Flush::GetPresentationParams() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Roll_Mere_FTUE_Flush::GetPresentationTarget() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

}  // namespace Rollmere
