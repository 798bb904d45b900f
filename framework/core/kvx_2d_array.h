// A grid of cells stored row after row: cell (x, y) is data[x + y * width].
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/exception.h"

namespace KVX {

template <class T>
class KVX2DArray {
 public:
  // No cells; for the persisted form, which supplies them.
  KVX2DArray() = default;
  KVX2DArray(int argArrayWidth, int argArrayHeight)
      : _width(argArrayWidth),
        _height(argArrayHeight),
        data(static_cast<std::size_t>(argArrayWidth) * static_cast<std::size_t>(argArrayHeight)) {}
  KVX2DArray(const KVX2DArray& argCopy) : _width(argCopy._width), _height(argCopy._height) {
    CopyArrayData(*this, argCopy);
  }
  KVX2DArray& operator=(const KVX2DArray&) = default;

  int width() const { return _width; }
  int height() const { return _height; }

  // rt::IndexOutOfRangeException outside the grid (nothing is written).
  T Get(int argX, int argY) const { return data[Index(argX, argY)]; }
  void Set(int argX, int argY, T value) { data[Index(argX, argY)] = std::move(value); }

  void FillArrayWithValue(const T& argValue) {
    for (auto&& cell : data) cell = argValue;
  }
  T SafeGetOrDefault(int argX, int argY, T argDefaultValue) const {
    if (!Inside(argX, argY)) return argDefaultValue;
    return data[static_cast<std::size_t>(argX + argY * _width)];
  }
  // Cells equal to the value under T's own equality (a NaN float counts as equal to NaN).
  int GetValueCount(const T& argValue) const {
    int count = 0;
    for (const auto& cell : data) {
      if (SameValue(cell, argValue)) ++count;
    }
    return count;
  }
  // The cell array itself.
  std::vector<T>& GetData() { return data; }
  const std::vector<T>& GetData() const { return data; }
  // Replaces the cells only when newData has as many; otherwise silently nothing.
  void SetData(const std::vector<T>& newData) {
    if (newData.size() == data.size()) data = newData;
  }
  static void CopyArrayData(KVX2DArray& copyTo, const KVX2DArray& copyFrom) {
    if (copyTo.data.size() != copyFrom.data.size()) copyTo.data.resize(copyFrom.data.size());
    copyTo._width = copyFrom._width;
    copyTo._height = copyFrom._height;
    for (std::size_t i = 0; i < copyFrom.data.size(); ++i) copyTo.data[i] = copyFrom.data[i];
  }

  int32_t _width = 0;
  int32_t _height = 0;
  std::vector<T> data;

 private:
  bool Inside(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
  std::size_t Index(int x, int y) const {
    if (!Inside(x, y) || static_cast<std::size_t>(x + y * _width) >= data.size()) {
      throw rt::IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    return static_cast<std::size_t>(x + y * _width);
  }
  static bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      if (a != a && b != b) return true;
    }
    return a == b;
  }
};

}  // namespace KVX
