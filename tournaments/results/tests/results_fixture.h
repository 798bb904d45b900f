// The set-up of the results screens' tests: the window stack, the server clock at a fixed
// time, a signed-in account for the stored per-account keys, localised texts that show
// their key and filled values, a scripted advertising plug-in, and helpers that build rooms
// and apply them with a lobby answer.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "engine/runtime/format.h"
#include "net/protocol/lobby_records.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace results_fixture {

namespace S = Corvel::Shared;

// "key" for a plain text, "key 1 2" for a text filled with 1 and 2.
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return std::string(key); }
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) override {
    std::string out(key);
    for (const rt::FormatArg& value : values) rt::FormatListTo(out, rt::Culture::Invariant(), " {0}", &value, 1);
    return out;
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get("en-US"); }
};

inline const rt::DateTime kNowUtc{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

class ResultsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Game::Manager_Time::Instance().SetTimeStamp(kNowUtc, rt::DateTime(2026, 3, 10, 13, 0, 0));
    S::Info_Account account;
    account.accountUlid = "01RESULTS";
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(account);
    ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
  }

  static S::Info_Game_Room_Result Room(const char* id, S::GameRoomStatus status, int32_t rank = 1) {
    S::Info_Game_Room_Result room;
    room.room_id = id;
    room.gameRoomStatus = status;
    room.rank = rank;
    room.league_id = 7;
    room.category = static_cast<int32_t>(S::LEAGUE_CATEGORY::BASIC);
    room.capacity = 5;
    room.memberCount = 3;
    room.ended_at = kNowUtc - rt::TimeSpan::FromHours(2);
    return room;
  }
  // Applies the rooms (and league 7's ad settings when asked) as the lobby answer does.
  static void ApplyLobby(const std::vector<S::Info_Game_Room_Result>& rooms, bool leagueAds = false,
                         int32_t remainInviteCodes = -1) {
    auto lobby = rt::New<S::LobbyInfo>();
    lobby->listLeagueAds = rt::NList<S::LeagueAds>::Empty();
    if (leagueAds) {
      S::LeagueAds ads;
      ads.Id = 7;
      ads.HasRewardedAds = true;
      ads.HasAdRefund = true;
      lobby->listLeagueAds.Add(ads);
    }
    lobby->roomResults = rt::New<S::List_Game_Room_Result_Info>();
    lobby->roomResults->maxCount = 200;
    lobby->roomResults->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>::Empty();
    for (const auto& room : rooms) lobby->roomResults->gameRoomResultInfoList.Add(room);
    if (remainInviteCodes >= 0) {
      lobby->inviteInfo = rt::New<S::InviteInfo>();
      lobby->inviteInfo->remainCodeCount = remainInviteCodes;
    }
    Corvel::Data::Manager_Client_Info::Instance().Apply(lobby, S::LOBBY_CLASSIFICATION_TYPE::GEM);
  }
  static Corvel::Data::Info_User_Local& Keys() { return Corvel::Data::Manager_Client_Info::Instance().Info_User_Local(); }
  static const std::vector<std::string>& Flows() { return Corvel::Outgame::Process_Outgame::Instance().FlowCalls(); }

  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
};

}  // namespace results_fixture
