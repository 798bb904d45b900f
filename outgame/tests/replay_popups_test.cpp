// The replay question and the winners' tip on the window stack: Ok only from the replay
// button, a template without a score text, a tip without parameters, the winner's name, the
// back key, and a replay question destroyed while its caller waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "outgame/outgame_popup_templates.h"
#include "outgame/replay_popups.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace replay_popups_test {

namespace S = Corvel::Shared;
using Corvel::UI::Popup::Popup_UI_Common_Replay;
using Corvel::UI::Popup::Popup_UI_Common_Winners_Tip;
using Result = Corvel::UIKit::eBox_UI_Message2_Result;

// The result is shared between this coroutine and the test, and the pointer is taken by value, so
// the place written to stays alive however long the wait lasts.
eng::task::Task<void> AwaitResult(Popup_UI_Common_Replay* popup, std::shared_ptr<Result> out) {
  *out = co_await popup->GetResultAsync();
}

class ReplayPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // ScoreText is wired but Score is left unset, so SetScore in the test has to cope with a
    // missing label.
    Template("g-replay", "Popup_UI_Common_Replay", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Replay");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Common_Replay>();
      popup->Title = eng::SceneObject::Create("Title", root)->AddComponent<eng::Label>();
      popup->ScoreText = eng::SceneObject::Create("ScoreText", root)->AddComponent<eng::Label>();
      return root;  // no Score text
    });
    Template("g-tip", "Popup_UI_Common_Winners_Tip", [] {
      eng::SceneObject* root = Corvel::Outgame::Templates::WinnersTipPopup();
      auto* popup = root->GetComponent<Popup_UI_Common_Winners_Tip>();
      // The labels start with a visible text, so an empty label in the test proves that the popup
      // cleared it and not that it was never filled.
      for (auto* field : {&popup->TipText, &popup->NicknameText, &popup->SubText})
        (*field)->SetText("template");
      return root;
    });
    Start();
  }
  // Opens the question and starts waiting for its answer before the test presses anything. The
  // result begins as None and changes only when the wait ends with another value. The popup comes
  // back through the reference, for the caller to check against null.
  std::shared_ptr<Result> Ask(Popup_UI_Common_Replay*& popup) {
    popup = UIManager::Instance()->Add<Popup_UI_Common_Replay>("g-replay", eUILayer::BASE);
    auto result = std::make_shared<Result>(Result::None);
    eng::task::Forget(AwaitResult(popup, result));
    return result;
  }
};

// Each case opens its own question and ends it in one way. Only replay may give Ok; closing gives
// Close, and destroying the popup leaves None.
TEST_F(ReplayPopupsTest, OnlyTheReplayButtonAnswersOk) {
  struct Case {
    const char* name;
    int press;  // 0 replay, 1 close, 2 destroyed
    Result result;
  };
  const Case cases[] = {
      {"replay", 0, Result::Ok}, {"close", 1, Result::Close}, {"destroyed", 2, Result::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Popup_UI_Common_Replay* popup = nullptr;
    auto result = Ask(popup);
    ASSERT_NE(popup, nullptr);
    popup->SetTitle("replay_popup_title");
    popup->SetScore("1,234");  // the template has no score text
    popup->SetScoreText("replay_popup_score");
    EXPECT_EQ(popup->Title->Text(), "replay_popup_title");
    if (c.press == 0) popup->OnClickReplay();
    if (c.press == 1) popup->OnClickClose();
    // Destroys the popup while AwaitResult is still waiting on it. The pointer must not be used
    // after this, so what follows reads only the shared result.
    if (c.press == 2) eng::DestroyImmediate(popup->GetSceneObject());
    // The waiting coroutine gets a few frames to resume and store its result before it is
    // compared.
    driver_.Tick(4);
    EXPECT_EQ(*result, c.result);
  }
}

// Opens the tip twice: without parameters all three labels must be emptied, and with them each
// label takes its own value, the name coming from the profile's nickname.
TEST_F(ReplayPopupsTest, ATipShowsItsTextsAndTheWinnersName) {
  auto* empty = UIManager::Instance()->Add<Popup_UI_Common_Winners_Tip>("g-tip", eUILayer::BASE);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->TipText->Text(), "");
  EXPECT_EQ(empty->SubText->Text(), "");
  EXPECT_EQ(empty->NicknameText->Text(), "") << "no name without a profile";
  // The first tip is removed at once, so the lookup at the end cannot find it in place of the
  // second one.
  eng::DestroyImmediate(empty->GetSceneObject());

  auto profile = std::make_shared<S::Profile_User>();
  profile->nickname = rt::NStr(std::string("Ace"));
  UIParams params;
  params.Set("TipText", std::string("Keep your dice"));
  params.Set("SubText", std::string("Play the bonus"));
  params.Set("Profile", profile);
  eng::ObjPtr<Popup_UI_Common_Winners_Tip> tip(
      UIManager::Instance()->Add<Popup_UI_Common_Winners_Tip>("g-tip", eUILayer::BASE, &params));
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->TipText->Text(), "Keep your dice");
  EXPECT_EQ(tip->SubText->Text(), "Play the bonus");
  EXPECT_EQ(tip->NicknameText->Text(), "Ace");
  // The back key must close the tip; after a few frames the layer no longer holds one.
  tip->OnBackButton();
  driver_.Tick(3);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Common_Winners_Tip>(eUILayer::BASE), nullptr);
}

}  // namespace replay_popups_test
