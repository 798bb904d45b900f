// The message box that offers daily-goal reminders: shown at most three times, never twice
// within seven days, never before a date the game may set, never while reminders are on.
// Saved inside the goals manager's storage. Its events may destroy the goals manager, which
// owns it: the prompt is held across every call-out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/runtime/date_time.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_interfaces.h"

namespace ZVM::Shell {
class Controller_ZVM_Message_Box;
}

namespace ZVM::Goals {

class Prompt_ZVM_Daily_Goals_Notification
    : public KVX::KVXISaveable,
      public std::enable_shared_from_this<Prompt_ZVM_Daily_Goals_Notification> {
 public:
  using Callback = std::function<void()>;
  static constexpr int32_t MAX_NUM_TIMES_SHOWN = 3;
  static constexpr int32_t MIN_DAYS_BETWEEN_PROMPTS = 7;
  static constexpr const char* NUM_TIMES_DISPLAYED_KEY = "NumTimesDisplayed";
  static constexpr const char* LAST_TIME_DISPLAYED_KEY = "LastTimeDisplayed";
  static constexpr const char* EARLIEST_DISPLAY_DATE_KEY = "EarliestDisplayDate";

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  // The box: title, text, thumbs-up picture, a grey no and a blue yes; cancelable.
  virtual Shell::Controller_ZVM_Message_Box* CreateMessageBox(Callback argOnClosed);

  // Raises onPromptShown and shows the box when it should; the callback runs once the box closes.
  bool AttemptToShow(Callback argOnClosed);
  bool ShouldShow() const;
  static bool ShouldShow(int32_t argNumTimesDisplayed, bool argNotificationsEnabled,
                         rt::DateTime argCurrTime, rt::DateTime argEarliestDisplayDate,
                         rt::DateTime argLastTimeDisplayed);
  void Show(Callback argOnClosed);
  // Never moves the date earlier.
  void ForbidPromptUntilDate(rt::DateTime argDate);

  int32_t numTimesDisplayed = 0;
  rt::DateTime lastTimeDisplayed;
  rt::DateTime earliestDisplayDate;
  KVX::KVXEvent<> onPromptShown;
  KVX::KVXEvent<> onPromptAccepted;
  KVX::KVXEvent<> onPromptDeclined;
};

}  // namespace ZVM::Goals
