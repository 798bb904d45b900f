// The room leaderboard the out-game driver opens and collects from through the tournament
// screens' port, against the loopback game server: without a filled port nothing opens, nothing
// is sent and the errors say why; with screens behind it the driver hands them the room, awaits
// their popup and collects by the state they report; a port replaced from inside its own call
// finishes that call.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "net/protocol/game_room_records.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "outgame/tournament_flow_port.h"
#include "ui/kit/ui_corvel.h"

namespace tournament_flow_port_test {

using namespace outgame_flow_fixture;
using Corvel::Outgame::ITournamentFlowPort;
using Corvel::Outgame::LeaderboardCollectState;
using Corvel::Outgame::LeaderboardOpening;
using Corvel::Outgame::TournamentFlowPort;
using Corvel::UIKit::UICorvelPopup;

constexpr const char* kRefund = "ILobbyService/Refund";
constexpr const char* kNoOpen =
    "[TournamentFlowPort] No tournament screens: the room leaderboard is not opened";
constexpr const char* kCannotOpen = "Process_Outgame.OpenLeaderboard: the popup cannot be opened";

rt::Ref<S::Detail_Game_Room_Result> Room(const char* roomId, S::GameRoomStatus status) {
  auto detail = rt::New<S::Detail_Game_Room_Result>();
  detail->roomId = rt::NStr(std::string(roomId));
  detail->gameRoomStatus = status;
  return detail;
}

// Screens that open a plain popup of the GUID they are given and report the collect state the
// test sets for it.
class Screens final : public ITournamentFlowPort {
 public:
  UICorvelPopup* FindLeaderboard() override { return open.Get(); }
  UICorvelPopup* OpenLeaderboard(const std::string& guid, LeaderboardOpening given) override {
    if (replaceWhileOpening) TournamentFlowPort::Set(nullptr);
    guids.push_back(guid);
    opening = std::move(given);
    open =
        eng::ObjPtr<UICorvelPopup>(UIManager::Instance()->Add<UICorvelPopup>(guid, eUILayer::BASE));
    return open.Get();
  }
  std::optional<LeaderboardCollectState> CollectState(UICorvelPopup* popup) override {
    if (!popup || popup != open.Get()) return std::nullopt;
    LeaderboardCollectState state;
    state.Detail = opening.Detail;
    state.CanPlayAgain = canPlayAgain;
    return state;
  }
  bool RefreshLeaderboard(UICorvelPopup* popup) override {
    if (!popup || popup != open.Get()) return false;
    ++refreshes;
    return true;
  }
  bool RefreshResultList(eng::SceneObject*) override { return false; }

  bool replaceWhileOpening = false;
  bool canPlayAgain = false;
  std::vector<std::string> guids;
  LeaderboardOpening opening;
  eng::ObjPtr<UICorvelPopup> open;
  int refreshes = 0;
};

class TournamentFlowPortTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    PopupTemplate("g-board", "Popup_UI_Leaderboard");
    Start(R"({"Popup_UI_Leaderboard": "g-board"})");
    script_->Answer(kRefund, S::Refund{});
  }
  void TearDown() override {
    TournamentFlowPort::Set(nullptr);
    OutgameFlowTest::TearDown();
  }
  // The driver's opening of room r5 (a refund), its close mark hidden, after a game's end.
  eng::task::Task<void> OpenR5() {
    return Process_Outgame::OpenLeaderboard(
        Room("r5", S::GameRoomStatus::REFUND), true,
        [this](bool done) { collected_.push_back(done); }, nullptr, true);
  }
  std::vector<bool> collected_;
};

TEST_F(TournamentFlowPortTest, WithoutTheScreensNoLeaderboardOpensAndTheErrorsSaySo) {
  eng::LogCapture logs;
  auto task = OpenR5();
  ASSERT_TRUE(Run(task));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, kNoOpen));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, kCannotOpen));
  Settle();
  EXPECT_TRUE(popups_.Opened().empty());
  EXPECT_TRUE(script_->Calls().empty());
}

TEST_F(TournamentFlowPortTest, WithoutTheScreensACollectClosesThePopupAndSendsNothing) {
  eng::ObjPtr<UICorvelPopup> popup(UIManager::Instance()->Add<UICorvelPopup>("g-board"));
  ASSERT_TRUE(popup);
  eng::LogCapture logs;
  Process_Outgame::OnCollectLeaderboard(popup.Get(),
                                        [this](bool done) { collected_.push_back(done); });
  ASSERT_TRUE(RunUntil([&] { return !popup || !popup->IsOpened(); }));
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Error,
      "[TournamentFlowPort] No tournament screens: the room leaderboard's collect state is not "
      "read"));
  Settle();
  EXPECT_TRUE(script_->Calls().empty());
  EXPECT_TRUE(collected_.empty());
}

TEST_F(TournamentFlowPortTest, TheScreensLeaderboardIsAwaitedAndItsCollectSendsTheRoomsRefund) {
  struct Case {
    const char* name;
    bool canPlayAgain;
    bool staysOpen;
  };
  const Case cases[] = {{"closes", false, false}, {"plays again", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    collected_.clear();
    auto screens = std::make_shared<Screens>();
    screens->canPlayAgain = c.canPlayAgain;
    TournamentFlowPort::Set(screens);
    auto task = OpenR5();
    Settle(3);
    ASSERT_EQ(screens->guids, std::vector<std::string>{"g-board"});
    ASSERT_TRUE(screens->open);
    ASSERT_TRUE(screens->opening.Detail);
    EXPECT_EQ(screens->opening.Detail->roomId.Value(), "r5");
    EXPECT_TRUE(screens->opening.HideCloseButton);
    EXPECT_TRUE(screens->opening.OpenedByGameEnd);
    EXPECT_FALSE(task.IsCompleted()) << "the driver waits for the leaderboard to close";

    // One leaderboard at a time.
    auto second = OpenR5();
    ASSERT_TRUE(Run(second));
    EXPECT_EQ(screens->guids.size(), 1u);

    // The popup's collect button.
    ASSERT_TRUE(screens->opening.Collect);
    screens->opening.Collect(screens->open.Get());
    ASSERT_TRUE(RunUntil([&] { return !collected_.empty(); }));
    EXPECT_EQ(script_->Calls(), std::vector<std::string>{"Refund(\"r5\")"});
    EXPECT_EQ(collected_, std::vector<bool>{true});
    Settle();
    EXPECT_EQ(static_cast<bool>(screens->open) && screens->open->IsOpened(), c.staysOpen);
    EXPECT_EQ(screens->refreshes, c.staysOpen ? 1 : 0);
    if (c.staysOpen) screens->open->Remove();
    ASSERT_TRUE(Run(task)) << "the driver's opening ends with the close";
  }
}

TEST_F(TournamentFlowPortTest, APortReplacedFromInsideItsOwnOpeningFinishesIt) {
  // Allocated apart from its counts: the weak pointer below must not keep its memory.
  std::shared_ptr<Screens> screens(new Screens);
  screens->replaceWhileOpening = true;
  std::weak_ptr<Screens> watched = screens;
  TournamentFlowPort::Set(std::move(screens));
  auto task = OpenR5();
  Settle(3);
  EXPECT_EQ(TournamentFlowPort::Get(), nullptr);
  EXPECT_TRUE(watched.expired()) << "the replaced port is freed once its call has returned";
  ASSERT_EQ(popups_.OpenedClasses(), std::vector<std::string>{"UICorvelPopup"});
  popups_.Opened()[0].window->Remove();
  ASSERT_TRUE(Run(task));
}

}  // namespace tournament_flow_port_test
