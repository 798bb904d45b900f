// A dictionary the engine's serializer can persist: before a save it copies its entries into
// two parallel lists, which are its whole persisted form, and after a load it rebuilds itself
// from them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"

namespace KVX::Common {

template <class K, class V>
class KVXSerializedDictionary : public rt::Dictionary<K, V> {
 public:
  KVXSerializedDictionary() = default;

  // The engine's before-save step: the lists take the entries in enumeration order.
  void OnBeforeSerialize() {
    _keysList.clear();
    _valuesList.clear();
    for (const auto& entry : *this) {
      _keysList.push_back(entry.first);
      _valuesList.push_back(entry.second);
    }
  }

  // The engine's after-load step: the entries are rebuilt from the lists, which stay. A key
  // listed twice raises the dictionary's duplicate-key failure and fewer values than keys an
  // out-of-range failure, each after the entries before it were added.
  void OnAfterDeserialize() {
    this->Clear();
    for (std::size_t i = 0; i < _keysList.size(); ++i) {
      if (i >= _valuesList.size()) {
        throw rt::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the "
            "collection. (Parameter 'index')");
      }
      this->Add(_keysList[i], _valuesList[i]);
    }
  }

  template <class Visitor>
  static void Describe(Visitor& v) {
    v.Type(rt::RecordType("KVX.Common.KVXSerializedDictionary`2"));
    v.Member(rt::Field("_keysList", &KVXSerializedDictionary::_keysList)
                 .Protected()
                 .Marker("SerializeField"));
    v.Member(rt::Field("_valuesList", &KVXSerializedDictionary::_valuesList)
                 .Protected()
                 .Marker("SerializeField"));
  }

 protected:
  std::vector<K> _keysList;
  std::vector<V> _valuesList;
};

}  // namespace KVX::Common
