// A value that triggers its event on every assignment, also one that does not change it.
// Copies share the event object and keep their own value. A listener may destroy the value's
// owner, and with it the event, while the event runs (see KVXEvent).
#pragma once

#include <memory>

#include "framework/core/kvx_event.h"

namespace KVX {

template <class BackingType>
class KVXWatchedValue {
 public:
  // Zero-initialised: no event until onValueChanged() is first read.
  KVXWatchedValue() = default;
  explicit KVXWatchedValue(BackingType argValue)
      : _onValueChanged(std::make_shared<KVXEvent<BackingType>>()), _value(std::move(argValue)) {}

  KVXEvent<BackingType>& onValueChanged() {
    if (!_onValueChanged) _onValueChanged = std::make_shared<KVXEvent<BackingType>>();
    return *_onValueChanged;
  }
  const BackingType& value() const { return _value; }
  void SetValue(BackingType v) {
    _value = std::move(v);
    if (_onValueChanged) _onValueChanged->Trigger(_value);
  }
  operator const BackingType&() const { return _value; }  // NOLINT: implicit, as the framework's

 private:
  std::shared_ptr<KVXEvent<BackingType>> _onValueChanged;
  BackingType _value{};
};

}  // namespace KVX
