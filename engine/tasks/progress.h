// Progress reporting for long operations (downloads, scene loads): the operation calls
// Report, the caller's handler runs at once on the main thread, behind a catch-and-log
// boundary.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/log.h"

namespace eng::task {

template <class T>
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual void Report(T value) = 0;
};

template <class T>
class Progress : public IProgress<T> {
 public:
  explicit Progress(std::function<void(T)> handler) : handler_(std::move(handler)) {}

  void Report(T value) override {
    if (handler_) CatchAndLog([&] { handler_(std::move(value)); });
  }

 private:
  std::function<void(T)> handler_;
};

}  // namespace eng::task
