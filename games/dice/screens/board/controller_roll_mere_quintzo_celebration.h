// The celebration over the board when the player rolls five of a kind: a title, a character
// in three pictures, fireworks and particles, sun rays, one animation clip and a burst of
// short vibrations. The first five of a kind of a game and a bonus one celebrate differently;
// a quieter sad form is offered by the view alone. The controller's view object is on only
// while one of its celebrations runs.
//
// The tweens hold the view's parts by handle: a view destroyed while its celebration runs is
// skipped, and the controller's own begin and end steps do nothing once it is gone.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "games/dice/model/model_roll_mere_game.h"

namespace KVX {
class KVXTweenerBase;
}

namespace Rollmere {

class Parameters_Roll_Mere_Animations;

struct Sprites_Roll_Mere_Celebration_Character {
  eng::SpritePtr smile;
  eng::SpritePtr wink;
  eng::SpritePtr determined;
};

class Elements_Roll_Mere_Quintzo_Celebration
    : public eng::Cloneable<Elements_Roll_Mere_Quintzo_Celebration>,
      public KVX::KVXIMultiLayoutElement {
 public:
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;
  enum class Variant { First, Bonus, Sad };

  // The localization key of the title for a variant and game type.
  static const char* TitleKey(Variant variant, GameType gameType);

  const KVX::KVXLayout& layoutType() const override { return _layoutType; }
  eng::Transform* GetPresentationTarget() override { return nullptr; }
  const KVX::KVXPresentationParams* GetPresentationParams() override { return nullptr; }

  // Each sets the title for the match's game type, the variant's character pictures, its
  // particles and sun rays, and builds its tween (not started): the clip over its length and,
  // with a vibration service, the haptic pulses one after the other after the burst delay.
  // The sad form is the clip alone.
  Tween GetQuintzoCelebrationTweener();
  Tween GetBonusQuintzoCelebrationTweener();
  Tween GetSadQuintzoCelebrationTweener();

  KVX::KVXLayout _layoutType;
  eng::ObjPtr<eng::Label> quintzoCelebrationText;
  eng::ObjPtr<eng::Animation> animationComponent;
  std::shared_ptr<eng::AnimationClip> quintzoCelebrationAnimation;
  eng::ObjPtr<eng::ParticleSystem> quintzoCelebrationFireworks;
  eng::ObjPtr<eng::ParticleSystem> quintzoCelebrationDiceParticles;
  eng::ObjPtr<eng::ParticleSystem> quintzoCelebrationStarParticles;
  eng::ObjPtr<eng::ParticleSystem> quintzoCelebrationConfettiParticles;
  eng::ObjPtr<eng::Image> sunRays;
  eng::ObjPtr<eng::Image> quintzoCelebrationImageSmile;
  eng::ObjPtr<eng::Image> quintzoCelebrationImageWink;
  eng::ObjPtr<eng::Image> quintzoCelebrationImageDetermined;
  Sprites_Roll_Mere_Celebration_Character firstQuintzoCelebrationCharacterSprites;
  Sprites_Roll_Mere_Celebration_Character bonusQuintzoCelebrationCharacterSprites;
  Sprites_Roll_Mere_Celebration_Character sadQuintzoCelebrationCharacterSprites;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Tween Build(Variant variant);
  Tween ClipTween();
};

class Controller_Roll_Mere_Quintzo_Celebration
    : public eng::Cloneable<Controller_Roll_Mere_Quintzo_Celebration,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Quintzo_Celebration>> {
 public:
  using Tween = Elements_Roll_Mere_Quintzo_Celebration::Tween;

  // The shown view's tween; when it begins this controller's object comes on and the
  // variant's sound plays, when it completes the object goes off. None without a view.
  Tween GetQuintzoCelebrationTweener();
  Tween GetBonusQuintzoCelebrationTweener();

 private:
  Tween Wrap(Tween tween, bool bonus);
};

}  // namespace Rollmere
