// Records read from bytes that an independent encoder (msgpack-cxx's packer) wrote, and the
// small operations some records carry.
#include <gtest/gtest.h>

#include "engine/net/message_pack_reader.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/tests/wire_bytes.h"
#include "net/protocol/vip_records.h"
#include "testing/hex_bytes.h"

namespace {

namespace S = Corvel::Shared;
using protocol_test::WireBytes;
using testing_support::Hex;

// Two kinds of test share these helpers. The fixture tests build MessagePack bytes with WireBytes,
// turn them into a record through Read, check the members, and in several cases serialize the
// record again and compare the hex text, so a shifted key shows up in either direction. The
// operation tests fill records in memory and check what their methods, starting values and copies
// give. Each test builds its own data, so they can run in any order; the file-level state they
// share is constant.
template <class T>
T Read(const std::vector<uint8_t>& bytes) {
  return eng::MessagePackSerializer::Deserialize<T>(bytes);
}

const rt::DateTime kNewYear(2024, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
// The same instant as kNewYear in Unix seconds: 0x65920080 is 1704067200, which is 2024-01-01
// 00:00:00 UTC. Change the two together, because the payback test writes this one and expects the
// other.
constexpr uint32_t kNewYearSeconds = 0x65920080;

// An element's position in the array is its key, so the nil runs must fill the gaps exactly: one
// nil too few moves each later value to a lower key. The ranges beside the lines add up to the 53
// of the header.
TEST(RecordFixtureTest, PaybackUserReadsItsSparseKeysAndWritesThemBackTheSame) {
  WireBytes b;
  b.Array(53);
  b.Int(7).Int(8).Str("1.5").Str("10").Int(30);                         // 0 to 4
  b.Nil(5);                                                             // 5 to 9
  // The two times differ by 60 seconds so that swapping keys 11 and 12 would fail the checks on
  // endDisplayTime and endDatetime.
  b.Int(2).Timestamp(kNewYearSeconds).Timestamp(kNewYearSeconds + 60);  // 10 to 12
  b.Nil(7);                                                             // 13 to 19
  b.Str("0.3").Int(1).Str("0.05");                                      // 20 to 22
  // Key 23 holds the rate sections, two arrays of three amounts each: 0, 10, 0.1 and then 10, 100,
  // 0.2. They are read as tuples, so the checks below use std::get with the position inside the
  // inner array.
  b.Array(2).Array(3).Str("0").Str("10").Str("0.1").Array(3).Str("10").Str("100").Str("0.2");
  b.Array(1).Array(2).Int(42).Str("0.25");                           // 24
  b.Str("0.01").Str("2");                                            // 25, 26
  b.Array(1).Array(2).Int(1).Str("5.5");                             // 27
  b.Int(1).Int(2).Timestamp(kNewYearSeconds).Int(3600).Str("4.25");  // 28 to 32
  // Seven nils fill 33 to 39, the name lands on key 40, and nine nils fill 41 to 49.
  b.Nil(7).Str("payback_a").Nil(9);                                  // 33 to 49
  b.Str("0.5").Str("1").Str("0.5");                                  // 50 to 52
  const auto bytes = b.Data();

  const auto payback = Read<S::Payback_User>(bytes);
  EXPECT_EQ(payback.paybackId, 7);
  EXPECT_EQ(payback.orderId, 8);
  // Amounts travel as strings and are compared as text, which checks the exact digits without any
  // floating point rounding.
  EXPECT_EQ(payback.mileage.ToString(), "1.5");
  EXPECT_EQ(payback.mileageLimit.ToString(), "10");
  EXPECT_EQ(payback.runTimeMin, 30);
  EXPECT_EQ(payback.paybackStep, 2);
  EXPECT_EQ(payback.endDisplayTime, kNewYear);
  EXPECT_EQ(payback.endDatetime, kNewYear.AddSeconds(60));
  EXPECT_EQ(payback.rateMax.ToString(), "0.3");
  EXPECT_EQ(payback.rateMethod, 1);
  EXPECT_EQ(payback.rateFix.ToString(), "0.05");
  // The size is asserted rather than expected, since the lines after it index into the list.
  ASSERT_EQ(payback.rateSections.size(), 2u);
  EXPECT_EQ(std::get<1>(payback.rateSections[1]).ToString(), "100");
  EXPECT_EQ(std::get<2>(payback.rateSections[1]).ToString(), "0.2");
  ASSERT_EQ(payback.rateProducts.size(), 1u);
  EXPECT_EQ(std::get<0>(payback.rateProducts[0]), 42);
  EXPECT_EQ(payback.installmentBonusMileage.ToString(), "2");
  ASSERT_EQ(payback.installmentInfo.size(), 1u);
  EXPECT_EQ(std::get<1>(payback.installmentInfo[0]).ToString(), "5.5");
  EXPECT_EQ(payback.nextInstallmentCount, 2);
  EXPECT_EQ(payback.nextInstallmentDateTime, kNewYear);
  EXPECT_EQ(payback.nextInstallmentRemainSec, 3600);
  EXPECT_EQ(payback.nextInstallmentGetBC.ToString(), "4.25");
  EXPECT_EQ(payback.resourceName, "payback_a");
  EXPECT_EQ(payback.mileageRate.ToString(), "0.5");
  EXPECT_EQ(payback.mileageAdded.ToString(), "0.5");
  // Written back: the same 53 elements, nil in every unused slot.
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(payback)), Hex(bytes));
}

TEST(RecordFixtureTest, ALuckyCardHasOnlyItsBaseKeys200And201) {
  WireBytes b;
  // 200 nils take keys 0 to 199, so 4 lands on key 200 and the reward list on key 201. The one
  // reward is itself an array of type, value and amount: 2 reads as CASH, "1.00" as the value and
  // 0 as the amount.
  b.Array(202).Nil(200).Int(4).Array(1).Array(3).Int(2).Str("1.00").Int(0);
  const auto bytes = b.Data();
  const auto card = Read<S::Component_Lucky_Card>(bytes);
  EXPECT_EQ(card.idx, 4);
  ASSERT_EQ(card.rewards.size(), 1u);
  EXPECT_EQ(card.rewards[0].type, S::REWARD_TYPE::CASH);
  // The trailing zeros must survive reading, otherwise the bytes written back on the next line
  // would differ.
  EXPECT_EQ(card.rewards[0].value.ToString(), "1.00");
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(card)), Hex(bytes));

  // A component answer: its list at 0, the response base at 100 to 106, the ticket at 200.
  WireBytes answer;
  answer.Array(201).Array(1);
  // Two own members at 0 and 1, 198 nils for 2 to 199, then the base members idx at 200 and
  // rewards at 201, which makes 202. The nil at 201 must read as a null list and not as an empty
  // one.
  answer.Array(202).Int(1).Int(1).Nil(198).Int(9).Nil();  // one roulette component
  // 99 nils fill 1 to 99 and the seven base elements follow at 100 to 106; the 30 is the sixth of
  // them, key 105.
  answer.Nil(99).Int(0).Array(0).Array(0).UnsetDateTime().UnsetDateTime().Int(30).Nil();
  // 93 nils fill 107 to 199, which puts the ticket on key 200 and closes the 201 elements.
  answer.Nil(93).Int(12);
  const auto roulette = Read<S::Roulette_Res_Minigame_Component>(answer.Data());
  ASSERT_EQ(roulette.components.size(), 1u);
  EXPECT_EQ(roulette.components[0].initPosition, S::GACHA_INIT_POSITION::TOP);
  EXPECT_EQ(roulette.components[0].effectType, S::GACHA_EFFECT_TYPE::TWINKLE);
  EXPECT_EQ(roulette.components[0].idx, 9);
  EXPECT_TRUE(roulette.components[0].rewards.IsNull());
  EXPECT_EQ(roulette.nextMidnightRemainSec, 30);
  EXPECT_EQ(roulette.ticket, 12);
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(roulette)), Hex(answer.Data()));
}

TEST(RecordFixtureTest, ExtraTrailingElementsAreSkippedWhateverTheyHold) {
  WireBytes b;
  // Notice has five keys, 0 to 4, and the array announces nine elements. The four extra ones
  // differ in kind because skipping a container means stepping over its whole content, not just
  // its header.
  b.Array(9).Int(3).Int(1).Str("popup").Str("https://cdn/notice.png").Str("hello");
  b.Array(2).Int(1).Array(1).Int(2);  // a nested array
  b.Map(1).Str("k").Int(1);           // a map
  b.Nil().Bin({1, 2});
  const auto notice = Read<S::Notice>(b.Data());
  EXPECT_EQ(notice.notice_id, 3);
  EXPECT_EQ(notice.notice_type, 1);
  EXPECT_EQ(notice.message_type, "popup");
  EXPECT_EQ(notice.img_url, "https://cdn/notice.png");
  EXPECT_EQ(notice.message, "hello");

  // Inside a list the reader stays in step: the element after the long one reads whole.
  const auto rounds = Read<rt::NList<S::Reward_Multi_Event_Round_Goal>>(WireBytes()
                                                                            .Array(2)
                                                                            .Array(5)
                                                                            .Int(1)
                                                                            .Int(10)
                                                                            .Nil()
                                                                            .Int(7)
                                                                            .Str("x")
                                                                            .Array(2)
                                                                            .Int(2)
                                                                            .Int(20)
                                                                            .Data());
  // The first round has five elements and uses three, so 7 and "x" have to be consumed before the
  // next element starts. If they were left unread, the second round would begin at the 7.
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[0].goalCount, 10);
  EXPECT_EQ(rounds[1].round, 2);
  EXPECT_EQ(rounds[1].goalCount, 20);
  // The second round stops after two elements, so rewards at key 2 is never supplied and stays
  // null.
  EXPECT_TRUE(rounds[1].rewards.IsNull());
}

TEST(RecordFixtureTest, MissingElementsKeepTheNewRecordsDefaults) {
  // A quest of 3 elements: claimMultiples (key 14) keeps its starting value 1.
  const auto quest =
      Read<S::Mission_Quest>(WireBytes().Array(3).Int(5).Str("Play 3").Int(2).Data());
  EXPECT_EQ(quest.questIndex, 5);
  EXPECT_EQ(quest.title, "Play 3");
  EXPECT_EQ(quest.order, 2);
  EXPECT_EQ(quest.claimMultiples, 1);
  EXPECT_EQ(quest.questType, S::QUEST_TYPE::_NONE);
  EXPECT_TRUE(quest.lstSubs.IsNull());
  // Even an array of no elements gives a usable record, with the multiplier at 1 and not 0.
  EXPECT_EQ(Read<S::Seasonal_Quest>(WireBytes().Array(0).Data()).claimMultiples, 1);

  // A sign-in answer with its session key only: the response base keeps its defaults.
  const auto login = Read<S::Response_Login>(WireBytes().Array(1).Str("sk-1").Data());
  // The array ends after key 0, far short of the response base at 100, so the checks below see
  // starting values only.
  EXPECT_EQ(login.sessionKey, "sk-1");
  EXPECT_EQ(login.nextMidnightRemainSec, S::Base_Response::kNextMidnightNotSupplied);
  EXPECT_TRUE(login.alarms.empty());
  EXPECT_EQ(login.accountInfo, nullptr);
  EXPECT_EQ(login.currentTutorialStep, S::TutorialStep::NONE);

  // The starting value depends on the record: this list begins empty, while lstSubs of the quest
  // above begins null. Code that tells null from empty has to respect that.
  const auto claim = Read<S::Pot_Res_Vip_Cash_Bounce_Back_Claim>(WireBytes().Array(0).Data());
  EXPECT_FALSE(claim.rewards.IsNull());  // starts with an empty list
  EXPECT_TRUE(claim.rewards.empty());
}

TEST(RecordFixtureTest, UnusedSlotsAreWrittenAsNil) {
  S::Reward_Rate rate;
  rate.changedItem = rt::New<S::InfoItem>();
  auto bytes = eng::MessagePackSerializer::Serialize(rate);
  eng::MessagePackReader reader(bytes);
  ASSERT_EQ(reader.ReadArrayHeader(), 107u);
  // Steps over keys 0 to 2. IsNil then only looks at key 3 without consuming it, which is why
  // another Skip is needed to reach key 4.
  for (int i = 0; i < 3; ++i) reader.Skip();
  EXPECT_TRUE(reader.IsNil());  // no member has key 3
  reader.Skip();
  EXPECT_EQ(reader.ReadArrayHeader(), 1u);  // changedItem at key 4: [changeItems]

  // A record without members of its own: 100 nils, then the response base.
  WireBytes notice;
  // 100 nils and the seven elements of the response base make the announced 107.
  notice.Array(107).Nil(100).NewResponseBase();
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(S::NoticeInfo{})), Hex(notice.Data()));

  // A new links record holds an empty map, written as such.
  WireBytes links;
  // The map takes key 0, so only 99 nils are needed before the response base starts at key 100.
  links.Array(107).Map(0).Nil(99).NewResponseBase();
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(S::Links_External{})), Hex(links.Data()));
}

TEST(RecordOperationTest, RoundInfoAndGrandPrizeOfAMultiRoundEvent) {
  S::Mission_Event event;
  EXPECT_EQ(event.GetRoundInfo(1), nullptr);  // no round data
  // An existing list without entries must answer nullptr just as the untouched event does.
  event.multiRoundRewardsTotal = rt::NList<S::Reward_Multi_Event_Round_Goal>::Empty();
  EXPECT_EQ(event.GetRoundInfo(1), nullptr);
  S::Reward_Multi_Event_Round_Goal first;
  first.round = 1;
  first.goalCount = 5;
  // A second entry for round 1 that differs only in its goal, 9 against 5, so the goal count tells
  // which of the two the lookup returned.
  S::Reward_Multi_Event_Round_Goal repeated = first;
  repeated.goalCount = 9;
  S::Reward_Multi_Event_Round_Goal third;
  third.round = 3;
  event.multiRoundRewardsTotal =
      rt::NList<S::Reward_Multi_Event_Round_Goal>({first, repeated, third});
  ASSERT_NE(event.GetRoundInfo(1), nullptr);
  EXPECT_EQ(event.GetRoundInfo(1)->goalCount, 5);  // the first entry of the round
  EXPECT_EQ(event.GetRoundInfo(3)->round, 3);
  // Round 2 lies between two rounds that exist: the lookup goes by the round number of an entry,
  // not by its position in the list.
  EXPECT_EQ(event.GetRoundInfo(2), nullptr);

  // The prize counts as collected when the event is on its last round and that round has been
  // received. Traced here: round 3 of 3 not received is false, 3 of 3 received is true, 2 of 3
  // received is false.
  event.multiRoundCurrent = 3;
  event.multiRoundMax = 3;
  EXPECT_FALSE(event.IsGrandPrizeCollected());  // not received yet
  event.isReceived = true;
  EXPECT_TRUE(event.IsGrandPrizeCollected());
  event.multiRoundCurrent = 2;
  EXPECT_FALSE(event.IsGrandPrizeCollected());
}

TEST(RecordOperationTest, OnlyAWithdrawalInProcessingCanBeCancelled) {
  S::Data_Current_Withdrawal withdrawal;
  struct Case {
    S::WITHDRAWAL_STATUS status;
    bool cancelable;
  } cases[] = {{S::WITHDRAWAL_STATUS::NONE, false},
               {S::WITHDRAWAL_STATUS::READY, false},
               {S::WITHDRAWAL_STATUS::PROCESSING, true},
               {S::WITHDRAWAL_STATUS::ACCEPTED, false},
               {S::WITHDRAWAL_STATUS::CANCEL, false}};
  // One record is reused and only its status changes, so the answer follows from the status alone.
  // The status is printed on failure to show which case broke.
  for (const auto& c : cases) {
    withdrawal.status = c.status;
    EXPECT_EQ(withdrawal.IswithdrawalCancelable(), c.cancelable) << rt::ToString(c.status);
  }
}

TEST(RecordOperationTest, QuestStepsShareOneView) {
  S::QuestSubs normal;
  normal.questIndex = 4;
  normal.subIndex = 2;
  normal.goalType = S::QUEST_GOAL_TYPE::WIN;
  normal.goalValue = "3";
  // The progress is left at 1 of 3 while isReceived is true, so the IsFinished check below shows
  // that the flag decides and not the counts.
  normal.currentValue = 1;
  normal.targetValue = 3;
  normal.isReceived = true;
  normal.claimMultiples = 2;
  S::Subs_Quest_Season seasonal;
  seasonal.questIndex = 8;
  seasonal.isClosed = false;
  seasonal.claimMultiples = 5;
  // The views point at the two local records and do not own them. Through the same interface the
  // normal step takes IsFinished from isReceived and the seasonal one from isClosed.
  const S::IMission_QuestSubInfo* views[] = {&normal, &seasonal};
  EXPECT_EQ(views[0]->SubMissionType(), S::QuestSubMissionType::Normal);
  EXPECT_EQ(views[0]->QuestIndex(), 4);
  EXPECT_EQ(views[0]->SubIndex(), 2);
  EXPECT_EQ(views[0]->GoalType(), S::QUEST_GOAL_TYPE::WIN);
  EXPECT_EQ(views[0]->GoalValue(), "3");
  EXPECT_EQ(views[0]->TargetValue(), 3);
  EXPECT_TRUE(views[0]->IsFinished());  // isReceived
  EXPECT_EQ(views[0]->ClaimMultiples(), 2);
  EXPECT_EQ(views[1]->SubMissionType(), S::QuestSubMissionType::Seasonal);
  EXPECT_EQ(views[1]->QuestIndex(), 8);
  EXPECT_FALSE(views[1]->IsFinished());  // isClosed
  EXPECT_EQ(views[1]->ClaimMultiples(), 5);
}

// These are the values a caller sees when nothing was filled in: the date is the minimum value,
// and the tour reward list exists but is empty, so it can be walked without a null check.
TEST(RecordOperationTest, NewRecordsStartAsTheLayoutsSay) {
  S::GEOInfo geo;
  EXPECT_EQ(geo.latitude, 0.0f);
  EXPECT_EQ(geo.longitude, 0.0f);
  EXPECT_EQ(geo.clientCheckTime, rt::DateTime::MinValue());
  EXPECT_EQ(geo.contentsLoc, S::GPS_CERT_LOCATION::_none);
  S::dashboard_corvel_tour tour;
  EXPECT_FALSE(tour.corvel_tour_reward.IsNull());
  EXPECT_TRUE(tour.corvel_tour_reward.empty());
  EXPECT_EQ(tour.errorCode, S::ErrorCode::SUCCESS);
  EXPECT_EQ(S::DeviceInfo{}.PlatformType, S::PLATFORM_TYPE::OTHER);
  EXPECT_EQ(S::Links_External{}.links.Count(), 0);
}

TEST(RecordOperationTest, CopiesOfRecordsKeepTheAmountsOfTheirRewards) {
  S::Mission_Event event;
  // The item number 501 becomes the reward's value and 3 its amount; the last check reads the
  // value back as the text "501".
  event.rewards = rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::ITEM, 501, 3)});
  S::Info_Cash_Mine mine;
  // The list goes through an assignment into another record type and then through that record's
  // copy constructor, and the amount must come through both.
  mine.myRewards = event.rewards;
  const S::Mission_Event copied = event;
  const S::Info_Cash_Mine mine_copy = mine;
  EXPECT_EQ(copied.rewards[0].amount, 3);
  EXPECT_EQ(mine_copy.myRewards[0].amount, 3);
  EXPECT_EQ(mine_copy.myRewards[0].value.ToString(), "501");
}

}  // namespace
