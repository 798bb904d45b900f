// The account, login, member, ban, balance and level records: what applying a record does to
// what the screens read, and who is told.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/client_ports.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "data/info_user_account.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Data {
namespace {

using Shared::LOGIN_PLATFORM_TYPE;

// Hears values of type T and runs a step for each.
template <class T>
class Listener : public IObserverGeneric<T> {
 public:
  // One entry is added per announcement, so the tests use its size to count how often a record
  // told its observers.
  std::vector<T> heard;
  std::function<void()> onHeard;
  void OnChanged(const T& value) override {
    // The value is stored before the step runs, so a step that looks at heard finds the value that
    // set it off.
    heard.push_back(value);
    // An empty step is skipped, because calling an empty std::function throws
    // std::bad_function_call.
    if (onHeard) onHeard();
  }
};

// T has to be the value type that the cell announces. It cannot be deduced from the cell, so each
// caller names it. The caller keeps the returned pointer to read what was heard, and only
// announcements made after this call are counted.
template <class T>
std::shared_ptr<Listener<T>> Listen(IObserable& cell) {
  auto listener = std::make_shared<Listener<T>>();
  cell.AddObserver(listener);
  return listener;
}

// The account id here differs from the "01LOBBY" and "01LINKED" ids used by the tests, so
// accountUlid shows which record was applied last. The session key decides whether the answer
// counts as a sign-in: an empty one is held but does not sign in.
rt::Ref<Shared::Response_Login> Login(const char* sessionKey) {
  auto login = rt::New<Shared::Response_Login>();
  login->sessionKey = sessionKey;
  login->accountInfo = rt::New<Shared::Info_Account>();
  login->accountInfo->accountUlid = "01ACCOUNT";
  return login;
}

// Sign-in needs a session key that is not empty. Membership needs both the sign-in and the member
// flag of the lobby user: the row {"", true} has the flag but no key, so it gives neither, and
// {"S", false} is signed in without being a member.
TEST(InfoUserAccountTest, SignInAndMembershipFollowTheSessionKey) {
  struct Case {
    const char* sessionKey;  // nullptr: no sign-in answer held
    bool member;
    bool signIn;
    bool isMember;
  };
  const std::vector<Case> cases = {{nullptr, true, false, false},
                                   {"", true, false, false},
                                   {"S", false, true, false},
                                   {"S", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sessionKey ? c.sessionKey : "(none)");
    Info_User_Account account;
    // The null row skips this call, so the account holds no answer at all. That is a different
    // state from holding an answer with an empty key, though both read as not signed in.
    if (c.sessionKey) account.Apply(Login(c.sessionKey));
    Shared::UserInfo user;
    user.accountUlid = "01LOBBY";
    user.isMember = c.member;
    // The lobby user is applied after the sign-in answer, so its account id replaces "01ACCOUNT",
    // and it sets an id even when no answer is held.
    account.Apply(user);
    EXPECT_EQ(account.IsSignIn(), c.signIn);
    EXPECT_EQ(account.IsMember(), c.isMember);
    // Without an answer the key reads as empty text. The conditional also keeps a null pointer out
    // of the string comparison.
    EXPECT_EQ(account.GetSessionKey(), c.sessionKey ? c.sessionKey : "");
    EXPECT_EQ(account.accountUlid, "01LOBBY");
  }
}

// A sign-in answer reaches observers, while a platform link only changes the record: after both
// calls the listener has still heard one value, yet the account id has moved from "01ACCOUNT" to
// "01LINKED".
TEST(InfoUserAccountTest, SignInAnswerIsAnnouncedAndLinksAreSilent) {
  Info_User_Account account;
  auto listener = Listen<rt::Ref<Shared::Response_Login>>(account);
  account.Apply(Login("S"));
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(account.accountUlid, "01ACCOUNT");
  auto link = rt::New<Shared::Platform_Add>();
  link->accountInfo = rt::New<Shared::Info_Account>();
  link->accountInfo->accountUlid = "01LINKED";
  account.Apply(link);
  EXPECT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(account.accountUlid, "01LINKED");
  EXPECT_TRUE(account.IsMember());
}

// The two versions are merged one by one, starting from 3 and 4. The row {-1, 9} keeps 3 because
// no terms record came and takes 9 for the policy, and {0, 0} keeps both because zero does not
// count as a version.
TEST(InfoUserAccountTest, PolicyVersionsZeroOrMissingKeepTheHeldVersion) {
  struct Case {
    int touVersion;  // -1: no terms record
    int ppVersion;   // -1: no policy record
    int wantTou;
    int wantPp;
  };
  const std::vector<Case> cases = {
      {7, 8, 7, 8}, {0, 0, 3, 4}, {-1, 9, 3, 9}, {5, -1, 5, 4}, {-1, -1, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.touVersion << "/" << c.ppVersion);
    Info_User_Account account;
    auto login = Login("S");
    login->TOUVersion = 3;
    login->PPVersion = 4;
    account.Apply(login);
    auto policies = rt::New<Shared::Response_TOU_And_PP>();
    // Zero still builds a record, so a version of zero and a missing record are tested as separate
    // inputs.
    if (c.touVersion >= 0) {
      policies->TOU = rt::New<Shared::Policy>();
      policies->TOU->version = c.touVersion;
    }
    if (c.ppVersion >= 0) {
      policies->PP = rt::New<Shared::Policy>();
      policies->PP->version = c.ppVersion;
    }
    account.Apply(policies);
    EXPECT_EQ(account.Get()->TOUVersion, c.wantTou);
    EXPECT_EQ(account.Get()->PPVersion, c.wantPp);
  }
  // Policies alone do not create a sign-in answer: with nothing held, the account still gives null
  // afterwards.
  Info_User_Account empty;
  empty.Apply(rt::New<Shared::Response_TOU_And_PP>());
  EXPECT_EQ(empty.Get(), nullptr);
}

TEST(InfoUserAccountTest, RemovingAnOperatorPaymentDropsOnlyTheFirstWithThatIndex) {
  Info_User_Account account;
  auto login = Login("S");
  Shared::Payment_Operator a;
  a.payIdx = 1;
  a.msg = "a";
  // b copies a, so both carry index 1 and only msg tells which of the two was removed.
  Shared::Payment_Operator b = a;
  b.msg = "b";
  Shared::Payment_Operator c;
  c.payIdx = 2;
  login->operatorPayments = {a, b, c};
  account.Apply(login);
  // Index 1 matches a and b but takes only a. Index 9 matches nothing and leaves the list as it
  // is, so b and c remain in their order.
  account.RemovePayment_Operators(1);
  account.RemovePayment_Operators(9);
  // The size is asserted because the next lines index the list, which must not happen past its
  // end.
  ASSERT_EQ(account.Get()->operatorPayments.size(), 2u);
  EXPECT_EQ(account.Get()->operatorPayments.Items()[0].msg, "b");
  EXPECT_EQ(account.Get()->operatorPayments.Items()[1].payIdx, 2);
}

// A key's position in the list names its platform, in the order GUEST, PHONE, EMAIL, APPLE,
// GOOGLE, FACEBOOK. The list may be shorter than six, and an empty text means that platform is not
// linked.
rt::Ref<Shared::Info_Account> Keys(std::vector<rt::NStr> keys) {
  auto account = rt::New<Shared::Info_Account>();
  account->loginStatus = rt::NList<rt::NStr>(std::move(keys));
  return account;
}

// Email is the third entry, so a list of two has no place for it: nothing is written, announced or
// verified. With three or more entries the new address replaces the third, even an empty one, and
// counts as verified at once. The list never grows, which the size check at the end of the loop
// holds.
TEST(InfoUserLoginAccountTest, ChangedEmailNeedsAnEmailEntry) {
  struct Case {
    std::vector<rt::NStr> keys;
    bool changed;
  };
  const std::vector<Case> cases = {
      {{"g", "p"}, false}, {{"g", "p", "old@x"}, true}, {{"g", "p", "", "a", "", ""}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.size());
    Info_User_Login_Account login;
    login.Apply(Keys(c.keys));
    // Listening starts after the keys are applied, so the count covers the email change alone.
    auto listener = Listen<rt::Ref<Shared::Info_Account>>(login);
    login.ApplyChangedEmail("new@x");
    EXPECT_EQ(listener->heard.size(), c.changed ? 1u : 0u);
    EXPECT_EQ(login.GetLogin_PlatformKey(LOGIN_PLATFORM_TYPE::EMAIL), c.changed ? "new@x" : "");
    EXPECT_EQ(login.IsEmailVerified(), c.changed);
    EXPECT_EQ(login.GetLoginStatus().size(), c.keys.size());
  }
  // With no account record the change is dropped, and the getters answer with null or empty
  // values.
  Info_User_Login_Account none;
  none.ApplyChangedEmail("new@x");
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_EQ(none.VerifiedEmail(), "");
  EXPECT_TRUE(none.GetLoginStatus().empty());
}

TEST(InfoUserLoginAccountTest, ResponsesWithoutAccountInfoAreIgnored) {
  Info_User_Login_Account login;
  auto listener = Listen<rt::Ref<Shared::Info_Account>>(login);
  // Two empty inputs are tried here: an answer that carries no account record, and then an answer
  // that is itself null. Neither may replace the held record or reach an observer.
  login.Apply(rt::New<Shared::Verify_Email>());
  login.Apply(rt::Ref<Shared::Platform_Add>());
  EXPECT_TRUE(listener->heard.empty());
  auto verify = rt::New<Shared::Verify_Email>();
  // Three keys reach as far as EMAIL. FACEBOOK lies beyond the end of this list, and asking for it
  // must give empty text instead of reading out of range.
  verify->accountInfo = Keys({"", "", "a@x"});
  verify->accountInfo->VerifyEmail = "a@x";
  login.Apply(verify);
  EXPECT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(login.VerifiedEmail(), "a@x");
  EXPECT_EQ(login.GetLogin_PlatformKey(LOGIN_PLATFORM_TYPE::FACEBOOK), "");  // past the end
}

// Answers the question of which platforms the sign-in service offers from a list that each row
// sets. An empty list offers nothing.
class SupportedPlatforms final : public ILoginPlatformSupport {
 public:
  std::vector<LOGIN_PLATFORM_TYPE> supported;
  bool IsSupportedLogin_PlatformType(LOGIN_PLATFORM_TYPE platform) override {
    for (auto p : supported) {
      if (p == platform) return true;
    }
    return false;
  }
};

// The status compares the offered platforms with their keys, leaving guests out. With EMAIL and
// GOOGLE offered, one key gives Partial, two give All and none gives Nothing; a guest key does not
// help. When nothing but guests is offered, no platform is left to link, and that counts as All.
TEST(InfoUserLoginAccountTest, ConnectionStatusCountsOnlyOfferedPlatforms) {
  using P = LOGIN_PLATFORM_TYPE;
  struct Case {
    std::vector<P> supported;
    std::vector<rt::NStr> keys;  // GUEST, PHONE, EMAIL, APPLE, GOOGLE, FACEBOOK
    ConnectionStatus want;
  };
  const std::vector<Case> cases = {
      {{}, {"g", "", "", "", "", ""}, ConnectionStatus::All},
      {{P::GUEST}, {"", "", "", "", "", ""}, ConnectionStatus::All},  // guests never count
      {{P::EMAIL, P::GOOGLE}, {"g", "", "", "", "", ""}, ConnectionStatus::Nothing},
      {{P::EMAIL, P::GOOGLE}, {"", "", "e@x", "", "", ""}, ConnectionStatus::Partial},
      {{P::EMAIL, P::GOOGLE}, {"", "", "e@x", "", "gk", ""}, ConnectionStatus::All},
      {{P::PHONE}, {"", "123"}, ConnectionStatus::All},
      {{P::FACEBOOK}, {"", "123"}, ConnectionStatus::Nothing},  // a short key list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.supported.size() << " offered, " << c.keys.size() << " keys");
    auto port = std::make_shared<SupportedPlatforms>();
    port->supported = c.supported;
    // The port is shared by the whole process, so each row replaces it before the status is asked.
    ClientPorts::SetLoginPlatformSupport(port);
    Info_User_Login_Account login;
    login.Apply(Keys(c.keys));
    EXPECT_EQ(login.GetPlatformConnectionStatus(), c.want);
    EXPECT_EQ(login.IsAllPlatformConnected(), c.want == ConnectionStatus::All);
    // With nothing offered the status is All, so the answer to "any connected" is true although no
    // key is held.
    EXPECT_EQ(login.IsAnyPlatformConnected(), c.want != ConnectionStatus::Nothing);
  }
  // The reset also removes the port set in the loop, which the last check relies on: without a
  // sign-in service nothing is offered, so the status is All.
  rt::StaticReset::ResetAll();
  Info_User_Login_Account login;
  EXPECT_EQ(login.GetPlatformConnectionStatus(), ConnectionStatus::All);  // no sign-in service
}

// Seven fields count towards the status, and Address2 is not one of them. The last row fills seven
// names too, but one is Address2, so six of the seven counted fields are set and the result is
// Partial.
TEST(InfoUserMemberTest, FillStatusIgnoresTheSecondAddressLine) {
  struct Case {
    const char* name;
    std::vector<const char*> filled;  // field names given a value
    FillStatus want;
  };
  const std::vector<Case> cases = {
      {"only second line", {"Address2"}, FillStatus::Nothing},
      {"none", {}, FillStatus::Nothing},
      {"some", {"FirstName", "City"}, FillStatus::Partial},
      {"seven counted",
       {"FirstName", "LastName", "Address1", "City", "State", "ZipCode", "CountryCode"},
       FillStatus::All},
      {"six counted",
       {"FirstName", "LastName", "Address1", "City", "State", "ZipCode", "Address2"},
       FillStatus::Partial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = rt::New<Shared::MemberInfo>();
    for (const std::string field : c.filled) {
      // Turns the field name into the member to fill. The final branch takes every name not
      // compared before it, so a new name in the table needs its own branch or it would fill
      // CountryCode.
      rt::NStr* slot = field == "FirstName"  ? &record->FirstName
                       : field == "LastName" ? &record->LastName
                       : field == "Address1" ? &record->Address1
                       : field == "Address2" ? &record->Address2
                       : field == "City"     ? &record->City
                       : field == "State"    ? &record->State
                       : field == "ZipCode"  ? &record->ZipCode
                                             : &record->CountryCode;
      *slot = "x";
    }
    Info_User_Member member;
    auto listener = Listen<rt::Ref<Shared::MemberInfo>>(member);
    member.Apply(record);
    EXPECT_EQ(member.GetFillStatus(), c.want);
    // The record is announced once whatever it contains, even when no field is filled.
    EXPECT_EQ(listener->heard.size(), 1u);
  }
  EXPECT_EQ(Info_User_Member().GetFillStatus(), FillStatus::Nothing);
}

// Types 1, 3 and 4 each set exactly one ban. Types 0 and 2 are records without a ban, and they
// read the same as holding no record.
TEST(InfoUserBlockTest, BlockTypesMapToTheirBans) {
  struct Case {
    int blockType;  // -1: no record
    bool login, cash, custom;
  };
  const std::vector<Case> cases = {{-1, false, false, false}, {0, false, false, false},
                                   {1, true, false, false},   {2, false, false, false},
                                   {3, false, true, false},   {4, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockType);
    Info_User_Block block;
    // The row with -1 skips the record, so the getters are asked while the block holds nothing.
    if (c.blockType >= 0) {
      auto record = rt::New<Shared::BlockInfo>();
      record->blockType = c.blockType;
      block.Apply(record);
    }
    EXPECT_EQ(block.IsLoginBan(), c.login);
    EXPECT_EQ(block.IsCashBan(), c.cash);
    EXPECT_EQ(block.IsCustomBan(), c.custom);
  }
}

TEST(InfoUserTutorialTest, StepsAndTheirTutorials) {
  using S = Shared::TutorialStep;
  struct Case {
    S step;
    bool game, lobby, mission;
  };
  // Each tutorial belongs to one step: NONE to the game, T1_COMPLETED to the lobby and T2_END to
  // the mission. T2_START and MISSION_TAB_TUTORIAL are listed to show that the steps in between or
  // after match none of them.
  const std::vector<Case> cases = {{S::NONE, true, false, false},
                                   {S::T1_COMPLETED, false, true, false},
                                   {S::T2_START, false, false, false},
                                   {S::T2_END, false, false, true},
                                   {S::MISSION_TAB_TUTORIAL, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    auto& manager = Manager_Client_Info::Instance();
    // The manager is one object for the process. Without this reset a row would start from the
    // step that the previous row applied.
    manager.Reset();
    auto login = Login("S");
    login->currentTutorialStep = c.step;
    manager.Apply(login);
    const Info_User_Tutorial& tutorial = manager.Info_User_Tutorial();
    EXPECT_EQ(tutorial.IsGameTutorial(), c.game);
    EXPECT_EQ(tutorial.IsLobbyTutorial(), c.lobby);
    EXPECT_EQ(tutorial.IsMissionTutorial(), c.mission);
    // No constant table names a tutorial index and no lobby tutorial league is listed.
    EXPECT_FALSE(tutorial.CanLobbyTutorial());
    // T2_END is the mission step, yet this is false for it too: being at the step does not by
    // itself allow the tutorial.
    EXPECT_FALSE(tutorial.CanMissionTutorial());
  }
  // Leaves no manager state behind for tests that run later in the same process.
  rt::StaticReset::ResetAll();
}

rt::Ref<Shared::InfoLevel> Level(int level, int curExp, int maxExp) {
  auto record = rt::New<Shared::InfoLevel>();
  record->level = level;
  record->curExp = curExp;
  record->maxExp = maxExp;
  return record;
}

// Applying a level subtracts the held-back experience and stops at zero; clearing adds the same
// amount back to what is shown. For 25 held and 40 received, 15 is shown and then 40. For 25 held
// and 10 received, 0 is shown and then 25, not 10, because the part cut off at zero is not
// remembered.
TEST(InfoUserLevelTest, ExperienceOfUnshownGamesIsHeldBack) {
  struct Case {
    int heldBack;
    int curExp;
    int shown;
    int afterClear;
  };
  const std::vector<Case> cases = {
      {25, 10, 0, 25}, {25, 40, 15, 40}, {0, 10, 10, 10}, {5, 5, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heldBack << " held, " << c.curExp);
    Info_User_Level level;
    // The held-back amount is set before the level is applied, because the subtraction happens at
    // that moment.
    level.LastGameExp = c.heldBack;
    level.Apply(Level(3, c.curExp, 100));
    EXPECT_EQ(level.Get()->curExp, c.shown);
    level.ClearLastGameExp();
    EXPECT_EQ(level.Get()->curExp, c.afterClear);
    EXPECT_EQ(level.LastGameExp, 0);
  }
}

// The experience of several games adds up before it is subtracted. The first end holds back 10 and
// shows 40 of 50; the second raises the amount to 30 and shows 20. Clearing gives 20 + 30 = 50.
TEST(InfoUserLevelTest, GameEndsAddUpUntilTheResultIsShown) {
  Info_User_Level level;
  auto listener = Listen<rt::Ref<Shared::InfoLevel>>(level);
  for (int exp : {10, 20}) {
    auto end = rt::New<Shared::GameEnd>();
    end->getExp = exp;
    // Each end gets a level record of its own, so the second subtraction starts from 50 again
    // whatever was done to the first record.
    end->changedLevel = Level(2, 50, 100);
    level.Apply(end);
  }
  EXPECT_EQ(level.LastGameExp, 30);
  EXPECT_EQ(level.Get()->curExp, 20);
  EXPECT_EQ(listener->heard.size(), 2u);
  level.ClearLastGameExp();
  EXPECT_EQ(level.Get()->curExp, 50);
  EXPECT_EQ(listener->heard.size(), 2u);  // the clear tells nobody
  // A null level is ignored: it is not announced as a change.
  level.Apply(rt::Ref<Shared::InfoLevel>());
  EXPECT_EQ(listener->heard.size(), 2u);
}

// A maximum of zero marks the highest level. That row also meets curExp >= maxExp (0 >= 0), so the
// level-up check has to rule it out separately. Experience past the maximum, such as 120 of 100,
// still counts as a level-up, and a null record is neither.
TEST(InfoUserLevelTest, LevelUpConditionAndMaximum) {
  struct Case {
    int curExp, maxExp;
    bool present;
    bool max, levelUp;
  };
  const std::vector<Case> cases = {{0, 0, true, true, false},
                                   {100, 100, true, false, true},
                                   {99, 100, true, false, false},
                                   {120, 100, true, false, true},
                                   {0, 0, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.curExp << "/" << c.maxExp << (c.present ? "" : " none"));
    const auto record = c.present ? Level(1, c.curExp, c.maxExp) : rt::Ref<Shared::InfoLevel>();
    EXPECT_EQ(Info_User_Level::IsMaxLevel(record), c.max);
    EXPECT_EQ(Info_User_Level::IsLevelUpCondition(record), c.levelUp);
    Info_User_Level level;
    level.Apply(record);
    EXPECT_EQ(level.IsLevelUpCondition(), c.levelUp);
    EXPECT_EQ(level.GetLevel(), c.present ? 1 : 0);
  }
}

// Rewards waiting to be shown belong to the current level. More experience at level 1 keeps them,
// and moving to level 2 empties the list.
TEST(InfoUserLevelTest, PendingLevelUpRewardsDropWhenTheLevelChanges) {
  Info_User_Level level;
  level.Apply(Level(1, 0, 100));
  auto reward = rt::New<Shared::Reward_Level_Up>();
  // What the item holds does not matter here; the test only counts the entries.
  Shared::ItemTypeValue gem;
  reward->rewards = {gem};
  level.ApplyReward_Level_Up(reward);
  level.Apply(Level(1, 50, 100));
  EXPECT_EQ(level.Reward_Level_Up.size(), 1u);
  level.Apply(Level(2, 0, 200));
  EXPECT_TRUE(level.Reward_Level_Up.empty());
}

// The total is stored as given and not worked out from its two parts, so callers pass a cash value
// that equals real plus bonus.
rt::Ref<Shared::Currency_Info> Money(int cash, int real, int bonus, int64_t gem) {
  auto record = rt::New<Shared::Currency_Info>();
  record->cash = cash;
  record->cash_real = real;
  record->cash_bonus = bonus;
  record->gem = gem;
  return record;
}

// The sources differ in what they overwrite and whether they announce. The lobby sets total and
// gems but leaves the 6 and 4 split. The wallet derives the total, 30 + 12 = 42. A withdrawal
// derives the bonus, 50 - 30 = 20, and keeps the gems. A reward record replaces everything and is
// announced.
TEST(InfoUserCurrencyTest, LobbyWalletAndWithdrawalUpdates) {
  struct Case {
    const char* name;
    bool held;  // a record (cash 10 = 6 real + 4 bonus, 5 gems) is held first
    std::function<void(Info_User_Currency&)> update;
    int cash, real, bonus;
    int64_t gem;
    // The lobby is announced only when it had to create the record. A wallet or withdrawal changes
    // the amounts without telling the observers of the currency.
    size_t told;
  };
  Shared::UserInfo user;
  user.cash = 70;
  user.gem = 9;
  user.ticket = 2;
  auto wallet = rt::New<Shared::MyWallet>();
  wallet->realCash = 30;
  wallet->bonusCash = 12;
  wallet->gem = 3;
  auto withdrawal = rt::New<Shared::Info_Withdrawal>();
  withdrawal->cash = 50;
  withdrawal->realCash = 30;
  // The updates capture the records above by reference, which works because they run in this same
  // function while those locals are alive. A withdrawal with no record held creates none, hence
  // its row of zeros.
  const std::vector<Case> cases = {
      {"lobby on held", true, [&](Info_User_Currency& c) { c.Apply(user); }, 70, 6, 4, 9, 0},
      {"lobby on none", false, [&](Info_User_Currency& c) { c.Apply(user); }, 70, 0, 0, 9, 1},
      {"wallet on held", true, [&](Info_User_Currency& c) { c.Apply(wallet); }, 42, 30, 12, 3, 0},
      {"wallet on none", false, [&](Info_User_Currency& c) { c.Apply(wallet); }, 42, 30, 12, 3, 0},
      {"empty wallet", true, [&](Info_User_Currency& c) { c.Apply(rt::Ref<Shared::MyWallet>()); },
       10, 6, 4, 5, 0},
      {"withdrawal on held", true, [&](Info_User_Currency& c) { c.Apply(withdrawal); }, 50, 30, 20,
       5, 0},
      {"withdrawal on none", false, [&](Info_User_Currency& c) { c.Apply(withdrawal); }, 0, 0, 0, 0,
       0},
      {"reward currency", true, [&](Info_User_Currency& c) { c.Apply(Money(1, 1, 0, 2)); }, 1, 1, 0,
       2, 1},
      {"empty currency", true,
       [&](Info_User_Currency& c) { c.Apply(rt::Ref<Shared::Currency_Info>()); }, 10, 6, 4, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Info_User_Currency currency;
    if (c.held) currency.Apply(Money(10, 6, 4, 5));
    // Applying the starting record announces it as well, so the listener is attached afterwards to
    // count only the update.
    auto listener = Listen<rt::Ref<Shared::Currency_Info>>(currency);
    c.update(currency);
    EXPECT_EQ(currency.Cash(), rt::Decimal(c.cash));
    EXPECT_EQ(currency.RealCash(), rt::Decimal(c.real));
    EXPECT_EQ(currency.BonusCash(), rt::Decimal(c.bonus));
    EXPECT_EQ(currency.Gem(), c.gem);
    EXPECT_EQ(listener->heard.size(), c.told);
  }
}

// The id and the creation time are the same for all rows, so the outcome depends on the category
// and the fees.
std::shared_ptr<LeagueInfo> League(Shared::LEAGUE_CATEGORY category, int cashFee, int gemFee) {
  auto record = rt::New<Shared::League>();
  record->Id = 7;
  record->Category = category;
  record->EntryFeeCash = cashFee;
  record->EntryFeeGem = gemFee;
  return LeagueInfo::Create(record, rt::DateTime(2026, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc));
}

// A friend battle charges the host the gem fee for every player: 3 players at 10 gems need 30, so
// 29 is short. Its cash fee is not asked, which is why 100 passes with no cash, and a guest pays
// nothing. Other leagues need both fees, and an amount equal to the fee is enough.
TEST(InfoUserCurrencyTest, EnoughCurrencyForALeague) {
  using C = Shared::LEAGUE_CATEGORY;
  struct Case {
    const char* name;
    C category;
    int cashFee, gemFee;
    int hostPlayers;  // 0: guest of a friend battle
    int cash;
    int64_t gem;
    bool want;
  };
  const std::vector<Case> cases = {
      {"friends guest, no gems", C::FRIENDS, 0, 10, 0, 0, 0, true},
      {"friends host short", C::FRIENDS, 0, 10, 3, 0, 29, false},
      {"friends host enough", C::FRIENDS, 100, 10, 3, 0, 30, true},
      {"basic enough", C::BASIC, 5, 2, 0, 5, 2, true},
      {"basic cash short", C::BASIC, 5, 2, 0, 4, 2, false},
      {"basic gems short", C::BASIC, 5, 2, 0, 5, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Whether the player is host or guest is read from the manager and not passed to
    // HasEnoughCurrency, so each row sets the role first to override the one left by the row
    // before.
    auto& battle = Manager_Client_Info::Instance().Info_User_Friend_Battle();
    if (c.hostPlayers > 0) {
      battle.SetHostInfo(c.hostPlayers);
    } else {
      battle.SetGuestInfo("CODE", "");
    }
    Info_User_Currency currency;
    currency.Apply(Money(c.cash, c.cash, 0, c.gem));
    EXPECT_EQ(currency.HasEnoughCurrency(League(c.category, c.cashFee, c.gemFee)), c.want);
    // A missing league counts as one the player cannot afford, whatever is held.
    EXPECT_FALSE(currency.HasEnoughCurrency(nullptr));
  }
  rt::StaticReset::ResetAll();
}

// One lobby user fills three records through the manager: account, currency and level. A sign-in
// answer fills the account and the login keys. The records are asked from the manager again for
// each check, because a reset gives it new ones.
TEST(ManagerClientInfoRecordsTest, LobbyUserFillsAccountMoneyAndLevel) {
  auto& manager = Manager_Client_Info::Instance();
  manager.Reset();
  EXPECT_EQ(manager.GetUserLevel(), 0);
  Shared::UserInfo user;
  user.accountUlid = "01LOBBY";
  user.level = 12;
  user.curExp = 5;
  user.maxExp = 50;
  user.cash = 8;
  manager.Apply(user);
  EXPECT_EQ(manager.GetUserLevel(), 12);
  EXPECT_EQ(manager.Info_User_Currency().Cash(), rt::Decimal(8));
  EXPECT_EQ(manager.Info_User_Account()->accountUlid, "01LOBBY");
  manager.Apply(Login("S"));
  EXPECT_EQ(manager.Info_User_Account()->GetSessionKey(), "S");
  // The two records end with different histories: the login keys take their id from the sign-in
  // answer only, not from the lobby user applied before.
  EXPECT_EQ(manager.Info_User_Login_Account().Get()->accountUlid, "01ACCOUNT");
  manager.Reset();
  EXPECT_EQ(manager.GetUserLevel(), 0);
  EXPECT_EQ(manager.Info_User_Account()->GetSessionKey(), "");
  rt::StaticReset::ResetAll();
}

// An observer that resets the manager while a record announces: the records it replaced finish
// the answer, and the new records hold nothing of it.
TEST(ManagerClientInfoRecordsTest, ObserverResettingTheManagerDuringAnAnswer) {
  struct Case {
    const char* name;
    // The return type is written out in each lambda below because a deduced one would drop the
    // reference and return a copy; the observer would then be attached to the wrong object.
    std::function<IObserable&(Manager_Client_Info&)> cell;
    std::function<void(Manager_Client_Info&)> answer;
  };
  // This answer carries a level and money, so one call announces both the level and the wallet.
  // The two wallet rows interrupt it at different points.
  auto wallet = rt::New<Shared::MyWallet>();
  wallet->level = 4;
  wallet->realCash = 3;
  Shared::UserInfo user;
  user.level = 6;
  user.cash = 2;
  const std::vector<Case> cases = {
      {"currency of the lobby",
       [](Manager_Client_Info& m) -> IObserable& { return m.Info_User_Currency(); },
       [&](Manager_Client_Info& m) { m.Apply(user); }},
      {"level of the lobby",
       [](Manager_Client_Info& m) -> IObserable& { return m.Info_User_Level(); },
       [&](Manager_Client_Info& m) { m.Apply(user); }},
      {"level of the wallet",
       [](Manager_Client_Info& m) -> IObserable& { return m.Info_User_Level(); },
       [&](Manager_Client_Info& m) { m.Apply(wallet); }},
      {"wallet", [](Manager_Client_Info& m) -> IObserable& { return m.Info_User_Wallet(); },
       [&](Manager_Client_Info& m) { m.Apply(wallet); }},
      {"account of the sign-in",
       [](Manager_Client_Info& m) -> IObserable& { return *m.Info_User_Account(); },
       [&](Manager_Client_Info& m) { m.Apply(Login("S")); }},
      {"login keys of the sign-in",
       [](Manager_Client_Info& m) -> IObserable& { return m.Info_User_Login_Account(); },
       [&](Manager_Client_Info& m) { m.Apply(Login("S")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& manager = Manager_Client_Info::Instance();
    manager.Reset();
    // The rows listen to records with different value types. Implementing all five lets one
    // listener class serve every row, with each overload leading to the same step.
    struct AnyListener : IObserverGeneric<rt::Ref<Shared::InfoLevel>>,
                         IObserverGeneric<rt::Ref<Shared::Currency_Info>>,
                         IObserverGeneric<rt::Ref<Shared::MyWallet>>,
                         IObserverGeneric<rt::Ref<Shared::Response_Login>>,
                         IObserverGeneric<rt::Ref<Shared::Info_Account>> {
      int heard = 0;
      void Hear() {
        // The count goes up before the reset, which replaces the record that is announcing right
        // now while the manager's Apply is still running further up the call stack.
        ++heard;
        Manager_Client_Info::Instance().Reset();
      }
      void OnChanged(const rt::Ref<Shared::InfoLevel>&) override { Hear(); }
      void OnChanged(const rt::Ref<Shared::Currency_Info>&) override { Hear(); }
      void OnChanged(const rt::Ref<Shared::MyWallet>&) override { Hear(); }
      void OnChanged(const rt::Ref<Shared::Response_Login>&) override { Hear(); }
      void OnChanged(const rt::Ref<Shared::Info_Account>&) override { Hear(); }
    };
    auto listener = std::make_shared<AnyListener>();
    // The record is looked up after the manager's reset, so the observer sits on the one that the
    // answer is about to reach.
    c.cell(manager).AddObserver(listener);
    c.answer(manager);
    // Exactly one call is expected: the observer was attached to a replaced record, and the new
    // ones do not know it.
    EXPECT_EQ(listener->heard, 1);
    // If the rest of the answer went into the new records, these checks would find level 6 or 4, a
    // currency record, or the key "S".
    EXPECT_EQ(manager.GetUserLevel(), 0);
    EXPECT_EQ(manager.Info_User_Currency().Get(), nullptr);
    EXPECT_EQ(manager.Info_User_Account()->GetSessionKey(), "");
  }
  rt::StaticReset::ResetAll();
}

}  // namespace
}  // namespace Corvel::Data
