// The client information manager's loopback tests' shared set-up, compiled once for the test
// executable.
#include "data/client/tests/manager_loopback_fixture.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_event_roulette_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/item_info.h"
#include "data/info/league_containers.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/product_offer_containers.h"
#include "data/info_user_account.h"

namespace Corvel::Data::manager_loopback_fixture {

// The order matters. The data folder is set before anything is loaded or saved, the clock and the
// ports are in place before the manager is reset, and the log hook comes last, so lines_ does not
// begin with what the set-up itself logs.
ManagerOverLoopbackTest::ManagerOverLoopbackTest() {
  eng::RunConfig config;
  config.data_folder = folder_.Path().string();
  eng::Application::Configure(config);
  // The tests' own item catalogue, one default item per slot.
  Manager_Version_Data::Instance().Reload();
  // Saved after the reload and not before it, so the rows go into the data as the reload left it.
  Manager_Version_Data::Instance().Container_Item_Data()->Save(
      1, rt::NList<S::Base_Metadata_Item>(Corvel::Item::testing_items::CatalogueRows()));
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
  // The manager answers the wrapper's client-data questions and takes the common data.
  RegisterNetworkPorts();
  RegisterFoundationPorts();
  Manager_Client_Info::Instance().Reset();
  // The hook captures this, so it must not outlive the fixture. The format and the arguments are
  // only views, and the line is therefore built at once and stored as a string. The invariant
  // culture keeps numbers and dates the same on every machine.
  DebugLog::CallbackLogFormat() = [this](std::string_view format,
                                         std::span<const rt::FormatArg> args) {
    std::string line;
    rt::FormatListTo(line, rt::Culture::Invariant(), format, args.data(), args.size());
    lines_.push_back(line);
  };
}
// The hook goes first, because the reset and the reload after it may still log and lines_ is about
// to be destroyed. Those two then keep the user's state and the tests' catalogue from reaching the
// next test.
ManagerOverLoopbackTest::~ManagerOverLoopbackTest() {
  DebugLog::CallbackLogFormat() = nullptr;
  Manager_Client_Info::Instance().Reset();
  Manager_Version_Data::Instance().Reload();
}

rt::DateTime ManagerOverLoopbackTest::Clock::GetCurrentTime() {
  return kNow;
}

// A fixed eight hours behind with no daylight saving: a kNow of 12:00 reads as 04:00. A day
// boundary can therefore fall differently for the two readings.
rt::DateTime ManagerOverLoopbackTest::Clock::GetCurrentTimePST() {
  return kNow.AddHours(-8);
}

// Registers with the holders the manager has at this moment. Manager_Client_Info::Reset() puts new
// objects in their place, so after a reset this has to be called again. The type given to Record
// must be the one the holder announces; the account, for one, announces the whole login answer.
void ManagerOverLoopbackTest::RecordEverything(Manager_Client_Info& info) {
  Record<rt::Ref<S::Response_Login>>(*info.Info_User_Account(), "account");
  Record<rt::Ref<S::Profile_User>>(info.Info_User_Profile(), "profile");
  Record<rt::Ref<S::InfoLevel>>(info.Info_User_Level(), "level");
  Record<rt::Ref<S::Currency_Info>>(info.Info_User_Currency(), "currency");
  Record<rt::Ref<S::VipInfo>>(info.Info_User_Vip(), "vip");
  Record<rt::Ref<S::LobbyInfo>>(info.Info_User_Lobby(), "lobby");
  Record<rt::Ref<S::Reward_Daily>>(info.Info_User_Daily_Reward(), "daily reward");
  Record<rt::Ref<S::Reward_Ad_View>>(info.Info_User_Ad_View_Reward(), "ad-view reward");
  Record<rt::Ref<S::AdRefundInfo>>(info.Info_User_Ad_Refund(), "ad refund");
  // The function passed last turns the announced value into a key. Leagues 5 and 6 of the lobby
  // answer can then be told apart, where the label alone would read the same for both.
  Record<LeagueInfoRef>(*info.LeagueContainer(), "league",
                        [](const LeagueInfoRef& league) { return std::to_string(league->Id()); });
  Record<std::shared_ptr<LeagueExtensionInfo>>(*info.LeagueExtensionContainer(),
                                               "league extension");
  Record<rt::Ref<S::List_Game_Room_Result_Info>>(*info.Container_Game_Room_Result_Info(),
                                                 "room results");
  Record<std::shared_ptr<Info_Lobby_Event_Mission>>(*info.Container_Lobby_Event_Mission_Info(),
                                                    "mission", KeyOf<Info_Lobby_Event_Mission>);
  // Bundle products and special offers announce the same type, so the label is all that separates
  // them in the record.
  Record<SpecialProductRef>(*info.Container_Special_Bundle_Product_Info(), "bundle product");
  Record<BundleOfferRef>(*info.Container_Special_Bundle_Offer_Info(), "bundle offer");
  Record<SpecialProductRef>(*info.Container_Special_Product_Info(), "special offer");
  Record<std::shared_ptr<Info_Corvel_Tour>>(*info.Container_Corvel_Tour_Info(), "tour",
                                            KeyOf<Info_Corvel_Tour>);
  Record<std::shared_ptr<Info_Mini_Game>>(*info.Container_Mini_Game_Info(), "mini game");
  Record<std::shared_ptr<Info_Event_Roulette>>(*info.Container_Event_Roulette_Info(), "roulette");
  Record<rt::Ref<S::rakeback_product>>(*info.Info_User_Rakeback(), "rakeback");
  Record<std::shared_ptr<Info_User_Personal_Cashback>>(
      *info.Container_Personal_Cashback_Info(), "cashback", KeyOf<Info_User_Personal_Cashback>);
  Record<std::shared_ptr<Info_Cash_Mine_Event>>(*info.Container_Cash_Mine_Info(), "mine",
                                                KeyOf<Info_Cash_Mine_Event>);
  Record<rt::Ref<S::Attendance_Basic>>(info.Info_User_Attendance(), "attendance");
  // The value is a plain enum without an id, so its text serves as the key and a change of status
  // can be read from the record.
  Record<S::WITHDRAWAL_STATUS>(
      info.Able_User_Withdraw().WithdrawStatus(), "withdrawal",
      [](const S::WITHDRAWAL_STATUS& status) { return std::string(rt::ToString(status)); });
  Record<ItemInfoRef>(*info.Container_Item_Info(), "item",
                      [](const ItemInfoRef& item) { return std::to_string(item->Id()); });
  Record<rt::Ref<S::Info_Res_Vip_Cash_Bounce_Back>>(info.Info_Vip_Cash_Bounce_Back(),
                                                    "bounce-back");
  Record<rt::Ref<S::Info_Res_Vip_Cash_Bounce_Back_Pot>>(info.Info_Vip_Cash_Bounce_Back_Pot(),
                                                        "bounce-back pot");
}

// Applies a login made up on the spot, without a call to the server. Its account id is the one
// LobbyAnswer() carries, so a lobby applied afterwards belongs to the same user.
void ManagerOverLoopbackTest::SignIn(Manager_Client_Info& info) {
  auto login = rt::New<S::Response_Login>();
  login->sessionKey = "session-1";
  login->accountInfo = rt::New<S::Info_Account>();
  login->accountInfo->accountUlid = "01LOBBY";
  // Done before the login is applied, so whatever this reset announces stands ahead of the login's
  // own announcements in the record.
  info.ResetLobbyInfo();
  info.Apply(login, S::LOGIN_PLATFORM_TYPE::GUEST);
}

// Connected() has to come first, because the lobby call goes through the service wrapper. Await
// then takes the pending call and gives back the lobby answer, so a test can compare it with what
// the manager holds.
rt::Ref<S::LobbyInfo> ManagerOverLoopbackTest::EnterLobby() {
  Connected();
  return Await(wrapper_testing::N::Wrapper_Magic_Onion_Service::Instance()->LobbyEnter(
      S::LOBBY_CLASSIFICATION_TYPE::CASH));
}

}  // namespace Corvel::Data::manager_loopback_fixture
