// One called ball of the rolling row: its number and sprite, and the motions the board gives
// it (appear, first move, move, leave) as tweens of its local position and scale along the
// curves of the ball motion settings. A new motion first snaps the running ones to their end
// values, so relative moves add up from where the last ended.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace eng {
class Animation;
class Image;
class Label;
class Tween;
}  // namespace eng

namespace Game::Rozed::GameData {
struct Float_Obs_Animation_Define;
struct ObsAnimDefineVector3;
}  // namespace Game::Rozed::GameData

namespace Corvel::Game::Rozed {

class Unit_UI_Ball : public eng::Cloneable<Unit_UI_Ball> {
 public:
  class IListener {
   public:
    virtual void OnClick(int number) = 0;

   protected:
    ~IListener() = default;
  };
  static constexpr const char* GoName = "Unit_UI_Ball";
  static constexpr const char* AnimRotation = "Rozed_Ball_Rotation";
  static constexpr const char* AnimScale = "Rozed_Ball_Scale";

  eng::ObjPtr<eng::Label> NumText;
  eng::ObjPtr<eng::Image> Bg;
  eng::ObjPtr<eng::Animation> Animation;

  Unit_UI_Ball() = default;
  Unit_UI_Ball(const Unit_UI_Ball& other);
  ~Unit_UI_Ball() override;

  int Number() const { return _number; }
  void SetNumber(int number);
  void SetName(int number);
  void SetListener(IListener* listener) { _listener = listener; }
  void OnClick();

  void Appear();
  void FirstMove();
  void Move();
  void MoveDisappear();
  void ScaleUp();
  // Snaps the motions to their ends and destroys the ball.
  void Release();

  void SetLocalScale(float scale);
  void SetLocalPositionY(float y);
  void SetLocalPosition(const eng::Vector3& position);
  // Whether a motion is still running.
  bool IsMoving() const;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetCompleteTweens();
  void TweenScale(::Game::Rozed::GameData::Float_Obs_Animation_Define& define);
  void TweenPositionY(::Game::Rozed::GameData::Float_Obs_Animation_Define& define);
  void TweenRelative(::Game::Rozed::GameData::ObsAnimDefineVector3& define);
  void PlayClip(const char* name);

  int _number = 0;
  IListener* _listener = nullptr;
  std::vector<std::shared_ptr<eng::Tween>> _tweeners;
};

}  // namespace Corvel::Game::Rozed
