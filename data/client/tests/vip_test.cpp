// The VIP records: the lounge gate, offers and exchange state, the parked VIP change, the
// exclusive-item counts read from the item catalogue, the cash bounce-back, and the rank and
// benefit lookups they rest on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_version_data.h"
#include "data/vip/vip_benefits.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "foundation/util/foundation_ports.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {
namespace {

using Corvel::VIP::BenefitValue;
using Corvel::VIP::VIPBenefitType;
using Corvel::VIP::VIPRankType;
using Shared::VIP_TIER;

// Runs the VIP records against a server clock that moves when a test moves it. Info_User_Vip takes
// its state through Apply overloads for lobbies, VIP records, offers, exchanges, rewards and game
// ends, and the tests check both the resulting state and how often observers hear of it. Times are
// derived from the clock at the moment of Apply, so the clock has to be installed first, which the
// fixture does. The remaining tests cover the rank, icon, mission and benefit calculations and the
// two bounce-back records.
class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime now{2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc};
  rt::DateTime GetCurrentTime() override { return now; }
  // A fixed offset of eight hours, without daylight saving.
  rt::DateTime GetCurrentTimePST() override { return now.AddHours(-8); }
};

class VipCounter : public IObserverGeneric<rt::Ref<Shared::VipInfo>> {
 public:
  int heard = 0;
  std::function<void()> onHeard;
  void OnChanged(const rt::Ref<Shared::VipInfo>&) override {
    ++heard;
    // Runs after the count is raised, so a callback that resets the manager does not lose the
    // count.
    if (onHeard) onHeard();
  }
};

// Gives each test a fresh data folder and clock. The statics are reset afterwards, so singletons
// such as the manager do not carry state into the next test.
class VipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // The port and the test share one clock object, so assigning to clock_->now is seen at once by
    // the code under test.
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
  }
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // Builds the smallest useful record. A productId of 0 leaves VipOffer null, which several tests
  // use as the case of a record without an offer.
  static rt::Ref<Shared::VipInfo> Record(VIP_TIER tier, int productId, int remainInitSec) {
    auto record = rt::New<Shared::VipInfo>();
    record->VipTier = tier;
    record->exchangeRemainInitSec = remainInitSec;
    if (productId > 0) {
      record->VipOffer = rt::New<Shared::dashboard_product>();
      record->VipOffer->product_id = productId;
    }
    return record;
  }

  std::shared_ptr<FixedServerClock> clock_ = std::make_shared<FixedServerClock>();
  // The test object, and this folder with it, is destroyed after TearDown, so the statics are
  // reset while the folder still exists.
  testing_support::TempDataFolder folder_;
};

TEST_F(VipTest, LoungeIsClosedAfterAClearUntilALobbyOrVipRecord) {
  Info_User_Vip vip;
  EXPECT_EQ(vip.Tier, VIP_TIER::NONE);
  // A new record has tier NONE and lets the user in; Clear moves it to LOCK, which does not. The
  // two starting states must not be confused.
  EXPECT_TRUE(vip.CanUseVipLounge());
  vip.Clear();
  EXPECT_EQ(vip.Tier, VIP_TIER::LOCK);
  EXPECT_FALSE(vip.CanUseVipLounge());
  EXPECT_EQ(vip.GetTotalStack(), 0);
  for (auto type : {VIPMissionType::Attendance, VIPMissionType::EntryFee}) {
    const VIPMission mission = vip.FindMission(type);
    // The mission handed back for a miss has type Attendance even when EntryFee was asked for, so
    // the type alone does not tell a caller whether the lookup succeeded.
    EXPECT_EQ(mission.Type, VIPMissionType::Attendance);
    EXPECT_EQ(mission.Stack, 0);
    EXPECT_EQ(mission.Point, 0);
    EXPECT_EQ(mission.Progress, 0.0f);
    EXPECT_EQ(mission.Per, rt::Decimal());
    EXPECT_FALSE(mission.IsLast);
  }
  auto lobby = rt::New<Shared::LobbyInfo>();
  lobby->userInfo = rt::New<Shared::UserInfo>();
  lobby->userInfo->vipTier = VIP_TIER::GOLD;
  auto counter = std::make_shared<VipCounter>();
  vip.AddObserver(counter);
  vip.Apply(lobby);
  EXPECT_TRUE(vip.CanUseVipLounge());
  EXPECT_EQ(counter->heard, 0);  // the lobby's tier is taken silently
  // The lobby sets the tier without creating a record, so code that has seen just a lobby must
  // still expect Get() to be null.
  EXPECT_EQ(vip.Get(), nullptr);
  vip.Clear();
  vip.Apply(Record(VIP_TIER::BRONZE, 0, 0));
  EXPECT_EQ(vip.Tier, VIP_TIER::BRONZE);
  EXPECT_EQ(counter->heard, 1);
}

TEST_F(VipTest, AnOfferReplacesOnlyTheHeldOfferOfTheSameProduct) {
  struct Case {
    const char* name;
    bool held;
    int heldProduct;  // 0: the held record has no offer
    int offerProduct;
    bool changed;
  };
  const std::vector<Case> cases = {{"no record", false, 0, 5, false},
                                   {"record without offer", true, 0, 5, false},
                                   {"another product", true, 4, 5, false},
                                   {"same product", true, 5, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Info_User_Vip vip;
    if (c.held) vip.Apply(Record(VIP_TIER::SILVER, c.heldProduct, 60));
    // Kept before the offer is applied, so the check below can tell that the very same object is
    // still held when nothing should change.
    const auto heldOffer = vip.Get() ? vip.Get()->VipOffer : nullptr;
    auto counter = std::make_shared<VipCounter>();
    // Registered after the held record was applied, so that announcement is not counted.
    vip.AddObserver(counter);
    auto offer = rt::New<Shared::dashboard_product>();
    offer->product_id = c.offerProduct;
    vip.Apply(offer);
    EXPECT_EQ(counter->heard, c.changed ? 1 : 0);
    if (vip.Get()) {
      // Compares objects, not product numbers: with product 5 on both sides, the new offer object
      // must take the place of the old one.
      EXPECT_EQ(vip.Get()->VipOffer, c.changed ? offer : heldOffer);
    }
  }
}

TEST_F(VipTest, ExchangeResetTimeMovesOnlyWhenTheCountdownChanges) {
  Info_User_Vip vip;
  EXPECT_EQ(vip.ExchangeRemainTime, rt::DateTime::MinValue());
  vip.Apply(Record(VIP_TIER::SILVER, 0, 600));
  // The clock starts at 08:00:00, so a countdown of 600 seconds ends at 08:10:00.
  const rt::DateTime first = clock_->now.AddSeconds(600);
  EXPECT_EQ(vip.ExchangeRemainTime, first);
  auto counter = std::make_shared<VipCounter>();
  vip.AddObserver(counter);
  auto exchange = rt::New<Shared::Info_Exchange>();
  exchange->enableExchangeCount = 2;
  exchange->exchangeDiscount = 15;
  exchange->remainInitSec = 600;
  // It is now 08:01:40. Starting the unchanged countdown of 600 afresh would move the end to
  // 08:11:40; it has to stay at 08:10:00, which leaves 500 seconds.
  clock_->now = clock_->now.AddSeconds(100);
  vip.Apply(exchange);
  EXPECT_EQ(vip.ExchangeRemainTime, first);  // unchanged countdown
  EXPECT_EQ(vip.GetRemainSec(), 500);
  // The exchange count and discount are taken over even though the countdown is unchanged.
  EXPECT_EQ(vip.Get()->exchangeEnableCount, 2);
  EXPECT_EQ(vip.Get()->exchangeDiscountPer, 15);
  exchange->remainInitSec = 30;
  vip.Apply(exchange);
  // 30 differs from the held 600, so the end is set anew from the current time: 08:01:40 plus 30
  // seconds is 08:02:10.
  EXPECT_EQ(vip.ExchangeRemainTime, clock_->now.AddSeconds(30));
  EXPECT_EQ(vip.Get()->exchangeRemainInitSec, 30);
  // Both exchanges are announced, including the first, which left the reset time alone.
  EXPECT_EQ(counter->heard, 2);
  clock_->now = clock_->now.AddSeconds(31.5);
  // The end passed 1.5 seconds ago and the result is -1: the fraction is cut towards zero, and the
  // value is not held at 0.
  EXPECT_EQ(vip.GetRemainSec(), -1);
  Info_User_Vip none;
  // Without a held record an exchange has nothing to update, so it neither creates a record nor
  // sets a reset time.
  none.Apply(exchange);
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_EQ(none.ExchangeRemainTime, rt::DateTime::MinValue());
}

TEST_F(VipTest, ParkedChangeKeepsTheCurrentOfferWhenTheTierStays) {
  struct Case {
    const char* name;
    bool changedTier;
    bool keepsOffer;
  };
  for (const Case& c : std::vector<Case>{{"same tier", false, true}, {"new tier", true, false}}) {
    SCOPED_TRACE(c.name);
    Info_User_Vip vip;
    auto held = Record(VIP_TIER::SILVER, 8, 90);
    held->PurchasePoint = 10;
    held->NextTierPurchasePoint = 20;
    held->exchangeEnableCount = 3;
    vip.Apply(held);
    auto reward = rt::New<Shared::Reward_Product>();
    // Comes without an offer and with a countdown of 0, so whatever it holds of these later was
    // carried over from the held record.
    auto parked = Record(c.changedTier ? VIP_TIER::GOLD : VIP_TIER::SILVER, 0, 0);
    parked->changedTier = c.changedTier;
    reward->changedVipPoint = parked;
    vip.Apply(reward);
    // The change is parked as the same object the reward carried, which lets the test follow it
    // through its own reference after the clearing below.
    EXPECT_EQ(vip.LastChangedVipInfo, parked);
    EXPECT_TRUE(vip.ShowPurchasePointIncrease);
    vip.ClearLastChangedVipInfo();
    EXPECT_EQ(vip.LastChangedVipInfo, nullptr);
    EXPECT_FALSE(vip.ShowPurchasePointIncrease);
    EXPECT_EQ(parked->VipOffer != nullptr, c.keepsOffer);
    // With the tier unchanged, the held record's count of 3 and countdown of 90 are carried over
    // together with its offer; with a new tier the parked values stay as received.
    EXPECT_EQ(parked->exchangeEnableCount, c.keepsOffer ? 3 : 0);
    EXPECT_EQ(parked->exchangeRemainInitSec, c.keepsOffer ? 90 : 0);
  }
  Info_User_Vip none;
  auto reward = rt::New<Shared::Reward_Product>();
  reward->changedVipPoint = Record(VIP_TIER::GOLD, 0, 0);
  none.Apply(reward);
  // The change is still parked in this case; it is just not flagged as an increase.
  EXPECT_FALSE(none.ShowPurchasePointIncrease);  // nothing held to compare with
  auto end = rt::New<Shared::GameEnd>();
  none.Apply(end);
  EXPECT_EQ(none.LastChangedVipInfo,
            reward->changedVipPoint);  // a game end without a change keeps it
}

Shared::Base_Metadata_Item CatalogueItem(int32_t id, Shared::INVENTORY slot) {
  Shared::Base_Metadata_Item item;
  item.item_id = id;
  item.inventory_slot = slot;
  item.is_active = 1;
  return item;
}

Shared::ItemTypeValue Exclusive(Shared::REWARD_TYPE type, int value) {
  Shared::ItemTypeValue entry;
  entry.type = type;
  entry.value = value;
  return entry;
}

TEST_F(VipTest, ExclusiveCountsComeFromTheItemCatalogue) {
  using Shared::INVENTORY;
  using Shared::REWARD_TYPE;
  Manager_Version_Data::Instance().Reload();
  // The catalogue must be filled before a record is applied, because the counts are worked out
  // from it during Apply. Items 1001 and 1002 count as avatars and 2001, a border, as a badge.
  Manager_Version_Data::Instance().Container_Item_Data()->Save(
      1, rt::NList<Shared::Base_Metadata_Item>(
             {CatalogueItem(1001, INVENTORY::AVATAR), CatalogueItem(1002, INVENTORY::AVATAR),
              CatalogueItem(2001, INVENTORY::BORDER), CatalogueItem(3001, INVENTORY::BACKGROUND)}));
  struct Case {
    const char* name;
    std::vector<Shared::ItemTypeValue> exclusive;
    int avatars, badges;
  };
  // An entry counts if its type is ITEM and its number leads to an avatar or border in the
  // catalogue. The gem entry carries the avatar number 1001 and still counts for nothing, as do a
  // background and the unknown item 9999.
  const std::vector<Case> cases = {
      {"none", {}, 0, 0},
      {"two avatars and a badge",
       {Exclusive(REWARD_TYPE::ITEM, 1001), Exclusive(REWARD_TYPE::ITEM, 1002),
        Exclusive(REWARD_TYPE::ITEM, 2001)},
       2,
       1},
      {"gem entry", {Exclusive(REWARD_TYPE::GEM, 1001)}, 0, 0},
      {"background and unknown",
       {Exclusive(REWARD_TYPE::ITEM, 3001), Exclusive(REWARD_TYPE::ITEM, 9999)},
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto benefits = rt::New<Shared::Benefits_Vip>();
    benefits->listExclusiveItems = rt::NList<Shared::ItemTypeValue>(c.exclusive);
    benefits->exclusiveAvatarCount = 77;  // the received counts are not used
    benefits->exclusiveBadgeCount = 77;
    auto record = Record(VIP_TIER::GOLD, 0, 0);
    // The dictionary is optional and has to be created before an entry can be set in it.
    record->dicBenefits.emplace();
    record->dicBenefits->Set(VIP_TIER::GOLD, benefits);
    Info_User_Vip vip;
    vip.Apply(record);
    // Apply writes the counts into the received benefits object itself, so the 77 is overwritten
    // even where the result is 0.
    EXPECT_EQ(benefits->exclusiveAvatarCount, c.avatars);
    EXPECT_EQ(benefits->exclusiveBadgeCount, c.badges);
    BenefitValue value;
    // A count of 0 switches the benefit off; one item is enough to switch it on.
    EXPECT_EQ(vip.GetBenefitValue(VIPBenefitType::ExclusiveAvatar, value), c.avatars > 0);
    EXPECT_EQ(vip.IsEnabledBenefit(VIPBenefitType::ExclusiveBadge), c.badges > 0);
    // A later record without benefits keeps the held ones.
    vip.Apply(Record(VIP_TIER::GOLD, 0, 0));
    EXPECT_EQ(vip.FindBenefit(VIP_TIER::GOLD), benefits);
    EXPECT_EQ(vip.FindBenefit(VIP_TIER::SILVER), nullptr);
  }
}

// LOCK has a rank of its own, while MAX and numbers outside the known tiers fall back to Normal.
// Both overloads, by enumeration and by number, must agree.
TEST(VipBenefitsTest, RanksFollowTheTierNumber) {
  struct Case {
    VIP_TIER tier;
    VIPRankType rank;
  };
  const std::vector<Case> cases = {{VIP_TIER::LOCK, VIPRankType::Lock},
                                   {VIP_TIER::NONE, VIPRankType::Normal},
                                   {VIP_TIER::GOLD, VIPRankType::Gold},
                                   {VIP_TIER::RAINBOW, VIPRankType::Rainbow},
                                   {VIP_TIER::MAX, VIPRankType::Normal},
                                   {static_cast<VIP_TIER>(-2), VIPRankType::Normal},
                                   {static_cast<VIP_TIER>(42), VIPRankType::Normal}};
  for (const Case& c : cases) {
    EXPECT_EQ(Corvel::VIP::Extension::ToVIPRankType(c.tier), c.rank) << static_cast<int>(c.tier);
    EXPECT_EQ(Corvel::VIP::Extension::ToVIPRankType(static_cast<int32_t>(c.tier)), c.rank)
        << static_cast<int>(c.tier);
  }
  EXPECT_EQ(Corvel::VIP::Extension::GetNameLocalizeKey(VIPRankType::White_Diamond),
            "vip_rank_white_diamond");
  EXPECT_EQ(Corvel::VIP::Extension::GetNameLocalizeKey(VIPRankType::Lock), "vip_rank_lock");
  EXPECT_EQ(Corvel::VIP::Extension::GetNameLocalizeKey(VIPRankType::Normal), "vip_rank_normal");
}

TEST(VipBenefitsTest, ATiersInlineIconNamesItsSpriteAndLockOrMaxNameNone) {
  struct Case {
    VIP_TIER tier;
    const char* sprite;
  };
  const std::vector<Case> cases = {{VIP_TIER::LOCK, ""},
                                   {VIP_TIER::NONE, "Iron_VIP_Icon_Rank_S"},
                                   {VIP_TIER::GOLD, "Gold_VIP_Icon_Rank_S"},
                                   {VIP_TIER::WHITE_DIA, "Diamond_VIP_Icon_Rank_S_White"},
                                   {VIP_TIER::PINK_DIA, "Diamond_VIP_Icon_Rank_S_Pink"},
                                   {VIP_TIER::RAINBOW, "Rainbow_VIP_Icon_Rank_S"},
                                   {VIP_TIER::MAX, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tier));
    // A tier without a sprite still yields the complete markup with an empty name, so callers get
    // balanced tags and no empty string.
    EXPECT_EQ(
        Corvel::VIP::Extension::GetTMPSpriteRichText(c.tier, -12.5f, "90%"),
        std::string("<voffset=-12.5><size=90%><sprite=\"Noneatlas_Icon_Sprite_Asset\" name=\"") +
            c.sprite + "\"></size></voffset>");
  }
  // A whole offset prints as 3, without a decimal part. The 21 characters compared end just before
  // the bracket that closes the size tag.
  EXPECT_EQ(
      Corvel::VIP::Extension::GetTMPSpriteRichText(VIP_TIER::GOLD, 3.0f, "100%").substr(0, 21),
      "<voffset=3><size=100%");
}

TEST(VipMissionTest, AMissionCountsStacksOfItsPerUpToItsMaximum) {
  struct Case {
    int accumulated, per, max;
    int current, stack;
    float progress;
  };
  const std::vector<Case> cases = {
      {7, 3, 10, 7, 2, 1.0f / 3.0f},  // one third towards the third stack
      {12, 3, 9, 9, 3, 1.0f},         // capped: a full counter shows a full gauge
      {4, 0, 10, 4, 4, 0.0f},         // per 0 counts per 1
      {6, 3, 10, 6, 2, 0.0f},         // a whole stack below the maximum starts an empty gauge
      {0, 5, 10, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.accumulated) + "/" + std::to_string(c.per) + "/" +
                 std::to_string(c.max));
    // The amount is capped first and divided afterwards: 12 with a maximum of 9 becomes 9, which
    // gives 3 stacks. For 7 with a per of 3 there are 2 stacks and a remainder of 1, hence a
    // progress of one third.
    const VIPMission mission(VIPMissionType::EntryFee, rt::Decimal(c.accumulated),
                             rt::Decimal(c.per), rt::Decimal(c.max), 40, true);
    EXPECT_EQ(mission.Type, VIPMissionType::EntryFee);
    EXPECT_EQ(mission.Current, rt::Decimal(c.current));
    EXPECT_EQ(mission.Stack, c.stack);
    EXPECT_FLOAT_EQ(mission.Progress, c.progress);
    // A per of 0 is stored as 1, which avoids dividing by zero and turns an amount of 4 into 4
    // stacks.
    EXPECT_EQ(mission.Per, rt::Decimal(c.per == 0 ? 1 : c.per));
    EXPECT_EQ(mission.Point, 40);
    EXPECT_TRUE(mission.IsLast);
  }
}

TEST_F(VipTest, TheMissionListStaysEmptySoItsLookupsGiveTheZeroMission) {
  Info_User_Vip& vip = Manager_Client_Info::Instance().Info_User_Vip();
  auto record = Record(VIP_TIER::GOLD, 0, 0);
  record->AttendanceCount = 5;
  record->AttendancePer = 2;
  record->AttendanceCountMax = 7;
  vip.Apply(record);
  // The attendance numbers of the record would make a mission, but Apply does not turn them into
  // list entries. The total and the lookup below therefore act as they do on a new record.
  EXPECT_TRUE(vip.MissionList.empty());
  EXPECT_EQ(vip.GetTotalStack(), 0);
  const VIPMission zero = vip.FindMission(VIPMissionType::EntryFee);
  EXPECT_EQ(zero.Type, VIPMissionType::Attendance);
  EXPECT_EQ(zero.Stack, 0);
  EXPECT_EQ(zero.Current, rt::Decimal::Zero);
  EXPECT_FALSE(zero.IsLast);
  // A list given to it sums its stacks.
  vip.MissionList = {VIPMission(VIPMissionType::Attendance, rt::Decimal(7), rt::Decimal(3),
                                rt::Decimal(10), 5, false),
                     VIPMission(VIPMissionType::EntryFee, rt::Decimal(12), rt::Decimal(3),
                                rt::Decimal(9), 5, true)};
  // 7 by 3 gives 2 stacks, and 12 capped at 9 gives 3, so the total is 5.
  EXPECT_EQ(vip.GetTotalStack(), 5);
  EXPECT_EQ(vip.FindMission(VIPMissionType::EntryFee).Stack, 3);
}

TEST(VipBenefitsTest, EachBenefitIsOnByItsOwnRule) {
  auto on = rt::New<Shared::Benefits_Vip>();
  on->attendanceBookLv = 2;
  on->rakebackBonus = rt::Decimal(15, 0, 0, false, 1);  // 1.5
  on->freerollMore = 1;
  on->adsFreeMore = 3;
  on->specialOffer = 1;
  on->exclusiveBadgeCount = 4;
  on->exclusiveAvatarCount = 5;
  on->exchangeCount = 6;
  on->vipAmbassador = true;
  on->vipBounceBackMultifly = 2;
  on->vipBounceBackRate = 7;
  on->minigameTicketEveryday = 1;
  auto off = rt::New<Shared::Benefits_Vip>();
  // These two are put below zero explicitly; the other fields keep their initial values, and each
  // benefit must come out as off.
  off->attendanceBookLv = -1;
  off->rakebackBonus = -1;
  struct Case {
    VIPBenefitType type;
    BenefitValue value;  // empty: off even when everything is filled
  };
  const std::vector<Case> cases = {
      {VIPBenefitType::AttendanceBookLv, int32_t{2}},
      {VIPBenefitType::MileageAccrual, std::monostate{}},
      {VIPBenefitType::RakeBackBonus, rt::Decimal(15, 0, 0, false, 1)},
      {VIPBenefitType::FreerollMore, int32_t{1}},
      {VIPBenefitType::AdsFreeMore, int32_t{3}},
      {VIPBenefitType::SpecialOffer, int32_t{1}},
      {VIPBenefitType::ExclusiveBadge, int32_t{4}},
      {VIPBenefitType::ExclusiveAvatar, int32_t{5}},
      {VIPBenefitType::ExchangeCount, int32_t{6}},
      {VIPBenefitType::VIPAmbassador, true},
      {VIPBenefitType::VIPBounceBackMultiply, rt::Decimal(2)},
      {VIPBenefitType::VIPBounceBackRate, rt::Decimal(7)},
      {VIPBenefitType::MAX, std::monostate{}},
      {VIPBenefitType::MinigameTicketEveryday, int32_t{1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Starts with a value that no case expects, so the check below fails if the call leaves its
    // output untouched.
    BenefitValue value = int32_t{99};
    const bool enabled = !std::holds_alternative<std::monostate>(c.value);
    EXPECT_EQ(Corvel::VIP::Extension::GetBenefitValue(on, c.type, value), enabled);
    // The comparison covers the held type as well as the number: an integer 2 is not equal to a
    // decimal 2, so each benefit must hand out the type listed for it.
    EXPECT_EQ(value, c.value);
    // The output still holds the result of the previous call, so this also shows that a benefit
    // that is off overwrites it.
    EXPECT_FALSE(Corvel::VIP::Extension::GetBenefitValue(off, c.type, value));
    // A flag hands out its value also when it is off.
    if (c.type == VIPBenefitType::VIPAmbassador) {
      EXPECT_EQ(value, BenefitValue(false));
    } else {
      EXPECT_TRUE(std::holds_alternative<std::monostate>(value));
    }
    EXPECT_FALSE(Corvel::VIP::Extension::GetBenefitValue(nullptr, c.type, value));
  }
}

TEST_F(VipTest, BounceBackEndsWhenTheServerClockPassesTheEndSetAtApply) {
  Info_Vip_Cash_Bounce_Back bounce;
  EXPECT_FALSE(bounce.Available());
  auto record = rt::New<Shared::Info_Res_Vip_Cash_Bounce_Back>();
  record->isActive = true;
  record->isAvailableVipTier = true;
  record->remainSec = 60;
  // The end is fixed here as the current server time plus 60 seconds; later readings are measured
  // against that moment.
  bounce.Apply(record);
  EXPECT_TRUE(bounce.Available());
  struct Step {
    double advance;
    bool ended;
    double remain;
  };
  // The advances add up to 0, 59.5, 60 and 60.25 seconds. At exactly 60 nothing remains but the
  // bounce-back has not ended yet; it ends once the clock is past that moment, and the remainder
  // then turns negative.
  for (const Step& s : std::vector<Step>{
           {0, false, 60}, {59.5, false, 0.5}, {0.5, false, 0}, {0.25, true, -0.25}}) {
    clock_->now = clock_->now.AddSeconds(s.advance);
    EXPECT_EQ(bounce.IsEnded(), s.ended);
    EXPECT_DOUBLE_EQ(bounce.GetRemainSec(), s.remain);
  }
}

TEST_F(VipTest, PotAnswersForItsOwnProductAndAnEmptyPotDropsIt) {
  Info_Vip_Cash_Bounce_Back_Pot pot;
  auto record = rt::New<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot>();
  record->potProduct = rt::New<Shared::dashboard_product>();
  record->potProduct->product_id = 12;
  pot.SetReserved();
  pot.Apply(record);
  // Applying a pot clears the reservation made just before it.
  EXPECT_FALSE(pot.IsReservedEvent);
  EXPECT_EQ(pot.GetProductInfo(12), record->potProduct);
  EXPECT_EQ(pot.GetProductInfo(13), nullptr);
  pot.SetReserved();
  // Null is a meaningful value here: it drops the held pot, whereas a plain record cell ignores
  // it. The reservation survives, since no pot arrived to fulfil it.
  pot.Apply(nullptr);
  EXPECT_EQ(pot.Get(), nullptr);
  EXPECT_EQ(pot.GetProductInfo(12), nullptr);
  EXPECT_TRUE(pot.IsReservedEvent);
}

// An observer that resets the manager while the VIP record announces: the record it replaced
// finishes without touching freed state, and the new record holds nothing.
TEST_F(VipTest, ObserverResettingTheManagerWhileTheVipRecordAnnounces) {
  struct Case {
    const char* name;
    std::function<void(Info_User_Vip&)> update;
  };
  const std::vector<Case> cases = {
      {"record", [](Info_User_Vip& vip) { vip.Apply(Record(VIP_TIER::GOLD, 5, 60)); }},
      {"offer",
       [](Info_User_Vip& vip) {
         auto offer = rt::New<Shared::dashboard_product>();
         // Must equal the product of the held record, because an offer for another product is not
         // announced and the reset inside the observer would not happen.
         offer->product_id = 5;
         vip.Apply(offer);
       }},
      {"exchange",
       [](Info_User_Vip& vip) {
         auto exchange = rt::New<Shared::Info_Exchange>();
         exchange->remainInitSec = 5;
         vip.Apply(exchange);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& manager = Manager_Client_Info::Instance();
    manager.Reset();
    // The offer and exchange cases need a held record, as without one they change nothing and
    // announce nothing.
    manager.Info_User_Vip().Set(Record(VIP_TIER::SILVER, 5, 60));
    auto counter = std::make_shared<VipCounter>();
    // Resets the manager from inside the announcement, while the Apply of the record being
    // replaced has not returned yet.
    counter->onHeard = [] { Manager_Client_Info::Instance().Reset(); };
    manager.Info_User_Vip().AddObserver(counter);
    c.update(manager.Info_User_Vip());
    EXPECT_EQ(counter->heard, 1);
    // The record is fetched from the manager again, because a reference taken before the reset
    // would lead to the replaced one.
    EXPECT_EQ(manager.Info_User_Vip().Get(), nullptr);
    EXPECT_EQ(manager.Info_User_Vip().Tier, VIP_TIER::NONE);
  }
}

}  // namespace
}  // namespace Corvel::Data
