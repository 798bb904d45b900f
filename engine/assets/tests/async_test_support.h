// Shared by the asynchronous asset tests: an asset that records where its two stages ran,
// and a coroutine that keeps what a load gave and when.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/time.h"
#include "engine/tasks/task.h"

namespace async_test_support {

struct Staged {
  std::string text;
  std::thread::id read_on;
  std::thread::id built_on;
};

// Stores the task's result (a default one, and the failure's text, when it throws) and the
// frame it came in.
template <class T>
eng::task::Task<void> AwaitInto(eng::task::Task<T> task, std::optional<T>* out,
                                std::string* failure = nullptr, int* frame = nullptr) {
  try {
    *out = co_await std::move(task);
  } catch (const std::exception& error) {
    if (failure) *failure = error.what();
    *out = T{};
  }
  if (frame) *frame = eng::Time::FrameCount();
}

}  // namespace async_test_support
