/*
 * Drives the survey prompter through two in-memory fakes: one answers its questions from plain
 * fields, the other records each prompt and keeps its closing callback. A test edits the fields,
 * asks for a prompt, then plays the user by calling the stored answer with true to take the survey
 * or false to decline. Results are read from the prompter's public state, the order of its
 * callbacks and the application's list of opened addresses. That list is static, so it is cleared
 * before a test reads it. Time moves only when a test changes the now field.
 */
#include "framework/services/kvx_survey_prompter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "testing/frame_driver.h"

namespace kvx_survey_prompter_test {

using KVX::Surveys::KVXSurveyPrompter;

// Fields are read at call time, so a test sharing the pointer can change conditions between two
// attempts. The defaults describe a user who may be prompted.
class ScriptedData final : public KVX::Surveys::KVXISurveyDataProvider {
 public:
  std::string GetSurveyUrl() override { return url; }
  int32_t GetSurveyVersion() override { return version; }
  int32_t GetMinDaysBetweenPrompts() override { return minDays; }
  int32_t GetMaxSurveyPrompts() override { return maxPrompts; }
  std::string GetCurrentAppVersion() override { return appVersion; }
  std::optional<std::vector<std::string>> GetValidAppVersions() override {
    // Shared with the platform list. The table of cases expects a prompt even when both lists
    // throw, so a failed lookup counts as no restriction.
    if (throwOnLists) throw std::runtime_error("versions unavailable");
    return validVersions;
  }
  bool IsExistingUser() override { return existingUser; }
  bool IsSurveyForExistingUsersOnly() override { return existingOnly; }
  std::string GetRequiredABTestName() override { return ""; }
  int32_t GetRequiredABTestBucketId() override { return 0; }
  eng::RuntimePlatform GetCurrentPlatform() override { return eng::RuntimePlatform::Android; }
  std::optional<std::vector<eng::RuntimePlatform>> GetValidPlatforms() override {
    if (throwOnLists) throw std::runtime_error("platforms unavailable");
    return validPlatforms;
  }
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentVersionInstallTime() override { return installTime; }
  eng::SystemLanguage GetCurrentLanguage() override { return language; }
  bool IsInternetAccessible() override { return online; }

  std::string url = "https://survey.example/s?src=app";
  int32_t version = 1;
  int32_t minDays = 3;
  int32_t maxPrompts = 2;
  std::string appVersion = "2.0.0";
  // Unset means no restriction; the table of cases expects the same of an empty list.
  std::optional<std::vector<std::string>> validVersions;
  bool existingUser = true;
  bool existingOnly = false;
  std::optional<std::vector<eng::RuntimePlatform>> validPlatforms;
  rt::DateTime now = rt::DateTime(2031, 5, 1, 12, 0, 0);
  // 120 days before the default now, so the install date does not hold back a first prompt.
  rt::DateTime installTime = rt::DateTime(2031, 1, 1);
  eng::SystemLanguage language = eng::SystemLanguage::English;
  bool online = true;
  bool throwOnLists = false;
};

class ScriptedPrompt final : public KVX::Surveys::KVXISurveyPromptUIProvider {
 public:
  void ShowSurveyPrompt(const std::string& surveyUrl, Answer onPromptClosed) override {
    shown.push_back(surveyUrl);
    // Kept instead of called, so the prompt stays open until the test answers. Entry i belongs to
    // the address at shown[i].
    answers.push_back(std::move(onPromptClosed));
  }
  std::vector<std::string> shown;
  std::vector<Answer> answers;
};

class SurveyPrompterTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Application::ClearOpenedURLs(); }
  testing_support::FrameDriver driver;
  std::shared_ptr<ScriptedData> data = std::make_shared<ScriptedData>();
  std::shared_ptr<ScriptedPrompt> prompt = std::make_shared<ScriptedPrompt>();
  // Declared after data and prompt because members are built in declaration order and this one is
  // built from both.
  KVXSurveyPrompter prompter{data, prompt};
};

TEST(KVXSurveyPrompterTest, BothProvidersAreRequired) {
  const auto data = std::make_shared<ScriptedData>();
  const auto prompt = std::make_shared<ScriptedPrompt>();
  try {
    KVXSurveyPrompter missing(nullptr, prompt);
    // Reached only if the constructor accepted the null provider.
    ADD_FAILURE();
  } catch (const rt::ArgumentException& error) {
    EXPECT_STREQ(error.what(),
                 "Attempted to create an KVXSurveyPrompter with an invalid data provider.");
  }
  try {
    KVXSurveyPrompter missing(data, nullptr);
    ADD_FAILURE();
  } catch (const rt::ArgumentException& error) {
    EXPECT_STREQ(error.what(),
                 "Attempted to create an KVXSurveyPrompter with an invalid UI provider.");
  }
}

TEST_F(SurveyPrompterTest, TakingTheSurveyOpensItOnceAndEndsTheInvitations) {
  std::vector<std::string> events;
  prompter.onShowingCallback = [&] { events.push_back("showing"); };
  prompter.onSurveyTakenCallback = [&] { events.push_back("taken"); };
  prompter.onDismissedCallback = [&] { events.push_back("dismissed"); };
  ASSERT_TRUE(prompter.AttemptToShowSurveyPrompt(false, [&] { events.push_back("answered"); }));
  EXPECT_EQ(prompter.currSurveyTimesPrompted, 1);
  // The answer runs the whole closing sequence synchronously, so the events can be compared on the
  // next line.
  prompt->answers.back()(true);
  EXPECT_EQ(events, (std::vector<std::string>{"showing", "taken", "dismissed", "answered"}));
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://survey.example/s?src=app"});
  // Thirty days is past the 3-day gap and one prompt is below the limit of 2, so only the taken
  // mark is left to refuse.
  data->now = data->now.AddDays(30);
  EXPECT_FALSE(prompter.AttemptToShowSurveyPrompt());
}

TEST_F(SurveyPrompterTest, ANewVersionResetsTheCountAndTheTakenMark) {
  ASSERT_TRUE(prompter.AttemptToShowSurveyPrompt());
  prompt->answers.back()(true);
  data->now = data->now.AddDays(4);
  EXPECT_FALSE(prompter.AttemptToShowSurveyPrompt());
  // Only the version changes here; the address and the clock stay as they were for the refused
  // attempt, so the reset must come from the version.
  data->version = 2;
  ASSERT_TRUE(prompter.AttemptToShowSurveyPrompt());
  EXPECT_EQ(prompter.currSurveyTimesPrompted, 1);
  EXPECT_FALSE(prompter.currSurveyTaken);
  EXPECT_EQ(prompter.lastSurveyVersion, 2);
}

TEST_F(SurveyPrompterTest, IgnoringArgumentsTwoAddressesAreOneSurveyAndTheFullOneOpens) {
  ASSERT_TRUE(prompter.AttemptToShowSurveyPrompt(true));
  prompt->answers.back()(false);
  data->now = data->now.AddDays(4);
  data->url = "https://survey.example/s?src=menu";
  ASSERT_TRUE(prompter.AttemptToShowSurveyPrompt(true));
  EXPECT_EQ(prompter.currSurveyTimesPrompted, 2);  // the same survey: the count goes on
  EXPECT_EQ(prompter.lastSurveyUrl, "https://survey.example/s");
  EXPECT_EQ(prompt->shown.back(), "https://survey.example/s?src=menu");
  prompt->answers.back()(true);
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://survey.example/s?src=menu"});
  data->now = data->now.AddDays(4);
  data->version = 1;
  EXPECT_FALSE(prompter.AttemptToShowSurveyPrompt(true)) << "taken";
  // Not ignoring them, the other address is another survey.
  EXPECT_TRUE(prompter.AttemptToShowSurveyPrompt(false));
}

TEST_F(SurveyPrompterTest, TheGapRunsFromTheLaterOfTheLastInvitationAndTheInstall) {
  ASSERT_TRUE(prompter.AttemptToShowSurveyPrompt());
  prompt->answers.back()(false);
  // Raised well above the prompts this test shows, so a refusal below comes from the gap and not
  // from the count.
  data->maxPrompts = 5;
  // 2.9 days since the invitation is short of the required 3.
  data->now = data->now.AddDays(2.9);
  EXPECT_FALSE(prompter.AttemptToShowSurveyPrompt());
  // Now 3.1 days since the invitation, enough by itself, but the install set next is only 1 day
  // old and is the later of the two.
  data->now = data->now.AddDays(0.2);
  data->installTime = data->now.AddDays(-1);  // a new version installed yesterday
  EXPECT_FALSE(prompter.AttemptToShowSurveyPrompt());
  // The install is now exactly 3 days old and the prompt is shown, so the limit itself counts as
  // enough.
  data->now = data->now.AddDays(2);
  EXPECT_TRUE(prompter.AttemptToShowSurveyPrompt());
}

// Each case applies one change to eligible defaults, so a wrong result points at a single test in
// the prompter.
TEST_F(SurveyPrompterTest, EachTargetingTestCanBlock) {
  struct Case {
    const char* name;
    std::function<void(ScriptedData&)> set;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"eligible", [](ScriptedData&) {}, true},
      {"offline", [](ScriptedData& d) { d.online = false; }, false},
      {"not English", [](ScriptedData& d) { d.language = eng::SystemLanguage::German; }, false},
      {"no prompts allowed", [](ScriptedData& d) { d.maxPrompts = 0; }, false},
      {"another version",
       [](ScriptedData& d) { d.validVersions = std::vector<std::string>{"1.0.0"}; }, false},
      {"this version",
       [](ScriptedData& d) {
         // The current version is 2.0.0, the second entry: a match anywhere in the list is enough.
         d.validVersions = std::vector<std::string>{"1.0.0", "2.0.0"};
       },
       true},
      {"empty version list", [](ScriptedData& d) { d.validVersions = std::vector<std::string>{}; },
       true},
      {"new user",
       [](ScriptedData& d) {
         // Both fields are needed, since the default user is an existing one and would pass the
         // restriction.
         d.existingOnly = true;
         d.existingUser = false;
       },
       false},
      {"another platform",
       [](ScriptedData& d) { d.validPlatforms = std::vector{eng::RuntimePlatform::IPhonePlayer}; },
       false},
      {"a throwing provider", [](ScriptedData& d) { d.throwOnLists = true; }, true},
      {"empty address", [](ScriptedData& d) { d.url = ""; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New data and a new prompter for each case, so neither a changed field nor a prompt count
    // reaches the next one.
    auto fresh = std::make_shared<ScriptedData>();
    c.set(*fresh);
    KVXSurveyPrompter one(fresh, prompt);
    EXPECT_EQ(one.AttemptToShowSurveyPrompt(), c.shown);
  }
}

TEST_F(SurveyPrompterTest, StatePersists) {
  ASSERT_TRUE(prompter.AttemptToShowSurveyPrompt());
  KVX::KVXDictionaryStorage storage;
  prompter.SaveMyData(&storage);
  // Shares the providers but starts with its own state, so the values checked below can only have
  // come through the storage.
  KVXSurveyPrompter loaded(data, prompt);
  loaded.LoadMyData(&storage);
  EXPECT_EQ(loaded.lastSurveyUrl, "https://survey.example/s?src=app");
  EXPECT_EQ(loaded.lastSurveyVersion, 1);
  // The clock has not moved since the prompt, so now is still the time of the invitation.
  EXPECT_EQ(loaded.lastSurveyPromptTime, data->now);
  EXPECT_EQ(loaded.currSurveyTimesPrompted, 1);
  EXPECT_FALSE(loaded.currSurveyTaken);
}

// The prompter is destroyed at three points: before the answer, inside the taken callback and
// inside the dismissed callback. After each, no later callback may run.
TEST_F(SurveyPrompterTest, AnswersAfterThePrompterIsGoneOrThatDestroyItAreSafe) {
  enum class Inside { GoneBeforeAnswer, TakenCallback, Dismissed };
  for (Inside inside : {Inside::GoneBeforeAnswer, Inside::TakenCallback, Inside::Dismissed}) {
    SCOPED_TRACE(static_cast<int>(inside));
    auto owned = std::make_unique<KVXSurveyPrompter>(std::make_shared<ScriptedData>(), prompt);
    std::vector<std::string> events;
    owned->onSurveyTakenCallback = [&] {
      events.push_back("taken");
      // Destroys the prompter while it is still handling the answer, so the rest of that handling
      // must notice and stop.
      if (inside == Inside::TakenCallback) owned.reset();
    };
    owned->onDismissedCallback = [&] {
      events.push_back("dismissed");
      if (inside == Inside::Dismissed) owned.reset();
    };
    ASSERT_TRUE(owned->AttemptToShowSurveyPrompt(false, [&] { events.push_back("answered"); }));
    if (inside == Inside::GoneBeforeAnswer) owned.reset();
    // The prompt fake still holds the answer after the prompter is gone; calling it then must do
    // nothing.
    prompt->answers.back()(true);
    // The full order is taken, dismissed, answered. Each list ends at the callback that destroyed
    // the prompter, so "answered" appears in none.
    const std::vector<std::string> expected =
        inside == Inside::GoneBeforeAnswer ? std::vector<std::string>{}
        : inside == Inside::TakenCallback  ? std::vector<std::string>{"taken"}
                                           : std::vector<std::string>{"taken", "dismissed"};
    EXPECT_EQ(events, expected);
    // Confirms that the intended callback ran and really destroyed the prompter.
    EXPECT_FALSE(owned);
  }
}

TEST_F(SurveyPrompterTest, TheDebugPromptSkipsTheTests) {
  // Being offline refuses an ordinary attempt, so a prompt shown here proves the checks were
  // bypassed.
  data->online = false;
  prompter.DebugForceShowSurveyPrompt();
  ASSERT_EQ(prompt->shown.size(), 1u);
  prompter.DebugMarkSurveyAsTaken();
  EXPECT_TRUE(prompter.currSurveyTaken);
}

}  // namespace kvx_survey_prompter_test

namespace kvx_survey_prompter_test {

// The survey address comes from remote configuration: only an https one leaves the client,
// and a refused one is logged by its scheme and host only.
TEST(KVXSurveyPrompterLinkTest, ASurveyAddressOfAnotherSchemeIsRefusedAndLoggedByHostOnly) {
  // SECRET sits outside the scheme and host in each address, so finding it in the log means too
  // much was written.
  for (const char* url : {"intent://survey/SECRET#Intent;end", "file:///data/SECRET",
                          "javascript:alert('SECRET')", "http://survey.example/SECRET"}) {
    SCOPED_TRACE(url);
    testing_support::FrameDriver driver;
    eng::Application::ClearOpenedURLs();
    auto data = std::make_shared<ScriptedData>();
    auto prompt = std::make_shared<ScriptedPrompt>();
    data->url = url;
    KVXSurveyPrompter prompter{data, prompt};
    eng::LogCapture log;
    // The prompt itself still appears: the scheme is checked when the address is opened, not when
    // the survey is offered.
    ASSERT_TRUE(prompter.AttemptToShowSurveyPrompt());
    prompt->answers.back()(true);
    EXPECT_TRUE(eng::Application::openedURLs().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Application.OpenURL: refused a link to "));
    // Looks through all captured entries, not just the warning, so a leak in another message fails
    // too.
    for (const eng::LogEntry& entry : log.Entries()) {
      EXPECT_EQ(entry.message.find("SECRET"), std::string::npos) << entry.message;
    }
  }
}

}  // namespace kvx_survey_prompter_test
