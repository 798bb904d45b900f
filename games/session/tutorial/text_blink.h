// Blinks a label between two colours for a while, on game time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace eng {
class Label;
}

namespace Corvel::Data {

class TextBlink : public eng::Cloneable<TextBlink> {
 public:
  eng::ObjPtr<eng::Label> Target;
  eng::Color DestColor = eng::Color::Red();
  eng::Color SrcColor = eng::Color::White();

  // Ignored while playing. The first change comes on the next frame when startImmediatly,
  // else after one interval.
  void Play(float interval, float duration, bool startImmediatly);
  void PlayInternal(float interval, float duration, bool startImmediatly);
  // Back to the source colour.
  void Stop();
  bool IsPlaying() const { return _playing; }

 protected:
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetColor(const eng::Color& color);

  bool _playing = false;
  bool _isDest = false;
  double _endTime = 0;
  float _timer = 0;
  float _interval = 0;
};

}  // namespace Corvel::Data
