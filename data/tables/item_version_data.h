// The data sets the game server keeps versions of, saved locally so that only changes are
// asked for: the item catalogue (indexed by inventory slot, with each slot's default item),
// the terms of use and the privacy policy.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/version_containers.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "net/protocol/account_records.h"

namespace Corvel::Data {

RT_ENUM(ItemUnlockType, int32_t, (Default, 0)(VIP, 1)(ACHIEVE, 2)(SEASONAL, 3))

struct Data_Item_Version : Data_Base_Version<rt::NList<Shared::Base_Metadata_Item>> {
  using Data_Base_Version::Data_Base_Version;

  template <class V>
  static void Describe(V& v) {
    using R = Data_Item_Version;
    v.Type(rt::RecordType("Corvel.Data.Data_Item_Version"));
    v.Member(rt::Field("Version", &R::Version).Key(0));
    v.Member(rt::Field("Data", &R::Data).Key(1));
  }
};

struct Data_Policy_Version : Data_Base_Version<rt::NStr> {
  using Data_Base_Version::Data_Base_Version;

  template <class V>
  static void Describe(V& v) {
    using R = Data_Policy_Version;
    v.Type(rt::RecordType("Corvel.Data.Data_Policy_Version"));
    v.Member(rt::Field("Version", &R::Version).Key(0));
    v.Member(rt::Field("Data", &R::Data).Key(1));
  }
};

class IItemData {
 public:
  virtual ~IItemData() = default;
  virtual int32_t Id() const = 0;
  virtual Shared::ITEM_TYPE Type() const = 0;
  virtual Shared::INVENTORY Slot() const = 0;
  virtual bool Stackable() const = 0;
  virtual bool IsDefault() const = 0;
  virtual int32_t Order() const = 0;
};

// One catalogue entry with its unlock conditions, sharing the saved entry.
class ItemData final : public IItemData {
 public:
  using UnlockCondition = std::pair<ItemUnlockType, rt::NStr>;

  explicit ItemData(std::shared_ptr<const Shared::Base_Metadata_Item> baseData);

  int32_t Id() const override { return _baseData->item_id; }
  Shared::ITEM_TYPE Type() const override { return _baseData->item_type; }
  Shared::INVENTORY Slot() const override { return _baseData->inventory_slot; }
  bool Stackable() const override { return _baseData->stackable > 0; }
  bool IsDefault() const override { return _baseData->default_item > 0; }
  bool IsActive() const { return _baseData->is_active > 0; }
  int32_t Order() const override { return _baseData->display_order; }
  // From get_loc ("VIP:3,ACHIEVE:12"); (Default, null) when none reads.
  const std::vector<UnlockCondition>& UnlockConditions() const { return _unlockConditions; }
  // "Item_<slot>_<id>".
  const std::string& ToString() const;
  const Shared::Base_Metadata_Item& BaseData() const { return *_baseData; }

  int32_t DataKey() const { return Id(); }

 private:
  void ApplyUnlockCondition();

  std::shared_ptr<const Shared::Base_Metadata_Item> _baseData;
  std::vector<UnlockCondition> _unlockConditions;
  mutable std::string _objectName;
};

class Container_Item_Data
    : public Container_Base_Version_Data<int32_t, ItemData, rt::NList<Shared::Base_Metadata_Item>,
                                         Data_Item_Version> {
 public:
  using Slot = rt::Dictionary<int32_t, std::shared_ptr<ItemData>>;

  // The active items of the slot (live); null when the catalogue has no item of that slot.
  const Slot* GetInventory(Shared::INVENTORY slot) const { return _inventory.Find(slot); }
  // The flagged item with the smallest id, or null.
  std::shared_ptr<ItemData> GetDefaultItem(Shared::INVENTORY slot) const;

 protected:
  std::string FileName() const override { return "Container_Item_Data"; }
  std::optional<Data_Item_Version> ReadSaved(const std::string& fileName) const override;
  void WriteSaved(const std::string& fileName, const Data_Item_Version& copy) const override;
  // A null list changes nothing; an id listed twice keeps its first entry (logged).
  void ReloadContainer(const rt::NList<Shared::Base_Metadata_Item>& dataObject) override;
  void OnAddData(const int32_t& key, const Record& value) override;

 private:
  rt::Dictionary<Shared::INVENTORY, Slot> _inventory;
  rt::Dictionary<Shared::INVENTORY, std::shared_ptr<ItemData>> _defaultDataContainer;
};

class Container_TOU_Data : public Container_Base_Version_Data<rt::NStr, Data_Policy_Version> {
 protected:
  std::string FileName() const override { return "Container_TOU_Data"; }
  std::optional<Data_Policy_Version> ReadSaved(const std::string& fileName) const override;
  void WriteSaved(const std::string& fileName, const Data_Policy_Version& copy) const override;
};

class Container_PP_Data : public Container_Base_Version_Data<rt::NStr, Data_Policy_Version> {
 protected:
  std::string FileName() const override { return "Container_PP_Data"; }
  std::optional<Data_Policy_Version> ReadSaved(const std::string& fileName) const override;
  void WriteSaved(const std::string& fileName, const Data_Policy_Version& copy) const override;
};

}  // namespace Corvel::Data
