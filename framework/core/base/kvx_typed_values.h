// The framework's generic values with their type arguments fixed: integer pairs, integer and
// float comparisons and typed grids.
#pragma once

#include <cstdint>

#include "framework/core/kvx_2d_array.h"
#include "framework/core/kvx_logic_operator_base.h"
#include "framework/core/kvx_tuple.h"

namespace KVX {

class KVXIntTuple : public KVXTuple<int32_t, int32_t> {
 public:
  KVXIntTuple() = default;
  KVXIntTuple(int argNum1, int argNum2) : KVXTuple(argNum1, argNum2) {}
};

class KVXLogicOperatorInt : public KVXLogicOperatorBase<int32_t> {
 public:
  KVXLogicOperatorInt() = default;
};

class KVXLogicOperatorFloat : public KVXLogicOperatorBase<float> {
 public:
  KVXLogicOperatorFloat() = default;
};

class KVX2DBoolArray : public KVX2DArray<bool> {
 public:
  KVX2DBoolArray() = default;
  KVX2DBoolArray(int argArrayWidth, int argArrayHeight)
      : KVX2DArray(argArrayWidth, argArrayHeight) {}
  KVX2DBoolArray(const KVX2DBoolArray& argCopy) = default;
};

class KVX2DFloatArray : public KVX2DArray<float> {
 public:
  KVX2DFloatArray() = default;
  KVX2DFloatArray(int argArrayWidth, int argArrayHeight)
      : KVX2DArray(argArrayWidth, argArrayHeight) {}
  KVX2DFloatArray(const KVX2DFloatArray& argCopy) = default;
};

class KVX2DIntArray : public KVX2DArray<int32_t> {
 public:
  KVX2DIntArray() = default;
  KVX2DIntArray(int argArrayWidth, int argArrayHeight)
      : KVX2DArray(argArrayWidth, argArrayHeight) {}
  KVX2DIntArray(const KVX2DIntArray& argCopy) = default;

  // By cell count first, then by the first differing cell in storage order; width and
  // height are not compared on their own.
  int CompareTo(const KVX2DIntArray& argOtherArray) const {
    const auto& mine = GetData();
    const auto& theirs = argOtherArray.GetData();
    if (mine.size() != theirs.size()) return mine.size() < theirs.size() ? -1 : 1;
    for (std::size_t i = 0; i < mine.size(); ++i) {
      if (mine[i] != theirs[i]) return mine[i] < theirs[i] ? -1 : 1;
    }
    return 0;
  }
};

}  // namespace KVX
