/*
 * Drives a looping tween that writes a colour into the graphic's own copy of the flash material.
 * Starting first installs that copy, then shapes the tween's linear progress with PulseEase;
 * stopping ends the tween and clears the colour. The stored tween doubles as the flashing flag.
 */
#include "framework/ui/widgets/kvx_image_flasher.h"

#include <algorithm>
#include <cmath>

#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_color_tweeners.h"

namespace KVX {

float KVXImageFlasher::PulseEase(float f, float T) {
  // Written as a negation so that a NaN T gives 0 too.
  if (!(T > 0.0f)) return 0.0f;
  // A triangle of width 2T, flat after it: with T 0.2, f 0.1 gives 0.5, 0.2 gives 1, 0.3 gives
  // 0.5, and from 0.4 on p wraps to 0, giving 0.
  const float p = std::fmod(std::min(f, 2.0f * T), 2.0f * T);
  return (T - std::fabs(p - T)) / T;
}

bool KVXImageFlasher::SetFlashingMaterial() {
  if (!graphic) {
    KVXLogger::LogErrorFormat("KVXImageFlasher - {0} : the graphic to flash is missing", Name());
    return false;
  }
  if (!materialWithColorAdd) {
    KVXLogger::LogErrorFormat("KVXImageFlasher - {0} : the flash material is missing", Name());
    return false;
  }
  if (!materialWithColorAdd->HasProperty(COLOR_ADD_PROPERTY_NAME)) {
    KVXLogger::LogErrorFormat(
        "KVXImageFlasher - {0} : the flash material needs to have the property {1}", Name(),
        COLOR_ADD_PROPERTY_NAME);
    return false;
  }
  // Copied so that the flash never colours the shared template.
  auto copy = std::make_shared<eng::Material>(*materialWithColorAdd);
  copy->SetColor(COLOR_ADD_PROPERTY_NAME, eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
  graphic->SetMaterial(std::move(copy));
  return true;
}

void KVXImageFlasher::SetFlashing(bool isFlashing, float flashFullIntensityValue,
                                  float flashCycleLength, float flashFullIntensityTime,
                                  bool argBlockFrameRateLimiter) {
  if (!isFlashing) {
    if (!flashTweener_) return;
    // Dropped before the call-out: a completion may switch the flashing again.
    std::shared_ptr<KVXTweenerBase> tween = std::move(flashTweener_);
    // Ending the tween may run code that destroys this flasher, so members are touched again only
    // if it still lives.
    eng::ObjPtr<KVXImageFlasher> self(this);
    tween->EndTween(false, true);
    tween->Remove(false, false);
    if (!self) return;
    if (graphic && graphic->GetMaterial()) {
      graphic->GetMaterial()->SetColor(COLOR_ADD_PROPERTY_NAME, eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    return;
  }
  // While a flash runs, a new start is ignored, its values included; stop first to change them.
  if (flashTweener_ || !SetFlashingMaterial()) return;
  auto tween = Animations::KVXMaterialColorNamedTweener::GetPooledTween(
      flashStartingColor, flashFullIntensityColor * flashFullIntensityValue, graphic->GetMaterial(),
      std::string(COLOR_ADD_PROPERTY_NAME), flashCycleLength, 0.0f,
      KVXTweenerBase::TweenEasing::Linear, nullptr);
  tween->SetStyle(KVXTweenerBase::PlayStyle::Loop);
  // The time is captured by value because the tween calls this long after SetFlashing has
  // returned.
  tween->customEaseMethod = rt::Delegate<float(float)>(
      [flashFullIntensityTime](float f) { return PulseEase(f, flashFullIntensityTime); });
  tween->blockFrameRateLimiter = argBlockFrameRateLimiter;
  flashTweener_ = tween;
  tween->Start();
}

void KVXImageFlasher::OnDestroy() {
  if (flashTweener_) flashTweener_->Remove(false, false);
  flashTweener_.reset();
}

}  // namespace KVX
