// The update box: a required one offers only OK, an optional one No and the close button too;
// neither is closed by the back key, and a kept box takes the buttons of its new opening.
#include "ui/kit/popups/poup_ui_update.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/frame_driver.h"

namespace poup_ui_update_test {

namespace K = Corvel::UIKit;
using Corvel::UI::Poup_UI_Update;

TEST(PoupUIUpdateTest, ARequiredUpdateShowsNoNoAndNoCloseAndIgnoresTheBackKey) {
  struct Case {
    const char* name;
    bool required;
    bool hasNo;
    bool hasClose;
  };
  testing_support::FrameDriver driver;
  Poup_UI_Update* first = nullptr;
  // One template: the kept box is opened again with the buttons of each opening.
  for (const Case& c : std::vector<Case>{{"required", true, false, false},
                                         {"optional", false, true, true},
                                         {"required again", true, false, false}}) {
    SCOPED_TRACE(c.name);
    Poup_UI_Update* box = Poup_UI_Update::Open("g-update");
    box->SetRequired(c.required);
    if (first == nullptr) first = box;
    EXPECT_EQ(box, first);
    EXPECT_EQ(box->TemplateGuid(), "g-update");
    EXPECT_EQ(box->Layer, eUILayer::SYSTEM);
    EXPECT_EQ(box->HasNoButton(), c.hasNo);
    EXPECT_EQ(box->UseClose(), c.hasClose);
    EXPECT_FALSE(box->PressBack());
    box->PressNo();  // a hidden No is not pressed
    driver.Tick(2);
    ASSERT_EQ(box->IsOpen(), c.required)
        << "the back key leaves it open; an optional one closes on No";
    if (!c.required) {
      EXPECT_EQ(box->CurrentResult(), K::eBox_UI_Message2_Result::No);
      continue;
    }
    auto answer = box->GetResultAsync();
    box->PressOk();
    driver.Tick(2);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult(), K::eBox_UI_Message2_Result::Ok);
  }
}

}  // namespace poup_ui_update_test
