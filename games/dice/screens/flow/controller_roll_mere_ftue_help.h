// The dice help popup: the shell's first-game help popup (close locked until the last page
// with keep-open, Next or Close flashing after 4 s on a page, the fading background) whose
// slideshow pages run while they are the current page of the shown popup.
#pragma once

#include "engine/core/object.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"

namespace Rollmere {

class Elements_Roll_Mere_FTUE_Help
    : public eng::Cloneable<Elements_Roll_Mere_FTUE_Help, ZVM::Shell::Elements_ZVMFTUE_Help> {
 public:
  // Ignored while the page swap runs; otherwise the shell's page turn, then the new page's
  // slideshow (the old one's stopped).
  void ShowNextPage() override;
  void ShowPreviousPage() override;
  void TryStartSlideshow();
  void TryStopSlideshow();
};

class Controller_Roll_Mere_FTUE_Help
    : public eng::Cloneable<Controller_Roll_Mere_FTUE_Help, ZVM::Shell::Controller_ZVMFTUE_Help> {
 public:
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
};

}  // namespace Rollmere
