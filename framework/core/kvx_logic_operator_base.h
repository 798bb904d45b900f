// A stored comparison against a right-hand side, evaluated for a left-hand value.
#pragma once

#include <cstdint>
#include <type_traits>

namespace KVX {

template <class T>
class KVXLogicOperatorBase {
 public:
  enum class LogicalOperators : int32_t {
    LessThan = 0,
    LessThanOrEqual = 1,
    Equal = 2,
    NotEqual = 3,
    GreaterThanOrEqual = 4,
    GreaterThan = 5,
  };

  KVXLogicOperatorBase() = default;
  virtual ~KVXLogicOperatorBase() = default;

  // Below and above use a three-way comparison in which NaN lies below every number;
  // equality treats two NaN values as equal. Any other operator value is false.
  bool Evaluate(const T& argLhs) const {
    switch (logicOp) {
      case LogicalOperators::LessThan:
        return Compare(argLhs, storedRhs) < 0;
      case LogicalOperators::LessThanOrEqual:
        return Compare(argLhs, storedRhs) < 0 || Same(argLhs, storedRhs);
      case LogicalOperators::Equal:
        return Same(argLhs, storedRhs);
      case LogicalOperators::NotEqual:
        return !Same(argLhs, storedRhs);
      case LogicalOperators::GreaterThanOrEqual:
        return Compare(argLhs, storedRhs) > 0 || Same(argLhs, storedRhs);
      case LogicalOperators::GreaterThan:
        return Compare(argLhs, storedRhs) > 0;
    }
    return false;
  }

  LogicalOperators logicOp = LogicalOperators::LessThan;
  T storedRhs{};

 private:
  static bool IsNaN(const T& v) {
    if constexpr (std::is_floating_point_v<T>) {
      return v != v;
    } else {
      return false;
    }
  }
  static int Compare(const T& a, const T& b) {
    if (IsNaN(a)) return IsNaN(b) ? 0 : -1;
    if (IsNaN(b)) return 1;
    if (a < b) return -1;
    if (b < a) return 1;
    return 0;
  }
  static bool Same(const T& a, const T& b) { return (IsNaN(a) && IsNaN(b)) || a == b; }
};

}  // namespace KVX
