#include "apps/standin/standin_answers.h"

#include "engine/net/message_pack_reader.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/account_records.h"
#include "net/protocol/base_response.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"

namespace standin {

namespace {

namespace Sh = Corvel::Shared;

template <class T>
std::vector<uint8_t> Bytes(const T& record) {
  return eng::MessagePackSerializer::Serialize(record);
}

rt::NList<Sh::League> Leagues(std::initializer_list<int32_t> ids) {
  rt::NList<Sh::League> leagues = rt::NList<Sh::League>::Empty();
  for (int32_t id : ids) {
    Sh::League league;
    league.Id = id;
    league.Category = Sh::LEAGUE_CATEGORY::BASIC;
    league.DisplayOrder = id;
    leagues.Add(league);
  }
  return leagues;
}

void Describe(eng::MessagePackReader& reader, std::string& out, int depth) {
  if (depth > 32) {
    reader.Skip();
    out += "...";
    return;
  }
  switch (reader.PeekType()) {
    case eng::MessagePackType::Nil:
      reader.ReadNil();
      out += "nil";
      return;
    case eng::MessagePackType::Boolean:
      out += reader.ReadBool() ? "true" : "false";
      return;
    case eng::MessagePackType::Integer:
      out += std::to_string(reader.ReadInt64());
      return;
    case eng::MessagePackType::Float:
      out += std::to_string(reader.ReadFloat64());
      return;
    case eng::MessagePackType::String:
      out += "\"" + reader.ReadString() + "\"";
      return;
    case eng::MessagePackType::Binary:
      out += "<" + std::to_string(reader.ReadBinary().size()) + " bytes>";
      return;
    case eng::MessagePackType::Array: {
      const uint32_t count = reader.ReadArrayHeader();
      out += "[";
      for (uint32_t i = 0; i < count; ++i) {
        if (i) out += ", ";
        Describe(reader, out, depth + 1);
      }
      out += "]";
      return;
    }
    case eng::MessagePackType::Map: {
      const uint32_t count = reader.ReadMapHeader();
      out += "{";
      for (uint32_t i = 0; i < count; ++i) {
        if (i) out += ", ";
        Describe(reader, out, depth + 1);
        out += ": ";
        Describe(reader, out, depth + 1);
      }
      out += "}";
      return;
    }
    case eng::MessagePackType::Extension: {
      reader.Skip();
      out += "<ext>";
      return;
    }
  }
}

}  // namespace

std::map<std::string, std::vector<uint8_t>> DefaultAnswers() {
  std::map<std::string, std::vector<uint8_t>> answers;

  Sh::Response_Item_Base items;
  items.itemBaseVersion = 7;
  items.metadataItemBase = rt::NList<Sh::Base_Metadata_Item>::Empty();
  int32_t id = 1;
  for (Sh::INVENTORY slot : {Sh::INVENTORY::AVATAR, Sh::INVENTORY::BACKGROUND, Sh::INVENTORY::BORDER,
                             Sh::INVENTORY::CEREMONY, Sh::INVENTORY::CEREMONY_SPECIAL}) {
    Sh::Base_Metadata_Item item;
    item.item_id = id;
    item.item_type = Sh::ITEM_TYPE::EQUIPMENT;
    item.inventory_slot = slot;
    item.default_item = 1;
    item.is_active = 1;
    item.display_order = id;
    item.get_loc = rt::NStr("");
    items.metadataItemBase.Add(item);
    ++id;
  }
  answers["/IAccountService/GetBase_Metadata_Item"] = Bytes(items);

  Sh::Back_Welcome welcome;
  welcome.errorCode = Sh::ErrorCode::WELCOME_BACK;
  welcome.lastLoginType = Sh::LOGIN_PLATFORM_TYPE::GUEST;
  welcome.lastLoginKey = rt::NStr("K");
  answers["/IAccountService/CheckBack_Welcome"] = Bytes(welcome);

  Sh::Response_Login login;
  login.sessionKey = rt::NStr(kIssuedSessionKey);
  login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  login.TOUVersion = 0;
  login.PPVersion = 0;
  auto account = rt::New<Sh::Info_Account>();
  account->loginStatus = rt::NList<rt::NStr>{rt::NStr("K"), rt::NStr(""), rt::NStr(""),
                                             rt::NStr(""),  rt::NStr(""), rt::NStr("")};
  account->accountUlid = rt::NStr("A");
  login.accountInfo = account;
  answers["/IAccountService/SigninLastDevice"] = Bytes(login);

  Sh::Response_TOU_And_PP terms;
  terms.TOU = rt::New<Sh::Policy>();
  terms.PP = rt::New<Sh::Policy>();
  answers["/IAccountService/GetTOUNPP"] = Bytes(terms);

  answers["/IAccountService/GetExtanalLinks"] = Bytes(Sh::Links_External{});
  answers["/ILobbyService/VipInfo"] = Bytes(Sh::VipInfo{});
  answers["/ILobbyService/GetInfo_Exchange"] = Bytes(Sh::Info_Exchange{});
  answers["/ILobbyService/GetGame_In_Progress"] = Bytes(Sh::Game_In_Progress{});
  Sh::LobbyInfo lobby;
  lobby.listLeagues = Leagues({2, 3});
  answers["/ILobbyService/LobbyEnter"] = Bytes(lobby);
  answers["/ILobbyService/GetMyWallet"] = Bytes(Sh::MyWallet{});
  Sh::Lite_Lobby_Info lite;
  lite.listLeagues = Leagues({1, 2});
  answers["/ILobbyService/LobbyEnter_Lite"] = Bytes(lite);
  return answers;
}

std::vector<uint8_t> DefaultSuccess() { return Bytes(Sh::Base_Response{}); }

std::string DescribeMessagePack(const std::vector<uint8_t>& bytes) {
  std::string out;
  try {
    eng::MessagePackReader reader(bytes);
    while (!reader.End()) {
      if (!out.empty()) out += " ";
      Describe(reader, out, 0);
    }
  } catch (const std::exception&) {
    out += " <" + std::to_string(bytes.size()) + " bytes, not MessagePack>";
  }
  return out;
}

}  // namespace standin
