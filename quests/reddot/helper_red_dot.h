// Turns the client's data into red-dot badges and answers the badge questions of other
// screens: writing a path as a dot or a count, reading a count, the item badge paths, the
// new-item badges of an inventory slot and the time an item's badge was saved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/item_version_data.h"
#include "engine/runtime/date_time.h"
#include "foundation/core/singleton_mono.h"
#include "net/protocol/account_records.h"
#include "net/protocol/base_response.h"
#include "quests/reddot/data_red_dot_save.h"

namespace Corvel::RedDot {

class Helper_Red_Dot : public ::Util::Runtime::SingletonMono<Helper_Red_Dot> {
 public:
  // The time of an item that never had a saved badge: tick 0.
  static const rt::DateTime DefaultTime;

  // A new session's badges: the saved badge data of the account before is forgotten and every
  // badge of the tree is switched off (the nodes and their Ignore flags stay). Sign-in and
  // logout call it.
  void Init();

  // All do nothing for an empty path.
  void SetOff(std::string_view path, bool ignore);
  void SetDot(std::string_view path, bool isOn, bool ignore);
  // A count below 1 switches the badge off.
  void SetCount(std::string_view path, int32_t count, bool ignore);
  // The node's own count; 0 for an empty path or a node that does not exist.
  int32_t GetCount(std::string_view path) const;

  // "RedDotRoot/Item/New/Deco/{slot}/{id}" for avatars, backgrounds and borders,
  // "RedDotRoot/Item/New/Ceremony/{slot}/{id}" for ceremonies; empty for an unknown item.
  static std::string GetItemNewPath(int32_t itemId);
  static std::string GetItemNewPath(const Data::ItemData* itemData);
  // The family root and the slot's name; empty for MAX and other values.
  static std::string GetInventoryRoot(Shared::INVENTORY slot);
  // How many direct children of the node carry a badge, whatever their Ignore.
  int32_t GetRedDotChild(std::string_view rootPath) const;
  // How many items of the slot carry a new-item badge.
  int32_t GetInventoryRedDotCount(Shared::INVENTORY slot) const;
  // Every item badge of the slot off, and their saved entries forgotten.
  void SetInventoryClear(Shared::INVENTORY slot);
  // When the item's badge was saved; DefaultTime without item, path or saved entry.
  rt::DateTime GetItemRedDotTime(const Data::ItemData* itemData) const;

  // The signed-in account's badges back from its save: every badge of the tree off, the save
  // of the account's id loaded, and each saved entry written into the tree. An entry whose
  // count went to 0 is written off (its entry and time stay), so a badge the player has seen
  // does not return after a restart.
  void Reload();
  // A change of an item's holding by a signed value: no longer held switches its badge off
  // and forgets its entry; otherwise the badge's count moves by the value (not below 0) and
  // is stored with the server time.
  void SetChangeItem(int32_t itemId, int32_t value);

  Data_Red_Dot_Save& SaveData() { return _saveData; }

 private:
  Data_Red_Dot_Save _saveData;

 public:
  // The server's red dots, as the client data holds them: the value of a type (0 when none
  // is stored), whether it is on (a value above 0), and switching one type off locally.
  static int32_t GetRedDot(Shared::RedDotType type);
  static bool IsEnabledRedDot(Shared::RedDotType type);
  static void ClearRedDot(Shared::RedDotType type);
};

}  // namespace Corvel::RedDot
