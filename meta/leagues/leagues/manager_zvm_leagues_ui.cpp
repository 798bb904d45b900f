/*
 * Creates the league screens from the manager's prefab definitions and shows, refreshes, animates
 * and dismisses them. InitUI has to run first: it makes the hub and the points tally badge that
 * the other calls look up, while the promotion popup is made anew each time it is shown. The
 * league manager, the UI manager and the screens are looked up at each use, and a call that finds
 * its target gone does nothing. Because calls out may destroy the manager and what it holds,
 * methods take a keep-alive first and test their weak pointers after such calls. The end of the
 * file holds the one registered shell port, through which the info popup is shown.
 */
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/controller_zvm_leagues_promotion.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/port_zvm_leagues_shell.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"

namespace ZVM::Leagues {

namespace {

// May be null. Callers that go on using the result after a call out wrap it in an ObjPtr and test
// that first.
Manager_ZVM_Leagues* LeaguesManager() {
  return Manager_ZVM_Leagues::instance().Get();
}

}  // namespace

Manager_ZVM_Leagues_UI::~Manager_ZVM_Leagues_UI() {
  // The listener may hold a bare pointer to this object, so it must not outlive it. When the UI
  // manager is already gone there is nothing to leave.
  if (KVX::KVXUIManager* ui = listeningTo_.Get()) ui->onLayoutChanged -= layoutListener_;
}

void Manager_ZVM_Leagues_UI::InitUI() {
  const auto keep = Keep();
  Manager_ZVM_Leagues* leagues = LeaguesManager();
  const Definitions_ZVM_Leagues_Prefab* definitions =
      leagues != nullptr ? leagues->GetLeaguesPrefabDefs() : nullptr;
  if (definitions == nullptr) {
    KVX::KVXLogger::LogError("Leagues Prefab Definitions are missing.");
    return;
  }
  // Copies: making the screens may run code that drops the definitions.
  const auto held = leagues->leaguesPrefabDefs;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return;
  const eng::ObjPtr<KVX::KVXUIManager> uiAlive(ui);
  if (const Controller_ZVM_Leagues_Hub* hub = held->leaguesHubControllerPrefab.Get()) {
    leaguesHubController = ui->InstantiateMultiLayoutUI(hub);
    if (!uiAlive) return;
  }
  if (const Badge_ZVM_Leagues_Points_Tally* badge = held->leaguesTallyBadgePrefab.Get()) {
    // Without a UI root the badge is made with no parent. It starts inactive.
    eng::LayoutRect* root = ui->GetUiRoot();
    leaguesPointsTallyBadge =
        eng::InstantiateComponent(badge, root != nullptr ? root->GetSceneObject() : nullptr, false);
    if (Badge_ZVM_Leagues_Points_Tally* made = leaguesPointsTallyBadge.Get())
      made->GetSceneObject()->SetActive(false);
    if (!uiAlive) return;
  }
  // Subscribes once per UI manager: a second InitUI with the same one makes new screens but adds
  // no second listener.
  if (listeningTo_.Get() != ui) {
    const std::weak_ptr<Manager_ZVM_Leagues_UI> weak = weak_from_this();
    Manager_ZVM_Leagues_UI* bare = this;
    // Recorded now because an expired weak pointer looks the same as one that never had an owner.
    // A shared object is locked for the length of the call and skipped once gone; an unshared one
    // is reached through the bare pointer, which the destructor's unsubscription keeps from
    // dangling.
    const bool shared = !weak.expired();
    layoutListener_ = [weak, bare, shared](KVX::KVXLayout layout) {
      if (shared) {
        if (const auto self = weak.lock()) self->HandleLayoutChanged(layout);
      } else {
        bare->HandleLayoutChanged(layout);
      }
    };
    ui->onLayoutChanged += layoutListener_;
    listeningTo_ = ui;
  }
}

void Manager_ZVM_Leagues_UI::HandleLayoutChanged(KVX::KVXLayout) {
  if (Badge_ZVM_Leagues_Points_Tally* badge = leaguesPointsTallyBadge.Get())
    badge->CancelTransitionAnimation();
}

void Manager_ZVM_Leagues_UI::ShowLeaguesHubUI(bool withEndOfGameAnimations) {
  const auto keep = Keep();
  if (!Manager_ZVM_Leagues::IsLeaguesEnabled() || !leaguesHubController) return;
  RefreshHubUI(false, withEndOfGameAnimations);
  // Fetched only after the refresh, which runs hub code that may have destroyed the hub or the UI
  // manager.
  Controller_ZVM_Leagues_Hub* hub = leaguesHubController.Get();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (hub == nullptr || ui == nullptr) return;
  KVX::KVXUIManager::Action shown;
  if (!withEndOfGameAnimations) {
    // Captures nothing and looks the manager up when it runs, since the manager may be gone by
    // then. In the end-of-game form the callback stays empty, so no info popup follows.
    shown = [] {
      if (Manager_ZVM_Leagues* leagues = LeaguesManager()) leagues->ShowLeaguesInfoPopupIfNeeded();
    };
  }
  ui->ShowView(hub, nullptr, shown, true, true);
  if (Manager_ZVM_Leagues* leagues = LeaguesManager()) {
    const eng::ObjPtr<Manager_ZVM_Leagues> alive(leagues);
    leagues->LogLeaguesHubUIShown();
    if (!alive) return;
    leagues->PlayAudio(LeaguesAudioType::HubWindowAppear);
    if (!alive) return;
    // Comes last because it can start the whole promotion flow with its own popup. The end-of-game
    // form leaves it out.
    if (!withEndOfGameAnimations) leagues->CheckForMissedPromotionFlow();
  }
}

void Manager_ZVM_Leagues_UI::ShowHubForEndOfGame() {
  const auto keep = Keep();
  ShowLeaguesHubUI(true);
  SetupLeaguesHubUIAnimation();
}

void Manager_ZVM_Leagues_UI::RefreshHubUI(bool scrollToPlayer, bool playRankAnimation) {
  const auto keep = Keep();
  if (Controller_ZVM_Leagues_Hub* hub = leaguesHubController.Get();
      hub != nullptr && LeaguesManager() != nullptr) {
    hub->RefreshHub(scrollToPlayer, playRankAnimation);
  }
}

void Manager_ZVM_Leagues_UI::SetupLeaguesHubUIAnimation() {
  const auto keep = Keep();
  if (Controller_ZVM_Leagues_Hub* hub = leaguesHubController.Get())
    hub->HandleEndGameLeaguesHubAnimation();
}

const View_ZVM_Leagues_Hub_Next_Game* Manager_ZVM_Leagues_UI::GetLeaguesHubNextGameFooter(
    const KVX::KVXLayout& layoutType) const {
  const Manager_ZVM_Leagues* leagues = LeaguesManager();
  const Definitions_ZVM_Leagues_Prefab* definitions =
      leagues != nullptr ? leagues->GetLeaguesPrefabDefs() : nullptr;
  return definitions != nullptr ? definitions->GetHubFooterForLayout(layoutType) : nullptr;
}

void Manager_ZVM_Leagues_UI::TriggerHubControllerNextGameAnimation() {
  const auto keep = Keep();
  if (Controller_ZVM_Leagues_Hub* hub = leaguesHubController.Get())
    hub->SetupCurrentLayoutNextGameAnimation();
}

void Manager_ZVM_Leagues_UI::ShowLeaguesInfoPopup() {
  const auto keep = Keep();
  Manager_ZVM_Leagues* leagues = LeaguesManager();
  if (leagues == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Leagues> alive(leagues);
  const Definitions_ZVM_Leagues_Prefab* definitions = leagues->GetLeaguesPrefabDefs();
  Port_ZVM_Leagues_Shell* shell = Port_ZVM_Leagues_Shell::Get();
  if (definitions != nullptr && definitions->leaguesInfoPopupPrefab && shell != nullptr &&
      leagues->leaguesConfiguration) {
    // Local owners keep the prefab, images and text passed below valid even if the shell's call
    // destroys the manager.
    const auto configuration = leagues->leaguesConfiguration;
    const auto heldDefinitions = leagues->leaguesPrefabDefs;
    shell->ShowLeaguesHelpPopup(heldDefinitions->leaguesInfoPopupPrefab.Get(),
                                configuration->ftueImageDefault, configuration->ftueImageLandscape,
                                configuration->howToPlayPopupBodyText);
    if (!alive) return;
  }
  // Reached even when a missing prefab, shell or configuration kept the popup from showing, so the
  // automatic showing is used up either way.
  leagues->LogLeaguesFTUEShown();
  if (!alive) return;
  leagues->autoShowLeaguesInfoPopup = false;
}

void Manager_ZVM_Leagues_UI::ShowLeaguesPromotedPopup() {
  const auto keep = Keep();
  // Removes the earlier popup before anything can return, so at most one promotion popup made here
  // exists at a time.
  if (Controller_ZVM_Leagues_Promotion* previous = leaguesPromotedController.Get()) {
    eng::DestroyImmediate(previous->GetSceneObject());
  }
  Manager_ZVM_Leagues* leagues = LeaguesManager();
  if (leagues == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Leagues> alive(leagues);
  leagues->LogLeaguesPromoted();
  if (!alive) return;
  // Read after the logging hook, which runs game code and could have changed the definitions.
  const Definitions_ZVM_Leagues_Prefab* definitions = leagues->GetLeaguesPrefabDefs();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (definitions == nullptr || ui == nullptr) return;
  const auto held = leagues->leaguesPrefabDefs;
  const Controller_ZVM_Leagues_Promotion* popupTemplate = held->leaguesPromotedPrefab.Get();
  if (popupTemplate == nullptr) return;
  const eng::ObjPtr<KVX::KVXUIManager> uiAlive(ui);
  leaguesPromotedController = ui->InstantiateMultiLayoutUI(popupTemplate);
  if (!uiAlive) return;
  if (Controller_ZVM_Leagues_Promotion* popup = leaguesPromotedController.Get()) {
    ui->ShowView(popup, nullptr, nullptr, true, true);
  }
}

// Leaves the controller reference set; if the popup still exists at the next promotion,
// ShowLeaguesPromotedPopup destroys it.
void Manager_ZVM_Leagues_UI::DismissLeaguesPromotedPopup() {
  const auto keep = Keep();
  Controller_ZVM_Leagues_Promotion* popup = leaguesPromotedController.Get();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (popup != nullptr && ui != nullptr) ui->DismissView(popup, nullptr, nullptr, true, true, true);
}

void Manager_ZVM_Leagues_UI::UpdateLeaguesAvatarUINickname(const std::string& name) {
  const auto keep = Keep();
  if (Controller_ZVM_Leagues_Hub* hub = leaguesHubController.Get())
    hub->UpdatePlayersNicknameInHubs(name);
}

void Manager_ZVM_Leagues_UI::HubNewRankAnimation() {
  const auto keep = Keep();
  if (Controller_ZVM_Leagues_Hub* hub = leaguesHubController.Get())
    hub->TriggerAnimateParticipantsNewRankPositions();
}

// ---- The shell's port -----------------------------------------------------------------------

namespace {
// Not owned: whoever installs a port must uninstall it before destroying it.
Port_ZVM_Leagues_Shell* g_shell = nullptr;
}

void Port_ZVM_Leagues_Shell::Install(Port_ZVM_Leagues_Shell* port) {
  g_shell = port;
}
void Port_ZVM_Leagues_Shell::Uninstall(Port_ZVM_Leagues_Shell* port) {
  // Clears only its own registration. If port A is installed, then B, a late uninstall of A leaves
  // B in place.
  if (g_shell == port) g_shell = nullptr;
}
Port_ZVM_Leagues_Shell* Port_ZVM_Leagues_Shell::Get() {
  return g_shell;
}

}  // namespace ZVM::Leagues
