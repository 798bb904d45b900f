// The rate-us popups through the window stack and the loopback game server: the rating
// popup's one report per tap run, its reward collection, the store callback and the in-app
// review whatever the answer, the rating offered again when the review cannot be shown; the
// feedback form's mandatory text, its thank-you and its refusal; popups destroyed while their
// call is out.
#include "account/rate_us/rate_us_popups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/rate_us/rate_us_templates.h"
#include "engine/core/log.h"
#include "engine/sdk/store_review_sdk.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace rate_us_popups_test {

using Corvel::Account::Popup_UI_Rate_Us_CS;
using Corvel::Account::Popup_UI_Rate_Us_Open;
using eng::sdk::StoreReviewSdk;
namespace S = Corvel::Shared;

// These names are used both to script the server's answers and to look up the requests it
// received.
constexpr const char* kRate = "ILobbyService/SetRateUs";
constexpr const char* kHelp = "ILobbyService/HelpUsImprove";

eng::Label* AddLabel(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

// Opens the popups from their real templates against a scripted server. The callbacks given to a
// popup capture the fixture and only count, so a test can tell which exits of a flow were taken.
class RateUsTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    // The ids given here are the ones OpenRate and OpenForm open by, so the two must stay in step.
    Template("g-rate", "Popup_UI_Rate_Us_Open", &Corvel::Account::Templates::RateUsOpenPopup);
    Template("g-cs", "Popup_UI_Rate_Us_CS", &Corvel::Account::Templates::RateUsCsPopup);
    Start();
    Connect();
  }
  // Popups still open hold callbacks that capture this fixture, so they are closed while it
  // exists.
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }

  Popup_UI_Rate_Us_Open* OpenRate() {
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Rate_Us_Open>("g-rate", eUILayer::BASE, nullptr);
    popup->SetOnOpenStore([this] { ++storeCalls_; })
        .SetRateUsProcess([this]() -> eng::task::Task<void> {
          ++offeredAgain_;
          co_return;
        });
    driver_.Tick();
    return popup;
  }
  Popup_UI_Rate_Us_CS* OpenForm() {
    auto* popup = UIManager::Instance()->Add<Popup_UI_Rate_Us_CS>("g-cs", eUILayer::BASE, nullptr);
    popup->SetOnSubmit([this] { ++submitted_; });
    driver_.Tick();
    return popup;
  }
  // Searches all entries the capture holds, so in a looped test a line from an earlier case
  // matches too.
  bool Logged(const std::string& text) const {
    for (const auto& entry : log_.Entries()) {
      if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // A destroyed popup and one that is merely no longer open both count as closed. Tests take the
  // object pointer before tapping, because a raw pointer could dangle by the time this is asked.
  static bool Closed(const eng::ObjPtr<Corvel::UIKit::UICorvelPopup>& popup) {
    return !popup || !popup->IsOpened();
  }

  int storeCalls_ = 0;
  int offeredAgain_ = 0;
  int submitted_ = 0;
  eng::LogCapture log_;
};

TEST_F(RateUsTest, ADoubleTapReportsOnceAndASuccessWithoutRewardsCollectsNothing) {
  // A default answer counts as a success and carries no rewards.
  Answer(kRate, S::Reward_Rate());
  auto* popup = OpenRate();
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->_textGameName.GetText().find("lobby_rate2_popup_text"), std::string::npos);
  eng::ObjPtr<Corvel::UIKit::UICorvelPopup> held(popup);
  // No tick runs between the two taps, so the second must be stopped by the flag the first one
  // raised.
  popup->OnClicked_Rate();
  popup->OnClicked_Rate();
  // Waits for both, because the review is detached from the popup and may finish after it has
  // closed.
  ASSERT_TRUE(TickUntil([&] { return Closed(held) && StoreReviewSdk::Shown() == 1; }));
  EXPECT_EQ(Requests(kRate).size(), 1u);
  EXPECT_EQ(storeCalls_, 1);
  EXPECT_TRUE(Logged("S_BONUSHIT"));
  EXPECT_TRUE(outgame_->calls.empty());
  EXPECT_TRUE(Logged("in-app review success"));
  EXPECT_EQ(offeredAgain_, 0);
}

TEST_F(RateUsTest, ARewardedRatingIsCollectedInSequence) {
  S::Reward_Rate rewarded;
  S::ItemTypeValue gem;
  gem.type = S::REWARD_TYPE::GEM;
  gem.value = rt::Decimal(5);
  // One entry with the value 5: the 1 in the expected call matches the length of this list, not
  // the value.
  rewarded.rewards = rt::NList<S::ItemTypeValue>{gem};
  Answer(kRate, rewarded);
  auto* popup = OpenRate();
  eng::ObjPtr<Corvel::UIKit::UICorvelPopup> held(popup);
  popup->OnClicked_Rate();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  EXPECT_EQ(outgame_->calls, std::vector<std::string>{"Reward_Collect(1, sequential)"});
}

TEST_F(RateUsTest, ARefusedOrLostReportStillGoesToTheStoreAndCloses) {
  struct Case {
    const char* name;
    bool lost;
  };
  // The two ways to miss the success branch: an answer with an error code, and a call that fails.
  for (const Case& c : {Case{"refused", false}, Case{"lost", true}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one fixture, so the count and the recorded requests must start afresh for
    // each.
    storeCalls_ = 0;
    ClearRequests();
    if (c.lost) {
      Fail(kRate, 14);
    } else {
      S::Reward_Rate refused;
      refused.errorCode = S::ErrorCode::UNKNOWN;
      Answer(kRate, refused);
    }
    auto* popup = OpenRate();
    eng::ObjPtr<Corvel::UIKit::UICorvelPopup> held(popup);
    popup->OnClicked_Rate();
    ASSERT_TRUE(TickUntil([&] { return Closed(held); }, 60));
    EXPECT_EQ(storeCalls_, 1);
    // Checks only that a report went out and leaves the number of sends open, whereas the store
    // callback must run exactly once.
    EXPECT_FALSE(Requests(kRate).empty());
    // The log spans both cases, so a success sound in either one fails the test.
    EXPECT_FALSE(Logged("S_BONUSHIT"));
  }
}

TEST_F(RateUsTest, AReviewThatCannotBeShownOffersTheRatingAgain) {
  struct Case {
    const char* name;
    StoreReviewSdk::RequestAnswer request;
    int launchError;
    std::string line;
  };
  // Each row ends the review at a different exit: the request's error, the missing information,
  // the launch error. The lines differ, so a match cannot come from an earlier row.
  const std::vector<Case> cases = {
      {"request error", StoreReviewSdk::RequestAnswer::Error, 0, "in-app review request faile 7"},
      {"no information", StoreReviewSdk::RequestAnswer::NoInfo, 0,
       "in-app review faile playReviewInfo==null"},
      {"launch error", StoreReviewSdk::RequestAnswer::Info, 9, "in-app review launch faile 9"},
  };
  // Scripted once for all three rows, so the answer has to survive the ClearRequests in the loop.
  Answer(kRate, S::Reward_Rate());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    offeredAgain_ = 0;
    // The 7 is passed for each row but appears only in the first row's line; the launch result
    // matters only in the last row, as the others end before launching.
    StoreReviewSdk::ScriptRequest(c.request, 7);
    StoreReviewSdk::ScriptLaunch(c.launchError);
    ClearRequests();
    auto* popup = OpenRate();
    popup->OnClicked_Rate();
    // Waits for the process rather than for the popup to close, since the detached review may
    // still be running then.
    ASSERT_TRUE(TickUntil([&] { return offeredAgain_ == 1; }));
    EXPECT_TRUE(Logged(c.line));
    // Offering again sends nothing until a tap.
    EXPECT_EQ(Requests(kRate).size(), 1u);
  }
}

TEST_F(RateUsTest, APopupDestroyedWhileItsReportIsOutEndsCleanly) {
  Answer(kRate, S::Reward_Rate());
  auto* popup = OpenRate();
  popup->OnClicked_Rate();
  // Destroyed before any tick follows the tap, so the report's object pointer is already null when
  // the answer arrives.
  eng::DestroyImmediate(popup->GetSceneObject());
  // The request still arrives, because destroying the popup does not cancel the detached task.
  ASSERT_TRUE(TickUntil([&] { return !Requests(kRate).empty(); }));
  // Gives the answer time to come back; without it the zero below could pass just because nothing
  // had happened yet.
  driver_.TickFor(0.5);
  EXPECT_EQ(storeCalls_, 0);
}

TEST_F(RateUsTest, TheFeedbackFormNeedsATextAndClosesOnlyOnSuccess) {
  S::Base_Response refused;
  refused.errorCode = S::ErrorCode::UNKNOWN;
  Answer(kHelp, refused);
  auto* form = OpenForm();
  ASSERT_NE(form, nullptr);
  // OnEnter left the field empty, so this tap takes the mandatory-text path.
  form->OnClicked_Submit();
  ASSERT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
  EXPECT_EQ(boxes_, std::vector<std::string>{"<error_popup_rate_detail_mandatory>"});
  EXPECT_TRUE(Requests(kHelp).empty());

  // Whitespace is a text; a refusal keeps the form.
  boxes_.clear();
  form->_inputText.SetText("  ");
  form->OnClicked_Submit();
  form->OnClicked_Submit();  // a second tap while the text is out
  eng::ObjPtr<Corvel::UIKit::UICorvelPopup> held(form);
  // Waits for the box as well as the flag, because the flag is lowered before the error box is
  // requested.
  ASSERT_TRUE(TickUntil([&] { return !form->IsSubmitting() && !boxes_.empty(); }));
  // Two taps give one request, and the quoted argument shows that both spaces were sent untrimmed.
  EXPECT_EQ(Requests(kHelp), std::vector<std::string>{"\"  \""});
  EXPECT_TRUE(held->IsOpened());
  // The submit callback sits behind the error exit, so a refusal never reaches it.
  EXPECT_EQ(submitted_, 0);

  boxes_.clear();
  // Replaces the refusal. The same form is used again, which shows that the refusal left it able
  // to send.
  Answer(kHelp, S::Base_Response());
  form->_inputText.SetText("More tables please");
  form->OnClicked_Submit();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  // The list was cleared above, so this also proves that no error box came with the thanks.
  EXPECT_EQ(boxes_, std::vector<std::string>{"<lobby_rate4_popup_text>"});
  EXPECT_EQ(submitted_, 1);
}

}  // namespace rate_us_popups_test
