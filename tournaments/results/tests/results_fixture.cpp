/*
 * Builds the world a results-screen test runs in and feeds it lobby data. SetUp connects the
 * client to a loopback RPC server backed by fakes, records both sides' call counts, scripts
 * default answers and then installs process-wide strings, clock, currency and advertising ports.
 * ApplyLobby pushes rooms into the client's data and, through the static current_, scripts the
 * running test's server to match. Received waits without ticking, while Delivered and Until drive
 * frames, and HoldBytes keeps an answer back until its hold is released.
 */
#include "tournaments/results/tests/results_fixture.h"

#include "testing/thread_gate.h"

namespace results_fixture {

std::string KeyStrings::GetString(std::string_view key) {
  return std::string(key);
}

std::string KeyStrings::GetString(std::string_view key, std::span<const rt::FormatArg> values) {
  // Each value is formatted alone as a one-item list, which is why the placeholder stays {0}: "k"
  // grows to "k 1", then "k 1 2". The invariant culture keeps the digits independent of
  // CurrentCultureInfo.
  std::string out(key);
  for (const rt::FormatArg& value : values)
    rt::FormatListTo(out, rt::Culture::Invariant(), " {0}", &value, 1);
  return out;
}

std::shared_ptr<const rt::Culture> KeyStrings::CurrentCultureInfo() {
  return rt::Culture::Get("en-US");
}

ResultsTest::ResultsTest() = default;
ResultsTest::~ResultsTest() {
  // Clears the pointer only while it still names this object, so a fixture that has since taken
  // over keeps its registration.
  if (current_ == this) current_ = nullptr;
}

ResultsTest* ResultsTest::current_ = nullptr;

void ResultsTest::SetUp() {
  WindowStackTest::SetUp();
  data_ = std::make_shared<wrapper_testing::FakeClientData>();
  app_ = std::make_shared<wrapper_testing::FakeAppState>();
  ui_ = std::make_shared<wrapper_testing::FakeUiKit>();
  plugins_ = std::make_shared<wrapper_testing::FakePlugins>();
  environment_ = wrapper_testing::InstallLoopback(data_, app_, ui_, plugins_, rpc_.Port());
  script_ = std::make_unique<testing_support::RpcScript>(rpc_);
  Corvel::Client::Network::Wrapper_Magic_Onion_Service::Instance()->Connect();
  // Baselines for Received, which compares growth since this point and not absolute counts.
  sentAtStart_ = wrapper_testing::CallsSent();
  requestsAtStart_ = rpc_.RequestCount();
  // What a plain collect, refund or preview answers unless a test says otherwise.
  script_->Answer("ILobbyService/Collect_V2", S::Collect{});
  script_->Answer("ILobbyService/CollectAll", S::Collect{});
  script_->Answer("ILobbyService/PreCollectAll", S::Collect{});
  script_->Answer("ILobbyService/Refund", S::Refund{});
  script_->Answer("ILobbyService/RefundByAd", S::AdRefund{});
  // Set only once script_ exists, because ApplyLobby dereferences it through this pointer.
  current_ = this;
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
  Corvel::Util::FoundationPorts::SetCurrencyExchange(
      std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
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
  // Two hours before the fixed clock, so 18:00 UTC on the same day.
  room.ended_at = kNowUtc - rt::TimeSpan::FromHours(2);
  return room;
}

void ResultsTest::ApplyLobby(const std::vector<S::Info_Game_Room_Result>& rooms, bool leagueAds,
                             int32_t remainInviteCodes) {
  auto lobby = rt::New<S::LobbyInfo>();
  lobby->listLeagueAds = rt::NList<S::LeagueAds>::Empty();
  if (leagueAds) {
    S::LeagueAds ads;
    // The same id that Room puts in league_id, so these ad settings belong to the rooms built
    // here.
    ads.Id = 7;
    ads.HasRewardedAds = true;
    ads.HasAdRefund = true;
    lobby->listLeagueAds.Add(ads);
  }
  lobby->roomResults = rt::New<S::List_Game_Room_Result_Info>();
  lobby->roomResults->maxCount = 200;
  lobby->roomResults->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>::Empty();
  for (const auto& room : rooms) lobby->roomResults->gameRoomResultInfoList.Add(room);
  // Zero still creates the record, with no codes left; a negative count leaves inviteInfo unset.
  if (remainInviteCodes >= 0) {
    lobby->inviteInfo = rt::New<S::InviteInfo>();
    lobby->inviteInfo->remainCodeCount = remainInviteCodes;
  }
  Corvel::Data::Manager_Client_Info::Instance().Apply(lobby, S::LOBBY_CLASSIFICATION_TYPE::GEM);
  // The server's first page holds the same rooms, so that a reload keeps them.
  if (current_) current_->script_->Answer("ILobbyService/Result_Game_Room", *lobby->roomResults);
}

Corvel::Data::Info_User_Local& ResultsTest::Keys() {
  return Corvel::Data::Manager_Client_Info::Instance().Info_User_Local();
}

std::size_t ResultsTest::Received(const std::string& method) const {
  // With baselines of 4 sent and 9 received, a sent count of 6 waits for 11 received. A sent count
  // below its baseline ends the wait at once, as the unsigned subtraction would wrap. A timeout is
  // recorded as a failure, yet the count is still returned.
  EXPECT_TRUE(testing_support::WaitUntil([this] {
    const std::size_t sent = wrapper_testing::CallsSent();
    return sent < sentAtStart_ || rpc_.RequestCount() - requestsAtStart_ >= sent - sentAtStart_;
  })) << "the calls the client sent never all reached the server";
  return script_->CallsOf(method).size();
}

bool ResultsTest::Delivered(double seconds) {
  return Until([] { return wrapper_testing::NoCallInFlight(); }, seconds);
}

void ResultsTest::HoldBytes(const std::string& method, std::vector<uint8_t> body,
                            const std::shared_ptr<HeldAnswer>& hold) {
  // The closure owns the shared future and the bytes, not the hold itself, so it doesn't extend
  // the hold's life, and the hold's destructor can still release a waiting call. The body is
  // copied into each reply, so repeated calls get the same bytes.
  script_->Compute(method, [released = hold->Released(),
                            body = std::move(body)](const testing_support::RpcRequest&) {
    released.wait();
    return testing_support::RpcReply{0, "", body};
  });
}

bool ResultsTest::Until(const std::function<bool()>& condition, double seconds) {
  return driver_.TickUntilWithin(condition, seconds);
}

}  // namespace results_fixture
