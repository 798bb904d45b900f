// The invitation handlers on the real queue over the loopback game server: the invitee's
// code checked and offered once per run, the reward taken or given up from its popup, the
// inviter's referral reward, and the notice banners started within their handling.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/invite/popup_ui_invite_reward.h"
#include "app/event_handlers/invite/invite_handlers.h"
#include "app/event_handlers/tests/handler_fixture.h"
#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/quest_events.h"
#include "lobby/manager_seasonal_ui.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "services/plugins_provider.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"

namespace invite_handlers_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
using Corvel::Account::Popup_UI_Invite_Reward;
using Corvel::Data::Manager_Client_Info;
using Corvel::UIKit::Manager_UI_Popup;
using handler_fixture::HandlerTest;

// Fixture that puts an invitation in front of the client: a popup template, the two link keys, a
// scripted link with code FRIEND7, a guest account and a lobby whose own code is MINE1. A test
// scripts the server with PromoAnswer, switches the queue on with StartQueue, raises an event and
// then reads the popup, the requests received and the client's data. Account, Invite and Link
// overwrite the state left by the step before, so a test can call them again between its rounds.
class InviteHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The template's key must be the one the path setting below gives for Popup_UI_Invite_Reward;
    // with two different keys the popup would not be found and the offers would end without it.
    Template("g-invite", "Invite", [] {
      eng::SceneObject* popup = Stretched("Invite");
      popup->AddComponent<Popup_UI_Invite_Reward>();
      return popup;
    });
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Invite_Reward": "g-invite"})");
    // These values name the link's fields, so Link() has to fill its map under the same two names.
    Settings<Corvel::App::Object_Setting_Scriptable>(
        R"({"OneLink_InviteCode_Key": "invite_code", "OneLink_InviteReward_Key": "invite_reward"})");
    Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(plugin_);
    Link("FRIEND7");
    Account(false);
    Invite(false, 0);
    // With an item waiting, NewItemChecked() tells whether a collect's chain has run: it stays
    // false in the tests where nothing is collected.
    NewItemWaiting();
  }
  void TearDown() override {
    // The provider is a shared instance, so the scripted plugin is taken out of it before the next
    // test can read this test's link.
    Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(nullptr);
    HandlerTest::TearDown();
  }

  // Replaces both link fields at once. The reward text stays the same, so a test that varies the
  // code still has a well-formed reward beside it.
  void Link(const std::string& code) {
    plugin_->deepLink = {{"invite_code", code},
                         {"invite_reward", R"([{"type": 2, "value": 1.5, "amount": 0}])"}};
  }
  // The member flag is set after the login is applied, so it holds the value asked for whatever
  // the login record brought with it.
  static void Account(bool member) {
    auto login = rt::New<S::Response_Login>();
    login->sessionKey = rt::NStr("session");
    Manager_Client_Info::Instance().Info_User_Account()->Apply(login);
    Manager_Client_Info::Instance().Info_User_Account()->isMember = member;
  }
  // The lobby carries two referral rewards whatever the number of referrals, so a test with three
  // referrals can tell the popup's count (3) from the size of its reward list (2).
  static void Invite(bool promoUsed, int32_t referrals) {
    auto lobby = rt::New<S::LobbyInfo>();
    lobby->inviteInfo = rt::New<S::InviteInfo>();
    lobby->inviteInfo->myPromoUsed = promoUsed;
    lobby->inviteInfo->myInviteCode = rt::NStr("MINE1");
    S::ItemTypeValue gem;
    gem.type = S::REWARD_TYPE::GEM;
    gem.amount = 40;
    lobby->inviteInfo->rewardsReferral = {gem, gem};
    lobby->inviteInfo->rewardReferralCount = referrals;
    Manager_Client_Info::Instance().Info_User_Lobby().Apply(lobby);
  }
  // A granted answer's wallet holds 7 cash; the reward itself is rewardValue of it.
  void PromoAnswer(const std::string& method, S::ErrorCode code, int rewardValue = 7) {
    // A refused answer carries its error code alone, without wallet or rewards. The same record
    // answers CheckPromoCode, UsePromoCode and GetReferralReward; the method name picks which call
    // it is scripted for.
    S::Reward_Promo answer;
    answer.errorCode = code;
    if (code == S::ErrorCode::SUCCESS) {
      answer.changedCurrency = rt::New<S::Currency_Info>();
      answer.changedCurrency->cash = rt::Decimal(7);
      S::ItemTypeValue cash;
      cash.type = S::REWARD_TYPE::CASH;
      cash.value = rt::Decimal(rewardValue);
      answer.rewards = {cash};
    }
    Reply("ILobbyService/" + method, answer);
  }
  // The count runs over the whole test, so a test with several rounds compares it with a running
  // total.
  std::size_t Sent(const std::string& method) const {
    return Received("ILobbyService/" + method).size();
  }
  // Found popups that are not open are passed over; null means that no invitation popup is
  // showing.
  static Popup_UI_Invite_Reward* Shown() {
    for (Popup_UI_Invite_Reward* popup : eng::FindObjectsByType<Popup_UI_Invite_Reward>()) {
      if (popup->IsOpened()) return popup;
    }
    return nullptr;
  }
  bool Until(const std::function<bool()>& condition) {
    return driver_.TickUntilWithin(condition, 20.0);
  }
  // Raises the invitee event and waits until its popup shows or it completes.
  std::shared_ptr<Ev::Reward_Invitee> Invitee() {
    // The wait ends in one of three ways: the event completes with nothing shown, the reward popup
    // opens, or a message box opens. The caller has to look which one it was. EXPECT is used
    // because gtest's ASSERT macros cannot return from a function that has a result.
    auto invitee = std::make_shared<Ev::Reward_Invitee>();
    Events().RaiseEvent(invitee);
    EXPECT_TRUE(Until([&] {
      return invitee->IsComplete() || Shown() || !Manager_UI_Popup::OpenBoxes().empty();
    }));
    return invitee;
  }

  std::shared_ptr<Corvel::Plugins::ScriptedAttributionPlugin> plugin_ =
      std::make_shared<Corvel::Plugins::ScriptedAttributionPlugin>();
};

// The cases share one run and their order matters: SameCodeAgain is skipped because Usable
// recorded FRIEND3 just before it. The expected number of checks sent grows 0, 0, 1, 2, 2 over the
// five cases.
TEST_F(InviteHandlersTest, AnInviteeIsOfferedAUsableForeignCodeOncePerRun) {
  struct Case {
    const char* name;
    bool promoUsed;
    const char* code;
    S::ErrorCode check;
    bool checked;
    bool box;
    bool popup;
  };
  const Case cases[] = {
      {"PromoAlreadyUsed", true, "FRIEND1", S::ErrorCode::SUCCESS, false, false, false},
      {"OwnCode", false, "MINE1", S::ErrorCode::SUCCESS, false, false, false},
      {"CheckRefused", false, "FRIEND2", S::ErrorCode::INVALID_PARAM, true, true, false},
      {"Usable", false, "FRIEND3", S::ErrorCode::SUCCESS, true, false, true},
      {"SameCodeAgain", false, "FRIEND3", S::ErrorCode::SUCCESS, false, false, false},
  };
  StartQueue();
  std::size_t checks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Invite(c.promoUsed, 0);
    Link(c.code);
    PromoAnswer("CheckPromoCode", c.check);
    auto invitee = Invitee();
    checks += c.checked ? 1 : 0;
    EXPECT_EQ(Sent("CheckPromoCode"), checks);
    EXPECT_EQ(Manager_UI_Popup::OpenBoxes().size(), c.box ? 1u : 0u);
    EXPECT_EQ(Shown() != nullptr, c.popup);
    // The refusal's box is closed here, since the next case counts the open boxes and expects
    // none.
    if (c.box) Manager_UI_Popup::OpenBoxes().front()->PressOk();
    if (Popup_UI_Invite_Reward* popup = Shown()) {
      EXPECT_FALSE(popup->IsInviter());
      EXPECT_EQ(popup->Count(), 1);
      ASSERT_NE(popup->Rewards(), nullptr);
      ASSERT_EQ(popup->Rewards()->size(), 1u);
      EXPECT_EQ(popup->Rewards()->front().type, S::REWARD_TYPE::CASH);
      // The popup goes without a claim or a give-up, and the event still completes. The code
      // counts as visited all the same, which the next case relies on.
      popup->Remove();
    }
    ASSERT_TRUE(Completes(invitee));
    // A code that can no longer be visited has been recorded. The player's own code and the
    // refused one are recorded as well as the usable one; with the promo already used, the link's
    // code is left unrecorded.
    const bool recorded =
        !Manager_Client_Info::Instance().Info_Runtime_Static().CanVisitDeepLinkCode("invite_code",
                                                                                    c.code);
    EXPECT_EQ(recorded, !c.promoUsed);
  }
  EXPECT_FALSE(NewItemChecked()) << "no collect effects";
}

// A reward link's fields are anybody's text: a code that is no invitation code (a forged log
// line, spaces, a flood of characters) or a flood of reward text is refused as the link is
// read: nothing is sent to the server, shown, visited or logged but the lengths.
TEST_F(InviteHandlersTest, ARewardLinkWithAFieldThatIsNoWellFormedValueIsNeitherSentNorVisited) {
  StartQueue();
  // The server would accept a code, so a malformed link that slipped through would show up as a
  // request and an open popup instead of ending quietly.
  PromoAnswer("CheckPromoCode", S::ErrorCode::SUCCESS);
  const std::string good_rewards = R"([{"type": 2, "value": 1.5, "amount": 0}])";
  struct Case {
    std::string code;
    std::string rewards;
  };
  // The first three cases break the code and the others the reward text. 4294967298 is 2^32 + 2
  // and 4294967297 is 2^32 + 1: cut to 32 bits they would become an ordinary 2 and 1, so the range
  // has to be checked before the number is narrowed.
  for (const Case& c : {Case{"FRIEND8\n[error] forged", good_rewards}, Case{"      ", good_rewards},
                        Case{std::string(100000, 'F'), good_rewards},
                        Case{"FRIEND8", "[" + std::string(100000, ' ') + "]"},
                        // A reward of no known type, or an amount or value out of range.
                        Case{"FRIEND8", R"([{"type": 77, "value": 1.5, "amount": 0}])"},
                        Case{"FRIEND8", R"([{"type": 0, "value": 1.5, "amount": 0}])"},
                        Case{"FRIEND8", R"([{"type": 4294967298, "value": 1.5, "amount": 0}])"},
                        Case{"FRIEND8", R"([{"type": 2, "value": 1.5, "amount": 4294967297}])"},
                        Case{"FRIEND8", R"([{"type": 2, "value": 1.5, "amount": -1}])"},
                        Case{"FRIEND8", R"([{"type": 2, "value": 1e300, "amount": 0}])"},
                        Case{"FRIEND8", R"([{"type": 2, "value": -3, "amount": 0}])"}}) {
    // The trace gives the lengths, because two of the cases hold 100000 characters of filler.
    SCOPED_TRACE(std::to_string(c.code.size()) + " / " + std::to_string(c.rewards.size()));
    plugin_->deepLink = {{"invite_code", c.code}, {"invite_reward", c.rewards}};
    eng::LogCapture logs;
    auto invitee = Invitee();
    ASSERT_TRUE(Completes(invitee));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Manager_UI_Popup::OpenBoxes().empty());
    // A refusal leaves no record. FRIEND8 comes back in later cases, so a record made in one of
    // them would make this check fail from there on.
    EXPECT_TRUE(Manager_Client_Info::Instance().Info_Runtime_Static().CanVisitDeepLinkCode(
        "invite_code", c.code));
    // In the first case this reads "code of 22 characters, rewards of 40 characters".
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info,
                              "# InviteRewardLink refused : code of " +
                                  std::to_string(c.code.size()) + " characters, rewards of " +
                                  std::to_string(c.rewards.size()) + " characters"));
    // The whole code is searched for, then fragments of the code and the reward text, so a partly
    // logged field is caught too. The failure text is cut to 80 characters because an entry with
    // the flood in it would be huge.
    for (const auto& entry : logs.Entries()) {
      EXPECT_EQ(entry.message.find(c.code), std::string::npos) << entry.message.substr(0, 80);
      EXPECT_EQ(entry.message.find("forged"), std::string::npos) << entry.message;
      EXPECT_EQ(entry.message.find("\"type\""), std::string::npos) << entry.message;
    }
  }
  EXPECT_EQ(Sent("CheckPromoCode"), 0u);
}

TEST_F(InviteHandlersTest, GivingUpSendsTheChoiceAppliesNothingAndClosesThePopup) {
  PromoAnswer("CheckPromoCode", S::ErrorCode::SUCCESS);
  // The give-up is answered with a wallet of 7 cash, so the balance of 0 checked below shows that
  // the client ignores even a granted answer here.
  PromoAnswer("UsePromoCode", S::ErrorCode::SUCCESS);
  StartQueue();
  auto invitee = Invitee();
  ASSERT_NE(Shown(), nullptr);
  Shown()->OnClickGiveUp();
  ASSERT_TRUE(Until([&] { return invitee->IsComplete(); }));
  ASSERT_EQ(Sent("UsePromoCode"), 1u);
  const auto body = Received("ILobbyService/UsePromoCode").front();
  const std::string code = "FRIEND7";
  // The body is compared as raw bytes: the code's seven characters must stand in it unbroken.
  EXPECT_NE(std::search(body.begin(), body.end(), code.begin(), code.end()), body.end());
  EXPECT_EQ(body.back(), 0xc3);  // the give-up flag, true, last
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal(0));
  // A collect queued by mistake gets five more frames to run before its absence is checked.
  driver_.Tick(5);
  EXPECT_FALSE(NewItemChecked()) << "no collect effects";
}

TEST_F(InviteHandlersTest, TakingAppliesTheRewardAndAGuestNowAMemberGetsOneAfterSignUpFlow) {
  struct Case {
    const char* name;
    bool memberBefore;
    bool memberAfter;
    bool postSave;
  };
  // The after-sign-up entry is expected where the member flag turns from false to true between the
  // offer and the claim, not merely where the player is a member at the end.
  const Case cases[] = {
      {"GuestWhoSignedUp", false, true, true},
      {"AlreadyAMember", true, true, false},
  };
  PromoAnswer("CheckPromoCode", S::ErrorCode::SUCCESS);
  // 4 cash taken onto a wallet of 3.
  PromoAnswer("UsePromoCode", S::ErrorCode::SUCCESS, 4);
  // The member's lobby, asked for again after the sign-up (refused here: nothing is applied).
  S::LobbyInfo refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  Reply("ILobbyService/LobbyEnter", refused);
  std::size_t lobbyEntries = 0;
  auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
  sounds.AddSound("S_BONUSHIT");
  int played = 0;
  sounds.SetPlaySoundAction("S_BONUSHIT", [&played] { ++played; });
  StartQueue();
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round needs a fresh code (TAKE1, TAKE2), since a code already visited in this run is
    // not offered again.
    Link("TAKE" + std::to_string(++round));
    Account(c.memberBefore);
    auto invitee = Invitee();
    ASSERT_NE(Shown(), nullptr);
    // The popup saved the account before it let the player take the reward.
    Manager_Client_Info::Instance().Info_User_Account()->isMember = c.memberAfter;
    // The first round's collect takes the item left by SetUp, so the second round needs a new one
    // for its own check.
    NewItemWaiting();
    // Held while the reward is taken, so that its queued collect can be read.
    Events().StopHandleEvent();
    Shown()->OnClickClaim();
    // Stopping the queue does not cut off the event in progress: the invitee still completes,
    // while the collect it raised stays stored.
    ASSERT_TRUE(Until([&] { return invitee->IsComplete(); }));
    ASSERT_FALSE(Events().Stored().empty());
    auto* collect = dynamic_cast<Ev::Reward_Collect*>(Events().Stored().front().get());
    ASSERT_NE(collect, nullptr);
    // The cash counter ends the collect at the new balance, not at the amount taken.
    const auto& infos = collect->Data.CurrencyInfos();
    const auto cash = infos.find(Corvel::UIKit::CurrencyEffectType::Cash);
    ASSERT_NE(cash, infos.end());
    // The 7 is the answer's wallet and the 4 its reward. Because they differ, a collect that mixed
    // up the two would fail here.
    EXPECT_EQ(cash->second.ResultValue, rt::Decimal(7));
    EXPECT_EQ(cash->second.AddValue, rt::Decimal(4));
    Events().StartHandleEvent();
    // The collect can raise further events, so the wait is for an idle queue: nothing current and
    // nothing stored.
    ASSERT_TRUE(
        Until([&] { return Events().CurrentEvent() == nullptr && Events().Stored().empty(); }));
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal(7));
    // The collected reward's chain ends in the new items' check; a guest who signed up has the
    // login's after-save road enter the lobby again as a member.
    EXPECT_TRUE(NewItemChecked());
    lobbyEntries += c.postSave ? 1 : 0;
    EXPECT_EQ(Received("ILobbyService/LobbyEnter").size(), lobbyEntries);
    EXPECT_EQ(played, round);
  }
  EXPECT_EQ(Sent("UsePromoCode"), 2u);
  // The action holds a reference to the local counter, so it is taken out before the counter goes
  // out of scope.
  sounds.SetPlaySoundAction("S_BONUSHIT", {});
}

TEST_F(InviteHandlersTest, AnInviterIsOfferedTheReferralRewardsOnlyWhenSomeWait) {
  PromoAnswer("GetReferralReward", S::ErrorCode::SUCCESS);
  StartQueue();
  // SetUp left the referral count at 0, so this event has to complete without a popup although the
  // lobby lists two rewards.
  auto none = std::make_shared<Ev::Reward_Inviter>();
  Events().RaiseEvent(none);
  ASSERT_TRUE(Completes(none));
  EXPECT_EQ(Shown(), nullptr);

  Invite(false, 3);
  auto inviter = std::make_shared<Ev::Reward_Inviter>();
  Events().RaiseEvent(inviter);
  ASSERT_TRUE(driver_.TickUntil([] { return Shown() != nullptr; }, 30));
  Popup_UI_Invite_Reward* popup = Shown();
  EXPECT_TRUE(popup->IsInviter());
  EXPECT_EQ(popup->Count(), 3);
  ASSERT_NE(popup->Rewards(), nullptr);
  EXPECT_EQ(popup->Rewards()->size(), 2u);
  popup->OnClickClaim();
  ASSERT_TRUE(Until([&] { return inviter->IsComplete(); }));
  EXPECT_EQ(Sent("GetReferralReward"), 1u);
  // Invitee and inviter share one popup class; the claim of an inviter's popup must go to the
  // referral call and leave the promo code alone.
  EXPECT_EQ(Sent("UsePromoCode"), 0u);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal(7));
}

TEST_F(InviteHandlersTest, ThePopupRemovedWhileTheRewardRequestRunsEndsCleanly) {
  PromoAnswer("CheckPromoCode", S::ErrorCode::SUCCESS);
  PromoAnswer("UsePromoCode", S::ErrorCode::SUCCESS);
  StartQueue();
  auto invitee = Invitee();
  Popup_UI_Invite_Reward* popup = Shown();
  ASSERT_NE(popup, nullptr);
  popup->OnClickClaim();
  // No frame runs between the click and the destruction, so the request is finished without the
  // popup that started it.
  eng::DestroyImmediate(popup->GetSceneObject());
  ASSERT_TRUE(Until([&] { return invitee->IsComplete(); }));
  // The reward must reach the wallet even with the popup gone. It has a wait of its own, because a
  // completed event does not prove that the answer has been applied.
  ASSERT_TRUE(Until([&] {
    return Manager_Client_Info::Instance().Info_User_Currency().Cash() == rt::Decimal(7);
  }));
}

TEST_F(InviteHandlersTest, TheNoticeBannersStartWithinTheirHandling) {
  StartQueue();
  // The counter belongs to a shared instance and may not start at 0, so the test compares the
  // difference.
  const int before = Corvel::Lobby::Manager_In_Game_Notice::Instance().Poolings();
  auto pooling = std::make_shared<Ev::Pooling_Start_In_Game_Notice>();
  auto push = std::make_shared<Ev::Popup_Reserve_Recommend_Push>();
  Events().RaiseEvents({pooling, push});
  // The push event stands last, so its completion shows that the queue got past the notice event.
  // Four frames are the limit for both, which leaves no room for a handler that waits for its
  // banners to finish.
  ASSERT_TRUE(Completes(push, 4));
  EXPECT_EQ(Corvel::Lobby::Manager_In_Game_Notice::Instance().Poolings(), before + 1);
}

}  // namespace invite_handlers_test
