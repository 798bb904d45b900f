// The app rater: decides when to ask the player to rate the app in the store, asks through a
// pluggable prompt, remembers the answer and opens the store page when the player agrees.
//
// A cycle runs from its start date; prompts come on the configured days since the start, at
// least daysBetweenPrompts apart, until the player rates or ticks don't-show-again. A cycle
// ends daysBetweenCycles days after its last prompt, and everything, the answers included,
// starts over.
//
// A rater that cannot show its prompt (no prompt, or a prompt with nothing to draw on) shows
// nothing, counts nothing and answers false, with a warning that says why.
//
// The prompt's answer may arrive after the rater is gone, and any callback may destroy the
// rater: the answer is then dropped, and no later callback of that answer runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/life_token.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace KVX {

class KVXIAppRaterUIProvider {
 public:
  using Answer = std::function<void(bool argRated, bool argDontShowAgain)>;
  virtual ~KVXIAppRaterUIProvider() = default;
  // Whether the prompt is now on screen; false: nothing shows and the answer never comes.
  virtual bool ShowInGameAppRaterPrompt(Answer argOnPromptClosed) = 0;
};

class KVXAppRater : public KVXISaveable {
 public:
  static constexpr const char* START_DATE_KEY = "AppRater_StartDate";
  static constexpr const char* NUM_PROMPTS_SHOWN_KEY = "AppRater_NumPromptsShown";
  static constexpr const char* LAST_PROMPT_SHOWN_DATE_KEY = "AppRater_LastPromptShownDate";
  static constexpr const char* DONT_SHOW_AGAIN_KEY = "AppRater_DontShowAgain";
  static constexpr const char* RATED_KEY = "AppRater_Rated";

  KVXAppRater(std::string argAppStoreID, std::shared_ptr<KVXIAppRaterUIProvider> argUIProvider);
  ~KVXAppRater() override;

  void SetupWithListOfPromptDays(int32_t argDaysBetweenPrompts, int32_t argDaysBetweenCycles,
                                 std::vector<int32_t> argPromptDays);

  void SaveMyData(KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVXIStorageReader* argReader) override;

  // Starts a new cycle at that time: no prompt shown, both answers forgotten.
  void Reset(rt::DateTime argStartDateTime);
  void PrepareRaterIfNeeded();
  // Shows the prompt when it is due at that time (now when none is given); whether it showed
  // (false when it is due but there is no prompt or the prompt could not show).
  bool Show(std::optional<rt::DateTime> argNow = std::nullopt);

  int32_t daysBetweenPrompts = 0;
  int32_t daysBetweenCycles = 0;
  std::vector<int32_t> promptDaysList;
  std::string appStoreID;
  std::shared_ptr<KVXIAppRaterUIProvider> uiProvider;

  rt::DateTime startDateTime;
  int32_t numPromptsShown = 0;
  rt::DateTime lastPromptShownDateTime;  // zero: no prompt in this cycle
  bool dontShowAgain = false;
  bool rated = false;

  std::function<void()> onShowingCallback;
  std::function<void()> onDismissedCallback;
  std::function<void()> onRatedCallback;
  std::function<void()> onNoRateCallback;
  std::function<void()> onRemindCallback;

 private:
  void CheckForNewCycle(rt::DateTime argNow);
  bool ShouldShowNow(rt::DateTime argNow) const;
  // False when the prompt did not show (the count and date are then as they were).
  bool DoShow(rt::DateTime argNow);
  void OnInAppPromptDismissed(bool argRated, bool argDontShowAgain);

  // Expires with the rater, so answers and callbacks can tell it is gone.
  rt::LifeToken life_;
};

}  // namespace KVX
