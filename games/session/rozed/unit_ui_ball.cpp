/*
 * Moves one ball by tweens whose start, end, duration and curve come from the motion settings.
 * Appear and the moves first finish the tweens still held in _tweeners and then add new ones;
 * IsMoving reads the same list, and destruction kills what is left in it. The relative motions are
 * offsets from where the ball stands, so the old tweens have to be finished before the position is
 * read. ScaleUp only plays a clip and leaves the tweens alone.
 */
#include "games/session/rozed/unit_ui_ball.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/rozed_game_setting2.h"

namespace Corvel::Game::Rozed {

namespace GD = ::Game::Rozed::GameData;

namespace {

// The definition's curve as the tween's ease; a curve without keys runs linearly.
void EaseBy(eng::Tween& tween, GD::Curve_Obs_Animation& curve) {
  const eng::AnimationCurve& shape = curve.GetCurve();
  if (shape.Length() == 0) {
    tween.SetEase(eng::Ease::Linear);
  } else {
    tween.SetEase(shape);
  }
}

}  // namespace

// A clone takes the references only: it starts with number 0, no listener and no tweens, so
// destroying it cannot kill the motions of its source.
Unit_UI_Ball::Unit_UI_Ball(const Unit_UI_Ball& other)
    : eng::Cloneable<Unit_UI_Ball>(other),
      NumText(other.NumText),
      Bg(other.Bg),
      Animation(other.Animation) {}

Unit_UI_Ball::~Unit_UI_Ball() {
  // Killed without completing, so no end value is written to a ball that is going away.
  for (auto& tween : _tweeners) {
    if (tween) tween->Kill();
  }
}

void Unit_UI_Ball::OnDestroy() {
  for (auto& tween : _tweeners) {
    if (tween) tween->Kill();
  }
  _tweeners.clear();
}

void Unit_UI_Ball::SetName(int number) {
  if (eng::SceneObject* object = GetSceneObject())
    object->SetName(std::string(GoName) + "_" + std::to_string(number));
}

void Unit_UI_Ball::SetNumber(int number) {
  _number = number;
  if (NumText) NumText->SetText(std::to_string(number));
  if (Bg) Bg->SetSprite(GD::RozedGameSetting::InstanceOrDefaults()->GetBallSprite(number));
  SetName(number);
}

void Unit_UI_Ball::OnClick() {
  if (IListener* listener = _listener) listener->OnClick(_number);
}

void Unit_UI_Ball::SetLocalScale(float scale) {
  GetTransform()->SetLocalScale({scale, scale, scale});
}

void Unit_UI_Ball::SetLocalPositionY(float y) {
  eng::Vector3 position = GetTransform()->LocalPosition();
  position.y = y;
  GetTransform()->SetLocalPosition(position);
}

void Unit_UI_Ball::SetLocalPosition(const eng::Vector3& position) {
  GetTransform()->SetLocalPosition(position);
}

bool Unit_UI_Ball::IsMoving() const {
  // Finished tweens stay in the list until the next motion, so each one is asked whether it is
  // still active.
  for (const auto& tween : _tweeners) {
    if (tween && tween->IsActive()) return true;
  }
  return false;
}

void Unit_UI_Ball::SetCompleteTweens() {
  // Moved out first: completing a tween runs its callbacks.
  std::vector<std::shared_ptr<eng::Tween>> running = std::move(_tweeners);
  // A moved-from vector has no promised content, so it is emptied explicitly before callbacks can
  // add new tweens to it.
  _tweeners.clear();
  for (auto& tween : running) {
    // true completes the tween, so the ball lands on its end value instead of stopping halfway.
    if (tween && tween->IsActive()) tween->Kill(true);
  }
}

void Unit_UI_Ball::PlayClip(const char* name) {
  if (Animation) Animation->Play(name);
}

void Unit_UI_Ball::TweenScale(GD::Float_Obs_Animation_Define& define) {
  eng::ObjPtr<Unit_UI_Ball> self(this);
  // The start value is set at once, so the ball does not show its old scale before the tween's
  // first step.
  SetLocalScale(define.Start);
  // The captured self turns null once the ball is gone, so both callbacks test it; x stands for
  // all three axes because SetLocalScale writes them alike.
  auto tween =
      eng::Tweens::To<float>([self] { return self ? self->GetTransform()->LocalScale().x : 0.0f; },
                             [self](float value) {
                               if (self) self->SetLocalScale(value);
                             },
                             define.End, define.Duration);
  EaseBy(*tween, define.ObsCurve);
  tween->SetLink(this);
  _tweeners.push_back(tween);
}

void Unit_UI_Ball::TweenPositionY(GD::Float_Obs_Animation_Define& define) {
  eng::ObjPtr<Unit_UI_Ball> self(this);
  SetLocalPositionY(define.Start);
  auto tween = eng::Tweens::To<float>(
      [self] { return self ? self->GetTransform()->LocalPosition().y : 0.0f; },
      [self](float value) {
        if (self) self->SetLocalPositionY(value);
      },
      define.End, define.Duration);
  EaseBy(*tween, define.ObsCurve);
  tween->SetLink(this);
  _tweeners.push_back(tween);
}

void Unit_UI_Ball::TweenRelative(GD::ObsAnimDefineVector3& define) {
  eng::ObjPtr<Unit_UI_Ball> self(this);
  // Start and End are offsets from the current place: at x 100 with Start.x 0 and End.x 80 the
  // ball glides from 100 to 180, and the same motion run again ends at 260.
  const eng::Vector3 origin = GetTransform()->LocalPosition();
  const eng::Vector3 from{origin.x + define.Start.x, origin.y + define.Start.y,
                          origin.z + define.Start.z};
  const eng::Vector3 to{origin.x + define.End.x, origin.y + define.End.y, origin.z + define.End.z};
  SetLocalPosition(from);
  auto tween = eng::Tweens::To<eng::Vector3>(
      [self] { return self ? self->GetTransform()->LocalPosition() : eng::Vector3{}; },
      [self](eng::Vector3 value) {
        if (self) self->SetLocalPosition(value);
      },
      to, define.Duration);
  EaseBy(*tween, define.ObsCurve);
  tween->SetLink(this);
  _tweeners.push_back(tween);
}

void Unit_UI_Ball::Appear() {
  SetCompleteTweens();
  auto motions = GD::RozedGameSetting2::InstanceOrDefaults();
  // The height is absolute here, unlike the offsets of the later moves, so a repeated appearance
  // starts from the same y.
  TweenPositionY(motions->BallAppear);
  TweenScale(motions->BallAppearScale);
}

void Unit_UI_Ball::FirstMove() {
  SetCompleteTweens();
  PlayClip(AnimRotation);
  auto motions = GD::RozedGameSetting2::InstanceOrDefaults();
  TweenRelative(motions->BallFirstMove);
  TweenScale(motions->BallFirstScale);
}

void Unit_UI_Ball::Move() {
  SetCompleteTweens();
  PlayClip(AnimRotation);
  TweenRelative(GD::RozedGameSetting2::InstanceOrDefaults()->BallMove);
}

void Unit_UI_Ball::MoveDisappear() {
  SetCompleteTweens();
  PlayClip(AnimRotation);
  auto motions = GD::RozedGameSetting2::InstanceOrDefaults();
  TweenRelative(motions->BallMoveDisappear);
  TweenScale(motions->BallMoveDisappearScale);
}

void Unit_UI_Ball::ScaleUp() {
  PlayClip(AnimScale);
}

void Unit_UI_Ball::Release() {
  SetCompleteTweens();
  eng::Destroy(eng::ObjPtr<eng::SceneObject>(GetSceneObject()));
}

void Unit_UI_Ball::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(NumText);
  remap.Remap(Bg);
  remap.Remap(Animation);
}

}  // namespace Corvel::Game::Rozed
