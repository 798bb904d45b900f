// The paginated popup and the first-time help over a real UI manager, tween and timer
// managers: page turns and their fades, the counter, dots and arrows, swipes, jumps, the close
// paths while the help keeps the popup open, the help's button flashes and background, and
// popups destroyed from inside their callbacks.
#include "meta/shell/popups/controller_zvm_paginated_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"

namespace paginated_popup_test {

using ZVM::Shell::Controller_ZVM_Paginated_Popup;
using ZVM::Shell::Controller_ZVMFTUE_Help;
using ZVM::Shell::Elements_ZVM_Paginated_Popup;
using ZVM::Shell::Elements_ZVMFTUE_Help;
using ZVM::Shell::Page_ZVM_Paginated_Popup;

// Differs from the inactive colour in every channel but alpha, so a dot's colour tells which state
// it is in.
const eng::Color kActive{1, 0.5f, 0, 1};
const eng::Color kInactive{0.2f, 0.2f, 0.2f, 1};

// Gives the new object the layout rectangle that the interface parts in these tests are built on.
eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* child = eng::SceneObject::Create(name, parent);
  child->AddComponent<eng::LayoutRect>();
  return child;
}

// The image is both the button's target graphic and the picture a flasher later works on.
KVX::KVXTMPButton* Button(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Child(parent, name);
  auto* button = object->AddComponent<KVX::KVXTMPButton>();
  auto* image = object->AddComponent<eng::Image>();
  button->SetTargetGraphic(image);
  return button;
}

// Needs a button made by Button(), because it takes over the image from the same object. The
// flasher gets a material of its own whose added colour starts at zero, so flashing starts from an
// unchanged picture.
KVX::KVXImageFlasher* Flasher(KVX::KVXTMPButton* button) {
  auto* flasher = button->GetSceneObject()->AddComponent<KVX::KVXImageFlasher>();
  flasher->graphic = button->GetSceneObject()->GetComponent<eng::Image>();
  flasher->materialWithColorAdd = std::make_shared<eng::Material>();
  flasher->materialWithColorAdd->SetColor(KVX::KVXImageFlasher::COLOR_ADD_PROPERTY_NAME,
                                          eng::Color{0, 0, 0, 0});
  return flasher;
}

// Assembles a popup template by hand for either pair of controller and elements. The root is
// switched off before any component is added, so the template itself does not act as a live popup
// while its parts are still being wired together.
template <class Controller, class Elements>
Controller* BuildTemplate(int pageCount) {
  eng::SceneObject* root = eng::SceneObject::Create("Paged");
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>();
  auto* controller = root->AddComponent<Controller>();
  eng::SceneObject* layout = Child(root, "Layout");
  auto* e = layout->AddComponent<Elements>();
  e->header = Child(layout, "Header")->AddComponent<eng::Label>();
  e->closeButton = Button(layout, "Close");
  e->prevButton = Button(layout, "Prev");
  e->nextButton = Button(layout, "Next");
  e->pageCount = Child(layout, "Count")->AddComponent<eng::Label>();
  eng::SceneObject* dot = Child(layout, "Dot");
  // The dot is a pattern to copy from, so it stays hidden; the popup makes one dot per page in the
  // dot group.
  dot->SetActive(false);
  e->pageDotPrefab = dot->AddComponent<eng::Image>();
  e->pageDotGroup = Child(layout, "Dots")->GetTransform();
  e->pageDotActiveColor = kActive;
  e->pageDotInactiveColor = kInactive;
  for (int i = 0; i < pageCount; ++i) {
    eng::SceneObject* pageObject = Child(layout, "Page" + std::to_string(i));
    auto* page = pageObject->AddComponent<Page_ZVM_Paginated_Popup>();
    page->_group = pageObject->AddComponent<eng::CanvasGroup>();
    page->_pageText = Child(pageObject, "Text")->AddComponent<eng::Label>();
    e->pages.emplace_back(page);
  }
  // Has to be decided at compile time: the flashers are members of the help's elements only, and
  // an ordinary if would not compile for the plain popup.
  if constexpr (std::is_same_v<Elements, Elements_ZVMFTUE_Help>) {
    e->nextButtonFlasher = Flasher(e->nextButton.Get());
    e->closeButtonFlasher = Flasher(e->closeButton.Get());
  }
  controller->layoutPrefabs.emplace_back(e);
  return controller;
}

// Shows one popup in a fresh scene and logs its callbacks. The defaults give the plain popup, and
// the help is tested with the same helpers. The callbacks capture this object, so it must stay
// where it was built.
template <class Controller = Controller_ZVM_Paginated_Popup,
          class Elements = Elements_ZVM_Paginated_Popup>
class PagedScene {
 public:
  explicit PagedScene(int pageCount = 3) {
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    Controller* templ = BuildTemplate<Controller, Elements>(pageCount);
    if constexpr (std::is_same_v<Controller, Controller_ZVMFTUE_Help>) {
      // The background hangs on the controller and not on a layout. Its alpha of 0.6 is the value
      // the help's fade is expected to end at.
      eng::SceneObject* background = Child(templ->GetSceneObject(), "Background");
      templ->backgroundImage = background->AddComponent<eng::Image>();
      templ->backgroundImage->SetColor({0, 0, 0, 0.6f});
    }
    popup = scene.ui->InstantiateMultiLayoutUI(templ, scene.root->GetTransform());
    // The popup on screen is a copy with layouts of its own, so the template can go once it has
    // been instantiated.
    eng::DestroyImmediate(templ->GetSceneObject());
    popup->SetOnCloseButtonPressed([this] { calls.push_back("close"); });
    popup->SetOnNextButtonPressed([this] { calls.push_back("next"); });
    popup->SetOnPreviousButtonPressed([this] { calls.push_back("previous"); });
    scene.ui->ShowView(popup.Get());
    scene.Settle();
  }
  // The cast holds because BuildTemplate gave the layout exactly this elements type. It needs a
  // living popup.
  Elements* E() const { return static_cast<Elements*>(popup->currentlyDisplayedElement()); }
  void Frame(float seconds = 0.05f) {
    scene.driver.Tick(1);
    timers->DoUpdate({seconds, seconds});
    scene.Frame(seconds);
  }
  // Advances in frames of 0.05 s, with a small slack so that float rounding does not add a frame:
  // Wait(0.2f) is four frames.
  void Wait(float seconds) {
    for (float t = 0; t + 1e-4f < seconds; t += 0.05f) Frame();
  }
  // Fires the click event directly, even when the button is not interactable. The popup's own page
  // checks are therefore what is tested.
  void Next() const { E()->nextButton->OnClick().Invoke(); }
  void Previous() const { E()->prevButton->OnClick().Invoke(); }
  bool PageShown(int i) const {
    return E()->pages[static_cast<std::size_t>(i)]->GetSceneObject()->ActiveSelf();
  }
  // Hands over the movement of one drag event. Calls without an EndDrag() between them belong to
  // the same drag.
  void Drag(float dx, float dy) const {
    eng::PointerEventData data;
    data.delta = {dx, dy};
    E()->OnDrag(data);
  }
  void EndDrag() const {
    eng::PointerEventData data;
    E()->OnEndDrag(data);
  }
  // Goes through the dimmer's event trigger, the way a real click outside the popup would arrive.
  void TapDimmer() const {
    eng::PointerEventData data;
    scene.dimmer->GetSceneObject()->GetComponent<eng::EventTrigger>()->OnPointerClick(data);
  }

  view_test::Scene scene;
  KVX::KVXTimerManager* timers = nullptr;
  // Turns false when the popup is destroyed, which several tests check for.
  eng::ObjPtr<Controller> popup;
  std::vector<std::string> calls;
};

TEST(PaginatedPopupTest, NextDuringTheIncomingFadeDoesNothingAndTurnsOnceTheFadeIsDone) {
  PagedScene<> s;
  s.Next();
  EXPECT_EQ(s.popup->GetCurrentPageIndex(), 1);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"next"}));
  EXPECT_TRUE(s.PageShown(0) && s.PageShown(1)) << "both show while they cross-fade";
  // The fade in is still running after 0.2 s, so the next press is ignored completely: no turn and
  // no callback. After 0.25 s more it is over and the button works again.
  s.Wait(0.2f);
  s.Next();
  EXPECT_EQ(s.popup->GetCurrentPageIndex(), 1);
  EXPECT_EQ(s.calls.size(), 1u);
  s.Wait(0.25f);
  EXPECT_FALSE(s.PageShown(0)) << "the outgoing page is hidden when its fade ends";
  EXPECT_FLOAT_EQ(s.E()->pages[1]->group()->Alpha(), 1.0f);
  s.Next();
  EXPECT_EQ(s.popup->GetCurrentPageIndex(), 2);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"next", "next"}));
}

class GameAudio : public eng::Cloneable<GameAudio, ZVM::Shell::Manager_ZVM_Audio> {
 public:
  // Hands the popup this test's own hooks, so the tap sound can be swapped for one that is easy to
  // count.
  const ZVM::Shell::Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  ZVM::Shell::Hooks_ZVM_Audio hooks;
};

TEST(PaginatedPopupTest, ATurnPlaysTheDefaultButtonTapAfterTheCallersCallback) {
  PagedScene<> s;
  auto* audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
  audio->hooks.defaultButtonTapSound = std::make_shared<KVX::Audio::KVXAudioHook>(
      std::make_shared<eng::AudioClip>("tap", 2205, 1, 44100), false);
  // An impossible count, so the expected 0 also proves that the callback ran.
  std::size_t requestsAtCallback = 99;
  // A sound request can be waiting or already active, so both lists are added up.
  s.popup->SetOnNextButtonPressed(
      [&] { requestsAtCallback = audio->requestsToAdd().size() + audio->activeRequests().size(); });
  s.Next();
  EXPECT_EQ(requestsAtCallback, 0u) << "the callback comes first";
  const std::size_t after = audio->requestsToAdd().size() + audio->activeRequests().size();
  EXPECT_EQ(after, 1u);
  s.Next();  // ignored during the fade: no sound
  EXPECT_EQ(audio->requestsToAdd().size() + audio->activeRequests().size(), 1u);
}

TEST(PaginatedPopupTest, TheCounterDotsAndArrowsFollowThePage) {
  PagedScene<> s;
  const auto key = KVX::Localization::LocKeyFromName("ZVM_PAGE_COUNT");
  ASSERT_EQ(s.E()->pageDots.size(), 3u);
  for (int page : {0, 1, 2}) {
    SCOPED_TRACE(page);
    s.popup->ShowPage(page);
    // The counter shows the page number starting from 1. The expected text is formatted from the
    // same key, so the test does not depend on the wording.
    EXPECT_EQ(s.E()->pageCount->Text(),
              KVX::Localization::LocStringExtentions::Format(key, page + 1, 3));
    for (int dot = 0; dot < 3; ++dot) {
      EXPECT_EQ(s.E()->pageDots[static_cast<std::size_t>(dot)]->GetColor(),
                dot == page ? kActive : kInactive);
    }
    // The arrows are disabled at their own end: no previous on page 0, no next on page 2 of three.
    EXPECT_EQ(s.E()->prevButton->IsInteractable(), page != 0);
    EXPECT_EQ(s.E()->nextButton->IsInteractable(), page != 2);
  }
  EXPECT_EQ(s.popup->GetPageCount(), 3);
}

TEST(PaginatedPopupTest, ASwipeMustBeMostlyAcrossAndThirtyUnitsAt480DpiAndOneDragTurnsOnePage) {
  PagedScene<> s;
  // One unit short of the threshold. The next drag is long enough, but with 41 down against 40
  // across it is mostly vertical; neither turns a page.
  s.Drag(-29, 0);
  s.Drag(-40, 41);
  EXPECT_TRUE(s.calls.empty());
  // A drag is used up by its first valid swipe, even if there is no page to go to, so the
  // following swipe to the left is ignored until the drag ends.
  s.Drag(35, 0);  // to the right on page 0: nothing to go back to, but the drag is spent
  s.Drag(-40, 0);
  EXPECT_TRUE(s.calls.empty());
  s.EndDrag();
  // Exactly 30 is enough, and moving left means the next page. The longer move after it belongs to
  // the same drag and turns nothing.
  s.Drag(-30, 5);
  s.Drag(-60, 0);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"next"}));
  EXPECT_EQ(s.popup->GetCurrentPageIndex(), 1);
  s.EndDrag();
  s.Drag(-40, 0);
  EXPECT_EQ(s.calls.size(), 1u) << "not while the page fades in";
  s.Wait(0.5f);
  s.EndDrag();
  s.Drag(30, 0);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"next", "previous"}));
}

TEST(PaginatedPopupTest, ShowPageJumpsDuringAFadeAndIgnoresIndexesOutOfRange) {
  PagedScene<> s;
  s.Next();
  // Unlike the arrows, a jump does not wait for the fade. It ends the running turn, hides page 1
  // at once and shows page 2 fully opaque.
  s.popup->ShowPage(2);
  EXPECT_EQ(s.popup->GetCurrentPageIndex(), 2);
  EXPECT_FALSE(s.E()->IsAnimatingNextPage());
  EXPECT_TRUE(s.PageShown(2));
  EXPECT_FALSE(s.PageShown(1));
  EXPECT_FLOAT_EQ(s.E()->pages[2]->group()->Alpha(), 1.0f);
  s.Wait(0.5f);
  EXPECT_FALSE(s.PageShown(0));
  // The nearest indexes on either side of the valid range 0 to 2.
  for (int bad : {-1, 3}) {
    s.popup->ShowPage(bad);
    EXPECT_EQ(s.popup->GetCurrentPageIndex(), 2);
  }
  s.Next();
  EXPECT_EQ(s.popup->GetCurrentPageIndex(), 2) << "no page after the last";
}

TEST(PaginatedPopupTest, CloseBackAndDimmerCallTheCloseCallbacksWhichMayDestroyThePopup) {
  PagedScene<> s;
  s.E()->closeButton->OnClick().Invoke();
  EXPECT_TRUE(s.popup->HandleBackButtonPressed());
  s.TapDimmer();
  EXPECT_EQ(s.calls, (std::vector<std::string>{"close", "close", "close"}));
  // Closing is left to the caller: the popup reports the wish and stays until somebody dismisses
  // or destroys it.
  EXPECT_TRUE(s.popup) << "the popup does not dismiss itself";

  struct Case {
    const char* name;
    std::function<void(PagedScene<>&)> press;
  };
  for (const Case& c :
       {Case{"close", [](PagedScene<>& t) { t.E()->closeButton->OnClick().Invoke(); }},
        Case{"next", [](PagedScene<>& t) { t.Next(); }},
        Case{"swipe", [](PagedScene<>& t) { t.Drag(-50, 0); }}}) {
    SCOPED_TRACE(c.name);
    PagedScene<> t;
    auto destroy = [&t] { eng::DestroyImmediate(t.popup->GetSceneObject()); };
    t.popup->SetOnCloseButtonPressed(destroy);
    // Callbacks add up instead of replacing each other, so this one is still waiting behind the
    // destroying one. It must not run once the popup is gone.
    t.popup->SetOnCloseButtonPressed([&t] { t.calls.push_back("after"); });
    t.popup->SetOnNextButtonPressed(destroy);
    c.press(t);
    EXPECT_FALSE(t.popup);
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "after"), 0);
    // Keeps updating without the popup, so tweens or timers left behind would get their chance to
    // touch it.
    t.Wait(0.5f);
  }
}

TEST(PaginatedPopupTest, ADismissedPopupDestroysItsView) {
  PagedScene<> s;
  s.scene.ui->DismissView(s.popup.Get());
  s.scene.Settle();
  s.Frame();
  EXPECT_FALSE(s.popup);
}

using HelpScene = PagedScene<Controller_ZVMFTUE_Help, Elements_ZVMFTUE_Help>;

TEST(HelpPopupTest, KeptOpenTheCloseBackAndDimmerWaitForTheLastPageAndStayEnabledAfter) {
  HelpScene s;
  s.popup->SetKeepOpenUntilEnd(true);
  // Page 0 is not the last of three, so the help stays locked, and a tap on the dimmer does not
  // dismiss it either.
  s.popup->ShowPage(0);
  EXPECT_FALSE(s.popup->CanBeDismissed());
  EXPECT_FALSE(s.popup->clickingDimmerDismissesView());
  s.E()->closeButton->OnClick().Invoke();
  // The press is still reported as handled while the help is locked, yet no close callback runs.
  EXPECT_TRUE(s.popup->HandleBackButtonPressed());
  s.popup->ViewDismissedByClickingDimmer();
  EXPECT_TRUE(s.calls.empty());
  // Reaching the last page once unlocks closing for good, and going back to page 0 does not lock
  // it again.
  s.popup->ShowPage(2);
  s.popup->ShowPage(0);
  EXPECT_TRUE(s.popup->CanBeDismissed()) << "the last page was shown once";
  s.popup->HandleBackButtonPressed();
  EXPECT_EQ(s.calls, (std::vector<std::string>{"close"}));
}

TEST(HelpPopupTest, FourSecondsAfterEachPageChangeTheButtonToPressFlashes) {
  HelpScene s;
  s.popup->SetKeepOpenUntilEnd(true);
  s.popup->ShowPage(0);
  // Just short of the four seconds; the 0.2 s that follow carry the countdown past them.
  s.Wait(3.9f);
  EXPECT_FALSE(s.E()->nextButtonFlasher->isFlashing());
  s.Wait(0.2f);
  EXPECT_TRUE(s.E()->nextButtonFlasher->isFlashing());
  EXPECT_FALSE(s.E()->closeButtonFlasher->isFlashing());
  s.Next();
  EXPECT_FALSE(s.E()->nextButtonFlasher->isFlashing()) << "a page change restarts the countdown";
  // Lets the fade finish, since a second press during it would be ignored and the help would stay
  // on page 1.
  s.Wait(0.5f);
  s.Next();
  s.Wait(4.1f);
  EXPECT_TRUE(s.E()->closeButtonFlasher->isFlashing())
      << "on the last page the close button flashes";
  EXPECT_FALSE(s.E()->nextButtonFlasher->isFlashing());
  // The last page has been seen, so closing is now the suggested step on earlier pages as well,
  // and the next button is no longer the one to flash.
  s.popup->ShowPage(1);
  s.Wait(4.1f);
  EXPECT_TRUE(s.E()->closeButtonFlasher->isFlashing()) << "after the last page too";
  s.scene.ui->DismissView(s.popup.Get());
  s.scene.Settle();
  // Longer than a whole countdown, so one still running after the dismissal would fire here
  // without its popup.
  s.Wait(5.0f);
}

TEST(HelpPopupTest, TheBackgroundFadesInFromClearOverAFifthOfASecond) {
  HelpScene s;
  const eng::Color end{0, 0, 0, 0.6f};
  // The end colour is taken from the colour the image had in the template.
  EXPECT_EQ(s.popup->backgroundEndColor, end);
  s.scene.ui->DismissView(s.popup.Get());
  s.scene.Settle();
  HelpScene t;
  // Called by hand to start the fade again from the beginning, so that its first colour can be
  // read before time passes.
  t.popup->ViewWillBeShown();
  EXPECT_EQ(t.popup->backgroundImage->GetColor(), (eng::Color{0, 0, 0, 0}));
  t.Frame(0.05f);  // the tween manager takes it up
  // Half of the 0.2 s, so the alpha must lie strictly between 0 and the final 0.6. The next 0.1 s
  // complete it.
  t.Frame(0.1f);
  EXPECT_GT(t.popup->backgroundImage->GetColor().a, 0.0f);
  EXPECT_LT(t.popup->backgroundImage->GetColor().a, 0.6f);
  t.Frame(0.1f);
  EXPECT_FLOAT_EQ(t.popup->backgroundImage->GetColor().a, 0.6f);
  t.Frame();
  EXPECT_EQ(t.popup->backgroundTweener, nullptr) << "it forgets itself when done";
}

}  // namespace paginated_popup_test
