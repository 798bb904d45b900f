// The two-button box as the game sessions open it: texts by key, the OK action, and the
// awaited answer, which keeps the box alive while the caller lets go of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/frame_driver.h"
#include "ui/kit/manager_ui_popup.h"

namespace {

namespace K = Corvel::UIKit;

TEST(MessageBoxOkNoTest, TheAwaitedAnswerIsTheButtonPressed) {
  testing_support::FrameDriver driver;
  struct Case {
    const char* name;
    void (*press)(K::Box_UI_Message2&);
    K::eBox_UI_Message2_Result result;
    int okRuns;
  };
  const std::vector<Case> cases = {
      {"ok", [](K::Box_UI_Message2& b) { b.PressOk(); }, K::eBox_UI_Message2_Result::Ok, 1},
      {"no", [](K::Box_UI_Message2& b) { b.PressNo(); }, K::eBox_UI_Message2_Result::No, 0},
      {"close", [](K::Box_UI_Message2& b) { b.PressClose(); }, K::eBox_UI_Message2_Result::Close, 0},
      {"scene change", [](K::Box_UI_Message2&) { K::Manager_UI_Popup::CloseAll(); }, K::eBox_UI_Message2_Result::Close,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int okRuns = 0;
    auto box = K::Manager_UI_Popup::GetMessageBox2_OkNo(true);
    box->SetTitleLocalizeKey("rozed_exit_title")
        .SetMessageLocalizeKey("rozed_exit_text")
        .SetOkButtonLocalizeKey("common_yes")
        .SetNoButtonLocalizeKey("common_no")
        .SetOnOk([&] { ++okRuns; });
    EXPECT_EQ(box->TitleKey(), "rozed_exit_title");
    EXPECT_EQ(box->OkKey(), "common_yes");
    EXPECT_EQ(box->NoKey(), "common_no");
    EXPECT_TRUE(box->HasNoButton());
    EXPECT_TRUE(box->UseClose());
    auto answer = box->GetResultAsync();
    K::Box_UI_Message2* raw = box.get();
    std::weak_ptr<K::Box_UI_Message2> watch = box;
    box.reset();  // the caller only awaits
    ASSERT_FALSE(watch.expired());
    c.press(*raw);
    driver.Tick(2);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult(), c.result);
    EXPECT_EQ(okRuns, c.okRuns);
    EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
  }
}

}  // namespace
