// The ceremony road: a guest whose profile shows the ceremony "Well played!" with the special
// element "Champion!", who owns two of the three messages and one of the two emojis; the profile
// editor's ceremony line opens the ceremony editor, where a new pair is chosen and applied.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"

namespace standin {

namespace scenario_ceremony {

namespace Sh = Corvel::Shared;

struct CeremonyItem {
  int32_t id;
  Sh::INVENTORY slot;
  bool owned;
};

// The ceremony table's entries the content ships, as the item table names them.
constexpr CeremonyItem kCeremonyItems[] = {
    {10400001, Sh::INVENTORY::CEREMONY, true},
    {10400002, Sh::INVENTORY::CEREMONY, true},
    {10400003, Sh::INVENTORY::CEREMONY, false},
    {10500001, Sh::INVENTORY::CEREMONY_SPECIAL, true},
    {10500002, Sh::INVENTORY::CEREMONY_SPECIAL, false},
    {10500010, Sh::INVENTORY::CEREMONY_SPECIAL, true},
};

}  // namespace scenario_ceremony

AnswerSequences CeremonyScenario(AnswerSequences sequences) {
  using namespace scenario_ceremony;
  // The item table: the default decorations of every start, then the ceremonies, none of them
  // a default one, so those not owned stay locked.
  auto items = eng::MessagePackSerializer::Deserialize<Sh::Response_Item_Base>(
      sequences["/IAccountService/GetBase_Metadata_Item"].front());
  int32_t order = 100;
  for (const CeremonyItem& ceremony : kCeremonyItems) {
    Sh::Base_Metadata_Item item;
    item.item_id = ceremony.id;
    item.item_type = Sh::ITEM_TYPE::EQUIPMENT;
    item.inventory_slot = ceremony.slot;
    item.default_item = 0;
    item.is_active = 1;
    item.display_order = order++;
    item.get_loc = rt::NStr("");
    items.metadataItemBase.Add(item);
  }
  sequences["/IAccountService/GetBase_Metadata_Item"] = {RecordBytes(items)};

  // The lobby names the player, the saved ceremony pair and the ceremonies owned.
  auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(
      sequences["/ILobbyService/LobbyEnter"].front());
  lobby.userInfo = rt::New<Sh::UserInfo>();
  lobby.userInfo->accountUlid = rt::NStr("A");
  lobby.userInfo->nickname = rt::NStr("Ada");
  lobby.userInfo->level = 1;
  lobby.userInfo->ceremoneyIdx = 10400002;
  lobby.userInfo->ceremoneySpecial = 10500010;
  lobby.userItems = rt::NList<Sh::UserItem>::Empty();
  for (const CeremonyItem& ceremony : kCeremonyItems) {
    if (ceremony.owned) {
      lobby.userItems.Add(
          Sh::UserItem(rt::NStr("U" + std::to_string(ceremony.id)), ceremony.id, 1));
    }
  }
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};
  // ChangeCeremony answers the default success; its refusal comes from --status.
  return sequences;
}

}  // namespace standin
