/*
 * Fills the promotion popup and runs it from showing to closing. ViewWillBeShown wires the dimmer,
 * lets the element of each layout set its own texts, badge and button, and fires confetti on the
 * displayed layout. The button goes through the league UI, while the back key and the dimmer go
 * through Dismiss. ViewWillBeDismissed then updates the hub and toolbar, and ViewWasDismissed
 * starts the rank animation and destroys the scene object. Calls out of this code can destroy the
 * popup or the manager, so an ObjPtr taken beforehand is tested before members are used again.
 */
#include "meta/leagues/leagues/controller_zvm_leagues_promotion.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/text/label.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/port_zvm_leagues_shell.h"

namespace ZVM::Leagues {

namespace {

std::string PromotionText(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// A label that a layout leaves unassigned is skipped, so a layout may omit some of these texts.
void SetPromotionText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* shown = label.Get()) shown->SetText(text);
}

}  // namespace

// ---- Element --------------------------------------------------------------------------------

void Element_ZVM_Leagues_Promotion::Init() {
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  SetHeaderLabel(PromotionText("ZVM_CONGRATULATIONS"));
  // Without a manager the header and the button are still set up; the badge and the two tier texts
  // keep what the template holds.
  if (leagues != nullptr) {
    if (Badge_ZVM_Leagues* badge = leaguesBadge.Get()) {
      // Passing false asks for the tier the human really holds, without the dynamic difficulty
      // adjustment. The title below uses the same flag, so badge and title name the same tier.
      badge->SetUpLeagueBadgeIcon(leagues, leagues->GetHumanPlayerCurrentLeagueTier(false));
    }
    if (leagues->leaguesConfiguration) {
      SetNewTierLabel(KVX::Localization::LocStringExtentions::Get(
          leagues->leaguesConfiguration->reachedNewTierText));
    }
    SetLeagueInfoLabel(leagues->GetCurrentLeagueTierName(false));
  }
  SetNextButtonLabel(PromotionText("ZVM_AWESOME"));
  // The callback captures nothing and looks the manager up at the click, so it does not depend on
  // the manager that existed during Init.
  SetNextButtonCallback([] {
    Manager_ZVM_Leagues* now = Manager_ZVM_Leagues::instance().Get();
    if (now == nullptr) return;
    const eng::ObjPtr<Manager_ZVM_Leagues> alive(now);
    // The local copy of the shared pointer keeps the UI object alive during the call, even if the
    // manager goes away in it.
    if (const auto ui = now->uiManager) ui->DismissLeaguesPromotedPopup();
    if (!alive) return;
    now->LogDismissLeaguesPromotedPopup();
    now->PlayAudio(LeaguesAudioType::NewTierClosePopupSound);
  });
}

void Element_ZVM_Leagues_Promotion::EmitCelebrationConfettiParticles() {
  if (eng::ParticleSystem* confetti = confettiParticles.Get())
    confetti->Emit(CONFETTI_PARTICLE_COUNT);
}

void Element_ZVM_Leagues_Promotion::SetHeaderLabel(const std::string& text) {
  SetPromotionText(headerLabel, text);
}
void Element_ZVM_Leagues_Promotion::SetNewTierLabel(const std::string& text) {
  SetPromotionText(newTierLabel, text);
}
void Element_ZVM_Leagues_Promotion::SetLeagueInfoLabel(const std::string& text) {
  SetPromotionText(leagueInfoLabel, text);
}

void Element_ZVM_Leagues_Promotion::SetNextButtonLabel(const std::string& text) {
  if (KVX::KVXTMPButton* button = nextButton.Get()) SetPromotionText(button->label, text);
}

void Element_ZVM_Leagues_Promotion::SetNextButtonCallback(std::function<void()> callback) {
  KVX::KVXTMPButton* button = nextButton.Get();
  // An empty std::function is refused here, because calling one later would throw at the click.
  if (button == nullptr || !callback) return;
  button->OnClick().AddListener([callback = std::move(callback)] { callback(); });
}

// The base class remaps its own references first, then the six declared here follow. A reference
// field added to the element needs a line here too.
void Element_ZVM_Leagues_Promotion::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(headerLabel);
  remap.Remap(leaguesBadge);
  remap.Remap(newTierLabel);
  remap.Remap(leagueInfoLabel);
  remap.Remap(confettiParticles);
  remap.Remap(nextButton);
}

// ---- Controller -----------------------------------------------------------------------------

Controller_ZVM_Leagues_Promotion::Controller_ZVM_Leagues_Promotion(
    const Controller_ZVM_Leagues_Promotion& other)
    : eng::Cloneable<Controller_ZVM_Leagues_Promotion,
                     KVX::KVXMultiLayoutUI<Element_ZVM_Leagues_Promotion>>(other),
      bgDim(other.bgDim) {}

void Controller_ZVM_Leagues_Promotion::ViewWillBeShown() {
  const eng::ObjPtr<Controller_ZVM_Leagues_Promotion> self(this);
  // A tap beside the popup, on its own dimmer, closes it as the back key does.
  if (KVX::KVXBackgroundDimmer* dim = bgDim.Get()) {
    // The handler holds an ObjPtr instead of a raw this, so a tap that arrives after the popup is
    // gone finds null and does nothing.
    dim->onClicked = [self](KVX::KVXBackgroundDimmer*) {
      if (Controller_ZVM_Leagues_Promotion* popup = self.Get()) popup->Dismiss();
    };
  }
  // Init runs on all layouts, not just the displayed one, so a later switch of layout finds its
  // texts and button ready. Confetti goes to the displayed layout alone.
  ForEachLayout([](Element_ZVM_Leagues_Promotion* element) { element->Init(); });
  if (!self) return;
  if (Element_ZVM_Leagues_Promotion* shown = currentlyDisplayedElement())
    shown->EmitCelebrationConfettiParticles();
}

void Controller_ZVM_Leagues_Promotion::ViewWillBeDismissed() {
  const eng::ObjPtr<Controller_ZVM_Leagues_Promotion> self(this);
  ForEachLayout([](Element_ZVM_Leagues_Promotion* element) { element->OnDismiss(); });
  if (!self) return;
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  if (leagues != nullptr && leagues->uiManager) {
    // This copy outlives the manager if need be, so the second UI call does not read the manager
    // again.
    const auto ui = leagues->uiManager;
    ui->RefreshHubUI(true, false);
    if (!self) return;
    ui->TriggerHubControllerNextGameAnimation();
    if (!self) return;
  }
  // The toolbar button is re-enabled even when there is no manager or league UI, but not when one
  // of the calls above destroyed the popup.
  if (Port_ZVM_Leagues_Shell* shell = Port_ZVM_Leagues_Shell::Get())
    shell->SetToolbarFarLeftButtonInteractable(true);
}

void Controller_ZVM_Leagues_Promotion::ViewWasDismissed() {
  const eng::ObjPtr<Controller_ZVM_Leagues_Promotion> self(this);
  if (KVX::KVXBackgroundDimmer* dim = bgDim.Get()) dim->Clear(false, nullptr);
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  if (leagues != nullptr && leagues->uiManager) {
    const auto ui = leagues->uiManager;
    ui->HubNewRankAnimation();
  }
  // Destruction comes last, because GetSceneObject needs this object and nothing may be read from
  // it afterwards.
  if (self) eng::Destroy(GetSceneObject());
}

bool Controller_ZVM_Leagues_Promotion::HandleBackButtonPressed() {
  Dismiss();
  return true;
}

void Controller_ZVM_Leagues_Promotion::Dismiss() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

// Null when no layout is displayed; GetPresentationTarget follows the same rule.
const KVX::KVXPresentationParams* Controller_ZVM_Leagues_Promotion::GetPresentationParams() {
  Element_ZVM_Leagues_Promotion* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Leagues_Promotion::GetPresentationTarget() {
  Element_ZVM_Leagues_Promotion* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

void Controller_ZVM_Leagues_Promotion::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(bgDim);
}

}  // namespace ZVM::Leagues
