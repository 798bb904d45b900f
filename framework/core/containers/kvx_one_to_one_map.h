// A two-way map: each first value has exactly one second value and each second value one
// first value, with constant-time lookups both ways (two mirrored dictionaries).
//
// Visits (ExecuteOn..., FillWith...) follow the enumeration order of the dictionary they walk.
// An action that changes the map makes the visit fail at its next step with
// rt::InvalidOperationException "Collection was modified; enumeration operation may not
// execute.". Null first or second values (pointer types) raise rt::ArgumentNullException.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/runtime/dictionary.h"

namespace KVX {

template <class T, class U>
class KVXOneToOneMap {
 public:
  KVXOneToOneMap() = default;

  int Count() const { return firstToSecond.Count(); }

  // False, with nothing changed, when either value is already paired.
  bool Add(const T& argFirst, const U& argSecond) {
    if (firstToSecond.ContainsKey(argFirst)) return false;
    if (secondToFirst.ContainsKey(argSecond)) return false;
    firstToSecond.Add(argFirst, argSecond);
    secondToFirst.Add(argSecond, argFirst);
    return true;
  }
  bool ContainsFirst(const T& argFirst) const { return firstToSecond.ContainsKey(argFirst); }
  bool ContainsSecond(const U& argSecond) const { return secondToFirst.ContainsKey(argSecond); }

  // The paired value, or the empty value of its type when there is none.
  void GetSecond(const T& argFirst, U& outSecond) const {
    outSecond = firstToSecond.GetValueOrDefault(argFirst);
  }
  void GetFirst(const U& argSecond, T& outFirst) const {
    outFirst = secondToFirst.GetValueOrDefault(argSecond);
  }

  // rt::KeyNotFoundException, with the map unchanged, for a value that is not paired.
  void RemoveSecond(const U& argSecond) {
    const T first = secondToFirst.Get(argSecond);
    secondToFirst.Remove(argSecond);
    firstToSecond.Remove(first);
  }
  void RemoveFirst(const T& argA) {
    const U second = firstToSecond.Get(argA);
    firstToSecond.Remove(argA);
    secondToFirst.Remove(second);
  }
  void Clear() {
    firstToSecond.Clear();
    secondToFirst.Clear();
  }

  void ExecuteOnEachFirst(const std::function<void(const T&)>& argDelegateToExecute) const {
    for (const T& first : firstToSecond.Keys()) argDelegateToExecute(first);
  }
  void ExecuteOnEachSecond(const std::function<void(const U&)>& argDelegateToExecute) const {
    for (const U& second : secondToFirst.Keys()) argDelegateToExecute(second);
  }
  // Appends, keeping what the list held.
  void FillWithFirsts(std::vector<T>& argToFill) const {
    for (const T& first : firstToSecond.Keys()) argToFill.push_back(first);
  }
  void FillWithSeconds(std::vector<U>& argToFill) const {
    for (const U& second : secondToFirst.Keys()) argToFill.push_back(second);
  }

 private:
  rt::Dictionary<T, U> firstToSecond;
  rt::Dictionary<U, T> secondToFirst;
};

}  // namespace KVX
