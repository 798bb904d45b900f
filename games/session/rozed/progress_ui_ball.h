// The gauge of the newest ball on the Rozed board: its fill eases towards the target each
// frame, and jumps there when the change is larger than the limit (a new ball). The limit and
// the easing rate are RozedGaugeDiffLimit and RozedGaugeMulti of the Rozed presentation
// settings, read each frame.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Image;
}

namespace Corvel::Game::Rozed::UI {

class Progress_UI_Ball : public eng::Behaviour {
 public:
  std::vector<eng::ObjPtr<eng::Image>> progressImage;
  eng::ObjPtr<eng::Image> Slider;

  void SetProgress(float value) { _target = value; }
  void Progress(float value) { _target = value; }
  float Target() const { return _target; }
  // Image i of n shown exactly when the whole number of 1/n steps in value reaches i; 0 hides
  // them all.
  void ProgressImage(float value);
  // One frame of easing.
  void Step(float deltaTime);

 protected:
  void Update() override;

 private:
  float _target = 0.0f;
};

}  // namespace Corvel::Game::Rozed::UI
