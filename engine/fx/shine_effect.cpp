/*
 * Keeps a sweep position that Update moves by frame time over duration, wrapping below 1; a
 * non-positive duration holds it still.
 */
#include "engine/fx/shine_effect.h"

#include <cmath>

#include "engine/core/time.h"

namespace eng {

void ShineEffect::Play() {
  _playing = true;
  _progress = 0.0f;
}

void ShineEffect::Stop() {
  _playing = false;
  _progress = 0.0f;
}

void ShineEffect::Update() {
  if (!_playing || duration <= 0.0f) return;
  _progress = std::fmod(_progress + Time::DeltaTime() / duration, 1.0f);
}

}  // namespace eng
