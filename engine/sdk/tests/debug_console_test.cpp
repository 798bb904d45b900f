/*
 * Tests the debug console through groups of options bound to plain values, mostly by way of a
 * driver that types, steps and presses as a user would. Input passes from the driver to the
 * console, which parses it and holds it to the range before the option's setter stores it. What is
 * shown is the console's own reading of the value, renewed by a notice and not by the bound
 * variable changing. The last test lets call-outs remove the group or the console while it is
 * still working.
 */
#include "engine/sdk/debug_console.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace eng::sdk {
namespace {

// The variables behind the options. The getters and setters hold references to them, so a Values
// must outlive the use of its group; the tests declare it before the console.
struct Values {
  bool flag = false;
  int32_t count = 0;
  float amount = 0;
  std::string text;
  int32_t choice = 0;
};

// Builds one option of each value kind plus a computed one, in two categories. The order of adding
// differs from the expected listing order on purpose of the sorting test: Flag is added before
// Count but has the higher sort number, and Text is added before Choice.
std::shared_ptr<OptionContainer> GroupOf(Values& v) {
  auto group = std::make_shared<OptionContainer>();
  auto flag = MakeOption("Flag", "A", OptionKind::Bool, 2);
  flag.get = [&v] { return OptionValue(v.flag); };
  flag.set = [&v](const OptionValue& x) { v.flag = std::get<bool>(x); };
  group->AddOption(flag);
  // Found by its name "Count" but listed under its label "Times"; the range 0 to 10 is not a
  // multiple of the step 3, so stepping can overshoot the end.
  auto count = MakeOption("Count", "A", OptionKind::Int, 1, "Times");
  count.minimum = 0;
  count.maximum = 10;
  count.increment = 3;
  count.get = [&v] { return OptionValue(v.count); };
  count.set = [&v](const OptionValue& x) { v.count = std::get<int32_t>(x); };
  group->AddOption(count);
  auto amount = MakeOption("Amount", "B", OptionKind::Float);
  amount.minimum = 0;
  amount.maximum = 1;
  amount.increment = 0.25;
  amount.get = [&v] { return OptionValue(v.amount); };
  amount.set = [&v](const OptionValue& x) { v.amount = std::get<float>(x); };
  group->AddOption(amount);
  auto text = MakeOption("Text", "B", OptionKind::Text);
  text.get = [&v] { return OptionValue(v.text); };
  text.set = [&v](const OptionValue& x) { v.text = std::get<std::string>(x); };
  group->AddOption(text);
  auto choice = MakeOption("Choice", "B", OptionKind::Enum);
  choice.enumNames = {"None", "Gem", "Cash"};
  choice.get = [&v] { return OptionValue(v.choice); };
  choice.set = [&v](const OptionValue& x) { v.choice = std::get<int32_t>(x); };
  group->AddOption(choice);
  // Has no setter, which makes it read-only, and its value follows from count, so it can go stale
  // when only count is announced.
  auto shown = MakeOption("Shown", "B", OptionKind::Int);
  shown.get = [&v] { return OptionValue(v.count * 2); };
  group->AddOption(shown);
  return group;
}

TEST(DebugConsole, SetParsesHoldsAndShowsByKind) {
  struct Case {
    const char* name;
    const char* typed;
    bool accepted;
    const char* shown;
  };
  // Typed numbers are held to the range rather than refused: 25 becomes 10 and -4 becomes 0. A
  // fraction typed for an Int is cut, 2.9 to 2. Text that does not parse is refused and leaves the
  // value alone. Empty input is refused for a number but is a valid Text, whose spaces are kept
  // too. Enum names match without regard to case, so "cash" shows as "Cash".
  const std::vector<Case> cases = {
      {"Flag", "true", true, "True"},      {"Flag", "0", true, "False"},
      {"Flag", "yes", false, "False"},     {"Count", "7", true, "7"},
      {"Count", "25", true, "10"},         {"Count", "-4", true, "0"},
      {"Count", "2.9", true, "2"},         {"Count", "x1", false, "0"},
      {"Amount", "0.5", true, "0.5"},      {"Amount", "3", true, "1"},
      {"Amount", "", false, "0"},          {"Text", "", true, ""},
      {"Text", " a b ", true, " a b "},    {"Choice", "cash", true, "Cash"},
      {"Choice", "Silver", false, "None"}, {"Shown", "4", false, "0"},
      {"Missing", "1", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " <- '" + c.typed + "'");
    // New values and a new console for each case, so the shown result of a refused input is the
    // starting value.
    Values values;
    DebugConsole console;
    console.AddContainer(GroupOf(values));
    DebugConsoleDriver driver(console);
    EXPECT_EQ(driver.Set(c.name, c.typed), c.accepted);
    const auto shown = driver.Shown(c.name);
    // A null entry stands for an option that does not exist, which shows no value at all, unlike
    // an empty text.
    if (c.shown) {
      ASSERT_TRUE(shown.has_value());
      EXPECT_EQ(*shown, c.shown);
    } else {
      EXPECT_FALSE(shown.has_value());
    }
  }
}

TEST(DebugConsole, StepMovesByTheIncrementWithinTheRange) {
  Values values;
  DebugConsole console;
  console.AddContainer(GroupOf(values));
  DebugConsoleDriver driver(console);
  EXPECT_TRUE(driver.Step("Count", 2));
  // Two steps of 3 from 0.
  EXPECT_EQ(values.count, 6);
  EXPECT_TRUE(driver.Step("Count", 2));
  // Two more steps would reach 12, so the value stops at the maximum of 10, and the step still
  // counts as done.
  EXPECT_EQ(values.count, 10);
  EXPECT_TRUE(driver.Step("Amount", 1));
  EXPECT_EQ(*driver.Shown("Amount"), "0.25");
  // Text has no increment to move by, so the step is refused.
  EXPECT_FALSE(driver.Step("Text", 1));
}

TEST(DebugConsole, ListsByCategoryThenSortThenLabel) {
  Values values;
  DebugConsole console;
  console.AddContainer(GroupOf(values));
  DebugConsoleDriver driver(console);
  // Sort number 1 puts Times before Flag, which has 2, although the labels alone would order them
  // the other way.
  EXPECT_EQ(driver.Labels("A"), (std::vector<std::string>{"Times", "Flag"}));
  // No sort numbers were given in this category, so the labels decide.
  EXPECT_EQ(driver.Labels("B"), (std::vector<std::string>{"Amount", "Choice", "Shown", "Text"}));
  const auto rows = console.Options();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows.front().category, "A");
  EXPECT_TRUE(console.Find("Shown")->readOnly);
}

TEST(DebugConsole, ShowsAChangedValueOnlyAfterItsNotice) {
  Values values;
  DebugConsole console;
  console.AddContainer(GroupOf(values));
  DebugConsoleDriver driver(console);
  std::vector<std::string> heard;
  console.OptionChanged() += [&](std::string name) { heard.push_back(name); };

  values.count = 4;
  // The getter would now give 8, but the console still shows what it read before the change.
  EXPECT_EQ(*driver.Shown("Shown"), "0");
  console.NotifyChanged("Count");
  EXPECT_EQ(*driver.Shown("Count"), "4");
  // A notice renews only the option it names, even though this one is computed from the same
  // count.
  EXPECT_EQ(*driver.Shown("Shown"), "0");
  console.NotifyChanged("Shown");
  EXPECT_EQ(*driver.Shown("Shown"), "8");
  EXPECT_EQ(heard, (std::vector<std::string>{"Count", "Shown"}));
}

TEST(DebugConsole, DynamicGroupsComeAndGo) {
  Values values;
  DebugConsole console;
  auto group = GroupOf(values);
  console.AddContainer(group);
  // Adding the same group twice keeps one entry, so a single removal is enough to take it away.
  console.AddContainer(group);
  EXPECT_EQ(console.ContainerCount(), 1u);
  console.RemoveContainer(group);
  EXPECT_EQ(console.ContainerCount(), 0u);
  // With its group gone the option cannot be found, so the setter is not reached and the flag
  // stays false.
  EXPECT_FALSE(DebugConsoleDriver(console).Set("Flag", "true"));
  EXPECT_FALSE(values.flag);
}

TEST(DebugConsole, InvokePressesActionsOnly) {
  Values values;
  DebugConsole console;
  auto group = GroupOf(values);
  int pressed = 0;
  auto press = MakeOption("Press", "A", OptionKind::Action);
  press.invoke = [&] { ++pressed; };
  group->AddOption(press);
  console.AddContainer(group);
  DebugConsoleDriver driver(console);
  EXPECT_TRUE(driver.Press("Press"));
  // A value option cannot be pressed and, below, an action cannot be set; neither attempt may
  // reach the invoke handler, so the count stays at 1.
  EXPECT_FALSE(driver.Press("Flag"));
  EXPECT_FALSE(driver.Set("Press", "1"));
  EXPECT_EQ(pressed, 1);
}

// Call-outs that take away what the console is working on.
TEST(DebugConsole, SurvivesCallOutsThatRemoveTheirOwnGroupOrTheConsole) {
  enum class Where {
    ChangeListener,
    Setter,
    Action,
    SetterDestroysConsole,
    ListenerDestroysConsole
  };
  for (const Where where : {Where::ChangeListener, Where::Setter, Where::Action,
                            Where::SetterDestroysConsole, Where::ListenerDestroysConsole}) {
    SCOPED_TRACE(static_cast<int>(where));
    auto console = std::make_unique<DebugConsole>();
    int value = 0;
    auto group = std::make_shared<OptionContainer>();
    // The handlers stored in the group reach it through this weak pointer: an owning one would be
    // a cycle that keeps the group alive, and the last check could never hold.
    std::weak_ptr<OptionContainer> weak = group;
    DebugConsole* raw = console.get();
    auto option = MakeOption("Value", "A", OptionKind::Int);
    option.get = [&value] { return OptionValue(value); };
    option.set = [&, raw](const OptionValue& x) {
      // The value is taken first, because the lines below can free the group that holds this
      // option and setter while the setter is still running.
      value = std::get<int32_t>(x);
      if (where == Where::Setter) raw->RemoveContainer(weak.lock());
      if (where == Where::SetterDestroysConsole) console.reset();
    };
    group->AddOption(option);
    auto drop = MakeOption("Drop", "A", OptionKind::Action);
    drop.invoke = [&, raw] { raw->RemoveContainer(weak.lock()); };
    group->AddOption(drop);
    console->AddContainer(group);
    // Leaves the console as the group's only owner, so removing it or destroying the console frees
    // the group in the middle of the call.
    group.reset();
    console->OptionChanged() += [&, raw](std::string) {
      if (where == Where::ChangeListener) raw->RemoveContainer(weak.lock());
      if (where == Where::ListenerDestroysConsole) console.reset();
    };

    switch (where) {
      case Where::ChangeListener:
      case Where::ListenerDestroysConsole:
        value = 3;
        // The listener runs inside this call, and the console may be gone by the time the call
        // returns.
        console->NotifyChanged("Value");
        break;
      case Where::Setter:
      case Where::SetterDestroysConsole:
        // Set has to report success even when its own setter has destroyed the console it was
        // called on.
        EXPECT_TRUE(console->Set("Value", "3"));
        break;
      case Where::Action:
        EXPECT_TRUE(console->Invoke("Drop"));
        break;
    }
    const bool removesGroup =
        where == Where::ChangeListener || where == Where::Setter || where == Where::Action;
    // The two destroying cases leave a null pointer here, so only the removing cases can be asked
    // for their count.
    if (console) {
      EXPECT_EQ(console->ContainerCount(), removesGroup ? 0u : 1u);
    }
    // The group must be freed on either path; one that lived on would mean the console, or a call
    // in progress, had kept a reference.
    EXPECT_EQ(weak.expired(), removesGroup || !console);
  }
}

}  // namespace
}  // namespace eng::sdk
