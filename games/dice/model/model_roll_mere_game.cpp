/*
 * Keeps one player's dice game: it builds the scorecard and face table, answers questions about
 * slots, hand and turn, and checks the whole state for consistency. Dice hold no faces of their
 * own; they look them up in the model's currentDieFaces through a weak link, so construction,
 * copying, moving and reading from JSON each end by binding the dice again. The scorecard queries
 * treat -1 as open and 0 as recorded without points, and the five-of-a-kind and waiting queries
 * build on that difference. Turn and roll limits come from a rules object created anew for each
 * question.
 */
#include "games/dice/model/model_roll_mere_game.h"

#include <algorithm>

#include "engine/runtime/json_record.h"
#include "engine/runtime/random.h"
#include "games/dice/bots/definition_roll_mere_bot_rules.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace Rollmere {

Model_Roll_Mere_Game::Model_Roll_Mere_Game()
    : Model_Roll_Mere_Game(GameType::Standard, false, std::nullopt) {}

Model_Roll_Mere_Game::Model_Roll_Mere_Game(
    GameType argGameType, bool argIsFTUE,
    const std::optional<std::vector<Slot_Roll_Mere_ScoreType>>& slotTypes)
    : gameType(argGameType), isFTUE(argIsFTUE), randomSeed(rt::Random::FreshSeed()) {
  // A listed type gets one entry per mention, so duplicates stay separate entries, which GetScore
  // later adds together.
  if (slotTypes) {
    for (Slot_Roll_Mere_ScoreType type : *slotTypes) allScoreSlots.emplace_back(type);
  } else {
    for (int32_t value = 1; value <= 18; ++value) {
      const auto type = static_cast<Slot_Roll_Mere_ScoreType>(value);
      Data_Score_Slot entry(type);
      // An inactive type still gets its entry, so GetIndexFromSlotType finds it, but the recorded
      // 0 keeps it from being offered as open.
      if (!ActiveSlotTypeForLeagueID(Rules_Roll_Mere_Game::DICE_LEAGUE_ID, type)) {
        entry.slot.scoredValue = 0;
      }
      allScoreSlots.push_back(entry);
    }
  }
  // AddScoreToBonusQuintzo adds to the stored value, so the entry has to start at 0: from the open
  // marker -1, adding 50 would give 49. This runs for listed types too.
  for (Data_Score_Slot& entry : allScoreSlots) {
    if (entry.slotType == Slot_Roll_Mere_ScoreType::BonusQuintzo) entry.slot.scoredValue = 0;
  }
  const auto rules = gameRules();
  std::vector<Face_Yacht_Die> faces = rules->GetDefaultDieFaces(isFTUE);
  // The resize can only shorten the table, because the smaller of the two sizes is taken. The max
  // with 0 keeps a negative count from turning into a huge unsigned size.
  faces.resize(std::min(
      faces.size(), static_cast<std::size_t>(std::max(0, rules->GetLogicalDieFaceCount(isFTUE)))));
  currentDieFaces = std::move(faces);
  BindDiceToFaceTable();
}

// faceTableLink_ is left out of the initializers on purpose of ownership: its default initializer
// then creates a new link to this object's own currentDieFaces. A new data member must be added
// here and in both move operations, or it is silently lost.
Model_Roll_Mere_Game::Model_Roll_Mere_Game(const Model_Roll_Mere_Game& other)
    : gameType(other.gameType),
      isFTUE(other.isFTUE),
      hand(other.hand),
      turnIndex(other.turnIndex),
      rollIndex(other.rollIndex),
      freeRollIndex(other.freeRollIndex),
      allScoreSlots(other.allScoreSlots),
      scoredSlotsOrder(other.scoredSlotsOrder),
      allFacesApplied(other.allFacesApplied),
      numBonusQuintzos(other.numBonusQuintzos),
      randomSeed(other.randomSeed),
      currentDieFaces(other.currentDieFaces) {
  // The override faces are set explicitly, so the copy has them however the hand itself is copied.
  for (std::size_t i = 0; i < hand.dice.size(); ++i) {
    hand.dice[i].overrideFace = other.hand.dice[i].overrideFace;
  }
  // Until this call the copied dice still hold the link of the other model and would show its
  // faces, or none once it is gone.
  BindDiceToFaceTable();
}

Model_Roll_Mere_Game& Model_Roll_Mere_Game::operator=(const Model_Roll_Mere_Game& other) {
  // The full copy is made first and then moved in, so an exception while copying leaves this model
  // unchanged.
  if (this != &other) *this = Model_Roll_Mere_Game(other);
  return *this;
}

// The link is not taken over, since it points at the other object's table; this object makes its
// own, and the moved dice are bound to it.
Model_Roll_Mere_Game::Model_Roll_Mere_Game(Model_Roll_Mere_Game&& other) noexcept
    : gameType(other.gameType),
      isFTUE(other.isFTUE),
      hand(std::move(other.hand)),
      turnIndex(other.turnIndex),
      rollIndex(other.rollIndex),
      freeRollIndex(other.freeRollIndex),
      allScoreSlots(std::move(other.allScoreSlots)),
      scoredSlotsOrder(std::move(other.scoredSlotsOrder)),
      allFacesApplied(std::move(other.allFacesApplied)),
      numBonusQuintzos(other.numBonusQuintzos),
      randomSeed(other.randomSeed),
      currentDieFaces(std::move(other.currentDieFaces)) {
  BindDiceToFaceTable();
}

Model_Roll_Mere_Game& Model_Roll_Mere_Game::operator=(Model_Roll_Mere_Game&& other) noexcept {
  if (this == &other) return *this;
  gameType = other.gameType;
  isFTUE = other.isFTUE;
  hand = std::move(other.hand);
  turnIndex = other.turnIndex;
  rollIndex = other.rollIndex;
  freeRollIndex = other.freeRollIndex;
  allScoreSlots = std::move(other.allScoreSlots);
  scoredSlotsOrder = std::move(other.scoredSlotsOrder);
  allFacesApplied = std::move(other.allFacesApplied);
  numBonusQuintzos = other.numBonusQuintzos;
  randomSeed = other.randomSeed;
  currentDieFaces = std::move(other.currentDieFaces);
  // This object's link still points at its own currentDieFaces member, whose content has just been
  // replaced. Only the dice that came from the other model need binding again.
  BindDiceToFaceTable();
  return *this;
}

std::unique_ptr<Rules_Roll_Mere_Game> Model_Roll_Mere_Game::gameRules() const {
  return Sets_Roll_Mere_Rule::GetRulesForGameType(gameType);
}

// The lambda captures the weak link and not the model's address, so a die that outlives the model
// gets null instead of a dangling pointer.
void Model_Roll_Mere_Game::BindDiceToFaceTable() {
  // The table is read at each call, so a replaced table is seen at once.
  const std::weak_ptr<FaceTableLink> link = faceTableLink_;
  for (YachtDie& die : hand.dice) {
    die.funcGetCurrentFaces = [link]() -> const std::vector<Face_Yacht_Die>* {
      const std::shared_ptr<FaceTableLink> live = link.lock();
      return live ? live->faces : nullptr;
    };
  }
}

// A league definition decides alone when there is one, so a type missing from it is inactive even
// if the fixed list below holds it. The fixed list applies when the manager or the definition is
// missing.
bool Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(int32_t leagueID,
                                                     Slot_Roll_Mere_ScoreType slotType) {
  if (const auto* manager = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get()) {
    if (const auto definition = manager->TargetLeagueIDSCoreTypes(leagueID)) {
      const auto& types = definition->scoreTypes;
      return std::find(types.begin(), types.end(), slotType) != types.end();
    }
  }
  using T = Slot_Roll_Mere_ScoreType;
  switch (slotType) {
    case T::Threes:
    case T::Fours:
    case T::Fives:
    case T::Sixes:
    case T::ThreeOfAKind:
    case T::FullHouse:
    case T::SmallStraight:
    case T::Quintzo:
    case T::Chance:
    case T::BonusQuintzo:
      return true;
    default:
      return false;
  }
}

// The answer follows the dice league's current configuration, not the gameType of a model.
bool Model_Roll_Mere_Game::IsPlusModeOnlySlotType(Slot_Roll_Mere_ScoreType slotType) {
  return !ActiveSlotTypeForLeagueID(Rules_Roll_Mere_Game::DICE_LEAGUE_ID, slotType);
}

// With duplicate entries the first one wins, so queries built on this index ignore later entries
// of the same type.
int Model_Roll_Mere_Game::GetIndexFromSlotType(Slot_Roll_Mere_ScoreType slotType) const {
  for (std::size_t i = 0; i < allScoreSlots.size(); ++i) {
    if (allScoreSlots[i].slotType == slotType) return static_cast<int>(i);
  }
  return -1;
}

// One open entry is enough, even when another entry of the same type is already recorded.
bool Model_Roll_Mere_Game::IsOpenForScoring(Slot_Roll_Mere_ScoreType slotType) const {
  return std::any_of(allScoreSlots.begin(), allScoreSlots.end(), [&](const Data_Score_Slot& e) {
    return e.slotType == slotType && e.slot.IsOpen();
  });
}

bool Model_Roll_Mere_Game::HasScore(Slot_Roll_Mere_ScoreType slotType) const {
  // Invalid means no slot, so it is never reported as scored, even if an entry of that type
  // exists.
  if (slotType == Slot_Roll_Mere_ScoreType::Invalid) return false;
  return std::any_of(allScoreSlots.begin(), allScoreSlots.end(), [&](const Data_Score_Slot& e) {
    return e.slotType == slotType && e.slot.HasScore();
  });
}

int32_t Model_Roll_Mere_Game::GetScore(Slot_Roll_Mere_ScoreType slotType) const {
  int32_t sum = 0;
  for (const Data_Score_Slot& entry : allScoreSlots) {
    // Open entries take part with their -1: one entry at 20 and one open entry of the same type
    // give 19.
    if (entry.slotType == slotType) sum += entry.slot.scoredValue;
  }
  return sum;
}

// An open slot for which the present hand gives 0 does not count; saving there would only use the
// slot up.
bool Model_Roll_Mere_Game::WouldScore(Slot_Roll_Mere_ScoreType slotType) const {
  return IsOpenForScoring(slotType) && Scoring_Roll_Mere::GetScore(this, slotType) > 0;
}

// BonusQuintzo is skipped because it is not a slot the player has to fill. An empty scorecard
// counts as filled.
bool Model_Roll_Mere_Game::AreAllSlotsFilled() const {
  return std::all_of(allScoreSlots.begin(), allScoreSlots.end(), [](const Data_Score_Slot& e) {
    return e.slotType == Slot_Roll_Mere_ScoreType::BonusQuintzo || e.slot.HasScore();
  });
}

bool Model_Roll_Mere_Game::IsGameOver() const {
  // Turns count from 0, so with a MaxTurn of 13 index 12 is the last playable turn and 13 is over.
  // A full scorecard ends the game earlier.
  return turnIndex < 0 || turnIndex >= gameRules()->MaxTurn() || AreAllSlotsFilled();
}

Slot_Roll_Mere_ScoreType Model_Roll_Mere_Game::lastSlotScored() const {
  return scoredSlotsOrder.empty() ? Slot_Roll_Mere_ScoreType::Invalid : scoredSlotsOrder.back();
}

bool Model_Roll_Mere_Game::IsHandQuintzo() const {
  std::vector<const YachtDie*> dice;
  for (const YachtDie& die : hand.dice) dice.push_back(&die);
  return Scoring_Roll_Mere::AllEquivalent(dice);
}

bool Model_Roll_Mere_Game::HasScoredQuintzo() const {
  const int index = GetIndexFromSlotType(Slot_Roll_Mere_ScoreType::Quintzo);
  // Both an open slot (-1) and one recorded with 0 fail this test, so a sacrificed slot does not
  // count as a scored five of a kind.
  return index >= 0 && allScoreSlots[static_cast<std::size_t>(index)].slot.scoredValue >= 1;
}

// Still true after the slot has been scored with points; only a missing slot or a recorded 0 rules
// it out.
bool Model_Roll_Mere_Game::IsEligibleForQuintzo() const {
  const int index = GetIndexFromSlotType(Slot_Roll_Mere_ScoreType::Quintzo);
  if (index < 0) return false;
  const Slot_Roll_Mere_Score& slot = allScoreSlots[static_cast<std::size_t>(index)].slot;
  return slot.IsOpen() || slot.scoredValue != 0;
}

bool Model_Roll_Mere_Game::IsEligibleForBonusQuintzo() const {
  const int index = GetIndexFromSlotType(Slot_Roll_Mere_ScoreType::Quintzo);
  if (index < 0) return false;
  const int32_t value = allScoreSlots[static_cast<std::size_t>(index)].slot.scoredValue;
  // Slot values of -1, 0 and 50 give false, false and true: a bonus needs a first five of a kind
  // that earned points.
  return value != -1 && value != 0;
}

int32_t Model_Roll_Mere_Game::GetNumQuintzos() const {
  // The first five of a kind is not part of numBonusQuintzos, so 2 bonuses make 3 in total.
  return HasScoredQuintzo() ? numBonusQuintzos + 1 : 0;
}

// Changes points only; numBonusQuintzos has to be raised separately. Without a BonusQuintzo entry
// the amount is dropped.
void Model_Roll_Mere_Game::AddScoreToBonusQuintzo(int32_t amount) {
  for (Data_Score_Slot& entry : allScoreSlots) {
    if (entry.slotType == Slot_Roll_Mere_ScoreType::BonusQuintzo) entry.slot.scoredValue += amount;
  }
}

// Finds a turn's first entry in scoredSlotsOrder by walking from the start, since a turn with a
// bonus takes two entries: the BonusQuintzo marker, then the slot scored. With Chance,
// BonusQuintzo, Fours, Quintzo, turn 1 starts at position 1 and turn 2 at position 3, and both
// give true. The marker must come before its slot or later turns are misread.
bool Model_Roll_Mere_Game::DidScoreQuintzoOnTurnIndex(int turn) const {
  std::size_t position = 0;
  for (int t = 0; t < turn; ++t) {
    const bool marker = position < scoredSlotsOrder.size() &&
                        scoredSlotsOrder[position] == Slot_Roll_Mere_ScoreType::BonusQuintzo;
    position += marker ? 2 : 1;
  }
  if (position >= scoredSlotsOrder.size()) return false;
  const Slot_Roll_Mere_ScoreType type = scoredSlotsOrder[position];
  return type == Slot_Roll_Mere_ScoreType::Quintzo ||
         type == Slot_Roll_Mere_ScoreType::BonusQuintzo;
}

int Model_Roll_Mere_Game::GetNumTurnsSinceLastQuintzo() const {
  // The search goes backwards and leaves out the current turn. At turnIndex 5 with the latest five
  // of a kind in turn 2, the result is 2, the turn's index and not a distance.
  for (int turn = turnIndex - 1; turn >= 0; --turn) {
    if (DidScoreQuintzoOnTurnIndex(turn)) return turn;
  }
  return -1;
}

bool Model_Roll_Mere_Game::IsWaitingForPlayerToScore() const {
  if (IsGameOver()) return false;
  // Before the first roll there is nothing to score. After it, scoring is due once the rolls are
  // used up, or early when the hand is a further five of a kind.
  return rollIndex != 0 &&
         (rollIndex >= gameRules()->maxRolls() || IsWaitingForPlayerToScoreJokerBonus());
}

bool Model_Roll_Mere_Game::IsWaitingForPlayerToScoreJokerBonus() const {
  return rollIndex > 0 && HasScoredQuintzo() && IsHandQuintzo();
}

// Shares the roll and hand conditions of the joker check but needs the opposite of
// HasScoredQuintzo, so the two are never true together.
bool Model_Roll_Mere_Game::IsWaitingForPlayerToScoreFirstQuintzo() const {
  return rollIndex >= 1 && !HasScoredQuintzo() && IsHandQuintzo();
}

std::vector<std::pair<int32_t, int32_t>> Model_Roll_Mere_Game::GetNumDiceMatchingAllNumericValues()
    const {
  std::vector<std::pair<int32_t, int32_t>> counts;
  // Values that no die matches stay in the list with count 0, so it has one pair per numeric value
  // and callers may index the second place. A die is counted under each value its face is
  // equivalent to, so the counts can add up to more than the number of dice.
  for (int32_t value = 1; value <= YachtDie::NUM_NUMERIC_VALUES; ++value) {
    const auto count = std::count_if(hand.dice.begin(), hand.dice.end(), [&](const YachtDie& d) {
      return d.GetCurrentFace().IsEquivalentTo(value);
    });
    counts.emplace_back(value, static_cast<int32_t>(count));
  }
  // For plain dice 6, 6, 3, 3, 2 the list starts (6,2), (3,2), (2,1), followed by the zero counts
  // from 8 downwards.
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first > b.first;
  });
  return counts;
}

bool Model_Roll_Mere_Game::IsUpperSectionSlotOpenForRule(const Rule_Roll_Mere_Bot& rule) const {
  int32_t value = 0;
  if (rule.GetNumAs() == 1) {
    value = GetHighestValueDieInHandWithoutScore();
    if (value == -1) value = hand.GetHighestDieValue();
  } else {
    const auto counts = GetNumDiceMatchingAllNumericValues();
    // With dice 6, 6, 3, 3, 2 a rule with two "b" and no "a" looks at 3, and other rules that
    // reach this branch look at 6.
    value = rule.GetNumBs() == 2 && rule.GetNumAs() == 0 ? counts.at(1).first : counts.at(0).first;
  }
  // The counted values and the hand's highest die may lie outside the range that has upper slots,
  // so the value is checked before it is mapped to one.
  if (value < YachtDie::MIN_VALID_VALUE || value > YachtDie::MAX_VALID_VALUE) return false;
  return IsOpenForScoring(Slot_Roll_Mere_Score::GetUpperSectionSlotForDieValue(value));
}

int32_t Model_Roll_Mere_Game::GetHighestValueDieInHandWithoutScore() const {
  // Going from the highest value down makes the first hit the answer.
  for (int32_t value = YachtDie::MAX_VALID_VALUE; value >= YachtDie::MIN_VALID_VALUE; --value) {
    const bool present = std::any_of(hand.dice.begin(), hand.dice.end(), [&](const YachtDie& d) {
      return d.GetCurrentFace().IsEquivalentTo(value);
    });
    if (present && IsOpenForScoring(Slot_Roll_Mere_Score::GetUpperSectionSlotForDieValue(value))) {
      return value;
    }
  }
  return -1;
}

bool Model_Roll_Mere_Game::IsValid() const {
  const auto rules = gameRules();
  // The checks below read the limits from the rules, so a game type without rules has to be
  // rejected first.
  if (!rules) return false;
  if (hand.dice.size() != static_cast<std::size_t>(Hand_Roll_Mere::NUM_DICE)) return false;
  if (currentDieFaces.size() != static_cast<std::size_t>(rules->GetLogicalDieFaceCount(isFTUE))) {
    return false;
  }
  // The upper limits are inclusive: turnIndex equals MaxTurn in a finished game, and rollIndex
  // equals maxRolls while the last roll waits to be scored.
  if (turnIndex < 0 || turnIndex > rules->MaxTurn()) return false;
  if (rollIndex < 0 || rollIndex > rules->maxRolls()) return false;
  if (freeRollIndex < 0 || numBonusQuintzos < 0) return false;
  for (Slot_Roll_Mere_ScoreType type : rules->GetScoreSlotTypes()) {
    if (GetIndexFromSlotType(type) < 0) return false;
  }
  for (const Face_Yacht_Die& face : currentDieFaces) {
    if (face.values.empty() || face.Contains(DieSymbolEnum::Invalid) ||
        face.suit == RollmereSuit::Invalid) {
      return false;
    }
  }
  for (const YachtDie& die : hand.dice) {
    // Compares the address of the table and not its content, so a die bound to another model fails
    // even if both tables hold the same faces.
    if (!die.funcGetCurrentFaces || die.funcGetCurrentFaces() != &currentDieFaces) return false;
    // A die without a side is accepted only before the turn's first roll; after that each die must
    // point into the table.
    const bool unrolled = die.sideIndex == YachtDie::INVALID_VALUE && rollIndex == 0;
    const bool inTable =
        die.sideIndex >= 0 && static_cast<std::size_t>(die.sideIndex) < currentDieFaces.size();
    if (!unrolled && !inTable) return false;
  }
  for (Slot_Roll_Mere_ScoreType type : scoredSlotsOrder) {
    const int index = GetIndexFromSlotType(type);
    if (index < 0 || !allScoreSlots[static_cast<std::size_t>(index)].slot.HasScore()) return false;
  }
  return true;
}

std::string Model_Roll_Mere_Game::ToString() const {
  std::string text = "[Model_Roll_Mere_Game]: ";
  text += rt::Format("Hand={0} turnIndex={1} rollIndex={2} freeRollIndex={3}......\n",
                     hand.ToString(), turnIndex, rollIndex, freeRollIndex);
  for (const Data_Score_Slot& entry : allScoreSlots) {
    text += rt::Format("{0}: {1}\n", rt::ToString(entry.slotType), entry.slot.scoredValue);
  }
  text += rt::Format("Total score: {0}\n", Scoring_Roll_Mere::GetTotalScore(this));
  text +=
      rt::Format("Upper section bonus: {0}\n", Scoring_Roll_Mere::GetUpperSectionBonusScore(this));
  text += rt::Format("Rand. seed: {0}\n", randomSeed);
  return text;
}

::rt::Json ToJson(const Model_Roll_Mere_Game& value, const ::rt::JsonWriteOptions& options) {
  return ::rt::RecordToJson(value, options);
}

void FromJson(const ::rt::Json& json, Model_Roll_Mere_Game& value, ::rt::JsonReadContext& context) {
  ::rt::RecordFromJson(json, value, context);
  // Reading can replace the dice, so they are bound to this model's table afterwards; IsValid
  // rejects a model with unbound dice.
  value.BindDiceToFaceTable();
}

}  // namespace Rollmere
