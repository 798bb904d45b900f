// The spin-and-go popup against a loopback game server: capacity and fee texts, the sale tag,
// the odds rows with their probability as sent and the description by reward kind, five empty
// winner rows without scrolling when the winners call fails, winner dates, tabs that refetch
// without doubling rows, and a popup closed while its odds are on the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_format.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"
#include "tournaments/leagues/spin_and_go/popup_ui_league_spin_and_go_reward.h"
#include "tournaments/leagues/spin_and_go/spin_and_go_templates.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace spin_and_go_popup_test {

namespace S = Corvel::Shared;
using namespace Corvel::UI;
using Corvel::UIKit::Amount_UI_Currency;

// The fixed present of all tests; next-open times are given as offsets from it.
const rt::DateTime kNowUtc{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};
// The service and method names under which answers are scripted and requests counted.
constexpr const char* kOdds = "ILobbyService/GetLeagueSpinAndGoComponents";
constexpr const char* kWinners = "ILobbyService/GetLeagueWinner_Spin_And_Go_Tops";

// Where a child starts along its parent's width, from the parent's left edge.
float HorizontalOffset(const eng::LayoutRect& parent, const eng::LayoutRect& child) {
  // Positions are relative to pivots, so both left edges enter the sum. A parent with XMin -150
  // and a child at -100 with XMin -50 give -100 - 50 + 150 = 0: the child starts at the parent's
  // left edge.
  return child.LocalPosition().x + child.GetRect().XMin() - parent.GetRect().XMin();
}

template <class T>
T* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 60});
  return object->AddComponent<T>();
}
Amount_UI_Currency* Amount(eng::SceneObject* parent, const char* name) {
  auto* amount = Child<Amount_UI_Currency>(parent, name);
  amount->Text = Child<eng::Label>(amount->GetSceneObject(), "Text");
  return amount;
}
eng::ScrollView* Scroll(eng::SceneObject* parent, const char* name) {
  auto* scroll = Child<eng::ScrollView>(parent, name);
  scroll->SetContent(Child<eng::LayoutRect>(scroll->GetSceneObject(), "Content"));
  return scroll;
}

// Notes the texts a guide popup was opened with.
class GuideProbe : public UIBase {
 public:
  bool IsPopup() const override { return true; }
  // The parameters are copied on entry so that a test can compare them once the popup is open.
  void OnEnter() override {
    title = GetParam<std::string>("INFO_TITLE");
    desc = GetParam<std::string>("INFO_DESC");
  }
  void OnExit() override {}
  std::string title, desc;
};

// Runs the popup built by the shipped templates, with its server answers scripted by each test.
class SpinAndGoPopupTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // Pins the clock to kNowUtc, with the second time seven hours behind, so results do not depend
    // on when or where the tests run.
    Game::Manager_Time::Instance().SetTimeStamp(kNowUtc, rt::DateTime(2026, 3, 10, 13, 0, 0));
    namespace T = Corvel::UI::Templates;
    // The row GUIDs registered here are the ones handed to the popup's builder; if they differed,
    // the tabs could not make their rows.
    Template("g-odd", "OddRow", &T::SpinAndGoOddRow);
    Template("g-winner", "WinnerRow", &T::SpinAndGoWinnerRow);
    Template("g-spingo", "UILeagueSpinAndGoPopup",
             [] { return T::SpinAndGoPopup("g-odd", "g-winner"); });
    // A bare root with the probe replaces the real guide, since only the parameters it receives
    // matter here.
    Template("g-guide", "Popup_UI_Common_Guide", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Guide");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<GuideProbe>();
      return root;
    });
    // The information button looks its guide up through this setting, so it must name the GUID
    // registered just above.
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Common_Guide": "g-guide"})");
    Start();
    Connect();
    driver_.SetStep(0.1);
  }
  // A spin-and-go league with the given capacity and fees. It sets no prize, so tests that depend
  // on one build their own record.
  static std::shared_ptr<Corvel::Data::LeagueInfo> League(int32_t capacity, rt::Decimal cashFee,
                                                          int32_t gemFee, int32_t sale) {
    auto record = rt::New<S::League>();
    record->Id = 2001017;
    record->Category = S::LEAGUE_CATEGORY::SPIN_N_GO;
    record->Capacity = capacity;
    record->EntryFeeCash = cashFee;
    record->EntryFeeGem = gemFee;
    record->EntryFeeSale = sale;
    return Corvel::Data::LeagueInfo::Create(record, kNowUtc);
  }
  // Opens the popup and runs two frames, for tests that look at its settled state.
  Popup_UI_League_Spin_And_Go_Reward* Open(
      const std::shared_ptr<Corvel::Data::LeagueInfo>& league) {
    auto* popup = OpenInThisFrame(league);
    driver_.Tick(2);
    return popup;
  }
  // Opened, with no frame run since.
  static Popup_UI_League_Spin_And_Go_Reward* OpenInThisFrame(
      const std::shared_ptr<Corvel::Data::LeagueInfo>& league) {
    UIParams params;
    // Only the league is passed. Without a listener the enter button would have nobody to call,
    // and none of these tests presses it.
    params.Set("Data", rt::Box(league));
    return UIManager::Instance()->Add<Popup_UI_League_Spin_And_Go_Reward>("g-spingo",
                                                                          eUILayer::BASE, &params);
  }
  // Builds an odds answer with one segment per pair, each worth 10 of its type. Probabilities are
  // strings because the popup shows them unchanged.
  static S::Components_Res_Spin_And_Go Odds(
      std::vector<std::pair<S::REWARD_TYPE, const char*>> segments) {
    S::Components_Res_Spin_And_Go odds;
    // Starts from a present but empty list, as the popup takes a null list for a failed answer.
    odds.components = rt::NList<S::Component_Spin_And_Go_Roulette>::Empty();
    for (auto [type, probability] : segments) {
      S::Component_Spin_And_Go_Roulette component;
      component.reward = rt::New<S::ItemTypeValue>(type, rt::Decimal(10));
      component.probability = rt::NStr(std::string(probability));
      odds.components.Add(component);
    }
    return odds;
  }
  // The extra frames let the removal finish before the next case opens the popup again.
  void Close(Popup_UI_League_Spin_And_Go_Reward* popup) {
    popup->Remove();
    driver_.Tick(3);
  }
};

TEST_F(SpinAndGoPopupTest, CapacityFeesAndSaleReadAsTheLeagueSays) {
  struct Case {
    int32_t capacity;
    const char* versus;
    rt::Decimal cash;
    int32_t gem;
    bool plus;
    int32_t sale;
    const char* tag;
  };
  // The cases cover both fees, gems only and cash only. An odd capacity of 5 rounds down to
  // "2vs2", and a sale of 250 reads "100%", so the tag does not go above that.
  for (const Case& c : {Case{2, "1vs1", rt::Decimal(2), 50, true, 0, ""},
                        Case{5, "2vs2", rt::Decimal::Zero, 50, false, 100, "100%"},
                        Case{6, "3vs3", rt::Decimal(1), 0, false, 250, "100%"}}) {
    SCOPED_TRACE(c.capacity);
    auto* popup = Open(League(c.capacity, c.cash, c.gem, c.sale));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_textCapacity->Text(), c.versus);
    EXPECT_EQ(popup->_entryFeePlusRoot->ActiveSelf(), c.plus);
    EXPECT_EQ(popup->_currencyEntryFeeCash->GetSceneObject()->ActiveSelf(),
              c.cash > rt::Decimal::Zero);
    EXPECT_EQ(popup->_entryFeeSaleRoot->ActiveSelf(), c.sale > 0);
    // The text is compared only when the tag is shown, since the popup does not write it
    // otherwise.
    if (c.sale > 0) {
      EXPECT_EQ(popup->_textEntryFeeSaleTag->Text(), c.tag);
    }
    Close(popup);
  }
}

// The popup's first picture already has the fees laid out: each shown amount as wide as its
// icon and text, the row packed and centred, before any frame has run.
TEST_F(SpinAndGoPopupTest, TheFeeRowIsLaidOutInTheFrameThePopupOpens) {
  struct Case {
    const char* name;
    rt::Decimal cash;
    int32_t gem;
  };
  // Two of the three cases hide the plus and one fee, which shows that hidden parts leave no gap.
  for (const Case& c :
       {Case{"both fees", rt::Decimal(2), 1500}, Case{"gems only", rt::Decimal::Zero, 75},
        Case{"cash only", rt::Decimal(12), 0}}) {
    SCOPED_TRACE(c.name);
    // No frame is run after opening, so layout left to the end of the frame would not have
    // happened yet and the checks below would fail.
    auto* popup = OpenInThisFrame(League(2, c.cash, c.gem, 0));
    ASSERT_NE(popup, nullptr);
    eng::LayoutRect* row = eng::LayoutRect::Of(popup->_entryFeeLayoutRoot.Get());
    // Holds where the next visible child should start. Widths of 130, 60 and 170 would give starts
    // of 0, 130 and 190, and a row 360 wide.
    float nextX = 0;
    for (eng::SceneObject* shown :
         {popup->_currencyEntryFeeCash->GetSceneObject(), popup->_entryFeePlusRoot.Get(),
          popup->_currencyEntryFeeGem->GetSceneObject()}) {
      if (!shown->ActiveSelf()) continue;
      eng::LayoutRect* rect = eng::LayoutRect::Of(shown);
      // The plus has no amount component, so only its position and width count towards the row.
      if (auto* amount = shown->GetComponent<Amount_UI_Currency>()) {
        const float textWidth = amount->Text->PreferredWidth();
        // An empty text would let the width check pass without proving anything.
        ASSERT_GT(textWidth, 0.0f);
        eng::SceneObject* icon = amount->Icon->GetSceneObject();
        // A hidden icon takes no room in the packed amount, so it counts as zero.
        const float iconWidth = icon->ActiveSelf() ? eng::LayoutRect::Of(icon)->Size().x : 0.0f;
        EXPECT_NEAR(rect->Size().x, iconWidth + textWidth, 1e-3f) << amount->Text->Text();
      }
      EXPECT_NEAR(HorizontalOffset(*row, *rect), nextX, 1e-3f) << shown->Name();
      nextX += rect->Size().x;
    }
    EXPECT_NEAR(row->Size().x, nextX, 1e-3f) << "the row is as wide as what it shows";
    Close(popup);
  }
}

TEST_F(SpinAndGoPopupTest, OddsRowsShowTheProbabilityAsSentAndOneCashSegmentPicksTheCashNote) {
  auto* popup = Open(League(2, rt::Decimal(2), 0, 0));
  ASSERT_NE(popup, nullptr);
  // The answer is set before the press, because choosing the tab is what sends the request.
  Answer(kOdds, Odds({{S::REWARD_TYPE::GEM, "12.5%"}, {S::REWARD_TYPE::GEM, "0.05"}}));
  popup->OnClickOdds();
  ASSERT_TRUE(TickUntil([&] { return popup->OddsRows().size() == 2u; }));
  // One probability has a percent sign and the other is a bare fraction, so any reformatting by
  // the popup would show.
  EXPECT_EQ(popup->OddsRows()[0]->Rate->Text(), "12.5%");
  EXPECT_EQ(popup->OddsRows()[1]->Rate->Text(), "0.05");
  // In this setup GetString gives the key in angle brackets, so the comparison shows which key was
  // chosen.
  EXPECT_EQ(popup->DescText->Text(), "<lobby_league_popup_spingo_stat_info_gem>");

  // Now only one of two segments is cash, which must be enough to change the note.
  Answer(kOdds, Odds({{S::REWARD_TYPE::GEM, "50"}, {S::REWARD_TYPE::CASH, "50"}}));
  // Leaves the odds and comes back, so the second fill has the first one's rows to clear.
  popup->OnClickWinner();
  popup->OnClickOdds();
  ASSERT_TRUE(TickUntil([&] {
    // A fill hides the note at its start and shows it after its rows, so an active note marks the
    // end of the second fill. ActiveSelf reads the object's own flag and is not affected by a
    // hidden parent.
    return Requests(kOdds).size() == 2u && popup->DescText->GetSceneObject()->ActiveSelf();
  }));
  EXPECT_EQ(popup->OddsRows().size(), 2u) << "a refetch never doubles the rows";
  EXPECT_EQ(popup->DescText->Text(), "<lobby_league_popup_spingo_stat_info_cash>");
  // Index 1 is the cash amount, because the row's template lists gem first.
  EXPECT_TRUE(popup->OddsRows()[1]->Root_Currencys[1].Currency->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(popup->OddsRows()[1]->Root_Currencys[0].Currency->GetSceneObject()->ActiveSelf());
}

TEST_F(SpinAndGoPopupTest,
       AFailedWinnersCallShowsFiveEmptyRowsWithoutScrollingAndWinnersShowTheirDate) {
  auto* popup = Open(League(2, rt::Decimal(2), 0, 0));
  ASSERT_NE(popup, nullptr);
  Fail(kWinners, 14);
  popup->OnClickWinner();
  // A failed call still produces rows: the popup fills up to kEmptyWinnerRows with the empty look.
  ASSERT_TRUE(TickUntil([&] { return popup->WinnerRows().size() == 5u; }, 30.0));
  for (const auto& row : popup->WinnerRows()) EXPECT_TRUE(row->NoRecordRoot->ActiveSelf());
  EXPECT_FALSE(popup->WinnersScroll->Enabled());

  S::Winners_Res_Spin_And_Go_Top winners;
  winners.topWinners = rt::NList<S::Winner_Spin_And_Go_Top>::Empty();
  S::Winner_Spin_And_Go_Top winner;
  winner.accountUlid = rt::NStr(std::string("01WINNER"));
  winner.nickname = rt::NStr(std::string("Ana"));
  // Three different numbers for photo, border and background, so a mix-up between them would fail
  // the checks below.
  winner.photoIndex = 1004;
  winner.profileBorder = 2003;
  winner.profileBackgroud = 3002;
  winner.reward = rt::New<S::ItemTypeValue>(S::REWARD_TYPE::CASH, rt::Decimal(5));
  // Month, day, hour, minute and second are all single digits, so the expected text also proves
  // the zero padding.
  winner.rewardTime = rt::DateTime(2026, 3, 9, 7, 5, 9, rt::DateTimeKind::Utc);
  winners.topWinners.Add(winner);
  Answer(kWinners, winners);
  // The same tab is chosen again. The count can reach one only if the five empty rows have been
  // cleared.
  popup->OnClickWinner();
  ASSERT_TRUE(TickUntil([&] { return popup->WinnerRows().size() == 1u; }));
  EXPECT_TRUE(popup->WinnerRows()[0]->RecordRoot->ActiveSelf());
  EXPECT_EQ(popup->WinnerRows()[0]->Name->Text(), "Ana");
  EXPECT_EQ(popup->WinnerRows()[0]->Data->Text(), "03-09-2026 07:05:09");
  // The avatar shows the winner's own profile.
  Corvel::Account::UIAvatar* avatar = popup->WinnerRows()[0]->UIAvatar.Get();
  ASSERT_NE(avatar, nullptr);
  ASSERT_NE(avatar->Profile(), nullptr);
  EXPECT_EQ(avatar->Profile()->accountUlid.Value(), "01WINNER");
  EXPECT_EQ(avatar->ShownProfile().GetAvatar(), 1004);
  EXPECT_EQ(avatar->ShownProfile().GetBorder(), 2003);
  EXPECT_EQ(avatar->ShownProfile().GetBackground(), 3002);
  // The failed call had switched scrolling off, so this checks that a later list switches it back
  // on.
  EXPECT_TRUE(popup->WinnersScroll->Enabled());
}

// The cash button's advert cycle: only a cash spin-and-go league after a battle, while its
// next-open time is still ahead, offers the advert (views left) or counts down with the button
// off (no views left); every other league has the plain button and no countdown.
TEST_F(SpinAndGoPopupTest, TheCashButtonsAdvertCycleFollowsThePrizeTheBattlesTheTimeAndTheViews) {
  S::Info_Account account;
  account.accountUlid = rt::NStr(std::string("01SPINNER"));
  auto& local = Corvel::Data::Manager_Client_Info::Instance().Info_User_Local();
  local.ApplyInfo_Account(account);
  struct Case {
    const char* name;
    rt::Decimal prize;
    S::LEAGUE_CATEGORY category;
    int32_t battles;
    // Counted from kNowUtc; a negative value puts the opening time in the past.
    int32_t secondsAhead;
    int32_t views;
    bool watchAd, enabled, countdown, watchAdCountdown;
  };
  const S::LEAGUE_CATEGORY spin = S::LEAGUE_CATEGORY::SPIN_N_GO;
  // The first three cases meet every condition of the cycle and vary the views: 0 and 1 still
  // offer the advert, 2 starts the countdown. Each of the others breaks exactly one condition and
  // must give the plain button.
  const Case cases[] = {
      {"advert views left", rt::Decimal(5), spin, 1, 60, 0, true, true, false, true},
      {"one view left", rt::Decimal(5), spin, 2, 60, 1, true, true, false, true},
      {"no views left", rt::Decimal(5), spin, 1, 60, 2, false, false, true, false},
      {"gem prize", rt::Decimal(0), spin, 1, 60, 0, false, true, false, false},
      {"not spin-and-go", rt::Decimal(5), S::LEAGUE_CATEGORY::BASIC, 1, 60, 0, false, true, false,
       false},
      {"no battle yet", rt::Decimal(5), spin, 0, 60, 0, false, true, false, false},
      {"next-open time passed", rt::Decimal(5), spin, 1, -5, 2, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 1001017 values are set because the league built below is not the one for which the popup
    // reads the 1001016 values.
    local.SetLeagueSpinGoBattleCountID1001017(c.battles);
    local.SetLeagueSpinGoWatchAdCountID1001017(c.views);
    local.SetLeagueSpinGoNextOpenTimeID1001017(kNowUtc.AddSeconds(c.secondsAhead));
    auto record = rt::New<S::League>();
    record->Id = 2001017;
    record->Category = c.category;
    record->Capacity = 2;
    // The cash fee is the same in every case, so the gem prize case shows that the fee alone does
    // not start the cycle.
    record->EntryFeeCash = rt::Decimal(1);
    record->PrizeCash = c.prize;
    auto* popup = Open(Corvel::Data::LeagueInfo::Create(record, kNowUtc));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SpinGoWatchAd->ActiveSelf(), c.watchAd);
    EXPECT_EQ(popup->SpinGoCashButton->IsInteractable(), c.enabled);
    EXPECT_EQ(popup->SpinGoCashTimer->GetSceneObject()->ActiveSelf(), c.countdown);
    // Checked apart from visibility, because a hidden timer could still be counting.
    EXPECT_EQ(popup->SpinGoCashTimer->IsRunning(), c.countdown);
    // The advert's countdown runs to the next-open time; the other cases leave it alone.
    if (c.watchAdCountdown) {
      EXPECT_TRUE(popup->SpinGoCashWatchAdTimer->IsRunning());
    }
    Close(popup);
  }
  // These values live in a shared instance that outlasts the test, so they are reset. With no
  // battles the cycle is off, whatever opening time remains.
  local.SetLeagueSpinGoBattleCountID1001017(0);
  local.SetLeagueSpinGoWatchAdCountID1001017(0);
}

TEST_F(SpinAndGoPopupTest, APopupDestroyedWhileItsOddsAreOnTheWayIsNotTouched) {
  auto* popup = Open(League(2, rt::Decimal(2), 0, 0));
  ASSERT_NE(popup, nullptr);
  // The handle can still be asked after the destruction, when the raw pointer must no longer be
  // used.
  eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> handle(popup);
  Answer(kOdds, Odds({{S::REWARD_TYPE::GEM, "1"}}));
  popup->OnClickOdds();
  // Destroyed at once and not closed, so the fill comes back from its await to a popup that no
  // longer exists.
  eng::DestroyImmediate(popup->GetSceneObject());
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOdds).empty(); }));
  // Gives the answer time to arrive and the task time to resume. The test relies on the task
  // stopping at its handle check, since using the popup there would be undefined.
  driver_.Tick(10);
  EXPECT_FALSE(handle);
}

// The rules tab: the maximum bonus picks the icon of its kind, and the up-to reward shows on
// the gem or the cash line by its kind.
TEST_F(SpinAndGoPopupTest, TheRulesTabShowsTheBonusKindAndTheUpToRewardOnItsLine) {
  struct Case {
    const char* name;
    S::REWARD_TYPE bonus;
    S::REWARD_TYPE upTo;
    bool gemLine;
    bool cashLine;
  };
  // Each kind is tried for both rewards, so an icon or line that ignored the type would fail in
  // one of the cases.
  const Case cases[] = {
      {"gem bonus, gem up-to", S::REWARD_TYPE::GEM, S::REWARD_TYPE::GEM, true, false},
      {"cash bonus, cash up-to", S::REWARD_TYPE::CASH, S::REWARD_TYPE::CASH, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto league = League(2, rt::Decimal(0), 10, 0);
    auto spin = rt::New<S::Info_Spin_And_Go>();
    spin->winnerReward = rt::New<S::ItemTypeValue>(S::REWARD_TYPE::GEM, rt::Decimal(20));
    spin->maxRouletteReward = rt::New<S::ItemTypeValue>(c.bonus, rt::Decimal(500));
    spin->upToReward = rt::New<S::ItemTypeValue>(c.upTo, rt::Decimal(1000));
    // A record of its own is needed, because the spin-and-go information has to be in it before
    // the league is created.
    auto record = rt::New<S::League>();
    record->Id = 2001017;
    record->Category = S::LEAGUE_CATEGORY::SPIN_N_GO;
    record->Capacity = 2;
    record->EntryFeeGem = 10;
    record->Info_Spin_And_Go = spin;
    auto* popup = Open(Corvel::Data::LeagueInfo::Create(record, kNowUtc));
    ASSERT_NE(popup, nullptr);
    // Compares the sprite objects themselves, so it proves which field was used and not merely an
    // equal look.
    EXPECT_EQ(popup->RulesIcon->GetSprite(),
              c.bonus == S::REWARD_TYPE::CASH ? popup->CashSprite : popup->GemSprite);
    EXPECT_EQ(popup->UptoGemIcon->ActiveSelf(), c.gemLine);
    EXPECT_EQ(popup->CurrencyUptoPrizeGem->GetSceneObject()->ActiveSelf(), c.gemLine);
    EXPECT_EQ(popup->CurrencyUptoPrizeCash->GetSceneObject()->ActiveSelf(), c.cashLine);
    // Uses the same formatter as the popup, so this checks that the right reward reaches the
    // labels and not how amounts are written.
    const std::string expected =
        Corvel::Util::Extension::ToText_Currency(spin->upToReward.get(), true);
    // Rules out two empty texts counting as a match.
    EXPECT_FALSE(expected.empty());
    // Both labels are expected to hold the text, including the hidden one, because the popup
    // writes to both.
    EXPECT_EQ(popup->CurrencyUptoPrizeGem->Text(), expected);
    EXPECT_EQ(popup->CurrencyUptoPrizeCash->Text(), expected);
    Close(popup);
  }
}

TEST_F(SpinAndGoPopupTest, TheInformationButtonOpensTheLeagueGuide) {
  auto* popup = Open(League(2, rt::Decimal(2), 0, 0));
  popup->OnClicked_LeagueInfo();
  driver_.Tick(2);
  // The guide opens on the same layer as the popup and must now be the last one there. If it had
  // not opened, the cast would give null.
  auto* guide = dynamic_cast<GuideProbe*>(UIManager::Instance()->GetLast(eUILayer::BASE));
  ASSERT_NE(guide, nullptr);
  // The guide must receive the bare keys, without the angle brackets that a lookup through
  // GetString gives here.
  EXPECT_EQ(guide->title, "lobby_league_info_popup_title");
  EXPECT_EQ(guide->desc, "lobby_league_info_popup_text");
}

}  // namespace spin_and_go_popup_test
