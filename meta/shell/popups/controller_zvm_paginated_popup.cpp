/*
 * Runs a popup of several pages that may exist in several layouts at once. A button tap or a
 * sideways drag in a layout calls an action that the controller gave it in Init; the controller
 * then turns the page in all layouts, so they keep the same index, and runs its callbacks. Within
 * a layout, a page turn moves currentPageIndex, cross-fades the two pages and refreshes counter,
 * dots and buttons through UpdateNavigation. The first-time help builds on that last step to lock
 * the close button until the final page and to flash the button to press next. Activating pages
 * and running callbacks may destroy the popup, which is why handles to it are tested between
 * steps.
 */
#include "meta/shell/popups/controller_zvm_paginated_popup.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_color_tweeners.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "framework/ui/widgets/kvx_raw_image_loader.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"

namespace ZVM::Shell {

namespace controller_zvm_paginated_popup {

using Easing = KVX::KVXTweenerBase::TweenEasing;

// The alpha is set before the object is activated, so a page does not appear with the alpha of its
// last fade. A page without a group is just switched on or off.
void ShowPageAt(Page_ZVM_Paginated_Popup* page, float alpha, bool shown) {
  if (page == nullptr) return;
  if (eng::CanvasGroup* group = page->group()) group->SetAlpha(alpha);
  page->GetSceneObject()->SetActive(shown);
}

void SetInteractable(const eng::ObjPtr<KVX::KVXTMPButton>& button, bool interactable) {
  if (KVX::KVXTMPButton* view = button.Get()) view->SetInteractable(interactable);
}

// Silent when the game's audio manager, the framework's audio manager or the sound hooks are not
// there.
void PlayButtonTap() {
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  KVX::Audio::KVXAudioManager* manager = KVX::Audio::KVXAudioManager::instance().Get();
  if (audio == nullptr || manager == nullptr || audio->zvmAudioHooks() == nullptr) return;
  manager->PlayAudioHook(audio->zvmAudioHooks()->defaultButtonTapSound);
}

}  // namespace controller_zvm_paginated_popup

// ---- Page_ZVM_Paginated_Popup -------------------------------------------------------------------

std::string Page_ZVM_Paginated_Popup::pageText() const {
  return _pageText ? _pageText->Text() : std::string();
}

void Page_ZVM_Paginated_Popup::SetPageText(const std::string& text) {
  if (eng::Label* label = _pageText.Get()) label->SetText(text);
}

// Both the button and its label may be absent; either way the text is empty, and the setter below
// then does nothing.
std::string Page_ZVM_Paginated_Popup::pageButtonLabelText() const {
  return _pageButton && _pageButton->label ? _pageButton->label->Text() : std::string();
}

void Page_ZVM_Paginated_Popup::SetPageButtonLabelText(const std::string& text) {
  if (_pageButton && _pageButton->label) _pageButton->label->SetText(text);
}

void Page_ZVM_Paginated_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_group);
  remap.Remap(_pageText);
  remap.Remap(pageImage);
  remap.Remap(_pageButton);
  remap.Remap(pageRawImageLoader);
}

// ---- Elements_ZVM_Paginated_Popup -------------------------------------------------------------

void Elements_ZVM_Paginated_Popup::Init(Action onClose, Action onNext, Action onPrevious) {
  const eng::ObjPtr<Elements_ZVM_Paginated_Popup> self(this);
  // Passes the layout's own list, to show its first page and build the dots. This activates
  // objects, so the layout may be gone afterwards.
  SetPages(pages);
  if (!self) return;
  onCloseAction_ = std::move(onClose);
  onNextAction = std::move(onNext);
  onPreviousAction = std::move(onPrevious);
  // Builds a listener that looks up the action when the button is tapped, by pointer to member. An
  // action replaced later is therefore used without wiring the button again.
  auto call = [self](Action Elements_ZVM_Paginated_Popup::*member) {
    return rt::Delegate<void()>([self, member] {
      Elements_ZVM_Paginated_Popup* layout = self.Get();
      if (layout == nullptr) return;
      // A copy, because closing may destroy the layout and the member along with it while the
      // function is still running.
      const Action action = layout->*member;
      if (action) action();
    });
  };
  if (KVX::KVXTMPButton* button = closeButton.Get())
    button->OnClick().AddListener(call(&Elements_ZVM_Paginated_Popup::onCloseAction_));
  if (KVX::KVXTMPButton* button = nextButton.Get())
    button->OnClick().AddListener(call(&Elements_ZVM_Paginated_Popup::onNextAction));
  if (KVX::KVXTMPButton* button = prevButton.Get()) {
    button->OnClick().AddListener(call(&Elements_ZVM_Paginated_Popup::onPreviousAction));
  }
}

void Elements_ZVM_Paginated_Popup::SetPages(
    const std::vector<eng::ObjPtr<Page_ZVM_Paginated_Popup>>& argPages) {
  const eng::ObjPtr<Elements_ZVM_Paginated_Popup> self(this);
  // Copied because Init passes the member pages itself, and because activating a page can run code
  // that changes the list or destroys the layout during the loop.
  const std::vector<eng::ObjPtr<Page_ZVM_Paginated_Popup>> list = argPages;
  pages = list;
  // Done before pages are shown, so that no old fade goes on changing the alpha of a page set up
  // below.
  StopFades();
  currentPageIndex = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The first page is visible at full alpha, the others are hidden at alpha 0.
    controller_zvm_paginated_popup::ShowPageAt(list[i].Get(), i == 0 ? 1.0f : 0.0f, i == 0);
    if (!self) return;
  }
  // Dots are optional and need both the group and the template object.
  if (pageDotGroup && pageDotPrefab) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      eng::SceneObject* dot =
          eng::Instantiate(pageDotPrefab->GetSceneObject(), pageDotGroup->GetSceneObject(), false);
      if (!self) return;
      dot->SetActive(true);
      // Added even when the made object has no image, so that the position in the list still
      // matches the page index; UpdateNavigation skips the empty entry.
      pageDots.emplace_back(dot->GetComponent<eng::Image>());
    }
  }
  UpdateNavigation();
}

// Brings the counter, the dots and both buttons in line with currentPageIndex, and so has to run
// after each change of it. The index counts from 0 and the text from 1: with three pages and index
// 0 the text gets 1 and 3, the first dot is active, previous is locked and next is open.
void Elements_ZVM_Paginated_Popup::UpdateNavigation() {
  const int count = static_cast<int>(pages.size());
  if (eng::Label* label = pageCount.Get()) {
    label->SetText(KVX::Localization::LocStringExtentions::Format(
        KVX::Localization::LocKeyFromName("ZVM_PAGE_COUNT"), currentPageIndex + 1, count));
  }
  for (std::size_t i = 0; i < pageDots.size(); ++i) {
    if (eng::Image* dot = pageDots[i].Get()) {
      dot->SetColor(static_cast<int>(i) == currentPageIndex ? pageDotActiveColor
                                                            : pageDotInactiveColor);
    }
  }
  controller_zvm_paginated_popup::SetInteractable(prevButton, currentPageIndex != 0);
  controller_zvm_paginated_popup::SetInteractable(nextButton, currentPageIndex != count - 1);
}

// Gives null for an index outside the list, as with no pages, and for a page object that is gone.
Page_ZVM_Paginated_Popup* Elements_ZVM_Paginated_Popup::GetDisplayedPage() const {
  if (currentPageIndex < 0 || currentPageIndex >= static_cast<int>(pages.size())) return nullptr;
  return pages[static_cast<std::size_t>(currentPageIndex)].Get();
}

// The fade-in alone decides; its finish callback empties the field and so allows the next turn.
bool Elements_ZVM_Paginated_Popup::IsAnimatingNextPage() const {
  return inTweener != nullptr;
}

void Elements_ZVM_Paginated_Popup::ShowNextPage() {
  // The size is cast to a signed number before 1 is taken off, so an empty list gives -1 and the
  // call returns instead of wrapping round to a huge value.
  if (IsAnimatingNextPage() || currentPageIndex >= static_cast<int>(pages.size()) - 1) return;
  const eng::ObjPtr<Elements_ZVM_Paginated_Popup> self(this);
  // Taken before the index moves, since GetDisplayedPage reads that index. The incoming page is
  // read after the move.
  Page_ZVM_Paginated_Popup* outgoing = GetDisplayedPage();
  currentPageIndex += 1;
  SwapPages(outgoing, GetDisplayedPage());
  if (!self) return;
  UpdateNavigation();
}

void Elements_ZVM_Paginated_Popup::ShowPreviousPage() {
  // The mirror of ShowNextPage; a turn is ignored during a fade and on the first page.
  if (IsAnimatingNextPage() || currentPageIndex <= 0) return;
  const eng::ObjPtr<Elements_ZVM_Paginated_Popup> self(this);
  Page_ZVM_Paginated_Popup* outgoing = GetDisplayedPage();
  currentPageIndex -= 1;
  SwapPages(outgoing, GetDisplayedPage());
  if (!self) return;
  UpdateNavigation();
}

// Jumps to a page without a fade. An index outside the list is ignored and changes nothing.
void Elements_ZVM_Paginated_Popup::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  const eng::ObjPtr<Elements_ZVM_Paginated_Popup> self(this);
  currentPageIndex = index;
  if (const Tweener fade = std::move(inTweener)) fade->Remove(false, false);
  inTweener.reset();
  // A copy, since activating a page may run code that changes the list.
  const std::vector<eng::ObjPtr<Page_ZVM_Paginated_Popup>> list = pages;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const bool chosen = static_cast<int>(i) == index;
    controller_zvm_paginated_popup::ShowPageAt(list[i].Get(), chosen ? 1.0f : 0.0f, chosen);
    if (!self) return;
  }
  UpdateNavigation();
}

void Elements_ZVM_Paginated_Popup::StopFades() {
  for (Tweener* fade : {&outTweener, &inTweener}) {
    // The fade is taken out of its field before it is removed, so code that runs during the
    // removal already finds the field empty.
    const Tweener running = std::move(*fade);
    fade->reset();
    if (running) running->Remove(false, false);
  }
}

// Exchanges two pages, either of which may be null. The index has been moved by the caller, who
// also refreshes the navigation afterwards. Both pages are kept as handles, because activating or
// hiding one may destroy the other.
void Elements_ZVM_Paginated_Popup::SwapPages(Page_ZVM_Paginated_Popup* outgoing,
                                             Page_ZVM_Paginated_Popup* incoming) {
  namespace d = controller_zvm_paginated_popup;
  const eng::ObjPtr<Elements_ZVM_Paginated_Popup> self(this);
  const eng::ObjPtr<Page_ZVM_Paginated_Popup> out(outgoing);
  const eng::ObjPtr<Page_ZVM_Paginated_Popup> in(incoming);
  StopFades();
  // The controller turns hidden layouts too. Those swap at once, without tweens, and are on the
  // right page when they come on screen.
  if (!GetSceneObject()->ActiveInHierarchy()) {
    d::ShowPageAt(out.Get(), 0.0f, false);
    if (!self) return;
    d::ShowPageAt(in.Get(), 1.0f, true);
    return;
  }
  if (Page_ZVM_Paginated_Popup* page = out.Get(); page != nullptr && page->group() != nullptr) {
    // The outgoing page stays active while it fades from 1 to 0; the finish callback then switches
    // it off. A page without a group cannot fade and is hidden at once.
    outTweener = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
        1.0f, 0.0f, page->group(), PAGE_ANIMATION_DURATION, 0.0f, d::Easing::IOSEaseInOut,
        rt::Delegate<void()>([self, out] {
          if (Page_ZVM_Paginated_Popup* faded = out.Get())
            faded->GetSceneObject()->SetActive(false);
          // Looked up after the page was switched off, as that step may have destroyed the layout.
          if (Elements_ZVM_Paginated_Popup* layout = self.Get()) layout->outTweener.reset();
        }));
    outTweener->Start();
  } else {
    d::ShowPageAt(out.Get(), 0.0f, false);
  }
  if (!self) return;
  Page_ZVM_Paginated_Popup* page = in.Get();
  if (page == nullptr) return;
  // Activated while still transparent, so the page does not flash at full alpha before its fade
  // begins.
  d::ShowPageAt(page, 0.0f, true);
  // The order of the tests matters: the plain pointer is used after the handle has shown that the
  // page still exists. A page that cannot fade is set straight to full alpha.
  if (!self || !in || page->group() == nullptr) {
    if (in) d::ShowPageAt(in.Get(), 1.0f, true);
    return;
  }
  // From here until the callback empties the field, IsAnimatingNextPage holds and further turns
  // are refused.
  inTweener = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
      0.0f, 1.0f, page->group(), PAGE_ANIMATION_DURATION, 0.0f, d::Easing::IOSEaseInOut,
      rt::Delegate<void()>([self] {
        if (Elements_ZVM_Paginated_Popup* layout = self.Get()) layout->inTweener.reset();
      }));
  inTweener->Start();
}

// Turns at most one page per drag. The movement of this single event is judged, not the distance
// since the drag began, so a slow drag may never turn a page.
void Elements_ZVM_Paginated_Popup::OnDrag(eng::PointerEventData& data) {
  if (IsAnimatingNextPage() || pageTurnedViaDrag) return;
  const float dx = data.delta.x;
  const float dy = data.delta.y;
  // Movement that is more vertical than horizontal, or equally both, is no page turn.
  if (std::fabs(dx) <= std::fabs(dy)) return;
  // The threshold is given for 160 DPI and scaled to the screen: a threshold of 10 means 20 pixels
  // at 320 DPI.
  if (std::fabs(dx) < pageTurnDragThreshold * (KVX::KVXUtil::GetScreenDPI() / 160.0f)) return;
  // Set before the edge tests, so a drag against the first or last page is used up too and does
  // nothing more until it ends.
  pageTurnedViaDrag = true;
  // Moving to the right goes back, to the left goes on. The action is called rather than
  // ShowPreviousPage, so that the controller turns the other layouts as well.
  if (dx >= 0.0f) {
    if (currentPageIndex == 0) return;
    const Action action = onPreviousAction;
    if (action) action();
  } else {
    if (currentPageIndex >= static_cast<int>(pages.size()) - 1) return;
    const Action action = onNextAction;
    if (action) action();
  }
}

void Elements_ZVM_Paginated_Popup::OnEndDrag(eng::PointerEventData&) {
  // Allows the next drag to turn a page again.
  pageTurnedViaDrag = false;
}

void Elements_ZVM_Paginated_Popup::SetHeaderText(const std::string& text) {
  if (eng::Label* label = header.Get()) label->SetText(text);
}

// Shows or hides the button. UpdateNavigation changes only whether it can be pressed, so a hidden
// button stays hidden across page turns.
void Elements_ZVM_Paginated_Popup::SetPrevButtonActive(bool active) {
  if (prevButton) prevButton->GetSceneObject()->SetActive(active);
}

void Elements_ZVM_Paginated_Popup::SetNextButtonActive(bool active) {
  if (nextButton) nextButton->GetSceneObject()->SetActive(active);
}

// The controller's CanBeDismissed reads this state, so locking the button also blocks the back
// button and the dimmer tap.
void Elements_ZVM_Paginated_Popup::SetCloseButtonInteractable(bool interactable) {
  controller_zvm_paginated_popup::SetInteractable(closeButton, interactable);
}

// The dots and pages are remapped entry by entry; tweens and actions are not part of the
// remapping.
void Elements_ZVM_Paginated_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(rootGroup);
  remap.Remap(header);
  remap.Remap(closeButton);
  remap.Remap(prevButton);
  remap.Remap(nextButton);
  remap.Remap(pageCount);
  remap.Remap(pageDotPrefab);
  remap.Remap(pageDotGroup);
  for (auto& dot : pageDots) remap.Remap(dot);
  for (auto& page : pages) remap.Remap(page);
}

// ---- Controller_ZVM_Paginated_Popup ------------------------------------------------------------

void Controller_ZVM_Paginated_Popup::Init(const KVX::KVXLayout& currentLayout,
                                          const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVM_Paginated_Popup> self(this);
  // The base Init comes first, before the layouts are visited and given their actions.
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  // Turns a method of the controller into an action that holds a handle, so a layout that outlives
  // the controller calls nothing.
  auto handler = [self](void (Controller_ZVM_Paginated_Popup::*method)()) {
    return [self, method] {
      if (Controller_ZVM_Paginated_Popup* popup = self.Get()) (popup->*method)();
    };
  };
  ForEachLayout([&](Elements_ZVM_Paginated_Popup* layout) {
    layout->Init(handler(&Controller_ZVM_Paginated_Popup::OnCloseButtonPressed),
                 handler(&Controller_ZVM_Paginated_Popup::OnNextButtonPressed),
                 handler(&Controller_ZVM_Paginated_Popup::OnPreviousButtonPressed));
  });
}

// Runs the close callbacks in the order they were added, unless the close button is locked. The
// popup is not dismissed here; that is left to the callbacks.
void Controller_ZVM_Paginated_Popup::OnCloseButtonPressed() {
  if (!CanBeDismissed()) return;
  // A copy, so that a callback may add another one or destroy the popup during the loop. One added
  // meanwhile runs at the next press.
  const std::vector<Action> callbacks = onCloseButtonPressed;
  const eng::ObjPtr<Controller_ZVM_Paginated_Popup> self(this);
  for (const Action& callback : callbacks) {
    if (callback) callback();
    if (!self) return;
  }
}

void Controller_ZVM_Paginated_Popup::OnNextButtonPressed() {
  TurnPage(true);
}

void Controller_ZVM_Paginated_Popup::OnPreviousButtonPressed() {
  TurnPage(false);
}

// Turns all layouts by one page, then runs the callback for that direction, then plays the tap
// sound. The callback and the sound follow even if no layout could move; the edges are kept by the
// locked buttons and by the tests in OnDrag.
void Controller_ZVM_Paginated_Popup::TurnPage(bool next) {
  Elements_ZVM_Paginated_Popup* shown = currentlyDisplayedElement();
  // Asked once, before any layout moves, of the layout on screen. While it fades the whole turn is
  // dropped, so the hidden layouts, which do not fade, cannot run ahead of it.
  if (shown != nullptr && shown->IsAnimatingNextPage()) return;
  const eng::ObjPtr<Controller_ZVM_Paginated_Popup> self(this);
  ForEachLayout([next](Elements_ZVM_Paginated_Popup* layout) {
    if (next) {
      layout->ShowNextPage();
    } else {
      layout->ShowPreviousPage();
    }
  });
  if (!self) return;
  // A copy again, because the callback may destroy the popup that holds it.
  const Action callback = next ? onNextButtonPressed : onPrevButtonPressed;
  if (callback) {
    callback();
    if (!self) return;
  }
  controller_zvm_paginated_popup::PlayButtonTap();
}

void Controller_ZVM_Paginated_Popup::SetCloseButtonInteractable(bool interactable) {
  ForEachLayout([interactable](Elements_ZVM_Paginated_Popup* layout) {
    layout->SetCloseButtonInteractable(interactable);
  });
}

void Controller_ZVM_Paginated_Popup::SetHeader(const std::string& text) {
  ForEachLayout([&text](Elements_ZVM_Paginated_Popup* layout) { layout->SetHeaderText(text); });
}

// Adds to the callbacks set before instead of replacing them; an empty action is left out.
void Controller_ZVM_Paginated_Popup::SetOnCloseButtonPressed(Action action) {
  if (action) onCloseButtonPressed.push_back(std::move(action));
}

void Controller_ZVM_Paginated_Popup::ShowPage(int index) {
  ForEachLayout([index](Elements_ZVM_Paginated_Popup* layout) { layout->ShowPage(index); });
}

// The state of the close button on screen decides. Without a layout or a close button nothing
// holds the popup open.
bool Controller_ZVM_Paginated_Popup::CanBeDismissed() {
  Elements_ZVM_Paginated_Popup* shown = currentlyDisplayedElement();
  KVX::KVXTMPButton* close = shown != nullptr ? shown->GetCloseButton() : nullptr;
  return close == nullptr || close->IsInteractable();
}

bool Controller_ZVM_Paginated_Popup::clickingDimmerDismissesView() const {
  // The cast is needed because the framework asks through a const method while CanBeDismissed is
  // not const.
  return const_cast<Controller_ZVM_Paginated_Popup*>(this)->CanBeDismissed();
}

// The result 0 means the first page or no layout on screen; GetPageCount helps to tell them apart,
// as it gives 0 without a layout.
int Controller_ZVM_Paginated_Popup::GetCurrentPageIndex() {
  Elements_ZVM_Paginated_Popup* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetCurrentPageIndex() : 0;
}

int Controller_ZVM_Paginated_Popup::GetPageCount() {
  Elements_ZVM_Paginated_Popup* shown = currentlyDisplayedElement();
  return shown != nullptr ? static_cast<int>(shown->GetPages().size()) : 0;
}

// The popup is made for one showing: its object is destroyed once it is dismissed. A derived class
// has to finish its own work before calling this.
void Controller_ZVM_Paginated_Popup::ViewWasDismissed() {
  eng::Destroy(GetSceneObject());
}

// Back takes the same path as the close button. It reports the press as handled even when the
// popup is locked, so nothing behind the popup reacts to it.
bool Controller_ZVM_Paginated_Popup::HandleBackButtonPressed() {
  OnCloseButtonPressed();
  return true;
}

const KVX::KVXPresentationParams* Controller_ZVM_Paginated_Popup::GetPresentationParams() {
  Elements_ZVM_Paginated_Popup* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Paginated_Popup::GetPresentationTarget() {
  Elements_ZVM_Paginated_Popup* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

void Controller_ZVM_Paginated_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(rootGroup);
}

// ---- First-time help ----------------------------------------------------------------------------

void Elements_ZVMFTUE_Help::UpdateNavigation() {
  Elements_ZVM_Paginated_Popup::UpdateNavigation();
  // Stays set once the last page was seen, so paging back does not lock the close button again.
  // With three pages it is set at index 2; with a single page it is set by the first refresh.
  if (!pages.empty() && currentPageIndex == static_cast<int>(pages.size()) - 1)
    reachedFinalPage = true;
  SetCloseButtonInteractable(reachedFinalPage || !keepOpenUntilEnd);
  // Each page change starts the countdown anew, so the flashing begins after the player has stayed
  // on one page for the whole time.
  StartButtonFlashTimer();
}

void Elements_ZVMFTUE_Help::StartButtonFlashTimer() {
  // Help that may be closed at any time needs no hint, so no countdown is started.
  if (!keepOpenUntilEnd) return;
  StopFlashing();
  CleanUpTimer();
  // Without a timer manager the help works as usual but no button flashes.
  if (KVX::KVXTimerManager::instance().Get() == nullptr) return;
  const eng::ObjPtr<Elements_ZVMFTUE_Help> self(this);
  flashCountdownTimer = std::make_shared<KVX::KVXCountdownTimer>(
      FLASH_COUNTDOWN_DURATION, [self](KVX::KVXTimerBase* timer) {
        Elements_ZVMFTUE_Help* layout = self.Get();
        // A timer that has been replaced or cancelled no longer matches the field, and its late
        // call is ignored. The field is emptied before the flashing starts, as the countdown is
        // over.
        if (layout == nullptr || layout->flashCountdownTimer.get() != timer) return;
        layout->flashCountdownTimer.reset();
        layout->DoButtonFlash();
      });
  KVX::KVXTimerManager::instance()->StartTimer(flashCountdownTimer);
}

void Elements_ZVMFTUE_Help::DoButtonFlash() {
  if (!keepOpenUntilEnd) return;
  // One button flashes at a time: next until the final page has been seen, close from then on,
  // even after paging back. The other one is told to stop in the same call.
  const bool closeFlashes = reachedFinalPage;
  const eng::ObjPtr<Elements_ZVMFTUE_Help> self(this);
  if (KVX::KVXImageFlasher* flasher = nextButtonFlasher.Get()) {
    flasher->SetFlashing(!closeFlashes, closeFlashes ? 0.9f : 0.8f, 1.5f, 0.2f, true);
    if (!self) return;
  }
  if (KVX::KVXImageFlasher* flasher = closeButtonFlasher.Get()) {
    flasher->SetFlashing(closeFlashes, closeFlashes ? 0.8f : 0.9f, 1.5f, 0.2f, true);
  }
}

void Elements_ZVMFTUE_Help::StopFlashing() {
  // Stopping the first flasher may run other code, so the layout is tested before its second
  // flasher is read.
  const eng::ObjPtr<Elements_ZVMFTUE_Help> self(this);
  if (KVX::KVXImageFlasher* flasher = nextButtonFlasher.Get()) {
    flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true);
    if (!self) return;
  }
  if (KVX::KVXImageFlasher* flasher = closeButtonFlasher.Get())
    flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true);
}

void Elements_ZVMFTUE_Help::CleanUpTimer() {
  // The field is emptied before Stop, so if stopping calls the timer's callback, the comparison
  // there fails and no flashing starts.
  const std::shared_ptr<KVX::KVXTimerBase> timer = std::move(flashCountdownTimer);
  flashCountdownTimer.reset();
  if (timer) timer->Stop();
}

void Elements_ZVMFTUE_Help::RemapReferences(const eng::ObjectRemap& remap) {
  Elements_ZVM_Paginated_Popup::RemapReferences(remap);
  remap.Remap(nextButtonFlasher);
  remap.Remap(closeButtonFlasher);
}

void Controller_ZVMFTUE_Help::Init(const KVX::KVXLayout& currentLayout,
                                   const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVMFTUE_Help> self(this);
  Controller_ZVM_Paginated_Popup::Init(currentLayout, supportedLayouts);
  if (!self) return;
  // Read at Init, as TweenBackground later changes the colour of this image.
  if (eng::Image* image = backgroundImage.Get()) backgroundEndColor = image->GetColor();
}

// Sets the flag alone. The close button and the countdown follow at the next UpdateNavigation,
// which reads it. Layouts that are not help layouts are passed over.
void Controller_ZVMFTUE_Help::SetKeepOpenUntilEnd(bool keepOpen) {
  ForEachLayout([keepOpen](Elements_ZVM_Paginated_Popup* layout) {
    if (auto* help = dynamic_cast<Elements_ZVMFTUE_Help*>(layout))
      help->keepOpenUntilEnd = keepOpen;
  });
}

void Controller_ZVMFTUE_Help::TweenBackground(const eng::Color& from, const eng::Color& to) {
  // The running tween is removed first, so that two tweens do not write the colour of the same
  // image.
  CleanupBackgroundTweener();
  eng::Image* image = backgroundImage.Get();
  if (image == nullptr) return;
  const eng::ObjPtr<Controller_ZVMFTUE_Help> self(this);
  backgroundTweener = KVX::Animations::KVXUIGraphicColorTweener::GetPooledTween(
      from, to, image, 0.2f, 0.0f, KVX::KVXTweenerBase::TweenEasing::IOSEaseOut,
      rt::Delegate<void()>([self] {
        // Drops the finished tween, so that a later cleanup does not remove it a second time.
        if (Controller_ZVMFTUE_Help* help = self.Get()) help->backgroundTweener.reset();
      }));
  backgroundTweener->Start();
}

void Controller_ZVMFTUE_Help::CleanupBackgroundTweener() {
  // Same order as in StopFades: the field is empty before the tween is removed.
  const std::shared_ptr<KVX::KVXTweenerBase> tween = std::move(backgroundTweener);
  backgroundTweener.reset();
  if (tween) tween->Remove(true, false);
}

// The layouts are told and the tween is removed first, because the base class destroys the popup's
// object at the end.
void Controller_ZVMFTUE_Help::ViewWasDismissed() {
  ForEachLayout([](Elements_ZVM_Paginated_Popup* layout) {
    if (auto* help = dynamic_cast<Elements_ZVMFTUE_Help*>(layout)) help->OnViewDismissed();
  });
  CleanupBackgroundTweener();
  Controller_ZVM_Paginated_Popup::ViewWasDismissed();
}

// The image belongs to this class; the root group is left to the base class.
void Controller_ZVMFTUE_Help::RemapReferences(const eng::ObjectRemap& remap) {
  Controller_ZVM_Paginated_Popup::RemapReferences(remap);
  remap.Remap(backgroundImage);
}

}  // namespace ZVM::Shell
