// The league popups on the window stack as the player sees them: the capacity mark, the prize
// rows in rank order with the scroll area from four rows, the timed enter buttons, the sale
// tag, the free-roll texts, the rules popup leading to the create-room popup, and the friend
// rooms' stakes, labels, copy effect, share texts and recorded host or guest choice.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/input/clipboard.h"
#include "engine/runtime/format.h"
#include "engine/sdk/gallery_sdk.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"
#include "lobby/list_ui_lobby_league.h"
#include "net/protocol/lobby_records.h"
#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins_provider.h"
#include "tournaments/league_popups/friend_room_popups.h"
#include "tournaments/league_popups/league_popup_templates.h"
#include "tournaments/league_popups/popup_ui_league_reward.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/text_ui_currency.h"

namespace league_popups_test {

namespace S = Corvel::Shared;
using Corvel::Data::LeagueInfo;
using namespace Corvel::UI;

// The instant SetUp gives Manager_Time and League() gives LeagueInfo::Create, so a league and the
// clock start level. Tests with a wait set its end as GetCurrentTime() plus a span rather than as
// a second fixed date.
const rt::DateTime kNowUtc{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

// "key" for a plain text, "key 1 2" for a text filled with 1 and 2.
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return std::string(key); }
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) override {
    std::string out(key);
    // Each value is added after one space in the invariant culture, so the key
    // lobby_league_popup_rank filled with 10 reads "lobby_league_popup_rank 10" on any machine.
    // The expected texts in the tests rest on this form.
    for (const rt::FormatArg& value : values)
      rt::FormatListTo(out, rt::Culture::Invariant(), " {0}", &value, 1);
    return out;
  }
  // A fixed culture, so a text formatted with the current culture does not change with the
  // settings of the machine running the tests.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Keeps the ids of the leagues a player enters, in order of the calls, and ignores the other
// events. An empty list therefore means that no popup passed an enter on.
struct RecordingListener final : Corvel::Lobby::LeagueList::IEventListener {
  std::vector<int32_t> entered;
  void OnStartRemove(const std::shared_ptr<LeagueInfo>&) override {}
  void OnRemove(const std::shared_ptr<LeagueInfo>&) override {}
  void OnClicked_EnterGame(const std::shared_ptr<LeagueInfo>& league) override {
    // A null league is kept as 0, which differs from the id 7 that League() gives, so a popup that
    // loses its league fails the comparison instead of crashing the listener.
    entered.push_back(league ? league->Id() : 0);
  }
  void OnClicked_OpenLeaguePopup(const std::shared_ptr<LeagueInfo>&) override {}
  void OnUnlock(const std::shared_ptr<LeagueInfo>&) override {}
  void OnClicked_CreateRoom(const std::shared_ptr<LeagueInfo>&) override {}
  void OnClicked_JoinRoom(const std::shared_ptr<LeagueInfo>&) override {}
};

template <class T>
T* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 60});
  return object->AddComponent<T>();
}
eng::SceneObject* Node(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 60});
  return object;
}

// Shared steps for the tests: League() builds a league, the test alters its record through
// Value(), and Open() or the rules popup's Add puts it on the stack. The record is altered before
// opening, so the popup's first look already sees the case under test.
class LeaguePopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The base set-up comes first, and Start() comes only after the strings, the clock, the
  // templates and the prefab paths are in place, so nothing that starts there finds them unset.
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
    Game::Manager_Time::Instance().SetTimeStamp(kNowUtc, rt::DateTime(2026, 3, 10, 13, 0, 0));
    // The prize row has a template of its own. The reward and free-roll popups are both built with
    // its guid "g-row", so that name has to stay the same in all three registrations.
    Template("g-row", "Unit_UI_League_Reward", [] { return Templates::RewardRow(); });
    Template("g-reward", "Popup_UI_League_Reward", [] { return Templates::RewardPopup("g-row"); });
    Template("g-freeroll", "UILeagueFreeRollPopup",
             [] { return Templates::FreeRollPopup("g-row"); });
    // The two rule texts get different keys. As KeyStrings answers the key itself, the popup's
    // main text then tells which rule was chosen: "friends_rule" or "practice_rule".
    Template("g-rules", "Popup_UI_League_Rules", [] {
      eng::SceneObject* root = Templates::RulesPopup();
      auto* p = root->GetComponent<Popup_UI_League_Rules>();
      p->friendsBattleRuleKey = "friends_rule";
      p->practiceRuleKey = "practice_rule";
      return root;
    });
    Template("g-create", "Popup_UI_League_Create_Room", &Templates::CreateRoomPopup);
    Template("g-join", "Popup_UI_League_Join_Room", &Templates::JoinRoomPopup);
    // Maps popup names to the template guids registered above. A popup opened by its name, as the
    // create and join rooms are after the rules close, is found through this table, so both sides
    // must use the same guid.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Popup_UI_League_Reward": "g-reward", "UILeagueFreeRollPopup": "g-freeroll", "Popup_UI_League_Rules": "g-rules",)"
        R"( "Popup_UI_League_Create_Room": "g-create", "Popup_UI_League_Join_Room": "g-join"})");
    Start();
    // One tick is a tenth of a second, so Tick(920) lets 92 seconds pass. The tick counts in the
    // timed tests depend on this step.
    driver_.SetStep(0.1);
    listener_ = std::make_shared<RecordingListener>();
  }

  // A league open for entry with id 7, the number the listener tests look for. A FriendLeagueTimer
  // of -1 leaves a friend room creatable; the tests for a closed room set it to 0 and add an end
  // time in the future.
  static std::shared_ptr<LeagueInfo> League(S::LEAGUE_CATEGORY category, int32_t capacity = 5) {
    auto record = rt::New<S::League>();
    record->Id = 7;
    record->Category = category;
    record->Capacity = capacity;
    record->IsAvailableEntry = true;
    record->FriendLeagueTimer = -1;
    return LeagueInfo::Create(record, kNowUtc);
  }
  // The two parameters the popups of this file take: the league and the listener told of the
  // player's taps. The cast makes the box hold a pointer to the listener interface and not to
  // RecordingListener, so a reader needs to know only the interface type.
  UIParams Params(const std::shared_ptr<LeagueInfo>& league) {
    UIParams params;
    params.Set(Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::Data),
               rt::Box(league));
    params.Set(
        Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::OnClickListener),
        rt::Box(std::static_pointer_cast<Corvel::Lobby::LeagueList::IEventListener>(listener_)));
    return params;
  }
  // Adds the popup and runs two ticks, so its opening has been carried out before a test reads it.
  // The result may be null, so the callers assert it before use.
  template <class T>
  T* Open(const char* guid, const std::shared_ptr<LeagueInfo>& league) {
    UIParams params = Params(league);
    auto* popup = UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
    driver_.Tick(2);
    return popup;
  }
  // Gives the popup of this type on the base layer only once it is open, otherwise null. A popup
  // that is present but not opened counts as not shown.
  template <class T>
  static T* Shown() {
    auto* popup = UIManager::Instance()->GetUIBase<T>(eUILayer::BASE);
    return popup && popup->IsOpened() ? popup : nullptr;
  }
  // For a component the whole chain of parents counts: a label that is on under a root that is off
  // is not active. An empty handle also reads as not active, so the VIP and entry fee tests assert
  // that their fields are set before they ask.
  template <class T>
  static bool Active(const eng::ObjPtr<T>& component) {
    return component && component->GetSceneObject()->ActiveInHierarchy();
  }
  // For a scene object only its own switch counts, whatever its parents' state. This tells whether
  // the popup itself turned that root on or off.
  static bool Active(const eng::ObjPtr<eng::SceneObject>& object) {
    return object && object->ActiveSelf();
  }
  // Removal is given three ticks to finish, so a test that loops over cases opens its next popup
  // without the last one still there.
  void Close(UIBase* popup) {
    popup->Remove();
    driver_.Tick(3);
  }
  // The rank texts in the order of the popup's row list. Empty handles and rows that are switched
  // off are left out, so the result is what the player can read from top to bottom.
  static std::vector<std::string> Ranks(Popup_UI_League_Reward* popup) {
    std::vector<std::string> ranks;
    for (const auto& unit : popup->RewardUnits()) {
      if (unit && unit->GetSceneObject()->ActiveSelf()) ranks.push_back(unit->_textRank->Text());
    }
    return ranks;
  }

  std::shared_ptr<RecordingListener> listener_;
};

TEST_F(LeaguePopupsTest, CapacityTwoShowsTheTwoPlayerMarkOthersTheirNumber) {
  for (int32_t capacity : {2, 10}) {
    SCOPED_TRACE(capacity);
    auto* popup =
        Open<Popup_UI_League_Reward>("g-reward", League(S::LEAGUE_CATEGORY::BASIC, capacity));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Active(popup->_capacity2PRoot), capacity == 2);
    EXPECT_EQ(Active(popup->_capacityMultiPlayerRoot), capacity != 2);
    // The text is compared with a fixed "10" because 10 is the only capacity besides 2 in the
    // loop; another capacity there would need its own expected text.
    if (capacity != 2) {
      EXPECT_EQ(popup->_textCapacity->Text(), "10");
    }
    Close(popup);
  }
}

TEST_F(LeaguePopupsTest, PrizeRowsFollowTheRanksInOrderAndTheScrollAreaShowsFromFourRows) {
  struct Case {
    std::vector<int32_t> ranks;
    std::vector<std::string> shown;
    bool scroll;
  };
  // The first case gives the ranks as 10, 2, 1 and expects 1, 2, 10, an order by number: sorted as
  // text, 10 would come before 2. Its three rows leave the scroll area off, and the four rows of
  // the second case turn it on.
  const Case cases[] = {
      {{10, 2, 1},
       {"lobby_league_popup_rank 1", "lobby_league_popup_rank 2", "lobby_league_popup_rank 10"},
       false},
      {{1, 2, 3, 4},
       {"lobby_league_popup_rank 1", "lobby_league_popup_rank 2", "lobby_league_popup_rank 3",
        "lobby_league_popup_rank 4"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ranks.size());
    auto league = League(S::LEAGUE_CATEGORY::BASIC);
    // RankRewards is optional and has to be given a value before ranks can be written into it.
    league->Value()->RankRewards.emplace();
    for (int32_t rank : c.ranks) {
      rt::NList<S::ItemTypeValue> rewards = rt::NList<S::ItemTypeValue>::Empty();
      // Each rank gets 100 gems times its number, so an amount names its row: rank 1 has 100 and
      // rank 10 has 1000.
      rewards.Add(S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(100 * rank)));
      (*league->Value()->RankRewards)[rank] = rewards;
    }
    auto* popup = Open<Popup_UI_League_Reward>("g-reward", league);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Ranks(popup), c.shown);
    EXPECT_EQ(popup->_scroll->GetSceneObject()->ActiveSelf(), c.scroll);
    ASSERT_FALSE(popup->RewardUnits().empty());
    // Reading 100 in the first row shows that the rewards moved together with the rank texts: rank
    // 10, which the first case adds first, would read 1000 here.
    EXPECT_EQ(popup->RewardUnits()[0]->_textGem->Text(), "100");
    Close(popup);
  }
}

// The league has a cash prize, no entry fee set and 90 seconds to its end. The cash button is the
// one shown, and during the wait its timer takes the place of the play text.
TEST_F(LeaguePopupsTest, ATimeGuaranteedLeagueWaitsForItsEndThenLooksAgain) {
  auto league = League(S::LEAGUE_CATEGORY::TIME_GUARANTEED);
  league->Value()->PrizeCash = rt::Decimal(5);
  league->FriendLeagueEndTimeUtc =
      Game::Manager_Time::Instance().GetCurrentTime() + rt::TimeSpan::FromSeconds(90);
  auto* popup = Open<Popup_UI_League_Reward>("g-reward", league);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Active(popup->_enterButtonCash));
  EXPECT_FALSE(Active(popup->_enterButtonGem));
  EXPECT_TRUE(popup->_cashTimer->IsRunning());
  EXPECT_FALSE(Active(popup->_enterButtonCashPlayText));
  EXPECT_FALSE(popup->_cashButton->Interactable()) << "greyed while it waits";
  // 920 ticks are 92 seconds, two more than the wait of 90, so the timer has run out and the popup
  // has had ticks left to look at the button again.
  driver_.Tick(920);
  EXPECT_TRUE(popup->_cashButton->Interactable()) << "looked at again once the wait ended";
  EXPECT_TRUE(Active(popup->_enterButtonCashPlayText));
}

TEST_F(LeaguePopupsTest, AUsedUpFreeEntryCountsDownToTheNextAdvertWithoutSaleTag) {
  auto league = League(S::LEAGUE_CATEGORY::FREE_ENTRY);
  // The basic league in the sale tag test shows its tag with this same rate, so the hidden tag
  // below comes from the state of the free entry and not from a missing rate.
  league->Value()->EntryFeeSale = 30;
  auto entry = rt::New<S::Info_Free_Entry>();
  // The one free entry of the day is used (1 of 1), while none of the three advert entries is.
  // What holds the player back is only the time of the next advert, 45 seconds away.
  entry->freeEntryDaily = 1;
  entry->userFreeEntryCount = 1;
  entry->adsEntryDaily = 3;
  entry->nextAvilableAdsTime =
      Game::Manager_Time::Instance().GetCurrentTime() + rt::TimeSpan::FromSeconds(45);
  league->Value()->Info_Free_Entry = entry;
  auto* popup = Open<Popup_UI_League_Reward>("g-reward", league);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Active(popup->_enterButtonFree));
  EXPECT_TRUE(popup->_freeTimer->IsRunning());
  EXPECT_FALSE(popup->_freeButton->Interactable());
  EXPECT_FALSE(Active(popup->_entryFeeSaleRoot)) << "no sale while the advert entry waits";
  EXPECT_EQ(popup->_entryFeeFreeText->Text(), "lobby_league_banner_freegame_entry_ads");
  // 46 seconds, one more than the wait. The button then comes back with the advert icon, since the
  // next entry is paid for with an advert.
  driver_.Tick(460);
  EXPECT_TRUE(popup->_freeButton->Interactable());
  EXPECT_TRUE(Active(popup->_adsPlayIcon));
}

// The shipped popup's VIP mark: shown for a free-entry league whose free entries are used up
// but whose VIP advert entry is still open, hidden once that is used too.
TEST_F(LeaguePopupsTest, TheVipMarkShowsWhileTheRankGrantsAnotherFreeEntry) {
  for (int32_t vipUsed : {0, 1}) {
    SCOPED_TRACE(vipUsed);
    auto league = League(S::LEAGUE_CATEGORY::FREE_ENTRY);
    auto entry = rt::New<S::Info_Free_Entry>();
    entry->freeEntryDaily = 1;
    entry->userFreeEntryCount = 1;
    entry->adsEntryDaily = 3;
    // One VIP advert entry a day: with 0 used one is left and the mark shows, with 1 used none is
    // left. The ordinary free entry is used up in both rounds, so the VIP count alone decides.
    entry->vipAdsEntryDaily = 1;
    entry->userVipAdsEntryDaily = vipUsed;
    league->Value()->Info_Free_Entry = entry;
    auto* popup = Open<Popup_UI_League_Reward>("g-reward", league);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->_vipBenefitRoot, nullptr);
    EXPECT_EQ(Active(popup->_vipBenefitRoot), vipUsed == 0);
    Close(popup);
  }
}

// A rate of 150 is cut to "100%", 30 is shown as it is, and 0 means no sale, so the tag is hidden
// altogether and not shown as "0%".
TEST_F(LeaguePopupsTest, TheSaleTagShowsTheRateHeldToAHundredPercent) {
  for (int32_t sale : {150, 30, 0}) {
    SCOPED_TRACE(sale);
    auto league = League(S::LEAGUE_CATEGORY::BASIC);
    league->Value()->EntryFeeSale = sale;
    auto* popup = Open<Popup_UI_League_Reward>("g-reward", league);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Active(popup->_entryFeeSaleRoot), sale > 0);
    if (sale > 0) {
      EXPECT_EQ(popup->_textEntryFeeSaleTag->Text(), sale == 150 ? "100%" : "30%");
    }
    Close(popup);
  }
}

TEST_F(LeaguePopupsTest, TheFreeRollPopupReadsUnlimitedPlayersAndTheAdvertEntry) {
  auto league = League(S::LEAGUE_CATEGORY::FREE_ROLL);
  auto roll = rt::New<S::Info_Free_Roll>();
  // One play is left, so the free button is shown with the advert title. The record still has the
  // capacity of 5 from League(), and the unlimited text shows that this popup does not print it.
  roll->enablePlayCount = 1;
  league->Value()->Info_Free_Roll = roll;
  auto* popup = Open<Popup_UI_League_Free_Roll_Reward>("g-freeroll", league);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_textCapacity->Text(), "lobby_league_banner_freeroll_players_unlimited");
  EXPECT_FALSE(Active(popup->_PlayerText));
  EXPECT_EQ(popup->_entryFeeFreeText->Text(), "Entry_AD_Title");
  EXPECT_TRUE(Active(popup->_enterButtonFree));
}

TEST_F(LeaguePopupsTest, AUsedUpFreeRollLooksAgainAtTheEnterButtonWhenItsSettlementComes) {
  auto league = League(S::LEAGUE_CATEGORY::FREE_ROLL);
  // With a gem fee of 20 the gem button is the one to look at, unlike the test above, where no fee
  // is set and the free button shows.
  league->Value()->EntryFeeGem = 20;
  auto roll = rt::New<S::Info_Free_Roll>();
  // No plays are left until the settlement in 30 seconds. The league holds this same roll object,
  // so a change made through the local name after opening is one the popup can see.
  roll->enablePlayCount = 0;
  roll->settlementDateTime =
      Game::Manager_Time::Instance().GetCurrentTime() + rt::TimeSpan::FromSeconds(30);
  league->Value()->Info_Free_Roll = roll;
  auto* popup = Open<Popup_UI_League_Free_Roll_Reward>("g-freeroll", league);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Active(popup->_enterButtonGem));
  EXPECT_FALSE(popup->_gemButton->Interactable()) << "greyed while the plays are used up";
  EXPECT_TRUE(Active(popup->_enterButtonGemTimer));
  ASSERT_TRUE(popup->_enterButtonGemTimer->IsRunning());
  // The settlement gives the league its plays back.
  roll->enablePlayCount = 2;
  // 32 seconds, two more than the settlement needs. The new play count was set while the timer was
  // still running, so it is there when the popup looks again.
  driver_.Tick(320);
  EXPECT_TRUE(popup->_gemButton->Interactable()) << "the settlement ends the wait";
  EXPECT_FALSE(Active(popup->_enterButtonGemTimer));
}

TEST_F(LeaguePopupsTest, TheEntryFeeShowsItsAmountAndIconAndAFreeLeagueItsFreeText) {
  struct Case {
    S::LEAGUE_CATEGORY category;
    int32_t gems;
    double cash;
    const char* amount;  // a part of the fee's text ("" any), none without a fee
  };
  // The cash fee shows converted to the player's region: its text is only asked to be there.
  for (const Case& c :
       {Case{S::LEAGUE_CATEGORY::BASIC, 50, 0, "50"}, Case{S::LEAGUE_CATEGORY::BASIC, 0, 2.5, ""},
        Case{S::LEAGUE_CATEGORY::FREE_ENTRY, 0, 0, nullptr}}) {
    SCOPED_TRACE(c.gems);
    SCOPED_TRACE(c.cash);
    auto league = League(c.category);
    league->Value()->EntryFeeGem = c.gems;
    league->Value()->EntryFeeCash = rt::Decimal(c.cash);
    // A free-entry league needs its entry record. One entry a day with none used gives the plain
    // free text; the earlier test, with its entry used up, gets the advert text instead.
    if (c.category == S::LEAGUE_CATEGORY::FREE_ENTRY) {
      auto entry = rt::New<S::Info_Free_Entry>();
      entry->freeEntryDaily = 1;
      league->Value()->Info_Free_Entry = entry;
    }
    auto* popup = Open<Popup_UI_League_Reward>("g-reward", league);
    ASSERT_NE(popup, nullptr);
    // Both fields are asserted first because Active() answers false for an empty handle: in the
    // free case an unset field would otherwise pass as a hidden one.
    ASSERT_TRUE(popup->_entryFeeText);
    ASSERT_TRUE(popup->_entryFeeIconRoot);
    EXPECT_EQ(Active(popup->_entryFeeText), c.amount != nullptr);
    EXPECT_EQ(Active(popup->_entryFeeIconRoot), c.amount != nullptr);
    EXPECT_EQ(Active(popup->_entryFeeFreeText), c.amount == nullptr);
    if (c.amount != nullptr) {
      const std::string fee = popup->_entryFeeText->Text()->Text();
      EXPECT_FALSE(fee.empty());
      // Searching for "" finds a match in any text, so in the cash case it is the check for a
      // non-empty fee that counts. The gem case has to contain "50".
      EXPECT_NE(fee.find(c.amount), std::string::npos) << fee;
    } else {
      EXPECT_EQ(popup->_entryFeeFreeText->Text(), "lobby_league_banner_freegame_entry_free");
    }
    Close(popup);
  }
}

TEST_F(LeaguePopupsTest, ClosingTheRulesOnTheWayToAFriendRoomOpensTheCreatePopupWithTheSameLeague) {
  // None is the counter-case: the same rules popup closed in the same way must lead nowhere.
  for (auto command :
       {Popup_UI_League_Rules::Command::CreateRoom, Popup_UI_League_Rules::Command::None}) {
    SCOPED_TRACE(static_cast<int>(command));
    auto league = League(S::LEAGUE_CATEGORY::FRIENDS, 4);
    UIParams params = Params(league);
    // RuleType chooses which rule text is shown, while Command decides what opens after the rules.
    // They are separate parameters, and FRIENDS here gives "friends_rule".
    params.Set("RuleType", rt::Box(S::LEAGUE_CATEGORY::FRIENDS));
    params.Set("Command", rt::Box(command));
    auto* rules =
        UIManager::Instance()->Add<Popup_UI_League_Rules>("g-rules", eUILayer::BASE, &params);
    driver_.Tick(2);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->textMainText->Text(), "friends_rule");
    // The back button closes the rules, and the create popup comes out of that closing. The test
    // never adds it, so it can have its league and listener only from the rules popup.
    rules->OnBackButton();
    driver_.Tick(3);
    auto* create = Shown<Popup_UI_League_Create_Room>();
    EXPECT_EQ(create != nullptr, command == Popup_UI_League_Rules::Command::CreateRoom);
    if (!create) continue;
    // Entering also has to close the create popup: the next round, with None, expects that no
    // create popup is shown on the same layer.
    create->OnClickedEnterGame();
    driver_.Tick(3);
    EXPECT_EQ(listener_->entered, std::vector<int32_t>{7})
        << "the same listener hears the same league";
  }
}

// The league list's own join and create buttons pass their command as the list's type: the
// rules they open go on to the friend room all the same.
TEST_F(LeaguePopupsTest, TheRulesTheLeagueListOpensOnTheWayToAFriendRoomGoOnToThatRoom) {
  using ListCommand = Corvel::Lobby::LeagueList::RulesCommand;
  for (ListCommand command : {ListCommand::JoinRoom, ListCommand::CreateRoom}) {
    SCOPED_TRACE(static_cast<int>(command));
    auto league = League(S::LEAGUE_CATEGORY::FRIENDS, 4);
    UIParams params = Params(league);
    params.Set("RuleType", rt::Box(S::LEAGUE_CATEGORY::FRIENDS));
    // The value is boxed as the list's own enum and not as Popup_UI_League_Rules::Command, so the
    // rules popup has to recognise either type in the box.
    params.Set("Command", rt::Box(command));
    auto* rules =
        UIManager::Instance()->Add<Popup_UI_League_Rules>("g-rules", eUILayer::BASE, &params);
    driver_.Tick(2);
    ASSERT_NE(rules, nullptr);
    rules->OnBackButton();
    driver_.Tick(3);
    // Both rooms are looked up in each round, so the test fails when the wrong one opens as well
    // as when the right one does not.
    auto* join = Shown<Popup_UI_League_Join_Room>();
    auto* create = Shown<Popup_UI_League_Create_Room>();
    EXPECT_EQ(join != nullptr, command == ListCommand::JoinRoom);
    EXPECT_EQ(create != nullptr, command == ListCommand::CreateRoom);
    // Here nobody enters the room, so the popup that opened is closed by hand. Left on the layer,
    // it would be found in the next round, where the other room is expected.
    if (join) Close(join);
    if (create) Close(create);
    driver_.Tick(2);
  }
}

TEST_F(LeaguePopupsTest, TheStakeFollowsThePlayerCountAndTheGemFee) {
  struct Case {
    int32_t fee;
    int32_t idx;
    int32_t stake;
  };
  // The index stands for index + 2 players and the stake is the fee times the players: 50 with
  // index 2 is 50 x 4 = 200. A fee of 0 counts as 100 a player, so index 0 gives 200 and index 1
  // gives 300.
  for (const Case& c : {Case{50, 0, 100}, Case{50, 2, 200}, Case{0, 0, 200}, Case{0, 1, 300}}) {
    SCOPED_TRACE(std::to_string(c.fee) + " x " + std::to_string(c.idx + 2));
    auto league = League(S::LEAGUE_CATEGORY::FRIENDS, 4);
    league->Value()->EntryFeeGem = c.fee;
    auto* popup = Open<Popup_UI_League_Create_Room>("g-create", league);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->listOnText[1]->Text(), "lobby_league_popup_friends_players 3");
    EXPECT_EQ(popup->listOffText[2]->Text(), "lobby_league_popup_friends_players 4");
    popup->OnClickedSelectPlayer(c.idx);
    EXPECT_EQ(popup->textUseGem->Text(), Corvel::Util::Extension::ToGemText(c.stake));
    // The three choices are 2, 3 and 4 players. Exactly the tapped one may carry the mark, so the
    // marks of the other two are checked to be off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(popup->listSelectPlayerOn[i]), i == c.idx);
    popup->OnClickedEnterGame();
    driver_.Tick(3);
    // The choice is handed on through the client info that the whole program shares, as a player
    // count and not as an index: index 2 is recorded as 4, with the player as host.
    const auto& battle = Corvel::Data::Manager_Client_Info::Instance().Info_User_Friend_Battle();
    EXPECT_EQ(battle.PlayerCount, c.idx + 2);
    EXPECT_TRUE(battle.IsHost());
  }
}

TEST_F(LeaguePopupsTest, ARoomThatCannotBeCreatedShowsTheInvalidNoteAndIgnoresTaps) {
  auto league = League(S::LEAGUE_CATEGORY::FRIENDS, 4);
  // A timer of 0 with an end five minutes ahead is what makes the room impossible to create for
  // now. League() on its own gives -1, with which the player choice is shown.
  league->Value()->FriendLeagueTimer = 0;
  league->FriendLeagueEndTimeUtc =
      Game::Manager_Time::Instance().GetCurrentTime() + rt::TimeSpan::FromMinutes(5);
  auto* popup = Open<Popup_UI_League_Create_Room>("g-create", league);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Active(popup->_SelectPlayerInvalid));
  EXPECT_FALSE(Active(popup->_SelectPlayerArea));
  EXPECT_TRUE(popup->_createTimer->IsRunning());
  // Index 2 would mean four players. The count stays at its starting 2, so the tap is dropped and
  // not merely hidden from the eye.
  popup->OnClickedSelectPlayer(2);
  EXPECT_EQ(popup->PlayerCount(), 2);
  popup->OnClickedEnterGame();
  driver_.Tick(3);
  EXPECT_NE(Shown<Popup_UI_League_Create_Room>(), nullptr);
  EXPECT_TRUE(listener_->entered.empty());
}

// The shipped popup's play button pulses while a room can be made and stands still while none
// can.
TEST_F(LeaguePopupsTest, TheCreatePopupsPlayButtonPulsesOnlyWhileARoomCanBeMade) {
  for (bool creatable : {true, false}) {
    SCOPED_TRACE(creatable);
    auto league = League(S::LEAGUE_CATEGORY::FRIENDS, 4);
    if (!creatable) {
      league->Value()->FriendLeagueTimer = 0;
      league->FriendLeagueEndTimeUtc =
          Game::Manager_Time::Instance().GetCurrentTime() + rt::TimeSpan::FromMinutes(5);
    }
    auto* popup = Open<Popup_UI_League_Create_Room>("g-create", league);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Active(popup->_SelectPlayerArea), creatable);
    ASSERT_NE(popup->_playButtonAnimator, nullptr);
    // The name is checked so that the animator found is the one on the play button; another
    // animator in the popup could be switched on and off without moving that button.
    EXPECT_EQ(popup->_playButtonAnimator->GetSceneObject()->Name(), "Button_Create_Room_Play");
    EXPECT_EQ(popup->_playButtonAnimator->Enabled(), creatable);
    Close(popup);
  }
}

TEST_F(LeaguePopupsTest, CopyingTheCodeTwiceRestartsTheFadeFromTransparent) {
  auto lobby = rt::New<S::LobbyInfo>();
  lobby->inviteInfo = rt::New<S::InviteInfo>();
  lobby->inviteInfo->myInviteCode = rt::NStr(std::string("AB12"));
  // The player's own invite code is put into the shared client info before the popup opens, so the
  // popup finds it there for its label and for the copy.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  auto* popup =
      Open<Popup_UI_League_Create_Room>("g-create", League(S::LEAGUE_CATEGORY::FRIENDS, 4));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->textInviteCode->Text(), "AB12");
  popup->OnClickedCopyCode();
  EXPECT_EQ(eng::Clipboard::Text(), "AB12");
  // Three ticks, 0.3 seconds, bring the fade off zero. Without them the second copy would start
  // from transparent anyway and the restart would prove nothing.
  driver_.Tick(3);
  EXPECT_GT(popup->_copiedTextEffect->GetColor().a, 0.0f);
  popup->OnClickedCopyCode();
  // Read before another tick runs, so the alpha must be set back to exactly 0 within the call
  // itself.
  EXPECT_FLOAT_EQ(popup->_copiedTextEffect->GetColor().a, 0.0f)
      << "the second copy starts from transparent";
  EXPECT_TRUE(Active(popup->_copiedTextEffect));
  // 0.8 seconds are enough for the new fade to end. The effect then stands at full alpha but is
  // switched off, and the plain label has taken its place.
  driver_.Tick(8);
  EXPECT_FLOAT_EQ(popup->_copiedTextEffect->GetColor().a, 1.0f);
  EXPECT_TRUE(Active(popup->_copiedText)) << "the effect ends on the plain label";
  EXPECT_FALSE(Active(popup->_copiedTextEffect));
}

TEST_F(LeaguePopupsTest, TheShareTextsFillTheGameNameAndTheCodeAndAStrayBraceIsShownAsItStands) {
  auto lobby = rt::New<S::LobbyInfo>();
  lobby->inviteInfo = rt::New<S::InviteInfo>();
  lobby->inviteInfo->myInviteCode = rt::NStr(std::string("AB12"));
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  auto& constants = *Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  // Three kinds of template: a name only, a code only, and one with a lone brace at its end. The
  // lone brace makes the last one unfit for filling {0}, while {GameName} is still replaced in it.
  for (auto [key, value] :
       {std::pair{"Outgame_Share_GameCode_Dialog_Title", "Play {GameName}"},
        std::pair{"Outgame_Share_GameCode_Dialog_Subject", "Code {0}"},
        std::pair{"Outgame_Share_GameCode_Dialog_Text", "Join {GameName} with {0} {"}}) {
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = key;
    record->Value = rt::NStr(std::string(value));
    constants.AddData(record);
  }
  // The attribution plug-in answers the room link it made for the player's code.
  struct RoomLinks final : ::Plugins::AppsflyerPlugin {
    std::string GetInviteLink(const std::string& key) override {
      return "https://room.link.test/" + key + "AB12";
    }
  };
  Corvel::Plugins::PluginsProvider::Instance()->SetPlugin<::Plugins::AppsflyerPlugin>(
      std::make_shared<RoomLinks>());
  auto* popup =
      Open<Popup_UI_League_Create_Room>("g-create", League(S::LEAGUE_CATEGORY::FRIENDS, 4));
  ASSERT_NE(popup, nullptr);
  const std::string game =
      Corvel::Util::Util::GetGameName(Corvel::Util::FoundationPorts::GameCode());
  // The capture has to be in place before the share, because the warning about the text that
  // cannot be filled is written during that call.
  eng::LogCapture logs;
  popup->OnClickedShare();
  // The provider outlives the test, so the stub is taken out again. This stands ahead of the
  // assertion on the requests, which would leave the test early if it failed.
  Corvel::Plugins::PluginsProvider::Instance()->SetPlugin<::Plugins::AppsflyerPlugin>(nullptr);
  const auto& shares = eng::sdk::ShareSdk::Requests();
  ASSERT_FALSE(shares.empty());
  EXPECT_EQ(shares.back().title, "Play " + game);
  EXPECT_EQ(shares.back().subject, "Code AB12");
  // Finding the text at position 0 means that the message starts with it: the game name is filled
  // in, "{0} {" stays as written, and more may follow, which is the link.
  EXPECT_EQ(shares.back().text.rfind("Join " + game + " with {0} {", 0), 0u) << shares.back().text;
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "Outgame_Share_GameCode_Dialog_Text"));
  // The room link follows the message on the share sheet.
  EXPECT_NE(shares.back().text.find("\nhttps://room.link.test/"), std::string::npos)
      << shares.back().text;
  EXPECT_TRUE(shares.back().text.ends_with("AB12")) << shares.back().text;
}

TEST_F(LeaguePopupsTest, TheJoinButtonFollowsTheTypedCodeAndEnteringRecordsTheGuest) {
  auto* popup = Open<Popup_UI_League_Join_Room>("g-join", League(S::LEAGUE_CATEGORY::FRIENDS, 4));
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->playButton->Interactable());
  // OnValueChanged is called directly with the text and the input field stays empty. The button
  // follows the text it is told, while entering reads the field, so the enter below finds no code.
  popup->OnValueChanged("A");
  EXPECT_TRUE(popup->playButton->Interactable());
  popup->OnValueChanged("");
  EXPECT_FALSE(popup->playButton->Interactable());
  popup->OnClickedEnterGame();
  driver_.Tick(2);
  EXPECT_NE(Shown<Popup_UI_League_Join_Room>(), nullptr) << "nothing with an empty code";
  // The code now goes into the field itself, which is where entering takes it from.
  popup->inputJoinCode.SetText("ZX9");
  popup->OnClickedEnterGame();
  driver_.Tick(3);
  const auto& battle = Corvel::Data::Manager_Client_Info::Instance().Info_User_Friend_Battle();
  // The create popup records a host and this one a guest, in the same shared record. The typed
  // code goes into InviteCode, and ExtCode stays empty.
  EXPECT_FALSE(battle.IsHost());
  EXPECT_EQ(battle.InviteCode, "ZX9");
  EXPECT_EQ(battle.ExtCode, "");
  EXPECT_EQ(listener_->entered, std::vector<int32_t>{7});
}

// The code field takes at most MaxCodeLength characters, generous beside the server's six: a
// longer text keeps its first ones, and those are the code recorded.
TEST_F(LeaguePopupsTest, TheJoinCodeFieldTakesABoundedNumberOfCharacters) {
  auto* popup = Open<Popup_UI_League_Join_Room>("g-join", League(S::LEAGUE_CATEGORY::FRIENDS, 4));
  ASSERT_NE(popup, nullptr);
  // Pins the limit itself: the strings of 16 letters expected below are written out with that
  // number and would need to change along with it.
  ASSERT_EQ(Popup_UI_League_Join_Room::MaxCodeLength, 16);
  EXPECT_EQ(popup->inputJoinCode.GetCharacterLimit(), 16);
  // 4004 characters are cut to the first 16, all of them Q. If the end were kept instead, TAIL
  // would show in the result.
  popup->inputJoinCode.SetText(std::string(4000, 'Q') + "TAIL");
  EXPECT_EQ(popup->inputJoinCode.GetText(), std::string(16, 'Q'));
  popup->OnClickedEnterGame();
  driver_.Tick(3);
  const auto& battle = Corvel::Data::Manager_Client_Info::Instance().Info_User_Friend_Battle();
  EXPECT_EQ(battle.InviteCode, std::string(16, 'Q'));
  EXPECT_EQ(listener_->entered, std::vector<int32_t>{7});
}

// A typed code of other characters than the server's codes have (spaces, a dash, a new line)
// enables the button as any text does, but entering shows the error box and records and
// enters nothing: the popup stays for the code to be mended.
TEST_F(LeaguePopupsTest, ATypedCodeThatIsNoRoomCodeShowsTheErrorBoxAndEntersNothing) {
  auto* popup = Open<Popup_UI_League_Join_Room>("g-join", League(S::LEAGUE_CATEGORY::FRIENDS, 4));
  ASSERT_NE(popup, nullptr);
  // The first code is six spaces, as long as a server code, so the length alone cannot be the
  // reason it is refused. The others each carry one character of a wrong kind.
  for (const std::string code : {"      ", "MAYA 42", "ROZ-7QK", "x\ny"}) {
    SCOPED_TRACE(code);
    popup->inputJoinCode.SetText(code);
    popup->OnValueChanged(code);
    EXPECT_TRUE(popup->playButton->Interactable());
    // A new capture for each round, so the message found at the end belongs to this code and not
    // to an earlier one.
    eng::LogCapture logs;
    popup->OnClickedEnterGame();
    driver_.Tick(3);
    EXPECT_EQ(Shown<Popup_UI_League_Join_Room>(), popup);
    // The record reads as host as long as no guest was recorded; entering a good code turns it to
    // false, as the join test shows.
    EXPECT_TRUE(Corvel::Data::Manager_Client_Info::Instance().Info_User_Friend_Battle().IsHost());
    EXPECT_TRUE(listener_->entered.empty());
    // Exactly one box: pressing OK at the end of each round clears it, otherwise the next round
    // would count two.
    ASSERT_EQ(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().size(), 1u);
    EXPECT_NE(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().front()->MessageText().find(
                  Popup_UI_League_Join_Room::InvalidCodeTextKey),
              std::string::npos);
    Corvel::UIKit::Manager_UI_Popup::OpenBoxes().front()->PressOk();
    driver_.Tick(3);
    // The log line gives the number of characters typed: "MAYA 42" is logged as 7 characters.
    EXPECT_TRUE(
        logs.Contains(eng::LogLevel::Info,
                      "[Join Room] code refused: " + std::to_string(code.size()) + " characters"));
  }
}

TEST_F(LeaguePopupsTest, APopupDestroyedByItsListenerStopsQuietly) {
  // Destroys the popup from inside the call the popup is making. A popup that touched its own
  // members after telling its listener would then be working on an object that is gone.
  struct DestroyingListener final : Corvel::Lobby::LeagueList::IEventListener {
    eng::ObjPtr<UIBase> target;
    int heard = 0;
    void OnStartRemove(const std::shared_ptr<LeagueInfo>&) override {}
    void OnRemove(const std::shared_ptr<LeagueInfo>&) override {}
    void OnClicked_EnterGame(const std::shared_ptr<LeagueInfo>&) override {
      ++heard;
      // The handle is tested first, since it no longer points to anything once the popup is
      // destroyed. The destruction is immediate, so the object is gone before this callback
      // returns to the popup.
      if (target) eng::DestroyImmediate(target->GetSceneObject());
    }
    void OnClicked_OpenLeaguePopup(const std::shared_ptr<LeagueInfo>&) override {}
    void OnUnlock(const std::shared_ptr<LeagueInfo>&) override {}
    void OnClicked_CreateRoom(const std::shared_ptr<LeagueInfo>&) override {}
    void OnClicked_JoinRoom(const std::shared_ptr<LeagueInfo>&) override {}
  };
  for (const char* guid : {"g-create", "g-join"}) {
    SCOPED_TRACE(guid);
    auto destroying = std::make_shared<DestroyingListener>();
    UIParams params;
    // The parameters are built by hand here because Params() would pass the recording listener,
    // which leaves the popup alive.
    params.Set("Data", rt::Box(League(S::LEAGUE_CATEGORY::FRIENDS, 4)));
    params.Set(
        "OnClickListener",
        rt::Box(std::static_pointer_cast<Corvel::Lobby::LeagueList::IEventListener>(destroying)));
    // Added as the common base type so that one loop serves both popups; the cast below finds out
    // which of the two it is.
    UIBase* popup = UIManager::Instance()->Add<UIBase>(guid, eUILayer::BASE, &params);
    driver_.Tick(2);
    ASSERT_NE(popup, nullptr);
    destroying->target = popup;
    // This handle follows the object and turns empty when it is destroyed. After entering, the
    // plain pointer must not be used any more, so the last check asks the handle.
    eng::ObjPtr<UIBase> handle(popup);
    if (auto* create = dynamic_cast<Popup_UI_League_Create_Room*>(popup)) {
      create->OnClickedEnterGame();
    } else {
      auto* join = dynamic_cast<Popup_UI_League_Join_Room*>(popup);
      // A code is needed here: with an empty field the join popup enters nothing, and the listener
      // would not be called at all.
      join->inputJoinCode.SetText("Q");
      join->OnClickedEnterGame();
    }
    // Three more ticks give work the popup may have left for later a chance to run after its
    // destruction. One call heard and an empty handle then show that it stopped there.
    driver_.Tick(3);
    EXPECT_EQ(destroying->heard, 1);
    EXPECT_FALSE(handle);
  }
}

}  // namespace league_popups_test
