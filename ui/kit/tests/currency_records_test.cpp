// The records of one currency change and of one server reward: merging per kind, totals
// before and after, the display order, and which event changes are worth showing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/settings_outgame.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "net/protocol/event_records.h"
#include "net/protocol/quest_records.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/helper_currency.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/text_info.h"

namespace currency_records_test {

using Corvel::Shared::ItemTypeValue;
using Corvel::Shared::REWARD_TYPE;
using Corvel::UIKit::CurrencyEffectType;
using Corvel::UIKit::CurrencyInfo;
using Corvel::UIKit::Helper_Currency;
using Corvel::UIKit::RewardData;

// Parsing from text gives exact decimals such as 12.5 or 1.5, so totals can be compared for
// equality without a binary floating-point step in between.
rt::Decimal D(const char* text) {
  return rt::Decimal::Parse(text);
}

rt::NList<ItemTypeValue> Rewards(std::vector<ItemTypeValue> items) {
  return rt::NList<ItemTypeValue>(std::move(items));
}

// The lobby as the records see it: the missions it showed last, and one effect template.
class FakeLobby final : public Corvel::UIKit::ILobbyEventCurrency {
 public:
  std::string GetCurrencyEffectGuid(const std::string& resourceName) override {
    // The prefix and the resource name form the guid, for example "g-event-winter". An empty
    // prefix gives an empty guid, which is how a test says that the event has no template.
    return effectGuid.empty() ? "" : effectGuid + resourceName;
  }
  std::string GetLobbyEventGaugeGuid(const std::string&) override { return ""; }
  std::shared_ptr<const Corvel::Shared::Mission_Event> GetLastMission_EventInfo(
      int32_t eventIndex) override {
    // Answers only for the event it holds; another index, or no mission at all, gives null.
    return last && last->eventIndex == eventIndex ? last : nullptr;
  }
  int32_t GetLastMission_EventValue(const Corvel::Shared::Mission_Event&) override { return 0; }
  std::shared_ptr<Corvel::Shared::Mission_Event> last;
  std::string effectGuid = "g-event-";
};

// Each test picks its own display order and calls UseOrder before it builds any record, since the
// order is read from the settings.
class CurrencyRecordsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void UseOrder(const std::string& order) {
    // The order is pasted in as JSON text: "[1, 2]" gives {"CurrencyEffect": {"Order": [1, 2]}}.
    // It has to be a valid array, and it is set before Start.
    Settings<Corvel::App::Settings_Outgame>(R"({"CurrencyEffect": {"Order": )" + order + "}}");
    Start();
  }
};

TEST_F(CurrencyRecordsTest, RewardsMergePerKindKeepingTheFirstRewardsTotal) {
  UseOrder("[1, 2, 6, 3, 4]");
  // The record carries the totals after the rewards were granted, so the totals before them have
  // to be worked out by subtraction.
  auto currency = rt::New<Corvel::Shared::Currency_Info>();
  currency->gem = 40;
  currency->cash = D("12.5");
  RewardData data(Rewards({{REWARD_TYPE::GEM, 5},
                           {REWARD_TYPE::CASH, D("1.5")},
                           {REWARD_TYPE::GEM, 7},
                           {REWARD_TYPE::REAL_CASH, D("2")},
                           {REWARD_TYPE::ITEM, 3}}),
                  currency, nullptr, nullptr);
  // Five rewards leave two changes: both gem rewards merge, both cash rewards merge, and the item
  // makes no currency change.
  ASSERT_EQ(data.CurrencyInfos().size(), 2u);
  const CurrencyInfo& gem = data.CurrencyInfos().at(CurrencyEffectType::Gem);
  EXPECT_EQ(gem.AddValue, rt::Decimal(12));
  EXPECT_EQ(gem.ResultValue, rt::Decimal(40));
  // 5 + 7 = 12 gems were added to reach 40, so the count before was 28. Had only one of the two
  // rewards been subtracted, the counter would start from 35 or 33.
  EXPECT_EQ(gem.InitialValue(), rt::Decimal(28));
  EXPECT_EQ(gem.RewardType, REWARD_TYPE::GEM);
  const CurrencyInfo& cash = data.CurrencyInfos().at(CurrencyEffectType::Cash);
  EXPECT_EQ(cash.AddValue, D("3.5")) << "CASH and REAL_CASH sum into one cash change";
  EXPECT_EQ(cash.RewardType, REWARD_TYPE::CASH) << "the first reward of the kind";
  ASSERT_NE(cash.ExtraData.TryGet<rt::Ref<Corvel::Shared::Currency_Info>>(), nullptr);
  EXPECT_FALSE(data.HasReward(CurrencyEffectType::None));

  // Neither an item nor VIP points belongs to a currency effect, so a list made of these alone
  // converts to nothing even though it is not empty.
  RewardData items(Rewards({{REWARD_TYPE::ITEM, 1001}, {REWARD_TYPE::VIP_POINT, 30}}), currency,
                   nullptr, nullptr);
  EXPECT_TRUE(items.CurrencyInfos().empty());
  EXPECT_TRUE(items.SortedCurrencyInfos().empty());
  // Runs through the kinds by number, so a reward wrongly filed under an unrelated kind would show
  // up too.
  for (int kind = 0; kind <= 11; ++kind)
    EXPECT_FALSE(items.HasReward(static_cast<CurrencyEffectType>(kind)));
  EXPECT_TRUE(
      RewardData(rt::NList<ItemTypeValue>(), nullptr, nullptr, nullptr).CurrencyInfos().empty());
}

TEST_F(CurrencyRecordsTest, TotalsBeforeAndAfterComeFromTheRecordsOrFromZero) {
  UseOrder("[]");
  // Without a currency record the total is the amount itself, 100, and the count before it is 100
  // - 100 = 0. No extra data is attached.
  RewardData noRecord(Rewards({{REWARD_TYPE::CASH, 100}}), nullptr, nullptr, nullptr);
  const CurrencyInfo& cash = noRecord.CurrencyInfos().at(CurrencyEffectType::Cash);
  EXPECT_EQ(cash.ResultValue, rt::Decimal(100));
  EXPECT_EQ(cash.InitialValue(), rt::Decimal(0));
  EXPECT_TRUE(cash.ExtraData.IsNull());

  auto level = rt::New<Corvel::Shared::InfoLevel>();
  level->level = 7;
  level->curExp = 500;
  level->maxExp = 2000;
  // Percent and plain experience stay separate changes. Each is subtracted from the same current
  // 500 and not from the other's result.
  RewardData percent(Rewards({{REWARD_TYPE::EXP_PER, 10}, {REWARD_TYPE::EXP, 40}}), nullptr, level,
                     nullptr);
  EXPECT_EQ(percent.CurrencyInfos().at(CurrencyEffectType::ExpPercent).InitialValue(),
            rt::Decimal(300))
      << "500 − 10 % of 2000";
  // 500 - 40 = 460; the 10 % reward in the same list does not lower this start.
  EXPECT_EQ(percent.CurrencyInfos().at(CurrencyEffectType::Exp).InitialValue(), rt::Decimal(460));

  auto ticketRecord = rt::New<Corvel::Shared::Currency_Info>();
  ticketRecord->ticket = 9;
  RewardData tickets(Rewards({{REWARD_TYPE::TICKET, 2}}), ticketRecord, nullptr, nullptr);
  // The total of 9 is taken from the record, not from the 2 tickets of the reward.
  EXPECT_EQ(tickets.CurrencyInfos().at(CurrencyEffectType::Ticket).ResultValue, rt::Decimal(9));
}

TEST_F(CurrencyRecordsTest, TheSettingsOrderSortsTheChangesAndUnlistedKindsComeFirstInListOrder) {
  using T = CurrencyEffectType;
  UseOrder("[3, 1, 2]");  // Exp, Cash, Gem
  struct Case {
    std::vector<ItemTypeValue> rewards;
    std::vector<CurrencyEffectType> sorted;
  };
  // In the first row the ticket is missing from the order, so it moves ahead of cash and gem
  // although it came last in the rewards. The last row lists no known kind and therefore stays as
  // given.
  const Case cases[] = {
      {{{REWARD_TYPE::GEM, 1}, {REWARD_TYPE::CASH, 1}, {REWARD_TYPE::TICKET, 1}},
       {T::Ticket, T::Cash, T::Gem}},
      // Kinds the order does not list keep the reward list's order, before every listed kind.
      {{{REWARD_TYPE::GEM, 1},
        {REWARD_TYPE::EXP_PER, 1},
        {REWARD_TYPE::CASH, 1},
        {REWARD_TYPE::TICKET, 1},
        {REWARD_TYPE::EXP, 1}},
       {T::ExpPercent, T::Ticket, T::Exp, T::Cash, T::Gem}},
      {{{REWARD_TYPE::TICKET, 1}, {REWARD_TYPE::EXP_PER, 1}}, {T::Ticket, T::ExpPercent}},
  };
  for (const Case& c : cases) {
    RewardData data(Rewards(c.rewards), nullptr, nullptr, nullptr);
    std::vector<CurrencyEffectType> sorted;
    // Only the kinds are compared, which keeps the amounts out of what is a question of order.
    for (const CurrencyInfo& info : data.SortedCurrencyInfos()) sorted.push_back(info.Type);
    EXPECT_EQ(sorted, c.sorted);
  }
}

TEST_F(CurrencyRecordsTest, AnswersCarryTheirChangedRecordsAndACopySharesTheChanges) {
  UseOrder("[1, 2]");
  Corvel::Shared::Complete_Lobby_Quest answer;
  answer.rewards = Rewards({{REWARD_TYPE::GEM, 3}});
  answer.changedCurrency = rt::New<Corvel::Shared::Currency_Info>();
  answer.changedCurrency->gem = 10;
  answer.changedItem = rt::New<Corvel::Shared::InfoItem>();
  // No start point is given. The flags end up in IsTransparent and Sequential(), and the
  // transparent one is also passed down to the single changes.
  RewardData data = RewardData::Create(answer, std::nullopt, true, false);
  EXPECT_EQ(data.Currency_Info, answer.changedCurrency);
  EXPECT_EQ(data.InfoItem, answer.changedItem);
  EXPECT_TRUE(data.IsTransparent);
  EXPECT_FALSE(data.Sequential());
  EXPECT_TRUE(data.CurrencyInfos().at(CurrencyEffectType::Gem).Transparent);
  RewardData copy = data;
  // The addresses are compared, not the contents: a copy refers to the same converted list and
  // does not build one of its own.
  EXPECT_EQ(&copy.SortedCurrencyInfos(), &data.SortedCurrencyInfos());

  // Here the members are assigned after construction, so conversion cannot happen in a
  // constructor. The rewards have to be in place before the first read of the sorted list.
  RewardData filled;
  filled.Rewards = {{REWARD_TYPE::CASH, 4}, {REWARD_TYPE::GEM, 2}};
  filled.StartPoint = eng::Vector3(1, 2, 0);
  ASSERT_EQ(filled.SortedCurrencyInfos().size(), 2u)
      << "a record filled member by member converts on its first read";
  EXPECT_EQ(filled.SortedCurrencyInfos()[0].Type, CurrencyEffectType::Cash);

  // Wraps one finished change without a reward list. Its total of 5 is kept although no records
  // are given, and this form reports itself as sequential.
  RewardData single = RewardData::Create(CurrencyInfo::Create(CurrencyEffectType::Ticket, 1, 5),
                                         nullptr, nullptr, nullptr);
  EXPECT_TRUE(single.Sequential());
  ASSERT_EQ(single.SortedCurrencyInfos().size(), 1u);
  EXPECT_EQ(single.SortedCurrencyInfos()[0].ResultValue, rt::Decimal(5));
}

TEST(CurrencyHelperTest, TheEventPointSoundIsTheResourceNameInCapitals) {
  Corvel::Shared::Mission_Event mission;
  mission.resourceName = "cashmine_winter";
  EXPECT_EQ(Helper_Currency::GetEventPointSoundCode(&mission), "S_EXP_CASHMINE_WINTER");
  mission.resourceName = "";
  // An empty name gives an empty code instead of a bare "S_EXP_" prefix, and a null mission gives
  // the same answer.
  EXPECT_EQ(Helper_Currency::GetEventPointSoundCode(&mission), "");
  EXPECT_EQ(Helper_Currency::GetEventPointSoundCode(nullptr), "");
}

TEST(CurrencyHelperTest, AnEventChangeIsShownOnlyForProgressTheLobbyHasNotShown) {
  // These tests use no fixture, so the frame driver is created here and lasts for the length of
  // the test.
  testing_support::FrameDriver driver;
  auto lobby = std::make_shared<FakeLobby>();
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(lobby);
  // A reference to the shared container: the missions applied below are what the helper finds as
  // the stored state.
  auto& container =
      *Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  // The stored values are the newest state, and the last ones are what the lobby showed before.
  // withGuid says whether the lobby can supply a template for the event.
  struct Case {
    const char* name;
    int storedRound, storedPrev, storedCurrent;
    int lastRound, lastPrev, lastCurrent;
    bool withGuid;
    bool expected;
  };
  // The two rows with a new round differ only in the previous value. At 20 it equals the 20 shown
  // last, so the round just carries on from there and nothing is shown; at 0 it differs, so the
  // change counts as progress.
  const Case cases[] = {
      {"nothing moved", 1, 10, 20, 1, 10, 20, true, false},
      {"the current value moved", 1, 10, 25, 1, 10, 20, true, true},
      {"moved, but no template", 1, 10, 25, 1, 10, 20, false, false},
      {"a new round started where the last ended", 2, 20, 5, 1, 10, 20, true, false},
      {"a new round with progress of its own", 2, 0, 5, 1, 10, 20, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Corvel::Shared::Mission_Event stored;
    stored.eventIndex = 77;
    stored.resourceName = "winter";
    stored.multiRoundMax = 3;
    stored.multiRoundCurrent = c.storedRound;
    stored.prevValue = c.storedPrev;
    stored.currentValue = c.storedCurrent;
    container.Apply(stored);
    // The lobby gets a copy with the same event index, so the round and values set next change
    // what was shown last and leave the stored mission alone.
    lobby->last = std::make_shared<Corvel::Shared::Mission_Event>(stored);
    lobby->last->multiRoundCurrent = c.lastRound;
    lobby->last->prevValue = c.lastPrev;
    lobby->last->currentValue = c.lastCurrent;
    lobby->effectGuid = c.withGuid ? "g-event-" : "";
    EXPECT_EQ(Helper_Currency::CanCollectEventPoint(&stored), c.expected);
    // The same question asked through a currency change must give the same answer, so the two ways
    // into the check cannot drift apart.
    auto mission = std::make_shared<Corvel::Shared::Mission_Event>(stored);
    EXPECT_EQ(
        Helper_Currency::CanCollectCurrency(CurrencyInfo::Create(mission, 5, c.storedCurrent)),
        c.expected);
  }
  // The loop applied event 77 alone, so event 5 is not found in the container.
  Corvel::Shared::Mission_Event unknown;
  unknown.eventIndex = 5;
  EXPECT_FALSE(Helper_Currency::CanCollectEventPoint(&unknown)) << "no stored mission";
  EXPECT_FALSE(Helper_Currency::CanCollectCurrency(
      CurrencyInfo::Create(CurrencyEffectType::SeasonalQuest, 1, 1)))
      << "a seasonal change without its quest";
  // Gems need neither a template nor a mission, so such a change passes without any preparation.
  EXPECT_TRUE(
      Helper_Currency::CanCollectCurrency(CurrencyInfo::Create(CurrencyEffectType::Gem, 1, 1)));
  // Takes the lobby out of the shared port, which checks the answer without a lobby and also keeps
  // the fake from staying there for later tests.
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(nullptr);
  EXPECT_FALSE(Helper_Currency::CanCollectEventPoint(&unknown)) << "no lobby";
}

TEST(TextInfoTest, TheBuildersIgnoreTheMaterialCheckUnlikeATemplatesRecord) {
  auto info = Corvel::UIKit::TextInfo::Create();
  EXPECT_EQ(info->AmountKey(), "Common1");
  EXPECT_TRUE(info->UseIcon());
  EXPECT_EQ(info->PlusText(), " + ");
  EXPECT_EQ(info->MaxHorizontalCount(), 0);
  EXPECT_TRUE(info->UseFontMaterial());
  EXPECT_TRUE(info->IgnoreCheckMaterial());
  // A record constructed directly has the flag off, while Create() turns it on, so the two ways of
  // making one are not interchangeable.
  EXPECT_FALSE(Corvel::UIKit::TextInfo().IgnoreCheckMaterial());
  auto single = Corvel::UIKit::TextInfo::CreateSingle("Key2");
  EXPECT_EQ(single->PlusText(), " + ");
  // The setters return the object itself, so calls can be chained without making a copy.
  EXPECT_EQ(&single->SetPlusText(" & ").SetMaxHorizontalCount(3), single.get());
  EXPECT_EQ(single->MaxHorizontalCount(), 3);
}

}  // namespace currency_records_test
