// The notice popup on the window stack: a notice without its record closes at the frame's end,
// the picture sized to its texture from a loopback server, the toggle starting from today's
// mark, the marks written at the exit (kept for other notices, none for notice id 0), and the
// shipped close button.
#include "ui/kit/popups/popup_ui_notice.h"
#include "ui/kit/popups/popup_ui_notice_templates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "foundation/core/player_prefs.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "testing/servers/loopback_http_server.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_ui_notice_window_test {

using UI::Popup::Popup_UI_Notice;
namespace S = Corvel::Shared;

// The time can be changed while the port holds the clock, which lets a test move to the next day
// between two openings. It starts at 20:00 UTC, which is 12:00 Pacific on 2025-01-01.
class Clock : public Corvel::Util::IServerClock {
 public:
  // Pacific time is the UTC time minus eight hours.
  rt::DateTime utc = rt::DateTime(2025, 1, 1, 20, 0, 0);
  rt::DateTime GetCurrentTime() override { return utc; }
  rt::DateTime GetCurrentTimePST() override { return utc.AddHours(-8); }
};

class Account : public Corvel::Util::ISignedInAccount {
 public:
  std::string AccountUlid() override { return "01ACCOUNT"; }
};

// The fixed prefix followed by the id that Account returns. The two must change together, or the
// tests would read and write a different entry than the popup.
constexpr const char* kKey = "UserInfo_NoticeNotOpen_01ACCOUNT";

// A test puts marks in place with Store, opens a notice, sets the toggle, closes it and compares
// the whole stored text. The popup takes its toggle state while opening and writes the marks while
// leaving, so Store has to come before Open and Stored after Close.
class PopupUINoticeWindowTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The notice popup as the client ships it.
    Template("g-notice", "Popup_UI_Notice", &Corvel::UI::Templates::NoticePopup);
    Start();
    driver_.SetStep(0.1);
    clock_ = std::make_shared<Clock>();
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
    Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<Account>());
  }

  // Without an address the notice has no picture, which is what most of the mark tests use.
  static S::Notice Notice(int32_t id, std::string imgUrl = {}) {
    S::Notice notice;
    notice.notice_id = id;
    notice.message = rt::NStr(std::string("Maintenance at noon"));
    notice.img_url = rt::NStr(std::move(imgUrl));
    return notice;
  }
  Popup_UI_Notice* Open(const S::Notice& notice) {
    UIParams params;
    params.Set(Popup_UI_Notice::NOTICE_DATA, notice);
    auto* popup = UIManager::Instance()->Add<Popup_UI_Notice>("g-notice", eUILayer::BASE, &params);
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  // The removal needs frames to finish. After the two ticks the mark has been written, and the
  // popup pointer must not be used any more.
  void Close(Popup_UI_Notice* popup) {
    popup->Remove();
    driver_.Tick(2);
  }
  static Popup_UI_Notice* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Notice>(eUILayer::BASE);
  }
  // A new accessor is made for each read, so the value comes from the settings and not from
  // something the test held on to.
  static std::string Stored() { return ::Util::Runtime::PlayerPrefsString(kKey, "").Value(); }
  static void Store(const std::string& text) {
    ::Util::Runtime::PlayerPrefsString(kKey, "").SetValue(text);
  }

  std::shared_ptr<Clock> clock_;
  eng::LogCapture log_;
};

TEST_F(PopupUINoticeWindowTest, ANoticeWithoutItsRecordIsLoggedAndClosesAtTheFramesEnd) {
  // No parameters are passed, so the popup finds no notice to show.
  auto* popup = UIManager::Instance()->Add<Popup_UI_Notice>("g-notice", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Error, "Notice Not DATA"));
  EXPECT_EQ(Shown(), popup) << "still open until the frame ends";
  driver_.Tick(2);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Stored(), "") << "no mark without a notice";
}

TEST_F(PopupUINoticeWindowTest, APopupWithoutItsRecordDestroyedBeforeTheFramesEndIsLeftAlone) {
  auto* popup = UIManager::Instance()->Add<Popup_UI_Notice>("g-notice", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  // The close planned for the end of the frame is still waiting when its popup is destroyed. The
  // ticks that follow give it the chance to run, and it has to cope with the missing object.
  eng::DestroyImmediate(popup->GetSceneObject());
  driver_.Tick(3);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(PopupUINoticeWindowTest, TheMessageShowsAndThePictureIsSizedToItsTexture) {
  testing_support::LoopbackHttpServer server;
  // Width and height differ, so a swapped pair or a fixed square size would not pass the check for
  // 64 by 32.
  eng::Texture2D picture(64, 32);
  const std::vector<uint8_t> png = picture.EncodeToPNG();
  // The bytes are captured by copy, so the handler has its own picture for each request.
  server.Handle("GET", "/notice.png", [png](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.body.assign(png.begin(), png.end());
    return reply;
  });
  Popup_UI_Notice* popup = Open(Notice(12, server.BaseUrl() + "/notice.png"));
  EXPECT_EQ(popup->_Description->Text(), "Maintenance at noon");
  EXPECT_TRUE(popup->_URLImg->GetSceneObject()->ActiveSelf());
  auto* rect = eng::LayoutRect::Of(popup->_URLImg->GetSceneObject());
  // The picture comes over a real socket, so the wait is limited by real time and not by frames.
  // If it runs out the loop just ends, and the size check below reports the failure.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (rect->SizeDelta().x != 64 && std::chrono::steady_clock::now() < give_up) {
    driver_.Tick();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_EQ(rect->SizeDelta(), eng::Vector2(64, 32));
  ASSERT_NE(popup->_URLImg->GetSprite(), nullptr);
  Close(popup);

  popup = Open(Notice(13));
  EXPECT_FALSE(popup->_URLImg->GetSceneObject()->ActiveSelf()) << "no picture address: hidden";
}

TEST_F(PopupUINoticeWindowTest, TheToggleStartsOnOnlyOnTheDayOfTheMark) {
  // The Pacific day is 20250101, so the mark of notice 12 is today's. The mark of 7 carries
  // another date and must come through each close unchanged.
  Store("12=20250101,7=20250102");
  Popup_UI_Notice* popup = Open(Notice(12));
  EXPECT_TRUE(popup->_Toggle->IsOn()) << "marked today";
  Close(popup);
  EXPECT_EQ(Stored(), "12=20250101,7=20250102") << "kept while ticked";

  clock_->utc = clock_->utc.AddDays(1);  // Pacific 2025-01-02
  popup = Open(Notice(12));
  EXPECT_FALSE(popup->_Toggle->IsOn()) << "an old mark";
  Close(popup);
  EXPECT_EQ(Stored(), "7=20250102") << "closed unticked: its mark goes, the others stay";
}

TEST_F(PopupUINoticeWindowTest, TickingStoresTodayAndNoticeZeroStoresNothing) {
  Store("7=20250102");
  Popup_UI_Notice* popup = Open(Notice(12));
  EXPECT_FALSE(popup->_Toggle->IsOn());
  // Opened without a mark, the toggle is off, so this change alone accounts for the new entry,
  // dated by the Pacific day.
  popup->_Toggle->SetIsOn(true);
  Close(popup);
  EXPECT_EQ(Stored(), "7=20250102,12=20250101") << "a new mark goes after the stored ones";

  Store("");
  // Ticked like the notice before it, so it is the id 0 that keeps the mark from being stored.
  popup = Open(Notice(0));
  popup->_Toggle->SetIsOn(true);
  Close(popup);
  EXPECT_EQ(Stored(), "");
}

TEST_F(PopupUINoticeWindowTest, MarksAreWrittenBackInTheOrderTheyWereFirstStored) {
  struct Case {
    const char* stored;
    int32_t id;
    bool tick;
    const char* written;
  };
  // Ticking 7 changes its date in place, unticking 12 removes its entry, and the unknown id 5 goes
  // to the end. In the last case notice 4 has no mark to remove, but the text is still written
  // anew: the two entries of 9 become one, at the first one's place with the later one's date.
  const Case cases[] = {
      {"12=20241231,7=20250102,3=20241230", 7, true, "12=20241231,7=20250101,3=20241230"},
      {"12=20241231,7=20250102,3=20241230", 12, false, "7=20250102,3=20241230"},
      {"12=20241231,7=20250102", 5, true, "12=20241231,7=20250102,5=20250101"},
      {"9=20241229,2=20241231,9=20241230", 4, false, "9=20241230,2=20241231"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Store(c.stored);
    Popup_UI_Notice* popup = Open(Notice(c.id));
    // Set in both directions, so the result does not depend on the state in which the popup
    // opened.
    popup->_Toggle->SetIsOn(c.tick);
    Close(popup);
    EXPECT_EQ(Stored(), c.written);
  }
}

TEST_F(PopupUINoticeWindowTest, ARemovalCallbackDestroyingThePopupStillStoresItsMark) {
  Store("7=20250102");
  Popup_UI_Notice* popup = Open(Notice(12));
  popup->_Toggle->SetIsOn(true);
  // This handle can be asked whether its object is alive after the destruction, which the plain
  // popup pointer cannot.
  const eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
  // The callback destroys the popup in the middle of its own removal. The mark must be stored all
  // the same, so writing it cannot depend on the popup outliving this callback.
  popup->Remove([object] { eng::DestroyImmediate(object.Get()); });
  driver_.Tick(2);
  EXPECT_FALSE(object.IsAlive());
  EXPECT_EQ(Stored(), "7=20250102,12=20250101");
}

TEST_F(PopupUINoticeWindowTest, TheBackKeyClosesTheNotice) {
  Popup_UI_Notice* popup = Open(Notice(12));
  EXPECT_TRUE(popup->OnBackButton());
  driver_.Tick(2);
  EXPECT_EQ(Shown(), nullptr);
}

// The shipped close button closes the notice from inside its own press, and the ticked toggle's
// mark is stored.
TEST_F(PopupUINoticeWindowTest, TheShippedCloseButtonClosesTheNoticeAndStoresItsMark) {
  Store("");
  Popup_UI_Notice* popup = Open(Notice(12));
  // The parts are found by their names in the shipped template, so renaming one of them there
  // breaks this test. The press goes through the button itself and not through a call to Remove.
  eng::SceneObject* root = popup->GetSceneObject();
  root->FindChild("Toggle_NotToday")->GetComponent<eng::Toggle>()->SetIsOn(true);
  root->FindChild("Button_Notice_Close")->GetComponent<eng::Button>()->Press();
  driver_.Tick(2);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Stored(), "12=20250101");
}

}  // namespace popup_ui_notice_window_test
