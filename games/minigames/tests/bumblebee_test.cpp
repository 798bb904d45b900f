// The bee game against the loopback game server: its cells, selection effect, reward popup
// and guide; the board's stage building, cost display and touch handling; a play from the
// first cell to the next stage; and owners destroyed while their work waits.
#include "games/minigames/bumblebee_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cash/missions/manager_cash_mission.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/bumblebee_views.h"
#include "games/minigames/minigame_settings.h"
#include "games/minigames/path_minigame_resources.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "net/protocol/minigame_records.h"
#include "testing/servers/message_pack_text.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/windows/indicator_dot.h"

namespace Corvel::MiniGame {
namespace {

namespace S = Corvel::Shared;
using minigame_popup_fixture::MiniGamePopupTest;
using minigame_popup_fixture::StateRecorder;
using Local = Data::Info_User_Local;

// These names carry no leading slash. SetUp adds one when it registers the handlers, and CallLog
// strips it from the requests it prints, so expectations can use the constants as they are.
constexpr const char* kComponent = "ILobbyService/GetMinigameComponentBumbleBee";
constexpr const char* kPlay = "ILobbyService/MinigamePlayBumbleBee_V2";
constexpr const char* kAdsReward = "ILobbyService/MinigameGetBumbleBeeAdsReward";
// The states the recorder accepts for the board. A fresh stage 1 plays only clear_1 when it opens.
// Finding the bee plays the plain change state and then clear_2, and StageChanged waits for that
// last one.
const std::vector<std::string> kBoardStates = {"UI_Mission_Bumblebee_change",
                                               "UI_Mission_Bumblebee_change_clear_1",
                                               "UI_Mission_Bumblebee_change_clear_2"};

S::ItemTypeValue Prize(S::REWARD_TYPE type, int value) {
  return S::ItemTypeValue(type, rt::Decimal(value));
}

eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({80, 80});
  return object;
}

// The label must be attached before the amount is used, because tests read the shown prize back
// through amount->Text.
UIKit::Amount_UI_Currency* AmountUnder(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = Child(parent, name);
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Text = Child(object, "Text")->AddComponent<eng::Label>();
  return amount;
}

// Currency and Bee sit under RewardRoot while the cover and the ripple image sit beside it, so
// prize and cover can be shown independently. SetReward then picks between Currency and Bee.
Cell_Bumblebee* BuildCell(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = Child(parent, name);
  auto* cell = object->AddComponent<Cell_Bumblebee>();
  cell->BgFullWavy = Child(object, "Wavy")->AddComponent<Wavy_Image>();
  cell->BgFull = Child(object, "BgFull");
  cell->RewardRoot = Child(object, "RewardRoot");
  cell->Currency = AmountUnder(cell->RewardRoot.Get(), "Currency");
  cell->Bee = Child(cell->RewardRoot.Get(), "Bee");
  return cell;
}

// The server's bee game: stage 1 has 7 cells, later stages 19; the bee sits at `beeAt`.
struct BeeServer {
  int stage = 1;
  // The price of one play, not the tickets held; those are in balances.ticket. SetUp gives 3
  // tickets at a price of 1.
  int ticket = 1;
  // Play never moves the bee, so cell 4 wins on later stages too unless a test changes this.
  int beeAt = 4;
  std::vector<int> opened;
  S::Currency_Info balances;
  // Builds a new record from the current fields at each call, so a change to `stage` or `opened`
  // shows in the next answer. Any stage but 1 reports 19 cells, even stage 4, for which the board
  // has no layout.
  rt::Ref<S::Bee_Res_Minigame_Component_Bumble> Component() const {
    auto record = rt::New<S::Bee_Res_Minigame_Component_Bumble>();
    record->ticket = ticket;
    record->currentStage = stage;
    record->currentStageComponentCount = stage == 1 ? 7 : 19;
    std::vector<S::Component_Bumble_Bee> cells;
    for (int coordinate : opened) cells.push_back(Cell(coordinate));
    record->userComponents = rt::NList<S::Component_Bumble_Bee>(cells);
    return record;
  }
  // The prize depends only on the coordinate: the bee's cell gives 2 cash and the others 10 gems.
  // Nothing is recorded here, so tests can also use it to make sample cells without opening them.
  S::Component_Bumble_Bee Cell(int coordinate) const {
    S::Component_Bumble_Bee cell;
    cell.coordinate = coordinate;
    cell.idx = coordinate;
    cell.componentType =
        coordinate == beeAt ? S::BUMBLEBEE_COMPONENT_TYPE::BEE : S::BUMBLEBEE_COMPONENT_TYPE::GEM;
    cell.rewards = rt::NList<S::ItemTypeValue>(
        {coordinate == beeAt ? Prize(S::REWARD_TYPE::CASH, 2) : Prize(S::REWARD_TYPE::GEM, 10)});
    return cell;
  }
  // Answers a play and changes the server's state, so calling it directly from a test also has an
  // effect. An ordinary play costs the ticket price, taking 3 tickets to 2, while an advert play
  // costs none.
  rt::Ref<S::Bee_Res_Minigame_Play_Bumble> Play(int coordinate, bool watchAds) {
    auto play = rt::New<S::Bee_Res_Minigame_Play_Bumble>();
    play->minigameId = S::MINIGAME_ID::BUMBLEBEE_7_19;
    play->bumbleBeeComponent = rt::New<S::Component_Bumble_Bee>(Cell(coordinate));
    if (!watchAds) balances.ticket -= ticket;
    if (coordinate == beeAt) {
      // Only the 2 cash won is added to the balance. The extra 3 is merely offered in
      // adsExtraRewards, so a client that earns it by advert has to account for it on top of this
      // balance.
      balances.cash = balances.cash + rt::Decimal(2);
      play->isNextStage = true;
      play->adsExtraRewards = rt::NList<S::ItemTypeValue>({Prize(S::REWARD_TYPE::CASH, 3)});
      // The stage moves on at once and its opened cells are dropped, so the next component request
      // describes stage 2 as untouched.
      stage += 1;
      opened.clear();
    } else {
      balances.gem += 10;
      opened.push_back(coordinate);
    }
    // Copied after both branches have updated the balances, so the answer holds the totals after
    // the play and later plays do not alter it.
    play->changedCurrency = rt::New<S::Currency_Info>(balances);
    return play;
  }
};

// Runs the real board and popups on hand-built templates, with requests answered from server_.
// Tests steer the server by changing that member, or by filling playAnswer_ to replace the play
// answer entirely.
class BumblebeeTest : public MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    MissionTopBar("g-mission-top");
    // This template captures the fixture because BuildBoard stores the board's animator and
    // recorder in it. The reward and guide templates capture nothing.
    Template("g-bee-board", "Bumblebee_UI", [this] { return BuildBoard(); });
    Template("g-bee-reward", "Bee_UI_Bumblebee", [] {
      eng::SceneObject* root = Stretched("Bee_UI_Bumblebee");
      auto* popup = root->AddComponent<Bee_UI_Bumblebee>();
      popup->rewardDoubleNum.SetComponent(Child(root, "Double")->AddComponent<eng::Label>());
      popup->rewardNum.SetComponent(Child(root, "Plain")->AddComponent<eng::Label>());
      popup->BtnAdsDouble = Child(root, "BtnAdsDouble");
      popup->BtnNormal = Child(root, "BtnNormal");
      popup->Amount_UI_Currency = AmountUnder(root, "Amount");
      return root;
    });
    Template("g-bee-guide", "Guide_UI_Bumblebee", [] {
      eng::SceneObject* root = Stretched("Guide_UI_Bumblebee");
      std::vector<std::string> pages;
      // The page names end in 1 to 4, which the guide test compares with the state played.
      for (int i = 1; i <= 4; ++i)
        pages.push_back("UI_Mission_Bumblebee_Howtoplay_" + std::to_string(i));
      eng::Animator* animator = nullptr;
      minigame_popup_fixture::RecordedAnimator(root, pages, &animator);
      auto* guide = root->AddComponent<Guide_UI_Bumblebee>();
      guide->GuideAnimator = animator;
      guide->Prev = Child(root, "Prev");
      guide->Next = Child(root, "Next");
      guide->Last = Child(root, "Last");
      return root;
    });
    Settings<Path_Minigame_Resources>(R"({"Bumblebee": "g-bee-board"})");
    // Round numbers that make the ripple easy to check: it lasts 2 s, its fade is a straight line
    // from 1 to 0 over that time, and its speed curve stays at 2 throughout.
    Settings<Setting_Bumblebee>(R"({"TouchedWavyLen": 2, "TouchedSpeed": 3, "TouchedStrength": 0.15,
        "TouchedFade": [{"time": 0, "value": 1, "inTangent": -1, "outTangent": -1},
                        {"time": 1, "value": 0, "inTangent": -1, "outTangent": -1}],
        "TouchedSpeedCurve": [{"time": 0, "value": 2, "inTangent": 0, "outTangent": 0},
                              {"time": 1, "value": 2, "inTangent": 0, "outTangent": 0}]})");
    Path_Minigame_Resources::Register();
    Setting_Bumblebee::Register();
    Ready();
    StartEvents();
    auto row = std::make_shared<Data::Data_MiniGame_MaxRewards>();
    // The id ends in the stage number. Only stage 1 gets a row, so the board shows 25 for it, and
    // the stage 4 test can rely on the row being absent.
    row->MiniGameId = "BUMBLEBEE_7_19_1";
    row->MaxRewards = 25;
    Data::Manager_Table_Data::Instance().Container_MiniGame_MaxRewards()->AddData(row);
    // The server and the client keep separate ticket counts, so both are set to 3 here. A test
    // that plays with another count has to change both, or the play's answer will overwrite the
    // client's figure with a different one.
    server_.balances.ticket = 3;
    SetCurrency(0, 0, 3);
    // The lambda reads server_ when a request arrives, not when it is registered, so tests may
    // change the stage or the opened cells after SetUp.
    rpc_.Handle(std::string("/") + kComponent, [this](const testing_support::RpcRequest&) {
      return testing_support::RpcReply{0, "",
                                       eng::MessagePackSerializer::Serialize(*server_.Component())};
    });
    rpc_.Handle(std::string("/") + kPlay, [this](const testing_support::RpcRequest& request) {
      const auto args = testing_support::RenderMessagePackElements(request.body);
      // A prepared answer returns before server_.Play runs, so no ticket is taken and the stage
      // does not advance. A test that needs the next stage must then set it itself.
      if (!playAnswer_.empty()) return testing_support::RpcReply{0, "", playAnswer_};
      // Elements 2 and 3 of the request are the coordinate and the advert flag: "[6,1,5,false]"
      // plays cell 5 and pays with a ticket.
      return testing_support::RpcReply{0, "",
                                       eng::MessagePackSerializer::Serialize(*server_.Play(
                                           std::stoi(args.at(2)), args.at(3) == "true"))};
    });
  }

  // Builds the board's object tree and wires the fields the board reads. It also sets boardStates_
  // and boardAnimator_, so these belong to the board built last.
  eng::SceneObject* BuildBoard() {
    eng::SceneObject* root = Stretched("Bumblebee_UI");
    boardStates_ = minigame_popup_fixture::RecordedAnimator(root, kBoardStates, &boardAnimator_);
    auto* board = root->AddComponent<Bumblebee_UI>();
    board->_MissionTopMenu = "g-mission-top";
    board->_TicketLackColor = eng::Color(1, 0, 0, 1);
    board->BgmCode = "";
    board->BoardAnimator = boardAnimator_;
    board->GuidePopup = "g-bee-guide";
    board->BeePopup = "g-bee-reward";
    board->StageReward = AmountUnder(root, "StageReward");
    board->TicketText.SetComponent(Child(root, "TicketText")->AddComponent<eng::Label>());
    board->TicketLack = Child(root, "TicketLack");
    board->normalCost = Child(root, "normalCost");
    board->AdCost = Child(root, "AdCost");
    eng::SceneObject* fx = Child(root, "CellFx");
    board->CellFx = fx->AddComponent<CellFx>();
    board->CellFx->Disable = Child(fx, "Disable");
    board->CellFx->Select = Child(fx, "Select");
    board->CellFx->Fx = Child(fx, "Fx");
    // A tick is 0.1 s in these tests, so each of these delays passes in about two ticks.
    board->SelectDelaySec = 0.2f;
    board->BeeSelectDelaySec = 0.2f;
    board->BeeRewardDelaySec = 0.2f;
    // Cell counts match what the server reports, 7 for stage 1 and 19 for the others. The loop
    // stops at stage 3 on purpose for the test of a stage with no layout. Cells go in by
    // coordinate, so index 0 holds cell 1.
    for (int stage = 1; stage <= 3; ++stage) {
      eng::SceneObject* holder = Child(root, "Stage" + std::to_string(stage));
      Bumblebee_UI::StageInfo info;
      info.Stage = stage;
      for (int i = 0; i < (stage == 1 ? 7 : 19); ++i)
        info.Cells.push_back(BuildCell(holder, "Cell" + std::to_string(i + 1)));
      board->StageInfos.push_back(info);
    }
    return root;
  }

  // Looks the board up at each call instead of keeping a pointer, so it gives null before the
  // board opens and finds the new one after a reopening.
  Bumblebee_UI* Board() { return UIManager::Instance()->GetUIBase<Bumblebee_UI>(eUILayer::BASE); }
  // Opens the board and waits for its stage start to end.
  Bumblebee_UI* OpenBoard() {
    // Collects the log during the opening so that a failure can print its warnings and errors. A
    // test's own outer capture still receives the same entries, which the sound checks need.
    eng::LogCapture dbg;
    Bumblebee_UI::Open();
    // EXPECT is used because ASSERT cannot return from a function with a result; after a timeout
    // the caller may therefore receive null. The message, with its lambda, is evaluated only on
    // failure.
    EXPECT_TRUE(driver_.TickUntilWithin(
        [this] { return Board() && !UIKit::Manager_Indicator::IsShown(); }, 20.0))
        << "board " << (Board() != nullptr) << " asked " << Received(kComponent).size() << [&] {
             std::string all;
             for (const auto& e : dbg.Entries())
               if (e.level != eng::LogLevel::Info) all += e.message + "\n";
             return all;
           }();
    return Board();
  }
  // Coordinates count from 1 and the vector from 0, so cell 4 is index 3. The stage must be 1 to 3
  // and the coordinate within its cells, since neither is checked.
  Cell_Bumblebee* CellAt(int stage, int coordinate) {
    return Board()->FindStage(stage)->Cells[static_cast<std::size_t>(coordinate - 1)].Get();
  }
  // Returns coordinates rather than indices, so the result compares directly with the numbers the
  // server uses.
  std::vector<int> ShownCells(int stage) {
    std::vector<int> shown;
    const auto* info = Board()->FindStage(stage);
    for (std::size_t i = 0; i < info->Cells.size(); ++i) {
      if (info->Cells[i]->GetSceneObject()->ActiveSelf()) shown.push_back(static_cast<int>(i + 1));
    }
    return shown;
  }
  // The play bodies the server received, as text.
  std::vector<std::string> Plays() const {
    std::vector<std::string> plays;
    for (const auto& body : Received(kPlay))
      plays.push_back(testing_support::RenderMessagePack(body));
    return plays;
  }
  // Keeps the requests of all methods in the order they arrived, so a test can check that a
  // component request follows the play that ended the stage. Received looks at one method at a
  // time.
  std::vector<std::string> CallLog() const {
    std::vector<std::string> calls;
    for (const auto& request : rpc_.Requests()) {
      calls.push_back(request.method.substr(1) + " " +
                      testing_support::RenderMessagePack(request.body));
    }
    return calls;
  }
  // Calls the cell's pointer handler directly with default event data. No position is tested, so
  // the test alone decides which cell gets which event and in what order.
  void Press(Cell_Bumblebee* cell) {
    eng::PointerEventData data;
    cell->OnPointerDown(data);
  }
  void Enter(Cell_Bumblebee* cell) {
    eng::PointerEventData data;
    cell->OnPointerEnter(data);
  }
  void Leave(Cell_Bumblebee* cell) {
    eng::PointerEventData data;
    cell->OnPointerExit(data);
  }
  void Release(Cell_Bumblebee* cell) {
    eng::PointerEventData data;
    cell->OnPointerUp(data);
  }
  // No enter event is sent: a press already makes the cell the one to be played, and the release
  // plays it.
  void Tap(Cell_Bumblebee* cell) {
    Press(cell);
    Release(cell);
  }
  // The stage change runs to its end: the clear state, then its 1.5 s.
  bool StageChanged() {
    // The recorder's whole history is searched, so this would pass at once if clear_2 had already
    // been played. Opening stage 1 plays only clear_1, so one stage change per board is waited for
    // correctly.
    const bool cleared = driver_.TickUntilWithin(
        [this] {
          return std::count(boardStates_->played.begin(), boardStates_->played.end(),
                            "UI_Mission_Bumblebee_change_clear_2") > 0;
        },
        20.0);
    // 16 ticks are 1.6 s, just past the 1.5 s hold after the clear state. If that state was never
    // seen, the result is false without a further wait in Idle.
    driver_.Tick(16);
    return cleared && Idle();
  }
  // Waits for the input block to lift and for the event queue to drain. Both the current and the
  // stored events are checked, because between two events none is current while another is still
  // queued.
  bool Idle() {
    return driver_.TickUntilWithin(
        [] {
          return !UIKit::Manager_Indicator::IsShown() &&
                 !Outgame::Event::Manager_Event::Instance()->CurrentEvent() &&
                 Outgame::Event::Manager_Event::Instance()->Stored().empty();
        },
        20.0);
  }
  // The board's adverts are counted under the Undersea entry; a play paid by advert moves this
  // number from 0 to 1. SetAdsUsed must write the same entry.
  static int AdsUsed() {
    return Data::Manager_Client_Info::Instance().Info_User_Local().MiniGameWatchAdCount(
        Local::MiniGame::Undersea);
  }
  static void SetAdsUsed(int count) {
    Data::Manager_Client_Info::Instance().Info_User_Local().SetMiniGameWatchAdCount(
        Local::MiniGame::Undersea, count);
  }

  BeeServer server_;
  // Serialized bytes to send for the next plays. While empty, server_ answers; once filled, it is
  // sent for each play until the test changes it.
  std::vector<uint8_t> playAnswer_;
  // Null until BuildBoard runs, so tests touch it only after OpenBoard.
  StateRecorder* boardStates_ = nullptr;
  eng::Animator* boardAnimator_ = nullptr;
};

// --- the views ---

TEST_F(BumblebeeTest, ACellShowsItsPrizeWhenRevealedAndItsRippleFollowsTheSettings) {
  Bumblebee_UI* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  Cell_Bumblebee* cell = CellAt(1, 1);
  // Coordinate 4 is the bee's and 1 is a gem's, which gives one sample of each look. The same cell
  // is then reused for both, as each SetReward call replaces the look of the one before.
  S::Component_Bumble_Bee bee = server_.Cell(4);
  S::Component_Bumble_Bee gem = server_.Cell(1);
  cell->SetReward(&bee);
  EXPECT_TRUE(cell->IsRewared());
  EXPECT_TRUE(cell->Bee->ActiveSelf());
  EXPECT_FALSE(cell->Currency->GetSceneObject()->ActiveSelf());
  cell->SetReward(&gem);
  EXPECT_FALSE(cell->Bee->ActiveSelf());
  EXPECT_TRUE(cell->Currency->GetSceneObject()->ActiveSelf());
  cell->SetReward(nullptr);
  EXPECT_FALSE(cell->IsRewared());
  EXPECT_TRUE(cell->BgFull->ActiveSelf());

  // A ripple at speed 3: wave speed 3 × 2 (the speed curve), alpha falling from 1, strength
  // 0.15, gone after 2 s.
  cell->OnTouch(true, 3.0f);
  driver_.Tick(5);  // 0.5 s of 2
  Wavy_Image* wavy = cell->BgFullWavy.Get();
  EXPECT_TRUE(wavy->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(wavy->waveSpeed, 6.0f);
  // After 0.5 s of 2 s the fade stands at a quarter, so alpha is about 0.75. The bounds leave room
  // for a frame either way.
  EXPECT_GT(wavy->color.a, 0.6f);
  EXPECT_LT(wavy->color.a, 0.85f);
  EXPECT_FLOAT_EQ(wavy->waveStrength, 0.15f);
  // 0.5 s and 1.7 s make 2.2 s, past the ripple's 2 s length.
  driver_.Tick(17);
  EXPECT_FALSE(wavy->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(cell->IsRippling());

  // Revealed while rippling: the ripple is hidden at the next frame.
  cell->OnTouch(true, 3.0f);
  driver_.Tick(1);
  ASSERT_TRUE(wavy->GetSceneObject()->ActiveSelf());
  cell->SetReward(&gem);
  driver_.Tick(1);
  EXPECT_FALSE(wavy->GetSceneObject()->ActiveSelf());
  // An inactive touch starts nothing.
  cell->SetReward(nullptr);
  cell->OnTouch(false, 3.0f);
  driver_.Tick(1);
  EXPECT_FALSE(wavy->GetSceneObject()->ActiveSelf());
}

TEST_F(BumblebeeTest, TheSelectionEffectMarksAPlayableCellOrADisabledOne) {
  OpenBoard();
  CellFx* fx = Board()->CellFx.Get();
  Cell_Bumblebee* cell = CellAt(1, 2);
  // The first three fields are the input and the last two say which marker must show.
  struct Case {
    bool active, lack, revealed;
    bool disable, select;
  };
  S::Component_Bumble_Bee gem = server_.Cell(2);
  // A covered cell with enough tickets gets Select. Lacking tickets or being revealed each give
  // Disable on their own. The last case shows that `active` false wins over both and hides the two
  // markers.
  for (const Case& c :
       {Case{true, false, false, false, true}, Case{true, true, false, true, false},
        Case{true, false, true, true, false}, Case{false, true, true, false, false}}) {
    // The reward is set first because OnSelectFx takes the revealed state from the cell, not from
    // an argument.
    cell->SetReward(c.revealed ? &gem : nullptr);
    fx->OnSelectFx(cell, c.active, c.lack);
    EXPECT_EQ(fx->Disable->ActiveSelf(), c.disable);
    EXPECT_EQ(fx->Select->ActiveSelf(), c.select);
    EXPECT_FALSE(fx->Fx->ActiveSelf());
  }
  fx->OnSelectedFx(cell);
  EXPECT_TRUE(fx->Fx->ActiveSelf());
  EXPECT_FALSE(fx->Select->ActiveSelf());
}

// Opens the reward popup on its own with a hand-made play record, so its buttons are tested
// without the board or a play request.
class BeeRewardPopupTest : public BumblebeeTest {
 protected:
  // Takes the bee's cell as the server would send it and replaces its prize and the advert extra.
  // The lambda holds its own reference to the record, so the record outlives this function's
  // local.
  Bee_UI_Bumblebee* OpenReward(S::ItemTypeValue prize, S::ItemTypeValue extra) {
    auto play = rt::New<S::Bee_Res_Minigame_Play_Bumble>();
    play->isNextStage = true;
    play->bumbleBeeComponent = rt::New<S::Component_Bumble_Bee>(server_.Cell(4));
    play->bumbleBeeComponent->rewards = rt::NList<S::ItemTypeValue>({prize});
    play->adsExtraRewards = rt::NList<S::ItemTypeValue>({extra});
    return UIManager::Instance()->AddWithParam<Bee_UI_Bumblebee>(
        "g-bee-reward",
        [play](UIParams& params) { params.Set(Bee_UI_Bumblebee::ParamReward, play); },
        eUILayer::BASE);
  }
};

TEST_F(BeeRewardPopupTest,
       ThePrizeShowsWithItsDollarOnlyForCashAndThePlainClaimAppearsAfter1500ms) {
  Bee_UI_Bumblebee* popup =
      OpenReward(Prize(S::REWARD_TYPE::CASH, 2), Prize(S::REWARD_TYPE::CASH, 3));
  EXPECT_EQ(popup->rewardNum.GetText(), "$2");
  // The advert button shows the total and not the extra alone: 2 and 3 make $5.
  EXPECT_EQ(popup->rewardDoubleNum.GetText(), "$5");
  EXPECT_FALSE(popup->BtnNormal->ActiveSelf());
  EXPECT_TRUE(popup->BtnAdsDouble->ActiveSelf());
  // 13 ticks are 1.3 s, still short of the 1.5 s after which the plain claim appears.
  driver_.Tick(13);
  EXPECT_FALSE(popup->BtnNormal->ActiveSelf());
  ASSERT_TRUE(driver_.TickUntilWithin([popup] { return popup->BtnNormal->ActiveSelf(); }, 5.0));
  // The first popup is removed and given a frame to go before another of the same type is opened
  // on the same layer.
  popup->Remove();
  driver_.Tick(1);

  // A gem prize has no dollar sign.
  popup = OpenReward(Prize(S::REWARD_TYPE::GEM, 300), Prize(S::REWARD_TYPE::GEM, 200));
  EXPECT_EQ(popup->rewardNum.GetText(), "300");
  EXPECT_EQ(popup->rewardDoubleNum.GetText(), "500");
}

TEST_F(BeeRewardPopupTest, ThePlainClaimAwaitsTheInterstitialWhateverItsResult) {
  Bee_UI_Bumblebee* popup =
      OpenReward(Prize(S::REWARD_TYPE::CASH, 2), Prize(S::REWARD_TYPE::CASH, 3));
  // Holds the interstitial open, so the test can look at the popup between the press and the
  // advert's end.
  ads_->holdRequests = true;
  popup->Normal();
  driver_.Tick(3);
  EXPECT_FALSE(popup->Selected) << "waits for the interstitial";
  ASSERT_EQ(ads_->placementsRequested, std::vector<int32_t>{8});
  // False reports that the interstitial did not succeed. The claim completes all the same, since
  // the plain prize does not depend on it.
  ads_->Release(false);
  ASSERT_TRUE(driver_.TickUntilWithin([popup] { return popup->Selected; }, 5.0));
  EXPECT_EQ(popup->adsType, AdsType::Normal);
  // The plain claim needs no request of its own: the play's answer has already credited the prize.
  EXPECT_TRUE(Received(kAdsReward).empty());
}

TEST_F(BeeRewardPopupTest, TheAdvertClaimAsksTheServerForTheExtraAndFailuresKeepThePopupOpen) {
  // A default record counts as a granted extra; the refusal further down differs by its error
  // code.
  rpc_.Handle(std::string("/") + kAdsReward, [](const testing_support::RpcRequest&) {
    auto answer = rt::New<S::Bee_Res_Minigame_Play_Bumble>();
    return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*answer)};
  });
  Bee_UI_Bumblebee* popup =
      OpenReward(Prize(S::REWARD_TYPE::CASH, 2), Prize(S::REWARD_TYPE::CASH, 3));
  {
    // No advert, and no waiting-advert popup to wait for one.
    eng::LogCapture log;
    popup->WatchAds();
    ASSERT_TRUE(driver_.TickUntilWithin(
        [&] { return log.Contains(eng::LogLevel::Error, "[大黄蜂广告奖励] 播放广告失败"); }, 5.0));
    // A failed advert must not mark a choice. The popup stays open, and the same one is used for
    // the next attempt.
    EXPECT_FALSE(popup->Selected);
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{4});
  }
  // Now the advert service is started and its next rewarded advert succeeds, so the second press
  // gets as far as the server request.
  ads_->sdkStarted = true;
  ads_->rewardedResults = {true};
  popup->WatchAds();
  ASSERT_TRUE(driver_.TickUntilWithin([popup] { return popup->Selected; }, 20.0));
  EXPECT_EQ(popup->adsType, AdsType::Multiple);
  const auto asked = Received(kAdsReward);
  // One request in total also proves that the failed advert before it sent none.
  ASSERT_EQ(asked.size(), 1u);
  const auto args = testing_support::RenderMessagePackElements(asked[0]);
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], "6");
  // The component: coordinate, BEE, and the extras as its rewards.
  auto component =
      eng::MessagePackSerializer::Deserialize<std::tuple<S::MINIGAME_ID, S::Component_Bumble_Bee>>(
          asked[0]);
  EXPECT_EQ(std::get<1>(component).componentType, S::BUMBLEBEE_COMPONENT_TYPE::BEE);
  ASSERT_EQ(std::get<1>(component).rewards.size(), 1u);
  // The component sent carries the extra 3, not the 2 already won.
  EXPECT_EQ(std::get<1>(component).rewards[0].value, rt::Decimal(3));

  // A refused grant logs and leaves the popup to be claimed again.
  rpc_.Handle(std::string("/") + kAdsReward, [](const testing_support::RpcRequest&) {
    auto answer = rt::New<S::Bee_Res_Minigame_Play_Bumble>();
    answer->errorCode = S::ErrorCode::INVALID_PARAM;
    return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*answer)};
  });
  // The first popup has its choice made, so the refusal is tried on a new one.
  popup->Remove();
  driver_.Tick(1);
  popup = OpenReward(Prize(S::REWARD_TYPE::CASH, 2), Prize(S::REWARD_TYPE::CASH, 3));
  ads_->rewardedResults = {true};
  eng::LogCapture log;
  popup->WatchAds();
  // This message differs from the failed advert's, which shows that the advert was watched and it
  // was the server's answer that stopped the claim.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return log.Contains(eng::LogLevel::Error, "[大黄蜂广告奖励] 领取失败"); }, 20.0));
  EXPECT_FALSE(popup->Selected);
  EXPECT_TRUE(popup->IsOpened());
}

TEST_F(BumblebeeTest, TheGuideWalksItsFourPages) {
  OpenBoard();
  Board()->OnClickGuide();
  auto* guide = UIManager::Instance()->GetUIBase<Guide_UI_Bumblebee>(eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->PlayedState(), "UI_Mission_Bumblebee_Howtoplay_1");
  EXPECT_FALSE(guide->Prev->ActiveSelf());
  EXPECT_TRUE(guide->Next->ActiveSelf());
  EXPECT_FALSE(guide->Last->ActiveSelf());
  // Three steps lead from page 1 to page 4. There Next gives way to Last, while Prev, hidden on
  // the first page, is available.
  for (int i = 0; i < 3; ++i) guide->OnClickNext();
  EXPECT_EQ(guide->PlayedState(), "UI_Mission_Bumblebee_Howtoplay_4");
  EXPECT_TRUE(guide->Prev->ActiveSelf());
  EXPECT_FALSE(guide->Next->ActiveSelf());
  EXPECT_TRUE(guide->Last->ActiveSelf());
  guide->OnClickPrev();
  EXPECT_EQ(guide->PlayedState(), "UI_Mission_Bumblebee_Howtoplay_3");
  guide->OnClickOk();
  driver_.Tick(1);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Guide_UI_Bumblebee>(eUILayer::BASE), nullptr);
}

// --- the board ---

TEST_F(BumblebeeTest, AFreshStageStartsWithItsResetAndAnOpenedOneWithout) {
  {
    // This capture ends with the block, so the second opening is judged on its own sounds.
    eng::LogCapture log;
    OpenBoard();
    const auto sounds = SoundsAsked(log);
    EXPECT_EQ(sounds, (std::vector<std::string>{"S_MINIGAME_BUMBLEBEE_INTRO",
                                                "S_MINIGAME_BUMBLEBEE_RESET"}));
    EXPECT_EQ(boardStates_->played,
              std::vector<std::string>{"UI_Mission_Bumblebee_change_clear_1"});
    EXPECT_EQ(ShownCells(1).size(), 7u);
    EXPECT_TRUE(ShownCells(2).empty());
    // The expected text is made by the same amount widget from the table's 25, so the test does
    // not depend on how cash is formatted. It is copied before the probe is destroyed.
    EXPECT_EQ(Board()->StageReward->Text->Text(), [] {
      eng::SceneObject* probe = eng::SceneObject::Create("Probe");
      auto* amount = AmountUnder(probe, "Amount");
      amount->Set(S::REWARD_TYPE::CASH, rt::Decimal(25));
      std::string text = amount->Text->Text();
      eng::DestroyImmediate(probe);
      return text;
    }());
    Board()->Remove();
    driver_.Tick(2);
  }
  // One opened cell is enough for the stage to count as begun, so the reopened board skips the
  // reset sound and the clear state.
  server_.opened = {3};
  // Drops the clear_1 of the first opening, which would otherwise spoil the check that nothing was
  // played.
  boardStates_->played.clear();
  eng::LogCapture log;
  OpenBoard();
  EXPECT_EQ(SoundsAsked(log), std::vector<std::string>{"S_MINIGAME_BUMBLEBEE_INTRO"});
  EXPECT_TRUE(boardStates_->played.empty());
  EXPECT_TRUE(CellAt(1, 3)->IsRewared());
  EXPECT_FALSE(CellAt(1, 2)->IsRewared());
}

TEST_F(BumblebeeTest, AStageTheLayoutCannotHoldShowsNoCellsAndAMissingRowShowsNoPrize) {
  server_.stage = 4;  // 19 cells; the layout has stages 1 to 3 only
  eng::LogCapture log;
  OpenBoard();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "stageInfo == null"));
  for (int stage = 1; stage <= 3; ++stage) EXPECT_TRUE(ShownCells(stage).empty());
  // The prize without a table row is compared with a widget set to 0, again to leave the format to
  // the widget.
  eng::SceneObject* probe = eng::SceneObject::Create("Probe");
  auto* zero = AmountUnder(probe, "Amount");
  zero->Set(S::REWARD_TYPE::CASH, rt::Decimal(0));
  EXPECT_EQ(Board()->StageReward->Text->Text(), zero->Text->Text()) << "no row for stage 4";
  eng::DestroyImmediate(probe);
  // 19 server cells on the 7-cell layout of stage 1.
  auto wrong = server_.Component();
  // The record still counts 19 cells from stage 4 while naming stage 1, whose layout has 7.
  // InitStage gets it directly, without a request, and must refuse the mismatch.
  wrong->currentStage = 1;
  Board()->InitStage(wrong);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Invalid Count 19!=7"));
  EXPECT_TRUE(ShownCells(1).empty());
}

TEST_F(BumblebeeTest, TheCostShowsTicketsTheLackColourOrTheAdvertOffer) {
  // The first two fields are the tickets held and the adverts used. canPlay stays false while the
  // advert is only offered, because it has to be watched before it pays for a play.
  struct Case {
    int tickets, adsUsed;
    std::string text;
    bool lack, adCost, canPlay;
  };
  // The limit lies between the last two rows: with 4 adverts used another is offered, with 5 it is
  // not. The red in the text is the board's _TicketLackColor written in hex.
  const Case cases[] = {
      {3, 0, "x1", false, false, true},
      {0, 0, "<color=#FF0000FF>x1</color>", true, true, false},
      {0, 4, "<color=#FF0000FF>x1</color>", true, true, false},
      {0, 5, "<color=#FF0000FF>x1</color>", true, false, false},
  };
  OpenBoard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adsUsed);
    // Tickets and adverts are set before SetTicket, which works out the display from them. Its
    // argument is the price, so the text reads x1 whatever is held.
    SetCurrency(0, 0, c.tickets);
    SetAdsUsed(c.adsUsed);
    Board()->SetTicket(1);
    EXPECT_EQ(Board()->TicketText.GetText(), c.text);
    EXPECT_EQ(Board()->TicketLack->ActiveSelf(), c.lack);
    EXPECT_EQ(Board()->AdCost->ActiveSelf(), c.adCost);
    EXPECT_EQ(Board()->normalCost->ActiveSelf(), !c.adCost);
    EXPECT_EQ(Board()->IsEnoughTicket(), c.canPlay);
  }
  // At 5 adverts a tap sends nothing.
  Tap(CellAt(1, 1));
  // The last case left 0 tickets and 5 adverts used. Half a second is longer than the 0.2 s select
  // delay, so a play would have been sent by now.
  driver_.Tick(5);
  EXPECT_TRUE(Plays().empty());
}

TEST_F(BumblebeeTest, OnlyTheLastCellEnteredIsPlayedAndRevealedOrLeftCellsSendNothing) {
  OpenBoard();
  // Down on 2, into 5, up: only 5 is sent.
  Press(CellAt(1, 2));
  EXPECT_TRUE(Board()->CellFx->Select->ActiveSelf());
  Leave(CellAt(1, 2));
  Enter(CellAt(1, 5));
  Release(CellAt(1, 5));
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return CellAt(1, 5)->IsRewared(); }, 20.0));
  // The prize event of this play has to finish before the next touches, or the input block could
  // hide their result.
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Plays(), std::vector<std::string>{"[6,1,5,false]"});
  EXPECT_FALSE(CellAt(1, 2)->IsRewared());
  EXPECT_FALSE(Board()->CellFx->Select->ActiveSelf()) << "the highlight is cleared";

  // Leaving every cell before the release plays nothing; a revealed cell sends nothing.
  Press(CellAt(1, 3));
  Leave(CellAt(1, 3));
  Release(CellAt(1, 3));
  // Starts after the touch that left its cell, so the only sound expected is the one for tapping a
  // revealed cell.
  eng::LogCapture log;
  Tap(CellAt(1, 5));
  driver_.Tick(5);
  EXPECT_EQ(Plays().size(), 1u);
  EXPECT_EQ(SoundsAsked(log), std::vector<std::string>{"S_MINIGAME_BUMBLEBEE_CLICKDISABLE"});
  // A play adds to the small-games cash missions and collects the cell's prize.
  ASSERT_EQ(collects_->collected.size(), 1u);
  EXPECT_EQ(collects_->collected[0].Rewards.size(), 1u);
  EXPECT_EQ(collects_->collected[0].Rewards[0].type, S::REWARD_TYPE::GEM);
}

TEST_F(BumblebeeTest, AnAdvertTicketPaysOnePlayAndAnAnswerForAnotherCellIsRefused) {
  // Both sides start without tickets, so the board offers the advert and the server's balance
  // agrees with it.
  SetCurrency(0, 0, 0);
  server_.balances.ticket = 0;
  OpenBoard();
  ASSERT_TRUE(Board()->AdCost->ActiveSelf());
  ads_->rewardedResults = {true};
  Board()->OnClickedWatchAD();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return Board()->HasAdTicket(); }, 20.0));
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{20});
  EXPECT_EQ(AdsUsed(), 0) << "counted when the play answers";
  Tap(CellAt(1, 1));
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return CellAt(1, 1)->IsRewared(); }, 20.0));
  EXPECT_EQ(AdsUsed(), 1);
  // The last element is true, which tells the server to take no ticket for this play.
  EXPECT_EQ(Plays(), std::vector<std::string>{"[6,1,1,true]"});
  ASSERT_TRUE(Idle());

  // The server answers for another cell: logged, nothing revealed, the ticket unspent.
  SetAdsUsed(0);
  Board()->SetTicket(1);
  ads_->rewardedResults = {true};
  Board()->OnClickedWatchAD();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return Board()->HasAdTicket(); }, 20.0));
  // Calls the server directly to get a valid answer for cell 6, then sends it when cell 2 is
  // tapped. Only the coordinate is wrong, so that alone must cause the refusal.
  auto other = server_.Play(6, true);
  playAnswer_ = eng::MessagePackSerializer::Serialize(*other);
  eng::LogCapture log;
  Tap(CellAt(1, 2));
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return log.Contains(eng::LogLevel::Error, "invalid bumbleBeeComponent"); }, 20.0));
  // A few more frames give a late reveal the chance to show before the checks.
  driver_.Tick(3);
  EXPECT_FALSE(CellAt(1, 2)->IsRewared());
  EXPECT_TRUE(Board()->HasAdTicket());
  EXPECT_EQ(AdsUsed(), 0);
}

TEST_F(BumblebeeTest, TheBeeWithTheAdvertPrizeCollectsOnlyTheDoubledPrizeAndMovesToStage2) {
  rpc_.Handle(std::string("/") + kAdsReward, [](const testing_support::RpcRequest&) {
    return testing_support::RpcReply{
        0, "", eng::MessagePackSerializer::Serialize(S::Bee_Res_Minigame_Play_Bumble())};
  });
  OpenBoard();
  // Forgets the clear_1 of the opening, so the list compared below holds only the stage change.
  boardStates_->played.clear();
  eng::LogCapture log;
  Tap(CellAt(1, 4));
  Bee_UI_Bumblebee* popup = nullptr;
  // The play stops at this popup until a button is chosen, so the test has to press one for the
  // stage to change.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] {
        popup = UIManager::Instance()->GetUIBase<Bee_UI_Bumblebee>(eUILayer::BASE);
        return popup != nullptr;
      },
      20.0));
  EXPECT_FALSE(UIKit::Manager_Indicator::IsShown()) << "the popup's buttons can be pressed";
  ads_->rewardedResults = {true};
  popup->WatchAds();
  ASSERT_TRUE(StageChanged());
  // A single collect shows that the won 2 and the extra 3 are paid together as 5, and not as 2
  // followed by 5.
  ASSERT_EQ(collects_->collected.size(), 1u);
  const auto& collect = collects_->collected[0];
  ASSERT_EQ(collect.Rewards.size(), 1u);
  EXPECT_EQ(collect.Rewards[0].type, S::REWARD_TYPE::CASH);
  EXPECT_EQ(collect.Rewards[0].value, rt::Decimal(5));
  ASSERT_TRUE(collect.Currency_Info);
  // The play's balance held 2 and the advert's answer here is an empty record, so the client
  // itself adds the 3. The bonus figure below holds the extra alone.
  EXPECT_EQ(collect.Currency_Info->cash, rt::Decimal(5)) << "2 won and the extra 3";
  EXPECT_EQ(collect.Currency_Info->cash_bonus, rt::Decimal(3));
  EXPECT_EQ(boardStates_->played,
            (std::vector<std::string>{"UI_Mission_Bumblebee_change",
                                      "UI_Mission_Bumblebee_change_clear_2"}));
  const auto sounds = SoundsAsked(log);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "S_MINIGAME_BUMBLEBEE_HITBEE"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "S_MINIGAME_BUMBLEBEE_CONGRAT"), 1);
  // The reset sound comes last because it belongs to the start of stage 2, after the bee's own
  // sounds.
  EXPECT_EQ(sounds.back(), "S_MINIGAME_BUMBLEBEE_RESET");
  EXPECT_EQ(ShownCells(2).size(), 19u);
  EXPECT_TRUE(ShownCells(1).empty());
}

TEST_F(BumblebeeTest, AGemExtraGoesToGemsNotToCash) {
  rpc_.Handle(std::string("/") + kAdsReward, [](const testing_support::RpcRequest&) {
    return testing_support::RpcReply{
        0, "", eng::MessagePackSerializer::Serialize(S::Bee_Res_Minigame_Play_Bumble())};
  });
  // Borrows a complete bee answer from the server and swaps its prizes for gems. The balances in
  // it are left as they were, so the checks below see only what the client adds.
  auto play = server_.Play(4, false);
  play->bumbleBeeComponent->rewards =
      rt::NList<S::ItemTypeValue>({Prize(S::REWARD_TYPE::GEM, 100)});
  play->adsExtraRewards = rt::NList<S::ItemTypeValue>({Prize(S::REWARD_TYPE::GEM, 50)});
  const int64_t gems = play->changedCurrency->gem;
  const rt::Decimal cash = play->changedCurrency->cash;
  // Undoes the side effects of that direct play, which had spent a ticket and moved to stage 2, so
  // that the board opens on stage 1 with 3 tickets.
  server_ = BeeServer{};
  server_.balances.ticket = 3;
  server_.stage = 1;
  playAnswer_ = eng::MessagePackSerializer::Serialize(*play);
  OpenBoard();
  // Must come after the opening, which needs stage 1, and before the tap. The prepared answer
  // bypasses server_.Play, so nothing else would advance the stage.
  server_.stage = 2;  // the next stage the server then describes
  Tap(CellAt(1, 4));
  Bee_UI_Bumblebee* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] {
        popup = UIManager::Instance()->GetUIBase<Bee_UI_Bumblebee>(eUILayer::BASE);
        return popup != nullptr;
      },
      20.0));
  ads_->rewardedResults = {true};
  popup->WatchAds();
  ASSERT_TRUE(StageChanged());
  ASSERT_FALSE(collects_->collected.empty());
  const auto& collect = collects_->collected[0];
  // Only the extra 50 is added, since the balance in the answer is taken to include the prize.
  // Cash must stay untouched, although the usual extra is cash.
  EXPECT_EQ(collect.Currency_Info->gem, gems + 50);
  EXPECT_EQ(collect.Currency_Info->cash, cash);
  ASSERT_EQ(collect.Rewards.size(), 1u);
  EXPECT_EQ(collect.Rewards[0].type, S::REWARD_TYPE::GEM);
  // The prize of 100 and the extra 50 are shown as one reward of 150.
  EXPECT_EQ(collect.Rewards[0].value, rt::Decimal(150));
}

TEST_F(BumblebeeTest, PlayedToTheNextStageAgainstTheServer) {
  // A fixed seed makes the run repeat the same random choices each time.
  eng::Random::InitState(1234);
  OpenBoard();
  Tap(CellAt(1, 2));
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return CellAt(1, 2)->IsRewared(); }, 20.0));
  // Waits out the gem's event, so that the second tap is not blocked and the two plays reach the
  // server in order.
  ASSERT_TRUE(Idle());
  Tap(CellAt(1, 4));
  Bee_UI_Bumblebee* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] {
        popup = UIManager::Instance()->GetUIBase<Bee_UI_Bumblebee>(eUILayer::BASE);
        return popup != nullptr;
      },
      20.0));
  popup->Normal();
  ASSERT_TRUE(StageChanged());
  EXPECT_EQ(ShownCells(2).size(), 19u);
  // The full list also proves what is absent: the plain claim sends no advert request, and the
  // component is asked for once per stage.
  EXPECT_EQ(CallLog(), (std::vector<std::string>{
                           kComponent + std::string(" 6"), kPlay + std::string(" [6,1,2,false]"),
                           kPlay + std::string(" [6,1,4,false]"), kComponent + std::string(" 6")}));
  // The client's balances must match the server's after both plays. Two plays at a price of 1
  // leave 1 of the 3 tickets on both sides.
  const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
  EXPECT_EQ(currency.Cash(), server_.balances.cash);
  EXPECT_EQ(currency.Gem(), server_.balances.gem);
  EXPECT_EQ(currency.Ticket(), server_.balances.ticket);
  // The last collect is the bee's; the gem cell's came before it.
  EXPECT_EQ(collects_->collected.back().Rewards[0].value, rt::Decimal(2)) << "the plain prize";
  EXPECT_EQ(Board()->Component()->currentStage, 2);
  EXPECT_FALSE(UIKit::Manager_Indicator::IsShown());
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Bee_UI_Bumblebee>(eUILayer::BASE), nullptr);
}

TEST_F(BumblebeeTest, TheBoardClosedWhileAPlayWaitsLeavesNoBlockBehind) {
  OpenBoard();
  Tap(CellAt(1, 4));
  // With the popup open, the play is still waiting for a choice, which is the moment at which the
  // board is destroyed.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return UIManager::Instance()->GetUIBase<Bee_UI_Bumblebee>(eUILayer::BASE) != nullptr; },
      20.0));
  // Destroys the object at once instead of closing it through the UI, so the waiting play resumes
  // with its board already gone.
  eng::DestroyImmediate(Board()->GetSceneObject());
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  driver_.Tick(5);
  // The one request is from the opening. A play that carried on without its board would have asked
  // for stage 2 here.
  EXPECT_EQ(Received(kComponent).size(), 1u) << "no next stage for a board gone";
}

}  // namespace
}  // namespace Corvel::MiniGame
