/*
 * Drives the UI kit's message boxes and busy indicator, both through network requests and
 * directly. The request tests set up a server reply, start a call and tick frames until its task
 * completes, with the polling lambda playing the user who reads and answers each open box. The
 * direct tests call the managers themselves to check how boxes are answered and how indicator
 * entries are held, ranked and expired. Boxes and indicator entries are reached through static
 * managers, so tests finish by checking that nothing is left open or shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"

namespace {

namespace K = Corvel::UIKit;
namespace N = Corvel::Client::Network;
namespace S = Corvel::Shared;
using wrapper_testing::kSpecialOffers;

class UiKitWrapperTest : public wrapper_testing::WrapperFixture {
 protected:
  // Runs before each test body, so the kit's ports are registered by the time a request starts.
  UiKitWrapperTest() { K::RegisterNetworkPorts(); }
};

TEST_F(UiKitWrapperTest, AFailedCallShowsItsBoxThroughTheKitAndTheIndicatorWhileItRuns) {
  Connected();
  Fail(kSpecialOffers, 20);  // the kick code: one attempt, close button hidden
  auto task = N::Wrapper_Magic_Onion_Service::Request<S::special_product_list>(
      [] {
        return N::Wrapper_Magic_Onion_Service::Instance()
            ->GetShopService()
            ->GetSpecialProductList();
      },
      nullptr, N::Block_IndicatorType::Default, "GetSpecialProductList");
  // The indicator and the box exist just for part of the request, so their state is gathered on
  // each poll and judged after the task ends.
  bool indicatorSeen = false;
  std::vector<std::string> shown;
  bool closeShown = true;
  EXPECT_TRUE(driver.TickUntilWithin(
      [&] {
        indicatorSeen |= K::Manager_Indicator::IsShown();
        for (auto& box : K::Manager_UI_Popup::OpenBoxes()) {
          // Title and text are recorded before any press, while the box is still unanswered.
          shown.push_back(box->TitleKey() + "|" + box->MessageText());
          closeShown = box->UseClose();
          box->PressClose();  // hidden: ignored
          box->PressOk();
        }
        return task.IsCompleted();
      },
      20.0));
  EXPECT_EQ(task.GetResult(), nullptr);
  EXPECT_TRUE(indicatorSeen);
  EXPECT_FALSE(K::Manager_Indicator::IsShown());
  // A single entry also proves that PressOk closed the box, since a box still open at the next
  // poll would be recorded again.
  EXPECT_EQ(shown, (std::vector<std::string>{"kickban_popup_title|<kickban_popup_Text>"}));
  EXPECT_FALSE(closeShown);
  EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
  EXPECT_EQ(server.RequestCount(), 1u);
}

// The server's own error codes that the wrapper answers with its error box: the box says what
// the code means, in the code's text, not just its number.
TEST_F(UiKitWrapperTest, TheErrorBoxOfAServerErrorCodeShowsTheCodesOwnText) {
  Corvel::Util::FoundationPorts::SetLocalizedStrings(
      std::make_shared<wrapper_testing::EchoStrings>());
  Connected();
  struct Case {
    S::ErrorCode code;
    const char* text;
  };
  for (const Case& c : {Case{S::ErrorCode::SERVICE_NOT_RUNNING, "<SERVICE_NOT_RUNNING>"},
                        Case{S::ErrorCode::INVALID_SESSION_KEY, "<INVALID_SESSION_KEY>"}}) {
    SCOPED_TRACE(c.text);
    // The error code travels inside the reply body, so the caller still gets a result object here,
    // unlike the failed call above, which yields null.
    Answer(kSpecialOffers, testing_support::RpcReply{0, "", wrapper_testing::OffersBody(c.code)});
    auto task = N::Wrapper_Magic_Onion_Service::Request<S::special_product_list>(
        [] {
          return N::Wrapper_Magic_Onion_Service::Instance()
              ->GetShopService()
              ->GetSpecialProductList();
        },
        nullptr, N::Block_IndicatorType::Default, "GetSpecialProductList");
    std::vector<std::string> shown;
    EXPECT_TRUE(driver.TickUntilWithin(
        [&] {
          for (auto& box : K::Manager_UI_Popup::OpenBoxes()) {
            shown.push_back(box->TitleKey() + "|" + box->MessageText() + "|" + box->OkKey());
            box->PressOk();
          }
          return task.IsCompleted();
        },
        20.0));
    ASSERT_NE(task.GetResult(), nullptr);
    EXPECT_EQ(task.GetResult()->errorCode, c.code);
    // Title and button are compared as keys, the message as resolved text: SERVICE_NOT_RUNNING
    // gives "error_popup_title|<SERVICE_NOT_RUNNING>|error_popup_button".
    EXPECT_EQ(shown, (std::vector<std::string>{std::string("error_popup_title|") + c.text +
                                               "|error_popup_button"}));
  }
}

TEST(UiKitMessageBox, AnActionThatDestroysItsOwnBoxFinishesSafelyAndKeepsItsAnswer) {
  struct Case {
    const char* name;
    bool pressOk;
  };
  for (const Case& c : {Case{"ok", true}, Case{"close", false}}) {
    SCOPED_TRACE(c.name);
    testing_support::FrameDriver driver;
    eng::ObjPtr<K::Ok_UI_Message_Box_2> box =
        K::Manager_UI_Popup::GetErrorMessageBox_OK("login_failed_text");
    // Taken before the press because box is empty afterwards, while the answer must still be
    // readable.
    auto result = box->Result();
    int runs = 0;
    // The action clears the boxes and destroys its own box's object.
    auto release = [&] {
      // Both buttons share this action, so if CloseAll answered the box again from inside it, runs
      // would reach 2.
      ++runs;
      K::Manager_UI_Popup::CloseAll();
      // CloseAll may already have destroyed the object, in which case box tests false and must not
      // be dereferenced.
      if (box) eng::DestroyImmediate(box->GetSceneObject());
    };
    box->SetOkAction(release).SetCloseAction(release);
    c.pressOk ? box->PressOk() : box->PressClose();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(box);
    driver.Tick(2);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.GetResult(), c.pressOk ? K::PopupResult::Ok : K::PopupResult::Close);
    EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
  }
}

TEST(UiKitMessageBox, ErrorBoxByKeyShowsItsTextsAndAnswersOnce) {
  Corvel::Util::FoundationPorts::SetLocalizedStrings(
      std::make_shared<wrapper_testing::EchoStrings>());
  auto box = K::Manager_UI_Popup::GetErrorMessageBox_OK("login_failed_text");
  EXPECT_EQ(box->TitleKey(), "error_popup_title");
  EXPECT_EQ(box->OkKey(), "error_popup_button");
  EXPECT_EQ(box->MessageText(), "<login_failed_text>");
  int oks = 0;
  box->SetOkAction([&] { ++oks; });
  box->PressOk();
  // The second press hits an answered box and must not run the action again, so oks stays 1.
  box->PressOk();
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(box->IsOpen());
}

TEST(UiKitIndicator, EntriesComeAndGoExactlyAndTheLookFollowsTheFirstNotClean) {
  EXPECT_FALSE(K::Manager_Indicator::IsShown());
  K::Manager_Indicator::Remove(nullptr);  // an empty entry: nothing
  const auto clean = K::Manager_Indicator::Add(K::IndicatorOption::Clean(), "a");
  EXPECT_EQ(K::Manager_Indicator::Look(), K::IndicatorOption::Clean());
  {
    K::Block_Indicator dim(K::IndicatorOption::Dim(), "b");
    K::Block_Indicator icon(K::IndicatorOption::Default(), "c");
    // Entries now stand as clean "a", dim "b", default "c". The clean one is passed over although
    // it came first, and "b" wins over the later "c".
    EXPECT_EQ(K::Manager_Indicator::Look(), K::IndicatorOption::Dim());
  }
  // Leaving the scope destroyed both blocks and with them their entries, so the clean entry
  // decides the look again.
  EXPECT_EQ(K::Manager_Indicator::Look(), K::IndicatorOption::Clean());
  K::Manager_Indicator::Remove(clean);
  K::Manager_Indicator::Remove(clean);  // no longer held: nothing
  EXPECT_FALSE(K::Manager_Indicator::IsShown());
}

TEST(UiKitIndicator, AnEntryNobodyRemovesExpiresAfterTenSeconds) {
  testing_support::FrameDriver driver(0.1);
  // The returned entry is dropped, which leaves expiry as the sole way for it to go.
  K::Manager_Indicator::Add(K::IndicatorOption::Default(), "forgotten");
  const double start = eng::Time::TimeSinceStart();
  EXPECT_TRUE(driver.TickUntilWithin([] { return !K::Manager_Indicator::IsShown(); }, 12.0));
  // Expiry is noticed on a frame boundary, so the measured time may miss ten seconds by about one
  // 0.1 step; 0.11 adds a little room for rounding.
  EXPECT_NEAR(eng::Time::TimeSinceStart() - start, 10.0, 0.11);
}

}  // namespace
