// A pull-based lazy sequence: a coroutine that `co_yield`s its values one at a time, each
// produced only when the consumer asks for the next one. Whatever the body reads (the frame's
// time step, a field of its owner) is read at the moment of that pull, so a sequence consumed
// one value per frame sees each frame's own step.
//
//   eng::task::LazySequence<float> Steps(float distance) {
//     for (float t = 0; t < 1;) {
//       t += eng::Time::DeltaTime();
//       co_yield distance * t;
//     }
//   }
//   for (float v : Steps(10)) { ...; co_await NextFrame(); }
//
// Nothing of the body runs before the first pull. A failure inside the body reaches the
// consumer at the pull that raised it, and the sequence then ends. Destroying the sequence
// before its end destroys the suspended body (its locals are freed, nothing more runs).
// Move-only; one consumer; main thread like everything else here.
#pragma once

#include <coroutine>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

namespace eng::task {

template <class T>
class LazySequence {
 public:
  struct promise_type {
    std::optional<T> current;
    std::exception_ptr failure;

    LazySequence get_return_object() {
      return LazySequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <class U>
    std::suspend_always yield_value(U&& value) {
      current.emplace(std::forward<U>(value));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  LazySequence() = default;
  LazySequence(LazySequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  LazySequence& operator=(LazySequence&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  LazySequence(const LazySequence&) = delete;
  LazySequence& operator=(const LazySequence&) = delete;
  ~LazySequence() { Destroy(); }

  // Runs the body up to its next value: true with that value in Current(), false at the end.
  // Rethrows a failure of the body (once; the sequence has ended then).
  bool MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.promise().current.reset();
    handle_.resume();
    if (std::exception_ptr failure = std::exchange(handle_.promise().failure, nullptr)) {
      std::rethrow_exception(failure);
    }
    return !handle_.done();
  }
  // The value of the last successful MoveNext.
  const T& Current() const { return *handle_.promise().current; }
  bool IsEnded() const { return !handle_ || handle_.done(); }

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(LazySequence* owner) : owner_(owner) { Advance(); }
    const T& operator*() const { return owner_->Current(); }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    bool operator==(std::default_sentinel_t) const { return owner_ == nullptr; }

   private:
    void Advance() {
      if (owner_ && !owner_->MoveNext()) owner_ = nullptr;
    }
    LazySequence* owner_ = nullptr;
  };
  // The first pull happens here, not at construction.
  Iterator begin() { return Iterator(this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  explicit LazySequence(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  Handle handle_;
};

}  // namespace eng::task
