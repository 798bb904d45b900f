// List helpers of the rules. The shuffle's call order and swap partner are fixed, so the same
// draws give the same order everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"

namespace Corvel::GameLogic {

class Util {
 public:
  Util() = delete;

  // For k = n down to 1: j = random(0, k), then swap the elements at 0 and j. Each step calls
  // random once (callers draw one pack value per step).
  template <class T, class Random>
  static void Shuffle(std::vector<T>& list, Random&& random) {
    for (std::size_t k = list.size(); k >= 1; --k) {
      const int32_t j = random(0, static_cast<int32_t>(k));
      Swap(list, 0, j);
    }
  }

  // Throws rt::ArgumentOutOfRangeException for an index outside the list.
  template <class T>
  static void Swap(std::vector<T>& list, int32_t i, int32_t j) {
    CheckIndex(list.size(), i);
    CheckIndex(list.size(), j);
    T saved = std::move(list[static_cast<std::size_t>(i)]);
    list[static_cast<std::size_t>(i)] = std::move(list[static_cast<std::size_t>(j)]);
    list[static_cast<std::size_t>(j)] = std::move(saved);
  }

 private:
  static void CheckIndex(std::size_t size, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
      throw rt::ArgumentOutOfRangeException(
          "Index was out of range. Must be non-negative and less than the size of the collection. "
          "(Parameter 'index')");
    }
  }
};

}  // namespace Corvel::GameLogic
