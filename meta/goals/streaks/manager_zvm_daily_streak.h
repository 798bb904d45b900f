// The daily win streak as the shell meets it, least so far: whether the feature is on (an
// instance exists and enables it) and the tracker view the results screen shows and fills.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace eng {
class Texture2D;
}

namespace ZVM::Goals {

class Manager_ZVM_Daily_Streak
    : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Daily_Streak> {
 public:
  // False without an instance, else the instance's IsFeatureEnabled.
  static bool IsFeatureAvailable() {
    Manager_ZVM_Daily_Streak* streak = instance().Get();
    return streak != nullptr && streak->IsFeatureEnabled();
  }
  virtual bool IsFeatureEnabled() { return true; }
  // Restores the streak a launch link carries once its code matches its hash; the streak's
  // own store applies it, so this manager checks and applies nothing yet.
  virtual void AttemptRestoreStreakFromUrl(const std::string& code, const std::string& hash) {
    (void)code;
    (void)hash;
  }

  // The badge textures of the streak's prompts; none until the streak's assets come.
  virtual std::shared_ptr<eng::Texture2D> GetNewFeatureBadgeTexture() { return nullptr; }
  virtual std::shared_ptr<eng::Texture2D> GetFrozenBadgeTexture() { return nullptr; }
  // Whether a game is being played now; the game's streak answers.
  virtual bool IsGameInProgress() { return false; }

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}

  // The prompts' flags: the new-feature prompt is due, the freeze and no-ads prompts were seen.
  bool shouldShowDailyStreakNewFeaturePopup = false;
  bool seenFreezePrompt = false;
  bool seenNoAdsPrompt = false;
  // The progression bar's tracker badge: asked for by the streak, held back while a freeze
  // award waits to be shown.
  bool showUiTrackerBadge = false;
  bool pendingFreezeAward = false;
  // Where the player last entered the streak from.
  std::string lastKnownEntryPoint;

  // The start-up hub: whether it is due, and the day it was last asked for.
  virtual bool ShouldShowStreakHubStartup() { return false; }
  rt::DateTime lastDayAttemptedShowStreakHubStartup;
  // The streak's earned no-ads time.
  struct SubscriptionInventory {
    rt::TimeSpan timeRemaining;
    rt::TimeSpan GetTimeRemaining() const { return timeRemaining; }
  };
  SubscriptionInventory streakSubscriptionInventory;
};

// The streak's tracker view on the results screen.
class Tracker_ZVM_Daily_Streak_UI : public eng::Cloneable<Tracker_ZVM_Daily_Streak_UI> {
 public:
  // Fills the tracker; with shouldHandleEarnedStates the earned days animate in.
  virtual void ConfigureUITracker(bool shouldHandleEarnedStates) {
    configured = true;
    handlesEarnedStates = shouldHandleEarnedStates;
  }
  bool configured = false;
  bool handlesEarnedStates = false;
};

}  // namespace ZVM::Goals
