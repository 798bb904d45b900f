// The dice hint engine driven by a match-driver stand-in that records the board hints.
#include <gtest/gtest.h>

#include <array>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/manager_roll_mere_hint.h"
#include "games/dice/bots/smartest_roll_mere_bot.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/tests/dice_hands.h"
#include "games/dice/tests/dice_test_support.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Rollmere::Manager_Roll_Mere_Hint;
using Rollmere::Model_Roll_Mere_Game;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

class BoardRecorder final : public Rollmere::Port_Roll_Mere_Hint_Driver {
 public:
  bool IsFTUEDeal() override { return ftueDeal; }
  bool isHandheldFTUETypeForStandard() override { return handheld; }
  bool IsGameInProgress() override { return inProgress; }
  bool IsPlayerActiveTurn() override { return playerTurn; }
  Model_Roll_Mere_Game* humanGameModel() override { return model.get(); }
  int32_t currentSelectedSlotIndex() override { return selected; }
  // A negative index means that no slot is selected and scores 0. Otherwise the real scoring rules
  // judge the model's present hand, so a test chooses a score by choosing hand and slot.
  int32_t GetScoreForCurrentlySelectedSlotIndex() override {
    if (selected < 0) return 0;
    return Rollmere::Scoring_Roll_Mere::GetScore(
        model.get(), model->allScoreSlots[static_cast<std::size_t>(selected)].slotType);
  }
  bool CanPlayerScorePointsForCurrentState() override { return canScore; }
  bool IsFreeRollIndex() override { return freeRollsLeft; }
  // Null until a test loads a library into the field.
  const Rollmere::Library_Roll_Mere_Scripted_Hint* standardFTUEHintLibrary() override {
    return standard.get();
  }
  const Rollmere::Library_Roll_Mere_Scripted_Hint* plusFTUEHintLibrary() override {
    return plus.get();
  }
  const Rollmere::Parameters_Roll_Mere_Animations* animationsParameters() override {
    return nullptr;
  }
  // Gives a line such as "die 3 player 0 release". The tests compare these texts literally, so a
  // change of wording here has to be made in them too.
  void HintDie(int32_t die, int32_t player, bool hold) override {
    Record("die " + std::to_string(die) + " player " + std::to_string(player) +
           (hold ? " hold" : " release"));
  }
  void HintScoreSlot(int32_t slot) override { Record("slot " + std::to_string(slot)); }
  void ShowHintOnRollButton() override { Record("roll button"); }
  void ShowHintOnScoreButton() override { Record("score button"); }
  void ShowFreeRollButtonHint() override { Record("free roll"); }
  void EndGameContainerHints() override { Record("end hints"); }
  bool IsViewDisplayed() override { return viewShown; }
  void PositionHintBannerOnScorecard() override { Record("banner over scorecard"); }
  // The callback is kept and not run, so the banner counts as showing until a test calls it to
  // play the end of the fade. The three numbers are not recorded.
  void ShowBannerWithText(const std::string& text, float, float, float,
                          std::function<void()> done) override {
    Record("banner: " + text);
    fadeOutDone = std::move(done);
  }
  void CancelHintBanner() override { Record("banner off"); }

  void Record(const std::string& call) {
    // The line is stored before the callback runs, so it is in the list even when the callback
    // destroys the manager that made the call.
    calls.push_back(call);
    if (onCall) onCall(call);
  }
  // The calls other than the clearing ones.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& call : calls) {
      if (call != "end hints" && call != "banner off") shown.push_back(call);
    }
    return shown;
  }

  std::shared_ptr<Model_Roll_Mere_Game> model =
      std::make_shared<Model_Roll_Mere_Game>(Rollmere::GameType::Standard, false, std::nullopt);
  // The defaults describe an ordinary moment: a game in progress on the player's turn, outside the
  // tutorial, with free rolls left, something to score and no view on top.
  bool ftueDeal = false, handheld = false, inProgress = true, playerTurn = true, canScore = true;
  bool freeRollsLeft = true, viewShown = false;
  int32_t selected = -1;
  std::shared_ptr<Rollmere::Library_Roll_Mere_Scripted_Hint> standard, plus;
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onCall;
  std::function<void()> fadeOutDone;
};

class DiceHintsTest : public localization_test_support::LocalizationRun {
 public:
  void SetUp() override {
    LocalizationRun::SetUp();
    timers_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    // Settings are reached through a shared instance, and the test of automatic hints leaves them
    // switched off, so each set-up switches them on again.
    Rollmere::Settings_Roll_Mere_User::instance().areAutoHintsEnabled = true;
    // Five games dealt lies beyond the first games, which have a shorter automatic delay; tests
    // about those set a lower count themselves.
    SetDealt(5);
    hints_ = std::make_unique<Manager_Roll_Mere_Hint>(&board_);
    hints_->SetHintBot(std::make_shared<Rollmere::Smartest_Roll_Mere_Bot>(
        99, "hint", dice_test_support::Params(dice_test_support::PlainRules())));
  }
  // Sets both game types alike, so a test need not care which count the manager reads for its
  // model.
  static void SetDealt(int32_t count) {
    Rollmere::Statistics_Roll_Mere::instance().numStandardGamesEverDealt = count;
    Rollmere::Statistics_Roll_Mere::instance().numPlusGamesEverDealt = count;
  }
  // Assigns into the existing model, so pointers to it stay good. The assignment overwrites the
  // whole model, which is why the roll index is set after it and why callers mark held dice or
  // look up slots only after this call.
  void ShowHand(const std::vector<int>& numbers, int32_t rollIndex = 1) {
    *board_.model = dice_hands::StandardModelShowing(numbers);
    board_.model->rollIndex = rollIndex;
  }
  // Moves the timers in steps of a quarter second: 0.5 gives two updates, and a length between two
  // steps is rounded up, so 0.3 gives two as well. The small tolerance stops a rounding error from
  // adding a step.
  void Advance(float seconds) {
    for (float t = 0.0f; t + 1e-4f < seconds; t += 0.25f)
      timers_->DoUpdate(KVX::KVXTimeVals(0.25f, 0.25f));
  }
  // Asks the manager's own bot, so the expectation follows the bot's choice instead of a fixed
  // slot. The question is put to a copy with roll index 3, which leaves the board's model as it
  // was.
  std::optional<Rollmere::Move_Roll_Mere_Game> BotChoiceWithNoRollsLeft() {
    Model_Roll_Mere_Game copy = *board_.model;
    copy.rollIndex = 3;
    return hints_->hintBot->DecideNextMove(&copy);
  }
  // Looks the text up as the game does, so a changed wording in the localization data does not
  // break the comparison.
  static std::string Text(const char* key) {
    return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
  }

  testing_support::FrameDriver driver_;
  KVX::KVXTimerManager* timers_ = nullptr;
  // Declared before the manager, which works through a pointer to it. Members are destroyed in
  // reverse order, so the board is still there while the manager goes.
  BoardRecorder board_;
  std::unique_ptr<Manager_Roll_Mere_Hint> hints_;
};

TEST_F(DiceHintsTest, BeforeTheFirstRollTheHintLightsTheRollButtonAndEveryPressCounts) {
  hints_->PerformHint();
  EXPECT_EQ(board_.Shown(), (std::vector<std::string>{"roll button"}));
  EXPECT_TRUE(hints_->hintsShowing);
  // A second press while the hint is showing lights the button again and is counted, unlike the
  // second best-score hint tested further down.
  hints_->PerformHint();
  EXPECT_EQ(board_.Shown(), (std::vector<std::string>{"roll button", "roll button"}));
  EXPECT_EQ(hints_->numTimesHintsRequested(), 2);
}

TEST_F(DiceHintsTest, ASelectedSlotScoringNothingPointsAtFreeRollsOrTheBotsSlot) {
  ShowHand({1, 1, 2, 3, 6});
  board_.selected = board_.model->GetIndexFromSlotType(T::Quintzo);
  // Pins the premise: 1, 1, 2, 3, 6 is worth 0 in the selected slot. Without it the free roll
  // expected next could come from some other path.
  ASSERT_EQ(board_.GetScoreForCurrentlySelectedSlotIndex(), 0);
  hints_->PerformHint();
  EXPECT_EQ(board_.Shown(), (std::vector<std::string>{"free roll"}));

  board_.calls.clear();
  // With no free rolls left the manager has to name a slot. It consults the bot as if the rolls
  // were used up, and the check at the end makes sure that the model's real roll index, 1, is
  // restored afterwards.
  board_.freeRollsLeft = false;
  const auto choice = BotChoiceWithNoRollsLeft();
  ASSERT_TRUE(choice);
  ASSERT_EQ(choice->moveType, Rollmere::RollmereMoveType::SaveScoreToSlot);
  hints_->PerformHint();
  EXPECT_EQ(board_.Shown(),
            (std::vector<std::string>{"slot " + std::to_string(choice->slotIndexToScore)}));
  EXPECT_EQ(board_.model->rollIndex, 1) << "the roll index is given back";
}

TEST_F(DiceHintsTest, ASelectedSlotThatScoresAlwaysLightsTheScoreButton) {
  struct Case {
    std::vector<int> hand;
    T slot;
  };
  // Free rolls are left in all three cases and the score button is lit all the same: once the
  // selected slot scores, the hint does not suggest rolling on.
  for (const Case& c : {Case{{1, 1, 2, 3, 6}, T::Chance}, Case{{6, 6, 6, 6, 6}, T::Sixes},
                        Case{{2, 2, 2, 5, 5}, T::FullHouse}}) {
    board_.calls.clear();
    ShowHand(c.hand);
    board_.selected = board_.model->GetIndexFromSlotType(c.slot);
    hints_->PerformHint();
    EXPECT_EQ(board_.Shown(), (std::vector<std::string>{"score button"})) << rt::ToString(c.slot);
  }
  // No slot can score anything: the score button too.
  board_.calls.clear();
  // The same hand and slot gave the free-roll hint in the test above. Only the answer that nothing
  // can be scored has changed, and it turns the hint into the score button.
  ShowHand({1, 1, 2, 3, 6});
  board_.selected = board_.model->GetIndexFromSlotType(T::Quintzo);
  board_.canScore = false;
  hints_->PerformHint();
  EXPECT_EQ(board_.Shown(), (std::vector<std::string>{"score button"}));
}

TEST_F(DiceHintsTest, ASecondBestScoreHintWhileOneShowsDoesNothing) {
  ShowHand({3, 3, 3, 4, 5}, 2);
  board_.freeRollsLeft = false;
  hints_->PerformBestScoreHint();
  ASSERT_EQ(board_.Shown().size(), 1u);
  // Checks only that the line begins with "slot ", because which slot it names is the bot's
  // choice. The size is asserted first, as the line is read by index.
  EXPECT_EQ(board_.Shown()[0].rfind("slot ", 0), 0u);
  // While the first hint shows, the repeated request adds no board call and does not raise the
  // request count either.
  hints_->PerformBestScoreHint();
  EXPECT_EQ(board_.Shown().size(), 1u);
  EXPECT_EQ(hints_->numTimesHintsRequested(), 1);
}

TEST_F(DiceHintsTest, NoHintsDuringTheHandheldTutorialOrWhileAViewIsUp) {
  board_.ftueDeal = true;
  board_.handheld = true;
  // The tutorial flags stay set throughout, so the turn index alone makes the difference: 5 is
  // still blocked and 6 is the first turn with hints.
  board_.model->turnIndex = 5;
  EXPECT_FALSE(hints_->CanShowHints());
  board_.model->turnIndex = 6;
  EXPECT_TRUE(hints_->CanShowHints());
  board_.viewShown = true;
  EXPECT_FALSE(hints_->CanShowHints());
  // Asking for a hint directly is held back as well, so callers need not check beforehand whether
  // hints can be shown.
  hints_->PerformHint();
  EXPECT_TRUE(board_.Shown().empty());
}

TEST_F(DiceHintsTest, AutomaticHintsComeAfterTenSecondsAndFiveInTheFirstGames) {
  struct Case {
    int32_t dealt;
    float delay;
  };
  // Counts 2 and 1 mark the border: with two games dealt the long delay already applies, with one
  // the short delay still does.
  for (const Case& c : {Case{5, 10.0f}, Case{2, 10.0f}, Case{1, 5.0f}, Case{0, 5.0f}}) {
    SetDealt(c.dealt);
    board_.calls.clear();
    hints_->ScheduleAutoHints();
    // Stops a quarter second short of the delay and then passes it by as much: for 10 seconds,
    // nothing at 9.75 and the hint by 10.25.
    Advance(c.delay - 0.25f);
    EXPECT_TRUE(board_.Shown().empty()) << c.dealt;
    Advance(0.5f);
    EXPECT_EQ(board_.Shown(), (std::vector<std::string>{"roll button"})) << c.dealt;
    EXPECT_TRUE(hints_->autoHintsShowing);
    // Ends the shown hint, so the next case starts with none on the board.
    hints_->ClearHints();
  }
  Rollmere::Settings_Roll_Mere_User::instance().areAutoHintsEnabled = false;
  board_.calls.clear();
  hints_->ScheduleAutoHints();
  // Twelve seconds exceed the longer of the two delays, so the silence comes from the setting and
  // not from stopping too early.
  Advance(12.0f);
  EXPECT_TRUE(board_.Shown().empty()) << "automatic hints switched off";
}

TEST_F(DiceHintsTest, TheFirstGamesLibraryLeadsAndSetsItsOwnAutomaticDelay) {
  SetDealt(1);
  board_.standard = Rollmere::Library_Roll_Mere_Scripted_Hint::Load(
      Rollmere::Library_Roll_Mere_Scripted_Hint::STANDARD_PATH);
  ASSERT_TRUE(board_.standard);
  EXPECT_FLOAT_EQ(hints_->GetAutoHintDelay(), 2.0f) << "the first roll's hint overrides the delay";
  // The hand moves the model to roll index 1, where the first roll's override no longer applies
  // and the delay is back at the 5 seconds of the first games. The sixes lie at places 0, 1 and 3,
  // and those are the dice marked for holding.
  ShowHand({6, 6, 2, 6, 1});
  EXPECT_FLOAT_EQ(hints_->GetAutoHintDelay(), 5.0f);
  hints_->PerformHint();
  EXPECT_EQ(board_.Shown(), (std::vector<std::string>{"die 0 player 0 hold", "die 1 player 0 hold",
                                                      "die 3 player 0 hold"}));
}

TEST_F(DiceHintsTest, TheWildsTextShowsOnceAndItsFlagComesBackFromTheSaveFile) {
  *board_.model = dice_hands::ModelShowing(
      {dice_hands::Number(2), Rollmere::Face_Yacht_Die{Rollmere::DieSymbolEnum::Wild},
       dice_hands::Number(3), dice_hands::Number(4), dice_hands::Number(5)},
      Rollmere::GameType::Plus);
  // Called twice on purpose: the same hand must produce one banner, not two.
  hints_->CheckForWildsHint(board_.model->hand);
  hints_->CheckForWildsHint(board_.model->hand);
  const std::string banner = "banner: " + Text("ROLLMERE_HOW_TO_USE_WILDS_SITUATIONAL_TEXT");
  EXPECT_EQ(board_.Shown(), (std::vector<std::string>{"banner over scorecard", banner}));
  EXPECT_TRUE(hints_->isShowingSituationalHint);
  // Plays the end of the fade through the callback the board kept; the situational flag stays set
  // until then.
  board_.fadeOutDone();
  EXPECT_FALSE(hints_->isShowingSituationalHint);

  // A plain hand shows nothing.
  Manager_Roll_Mere_Hint fresh(&board_);
  board_.calls.clear();
  // This manager has not shown the text yet, so the silence is due to the hand having no wild and
  // not to the flag.
  fresh.CheckForWildsHint(dice_hands::StandardModelShowing({1, 2, 3, 4, 5}).hand);
  EXPECT_TRUE(board_.Shown().empty());

  // Saved through the app manager's save into the data folder, and read back.

  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  eng::SceneObject* root = eng::SceneObject::Create("App");
  auto* storage = root->AddComponent<KVX::KVXStorageManager>();
  auto* app = root->AddComponent<dice_test_support::TestAppManager>();
  // The hook keeps a plain pointer to the manager, which must therefore still exist when the save
  // runs.
  app->save = [hints = hints_.get()](KVX::KVXIStorageWriter* writer) { hints->SaveMyData(writer); };
  driver_.Tick(2);
  app->SaveApplicationState(true, false, false);
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / "KVXPlayerPrefsA.txt"));
  Manager_Roll_Mere_Hint loaded(&board_);
  // Reloads from the folder into a manager that has shown nothing itself, so the flag can only
  // come from the file. The red-number flag is still false, which shows that the two are stored
  // apart.
  loaded.LoadMyData(storage->GetAndReloadStorageReader(folder.Path().string()));
  EXPECT_TRUE(loaded.hasSeenWildsHint);
  EXPECT_FALSE(loaded.hasSeenRedNumberHint);
  board_.calls.clear();
  loaded.CheckForWildsHint(board_.model->hand);
  EXPECT_TRUE(board_.Shown().empty()) << "seen in an earlier game";
}

TEST_F(DiceHintsTest, ATouchThatBeganOnTheHintButtonKeepsItsHint) {
  auto* input = eng::SceneObject::Create("Input")->AddComponent<KVX::KVXInputManager>();
  hints_->DoFirstUpdate();
  hints_->PerformHint();
  // The button reports the touch before the general touch event arrives. The manager uses that
  // notice to keep the hint, here through three updates.
  hints_->OnHintButtonTouchStarted();
  input->onTouchStarted.Trigger(eng::Vector2(1, 2));
  for (int i = 0; i < 3; ++i) hints_->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_TRUE(hints_->hintsShowing);

  // This touch has no notice from the button before it, so it cancels the hint. The hint survives
  // the first update after the touch and ends on the second.
  input->onTouchStarted.Trigger(eng::Vector2(5, 5));
  hints_->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_TRUE(hints_->hintsShowing) << "cancelled on the second update";
  hints_->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_FALSE(hints_->hintsShowing);
  EXPECT_EQ(board_.calls.back(), "end hints");
  // Destroying the manager must also end its subscription to the input event, or the touch below
  // would reach a destroyed object.
  hints_.reset();
  EXPECT_NO_FATAL_FAILURE(input->onTouchStarted.Trigger(eng::Vector2(5, 5)))
      << "a gone manager hears nothing";
}

TEST_F(DiceHintsTest, TheDiceMarksOfARollMoveHintTheDiceTheirVariantNames) {
  enum class Variant { AllToBeHeld, ToSelect, UnHeld };
  struct Case {
    const char* name;
    Variant variant;
    std::array<bool, 5> held, toHold;
    std::vector<std::string> marks;
  };
  // In the first two cases dice 0 and 3 are held and 0 and 1 should be: die 0 agrees and gets no
  // mark, die 1 is to be held, die 3 released. The unheld variant leaves die 3 alone even though
  // it should not be held. An empty hold list means five times false, which agrees with five
  // unheld dice.
  const Case cases[] = {
      {"all: every differing die",
       Variant::AllToBeHeld,
       {true, false, false, true, false},
       {true, true, false, false, false},
       {"die 1 player 0 hold", "die 3 player 0 release"}},
      {"to select: the same marks",
       Variant::ToSelect,
       {true, false, false, true, false},
       {true, true, false, false, false},
       {"die 1 player 0 hold", "die 3 player 0 release"}},
      {"unheld: only dice to hold not held yet",
       Variant::UnHeld,
       {true, false, false, true, false},
       {true, true, false, false, true},
       {"die 1 player 0 hold", "die 4 player 0 hold"}},
      {"unheld: nothing left to hold",
       Variant::UnHeld,
       {true, true, false, false, false},
       {true, true, false, false, false},
       {}},
      {"all: an empty hold list on unheld dice",
       Variant::AllToBeHeld,
       {false, false, false, false, false},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowHand({1, 2, 3, 4, 5});
    // Set after the hand is shown, since showing a hand replaces the model together with its held
    // marks.
    for (std::size_t i = 0; i < 5; ++i) board_.model->hand.dice[i].held = c.held[i];
    Rollmere::Move_Roll_Mere_Game move;
    move.moveType = Rollmere::RollmereMoveType::Roll;
    move.diceToHold = c.toHold;
    board_.calls.clear();
    bool any = false;
    switch (c.variant) {
      case Variant::AllToBeHeld:
        any = hints_->HintAllDiceToBeHeld(move);
        break;
      case Variant::ToSelect:
        any = hints_->HintDiceToSelect(move);
        break;
      case Variant::UnHeld:
        any = hints_->HintUnHeldDice(move);
        break;
    }
    EXPECT_EQ(board_.Shown(), c.marks);
    // The returned flag must be true exactly when at least one die was marked, so a caller can
    // tell that there was nothing to show.
    EXPECT_EQ(any, !c.marks.empty());
  }
}

TEST_F(DiceHintsTest, HandAndHoldStringsMatchOnlyWhatTheyList) {
  const Model_Roll_Mere_Game model = dice_hands::ModelShowing(
      {dice_hands::Number(6), Rollmere::Face_Yacht_Die{Rollmere::DieSymbolEnum::Wild},
       Rollmere::Face_Yacht_Die{Rollmere::DieSymbolEnum::Three, Rollmere::DieSymbolEnum::PlusTwo},
       Rollmere::Face_Yacht_Die{Rollmere::DieSymbolEnum::MultiplyByTwo}, dice_hands::Number(1)},
      Rollmere::GameType::Plus);
  struct Case {
    const char* hand;
    bool matches;
  };
  // Entries are matched with the dice from the first on. A string may stop early, as "6,W" does,
  // but may not list a sixth die. Within a die "3" fits a 3 with +2, while "3|+2|1" asks for more
  // than the die shows. Blank entries are skipped, so ",,6" works like "6".
  const Case cases[] = {{"6", true},
                        {"6,W", true},
                        {"6,W,3|+2", true},
                        {"6,W,3", true},
                        {"6,W,3|+2|1", false},
                        {"6,W,3|+2,x2,1", true},
                        {"6,W,3|+2,x2,1,1", false},
                        {"5", false},
                        {"", false},
                        {",,6", true},
                        {"6,,W", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Rollmere::Hint_Roll_Mere_Scripted::HandStringMatches(model.hand, c.hand), c.matches)
        << c.hand;
  }
  Model_Roll_Mere_Game unrolled(Rollmere::GameType::Standard, false, std::nullopt);
  EXPECT_FALSE(Rollmere::Hint_Roll_Mere_Scripted::HandStringMatches(unrolled.hand, "1"));
  using Hold = std::array<bool, 5>;
  // Only a capital H marks a die as held; the small h at the fourth place reads as not held.
  EXPECT_EQ(Rollmere::Hint_Roll_Mere_Scripted::ParseHoldString("HH-h-"),
            (Hold{true, true, false, false, false}));
  // The text must have exactly five characters. Four or six give no held dice at all, rather than
  // the first ones that could be read.
  EXPECT_EQ(Rollmere::Hint_Roll_Mere_Scripted::ParseHoldString("HHHH"), (Hold{}));
  EXPECT_EQ(Rollmere::Hint_Roll_Mere_Scripted::ParseHoldString("HHHHHH"), (Hold{}));
}

TEST_F(DiceHintsTest, TheLastValidScriptedHintWinsUnlessItsPriorityIsTheLowest) {
  Rollmere::Library_Roll_Mere_Scripted_Hint library;
  for (const char* id : {"a", "b", "c"}) {
    Rollmere::Hint_Roll_Mere_Scripted hint;
    hint.ID = id;
    library.scriptedHints.push_back(hint);
  }
  // Takes "b" out of the running, which leaves "a" and "c" with equal priority; "c" wins as the
  // later one.
  library.scriptedHints[1].turnIndex = 4;  // not this turn
  EXPECT_EQ(library.TryGetBestHintForGameModel(*board_.model, -1)->ID, "c");
  // The lowest possible priority makes "c" lose to the earlier "a".
  library.scriptedHints[2].priority = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(library.TryGetBestHintForGameModel(*board_.model, -1)->ID, "a");
  library.scriptedHints[0].hintMoveType = Rollmere::RollmereMoveType::SaveScoreToSlot;
  library.scriptedHints[0].hintScoreSlotType = T::Chance;
  library.scriptedHints[0].requireScoreSlotSelected = true;
  // With no slot selected "a" fails its requirement, so only "c" is left. At the lowest priority
  // it is not returned even as the sole valid hint; selecting the Chance slot below brings "a"
  // back.
  EXPECT_EQ(library.TryGetBestHintForGameModel(*board_.model, -1), nullptr);
  EXPECT_EQ(
      library
          .TryGetBestHintForGameModel(*board_.model, board_.model->GetIndexFromSlotType(T::Chance))
          ->ID,
      "a");
}

// Board calls, timers and callbacks that end the hint manager while it works.
TEST_F(DiceHintsTest, TheManagerMayBeDestroyedFromInsideItsOwnCalls) {
  // The named board call is the moment of destruction, and the action must lead the manager to
  // that call by way of the path under test.
  struct Case {
    const char* name;
    const char* destroyingCall;
    std::function<void(DiceHintsTest&)> act;
  };
  const Case cases[] = {
      {"roll button", "roll button", [](DiceHintsTest& t) { t.hints_->PerformHint(); }},
      {"die hint", "die 0 player 0 hold",
       [](DiceHintsTest& t) {
         // Here the library's hint marks dice 0, 1 and 3, so the manager is destroyed at the first
         // mark with two still to come.
         t.ShowHand({6, 6, 2, 6, 1});
         t.board_.standard = Rollmere::Library_Roll_Mere_Scripted_Hint::Load(
             Rollmere::Library_Roll_Mere_Scripted_Hint::STANDARD_PATH);
         SetDealt(0);
         t.hints_->PerformHint();
       }},
      {"score button", "score button",
       [](DiceHintsTest& t) {
         t.ShowHand({6, 6, 6, 6, 6});
         t.board_.selected = t.board_.model->GetIndexFromSlotType(T::Sixes);
         t.hints_->PerformHint();
       }},
      {"automatic hint", "roll button",
       [](DiceHintsTest& t) {
         // Eleven seconds pass the delay of ten, so the manager is destroyed while the timer's own
         // callback is running.
         t.hints_->ScheduleAutoHints();
         t.Advance(11.0f);
       }},
      {"hint timer", "end hints",
       [](DiceHintsTest& t) {
         t.hints_->PerformHint();
         t.board_.calls.clear();
         t.Advance(101.0f);
       }},
      {"banner", "banner over scorecard",
       [](DiceHintsTest& t) { t.hints_->CheckForRedNumberHint(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The die case lowers the count to 0, so it is put back for the case after it. The new board
    // likewise drops the library, selected slot and callbacks of the previous case, and the
    // manager is built again because that case destroyed it.
    SetDealt(5);
    board_ = BoardRecorder();
    hints_ = std::make_unique<Manager_Roll_Mere_Hint>(&board_);
    hints_->SetHintBot(std::make_shared<Rollmere::Smartest_Roll_Mere_Bot>(
        99, "hint", dice_test_support::Params(dice_test_support::PlainRules())));
    bool destroyed = false;
    // After the reset, control returns into a method of the destroyed manager, which must not
    // touch its members any more. The check for a live manager keeps a repeated call from
    // resetting twice.
    board_.onCall = [&, call = std::string(c.destroyingCall)](const std::string& made) {
      if (made == call && hints_) {
        hints_.reset();
        destroyed = true;
      }
    };
    c.act(*this);
    EXPECT_TRUE(destroyed);
    // The callback refers to a flag local to this pass of the loop, so it must not outlive the
    // pass.
    board_.onCall = nullptr;
    Advance(120.0f);  // timers of the gone manager do nothing
    // The board still holds the banner's callback, which has to cope with a manager that is gone.
    if (board_.fadeOutDone) board_.fadeOutDone();
  }
}

}  // namespace
