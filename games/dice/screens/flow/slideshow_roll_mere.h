// A help page that cycles through pictures: one period (the dice animation settings'
// slideshowSlideDuration) after it starts, the image takes the next slide, and so on round the
// list, until it is stopped.
//
//   page->TryStartSlideshow();   // when the page becomes the current one of a shown popup
//   page->TryStopSlideshow();    // when it is left or the popup goes
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"

namespace eng {
class Image;
}
namespace KVX {
class KVXIntervalTimer;
}

namespace Rollmere {

class Slideshow_Roll_Mere : public eng::Cloneable<Slideshow_Roll_Mere> {
 public:
  void StartSlideshow() { ShowNextSlideAfterDelay(); }
  void StopSlideshow() { EndTweenIfInProgress(); }
  // A running wait is dropped; the next slide shows after one period, then every period.
  void ShowNextSlideAfterDelay();
  // The slide at currentSlideIndex goes into the image; the index moves on round the list.
  void ShowNextSlide();
  void EndTweenIfInProgress();

  eng::ObjPtr<eng::Image> slideshowImage;
  std::vector<std::shared_ptr<eng::Sprite>> slides;
  int32_t currentSlideIndex = 0;

 protected:
  void OnDestroy() override { EndTweenIfInProgress(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<KVX::KVXIntervalTimer> slideShowTimer_;
};

class Page_Roll_Mere_Slideshow
    : public eng::Cloneable<Page_Roll_Mere_Slideshow, ZVM::Shell::Page_ZVM_Paginated_Popup> {
 public:
  void TryStartSlideshow() {
    if (Slideshow_Roll_Mere* shown = slideshow.Get()) shown->ShowNextSlideAfterDelay();
  }
  void TryStopSlideshow() {
    if (Slideshow_Roll_Mere* shown = slideshow.Get()) shown->EndTweenIfInProgress();
  }

  eng::ObjPtr<Slideshow_Roll_Mere> slideshow;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    ZVM::Shell::Page_ZVM_Paginated_Popup::RemapReferences(remap);
    remap.Remap(slideshow);
  }
};

}  // namespace Rollmere
