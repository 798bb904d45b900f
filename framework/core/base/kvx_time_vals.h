// The per-frame time step handed to every framework manager, in seconds.
#pragma once

namespace KVX {

struct KVXTimeVals {
  constexpr KVXTimeVals() = default;
  constexpr KVXTimeVals(float deltaGameTime, float deltaRealTime)
      : _deltaGameTime(deltaGameTime), _deltaRealTime(deltaRealTime) {}

  constexpr float deltaGameTime() const { return _deltaGameTime; }
  constexpr float deltaRealTime() const { return _deltaRealTime; }

  static constexpr KVXTimeVals ZERO() { return {0.0f, 0.0f}; }
  static constexpr KVXTimeVals ONE() { return {1.0f, 1.0f}; }

  // Component by component.
  friend constexpr KVXTimeVals operator*(KVXTimeVals a, KVXTimeVals b) {
    return {a._deltaGameTime * b._deltaGameTime, a._deltaRealTime * b._deltaRealTime};
  }

  float _deltaGameTime = 0.0f;
  float _deltaRealTime = 0.0f;
};

}  // namespace KVX
