// The gem-to-cash exchange: one request of the collect queue that flies the gems out, pauses,
// flies the cash in, closes the exchange effect popup and releases both counters together.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/time.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/tests/currency_collect_fixture.h"

namespace exchange_currency_test {

using Corvel::Shared::REWARD_TYPE;
using Corvel::UIKit::Collect_UI_Currency;
using Corvel::UIKit::CurrencyEffectType;
using currency_collect_fixture::LoggingTarget;

// Runs whole gem-to-cash exchanges and reads their order from the fixture's journal. A port set in
// SetUp opens a bare popup as the exchange effect and counts the openings, and two logging
// counters write down the values they are given. Answer builds the server's reply with fixed new
// totals and the changes a test chooses. The tests then tick until the returned task completes and
// compare journal lines, frames or times.
class ExchangeEffectPopup final : public Corvel::UIKit::UICorvelPopup {};

class ExchangeEffectPort final : public Corvel::UIKit::IVipExchangeEffect {
 public:
  eng::ObjPtr<Corvel::UIKit::UICorvelPopup> Open(const std::string& guid) override {
    ++opened;
    return UIManager::Instance()->Add<ExchangeEffectPopup>(guid, eUILayer::BASE);
  }
  int opened = 0;
};

class ExchangeCurrencyTest : public currency_collect_fixture::CurrencyCollectTest {
 protected:
  void SetUp() override {
    CurrencyCollectTest::SetUp();
    // The root carries the popup component itself, since the popup is added and looked up by that
    // type.
    Template("g-exchange", "Popup_UIVIP_Exchange_Effect", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UIVIP_Exchange_Effect");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<ExchangeEffectPopup>();
      return root;
    });
    Start();
    port_ = std::make_shared<ExchangeEffectPort>();
    Corvel::UIKit::CurrencyEffectPorts::SetVipExchangeEffect(port_);
    gem_ = Counter(CurrencyEffectType::Gem, "gem");
    cash_ = Counter(CurrencyEffectType::Cash, "cash");
  }

  // The totals after the exchange are fixed at 400 gems and 10 + 2.5 = 12.5 cash. The starting
  // values follow from the changes: -100 gems means the counter starts at 400 + 100 = 500.
  static rt::Ref<Corvel::Shared::Info_Exchange> Answer(
      std::vector<Corvel::Shared::ItemTypeValue> inout) {
    auto answer = rt::New<Corvel::Shared::Info_Exchange>();
    answer->cahngedCurrency = rt::New<Corvel::Shared::Currency_Info>();
    answer->cahngedCurrency->gem = 400;
    answer->cahngedCurrency->cash_real = rt::Decimal::Parse("10");
    answer->cahngedCurrency->cash_bonus = rt::Decimal::Parse("2.5");
    answer->inoutValues = rt::NList<Corvel::Shared::ItemTypeValue>(std::move(inout));
    return answer;
  }
  // Null as long as no effect popup is up on the base layer, which the tests use to see it close.
  static ExchangeEffectPopup* EffectPopup() {
    return UIManager::Instance()->GetUIBase<ExchangeEffectPopup>(eUILayer::BASE);
  }

  std::shared_ptr<ExchangeEffectPort> port_;
  LoggingTarget* gem_ = nullptr;
  LoggingTarget* cash_ = nullptr;
};

TEST_F(ExchangeCurrencyTest, GemsFlyOutThenAfterAPauseTheCashFliesIn) {
  eng::task::Task<void> done = Collect_UI_Currency::ExchangeCurrency(Answer(
      {{REWARD_TYPE::GEM, rt::Decimal(-100)}, {REWARD_TYPE::CASH, rt::Decimal::Parse("2.5")}}));
  // Checked before any frame runs, so the popup does not wait for the gems to set off.
  EXPECT_EQ(port_->opened, 1);
  EXPECT_NE(EffectPopup(), nullptr) << "the effect popup opens at once";
  double gemsEnded = -1;
  double cashStarted = -1;
  // The time limit ends the loop if the exchange never completes. Both moments are noted at the
  // first frame that shows them, with -1 for not seen yet.
  while (!done.IsCompleted() && eng::Time::TimeSinceStart() < 12) {
    driver_.Tick();
    if (gemsEnded < 0 && journal_.Has("gem result 400")) gemsEnded = eng::Time::TimeSinceStart();
    if (cashStarted < 0 && !LinesOf("cash update").empty())
      cashStarted = eng::Time::TimeSinceStart();
  }
  ASSERT_TRUE(done.IsCompleted());
  EXPECT_EQ(LinesOf("gem set").front(), "gem set 500") << "from the total before the exchange";
  EXPECT_TRUE(journal_.Has("gem update 400")) << "down to the new total";
  // The total of 12.5 less the 2.5 gained.
  EXPECT_EQ(LinesOf("cash set").front(), "cash set 10.0");
  EXPECT_TRUE(journal_.Has("cash result 12.5")) << "up to real plus bonus cash";
  // If neither moment was seen, the difference is 0 and the check fails.
  EXPECT_GT(cashStarted - gemsEnded, 0.5) << "the pause";
  EXPECT_EQ(EffectPopup(), nullptr) << "the effect popup closed";
  EXPECT_EQ(gem_->GetSceneObject()->GetTransform()->Parent(),
            cash_->GetSceneObject()->GetTransform()->Parent())
      << "both counters are back on their screen";
}

// With both entries present, -100.7 gems counts as -100, so the gems start at 500 and not 500.7,
// and the cash at 12.5 - 1 = 11.5. With the cash entry missing, the gem entry is set aside too:
// the client already holds the new totals, both differences are 0, and the counters start at 400
// and 12.5, where using the -50 would give 450.
TEST_F(ExchangeCurrencyTest, TheGemAmountDropsItsFractionAndMissingEntriesTakeTheDifferences) {
  struct Case {
    const char* name;
    std::vector<Corvel::Shared::ItemTypeValue> inout;
    const char* gemStart;
    const char* cashStart;
  };
  const Case cases[] = {
      {"a fractional gem entry",
       {{REWARD_TYPE::GEM, rt::Decimal::Parse("-100.7")}, {REWARD_TYPE::CASH, rt::Decimal(1)}},
       "gem set 500",
       "cash set 11.5"},
      {"no cash entry: both from the totals",
       {{REWARD_TYPE::GEM, rt::Decimal(-50)}},
       "gem set 400",
       "cash set 12.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The checks read the first line of each kind, which would otherwise be the previous case's.
    journal_.lines.clear();
    // The client data already holds the new totals, as the exchange screen applied them.
    auto current = rt::New<Corvel::Shared::Currency_Info>();
    current->gem = 400;
    current->cash_real = rt::Decimal(10);
    current->cash_bonus = rt::Decimal::Parse("2.5");
    // Applied before the exchange starts, because the differences are taken against what the
    // client data holds.
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Apply(current);
    eng::task::Task<void> done = Collect_UI_Currency::ExchangeCurrency(Answer(c.inout), 0.0f);
    driver_.TickFor(8.0);
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_EQ(LinesOf("gem set").front(), c.gemStart);
    EXPECT_EQ(LinesOf("cash set").front(), c.cashStart);
  }
}

TEST_F(ExchangeCurrencyTest, WithoutADelayTheCashStartsInTheFrameTheGemsEnd) {
  eng::task::Task<void> done = Collect_UI_Currency::ExchangeCurrency(
      Answer({{REWARD_TYPE::GEM, rt::Decimal(-3)}, {REWARD_TYPE::CASH, rt::Decimal(1)}}), 0.0f);
  int gemsEnded = -1;
  int cashFlying = -1;
  for (int frame = 0; frame < 600 && !done.IsCompleted(); ++frame) {
    driver_.Tick();
    if (gemsEnded < 0 && journal_.Has("gem result 400")) gemsEnded = frame;
    // A flying window alone is not enough, as the gems use one too; it counts as cash only once
    // the gems' result is in the journal.
    if (cashFlying < 0 && FlyingWindow() && journal_.Has("gem result 400")) cashFlying = frame;
  }
  ASSERT_TRUE(done.IsCompleted());
  EXPECT_EQ(cashFlying, gemsEnded);
}

// The effect popup opens outside the queue, while the flights wait their turn in it.
TEST_F(ExchangeCurrencyTest, ACollectQueuedBeforeTheExchangeFinishesFirstWhileTheEffectShows) {
  eng::task::Task<void> before = Collect_UI_Currency::Add(
      Corvel::UIKit::CurrencyInfo::Create(CurrencyEffectType::Gem, 5, 605, {}, REWARD_TYPE::GEM));
  eng::task::Task<void> exchange = Collect_UI_Currency::ExchangeCurrency(
      Answer({{REWARD_TYPE::GEM, rt::Decimal(-100)}, {REWARD_TYPE::CASH, rt::Decimal(1)}}));
  EXPECT_NE(EffectPopup(), nullptr) << "showing already";
  bool showingThroughout = true;
  // The flag turns false for good if the popup is missing in a single frame, so a popup that
  // closes and opens again is caught as well.
  while (!before.IsCompleted() && eng::Time::TimeSinceStart() < 6) {
    driver_.Tick();
    showingThroughout = showingThroughout && EffectPopup() != nullptr;
  }
  EXPECT_TRUE(showingThroughout);
  driver_.TickFor(8.0);
  EXPECT_TRUE(exchange.IsCompleted());
  // The exchange starts its gems at 400 + 100 = 500, worked out from its own answer and not from
  // the 605 the earlier collect ended on.
  EXPECT_LT(journal_.IndexOf("gem result 605"), journal_.IndexOf("gem set 500"))
      << "the earlier collect ends first";
  EXPECT_LT(journal_.IndexOf("gem set 500"), journal_.IndexOf("gem update 400"));
}

}  // namespace exchange_currency_test
