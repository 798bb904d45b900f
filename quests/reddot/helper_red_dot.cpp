#include "quests/reddot/helper_red_dot.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/items/item_helper.h"
#include "foundation/util/foundation_ports.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/tables/manager_version_data.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "quests/reddot/manager_red_dot.h"

namespace Corvel::RedDot {

const rt::DateTime Helper_Red_Dot::DefaultTime = rt::DateTime();

void Helper_Red_Dot::Init() {
  _saveData.Reset();
  Manager_Red_Dot::Instance()->Clear();
}

void Helper_Red_Dot::SetOff(std::string_view path, bool ignore) {
  if (path.empty()) return;
  Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::NONE, 0, ignore);
}

void Helper_Red_Dot::SetDot(std::string_view path, bool isOn, bool ignore) {
  if (path.empty()) return;
  if (isOn) {
    Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::DOT, 0, ignore);
  } else {
    Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::NONE, 0, false);
  }
}

void Helper_Red_Dot::SetCount(std::string_view path, int32_t count, bool ignore) {
  if (path.empty()) return;
  if (count >= 1) {
    Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::COUNT, count, ignore);
  } else {
    Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::NONE, 0, false);
  }
}

void Helper_Red_Dot::Reload() {
  Manager_Red_Dot::Instance()->Clear();
  _saveData.Load(Corvel::Util::FoundationPorts::AccountUlid());
  // A copy: the writes notify views, which may ask the helper again.
  std::vector<Corvel::RedDot::SaveData> entries;
  for (const auto& entry : _saveData.Entries()) entries.push_back(entry.second);
  for (const Corvel::RedDot::SaveData& entry : entries) {
    const bool spent = entry.Type == eRedDotType::COUNT && entry.Value <= 0;
    if (spent) {
      Manager_Red_Dot::Instance()->SetNode(entry.Path, eRedDotType::NONE, 0, entry.Ignore);
    } else {
      Manager_Red_Dot::Instance()->SetNode(entry.Path, entry.Type, entry.Value, entry.Ignore);
    }
  }
}

void Helper_Red_Dot::SetChangeItem(int32_t itemId, int32_t value) {
  const std::string path = GetItemNewPath(itemId);
  if (path.empty()) return;
  const std::shared_ptr<Data::ItemInfo> held = Item::ItemHelper::GetUserItemInfo(itemId);
  if (held == nullptr || held->IsEmpty()) {
    SetOff(path, false);
    _saveData.RemoveData(path);
    return;
  }
  const int32_t count = std::max(0, GetCount(path) + value);
  SetCount(path, count, false);
  const rt::DateTime now = Corvel::Util::FoundationPorts::CurrentServerTime();
  _saveData.UpdateData(path, eRedDotType::COUNT, count, now.AddMilliseconds(now.Millisecond()));
}

int32_t Helper_Red_Dot::GetCount(std::string_view path) const {
  if (path.empty()) return 0;
  const TreeNode* node = Manager_Red_Dot::Instance()->GetTreeNode(path);
  return node != nullptr ? node->Record().count : 0;
}

std::string Helper_Red_Dot::GetItemNewPath(int32_t itemId) {
  if (!Data::Manager_Version_Data::IsValidInstance()) return {};
  const auto& items = Data::Manager_Version_Data::Instance().Container_Item_Data();
  if (!items) return {};
  const std::shared_ptr<Data::ItemData> itemData = items->GetData(itemId);
  return GetItemNewPath(itemData.get());
}

std::string Helper_Red_Dot::GetItemNewPath(const Data::ItemData* itemData) {
  if (itemData == nullptr) return {};
  switch (itemData->Slot()) {
    case Shared::INVENTORY::AVATAR:
    case Shared::INVENTORY::BACKGROUND:
    case Shared::INVENTORY::BORDER:
      return rt::Format(Path::ITEM_NEW_DECO, rt::ToString(itemData->Slot()), itemData->Id());
    case Shared::INVENTORY::CEREMONY:
    case Shared::INVENTORY::CEREMONY_SPECIAL:
      return rt::Format(Path::ITEM_NEW_CEREMONY, rt::ToString(itemData->Slot()), itemData->Id());
    default:
      return {};
  }
}

std::string Helper_Red_Dot::GetInventoryRoot(Shared::INVENTORY slot) {
  switch (slot) {
    case Shared::INVENTORY::AVATAR:
    case Shared::INVENTORY::BACKGROUND:
    case Shared::INVENTORY::BORDER:
      return rt::Format("{0}/{1}", Path::ITEM_NEW_DECO_ROOT, rt::ToString(slot));
    case Shared::INVENTORY::CEREMONY:
    case Shared::INVENTORY::CEREMONY_SPECIAL:
      return rt::Format("{0}/{1}", Path::ITEM_NEW_CEREMONY_ROOT, rt::ToString(slot));
    default:
      return {};
  }
}

int32_t Helper_Red_Dot::GetRedDotChild(std::string_view rootPath) const {
  if (rootPath.empty()) return 0;
  const TreeNode* node = Manager_Red_Dot::Instance()->GetTreeNode(rootPath);
  if (node == nullptr) return 0;
  int32_t lit = 0;
  for (const auto& child : node->Children()) {
    if (child->Record().IsSet()) ++lit;
  }
  return lit;
}

int32_t Helper_Red_Dot::GetInventoryRedDotCount(Shared::INVENTORY slot) const {
  return GetRedDotChild(GetInventoryRoot(slot));
}

void Helper_Red_Dot::SetInventoryClear(Shared::INVENTORY slot) {
  const std::string root = GetInventoryRoot(slot);
  if (root.empty()) return;
  Manager_Red_Dot::Instance()->SetChildClear(root);
  _saveData.ClearData(root);
}

rt::DateTime Helper_Red_Dot::GetItemRedDotTime(const Data::ItemData* itemData) const {
  const std::string path = GetItemNewPath(itemData);
  if (path.empty()) return DefaultTime;
  const Corvel::RedDot::SaveData* saved = _saveData.GetData(path);
  return saved != nullptr ? saved->SaveTime : DefaultTime;
}

int32_t Helper_Red_Dot::GetRedDot(Shared::RedDotType type) {
  const auto& dots = Data::Manager_Client_Info::Instance().Container_Red_Dot_Info();
  return dots ? dots->GetRedDot(type) : 0;
}

bool Helper_Red_Dot::IsEnabledRedDot(Shared::RedDotType type) { return GetRedDot(type) > 0; }

void Helper_Red_Dot::ClearRedDot(Shared::RedDotType type) {
  const auto dots = Data::Manager_Client_Info::Instance().Container_Red_Dot_Info();
  if (!dots || !dots->GetData(type)) return;
  // The container takes a list as every red dot there is: the others are given back as they
  // are, and the cleared one is told with 0 and dropped.
  std::vector<Shared::RedDotInfo> kept;
  for (Shared::RedDotType other : rt::GetValues<Shared::RedDotType>()) {
    if (other == type) continue;
    if (const auto stored = dots->GetData(other)) kept.push_back(*stored);
  }
  dots->Apply(kept);
}

}  // namespace Corvel::RedDot
