// How the framework raises its callbacks: an absent callback is skipped, and a failing one
// is reported through the framework logger instead of breaking the caller.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/runtime/delegate.h"

namespace KVX::DelegateExtensions {

namespace delegate_extensions_detail {

void ReportFailure(const std::exception& failure);
void ReportUnknownFailure();

template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    ReportFailure(failure);
  } catch (...) {
    ReportUnknownFailure();
  }
}

}  // namespace delegate_extensions_detail

template <class R, class... Params, class... Args>
void InvokeNullCheck(const rt::Delegate<R(Params...)>& source, Args&&... parameters) {
  if (source.IsNull()) return;
  delegate_extensions_detail::Guarded([&] { source.Invoke(std::forward<Args>(parameters)...); });
}

template <class R, class... Params, class... Args>
void InvokeNullCheck(const std::function<R(Params...)>& source, Args&&... parameters) {
  if (!source) return;
  delegate_extensions_detail::Guarded([&] { source(std::forward<Args>(parameters)...); });
}

// The engine's event callback form of a plain callback: null for null, else a new wrapper
// that calls it.
rt::Delegate<void()> ConvertToUnityAction(const rt::Delegate<void()>& argAction);

}  // namespace KVX::DelegateExtensions
