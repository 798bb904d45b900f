// An info record: one server record, shared with the answer it came from, and the field of
// it that keys the record in its container.
#pragma once

#include <memory>
#include <utility>

#include "data/tables/table_containers.h"
#include "engine/runtime/ref.h"

namespace Corvel::Data {

template <class TKey, class TRecord, class TInfo>
class InfoBase : public IDataKey<TKey> {
 public:
  using Record = TRecord;

  TKey DataKey() const final { return Key(); }
  // The record's key field; an info without a record is never stored.
  virtual TKey Key() const = 0;

  // Held by reference: a change made through the info is a change of the answer's record.
  const rt::Ref<TRecord>& Value() const { return _value; }
  virtual void SetValue(rt::Ref<TRecord> value) { _value = std::move(value); }

  // A new info wrapping source; none for an absent source.
  static std::shared_ptr<TInfo> Create(rt::Ref<TRecord> source) {
    if (!source) return nullptr;
    auto info = std::make_shared<TInfo>();
    info->SetValue(std::move(source));
    return info;
  }

 private:
  rt::Ref<TRecord> _value;
};

}  // namespace Corvel::Data
