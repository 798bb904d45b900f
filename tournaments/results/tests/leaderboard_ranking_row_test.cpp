// The room leaderboard's row: the replay button only for a finished, prized result with a
// replay, the play-state texts, the null rank of an unfinished room, the winner's ceremony
// calls, and rows destroyed from inside their listener's calls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/fx/shine_effect.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "tournaments/results/component_ui_leaderboard_ranking.h"
#include "tournaments/results/tests/results_fixture.h"

namespace leaderboard_ranking_row_test {

namespace S = Corvel::Shared;
using Corvel::UI::Info_UI_Leaderboard_Result;
using Corvel::UI::Results::Component_UI_Leaderboard_Ranking;

// Records what a row tells its listener as plain strings, in order, and can run a test's own
// action inside each call.
struct Listener final : Component_UI_Leaderboard_Ranking::IListener {
  std::vector<std::string> calls;
  // Runs inside the row's own call to its listener, which lets a test destroy the row at that very
  // moment. An empty function means the call is just recorded.
  std::function<void(Component_UI_Leaderboard_Ranking*)> onCall;
  void Note(std::string call, Component_UI_Leaderboard_Ranking* row) {
    // Recorded before the action runs, so a call that destroys its row still counts.
    calls.push_back(std::move(call));
    if (onCall) onCall(row);
  }
  void OnClickShowReplay(std::string replayIndex, std::string name, int32_t score) override {
    // The replay call carries no row, so the action receives null here. An action that uses its
    // argument must not be set while a test presses the replay button.
    Note("replay " + replayIndex + " " + name + " " + std::to_string(score), nullptr);
  }
  void OnCeremonyEnter(Component_UI_Leaderboard_Ranking* row) override { Note("enter", row); }
  void OnCeremonyUpdate(Component_UI_Leaderboard_Ranking* row) override { Note("update", row); }
};

class LeaderboardRankingRowTest : public results_fixture::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    Start();
    // GoogleTest builds a new fixture for each test, so every test begins with an empty call list.
    listener_ = std::make_shared<Listener>();
  }
  // Builds a bare row with the parts these tests read, as children of one root. The caller gets a
  // raw pointer, and destroying the row's scene object ends the whole tree.
  static Component_UI_Leaderboard_Ranking* MakeRow() {
    eng::SceneObject* root = eng::SceneObject::Create("Ranking");
    root->AddComponent<eng::LayoutRect>();
    auto* row = root->AddComponent<Component_UI_Leaderboard_Ranking>();
    auto node = [root](const char* name) {
      return eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create(name, root));
    };
    auto label = [root](const char* name) {
      return eng::ObjPtr<eng::Label>(
          eng::SceneObject::Create(name, root)->AddComponent<eng::Label>());
    };
    row->RankingText = label("Rank");
    row->NullText = node("Null");
    row->WinnerIconShiny =
        eng::SceneObject::Create("Shiny", root)->AddComponent<eng::ShineEffect>();
    row->NameRoot = node("NameRoot");
    row->NameText = label("Name");
    row->ScoreRoot = node("ScoreRoot");
    row->ScoreText = label("Score");
    row->ShowReplayButton = eng::SceneObject::Create("Replay", root)->AddComponent<eng::Button>();
    row->DescTextRoot = node("Desc");
    row->PlayingDescText = label("Playing");
    row->NotPlayingDescText = label("NotPlaying");
    row->SearchIconRoot = node("Search");
    row->FailedToFindIconRoot = node("Failed");
    return row;
  }
  // Makes a result in which the room, player state, rank, gem prize and replay vary. Nickname and
  // score are fixed, which is where "Ann" and 420 in the expected replay call come from.
  static std::shared_ptr<Info_UI_Leaderboard_Result> Result(S::GameRoomStatus room,
                                                            S::PlayerStatus player, int rank,
                                                            int prizeGem, const char* replay) {
    auto result = std::make_shared<Info_UI_Leaderboard_Result>();
    result->GameRoomStatus = room;
    result->PlayerStatus = player;
    result->rank = rank;
    result->prizeGem = prizeGem;
    result->replayIndex = rt::NStr(std::string(replay));
    result->nickname = rt::NStr(std::string("Ann"));
    result->score = 420;
    return result;
  }
  // Shows a result on a new row. SetData already makes the ceremony's first call, so the listener
  // can be called, and the row even destroyed, before this returns.
  Component_UI_Leaderboard_Ranking* Show(
      const std::shared_ptr<Info_UI_Leaderboard_Result>& result) {
    Component_UI_Leaderboard_Ranking* row = MakeRow();
    // The order counts: the result comes first, the listener second. The listener is boxed as a
    // pointer to the interface, not to the test's own type.
    row->SetData({rt::Box(result),
                  rt::Box(std::static_pointer_cast<Component_UI_Leaderboard_Ranking::IListener>(
                      listener_))});
    return row;
  }
  static bool Shown(const eng::ObjPtr<eng::SceneObject>& object) {
    // A part that is null or already destroyed counts as not shown.
    return object && object->ActiveSelf();
  }
  template <class T>
  static bool Shown(const eng::ObjPtr<T>& part) {
    return part && part->GetSceneObject()->ActiveSelf();
  }

  std::shared_ptr<Listener> listener_;
};

TEST_F(LeaderboardRankingRowTest, TheReplayButtonNeedsAFinishedPrizedResultWithAReplay) {
  struct Case {
    const char* name;
    S::GameRoomStatus room;
    S::PlayerStatus player;
    int prizeGem;
    const char* replay;
    bool shown;
  };
  // The first case has everything the button needs. Each later one changes a single input from it,
  // so a failure points to the condition that broke.
  const Case cases[] = {
      {"closed with prize and replay", S::GameRoomStatus::CLOSE, S::PlayerStatus::NONE, 10, "R1",
       true},
      {"collect", S::GameRoomStatus::COLLECT, S::PlayerStatus::NONE, 10, "R1", true},
      {"pending", S::GameRoomStatus::PENDING, S::PlayerStatus::NONE, 10, "R1", false},
      {"no prize", S::GameRoomStatus::CLOSE, S::PlayerStatus::NONE, 0, "R1", false},
      {"no replay", S::GameRoomStatus::CLOSE, S::PlayerStatus::NONE, 10, "", false},
      {"still verified", S::GameRoomStatus::CLOSE, S::PlayerStatus::VERIFICATION_IN_PROGRESS, 10,
       "R1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rank 2 keeps the winner's ceremony out of this test. A first rank would add "enter" to the
    // calls, and the exact comparison at the end would fail.
    Component_UI_Leaderboard_Ranking* row = Show(Result(c.room, c.player, 2, c.prizeGem, c.replay));
    EXPECT_EQ(Shown(row->ShowReplayButton), c.shown);
    eng::DestroyImmediate(row->GetSceneObject());
  }
  Component_UI_Leaderboard_Ranking* row =
      Show(Result(S::GameRoomStatus::CLOSE, S::PlayerStatus::NONE, 2, 10, "R9"));
  row->ShowReplayButton->Press();
  EXPECT_EQ(listener_->calls, std::vector<std::string>{"replay R9 Ann 420"});
}

TEST_F(LeaderboardRankingRowTest, PlayStatesShowTheirTextsAndTheScore) {
  struct Case {
    S::PlayerStatus player;
    const char* playing;
    const char* notPlaying;
    bool score;
  };
  // Verification is the one state here that shows a description and the score together. The other
  // states with a text hide the score, and NONE shows the score without a text.
  const Case cases[] = {
      {S::PlayerStatus::NONE, nullptr, nullptr, true},
      {S::PlayerStatus::NOW_PLAYING, "leaderboard_popup_rank_nowplaying_text", nullptr, false},
      {S::PlayerStatus::PAUSED, "leaderboard_popup_rank_paused_text", nullptr, false},
      {S::PlayerStatus::SEARCHING_FOR_OPPONENT, nullptr, "leaderboard_popup_rank_search_text",
       false},
      {S::PlayerStatus::FAILED_TO_FIND, nullptr, "leaderboard_popup_rank_fail_text", false},
      {S::PlayerStatus::VERIFICATION_IN_PROGRESS, "leaderboard_popup_rank_verification_text",
       nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.player));
    Component_UI_Leaderboard_Ranking* row =
        Show(Result(S::GameRoomStatus::PENDING, c.player, -1, 0, ""));
    EXPECT_EQ(Shown(row->DescTextRoot), c.player != S::PlayerStatus::NONE);
    EXPECT_EQ(Shown(row->PlayingDescText), c.playing != nullptr);
    EXPECT_EQ(Shown(row->NotPlayingDescText), c.notPlaying != nullptr);
    if (c.playing) {
      // The label is compared with the text key itself, not with a translated sentence.
      EXPECT_EQ(row->PlayingDescText->Text(), c.playing);
    }
    if (c.notPlaying) {
      EXPECT_EQ(row->NotPlayingDescText->Text(), c.notPlaying);
    }
    EXPECT_EQ(Shown(row->SearchIconRoot), c.player == S::PlayerStatus::SEARCHING_FOR_OPPONENT);
    EXPECT_EQ(Shown(row->FailedToFindIconRoot), c.player == S::PlayerStatus::FAILED_TO_FIND);
    EXPECT_EQ(Shown(row->ScoreRoot), c.score);
    EXPECT_TRUE(Shown(row->NullText)) << "an unfinished room shows no rank";
    EXPECT_FALSE(Shown(row->RankingText));
    eng::DestroyImmediate(row->GetSceneObject());
  }
  // The counterpart to the loop: a closed room with rank 5 swaps the null text for the rank label,
  // which reads "5".
  Component_UI_Leaderboard_Ranking* finished =
      Show(Result(S::GameRoomStatus::CLOSE, S::PlayerStatus::NONE, 5, 0, ""));
  EXPECT_FALSE(Shown(finished->NullText));
  EXPECT_TRUE(Shown(finished->RankingText));
  EXPECT_EQ(finished->RankingText->Text(), "5");
}

TEST_F(LeaderboardRankingRowTest, AWinnersRowCallsItsCeremonyUntilItWasShown) {
  auto winner = Result(S::GameRoomStatus::CLOSE, S::PlayerStatus::NONE, 1, 10, "R1");
  Component_UI_Leaderboard_Ranking* row = Show(winner);
  // No frame has passed yet, so this call came from within SetData.
  EXPECT_EQ(listener_->calls, std::vector<std::string>{"enter"});
  EXPECT_TRUE(row->WinnerIconShiny->Enabled());
  driver_.Tick(2);
  // One "enter" plus two frames with one "update" each makes three.
  EXPECT_EQ(listener_->calls.size(), 3u) << "an update per frame";
  // Set on the same result object the row was given. The row has to notice the flag on a later
  // frame without a new SetData, and the count stays at three.
  winner->IsCeremony = true;
  driver_.Tick(2);
  EXPECT_EQ(listener_->calls.size(), 3u);

  auto tie = Result(S::GameRoomStatus::CLOSE, S::PlayerStatus::NONE, 1, 10, "R1");
  // Equal to the winner above except for the tie flag. The first row is still alive, but its
  // result is marked as shown, so it adds no calls to the cleared list.
  tie->IsTie = true;
  listener_->calls.clear();
  Show(tie);
  EXPECT_TRUE(listener_->calls.empty()) << "a tie has no ceremony";
}

TEST_F(LeaderboardRankingRowTest, RowsDestroyedFromInsideTheirListenersCallsStopQuietly) {
  struct Case {
    const char* name;
    bool inEnter;
  };
  // The two moments differ in who still holds the row: the start runs inside Show, an update runs
  // inside a later frame.
  const Case cases[] = {{"in the ceremony's start", true}, {"in a ceremony update", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    listener_->calls.clear();
    // Destroys the row from inside the call that the case is about.
    listener_->onCall = c.inEnter ? std::function<void(Component_UI_Leaderboard_Ranking*)>(
                                        [](Component_UI_Leaderboard_Ranking* row) {
                                          eng::DestroyImmediate(row->GetSceneObject());
                                        })
                                  : nullptr;
    // In the first case the row is gone by the time Show returns, so the returned pointer must not
    // be followed.
    Component_UI_Leaderboard_Ranking* row =
        Show(Result(S::GameRoomStatus::CLOSE, S::PlayerStatus::NONE, 1, 10, "R1"));
    // A watching pointer that turns false once its row is destroyed. In the first case it starts
    // as null, and the call count alone carries the check.
    eng::ObjPtr<Component_UI_Leaderboard_Ranking> alive(c.inEnter ? nullptr : row);
    if (!c.inEnter) {
      // Set after Show, so the "enter" call has passed and the first "update" is the one that
      // destroys the row.
      listener_->onCall = [](Component_UI_Leaderboard_Ranking* r) {
        eng::DestroyImmediate(r->GetSceneObject());
      };
    }
    driver_.Tick(3);
    EXPECT_FALSE(alive);
    // Destroyed at the start, the row leaves just "enter". Destroyed in an update, it leaves
    // "enter" and one "update", although three frames were run.
    EXPECT_EQ(listener_->calls.size(), c.inEnter ? 1u : 2u)
        << "nothing reaches the listener after the row is gone";
    // Clears the action so that it cannot reach a row of the next case or test.
    listener_->onCall = nullptr;
  }
}

}  // namespace leaderboard_ranking_row_test
