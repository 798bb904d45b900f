/*
 * Play sets an end time and a countdown, Update swaps the label's colour whenever the countdown
 * runs out, and Stop restores SrcColor at the end time.
 */
#include "games/session/tutorial/text_blink.h"

#include "engine/core/time.h"
#include "engine/text/label.h"

namespace Corvel::Data {

void TextBlink::Play(float interval, float duration, bool startImmediatly) {
  if (_playing) return;
  PlayInternal(interval, duration, startImmediatly);
}

void TextBlink::PlayInternal(float interval, float duration, bool startImmediatly) {
  _playing = true;
  _interval = interval;
  _endTime = eng::Time::TimeSinceStart() + duration;
  _timer = startImmediatly ? 0.0f : interval;
}

void TextBlink::Stop() {
  SetColor(SrcColor);
  _playing = false;
}

void TextBlink::Update() {
  if (!_playing) return;
  if (eng::Time::TimeSinceStart() >= _endTime) {
    Stop();
    return;
  }
  // The frame that swaps takes nothing off the countdown: at an interval of 0.5 and frames of
  // 0.25, a swap comes every third frame.
  if (_timer <= 0.0f) {
    _timer = _interval;
    SetColor(_isDest ? SrcColor : DestColor);
    _isDest = !_isDest;
  } else {
    _timer -= eng::Time::DeltaTime();
  }
}

void TextBlink::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Target);
}

void TextBlink::SetColor(const eng::Color& color) {
  if (Target) Target->SetColor(color);
}

}  // namespace Corvel::Data
