/*
 * Keeps the slideshow of the help page on display in step with page turns and with the popup being
 * shown or dismissed. A page turn stops the current page's slideshow, lets the shell swap pages,
 * then starts the slideshow of whichever page is displayed afterwards; the controller applies the
 * same start and stop to its layouts.
 */
#include "games/dice/screens/flow/controller_roll_mere_ftue_help.h"

#include "games/dice/screens/flow/slideshow_roll_mere.h"

namespace Rollmere {

void Elements_Roll_Mere_FTUE_Help::ShowNextPage() {
  // The bounds test comes before the stop, so a refused turn leaves the running slideshow alone.
  // The cast keeps the arithmetic signed: with 0 pages the limit is -1 and index 0 returns.
  if (IsAnimatingNextPage() || currentPageIndex >= static_cast<int>(pages.size()) - 1) return;
  const eng::ObjPtr<Elements_Roll_Mere_FTUE_Help> self(this);
  TryStopSlideshow();
  ZVM::Shell::Elements_ZVMFTUE_Help::ShowNextPage();
  if (self) TryStartSlideshow();
}

void Elements_Roll_Mere_FTUE_Help::ShowPreviousPage() {
  if (IsAnimatingNextPage() || currentPageIndex <= 0) return;
  const eng::ObjPtr<Elements_Roll_Mere_FTUE_Help> self(this);
  TryStopSlideshow();
  ZVM::Shell::Elements_ZVMFTUE_Help::ShowPreviousPage();
  if (self) TryStartSlideshow();
}

void Elements_Roll_Mere_FTUE_Help::TryStartSlideshow() {
  if (auto* slides = dynamic_cast<Page_Roll_Mere_Slideshow*>(GetDisplayedPage()))
    slides->TryStartSlideshow();
}

void Elements_Roll_Mere_FTUE_Help::TryStopSlideshow() {
  if (auto* slides = dynamic_cast<Page_Roll_Mere_Slideshow*>(GetDisplayedPage()))
    slides->TryStopSlideshow();
}

void Controller_Roll_Mere_FTUE_Help::ViewWasShown() {
  const eng::ObjPtr<Controller_Roll_Mere_FTUE_Help> self(this);
  ZVM::Shell::Controller_ZVMFTUE_Help::ViewWasShown();
  if (!self) return;
  ForEachLayout([](ZVM::Shell::Elements_ZVM_Paginated_Popup* layout) {
    if (auto* help = dynamic_cast<Elements_Roll_Mere_FTUE_Help*>(layout)) help->TryStartSlideshow();
  });
}

void Controller_Roll_Mere_FTUE_Help::ViewWillBeDismissed() {
  const eng::ObjPtr<Controller_Roll_Mere_FTUE_Help> self(this);
  ZVM::Shell::Controller_ZVMFTUE_Help::ViewWillBeDismissed();
  if (!self) return;
  ForEachLayout([](ZVM::Shell::Elements_ZVM_Paginated_Popup* layout) {
    if (auto* help = dynamic_cast<Elements_Roll_Mere_FTUE_Help*>(layout)) help->TryStopSlideshow();
  });
}

}  // namespace Rollmere
