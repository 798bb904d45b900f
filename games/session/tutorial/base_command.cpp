/*
 * Turns a table row's parameter text into positional values and gives commands typed reads, range
 * checks and delayed actions over them. Init has to run before the reads, since it splits the text
 * they index into. A value out of range ends in RefuseRow, which marks the command refused and
 * cancels its pending tasks. Delayed actions wait on the token of that same cancellation source,
 * so a refusal, End or Reset stops them too.
 */
#include "games/session/tutorial/base_command.h"

#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_parse.h"

#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "games/session/tutorial/window_ui_tutorial.h"

namespace Corvel::Data {

namespace base_command {

// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  const auto white = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && white(text.front())) text.remove_prefix(1);
  while (!text.empty() && white(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte can
    // be.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The token and action are taken by value because the coroutine outlives the call that started it.
eng::task::Task<void> RunAfter(int milliseconds, eng::task::CancellationToken token,
                               std::function<void()> action) {
  co_await eng::task::DelayMs(milliseconds, eng::task::DelayType::DeltaTime, token);
  // Cancellation during the wait shows up here. Without this check the action could run for a
  // command that has already ended.
  if (token.IsCancellationRequested()) co_return;
  if (action) action();
}

}  // namespace base_command

void Base_Command::Init(Window_UI_Tutorial* window, const std::optional<std::string>& commandValue,
                        const Data_Tutorial* row) {
  _tutorialWindow = eng::ObjPtr<Window_UI_Tutorial>(window);
  _hasRow = row != nullptr;
  // The row is copied, so the command does not depend on the caller keeping it alive.
  if (row) _row = *row;
  _commandValues.clear();
  // No text gives no values, while an empty text goes through the loop once and gives one empty
  // value.
  if (!commandValue) return;
  std::string_view rest = *commandValue;
  while (true) {
    const std::size_t comma = rest.find(Separator);
    // Without a further comma the count is npos and substr takes the whole rest. "Line,,3" gives
    // "Line", "" and "3", and "5," gives "5" and "".
    _commandValues.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

Window_UI_Tutorial* Base_Command::TutorialWindow() const {
  return _tutorialWindow.Get();
}

std::optional<std::string> Base_Command::GetValue(int index) const {
  if (index < 0 || index >= static_cast<int>(_commandValues.size())) return std::nullopt;
  return _commandValues[static_cast<std::size_t>(index)];
}

std::string Base_Command::GetValueString(int index, const std::string& defaultValue) const {
  return GetValue(index).value_or(defaultValue);
}

int32_t Base_Command::GetValueInt(int index, int32_t defaultValue) const {
  const std::optional<std::string> value = GetValue(index);
  int32_t parsed = 0;
  // The invariant culture keeps table values reading the same under every device language.
  if (value && rt::TryParse(*value, rt::NumberStyles::Integer, rt::Culture::Invariant(), parsed))
    return parsed;
  return defaultValue;
}

float Base_Command::GetValueFloat(int index, float defaultValue) const {
  const std::optional<std::string> value = GetValue(index);
  float parsed = 0;
  if (value && rt::TryParse(*value, rt::NumberStyles::Float, rt::Culture::Invariant(), parsed))
    return parsed;
  return defaultValue;
}

bool Base_Command::GetValueBool(int index, bool defaultValue) const {
  const std::optional<std::string> value = GetValue(index);
  if (!value) return defaultValue;
  const std::string_view word = base_command::Trimmed(*value);
  if (base_command::EqualsIgnoreCase(word, "true")) return true;
  if (base_command::EqualsIgnoreCase(word, "false")) return false;
  return defaultValue;
}

float Base_Command::GetValueSeconds(int index, float defaultValue) {
  const float seconds = GetValueFloat(index, defaultValue);
  // NaN fails both comparisons and so is refused as well. The default passes through the same
  // check, so a caller's default must be in range too.
  if (seconds >= 0 && seconds <= kMaxSeconds) return seconds;
  RefuseRow(rt::Format("a time outside 0 to {0} s", static_cast<int>(kMaxSeconds)));
  return 0;
}

int32_t Base_Command::GetValueCount(int index, int32_t defaultValue) {
  const int32_t count = GetValueInt(index, defaultValue);
  if (count >= 0 && count <= kMaxCount) return count;
  RefuseRow(rt::Format("a count outside 0 to {0}", kMaxCount));
  return 0;
}

void Base_Command::RefuseRow(const std::string& reason) {
  // Only the first reason is logged; later refusals of the same command return here.
  if (_refused) return;
  _refused = true;
  CancelTasks();
  std::string values;
  for (const std::string& value : _commandValues) values += (values.empty() ? "" : ",") + value;
  const std::string name = _hasRow && !_row.Command.empty() ? _row.Command : "Command";
  // For the single value 700 read as seconds by a command without a row, this logs: [Command] a
  // time outside 0 to 600 s: row "700" refused.
  eng::Log::Error(rt::Format("[{0}] {1}: row \"{2}\" refused", name, reason, values));
}

void Base_Command::CancelTasks() {
  if (!_cancellationTokenSource.IsCancellationRequested()) _cancellationTokenSource.Cancel();
}

void Base_Command::DelayedAction(float delay, std::function<void()> action) {
  // Written as a negated range so that NaN is refused too; it must not reach the rounding below.
  if (!(delay >= 0 && delay <= kMaxSeconds)) {
    RefuseRow(rt::Format("a delay outside 0 to {0} s", static_cast<int>(kMaxSeconds)));
    return;
  }
  // Rounds to the nearest millisecond: 0.25 s gives 250, and the longest delay, 600 s, gives
  // 600000, well within int.
  const int milliseconds = static_cast<int>(std::lround(static_cast<double>(delay) * 1000.0));
  eng::task::Forget(
      base_command::RunAfter(milliseconds, _cancellationTokenSource.Token(), std::move(action)));
}

}  // namespace Corvel::Data
