// The survey prompter: invites the player to an external survey page, at most a set number of
// times per survey, with a minimum gap between invitations, targeted by language, app version,
// existing users and platform. Every fact comes from the data provider; the invitation is
// shown by the prompt provider.
//
// The prompt's answer may arrive after the prompter is gone, and any callback may destroy the
// prompter: the answer is then dropped, and no later callback of that answer runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform_types.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/life_token.h"
#include "framework/core/kvx_interfaces.h"

namespace KVX::Surveys {

class KVXISurveyDataProvider {
 public:
  virtual ~KVXISurveyDataProvider() = default;
  virtual std::string GetSurveyUrl() = 0;
  virtual int32_t GetSurveyVersion() = 0;
  virtual int32_t GetMinDaysBetweenPrompts() = 0;
  virtual int32_t GetMaxSurveyPrompts() = 0;
  virtual std::string GetCurrentAppVersion() = 0;
  // None or empty: every version.
  virtual std::optional<std::vector<std::string>> GetValidAppVersions() = 0;
  virtual bool IsExistingUser() = 0;
  virtual bool IsSurveyForExistingUsersOnly() = 0;
  // Part of the contract, not consulted.
  virtual std::string GetRequiredABTestName() = 0;
  virtual int32_t GetRequiredABTestBucketId() = 0;
  virtual eng::RuntimePlatform GetCurrentPlatform() = 0;
  // None or empty: every platform.
  virtual std::optional<std::vector<eng::RuntimePlatform>> GetValidPlatforms() = 0;
  virtual rt::DateTime GetCurrentTime() = 0;
  virtual rt::DateTime GetCurrentVersionInstallTime() = 0;
  virtual eng::SystemLanguage GetCurrentLanguage() = 0;
  virtual bool IsInternetAccessible() = 0;
};

class KVXISurveyPromptUIProvider {
 public:
  using Answer = std::function<void(bool surveyTaken)>;
  virtual ~KVXISurveyPromptUIProvider() = default;
  virtual void ShowSurveyPrompt(const std::string& surveyUrl, Answer onPromptClosed) = 0;
};

class KVXSurveyPrompter : public KVXISaveable {
 public:
  static constexpr const char* LAST_SURVEY_URL_KEY = "LastSurveyUrl";
  static constexpr const char* LAST_SURVEY_VERSION_KEY = "LastSurveyVersion";
  static constexpr const char* LAST_SURVEY_PROMPT_TIME_KEY = "LastSurveyPromptTime";
  static constexpr const char* CURR_SURVEY_TIMES_PROMPTED_KEY = "CurrSurveyTimesPrompted";
  static constexpr const char* CURR_SURVEY_TAKEN_KEY = "CurrSurveyTaken";

  // rt::ArgumentException for a missing provider.
  KVXSurveyPrompter(std::shared_ptr<KVXISurveyDataProvider> argDataProvider,
                    std::shared_ptr<KVXISurveyPromptUIProvider> argUIProvider);

  // Shows the invitation when the survey is eligible; whether it was shown. onAnswered runs
  // after the player answered.
  bool AttemptToShowSurveyPrompt(bool argIgnoreUrlArguments = false,
                                 std::function<void()> onAnswered = nullptr);
  void DebugForceShowSurveyPrompt();
  void DebugMarkSurveyAsTaken() { currSurveyTaken = true; }

  void SaveMyData(KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVXIStorageReader* argReader) override;

  std::shared_ptr<KVXISurveyDataProvider> dataProvider;
  std::shared_ptr<KVXISurveyPromptUIProvider> uiProvider;
  std::string lastSurveyUrl;
  int32_t lastSurveyVersion = 0;
  rt::DateTime lastSurveyPromptTime;
  int32_t currSurveyTimesPrompted = 0;
  bool currSurveyTaken = false;

  std::function<void()> onShowingCallback;
  std::function<void()> onDismissedCallback;
  std::function<void()> onSurveyTakenCallback;
  std::function<void()> onSurveyNotTakenCallback;

 private:
  bool CanShowSurvey(const std::string& surveyId);
  void Prompt(const std::string& fullUrl, std::function<void()> onAnswered);
  void OnPromptClosed(bool surveyTaken, const std::string& fullUrl,
                      const std::function<void()>& onAnswered);

  rt::LifeToken life_;
};

}  // namespace KVX::Surveys
