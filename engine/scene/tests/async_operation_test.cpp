/*
 * Exercises an AsyncOperation whose handlers destroy it while it is still telling them that it
 * ended. The table runs success and failure with different handlers as the destroyer, and a
 * coroutine waiting on the operation's task records how the wait ended. The last test covers a
 * handler added once the operation is already complete.
 */
#include "engine/scene/async_operation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/tasks/forget.h"

namespace {

eng::task::Task<void> AwaitOperation(eng::task::Task<void> done, std::string* outcome) {
  try {
    co_await done;
    *outcome = "done";
  } catch (const std::exception& failure) {
    *outcome = failure.what();
  }
}

TEST(AsyncOperationTest, AHandlerMayDestroyTheOperationItHears) {
  struct Case {
    const char* name;
    bool fail;
    int destroyer;  // which of the three handlers destroys the operation
    // Handlers expected to run, in order of registration: those after the destroyer are not told,
    // so destroyer 1 of three gives {0, 1}.
    std::vector<int> ran;
    const char* outcome;
  };
  const Case cases[] = {{"complete, first handler", false, 0, {0}, "done"},
                        {"complete, last handler", false, 2, {0, 1, 2}, "done"},
                        {"fail, first handler", true, 0, {0}, "load failed"},
                        {"fail, middle handler", true, 1, {0, 1}, "load failed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto operation = std::make_unique<eng::AsyncOperation>();
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) {
      operation->OnCompleted([&, i](eng::AsyncOperation& heard) {
        ran.push_back(i);
        EXPECT_TRUE(heard.IsDone());
        if (i == c.destroyer) operation.reset();
      });
    }
    std::string outcome;
    // The wait begins before the operation ends, and its outcome is expected even when the first
    // handler has destroyed the operation.
    eng::task::Forget(AwaitOperation(operation->ToTask(), &outcome));
    eng::AsyncOperation* raw = operation.get();
    if (c.fail) {
      raw->Fail(std::make_exception_ptr(rt::InvalidOperationException("load failed")));
    } else {
      raw->Complete(eng::Scene());
    }
    EXPECT_EQ(operation, nullptr);
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(outcome, c.outcome);
  }
}

TEST(AsyncOperationTest, AHandlerAddedAfterTheEndRunsAtOnceAndMayDestroyIt) {
  auto operation = std::make_unique<eng::AsyncOperation>();
  operation->Complete(eng::Scene());
  bool ran = false;
  // No frame is driven here, so the handler has to run inside OnCompleted itself.
  operation->OnCompleted([&](eng::AsyncOperation&) {
    ran = true;
    operation.reset();
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(operation, nullptr);
}

}  // namespace
