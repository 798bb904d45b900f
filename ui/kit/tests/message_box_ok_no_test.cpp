// The two-button box as the game sessions open it: texts by key, the OK action, and the
// awaited answer after the box has closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/frame_driver.h"
#include "ui/kit/manager_ui_popup.h"

namespace {

namespace K = Corvel::UIKit;

// Each case opens its own box, takes the awaitable while the box is still open, then acts on it.
// The outcome is checked through both channels a caller has: the awaited result and the OK action.
TEST(MessageBoxOkNoTest, TheAwaitedAnswerIsTheButtonPressed) {
  testing_support::FrameDriver driver;
  struct Case {
    const char* name;
    void (*press)(K::No_UI_Message_Box_2_Ok&);
    K::eBox_UI_Message2_Result result;
    // How often the OK action must have run by the end: 1 for the OK press, 0 for the other ways
    // of closing.
    int okRuns;
  };
  const std::vector<Case> cases = {
      {"ok", [](K::No_UI_Message_Box_2_Ok& b) { b.PressOk(); }, K::eBox_UI_Message2_Result::Ok, 1},
      {"no", [](K::No_UI_Message_Box_2_Ok& b) { b.PressNo(); }, K::eBox_UI_Message2_Result::No, 0},
      {"close", [](K::No_UI_Message_Box_2_Ok& b) { b.PressClose(); },
       K::eBox_UI_Message2_Result::Close, 0},
      {"scene change", [](K::No_UI_Message_Box_2_Ok&) { K::Manager_UI_Popup::CloseAll(); },
       K::eBox_UI_Message2_Result::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at zero for each case. The OK action captures it by reference, so the box has to be
    // closed before the iteration ends, which the empty OpenBoxes check confirms.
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
    c.press(*box);
    EXPECT_FALSE(answer.IsCompleted()) << "the caller resumes at the next frame check";
    driver.Tick(2);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult(), c.result);
    EXPECT_EQ(okRuns, c.okRuns);
    // A box left open here would still be there when the next case opens its own.
    EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
  }
}

}  // namespace
