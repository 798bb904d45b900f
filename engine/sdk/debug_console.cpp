/*
 * Lists options from texts cached per group and turns typed text, steps and presses into calls on
 * the options' own functions. Getters run when a group is added, when a change is reported, after
 * a write and at the start of a step; listing and finding read only the cache. Since those
 * functions can call back into the console, the methods that call them walk a copy of the group
 * list. Where work remains after such a call, a weak pointer to alive_ tells whether the console
 * itself still exists.
 */
#include "engine/sdk/debug_console.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace eng::sdk {

// Pairs a container with its cached texts: shown[i] belongs to Options()[i]. The entries are made
// once, in AddContainer, so a container needs all its options before it is added; the listing
// indexes both by the same position.
struct DebugConsole::Group {
  std::shared_ptr<OptionContainer> container;
  // The shown text of each option, in the container's order.
  std::vector<std::string> shown;
};

namespace {

// Folds only the letters A to Z, independent of locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Accepts a number only if it fills the whole trimmed text, so "12" parses and "12px" does not.
// The leading plus is removed because from_chars rejects it, and the finite check is needed
// because from_chars accepts "inf" and "nan".
std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// A missing bound leaves that side open.
double HoldToRange(const OptionDefinition& option, double value) {
  if (option.minimum && value < *option.minimum) value = *option.minimum;
  if (option.maximum && value > *option.maximum) value = *option.maximum;
  return value;
}

// The value for the option's kind from a number already held to the range.
OptionValue NumberValue(const OptionDefinition& option, double value) {
  if (option.kind == OptionKind::Float) return static_cast<float>(value);
  // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  value = std::trunc(value);
  // Converting a double outside the 32-bit range to int32_t is undefined, and an option without a
  // range can get here with one: 3000000000 becomes 2147483647.
  value = std::clamp(value, -2147483648.0, 2147483647.0);
  return static_cast<int32_t>(value);
}

// Gives the value in the variant alternative that belongs to the option's kind, or none when the
// text does not fit. Setters can therefore rely on int32_t for Int and Enum and on float for
// Float.
std::optional<OptionValue> Parse(const OptionDefinition& option, std::string_view text) {
  switch (option.kind) {
    case OptionKind::Bool: {
      const auto t = Trim(text);
      if (EqualsIgnoringCase(t, "true") || t == "1") return OptionValue(true);
      if (EqualsIgnoringCase(t, "false") || t == "0") return OptionValue(false);
      return std::nullopt;
    }
    case OptionKind::Int:
    case OptionKind::Float: {
      const auto number = ParseNumber(text);
      if (!number) return std::nullopt;
      return NumberValue(option, HoldToRange(option, *number));
    }
    case OptionKind::Text:
      // Text is kept as typed, surrounding blanks included; the other kinds trim first.
      return OptionValue(std::string(text));
    case OptionKind::Enum: {
      const auto t = Trim(text);
      for (std::size_t i = 0; i < option.enumNames.size(); ++i) {
        // The value is the position of the name: with names Low and High, " high" gives 1. Typing
        // the index itself matches nothing unless a name is spelled that way.
        if (EqualsIgnoringCase(option.enumNames[i], t)) return OptionValue(static_cast<int32_t>(i));
      }
      return std::nullopt;
    }
    case OptionKind::Action:
      return std::nullopt;
  }
  return std::nullopt;
}

// A getter that throws a std::exception is logged and shown as empty text, so one failing option
// does not keep the rest of its group from being added or refreshed.
std::string Read(const OptionDefinition& option) {
  if (option.kind == OptionKind::Action || !option.get) return {};
  try {
    return DebugConsole::ToText(option, option.get());
  } catch (const std::exception& failure) {
    Log::Write(LogLevel::Error,
               std::string("[DebugConsole] ") + option.name + ": " + failure.what());
    return {};
  }
}

// Stays null until Shared() has run, which lets the reset callback skip a console that was never
// built.
DebugConsole* shared = nullptr;

}  // namespace

// alive_ is the sole owner of its flag, so weak pointers to it expire when the console is
// destroyed. The bool's value is never read.
DebugConsole::DebugConsole() : alive_(std::make_shared<bool>(true)) {}
DebugConsole::~DebugConsole() = default;

DebugConsole& DebugConsole::Shared() {
  static const bool registered = rt::StaticReset::Register([] {
    if (shared) shared->Clear();
  });
  (void)registered;
  static DebugConsole console;
  shared = &console;
  return console;
}

// Goes by the type held in the value; the kind matters only for telling an Enum index from a plain
// integer. With two names, index 1 shows the second name and index 5 shows "5".
std::string DebugConsole::ToText(const OptionDefinition& option, const OptionValue& value) {
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
  if (const auto* i = std::get_if<int32_t>(&value)) {
    if (option.kind == OptionKind::Enum) {
      return *i >= 0 && static_cast<std::size_t>(*i) < option.enumNames.size()
                 ? option.enumNames[*i]
                 : std::to_string(*i);
    }
    return std::to_string(*i);
  }
  if (const auto* f = std::get_if<float>(&value)) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, so 0.1f shows as "0.1".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *f);
    return error == std::errc() ? std::string(buffer, end) : std::string();
  }
  return std::get<std::string>(value);
}

void DebugConsole::AddContainer(std::shared_ptr<OptionContainer> container) {
  if (!container) return;
  for (const auto& group : groups_) {
    if (group->container == container) return;
  }
  auto group = std::make_shared<Group>();
  group->container = std::move(container);
  for (const auto& option : group->container->Options()) {
    // A category takes its place in the listing when its first option is seen here.
    if (std::find(categoryOrder_.begin(), categoryOrder_.end(), option.category) ==
        categoryOrder_.end()) {
      categoryOrder_.push_back(option.category);
    }
    group->shown.push_back(Read(option));
  }
  groups_.push_back(std::move(group));
}

// Category order is left alone, so a group that is removed and added again returns to its former
// place in the listing.
void DebugConsole::RemoveContainer(const std::shared_ptr<OptionContainer>& container) {
  std::erase_if(groups_,
                [&](const std::shared_ptr<Group>& group) { return group->container == container; });
}

// Forgets the category order and clears the change event as well as the groups. The console object
// stays, so references from Shared() remain valid.
void DebugConsole::Clear() {
  groups_.clear();
  categoryOrder_.clear();
  optionChanged_.Clear();
}

std::size_t DebugConsole::ContainerCount() const {
  return groups_.size();
}

std::vector<std::shared_ptr<DebugConsole::Group>> DebugConsole::Snapshot() const {
  return groups_;
}

std::vector<ShownOption> DebugConsole::Options() const {
  std::vector<ShownOption> rows;
  for (const auto& group : groups_) {
    const auto& options = group->container->Options();
    for (std::size_t i = 0; i < options.size(); ++i) {
      const auto& option = options[i];
      rows.push_back({option.name, option.ShownLabel(), option.category, option.sort, option.kind,
                      option.ReadOnly(), group->shown[i]});
    }
  }
  const auto categoryIndex = [this](const std::string& category) {
    return std::find(categoryOrder_.begin(), categoryOrder_.end(), category) -
           categoryOrder_.begin();
  };
  // Sort number comes before label, so within a category "B" with sort 0 precedes "A" with sort 1.
  // Full ties keep the order in which groups, and options within them, were added.
  std::stable_sort(rows.begin(), rows.end(), [&](const ShownOption& a, const ShownOption& b) {
    const auto ca = categoryIndex(a.category);
    const auto cb = categoryIndex(b.category);
    if (ca != cb) return ca < cb;
    if (a.sort != b.sort) return a.sort < b.sort;
    return a.label < b.label;
  });
  return rows;
}

// Builds the full listing on each call. When several options share the name, the first in listing
// order is returned.
std::optional<ShownOption> DebugConsole::Find(std::string_view name) const {
  for (auto& row : Options()) {
    if (row.name == name) return row;
  }
  return std::nullopt;
}

void DebugConsole::Refresh(std::string_view name) {
  const std::weak_ptr<bool> alive = alive_;
  for (const auto& group : Snapshot()) {
    const auto& options = group->container->Options();
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (options[i].name != name) continue;
      std::string text = Read(options[i]);
      // The getter may have destroyed the console; stop before calling further getters.
      if (alive.expired()) return;
      group->shown[i] = std::move(text);
    }
  }
}

void DebugConsole::NotifyChanged(std::string_view propertyName) {
  const std::weak_ptr<bool> alive = alive_;
  // Refreshed before the event runs, so a listener that reads the listing sees the new text.
  Refresh(propertyName);
  if (alive.expired()) return;
  optionChanged_.Invoke(std::string(propertyName));
}

bool DebugConsole::Set(std::string_view name, std::string_view text) {
  const std::weak_ptr<bool> alive = alive_;
  for (const auto& group : Snapshot()) {
    for (const auto& option : group->container->Options()) {
      // The first writable value of that name, in the order groups were added, decides the result;
      // later ones are not written, though Refresh reads them again.
      if (option.name != name || option.ReadOnly() || option.kind == OptionKind::Action) continue;
      const auto value = Parse(option, text);
      if (!value) return false;
      // The group stays alive through the snapshot while its setter runs, even when the
      // setter removes it.
      const auto set = option.set;
      set(*value);
      // The value was written, so the answer is true even though no console is left to refresh.
      if (alive.expired()) return true;
      Refresh(name);
      return true;
    }
  }
  return false;
}

bool DebugConsole::Step(std::string_view name, int steps) {
  const std::weak_ptr<bool> alive = alive_;
  for (const auto& group : Snapshot()) {
    for (const auto& option : group->container->Options()) {
      if (option.name != name || option.ReadOnly()) continue;
      if (option.kind != OptionKind::Int && option.kind != OptionKind::Float) return false;
      const auto set = option.set;
      // Steps start from the live value, not the cached text. The getter must return the
      // alternative that matches the kind, or std::get throws.
      const OptionValue current = option.get();
      const double now =
          option.kind == OptionKind::Float ? std::get<float>(current) : std::get<int32_t>(current);
      // Worked in double, so a step past the 32-bit limits cannot overflow. At 9 with increment 3
      // and maximum 10, one step gives 12, held to 10.
      const double increment = option.increment > 0 ? option.increment : 1.0;
      set(NumberValue(option, HoldToRange(option, now + steps * increment)));
      if (alive.expired()) return true;
      Refresh(name);
      return true;
    }
  }
  return false;
}

bool DebugConsole::Invoke(std::string_view name) {
  for (const auto& group : Snapshot()) {
    for (const auto& option : group->container->Options()) {
      if (option.name != name || option.kind != OptionKind::Action || !option.invoke) continue;
      // The copy keeps the action's function alive if the action changes its container. Nothing of
      // the console is used after the call, so no alive check is needed.
      const auto invoke = option.invoke;
      invoke();
      return true;
    }
  }
  return false;
}

// An option whose getter failed gives an empty string here, not an empty optional.
std::optional<std::string> DebugConsoleDriver::Shown(std::string_view name) const {
  const auto row = console_->Find(name);
  if (!row) return std::nullopt;
  return row->text;
}

std::vector<std::string> DebugConsoleDriver::Labels(std::string_view category) const {
  std::vector<std::string> labels;
  for (const auto& row : console_->Options()) {
    if (row.category == category) labels.push_back(row.label);
  }
  return labels;
}

}  // namespace eng::sdk
