/*
 * Prepares and plays the final results screen, from the score copies flying out of the info panel
 * to the league points and the way back to the menus. The controller initialises every layout but
 * plays the score sequence on the displayed one, and only in the end-game flow. In a leagues game
 * the trophy step's end starts a chain of timers, each storing the next, until the completion
 * action runs. Next or a layout change cuts this short by ending the sequence, stopping the timers
 * and going straight to what follows. Prompts, completion actions and dismissals can destroy the
 * screen, so a life token or handle is tested after such calls.
 */
#include "games/dice/screens/flow/controller_game_results.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/material.h"
#include "engine/math/mathf.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/kvx_timer.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"
#include "meta/leagues/leagues/view_zvm_leagues_results_header.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace Rollmere {
namespace {

using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

// The reference stays valid for as long as the manager's parameters do, or for good with the
// static defaults. The steps below copy the curves they use later.
const Parameters_Roll_Mere_Animations& ResultsParameters() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return *ui->animationsParameters;
  static const Parameters_Roll_Mere_Animations defaults;
  return defaults;
}

Logic_Roll_Mere_Game* ResultsLogic() {
  return Logic_Roll_Mere_Game::instance().Get();
}
ZVM::Leagues::Manager_ZVM_Leagues* ResultsLeagues() {
  return ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
}

// Turns a key name into the text of the current language.
std::string ResultsLoc(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// Builds one step without starting it. An empty function is allowed and gives a step that only
// takes time, as the trophy's does. Negative durations and delays become 0.
Tween ResultsStep(std::function<void(float)> perform, float duration, float delay,
                  KVX::KVXITweener::TweenEasing easing = KVX::KVXITweener::TweenEasing::Linear) {
  return std::make_shared<KVX::Animations::KVXGenericTweener>(
      KVX::Animations::KVXGenericTweener::PerformTweenFunction(
          [perform = std::move(perform)](float t, bool) {
            if (perform) perform(t);
          }),
      std::max(duration, 0.0f), std::max(delay, 0.0f), easing, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

void ResultsShow(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* shown = object.Get()) shown->SetActive(active);
}

template <class C>
void ResultsShowPart(const eng::ObjPtr<C>& part, bool active) {
  if (C* shown = part.Get()) shown->GetSceneObject()->SetActive(active);
}

// The caller names the sound by a pointer to a member function; side 0 is the player and 1 the
// opponent.
void PlayScoreBubble(void (Manager_Roll_Mere_Audio::*play)(int32_t), int side) {
  if (Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance())
    (audio->*play)(side);
}

// Takes a pointer to a data member, so one function can play any hook of the set. A missing
// manager, set or hook leaves the sound out.
void ResultsPlayHook(std::shared_ptr<KVX::Audio::KVXAudioHook> Hooks_Roll_Mere_Audio::*hook) {
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  if (audio != nullptr && audio->audioHooks() && audio->audioHooks().get()->*hook) {
    audio->PlayAudioHook(audio->audioHooks().get()->*hook);
  }
}

// One side's final total as the leagues rank it.
struct FinalScore final : ZVM::Leagues::ZVMILeaguesPlayer {
  FinalScore(int32_t total, bool human) : total(total), human(human) {}
  int32_t GetTotalScore() const override { return total; }
  bool IsHumanPlayer() const override { return human; }
  int32_t total;
  bool human;
};

// A missing model counts as 0, so the labels and the ranking get a number in any case.
int32_t FinalTotal(Model_Roll_Mere_Game* model) {
  return model != nullptr ? Scoring_Roll_Mere::GetTotalScore(model) : 0;
}

}  // namespace

// ---- Elements_Game_Results ----------------------------------------------------------------------

Elements_Game_Results::Elements_Game_Results(const Elements_Game_Results& other)
    : Cloneable(other),
      headerView(other.headerView),
      headerDummyRoot(other.headerDummyRoot),
      headerDummyPlayerScore(other.headerDummyPlayerScore),
      headerDummyOpponentScore(other.headerDummyOpponentScore),
      headerDummyPlayerAvatar(other.headerDummyPlayerAvatar),
      headerDummyOpponentAvatar(other.headerDummyOpponentAvatar),
      headerDummyTurnAnimator(other.headerDummyTurnAnimator),
      headerDummyCanvasGroup(other.headerDummyCanvasGroup),
      playerScoreDummyText(other.playerScoreDummyText),
      playerScoreDummy(other.playerScoreDummy),
      opponentScoreDummyText(other.opponentScoreDummyText),
      opponentScoreDummy(other.opponentScoreDummy),
      opponentAvatarParent(other.opponentAvatarParent),
      nextButton(other.nextButton),
      trophyImage(other.trophyImage),
      trophyDefaultFastMaterial(other.trophyDefaultFastMaterial),
      trophyAnimation(other.trophyAnimation),
      godRayGroup(other.godRayGroup),
      victoryParticles(other.victoryParticles),
      playerScoreBox(other.playerScoreBox),
      opponentScoreBox(other.opponentScoreBox),
      firstPlaceTrophy(other.firstPlaceTrophy),
      secondPlaceTrophy(other.secondPlaceTrophy) {}

// Runs at each showing and reads the result of the match afresh. The winner, the sprites and the
// score strings must be set before SetupContent and PlayScoreAnimation, which use them.
void Elements_Game_Results::Init() {
  Logic_Roll_Mere_Game* logic = ResultsLogic();
  // The click listener is added once per element, since another one at each showing would handle a
  // single press several times.
  if (!wired_) {
    wired_ = true;
    if (KVX::KVXTMPButton* button = nextButton.Get()) {
      const eng::ObjPtr<Elements_Game_Results> self(this);
      button->OnClick().AddListener([self] {
        if (self) self->OnNextButtonPressed();
      });
    }
  }
  if (KVX::KVXTMPButton* button = nextButton.Get(); button != nullptr && button->label) {
    button->label->SetText(ResultsLoc("ZVM_NEXT"));
  }
  alreadyPressedNextButton = false;
  playerWon = logic != nullptr && logic->IsPlayerWinner();
  // A tie is tested ahead of the winner for the header text, so a tied game never shows the won or
  // lost line.
  const bool tie = logic != nullptr && logic->IsTieGame();
  if (auto* header = headerView.Get()) {
    header->Populate(nullptr);
    header->SetHeaderLabel(ResultsLoc(tie         ? "ROLLMERE_GAME_END_TIE"
                                      : playerWon ? "ZVM_YOU_WON"
                                                  : "ROLLMERE_RESULTS_HEADER_LOSS"));
  }
  playerAvatarSprite = UsersAvatarSprite();
  opponentAvatarSprite =
      logic != nullptr ? BotAvatarSprite(logic->mostRecentLeaguesOpponentPlayedIndex) : nullptr;
  if (auto* view = headerDummyPlayerAvatar.Get()) view->SetAvatarSprite(playerAvatarSprite);
  if (auto* view = headerDummyOpponentAvatar.Get()) view->SetAvatarSprite(opponentAvatarSprite);
  playerScoreString = std::to_string(logic != nullptr ? FinalTotal(logic->humanGameModel()) : 0);
  opponentScoreString =
      std::to_string(logic != nullptr ? FinalTotal(logic->opponentGameModel()) : 0);
  SetupContent();
  ResultsShow(playerScoreDummy, false);
  ResultsShow(opponentScoreDummy, false);
  ResultsShow(headerDummyRoot, false);
  // The flag keeps one element from registering twice and tells RemoveFrameRateBlocker whether
  // there is anything to undo.
  if (!blocking_) {
    if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
        app && app->frameRateLimiter()) {
      app->frameRateLimiter()->AddFrameRateLimiterBlocker(
          rt::Bind(this, &Elements_Game_Results::ShouldBlockFrameRateLimiter));
      blocking_ = true;
    }
  }
}

// Binds the same object and method as the registration in Init; the two have to change together. A
// second call returns at once, which lets both dismissal and destruction use it.
void Elements_Game_Results::RemoveFrameRateBlocker() {
  if (!blocking_) return;
  blocking_ = false;
  if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
      app && app->frameRateLimiter()) {
    app->frameRateLimiter()->RemoveFrameRateLimiterBlocker(
        rt::Bind(this, &Elements_Game_Results::ShouldBlockFrameRateLimiter));
  }
}

// First place is placement 0 and second is 1. A positive value gets a sign: 25 gives "+25", while
// 0 gives "0" and a negative number keeps its own minus.
std::string Elements_Game_Results::GetLeaguesPointsText(bool isFirstPlace) {
  ZVM::Leagues::Manager_ZVM_Leagues* leagues = ResultsLeagues();
  const int32_t points =
      leagues != nullptr ? leagues->GetPointsForGameResultPlacement(isFirstPlace ? 0 : 1) : 0;
  return points >= 1 ? "+" + std::to_string(points) : std::to_string(points);
}

// Fills the screen for the known result: trophy, boxes, gleam and, in a leagues game, badges and
// points.
void Elements_Game_Results::SetupContent() {
  if (eng::Image* trophy = trophyImage.Get()) {
    trophy->SetSprite(playerWon ? firstPlaceTrophy : secondPlaceTrophy);
    if (!playerWon) trophy->SetMaterial(trophyDefaultFastMaterial);
  }
  ResultsShow(godRayGroup, playerWon);
  for (auto [box, sprite] : {std::pair{&playerScoreBox, &playerAvatarSprite},
                             std::pair{&opponentScoreBox, &opponentAvatarSprite}}) {
    if (Box_Results_Score* shown = box->Get()) {
      // Must come before SetGleamVisible below, because the state call hides the gleam. The total
      // stays empty here; PlayScoreAnimation writes it when the flying copy lands.
      shown->SetScoreBoxState(Box_Results_ScoreState::GameResults);
      if (eng::Image* avatar = shown->avatar.Get()) avatar->SetSprite(*sprite);
      shown->SetTotalScoreText("");
    }
  }
  if (playerWon) {
    if (Box_Results_Score* box = playerScoreBox.Get()) box->SetGleamVisible(true);
  } else {
    if (Box_Results_Score* box = opponentScoreBox.Get()) box->SetGleamVisible(true);
    // The opponent's box takes the winner's place.
    auto* a = playerScoreBox ? playerScoreBox->GetComponent<eng::LayoutRect>() : nullptr;
    auto* b = opponentScoreBox ? opponentScoreBox->GetComponent<eng::LayoutRect>() : nullptr;
    if (a != nullptr && b != nullptr) {
      // The player's anchors are saved first, as the next two lines overwrite them. If the
      // player's box spans y 0.5 to 1 and the opponent's 0 to 0.5, they end at 0 to 0.5 and 0.5 to
      // 1.
      const eng::Vector2 minA = a->AnchorMin(), maxA = a->AnchorMax();
      a->SetAnchorMin(b->AnchorMin());
      a->SetAnchorMax(b->AnchorMax());
      b->SetAnchorMin(minA);
      b->SetAnchorMax(maxA);
    }
  }
  ZVM::Leagues::Manager_ZVM_Leagues* leagues = ResultsLeagues();
  // The rest concerns league badges and points, which other games do not have.
  if (leagues == nullptr || !leagues->IsCurrentDealLeaguesGame()) return;
  const auto* human = leagues->humanPlayerParticipantData();
  // A player who is being promoted gets the badge of the previous tier, anyone else that of the
  // current one. Both boxes use the same badge.
  const ZVM::Leagues::Definition_ZVM_Leagues_Tier* tier =
      human != nullptr && human->isPromoting ? leagues->GetPreviousLeagueTier()
                                             : leagues->GetCurrentLeagueTier(false);
  for (const auto* box : {&playerScoreBox, &opponentScoreBox}) {
    Box_Results_Score* shown = box->Get();
    if (shown != nullptr && tier != nullptr && shown->leaguesPointsBadge)
      shown->leaguesPointsBadge->SetSprite(tier->pointsBadgeSprite);
  }
  // The two placements are opposite, so each box asks with the negated result of the other.
  if (Box_Results_Score* box = playerScoreBox.Get())
    box->SetLeaguesPointsText(GetLeaguesPointsText(playerWon));
  if (Box_Results_Score* box = opponentScoreBox.Get())
    box->SetLeaguesPointsText(GetLeaguesPointsText(!playerWon));
}

// Builds one copy's pulse, flight and fade as a single tween, not started. Delays count from the
// start of the sequence. With a delay of 1.0, a pulse of 0.3, an anticipation of 0.1 and a flight
// of 0.5 seconds, the copy appears at 1.0, leaves at 1.4 and lands at 1.9. The parts are held by
// handle, so a step does nothing once its part is gone.
Tween Elements_Game_Results::ScoreCopySequence(float delay, int side, eng::Label* endText,
                                               Action onHit) {
  const Parameters_Roll_Mere_Animations& p = ResultsParameters();
  const eng::ObjPtr<eng::SceneObject> copy(side == 0 ? playerScoreDummy.Get()
                                                     : opponentScoreDummy.Get());
  const eng::ObjPtr<eng::Label> target(endText);
  auto sequence = KVX::KVXTweenSequencer::Create();
  const eng::AnimationCurve pulseCurve = p.scoringDummyPulseScaleCurve;
  auto pulse = ResultsStep(
      [copy, pulseCurve](float t) {
        if (eng::SceneObject* shown = copy.Get()) {
          const float s = pulseCurve.Evaluate(t);
          shown->GetTransform()->SetLocalScale(eng::Vector3(s, s, s));
        }
      },
      p.scoringDummyPulseDuration, delay);
  // The copy stays hidden during the delay and appears together with its sound when the pulse
  // begins.
  pulse->AddOnTweenBegan([copy, side] {
    PlayScoreBubble(&Manager_Roll_Mere_Audio::PlayScoreBubbleAppearSound, side);
    if (eng::SceneObject* shown = copy.Get()) shown->SetActive(true);
  });
  // Returns to normal size whatever value the curve ends on, so the flight starts unscaled.
  pulse->AddOnTweenCompleted([copy] {
    if (eng::SceneObject* shown = copy.Get())
      shown->GetTransform()->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
  });
  sequence->AddTweener(pulse);
  // Shared by two functions: the flight's beginning stores the position here and each step of the
  // flight reads it.
  auto start = std::make_shared<eng::Vector3>();
  const eng::AnimationCurve moveCurve = p.scoringDummyMoveCurve;
  auto move = ResultsStep(
      [copy, target, start, moveCurve](float t) {
        eng::SceneObject* shown = copy.Get();
        eng::Label* end = target.Get();
        if (shown == nullptr || end == nullptr) return;
        // Clamped so that a curve going beyond 0 or 1 cannot carry the copy past its ends. The
        // target is read anew at each step and so may move meanwhile. From x 100 to x 300 a value
        // of 0.25 gives 150; z stays as it was.
        const float f = eng::Mathf::Clamp01(moveCurve.Evaluate(t));
        const eng::Vector3 to = end->GetTransform()->Position();
        shown->GetTransform()->SetPosition(eng::Vector3(
            start->x + (to.x - start->x) * f, start->y + (to.y - start->y) * f, start->z));
      },
      p.scoringDummyMoveDuration,
      delay + p.scoringDummyPulseDuration + p.scoringDummyAnticipationDuration);
  move->AddOnTweenBegan([copy, start, side] {
    if (eng::SceneObject* shown = copy.Get()) *start = shown->GetTransform()->Position();
    PlayScoreBubble(&Manager_Roll_Mere_Audio::PlayScoreBubbleMoveSound, side);
  });
  // Landing is the moment the caller writes the real total into the box, before the copy begins to
  // fade.
  move->AddOnTweenCompleted([onHit = std::move(onHit)] {
    if (onHit) onHit();
  });
  sequence->AddTweener(move);
  // The delay is taken from the steps added so far, so this must be built after the pulse and the
  // flight are in the sequence.
  auto fade = ResultsStep(
      [copy](float t) {
        eng::SceneObject* shown = copy.Get();
        if (auto* group = shown != nullptr ? shown->GetComponent<eng::CanvasGroup>() : nullptr) {
          group->SetAlpha(1.0f - eng::Mathf::Clamp01(t));
        }
      },
      p.scoringDummyFadeDuration, sequence->CalculateTotalDuration());
  fade->AddOnTweenBegan(
      [side] { PlayScoreBubble(&Manager_Roll_Mere_Audio::PlayScoreBubbleDisappearSound, side); });
  fade->AddOnTweenCompleted([copy] {
    if (eng::SceneObject* shown = copy.Get()) shown->SetActive(false);
  });
  sequence->AddTweener(fade);
  // Wrapped as one tween, so PlayScoreAnimation can nest it in the main sequence and attach its
  // own start handler.
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// Sets the starting look, assembles the main sequence and starts it. Init has to run first,
// because it provides the result and the score strings.
void Elements_Game_Results::PlayScoreAnimation() {
  const Parameters_Roll_Mere_Animations& p = ResultsParameters();
  // The presentation's duration offsets every step, so nothing plays until the screen has come in;
  // without parameters the offset is 0.
  const float d = presentationParams ? presentationParams->presentParameters().GetDuration() : 0.0f;
  Logic_Roll_Mere_Game* logic = ResultsLogic();
  const bool noOpponent = logic != nullptr && logic->IsNoOpponentDeal();
  Controller_Roll_Mere_Game_Info_Panel* panel = nullptr;
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) panel = ui->gameInfoPanelController.Get();
  // 1. The starting look.
  ResultsShowPart(trophyImage, false);
  // SetupContent may have turned the rays on already; they come back with the trophy.
  ResultsShow(godRayGroup, false);
  ResultsShow(headerDummyRoot, true);
  if (eng::CanvasGroup* group = headerDummyCanvasGroup.Get()) group->SetAlpha(0.0f);
  if (panel != nullptr) panel->SetCenterPanelAlpha(0.0f);
  for (auto [label, text] : {std::pair{&playerScoreDummyText, &playerScoreString},
                             std::pair{&opponentScoreDummyText, &opponentScoreString},
                             std::pair{&headerDummyPlayerScore, &playerScoreString},
                             std::pair{&headerDummyOpponentScore, &opponentScoreString}}) {
    if (eng::Label* shown = label->Get()) shown->SetText(*text);
  }
  for (const auto* box : {&playerScoreBox, &opponentScoreBox}) {
    // The boxes read 0 until the copies land and their handlers write the final totals.
    if (Box_Results_Score* shown = box->Get()) shown->SetTotalScoreText("0");
  }
  // The copies set off from where the info panel shows the scores. Without a panel they start from
  // their own places in the layout.
  if (panel != nullptr) {
    if (eng::SceneObject* copy = playerScoreDummy.Get())
      copy->GetTransform()->SetPosition(panel->GetPlayerScorePosition());
    if (eng::SceneObject* copy = opponentScoreDummy.Get())
      copy->GetTransform()->SetPosition(panel->GetOpponentScorePosition());
  }
  // Called ahead of the copies being hidden, and it also decides whether the opponent's parts are
  // visible at all.
  SetSinglePlayerVisuals(noOpponent);
  ResultsShow(playerScoreDummy, false);
  ResultsShow(opponentScoreDummy, false);

  auto sequence = KVX::KVXTweenSequencer::Create();
  const auto alive = life_.Watch();
  // 2. The trophy.
  eng::Animation* clip = trophyAnimation.Get();
  // The step has no function of its own and merely lasts as long as the clip, so its end marks the
  // clip's end; without a clip it ends as soon as it has begun.
  const float clipLength = clip != nullptr && clip->Clip() ? clip->Clip()->Length() : 0.0f;
  auto trophy = ResultsStep(nullptr, clipLength, d);
  trophy->AddOnTweenBegan([this, alive] {
    if (alive.expired()) return;
    ResultsShowPart(trophyImage, true);
    ResultsShow(godRayGroup, playerWon);
    if (eng::ParticleSystem* particles = victoryParticles.Get()) particles->Play();
    if (eng::Animation* shown = trophyAnimation.Get()) shown->Play();
  });
  // The league points thus follow the trophy step, not the end of the whole sequence.
  trophy->AddOnTweenCompleted([this, alive] {
    if (!alive.expired()) OnScoreAnimationComplete();
  });
  sequence->AddTweener(trophy);
  // 3. The header copy fades in.
  const eng::ObjPtr<eng::CanvasGroup> headerGroup = headerDummyCanvasGroup;
  const eng::AnimationCurve fadeCurve = p.scoringDummyHeaderFadeCurve;
  sequence->AddTweener(ResultsStep(
      [headerGroup, fadeCurve](float t) {
        if (eng::CanvasGroup* group = headerGroup.Get()) group->SetAlpha(fadeCurve.Evaluate(t));
      },
      p.dummyHeaderFadeDuration, d));
  // 4, 5. The score copies: the opponent's first, the player's after it.
  const float opponentDelay = d + p.scoringDummyOpponentDelay;
  eng::Label* playerTotal = playerScoreBox ? playerScoreBox->totalScoreText.Get() : nullptr;
  eng::Label* opponentTotal = opponentScoreBox ? opponentScoreBox->totalScoreText.Get() : nullptr;
  Tween playerCopy =
      ScoreCopySequence(opponentDelay + p.scoringDummyPlayerDelay, 0, playerTotal, [this, alive] {
        if (alive.expired()) return;
        if (Box_Results_Score* box = playerScoreBox.Get())
          box->SetTotalScoreText(playerScoreString);
      });
  const eng::ObjPtr<eng::Animator> turn = headerDummyTurnAnimator;
  // When the player's copy begins, the header's turn display is set; the turn flag is touched only
  // if there is an opponent.
  playerCopy->AddOnTweenBegan([turn, noOpponent] {
    eng::Animator* animator = turn.Get();
    if (animator == nullptr) return;
    animator->SetBool("IsSinglePlayer", noOpponent);
    if (!noOpponent) animator->SetBool("IsPlayerTurn", false);
  });
  sequence->AddTweener(playerCopy);
  // Without an opponent no second copy is made, and the player's keeps its usual start time.
  if (!noOpponent) {
    sequence->AddTweener(ScoreCopySequence(opponentDelay, 1, opponentTotal, [this, alive] {
      if (alive.expired()) return;
      if (Box_Results_Score* box = opponentScoreBox.Get())
        box->SetTotalScoreText(opponentScoreString);
    }));
  }
  // 6. The end state.
  sequence->onSequenceCompleted += [this, alive](bool, bool) {
    if (alive.expired()) return;
    SetNextButtonInteractable(true);
    if (eng::CanvasGroup* group = headerDummyCanvasGroup.Get()) group->SetAlpha(0.0f);
    ResultsShow(playerScoreDummy, false);
    ResultsShow(opponentScoreDummy, false);
    ResultsShowPart(trophyImage, true);
    ResultsShow(godRayGroup, playerWon);
  };
  // Kept in a member so that CancelAllSequences can end it, and started only after all steps and
  // handlers are in place.
  sequenceTweener = std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
  sequenceTweener->Start();
  // 7. The placement's sound.
  ResultsPlayHook(playerWon ? &Hooks_Roll_Mere_Audio::rollMereResultsWinningSound
                            : &Hooks_Roll_Mere_Audio::rollMereResultsLosingSound);
}

// Reached when the trophy step completes. Outside a leagues game there are no points to reveal, so
// the screen is finished at once; otherwise a short countdown leads to the reveal.
void Elements_Game_Results::OnScoreAnimationComplete() {
  ZVM::Leagues::Manager_ZVM_Leagues* leagues = ResultsLeagues();
  if (leagues == nullptr || !leagues->IsCurrentDealLeaguesGame()) {
    OnAllAnimationsComplete();
    return;
  }
  const auto alive = life_.Watch();
  leaguesPointsTimer = std::make_shared<KVX::KVXCountdownTimer>(LEAGUES_POINTS_DELAY,
                                                                [this, alive](KVX::KVXTimerBase*) {
                                                                  if (alive.expired()) return;
                                                                  // Cleared before the next stage, so StopAllTimers
                                                                  // does not stop a timer that has already fired.
                                                                  leaguesPointsTimer = nullptr;
                                                                  OnLeaguesPointsTimer();
                                                                });
  leaguesPointsTimer->Start();
}

// Gives the end-game prompt its one chance if Next has not done so, then reveals the points in
// both boxes.
void Elements_Game_Results::OnLeaguesPointsTimer() {
  const auto alive = life_.Watch();
  if (!alreadyAttemptedEndGamePrompt) {
    // Set before the call, so that neither a nested call nor a later press of Next can prompt
    // again. The prompt may close the screen, hence the test after it.
    alreadyAttemptedEndGamePrompt = true;
    if (endGamePrompt) endGamePrompt(playerWon);
    if (alive.expired()) return;
  }
  float length = 0.0f;
  // The player's clip alone decides how long to wait. Without that box or clip the length stays 0
  // and the completion follows without a pause.
  if (Box_Results_Score* box = playerScoreBox.Get()) length = box->PlayLeaguesPointsAnimation();
  if (Box_Results_Score* box = opponentScoreBox.Get()) box->PlayLeaguesPointsAnimation();
  ResultsPlayHook(&Hooks_Roll_Mere_Audio::rollMereProgressionSequenceBeginSound);
  if (ZVM::Leagues::Manager_ZVM_Leagues* leagues = ResultsLeagues())
    leagues->PlayAudio(ZVM::Leagues::LeaguesAudioType::ResultsScreenPointsSound);
  if (alive.expired()) return;
  animationsCompleteTimer =
      std::make_shared<KVX::KVXCountdownTimer>(length, [this, alive](KVX::KVXTimerBase*) {
        if (alive.expired()) return;
        animationsCompleteTimer = nullptr;
        OnAllAnimationsComplete();
      });
  animationsCompleteTimer->Start();
}

// Common end of the normal run and of a skip. The progression UI is left alone once Next was
// pressed, as the screen is on its way out then.
void Elements_Game_Results::OnAllAnimationsComplete() {
  const auto alive = life_.Watch();
  if (!alreadyPressedNextButton) {
    if (auto* shell = ZVM::Shell::Manager_ZVM_Standard_UI::zvmInstance())
      shell->ShowProgressionUI(true, nullptr);
    if (alive.expired()) return;
  }
  // Works on a copy, so the function being run survives if the call destroys this element or
  // replaces the member.
  if (const Action action = onResultsAnimationCompleteAction) action();
}

// The first press may go to the end-game prompt. Otherwise it ends the animations and either opens
// the leagues hub or, in the end-game flow, sends the points to the tally badge and closes after
// the badge's animation.
void Elements_Game_Results::OnNextButtonPressed() {
  const auto alive = life_.Watch();
  if (!alreadyAttemptedEndGamePrompt) {
    alreadyAttemptedEndGamePrompt = true;
    const bool shown = endGamePrompt && endGamePrompt(playerWon);
    if (alive.expired()) return;
    // A prompt that was shown uses up this press: the animations jump to their end, but the screen
    // stays open for another one.
    if (shown) {
      CancelAllSequences(true, true);
      return;
    }
  }
  // Ignores repeated presses and those within the cooldown that follows a cancelled sequence.
  if (alreadyPressedNextButton || currentNextButtonCooldown > 0.0f) return;
  alreadyPressedNextButton = true;
  CancelAllSequences(true, true);
  if (alive.expired()) return;
  ZVM::Leagues::Manager_ZVM_Leagues* leagues = ResultsLeagues();
  // Opened outside the end-game flow, the screen has no points to hand over. After the close only
  // the local leagues pointer is used, as this element may be gone.
  if (!displayedInEndGameFlow) {
    CloseGameResultsScreen();
    if (leagues != nullptr && leagues->uiManager) leagues->uiManager->ShowLeaguesHubUI(false);
    return;
  }
  Logic_Roll_Mere_Game* logic = ResultsLogic();
  int32_t delta = 0;
  if (leagues != nullptr && logic != nullptr) {
    // Both scores live on the stack and are passed by address, so they serve for this call only.
    // The result is the human's points from ranking the two.
    const FinalScore human(FinalTotal(logic->humanGameModel()), true);
    const FinalScore opponent(FinalTotal(logic->opponentGameModel()), false);
    delta = leagues->GetPointsForPlayer(&human, {&human, &opponent});
  }
  if (leagues != nullptr && leagues->uiManager) {
    if (auto* badge = leagues->uiManager->leaguesPointsTallyBadge.Get()) {
      badge->InitiateBadgeTransitionWithOriginImage(
          playerScoreBox ? playerScoreBox->leaguesPointsBadge.Get() : nullptr);
      badge->SetPointsTallyBadgePoints(delta);
    }
  }
  // Has to follow CancelAllSequences: completing the trophy step can start the league points
  // countdown, which would then run into the badge's animation.
  StopAllTimers();
  tallyTimer = std::make_shared<KVX::KVXCountdownTimer>(
      ZVM::Leagues::Badge_ZVM_Leagues_Points_Tally::BADGE_INIT_ANIM_TIME,
      [this, alive](KVX::KVXTimerBase*) {
        if (alive.expired()) return;
        tallyTimer = nullptr;
        FinishEndGameFlow();
      });
  tallyTimer->Start();
}

void Elements_Game_Results::FinishEndGameFlow() {
  // Everything below may take this screen down: only handles are used.
  CloseGameResultsScreen();
  if (ZVM::Leagues::Manager_ZVM_Leagues* leagues = ResultsLeagues()) {
    // The handle is copied first, so the badge can still be reached after the end-game call.
    const auto ui = leagues->uiManager;
    leagues->OnEndGameFlowFinishedForLeaguesDeal();
    if (ui) {
      if (auto* badge = ui->leaguesPointsTallyBadge.Get()) badge->ForcePointsTallyBadgeToTop();
    }
  }
}

// Looks for the controller on this object and then on each parent up to the root. The shell and
// the dice UI are reset even if none is found, and nothing of this element is used after the
// dismissal.
void Elements_Game_Results::CloseGameResultsScreen() {
  Controller_Game_Results* controller = nullptr;
  for (eng::SceneObject* at = GetSceneObject(); at != nullptr && controller == nullptr;
       at = at->Parent()) {
    controller = at->GetComponent<Controller_Game_Results>();
  }
  if (controller != nullptr) controller->Dismiss();
  if (auto* shell = ZVM::Shell::Manager_ZVM_Standard_UI::zvmInstance()) shell->HideProgressionUI();
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->SetUIForNoGameInProgress();
}

void Elements_Game_Results::SetSinglePlayerVisuals(bool isSinglePlayerGame) {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
    if (Controller_Roll_Mere_Game_Info_Panel* panel = ui->gameInfoPanelController.Get()) {
      panel->SetIsSinglePlayer(isSinglePlayerGame);
      panel->SetNoOpponentVisuals(!isSinglePlayerGame);
    }
  }
  ResultsShow(opponentAvatarParent, !isSinglePlayerGame);
  ResultsShowPart(opponentScoreBox, !isSinglePlayerGame);
  // The opponent's header parts are needed only while scores fly, that is in the end-game flow and
  // with an opponent. The copy is only ever hidden here; its pulse shows it.
  const bool flying = !isSinglePlayerGame && displayedInEndGameFlow;
  if (!flying) ResultsShow(opponentScoreDummy, false);
  ResultsShowPart(headerDummyOpponentScore, flying);
  ResultsShowPart(headerDummyOpponentAvatar, flying);
}

void Elements_Game_Results::SetNextButtonInteractable(bool interactable) {
  if (KVX::KVXTMPButton* button = nextButton.Get()) button->SetInteractable(interactable);
}

// Brings the screen to its final state in one go. The timers are stopped after the sequence, since
// its completion handlers may have just started one, and the completion comes last because it can
// close the screen.
void Elements_Game_Results::SkipAllAnimations() {
  const auto alive = life_.Watch();
  CancelAllSequences(true, true);
  if (alive.expired()) return;
  StopAllTimers();
  ForceUpdateLeaguesPoints();
  OnAllAnimationsComplete();
}

void Elements_Game_Results::ForceUpdateLeaguesPoints() {
  if (Box_Results_Score* box = playerScoreBox.Get()) box->SetLeaguesPointsAnimationEnd();
  if (Box_Results_Score* box = opponentScoreBox.Get()) box->SetLeaguesPointsAnimationEnd();
}

// The two flags go straight to Remove: whether to jump to the end values and whether to run the
// completion handlers. The cooldown starts in any case, even when no sequence was running.
void Elements_Game_Results::CancelAllSequences(bool tweenToEnd, bool callOnComplete) {
  // Moved into a local first, so a handler that calls back here finds no sequence and cannot
  // remove it twice.
  if (auto sequence = std::move(sequenceTweener)) sequence->Remove(tweenToEnd, callOnComplete);
  sequenceTweener = nullptr;
  currentNextButtonCooldown = SKIP_SEQUENCE_COOLDOWN;
}

// Stops the two timers of the league points stage. The tally timer is not among them, because it
// leads to FinishEndGameFlow; OnDestroy stops it.
void Elements_Game_Results::StopAllTimers() {
  for (auto* timer : {&leaguesPointsTimer, &animationsCompleteTimer}) {
    if (auto stopped = std::move(*timer)) stopped->Stop();
    *timer = nullptr;
  }
}

// The screen is leaving, so the sequence is dropped without end values or handlers, which could
// start new timers or sounds.
void Elements_Game_Results::OnViewWillBeDismissed() {
  CancelAllSequences(false, false);
  StopAllTimers();
  StopPlacementAudio();
  RemoveFrameRateBlocker();
}

void Elements_Game_Results::Tick(KVX::KVXTimeVals timeVals) {
  // May end slightly below zero: 0.05 left minus a tick of 0.1 gives -0.05, which the test for a
  // value above zero treats as over.
  if (currentNextButtonCooldown > 0.0f) currentNextButtonCooldown -= timeVals.deltaGameTime();
}

// Repeats the clean-up for a screen destroyed without a dismissal; the helpers do nothing when
// their work is already done.
void Elements_Game_Results::OnDestroy() {
  CancelAllSequences(false, false);
  StopAllTimers();
  if (auto timer = std::move(tallyTimer)) timer->Stop();
  RemoveFrameRateBlocker();
}

// Covers the handles to parts of the screen. The trophy sprites and the trophy material are not
// passed to the remap.
void Elements_Game_Results::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(headerView);
  remap.Remap(headerDummyRoot);
  remap.Remap(headerDummyPlayerScore);
  remap.Remap(headerDummyOpponentScore);
  remap.Remap(headerDummyPlayerAvatar);
  remap.Remap(headerDummyOpponentAvatar);
  remap.Remap(headerDummyTurnAnimator);
  remap.Remap(headerDummyCanvasGroup);
  remap.Remap(playerScoreDummyText);
  remap.Remap(playerScoreDummy);
  remap.Remap(opponentScoreDummyText);
  remap.Remap(opponentScoreDummy);
  remap.Remap(opponentAvatarParent);
  remap.Remap(nextButton);
  remap.Remap(trophyImage);
  remap.Remap(trophyAnimation);
  remap.Remap(godRayGroup);
  remap.Remap(victoryParticles);
  remap.Remap(playerScoreBox);
  remap.Remap(opponentScoreBox);
}

// ---- Controller_Game_Results --------------------------------------------------------------------

void Controller_Game_Results::SetDisplayContext(bool isDisplayingInEndGameFlow) {
  displayedInEndGameFlow = isDisplayingInEndGameFlow;
  ForEachLayout(
      [&](Elements_Game_Results* layout) { layout->SetDisplayContext(isDisplayingInEndGameFlow); });
}

// Leads to ViewWasDismissed, which destroys the screen, so callers should hold handles across it.
void Controller_Game_Results::Dismiss() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

// Tablets qualify in any orientation. Other devices need portrait and a tall enough screen: 1080
// by 2160 gives a ratio of 2.0, which must reach the cutoff. The width is tested first to avoid
// dividing by zero.
bool Controller_Game_Results::IsTraySupported(const KVX::KVXLayout& layout, float screenWidth,
                                              float screenHeight) {
  if (layout.IsDeviceMatch(KVX::KVXLayout::LayoutDevices::Tablet)) return true;
  if (!layout.IsOrientationMatch(KVX::KVXLayout::LayoutOrientations::Portrait) ||
      screenWidth <= 0.0f)
    return false;
  return GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF <= screenHeight / screenWidth;
}

ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen*
Controller_Game_Results::resultsScreenCrossPromoTray() const {
  auto* shell = ZVM::Shell::Manager_ZVM_Standard_UI::zvmInstance();
  return shell != nullptr ? shell->resultsScreenCrossPromoTray.Get() : nullptr;
}

void Controller_Game_Results::Init(const KVX::KVXLayout& currentLayout,
                                   const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Game_Results> self(this);
  KVXMultiLayoutUI<Elements_Game_Results>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self](Elements_Game_Results* layout) {
    // Reads the controller's prompt when it is called, so it can be assigned after Init. Without a
    // controller or a prompt the answer is false, meaning nothing was shown.
    layout->endGamePrompt = [self](bool won) {
      return self && self->endGamePrompt ? self->endGamePrompt(won) : false;
    };
  });
}

// Every layout is initialised so that a later layout change finds correct content, but only the
// displayed one plays the sequence.
void Controller_Game_Results::ViewWillBeShown() {
  const eng::ObjPtr<Controller_Game_Results> self(this);
  ForEachLayout([](Elements_Game_Results* layout) { layout->Init(); });
  if (!self) return;
  if (displayedInEndGameFlow) {
    if (Elements_Game_Results* shown = currentlyDisplayedElement()) shown->PlayScoreAnimation();
  }
  // HandleLayoutChanged reads this to know whether there are animations to skip.
  animationPlaying = displayedInEndGameFlow;
}

// The tray is attached on every screen but opened only where it fits; HandleLayoutChanged can
// reveal it after a rotation.
void Controller_Game_Results::ViewWasShown() {
  auto* tray = resultsScreenCrossPromoTray();
  if (tray == nullptr) return;
  tray->AttachCrossPromoTray();
  if (IsTraySupported(KVX::KVXUIManager::currentLayout, static_cast<float>(eng::Screen::width()),
                      static_cast<float>(eng::Screen::height()))) {
    tray->UpdateTrayOpenedPosition(false);
    tray->OpenCrossPromoTray();
  }
}

void Controller_Game_Results::ViewWillBeDismissed() {
  if (auto* tray = resultsScreenCrossPromoTray()) tray->DetachCrossPromoTray();
  if (auto* shell = ZVM::Shell::Manager_ZVM_Standard_UI::zvmInstance()) shell->HideProgressionUI();
  ForEachLayout([](Elements_Game_Results* layout) { layout->OnViewWillBeDismissed(); });
}

// Each results screen serves for one showing: the dimmer is cleared while it can still be reached,
// then the whole object is destroyed.
void Controller_Game_Results::ViewWasDismissed() {
  if (auto* shell = ZVM::Shell::Manager_ZVM_Standard_UI::zvmInstance()) shell->HideProgressionUI();
  if (KVX::KVXBackgroundDimmer* dim = bgDim.Get()) dim->Clear(true, nullptr);
  eng::Destroy(GetSceneObject());
}

// Closes by the same path as the end-game flow. The press counts as handled even with no layout
// displayed.
bool Controller_Game_Results::HandleBackButtonPressed() {
  if (Elements_Game_Results* shown = currentlyDisplayedElement()) shown->CloseGameResultsScreen();
  return true;
}

// The sequence belongs to the old layout's positions, so it is not carried over: all layouts go to
// their final look instead. The base call may destroy the screen, hence the handle.
void Controller_Game_Results::HandleLayoutChanged(KVX::KVXLayout layout) {
  const eng::ObjPtr<Controller_Game_Results> self(this);
  KVXMultiLayoutUI<Elements_Game_Results>::HandleLayoutChanged(layout);
  if (!self) return;
  if (auto* tray = resultsScreenCrossPromoTray(); tray != nullptr && tray->trayIsAttached) {
    const bool supported = IsTraySupported(layout, static_cast<float>(eng::Screen::width()),
                                           static_cast<float>(eng::Screen::height()));
    // The open position is recalculated for the new layout before the tray is made visible.
    if (supported) tray->UpdateTrayOpenedPosition(false);
    tray->UpdateCrossPromoTrayVisibility(supported);
  }
  Logic_Roll_Mere_Game* logic = ResultsLogic();
  const bool noOpponent = logic != nullptr && logic->IsNoOpponentDeal();
  ForEachLayout([&](Elements_Game_Results* view) {
    view->ForceUpdateLeaguesPoints();
    view->SetSinglePlayerVisuals(noOpponent);
  });
  if (!self || !animationPlaying) return;
  ForEachLayout([](Elements_Game_Results* view) { view->SkipAllAnimations(); });
}

const KVX::KVXPresentationParams* Controller_Game_Results::GetPresentationParams() {
  Elements_Game_Results* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Game_Results::GetPresentationTarget() {
  Elements_Game_Results* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// All layouts are ticked, so a cooldown goes on counting down on one that is not displayed.
void Controller_Game_Results::DoUpdate(KVX::KVXTimeVals timeVals) {
  ForEachLayout([&](Elements_Game_Results* layout) { layout->Tick(timeVals); });
}

}  // namespace Rollmere
