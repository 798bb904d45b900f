// A key paired with a value computed afresh on every read, through a stored callable (the
// device and app details attached to support requests are described with such pairs).
#pragma once

#include <functional>
#include <utility>

#include "engine/runtime/box.h"

namespace KVX {

// A pair seen through loosely typed (boxed) values.
class KVXIKeyValuePair {
 public:
  virtual ~KVXIKeyValuePair() = default;
  virtual rt::Box key() const = 0;
  virtual rt::Box value() const = 0;
};

template <class KeyType, class ValueType>
class KVXDynamicKeyValuePair : public KVXIKeyValuePair {
 public:
  using Getter = std::function<ValueType()>;

  KVXDynamicKeyValuePair(KeyType argKey, Getter argGetter)
      : key_(std::move(argKey)), dynamicValueGetter(std::move(argGetter)) {}

  const KeyType& Key() const { return key_; }
  // The getter's result now; the default value of ValueType without a getter. Nothing is
  // cached; a failing getter's failure reaches the reader.
  ValueType Value() const { return dynamicValueGetter ? dynamicValueGetter() : ValueType{}; }

  rt::Box key() const override { return Boxed(key_); }
  rt::Box value() const override { return Boxed(Value()); }

  // The pair of the key and the value computed now.
  explicit operator std::pair<KeyType, ValueType>() const { return {key_, Value()}; }

 private:
  // An absent value boxes as null, as a null reference does.
  template <class X>
  static rt::Box Boxed(const X& x) {
    if constexpr (requires { x.IsNull(); }) {
      if (x.IsNull()) return rt::Box();
    }
    return rt::Box(x);
  }

  KeyType key_;

 public:
  Getter dynamicValueGetter;
};

}  // namespace KVX
