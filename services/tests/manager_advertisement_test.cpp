/*
 * Runs Manager_Advertisement against a scripted plug-in that answers at once from queued results
 * or, with holdRequests set, keeps a request until Release. The first tests look at the returned
 * tasks alone. The flow tests add a Journal that serves as both host and analytics sink, so
 * muting, logging and crediting appear in one ordered list; the last test checks the three-way
 * video outcome. The manager is shared by the whole process, so each test must give it the plug-in
 * it needs. Several tests destroy the plug-in or the manager from inside an answer, which limits
 * what may be touched once an answer has gone out.
 */
#include "services/manager_advertisement.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/task.h"
#include "services/manager_analytics.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Corvel::Plugins::AdPlacement;
using Corvel::Plugins::Manager_Advertisement;
using Corvel::Plugins::RewardedPlacement;
using Corvel::Plugins::ScriptedAdvertisementPlugin;

// Throws from the show call itself and leaves the callback uncalled, so an answer can come only
// from the manager handling the exception. The interface's other functions are not needed here and
// keep their defaults.
class ThrowingPlugin final : public Corvel::Plugins::IAdvertisementPlugin {
 public:
  void ShowInterstitial(int32_t, std::function<void(bool)>) override {
    throw std::runtime_error("no ad sdk");
  }
  void ShowRewardedVideo(int32_t, std::function<void(bool)>) override {
    throw std::runtime_error("no ad sdk");
  }
};

// Results are taken from the queue in order: true, then false. The third request finds the queue
// empty and gets false, yet it still reaches the plug-in, so three placements are recorded.
// AdPlacement::free_roll_dice arrives there as the number 9.
TEST(ManagerAdvertisementTest, InterstitialsCompleteWithTheScriptedResults) {
  testing_support::FrameDriver driver;
  auto plugin = std::make_shared<ScriptedAdvertisementPlugin>();
  plugin->results = {true, false};
  Manager_Advertisement::instance().SetPlugin(plugin);
  struct Case {
    bool expected;
  };
  for (const Case& c : {Case{true}, Case{false}, Case{false}}) {  // the third has nothing scripted
    auto task =
        Manager_Advertisement::instance().ShowInterstitialAsync(AdPlacement::free_roll_dice);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), c.expected);
  }
  EXPECT_EQ(plugin->placementsRequested, (std::vector<int32_t>{9, 9, 9}));
}

// Both a missing plug-in and a throwing one must give a completed task holding false. A task left
// pending or an exception passed on would reach the caller who awaits the advertisement.
TEST(ManagerAdvertisementTest, WithoutAPluginOrWithAFailingOneNothingIsShown) {
  testing_support::FrameDriver driver;
  auto none = Manager_Advertisement::instance().ShowInterstitialAsync(9);
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_FALSE(none.GetResult());
  Manager_Advertisement::instance().SetPlugin(std::make_shared<ThrowingPlugin>());
  auto failing = Manager_Advertisement::instance().ShowInterstitialAsync(9);
  ASSERT_TRUE(failing.IsCompleted());
  EXPECT_FALSE(failing.GetResult());
}

TEST(ManagerAdvertisementTest, AnAdStillShowingCompletesAfterThePluginWasDropped) {
  testing_support::FrameDriver driver;
  auto plugin = std::make_shared<ScriptedAdvertisementPlugin>();
  plugin->holdRequests = true;
  Manager_Advertisement::instance().SetPlugin(plugin);
  auto task = Manager_Advertisement::instance().ShowInterstitialAsync(9);
  EXPECT_FALSE(task.IsCompleted());
  // The manager gives up its plug-in while the request is open. The test's own pointer keeps the
  // plug-in alive, and the answer must still find its way to the task.
  Manager_Advertisement::instance().SetPlugin(nullptr);
  EXPECT_TRUE(plugin->Release(true));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.GetResult());
  // Release reports whether a request was waiting; the first call used up the single one.
  EXPECT_FALSE(plugin->Release(true)) << "nothing else waits";
}

// The plug-in keeps separate queues for videos and interstitials. Three videos use up {true,
// false} and then fall back to false, while the single interstitial result stays in place and is
// served afterwards.
TEST(ManagerAdvertisementTest, RewardedVideosAnswerWhetherTheyWereWatchedApartFromInterstitials) {
  testing_support::FrameDriver driver;
  auto plugin = std::make_shared<ScriptedAdvertisementPlugin>();
  plugin->rewardedResults = {true, false};
  plugin->results = {true};
  Manager_Advertisement::instance().SetPlugin(plugin);
  struct Case {
    RewardedPlacement placement;
    bool watched;
  };
  const Case cases[] = {{RewardedPlacement::LeagueSpinGoLeague, true},
                        {RewardedPlacement::enter_cash_league, false},
                        {RewardedPlacement::enter_cash_league, false}};  // nothing left scripted
  for (const Case& c : cases) {
    auto task = Manager_Advertisement::instance().ShowRewardedVideoAsync(c.placement);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), c.watched);
  }
  EXPECT_EQ(plugin->rewardedPlacementsRequested, (std::vector<int32_t>{15, 2, 2}));
  EXPECT_TRUE(plugin->placementsRequested.empty());
  auto interstitial =
      Manager_Advertisement::instance().ShowInterstitialAsync(AdPlacement::enter_gem_league);
  ASSERT_TRUE(interstitial.IsCompleted());
  EXPECT_TRUE(interstitial.GetResult()) << "the interstitial's own result was left for it";

  // The pointer types are spelled out because both entries of the braced list must have the same
  // type for the loop to compile. The first pass has no plug-in, the second a throwing one.
  for (auto broken : {std::shared_ptr<Corvel::Plugins::IAdvertisementPlugin>(),
                      std::shared_ptr<Corvel::Plugins::IAdvertisementPlugin>(
                          std::make_shared<ThrowingPlugin>())}) {
    Manager_Advertisement::instance().SetPlugin(broken);
    auto task = Manager_Advertisement::instance().ShowRewardedVideoAsync(
        RewardedPlacement::enter_cash_league);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
  }
}

// Drops the last hold on the plug-in that is answering, and the manager's too.
eng::task::Task<void> WatchThenDropThePlugin(std::shared_ptr<ScriptedAdvertisementPlugin>* holder,
                                             bool* watched) {
  *watched = co_await Manager_Advertisement::instance().ShowRewardedVideoAsync(
      RewardedPlacement::enter_cash_league);
  // Runs inside the plug-in's Release, since giving the answer resumes this coroutine. Once the
  // holder and the manager have both let go, the plug-in is destroyed with Release still on the
  // call stack.
  holder->reset();
  Manager_Advertisement::instance().SetPlugin(nullptr);
}

TEST(ManagerAdvertisementTest, AVideoCompletionMayDestroyThePluginThatAnswers) {
  testing_support::FrameDriver driver;
  auto plugin = std::make_shared<ScriptedAdvertisementPlugin>();
  plugin->holdRequests = true;
  Manager_Advertisement::instance().SetPlugin(plugin);
  bool watched = false;
  auto task = WatchThenDropThePlugin(&plugin, &watched);
  ASSERT_FALSE(task.IsCompleted());
  // Watches the lifetime without adding a hold; a second shared pointer would keep the plug-in
  // alive and defeat the test.
  std::weak_ptr<ScriptedAdvertisementPlugin> weak = plugin;
  // The coroutine empties the shared pointer during the call, so Release is called through a raw
  // pointer. That pointer must not be used after Release returns.
  ScriptedAdvertisementPlugin* answering = plugin.get();
  EXPECT_TRUE(answering->Release(true));
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(watched);
  EXPECT_TRUE(weak.expired());
}

}  // namespace

namespace manager_advertisement_test {

namespace P = Corvel::Plugins;
using P::Manager_Advertisement;

// One record of what the player and the analytics manager saw, in order.
struct Journal final : P::IAdvertisementHost, P::IAnalyticsSink {
  // Host calls and event names go into the same list, which is what lets a test compare their
  // order. The words "advertisement" and "complete_ad" are event names; the others come from the
  // host calls.
  std::vector<std::string> lines;
  // Holds the analytics events alone, with their parameters, so its indexes do not match those of
  // lines.
  std::vector<P::AnalyticsEvent> events;
  void SetGameBgmMute(bool mute) override { lines.push_back(mute ? "mute" : "unmute"); }
  void CreditWatchedAdvertisement() override { lines.push_back("credit"); }
  void Send(const P::AnalyticsEvent& event) override {
    lines.push_back(event.name);
    events.push_back(event);
  }
};

class AdvertisementFlowTest : public ::testing::Test {
 protected:
  // The reset comes first so that it cannot undo the host, sink, plug-in and clock set below it.
  // The member objects already exist at this point, so the folder's path can be used.
  void SetUp() override {
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    journal_ = std::make_shared<Journal>();
    Manager_Advertisement::SetHost(journal_);
    P::Manager_Analytics::SetSink(journal_);
    plugin_ = std::make_shared<P::ScriptedAdvertisementPlugin>();
    Manager_Advertisement::instance().SetPlugin(plugin_);
    // The clock stands still at noon until a test moves it, which makes the cooldown between
    // interstitials exact and independent of how fast the machine runs.
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  }
  void TearDown() override { rt::StaticReset::ResetAll(); }
  // Gives nullopt for a task still pending, so comparing with false fails both when the answer is
  // true and when there is none yet.
  static std::optional<bool> Result(eng::task::Task<bool>& task) {
    if (!task.IsCompleted()) return std::nullopt;
    return task.GetResult();
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  std::shared_ptr<Journal> journal_;
  std::shared_ptr<P::ScriptedAdvertisementPlugin> plugin_;
};

// The request is muted and logged before the refusal, so the unmute still has to follow. Neither
// "credit" nor "complete_ad" appears, and the plug-in records no placement.
TEST_F(AdvertisementFlowTest, BeforeTheSdkStartsAVideoIsRefusedAtOnceWithOnlyTheRequestLogged) {
  plugin_->sdkStarted = false;
  auto task = Manager_Advertisement::instance().ShowRewardedVideoAsync(
      P::RewardedPlacement::minigame_fruitslice);
  EXPECT_EQ(Result(task), false);
  EXPECT_EQ(journal_->lines, (std::vector<std::string>{"mute", "advertisement", "unmute"}));
  ASSERT_EQ(journal_->events.size(), 1u);
  EXPECT_EQ(journal_->events[0].parameters,
            (std::vector<std::pair<std::string, std::string>>{
                {"ads_position", "minigame_fruitslice"}, {"ads_type", "reward"}}));
  EXPECT_TRUE(plugin_->rewardedPlacementsRequested.empty());
}

// For an earned video the credit comes first, then "complete_ad", and the music returns last. A
// video closed early goes from the request event straight to the unmute.
TEST_F(AdvertisementFlowTest, AVideoIsMutedLoggedCreditedAndUnmutedOnlyWhenEarned) {
  struct Case {
    const char* name;
    bool earned;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"earned", true, {"mute", "advertisement", "credit", "complete_ad", "unmute"}},
      {"closed early", false, {"mute", "advertisement", "unmute"}},
  };
  for (const Case& c : cases) {
    // Both cases write to one journal, so the entries of the previous case have to go.
    journal_->lines.clear();
    plugin_->holdRequests = true;
    auto task =
        Manager_Advertisement::instance().ShowRewardedVideoAsync(P::RewardedPlacement::IdleReward);
    EXPECT_EQ(Result(task), std::nullopt) << c.name;
    EXPECT_TRUE(plugin_->Release(c.earned));
    EXPECT_EQ(Result(task), c.earned) << c.name;
    EXPECT_EQ(journal_->lines, c.lines) << c.name;
  }
}

// A skipped interstitial answers true although nothing was requested or logged, so the result
// alone does not tell whether an advertisement was shown. The growth of the two lists does.
TEST_F(AdvertisementFlowTest,
       MiniGameGroupInterstitialsStaySixtySecondsApartAndAFailedOneStartsNoCooldown) {
  struct Step {
    int atSecond;
    P::AdPlacement placement;
    bool scripted;
    bool expected;
    bool requested;
  };
  // The minute counts from the successful show at second 1. At 31 and 40 only 30 and 39 seconds
  // have passed, so both are skipped; at 62 it is 61 seconds. Had the failure at second 0 started
  // the cooldown, the step at second 1 would have been skipped.
  const Step steps[] = {
      {0, P::AdPlacement::mini_game, false, false, true},  // fails: no cooldown
      {1, P::AdPlacement::mini_game, true, true, true},    // shown: the cooldown starts
      {31, P::AdPlacement::mini_game, true, true, false},  // skipped
      {40, P::AdPlacement::level_up, true, true, false},   // same group, skipped
      {45, P::AdPlacement::game_end, true, true, true},    // no group
      {62, P::AdPlacement::level_up, true, true, true},    // the minute has passed
  };
  const rt::DateTime start(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  for (const Step& step : steps) {
    rt::DateTime::SetFixedNow(start.AddSeconds(step.atSecond));
    // Replaces the queue instead of adding to it: a skipped step leaves its result unused, and the
    // next step must not receive it.
    plugin_->results = {step.scripted};
    const std::size_t requests = plugin_->placementsRequested.size();
    const std::size_t logged = journal_->events.size();
    auto task = Manager_Advertisement::instance().ShowInterstitialAsync(step.placement);
    EXPECT_EQ(Result(task), step.expected) << step.atSecond;
    EXPECT_EQ(plugin_->placementsRequested.size() > requests, step.requested) << step.atSecond;
    EXPECT_EQ(journal_->events.size() > logged, step.requested) << step.atSecond;
  }
  // The second parameter is "ads_type", which follows "ads_position" in the event.
  EXPECT_EQ(journal_->events[0].parameters[1].second, "interstitial");
}

// The ticks bracket the one-second wait: still pending after 0.9 seconds, answered after 1.1. A
// video that is ready causes no load request.
TEST_F(AdvertisementFlowTest, ARetryLoadWithAReadyVideoAnswersTrueAfterOneSecondOfGameTime) {
  plugin_->rewardedReady = true;
  auto task = Manager_Advertisement::instance().RetryLoadRewardedVideoAsync();
  driver_.TickFor(0.9);
  EXPECT_EQ(Result(task), std::nullopt);
  driver_.TickFor(0.2);
  EXPECT_EQ(Result(task), true);
  EXPECT_EQ(plugin_->loadRequests, 0);

  // Without a ready video one load is requested. Nothing is scripted for it, so it fails, and that
  // answer is also read after the second has passed.
  plugin_->rewardedReady = false;
  auto failed = Manager_Advertisement::instance().RetryLoadRewardedVideoAsync();
  driver_.TickFor(1.1);
  EXPECT_EQ(Result(failed), false);
  EXPECT_EQ(plugin_->loadRequests, 1);
}

// The refused requests must leave no trace in the journal. An "unmute" from either of them would
// bring the music back while the first video is still showing.
TEST_F(AdvertisementFlowTest, ASecondRequestWhileOneIsPendingFailsAtOnceAndTheFirstStaysPending) {
  plugin_->holdRequests = true;
  auto first =
      Manager_Advertisement::instance().ShowRewardedVideoAsync(P::RewardedPlacement::IdleReward);
  auto second = Manager_Advertisement::instance().ShowInterstitialAsync(P::AdPlacement::game_end);
  auto third =
      Manager_Advertisement::instance().ShowRewardedVideoAsync(P::RewardedPlacement::IdleReward);
  EXPECT_EQ(Result(second), false);
  EXPECT_EQ(Result(third), false);
  EXPECT_EQ(journal_->lines, (std::vector<std::string>{"mute", "advertisement"}))
      << "the music stays muted";
  EXPECT_TRUE(plugin_->Release(true));
  EXPECT_EQ(Result(first), true);
  // Nothing is left to release, so the two refused requests did not reach the plug-in's waiting
  // list.
  EXPECT_FALSE(plugin_->Release(true));
}

// There is still no plug-in at the second call. Its true says that the start was already made, not
// that advertisements are available.
TEST_F(AdvertisementFlowTest, WithoutAPluginTheStartAnswersFalseThenTrue) {
  Manager_Advertisement::instance().SetPlugin(nullptr);
  auto first = Manager_Advertisement::instance().InitializeAsync();
  auto second = Manager_Advertisement::instance().InitializeAsync();
  EXPECT_EQ(Result(first), false);
  EXPECT_EQ(Result(second), true);
}

eng::task::Task<void> AwaitThenDestroyTheManager(eng::task::Task<bool> request,
                                                 std::optional<bool>* seen) {
  *seen = co_await std::move(request);
  // The answer is stored before this line, and the manager then goes away while its own completion
  // may still be on the call stack. Code in the manager that runs after an answer must therefore
  // not use its members.
  Manager_Advertisement::DestroyInstance();
}

TEST_F(AdvertisementFlowTest, ACompletionThatDestroysTheManagerLeavesNothingTouchingIt) {
  struct Case {
    const char* where;
    // A function and not a ready task, because the request has to start inside the loop, after the
    // plug-in is set and told to hold.
    std::function<eng::task::Task<bool>()> request;
    bool viaFrames;
  };
  const Case cases[] = {
      {"rewarded video's answer",
       [] {
         return Manager_Advertisement::instance().ShowRewardedVideoAsync(
             P::RewardedPlacement::refund);
       },
       false},
      {"interstitial's answer",
       [] {
         return Manager_Advertisement::instance().ShowInterstitialAsync(P::AdPlacement::mini_game);
       },
       false},
      {"retry-load's answer",
       [] { return Manager_Advertisement::instance().RetryLoadRewardedVideoAsync(); }, true},
  };
  for (const Case& c : cases) {
    // The previous pass destroyed the manager, and the new one starts without a plug-in.
    Manager_Advertisement::instance().SetPlugin(plugin_);
    plugin_->holdRequests = true;
    std::optional<bool> seen;
    auto waiter = AwaitThenDestroyTheManager(c.request(), &seen);
    EXPECT_TRUE(plugin_->Release(true)) << c.where;
    // Release has already answered the load, but the retry's task still waits for its second of
    // game time, so frames are needed before it completes.
    if (c.viaFrames) driver_.TickFor(1.1);
    EXPECT_EQ(seen, true) << c.where;
    EXPECT_TRUE(waiter.IsCompleted()) << c.where;
    // A fresh manager serves the next request.
    plugin_->holdRequests = false;
    plugin_->results = {true};
    Manager_Advertisement::instance().SetPlugin(plugin_);
    // Uses game_end because it belongs to no cooldown group. A skipped mini_game would also answer
    // true and prove nothing about the fresh manager.
    auto next = Manager_Advertisement::instance().ShowInterstitialAsync(P::AdPlacement::game_end);
    EXPECT_EQ(Result(next), true) << c.where;
  }
}

// Runs the three callback forms through four states of the plug-in and expects one answer from
// each. Without a plug-in the two show forms say NotSupported, while the retry-load says Failed.
TEST_F(AdvertisementFlowTest, TheCallbackFormsAnswerOnceWithTheirResultCodes) {
  using Code = ::Plugins::ResultCode;
  using Form = std::function<void(Manager_Advertisement::ResultCallback)>;
  // The order of this list is the order of the codes in Case::expected, since both are read with
  // the same index.
  const std::vector<std::pair<const char*, Form>> forms{
      {"rewarded",
       [](auto cb) { Manager_Advertisement::instance().ShowRewardedAd(std::move(cb)); }},
      {"interstitial",
       [](auto cb) { Manager_Advertisement::instance().ShowInterstitialAd(std::move(cb)); }},
      {"retry-load",
       [](auto cb) { Manager_Advertisement::instance().RetryLoadRewaredAd(std::move(cb)); }},
  };
  struct Case {
    const char* name;
    bool withPlugin;
    bool started;
    bool scripted;               // the network's answer: shown, watched, loaded
    std::vector<Code> expected;  // rewarded, interstitial, retry-load
  };
  const std::vector<Case> cases{
      {"no plug-in", false, false, true, {Code::NotSupported, Code::NotSupported, Code::Failed}},
      {"the network not started", true, false, true, {Code::Failed, Code::Failed, Code::Failed}},
      {"the network says yes", true, true, true, {Code::Success, Code::Success, Code::Success}},
      {"the network says no", true, true, false, {Code::Failed, Code::Failed, Code::Failed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plugin_ = std::make_shared<P::ScriptedAdvertisementPlugin>();
    plugin_->sdkStarted = c.started;
    plugin_->results = {c.scripted};
    plugin_->rewardedResults = {c.scripted};
    plugin_->holdRequests = true;  // the load answers when released
    Manager_Advertisement::instance().SetPlugin(c.withPlugin ? plugin_ : nullptr);
    for (std::size_t i = 0; i < forms.size(); ++i) {
      SCOPED_TRACE(forms[i].first);
      std::vector<Code> answers;
      forms[i].second([&answers](Code code) { answers.push_back(code); });
      // Releases until nothing waits. Requests refused at once leave nothing to release and the
      // loop ends on its first check. No frames are ticked, so the retry-load's callback comes
      // without the one-second wait of its task form.
      while (plugin_->Release(c.scripted)) {
      }
      // Catches both a lost answer and a repeated one, and guards the index below.
      ASSERT_EQ(answers.size(), 1u);
      EXPECT_EQ(answers[0], c.expected[i]);
    }
  }
  EXPECT_TRUE(journal_->lines.empty()) << "the callback forms mute, credit and log nothing";
}

// Without a successful start the callback form answers NotSupported, both on the refusal and on
// the next call, which does not start the plug-in again.
TEST_F(AdvertisementFlowTest, TheCallbackStartKeepsAStartedPluginAndDropsOneThatRefuses) {
  using Code = ::Plugins::ResultCode;
  std::vector<Code> answers;
  auto record = [&answers](Code code) { answers.push_back(code); };
  plugin_->initializeResult = false;
  Manager_Advertisement::instance().Initialize(record);
  EXPECT_EQ(plugin_->initializeCount, 1);
  Manager_Advertisement::instance().Initialize(record);
  EXPECT_EQ(plugin_->initializeCount, 1) << "started once";
  EXPECT_FALSE(Manager_Advertisement::instance().HasPlugin()) << "a refusing plug-in is not kept";
  // A fresh manager has no start behind it, so the next plug-in gets its own attempt.
  Manager_Advertisement::DestroyInstance();
  auto started = std::make_shared<P::ScriptedAdvertisementPlugin>();
  Manager_Advertisement::instance().SetPlugin(started);
  Manager_Advertisement::instance().Initialize(record);
  EXPECT_EQ(answers, (std::vector<Code>{Code::NotSupported, Code::NotSupported, Code::Success}));
  // The task form shares the start made by the callback form: it answers true and the count stays
  // at one.
  auto later = Manager_Advertisement::instance().InitializeAsync();
  EXPECT_EQ(Result(later), true);
  EXPECT_EQ(started->initializeCount, 1);
}

TEST_F(AdvertisementFlowTest, ACallbackThatDestroysTheManagerOrShowsAgainIsSafe) {
  using Code = ::Plugins::ResultCode;
  plugin_->holdRequests = true;
  std::vector<Code> answers;
  // A second show while the first waits fails at once; the first's answer ends the manager.
  Manager_Advertisement::instance().ShowRewardedAd([&answers](Code code) {
    // The answer is recorded before the manager is destroyed, so the record does not depend on
    // what outlives that call.
    answers.push_back(code);
    Manager_Advertisement::DestroyInstance();
  });
  Manager_Advertisement::instance().ShowInterstitialAd(
      [&answers](Code code) { answers.push_back(code); });
  // The interstitial was asked for second but is refused at once, so its Failed is recorded before
  // the video's Success.
  ASSERT_EQ(answers, std::vector<Code>{Code::Failed});
  EXPECT_TRUE(plugin_->Release(true));
  EXPECT_EQ(answers, (std::vector<Code>{Code::Failed, Code::Success}));
  // The retry's answer likewise, from a fresh manager.
  Manager_Advertisement::instance().SetPlugin(plugin_);
  Manager_Advertisement::instance().RetryLoadRewaredAd([&answers](Code code) {
    answers.push_back(code);
    Manager_Advertisement::DestroyInstance();
  });
  // The released false becomes Failed in the callback, which destroys the second manager in turn.
  EXPECT_TRUE(plugin_->Release(false));
  EXPECT_EQ(answers.back(), Code::Failed);
  EXPECT_EQ(answers.size(), 3u);
}

}  // namespace manager_advertisement_test

// ---- Rewarded videos with their three outcomes ------------------------------------------------

namespace manager_advertisement_outcome_test {

using Corvel::Plugins::RewardedVideoOutcome;

// Keeps the latest mute state and a running count instead of an order of calls, which is enough
// for checking the state after each answer.
class CountingHost final : public Corvel::Plugins::IAdvertisementHost {
 public:
  void SetGameBgmMute(bool mute) override { muted = mute; }
  void CreditWatchedAdvertisement() override { ++credited; }
  bool muted = false;
  int credited = 0;
};

TEST(ManagerAdvertisementOutcomeTest,
     AVideoAnswersCompletedFailedOrSkippedAndOnlyACompletedOneCredits) {
  testing_support::FrameDriver driver;
  auto host = std::make_shared<CountingHost>();
  Manager_Advertisement::SetHost(host);
  // This name, like Manager_Advertisement and RewardedPlacement, comes from the using-declarations
  // in the unnamed namespace near the top, whose names are visible throughout the rest of the
  // file.
  auto plugin = std::make_shared<ScriptedAdvertisementPlugin>();
  plugin->rewardedOutcomes = {RewardedVideoOutcome::Completed, RewardedVideoOutcome::Skipped,
                              RewardedVideoOutcome::Failed};
  // Used after the three outcomes are gone. The fourth request takes this true, which counts as
  // Completed and credits; the fifth finds both queues empty and gets Failed.
  plugin->rewardedResults = {true};
  Manager_Advertisement::instance().SetPlugin(plugin);
  struct Case {
    RewardedVideoOutcome expected;
    // The total so far, not the change in one case: it stays at 1 through Skipped and Failed and
    // rises to 2 with the second Completed.
    int credited;
  };
  // The fourth has no outcome left and takes the scripted true; the fifth has nothing at all.
  const Case cases[] = {{RewardedVideoOutcome::Completed, 1},
                        {RewardedVideoOutcome::Skipped, 1},
                        {RewardedVideoOutcome::Failed, 1},
                        {RewardedVideoOutcome::Completed, 2},
                        {RewardedVideoOutcome::Failed, 2}};
  for (const Case& c : cases) {
    auto task =
        Manager_Advertisement::instance().ShowRewardedVideoOutcomeAsync(RewardedPlacement::etc);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), c.expected);
    EXPECT_EQ(host->credited, c.credited);
    EXPECT_FALSE(host->muted) << "the music comes back whatever the outcome";
  }
  // The fifth request counts too: having nothing scripted makes the plug-in answer Failed, but it
  // was still asked.
  EXPECT_EQ(plugin->rewardedPlacementsRequested.size(), 5u);

  // A held video answers later; a second request meanwhile fails at once.
  plugin->holdRequests = true;
  auto held =
      Manager_Advertisement::instance().ShowRewardedVideoOutcomeAsync(RewardedPlacement::etc);
  EXPECT_FALSE(held.IsCompleted());
  EXPECT_TRUE(host->muted);
  auto second =
      Manager_Advertisement::instance().ShowRewardedVideoOutcomeAsync(RewardedPlacement::etc);
  ASSERT_TRUE(second.IsCompleted());
  // The refusal uses Failed and not Skipped, which is kept for a video that was shown and not
  // finished, as the held one ends below.
  EXPECT_EQ(second.GetResult(), RewardedVideoOutcome::Failed);
  EXPECT_TRUE(plugin->ReleaseOutcome(RewardedVideoOutcome::Skipped));
  ASSERT_TRUE(held.IsCompleted());
  EXPECT_EQ(held.GetResult(), RewardedVideoOutcome::Skipped);
  EXPECT_EQ(host->credited, 2);

  Manager_Advertisement::instance().SetPlugin(nullptr);
  auto none =
      Manager_Advertisement::instance().ShowRewardedVideoOutcomeAsync(RewardedPlacement::etc);
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_EQ(none.GetResult(), RewardedVideoOutcome::Failed);
  // This test has no fixture to clean up after it, so it takes its host out and destroys the
  // manager itself.
  Manager_Advertisement::SetHost(nullptr);
  Manager_Advertisement::DestroyInstance();
}

}  // namespace manager_advertisement_outcome_test
