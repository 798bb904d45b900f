// The tutorial's finish popup on the window stack: it opens as a popup (the shared blocker
// shaded behind it, listed among the open popups), tells its opener once when it has entered
// and once when it has closed, and may be closed from inside its own enter callback.
#include "games/session/solitaire/ui_solitaire_tutorial_finish.h"

#include <gtest/gtest.h>

#include "games/session/solitaire/tests/solitaire_fixture.h"

namespace {

using namespace solitaire_fixture;

class SolitaireTutorialFinishTest : public SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    // The opener's callbacks are in place before the window stack enters the popup.
    Template("g-finish", "UI_Solitaire_TutorialFinish", [this] {
      eng::SceneObject* popup = eng::SceneObject::Create("UI_Solitaire_TutorialFinish");
      popup->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                        {0, 0});
      auto* finish = popup->AddComponent<G::UI_Solitaire_TutorialFinish>();
      built_ = finish;
      finish->OnEnterCallback = [this] {
        ++entered_;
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
  static TransparentInputBG* Blocker() {
    eng::SceneObject* object = eng::SceneObject::FindInWorld("TransparentInputBG(Clone)");
    if (!object) object = eng::SceneObject::FindInWorld("TransparentInputBG");
    return object ? object->GetComponent<TransparentInputBG>() : nullptr;
  }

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
  EXPECT_EQ(blocker->GetSceneObject()->GetTransform()->Parent(),
            popup->GetSceneObject()->GetTransform());
  ASSERT_NE(blocker->GetImage(), nullptr);
  EXPECT_GT(blocker->GetImage()->GetColor().a, 0.0f) << "shaded behind a popup";

  UIManager::Instance()->Remove(popup, true);
  driver_.Tick(2);
  EXPECT_EQ(entered_, 1);
  EXPECT_EQ(exited_, 1);
  EXPECT_FALSE(UIManager::Instance()->IsOpenedPopup());
  EXPECT_EQ(built_.Get(), nullptr);
}

TEST_F(SolitaireTutorialFinishTest, APopupDestroyedFromInsideItsOwnEnterOrExitCallbackIsLeftAlone) {
  struct Case {
    const char* name;
    bool onEnter;
    int exits;
  };
  for (const Case& c : {Case{"on entering", true, 0}, Case{"on closing", false, 1}}) {
    SCOPED_TRACE(c.name);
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
