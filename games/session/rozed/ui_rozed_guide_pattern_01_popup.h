// A tutorial popup that loops through pictures of winning patterns: after a pause it slides
// the next picture in along its curve, then shows that picture's title. The loop runs on the
// popup's frame updates while it is open.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "games/session/tutorial/base_ui_tutorial.h"

namespace eng {
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace eng

namespace Corvel::Game::Rozed::UI {

class UI_Rozed_Guide_Pattern_01_Popup : public Data::Base_UI_Tutorial_Popup {
 public:
  eng::ObjPtr<eng::SceneObject> Target;
  eng::ObjPtr<eng::Image> Current, Next;
  eng::Vector3 PosStart, PosEnd;
  float Duration = 0.5f;
  float Delay = 1.0f;
  eng::AnimationCurve Curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
  std::vector<std::shared_ptr<eng::Sprite>> SourceTexture;
  std::vector<std::string> TitleKey;
  eng::ObjPtr<eng::Label> Title;
  std::function<void()> BeginCallback, EndCallback;

  void OnEnter() override;
  void OnExit() override;
  void SetTitle();
  int CurrentIndex() const { return _currentIndex; }
  bool IsScrolling() const { return _running; }

 protected:
  void Update() override;

 private:
  void BeginMove();

  bool _running = false;
  bool _moving = false;
  float _timer = 0;
  int _currentIndex = 0;
};

}  // namespace Corvel::Game::Rozed::UI
