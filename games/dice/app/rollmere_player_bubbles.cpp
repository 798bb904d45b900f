/*
 * Turns finished moves and direct requests into short emote animations on two portrait bubbles.
 * The controller picks the emote, applies the user's settings and passes a request to the
 * displayed layout's view, which hands it to the bubble for that side. The bubble holds one
 * waiting request, starts it from a frame timer and then owns a tween sequence until the emote
 * ends or is cancelled. Activating objects, cancelling or finishing a sequence can run code that
 * destroys the caller, so methods keep a self pointer and test it before touching members again.
 */
#include "games/dice/app/rollmere_player_bubbles.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/model/move_roll_mere_game.h"

namespace Rollmere {

std::string EmoteName(Emote emote) {
  // Indexed by the enumerator's number, so the order must follow Emote: 8 gives
  // "AnxiousWithSweat". A new enumerator needs a name here and a higher bound in the check below.
  static const char* const names[] = {
      "Celebration",    "CoolSunglasses", "WinkingTongue", "Nervous",          "Astonished",
      "Clapping",       "Disappointed",   "BrokenHeart",   "AnxiousWithSweat", "Happy",
      "ExtremelyHappy", "Smirking",       "Sad",           "ExtremelySad",     "Worried"};
  const auto index = static_cast<int32_t>(emote);
  if (index < 0 || index > 14) return std::to_string(index);
  return names[index];
}

// ---- bubble ----

RollmerePlayerBubble::RollmerePlayerBubble(const RollmerePlayerBubble& other)
    : eng::Cloneable<RollmerePlayerBubble>(other),
      emoteImage(other.emoteImage),
      inAnim(other.inAnim),
      outAnim(other.outAnim),
      emoteAnimation(other.emoteAnimation) {}

void RollmerePlayerBubble::PlayEmote(std::shared_ptr<Request_Emote> request) {
  if (!request || emoteTweenSequence) return;
  // Equal priority keeps the earlier request, so of two requests at LOWEST_PRIORITY in one frame
  // the first one plays.
  if (pendingRequest_Emote && pendingRequest_Emote->priority >= request->priority) return;
  // A waiting request means a timer was already asked for, so it must be read before the new
  // request takes the slot; a replacement then rides on the same timer.
  const bool timerRunning = static_cast<bool>(pendingRequest_Emote);
  pendingRequest_Emote = std::move(request);
  if (timerRunning) return;  // the waiting timer plays whichever request is best by then
  if (auto* timers = KVX::KVXTimerManager::instance().Get()) {
    timers->StartFrameTimer(1, rt::Bind(this, &RollmerePlayerBubble::OnQueueTimer));
  }
}

void RollmerePlayerBubble::QueueClip(const std::shared_ptr<eng::AnimationClip>& clip) {
  eng::Animation* animation = emoteAnimation.Get();
  if (animation == nullptr || !clip) return;
  animation->Stop();
  // The state is looked up by clip name, so replaying a clip does not add it twice. The in and out
  // clips need different names, or the second would play the state of the first.
  if (animation->GetState(clip->Name()) == nullptr) animation->AddClip(clip, clip->Name());
  animation->Play(clip->Name());
}

void RollmerePlayerBubble::PlayQueuedEmote() {
  if (!pendingRequest_Emote) return;
  const eng::ObjPtr<RollmerePlayerBubble> self(this);
  // Shares ownership of the request, so it stays valid through the calls below even if the member
  // is replaced or the bubble is destroyed.
  std::shared_ptr<Request_Emote> request = pendingRequest_Emote;
  CancelCurrentEmote(false);
  if (emoteImage) {
    emoteImage->SetSprite(request->sprite);
    emoteImage->GetSceneObject()->SetActive(true);
  }
  GetSceneObject()->SetActive(true);
  // Activating the object can run other code, so the clips are read only if the bubble still
  // exists.
  if (!self) return;

  const float inLength = inAnim ? inAnim->Length() : 0.0f;
  const float outLength = outAnim ? outAnim->Length() : 0.0f;
  auto sequence = KVX::KVXTweenSequencer::Create();
  // Stored before the start so that PlayEmote already refuses requests and a completion finds the
  // sequence to drop. The local copy keeps it alive while StartSequence runs.
  emoteTweenSequence = sequence;
  QueueClip(inAnim);
  // With an in clip of 0.5 s, a duration of 3 s and an out clip of 0.5 s, this wait is 3.5 s and
  // ends by starting the out clip; the next is 4 s and ends the emote. A missing clip counts as 0
  // s.
  sequence->AddTweener(std::make_shared<KVX::Animations::KVXGenericTweener>(
      inLength + request->duration, KVX::KVXTweenerBase::OnTweenCompletedCallback([self] {
        if (self) self->QueueClip(self->outAnim);
      })));
  sequence->AddTweener(std::make_shared<KVX::Animations::KVXGenericTweener>(
      inLength + request->duration + outLength,
      KVX::KVXTweenerBase::OnTweenCompletedCallback([self] {
        if (self) self->OnEmoteShownToEnd();
      })));
  sequence->StartSequence();
  if (!self) return;
  if (request->playDefaultSound) PlayDefaultSoundForEmote(request->emote);
  // Frees the slot only now; until here the stored sequence turns new requests away. The next
  // request after the emote then finds no waiting one and starts a fresh timer.
  pendingRequest_Emote.reset();
}

void RollmerePlayerBubble::OnEmoteShownToEnd() {
  const eng::ObjPtr<RollmerePlayerBubble> self(this);
  // The sequence runs this completion: it stays alive until the completion has returned.
  std::shared_ptr<KVX::KVXTweenSequencer> running = std::move(emoteTweenSequence);
  // The member is empty before any outside code runs, so onEmoteFinished can already ask this
  // bubble for another emote.
  emoteTweenSequence.reset();
  GetSceneObject()->SetActive(false);
  if (!self) return;
  if (onEmoteFinished) {
    // Calls a copy, because the callback may destroy the bubble or replace onEmoteFinished, and
    // with it the function that is still running.
    auto finished = onEmoteFinished;
    finished();
  }
}

// Does nothing, not even hide, when no emote plays. A request still waiting for its frame is kept,
// and this method does not call onEmoteFinished itself.
void RollmerePlayerBubble::CancelCurrentEmote(bool isUndoCancel) {
  if (!emoteTweenSequence) return;
  const eng::ObjPtr<RollmerePlayerBubble> self(this);
  // Taken out of the member before cancelling, so code run by the cancel sees no emote playing and
  // cannot cancel the same sequence twice, while the local pointer keeps it alive.
  std::shared_ptr<KVX::KVXTweenSequencer> sequence = std::move(emoteTweenSequence);
  emoteTweenSequence.reset();
  sequence->CancelSequence(isUndoCancel, false);
  if (!self) return;
  if (emoteAnimation) emoteAnimation->Stop();
  GetSceneObject()->SetActive(false);
}

HookPtr RollmerePlayerBubble::GetAudioHookForEmote(Emote emote) {
  auto* audio = Manager_Roll_Mere_Audio::gameInstance();
  const Hooks_Roll_Mere_Audio* hooks = audio != nullptr ? audio->audioHooks().get() : nullptr;
  // Takes a pointer to member so the missing manager or hooks are handled in one place; the result
  // is then null without an error in the log.
  auto pick = [hooks](HookPtr Hooks_Roll_Mere_Audio::*member) {
    return hooks != nullptr ? hooks->*member : nullptr;
  };
  switch (emote) {
    case Emote::Celebration:
      return pick(&Hooks_Roll_Mere_Audio::celebrateEmote);
    case Emote::CoolSunglasses:
      return pick(&Hooks_Roll_Mere_Audio::coolSunglassesEmote);
    case Emote::WinkingTongue:
      return pick(&Hooks_Roll_Mere_Audio::winkingWithTongueEmote);
    case Emote::Nervous:
      return pick(&Hooks_Roll_Mere_Audio::nervousEmote);
    case Emote::Astonished:
      return pick(&Hooks_Roll_Mere_Audio::shockedEmote);
    case Emote::Clapping:
      return pick(&Hooks_Roll_Mere_Audio::clapEmote);
    case Emote::Disappointed:
      return pick(&Hooks_Roll_Mere_Audio::disappointedEmote);
    case Emote::BrokenHeart:
      return pick(&Hooks_Roll_Mere_Audio::brokenHeartEmote);
    case Emote::AnxiousWithSweat:
      return pick(&Hooks_Roll_Mere_Audio::anxiousEmote);
    case Emote::Happy:
      return pick(&Hooks_Roll_Mere_Audio::happyEmote);
    case Emote::ExtremelyHappy:
      return pick(&Hooks_Roll_Mere_Audio::extremelyHappyEmote);
    case Emote::Smirking:
      return pick(&Hooks_Roll_Mere_Audio::slyEmote);
    case Emote::Sad:
      return pick(&Hooks_Roll_Mere_Audio::sadEmote);
    case Emote::ExtremelySad:
      return pick(&Hooks_Roll_Mere_Audio::extremelySadEmote);
    case Emote::Worried:
      return pick(&Hooks_Roll_Mere_Audio::worriedEmote);
  }
  // Reached only by a value with no case above, since each case returns.
  KVX::KVXLogger::LogError("No Sound Defined for " + EmoteName(emote) + " emote.");
  return nullptr;
}

void RollmerePlayerBubble::PlayDefaultSoundForEmote(Emote emote) {
  HookPtr hook = GetAudioHookForEmote(emote);
  auto* audio = Manager_Roll_Mere_Audio::gameInstance();
  if (hook && audio != nullptr) audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
}

// Only deactivates the object: a running sequence and a waiting request stay, unlike with
// CancelCurrentEmote.
void RollmerePlayerBubble::Hide() {
  GetSceneObject()->SetActive(false);
}

void RollmerePlayerBubble::SetPosition(const eng::Vector3& position) {
  eng::Transform* transform = GetSceneObject()->GetTransform();
  // The world position has to be set first, since it also changes the local z that is then
  // flattened to 0.
  transform->SetPosition(position);
  eng::Vector3 local = transform->LocalPosition();
  local.z = 0.0f;
  transform->SetLocalPosition(local);
}

// ---- elements view ----

void RollmerePlayerBubblesElement::Init() {
  const eng::ObjPtr<RollmerePlayerBubblesElement> self(this);
  const std::array<eng::ObjPtr<RollmerePlayerBubble>, 2> templates = {bottomPlayerBubblePrefab,
                                                                      topPlayerBubblePrefab};
  for (size_t i = 0; i < templates.size(); ++i) {
    // A missing template leaves its slot empty, which is why the other methods test each bubble
    // before using it.
    if (RollmerePlayerBubble* original = templates[i].Get()) {
      playerBubbles[i] = eng::InstantiateComponent(original, GetSceneObject());
      if (!self) return;
    }
  }
  HideAllBubbles();
}

void RollmerePlayerBubblesElement::PlayEmote(int32_t bubble,
                                             std::shared_ptr<Request_Emote> request) {
  // The index is the number of a PlayersBubble, 0 for left and 1 for right; other values are
  // ignored.
  if (bubble < 0 || bubble > 1) return;
  if (RollmerePlayerBubble* target = playerBubbles[static_cast<size_t>(bubble)].Get())
    target->PlayEmote(std::move(request));
}

void RollmerePlayerBubblesElement::CancelAllPlayingEmotes() {
  const eng::ObjPtr<RollmerePlayerBubblesElement> self(this);
  // Walks a copy of the array, because cancelling may destroy this view and the array with it.
  for (const auto& bubble : std::array<eng::ObjPtr<RollmerePlayerBubble>, 2>(playerBubbles)) {
    if (bubble) bubble->CancelCurrentEmote(false);
    if (!self) return;
  }
}

void RollmerePlayerBubblesElement::SetAllEmoteBoxPositions(float leftX, float leftY, float rightX,
                                                           float rightY) {
  if (playerBubbles[0]) playerBubbles[0]->SetPosition(eng::Vector3(leftX, leftY, 0.0f));
  if (playerBubbles[1]) playerBubbles[1]->SetPosition(eng::Vector3(rightX, rightY, 0.0f));
}

void RollmerePlayerBubblesElement::HideAllBubbles() {
  for (const auto& bubble : playerBubbles)
    if (bubble) bubble->Hide();
}

void RollmerePlayerBubblesElement::Hide(int32_t playerIndex) {
  if (playerIndex < 0 || playerIndex > 1) return;
  if (auto& bubble = playerBubbles[static_cast<size_t>(playerIndex)]) bubble->Hide();
}

// ---- controller ----

void RollmerePlayerBubblesController::Init(const KVX::KVXLayout& currentLayout,
                                           const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<RollmerePlayerBubblesController> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  // The order must match the numbers of Emote, because the loop below casts the index: sprites[12]
  // becomes the picture for Sad.
  const eng::SpritePtr sprites[] = {
      celebrationEmoteSprite,  coolSunglassesEmoteSprite, winkingTongueEmoteSprite,
      nervousEmoteSprite,      astonishedEmoteSprite,     clappingEmoteSprite,
      disappointedEmoteSprite, brokenHeartEmoteSprite,    anxiousSweatEmoteSprite,
      happyEmoteSprite,        extremelyHappyEmoteSprite, smirkingEmoteSprite,
      sadEmoteSprite,          extremelySadEmoteSprite,   worriedEmoteSprite};
  emoteSprites.clear();
  for (int32_t i = 0; i < 15; ++i) emoteSprites[static_cast<Emote>(i)] = sprites[i];
  ForEachLayout([](RollmerePlayerBubblesElement* element) { element->Init(); });
  if (!self) return;
  // Set last, so positions that arrive while the views are still being made are ignored by
  // SetAllEmotePositions.
  initialized = true;
}

void RollmerePlayerBubblesController::HandleLayoutChanged(KVX::KVXLayout layout) {
  const eng::ObjPtr<RollmerePlayerBubblesController> self(this);
  // The base class handles the change first; the portraits are then asked for their positions
  // again.
  KVXMultiLayoutUI::HandleLayoutChanged(layout);
  if (!self) return;
  RefreshEmotePositions();
}

void RollmerePlayerBubblesController::RefreshEmotePositions() {
  if (!portraitPositions) return;
  auto [left, right] = portraitPositions();
  SetAllEmotePositions(left, right);
}

void RollmerePlayerBubblesController::SetAllEmotePositions(const eng::Vector3& left,
                                                           const eng::Vector3& right) {
  // Positions given before Init has finished are dropped, not remembered, so they must be given
  // again afterwards.
  if (!initialized) return;
  // Places the bubbles of each layout, not just the displayed one, while PlayEmote uses only the
  // displayed view.
  ForEachLayout([&](RollmerePlayerBubblesElement* element) {
    element->SetAllEmoteBoxPositions(left.x, left.y, right.x, right.y);
  });
}

void RollmerePlayerBubblesController::PlayUserEmote(Emote emote, bool playDefaultSound,
                                                    int32_t priority) {
  PlayEmote(PlayersBubble::LeftPlayer, emote, playDefaultSound, priority);
}

void RollmerePlayerBubblesController::PlayOpponentEmote(Emote emote, bool playDefaultSound,
                                                        int32_t priority) {
  auto* driver = Port_Roll_Mere_Game_Logic::current();
  if (driver != nullptr && driver->IsNoOpponentDeal()) return;
  PlayEmote(PlayersBubble::RightPlayer, emote, playDefaultSound, priority);
}

void RollmerePlayerBubblesController::PlayEmote(PlayersBubble bubble, Emote emote,
                                                bool playDefaultSound, int32_t priority) {
  // Fills in emoteShowDuration, 3 seconds unless it was changed.
  PlayEmote(bubble, emote, emoteShowDuration, playDefaultSound, priority);
}

void RollmerePlayerBubblesController::PlayEmote(PlayersBubble bubble, Emote emote,
                                                float showDuration, bool playDefaultSound,
                                                int32_t priority) {
  const auto& settings = Settings_Roll_Mere_User::instance();
  // Each side has its own setting, and a bubble value that is neither side stays disabled.
  bool enabled = false;
  if (bubble == PlayersBubble::LeftPlayer)
    enabled = settings.isShowPlayerReactionsEnabled;
  else if (bubble == PlayersBubble::RightPlayer)
    enabled = settings.isShowOpponentReactionsEnabled;
  if (!enabled) return;
  // This check covers both sides, so the player's own emotes are dropped too in a deal without an
  // opponent. With no driver the emote goes ahead.
  auto* driver = Port_Roll_Mere_Game_Logic::current();
  if (driver != nullptr && driver->IsNoOpponentDeal()) return;
  // An emote without a map entry still makes a request, with a null picture; its timing and sound
  // do not depend on the picture.
  auto found = emoteSprites.find(emote);
  auto request =
      std::make_shared<Request_Emote>(emote, found != emoteSprites.end() ? found->second : nullptr,
                                      showDuration, playDefaultSound, priority);
  if (RollmerePlayerBubblesElement* shown = currentlyDisplayedElement())
    shown->PlayEmote(static_cast<int32_t>(bubble), std::move(request));
}

void RollmerePlayerBubblesController::PlayEndGameEmotes(bool playerWon) {
  const eng::ObjPtr<RollmerePlayerBubblesController> self(this);
  // Must come before the new emotes, because a bubble refuses requests while one plays. After a
  // loss this is all that happens.
  CancelAllPlayingEmotes();
  if (!self || !playerWon) return;
  PlayUserEmote(Emote::Happy, true, LOWEST_PRIORITY);
  if (!self) return;
  PlayOpponentEmote(Emote::Sad, true, LOWEST_PRIORITY);
}

void RollmerePlayerBubblesController::PlayTurnEmotes(PlayersBubble mover,
                                                     const Move_Roll_Mere_Game& move) {
  const eng::ObjPtr<RollmerePlayerBubblesController> self(this);
  const bool playerMoved = mover == PlayersBubble::LeftPlayer;
  // Tests self on each call, since playing the first emote may have destroyed the controller
  // before the second.
  auto playOn = [this, &self](bool left, Emote emote) {
    if (!self) return;
    if (left)
      PlayUserEmote(emote, true, LOWEST_PRIORITY);
    else
      PlayOpponentEmote(emote, true, LOWEST_PRIORITY);
  };
  Emote emote = Emote::Happy;
  // If the opponent saves five of a kind, playerMoved is false: the right bubble celebrates and
  // the left one reacts. A scratch gives only the first emote, and both calls set emote afresh.
  if (TryGetTurnEndEmote(move, emote)) playOn(playerMoved, emote);
  if (TryGetTurnStartEmote(move, emote)) playOn(!playerMoved, emote);
}

void RollmerePlayerBubblesController::CancelAllPlayingEmotes() {
  ForEachLayout([](RollmerePlayerBubblesElement* element) { element->CancelAllPlayingEmotes(); });
}

namespace rollmere_player_bubbles_detail {

bool IsSaveScoreMove(const Move_Roll_Mere_Game& move) {
  return move.moveType == RollmereMoveType::SaveScoreToSlot;
}

// Compares each die with the first: 4 4 4 4 4 gives true, 4 4 4 4 2 fails on the last die. Fewer
// than two dice also give true.
bool AllDiceShowOneSide(const Move_Roll_Mere_Game& move) {
  const auto& dice = move.scoredHand.dice;
  for (size_t i = 1; i < dice.size(); ++i)
    if (dice[i].sideIndex != dice[0].sideIndex) return false;
  return true;
}

Emote PickOne(Emote a, Emote b, Emote c) {
  const Emote choices[] = {a, b, c};
  // The index must stay within 0 to 2, so the bound of 3 relies on Range leaving out its upper
  // end.
  return choices[eng::Random::Range(0, 3)];
}

}  // namespace rollmere_player_bubbles_detail

using namespace rollmere_player_bubbles_detail;

bool RollmerePlayerBubblesController::TryGetTurnEndEmote(const Move_Roll_Mere_Game& move,
                                                         Emote& emote) {
  emote = Emote::Happy;
  if (!IsSaveScoreMove(move)) return false;
  // Tested before the score, so five of a kind saved for 0 points still celebrates. The slot it
  // was saved to plays no part.
  if (AllDiceShowOneSide(move)) {
    emote = PickOne(Emote::Celebration, Emote::CoolSunglasses, Emote::WinkingTongue);
    return true;
  }
  // Only a saved score of 0 counts as a scratch; a save of 12 returns false with emote left at
  // Happy and draws no random number.
  if (move.scoreToSave != 0) return false;
  emote = PickOne(Emote::Disappointed, Emote::BrokenHeart, Emote::AnxiousWithSweat);
  return true;
}

bool RollmerePlayerBubblesController::TryGetTurnStartEmote(const Move_Roll_Mere_Game& move,
                                                           Emote& emote) {
  emote = Emote::Happy;
  // The same condition as the celebration in TryGetTurnEndEmote, so the two sides react to the
  // same moves.
  if (!IsSaveScoreMove(move) || !AllDiceShowOneSide(move)) return false;
  emote = PickOne(Emote::Nervous, Emote::Astonished, Emote::Clapping);
  return true;
}

}  // namespace Rollmere
