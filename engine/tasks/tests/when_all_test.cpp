/*
 * Drives WhenAll and WhenAny with hand-completed sources, so each case fixes the exact order and
 * kind of completion. In the table tests source i finishes with 10 + i, so the expected text shows
 * which argument was read and in what place. Describe turns a WhenAll outcome into such text, and
 * a try block in the WhenAny test does the same. No frame is ticked, so a combined task must end
 * inside the call that finishes its deciding source.
 */
#include "engine/tasks/when_all.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task_completion_source.h"

namespace {

using eng::task::Task;
using eng::task::TaskCompletionSource;

enum class Outcome { Value, Fault, Cancel };

void Finish(TaskCompletionSource<int>& source, Outcome outcome, int value) {
  switch (outcome) {
    case Outcome::Value:
      source.SetResult(value);
      break;
    case Outcome::Fault:
      source.SetException(rt::FormatException("fault " + std::to_string(value)));
      break;
    case Outcome::Cancel:
      source.SetCanceled();
      break;
  }
}

// Awaiting inside the try turns a failure into plain text a case can compare. The cancellation
// handler comes first, so the broader rt::Exception handler cannot take a cancellation for a
// fault.
Task<std::string> Describe(Task<std::vector<int>> all) {
  try {
    auto values = co_await all;
    std::string text;
    for (int v : values) text += std::to_string(v) + ",";
    co_return text;
  } catch (const rt::OperationCanceledException&) {
    co_return "canceled";
  } catch (const rt::Exception& failure) {
    co_return failure.Message();
  }
}

TEST(WhenAllTest, WaitsForEveryTaskInAnyOrderAndKeepsArgumentOrder) {
  struct Case {
    const char* name;
    std::vector<int> order;  // which source completes 1st, 2nd, 3rd
    // Indexed by source, not by step: with order {0, 2, 1} the second completion applies
    // outcomes[2].
    std::vector<Outcome> outcomes;
    std::string expected;
  };
  const Case cases[] = {
      {"in order", {0, 1, 2}, {Outcome::Value, Outcome::Value, Outcome::Value}, "10,11,12,"},
      {"reversed", {2, 1, 0}, {Outcome::Value, Outcome::Value, Outcome::Value}, "10,11,12,"},
      {"middle first", {1, 2, 0}, {Outcome::Value, Outcome::Value, Outcome::Value}, "10,11,12,"},
      {"fault beats cancel",
       {0, 2, 1},
       {Outcome::Cancel, Outcome::Value, Outcome::Fault},
       "fault 12"},
      {"first fault by argument",
       {2, 1, 0},
       {Outcome::Value, Outcome::Fault, Outcome::Fault},
       "fault 11"},
      {"cancel alone", {1, 0, 2}, {Outcome::Value, Outcome::Cancel, Outcome::Value}, "canceled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TaskCompletionSource<int>> sources(3);
    auto described = Describe(eng::task::WhenAll(
        std::vector<Task<int>>{sources[0].Task(), sources[1].Task(), sources[2].Task()}));
    for (std::size_t step = 0; step < c.order.size(); ++step) {
      // Checked before the last step too: a fault or cancellation already in must not end the
      // wait. In "first fault by argument", source 2 fails first, yet the text is "fault 11"
      // because failures are collected in argument order.
      EXPECT_FALSE(described.IsCompleted());
      int index = c.order[step];
      Finish(sources[index], c.outcomes[index], 10 + index);
    }
    ASSERT_TRUE(described.IsCompleted());
    EXPECT_EQ(described.GetResult(), c.expected);
  }
}

TEST(WhenAllTest, VariadicFormsAndEmptyList) {
  TaskCompletionSource<int> number;
  TaskCompletionSource<std::string> text;
  auto both = eng::task::WhenAll(number.Task(), text.Task());
  // The second argument ends first; the tuple must still wait for the number and keep argument
  // order.
  text.SetResult("x");
  EXPECT_FALSE(both.IsCompleted());
  number.SetResult(4);
  EXPECT_EQ(both.GetResult(), std::make_tuple(4, std::string("x")));

  TaskCompletionSource<void> a;
  auto voids = eng::task::WhenAll(a.Task(), Task<void>::CompletedTask());
  EXPECT_FALSE(voids.IsCompleted());
  a.SetResult();
  EXPECT_TRUE(voids.IsCompletedSuccessfully());

  // With no tasks there is nothing to suspend on, so the result is complete on return.
  EXPECT_TRUE(eng::task::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

TEST(WhenAnyTest, FirstToEndWinsAndLaterOnesAreIgnored) {
  struct Case {
    const char* name;
    int first;
    Outcome outcome;
    std::string expected;
  };
  const Case cases[] = {
      {"last argument first", 2, Outcome::Value, "2:12"},
      {"first argument first", 0, Outcome::Value, "0:10"},
      {"winner faulted", 1, Outcome::Fault, "fault 11"},
      {"winner canceled", 1, Outcome::Cancel, "canceled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TaskCompletionSource<int>> sources(3);
    auto any = eng::task::WhenAny(sources[0].Task(), sources[1].Task(), sources[2].Task());
    EXPECT_FALSE(any.IsCompleted());
    Finish(sources[c.first], c.outcome, 10 + c.first);
    // The losers finish with values after the winner. In the first case 10 and 11 arrive after 12,
    // and the text must stay "2:12".
    for (int i = 0; i < 3; ++i) {
      if (i != c.first) Finish(sources[i], Outcome::Value, 10 + i);
    }
    ASSERT_TRUE(any.IsCompleted());
    std::string text;
    try {
      auto result = any.GetResult();
      text = std::to_string(result.index) + ":" + std::to_string(result.result);
    } catch (const rt::OperationCanceledException&) {
      text = "canceled";
    } catch (const rt::Exception& failure) {
      text = failure.Message();
    }
    EXPECT_EQ(text, c.expected);
  }
}

TEST(WhenAnyTest, AlreadyCompletedTasksWinByArgumentOrder) {
  TaskCompletionSource<void> pending;
  auto any =
      eng::task::WhenAny(pending.Task(), Task<void>::CompletedTask(), Task<void>::CompletedTask());
  ASSERT_TRUE(any.IsCompleted());
  // Index 0 is pending and index 1 completes the result at once, which ends the registration loop
  // before index 2.
  EXPECT_EQ(any.GetResult(), 1);
  // WhenAny is not a coroutine, so an empty list throws from the call itself and not through a
  // returned task.
  EXPECT_THROW((void)eng::task::WhenAny(std::vector<Task<void>>{}), rt::ArgumentException);
}

TEST(WhenAnyTest, AbandonedInputsDropTheWaitInsteadOfLeaking) {
  // Outlives the block below. The callbacks waiting on a and b hold the last copies of WhenAny's
  // own source; once both inputs are abandoned those copies go, and the combined task ends
  // canceled instead of staying pending.
  Task<int> any;
  {
    TaskCompletionSource<void> a;
    TaskCompletionSource<void> b;
    any = eng::task::WhenAny(a.Task(), b.Task());
  }
  EXPECT_TRUE(any.IsCanceled());
}

}  // namespace
