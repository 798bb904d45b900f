// The tutorial's finish popup as the client ships it, on the window stack: it opens as a popup
// (the shared blocker shaded behind it, listed among the open popups), tells its opener once
// when it has entered and once when it has closed (its OK closes it), and may be closed from
// inside its own enter callback.
#include "games/session/solitaire/ui_solitaire_tutorial_finish.h"

#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "games/session/solitaire/solitaire_templates.h"
#include "games/session/solitaire/tests/solitaire_fixture.h"
#include "testing/ui_driver.h"

namespace {

using namespace solitaire_fixture;

// Registers a template whose factory wires both callbacks to counters and keeps the popup in
// built_. The two destroy flags are read when a callback runs, so a test may set them after SetUp,
// as long as that is before the Add or Remove that triggers the callback.
class SolitaireTutorialFinishTest : public SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    // The opener's callbacks are in place before the window stack enters the popup.
    Template("g-finish", "UI_Solitaire_TutorialFinish", [this] {
      eng::SceneObject* popup = G::SolitaireTemplates::TutorialFinish();
      auto* finish = popup->GetComponent<G::UI_Solitaire_TutorialFinish>();
      built_ = finish;
      // Wired inside the factory because entering happens during Add itself: a callback assigned
      // to the pointer Add returns would come too late to be counted.
      finish->OnEnterCallback = [this] {
        ++entered_;
        // This destroys the component whose OnEnter is still on the call stack. The lambda
        // survives it, because OnEnter moves the callback into a local before running it.
        if (destroyOnEnter_) eng::DestroyImmediate(built_->GetSceneObject());
      };
      finish->OnExitCallback = [this] {
        ++exited_;
        if (destroyOnExit_) eng::DestroyImmediate(built_->GetSceneObject());
      };
      return popup;
    });
    Start();
  }
  // Looks for the instantiated name first, then for the plain one. The result is null when neither
  // object is in the world or the one found has no such component.
  static TransparentInputBG* Blocker() {
    eng::SceneObject* object = eng::SceneObject::FindInWorld("TransparentInputBG(Clone)");
    if (!object) object = eng::SceneObject::FindInWorld("TransparentInputBG");
    return object ? object->GetComponent<TransparentInputBG>() : nullptr;
  }

  testing_support::UiDriver ui_{driver_};
  // Reads null once the popup is destroyed, so a test can check for destruction without touching a
  // dangling pointer.
  eng::ObjPtr<G::UI_Solitaire_TutorialFinish> built_;
  bool destroyOnEnter_ = false;
  bool destroyOnExit_ = false;
  int entered_ = 0;
  int exited_ = 0;
};

TEST_F(SolitaireTutorialFinishTest,
       OpensShadedAsAPopupAndTellsItsOpenerOnceOfEnteringAndOfClosing) {
  auto* popup =
      UIManager::Instance()->Add<G::UI_Solitaire_TutorialFinish>("g-finish", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  EXPECT_EQ(entered_, 1);
  EXPECT_EQ(exited_, 0);
  const std::vector<UIBase*> open = UIManager::Instance()->GetOpenedPopup();
  EXPECT_NE(std::find(open.begin(), open.end(), popup), open.end());
  TransparentInputBG* blocker = Blocker();
  ASSERT_NE(blocker, nullptr);
  // Being a child of this popup ties the blocker to it; merely finding a blocker in the world
  // would not.
  EXPECT_EQ(blocker->GetSceneObject()->GetTransform()->Parent(),
            popup->GetSceneObject()->GetTransform());
  ASSERT_NE(blocker->GetImage(), nullptr);
  EXPECT_GT(blocker->GetImage()->GetColor().a, 0.0f) << "shaded behind a popup";

  UIManager::Instance()->Remove(popup, true);
  driver_.Tick(2);
  EXPECT_EQ(entered_, 1);
  EXPECT_EQ(exited_, 1);
  EXPECT_FALSE(UIManager::Instance()->IsOpenedPopup());
  // Being off the popup list is not enough: the component itself must be gone.
  EXPECT_EQ(built_.Get(), nullptr);
}

TEST_F(SolitaireTutorialFinishTest, ItsOkClosesItOnceWithItsTextsShownAndTellsItsOpener) {
  auto* popup =
      UIManager::Instance()->Add<G::UI_Solitaire_TutorialFinish>("g-finish", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  eng::SceneObject* ok = ui_.Find(G::SolitaireTemplates::TutorialFinishOkName);
  ASSERT_NE(ok, nullptr);
  for (const char* name : {"Panel/Title", "Panel/Text"}) {
    eng::SceneObject* text = popup->GetSceneObject()->Find(name);
    ASSERT_NE(text, nullptr) << name;
    ASSERT_NE(text->GetComponent<eng::Label>(), nullptr) << name;
    EXPECT_FALSE(text->GetComponent<eng::Label>()->Text().empty()) << name;
  }
  EXPECT_EQ(exited_, 0);
  ASSERT_TRUE(ui_.Tap(G::SolitaireTemplates::TutorialFinishOkName));
  // The close is given frames to finish before the counts are read.
  driver_.Tick(3);
  EXPECT_EQ(entered_, 1);
  EXPECT_EQ(exited_, 1);
  EXPECT_FALSE(UIManager::Instance()->IsOpenedPopup());
  // The second tap finds no button, so the exit count checked after it must still be 1.
  EXPECT_FALSE(ui_.Tap(G::SolitaireTemplates::TutorialFinishOkName)) << "gone with the popup";
  driver_.Tick(2);
  EXPECT_EQ(exited_, 1);
}

TEST_F(SolitaireTutorialFinishTest, APopupDestroyedFromInsideItsOwnEnterOrExitCallbackIsLeftAlone) {
  struct Case {
    const char* name;
    bool onEnter;
    // How often the exit callback should have run: 0 for a popup destroyed while entering, which
    // never gets as far as closing, and 1 for one destroyed by the exit callback itself.
    int exits;
  };
  for (const Case& c : {Case{"on entering", true, 0}, Case{"on closing", false, 1}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one fixture, so the counts start again here; otherwise the second case
    // would see entered_ at 2.
    entered_ = exited_ = 0;
    destroyOnEnter_ = c.onEnter;
    destroyOnExit_ = !c.onEnter;
    auto* popup =
        UIManager::Instance()->Add<G::UI_Solitaire_TutorialFinish>("g-finish", eUILayer::BASE);
    if (c.onEnter) {
      EXPECT_EQ(popup, nullptr) << "the stack does not keep a window destroyed while it entered";
    } else {
      ASSERT_NE(popup, nullptr);
      UIManager::Instance()->Remove(popup, true);
    }
    driver_.Tick(3);
    EXPECT_EQ(built_.Get(), nullptr);
    EXPECT_EQ(entered_, 1);
    EXPECT_EQ(exited_, c.exits);
    EXPECT_FALSE(UIManager::Instance()->IsOpenedPopup());
  }
}

}  // namespace
