// The first-game flow's small popups and the help slideshow over a running match: views of one
// phone layout, shown through the UI manager and run frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "games/dice/screens/flow/controller_roll_mere_ftue_help.h"
#include "games/dice/screens/flow/controller_roll_mere_onboarding_popups.h"
#include "games/dice/screens/flow/slideshow_roll_mere.h"
#include "games/dice/screens/flow/template_roll_mere_popups.h"
#include "games/dice/tests/board_test_templates.h"
#include "games/dice/tests/match_test_support.h"

namespace flow_tutorial_popups_test {

using KVX::KVXLayout;
using Rollmere::GameType;

// The popups here are set up for this one layout, and the hand-built help layout carries the same
// type.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);

// Makes a child object with a LayoutRect and then the wanted component, and returns the component.
// A null parent is accepted and is used for the slideshow page, which stands alone.
template <class C>
C* Part(eng::SceneObject* parent, const std::string& name) {
  auto* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<C>();
}

class TutorialPopupsTest : public match_test_support::MatchRun {};

// Instead of checking at fixed times, the test looks at the picture after each tick and notes the
// time of a change, so both the rhythm and the order of the slides are verified.
TEST_F(TutorialPopupsTest, ASlideshowOfThreeShowsEachInTurnEveryTwoSecondsFromTwoSecondsOn) {
  auto templates = board_test_templates::Templates_Roll_Mere_Board_Test::Load();
  ASSERT_NE(templates, nullptr);
  std::vector<eng::SpritePtr> sprites;
  templates->MakeFaceDefinitions(&sprites);
  ASSERT_GE(sprites.size(), 3u);
  auto* page = Part<Rollmere::Page_Roll_Mere_Slideshow>(nullptr, "Page");
  auto* show = Part<Rollmere::Slideshow_Roll_Mere>(page->GetSceneObject(), "Slideshow");
  show->slideshowImage = Part<eng::Image>(show->GetSceneObject(), "Image");
  show->slides = {sprites[0], sprites[1], sprites[2]};
  page->slideshow = show;
  page->TryStartSlideshow();
  std::vector<std::pair<float, eng::SpritePtr>> changes;
  // Read after the start, so the first noted change is measured against whatever the image shows
  // while the slideshow waits.
  eng::SpritePtr last = show->slideshowImage->GetSprite();
  float elapsed = 0.0f;
  // The limit lies between the fourth change at 8 s and the fifth at 10 s, so exactly four changes
  // fall inside it.
  while (elapsed < 8.5f) {
    frames->Tick();
    elapsed += static_cast<float>(frames->Step());
    if (show->slideshowImage->GetSprite() != last) {
      last = show->slideshowImage->GetSprite();
      changes.emplace_back(elapsed, last);
    }
  }
  // The loop below reads four entries, so a wrong count has to end the test here.
  ASSERT_EQ(changes.size(), 4u);
  // The fourth picture is the first again: with three slides the show wraps round after the last
  // one.
  const eng::SpritePtr expected[] = {sprites[0], sprites[1], sprites[2], sprites[0]};
  for (size_t i = 0; i < 4; ++i) {
    // Changes are seen at the end of a tick, so the time can be off by a little. For i = 2 the
    // expected time is 6.0 s, and 5.89 to 6.11 s is accepted.
    EXPECT_NEAR(changes[i].first, 2.0f * static_cast<float>(i + 1), 0.11f) << i;
    EXPECT_EQ(changes[i].second, expected[i]) << i;
  }
  // The fourth change left sprites[0] showing. In the 4 s that follow, a show still running would
  // pass its changes at 10 s and 12 s and end on sprites[2].
  page->TryStopSlideshow();
  frames->TickFor(4.0);
  EXPECT_EQ(show->slideshowImage->GetSprite(), sprites[0]) << "a stopped slideshow stays";
  // A slideshow destroyed while it waits changes nothing afterwards.
  page->TryStartSlideshow();
  eng::DestroyImmediate(page->GetSceneObject());
  // Three seconds carry the run past the 2 s mark at which the destroyed slideshow would have
  // changed its picture.
  frames->TickFor(3.0);
}

class OnboardingPopupTest : public match_test_support::MatchRun {
 protected:
  // Gives a fresh popup, set up and not yet shown. A dismissed popup is destroyed, so tests make a
  // new one for a new showing and keep it in a handle that can tell when it is gone.
  Rollmere::Controller_Roll_Mere_Onboarding_Popup* MakePopup() {
    auto* templ = Rollmere::Template_Roll_Mere_Popups::BuildOnboarding()
                      ->GetComponent<Rollmere::Controller_Roll_Mere_Onboarding_Popup>();
    templ->Init(kPhonePortrait, KVXLayout());
    return templ;
  }
};

// The body containers are indexed by game type: entry 0 belongs to Standard and entry 1 to Plus.
// Checking both in both rows shows that the other type's body is switched off, not merely that the
// right one is on.
TEST_F(OnboardingPopupTest, ThePlusOnboardingShowsOnlyItsBodyAndName) {
  struct Case {
    GameType type;
    const char* title;
    bool deal;
  };
  // The rows also split the two buttons between them: Plus is left through Deal and Standard
  // through Close.
  for (const Case c : {Case{GameType::Plus, "ROLLMERE_PLUS_GAMEMODE_NAME", true},
                       Case{GameType::Standard, "ROLLMERE_DEFAULT_GAMEMODE_NAME", false}}) {
    SCOPED_TRACE(c.title);
    const eng::ObjPtr<Rollmere::Controller_Roll_Mere_Onboarding_Popup> popup(MakePopup());
    int closed = 0;
    int dealt = 0;
    popup->SetOnCloseButtonPressed([&] { ++closed; });
    popup->SetOnDealButtonPressed([&] { ++dealt; });
    // The type is given before the showing, and the title and bodies are read from the displayed
    // element afterwards.
    popup->SetGameType(c.type);
    ui->ShowView(popup.Get(), nullptr, nullptr, true, false);
    frames->Tick(3);
    auto* shown = popup->currentlyDisplayedElement();
    // The label must hold the localized text, so the key goes through the same lookup before the
    // comparison.
    EXPECT_EQ(shown->titleTMP->Text(), Loc(c.title));
    EXPECT_EQ(shown->gameTypeBodyContainers[1].container->ActiveSelf(), c.type == GameType::Plus);
    EXPECT_EQ(shown->gameTypeBodyContainers[0].container->ActiveSelf(),
              c.type == GameType::Standard);
    (c.deal ? shown->dealButton : shown->closeButton)->Press();
    frames->TickFor(1.0);
    // Both counters are checked so that a button which also fired the other one's callback would
    // be caught. The Plus row expects one deal and no close, the Standard row the reverse.
    EXPECT_EQ(dealt, c.deal ? 1 : 0);
    EXPECT_EQ(closed, c.deal ? 0 : 1);
    EXPECT_FALSE(popup) << "a dismissed onboarding popup is destroyed";
  }
}

// Both callbacks are set, so the test can tell that the back key stands for Close and does not
// start a deal.
TEST_F(OnboardingPopupTest, TheBackKeyClosesThePopupAsItsCloseButtonDoes) {
  const eng::ObjPtr<Rollmere::Controller_Roll_Mere_Onboarding_Popup> popup(MakePopup());
  int closed = 0;
  int dealt = 0;
  popup->SetOnCloseButtonPressed([&] { ++closed; });
  popup->SetOnDealButtonPressed([&] { ++dealt; });
  ui->ShowView(popup.Get(), nullptr, nullptr, true, false);
  frames->Tick(3);
  EXPECT_TRUE(ui->OnAndroidBackButtonPressed()) << "consumed: the app stays in front";
  frames->TickFor(1.0);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(dealt, 0);
  EXPECT_FALSE(popup) << "dismissed and destroyed";
}

TEST_F(OnboardingPopupTest, ADealCallbackThatDestroysThePopupEndsThere) {
  const eng::ObjPtr<Rollmere::Controller_Roll_Mere_Onboarding_Popup> popup(MakePopup());
  // The popup goes away during its own button press, so the press handling must not go on to
  // dismiss or otherwise use it once the callback returns.
  popup->SetOnDealButtonPressed([&] { eng::DestroyImmediate(popup->GetSceneObject()); });
  ui->ShowView(popup.Get(), nullptr, nullptr, true, false);
  frames->Tick(3);
  popup->currentlyDisplayedElement()->dealButton->Press();
  // A second of frames lets anything the press left pending come due while the popup no longer
  // exists.
  frames->TickFor(1.0);
  EXPECT_FALSE(popup);
}

// One popup is shown twice, so dismissing it must leave it usable. The second round would also
// expose a Continue handler attached anew at each showing, because the sound would then be counted
// twice.
TEST_F(TutorialPopupsTest, TheFlushPopupsContinuePlaysItsSoundAndClosesIt) {
  auto* templ = Rollmere::Template_Roll_Mere_Popups::BuildFlush()
                    ->GetComponent<Rollmere::Controller_Roll_Mere_FTUE_Flush>();
  templ->Init(kPhonePortrait, KVXLayout());
  const eng::ObjPtr<Rollmere::Controller_Roll_Mere_FTUE_Flush> popup(templ);
  // The sound is what gets counted below, so an unset one would make the count meaningless.
  ASSERT_TRUE(audioHooks && audioHooks->ftueContinueSound);
  for (int showing = 0; showing < 2; ++showing) {
    ui->ShowView(popup.Get());
    frames->Tick(3);
    // Unlike in the onboarding popup, the back key is swallowed here without closing anything: the
    // popup is still displayed two ticks later, and Continue is the way out.
    EXPECT_TRUE(ui->OnAndroidBackButtonPressed()) << "the back key is consumed";
    frames->Tick(2);
    EXPECT_TRUE(ui->IsViewDisplayed(popup.Get()));
    // The result is dropped on purpose. The call clears what has been recorded so far, so that the
    // count below covers the press alone and not the previous showing.
    Played();
    popup->currentlyDisplayedElement()->continueButton->Press();
    const auto played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), audioHooks->ftueContinueSound), 1);
    frames->TickFor(1.0);
    EXPECT_FALSE(ui->IsViewDisplayed(popup.Get()));
  }
}

// ---- Help popup ---------------------------------------------------------------------------------

class HelpPopupTest : public match_test_support::MatchRun {
 protected:
  // The image is placed on the button's own object as its target graphic, and Flasher later looks
  // for it there.
  static KVX::KVXTMPButton* Button(eng::SceneObject* parent, const char* name) {
    auto* object = eng::SceneObject::Create(name, parent);
    object->AddComponent<eng::LayoutRect>();
    auto* button = object->AddComponent<KVX::KVXTMPButton>();
    button->SetTargetGraphic(object->AddComponent<eng::Image>());
    return button;
  }
  // Works on a button made by Button above, since it takes the Image from the same object. Each
  // flasher gets a material of its own, so one button's flashing does not colour the other.
  static KVX::KVXImageFlasher* Flasher(KVX::KVXTMPButton* button) {
    auto* flasher = button->GetSceneObject()->AddComponent<KVX::KVXImageFlasher>();
    flasher->graphic = button->GetSceneObject()->GetComponent<eng::Image>();
    flasher->materialWithColorAdd = std::make_shared<eng::Material>();
    flasher->materialWithColorAdd->SetColor(KVX::KVXImageFlasher::COLOR_ADD_PROPERTY_NAME,
                                            eng::Color{0, 0, 0, 0});
    return flasher;
  }
  // Three pages, the middle one a slideshow of two pictures.
  void MakePopup(bool keepOpen) {
    auto templates = board_test_templates::Templates_Roll_Mere_Board_Test::Load();
    templates->MakeFaceDefinitions(&sprites);
    auto* root = eng::SceneObject::Create("Help");
    root->AddComponent<eng::LayoutRect>();
    auto* templ = root->AddComponent<Rollmere::Controller_Roll_Mere_FTUE_Help>();
    auto* layouts = eng::SceneObject::Create("Layouts", root);
    layouts->SetActive(false);
    auto* layout = Part<Rollmere::Elements_Roll_Mere_FTUE_Help>(layouts, "Phone");
    layout->_layoutType = kPhonePortrait;
    eng::SceneObject* object = layout->GetSceneObject();
    layout->closeButton = Button(object, "Close");
    layout->nextButton = Button(object, "Next");
    layout->prevButton = Button(object, "Previous");
    layout->closeButtonFlasher = Flasher(layout->closeButton.Get());
    layout->nextButtonFlasher = Flasher(layout->nextButton.Get());
    for (int i = 0; i < 3; ++i) {
      // The middle page is of the slideshow kind and the outer two are plain pages; they share one
      // list, so the popup has to handle both through their common type.
      if (i == 1) {
        auto* page = Part<Rollmere::Page_Roll_Mere_Slideshow>(object, "SlidesPage");
        page->_group = page->GetSceneObject()->AddComponent<eng::CanvasGroup>();
        auto* show = Part<Rollmere::Slideshow_Roll_Mere>(page->GetSceneObject(), "Slideshow");
        show->slideshowImage = Part<eng::Image>(show->GetSceneObject(), "Image");
        show->slides = {sprites[0], sprites[1]};
        page->slideshow = show;
        layout->pages.emplace_back(page);
        continue;
      }
      auto* page = Part<ZVM::Shell::Page_ZVM_Paginated_Popup>(object, "Page" + std::to_string(i));
      // Pages get a canvas group of their own, as the slideshow page does above.
      page->_group = page->GetSceneObject()->AddComponent<eng::CanvasGroup>();
      layout->pages.emplace_back(page);
    }
    templ->layoutPrefabs.emplace_back(layout);
    // The background hangs on the root and not on the layout, so it belongs to the popup whichever
    // layout is shown.
    templ->backgroundImage = Part<eng::Image>(root, "Background");
    // The tint is put on the template before Init, and the background test expects this same
    // colour back once the popup is up.
    templ->backgroundImage->SetColor(kTint);
    templ->Init(kPhonePortrait, KVXLayout());
    popup = templ;
    // The keep-open rule and the first page are set before the showing, so the popup comes up in
    // its starting state.
    popup->SetKeepOpenUntilEnd(keepOpen);
    popup->ShowPage(0);
    ui->ShowView(popup.Get());
    // This second lets the entrance finish; the tests count their own times from here.
    frames->TickFor(1.0);
  }
  // The popup hands out its displayed element as a more general type, so the cast is needed to
  // reach the flashers. It holds while the popup is displayed.
  Rollmere::Elements_Roll_Mere_FTUE_Help* Shown() const {
    return dynamic_cast<Rollmere::Elements_Roll_Mere_FTUE_Help*>(
        popup->currentlyDisplayedElement());
  }
  bool CloseTakesTaps() const { return Shown()->closeButton->Interactable(); }
  bool NextFlashing() const { return Shown()->nextButtonFlasher->isFlashing(); }
  bool CloseFlashing() const { return Shown()->closeButtonFlasher->isFlashing(); }
  // Reads the slideshow page by its index and not as the current page, so the picture can be
  // watched while another page is in front.
  eng::SpritePtr Slide() const {
    auto* page = dynamic_cast<Rollmere::Page_Roll_Mere_Slideshow*>(Shown()->GetPages()[1].Get());
    return page->slideshow->slideshowImage->GetSprite();
  }
  // The half second for the page turn already counts towards the waits on the new page, which the
  // timed tests have to include in their sums.
  void Next() {
    Shown()->nextButton->Press();
    frames->TickFor(0.5);
  }

  // The four components all differ, so a mixed-up channel or a lost alpha would show in the
  // comparison.
  static constexpr eng::Color kTint{0.1f, 0.2f, 0.3f, 0.6f};
  std::vector<eng::SpritePtr> sprites;
  eng::ObjPtr<Rollmere::Controller_Roll_Mere_FTUE_Help> popup;
};

// Walks through the three pages with Close locked until the last one. The flash timer starts again
// at a page turn, and the button that flashes is the one that leads on: Next on the middle page,
// Close on the last.
TEST_F(HelpPopupTest, WithKeepOpenCloseWaitsForTheLastPageAndIdlePagesFlashTheirWayOn) {
  MakePopup(true);
  EXPECT_FALSE(CloseTakesTaps());
  Next();
  EXPECT_FALSE(CloseTakesTaps());
  EXPECT_FALSE(NextFlashing());
  // Together with the 0.5 s inside Next this makes 3.8 s on the page, just short of the 4 s wait.
  // The further 0.5 s below brings it to 4.3 s, and the flash must be on.
  frames->TickFor(3.3);
  EXPECT_FALSE(NextFlashing()) << "the flash waits 4 s";
  frames->TickFor(0.5);
  EXPECT_TRUE(NextFlashing());
  EXPECT_FALSE(CloseFlashing());
  Next();
  EXPECT_TRUE(CloseTakesTaps());
  EXPECT_FALSE(NextFlashing()) << "a page turn stops the flash";
  // With the turn's own 0.5 s the last page has been idle for 4.5 s, so its flash is due.
  frames->TickFor(4.0);
  EXPECT_TRUE(CloseFlashing());
  EXPECT_FALSE(NextFlashing());
  // Going back shows that the unlocking is remembered and not worked out from the current page.
  Shown()->prevButton->Press();
  frames->TickFor(0.5);
  EXPECT_TRUE(CloseTakesTaps()) << "once reached, the last page keeps Close open";
}

TEST_F(HelpPopupTest, WithoutKeepOpenCloseIsOpenAndNothingFlashes) {
  MakePopup(false);
  EXPECT_TRUE(CloseTakesTaps());
  // Five seconds on the first page and again on the second both exceed the 4 s flash wait, so the
  // silence comes from the missing keep-open rule and not from too short a wait.
  frames->TickFor(5.0);
  Next();
  frames->TickFor(5.0);
  EXPECT_FALSE(NextFlashing());
  EXPECT_FALSE(CloseFlashing());
}

// The background starts clear and is tinted once the popup is shown, however short the
// popup's own entrance.
TEST_F(HelpPopupTest, TheBackgroundIsTintedOnceThePopupIsShown) {
  MakePopup(false);
  EXPECT_EQ(popup->backgroundImage->GetColor(), kTint);
  ui->DismissViewImmediately(popup.Get());
  frames->Tick(2);
  // The second half builds another popup into the same handle, so the first must be gone before
  // that.
  ASSERT_FALSE(popup) << "the popup goes when dismissed";
  MakePopup(false);
  EXPECT_EQ(popup->backgroundImage->GetColor(), kTint) << "a second showing too";
}

TEST_F(HelpPopupTest, ASlideshowPageRunsOnlyWhileItIsTheCurrentPage) {
  MakePopup(false);
  // The picture before any slide has been set; it serves as the reference for a slideshow that has
  // not begun.
  const eng::SpritePtr before = Slide();
  // Longer than the 2 s to a first change, so a slideshow running behind the first page would have
  // given itself away.
  frames->TickFor(2.5);
  EXPECT_EQ(Slide(), before) << "not the current page";
  Next();
  // With the 0.5 s of the page turn this is about 2.6 s on the page: the change at 2 s has
  // happened and the one at 4 s has not. The next wait leads to 4.6 s and the second slide.
  frames->TickFor(2.1);
  EXPECT_EQ(Slide(), sprites[0]);
  frames->TickFor(2.0);
  EXPECT_EQ(Slide(), sprites[1]);
  Next();
  frames->TickFor(4.0);
  EXPECT_EQ(Slide(), sprites[1]) << "left behind, it stops";
}

}  // namespace flow_tutorial_popups_test
