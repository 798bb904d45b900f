// Activities: small scripted navigations (move the lobby to a tab, switch the league list,
// open an account or decoration popup) that screens name by type and value text, usually
// from a shortcut row, and hand to the activity manager. The manager runs one at a time and
// starts a newly requested one on the next frame; a request replaces an earlier one of the
// same frame, and starting one stops the one still running.
//
//   Manager_Activity::Instance()->Run("MoveTab", "Quest");
//
// The activities reach the lobby and the account screens through ActivityPorts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/scenes/activities_ports.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton_mono.h"

namespace Corvel::App {

enum class ActivityType : int32_t {
  None = 0,
  MoveTab = 1,
  Tab_Move_League = 2,
  Popup_Open_Save_Account = 3,
  Popup_Open_Verify_Email = 4,
  Popup_Open_Decoration = 5,
  OpenCeremonyPopup = 6,
  Tab_Change_Mission_Category = 7,
};

class Base_Activity : public std::enable_shared_from_this<Base_Activity> {
 public:
  static constexpr char Separator = ',';

  virtual ~Base_Activity() = default;
  virtual eng::task::Task<void> Start() = 0;
  virtual bool IsComplete() { return true; }
  // Logs "[<class>] Activity Stop" and cancels the activity's waits.
  virtual void Stop();
  virtual std::string ClassName() const = 0;

  // Split at ',' keeping empty entries; empty text gives no entries.
  void ParseValues(std::string_view text);
  const std::vector<std::string>& Values() const { return activityValues; }
  std::optional<std::string> GetValue(std::size_t index) const;
  std::string GetValueString(std::size_t index, std::string defaultValue) const;
  int32_t GetValueInt(std::size_t index, int32_t defaultValue) const;
  float GetValueFloat(std::size_t index, float defaultValue) const;
  bool GetValueBool(std::size_t index, bool defaultValue) const;
  void CancelTasks();

 protected:
  // Waits, once per frame, until IsComplete; ends cancelled once the activity is stopped.
  eng::task::Task<void> WaitComplete();

  std::vector<std::string> activityValues;
  eng::task::CancellationTokenSource cancellationTokenSource;
};

class MoveTab final : public Base_Activity {
 public:
  static std::shared_ptr<Base_Activity> Create(std::string_view value);
  eng::task::Task<void> Start() override;
  bool IsComplete() override;
  std::string ClassName() const override { return "MoveTab"; }
  Lobby::eLobbyTabType destTab = Lobby::eLobbyTabType::League;
};

// Moves the bar to the league tab and tells the league tab to switch to the target kind.
// It ends once the tab has been told (at once without a league tab): the stored kind it
// could wait for is not a reliable sign that the switch happened.
class Tab_Move_League final : public Base_Activity {
 public:
  static std::shared_ptr<Base_Activity> Create(std::string_view value);
  eng::task::Task<void> Start() override;
  std::string ClassName() const override { return "Tab_Move_League"; }
  ActivityLeagueType destLeagueType = ActivityLeagueType::Cash;
  std::function<void(ActivityLeagueType)> leagutTab;
};

class Popup_Open_Save_Account final : public Base_Activity {
 public:
  static std::shared_ptr<Base_Activity> Create(std::string_view value);
  eng::task::Task<void> Start() override;
  std::string ClassName() const override { return "Popup_Open_Save_Account"; }
};

class Popup_Open_Verify_Email final : public Base_Activity {
 public:
  static std::shared_ptr<Base_Activity> Create(std::string_view value);
  eng::task::Task<void> Start() override;
  std::string ClassName() const override { return "Popup_Open_Verify_Email"; }
};

class Popup_Open_Decoration final : public Base_Activity {
 public:
  static std::shared_ptr<Base_Activity> Create(std::string_view value);
  eng::task::Task<void> Start() override;
  std::string ClassName() const override { return "Popup_Open_Decoration"; }
  ActivityInventory InitialInventory = ActivityInventory::AVATAR;
};

class Edit_Open_Ceremony final : public Base_Activity {
 public:
  static std::shared_ptr<Base_Activity> Create(std::string_view value);
  eng::task::Task<void> Start() override;
  std::string ClassName() const override { return "Edit_Open_Ceremony"; }
  ActivityCeremonyTab valueTab = ActivityCeremonyTab::Basic;
};

class Tab_Change_Mission_Category final : public Base_Activity {
 public:
  static std::shared_ptr<Base_Activity> Create(std::string_view value);
  eng::task::Task<void> Start() override;
  std::string ClassName() const override { return "Tab_Change_Mission_Category"; }
  Shared::QUEST_TYPE destCategory = Shared::QUEST_TYPE::DAILY;
};

class Factory_Activity {
 public:
  using Creator = std::function<std::shared_ptr<Base_Activity>(std::string_view value)>;
  static Factory_Activity& Instance();
  void Register(ActivityType type, Creator creator);
  // None unless typeName is exactly a registered type's name.
  std::shared_ptr<Base_Activity> Create(std::string_view typeName, std::string_view value) const;

 private:
  Factory_Activity();
  std::map<std::string, Creator, std::less<>> activityCreator;
};

class Manager_Activity : public ::Util::Runtime::SingletonMono<Manager_Activity> {
 public:
  bool Run(std::string_view activityType, std::string_view activityValue);
  bool Run(std::shared_ptr<Base_Activity> activity);
  void Disabler_Add_Touch();
  void RemoveDisabler_Touch();

  const std::shared_ptr<Base_Activity>& PendingActivity() const { return pendingActivity; }
  const std::shared_ptr<Base_Activity>& CurrentActivity() const { return currentActivity; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Base_Activity> pendingActivity;
  std::shared_ptr<Base_Activity> currentActivity;
  std::optional<int64_t> touchDisabler;
};

}  // namespace Corvel::App
