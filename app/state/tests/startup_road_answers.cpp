// The start-up road tests' scripted answers: the guest account, the connection data and the
// main road's records, compiled once for the test executable.
#include "app/state/tests/startup_road_fixture.h"

namespace startup_road_fixture {

rt::Ref<Sh::Info_Account> StartupRoadTest::GuestAccount() {
  auto account = rt::New<Sh::Info_Account>();
  account->accountUlid = rt::NStr("A");
  auto status = rt::NList<rt::NStr>::Empty();
  // Six keys with only the first filled. The after-run tests expect the login record GUEST|K|||||,
  // which has the same six fields behind the platform name, so a change in their number or order
  // shows there.
  for (const char* key : {"K", "", "", "", "", ""}) status.Add(rt::NStr(key));
  account->loginStatus = status;
  return account;
}

std::string StartupRoadTest::Gateway(int port, const std::string& extra) const {
  // The extra text goes in directly before the closing brace, behind the patch_url value, so a
  // non-empty one must bring its own leading comma, as in ,"Name":1.
  return R"({"Addr":"127.0.0.1","Port":)" + std::to_string(port) + R"(,"patch_url":")" +
         bundles_.BaseUrl() + R"(/bundles/")" + extra + "}";
}

void StartupRoadTest::ScriptMainRoad() {
  Sh::Response_Item_Base items;
  items.itemBaseVersion = 7;
  items.metadataItemBase = rt::NList<Sh::Base_Metadata_Item>::Empty();
  // Five items, one default per slot.
  for (int slot = 0; slot < 5; ++slot) {
    Sh::Base_Metadata_Item item;
    // Slot 3 gets kFirstItem + 3, for example. The after-run tests expect these five ids in slot
    // order, and the version 7 above with them.
    item.item_id = kFirstItem + slot;
    item.inventory_slot = static_cast<Sh::INVENTORY>(slot);
    item.default_item = 1;
    item.is_active = 1;
    items.metadataItemBase.Add(item);
  }
  Answer("IAccountService/GetBase_Metadata_Item", items);
  Sh::Back_Welcome welcome;
  welcome.errorCode = Sh::ErrorCode::WELCOME_BACK;
  welcome.lastLoginType = Sh::LOGIN_PLATFORM_TYPE::GUEST;
  welcome.lastLoginKey = rt::NStr("K");
  Answer("IAccountService/CheckBack_Welcome", welcome);
  Sh::Response_Login login;
  login.sessionKey = rt::NStr("S");
  login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  login.accountInfo = GuestAccount();
  Answer("IAccountService/SigninLastDevice", login);
  Sh::Response_TOU_And_PP terms;
  terms.TOU = rt::New<Sh::Policy>();
  terms.PP = rt::New<Sh::Policy>();
  Answer("IAccountService/GetTOUNPP", terms);
  Answer("IAccountService/GetExtanalLinks", Sh::Links_External{});
  Answer("ILobbyService/VipInfo", Sh::VipInfo{});
  Answer("ILobbyService/GetInfo_Exchange", Sh::Info_Exchange{});
  Answer("ILobbyService/GetGame_In_Progress", Sh::Game_In_Progress{});
  Sh::LobbyInfo lobby;
  // Leagues 2 and 3 here and 1 and 2 in the lite answer below share league 2 alone, which lets a
  // test tell the two lists and their overlap apart.
  lobby.listLeagues = Leagues({2, 3});
  // The player's own record, wearing nothing chosen yet.
  lobby.userInfo = rt::New<Sh::UserInfo>();
  lobby.userInfo->accountUlid = rt::NStr("A");
  Answer("ILobbyService/LobbyEnter", lobby);
  Answer("ILobbyService/GetMyWallet", Sh::MyWallet{});
  Sh::Lite_Lobby_Info lite;
  lite.listLeagues = Leagues({1, 2});
  Answer("ILobbyService/LobbyEnter_Lite", lite);
}

rt::NList<Sh::League> StartupRoadTest::Leagues(std::vector<int32_t> ids) {
  auto leagues = rt::NList<Sh::League>::Empty();
  for (int32_t id : ids) {
    Sh::League league;
    league.Id = id;
    league.Category = Sh::LEAGUE_CATEGORY::BASIC;
    leagues.Add(league);
  }
  return leagues;
}

std::filesystem::path StartupRoadTest::PackageFolder() const {
  return folder_.Path() / "package";
}

Sh::Response_Login LaterFailureTest::SignedIn() {
  // Holds the same values as the main road's login. A test changes single fields of the copy, such
  // as the tutorial step or the payments, and scripts it as the SigninLastDevice answer before
  // Start.
  Sh::Response_Login login;
  login.sessionKey = rt::NStr("S");
  login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  login.accountInfo = GuestAccount();
  return login;
}

}  // namespace startup_road_fixture
