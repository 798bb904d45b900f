// The complete state of one player's dice game: variant, dice and their shared face table,
// turn, roll and free-roll counters, scorecard and the seed of the dice. It changes only
// through moves (logic_roll_mere_game_model.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "games/dice/model/face_yacht_die.h"
#include "games/dice/model/hand_roll_mere.h"
#include "games/dice/model/rules_roll_mere_game.h"
#include "games/dice/model/slot_roll_mere_score.h"

namespace Rollmere {

class Rule_Roll_Mere_Bot;

class Model_Roll_Mere_Game {
 public:
  // Standard, not first-time, no type list.
  Model_Roll_Mere_Game();
  // Counters 0 and a fresh seed (the hash of a new GUID's text). With a type list, one open
  // entry per listed type in list order; without one, an entry for each type 1 to 18 where
  // the types inactive for the dice league are recorded 0 at once. BonusQuintzo is set to 0.
  // The face table is the variant's default faces and the five dice are bound to it.
  Model_Roll_Mere_Game(GameType argGameType, bool argIsFTUE,
                       const std::optional<std::vector<Slot_Roll_Mere_ScoreType>>& slotTypes);
  // Copies are bound to their own face table.
  Model_Roll_Mere_Game(const Model_Roll_Mere_Game& other);
  Model_Roll_Mere_Game& operator=(const Model_Roll_Mere_Game& other);
  Model_Roll_Mere_Game(Model_Roll_Mere_Game&& other) noexcept;
  Model_Roll_Mere_Game& operator=(Model_Roll_Mere_Game&& other) noexcept;
  ~Model_Roll_Mere_Game() = default;

  // A new rules object for gameType.
  std::unique_ptr<Rules_Roll_Mere_Game> gameRules() const;

  // Binds every die's face function to this model's current face table. Reading a model
  // from its stored text does this as part of the read. A die (or a copy of the hand, as a
  // score move keeps) that outlives its model shows empty faces.
  void BindDiceToFaceTable();

  // With the leagues manager and a configuration for the league id, whether its types hold
  // the type; otherwise whether it is one of Threes to Sixes, ThreeOfAKind, FullHouse,
  // SmallStraight, Quintzo, Chance or BonusQuintzo.
  static bool ActiveSlotTypeForLeagueID(int32_t leagueID, Slot_Roll_Mere_ScoreType slotType);
  static bool IsPlusModeOnlySlotType(Slot_Roll_Mere_ScoreType slotType);

  // Scorecard queries.
  int GetIndexFromSlotType(Slot_Roll_Mere_ScoreType slotType) const;
  bool IsOpenForScoring(Slot_Roll_Mere_ScoreType slotType) const;
  bool HasScore(Slot_Roll_Mere_ScoreType slotType) const;
  // The sum of the recorded values of the entries of that type: 0 for none, -1 for one
  // open entry.
  int32_t GetScore(Slot_Roll_Mere_ScoreType slotType) const;
  bool WouldScore(Slot_Roll_Mere_ScoreType slotType) const;
  bool AreAllSlotsFilled() const;
  bool IsGameOver() const;
  Slot_Roll_Mere_ScoreType lastSlotScored() const;
  bool HasMadeAnyMove() const { return turnIndex >= 1 || rollIndex > 0; }
  bool HasMadeInitialRollThisTurn() const { return rollIndex > 0; }

  // Five-of-a-kind queries.
  bool IsHandQuintzo() const;
  bool HasScoredQuintzo() const;
  bool IsEligibleForQuintzo() const;
  bool IsEligibleForBonusQuintzo() const;
  int32_t GetNumQuintzos() const;
  bool HasScoredBonusQuintzo() const { return numBonusQuintzos > 0; }
  int32_t GetNumBonusQuintzos() const { return numBonusQuintzos; }
  void AddScoreToBonusQuintzo(int32_t amount);
  bool DidScoreQuintzoOnTurnIndex(int turn) const;
  // The index of the most recent turn before the current one in which a five of a kind was
  // scored, -1 when none.
  int GetNumTurnsSinceLastQuintzo() const;
  bool IsWaitingForPlayerToScore() const;
  bool IsWaitingForPlayerToScoreJokerBonus() const;
  bool IsWaitingForPlayerToScoreFirstQuintzo() const;

  // Queries for bots and hints.
  // (value 1 to 8, dice equivalent to it), by count descending, then value descending.
  std::vector<std::pair<int32_t, int32_t>> GetNumDiceMatchingAllNumericValues() const;
  // The highest value some die is equivalent to whose upper slot is open; -1 when none.
  int32_t GetHighestValueDieInHandWithoutScore() const;
  // Whether the upper slot a hold rule works towards is open: for a rule with one "a" the
  // value above, or the hand's highest die value when there is none; for two "b" and no "a"
  // the second most common value; else the most common value.
  bool IsUpperSectionSlotOpenForRule(const Rule_Roll_Mere_Bot& rule) const;

  const Face_Yacht_Die& GetDieFace(int index) const {
    return currentDieFaces.at(static_cast<std::size_t>(index));
  }
  void SetRandomSeed(int32_t seed) { randomSeed = seed; }
  int32_t GetRandomSeed() const { return randomSeed; }

  // The load-time guard: false for any broken invariant (counters out of range, a missing
  // scorecard type, a bad face, an unbound or out-of-table die, a scored type without a
  // recorded score).
  bool IsValid() const;

  std::string ToString() const;

  GameType gameType = GameType::Standard;
  bool isFTUE = false;
  Hand_Roll_Mere hand;
  int32_t turnIndex = 0;
  int32_t rollIndex = 0;
  int32_t freeRollIndex = 0;
  std::vector<Data_Score_Slot> allScoreSlots;
  std::vector<Slot_Roll_Mere_ScoreType> scoredSlotsOrder;
  std::vector<Face_Yacht_Die> allFacesApplied;
  int32_t numBonusQuintzos = 0;
  int32_t randomSeed = 0;
  std::vector<Face_Yacht_Die> currentDieFaces;

  template <class V>
  static void Describe(V& v) {
    using M = Model_Roll_Mere_Game;
    v.Type(rt::RecordType("Model_Roll_Mere_Game"));
    v.Member(rt::Field("gameType", &M::gameType));
    v.Member(rt::Field("isFTUE", &M::isFTUE));
    v.Member(rt::Field("hand", &M::hand));
    v.Member(rt::Field("turnIndex", &M::turnIndex));
    v.Member(rt::Field("rollIndex", &M::rollIndex));
    v.Member(rt::Field("freeRollIndex", &M::freeRollIndex));
    v.Member(rt::Field("allScoreSlots", &M::allScoreSlots));
    v.Member(rt::Field("scoredSlotsOrder", &M::scoredSlotsOrder));
    v.Member(rt::Field("allFacesApplied", &M::allFacesApplied));
    v.Member(rt::Field("numBonusQuintzos", &M::numBonusQuintzos));
    v.Member(rt::Field("randomSeed", &M::randomSeed));
    v.Member(rt::Field("currentDieFaces", &M::currentDieFaces).Array());
  }

 private:
  // The dice reach the face table through this link, which lives exactly as long as the
  // model: a die's function holds it weakly.
  struct FaceTableLink {
    const std::vector<Face_Yacht_Die>* faces;
  };
  std::shared_ptr<FaceTableLink> faceTableLink_ =
      std::make_shared<FaceTableLink>(FaceTableLink{&currentDieFaces});
};

// Stored models are written and read with the engine serializer's style
// (rt::JsonRecordStyle::EngineSerializer); reading binds the dice to the face table read.
RT_JSON_DECLARE(Model_Roll_Mere_Game)

}  // namespace Rollmere
