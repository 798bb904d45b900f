// Combining tasks: all of them, the first of them.
//
// WhenAll waits for every task, whatever the order they end in. Its outcome: the results in
// argument order; else the failure of the first faulted task in argument order; else
// cancellation when one was canceled.
// WhenAny ends with the first task to end (the first in argument order among those already
// complete) and takes its outcome: its index and result, or its failure rethrown. The other
// tasks keep running.
#pragma once

#include <exception>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace eng::task {

template <class T>
struct WhenAnyResult {
  int index;
  T result;
};

namespace detail {

template <class T>
void ForwardOutcomeTo(TaskCompletionSource<T>& source, const TaskStateBase& state) {
  if (state.Status() == TaskStatus::Succeeded) {
    if constexpr (std::is_void_v<T>) {
      source.TrySetResult();
    } else {
      source.TrySetResult(static_cast<const TaskState<T>&>(state).Value());
    }
  } else {
    source.TrySetException(state.Exception());
  }
}

// Adds a callback waiter; a default constructed task counts as complete.
template <class T, class F>
void OnCompleted(const Task<T>& task, F callback) {
  if (const auto& state = task.StateForLibrary()) {
    state->AddWaiter(Waiter::ForCallback(std::move(callback)));
  } else {
    auto done = std::make_shared<TaskState<T>>();
    if constexpr (std::is_void_v<T>) {
      done->StoreValue();
    } else {
      done->StoreValue(T{});
    }
    callback(*done);
  }
}

}  // namespace detail

// The task's outcome without its value.
template <class T>
Task<void> AsVoid(Task<T> task) {
  co_await std::move(task);
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  std::exception_ptr fault;
  std::exception_ptr cancel;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (const rt::OperationCanceledException&) {
      if (!cancel) cancel = std::current_exception();
    } catch (...) {
      if (!fault) fault = std::current_exception();
    }
  }
  if (fault) std::rethrow_exception(fault);
  if (cancel) std::rethrow_exception(cancel);
}

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<Task<void>> outcomes;
  outcomes.reserve(tasks.size());
  for (auto& task : tasks) outcomes.push_back(AsVoid(task));
  co_await WhenAll(std::move(outcomes));
  std::vector<T> results;
  results.reserve(tasks.size());
  for (auto& task : tasks) results.push_back(task.GetResult());
  co_return results;
}

template <class... T>
requires(sizeof...(T) >= 2 && (std::is_void_v<T> && ...)) Task<void> WhenAll(Task<T>... tasks) {
  return WhenAll(std::vector<Task<void>>{std::move(tasks)...});
}

namespace detail {
// g++ 12 cannot copy a parameter pack into a coroutine frame: the pack travels as a tuple.
template <class... T>
Task<std::tuple<T...>> WhenAllOfTuple(std::tuple<Task<T>...> tasks) {
  co_await WhenAll(
      std::apply([](auto&... task) { return std::vector<Task<void>>{AsVoid(task)...}; }, tasks));
  co_return std::apply([](auto&... task) { return std::tuple<T...>(task.GetResult()...); }, tasks);
}
}  // namespace detail

template <class... T>
requires(sizeof...(T) >= 2 &&
         (!std::is_void_v<T> && ...)) Task<std::tuple<T...>> WhenAll(Task<T>... tasks) {
  return detail::WhenAllOfTuple<T...>(std::tuple<Task<T>...>(std::move(tasks)...));
}

namespace detail {
[[noreturn]] void ThrowNoTasks();
}

// Index of the first task to end (its failure rethrown).
inline Task<int> WhenAny(std::vector<Task<void>> tasks) {
  if (tasks.empty()) detail::ThrowNoTasks();
  TaskCompletionSource<int> source;
  for (int i = 0; i < static_cast<int>(tasks.size()) && !source.IsCompleted(); ++i) {
    detail::OnCompleted(tasks[i], [source, i](const detail::TaskStateBase& state) mutable {
      if (state.Status() == TaskStatus::Succeeded) {
        source.TrySetResult(i);
      } else {
        source.TrySetException(state.Exception());
      }
    });
  }
  return source.Task();
}

template <class T>
requires(!std::is_void_v<T>) Task<WhenAnyResult<T>> WhenAny(std::vector<Task<T>> tasks) {
  if (tasks.empty()) detail::ThrowNoTasks();
  TaskCompletionSource<WhenAnyResult<T>> source;
  for (int i = 0; i < static_cast<int>(tasks.size()) && !source.IsCompleted(); ++i) {
    detail::OnCompleted(tasks[i], [source, i](const detail::TaskStateBase& state) mutable {
      if (state.Status() == TaskStatus::Succeeded) {
        source.TrySetResult(
            WhenAnyResult<T>{i, static_cast<const detail::TaskState<T>&>(state).Value()});
      } else {
        source.TrySetException(state.Exception());
      }
    });
  }
  return source.Task();
}

template <class... T>
requires(sizeof...(T) >= 2 && (std::is_void_v<T> && ...)) Task<int> WhenAny(Task<T>... tasks) {
  return WhenAny(std::vector<Task<void>>{std::move(tasks)...});
}

template <class T, class... More>
requires(sizeof...(More) >= 1 && !std::is_void_v<T> &&
         (std::is_same_v<T, More> && ...)) Task<WhenAnyResult<T>> WhenAny(Task<T> first,
                                                                          Task<More>... more) {
  return WhenAny(std::vector<Task<T>>{std::move(first), std::move(more)...});
}

}  // namespace eng::task
