// The roulette wheels and the gem-to-cash event roulette against the loopback game server:
// wedge placement and resting angles for both turning directions, the spin stopping with the
// won wedge at the pointer, the default kind by fee, the scale swap between wheels, a spin
// collected at once and an expired event closing the popup.
#include "games/minigames/roulette_ui_gemto_cash.h"

#include <gtest/gtest.h>

#include "data/client/info_user_local.h"
#include "games/minigames/game_ui_roulette.h"
#include "shop/ads/advertising_reward_collection.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_event_roulette_info.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/minigame_settings.h"
#include "games/minigames/path_minigame_resources.h"
#include "games/minigames/roulette_gem_to_cash_template.h"
#include "games/minigames/roulette_machine.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "net/protocol/event_records.h"
#include "testing/servers/message_pack_text.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/text_ui_common_toast.h"

namespace Corvel::MiniGame {
namespace {

namespace S = Corvel::Shared;
using minigame_popup_fixture::MiniGamePopupTest;
using minigame_popup_fixture::StateRecorder;
using Toast = ::UI::Popup::Text_UI_Common_Toast;

// The names carry no leading slash, the form that Received takes. rpc_.Handle needs the slash put
// in front, and the lists of calls cut it off again with substr(1).
constexpr const char* kSpin = "ILobbyService/EventRoulette";
constexpr const char* kMachine = "ILobbyService/GetMinigameComponentRoulette";
constexpr const char* kGacha = "ILobbyService/MinigamePlayGacha_V2";
using Claim = UI::Popup::AdvertisingRewardCollection;
using Local = Data::Info_User_Local;
using Id = S::MINIGAME_ID;

// The distance of an angle from 0 degrees, either way round.
float OffZero(float degrees) {
  // Taking the absolute value before fmod makes the sign irrelevant, and the smaller of the two
  // ways round is returned, from 0 to 180. So 350 gives 10, -315 gives 45 and -360 gives 0, which
  // lets the tests compare angles that differ by whole turns.
  float z = std::fmod(std::fabs(degrees), 360.0f);
  return std::min(z, 360.0f - z);
}

// A wedge paying value in cash. The top flag marks it as the one to rest at the pointer when a
// wheel is first shown; it has no bearing on what the wedge pays.
S::Component_Roulette Wedge(int value, bool top = false) {
  S::Component_Roulette wedge;
  wedge.rewards =
      rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(value))});
  wedge.initPosition = top ? S::GACHA_INIT_POSITION::TOP : S::GACHA_INIT_POSITION::NONE;
  return wedge;
}

// Wedge i pays i + 1 cash, so a logged value names its wedge and the last one pays the most. The
// default topAt of -1 matches no index and marks no wedge TOP; Wedges(8, 3) marks the wedge paying
// 4.
rt::NList<S::Component_Roulette> Wedges(int count, int topAt = -1) {
  std::vector<S::Component_Roulette> wedges;
  for (int i = 0; i < count; ++i) wedges.push_back(Wedge(i + 1, i == topAt));
  return rt::NList<S::Component_Roulette>(wedges);
}

eng::SceneObject* Rect(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  return object;
}

// Builds one wheel below the parent. The wedges are placed under the wheel, so they turn with it
// and their local angles stay as laid out. The prefab name must be registered before Init makes
// the wedges, which RouletteTest::SetUp does.
Machine_UI_Roulette* BuildMachine(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = Rect(parent, name);
  auto* machine = object->AddComponent<Machine_UI_Roulette>();
  eng::SceneObject* wheel = Rect(object, "Wheel");
  machine->SpinTargets = {wheel->GetComponent<eng::LayoutRect>()};
  machine->RewardRoot = Rect(wheel, "Rewards");
  machine->Reward_UI_RoulettePrefab = "roulette-wedge";
  return machine;
}

// Holds the templates and settings for both roulettes, the gem-to-cash event popup and the ticket
// popup, since both use the same machine and wedge. The ticket tests extend this fixture with
// their own server answers.
class RouletteTest : public MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    // The wedge is registered straight with the template registry and not through Template(), so
    // TearDown has to take it out again.
    eng::TemplateRegistry::Register("roulette-wedge", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Wedge");
      root->AddComponent<eng::LayoutRect>();
      auto* wedge = root->AddComponent<Reward_UI_Roulette>();
      eng::SceneObject* amount = Rect(root, "Amount");
      wedge->uICurrencyAmount = amount->AddComponent<UIKit::Amount_UI_Currency>();
      wedge->uICurrencyAmount->Text = Rect(amount, "Text")->AddComponent<eng::Label>();
      wedge->Shiny = Rect(root, "Shiny");
      wedge->GrandPrize = Rect(root, "GrandPrize");
      return root;
    });
    Template("g-toast", "Text_UI_Common_Toast", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Text_UI_Common_Toast");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<eng::CanvasGroup>();
      auto* toast = root->AddComponent<Toast>();
      eng::SceneObject* box = eng::SceneObject::Create("Root", root);
      toast->_Root = box->AddComponent<eng::LayoutRect>();
      toast->_Text = eng::SceneObject::Create("Text", box)->AddComponent<eng::Label>();
      return root;
    });
    Template("g-gemtocash", "Roulette_UI_Gemto_Cash",
             [] { return Corvel::MiniGame::Templates::GemToCashRoulette("roulette-wedge"); });
    MissionTopBar("g-mission-top");
    // The lambda captures this because every build stores its animator and recorder in the
    // fixture. After a popup has been opened again, buttonStates_ and buttonAnimator_ belong to
    // the newest one; before the first opening they are null.
    Template("g-roulette", "Game_UI_Roulette", [this] {
      eng::SceneObject* root = Stretched("Game_UI_Roulette");
      buttonStates_ = minigame_popup_fixture::RecordedAnimator(
          root,
          {"UI_Mission_Roulette_Btn_Idle", "UI_Mission_Roulette_Btn_Disable",
           "UI_Mission_Roulette_Btn_Push"},
          &buttonAnimator_);
      auto* popup = root->AddComponent<Game_UI_Roulette>();
      popup->_MissionTopMenu = "g-mission-top";
      popup->AdvertisingRewardCollectionPopup = "g-claim";
      // RecordedAnimator fills buttonAnimator_ in, so it has to run before this assignment.
      popup->Animator = buttonAnimator_;
      // Each kind gets a machine, a tab and a selection mark under its number, such as Machine2,
      // Tab2 and Selected2 for silver. The popup looks them up by id.
      for (Id id : {Id::ROULETTE_BRONZE, Id::ROULETTE_SILVER, Id::ROULETTE_GOLD}) {
        const std::string n = std::to_string(static_cast<int>(id));
        popup->Transfom_Machines.push_back({id, BuildMachine(root, "Machine" + n)});
        popup->Define_Buttons.push_back(
            {id, Rect(root, "Tab" + n)->AddComponent<eng::Button>(), Rect(root, "Selected" + n)});
      }
      popup->TicketText.SetComponent(Rect(root, "Cost")->AddComponent<eng::Label>());
      popup->ticketBtn = Rect(root, "TicketBtn");
      popup->ticketAdBtn = Rect(root, "TicketAdBtn");
      return root;
    });
    Template("g-claim", "AdvertisingRewardCollection", [] {
      eng::SceneObject* root = Stretched("AdvertisingRewardCollection");
      root->AddComponent<Claim>();
      return root;
    });
    Settings<Path_Minigame_Resources>(
        R"({"EventRoulette": "g-gemtocash", "RouletteGame": "g-roulette"})");
    // Several tests depend on these numbers. A spin lasts Time, 3 seconds, so it is still running
    // after ten ticks; the old wheel shrinks to 0.5 when kinds are switched; the curve is a
    // straight line from 0 to 1; and wheels turn back unless a test calls SetReverse.
    Settings<Setting_Roulette_Game>(
        R"({"Time": 3, "Reverse": true, "MinSpin": 3, "MaxSpin": 5, "Rad": 800,
        "StartAngle": 270, "Angle": 30, "SwipeTime": 0.5, "SpinDelay": 0.2, "WinDelay": 0.2,
        "AnimationCurves": [[{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                             {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]],
        "MachineScaleFrom": {"x": 1, "y": 1, "z": 1}, "MachineScaleFromDuration": 0.3,
        "MachineScaleTo": {"x": 0.5, "y": 0.5, "z": 1}, "MachineScaleToDuration": 0.3})");
    Path_Minigame_Resources::Register();
    Setting_Roulette_Game::Register();
    Ready();
    StartEvents();
    ASSERT_NE(UIManager::Instance(), nullptr);
  }
  void TearDown() override {
    // Undoes the direct registration of SetUp before the base takes down the rest.
    eng::TemplateRegistry::Unregister("roulette-wedge");
    MiniGamePopupTest::TearDown();
  }

  // Turns the settings' direction for the wheels built next.
  static void SetReverse(bool reverse) {
    // The direction lives in the shared settings object and not in a machine. The tests set it
    // before Init, which lays out the wedges and the resting angle by it.
    Setting_Roulette_Game::Register();
    Setting_Roulette_Game::Instance()->Reverse = reverse;
  }
  static float WedgeZ(const Machine_UI_Roulette* machine, int i) {
    return machine->Rewards()[static_cast<std::size_t>(i)]->GetTransform()->LocalEulerAngles().z;
  }
  // Where wedge i stands on screen: its own angle plus the wheel's.
  static float WedgeOnScreen(const Machine_UI_Roulette* machine, int i) {
    return WedgeZ(machine, i) + machine->Angle();
  }

  // The event with kinds 1 and 2 at 100 and 500 gems, 8 wedges each.
  void AddEvent(int eventIndex, std::vector<std::pair<int, int>> kindsAndFees) {
    auto event = rt::New<S::Roulette_Event_Mission>();
    event->eventIndex = eventIndex;
    std::vector<S::Kind_Event_Mission_Roulette> kinds;
    for (auto [kind, fee] : kindsAndFees) {
      S::Kind_Event_Mission_Roulette entry;
      entry.rouletteKind = kind;
      // A fee of 0 or less leaves the fee list unset.
      if (fee > 0)
        entry.participationFee =
            rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(fee))});
      // Kind 2 has a TOP wedge at index 3 and the other kinds have none, so the two wheels of an
      // event start at different rests.
      entry.listPrize = Wedges(8, kind == 2 ? 3 : -1);
      kinds.push_back(entry);
    }
    event->roulletKind = rt::NList<S::Kind_Event_Mission_Roulette>(kinds);
    auto info = std::make_shared<Data::Info_Event_Roulette>();
    info->SetValue(event);
    Data::Manager_Client_Info::Instance().Container_Event_Roulette_Info()->AddData(info);
  }
  StateRecorder* buttonStates_ = nullptr;
  eng::Animator* buttonAnimator_ = nullptr;
  // Null once the popup has closed, which is how the tests wait for its end.
  Roulette_UI_Gemto_Cash* Shown() {
    return UIManager::Instance()->GetUIBase<Roulette_UI_Gemto_Cash>(eUILayer::BASE);
  }
  // Waits until count spin requests have been received in all, not since the last call, and the
  // indicator is gone. The indicator covers the turning as well, so the wheel's angle can be read
  // straight afterwards.
  bool Spun(std::size_t count) {
    return driver_.TickUntilWithin(
        [&] { return Received(kSpin).size() >= count && !UIKit::Manager_Indicator::IsShown(); },
        30.0);
  }
};

TEST_F(RouletteTest, WedgesStandAStepApartAndTheWheelRestsWithItsWedgeAtThePointer) {
  eng::SceneObject* holder = Stretched("Holder");
  Machine_UI_Roulette* machine = BuildMachine(holder, "Machine");
  // The step is 360 divided by the number of wedges, cut to a whole number: 45 for eight wedges,
  // and 51 for seven, where the exact value would be about 51.43. Seven steps make 357 degrees,
  // which leaves a gap of 3.
  struct Case {
    int wedges;
    bool reverse;
    int step;
  };
  for (const Case& c :
       {Case{8, true, 45}, Case{8, false, 45}, Case{7, true, 51}, Case{7, false, 51}}) {
    SCOPED_TRACE(std::to_string(c.wedges) + (c.reverse ? " turning back" : " turning on"));
    SetReverse(c.reverse);
    machine->Init(Wedges(c.wedges), -1);
    ASSERT_EQ(machine->WedgeCount(), c.wedges);
    EXPECT_EQ(machine->GetAnglePerWedge(), c.step);
    // Turning back lays the wedges out at negative angles: wedge 1 stands at -45, which may be
    // read back as 315. OffZero accepts either, since the difference is a whole turn.
    EXPECT_LT(OffZero(WedgeZ(machine, 1) - (c.reverse ? -c.step : c.step)), 0.01f);
    // No last result and no TOP wedge: a step before wedge 0.
    EXPECT_LT(OffZero(machine->Angle() - (c.reverse ? -c.step : c.step)), 0.01f);
    // With eight wedges turning back, wedge 7 stands at -315 and the wheel at -45, together -360,
    // which is the pointer. With seven, wedge 6 at -306 and the wheel at -51 make -357, 3 degrees
    // off, so the check is for eight alone.
    if (c.wedges == 8) {
      EXPECT_LT(OffZero(WedgeOnScreen(machine, 7)), 0.01f)
          << "the last wedge stands at the pointer";
    }
    // A TOP wedge, and a given start index, rest at the pointer.
    machine->Init(Wedges(c.wedges, 3), -1);
    EXPECT_LT(OffZero(WedgeOnScreen(machine, 3)), 0.01f);
    // The start index counts from 0 and wins over the TOP wedge: wedge 3 is marked, yet wedge 5
    // stands at the pointer.
    machine->Init(Wedges(c.wedges, 3), 5);
    EXPECT_LT(OffZero(WedgeOnScreen(machine, 5)), 0.01f);
    machine->Init(Wedges(c.wedges, 3), 40);  // off the wheel: the TOP wedge
    EXPECT_LT(OffZero(WedgeOnScreen(machine, 3)), 0.01f);
    // A spin stops with the won wedge at the pointer.
    eng::AnimationCurve curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    bool done = false;
    // The coroutine takes what it needs as parameters, which are copied into its frame. Captures
    // would stay in the lambda object and be lost to a coroutine that outlives it. The flag points
    // to a local of this loop, so the round waits for it before it ends.
    auto spin = [](Machine_UI_Roulette* m, int target, eng::AnimationCurve k,
                   bool* flag) -> eng::task::Task<void> {
      co_await m->Spin(target, k);
      *flag = true;
    };
    eng::task::Forget(spin(machine, 2, curve, &done));
    // Ten ticks are far less than the 3 seconds of a spin, so a callback by now would mean that
    // Spin returned before the wheel had stopped.
    driver_.Tick(10);
    EXPECT_FALSE(done) << "a spin lasts Time";
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return done; }, 10.0));
    EXPECT_LT(OffZero(WedgeOnScreen(machine, 2)), 0.01f);
  }
  // The top prize is marked; equal tops are all marked.
  machine->Init(Wedges(8), -1);
  // Wedge 7 pays 8, the most on the wheel, and is marked although no wedge is TOP: the mark
  // follows the value, not the starting place.
  EXPECT_TRUE(machine->Rewards()[7]->GrandPrize->ActiveSelf());
  EXPECT_FALSE(machine->Rewards()[6]->GrandPrize->ActiveSelf());
  // Four wedges paying 0 share the highest value, so the mark must be on all four and not just on
  // the first one found.
  std::vector<S::Component_Roulette> zeros(4, Wedge(0));
  machine->Init(rt::NList<S::Component_Roulette>(zeros), -1);
  for (const auto& wedge : machine->Rewards()) EXPECT_TRUE(wedge->GrandPrize->ActiveSelf());
  eng::DestroyImmediate(holder);
}

// A trial spin names its wedge at error level and the wheel stops with that wedge at the
// pointer; a seven-wedge wheel is never sent to a wedge it does not have.
TEST_F(RouletteTest, ATrialSpinLogsItsWedgeAndStopsWithItAtThePointer) {
  eng::SceneObject* holder = Stretched("Holder");
  Machine_UI_Roulette* machine = BuildMachine(holder, "Machine");
  for (const auto& [wedges, reverse] :
       {std::pair{8, true}, std::pair{7, true}, std::pair{7, false}}) {
    SCOPED_TRACE(std::to_string(wedges) + (reverse ? " turning back" : " turning on"));
    SetReverse(reverse);
    machine->Init(Wedges(wedges), -1);
    // The fixed seed makes the twelve draws the same on each run, so the check on their spread
    // below cannot fail by chance.
    eng::Random::InitState(77);
    std::vector<int> seen;
    for (int trial = 0; trial < 12; ++trial) {
      // A new capture for each trial keeps the entries of earlier spins out of the search.
      eng::LogCapture log;
      machine->TestSpin();
      const eng::LogEntry* named = nullptr;
      for (const auto& entry : log.Entries()) {
        if (entry.level == eng::LogLevel::Error &&
            entry.message.find("]CASH:") != std::string::npos)
          named = &entry;
      }
      ASSERT_NE(named, nullptr);
      // "[index]CASH:value", the value being the wedge's own (wedge i pays i + 1).
      const int index = std::stoi(named->message.substr(1));
      ASSERT_GE(index, 0);
      ASSERT_LT(index, wedges);
      EXPECT_EQ(named->message, "[" + std::to_string(index) + "]CASH:" + std::to_string(index + 1));
      seen.push_back(index);
      const float before = machine->Angle();
      driver_.Tick(2);
      EXPECT_NE(machine->Angle(), before) << "it turns without being awaited";
      // Starting one degree away from the present angle keeps the first poll from taking the wheel
      // as still. After that, two polls in a row with the same angle mean that it has stopped.
      float last = machine->Angle() + 1;
      ASSERT_TRUE(driver_.TickUntilWithin(
          [&] {
            const bool still = machine->Angle() == last;
            last = machine->Angle();
            return still;
          },
          10.0));
      EXPECT_LT(OffZero(WedgeOnScreen(machine, index)), 0.01f);
    }
    // unique removes only neighbouring duplicates, so the list is sorted first. More than three
    // distinct wedges in twelve trials are asked for.
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 3)
        << "the wedge is drawn, not fixed";
  }
  // The last case leaves the shared setting turning on, so this puts back the direction that
  // SetUp's settings give.
  SetReverse(true);
}

TEST_F(RouletteTest, TheDearestPayableKindIsPreselectedAndAKindWithoutFeeIsFree) {
  struct Case {
    int gems;
    int kind;
    bool spinnable;
  };
  // With 300 gems the kind at 100 can be paid and the one at 500 cannot; with 600 both can, and
  // the dearer one is chosen. With 50 neither can, so the cheapest is selected and its spin button
  // is off.
  for (const Case& c : {Case{300, 1, true}, Case{600, 2, true}, Case{50, 1, false}}) {
    SCOPED_TRACE(c.gems);
    AddEvent(3, {{1, 100}, {2, 500}});
    SetCurrency(c.gems, 0, 0);
    eng::LogCapture log;
    Roulette_UI_Gemto_Cash* popup = Roulette_UI_Gemto_Cash::Open(3);
    // The lambda that gathers the log runs only if the assertion fails, because the streamed
    // message is evaluated on failure alone.
    ASSERT_NE(popup, nullptr) << [&] {
      std::string all;
      for (const auto& e : log.Entries())
        if (e.level != eng::LogLevel::Info) all += e.message + "\n";
      return all;
    }();
    EXPECT_EQ(popup->SelectedKind(), c.kind);
    EXPECT_EQ(popup->SelectedMachineTrasnform()->SpinButton->Interactable(), c.spinnable);
    // The event's kind list is sorted in place, dearest first.
    const auto& kinds = Data::Manager_Client_Info::Instance()
                            .Container_Event_Roulette_Info()
                            ->GetData(3)
                            ->Value()
                            ->roulletKind;
    // The kinds were added as 1 and then 2, so finding 2 in front shows that opening the popup
    // reordered the event's own list and not a copy.
    EXPECT_EQ(kinds[0].rouletteKind, 2);
    // The popup is removed and given two ticks to go, so the next case opens a new one that makes
    // its own choice.
    popup->Remove();
    driver_.Tick(2);
  }
  S::Kind_Event_Mission_Roulette free;
  // A kind with its fee list left unset requires 0, so it can be played with an empty wallet.
  EXPECT_EQ(Roulette_UI_Gemto_Cash::GetRequireValue(&free), 0);
}

// Opened by the lobby before the wallet has answered, the popup shows the spin out of reach; the
// wallet's gems arriving make it spinnable, with the cost line no longer in the lack colour.
TEST_F(RouletteTest, GemsArrivingAfterTheOpeningMakeTheWheelSpinnable) {
  AddEvent(3, {{1, 100}, {2, 500}});
  SetCurrency(0, 0, 0);
  Roulette_UI_Gemto_Cash* popup = Roulette_UI_Gemto_Cash::Open(3);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->SelectedKind(), 1);
  EXPECT_FALSE(popup->SelectedMachineTrasnform()->SpinButton->Interactable());
  // The cost text begins with a colour tag while the gems fall short; rfind at position 0 tests
  // for that prefix. Later the same text must contain no tag at all.
  EXPECT_EQ(popup->RequireText.GetText().rfind("<color=#", 0), 0u) << popup->RequireText.GetText();
  auto wallet = rt::New<S::MyWallet>();
  wallet->gem = 300;
  // The wallet goes straight into the client's data, and the test calls nothing on the popup, so
  // the popup has to notice the change itself. 300 gems cover the 100 of the selected kind.
  Data::Manager_Client_Info::Instance().Info_User_Currency().Apply(wallet);
  driver_.Tick(2);
  EXPECT_TRUE(popup->SelectedMachineTrasnform()->SpinButton->Interactable());
  EXPECT_EQ(popup->RequireText.GetText().find("<color="), std::string::npos)
      << popup->RequireText.GetText();
}

TEST_F(RouletteTest, TheCloseButtonClosesThePopupWithoutASpin) {
  AddEvent(4, {{1, 100}});
  SetCurrency(300, 0, 0);
  Roulette_UI_Gemto_Cash* popup = Roulette_UI_Gemto_Cash::Open(4);
  ASSERT_NE(popup, nullptr);
  eng::SceneObject* close = popup->GetSceneObject()->FindChild("Button_Close");
  ASSERT_NE(close, nullptr);
  close->GetComponent<eng::Button>()->Press();
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return Shown() == nullptr; }, 5.0));
  // Checked after the popup has gone, so a request made while closing would be caught as well.
  EXPECT_TRUE(Received(kSpin).empty());
}

TEST_F(RouletteTest, TheFirstWheelShowsAtOnceAndASwitchShrinksTheOldOneThenGrowsTheNew) {
  AddEvent(3, {{1, 100}, {2, 500}});
  SetCurrency(600, 0, 0);
  eng::LogCapture log;
  Roulette_UI_Gemto_Cash* popup = Roulette_UI_Gemto_Cash::Open(3);
  // 600 gems preselect kind 2, whose wheel is called silver here; bronze is kind 1. The third
  // machine stays hidden because the event offers no kind 3.
  Machine_UI_Roulette* silver = popup->GetMachine(2);
  Machine_UI_Roulette* bronze = popup->GetMachine(1);
  EXPECT_TRUE(silver->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(bronze->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(popup->GetMachine(3)->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(silver->GetTransform()->LocalScale(), eng::Vector3(1, 1, 1));
  EXPECT_TRUE(popup->GetButtonDef(2)->Selected->ActiveSelf());

  // Choosing the selected kind again must do nothing: the log still holds the opening sound alone,
  // with no tier change after it.
  popup->GetButtonDef(2)->Button->OnClick().Invoke();  // the kind already chosen
  EXPECT_EQ(SoundsAsked(log), std::vector<std::string>{"S_MINIGAME_ROULETTE_INTRO"});
  popup->GetButtonDef(1)->Button->OnClick().Invoke();
  EXPECT_EQ(SoundsAsked(log).back(), "S_MINIGAME_ROULETTE_TIERCHANGE");
  EXPECT_TRUE(UIKit::Manager_Indicator::IsShown()) << "touches wait for the swap";
  EXPECT_EQ(popup->SelectedKind(), 1);
  // Two ticks fall within the 0.3 seconds of the shrinking, so the old wheel is still up but
  // already smaller. The new one appears only when the old has finished.
  driver_.Tick(2);
  EXPECT_TRUE(silver->GetSceneObject()->ActiveSelf()) << "the old wheel shrinks first";
  EXPECT_LT(silver->GetTransform()->LocalScale().x, 1.0f);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return bronze->GetSceneObject()->ActiveSelf(); }, 5.0));
  EXPECT_FALSE(silver->GetSceneObject()->ActiveSelf());
  // 0.5 is the MachineScaleTo of the settings. The old wheel keeps that scale while hidden, and
  // the new one grows from below 1 to exactly 1.
  EXPECT_FLOAT_EQ(silver->GetTransform()->LocalScale().x, 0.5f);
  EXPECT_LT(bronze->GetTransform()->LocalScale().x, 1.0f);
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return bronze->GetTransform()->LocalScale().x == 1.0f; }, 5.0));
  EXPECT_FALSE(popup->GetButtonDef(2)->Selected->ActiveSelf());
  EXPECT_TRUE(popup->GetButtonDef(1)->Selected->ActiveSelf());
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 5.0));
}

TEST_F(RouletteTest, PlayedAgainstTheServerASpinCollectsAtOnceAndAnExpiredEventClosesThePopup) {
  eng::Random::InitState(1234);
  AddEvent(3, {{1, 100}, {2, 500}});
  SetCurrency(600, 0, 0);
  rpc_.Handle(std::string("/") + kSpin, [](const testing_support::RpcRequest& request) {
    // The request renders as event index and kind, such as [3,2], so element 1 is the kind. One
    // handler can then play both parts of the test: kind 2 wins, kind 1 is answered as expired.
    const auto args = testing_support::RenderMessagePackElements(request.body);
    S::Spin_Event_Mission_Roulette answer;
    answer.eventIndex = 3;
    answer.rouletteKind = std::stoi(args.at(1));
    if (answer.rouletteKind == 1) {
      answer.errorCode = S::ErrorCode::EVENT_EXPIRE;
    } else {
      answer.spinResult = rt::New<S::Component_Gacha>();
      // The server numbers prizes from 1, so idx 5 is wedge 4 on the wheel, the one paying the
      // same 5 cash.
      answer.spinResult->idx = 5;
      answer.spinResult->rewards =
          rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(5))});
      answer.changedCurrency = rt::New<S::Currency_Info>();
      // 600 gems less the fee of 500. The balances come from the server's answer, and the 100 left
      // are just enough for a spin of kind 1.
      answer.changedCurrency->gem = 100;
      answer.changedCurrency->cash = rt::Decimal(5);
    }
    return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(answer)};
  });
  Roulette_UI_Gemto_Cash* popup = Roulette_UI_Gemto_Cash::Open(3);
  ASSERT_EQ(popup->SelectedKind(), 2);
  Machine_UI_Roulette* silver = popup->GetMachine(2);
  popup->OnClickSpin();
  EXPECT_TRUE(UIKit::Manager_Indicator::IsShown());
  ASSERT_TRUE(Spun(1));
  EXPECT_LT(OffZero(WedgeOnScreen(silver, 4)), 0.01f) << "the fifth wedge stands at the pointer";
  // The prize's collect plays at once by itself: neither the chained collect (with its level,
  // VIP and new-item steps) nor a queued one is asked of the out-game flows.
  EXPECT_TRUE(collectPort_->shown.empty()) << "no chained collect";
  EXPECT_EQ(collectPort_->reserved.size(), 0u);
  const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
  EXPECT_EQ(currency.Gem(), 100);
  EXPECT_EQ(currency.Cash(), rt::Decimal(5));

  // Kind 1 (100 gems) is still payable with 100 left; its spin answers that the event is over.
  popup->OnClickButtonBronze();
  // The swap of the wheels blocks touches, so the second spin waits for it to end; otherwise the
  // bronze wheel might not be in place yet.
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 5.0));
  Machine_UI_Roulette* bronze = popup->GetMachine(1);
  // Remembered so that the end of the test can show that an expired answer leaves the wheel where
  // it was.
  const float before = bronze->Angle();
  eng::ObjPtr<Roulette_UI_Gemto_Cash> alive(popup);
  popup->OnClickSpin();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [] { return UIManager::Instance()->GetUIBase<Toast>(eUILayer::SYSTEM) != nullptr; }, 10.0));
  Toast* toast = UIManager::Instance()->GetUIBase<Toast>(eUILayer::SYSTEM);
  EXPECT_EQ(toast->GetParam<std::string>(Toast::TEXT_KEY), "gemtocash_roulette_popup_limitedtime");
  // The delay of 1.5 seconds and the fade of 0.5 make up the 2 seconds after which the popup
  // closes. Ten ticks are too short for that, so it must still be open then.
  EXPECT_FLOAT_EQ(toast->GetParam<float>(Toast::DELAY), 1.5f);
  EXPECT_FLOAT_EQ(toast->GetParam<float>(Toast::FADEOUT_DURATION), 0.5f);
  driver_.Tick(10);
  EXPECT_TRUE(Shown()) << "closes 2 s later";
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return Shown() == nullptr; }, 5.0));
  EXPECT_FLOAT_EQ(bronze->Angle(), before) << "the wheel did not turn";
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 10.0));

  std::vector<std::string> calls;
  for (const auto& request : rpc_.Requests())
    calls.push_back(request.method.substr(1) + " " +
                    testing_support::RenderMessagePack(request.body));
  // The list covers every request of the test, so it also shows that opening the popup and
  // switching wheels ask nothing of the server.
  EXPECT_EQ(calls, (std::vector<std::string>{std::string(kSpin) + " [3,2]",
                                             std::string(kSpin) + " [3,1]"}));
  // currency is a reference to the live data, so this reads the balance after the refused spin:
  // its fee of 100 was not taken.
  EXPECT_EQ(currency.Gem(), 100);
  EXPECT_TRUE(collectPort_->shown.empty());
}

// --- the ticket roulette ---

class TicketRouletteTest : public RouletteTest {
 protected:
  void SetUp() override {
    RouletteTest::SetUp();
    // The last results are static and outlive a popup, so they are cleared here; a wheel would
    // otherwise start at a wedge won in an earlier test.
    Game_UI_Roulette::LastResults().clear();
  }
  // Machine id costs cost[id - 1] tickets, 8 wedges; failAt answers an error.
  void Machines(std::vector<int> costs, int failAt = 0) {
    // The costs are captured by value because the handler runs long after this call has returned.
    // Ids start at 1, so id 1 reads costs[0], and the default failAt of 0 matches no machine. A
    // failing answer still carries its price and wedges, so the error code alone has to stop the
    // opening.
    rpc_.Handle(
        std::string("/") + kMachine, [costs, failAt](const testing_support::RpcRequest& request) {
          const int id = std::stoi(testing_support::RenderMessagePack(request.body));
          S::Roulette_Res_Minigame_Component machine;
          machine.ticket = costs.at(static_cast<std::size_t>(id - 1));
          machine.components = Wedges(8);
          if (id == failAt) machine.errorCode = S::ErrorCode::INVALID_PARAM;
          return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(machine)};
        });
  }
  Game_UI_Roulette* Popup() {
    return UIManager::Instance()->GetUIBase<Game_UI_Roulette>(eUILayer::BASE);
  }
  Game_UI_Roulette* OpenRoulette() {
    Game_UI_Roulette::Open();
    // EXPECT is used because ASSERT cannot return from a function that yields a value. After a
    // timeout the test goes on, and the result may be null.
    EXPECT_TRUE(driver_.TickUntilWithin(
        [this] { return Popup() && !UIKit::Manager_Indicator::IsShown(); }, 20.0));
    return Popup();
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& r : rpc_.Requests())
      calls.push_back(r.method.substr(1) + " " + testing_support::RenderMessagePack(r.body));
    return calls;
  }
  static void AdsUsed(Local::MiniGame game, int count) {
    Data::Manager_Client_Info::Instance().Info_User_Local().SetMiniGameWatchAdCount(game, count);
  }
};

TEST_F(TicketRouletteTest, TheMachinesAreAskedForInOrderAndAFailureStopsTheOpening) {
  Machines({1, 2, 3}, 2);
  Game_UI_Roulette::Open();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [this] { return Received(kMachine).size() == 2 && !UIKit::Manager_Indicator::IsShown(); },
      20.0));
  // The extra ticks give a third request, or a late popup, time to show up before both are ruled
  // out.
  driver_.Tick(5);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{std::string(kMachine) + " 1", std::string(kMachine) + " 2"}));
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(TicketRouletteTest, TheDearestMachineUpToTwoTicketsIsPreselectedAndStandsAtTheArcOrigin) {
  struct Case {
    std::vector<int> costs;
    int tickets;
    Id selected;
  };
  // With prices 1, 2 and 3, silver is the dearest within the limit of two tickets, although the
  // five held would also pay for gold. With 3, 5 and 8 no machine is within the limit, and bronze
  // is taken.
  for (const Case& c :
       {Case{{1, 2, 3}, 5, Id::ROULETTE_SILVER}, Case{{3, 5, 8}, 10, Id::ROULETTE_BRONZE}}) {
    SCOPED_TRACE(c.tickets);
    Machines(c.costs);
    SetCurrency(0, 0, c.tickets);
    Game_UI_Roulette* popup = OpenRoulette();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedID(), c.selected);
    // The arc is laid out so that the selected machine stands at the local origin, whichever
    // machine that is.
    const eng::Vector3 at = popup->GetMachine(c.selected)->GetTransform()->LocalPosition();
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.y, 0, 1e-3f);
    popup->Remove();
    driver_.Tick(2);
  }
}

TEST_F(TicketRouletteTest, ATabSwitchMovesTheMachinesAlongTheArcAndTheSameTabNothing) {
  Machines({1, 2, 3});
  SetCurrency(0, 0, 5);
  Game_UI_Roulette* popup = OpenRoulette();
  Machine_UI_Roulette* gold = popup->GetMachine(Id::ROULETTE_GOLD);
  eng::LogCapture log;
  // Silver is already selected at these prices, so this press must neither play a sound nor start
  // a move.
  popup->GetButtonDef(Id::ROULETTE_SILVER)->Button->OnClick().Invoke();
  EXPECT_TRUE(SoundsAsked(log).empty());
  popup->GetButtonDef(Id::ROULETTE_GOLD)->Button->OnClick().Invoke();
  EXPECT_EQ(SoundsAsked(log), std::vector<std::string>{"S_MINIGAME_ROULETTE_TIERCHANGE"});
  EXPECT_TRUE(UIKit::Manager_Indicator::IsShown());
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 5.0));
  driver_.Tick(15);  // ten segments of at least a frame each
  EXPECT_NEAR(gold->GetTransform()->LocalPosition().x, 0, 1e-2f);
  EXPECT_NEAR(gold->GetTransform()->LocalPosition().y, 0, 1e-2f);
  const eng::Vector3 silver =
      popup->GetMachine(Id::ROULETTE_SILVER)->GetTransform()->LocalPosition();
  // Gold has moved to the centre, and silver, one place before it, to the slot at offset -1. The
  // expected point comes from the popup's own arc functions, so the test holds if the radius or
  // angle of the settings changes.
  const eng::Vector3 slot = popup->GetMachinePosition(popup->GetMachineRad(-1));
  EXPECT_NEAR(silver.x, slot.x, 1e-2f);
  EXPECT_NEAR(silver.y, slot.y, 1e-2f);
}

TEST_F(TicketRouletteTest, TheSpinButtonFollowsTicketsAndAdvertsAndGoldNeverOffersAnAdvert) {
  Machines({4, 5, 6});
  // One ticket pays for none of the machines, so the advert is the only way to spin.
  SetCurrency(0, 0, 1);
  Game_UI_Roulette* popup = OpenRoulette();
  ASSERT_EQ(popup->SelectedID(), Id::ROULETTE_BRONZE);
  // Adverts are offered after none and after four, and no longer after five, which places the
  // limit at five. The bronze machine's count is the one stored under SilverTurntable.
  for (int used : {0, 4}) {
    AdsUsed(Local::MiniGame::SilverTurntable, used);
    popup->UpdateSpinButton(Id::ROULETTE_BRONZE);
    EXPECT_TRUE(popup->ticketAdBtn->ActiveSelf());
  }
  AdsUsed(Local::MiniGame::SilverTurntable, 5);
  // Cleared so that the list holds just what the next update plays. The ticket button takes the
  // advert button's place but is shown disabled, as the tickets still fall short.
  buttonStates_->played.clear();
  popup->UpdateSpinButton(Id::ROULETTE_BRONZE);
  EXPECT_FALSE(popup->ticketAdBtn->ActiveSelf());
  EXPECT_TRUE(popup->ticketBtn->ActiveSelf());
  driver_.Tick(2);
  EXPECT_EQ(buttonStates_->played, std::vector<std::string>{"UI_Mission_Roulette_Btn_Disable"});
  popup->ChangeMachine(Id::ROULETTE_GOLD);
  // Gold has used no adverts, so the missing button comes from the machine and not from the limit.
  AdsUsed(Local::MiniGame::GoldTurntable, 0);
  popup->UpdateSpinButton(Id::ROULETTE_GOLD);
  EXPECT_FALSE(popup->ticketAdBtn->ActiveSelf());
  // A ticket spin short of tickets sends nothing.
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 5.0));
  eng::LogCapture log;
  popup->OnClickSpin();
  driver_.Tick(3);
  // The spin stops before a request is made: the shortage is logged, nothing reaches the server,
  // and the top bar is still usable, so the player can go on.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "小游戏门票不足，广告观看失败"));
  EXPECT_TRUE(Received(kGacha).empty());
  EXPECT_TRUE(popup->MissionMenuTop()->CG()->Interactable());
}

TEST_F(TicketRouletteTest, PlayedAgainstTheServerTheWonWedgeEndsAtThePointerAndIsRemembered) {
  eng::Random::InitState(1234);
  Machines({1, 2, 3});
  SetCurrency(0, 0, 5);
  rpc_.Handle(std::string("/") + kGacha, [](const testing_support::RpcRequest&) {
    S::Gacha_Res_Minigame_Play play;
    play.minigameId = Id::ROULETTE_SILVER;
    // idx 3 counts from 1 and so stands for wedge 2, the one checked at the pointer below. The
    // ticket balance of 3 is the five held less silver's price of two.
    play.idx = 3;
    play.rewards =
        rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(30))});
    play.changedCurrency = rt::New<S::Currency_Info>();
    play.changedCurrency->ticket = 3;
    play.changedCurrency->gem = 30;
    return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(play)};
  });
  Game_UI_Roulette* popup = OpenRoulette();
  ASSERT_EQ(popup->SelectedID(), Id::ROULETTE_SILVER);
  popup->OnClickSpin();
  Claim* claim = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] {
        claim = UIManager::Instance()->GetUIBase<Claim>(eUILayer::BASE);
        return claim != nullptr;
      },
      20.0));
  Machine_UI_Roulette* silver = popup->GetMachine(Id::ROULETTE_SILVER);
  EXPECT_LT(OffZero(WedgeOnScreen(silver, 2)), 0.01f) << "wedge 2 ends at 0 degrees";
  EXPECT_EQ(claim->Param().miniGameType, MiniGameType::Turntable);
  EXPECT_EQ(claim->Param().MINIGAME_ID, 2);
  // The spin is not over when the claim opens. The top bar stays locked until the claim has been
  // answered, and the wait below looks for it to be given back.
  EXPECT_FALSE(popup->MissionMenuTop()->CG()->Interactable()) << "the top bar waits for the spin";
  EXPECT_FALSE(UIKit::Manager_Indicator::IsShown()) << "no touch block covers the claim";
  claim->Claim(false);
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] {
        return popup->MissionMenuTop()->CG()->Interactable() &&
               !UIKit::Manager_Indicator::IsShown();
      },
      20.0));
  ASSERT_EQ(collects_->collected.size(), 1u);
  // The wedge index counted from 0 is remembered, not the server's idx of 3, because Init takes a
  // start index of that form when the popup opens again.
  EXPECT_EQ(Game_UI_Roulette::LastResults()[Id::ROULETTE_SILVER], 2);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         std::string(kMachine) + " 1", std::string(kMachine) + " 2",
                         std::string(kMachine) + " 3", std::string(kGacha) + " [2,false]"}));
  const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
  EXPECT_EQ(currency.Ticket(), 3);
  EXPECT_EQ(currency.Gem(), 30);
  // Reopened in the same run, the wheel rests at its last result.
  popup->Remove();
  driver_.Tick(2);
  popup = OpenRoulette();
  EXPECT_LT(OffZero(WedgeOnScreen(popup->GetMachine(Id::ROULETTE_SILVER), 2)), 0.01f);
}

TEST_F(TicketRouletteTest, AnAdvertSpinSendsWatchAdsAndSkipsTheTicketCheck) {
  Machines({4, 5, 6});
  // No tickets at all: a spin that still checked the price of 4 would never reach the server.
  SetCurrency(0, 0, 0);
  rpc_.Handle(std::string("/") + kGacha, [](const testing_support::RpcRequest&) {
    S::Gacha_Res_Minigame_Play play;
    play.idx = 1;
    return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(play)};
  });
  Game_UI_Roulette* popup = OpenRoulette();
  ads_->rewardedResults = {true};
  popup->OnClickedWatchAD();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return !Received(kGacha).empty(); }, 20.0));
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{21});
  // 1 is the bronze machine, and true tells the server that an advert was watched; ticket spins
  // send false here.
  EXPECT_EQ(testing_support::RenderMessagePack(Received(kGacha)[0]), "[1,true]");
  // The advert counts against the same SilverTurntable entry that decides whether the bronze
  // machine offers another one.
  EXPECT_EQ(Data::Manager_Client_Info::Instance().Info_User_Local().MiniGameWatchAdCount(
                Local::MiniGame::SilverTurntable),
            1);
}

// A spin whose prize call fails grants nothing: a refusal shows the box of its code, a lost
// answer shows nothing more than the network layer's own; either way no claim popup opens,
// nothing is collected and the balances stay those held before the spin (a refusal's balances
// are not taken), and the top bar is given back.
TEST_F(TicketRouletteTest, ASpinWhosePrizeCallFailsShowsItAndGrantsNothing) {
  struct Case {
    const char* name;
    S::ErrorCode code;  // SUCCESS: the call is lost (no answer)
    bool box;
  };
  // Two refusals, which must show the box for their code, and one lost answer, for which no box is
  // asserted.
  const Case cases[] = {
      {"refused for tickets", S::ErrorCode::NOT_ENOUGH_MINIGAME_TICKET, true},
      {"refused as already paid", S::ErrorCode::ALREADY_GET_MINIGAME_REWARDS, true},
      {"lost", S::ErrorCode::SUCCESS, false},
  };
  Machines({1, 2, 3});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, so the balances checked at the end do not depend on the case
    // before.
    SetCurrency(7, rt::Decimal(2), 5);
    rpc_.Handle(std::string("/") + kGacha, [code = c.code](const testing_support::RpcRequest&) {
      // The lost call is a transport failure with a non-zero status and no body, so there is no
      // error code for the popup to read.
      if (code == S::ErrorCode::SUCCESS) return testing_support::RpcReply{14, "unavailable", {}};
      S::Gacha_Res_Minigame_Play play;
      play.errorCode = code;
      // The refusal carries a prize and a balance of 37 gems, the 7 held plus 30. If the client
      // took either in spite of the error code, the checks below would see a claim popup or 37
      // instead of 7.
      play.idx = 3;
      play.rewards =
          rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(30))});
      play.changedCurrency = rt::New<S::Currency_Info>();
      play.changedCurrency->gem = 37;
      return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(play)};
    });
    // Requests pile up over the cases, so the wait looks for one more than there were before this
    // spin.
    const std::size_t sent = Received(kGacha).size();
    Game_UI_Roulette* popup = OpenRoulette();
    ASSERT_NE(popup, nullptr);
    popup->OnClickSpin();
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return Received(kGacha).size() > sent; }, 20.0));
    // The top bar was usable before the spin too, so this wait comes after the request has been
    // seen; the ticks that follow leave time for a box or claim to open.
    ASSERT_TRUE(driver_.TickUntilWithin(
        [&] { return popup->MissionMenuTop()->CG()->Interactable(); }, 20.0));
    driver_.Tick(5);
    const auto boxes = UIKit::Manager_UI_Popup::OpenBoxes();
    if (c.box) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0]->MessageText(), UIKit::Manager_UI_Popup::GetErrorMessage(c.code));
    }
    // Closes any box that is open, also in the lost case, so that the next case counts only its
    // own.
    for (UIKit::Box_UI_Message2Core* box : boxes) box->PressOk();
    EXPECT_EQ(UIManager::Instance()->GetUIBase<Claim>(eUILayer::BASE), nullptr);
    EXPECT_TRUE(collects_->collected.empty());
    const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
    EXPECT_EQ(currency.Gem(), 7);
    EXPECT_EQ(currency.Ticket(), 5);
    EXPECT_EQ(currency.Cash(), rt::Decimal(2));
    popup->Remove();
    driver_.Tick(3);
  }
}

}  // namespace
}  // namespace Corvel::MiniGame
