// A pair of bounds set in screen objects' settings, with comparisons made relative to the
// direction from Min to Max: a range from 10 to 0 treats 0 as its upper end. A range with
// equal bounds has no direction, so every comparison with it gives 0.
#pragma once

#include <cmath>
#include <type_traits>

#include "engine/core/random.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/exception.h"

namespace Corvel::Util {

namespace range_detail {

// The managed CompareTo: -1, 0 or +1; for floating values NaN sorts below every number and
// equals itself.
template <class T>
int Compare(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    const bool a_nan = std::isnan(a);
    const bool b_nan = std::isnan(b);
    if (a_nan || b_nan) return a_nan == b_nan ? 0 : (a_nan ? -1 : 1);
  }
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

}  // namespace range_detail

template <class T>
class Range {
 public:
  Range() = default;
  Range(T min, T max) : m_Min(min), m_Max(max) {}
  virtual ~Range() = default;

  const T& Min() const { return m_Min; }
  const T& Max() const { return m_Max; }

  int Sign() const { return range_detail::Compare(m_Max, m_Min); }
  int CompareToMax(const T& value) const { return range_detail::Compare(value, m_Max) * Sign(); }
  int CompareToMin(const T& value) const { return range_detail::Compare(value, m_Min) * Sign(); }

  bool IsGreaterThanOrEqualToMin(const T& value) const { return CompareToMin(value) >= 0; }
  bool IsGreaterThanMin(const T& value) const { return CompareToMin(value) > 0; }
  bool IsLessThanOrEqualToMax(const T& value) const { return CompareToMax(value) <= 0; }
  bool IsLessThanMax(const T& value) const { return CompareToMax(value) < 0; }

  bool Contains(const T& value) const {
    return IsGreaterThanOrEqualToMin(value) && IsLessThanOrEqualToMax(value);
  }
  bool ContainsExclude(const T& value) const {
    return IsGreaterThanMin(value) && IsLessThanMax(value);
  }
  bool ContainsExcludeMin(const T& value) const {
    return IsGreaterThanMin(value) && IsLessThanOrEqualToMax(value);
  }
  bool ContainsExcludeMax(const T& value) const {
    return IsGreaterThanOrEqualToMin(value) && IsLessThanMax(value);
  }
  bool IsOutOfMax(const T& value) const { return !IsLessThanOrEqualToMax(value); }
  bool IsOutOfMaxInclude(const T& value) const { return !IsLessThanMax(value); }
  bool IsOutOfMin(const T& value) const { return !IsGreaterThanOrEqualToMin(value); }
  bool IsOutOfMinInclude(const T& value) const { return !IsGreaterThanMin(value); }

  // Only the float and int ranges can pick a value.
  virtual T Random() const {
    throw rt::NotSupportedException("Specified method is not supported.");
  }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Util.Range`1").Marker("Serializable"));
    v.Member(rt::Field("m_Min", &Range::m_Min).Private().Marker("SerializeField"));
    v.Member(rt::Field("m_Max", &Range::m_Max).Private().Marker("SerializeField"));
  }

 private:
  T m_Min{};
  T m_Max{};
};

class FloatRange : public Range<float> {
 public:
  FloatRange() = default;
  FloatRange(float min, float max) : Range<float>(min, max) {}
  // Uniform between Min and Max, both included.
  float Random() const override { return eng::Random::Range(Min(), Max()); }
};

class IntRange : public Range<int> {
 public:
  IntRange() = default;
  IntRange(int min, int max) : Range<int>(min, max) {}
  // Uniform from Min (included) to Max (excluded).
  int Random() const override { return eng::Random::Range(Min(), Max()); }
};

}  // namespace Corvel::Util
