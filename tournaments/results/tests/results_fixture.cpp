#include "tournaments/results/tests/results_fixture.h"

namespace results_fixture {

std::string KeyStrings::GetString(std::string_view key) { return std::string(key); }

std::string KeyStrings::GetString(std::string_view key, std::span<const rt::FormatArg> values) {
  std::string out(key);
  for (const rt::FormatArg& value : values) rt::FormatListTo(out, rt::Culture::Invariant(), " {0}", &value, 1);
  return out;
}

std::shared_ptr<const rt::Culture> KeyStrings::CurrentCultureInfo() { return rt::Culture::Get("en-US"); }

ResultsTest::ResultsTest() = default;
ResultsTest::~ResultsTest() = default;

void ResultsTest::SetUp() {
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

S::Info_Game_Room_Result ResultsTest::Room(const char* id, S::GameRoomStatus status, int32_t rank) {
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

void ResultsTest::ApplyLobby(const std::vector<S::Info_Game_Room_Result>& rooms, bool leagueAds,
                             int32_t remainInviteCodes) {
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

Corvel::Data::Info_User_Local& ResultsTest::Keys() { return Corvel::Data::Manager_Client_Info::Instance().Info_User_Local(); }

const std::vector<std::string>& ResultsTest::Flows() { return Corvel::Outgame::Process_Outgame::Instance().FlowCalls(); }

}  // namespace results_fixture
