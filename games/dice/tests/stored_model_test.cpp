// Stored game models: the current model's text, and release 1.0 models read and migrated.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/exception.h"
#include "engine/runtime/json_record.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/model/release_roll_mere_game_model_1_0.h"

namespace {

using Rollmere::Model_Roll_Mere_Game;
using Rollmere::Release_Roll_Mere_Game_Model_1_0;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// The write and read options name the same record style. Changing one without the other would have
// the tests parse text laid out for a different style.
const rt::JsonWriteOptions kWrite{rt::JsonRecordStyle::EngineSerializer};
const rt::JsonReadOptions kRead{rt::JsonRecordStyle::EngineSerializer};

// Fills a default-constructed model from the text and hands it back without calling IsValid. A
// text with missing entries therefore still yields a model, and the caller decides whether to
// check it.
Model_Roll_Mere_Game ReadModel(const std::string& text) {
  Model_Roll_Mere_Game model;
  FromJson(rt::Json::Parse(text), model, kRead);
  return model;
}

Release_Roll_Mere_Game_Model_1_0 ReadRelease(const std::string& text) {
  Release_Roll_Mere_Game_Model_1_0 model;
  FromJson(rt::Json::Parse(text), model, kRead);
  return model;
}

// Stores a model in mid-game and reads it back. The model carries a replaced face, a rolled hand
// and a held die, so the comparison covers state a fresh model would not have.
TEST(StoredModelTest, AModelReadsBackEqualValidAndBoundToItsOwnFaces) {
  Model_Roll_Mere_Game model(Rollmere::GameType::Plus, false, std::nullopt);
  model.SetRandomSeed(8080);
  // Side 7 becomes a red wild before the roll. The custom roll below puts die 1 on that side, so
  // die 1 can be wild after reading only if both its side index and the changed table came back.
  model.currentDieFaces[7] =
      Rollmere::Face_Yacht_Die(Rollmere::RollmereSuit::Red, {Rollmere::DieSymbolEnum::Wild});
  Rollmere::Move_Roll_Mere_Game roll;
  roll.moveType = Rollmere::RollmereMoveType::Roll;
  roll.customDiceValues = {0, 7, 2, 2, 5};
  Rollmere::Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(&model, &roll, false);
  model.hand.dice[2].held = true;
  ASSERT_TRUE(model.IsValid());

  const rt::Json json = ToJson(model, kWrite);
  for (const char* name : {"gameType", "isFTUE", "hand", "turnIndex", "rollIndex", "freeRollIndex",
                           "allScoreSlots", "scoredSlotsOrder", "allFacesApplied",
                           "numBonusQuintzos", "randomSeed", "currentDieFaces"}) {
    EXPECT_TRUE(json.Contains(name)) << name;
  }
  // The loop above proves that the twelve names are present; the size proves that nothing else is
  // written.
  EXPECT_EQ(json.AsObject().size(), 12u);
  const rt::Json& die = json["hand"]["dice"][1];
  EXPECT_EQ(die.AsObject().size(), 2u);
  EXPECT_EQ(die["sideIndex"].AsInt64(), 7);
  // The wild symbol is stored as 777 and the red suit as 2. These numbers are part of the stored
  // text, so renumbering either enum would change what saved models mean.
  EXPECT_EQ(json["currentDieFaces"][7]["values"][0].AsInt64(), 777);
  EXPECT_EQ(json["currentDieFaces"][7]["suit"].AsInt64(), 2);
  EXPECT_EQ(json["allScoreSlots"][0]["slot"]["scoredValue"].AsInt64(), 0);

  const Model_Roll_Mere_Game read = ReadModel(json.ToString());
  EXPECT_TRUE(read.IsValid());
  // Writing the read model again and comparing the JSON covers every stored field at once,
  // including those without a check of their own below.
  EXPECT_EQ(ToJson(read, kWrite), json);
  EXPECT_EQ(read.hand.GetDiceSideIndexes(), model.hand.GetDiceSideIndexes());
  EXPECT_TRUE(read.hand.dice[1].IsWild());
  EXPECT_TRUE(read.hand.dice[2].held);
  EXPECT_EQ(read.randomSeed, 8080);
  // The dice look at the read model's own table.
  EXPECT_EQ(read.hand.dice[0].funcGetCurrentFaces(), &read.currentDieFaces);
}

// Reading accepts both damaged texts without throwing, and IsValid is what turns them down: one
// hand with four dice, one table with a face missing.
TEST(StoredModelTest, ABrokenStoredModelIsNotValid) {
  Model_Roll_Mere_Game model;
  rt::Json json = ToJson(model, kWrite);
  json["hand"]["dice"].RemoveAt(4);
  EXPECT_FALSE(ReadModel(json.ToString()).IsValid());
  // Starts again from intact JSON, so the second check fails on the face table alone and not on
  // the die removed before.
  json = ToJson(model, kWrite);
  json["currentDieFaces"].RemoveAt(0);
  EXPECT_FALSE(ReadModel(json.ToString()).IsValid());
}

// Release 1.0 wrote plain die numbers and a dictionary of old categories.
constexpr const char* kRelease = R"({
  "hand": {"dice": [{"value": 4, "held": true}, {"value": -1, "held": false},
                    {"value": 6, "held": false}, {"value": 1, "held": false},
                    {"value": 2, "held": true}]},
  "turnIndex": 2,
  "rollIndex": 0,
  "allScoreSlots": {"_keysList": [13, 12],
                    "_valuesList": [{"scoredValue": 22}, {"scoredValue": 50}]},
  "scoredSlotsOrder": [13, 12],
  "numBonusQuintzos": 0,
  "randomSeed": 4711
})";

// Follows one old model through the migration. The parallel lists pair key 13 with score 22 and
// key 12 with score 50; these arrive as Chance in entry 16 and Quintzo in entry 15, while the
// scoring order is kept.
TEST(StoredModelTest, AReleaseOneModelMigratesToACurrentValidModel) {
  const Release_Roll_Mere_Game_Model_1_0 old = ReadRelease(kRelease);
  EXPECT_EQ(old.allScoreSlots.Count(), 2);
  EXPECT_EQ(old.lastSlotScored(), Rollmere::Slot_Roll_Mere_ScoreType_1_0_Release::Quintzo);
  const Model_Roll_Mere_Game model = old.MigrateData();
  EXPECT_EQ(model.scoredSlotsOrder, (std::vector<T>{T::Chance, T::Quintzo}));
  EXPECT_EQ(model.allScoreSlots[16].slotType, T::Chance);
  EXPECT_EQ(model.allScoreSlots[16].slot.scoredValue, 22);
  EXPECT_EQ(model.allScoreSlots[15].slotType, T::Quintzo);
  EXPECT_EQ(model.allScoreSlots[15].slot.scoredValue, 50);
  // Old die values count from 1 and side indexes from 0, so 4, 6, 1 and 2 become 3, 5, 0 and 1.
  // The value -1 has no side to map to and stays -1.
  EXPECT_EQ(model.hand.GetDiceSideIndexes(), (std::vector<int32_t>{3, -1, 5, 0, 1}));
  EXPECT_EQ(model.hand.dice[0].GetCurrentFace().ToString(), "4");
  EXPECT_TRUE(model.hand.dice[0].held);
  EXPECT_EQ(model.turnIndex, 2);
  EXPECT_EQ(model.rollIndex, 0);
  EXPECT_EQ(model.randomSeed, 4711);
  // The old text has no entry for these four categories, yet they come out scored with 0. Sixes
  // has no entry either but stays open at -1, so a missing score is not simply turned into 0.
  for (T closed : {T::Sevens, T::Eights, T::SmallFlush, T::LargeFlush}) {
    EXPECT_EQ(model.GetScore(closed), 0);
  }
  EXPECT_TRUE(model.GetScore(T::Sixes) == -1);
  EXPECT_TRUE(model.IsValid());
}

TEST(StoredModelTest, AnOldOrderEntryOutsideTheOldCategoriesFailsTheMigration) {
  std::string text = kRelease;
  // The search text runs on into the next key because "[13, 12]" also occurs in _keysList. Just
  // the 8 characters of the list are replaced, leaving the comma and the key after it in place.
  text.replace(text.find("[13, 12],\n  \"numBonus"), 8, "[13, 15]");
  // Reading stands outside the try block: the unknown category 15 is accepted here and rejected by
  // MigrateData.
  const Release_Roll_Mere_Game_Model_1_0 old = ReadRelease(text);
  try {
    (void)old.MigrateData();
    FAIL() << "the migration went through";
  } catch (const rt::NotImplementedException& failure) {
    EXPECT_STREQ(failure.what(), "Could not migrate Slot_Roll_Mere_ScoreType: Total");
  }
}

TEST(StoredModelTest, AnOldOrderEntryWithoutAScoreFailsTheMigration) {
  std::string text = kRelease;
  // Category 10 enters the order while the dictionary still holds just 13 and 12. The failure is
  // therefore a missing key, not the unknown category of the test above.
  text.replace(text.find("[13, 12],\n  \"numBonus"), 8, "[13, 10]");
  EXPECT_THROW((void)ReadRelease(text).MigrateData(), rt::KeyNotFoundException);
}

}  // namespace
