// The awaitable error box of a message key: what it shows whatever button text or layer is
// passed, its close button, its callbacks, and an await that ends only once the box has gone.
#include "ui/kit/error_message_box.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/sound_limits.h"

namespace error_message_box_test {

namespace K = Corvel::UIKit;

// Opens error boxes through the awaitable call and follows each from its texts to the end of its
// task. The texts come from a small in-memory table, installed as the localized strings port
// before a box opens. A test fetches the single open box, presses a button or the back key, and
// then runs frames, because the task completes only in the frames after the press.
struct Strings final : Corvel::Util::ILocalizedStrings {
  std::map<std::string, std::string> texts = {{"error_popup_title", "Error"},
                                              {"error_popup_button", "Confirm"},
                                              {"login_failed_text", "Sign-in failed"},
                                              {"NOT_FOUND_ACCOUNT", "No such account"}};
  std::string GetString(std::string_view key) override {
    auto it = texts.find(std::string(key));
    // An unknown key comes back marked, "abc" as "@abc", so a missing text cannot pass for a found
    // one.
    return it != texts.end() ? it->second : "@" + std::string(key);
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

class ErrorMessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
    sound_limits::Allow();
    K::Manager_Sound::Instance().AddSound("UI_BUTTON_NEGATIVE");
  }
  void TearDown() override {
    // Boxes are closed while the strings are still installed, and none is left to be counted by
    // the next test.
    K::Manager_UI_Popup::CloseAll();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(nullptr);
  }
  // Gives null for no box and also for two or more, so a leftover box fails the test instead of
  // being mistaken for the new one.
  static K::Box_UI_Message2Core* OnlyBox() {
    auto boxes = K::Manager_UI_Popup::OpenBoxes();
    return boxes.size() == 1 ? boxes.front() : nullptr;
  }
  testing_support::FrameDriver driver;
};

TEST_F(ErrorMessageBoxTest, AButtonTextOrLayerChangesNothingAndUseCloseShowsTheCloseButton) {
  struct Case {
    std::string okBtnMsg;
    eUILayer layer;
    bool useClose;
  };
  // Button text and layer differ in each case while the expected values stay the same; only the
  // close flag is carried through to the box.
  for (const Case& c : {Case{"", eUILayer::SYSTEM, true}, Case{"Retry", eUILayer::BASE, false},
                        Case{"Later", eUILayer::DEPTH_1, true}}) {
    auto wait = K::Error_Message_Box::GetErrorMessageBox_OK("login_failed_text", c.okBtnMsg,
                                                            c.layer, {}, {}, c.useClose);
    auto box = OnlyBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Layer, eUILayer::SYSTEM);
    EXPECT_EQ(box->TemplateGuid(), K::Box_UI_Message2::OkTemplate);
    EXPECT_EQ(box->TitleKey(), "error_popup_title");
    EXPECT_EQ(box->TitleText(), "Error");
    EXPECT_EQ(box->MessageText(), "Sign-in failed");
    EXPECT_EQ(box->OkKey(), "error_popup_button");
    EXPECT_EQ(box->OkText(), "Confirm");
    EXPECT_FALSE(box->HasNoButton());
    EXPECT_EQ(box->UseClose(), c.useClose);
    box->PressOk();
    // This is a plain pointer and the box goes away in the frames below, so it is dropped before
    // they run.
    box = nullptr;
    driver.Tick(2);
    EXPECT_TRUE(wait.IsCompleted());
  }
}

TEST_F(ErrorMessageBoxTest, TheAwaitEndsOnlyAfterTheBoxHasGone) {
  std::vector<std::string> seen;
  // The log is a parameter and not a capture: captures live in the lambda object, which is gone
  // after this statement, while the coroutine still needs the log when it resumes.
  auto caller = [](std::vector<std::string>& log) -> eng::task::Task<void> {
    co_await K::Error_Message_Box::GetErrorMessageBox_OK("login_failed_text");
    // The open boxes are looked at in the moment of resuming; a look after the ticks could not
    // show which came first.
    log.push_back(K::Manager_UI_Popup::OpenBoxes().empty() ? "resumed, no box"
                                                           : "resumed, box still up");
  }(seen);
  // Frames alone must not end the wait while the box is still up.
  driver.Tick(3);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(caller.IsCompleted());
  OnlyBox()->PressOk();
  driver.Tick(2);
  EXPECT_TRUE(caller.IsCompleted());
  EXPECT_EQ(seen, std::vector<std::string>{"resumed, no box"});
}

TEST_F(ErrorMessageBoxTest, TheBackKeyRunsItsCallbackAndACallbackMayDropTheAwaitingOwner) {
  // The owner of the await is dropped from inside each callback: the await still ends.
  struct Case {
    const char* name;
    bool back;
  };
  for (const Case& c : {Case{"back key", true}, Case{"ok", false}}) {
    SCOPED_TRACE(c.name);
    // The holder exists before the task does, because the callback passed to the call needs
    // something to drop. The weak pointer shows later whether the task's holder is really gone.
    auto owner = std::make_shared<std::optional<eng::task::Task<void>>>();
    int backs = 0;
    std::weak_ptr<std::optional<eng::task::Task<void>>> weak = owner;
    owner->emplace(K::Error_Message_Box::GetErrorMessageBox_OK(
        "login_failed_text", "", eUILayer::SYSTEM,
        [&backs, &owner] {
          ++backs;
          owner.reset();
        },
        {}, true));
    auto box = OnlyBox();
    ASSERT_NE(box, nullptr);
    if (c.back) {
      EXPECT_TRUE(box->PressBack());
      EXPECT_EQ(backs, 1);
    } else {
      auto* okBox = dynamic_cast<K::Ok_UI_Message_Box_2Core*>(box);
      ASSERT_NE(okBox, nullptr);
      // Set after the box has opened, and still before the press that runs it.
      okBox->SetOnOk([&owner] { owner.reset(); });
      box->PressOk();
    }
    box = nullptr;
    driver.Tick(2);
    // Also proves for the ok case, which has no counter, that its callback ran: nothing else in
    // the loop releases the holder.
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
  }
}

// The code's name serves as the message key, here NOT_FOUND_ACCOUNT, while title and button are
// those of the key form.
TEST_F(ErrorMessageBoxTest, TheCodeFormShowsTheCodesText) {
  auto wait =
      K::Error_Message_Box::GetErrorMessageBox_OK(Corvel::Shared::ErrorCode::NOT_FOUND_ACCOUNT);
  auto box = OnlyBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TitleText(), "Error");
  EXPECT_EQ(box->OkText(), "Confirm");
  EXPECT_EQ(box->MessageText(), "No such account");
  box->PressOk();
  driver.Tick(2);
  EXPECT_TRUE(wait.IsCompleted());
}

}  // namespace error_message_box_test
