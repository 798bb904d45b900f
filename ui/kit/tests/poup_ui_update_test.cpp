// The update box: a required one offers only OK, an optional one No and the close button too;
// neither is closed by the back key.
#include "ui/kit/popups/poup_ui_update.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/frame_driver.h"

namespace poup_ui_update_test {

namespace K = Corvel::UIKit;

TEST(PoupUIUpdateTest, ARequiredUpdateShowsNoNoAndNoCloseAndIgnoresTheBackKey) {
  struct Case {
    const char* name;
    bool required;
    bool hasNo;
    bool hasClose;
    const char* guid;
  };
  // One template each: the message box list reopens a kept box of a template with the
  // buttons it had.
  const std::vector<Case> cases = {{"required", true, false, false, "g-update-required"},
                                   {"optional", false, true, true, "g-update-optional"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FrameDriver driver;
    auto box = Corvel::UI::Poup_UI_Update().SetRequired(c.required).Open(c.guid);
    EXPECT_EQ(box->TemplateGuid(), c.guid);
    EXPECT_EQ(box->Layer(), eUILayer::SYSTEM);
    EXPECT_EQ(box->HasNoButton(), c.hasNo);
    EXPECT_EQ(box->UseClose(), c.hasClose);
    EXPECT_FALSE(box->PressBack());
    driver.Tick(2);
    EXPECT_TRUE(box->IsOpen()) << "the back key leaves it open";
    auto answer = box->GetResultAsync();
    box->PressOk();
    driver.Tick(2);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult(), K::eBox_UI_Message2_Result::Ok);
  }
}

}  // namespace poup_ui_update_test
