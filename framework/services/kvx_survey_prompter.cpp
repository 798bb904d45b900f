#include "framework/services/kvx_survey_prompter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace KVX::Surveys {

KVXSurveyPrompter::KVXSurveyPrompter(std::shared_ptr<KVXISurveyDataProvider> argDataProvider,
                                     std::shared_ptr<KVXISurveyPromptUIProvider> argUIProvider)
    : dataProvider(std::move(argDataProvider)), uiProvider(std::move(argUIProvider)) {
  if (!dataProvider)
    throw rt::ArgumentException(
        "Attempted to create an KVXSurveyPrompter with an invalid data provider.");
  if (!uiProvider)
    throw rt::ArgumentException(
        "Attempted to create an KVXSurveyPrompter with an invalid UI provider.");
}

bool KVXSurveyPrompter::AttemptToShowSurveyPrompt(bool argIgnoreUrlArguments,
                                                  std::function<void()> onAnswered) {
  if (!dataProvider) return false;
  const std::string fullUrl = dataProvider->GetSurveyUrl();
  std::string surveyId = fullUrl;
  if (argIgnoreUrlArguments) {
    const std::size_t question = fullUrl.find('?');
    if (question != std::string::npos && question > 0) surveyId = fullUrl.substr(0, question);
  }
  if (surveyId.empty() || !CanShowSurvey(surveyId)) return false;
  Prompt(fullUrl, std::move(onAnswered));
  return true;
}

void KVXSurveyPrompter::DebugForceShowSurveyPrompt() {
  if (!uiProvider || !dataProvider) {
    KVXLogger::LogError("UI provider or data provider are NULL in survey prompter");
    return;
  }
  Prompt(dataProvider->GetSurveyUrl(), nullptr);
}

void KVXSurveyPrompter::Prompt(const std::string& fullUrl, std::function<void()> onAnswered) {
  const auto alive = life_.Watch();
  // The provider may outlive a prompter destroyed while it shows.
  const std::shared_ptr<KVXISurveyPromptUIProvider> provider = uiProvider;
  provider->ShowSurveyPrompt(fullUrl, [this, alive, fullUrl, onAnswered](bool surveyTaken) {
    if (!alive.expired()) OnPromptClosed(surveyTaken, fullUrl, onAnswered);
  });
  if (alive.expired()) return;  // answered at once by a callback that destroyed this
  ++currSurveyTimesPrompted;
  lastSurveyPromptTime = dataProvider->GetCurrentTime();
  if (onShowingCallback) {
    const auto callback = onShowingCallback;
    callback();
  }
}

void KVXSurveyPrompter::OnPromptClosed(bool surveyTaken, const std::string& fullUrl,
                                       const std::function<void()>& onAnswered) {
  const auto alive = life_.Watch();
  const auto call = [&alive](const std::function<void()>& callback) {
    if (!callback) return !alive.expired();
    const auto copy = callback;
    copy();
    return !alive.expired();
  };
  if (surveyTaken) {
    currSurveyTaken = true;
    eng::Application::OpenURL(fullUrl);
    if (!call(onSurveyTakenCallback)) return;
  } else if (!call(onSurveyNotTakenCallback)) {
    return;
  }
  if (!call(onDismissedCallback)) return;
  if (onAnswered) onAnswered();
}

bool KVXSurveyPrompter::CanShowSurvey(const std::string& surveyId) {
  if (!dataProvider || !uiProvider || !dataProvider->IsInternetAccessible()) return false;
  const int32_t version = dataProvider->GetSurveyVersion();
  if (surveyId != lastSurveyUrl || version != lastSurveyVersion) {
    lastSurveyUrl = surveyId;
    lastSurveyVersion = version;
    currSurveyTimesPrompted = 0;
    currSurveyTaken = false;
  } else if (currSurveyTaken) {
    return false;
  }
  if (dataProvider->GetCurrentLanguage() != eng::SystemLanguage::English) return false;
  if (currSurveyTimesPrompted >= dataProvider->GetMaxSurveyPrompts()) return false;
  const rt::DateTime reference =
      std::max(lastSurveyPromptTime, dataProvider->GetCurrentVersionInstallTime());
  if ((dataProvider->GetCurrentTime() - reference).TotalDays() <
      dataProvider->GetMinDaysBetweenPrompts())
    return false;
  try {
    const std::optional<std::vector<std::string>> versions = dataProvider->GetValidAppVersions();
    if (versions && !versions->empty()) {
      const std::string current = dataProvider->GetCurrentAppVersion();
      if (std::find(versions->begin(), versions->end(), current) == versions->end()) return false;
    }
  } catch (const std::exception& error) {
    KVXLogger::LogException(error);
  }
  if (dataProvider->IsSurveyForExistingUsersOnly() && !dataProvider->IsExistingUser()) return false;
  try {
    const std::optional<std::vector<eng::RuntimePlatform>> platforms =
        dataProvider->GetValidPlatforms();
    if (platforms && !platforms->empty()) {
      const eng::RuntimePlatform current = dataProvider->GetCurrentPlatform();
      if (std::find(platforms->begin(), platforms->end(), current) == platforms->end())
        return false;
    }
  } catch (const std::exception& error) {
    KVXLogger::LogException(error);
  }
  return true;
}

void KVXSurveyPrompter::SaveMyData(KVXIStorageWriter* argWriter) {
  argWriter->SetString(LAST_SURVEY_URL_KEY, lastSurveyUrl);
  argWriter->SetInt(LAST_SURVEY_VERSION_KEY, lastSurveyVersion);
  argWriter->SetDateTime(LAST_SURVEY_PROMPT_TIME_KEY, lastSurveyPromptTime);
  argWriter->SetInt(CURR_SURVEY_TIMES_PROMPTED_KEY, currSurveyTimesPrompted);
  argWriter->SetBool(CURR_SURVEY_TAKEN_KEY, currSurveyTaken);
}

void KVXSurveyPrompter::LoadMyData(KVXIStorageReader* argReader) {
  lastSurveyUrl = argReader->GetString(LAST_SURVEY_URL_KEY, "").Value();
  lastSurveyVersion = argReader->GetInt(LAST_SURVEY_VERSION_KEY, 0);
  lastSurveyPromptTime = argReader->GetDateTime(LAST_SURVEY_PROMPT_TIME_KEY, rt::DateTime());
  currSurveyTimesPrompted = argReader->GetInt(CURR_SURVEY_TIMES_PROMPTED_KEY, 0);
  currSurveyTaken = argReader->GetBool(CURR_SURVEY_TAKEN_KEY, false);
}

}  // namespace KVX::Surveys
