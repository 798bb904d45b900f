/*
 * Runs the leagues hub's footer: it fills in the status, play button and pictures, starts or
 * resumes a league game on a click, and holds the tween of the footer's entrance. A click goes
 * through HandleAdCompletion, which closes the hub, brings the manager's previous values up to
 * date and then hands over to the game. The entrance has its own order: SetupContentInAnimation
 * makes the tween, and the began callback, start and cancel do nothing until it exists. Texts come
 * from the manager's configuration and are empty without one.
 */
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"

namespace ZVM::Leagues {

namespace {

const Configuration_ZVM_Leagues* FooterConfiguration() {
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  return leagues != nullptr ? leagues->leaguesConfiguration.get() : nullptr;
}

// The pointer to member lets callers name a text without checking for the manager or its
// configuration themselves.
std::string FooterText(const KVX::Localization::LocString Configuration_ZVM_Leagues::*text) {
  const Configuration_ZVM_Leagues* configuration = FooterConfiguration();
  return configuration != nullptr
             ? KVX::Localization::LocStringExtentions::Get(configuration->*text)
             : std::string();
}

}  // namespace

void View_ZVM_Leagues_Hub_Next_Game::Populate() {
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  const eng::ObjPtr<eng::Component> self(this);
  gameInProgressAtPopulate_ = leagues != nullptr && leagues->IsLeaguesGameActive();
  if (!self) return;
  if (eng::SceneObject* container = leagueGameStatusContainer.Get()) container->SetActive(true);
  SetNextGameLabel(FooterText(gameInProgressAtPopulate_
                                  ? &Configuration_ZVM_Leagues::nextGameResumeStatusText
                                  : &Configuration_ZVM_Leagues::nextGameReadyStatusText));
  if (KVX::KVXTMPButton* play = buttonPlay.Get()) {
    if (eng::Label* label = play->label.Get())
      label->SetText(FooterText(&Configuration_ZVM_Leagues::nextGameResumeButtonText));
    // Populate can run more than once; without this, listeners would pile up and one click would
    // run the action several times.
    play->OnClick().RemoveAllListeners();
    const eng::ObjPtr<View_ZVM_Leagues_Hub_Next_Game> footer(this);
    const bool resume = gameInProgressAtPopulate_;
    // The listener keeps the state found at Populate, while HandleAdCompletion asks the manager
    // again whether to resume or deal. The captured value therefore decides only whether the cash
    // display is refreshed afterwards. The footer is held through an ObjPtr, so a click after it
    // is gone does nothing.
    play->OnClick().AddListener([footer, resume] {
      if (View_ZVM_Leagues_Hub_Next_Game* shown = footer.Get()) {
        if (resume) {
          shown->HandleAdCompletion();
        } else {
          shown->OnAdSuccess();
        }
      }
    });
  }
  UpdateAvatars();
}

void View_ZVM_Leagues_Hub_Next_Game::HandleAdCompletion() {
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  // Read before the hub closes, so that closing it cannot change the choice between resuming and
  // dealing.
  const bool resume = leagues != nullptr && leagues->IsLeaguesGameActive();
  if (dismissRootViewAction) {
    // The hub may destroy this footer while it closes: the action runs from a copy.
    const auto dismiss = dismissRootViewAction;
    dismiss();
  }
  // Fetched again because the dismiss action may have destroyed the manager. From here on no
  // member of the footer is used, since the footer may be gone too.
  leagues = Manager_ZVM_Leagues::instance().Get();
  if (leagues == nullptr) return;
  // These updates have to come before the game call, after which the manager may no longer exist.
  leagues->UpdatePreviousPoints();
  leagues->UpdatePreviousRanks();
  leagues->RefreshIsPromoting();
  if (resume) {
    leagues->ResumeGame();
  } else {
    leagues->DealNextLeaguesGame();
  }
}

void View_ZVM_Leagues_Hub_Next_Game::OnAdSuccess() {
  HandleAdCompletion();
  // The footer may already be destroyed here, so this goes through the manager's static instance
  // and touches no member.
  if (Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get())
    leagues->RefreshCashBubble();
}

void View_ZVM_Leagues_Hub_Next_Game::SetIsWaiting(bool isWaiting) {
  SetNextGameLabel(FooterText(isWaiting ? &Configuration_ZVM_Leagues::nextGameWaitingStatusText
                                        : &Configuration_ZVM_Leagues::nextGameReadyStatusText));
  if (KVX::KVXTMPButton* play = buttonPlay.Get()) play->SetEnabled(!isWaiting);
}

void View_ZVM_Leagues_Hub_Next_Game::SetNextGameLabel(const std::string& text) {
  if (eng::Label* label = leagueGameStatusLabel.Get()) label->SetText(text);
}

void View_ZVM_Leagues_Hub_Next_Game::OnViewShown() {
  if (KVX::KVXImageFlasher* flasher = nextDealFlasher.Get())
    flasher->SetFlashing(true, 0.8f, 1.5f, 0.2f, true);
}

void View_ZVM_Leagues_Hub_Next_Game::OnViewDismissed() {
  if (KVX::KVXImageFlasher* flasher = nextDealFlasher.Get())
    flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true);
}

void View_ZVM_Leagues_Hub_Next_Game::SetAllButtonsInteractable(bool value) {
  if (KVX::KVXTMPButton* play = buttonPlay.Get()) play->SetInteractable(value);
}

void View_ZVM_Leagues_Hub_Next_Game::UpdateAvatars() {
  UpdateOpponentAvatars();
}

void View_ZVM_Leagues_Hub_Next_Game::UpdateOpponentAvatars() {
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  if (leagues == nullptr) return;
  // Slots count from 0 and the manager's players from 1: slot 0 shows player 1, slot 2 shows
  // player 3.
  for (std::size_t i = 0; i < leagueOpponents.size(); ++i) {
    const Data_ZVM_Leagues_Participant* player =
        leagues->GetActiveLeaguesPlayer(static_cast<int32_t>(i) + 1);
    View_ZVM_Leagues_Hub_Avatar* slot = leagueOpponents[i].Get();
    if (player == nullptr || slot == nullptr) continue;
    slot->SetAvatarSprite(View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(player->avatar));
  }
}

void View_ZVM_Leagues_Hub_Next_Game::PlayOutHoldAnimation() {
  eng::Animation* animation = contentAnimationComponent.Get();
  if (animation == nullptr || !contentOutHoldAnimation) return;
  animation->SetClip(contentOutHoldAnimation);
  animation->Play(contentOutHoldAnimation->Name());
}

// Both branches leave a tween in the same member, so starting, cancelling and removing work alike
// with or without a clip. Without one, the generic tween just waits argDelay and then runs the
// completion.
void View_ZVM_Leagues_Hub_Next_Game::SetupContentInAnimation(
    float argDelay, std::function<void()> argOnCompletedCallback) {
  KVX::KVXTweenerBase::OnTweenCompletedCallback done;
  // An empty callback is not wrapped: the wrapper itself would count as set, and calling the empty
  // function inside it would throw.
  if (argOnCompletedCallback) done = [callback = std::move(argOnCompletedCallback)] { callback(); };
  if (eng::Animation* animation = contentAnimationComponent.Get();
      animation != nullptr && contentInAnimation) {
    auto tween = std::make_shared<KVX::Animations::KVXTesselAnimationTweener>();
    tween->Init(animation, contentInAnimation, -1.0f, argDelay,
                KVX::KVXITweener::TweenEasing::Linear, std::move(done),
                KVX::KVXITweener::PlayStyle::Once);
    contentInAnimationTweener_ = tween;
  } else {
    contentInAnimationTweener_ =
        std::make_shared<KVX::Animations::KVXGenericTweener>(argDelay, std::move(done));
  }
}

// Has to follow SetupContentInAnimation; a callback given earlier is dropped, not kept for the
// next tween.
void View_ZVM_Leagues_Hub_Next_Game::AddContentInAnimationOnBegan(std::function<void()> callback) {
  if (contentInAnimationTweener_ && callback)
    contentInAnimationTweener_->AddOnTweenBegan([callback] { callback(); });
}

void View_ZVM_Leagues_Hub_Next_Game::StartContentInAnimation() {
  // The local copy keeps the tween alive during the call, even if one of its callbacks replaces
  // the member or destroys the footer.
  if (const auto tween = contentInAnimationTweener_) tween->Start();
}

void View_ZVM_Leagues_Hub_Next_Game::CancelContentInAnimation() {
  if (const auto tween = contentInAnimationTweener_) tween->EndTween(true, false);
}

void View_ZVM_Leagues_Hub_Next_Game::OnDestroy() {
  // Moving the tween out empties the member first, so anything that runs during the removal finds
  // no entrance to start or cancel.
  if (auto tween = std::move(contentInAnimationTweener_)) tween->Remove(false, false);
}

// The scene references are remapped one by one, so a new ObjPtr field needs its own line here. The
// animation clips are held by shared_ptr and are not remapped.
void View_ZVM_Leagues_Hub_Next_Game::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(contentAnimationComponent);
  remap.Remap(leagueGameStatusContainer);
  remap.Remap(leagueGameStatusLabel);
  remap.Remap(buttonPlay);
  remap.Remap(nextDealFlasher);
  for (auto& slot : leagueOpponents) remap.Remap(slot);
}

// Without a manager the team slots, slot 0 included, lose their picture, while
// UpdateOpponentAvatars returns early and leaves the opponents' pictures as they were.
void View_ZVM_Leagues_Hub_1_v_1_Next_Game::UpdateAvatars() {
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  for (std::size_t i = 0; i < playerTeamAvatars.size(); ++i) {
    View_ZVM_Leagues_Hub_Avatar* slot = playerTeamAvatars[i].Get();
    if (slot == nullptr) continue;
    if (i == 0 && leagues != nullptr) {
      slot->SetAvatarSprite(
          View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(leagues->GetUsersCurrAvatar()));
    } else {
      slot->SetAvatarSprite(nullptr);
    }
  }
  UpdateOpponentAvatars();
}

// The base call covers the fields of the common footer; only the team slots are added here.
void View_ZVM_Leagues_Hub_1_v_1_Next_Game::RemapReferences(const eng::ObjectRemap& remap) {
  View_ZVM_Leagues_Hub_Next_Game::RemapReferences(remap);
  for (auto& slot : playerTeamAvatars) remap.Remap(slot);
}

}  // namespace ZVM::Leagues
