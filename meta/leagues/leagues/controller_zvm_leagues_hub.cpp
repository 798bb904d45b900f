/*
 * Drives the leagues hub: a controller forwards manager and UI calls to one elements view per
 * layout, either to the shown one (animations) or to all of them (data). The end-of-game sequence
 * is a chain of tweens. The points ticks and the badge landing start at once on matching delays,
 * the landing's completion starts the rank climb, the climb's completion starts the fade, and the
 * fade's completion chooses the promotion popup or the footer. The footer and the fade must
 * therefore be prepared before the landing starts. Callbacks look up the manager, list and rows
 * again when they fire, because any of these may be gone by then.
 */
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_line_item.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_list.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_player_tier.h"

namespace ZVM::Leagues {

namespace {

using KVX::Animations::KVXGenericTweener;
using Easing = KVX::KVXITweener::TweenEasing;
using Style = KVX::KVXITweener::PlayStyle;
using Row = View_ZVM_Leagues_Hub_Leaderboard_Line_Item;

// May return null, so callers check it. Callbacks call this again when they fire instead of
// capturing the pointer.
Manager_ZVM_Leagues* HubLeagues() {
  return Manager_ZVM_Leagues::instance().Get();
}

// A plain delay on the tween clock.
std::shared_ptr<KVXGenericTweener> HubDelay(float seconds, std::function<void()> done) {
  // The delay is only built here; nothing runs until the caller stores it and calls Start().
  return std::make_shared<KVXGenericTweener>(
      seconds, KVX::KVXTweenerBase::OnTweenCompletedCallback([done] { done(); }));
}

// Builds a tween without starting it. The step function receives the progress f only; the second
// argument of the tween callback is dropped.
std::shared_ptr<KVXGenericTweener> HubTween(float duration, float delay, Easing easing, Style style,
                                            std::function<void(float)> step) {
  return std::make_shared<KVXGenericTweener>(
      KVXGenericTweener::PerformTweenFunction([step](float f, bool) { step(f); }), duration, delay,
      easing, nullptr, style, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// Ends a tween (nothing when none or already ended).
void HubEnd(const std::shared_ptr<KVX::KVXTweenerBase>& tween, bool toEnd, bool callComplete) {
  // The parameter refers to a member, and a completion run by EndTween may assign that member. The
  // local copy keeps the tween alive until EndTween returns.
  if (const auto held = tween) held->EndTween(toEnd, callComplete);
}

// The badge belongs to the UI manager, not to the hub, so it is reached through the manager and
// can be null at any step.
Badge_ZVM_Leagues_Points_Tally* HubTallyBadge() {
  Manager_ZVM_Leagues* leagues = HubLeagues();
  if (leagues == nullptr || !leagues->uiManager) return nullptr;
  return leagues->uiManager->leaguesPointsTallyBadge.Get();
}

Row* HubPlayerRow(const eng::ObjPtr<View_ZVM_Leagues_Hub_Leaderboard_List>& list) {
  return list ? list->GetLeaderboardPlayer() : nullptr;
}

}  // namespace

// ---- Elements -------------------------------------------------------------------------------

Elements_ZVM_Leagues_Hub::Elements_ZVM_Leagues_Hub()
    : onButtonCloseClicked(std::make_shared<KVX::KVXEvent<bool>>()),
      pointsNumberedLabelTweenerSequence(KVX::KVXTweenSequencer::Create()),
      playerRankPositionTweenerSequence(KVX::KVXTweenSequencer::Create()) {}

// A clone copies the references but gets its own event and sequencers, so closing or animating one
// view never triggers the other's. The tween members and fadeStarted_ are not copied either: a
// clone starts with no animation in progress. A new reference member has to be added here and in
// RemapReferences.
Elements_ZVM_Leagues_Hub::Elements_ZVM_Leagues_Hub(const Elements_ZVM_Leagues_Hub& other)
    : Cloneable(other),
      buttonClose(other.buttonClose),
      buttonHelp(other.buttonHelp),
      onButtonCloseClicked(std::make_shared<KVX::KVXEvent<bool>>()),
      playerTier(other.playerTier),
      nextGameFooterContainer(other.nextGameFooterContainer),
      nextGame(other.nextGame),
      leaderboard(other.leaderboard),
      nextGameAnimationComponent(other.nextGameAnimationComponent),
      nextGameInAnimation(other.nextGameInAnimation),
      nextGameOutHoldAnimation(other.nextGameOutHoldAnimation),
      pointsNumberedLabelTweenerSequence(KVX::KVXTweenSequencer::Create()),
      playerRankPositionTweenerSequence(KVX::KVXTweenSequencer::Create()) {}

// Sets up the buttons first, so that they work even when no footer template is found. The footer
// comes last because creating it can run code that destroys this view.
void Elements_ZVM_Leagues_Hub::Init() {
  const eng::ObjPtr<Elements_ZVM_Leagues_Hub> self(this);
  if (eng::Button* close = buttonClose.Get()) {
    // Clears earlier listeners, including any carried over from elsewhere, so one click closes the
    // hub once.
    close->OnClick().RemoveAllListeners();
    close->OnClick().AddListener([self] {
      if (self) self->HandleCloseButtonClicked(true);
    });
  }
  if (eng::Button* help = buttonHelp.Get()) {
    help->OnClick().RemoveAllListeners();
    help->OnClick().AddListener([self] {
      if (self) self->HandleHelpButtonClicked();
    });
  }
  Manager_ZVM_Leagues* leagues = HubLeagues();
  // The template depends on this view's layout type, so each layout gets a footer of its own.
  const View_ZVM_Leagues_Hub_Next_Game* footerTemplate =
      leagues != nullptr && leagues->uiManager
          ? leagues->uiManager->GetLeaguesHubNextGameFooter(layoutType())
          : nullptr;
  if (footerTemplate == nullptr) {
    KVX::KVXLogger::LogError(
        "HubLeagues Hub: Unable to find matching next game footer prefab! Check lazy loading defs");
    // The hub goes on without a footer: nextGame stays as it was, and the other methods test it
    // before use.
    return;
  }
  nextGame = eng::InstantiateComponent(footerTemplate, nextGameFooterContainer.Get(), false);
  // Instantiating can destroy this view; nextGame is a member and must not be read after that.
  if (!self) return;
  if (View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get()) {
    footer->GetSceneObject()->SetActive(true);
    if (!self) return;
    // The footer closes the hub through the same path as the close button, but passes false
    // because the user did not press close.
    footer->dismissRootViewAction = [self] {
      if (self) self->HandleCloseButtonClicked(false);
    };
  }
}

// The manager's data is settled before the event goes out, so a listener that dismisses or
// destroys the hub cannot leave the last game's movement behind to be played again.
void Elements_ZVM_Leagues_Hub::HandleCloseButtonClicked(bool userPressedCloseButton) {
  if (Manager_ZVM_Leagues* leagues = HubLeagues()) {
    leagues->UpdatePreviousPoints();
    leagues->UpdatePreviousRanks();
    leagues->RefreshIsPromoting();
  }
  // The listeners may destroy this view: the event is held for the call.
  const auto event = onButtonCloseClicked;
  event->Trigger(userPressedCloseButton);
}

void Elements_ZVM_Leagues_Hub::HandleHelpButtonClicked() {
  Manager_ZVM_Leagues* leagues = HubLeagues();
  if (leagues == nullptr || !leagues->uiManager) return;
  const auto ui = leagues->uiManager;
  ui->ShowLeaguesInfoPopup();
}

// Fills the parts from the manager's current state. Scrolling comes last because it depends on the
// rows that Populate has just laid out, and the liveness check precedes it because populating may
// destroy the view.
void Elements_ZVM_Leagues_Hub::Refresh(bool shouldScrollToPlayer, bool needsToPlayRankAnimation) {
  const eng::ObjPtr<Elements_ZVM_Leagues_Hub> self(this);
  if (View_ZVM_Leagues_Hub_Player_Tier* tier = playerTier.Get()) tier->Populate();
  if (View_ZVM_Leagues_Hub_Leaderboard_List* list = leaderboard.Get())
    list->Populate(needsToPlayRankAnimation);
  if (View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get()) footer->Populate();
  if (!self) return;
  if (shouldScrollToPlayer) ScrollToPlayer();
}

void Elements_ZVM_Leagues_Hub::ScrollToPlayer() {
  if (View_ZVM_Leagues_Hub_Leaderboard_List* list = leaderboard.Get()) list->ScrollToPlayer(false);
}

// Brings the list to its end state without any tween. Points are written for the player only; for
// the bots just the marks are hidden. Placing the rows comes last and overrides whatever position
// an interrupted climb left them in.
void Elements_ZVM_Leagues_Hub::ForceUpdateLeaguesHub(int32_t currentPoints) {
  View_ZVM_Leagues_Hub_Leaderboard_List* list = leaderboard.Get();
  if (list == nullptr) return;
  if (Row* player = list->GetLeaderboardPlayer()) {
    player->UpdatePlayerPointsNumberLabel(currentPoints);
    player->SetPointsBadgeActive(false);
  }
  for (Row* bot : list->GetLeaderboardBots()) {
    bot->SetMovementIconActive(false);
    bot->SetPointsBadgeActive(false);
  }
  list->PositionLeaderboardParticipants();
}

// Ends the sequence early but leaves the view usable, unlike StopAll, which only silences it. The
// order follows the chain: ticks, climb, fade, so that a fade started by the climb's completion is
// ended too. After each step that may run a completion, the view is checked for being alive.
void Elements_ZVM_Leagues_Hub::CancelAllLeaderboardHubAnimations() {
  const eng::ObjPtr<Elements_ZVM_Leagues_Hub> self(this);
  // Copies: a completion may replace the members.
  if (const auto sequence = pointsNumberedLabelTweenerSequence)
    sequence->CancelSequence(false, true);
  if (!self) return;
  if (const auto sequence = playerRankPositionTweenerSequence)
    sequence->CancelSequence(false, true);
  if (!self) return;
  // The completion is asked for here, because OnPointsDisappearCompleted decides about the
  // promotion. A pending promotion popup is thus still scheduled when the animations are cut
  // short.
  HubEnd(pointsDisappearGenericTweener, false, true);
  if (!self) return;
  // No completion here: that of the landing would start the rank climb anew in the middle of the
  // cancelling.
  HubEnd(pointsBadgeAnimationTweener, true, false);
  HubEnd(nextGameAnimationTweener, true, false);
  // Must come after the fade has ended, since the fade's completion may just have started this
  // entrance.
  if (View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get()) footer->CancelContentInAnimation();
  HubEnd(scrollAboveFooter, false, true);
  if (!self) return;
  // The sequence hid the close button and disabled the others, and normally the footer's entrance
  // gives them back. That entrance has just been cancelled, so the state is restored here.
  if (eng::Button* close = buttonClose.Get()) close->GetSceneObject()->SetActive(true);
  SetAllButtonsInteractable(true);
  if (View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get()) footer->SetIsWaiting(false);
}

// Covers the hub's own buttons as well as those inside the list and the footer, so no part stays
// clickable while the sequence runs.
void Elements_ZVM_Leagues_Hub::SetAllButtonsInteractable(bool value) {
  if (eng::Button* close = buttonClose.Get()) close->SetInteractable(value);
  if (eng::Button* help = buttonHelp.Get()) help->SetInteractable(value);
  if (View_ZVM_Leagues_Hub_Leaderboard_List* list = leaderboard.Get())
    list->SetAllButtonsInteractable(value);
  if (View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get())
    footer->SetAllButtonsInteractable(value);
}

void Elements_ZVM_Leagues_Hub::PositionAllListsAtFinalPlaces() {
  if (View_ZVM_Leagues_Hub_Leaderboard_List* list = leaderboard.Get())
    list->PositionLeaderboardParticipants();
}

// Expects rows already populated, with the previous and current values of the player's data still
// different; once HandleCloseButtonClicked has run, they are equal and nothing is left to tick or
// climb. Without player data nothing is played.
void Elements_ZVM_Leagues_Hub::PlayEndGameSequence() {
  Manager_ZVM_Leagues* leagues = HubLeagues();
  const Data_ZVM_Leagues_Participant* human =
      leagues != nullptr ? leagues->humanPlayerParticipantData() : nullptr;
  if (human == nullptr) return;
  // A copy, because the steps below run outside code that could change or free the manager's data
  // while the values are still needed.
  const Data_ZVM_Leagues_Participant data = *human;
  const eng::ObjPtr<Elements_ZVM_Leagues_Hub> self(this);

  // 1. The tally badge flies to the player's points badge.
  HubEnd(badgeFlightDelay_, false, false);
  // The destination row is looked up when the delay ends, not now, so a list repopulated in the
  // meantime still gives a valid target. An earlier flight that has not begun is dropped by the
  // line above.
  badgeFlightDelay_ = HubDelay(Badge_ZVM_Leagues_Points_Tally::BADGE_TRANSITION_DELAY_TIME, [self] {
    Badge_ZVM_Leagues_Points_Tally* badge = HubTallyBadge();
    Row* player = self ? HubPlayerRow(self->leaderboard) : nullptr;
    if (badge != nullptr && player != nullptr)
      badge->SetBadgeToTravelToDestination(player->GetPointsBadgeImage());
  });
  badgeFlightDelay_->Start();

  // 2. The marks of the last game.
  if (View_ZVM_Leagues_Hub_Leaderboard_List* list = leaderboard.Get()) {
    for (Row* bot : list->GetLeaderboardBots()) {
      bot->UpdateMovementIcon();
      bot->UpdatePointsReceivedLabel();
    }
    // The player's movement icon is filled in here, but SetupPointsBadgeImageAnimation hides it
    // again below until the badge lands.
    if (Row* player = list->GetLeaderboardPlayer()) {
      player->UpdateMovementIcon();
      player->UpdatePointsReceivedLabel();
    }
  }

  // 3. The footer waits.
  if (View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get()) footer->SetIsWaiting(true);
  // Hidden until the footer has come in, so that the user can't close the hub halfway through the
  // sequence.
  if (eng::Button* close = buttonClose.Get()) close->GetSceneObject()->SetActive(false);
  if (eng::Animation* animation = nextGameAnimationComponent.Get();
      animation != nullptr && nextGameOutHoldAnimation) {
    animation->SetClip(nextGameOutHoldAnimation);
    animation->Play(nextGameOutHoldAnimation->Name());
  }
  if (View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get()) footer->PlayOutHoldAnimation();
  if (!self) return;

  // 4, 5. The footer's entrance and the fade, prepared.
  SetupNextGameAnimation();
  // The fade is only prepared. It has to exist before the landing starts, because
  // StartPointsDisappear does nothing without one and the chain would end there.
  SetupPointsDisappearAnimation();
  // 6. The points ticks.
  SetupPlayersPointsNumberLabelAnimation(data.previousPoints, data.currentPoints);
  if (!self) return;
  // 7. The points badge lands.
  const bool hasMoved = data.isPromoting || data.currentRankInTier != data.previousRankInTier;
  // True for a move in either direction: going from rank 5 to 7 counts as moved and shows the
  // icon, though it is not a climb.
  SetupPointsBadgeImageAnimation(hasMoved);
  if (!self) return;
  // 8. Without a climb to play, every row is at its place now.
  const bool climbed = data.currentRankInTier < data.previousRankInTier;
  // A smaller rank number is better, so 5 to 3 is a climb and 5 to 7 is not. With a climb the rows
  // must stay at their old places for now. A promoting player's rows are placed later, by the
  // no-climb branch of AnimateParticipantsNewRankPositions.
  if (!climbed && !data.isPromoting) PositionAllListsAtFinalPlaces();
}

// Prepares the footer's entrance in two parts: a clip that moves the footer, and the footer's own
// content animation. Neither starts here; the content's beginning starts the clip, which keeps the
// two in step.
void Elements_ZVM_Leagues_Hub::SetupNextGameAnimation() {
  HubEnd(nextGameAnimationTweener, true, false);
  View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get();
  if (footer != nullptr) footer->CancelContentInAnimation();
  // Dropped, so that a missing component or clip leaves no old tween for the callback below to
  // start.
  nextGameAnimationTweener = nullptr;
  if (eng::Animation* animation = nextGameAnimationComponent.Get();
      animation != nullptr && nextGameInAnimation) {
    auto tween = std::make_shared<KVX::Animations::KVXTesselAnimationTweener>();
    tween->Init(animation, nextGameInAnimation, -1.0f, 0.0f, Easing::Linear, nullptr, Style::Once);
    nextGameAnimationTweener = tween;
  }
  // Disabled from here on; the callback given to the footer below enables the buttons again.
  SetAllButtonsInteractable(false);
  if (footer == nullptr) return;
  const eng::ObjPtr<Elements_ZVM_Leagues_Hub> self(this);
  // Brings the hub back to normal use. If the footer now covers the player's row, the list scrolls
  // it clear. The info popup is offered last, when the buttons already work again.
  footer->SetupContentInAnimation(NEXT_GAME_OPEN_DELAY_ANIM, [self] {
    if (!self) return;
    View_ZVM_Leagues_Hub_Leaderboard_List* list = self->leaderboard.Get();
    if (list != nullptr && list->IsPlayerCoveredByFooterPopUp()) {
      self->scrollAboveFooter = list->ScrollLeaderboardToTopOfFooter();
      self->scrollAboveFooter->Start();
    }
    if (eng::Button* close = self->buttonClose.Get()) close->GetSceneObject()->SetActive(true);
    self->SetAllButtonsInteractable(true);
    if (Manager_ZVM_Leagues* leagues = HubLeagues()) leagues->ShowLeaguesInfoPopupIfNeeded();
  });
  // Waiting ends, the clip starts and the sound plays in the same moment as the content begins,
  // whoever started the entrance.
  footer->AddContentInAnimationOnBegan([self] {
    if (!self) return;
    if (View_ZVM_Leagues_Hub_Next_Game* shown = self->nextGame.Get()) shown->SetIsWaiting(false);
    if (const auto tween = self->nextGameAnimationTweener) tween->Start();
    if (Manager_ZVM_Leagues* leagues = HubLeagues())
      leagues->PlayAudio(LeaguesAudioType::OpponentsReadySound);
  });
}

void Elements_ZVM_Leagues_Hub::SetupPointsDisappearAnimation() {
  HubEnd(pointsDisappearGenericTweener, false, true);
  const eng::ObjPtr<Elements_ZVM_Leagues_Hub> self(this);
  // Once started, the fade waits 1.2 s and then takes 0.3 s, which leaves time to read the marks.
  // Alpha is the reverse of the progress: f = 0.25 gives 0.75. The rows are fetched on each step,
  // so none is held between steps.
  auto fade = HubTween(POINTS_DISAPPEAR_DURATION, POINTS_DISAPPEAR_DELAY_ANIM, Easing::Linear,
                       Style::Once, [self](float f) {
                         if (!self) return;
                         View_ZVM_Leagues_Hub_Leaderboard_List* list = self->leaderboard.Get();
                         if (list == nullptr) return;
                         const float alpha = 1.0f - f;
                         for (Row* bot : list->GetLeaderboardBots()) {
                           bot->SetMovementIconAlpha(alpha);
                           bot->SetPointsBadgeAlpha(alpha);
                           bot->SetPointsReceivedLabelAlpha(alpha);
                         }
                         if (Row* player = list->GetLeaderboardPlayer()) {
                           player->SetPointsBadgeAlpha(alpha);
                           player->SetPointsReceivedLabelAlpha(alpha);
                         }
                       });
  fade->SetOnTweenCompleted([self] {
    if (self) self->OnPointsDisappearCompleted();
  });
  pointsDisappearGenericTweener = fade;
  // Allows the new fade to be started once by StartPointsDisappear.
  fadeStarted_ = false;
}

// Starts the prepared fade at most once. Both the climb's completion and the no-climb branch lead
// here, and a second start would replay the fade and its completion. The local copy keeps the
// tween alive during Start().
void Elements_ZVM_Leagues_Hub::StartPointsDisappear() {
  const auto fade = pointsDisappearGenericTweener;
  if (!fade || fadeStarted_ || fade->tweenCompleted()) return;
  fadeStarted_ = true;
  fade->Start();
}

// The fork at the end of the chain. The player's data is read afresh, not taken from the values
// the sequence began with.
void Elements_ZVM_Leagues_Hub::OnPointsDisappearCompleted() {
  Manager_ZVM_Leagues* leagues = HubLeagues();
  if (leagues == nullptr) return;
  const Data_ZVM_Leagues_Participant* human = leagues->humanPlayerParticipantData();
  if (human != nullptr && human->ShouldPromote()) {
    HubEnd(promotedFlowDelay_, false, false);
    promotedFlowDelay_ = HubDelay(PROMOTED_FLOW_DELAY, [] {
      // Captures nothing, since only the manager is needed. Should the view be destroyed first,
      // StopAll removes the delay and no popup appears.
      if (Manager_ZVM_Leagues* now = HubLeagues()) now->UpdateLeaguesPromotionDataAndDisplayPopup();
    });
    promotedFlowDelay_->Start();
    // The footer stays out while a promotion is pending; SetupNextGameContentAnimation can bring
    // it in afterwards.
    return;
  }
  if (View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get()) footer->StartContentInAnimation();
}

// Counts the label from the old to the new points, one tick per point. From 10 to 13 the ticks
// show 11, 12 and 13, beginning 0.2 s apart; from 10 to 8 they show 9 and 8. Equal points give no
// ticks, and the label just shows the value.
void Elements_ZVM_Leagues_Hub::SetupPlayersPointsNumberLabelAnimation(int32_t previousPoints,
                                                                      int32_t currentPoints) {
  Row* player = HubPlayerRow(leaderboard);
  if (player == nullptr) return;
  // The label may already show the new total after Populate, so it is set back before counting.
  player->UpdatePlayerPointsNumberLabel(previousPoints);
  const auto sequence = KVX::KVXTweenSequencer::Create();
  pointsNumberedLabelTweenerSequence = sequence;
  const int32_t difference = currentPoints - previousPoints;
  const bool rose = difference > 0;
  const eng::ObjPtr<eng::LayoutRect> labelRect(player->GetPointsReceivedLabelRect());
  const eng::ObjPtr<Row> row(player);
  // The moment the tally badge arrives. SetupPointsBadgeImageAnimation uses the same sum, so the
  // first tick and the landing coincide.
  const float start = Badge_ZVM_Leagues_Points_Tally::BADGE_TRANSITION_DELAY_TIME +
                      Badge_ZVM_Leagues_Points_Tally::BADGE_TRANSITION_ANIM_TIME;
  for (int32_t i = 0; i < std::abs(difference); ++i) {
    // Read before the sequence starts, so the ticks share one resting height instead of each
    // starting from where another has moved the label.
    const float baseY = labelRect ? labelRect->AnchoredPosition().y : 0.0f;
    auto tick = HubTween(
        POINTS_NUMBER_LABEL_Y_TRAVEL_DURATION, 0.2f * static_cast<float>(i) + start, Easing::Linear,
        Style::PingPongOnce, [labelRect, baseY](float f) {
          if (eng::LayoutRect* rect = labelRect.Get()) {
            rect->SetAnchoredPosition(eng::Vector2(
                rect->AnchoredPosition().x, baseY + f * POINTS_NUMBER_LABEL_Y_TRAVEL_DISTANCE));
          }
        });
    // With 10 points before, i = 0 shows 11 after a gain and 9 after a loss; the last tick shows
    // currentPoints exactly.
    const int32_t shown = rose ? previousPoints + (i + 1) : previousPoints - (i + 1);
    // The number changes once, as the tick begins, while the step function only moves the label.
    // The tick's index selects the sound, so successive points can sound different.
    tick->AddOnTweenBegan([row, shown, i, rose] {
      if (Row* r = row.Get()) r->UpdatePlayerPointsNumberLabel(shown);
      if (Manager_ZVM_Leagues* leagues = HubLeagues()) {
        leagues->PlayAudioIndex(
            rose ? LeaguesAudioType::GainPointsSounds : LeaguesAudioType::LosePointsSounds, i,
            false);
      }
    });
    sequence->AddTweener(tick);
  }
  sequence->StartSequence();
}

// Hides the badge and movement icon, then shows them as the landing begins. This tween also
// carries the chain onward: its completion starts the climb.
void Elements_ZVM_Leagues_Hub::SetupPointsBadgeImageAnimation(bool hasMoved) {
  HubEnd(pointsBadgeAnimationTweener, true, false);
  Row* player = HubPlayerRow(leaderboard);
  if (player == nullptr) return;
  player->SetPointsBadgeAnimationClip();
  player->SetPointsBadgeActive(false);
  player->SetMovementIconActive(false);
  const float delay = Badge_ZVM_Leagues_Points_Tally::BADGE_TRANSITION_DELAY_TIME +
                      Badge_ZVM_Leagues_Points_Tally::BADGE_TRANSITION_ANIM_TIME;
  std::shared_ptr<KVX::KVXTweenerBase> landing;
  if (eng::Animation* animation = player->GetPointsBadgeAnimation();
      animation != nullptr && player->pointsBadgeLandAnimation) {
    auto clip = std::make_shared<KVX::Animations::KVXTesselAnimationTweener>();
    clip->Init(animation, player->pointsBadgeLandAnimation, -1.0f, delay, Easing::Linear, nullptr,
               Style::Once);
    landing = clip;
  } else {
    // With no animation or clip, a plain tween takes its place, so the completion still comes and
    // the climb, fade and footer follow.
    landing = std::make_shared<KVXGenericTweener>(delay, nullptr);
  }
  const eng::ObjPtr<Row> row(player);
  landing->AddOnTweenBegan([row, hasMoved] {
    if (Row* r = row.Get()) {
      r->SetPointsBadgeActive(true);
      if (hasMoved) r->SetMovementIconActive(true);
    }
  });
  const eng::ObjPtr<Elements_ZVM_Leagues_Hub> self(this);
  // The climb follows the landing. A player still flagged as promoting from an earlier
  // promotion climbs no more: the climb's own no-climb branch puts the rows at their places
  // and starts the fade, whose completion brings the popup or the footer.
  landing->SetOnTweenCompleted([self] {
    if (self) self->AnimateParticipantsNewRankPositions();
  });
  pointsBadgeAnimationTweener = landing;
  landing->Start();
}

// Moves the player's row up and each overtaken bot one place down. From rank 7 to 4 the climb
// takes 3 x 0.4 = 1.2 s, and the bots now ranked 7, 6 and 5 move down in that order, beginning at
// 0, 0.4 and 0.8 s. Can also be called from outside through the controller.
void Elements_ZVM_Leagues_Hub::AnimateParticipantsNewRankPositions() {
  Manager_ZVM_Leagues* leagues = HubLeagues();
  const Data_ZVM_Leagues_Participant* human =
      leagues != nullptr ? leagues->humanPlayerParticipantData() : nullptr;
  if (human == nullptr) return;
  const int32_t r = human->currentRankInTier;
  const int32_t p = human->previousRankInTier;
  View_ZVM_Leagues_Hub_Leaderboard_List* list = leaderboard.Get();
  Row* player = list != nullptr ? list->GetLeaderboardPlayer() : nullptr;
  // Nothing to climb, but the chain must go on: the fade is started here in place of the climb's
  // completion. Equal ranks count as no climb.
  if (r >= p || human->isPromoting || player == nullptr) {
    const eng::ObjPtr<Elements_ZVM_Leagues_Hub> self(this);
    StartPointsDisappear();
    if (!self) return;
    PositionAllListsAtFinalPlaces();
    return;
  }
  const float climb = static_cast<float>(p - r) * OUTRANK_PARTICIPANT_ANIM_DURATION;
  const auto sequence = KVX::KVXTweenSequencer::Create();
  playerRankPositionTweenerSequence = sequence;
  sequence->AddTweener(player->GetParticipantRankTransitionTweener(
      list->GetLeaderboardPlayerParticipantHeight(p),
      list->GetLeaderboardPlayerParticipantHeight(r), climb, 0.0f, Easing::IOSEaseInOut));
  // Placed last among its siblings, so the player's row is drawn over the rows it passes.
  player->GetTransform()->SetAsLastSibling();
  std::vector<Row*> overtaken;
  for (Row* bot : list->GetLeaderboardBots()) {
    // The bots carry their new ranks here, so those the player passed lie between its new and old
    // rank.
    if (bot->GetRank() >= r && bot->GetRank() <= p) overtaken.push_back(bot);
  }
  // Highest rank number first, since a player climbing from below meets the lowest row first.
  std::sort(overtaken.begin(), overtaken.end(),
            [](const Row* a, const Row* b) { return a->GetRank() > b->GetRank(); });
  const auto n = static_cast<float>(overtaken.size());
  for (std::size_t k = 0; k < overtaken.size(); ++k) {
    Row* bot = overtaken[k];
    // The bot moves from the place above its new one. Dividing the climb by n spreads the starts
    // evenly even if n differs from the ranks climbed: two bots in a 1.2 s climb begin at 0 and
    // 0.6 s. With no bots the loop never runs, so n = 0 is never divided by.
    auto tween = bot->GetParticipantRankTransitionTweener(
        list->GetLeaderboardPlayerParticipantHeight(bot->GetRank() - 1),
        list->GetLeaderboardPlayerParticipantHeight(bot->GetRank()),
        OUTRANK_PARTICIPANT_ANIM_DURATION, climb / n * static_cast<float>(k), Easing::Linear);
    if (!tween) continue;
    const auto index = static_cast<int32_t>(k);
    tween->AddOnTweenBegan([index] {
      if (Manager_ZVM_Leagues* now = HubLeagues())
        now->PlayAudioIndex(LeaguesAudioType::PlayerPassSounds, index, true);
    });
    sequence->AddTweener(tween);
  }
  const eng::ObjPtr<Elements_ZVM_Leagues_Hub> self(this);
  // Set before StartSequence, so that the completion finds its handler however soon it comes.
  sequence->onSequenceCompleted = [self](bool, bool) {
    if (self) self->StartPointsDisappear();
  };
  sequence->StartSequence();
}

void Elements_ZVM_Leagues_Hub::SetupNextGameContentAnimation() {
  if (View_ZVM_Leagues_Hub_Next_Game* footer = nextGame.Get()) footer->StartContentInAnimation();
}

void Elements_ZVM_Leagues_Hub::UpdatePlayersNickname(const std::string& nickname) {
  if (Row* player = HubPlayerRow(leaderboard)) player->SetNickname(nickname);
}

// Stops everything without running completions, as the view is going away. The sequence handler is
// cleared before the stop; otherwise stopping the climb could start the fade.
void Elements_ZVM_Leagues_Hub::StopAll() {
  for (auto* sequence : {&pointsNumberedLabelTweenerSequence, &playerRankPositionTweenerSequence}) {
    if (const auto held = *sequence) {
      held->onSequenceCompleted = nullptr;
      held->StopAllTweeners(false);
    }
  }
  for (auto* tween :
       {&pointsBadgeAnimationTweener, &nextGameAnimationTweener, &pointsDisappearGenericTweener,
        &scrollAboveFooter, &badgeFlightDelay_, &promotedFlowDelay_}) {
    // The member is emptied first and the tween held locally, so nothing called during the removal
    // can find it through the view. Its completion is cleared before Remove.
    if (auto held = std::move(*tween)) {
      held->ClearOnTweenCompleted();
      held->Remove(false, false);
    }
  }
}

void Elements_ZVM_Leagues_Hub::OnDestroy() {
  StopAll();
}

// After cloning, the copied references still point into the original's objects; this redirects
// them to the clone's. The animation clips are not remapped: both views share them.
void Elements_ZVM_Leagues_Hub::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(buttonClose);
  remap.Remap(buttonHelp);
  remap.Remap(playerTier);
  remap.Remap(nextGameFooterContainer);
  remap.Remap(nextGame);
  remap.Remap(leaderboard);
  remap.Remap(nextGameAnimationComponent);
}

// ---- Controller -----------------------------------------------------------------------------

Controller_ZVM_Leagues_Hub::Controller_ZVM_Leagues_Hub(const Controller_ZVM_Leagues_Hub& other)
    : eng::Cloneable<Controller_ZVM_Leagues_Hub, KVX::KVXMultiLayoutUI<Elements_ZVM_Leagues_Hub>>(
          other),
      _dimmer(other._dimmer),
      _onlyDimTablet(other._onlyDimTablet),
      _clickingDimmerDismissesView(other._clickingDimmerDismissesView) {}

// The order matters: the elements exist and are heard for their close before a layout is chosen,
// layout changes are subscribed to only after that, and hiding comes last. Each step can run
// outside code, hence the repeated liveness checks.
void Controller_ZVM_Leagues_Hub::Init(const KVX::KVXLayout& currentLayout,
                                      const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVM_Leagues_Hub> self(this);
  // Copies, so that the values last through the calls below even if the caller's objects change.
  const KVX::KVXLayout current = currentLayout;
  const KVX::KVXLayout supported = supportedLayouts;
  CreateElementsForLayout(current, supported);
  if (!self) return;
  ForEachLayout([self](Elements_ZVM_Leagues_Hub* element) {
    element->Init();
    // Leaves only this call of the lambda; the check after the loop is what ends Init.
    if (!self) return;
    *element->onButtonCloseClicked += [self](bool userPressed) {
      if (self) self->HandleCloseButtonClicked(userPressed);
    };
  });
  if (!self) return;
  HandleLayoutChanged(current);
  if (!self) return;
  SubscribeToLayoutChanges();
  if (!self) return;
  GetSceneObject()->SetActive(false);
}

// A hidden hub only switches its layout. A visible one is also brought to its final state:
// animations are cancelled first, as their completions could still alter rows, and then the points
// and places are written.
void Controller_ZVM_Leagues_Hub::HandleLayoutChanged(KVX::KVXLayout layout) {
  const eng::ObjPtr<Controller_ZVM_Leagues_Hub> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(layout);
  if (!self || !GetSceneObject()->ActiveInHierarchy()) return;
  // The sequence runs on the layout that was shown before the change: every layout stops.
  ForEachLayout(
      [](Elements_ZVM_Leagues_Hub* element) { element->CancelAllLeaderboardHubAnimations(); });
  if (!self) return;
  Manager_ZVM_Leagues* leagues = HubLeagues();
  const int32_t points = leagues != nullptr ? leagues->GetPlayerCurrentPoints() : 0;
  // Applies to the hidden layouts too, so that a later change back shows the same final state.
  // Without a manager the points shown are 0.
  ForEachLayout(
      [points](Elements_ZVM_Leagues_Hub* element) { element->ForceUpdateLeaguesHub(points); });
  if (!self) return;
  if (Elements_ZVM_Leagues_Hub* shown = currentlyDisplayedElement()) shown->Refresh(false, false);
}

// The presentation animates only the shown layout, through GetPresentationTarget. The others are
// put straight into their presented state, so a layout change while the hub is open finds them in
// place.
void Controller_ZVM_Leagues_Hub::ViewWillBeShown() {
  Elements_ZVM_Leagues_Hub* shown = currentlyDisplayedElement();
  ForEachLayout([shown](Elements_ZVM_Leagues_Hub* element) {
    if (element != shown) element->ForceElementsToPresented();
  });
  ForEachLayout([](Elements_ZVM_Leagues_Hub* element) {
    if (element->leaderboard) element->leaderboard->ScrollToPlayer(false);
  });
}

void Controller_ZVM_Leagues_Hub::ViewWasShown() {
  ForEachLayout([](Elements_ZVM_Leagues_Hub* element) {
    if (element->nextGame) element->nextGame->OnViewShown();
  });
}

// The badge belongs to the UI manager and would fly on after the hub has gone, so its flight is
// cancelled here.
void Controller_ZVM_Leagues_Hub::ViewWillBeDismissed() {
  if (Badge_ZVM_Leagues_Points_Tally* badge = HubTallyBadge()) badge->CancelTransitionAnimation();
}

void Controller_ZVM_Leagues_Hub::ViewWasDismissed() {
  ForEachLayout([](Elements_ZVM_Leagues_Hub* element) {
    if (element->nextGame) element->nextGame->OnViewDismissed();
  });
}

// Null while no layout is displayed; the same holds for the target below.
const KVX::KVXPresentationParams* Controller_ZVM_Leagues_Hub::GetPresentationParams() {
  Elements_ZVM_Leagues_Hub* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Leagues_Hub::GetPresentationTarget() {
  Elements_ZVM_Leagues_Hub* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// Refreshes every layout, since any of them may be shown next; the animation calls below reach
// only the displayed one.
void Controller_ZVM_Leagues_Hub::RefreshHub(bool shouldScrollToPlayer,
                                            bool needsToPlayRankAnimation) {
  ForEachLayout(
      [shouldScrollToPlayer, needsToPlayRankAnimation](Elements_ZVM_Leagues_Hub* element) {
        element->Refresh(shouldScrollToPlayer, needsToPlayRankAnimation);
      });
}

void Controller_ZVM_Leagues_Hub::HandleEndGameLeaguesHubAnimation() {
  if (Elements_ZVM_Leagues_Hub* shown = currentlyDisplayedElement()) shown->PlayEndGameSequence();
}

// Starts the entrance that PlayEndGameSequence prepared, for the case where the fade ended in a
// promotion and left the footer out.
void Controller_ZVM_Leagues_Hub::SetupCurrentLayoutNextGameAnimation() {
  if (Elements_ZVM_Leagues_Hub* shown = currentlyDisplayedElement())
    shown->SetupNextGameContentAnimation();
}

void Controller_ZVM_Leagues_Hub::UpdatePlayersNicknameInHubs(const std::string& nickname) {
  ForEachLayout(
      [&nickname](Elements_ZVM_Leagues_Hub* element) { element->UpdatePlayersNickname(nickname); });
}

void Controller_ZVM_Leagues_Hub::TriggerAnimateParticipantsNewRankPositions() {
  if (Elements_ZVM_Leagues_Hub* shown = currentlyDisplayedElement())
    shown->AnimateParticipantsNewRankPositions();
}

// Reached through each element's onButtonCloseClicked. The close button and the footer dismiss the
// hub in the same way, so the flag is not used.
void Controller_ZVM_Leagues_Hub::HandleCloseButtonClicked(bool /*userPressedCloseButton*/) {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

void Controller_ZVM_Leagues_Hub::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(_dimmer);
}

}  // namespace ZVM::Leagues
