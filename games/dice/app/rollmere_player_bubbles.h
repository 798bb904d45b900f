// The reaction bubbles beside the two portraits of a match: each briefly shows an emote
// picture (a celebration after a five of a kind, sadness after a scratch, nervousness at the
// other side's five of a kind...), with an optional sound. The controller owns the pictures,
// decides which emote fits a finished move and routes requests to the bubbles of its elements
// views; a bubble keeps the best request of a frame and plays it at the next one.
//
// A bubble's emote runs on a tween sequence owned by the bubble: the sequence's own waits hide
// the bubble and drop the sequence, and onEmoteFinished may destroy the bubble or its owner.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "games/dice/app/manager_roll_mere_audio.h"

namespace KVX {
class KVXTimerBase;
class KVXTweenSequencer;
}  // namespace KVX

namespace Rollmere {

class Move_Roll_Mere_Game;

enum class Emote : int32_t {
  Celebration = 0,
  CoolSunglasses = 1,
  WinkingTongue = 2,
  Nervous = 3,
  Astonished = 4,
  Clapping = 5,
  Disappointed = 6,
  BrokenHeart = 7,
  AnxiousWithSweat = 8,
  Happy = 9,
  ExtremelyHappy = 10,
  Smirking = 11,
  Sad = 12,
  ExtremelySad = 13,
  Worried = 14,
};
// The enumerator's name; the number for a value outside the enumeration.
std::string EmoteName(Emote emote);

enum class PlayersBubble : int32_t { LeftPlayer = 0, RightPlayer = 1 };

class Request_Emote {
 public:
  Request_Emote(Emote argEmote, eng::SpritePtr argSprite, float argDuration,
                bool argPlayDefaultSound, int32_t argPriority)
      : emote(argEmote),
        sprite(std::move(argSprite)),
        duration(argDuration),
        playDefaultSound(argPlayDefaultSound),
        priority(argPriority) {}

  Emote emote;
  eng::SpritePtr sprite;
  // Seconds shown between the in and out clips.
  float duration;
  bool playDefaultSound;
  int32_t priority;
};

class RollmerePlayerBubble : public eng::Cloneable<RollmerePlayerBubble> {
 public:
  RollmerePlayerBubble() = default;
  // A copy starts without an emote playing or waiting.
  RollmerePlayerBubble(const RollmerePlayerBubble& other);

  // Kept for the next frame unless an emote plays or a waiting request has a priority at least
  // as high.
  void PlayEmote(std::shared_ptr<Request_Emote> request);
  bool IsAnimationPlaying() const { return static_cast<bool>(emoteTweenSequence); }
  void PlayQueuedEmote();
  void CancelCurrentEmote(bool isUndoCancel);
  void PlayDefaultSoundForEmote(Emote emote);
  // The dice audio manager's hook for the emote; none (logged) outside the enumeration.
  static HookPtr GetAudioHookForEmote(Emote emote);
  void Hide();
  // The world position, then a local z of 0.
  void SetPosition(const eng::Vector3& position);

  eng::ObjPtr<eng::Image> emoteImage;
  std::shared_ptr<eng::AnimationClip> inAnim;
  std::shared_ptr<eng::AnimationClip> outAnim;
  eng::ObjPtr<eng::Animation> emoteAnimation;
  std::shared_ptr<KVX::KVXTweenSequencer> emoteTweenSequence;
  std::shared_ptr<Request_Emote> pendingRequest_Emote;
  // Told when a played emote has gone, after the bubble was hidden.
  std::function<void()> onEmoteFinished;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(emoteImage);
    remap.Remap(emoteAnimation);
  }

 private:
  // Plays the clip on the animation component after stopping the others.
  void QueueClip(const std::shared_ptr<eng::AnimationClip>& clip);
  void OnQueueTimer(KVX::KVXTimerBase*) { PlayQueuedEmote(); }
  void OnEmoteShownToEnd();
};

class RollmerePlayerBubblesElement
    : public eng::Cloneable<RollmerePlayerBubblesElement, KVX::KVXMultiLayoutElementBase> {
 public:
  // Makes the left bubble from the bottom template and the right one from the top template,
  // both under this view's object, and hides them.
  void Init();
  void PlayEmote(int32_t bubble, std::shared_ptr<Request_Emote> request);
  void CancelAllPlayingEmotes();
  void SetAllEmoteBoxPositions(float leftX, float leftY, float rightX, float rightY);
  void HideAllBubbles();
  void Hide(int32_t playerIndex);

  eng::ObjPtr<RollmerePlayerBubble> bottomPlayerBubblePrefab;
  eng::ObjPtr<RollmerePlayerBubble> topPlayerBubblePrefab;
  std::array<eng::ObjPtr<RollmerePlayerBubble>, 2> playerBubbles;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    KVXMultiLayoutElementBase::RemapReferences(remap);
    for (auto& bubble : playerBubbles) remap.Remap(bubble);
  }
};

class RollmerePlayerBubblesController
    : public eng::Cloneable<RollmerePlayerBubblesController,
                            KVX::KVXMultiLayoutUI<RollmerePlayerBubblesElement>> {
 public:
  static constexpr int32_t LOWEST_PRIORITY = INT32_MIN;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void HandleLayoutChanged(KVX::KVXLayout layout) override;
  // Asks portraitPositions for the player's and the opponent's portrait positions.
  void RefreshEmotePositions();
  void SetAllEmotePositions(const eng::Vector3& left, const eng::Vector3& right);

  void PlayUserEmote(Emote emote, bool playDefaultSound, int32_t priority);
  void PlayOpponentEmote(Emote emote, bool playDefaultSound, int32_t priority);
  void PlayEmote(PlayersBubble bubble, Emote emote, bool playDefaultSound, int32_t priority);
  void PlayEmote(PlayersBubble bubble, Emote emote, float showDuration, bool playDefaultSound,
                 int32_t priority);
  void PlayEndGameEmotes(bool playerWon);
  void CancelAllPlayingEmotes();

  // For the side that just moved: a celebration for five of a kind, a disappointment for a
  // scratch; Happy and false otherwise.
  static bool TryGetTurnEndEmote(const Move_Roll_Mere_Game& move, Emote& emote);
  // For the other side: nervous, astonished or clapping at five of a kind; Happy and false
  // otherwise.
  static bool TryGetTurnStartEmote(const Move_Roll_Mere_Game& move, Emote& emote);
  // The reactions to a finished move: the turn-end emote on the side that moved and the
  // turn-start emote on the other side, each only when the move calls for it, with its sound
  // and the lowest priority. The turn-end draw is taken first.
  void PlayTurnEmotes(PlayersBubble mover, const Move_Roll_Mere_Game& move);

  float emoteShowDuration = 3.0f;
  bool initialized = false;
  eng::SpritePtr celebrationEmoteSprite, coolSunglassesEmoteSprite, winkingTongueEmoteSprite,
      nervousEmoteSprite, astonishedEmoteSprite, clappingEmoteSprite, disappointedEmoteSprite,
      brokenHeartEmoteSprite, anxiousSweatEmoteSprite, happyEmoteSprite, extremelyHappyEmoteSprite,
      smirkingEmoteSprite, sadEmoteSprite, extremelySadEmoteSprite, worriedEmoteSprite;
  std::map<Emote, eng::SpritePtr> emoteSprites;
  // The world positions of the player's and the opponent's portraits (the dice screens'
  // game-info panel); none: positions are left as they are.
  std::function<std::pair<eng::Vector3, eng::Vector3>()> portraitPositions;
};

}  // namespace Rollmere
