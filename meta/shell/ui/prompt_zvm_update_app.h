// The app-update prompt: offered when a newer app version than the installed one is known,
// at most three times per version and no sooner than the day after a "no"; "yes" opens the
// app's store page and ends it for that version. Its version, count and next date persist
// through the game app manager's save.
#pragma once

#include <memory>
#include <optional>

#include "engine/runtime/date_time.h"
#include "engine/runtime/version.h"
#include "framework/core/kvx_event.h"

namespace KVX {
class KVXIStorageReader;
class KVXIStorageWriter;
}  // namespace KVX

namespace ZVM::Shell {

class Prompt_ZVM_Update_App {
 public:
  static constexpr int MAX_PROMPT_COUNT = 3;
  static constexpr const char* UPDATE_PROMPT_VERSION_KEY = "UpdatePromptVersionNumber";
  static constexpr const char* UPDATE_PROMPT_COUNT_KEY = "UpdatePromptCount";
  static constexpr const char* UPDATE_PROMPT_FUTURE_DATE_KEY = "UpdatePromptFutureDate";

  Prompt_ZVM_Update_App() = default;
  Prompt_ZVM_Update_App(const Prompt_ZVM_Update_App&) = delete;
  Prompt_ZVM_Update_App& operator=(const Prompt_ZVM_Update_App&) = delete;
  virtual ~Prompt_ZVM_Update_App() { *self_ = nullptr; }

  // Shows the prompt when it should show; answers whether it should.
  bool AttemptToShow();
  bool ShouldShow();
  void Show();
  // The installed app: its Android version code as the major part.
  virtual rt::Version GetCurrentVersion() const;
  // The newest version known to exist; the shell knows of none newer than 0.0.
  virtual rt::Version GetUpdateVersion() const { return rt::Version(0, 0); }

  void LoadMyData(KVX::KVXIStorageReader* reader);
  void SaveMyData(KVX::KVXIStorageWriter* writer) const;

  std::optional<rt::Version> currentUpdatePromptVersion = rt::Version(0, 0);
  int timesPrompted = 0;
  rt::DateTime scheduledTime;
  // A listener may destroy the prompt.
  KVX::KVXEvent<> onPromptShown;
  KVX::KVXEvent<> onPromptAccepted;

 private:
  // Shared with the box's buttons, so a button pressed after the prompt is gone does nothing.
  std::shared_ptr<Prompt_ZVM_Update_App*> self_ = std::make_shared<Prompt_ZVM_Update_App*>(this);
};

}  // namespace ZVM::Shell
