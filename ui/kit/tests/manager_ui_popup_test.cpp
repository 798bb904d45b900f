// The system layer's boxes as callers meet them: the texts shown (error codes and failures by
// build type), the answer of each way of closing, the callbacks run, the back key and the dim,
// the resets of a box opened again, the force-update store page and the help popup's opener.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/input_manager.h"
#include "foundation/util/foundation_ports.h"
#include "net/wire/rpc_exception.h"
#include "services/open_url.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/poup_ui_update.h"
#include "ui/kit/tests/sound_limits.h"

namespace {
namespace manager_ui_popup_test {

namespace K = Corvel::UIKit;
namespace S = Corvel::Shared;
using Build = K::BuildType;
using Result = K::eBox_UI_Message2_Result;

// The texts of a small table; a key without text shows "@" and the key.
struct TableStrings final : Corvel::Util::ILocalizedStrings {
  // SERVER_MAINTENANCE has no entry here and EXIST_NICKNAME has one, so the two show both outcomes
  // of an error code: the unknown-error text with the code added, or the code's own text. The
  // common_empty entry exists but is blank, which is a different case from a missing key.
  std::map<std::string, std::string> texts = {{"Unknown_Error", "Something went wrong"},
                                              {"error_popup_title", "Error"},
                                              {"error_popup_button", "Confirm"},
                                              {"EXIST_NICKNAME", "That name is taken"},
                                              {"common_yes", "Yes"},
                                              {"common_empty", ""}};
  std::string GetString(std::string_view key) override {
    // An empty key gives an empty text, not a bare "@", so a label without a key can't be mistaken
    // for a missing text.
    if (key.empty()) return {};
    auto it = texts.find(std::string(key));
    return it != texts.end() ? it->second : "@" + std::string(key);
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// The popup manager, the sounds and the ports are reached through statics, so what one test leaves
// there would be seen by the next. SetUp installs the texts and the sound, and TearDown closes the
// boxes and takes the ports out again.
class ManagerUIPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<TableStrings>());
    // The boxes' sounds are effects, which play only within the constant table's limits.
    sound_limits::Allow();
    // This is the sound HeardBack looks for in the request log; the cases below expect it when the
    // back key or the dim closes a box.
    K::Manager_Sound::Instance().AddSound("UI_BUTTON_NEGATIVE");
  }
  void TearDown() override {
    K::Manager_UI_Popup::CloseAll();
    K::Manager_UI_Popup::SetHelpPopupPort(nullptr);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(nullptr);
  }
  // The length of the request log serves as a bookmark: a test takes it before an action and hands
  // it to HeardBack afterwards.
  static size_t Sounds() { return K::Manager_Sound::Instance().Requests().size(); }
  static bool HeardBack(size_t since) {
    const auto& requests = K::Manager_Sound::Instance().Requests();
    // Starting at the bookmark leaves out earlier requests. With 3 entries logged before a press,
    // only index 3 and later count.
    for (size_t i = since; i < requests.size(); ++i) {
      if (requests[i] == "play UI_BUTTON_NEGATIVE") return true;
    }
    return false;
  }
  // Awaiting routines resume on its ticks, so tests tick before they check a result. As a fixture
  // member it is destroyed only after TearDown has run.
  testing_support::FrameDriver driver;
};

// SERVER_MAINTENANCE has the number 30 and no text, so a Live build adds "(30)" to the
// unknown-error text while QA and Development add the name. EXIST_NICKNAME has a text and shows it
// without any code. 9999 matches no named code, so even QA can only show the number.
TEST_F(ManagerUIPopupTest, AnErrorCodeShowsItsTextOrTheUnknownErrorTextWithTheCodeByBuild) {
  struct Case {
    S::ErrorCode code;
    Build build;
    const char* text;
  };
  for (const Case& c :
       {Case{S::ErrorCode::SERVER_MAINTENANCE, Build::Live, "Something went wrong(30)"},
        Case{S::ErrorCode::SERVER_MAINTENANCE, Build::QA,
             "Something went wrong(SERVER_MAINTENANCE)"},
        Case{S::ErrorCode::SERVER_MAINTENANCE, Build::Development,
             "Something went wrong(SERVER_MAINTENANCE)"},
        Case{S::ErrorCode::EXIST_NICKNAME, Build::Live, "That name is taken"},
        Case{static_cast<S::ErrorCode>(9999), Build::QA, "Something went wrong(9999)"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(K::Manager_UI_Popup::GetErrorMessage(c.code, c.build), c.text);
  }
  EXPECT_EQ(K::Manager_UI_Popup::GetErrorMessageKey(S::ErrorCode::SERVER_MAINTENANCE),
            "SERVER_MAINTENANCE");
  EXPECT_EQ(K::Manager_UI_Popup::GetErrorMessageKey(static_cast<S::ErrorCode>(9999)), "9999");
}

TEST_F(ManagerUIPopupTest, ErrorBoxesOpenOnTheSystemLayerWithTheErrorTitleAndButton) {
  // Both overloads are asked for the BASE layer, yet the checks below expect SYSTEM: an error box
  // does not follow the layer passed in.
  auto byCode =
      K::Manager_UI_Popup::GetErrorMessageBox_OK(S::ErrorCode::EXIST_NICKNAME, eUILayer::BASE);
  auto byKey =
      K::Manager_UI_Popup::GetErrorMessageBox_OK("EXIST_NICKNAME", "ignored", eUILayer::BASE);
  for (const auto& box : {byCode, byKey}) {
    EXPECT_EQ(box->Layer, eUILayer::SYSTEM);
    EXPECT_EQ(box->TitleText(), "Error");
    EXPECT_EQ(box->MessageText(), "That name is taken");
    EXPECT_EQ(box->OkText(), "Confirm");
    EXPECT_FALSE(box->HasNoButton());
    EXPECT_TRUE(box->UseClose());
  }
  // Neither box has been closed, so the second call had to make a box of its own and not take over
  // the first.
  EXPECT_EQ(K::Manager_UI_Popup::OpenBoxes().size(), 2u);
}

TEST_F(ManagerUIPopupTest,
       AFailedRemoteCallShowsTheNetworkTitleAndItsStatusOtherFailuresTheirMessageOutsideLive) {
  // Status 14 appears as its number in Live and as "Unavailable" in QA. The failure's own words,
  // "connection reset", are shown in neither build.
  const Corvel::Wire::RpcException rpc(eng::RpcStatus{14, "connection reset"});
  const rt::Exception other("disk full");
  struct Case {
    // Held as the base type, so the box has to tell a remote failure from another one by its
    // runtime type.
    const std::exception* failure;
    Build build;
    const char* title;
    const char* message;
  };
  for (const Case& c :
       {Case{&rpc, Build::Live, "System_Network_Error_Title", "Something went wrong(14)"},
        Case{&rpc, Build::QA, "System_Network_Error_Title", "Something went wrong(Unavailable)"},
        Case{&other, Build::Live, "error_popup_title", "Something went wrong"},
        Case{&other, Build::QA, "error_popup_title", "Something went wrong(disk full)"}}) {
    SCOPED_TRACE(c.message);
    auto box = K::Manager_UI_Popup::GetErrorMessageBox_OK(*c.failure, "", eUILayer::BASE, {}, {},
                                                          true, c.build);
    // The key is compared and not the shown title, because the network title has no entry in the
    // table and would read "@System_Network_Error_Title".
    EXPECT_EQ(box->TitleKey(), c.title);
    EXPECT_EQ(box->MessageText(), c.message);
    EXPECT_EQ(box->OkText(), "Confirm");
    EXPECT_EQ(box->Layer, eUILayer::SYSTEM);
    // Closing the box here keeps it from staying open through the next case.
    box->PressOk();
  }
}

// Each way of closing: the answer, the callback run (before the awaiter resumes), the sound.
TEST_F(ManagerUIPopupTest,
       EachWayOfClosingGivesItsAnswerAndRunsItsCallbackBeforeTheAwaiterResumes) {
  struct Case {
    const char* name;
    bool allowBack;
    void (*press)(K::No_UI_Message_Box_2_Ok&);
    std::optional<Result> answer;  // none: the box stays open
    const char* callback;          // the callback run, or ""
    bool negativeSound;
  };
  for (const Case& c : {
           Case{"ok", true, [](K::No_UI_Message_Box_2_Ok& b) { b.PressOk(); }, Result::Ok, "ok",
                false},
           Case{"no", true, [](K::No_UI_Message_Box_2_Ok& b) { b.PressNo(); }, Result::No, "no",
                false},
           Case{"close", true, [](K::No_UI_Message_Box_2_Ok& b) { b.PressClose(); }, Result::Close,
                "close", false},
           Case{"back", true, [](K::No_UI_Message_Box_2_Ok& b) { EXPECT_TRUE(b.PressBack()); },
                Result::Close, "back", true},
           Case{"back refused", false,
                [](K::No_UI_Message_Box_2_Ok& b) { EXPECT_FALSE(b.PressBack()); }, std::nullopt, "",
                false},
           Case{"dim", true, [](K::No_UI_Message_Box_2_Ok& b) { b.PressDim(); }, Result::Close,
                "dim", true},
       }) {
    SCOPED_TRACE(c.name);
    // The callbacks and the awaiting routine write to the same list, so their relative order can
    // be checked and not just the fact that each ran.
    std::vector<std::string> order;
    auto box = K::Manager_UI_Popup::GetMessageBox2_OkNo();
    box->SetOnOk([&] { order.push_back("ok"); })
        .SetOnNo([&] { order.push_back("no"); })
        .SetOnClose([&] { order.push_back("close"); })
        .SetOnBackButton([&] { order.push_back("back"); })
        .SetOnDim([&] { order.push_back("dim"); })
        .SetAllowBackButton(c.allowBack);
    // The lambda captures nothing and takes the box and the list as parameters. The lambda object
    // is gone at the end of this statement while its coroutine is still suspended, so captures
    // would dangle; parameters are kept in the coroutine's frame. The list is still held by
    // reference and must outlive the routine.
    auto awaiter = [](K::No_UI_Message_Box_2_Ok* b,
                      std::vector<std::string>& seen) -> eng::task::Task<Result> {
      const Result r = co_await b->GetResultAsync();
      seen.push_back("resumed");
      co_return r;
    }(box, order);
    const size_t before = Sounds();
    c.press(*box);
    driver.Tick(2);
    EXPECT_EQ(HeardBack(before), c.negativeSound);
    if (c.answer) {
      ASSERT_TRUE(awaiter.IsCompleted());
      EXPECT_EQ(awaiter.GetResult(), *c.answer);
      // The whole list is compared, so a second callback would fail the case too. Closing by the
      // back key must give exactly "back", "resumed", without "close" in between.
      EXPECT_EQ(order, (std::vector<std::string>{c.callback, "resumed"}));
      EXPECT_FALSE(box->IsOpen());
    } else {
      // A refused back key must leave no trace: no callback, no result, no sound, and the awaiter
      // still waiting.
      EXPECT_FALSE(awaiter.IsCompleted());
      EXPECT_TRUE(order.empty());
      EXPECT_TRUE(box->IsOpen());
      EXPECT_EQ(box->CurrentResult(), Result::None);
      // OK still closes the box after the refused back key, which lets the awaiter finish.
      box->PressOk();
      driver.Tick(2);  // the awaiter ends while this case's record is alive
      EXPECT_TRUE(awaiter.IsCompleted());
    }
  }
}

TEST_F(ManagerUIPopupTest, AHiddenCloseButtonLeavesTheBackKeyUnlessBackIsRefused) {
  // False hides the close button but leaves the back key allowed, and a back press answers Close
  // just as the button would have.
  auto box = K::Manager_UI_Popup::GetMessageBox2_Ok(false);
  box->PressClose();  // hidden: ignored
  EXPECT_TRUE(box->IsOpen());
  EXPECT_TRUE(box->PressBack());
  EXPECT_EQ(box->CurrentResult(), Result::Close);
}

TEST_F(ManagerUIPopupTest, TheHelpButtonCallsBackOnEveryPressAndAReusedBoxClosesOnNoAgain) {
  int helps = 0;
  auto box = K::Manager_UI_Popup::GetMessageBox2_OkHelp();
  // The address is kept to show later that the next builder hands out the same box.
  K::Box_UI_Message2Core* first = box;
  // On a help box No is the help button: it runs its callback and the box stays open. The close
  // callback must not run, neither when OK closes the box nor after the box is opened again.
  box->SetOnNo([&] { ++helps; }).SetOnClose([] {
    ADD_FAILURE() << "the earlier close callback ran";
  });
  // Both ways out are switched off on purpose, so that the checks after reopening prove they were
  // reset and didn't merely keep their defaults.
  box->SetAllowBackButton(false).SetEnableCloseButton(false);
  box->PressNo();
  box->PressNo();
  EXPECT_EQ(helps, 2);
  EXPECT_TRUE(box->IsOpen());
  // Taken while the box is still open, so the answer comes from the OK press that follows.
  auto result = box->GetResultAsync();
  box->PressOk();
  driver.Tick(2);
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_EQ(result.GetResult(), Result::Ok);
  driver.Tick(1);

  // The kept box is opened again by the two-button builder, with everything reset.
  auto again = K::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  ASSERT_EQ(again, first);
  EXPECT_EQ(again->CurrentResult(), Result::None);
  EXPECT_TRUE(again->IsBackButton());
  EXPECT_TRUE(again->UseClose());
  EXPECT_TRUE(again->NoButtonCloses());
  again->PressNo();
  EXPECT_FALSE(again->IsOpen());
  EXPECT_EQ(again->CurrentResult(), Result::No);
  EXPECT_EQ(helps, 2) << "the earlier No callback was cleared at exit";

  // An open box is never taken by the next builder.
  auto third = K::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  // The third box is still open at this point, so this call must return another one even though
  // the kind is the same.
  auto fourth = K::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  EXPECT_NE(third, fourth);
  EXPECT_TRUE(third->IsOpen());
}

TEST_F(ManagerUIPopupTest, AnEmptyOkTextKeepsTheLabelAnEmptyNoTextEmptiesIt) {
  auto box = K::Manager_UI_Popup::GetMessageBox2_OkNo();
  // "Yes" is the label the three empty settings below must leave in place. The No button has no
  // such rule: an empty text there really clears it.
  box->SetOkButtonLocalizeKey("common_yes").SetNoButtonText("Later");
  box->SetOkButtonText("");
  box->SetOkButtonLocalizeKey("common_empty");  // a key without a text keeps the label too
  box->SetOkButtonLocalizeKey("");
  EXPECT_EQ(box->OkText(), "Yes");
  box->SetNoButtonText("");
  EXPECT_EQ(box->NoText(), "");
  box->SetOkButtonText("Go");
  EXPECT_EQ(box->OkText(), "Go");
}

TEST_F(ManagerUIPopupTest, TheForceUpdateOkOpensTheApplicationsStorePage) {
  // The page is checked right after the press with no tick in between, so the delay has to be zero
  // before OK is pressed.
  Corvel::Plugins::OpenUrl::SetDelay(0);
  eng::Application::SetIdentifier("com.corvel.skill");
  // The list of opened pages is static, so pages opened earlier would otherwise count in the
  // checks.
  eng::Application::ClearOpenedURLs();
  // The plain box is the counter-check: its OK must open nothing, so the page seen further down
  // can come only from the ForceUpdate type.
  auto plain = K::Manager_UI_Popup::GetMessageBox2_Ok(true);
  plain->PressOk();
  EXPECT_TRUE(eng::Application::openedURLs().empty());
  auto box = K::Manager_UI_Popup::GetMessageBox2_Ok(false, K::TipType::ForceUpdate);
  EXPECT_FALSE(box->UseClose());
  box->PressOk();
  EXPECT_EQ(
      eng::Application::openedURLs(),
      (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.corvel.skill"}));
}

TEST_F(ManagerUIPopupTest, ABoxReleasedOrReopenedByItsOwnCallbackFinishesSafely) {
  struct Case {
    const char* name;
    void (*press)(K::No_UI_Message_Box_2_Ok&);
    bool destroy;
  };
  for (const Case& c :
       {Case{"ok", [](K::No_UI_Message_Box_2_Ok& b) { b.PressOk(); }, true},
        Case{"no", [](K::No_UI_Message_Box_2_Ok& b) { b.PressNo(); }, true},
        Case{"help",
             [](K::No_UI_Message_Box_2_Ok& b) {
               b.SetEnableCloseButton(true, false);
               b.PressNo();
             },
             true},
        Case{"back", [](K::No_UI_Message_Box_2_Ok& b) { b.PressBack(); }, true},
        Case{"ok, reopened", [](K::No_UI_Message_Box_2_Ok& b) { b.PressOk(); }, false},
        Case{"close, reopened", [](K::No_UI_Message_Box_2_Ok& b) { b.PressClose(); }, false}}) {
    SCOPED_TRACE(c.name);
    // The handle turns false once the box is destroyed, which a raw pointer could not show. The
    // release callback and the check after the press both rely on that.
    eng::ObjPtr<K::No_UI_Message_Box_2_Ok> box = K::Manager_UI_Popup::GetMessageBox2_OkNo();
    auto answer = box->GetResultAsync();
    K::No_UI_Message_Box_2_Ok* next = nullptr;
    auto release = [&] {
      // This runs inside the box's own button press. The box is closed, perhaps destroyed, and a
      // new one opened while the press is still on the call stack, so the press must not touch the
      // box's members after its callback unless the box is still alive.
      K::Manager_UI_Popup::CloseAll();
      if (c.destroy && box) eng::DestroyImmediate(box->GetSceneObject());
      next = K::Manager_UI_Popup::GetMessageBox2_OkNo();  // may take the box being closed
    };
    box->SetOnOk(release).SetOnNo(release).SetOnBackButton(release).SetOnClose(release);
    c.press(*box);
    EXPECT_EQ(static_cast<bool>(box), !c.destroy);
    driver.Tick(2);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsOpen());
    // Whoever awaits the answer is released even when the box was destroyed by its callback;
    // otherwise the routine would wait forever.
    EXPECT_TRUE(answer.IsCompleted());
    // In the reopened cases this may be the very box that was closing, and it must work as a fresh
    // one. Pressing OK also leaves no open box for the next case.
    next->PressOk();
    driver.Tick(1);
  }
}

// A box listening for dim clicks, destroyed by its own help button while open: the input
// manager's next click reaches its other listeners and nothing of the box.
TEST_F(ManagerUIPopupTest, ABoxDestroyedWhileOpenLeavesTheInputManagersClicksToTheOthers) {
  K::No_UI_Message_Box_2_Ok* box = K::Manager_UI_Popup::GetMessageBox2_OkHelp();
  int dims = 0;
  int clicks = 0;
  // The box is captured by value as a plain pointer and is not touched again after PressNo, since
  // that press destroys it.
  box->SetOnDim([&] { ++dims; }).SetOnNo([box] { eng::DestroyImmediate(box->GetSceneObject()); });
  // The second listener proves that the click was delivered at all; without it, zero dim calls
  // could also mean that no click was sent.
  InputManager::Instance()->PointerClick +=
      rt::Delegate<void(eng::PointerEventData&)>([&clicks](eng::PointerEventData&) { ++clicks; });
  box->PressNo();
  eng::PointerEventData click;
  InputManager::Instance()->OnPointerClick(click);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(dims, 0);
  // Destroying an open box must also take it off the open list, without any close call.
  EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
}

TEST_F(ManagerUIPopupTest, TheCheckBoxDrivesTheOkButton) {
  auto box = K::Manager_UI_Popup::GetCheckboxPopup();
  box->SetCheckBoxLocalizeKey("common_yes").SetMessage("I have read the terms");
  EXPECT_EQ(box->CheckBoxText(), "Yes");
  EXPECT_FALSE(box->IsChecked());
  box->SetOkButtonInteractable(false);
  box->PressOk();  // not pressable yet
  EXPECT_TRUE(box->IsOpen());
  // Each toggle carries the check state over to the OK button: checked makes it pressable,
  // unchecked locks it again.
  box->ToggleCheckBox();
  EXPECT_TRUE(box->IsOkButtonInteractable());
  box->ToggleCheckBox();
  EXPECT_FALSE(box->IsOkButtonInteractable());
  box->PressOk();
  EXPECT_TRUE(box->IsOpen());
  // Setting the box directly must unlock OK just as toggling does, or the press below would be
  // ignored.
  box->SetCheckBox(true);
  box->PressOk();
  EXPECT_EQ(box->CurrentResult(), Result::Ok);
}

struct FakeHelp final : K::IHelpPopupPort {
  struct Call {
    eUILayer layer;
    // No value means the opener was called with a null parameter pointer, which is kept apart from
    // a parameter set that is empty.
    std::optional<std::vector<std::string>> keys;
  };
  std::vector<Call> calls;
  // The parameters are copied out as "key=value" strings during the call, so the record doesn't
  // depend on how long the caller's set lives.
  K::UICorvelPopup* OpenHelpPopup(eUILayer layer, const UIParams* param) override {
    Call call{layer, std::nullopt};
    if (param != nullptr) {
      call.keys.emplace();
      for (const auto& [key, value] : *param)
        call.keys->push_back(key + "=" + value.Get<std::string>());
    }
    calls.push_back(std::move(call));
    return nullptr;
  }
};

TEST_F(ManagerUIPopupTest, TheHelpPopupGetsOnlyTheKeysGivenOnTheBaseLayer) {
  EXPECT_EQ(K::Manager_UI_Popup::GetHelpPopup("c"), nullptr);  // no opener yet: nothing
  auto help = std::make_shared<FakeHelp>();
  K::Manager_UI_Popup::SetHelpPopupPort(help);
  K::Manager_UI_Popup::GetHelpPopup();
  K::Manager_UI_Popup::GetHelpPopup("", "q_refund");
  K::Manager_UI_Popup::GetHelpPopup("c_shop", "q_refund");
  ASSERT_EQ(help->calls.size(), 3u);
  for (const auto& call : help->calls) EXPECT_EQ(call.layer, eUILayer::BASE);
  EXPECT_EQ(help->calls[0].keys, std::nullopt);
  // An empty category is left out and not passed as "Category=", so only the question arrives.
  EXPECT_EQ(help->calls[1].keys, (std::vector<std::string>{"Question=q_refund"}));
  ASSERT_TRUE(help->calls[2].keys.has_value());
  auto keys = *help->calls[2].keys;
  // Sorted first, so the check doesn't depend on the order in which the parameter set lists its
  // keys.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"Category=c_shop", "Question=q_refund"}));
}

// One template opened as a required update (OK alone) and then as an optional one (OK, No and
// close): the kept box takes the buttons of each opening.
TEST_F(ManagerUIPopupTest, AKeptBoxOpenedAgainTakesTheButtonsOfItsNewOpening) {
  auto* one = Corvel::UI::Poup_UI_Update::Open("Box_UI_Update");
  one->SetRequired(true);
  EXPECT_FALSE(one->HasNoButton());
  // The box has to be closed before the next Open, since it is the kept, closed box that is taken
  // again.
  one->PressOk();
  auto* two = Corvel::UI::Poup_UI_Update::Open("Box_UI_Update");
  ASSERT_EQ(two, one) << "the kept box is opened again";
  two->SetRequired(false);
  EXPECT_TRUE(two->HasNoButton());
  two->PressNo();
  EXPECT_EQ(two->CurrentResult(), Result::No);
  // The third opening goes back from optional to required, so a No button shown by the second
  // opening must be hidden again.
  auto* again = Corvel::UI::Poup_UI_Update::Open("Box_UI_Update");
  again->SetRequired(true);
  EXPECT_FALSE(again->HasNoButton());
  again->PressNo();
  EXPECT_TRUE(again->IsOpen()) << "a hidden No is not pressed";
  again->PressOk();
}

// A routine still waiting on a box when the run is reset (a start-up state left while its box
// was open) is freed with the box, and never resumes.
TEST_F(ManagerUIPopupTest, TheRunsResetFreesTheRoutinesStillAwaitingABoxWithoutResumingThem) {
  // The counted value is moved into the routine, which then holds the only strong reference. The
  // weak pointer therefore expires exactly when the routine's frame is freed.
  auto alive = std::make_shared<int>(0);
  std::weak_ptr<int> watch = alive;
  bool resumed = false;
  // The shared pointer is a parameter so that it lives in the coroutine's frame. The flag is a
  // reference to the test's local and would turn true only if the routine got past its wait.
  auto wait = [](std::shared_ptr<int> held, bool& resumedFlag) -> eng::task::Task<void> {
    auto box = K::Manager_UI_Popup::GetMessageBox2_OkNo();
    box->SetTitleLocalizeKey("error_popup_title");
    co_await box->Result();
    resumedFlag = true;
    (void)held;
  };
  // The task is handed over and the test keeps no handle to it, so nothing here frees the routine
  // when the reset comes.
  eng::task::Forget(wait(std::move(alive), resumed));
  driver.Tick(2);
  ASSERT_EQ(K::Manager_UI_Popup::OpenBoxes().size(), 1u);
  EXPECT_FALSE(watch.expired()) << "the routine waits while its box is open";
  rt::StaticReset::ResetAll();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<TableStrings>());
  // These ticks come after the reset so that a resume still queued would have its chance to run
  // and be seen in the flag.
  driver.Tick(2);
  EXPECT_FALSE(resumed);
}

}  // namespace manager_ui_popup_test
}  // namespace
