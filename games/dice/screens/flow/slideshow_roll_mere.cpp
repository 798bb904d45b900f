/*
 * Cycles an image through a list of sprites: ShowNextSlideAfterDelay starts a repeating timer, and
 * its ticks call ShowNextSlide until EndTweenIfInProgress stops it.
 */
#include "games/dice/screens/flow/slideshow_roll_mere.h"

#include <utility>

#include "engine/ui/image.h"
#include "framework/core/kvx_timer.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {

void Slideshow_Roll_Mere::ShowNextSlideAfterDelay() {
  // Without this, a second call would leave the earlier timer to its own beat beside the new one.
  EndTweenIfInProgress();
  // The built-in default serves when there is no game UI or it carries no animation parameters.
  float period = Parameters_Roll_Mere_Animations().slideshowSlideDuration;
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters) {
    period = ui->animationsParameters->slideshowSlideDuration;
  }
  // One timer firing every period: the slides keep their beat, with no frame lost between
  // one wait and the next.
  const eng::ObjPtr<Slideshow_Roll_Mere> self(this);
  slideShowTimer_ = std::make_shared<KVX::KVXIntervalTimer>(period, [self](KVX::KVXTimerBase*) {
    if (Slideshow_Roll_Mere* show = self.Get()) show->ShowNextSlide();
  });
  slideShowTimer_->Start();
}

void Slideshow_Roll_Mere::ShowNextSlide() {
  if (slides.empty()) return;
  // The list may have shrunk since the last tick; an index outside it starts over at the first
  // slide.
  if (currentSlideIndex < 0 || currentSlideIndex >= static_cast<int32_t>(slides.size()))
    currentSlideIndex = 0;
  if (eng::Image* image = slideshowImage.Get())
    image->SetSprite(slides[static_cast<size_t>(currentSlideIndex)]);
  // With three slides the index runs 0, 1, 2 and then (2 + 1) % 3 = 0.
  currentSlideIndex = (currentSlideIndex + 1) % static_cast<int32_t>(slides.size());
}

void Slideshow_Roll_Mere::EndTweenIfInProgress() {
  if (auto timer = std::move(slideShowTimer_)) {
    slideShowTimer_ = nullptr;
    timer->Stop();
  }
}

void Slideshow_Roll_Mere::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(slideshowImage);
}

}  // namespace Rollmere
