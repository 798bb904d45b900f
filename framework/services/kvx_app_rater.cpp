/*
 * Decides whether a rating prompt is due and carries one prompt from display to answer. Show first
 * lets CheckForNewCycle wipe a finished cycle, then asks ShouldShowNow; DoShow records the prompt
 * and hands the provider a callback that leads to OnInAppPromptDismissed. The dates, count and
 * answers pass through SaveMyData and LoadMyData, but the day settings do not, so
 * SetupWithListOfPromptDays has to supply them again in a new session.
 */
#include "framework/services/kvx_app_rater.h"

#include <utility>

#include "engine/platform/application.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_device.h"

namespace KVX {

namespace {

bool HasPromptBeenShown(rt::DateTime lastShown) {
  return lastShown.Ticks() != 0;
}

// Elapsed time truncated to complete days.
int64_t WholeDaysBetween(rt::DateTime from, rt::DateTime to) {
  return (to - from).Days();
}

}  // namespace

KVXAppRater::KVXAppRater(std::string argAppStoreID,
                         std::shared_ptr<KVXIAppRaterUIProvider> argUIProvider)
    : appStoreID(std::move(argAppStoreID)),
      uiProvider(std::move(argUIProvider)),
      startDateTime(KVXDateTime::Now()) {}

KVXAppRater::~KVXAppRater() = default;

// Give the days in ascending order: ShouldShowNow reads the list from the back and takes the first
// day already reached as the latest one.
void KVXAppRater::SetupWithListOfPromptDays(int32_t argDaysBetweenPrompts,
                                            int32_t argDaysBetweenCycles,
                                            std::vector<int32_t> argPromptDays) {
  daysBetweenPrompts = argDaysBetweenPrompts;
  daysBetweenCycles = argDaysBetweenCycles;
  promptDaysList = std::move(argPromptDays);
}

void KVXAppRater::SaveMyData(KVXIStorageWriter* argWriter) {
  argWriter->SetDateTime(START_DATE_KEY, startDateTime);
  argWriter->SetInt(NUM_PROMPTS_SHOWN_KEY, numPromptsShown);
  argWriter->SetDateTime(LAST_PROMPT_SHOWN_DATE_KEY, lastPromptShownDateTime);
  argWriter->SetBool(DONT_SHOW_AGAIN_KEY, dontShowAgain);
  argWriter->SetBool(RATED_KEY, rated);
}

void KVXAppRater::LoadMyData(KVXIStorageReader* argReader) {
  // With no saved start date the cycle starts at this load, so prompt days count from now.
  startDateTime = argReader->GetDateTime(START_DATE_KEY, KVXDateTime::Now());
  numPromptsShown = argReader->GetInt(NUM_PROMPTS_SHOWN_KEY, 0);
  lastPromptShownDateTime = argReader->GetDateTime(LAST_PROMPT_SHOWN_DATE_KEY, rt::DateTime());
  dontShowAgain = argReader->GetBool(DONT_SHOW_AGAIN_KEY, false);
  rated = argReader->GetBool(RATED_KEY, false);
}

void KVXAppRater::Reset(rt::DateTime argStartDateTime) {
  startDateTime = argStartDateTime;
  numPromptsShown = 0;
  lastPromptShownDateTime = rt::DateTime();
  dontShowAgain = false;
  rated = false;
}

void KVXAppRater::PrepareRaterIfNeeded() {
  rt::DateTime now = KVXDateTime::Now();
  CheckForNewCycle(now);
  (void)ShouldShowNow(now);
}

bool KVXAppRater::Show(std::optional<rt::DateTime> argNow) {
  rt::DateTime now = argNow ? *argNow : KVXDateTime::Now();
  // Must come before ShouldShowNow: a finished cycle may still hold rated or dontShowAgain, which
  // would block the new one.
  CheckForNewCycle(now);
  if (!ShouldShowNow(now)) return false;
  if (!uiProvider) {
    KVXLogger::LogWarning("The app rater has no rating prompt: no prompt was shown.");
    return false;
  }
  return DoShow(now);
}

void KVXAppRater::CheckForNewCycle(rt::DateTime argNow) {
  if (!HasPromptBeenShown(lastPromptShownDateTime)) return;
  // Counts fractional days, unlike the prompt checks: with 30 days between cycles, a prompt shown
  // at noon on day 5 keeps its cycle until noon on day 35.
  if ((argNow - lastPromptShownDateTime).TotalDays() >= daysBetweenCycles) Reset(argNow);
}

bool KVXAppRater::ShouldShowNow(rt::DateTime argNow) const {
  if (rated || dontShowAgain) return false;
  int64_t daysSinceStart = WholeDaysBetween(startDateTime, argNow);
  // Example with days {1, 3, 7}, 2 days between prompts and a last prompt on day 1: on day 4 the 7
  // is skipped, 3 is reached, 1 is before 3 and 4 - 1 >= 2, so a prompt is due. Once shown on day
  // 4, 4 >= 3 holds it back until day 7.
  for (auto it = promptDaysList.rbegin(); it != promptDaysList.rend(); ++it) {
    int32_t day = *it;
    if (day > daysSinceStart) continue;
    // An entry of -1 ends the search without a prompt, whatever days stand before it in the list.
    if (day == -1) return false;
    if (!HasPromptBeenShown(lastPromptShownDateTime)) return true;
    if (WholeDaysBetween(startDateTime, lastPromptShownDateTime) >= day) return false;
    return WholeDaysBetween(lastPromptShownDateTime, argNow) >= daysBetweenPrompts;
  }
  return false;
}

bool KVXAppRater::DoShow(rt::DateTime argNow) {
  const rt::DateTime previousShownDateTime = lastPromptShownDateTime;
  const int32_t previousPromptsShown = numPromptsShown;
  // Recorded before any call-out, so onShowingCallback and an answer given during the show call
  // already see this prompt counted.
  lastPromptShownDateTime = argNow;
  ++numPromptsShown;
  const auto alive = life_.Watch();
  if (onShowingCallback) {
    // Runs a copy, because the callback may destroy the rater and the member with it.
    auto callback = onShowingCallback;
    callback();
    if (alive.expired()) return true;
  }
  auto provider = uiProvider;  // the provider may outlive a rater destroyed while it shows
  const bool shown =
      provider != nullptr &&
      provider->ShowInGameAppRaterPrompt([this, alive](bool argRated, bool argDontShowAgain) {
        if (!alive.expired()) OnInAppPromptDismissed(argRated, argDontShowAgain);
      });
  if (shown) return true;
  // The saved values may be put back only while the rater still exists; restoring them leaves the
  // prompt due for a later Show.
  if (alive.expired()) return false;
  lastPromptShownDateTime = previousShownDateTime;
  numPromptsShown = previousPromptsShown;
  KVXLogger::LogWarning("The app rater's rating prompt could not show: no prompt was shown.");
  return false;
}

void KVXAppRater::OnInAppPromptDismissed(bool argRated, bool argDontShowAgain) {
  rated = argRated;
  dontShowAgain = argDontShowAgain;
  const auto alive = life_.Watch();
  // Each call-out may destroy the rater: copies run, and nothing after them touches it.
  auto call = [&alive](const std::function<void()>& callback) {
    if (!callback) return !alive.expired();
    auto copy = callback;
    copy();
    return !alive.expired();
  };
  if (!call(onDismissedCallback)) return;
  // Read after onDismissedCallback, so a Reset made there changes the branch taken. When both
  // answers are true, rated wins.
  if (rated) {
    // Copied first because onRatedCallback may destroy the rater; the store page still opens then.
    std::string storeId = appStoreID;
    call(onRatedCallback);
    if (eng::Application::isPlaying() && !storeId.empty()) KVXUtil::LaunchAppStorePage(storeId);
  } else if (dontShowAgain) {
    call(onNoRateCallback);
  } else {
    call(onRemindCallback);
  }
}

}  // namespace KVX
