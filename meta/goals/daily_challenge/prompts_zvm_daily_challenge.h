// Three message-box flows of the daily challenge, each owned by the manager and saving its own
// values under the manager's prefixes: the intro invitation for players who win ordinary games
// but never tried a daily challenge, the prompt (at most three times, a week apart) to switch
// the reminders on, and the in-game reminder on a reminder day before its hour. Each attempt
// checks its conditions, shows the box and says whether it did. Boxes go through the framework
// UI manager; a button pressed after the manager went does nothing.
#pragma once

#include <cstdint>

#include "engine/runtime/date_time.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_interfaces.h"

namespace ZVM::DailyChallenge {

class Manager_ZVM_Daily_Challenge;

class Prompter_ZVM_Daily_Challenges_Intro : public KVX::KVXISaveable {
 public:
  enum class IntroAnalytic : int32_t { Prompted = 0, Play = 1, Dismissed = 2 };
  static constexpr int32_t NORMAL_GAMES_WON_REQ = 3;
  static constexpr int32_t DAYS_BETWEEN_PROMPTS = 7;
  static constexpr const char* NEXT_SHOW_DATE_TIME_KEY = "DailyChallengeIntro_StartDate";

  explicit Prompter_ZVM_Daily_Challenges_Intro(Manager_ZVM_Daily_Challenge* owner)
      : owner_(owner) {}
  // Never started a challenge, at least three ordinary wins, and the UTC time past
  // nextShowDateTime.
  bool AttemptToShowDailyChallengeIntroPrompt(int32_t numGamesWon);
  void ShowDailyChallengeIntroPrompt();
  void SetNextShowDateTime();
  // Dismisses every view at once, then deals the best day.
  void PlayDailyChallenge();
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  rt::DateTime nextShowDateTime;
  KVX::KVXEvent<IntroAnalytic> triggerAnalytic;

 private:
  Manager_ZVM_Daily_Challenge* owner_;
};

class Prompt_ZVM_Daily_Challenge_Notification : public KVX::KVXISaveable {
 public:
  enum class AnalyticType : int32_t {
    NotificationPrompt1 = 0,
    NotificationPrompt2 = 1,
    NotificationPrompt3 = 2,
    NotificationYes1 = 3,
    NotificationYes2 = 4,
    NotificationYes3 = 5,
  };
  static constexpr int32_t MAX_NUM_TIMES_SHOWN = 3;
  static constexpr int32_t MIN_DAYS_BETWEEN_PROMPTS = 7;
  static constexpr const char* NUM_TIMES_DISPLAYED_KEY = "NumTimesDisplayed";
  static constexpr const char* LAST_TIME_DISPLAYED_KEY = "LastTimeDisplayed";
  static constexpr const char* EARLIEST_DISPLAY_DATE_KEY = "EarliestDisplayDate";

  explicit Prompt_ZVM_Daily_Challenge_Notification(Manager_ZVM_Daily_Challenge* owner)
      : owner_(owner) {}
  bool AttemptToShow();
  bool ShouldShow() const;
  static bool ShouldShow(int32_t numTimesDisplayed, bool notificationsEnabled,
                         const rt::DateTime& currentTime, const rt::DateTime& earliestDisplayDate,
                         const rt::DateTime& lastTimeDisplayed);
  virtual void Show();
  // earliestDisplayDate becomes the later of itself and the date.
  void ForbidPromptUntilDate(const rt::DateTime& date);
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  int32_t numTimesDisplayed = 0;
  rt::DateTime lastTimeDisplayed;
  rt::DateTime earliestDisplayDate;
  KVX::KVXEvent<AnalyticType> sendAnalytic;

 private:
  Manager_ZVM_Daily_Challenge* owner_;
};

class Reminder_ZVM_Daily_Challenge_In_Game : public KVX::KVXISaveable {
 public:
  static constexpr const char* LAST_DISPLAYED_DATE_KEY = "LastDisplayedDate";

  explicit Reminder_ZVM_Daily_Challenge_In_Game(Manager_ZVM_Daily_Challenge* owner)
      : owner_(owner) {}
  bool AttemptToShow();
  // Reminders on, not shown today, the calendar not opened today, a reminder scheduled for
  // today and its hour not passed, and today still to play (or more days ahead playable).
  bool ShouldShow() const;
  void Show();
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  rt::DateTime lastDisplayedDate;

 private:
  Manager_ZVM_Daily_Challenge* owner_;
};

}  // namespace ZVM::DailyChallenge
