/*
 * Turns the item list into an indexed catalogue and ties the versioned containers to their local
 * message-pack saves. A reload wraps each entry in an ItemData, which parses its unlock conditions
 * as it is built, and hands it to the base container; OnAddData then files it under its slot and
 * updates that slot's default item. Both indexes share the items with the base container, so they
 * are cleared together with it before refilling. The policy containers need only their typed reads
 * and writes here.
 */
#include "data/tables/item_version_data.h"

#include "data/client/info_user_local.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "foundation/save/message_pack_save.h"

namespace Corvel::Data {
namespace item_version_data_detail {

template <class T>
std::optional<T> Read(const std::string& fileName) {
  return Save_Message_Pack_Local::Instance().Load<T>(fileName, "", false);
}

template <class T>
void Write(const std::string& fileName, const T& copy) {
  Save_Message_Pack_Local::Instance().Save(fileName, copy, "", false);
}

// Empty pieces are kept and an empty text gives one empty piece, so the result has at least one
// element and callers may read the first unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace item_version_data_detail

// The build type is part of the name, so each build type has its own save.
std::string version_data_detail::SaveFileName(const std::string& fileName) {
  return rt::Format("{0}_{1}", fileName, Info_User_Local::BuildType());
}

ItemData::ItemData(std::shared_ptr<const Shared::Base_Metadata_Item> baseData)
    : _baseData(std::move(baseData)) {
  ApplyUnlockCondition();
}

// "VIP:3,SEASONAL" gives (VIP, "3") and (SEASONAL, null): a part without a colon has no value.
// Parts whose type does not read are skipped, and anything after a second colon is ignored.
void ItemData::ApplyUnlockCondition() {
  _unlockConditions.clear();
  const std::string& loc = _baseData->get_loc.Value();
  if (!loc.empty()) {
    for (const std::string& part : item_version_data_detail::Split(loc, ',')) {
      const std::vector<std::string> pieces = item_version_data_detail::Split(part, ':');
      ItemUnlockType type{};
      // One member name or number, in its exact letter case.
      if (pieces[0].empty() || pieces[0].find(',') != std::string::npos ||
          !rt::TryParse(pieces[0], type, false))
        continue;
      _unlockConditions.emplace_back(type, pieces.size() > 1 ? rt::NStr(pieces[1]) : rt::NStr());
    }
  }
  // Keeps the list from ever being empty, also when get_loc has text but no part of it reads.
  if (_unlockConditions.empty())
    _unlockConditions.emplace_back(ItemUnlockType::Default, rt::NStr());
}

const std::string& ItemData::ToString() const {
  // Built on the first call and kept, which is why the name is mutable.
  if (_objectName.empty()) _objectName = rt::Format("Item_{0}_{1}", rt::ToString(Slot()), Id());
  return _objectName;
}

std::shared_ptr<ItemData> Container_Item_Data::GetDefaultItem(Shared::INVENTORY slot) const {
  const std::shared_ptr<ItemData>* found = _defaultDataContainer.Find(slot);
  return found ? *found : nullptr;
}

std::optional<Data_Item_Version> Container_Item_Data::ReadSaved(const std::string& fileName) const {
  return item_version_data_detail::Read<Data_Item_Version>(fileName);
}

void Container_Item_Data::WriteSaved(const std::string& fileName,
                                     const Data_Item_Version& copy) const {
  item_version_data_detail::Write(fileName, copy);
}

void Container_Item_Data::ReloadContainer(const rt::NList<Shared::Base_Metadata_Item>& dataObject) {
  // Null differs from an empty list: null keeps the present catalogue, while an empty list clears
  // it.
  if (dataObject.IsNull()) return;
  Clear();
  _inventory.Clear();
  _defaultDataContainer.Clear();
  // A repeated id fails in Add and is logged there; its slot and default indexes are only
  // built for the entry that went in (OnAddData).
  for (const Shared::Base_Metadata_Item& entry : dataObject.Items()) {
    // The entry is copied into shared ownership, so the item does not depend on the list after the
    // reload.
    AddData(std::make_shared<ItemData>(std::make_shared<const Shared::Base_Metadata_Item>(entry)));
  }
}

void Container_Item_Data::OnAddData(const int32_t& /*key*/, const Record& item) {
  Slot* slot = _inventory.Find(item->Slot());
  // The slot is created before the active check, so a slot with only inactive items has an empty
  // dictionary rather than none.
  if (slot == nullptr) {
    _inventory.Add(item->Slot(), Slot());
    // Looked up again to get the stored dictionary, since the one passed to Add was a temporary.
    slot = _inventory.Find(item->Slot());
  }
  if (item->IsActive()) slot->Set(item->Id(), item);
  // The default does not depend on the active flag: an inactive item can be its slot's default
  // without being in the inventory. For flagged ids 30, 12 and 20 in that order, 30 is set first,
  // 12 replaces it and 20 is passed over.
  if (item->BaseData().default_item >= 1) {
    const std::shared_ptr<ItemData>* current = _defaultDataContainer.Find(item->Slot());
    if (current == nullptr || (*current)->Id() >= item->Id())
      _defaultDataContainer.Set(item->Slot(), item);
  }
}

std::optional<Data_Policy_Version> Container_TOU_Data::ReadSaved(
    const std::string& fileName) const {
  return item_version_data_detail::Read<Data_Policy_Version>(fileName);
}
void Container_TOU_Data::WriteSaved(const std::string& fileName,
                                    const Data_Policy_Version& copy) const {
  item_version_data_detail::Write(fileName, copy);
}
std::optional<Data_Policy_Version> Container_PP_Data::ReadSaved(const std::string& fileName) const {
  return item_version_data_detail::Read<Data_Policy_Version>(fileName);
}
void Container_PP_Data::WriteSaved(const std::string& fileName,
                                   const Data_Policy_Version& copy) const {
  item_version_data_detail::Write(fileName, copy);
}

}  // namespace Corvel::Data
