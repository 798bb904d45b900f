// A shine sweep over a picture, as state only: whether it plays, and the effect factor that
// scales how strongly it shows (0 hides it). Play restarts the sweep from its start, Stop
// resets it. Nothing is drawn; a view may read Playing, Progress and EffectFactor.
#pragma once

#include "engine/core/component.h"

namespace eng {

class ShineEffect : public Cloneable<ShineEffect> {
 public:
  // Seconds one sweep takes; the sweep repeats while playing.
  float duration = 1.0f;

  void Play();
  void Stop();
  bool Playing() const { return _playing; }
  // 0 at the start of a sweep, towards 1 at its end.
  float Progress() const { return _progress; }
  float EffectFactor() const { return _effectFactor; }
  void SetEffectFactor(float factor) { _effectFactor = factor; }

 protected:
  void Update() override;

 private:
  bool _playing = false;
  float _progress = 0.0f;
  float _effectFactor = 1.0f;
};

}  // namespace eng
