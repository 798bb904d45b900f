// The in-app debug options console's stand-in: a registry of option groups and a headless
// driver that sets and presses options by name, as a tester does at the console.
//
// An option is a value (bool, 32-bit integer, float, text, or one name of an enumeration)
// with a getter and, unless read-only, a setter; or an action without arguments. Each has a
// category, a label (the member name when none is given), a sort number, and for numbers an
// optional range and an increment step. Options come in groups (OptionContainer): an options
// object's members form one group, and dynamic groups are added and removed while running.
//
// The console shows a text per option, read when its group is added and again whenever the
// options object reports a change under that option's name (NotifyChanged) or the console
// itself writes the option. Listing order: categories in the order first seen, then sort
// number, then label.
//
// Safety across call-outs: a setter, an action or a change listener may add or remove groups
// (its own included) or clear the console; the console works on a snapshot of its groups and
// holds each group alive while calling into it. rt::StaticReset empties the shared console.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/runtime/event.h"

namespace eng::sdk {

enum class OptionKind { Bool, Int, Float, Text, Enum, Action };

using OptionValue = std::variant<bool, int32_t, float, std::string>;

struct OptionDefinition {
  std::string name;
  std::string label;
  std::string category;
  int32_t sort = 0;
  OptionKind kind = OptionKind::Action;
  // Number range (both ends inclusive); a set value outside it is held to it.
  std::optional<double> minimum;
  std::optional<double> maximum;
  // Increment of the console's step buttons; 0 uses 1.
  double increment = 0;
  // Names of an Enum option's values, in value order; its value is the index.
  std::vector<std::string> enumNames;
  std::function<OptionValue()> get;
  // Absent: read-only.
  std::function<void(const OptionValue&)> set;
  std::function<void()> invoke;

  const std::string& ShownLabel() const { return label.empty() ? name : label; }
  bool ReadOnly() const { return kind != OptionKind::Action && !set; }
};

inline OptionDefinition MakeOption(std::string name, std::string category, OptionKind kind,
                                   int32_t sort = 0, std::string label = {}) {
  OptionDefinition option;
  option.name = std::move(name);
  option.category = std::move(category);
  option.kind = kind;
  option.sort = sort;
  option.label = std::move(label);
  return option;
}

// A group of options added to and removed from the console together.
class OptionContainer {
 public:
  void AddOption(OptionDefinition option) { options_.push_back(std::move(option)); }
  const std::vector<OptionDefinition>& Options() const { return options_; }

 private:
  std::vector<OptionDefinition> options_;
};

// One row of the console's listing.
struct ShownOption {
  std::string name;
  std::string label;
  std::string category;
  int32_t sort = 0;
  OptionKind kind = OptionKind::Action;
  bool readOnly = false;
  // The value's text as last read ("" for actions).
  std::string text;
};

class DebugConsole {
 public:
  DebugConsole();
  ~DebugConsole();
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  // The console of the running application.
  static DebugConsole& Shared();

  // Adding a group already present does nothing.
  void AddContainer(std::shared_ptr<OptionContainer> container);
  void RemoveContainer(const std::shared_ptr<OptionContainer>& container);
  void Clear();
  std::size_t ContainerCount() const;

  std::vector<ShownOption> Options() const;
  std::optional<ShownOption> Find(std::string_view name) const;

  // The options object reports that the value named propertyName changed: every option of
  // that name is read again; then OptionChanged runs with the name.
  void NotifyChanged(std::string_view propertyName);
  rt::Event<std::string>& OptionChanged() { return optionChanged_; }

  // Console input. Set parses the text for the option's kind ("true"/"false"/"1"/"0",
  // decimal numbers, an enumeration name ignoring case), holds numbers to the range, writes,
  // and reads every option of the name again. False for an unknown or read-only option, an
  // action, or text that does not parse.
  bool Set(std::string_view name, std::string_view text);
  // Adds steps × increment to a number option (held to its range).
  bool Step(std::string_view name, int steps);
  // Presses an action; false when there is none of that name.
  bool Invoke(std::string_view name);

  static std::string ToText(const OptionDefinition& option, const OptionValue& value);

 private:
  struct Group;
  std::vector<std::shared_ptr<Group>> Snapshot() const;
  void Refresh(std::string_view name);

  std::vector<std::shared_ptr<Group>> groups_;
  std::vector<std::string> categoryOrder_;
  rt::Event<std::string> optionChanged_;
  std::shared_ptr<bool> alive_;
};

// The headless console driver: what a tester types and presses, by option name, and what the
// console then shows.
class DebugConsoleDriver {
 public:
  explicit DebugConsoleDriver(DebugConsole& console = DebugConsole::Shared())
      : console_(&console) {}

  bool Set(std::string_view name, std::string_view text) { return console_->Set(name, text); }
  bool Step(std::string_view name, int steps) { return console_->Step(name, steps); }
  bool Press(std::string_view name) { return console_->Invoke(name); }
  // The text the console shows for the option; empty when there is none.
  std::optional<std::string> Shown(std::string_view name) const;
  // The labels shown in one category, in listing order.
  std::vector<std::string> Labels(std::string_view category) const;

 private:
  DebugConsole* console_;
};

}  // namespace eng::sdk
