// An observer for the info container tests: records every value of type T it is told and may
// run an action from inside the announcement (to let its container go, or change it).
#pragma once

#include <functional>
#include <vector>

#include "data/client/user_info.h"

namespace Corvel::Data::testing_info {

template <class T>
class Heard : public IObserverGeneric<T> {
 public:
  std::vector<T> values;
  std::function<void(const T&)> onHeard;
  void OnChanged(const T& value) override {
    values.push_back(value);
    if (onHeard) onHeard(value);
  }
};

}  // namespace Corvel::Data::testing_info
