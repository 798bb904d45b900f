// The withdrawal wizard through the window stack with recording test steps, against a
// recording loopback game server: the amount step entered at opening wherever it stands, the
// list links (the last step has no way back), skipped steps, the e-mail payout confirmation
// before the method step is left, home, cancelling a pending withdrawal (success, refusal and
// a lost answer), and the popup destroyed from inside step and box callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/data_cash_exchange.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/withdraw/formula_shared.h"
#include "cash/withdraw/step_ui_withdraw_complete.h"
#include "cash/withdraw/step_ui_withdraw_method.h"
#include "cash/withdraw/step_ui_withdraw_personal_info.h"
#include "cash/withdraw/step_ui_withdraw_verify_email.h"
#include "cash/withdraw/step_ui_withdraw_withdraw.h"
#include "cash/withdraw/withdraw_templates.h"
#include "cash/withdraw/withdraw_ui_common.h"
#include "data/client/client_ports.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/snap_carousel.h"
#include "foundation/core/expansion.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/extension_format.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace withdraw_wizard_test {

namespace S = Corvel::Shared;
using ::UI::Popup::Withdraw::ChangeStepReason;
using ::UI::Popup::Withdraw::List_UI_Common_Withdraw_Refund;
using ::UI::Popup::Withdraw::Step_UI_Common_Withdraw;
using ::UI::Popup::Withdraw::Step_UI_Withdraw_Complete;
using ::UI::Popup::Withdraw::Step_UI_Withdraw_Method;
using ::UI::Popup::Withdraw::Step_UI_Withdraw_Personal_Info;
using ::UI::Popup::Withdraw::Step_UI_Withdraw_Verify_Email;
using ::UI::Popup::Withdraw::Step_UI_Withdraw_Withdraw;
using ::UI::Popup::Withdraw::Withdraw_UI_Common;

constexpr const char* kAmount = "Step_UI_Withdraw_Withdraw";
constexpr const char* kPersonal = "Step_UI_Withdraw_Personal_Info";
constexpr const char* kVerify = "Step_UI_Withdraw_Verify_Email";
// Holds the same path as kRead below, so an answer registered under one name also serves the
// requests counted under the other.
constexpr const char* kReadInfo = "ICashService/GetInfo_Withdrawal";
constexpr const char* kMethod = "Step_UI_Withdraw_Method";
constexpr const char* kComplete = "Step_UI_Withdraw_Complete";
constexpr const char* kCancel = "ICashService/WithdrawalCancel";
constexpr const char* kRead = "ICashService/GetInfo_Withdrawal";

// Null outside a test. SetUp points it at the fixture's journal_, and the recording steps check it
// before they write.
std::vector<std::string>* journal = nullptr;

// One entry of the wizard's step list. The skip flag reaches recording steps only, since a real
// step decides for itself whether it is passed over.
struct StepPlan {
  std::string name;
  bool skip = false;
  // The real amount or completion step instead of a recording one.
  bool real = false;
};

Step_UI_Withdraw_Complete* CompleteStep(eng::SceneObject* root);

eng::Label* Text(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

// Builds the real amount step with its fields assigned by hand. The object is left inactive, as
// with the other steps built here, so that nothing shows before the wizard enters it.
Step_UI_Withdraw_Withdraw* AmountStep(eng::SceneObject* root) {
  eng::SceneObject* object = eng::SceneObject::Create(kAmount, root);
  object->AddComponent<eng::LayoutRect>();
  auto* step = object->AddComponent<Step_UI_Withdraw_Withdraw>();
  step->textBalance = Text(object, "Balance");
  step->textWithdrawable = Text(object, "Withdrawable");
  step->textBonusCash = Text(object, "Bonus");
  step->textReceiveCash = Text(object, "Receive");
  step->textProcessingFee = Text(object, "Fee");
  step->textInputError = Text(object, "Error");
  step->textCancelWithdraw = Text(object, "Cancel");
  // The cancel label carries the link component that the processing test fetches again to raise a
  // tap on the link.
  step->textCancelWithdraw->GetSceneObject()
      ->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
  step->inputWithdrawalAmount.SetComponent(
      eng::SceneObject::Create("Amount", object)->AddComponent<eng::InputField>());
  step->buttonAllAmount = eng::SceneObject::Create("All", object)->AddComponent<eng::Button>();
  // One row is enough: the tests read entry 0 to see whether the details are shown.
  step->withdrawInfomationUIs = {eng::SceneObject::Create("Row", object)};
  object->SetActive(false);
  return step;
}

// E-mail sign-in is offered on this device.
struct EmailLogin final : Corvel::Data::ILoginPlatformSupport {
  // E-mail is the one kind offered, so in the save-account test an account with an empty e-mail
  // key has no usable login linked.
  bool IsSupportedLogin_PlatformType(S::LOGIN_PLATFORM_TYPE platform) override {
    return platform == S::LOGIN_PLATFORM_TYPE::EMAIL;
  }
};

Step_UI_Withdraw_Complete* CompleteStep(eng::SceneObject* root) {
  eng::SceneObject* object = eng::SceneObject::Create(kComplete, root);
  object->AddComponent<eng::LayoutRect>();
  auto* step = object->AddComponent<Step_UI_Withdraw_Complete>();
  step->textReferenceNumber = Text(object, "Reference");
  step->textCompleteValue = Text(object, "Value");
  step->textCancelWithdraw = Text(object, "Cancel");
  object->SetActive(false);
  return step;
}

// The method step with its carousel of four 400-wide panels in a 400-wide view.
Step_UI_Withdraw_Method* MethodStep(eng::SceneObject* root) {
  eng::SceneObject* object = eng::SceneObject::Create(kMethod, root);
  object->AddComponent<eng::LayoutRect>();
  auto* step = object->AddComponent<Step_UI_Withdraw_Method>();
  step->textReceiveValue = Text(object, "Receive");
  step->textPersonalName = Text(object, "Name");
  step->textPersonalAddress = Text(object, "Address");
  step->remainCashSendPaypal = eng::SceneObject::Create("PaypalNote", object);
  step->remainCashSendCheck = eng::SceneObject::Create("CheckNote", object);
  step->cardSelectFrame = eng::SceneObject::Create("Frame", object);
  step->WithdrawParamInput =
      eng::SceneObject::Create("Account", object)
          ->AddComponent<Corvel::UI::Component::E_Advanced_Input_Field_P_2>();
  eng::SceneObject* viewObject = eng::SceneObject::Create("Carousel", object);
  viewObject->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                         {0, 0}, {400, 300});
  auto* scroll = viewObject->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", viewObject);
  auto* contentRect = content->AddComponent<eng::LayoutRect>();
  // The content is 1600 wide, four panels of 400, and the view shows one panel at a time.
  contentRect->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1600, 300});
  scroll->SetContent(contentRect);
  // Panel i starts at 400 * i and carries type i + 1: panel 0 lies at 0 with type 1, panel 3 at
  // 1200 with type 4. The method test relies on this when it expects PAYPAL on index 0 and CHECK
  // on index 3.
  for (int i = 0; i < 4; ++i) {
    eng::SceneObject* panel = eng::SceneObject::Create("Panel" + std::to_string(i), content);
    panel->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f},
                                                      {400.0f * i, 0}, {400, 300});
    panel->AddComponent<::UI::Popup::Withdraw::Method_UI_Withdraw>()->type =
        static_cast<S::WITHDRAWAL_TYPE>(i + 1);
  }
  // Added once the content and its panels exist, so the carousel has its four stops from the
  // start.
  step->scrollSnapRefundList = viewObject->AddComponent<eng::SnapCarousel>();
  object->SetActive(false);
  return step;
}

// The personal-information form: its answers are set by the test; a save completes when asked.
struct Form final : ::UI::Popup::Withdraw::IPersonalInfoForm {
  std::vector<std::string> calls;
  bool valid = true, changed = false;
  std::string notice;
  // Keeps the step's callback until the test calls FinishSave, which lets a test look at the
  // wizard while a save is still out.
  std::function<void()> pendingSave;
  std::function<void(bool)> listener;
  void Init(const std::string& informEmail) override {
    calls.push_back("Init(" + informEmail + ")");
  }
  bool IsValid() override { return valid; }
  bool IsChangedFromNotEmpty() override { return changed; }
  void Save(std::function<void()> onComplete) override {
    calls.push_back("Save");
    pendingSave = std::move(onComplete);
  }
  std::string GetReceiveByAnotherEmail() override { return notice; }
  void SetValidationListener(std::function<void(bool)> l) override { listener = std::move(l); }
  void FinishSave() {
    // The callback is moved out and the member cleared before the call, because the callback may
    // move the wizard on or start another save. A second FinishSave with nothing pending does
    // nothing.
    auto done = std::move(pendingSave);
    pendingSave = nullptr;
    if (done) done();
  }
};

// Stands for the client around the wizard: it notes the calls in order and finishes each coroutine
// without waiting for anything, with results the test can set.
struct Port final : ::UI::Popup::Withdraw::IWithdrawWizardPort {
  std::vector<std::string> calls;
  eng::task::Task<bool> AllowCashContents() override {
    calls.push_back("AllowCashContents");
    co_return true;
  }
  // Runs while the save-account popup is open (the player links a platform there).
  std::function<void()> onSaveAccount;
  eng::task::Task<void> OpenSaveAccount() override {
    calls.push_back("OpenSaveAccount");
    // The hook runs before the coroutine ends, so a login it links is already held when the wizard
    // goes on after the popup.
    if (onSaveAccount) onSaveAccount();
    co_return;
  }
  void AfterSaveAccountProcess() override { calls.push_back("AfterSaveAccountProcess"); }
  void CompleteAchieve() override { calls.push_back("CompleteAchieve"); }
  // Answers both password calls, so one flag makes either of them fail or succeed.
  bool passwordResult = true;
  std::function<void()> onPassword;
  eng::task::Task<bool> ChangePassword(std::string email, std::string verifyId,
                                       std::string password) override {
    // The arguments go into the text, so a test can compare the address, the id or code and the
    // password with one string.
    calls.push_back("ChangePassword(" + email + ", " + verifyId + ", " + password + ")");
    // Runs while the wizard is still waiting for the result; the destruction test ends the wizard
    // at this point.
    if (onPassword) onPassword();
    co_return passwordResult;
  }
  eng::task::Task<bool> PlatformAddEmail(std::string email, std::string password,
                                         std::string code) override {
    calls.push_back("PlatformAddEmail(" + email + ", " + password + ", " + code + ")");
    if (onPassword) onPassword();
    co_return passwordResult;
  }
};

// The verification form: records its calls; the test reports its events.
struct VerifyForm final : ::UI::Popup::Withdraw::IVerifyEmailForm {
  std::vector<std::string> calls;
  std::function<void(const Success&)> onSuccess;
  std::function<void(bool)> onChanged;
  void Init(bool verifyOnly) override {
    calls.push_back(verifyOnly ? "Init(VerifyOnly)" : "Init(SignUp)");
  }
  // Verify only notes the call. The result comes when the test calls onSuccess itself, so the time
  // between the two is in the test's hands.
  void Verify() override { calls.push_back("Verify"); }
  void SetComplete() override { calls.push_back("SetComplete"); }
  void SetCompleteImmediately() override { calls.push_back("SetCompleteImmediately"); }
  // The third listener is left unnamed and dropped, so this form does not report a completion.
  void SetListeners(std::function<void(const Success&)> success, std::function<void(bool)> changed,
                    std::function<void()>) override {
    onSuccess = std::move(success);
    onChanged = std::move(changed);
  }
};

// A step that leaves at once and writes what it is asked into the journal.
class TestStep : public eng::Cloneable<TestStep, Step_UI_Common_Withdraw> {
 public:
  std::string name;
  bool skip = false;
  // Hooks that run inside the step's entry and leaving; the destruction tests use them to end the
  // wizard in the middle of a step change.
  std::function<void(TestStep&)> onEnter, onExit;

  std::string StepName() const override { return name; }
  bool Skip() override { return skip; }
  void Enter() override {
    GetSceneObject()->SetActive(true);
    // Written before the hook runs, so the entry is there even if the hook destroys the step.
    if (journal) journal->push_back(name + ".Enter");
    if (onEnter) {
      // A local copy is run, because the hook may destroy this step and with it the member
      // function object that would still be executing.
      auto hook = onEnter;
      hook(*this);
    }
  }
  void Do() override {}
  void Exit(ChangeStepReason reason) override {
    if (journal) journal->push_back(name + ".Exit(" + rt::ToString(reason) + ")");
    if (onExit) {
      auto hook = onExit;
      // Tells after the hook whether the step still exists. If it does not, the method returns
      // without touching a member or calling OnExit.
      const eng::ObjPtr<TestStep> self(this);
      hook(*this);
      if (!self) return;
    }
    // Hands the change back to the base class at once; real steps can delay this, for example
    // while a question is open.
    OnExit(reason);
  }
};

// Opens wizards made from a list of StepPlan entries and keeps the shared fakes. The fakes live as
// long as the test, so one can still call back after the wizard that used it is gone.
class WithdrawWizardTest : public popup_server_fixture::PopupServerTest {
 public:
  void SetUp() override {
    PopupServerTest::SetUp();
    journal = &journal_;
    // The builder reads plans_ when a wizard is created, not when it is registered, so one
    // template serves each list given to Open.
    Template("g-wizard", "Withdraw_UI_Common", [this] {
      eng::SceneObject* root = eng::SceneObject::Create("Withdraw_UI_Common");
      root->AddComponent<eng::LayoutRect>();
      auto* wizard = root->AddComponent<Withdraw_UI_Common>();
      wizard->textTitle = eng::SceneObject::Create("Title", root)->AddComponent<eng::Label>();
      wizard->buttonConfirm =
          eng::SceneObject::Create("Confirm", root)->AddComponent<eng::Button>();
      wizard->textConfirmButton =
          eng::SceneObject::Create("ConfirmText", root)->AddComponent<eng::Label>();
      for (const StepPlan& plan : plans_) {
        // The real steps are filled by hand and leave the loop through continue; the code below
        // builds recording steps.
        if (plan.real) {
          if (plan.name == kAmount) {
            wizard->steps.emplace_back(AmountStep(root));
          } else if (plan.name == kVerify) {
            eng::SceneObject* object = eng::SceneObject::Create(kVerify, root);
            auto* step = object->AddComponent<Step_UI_Withdraw_Verify_Email>();
            // The fake form is set beforehand, so the step works with it and needs no account form
            // in its layout.
            step->VerifyEmail = verifyForm_;
            step->VerifyEmailRoot = eng::SceneObject::Create("VerifyRoot", object);
            step->PasswordRoot = eng::SceneObject::Create("PasswordRoot", object);
            step->NewPasswordInput =
                eng::SceneObject::Create("New", object)
                    ->AddComponent<Corvel::UI::Component::E_Advanced_Input_Field_P_2>();
            step->ConfirmPasswordInput =
                eng::SceneObject::Create("Again", object)
                    ->AddComponent<Corvel::UI::Component::E_Advanced_Input_Field_P_2>();
            object->SetActive(false);
            wizard->steps.emplace_back(step);
          } else if (plan.name == kPersonal) {
            eng::SceneObject* object = eng::SceneObject::Create(kPersonal, root);
            auto* step = object->AddComponent<Step_UI_Withdraw_Personal_Info>();
            step->PersonalInfo = form_;
            object->SetActive(false);
            wizard->steps.emplace_back(step);
          } else if (plan.name == kMethod) {
            wizard->steps.emplace_back(MethodStep(root));
          } else {
            // A real entry with any name not matched above gets the completion step, so a new kind
            // of real step needs its own branch before this one.
            wizard->steps.emplace_back(CompleteStep(root));
          }
          continue;
        }
        eng::SceneObject* object = eng::SceneObject::Create(plan.name, root);
        auto* step = object->AddComponent<TestStep>();
        step->name = plan.name;
        step->skip = plan.skip;
        // Hidden until it is entered, as the real steps are; TestStep::Enter switches it on.
        object->SetActive(false);
        wizard->steps.emplace_back(step);
      }
      return root;
    });
    // The client's own wizard under a second name, used by the test that taps through the complete
    // withdrawal.
    Template("g-shipped", "Shipped_Withdraw_UI_Common", &::UI::Popup::Withdraw::Templates::Wizard);
    Template("g-refund", "List_UI_Common_Withdraw_Refund",
             &::UI::Popup::Withdraw::Templates::RefundRow);
    // Links the refund row's prefab name with the template above; the pool test asks for its cells
    // under this same key.
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"List_UI_Common_Withdraw_Refund": "g-refund"})");
    TooltipTemplate();
    Start();
    driver_.SetStep(0.1);
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // An empty wallet by default. Information replaces it for the tests that look at balances.
    Answer("ILobbyService/GetMyWallet", S::MyWallet{});
    Withdraw_UI_Common::SetWizardPort(port_);
    Connect();
  }
  void TearDown() override {
    // journal_ dies with the fixture while the global pointer does not, so it is cleared here; the
    // wizard port is static and is released for the same reason.
    journal = nullptr;
    Withdraw_UI_Common::SetWizardPort(nullptr);
  }
  // The withdrawal information the server answers: balances, payments and the status.
  void Information(const char* real, S::WITHDRAWAL_STATUS status = S::WITHDRAWAL_STATUS::NONE) {
    S::Info_Withdrawal info;
    // The total is the withdrawable part plus a fixed 3 of bonus: "100" gives 103 in total, 100
    // withdrawable and 3 bonus.
    info.cash = rt::Decimal::Parse(real) + rt::Decimal(3);
    info.realCash = rt::Decimal::Parse(real);
    // These two figures go into the fee. The last test passes the same 50 and 100 to the shared
    // formula, so a change here must be made there too.
    info.payed_remain = rt::Decimal(50);
    info.payed_denominator = rt::Decimal(100);
    info.currentWithdrawalData = rt::New<S::Data_Current_Withdrawal>();
    info.currentWithdrawalData->status = status;
    info.currentWithdrawalData->id = 77;
    Answer(kReadInfo, info);
    // The wallet refresh at opening answers the same balances, whichever answer comes last.
    S::MyWallet wallet;
    wallet.realCash = info.realCash;
    wallet.bonusCash = rt::Decimal(3);
    Answer("ILobbyService/GetMyWallet", wallet);
  }
  // Opens the real amount step with one recording step after it, so that confirm has somewhere to
  // go. The wizard is handed back through the reference, the step as the result.
  Step_UI_Withdraw_Withdraw* OpenAmount(Withdraw_UI_Common*& wizard) {
    // A signed-in player always holds a currency record; the answers update it.
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Set(
        rt::New<S::Currency_Info>());
    wizard = Open({{kAmount, false, true}, {"B"}});
    // The step shows the answer once the record is held (the server answers on its own threads).
    EXPECT_TRUE(TickUntil([] {
      return Corvel::Data::Manager_Client_Info::Instance().Info_User_Withdrawal().Get() != nullptr;
    }));
    // A few more frames let the screen take up the record that has just arrived.
    driver_.Tick(3);
    // Gives null if the step is missing or of another type, so callers check it or dereference it
    // on their own account.
    return dynamic_cast<Step_UI_Withdraw_Withdraw*>(wizard->FindStep(kAmount));
  }
  // Expected texts come from the client's own formatter, so these tests check the amount and not
  // the way it is written.
  static std::string CashText(const char* amount) {
    return Corvel::Util::Extension::ToCashText(rt::Decimal::Parse(amount), true);
  }
  std::shared_ptr<Port> port_ = std::make_shared<Port>();
  std::shared_ptr<Form> form_ = std::make_shared<Form>();
  std::shared_ptr<VerifyForm> verifyForm_ = std::make_shared<VerifyForm>();
  // The signed-in account's e-mail login: its key ("" none) and verified address.
  static void HoldEmailLogin(const char* key, const char* verified) {
    auto account = rt::New<S::Info_Account>();
    // Six empty entries, one for each slot; the e-mail slot alone is filled, so no other kind of
    // login counts as linked.
    std::vector<rt::NStr> status(6);
    status[static_cast<std::size_t>(S::LOGIN_PLATFORM_TYPE::EMAIL)] = std::string(key);
    account->loginStatus = rt::NList<rt::NStr>(status);
    account->VerifyEmail = std::string(verified);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Login_Account().Set(account);
  }

  Withdraw_UI_Common* Open(std::vector<StepPlan> plans) {
    // Stored before Add, because the template reads plans_ while it builds the wizard.
    plans_ = std::move(plans);
    auto* wizard = UIManager::Instance()->Add<Withdraw_UI_Common>("g-wizard", eUILayer::BASE);
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A
    // null wizard is passed on to the caller.
    EXPECT_NE(wizard, nullptr);
    driver_.Tick();
    return wizard;
  }
  static std::string Current(Withdraw_UI_Common* wizard) {
    return wizard->CurrentStep() ? wizard->CurrentStep()->StepName() : std::string("none");
  }
  // Finds recording steps only: for a real step or an unknown name the result is null.
  static TestStep* Step(Withdraw_UI_Common* wizard, const std::string& name) {
    return dynamic_cast<TestStep*>(wizard->FindStep(name));
  }
  // Without arguments this asks whether a wizard is still in the base layer; the overload above is
  // the one that opens one.
  static bool Open() {
    return UIManager::Instance()->GetUIBase<Withdraw_UI_Common>(eUILayer::BASE) != nullptr;
  }
  static Corvel::Data::Able_User_Withdraw& Withdrawal() {
    // This state belongs to the client and not to the wizard, so it outlives the window. The tests
    // write it after Open and before the confirm that reads it.
    return Corvel::Data::Manager_Client_Info::Instance().Able_User_Withdraw();
  }
  // The open boxes, without answering them.
  static std::vector<Corvel::UIKit::Box_UI_Message2Core*> Boxes() {
    // These are the live boxes whose buttons a test can press; boxes_ holds texts gathered while
    // the test runs, which stay after a box has closed.
    return Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  }
  void Tick(int frames = 1) { driver_.Tick(frames); }

  std::vector<StepPlan> plans_;
  std::vector<std::string> journal_;
};

// The amount step stands second in the list, so the test can tell "enter the amount step" from
// "enter the first step".
TEST_F(WithdrawWizardTest, OpeningEntersTheAmountStepWhereverItStandsWithItsListNeighbours) {
  Withdraw_UI_Common* wizard = Open({{"A"}, {kAmount}, {"C"}, {"D"}});
  EXPECT_EQ(Current(wizard), kAmount);
  // A is not in the journal, so opening did not pass through it on the way to the amount step.
  EXPECT_EQ(journal_, (std::vector<std::string>{std::string(kAmount) + ".Enter"}));
  wizard->OnClickedConfirm();
  EXPECT_EQ(Current(wizard), "C");
  wizard->OnClickedClose();
  EXPECT_EQ(Current(wizard), kAmount);
  wizard->OnClickedClose();
  EXPECT_EQ(Current(wizard), "A");
  wizard->OnClickedClose();  // A has no way back: the wizard closes through its step
  EXPECT_EQ(journal_.back(), "A.Exit(Exit)");
  // The window may need some frames to leave the stack, so the test waits for it with a limit.
  TickUntil([] { return !Open(); }, 3.0);
  EXPECT_FALSE(Open());
}

TEST_F(WithdrawWizardTest, OpeningFinishesACashOutCycleBeforeItClearsTheExpiredOnes) {
  // A cycle finished and past its period whose all-finished notice was never given: opening
  // gives the notice first, then clears the cycle.
  Corvel::Manager_CashMission* missions = Corvel::Manager_CashMission::Instance();
  ASSERT_NE(missions, nullptr);
  Corvel::CashMissionConfigsManager::SetConfiguration({{}, {10}, {}});
  // One day back, so the period has ended whatever the time of day.
  const std::string past = DX::Expansion::ToEpochSecondsStr(rt::DateTime::Now().AddDays(-1));
  // Two finished missions with the same amount of 10 form one cycle.
  for (int32_t id : {1, 2}) {
    Corvel::Data_CashExchange record;
    record.correlationMissionId = id;
    record.cash = 10;
    record.targetValue = 1;
    record.progress = 1;
    record.finish = true;
    record.finishAllMisiionEndTime = past;
    Corvel::CashExchangeManager::GetExchangeList().push_back(record);
  }
  std::vector<int32_t> noticed;
  // The listener writes to a local vector and the manager outlives the test, so it has to be
  // removed before the test returns.
  const int listener =
      missions->AddGearMisisonAllFinishEvent([&](int32_t cash) { noticed.push_back(cash); });
  Open({{kAmount}, {"B"}});
  // Two records give a single notice of 10. Had the clearing come first, there would have been no
  // record left to give a notice for.
  EXPECT_EQ(noticed, (std::vector<int32_t>{10}));
  EXPECT_TRUE(Corvel::CashExchangeManager::GetExchangeList().empty());
  missions->RemoveGearMisisonAllFinishEvent(listener);
}

// From the amount step confirm lands on D and close on D lands on the amount step again, so S1 and
// S2 are passed over in both directions.
TEST_F(WithdrawWizardTest, TheLastStepHasNoWayBackAndSkippedStepsArePassedOverBothWays) {
  Withdraw_UI_Common* wizard = Open({{kAmount}, {"S1", true}, {"S2", true}, {"D"}, {"E"}});
  wizard->OnClickedConfirm();
  EXPECT_EQ(Current(wizard), "D");
  wizard->OnClickedClose();
  EXPECT_EQ(Current(wizard), kAmount);
  for (const std::string& entry : journal_) {
    // rfind with position 0 is a prefix test: it returns 0 just when the entry begins with the
    // step's name. Neither skipped step may have been entered or left.
    EXPECT_NE(entry.rfind("S1", 0), 0u) << entry;
    EXPECT_NE(entry.rfind("S2", 0), 0u) << entry;
  }
  wizard->OnClickedConfirm();
  wizard->OnClickedConfirm();
  EXPECT_EQ(Current(wizard), "E");
  wizard->OnBackButton();  // no way back from the last step: the wizard closes
  EXPECT_EQ(journal_.back(), "E.Exit(Exit)");
}

TEST_F(WithdrawWizardTest, SettingTheCurrentStepAgainDoesNothing) {
  Withdraw_UI_Common* wizard = Open({{kAmount}, {"B"}});
  // Drops the entry written at opening, so an empty journal means that the repeated SetStep caused
  // neither a leaving nor an entry.
  journal_.clear();
  wizard->SetStep(wizard->FindStep(kAmount), ChangeStepReason::MoveNext);
  EXPECT_FALSE(wizard->IsChanging());
  EXPECT_TRUE(journal_.empty());
}

// The method step here is a recording one, so the confirmation box seen below comes from the
// wizard and not from the step.
TEST_F(WithdrawWizardTest, TheMethodStepMovesOnAtOnceForACheckAndAfterOkForAnEmailPayout) {
  Withdraw_UI_Common* wizard = Open({{kAmount}, {kMethod}, {kComplete}});
  wizard->OnClickedConfirm();
  ASSERT_EQ(Current(wizard), kMethod);
  Withdrawal().Type = S::WITHDRAWAL_TYPE::CHECK;
  wizard->OnClickedConfirm();
  EXPECT_EQ(Current(wizard), kComplete);
  EXPECT_TRUE(Boxes().empty());

  // The first wizard has to be gone before the next one opens in the same layer; otherwise Open()
  // could still report the old one.
  wizard->Remove();
  TickUntil([] { return !Open(); }, 3.0);
  wizard = Open({{kAmount}, {kMethod}, {kComplete}});
  wizard->OnClickedConfirm();
  ASSERT_EQ(Current(wizard), kMethod);
  Withdrawal().Type = S::WITHDRAWAL_TYPE::PAYPAL;
  Withdrawal().InformEmail = "notice@b.co";
  wizard->OnClickedConfirm();
  Tick();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0]->TitleText(), "<account_withdraw_apply_popup_title>");
  // The notice address comes first, then an empty line, then the question, so the player sees
  // where the mail will go before agreeing.
  EXPECT_EQ(Boxes()[0]->MessageText(), "notice@b.co\n\n<account_withdraw_apply_popup_text>");
  EXPECT_EQ(Current(wizard), kMethod);
  // A refusal must leave the step in place and ask again at the next confirm; the second round
  // below answers OK and moves on.
  Boxes()[0]->PressNo();
  driver_.TickFor(1.0);
  EXPECT_EQ(Current(wizard), kMethod);
  wizard->OnClickedConfirm();
  Tick();
  ASSERT_EQ(Boxes().size(), 1u);
  Boxes()[0]->PressOk();
  driver_.TickFor(1.0);
  EXPECT_EQ(Current(wizard), kComplete);
}

// On the completion step there is nothing left to lose, so home leaves directly with the reason
// Exit and no box.
TEST_F(WithdrawWizardTest, HomeAsksFirstExceptOnTheCompletionStep) {
  Withdraw_UI_Common* wizard = Open({{kAmount}, {kComplete}});
  wizard->OnClickHome();
  Tick();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0]->TitleText(), "<withdraw_home_popup_title>");
  Boxes()[0]->PressNo();
  driver_.TickFor(1.0);
  EXPECT_TRUE(Open());
  wizard->OnClickedConfirm();
  ASSERT_EQ(Current(wizard), kComplete);
  wizard->OnClickHome();
  Tick();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(journal_.back(), std::string(kComplete) + ".Exit(Exit)");
}

TEST_F(WithdrawWizardTest, CancellingAPendingWithdrawalFollowsTheServersAnswer) {
  // The expected status tells where it came from: NONE after success, DECLINED taken from the
  // refusal's data, PROCESSING left as it was when no data came, and NONE again from the record
  // read after a lost answer.
  struct Case {
    const char* name;
    std::function<void(WithdrawWizardTest&)> answer;
    S::WITHDRAWAL_STATUS status;
    std::vector<std::string> boxes;
    bool closed, reread;
  };
  // Builds the answers with or without the withdrawal's data, because the client treats a refusal
  // differently in the two cases.
  const auto result = [](S::ErrorCode code, bool withData) {
    S::Result_Withdrawal result;
    result.errorCode = code;
    result.infoCurrency = rt::New<S::Currency_Info>();
    result.infoCurrency->cash = rt::Decimal(42);
    if (withData) {
      result.currentWithdrawalData = rt::New<S::Data_Current_Withdrawal>();
      result.currentWithdrawalData->status = S::WITHDRAWAL_STATUS::DECLINED;
    }
    return result;
  };
  const Case cases[] = {
      {"success",
       [&](WithdrawWizardTest& t) { t.Answer(kCancel, result(S::ErrorCode::SUCCESS, false)); },
       S::WITHDRAWAL_STATUS::NONE,
       {"<withdraw_cancel_complete_popup_text>"},
       true,
       false},
      {"refused with the withdrawal's data",
       [&](WithdrawWizardTest& t) { t.Answer(kCancel, result(S::ErrorCode::UNKNOWN, true)); },
       S::WITHDRAWAL_STATUS::DECLINED,
       {"<INVALID_WITHDRAWAL_CANCLE>"},
       false,
       false},
      {"refused without it",
       [&](WithdrawWizardTest& t) { t.Answer(kCancel, result(S::ErrorCode::UNKNOWN, false)); },
       S::WITHDRAWAL_STATUS::PROCESSING,
       {"<INVALID_WITHDRAWAL_CANCLE>"},
       false,
       false},
      // No answer: nothing more is shown and the server's record (no withdrawal) is read again.
      {"lost",
       [](WithdrawWizardTest& t) { t.Fail(kCancel, 14); },
       S::WITHDRAWAL_STATUS::NONE,
       {},
       false,
       true},
  };
  // Registered once for the whole table; the lost case is the one expected to ask for it.
  Answer(kRead, S::Info_Withdrawal{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    c.answer(*this);
    Withdraw_UI_Common* wizard = Open({{kAmount}, {"B"}});
    // Set after Open; this id is what must arrive in the cancel request as "55".
    Withdrawal().WithdrawID = 55;
    Withdrawal().SetStatus(S::WITHDRAWAL_STATUS::PROCESSING);
    wizard->OpenCancelWithdrawPopup();
    Tick();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0]->MessageText(),
              "<withdraw_cancel_popup_reference_number_text>\n<withdraw_cancel_popup_text>");
    Boxes()[0]->PressOk();
    // Arrival at the server is the first thing to wait for; the frames after it let the answer
    // come back and be handled.
    ASSERT_TRUE(TickUntil([this] { return !Requests(kCancel).empty(); }));
    driver_.TickFor(1.0);
    // Removes the text of the question just answered, so that the list holds what the server's
    // answer caused.
    boxes_.clear();
    EXPECT_TRUE(Settle()) << "the screen settles";
    EXPECT_EQ(Requests(kCancel), (std::vector<std::string>{"55"}));
    EXPECT_EQ(Withdrawal().Status(), c.status);
    std::vector<std::string> cashBoxes;
    for (const std::string& box : boxes_) {
      // Boxes about anything other than the withdrawal, such as one for a broken connection, are
      // left out of the comparison.
      if (box.find("withdraw") != std::string::npos || box.find("WITHDRAWAL") != std::string::npos)
        cashBoxes.push_back(box);
    }
    EXPECT_EQ(cashBoxes, c.boxes);
    EXPECT_EQ(!Open(), c.closed);
    // The amount step is a recording one and does not read the information at opening, so a
    // request counted here comes from the cancel itself.
    EXPECT_EQ(Requests(kRead).size(), c.reread ? 1u : 0u);
    if (Open()) {
      wizard->Remove();
      TickUntil([] { return !Open(); }, 3.0);
    }
  }
}

TEST_F(WithdrawWizardTest, AWizardDestroyedFromInsideItsStepsAndBoxesIsNotTouchedAgain) {
  // Each row ends the wizard through kill at a different moment; what the wizard does afterwards
  // must not reach its freed objects.
  struct Case {
    const char* name;
    std::function<void(WithdrawWizardTest&, Withdraw_UI_Common*, std::function<void()> kill)> run;
  };
  const Case cases[] = {
      {"the next step's entry",
       [](WithdrawWizardTest&, Withdraw_UI_Common* w, std::function<void()> kill) {
         // Confirm enters B, whose hook destroys the wizard while the step change is still on the
         // stack.
         Step(w, "B")->onEnter = [kill](TestStep&) { kill(); };
         w->OnClickedConfirm();
       }},
      {"the step's leaving",
       [](WithdrawWizardTest&, Withdraw_UI_Common* w, std::function<void()> kill) {
         Step(w, kAmount)->onExit = [kill](TestStep&) { kill(); };
         w->OnClickedClose();
       }},
      {"the back key's step change",
       [](WithdrawWizardTest&, Withdraw_UI_Common* w, std::function<void()> kill) {
         // Moves to B before the hook is set, so that the back key's return to the amount step is
         // the entry that ends the wizard.
         w->OnClickedConfirm();
         Step(w, kAmount)->onEnter = [kill](TestStep&) { kill(); };
         w->OnBackButton();
       }},
      {"the home box's answer",
       [](WithdrawWizardTest& t, Withdraw_UI_Common* w, std::function<void()> kill) {
         w->OnClickHome();
         t.Tick();
         // The box is not part of the wizard and stays open after it, so its OK still arrives when
         // the wizard is already gone.
         kill();
         Boxes()[0]->PressOk();
       }},
      {"the cancel's answer",
       [](WithdrawWizardTest& t, Withdraw_UI_Common* w, std::function<void()> kill) {
         S::Result_Withdrawal ok;
         t.Answer(kCancel, ok);
         w->CancelWithdraw();
         // The request is known to be out before the wizard ends, so the answer comes back with no
         // wizard to take it.
         t.TickUntil([&t] { return !t.Requests(kCancel).empty(); });
         kill();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    Withdraw_UI_Common* wizard = Open({{kAmount}, {"B"}, {"C"}});
    eng::ObjPtr<Withdraw_UI_Common> alive(wizard);
    // The handle is asked at the time of the call, so a second kill, or one after the wizard has
    // already closed, does nothing.
    c.run(*this, wizard, [alive] {
      if (Withdraw_UI_Common* live = alive.Get()) eng::DestroyImmediate(live->GetSceneObject());
    });
    EXPECT_TRUE(Settle()) << "the screen settles";
    EXPECT_FALSE(alive.IsAlive());
  }
}

// With 100 withdrawable, 4 is too little, 101 too much, and 12 and 100 pass. "abc" holds no amount
// and is treated like one below the minimum, while the dollar sign in "$12" is ignored.
TEST_F(WithdrawWizardTest, TheAmountIsCheckedAgainstTheMinimumAndTheWithdrawableCash) {
  Information("100");
  Withdraw_UI_Common* wizard = nullptr;
  Step_UI_Withdraw_Withdraw* step = OpenAmount(wizard);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->textWithdrawable->Text(), CashText("100"));
  EXPECT_EQ(step->textBonusCash->Text(), CashText("3"));
  // The fee and payout details stay hidden until an amount has been entered; inside the loop they
  // show even for a refused one.
  EXPECT_FALSE(step->withdrawInfomationUIs[0]->ActiveSelf());
  struct Case {
    const char* typed;
    const char* error;  // "" for an amount that passes
    const char* cash;
  };
  for (const Case& c : {Case{"4", "<error_withdraw_input_minimum_text>", "0"},
                        Case{"abc", "<error_withdraw_input_minimum_text>", "0"},
                        Case{"101", "<error_withdraw_input_over_balance_text>", "0"},
                        Case{"$12", "", "12"}, Case{"100", "", "100"}}) {
    SCOPED_TRACE(c.typed);
    step->OnEndEditWithdrawalAmount(c.typed, 0);
    EXPECT_EQ(step->textInputError->Text(), c.error);
    // The first character of the expected text decides: an empty string starts with the
    // terminating zero, which means no error shown and a live confirm button.
    EXPECT_EQ(step->textInputError->GetSceneObject()->ActiveSelf(), *c.error != 0);
    EXPECT_EQ(wizard->buttonConfirm->IsInteractable(), *c.error == 0);
    // A refused amount is stored as 0 and not as typed, so a later step cannot pick up a value
    // that failed the checks.
    EXPECT_EQ(Withdrawal().Cash, rt::Decimal::Parse(c.cash));
    EXPECT_TRUE(step->withdrawInfomationUIs[0]->ActiveSelf());
  }
  // The loop ended with 100, so the fee belongs to that amount: 100 less 2.9 leaves the 97.1 shown
  // as the payout.
  EXPECT_EQ(Withdrawal().Fee, rt::Decimal::Parse("2.9"));
  EXPECT_EQ(step->textProcessingFee->Text(), "-" + CashText("2.9"));
  EXPECT_EQ(step->textReceiveCash->Text(), CashText("97.1"));
  // A refusal after an accepted amount also takes the fee back to zero, so none is left over from
  // the earlier entry.
  step->OnEndEditWithdrawalAmount("4", 0);
  EXPECT_EQ(Withdrawal().Fee, rt::Decimal::Zero);
}

// 12.75 withdrawable becomes 12: the fraction is cut off, and the field and the stored amount
// agree.
TEST_F(WithdrawWizardTest, WithdrawAllWritesTheWholeUnitsOfTheWithdrawableCash) {
  Information("12.75");
  Withdraw_UI_Common* wizard = nullptr;
  Step_UI_Withdraw_Withdraw* step = OpenAmount(wizard);
  step->OnClickedWithdrawAll();
  EXPECT_EQ(step->inputWithdrawalAmount.GetText(), "12");
  EXPECT_EQ(Withdrawal().Cash, rt::Decimal(12));
  EXPECT_EQ(wizard->textConfirmButton->Text(), "<withdraw_main_next_button>");
}

TEST_F(WithdrawWizardTest, WhileAWithdrawalIsProcessingNothingCanBeTypedAndItsCancelIsOffered) {
  // The status comes with the server's answer, so the step must lock itself from the record and
  // not from something the player did.
  Information("100", S::WITHDRAWAL_STATUS::PROCESSING);
  Withdraw_UI_Common* wizard = nullptr;
  Step_UI_Withdraw_Withdraw* step = OpenAmount(wizard);
  EXPECT_FALSE(step->inputWithdrawalAmount.GetInteractable());
  EXPECT_FALSE(step->buttonAllAmount->IsInteractable());
  EXPECT_FALSE(wizard->buttonConfirm->IsInteractable());
  EXPECT_EQ(wizard->textConfirmButton->Text(), "<withdraw_main_in_progress_button>");
  EXPECT_TRUE(step->textCancelWithdraw->GetSceneObject()->ActiveSelf());
  auto* link = step->textCancelWithdraw->GetSceneObject()
                   ->GetComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
  // Raises the link's event directly, in place of a tap on the word in the label.
  link->OnClickLink().Invoke(Corvel::UI::Component::eTextLinkType::OpenWithdrawalCancel);
  Tick();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0]->TitleText(), "<withdraw_cancel_popup_title>");
  // One listener and no more: if another were added each time the step refreshed, a single tap
  // would open several boxes.
  EXPECT_EQ(link->OnClickLink().Count(), 1u);
}

TEST_F(WithdrawWizardTest,
       LeavingForwardWithoutALinkedPlatformOpensTheSaveAccountPopupAndGoesOnOnlyOnceOneIsLinked) {
  // First without a link made in the popup, then with one; the account starts unlinked in both
  // rounds.
  for (bool linked : {false, true}) {
    SCOPED_TRACE(linked);
    port_->calls.clear();
    HoldEmailLogin("", "");
    Information("100");
    Corvel::Data::ClientPorts::SetLoginPlatformSupport(std::make_shared<EmailLogin>());
    // Plays the player inside the popup. In the second round the e-mail key is filled before the
    // popup's coroutine returns, and that is what lets the wizard go on.
    port_->onSaveAccount = [linked] {
      if (linked) HoldEmailLogin("key-1", "");
    };
    Withdraw_UI_Common* wizard = nullptr;
    OpenAmount(wizard);
    wizard->OnClickedConfirm();
    Tick(2);
    if (linked) {
      // Saved: the wizard goes on and the achievements are checked.
      EXPECT_EQ(port_->calls, (std::vector<std::string>{"OpenSaveAccount", "CompleteAchieve"}));
      EXPECT_NE(Current(wizard), kAmount);
      EXPECT_TRUE(wizard->IsSaveAccount());
    } else {
      // The popup was closed without a link: the wizard stays, nothing counts as saved and the
      // achievements are not checked.
      EXPECT_EQ(port_->calls, (std::vector<std::string>{"OpenSaveAccount"}));
      EXPECT_EQ(Current(wizard), kAmount);
      EXPECT_FALSE(wizard->IsSaveAccount());
    }
    wizard->Remove();
    Tick(3);
  }
}

TEST_F(WithdrawWizardTest, TheCompletionStepSendsTheWithdrawalOnceAndFollowsItsAnswer) {
  constexpr const char* kProcess = "ICashService/WithdrawalProcess";
  struct Case {
    const char* name;
    std::function<void(WithdrawWizardTest&)> answer;
    S::WITHDRAWAL_STATUS status;
    const char* current;  // the step shown afterwards, "closed" when the wizard is gone
    std::size_t reads;
  };
  // No withdrawal data is filled in even for success, so the PROCESSING expected there is set by
  // the client from the result code.
  const auto result = [](S::ErrorCode code) {
    S::Result_Withdrawal result;
    result.errorCode = code;
    result.infoCurrency = rt::New<S::Currency_Info>();
    return result;
  };
  const Case cases[] = {
      {"success", [&](WithdrawWizardTest& t) { t.Answer(kProcess, result(S::ErrorCode::SUCCESS)); },
       S::WITHDRAWAL_STATUS::PROCESSING, kComplete, 0},
      {"refused without the withdrawal's data",
       [&](WithdrawWizardTest& t) { t.Answer(kProcess, result(S::ErrorCode::UNKNOWN)); },
       S::WITHDRAWAL_STATUS::FAILED, kAmount, 0},
      // The payout may be under way: the status stays, the wizard closes, the record is read again.
      {"lost", [](WithdrawWizardTest& t) { t.Fail(kProcess, 14); }, S::WITHDRAWAL_STATUS::READY,
       "closed", 1},
  };
  // The read again is refused here, so that what the lost answer itself left shows.
  S::Info_Withdrawal refusedRead;
  // Without this refusal the fresh record would overwrite the status, and the READY that the lost
  // answer left could not be seen.
  refusedRead.errorCode = S::ErrorCode::UNKNOWN;
  Answer(kRead, refusedRead);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    c.answer(*this);
    Withdraw_UI_Common* wizard = Open({{kAmount}, {kComplete, false, true}});
    // Writes by hand what the earlier steps would have left, since this wizard goes straight from
    // the amount to the completion step.
    Withdrawal().WithdrawID = 77;
    Withdrawal().Type = S::WITHDRAWAL_TYPE::PAYPAL;
    Withdrawal().Param = "payee@b.co";
    Withdrawal().InformEmail = "notice@b.co";
    Withdrawal().Cash = rt::Decimal(20);
    Withdrawal().Fee = rt::Decimal::Parse("1.5");
    Withdrawal().SetStatus(S::WITHDRAWAL_STATUS::READY);
    wizard->OnClickedConfirm();
    ASSERT_EQ(Current(wizard), kComplete);
    auto* step = dynamic_cast<Step_UI_Withdraw_Complete*>(wizard->FindStep(kComplete));
    ASSERT_TRUE(TickUntil([step] { return !step->IsRequesting(); }));
    driver_.TickFor(1.0);
    EXPECT_TRUE(Settle()) << "the screen settles";
    EXPECT_EQ(Requests(kProcess).size(), 1u);
    // The id, the payout address and the notice address must all have travelled in the single
    // request.
    EXPECT_NE(Requests(kProcess)[0].find("77"), std::string::npos) << Requests(kProcess)[0];
    EXPECT_NE(Requests(kProcess)[0].find("payee@b.co"), std::string::npos);
    EXPECT_NE(Requests(kProcess)[0].find("notice@b.co"), std::string::npos);
    EXPECT_EQ(Withdrawal().Status(), c.status);
    EXPECT_EQ(Open() ? Current(wizard) : std::string("closed"), c.current);
    EXPECT_EQ(Requests(kRead).size(), c.reads);
    // Read in the success case alone, because step is a raw pointer and the lost answer has closed
    // its wizard by now. 20 less the fee of 1.5 gives the 18.5 shown.
    if (c.status == S::WITHDRAWAL_STATUS::PROCESSING) {
      EXPECT_EQ(step->textCompleteValue->Text(),
                Corvel::Util::Extension::ToCashText(rt::Decimal::Parse("18.5"), false));
    }
    if (Open()) {
      wizard->Remove();
      TickUntil([] { return !Open(); }, 3.0);
    }
  }
}

TEST_F(WithdrawWizardTest, ARefundRowShowsTheCardItGoesBackTo) {
  eng::SceneObject* object = ::UI::Popup::Withdraw::Templates::RefundRow();
  auto* row = object->GetComponent<List_UI_Common_Withdraw_Refund>();
  S::Info_Purchase visa;
  visa.payType = S::PURCHASE_TYPE::CARD;
  visa.cardType = S::CREDITCARD_TYPE::Visa;
  visa.endNumber = std::string("4242");
  visa.amount = rt::Decimal::Parse("7.5");
  row->SetData(CellDatas{rt::Box(visa)});
  EXPECT_EQ(row->IconKey(), "Common_Card_Icon_2");
  EXPECT_EQ(row->textAmount->Text(), "$7.5");
  EXPECT_EQ(row->textCardInfo->Text(), "<account_withdraw_method_popup_cardnumber>");
  // Data of another type is ignored: the row keeps the amount of the purchase it showed before.
  row->SetData(CellDatas{rt::Box(std::string("other"))});
  EXPECT_EQ(row->textAmount->Text(), "$7.5");
}

TEST_F(WithdrawWizardTest, TheMethodStepPreparesTheWithdrawalAndPicksTheMethodOnItsPanels) {
  constexpr const char* kReady = "ICashService/Ready_Withdrawal";
  S::MemberInfo member;
  member.FirstName = std::string("Ada");
  member.LastName = std::string("Byron");
  member.Address1 = std::string("1 Main St");
  member.Address2 = std::string("Apt 2");
  Answer("IAccountService/GetMemberInfo", member);
  S::Ready_Withdrawal ready;
  ready.withdrawalReferenceID = 9001;
  Answer(kReady, ready);
  Withdraw_UI_Common* wizard = Open({{kAmount}, {kMethod, false, true}, {kComplete}});
  // Leaves an older choice behind: entering the step must replace the type, while the address is
  // kept until a valid one is typed.
  Withdrawal().Cash = rt::Decimal(20);
  Withdrawal().Param = "kept@b.co";
  Withdrawal().Type = S::WITHDRAWAL_TYPE::CHECK;
  wizard->OnClickedConfirm();
  auto* step = dynamic_cast<Step_UI_Withdraw_Method*>(wizard->FindStep(kMethod));
  ASSERT_EQ(Current(wizard), kMethod);
  EXPECT_FALSE(wizard->buttonConfirm->IsInteractable());  // nothing typed yet
  // Entering only starts the preparation, so the id and the personal texts are read after it has
  // ended.
  ASSERT_TRUE(TickUntil([step] { return !step->IsPreparing(); }));
  Tick(2);
  ASSERT_EQ(Requests(kReady).size(), 1u);
  EXPECT_NE(Requests(kReady)[0].find("20"), std::string::npos) << Requests(kReady)[0];
  EXPECT_EQ(Withdrawal().WithdrawID, 9001);
  // The CHECK set above is gone, because the carousel begins at panel 0 and the panel decides the
  // type.
  EXPECT_EQ(Withdrawal().Type, S::WITHDRAWAL_TYPE::PAYPAL);
  EXPECT_TRUE(step->remainCashSendPaypal->ActiveSelf());
  EXPECT_FALSE(step->remainCashSendCheck->ActiveSelf());
  EXPECT_EQ(step->scrollSnapRefundList->SelectedIndex(), 0);
  // Both names, and below both address lines, are joined with one space.
  EXPECT_EQ(step->textPersonalName->Text(), "Ada Byron");
  EXPECT_EQ(step->textPersonalAddress->Text(), "1 Main St Apt 2");

  // Moves to the last panel, built with type 4. The type and the two notes must follow the panel
  // without a further confirm.
  step->scrollSnapRefundList->GoToPanel(3, false);
  EXPECT_EQ(Withdrawal().Type, S::WITHDRAWAL_TYPE::CHECK);
  EXPECT_TRUE(step->remainCashSendCheck->ActiveSelf());
  EXPECT_FALSE(step->remainCashSendPaypal->ActiveSelf());

  // A refused address switches confirm off and leaves the stored one alone; the accepted address
  // below replaces it and switches confirm on.
  step->OnValidationCheckEmail("not an address", false);
  EXPECT_FALSE(wizard->buttonConfirm->IsInteractable());
  EXPECT_EQ(Withdrawal().Param, "kept@b.co");
  step->OnValidationCheckEmail("payee@b.co", true);
  EXPECT_TRUE(wizard->buttonConfirm->IsInteractable());
  EXPECT_EQ(Withdrawal().Param, "payee@b.co");
  wizard->OnClickedConfirm();  // a check moves on without the e-mail box
  EXPECT_EQ(Current(wizard), kComplete);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(WithdrawWizardTest, ASecondCancelWhileTheFirstIsOutSendsNothing) {
  S::Result_Withdrawal result;
  result.errorCode = S::ErrorCode::SUCCESS;
  Answer(kCancel, result);
  Withdraw_UI_Common* wizard = Open({{kAmount}, {"B"}});
  Withdrawal().WithdrawID = 56;
  Withdrawal().SetStatus(S::WITHDRAWAL_STATUS::PROCESSING);
  // Two calls with no frame between them, so the second arrives while the first is certainly
  // unanswered. One "56" at the server shows that it was dropped.
  wizard->CancelWithdraw();
  wizard->CancelWithdraw();
  ASSERT_TRUE(TickUntil([this] { return !Requests(kCancel).empty(); }));
  EXPECT_TRUE(Settle()) << "the screen settles";
  EXPECT_EQ(Requests(kCancel), (std::vector<std::string>{"56"}));
}

TEST_F(WithdrawWizardTest, LeavingTheMethodStepGivesBackEveryPooledRefundCell) {
  S::Ready_Withdrawal ready;
  ready.withdrawalReferenceID = 9002;
  Answer("ICashService/Ready_Withdrawal", ready);
  Withdraw_UI_Common* wizard = Open({{kAmount}, {kMethod, false, true}, {kComplete}});
  Withdrawal().Cash = rt::Decimal(20);
  wizard->OnClickedConfirm();
  auto* step = dynamic_cast<Step_UI_Withdraw_Method*>(wizard->FindStep(kMethod));
  ASSERT_EQ(Current(wizard), kMethod);
  ASSERT_TRUE(TickUntil([step] { return !step->IsPreparing(); }));
  using Pool = ::Util::ObjectPool::Manager_Game_Object_Pool;
  using Cell = List_UI_Common_Withdraw_Refund;
  std::vector<eng::ObjPtr<Cell>> cells;
  // The cells are taken from the pool directly and not through the step, so the step has to give
  // back each cell of this kind and not just those it fetched itself.
  for (int i = 0; i < 2; ++i) cells.emplace_back(Pool::Instance()->Get<Cell>("g-refund"));
  for (const auto& cell : cells) {
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->GetSceneObject()->ActiveSelf());
  }
  wizard->OnClickedClose();  // back to the amount step
  EXPECT_EQ(Current(wizard), kAmount);
  for (const auto& cell : cells) {
    // Still alive but inactive: the cell was returned to the pool and not destroyed.
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->GetSceneObject()->ActiveSelf()) << "waiting in the pool again";
  }
}

// A tooltip shown over the method step goes with the step, whichever way it is left; one whose
// removal closes the wizard leaves nothing touched.
TEST_F(WithdrawWizardTest, LeavingTheMethodStepRemovesItsTooltip) {
  S::Ready_Withdrawal ready;
  ready.withdrawalReferenceID = 9003;
  Answer("ICashService/Ready_Withdrawal", ready);
  // Looks in the system layer, where the tooltip stands apart from the wizard, so closing the
  // step's own objects would not remove it.
  const auto shownTip = [] {
    return UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::SYSTEM);
  };
  for (const bool closesTheWizard : {false, true}) {
    SCOPED_TRACE(closesTheWizard ? "its removal closes the wizard" : "plain");
    Withdraw_UI_Common* wizard = Open({{kAmount}, {kMethod, false, true}, {kComplete}});
    Withdrawal().Cash = rt::Decimal(20);
    wizard->OnClickedConfirm();
    auto* step = dynamic_cast<Step_UI_Withdraw_Method*>(wizard->FindStep(kMethod));
    ASSERT_EQ(Current(wizard), kMethod);
    ASSERT_TRUE(TickUntil([step] { return !step->IsPreparing(); }));
    auto* anchor =
        eng::SceneObject::Create("Anchor", step->GetSceneObject())->AddComponent<eng::LayoutRect>();
    Corvel::UI::Popup_UI_Tool_Tip* tip =
        Corvel::UI::Popup_UI_Tool_Tip::GetUITooltip(anchor, "Pick how you are paid");
    ASSERT_NE(tip, nullptr);
    // Puts the tooltip where the step keeps its own; the step removes what this field holds when
    // it is left.
    step->_tooltip = tip;
    const eng::ObjPtr<Withdraw_UI_Common> alive(wizard);
    if (closesTheWizard) {
      // The removal happens while the step is being left, so this listener destroys the wizard in
      // the middle of that step change.
      tip->OnRemove().AddListener([alive] {
        if (Withdraw_UI_Common* live = alive.Get()) eng::DestroyImmediate(live->GetSceneObject());
      });
    }
    ASSERT_EQ(shownTip(), tip);
    EXPECT_EQ(TipText(eUILayer::SYSTEM), "Pick how you are paid");
    wizard->OnClickedClose();  // back to the amount step
    // Holds for both rounds: the tooltip goes even when its removal takes the wizard with it.
    EXPECT_EQ(shownTip(), nullptr) << "the tooltip left with the step";
    if (closesTheWizard) {
      EXPECT_FALSE(alive);
    } else {
      EXPECT_EQ(Current(wizard), kAmount);
      // Clears the base layer for the second round, where the listener does this job.
      eng::DestroyImmediate(wizard->GetSceneObject());
    }
  }
}

TEST_F(WithdrawWizardTest, ARefusedPreparationShowsItsBoxThenTheAmountStep) {
  S::MemberInfo member;
  Answer("IAccountService/GetMemberInfo", member);
  S::Ready_Withdrawal refused;
  // The member information is answered normally, so the refused preparation alone sends the player
  // back.
  refused.errorCode = S::ErrorCode::UNKNOWN;
  Answer("ICashService/Ready_Withdrawal", refused);
  Withdraw_UI_Common* wizard = Open({{kAmount}, {kMethod, false, true}, {kComplete}});
  wizard->OnClickedConfirm();
  ASSERT_TRUE(TickUntil([this] { return !boxes_.empty(); }));
  // The box is seen first; the time after it lets it be answered and the wizard return.
  driver_.TickFor(1.0);
  EXPECT_EQ(Current(wizard), kAmount);
}

TEST_F(WithdrawWizardTest,
       UnchangedPersonalInformationGoesOnAtOnceAndChangedWaitsForTheAccuracyOk) {
  struct Case {
    const char* name;
    bool changed;
    const char* notice;
    // The address expected at the end: the notice address from the form if there is one, otherwise
    // the address held before, which must not be overwritten with an empty text.
    const char* informEmail;
  };
  for (const Case& c : {Case{"unchanged, a notice address", false, "notice@b.co", "notice@b.co"},
                        Case{"changed, no notice address", true, "", "verified@b.co"}}) {
    SCOPED_TRACE(c.name);
    form_->calls.clear();
    form_->changed = c.changed;
    form_->notice = c.notice;
    Withdraw_UI_Common* wizard = Open({{kAmount}, {kPersonal, false, true}, {"Next"}, {"Last"}});
    // Written before the confirm, because entering the step passes this address to the form's
    // Init.
    Withdrawal().InformEmail = "verified@b.co";
    wizard->OnClickedConfirm();
    ASSERT_EQ(Current(wizard), kPersonal);
    EXPECT_EQ(form_->calls, (std::vector<std::string>{"Init(verified@b.co)"}));
    EXPECT_TRUE(wizard->buttonConfirm->IsInteractable());
    form_->listener(false);
    EXPECT_FALSE(wizard->buttonConfirm->IsInteractable());
    // Called directly, so the switched-off button does not stop it; the form itself still answers
    // that it is valid.
    wizard->OnClickedConfirm();
    Tick();
    if (c.changed) {
      EXPECT_EQ(Current(wizard), kPersonal);
      ASSERT_EQ(Boxes().size(), 1u);
      auto* box = dynamic_cast<Corvel::UIKit::Popup_UI_Common_Checkbox*>(Boxes()[0]);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->TitleText(), "<withdraw_personal_accuracy_title>");
      EXPECT_FALSE(box->IsChecked());
      EXPECT_EQ(form_->calls.size(), 1u);  // nothing saved before OK
      // The box opens unticked, so the player has to confirm the accuracy deliberately; the test
      // ticks it before pressing OK.
      box->SetCheckBox(true);
      box->PressOk();
      driver_.TickFor(1.0);
      EXPECT_EQ(form_->calls.back(), "Save");
      EXPECT_EQ(Current(wizard), kPersonal);  // the save has not finished
    } else {
      EXPECT_EQ(form_->calls.back(), "Save");
      EXPECT_EQ(Current(wizard), "Next");  // left at once
    }
    // In the changed case this end moves the wizard on. In the unchanged case the wizard has
    // already left, and the late end must not push it from "Next" to "Last".
    form_->FinishSave();
    EXPECT_EQ(Current(wizard), "Next");
    EXPECT_EQ(Withdrawal().InformEmail, c.informEmail);
    wizard->Remove();
    TickUntil([] { return !Open(); }, 3.0);
  }
}

TEST_F(WithdrawWizardTest, AConnectedVerifiedEmailLoginNeverSeesTheVerifyStep) {
  // The login key is filled and the address is verified, so there is nothing left for the step to
  // do and it is passed over forwards and backwards.
  HoldEmailLogin("a@b.co", "a@b.co");
  Withdraw_UI_Common* wizard = Open({{kAmount}, {kVerify, false, true}, {"Next"}, {"Last"}});
  wizard->OnClickedConfirm();
  EXPECT_EQ(Current(wizard), "Next");
  wizard->OnClickedClose();
  EXPECT_EQ(Current(wizard), kAmount);
  // An empty list means that the form was not even set up for the skipped step.
  EXPECT_TRUE(verifyForm_->calls.empty());
}

TEST_F(WithdrawWizardTest, TheVerifyStepVerifiesThenSetsThePasswordByTheLoginItHas) {
  // The login key decides both ends of the way: with a key the form only verifies and the password
  // is changed with the verify id; without one it signs up and the e-mail login is added with the
  // code.
  struct Case {
    const char* name;
    const char* key;
    const char* init;
    const char* call;
  };
  for (const Case& c : {Case{"connected, unverified", "a@b.co", "Init(VerifyOnly)",
                             "ChangePassword(a@b.co, v-1, Secret#123)"},
                        Case{"no e-mail login", "", "Init(SignUp)",
                             "PlatformAddEmail(a@b.co, Secret#123, 4321)"}}) {
    SCOPED_TRACE(c.name);
    // The verified address is empty in both cases; with a verified one and a key the step would be
    // skipped.
    HoldEmailLogin(c.key, "");
    verifyForm_->calls.clear();
    port_->calls.clear();
    // Starts before the wizard opens, so what is logged from the first step to the last password
    // call is checked at the end.
    eng::LogCapture logs;
    Withdraw_UI_Common* wizard = Open({{kAmount}, {kVerify, false, true}, {"Next"}, {"Last"}});
    auto* step = dynamic_cast<Step_UI_Withdraw_Verify_Email*>(wizard->FindStep(kVerify));
    wizard->OnClickedConfirm();
    ASSERT_EQ(Current(wizard), kVerify);
    EXPECT_EQ(step->CurrentSubStep(), Step_UI_Withdraw_Verify_Email::SubStep::VerifyEmail);
    EXPECT_EQ(verifyForm_->calls, (std::vector<std::string>{c.init}));
    EXPECT_FALSE(wizard->buttonConfirm->IsInteractable());
    verifyForm_->onChanged(true);
    EXPECT_TRUE(wizard->buttonConfirm->IsInteractable());
    // The same button does three jobs in this step: here it verifies, later it sends the password,
    // and at the end it leaves the step.
    wizard->OnClickedConfirm();
    EXPECT_EQ(verifyForm_->calls.back(), "Verify");
    // Reported by hand in place of the form: verify id, address, code and completion kind. The
    // first three turn up again in the expected password call.
    verifyForm_->onSuccess({"v-1", "a@b.co", "4321", 1});
    EXPECT_EQ(step->CurrentSubStep(), Step_UI_Withdraw_Verify_Email::SubStep::Password);
    // Once the address is verified there is no way back to the earlier steps.
    EXPECT_FALSE(step->CanMoveToPrev());
    step->NewPasswordInput->SetText("Secret#123");
    step->ConfirmPasswordInput->SetText("Secret#123");
    // The password call fails first. The step has to stay with the typed text in place, so that
    // the same confirm can try again.
    port_->passwordResult = false;
    wizard->OnClickedConfirm();
    Tick();
    EXPECT_EQ(step->CurrentSubStep(),
              Step_UI_Withdraw_Verify_Email::SubStep::Password);  // a failure stays
    EXPECT_EQ(step->ConfirmPasswordInput->text(), "Secret#123");
    port_->passwordResult = true;
    wizard->OnClickedConfirm();
    Tick();
    // Two calls were recorded, the failed one and this one, so the last is compared.
    EXPECT_EQ(port_->calls.back(), c.call);
    EXPECT_EQ(step->CurrentSubStep(), Step_UI_Withdraw_Verify_Email::SubStep::Complete);
    wizard->OnClickedConfirm();
    EXPECT_EQ(verifyForm_->calls.back(), "SetCompleteImmediately");
    EXPECT_EQ(Current(wizard), "Next");
    // Neither the password nor the code may be written to the log, whatever the message says
    // around them.
    for (const auto& entry : logs.Entries()) {
      EXPECT_EQ(entry.message.find("Secret#123"), std::string::npos) << entry.message;
      EXPECT_EQ(entry.message.find("4321"), std::string::npos) << entry.message;
    }
    wizard->Remove();
    TickUntil([] { return !Open(); }, 3.0);
  }
}

TEST_F(WithdrawWizardTest, StepsDestroyedFromInsideTheirCallsAndBoxesAreNotTouchedAgain) {
  S::MemberInfo member;
  Answer("IAccountService/GetMemberInfo", member);
  Answer("ICashService/Ready_Withdrawal", S::Ready_Withdrawal{});
  Answer("ICashService/WithdrawalProcess", S::Result_Withdrawal{});
  struct Case {
    const char* name;
    std::vector<StepPlan> steps;
    std::function<void(WithdrawWizardTest&, Withdraw_UI_Common*, std::function<void()> kill)> run;
  };
  const Case cases[] = {
      {"while the method step's preparation is out",
       {{kAmount}, {kMethod, false, true}, {kComplete}},
       [](WithdrawWizardTest&, Withdraw_UI_Common* w, std::function<void()> kill) {
         w->OnClickedConfirm();
         // Ends the wizard in the same frame as the confirm, before an answer can be handled, so
         // the preparation returns to a step that no longer exists.
         kill();
       }},
      {"while the completion's request is out",
       {{kAmount}, {kComplete, false, true}},
       [](WithdrawWizardTest&, Withdraw_UI_Common* w, std::function<void()> kill) {
         w->OnClickedConfirm();
         kill();
       }},
      {"while the accuracy popup is open",
       {{kAmount}, {kPersonal, false, true}, {"Next"}},
       [](WithdrawWizardTest& t, Withdraw_UI_Common* w, std::function<void()> kill) {
         // The form is shared by the cases of this table, so each case that uses it sets this flag
         // itself.
         t.form_->changed = true;
         w->OnClickedConfirm();
         w->OnClickedConfirm();
         t.Tick();
         kill();
         // The popup has outlived the step that asked, and its OK must not start a save there.
         for (auto* box : Boxes()) box->PressOk();
       }},
      {"inside the save's completion",
       {{kAmount}, {kPersonal, false, true}, {"Next"}},
       [](WithdrawWizardTest& t, Withdraw_UI_Common* w, std::function<void()> kill) {
         t.form_->changed = false;
         w->OnClickedConfirm();
         w->OnClickedConfirm();
         kill();
         // The form belongs to the fixture and still holds the callback, so it can report the end
         // of the save to a step that is gone.
         t.form_->FinishSave();
       }},
      {"inside the password call",
       {{kAmount}, {kVerify, false, true}, {"Next"}},
       [](WithdrawWizardTest& t, Withdraw_UI_Common* w, std::function<void()> kill) {
         // A key without a verified address: the verify step is shown and not skipped, and its
         // password goes through ChangePassword.
         HoldEmailLogin("a@b.co", "");
         t.port_->onPassword = kill;
         w->OnClickedConfirm();
         t.verifyForm_->onSuccess({"v-1", "a@b.co", "4321", 1});
         w->OnClickedConfirm();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Withdraw_UI_Common* wizard = Open(c.steps);
    eng::ObjPtr<Withdraw_UI_Common> alive(wizard);
    c.run(*this, wizard, [alive] {
      if (Withdraw_UI_Common* live = alive.Get()) eng::DestroyImmediate(live->GetSceneObject());
    });
    EXPECT_TRUE(Settle()) << "the screen settles";
    EXPECT_FALSE(alive.IsAlive());
    // The port is shared by the cases, so the hook is removed once its wizard is gone.
    port_->onPassword = nullptr;
  }
}

// The server's refusals of a withdrawal request: each shows the box of its own code, leaves the
// balance the server last sent, was asked once (a second confirm on the amount step it returns
// to would be a new request, not a repeat) and leaves nothing processing.
TEST_F(WithdrawWizardTest, ARefusedWithdrawalShowsItsCodesBoxKeepsTheBalanceAndWasSentOnce) {
  constexpr const char* kProcess = "ICashService/WithdrawalProcess";
  struct Case {
    const char* name;
    S::ErrorCode code;
  };
  const Case cases[] = {
      {"too little cash", S::ErrorCode::NOT_ENOUGH_REAL_CASH},
      {"an unverified account", S::ErrorCode::NOT_FOUND_MEMBER},
      {"a player banned from cash", S::ErrorCode::WITHDRAWAL_ERROR},
      {"a location that does not allow cash", S::ErrorCode::GEO_ILEGAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    boxes_.clear();
    auto currency = rt::New<S::Currency_Info>();
    // The client starts with 25, and the wallet answer below says the same, so the check at the
    // end does not depend on when the refresh arrives.
    currency->cash = rt::Decimal(25);
    currency->cash_real = rt::Decimal(25);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Set(currency);
    // The wallet the server last sent (the opening refreshes it) holds the same 25.
    S::MyWallet wallet;
    wallet.realCash = rt::Decimal(25);
    Answer("ILobbyService/GetMyWallet", wallet);
    S::Result_Withdrawal refused;
    refused.errorCode = c.code;
    // A refusal that carries balances must not have them applied.
    refused.infoCurrency = rt::New<S::Currency_Info>();
    Answer(kProcess, refused);
    Withdraw_UI_Common* wizard = Open({{kAmount}, {kComplete, false, true}});
    Withdrawal().WithdrawID = 77;
    Withdrawal().Type = S::WITHDRAWAL_TYPE::PAYPAL;
    Withdrawal().Param = "payee@b.co";
    Withdrawal().Cash = rt::Decimal(20);
    Withdrawal().Fee = rt::Decimal::Parse("1.5");
    Withdrawal().SetStatus(S::WITHDRAWAL_STATUS::READY);
    wizard->OnClickedConfirm();
    auto* step = dynamic_cast<Step_UI_Withdraw_Complete*>(wizard->FindStep(kComplete));
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(TickUntil([this] { return !boxes_.empty(); }));
    // The refusal takes the wizard back from the completion step to the amount step, where the
    // player can start again.
    ASSERT_TRUE(TickUntil([wizard] { return Current(wizard) == kAmount; }));
    // The refresh is waited for as well, so the balance is checked after the wallet was asked for.
    ASSERT_TRUE(TickUntil([this] { return !Requests("ILobbyService/GetMyWallet").empty(); }));
    driver_.Tick(3);
    EXPECT_EQ(Requests(kProcess).size(), 1u);
    ASSERT_EQ(boxes_.size(), 1u);
    // The box names the code, so each of the four refusals is told apart from a general failure.
    EXPECT_NE(boxes_[0].find(rt::ToString(c.code)), std::string::npos) << boxes_[0];
    const auto& held = Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Get();
    ASSERT_TRUE(held);
    // The refusal carried an empty currency record; 25 here shows that it was not applied.
    EXPECT_EQ(held->cash, rt::Decimal(25));
    EXPECT_EQ(Withdrawal().Status(), S::WITHDRAWAL_STATUS::FAILED);
    wizard->Remove();
    TickUntil([] { return !Open(); }, 3.0);
  }
}

// An amount the step's checks refuse leaves the confirm button dead: a tap on it moves nowhere
// and the preparation call that the next step would send never leaves the client.
TEST_F(WithdrawWizardTest, AnAmountTheChecksRefuseNeverReachesTheServer) {
  Information("100");
  S::MemberInfo member;
  Answer("IAccountService/GetMemberInfo", member);
  S::Ready_Withdrawal ready;
  ready.withdrawalReferenceID = 9;
  Answer("ICashService/Ready_Withdrawal", ready);
  // A linked and verified login, so that a missing one cannot be the reason why the wizard stays
  // on the amount step.
  HoldEmailLogin("a@b.co", "a@b.co");
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Set(
      rt::New<S::Currency_Info>());
  Withdraw_UI_Common* wizard = Open({{kAmount, false, true}, {kMethod, false, true}, {kComplete}});
  ASSERT_TRUE(TickUntil([] {
    return Corvel::Data::Manager_Client_Info::Instance().Info_User_Withdrawal().Get() != nullptr;
  }));
  Tick(3);
  auto* step = dynamic_cast<Step_UI_Withdraw_Withdraw*>(wizard->FindStep(kAmount));
  ASSERT_NE(step, nullptr);
  // Too little, no number, more than the 100 withdrawable, and nothing at all.
  for (const char* typed : {"4", "abc", "101", ""}) {
    SCOPED_TRACE(typed);
    step->OnEndEditWithdrawalAmount(typed, 0);
    eng::PointerEventData data;
    data.button = eng::PointerButton::Left;
    // The click goes through the event system to the button itself, so its switched-off state
    // counts. A direct call of OnClickedConfirm would go past it.
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
        wizard->buttonConfirm->GetSceneObject(),
        [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
    EXPECT_TRUE(Settle()) << "the screen settles";
    EXPECT_EQ(Current(wizard), kAmount);
  }
  EXPECT_TRUE(Requests("ICashService/Ready_Withdrawal").empty());
  EXPECT_EQ(Withdrawal().Cash, rt::Decimal::Zero);
}

// The wizard the client ships, driven by taps as a player drives it: withdraw all shows the fee
// of the shared formula before anything is sent, the personal information read from the server
// goes on unchanged, the method step prepares the withdrawal of that amount and fee, an e-mail
// payout asks for its confirmation, and the completion step sends the request once and takes the
// lowered balance from its answer.
TEST_F(WithdrawWizardTest, TheShippedWizardWithdrawsAllWithTheFeeShownAndTakesTheLoweredBalance) {
  namespace T = ::UI::Popup::Withdraw::Templates;
  Information("25");
  HoldEmailLogin("a@b.co", "a@b.co");
  auto held = rt::New<S::Currency_Info>();
  // 28 in total with 25 withdrawable, the same figures that Information("25") puts into the
  // server's answers.
  held->cash = rt::Decimal(28);
  held->cash_real = rt::Decimal(25);
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Set(held);
  S::MemberInfo member;
  member.FirstName = rt::NStr("Ada");
  member.LastName = rt::NStr("Player");
  member.Address1 = rt::NStr("1 Main Street");
  member.City = rt::NStr("Springfield");
  member.State = rt::NStr("IL");
  member.ZipCode = rt::NStr("62701");
  member.CountryCode = rt::NStr("US");
  Answer("IAccountService/GetMemberInfo", member);
  // Unchanged personal information is still saved when the step is left, so the server needs an
  // answer for it.
  Answer("IAccountService/SetMemberInfo", S::Base_Response{});
  S::Ready_Withdrawal ready;
  ready.withdrawalReferenceID = 9001;
  Answer("ICashService/Ready_Withdrawal", ready);
  S::Result_Withdrawal processed;
  processed.infoCurrency = rt::New<S::Currency_Info>();
  // Withdrawing the 25 takes the total from 28 to 3, and the bonus is what remains.
  processed.infoCurrency->cash = rt::Decimal(3);
  processed.infoCurrency->cash_real = rt::Decimal::Zero;
  processed.currentWithdrawalData = rt::New<S::Data_Current_Withdrawal>();
  processed.currentWithdrawalData->id = 9001;
  processed.currentWithdrawalData->status = S::WITHDRAWAL_STATUS::PROCESSING;
  Answer("ICashService/WithdrawalProcess", processed);

  auto* wizard = UIManager::Instance()->Add<Withdraw_UI_Common>("g-shipped", eUILayer::BASE);
  ASSERT_NE(wizard, nullptr);
  eng::SceneObject* root = wizard->GetSceneObject();
  ASSERT_TRUE(TickUntil([] {
    return Corvel::Data::Manager_Client_Info::Instance().Info_User_Withdrawal().Get() != nullptr;
  }));
  Tick(3);
  // Searches the tree for an object by name and clicks it, or returns false if there is none. It
  // must be active in the hierarchy, so a button of the same name inside a hidden step is passed
  // over; among several visible ones the later sibling is found first.
  const auto tap = [root](const std::string& name) {
    eng::SceneObject* target = nullptr;
    std::vector<eng::SceneObject*> stack{root};
    while (!target && !stack.empty()) {
      eng::SceneObject* at = stack.back();
      stack.pop_back();
      if (at->ActiveInHierarchy() && at->Name() == name) target = at;
      for (eng::SceneObject* child : at->Children()) stack.push_back(child);
    }
    if (!target) return false;
    eng::PointerEventData data;
    data.button = eng::PointerButton::Left;
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
        target, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
    return true;
  };
  ASSERT_EQ(Current(wizard), kAmount);
  ASSERT_TRUE(tap(T::WithdrawAllButtonName));
  // The expected fee comes from the shared formula with the figures Information sent, so the test
  // holds whatever rate the formula uses.
  const rt::Decimal fee = Corvel_Shared::Formula_Shared::CalcWithdrawalFee(
      rt::Decimal(25), rt::Decimal(50), rt::Decimal(100));
  ASSERT_GT(fee, rt::Decimal::Zero);
  auto* amount = dynamic_cast<Step_UI_Withdraw_Withdraw*>(wizard->FindStep(kAmount));
  EXPECT_EQ(amount->textProcessingFee->Text(),
            "-" + Corvel::Util::Extension::ToCashText(fee, true));
  EXPECT_EQ(amount->textReceiveCash->Text(),
            Corvel::Util::Extension::ToCashText(rt::Decimal(25) - fee, true));
  EXPECT_TRUE(Requests("ICashService/Ready_Withdrawal").empty())
      << "the fee is shown before anything is sent";

  ASSERT_TRUE(tap(T::ConfirmButtonName));
  ASSERT_TRUE(TickUntil([wizard] { return Current(wizard) == kPersonal; }));
  ASSERT_TRUE(TickUntil([this] { return !Requests("IAccountService/GetMemberInfo").empty(); }));
  // The button comes alive when the loaded member data has passed the form's checks, which can be
  // some frames after the request reached the server.
  ASSERT_TRUE(TickUntil([wizard] { return wizard->buttonConfirm->IsInteractable(); }));
  ASSERT_TRUE(tap(T::ConfirmButtonName));
  ASSERT_TRUE(TickUntil([wizard] { return Current(wizard) == kMethod; }));
  ASSERT_TRUE(TickUntil([this] { return !Requests("ICashService/Ready_Withdrawal").empty(); }));
  EXPECT_NE(Requests("ICashService/Ready_Withdrawal")[0].find("25"), std::string::npos)
      << Requests("ICashService/Ready_Withdrawal")[0];
  auto* method = dynamic_cast<Step_UI_Withdraw_Method*>(wizard->FindStep(kMethod));
  // The request seen above proves only that it was sent. This id proves that its answer was
  // applied, and the completion request needs it.
  ASSERT_TRUE(TickUntil([] { return Withdrawal().WithdrawID == 9001; }));
  // Set with its change event, so the step checks and stores the address as it would for typed
  // text.
  method->WithdrawParamInput->SetTextWithChangedEvent("payee@b.co");
  Tick(2);
  ASSERT_TRUE(wizard->buttonConfirm->IsInteractable());
  // The e-mail payout's confirmation box is answered OK by the wait.
  ASSERT_TRUE(tap(T::ConfirmButtonName));
  ASSERT_TRUE(TickUntil([wizard] { return Current(wizard) == kComplete; }));
  ASSERT_TRUE(TickUntil([] { return Withdrawal().Status() == S::WITHDRAWAL_STATUS::PROCESSING; }));
  ASSERT_EQ(Requests("ICashService/WithdrawalProcess").size(), 1u);
  EXPECT_NE(Requests("ICashService/WithdrawalProcess")[0].find("9001"), std::string::npos);
  EXPECT_NE(Requests("ICashService/WithdrawalProcess")[0].find("payee@b.co"), std::string::npos);
  // The new balance is the one in the answer, not a sum worked out by the client.
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Get()->cash,
            rt::Decimal(3));
  EXPECT_EQ(Withdrawal().WithdrawID, 9001);
  auto* complete = dynamic_cast<Step_UI_Withdraw_Complete*>(wizard->FindStep(kComplete));
  // The completion step shows the same payout as the amount step did, 25 less the fee, though
  // formatted with the other flag.
  EXPECT_EQ(complete->textCompleteValue->Text(),
            Corvel::Util::Extension::ToCashText(rt::Decimal(25) - fee, false));
}

}  // namespace withdraw_wizard_test
