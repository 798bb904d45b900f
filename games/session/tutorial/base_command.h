// One step of a scripted tutorial. The tutorial manager makes one command per table row,
// hands it the tutorial window and the row's parameter text, and drives it: Start when its turn
// comes, then Update and IsEnd once per frame; End when it has finished; Reset on every command
// when the tutorial is torn down (completed, skipped or dropped), finished or not.
//
// Parameters are positional values separated by commas, neither trimmed nor quoted; the typed
// reads give their default for a missing or unreadable value.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/content_tables.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/cancellation_token_source.h"

namespace Corvel::Data {

class Window_UI_Tutorial;

class Base_Command {
 public:
  static constexpr char Separator = ',';
  // What a table row may give a command: times of 0 to kMaxSeconds (a longer wait, delay or
  // ramp would hold the tutorial, and the game under it, for good; no step of a tutorial
  // takes more than a minute), time scales of kMinTimeScale to kMaxTimeScale (a scale near
  // 0 all but stands the game, a large one races it past any step), counts of 0 to kMaxCount
  // (far past any row of piles a board shows).
  static constexpr float kMaxSeconds = 600;
  static constexpr float kMinTimeScale = 0.05f;
  static constexpr float kMaxTimeScale = 20;
  static constexpr int32_t kMaxCount = 64;

  virtual ~Base_Command() = default;

  void Init(Window_UI_Tutorial* window, const std::optional<std::string>& commandValue,
            const Data_Tutorial* row);

  virtual void Start() = 0;
  virtual bool IsEnd() = 0;
  virtual void Update() {}
  virtual void End() { CancelTasks(); }
  virtual void Reset() { CancelTasks(); }

  // The row the command was made from; none for a command made without one.
  const Data_Tutorial* GetData_Tutorial() const { return _hasRow ? &_row : nullptr; }
  const std::vector<std::string>& CommandValues() const { return _commandValues; }

  std::optional<std::string> GetValue(int index) const;
  std::string GetValueString(int index, const std::string& defaultValue) const;
  int32_t GetValueInt(int index, int32_t defaultValue) const;
  float GetValueFloat(int index, float defaultValue) const;
  // The words true and false in any case; anything else (1 and 0 too) gives the default.
  bool GetValueBool(int index, bool defaultValue) const;
  // A member's name in any case, or its number.
  template <class E>
  E GetValueEnum(int index, E defaultValue) const {
    const std::optional<std::string> value = GetValue(index);
    if (!value) return defaultValue;
    E parsed{};
    if (rt::TryParse(*value, parsed, true) && rt::IsDefined(parsed)) return parsed;
    return defaultValue;
  }

  // A time at index (the default when missing or unreadable): a number from 0 to kMaxSeconds,
  // or else the row is refused (RefuseRow) and 0 comes back.
  float GetValueSeconds(int index, float defaultValue);
  // A count at index (the default when missing or unreadable): 0 to kMaxCount, or else the
  // row is refused and 0 comes back.
  int32_t GetValueCount(int index, int32_t defaultValue);
  // Refuses the command's row: the error "[<command>] <reason>: row \"<values>\" refused" is
  // logged (once), and the manager ends the command at once, calling End but never Update.
  void RefuseRow(const std::string& reason);
  bool IsRefused() const { return _refused; }

  void CancelTasks();
  // Runs action after delay seconds of scaled game time, unless the command's tasks are
  // canceled first (then silently nothing). A delay that is no time from 0 to kMaxSeconds
  // refuses the row instead, and nothing runs.
  void DelayedAction(float delay, std::function<void()> action);

 protected:
  Window_UI_Tutorial* TutorialWindow() const;

 private:
  eng::ObjPtr<Window_UI_Tutorial> _tutorialWindow;
  std::vector<std::string> _commandValues;
  Data_Tutorial _row;
  bool _hasRow = false;
  bool _refused = false;
  // Never replaced: a delayed action started after End or Reset is canceled at once.
  eng::task::CancellationTokenSource _cancellationTokenSource;
};

}  // namespace Corvel::Data
