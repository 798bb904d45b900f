// The terms-of-service update prompt: offered when the latest terms version differs from the
// one the player accepted, never on a fresh install; its accept button records the latest
// version, its text links open the terms and the privacy policy.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace KVX {
class KVXIStorageReader;
class KVXIStorageWriter;
}  // namespace KVX

namespace ZVM::Shell {

class Prompt_ZVM_Terms_Of_Service_Update {
 public:
  using Action = std::function<void()>;
  static constexpr const char* TEXT_LINK_TOS = "TOS";
  static constexpr const char* TEXT_LINK_PP = "PP";
  static constexpr const char* DEFAULT_UPDATE_PROMPT_VERSION = "CCPA_2020";
  static constexpr const char* FRESH_INSTALL_UPDATE_PROMPT_VERSION = "FreshInstall";
  static constexpr const char* CURRENT_UPDATE_PROMPT_VERSION = "CurrentUpdatePromptVersion";

  Prompt_ZVM_Terms_Of_Service_Update() = default;
  Prompt_ZVM_Terms_Of_Service_Update(const Prompt_ZVM_Terms_Of_Service_Update&) = delete;
  Prompt_ZVM_Terms_Of_Service_Update& operator=(const Prompt_ZVM_Terms_Of_Service_Update&) = delete;
  ~Prompt_ZVM_Terms_Of_Service_Update() { *self_ = nullptr; }

  bool AttemptToShow();
  bool ShouldShow() const;
  void Show();
  std::string GetMainText() const { return {}; }
  std::map<std::string, Action> GetTextLinkActions();
  void OnTermsOfServiceClicked();
  void OnPrivacyPolicyClicked();
  void OnFreshInstall() {}
  void OnAdParamsReady() {}

  void LoadMyData(KVX::KVXIStorageReader* reader);
  void SaveMyData(KVX::KVXIStorageWriter* writer) const;

  std::string currentUpdatePromptVersion = DEFAULT_UPDATE_PROMPT_VERSION;
  // The newest terms version; nothing in the app knows it yet, so it stays empty.
  std::string latestUpdatePromptVersion;

 private:
  // Shared with the box's buttons, so a button pressed after the prompt is gone does nothing.
  std::shared_ptr<Prompt_ZVM_Terms_Of_Service_Update*> self_ =
      std::make_shared<Prompt_ZVM_Terms_Of_Service_Update*>(this);
};

// The notice that the orientation setting has gone: a flag something may schedule.
class Popup_ZVM_Orientation_Setting_Removed {
 public:
  void SchedulePopup() { popupScheduled = true; }
  bool ShouldShow() const { return popupScheduled; }
  // Whether it was scheduled; the schedule is used up.
  bool AttemptToShow() {
    const bool scheduled = popupScheduled;
    popupScheduled = false;
    return scheduled;
  }
  void Show() {}
  bool popupScheduled = false;
};

}  // namespace ZVM::Shell
