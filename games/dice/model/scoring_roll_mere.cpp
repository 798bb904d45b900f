/*
 * Scores a five-dice hand for one category and adds up a model's scorecard. GetScore collects the
 * faces, plus points and times-two dice into a Hand, and a helper for the category returns a base
 * score and lists the symbols the wild dice stand for. Plus points and doublings, from dice and
 * wilds alike, are applied only at the end of GetScore, so the helpers must leave them out of the
 * base they return. The section and total functions work on recorded scores instead, and nothing
 * is kept between calls.
 */
#include "games/dice/model/scoring_roll_mere.h"

#include <algorithm>
#include <array>

#include "framework/core/base/kvx_logger.h"
#include "games/dice/model/model_roll_mere_game.h"

namespace Rollmere {

namespace scoring_roll_mere_detail {

using Mask = std::array<bool, 5>;
using Dice = std::vector<const YachtDie*>;
using T = Slot_Roll_Mere_ScoreType;

// Turns five characters into dice positions, so "XX.X." selects dice 0, 1 and 3; the pattern must
// have at least five characters.
constexpr Mask M(const char* pattern) {
  Mask mask{};
  for (int i = 0; i < 5; ++i) mask[static_cast<std::size_t>(i)] = pattern[i] == 'X';
  return mask;
}

// threeOfAKindPatterns and fullHousePatterns.
constexpr std::array<Mask, 10> kTriplePatterns = {M("XXX.."), M("XX.X."), M("XX..X"), M("X.XX."),
                                                  M("X.X.X"), M("X..XX"), M(".XXX."), M(".XX.X"),
                                                  M(".X.XX"), M("..XXX")};
constexpr std::array<Mask, 5> kFourOfAKindPatterns = {M("XXXX."), M("XXX.X"), M("XX.XX"),
                                                      M("X.XXX"), M(".XXXX")};

// In these categories a times-two doubles the whole score; in the others it doubles the plus
// points alone. The values 1 to 8 are the number categories.
bool IsMultiplierSlot(T type) {
  const int32_t value = static_cast<int32_t>(type);
  return (value >= 1 && value <= 8) || type == T::ThreeOfAKind || type == T::FourOfAKind ||
         type == T::Chance;
}

bool Contains(const std::vector<DieSymbolEnum>& symbols, DieSymbolEnum symbol) {
  return std::find(symbols.begin(), symbols.end(), symbol) != symbols.end();
}

// What one hand's evaluation works on.
struct Hand {
  // Points into the model's hand, so the model must outlive this object and its dice must not be
  // moved meanwhile.
  Dice dice;
  // Runs parallel to dice: index i means the same die in both, and in the masks.
  std::vector<Face_Yacht_Die> faces;
  // Plus points showing on the dice themselves, before any wild is given a symbol.
  int32_t physicalPlus = 0;                         // S
  // Times-two dice in the hand. A wild may choose to double only if there is at least one.
  int32_t physicalMultiply = 0;                     // m
  // The plus symbol a wild copies when it goes for plus points; Invalid if no die shows one.
  DieSymbolEnum bestPlus = DieSymbolEnum::Invalid;  // P
  int32_t bestPlusValue = 0;                        // pv
  bool wild(std::size_t i) const { return faces[i].IsWildFace(); }
  bool hasTimesTwo() const { return physicalMultiply >= 1; }
  std::size_t wildCount() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) count += wild(i) ? 1 : 0;
    return count;
  }
};

// Both flushes, and the fixed categories when their pattern is not met.
std::vector<DieSymbolEnum> ProcessWildsForFailedFixedScoreSlot(const Hand& hand) {
  std::vector<DieSymbolEnum> collapsed;
  // The pattern part of the score does not depend on the wilds here, so they are spent on plus
  // points alone, each choice building on the one before.
  int32_t a = hand.physicalPlus;
  for (std::size_t i = 0; i < hand.faces.size(); ++i) {
    if (!hand.wild(i)) continue;
    const int32_t b = a + hand.bestPlusValue;
    // A tie goes to the plus symbol. With one +3, a times-two and two wilds, the first wild
    // compares 6 with 6 and copies +3, the second compares 9 with 12 and doubles; GetScore then
    // counts 6 plus points times 4, which is 24.
    if (hand.hasTimesTwo() && b < 2 * a) {
      collapsed.push_back(DieSymbolEnum::MultiplyByTwo);
      a *= 2;
    } else {
      collapsed.push_back(hand.bestPlus);
      a = b;
    }
  }
  return collapsed;
}

// Five of a kind met with a non-wild die; also the joker of the full house and straights.
std::vector<DieSymbolEnum> ProcessWildsForQuintzo(const Hand& hand) {
  DieSymbolEnum choice = hand.bestPlus;
  // Without plus points to add to, the wilds take the first symbol the other dice share. A joker
  // hand may share none, hence the fallback to the highest face.
  if (hand.physicalPlus < 1) {
    const std::vector<DieSymbolEnum> common = Scoring_Roll_Mere::GetCommonSymbols(hand.dice);
    choice = common.empty() ? Scoring_Roll_Mere::HIGHEST_POSSIBLE_FACE : common.front();
  }
  return std::vector<DieSymbolEnum>(hand.wildCount(), choice);
}

// Returns only the points made from the number v itself. Symbols picked for wilds go into
// collapsed, from which GetScore later takes the plus points and doublings.
int32_t UpperBase(const Hand& hand, int32_t v, std::vector<DieSymbolEnum>& collapsed) {
  if (v < 1 || v > 8) {
    KVX::KVXLogger::LogErrorFormat("Attempting to score a dice value that is out of range: {0}", v);
    return 0;
  }
  int32_t base = 0;
  for (const YachtDie* die : hand.dice) {
    const std::vector<int32_t> values = die->GetAllCurrentValues();
    // A die counts once if any of its values is v, so a 3|5 face gives 3 in Threes and 5 in Fives.
    if (std::find(values.begin(), values.end(), v) != values.end()) base += v;
  }
  // The running total includes plus points because a doubling in these categories covers them too;
  // it serves the choices below and is not returned.
  int32_t total = base + hand.physicalPlus;
  for (std::size_t i = 0; i < hand.faces.size(); ++i) {
    if (!hand.wild(i)) continue;
    // The wild's best addition is v or the best plus symbol, with v taken on a tie.
    const bool number = hand.bestPlusValue <= v;
    const DieSymbolEnum candidate = number ? static_cast<DieSymbolEnum>(v) : hand.bestPlus;
    const int32_t candidateTotal = total + (number ? v : hand.bestPlusValue);
    // Here a tie goes to doubling. In Sixes with a total of 13 and a best plus of +1, taking a 6
    // would give 19 and doubling gives 26, so the wild doubles.
    if (hand.hasTimesTwo() && 2 * total >= candidateTotal) {
      collapsed.push_back(DieSymbolEnum::MultiplyByTwo);
      total *= 2;
    } else {
      collapsed.push_back(candidate);
      total = candidateTotal;
      if (number) base += v;
    }
  }
  return base;
}

// The symbol of a face with the highest numeric value, the first on equal values; among
// the allowed symbols only when some are given and the face has one.
DieSymbolEnum HighestSymbol(const Face_Yacht_Die& face, const std::vector<DieSymbolEnum>* allowed) {
  DieSymbolEnum best = DieSymbolEnum::Invalid;
  // Starting below zero lets a symbol worth 0 be chosen.
  int32_t bestValue = -1;
  for (DieSymbolEnum symbol : face.values) {
    if (allowed != nullptr && !Contains(*allowed, symbol)) continue;
    const int32_t value = Scoring_Roll_Mere::GetNumericValue(symbol);
    if (value > bestValue) {
      best = symbol;
      bestValue = value;
    }
  }
  // None of the allowed symbols is on this face, so the search runs once more over all of them;
  // the null list stops any further repeat.
  if (best == DieSymbolEnum::Invalid && allowed != nullptr) return HighestSymbol(face, nullptr);
  return best;
}

// Outcome of one choice of dice for three or four of a kind. bestPossible is used only to rank the
// choices and includes plus points and doublings, whereas base is the score without them.
struct MaskResult {
  int32_t base = 0;
  int32_t bestPossible = 0;
  std::vector<DieSymbolEnum> collapsed;
};

// Works out the score if the k dice in the mask form the group. The dice outside it count as well,
// since these categories add up the whole hand.
MaskResult EvaluateKindMask(const Hand& hand, const Mask& mask, int k) {
  MaskResult result;
  // With nothing but wilds there is no shared symbol to follow, so all five become the highest
  // face.
  if (hand.wildCount() == hand.faces.size()) {
    result.base = 5 * Scoring_Roll_Mere::GetNumericValue(Scoring_Roll_Mere::HIGHEST_POSSIBLE_FACE);
    result.bestPossible = result.base;
    result.collapsed.assign(hand.faces.size(), Scoring_Roll_Mere::HIGHEST_POSSIBLE_FACE);
    return result;
  }
  Dice group;
  for (std::size_t i = 0; i < 5; ++i) {
    if (mask[i]) group.push_back(hand.dice[i]);
  }
  const std::vector<DieSymbolEnum> common = Scoring_Roll_Mere::GetCommonSymbols(group);
  // a sums all chosen symbols, b is the part of it that came from plus symbols, and r counts the
  // group members that still need a shared symbol.
  int32_t a = 0;
  int32_t b = 0;
  int32_t r = k;
  for (std::size_t i = 0; i < hand.faces.size(); ++i) {
    if (hand.wild(i) || hand.faces[i].values.empty()) continue;
    // A die in the group is held to a shared symbol, one outside takes its best. If the group
    // shares only 3, a 3|8 face counts 3 inside it and 8 outside.
    const DieSymbolEnum chosen = HighestSymbol(hand.faces[i], mask[i] ? &common : nullptr);
    a += Scoring_Roll_Mere::GetNumericValue(chosen);
    if (Extensions_Die_Symbol_Enum::IsPlusSymbol(chosen))
      b += Extensions_Die_Symbol_Enum::GetPlusValue(chosen);
    if (mask[i] && Contains(common, chosen)) --r;
  }
  // c starts from the sum before the wilds and changes only by doubling, so it follows the
  // doublings apart from a.
  int32_t c = a;
  int32_t best = a;
  for (std::size_t i = 0; i < hand.faces.size(); ++i) {
    if (!hand.wild(i)) continue;
    DieSymbolEnum choice = Scoring_Roll_Mere::HIGHEST_POSSIBLE_FACE;
    // A wild still needed by the group must take one of the shared symbols, whichever raises the
    // sum most; on a tie the later symbol wins.
    if (mask[i] && r > 0 && !common.empty()) {
      int32_t bestTrial = 0;
      bool first = true;
      for (DieSymbolEnum symbol : common) {
        int32_t trialBase = a;
        int32_t trialPlus = b;
        Scoring_Roll_Mere::AssignSymbolToWild(symbol, trialBase, trialPlus);
        if (first || trialBase >= bestTrial) {
          choice = symbol;
          bestTrial = trialBase;
          first = false;
        }
      }
    } else if (hand.hasTimesTwo() && a + 8 < 2 * a) {
      // Reached only when the sum is above 8. At 8 both options would give 16 and the highest face
      // is kept; at 20, doubling gives 40 against 28.
      choice = DieSymbolEnum::MultiplyByTwo;
    }
    a += Scoring_Roll_Mere::GetNumericValue(choice);
    if (Extensions_Die_Symbol_Enum::IsPlusSymbol(choice))
      b += Extensions_Die_Symbol_Enum::GetPlusValue(choice);
    if (mask[i] && Contains(common, choice)) --r;
    if (choice == DieSymbolEnum::MultiplyByTwo) c *= 2;
    best = std::max({best, a, c});
    result.collapsed.push_back(choice);
  }
  // Plus points come back out here because GetScore adds them itself, from the dice and from the
  // collapsed wilds.
  result.base = a - b;
  result.bestPossible = best;
  return result;
}

// Tries every way to pick k of the five dice and keeps the one that could score most, since dual
// faces and wilds may allow several groups in one hand.
int32_t KindBase(const Hand& hand, int k, HandValues& values) {
  MaskResult kept;
  int32_t keptScore = 0;
  bool any = false;
  auto consider = [&](const Mask& mask) {
    Dice group;
    for (std::size_t i = 0; i < 5; ++i) {
      if (mask[i]) group.push_back(hand.dice[i]);
    }
    if (!Scoring_Roll_Mere::AllEquivalent(group)) return;
    any = true;
    MaskResult candidate = EvaluateKindMask(hand, mask, k);
    // A tie goes to the later mask. Starting from 0 and accepting equality means even a group
    // worth 0 is kept.
    if (candidate.bestPossible >= keptScore) {
      keptScore = candidate.bestPossible;
      kept = std::move(candidate);
    }
  };
  if (k == 3) {
    for (const Mask& mask : kTriplePatterns) consider(mask);
  } else {
    for (const Mask& mask : kFourOfAKindPatterns) consider(mask);
  }
  if (any) {
    values.meetsHandRequirements = true;
    values.collapsedWildValues = std::move(kept.collapsed);
    return kept.base;
  }
  // No qualifying mask: each wild copies the best plus symbol or doubles the plus points.
  for (std::size_t k2 = 1; k2 <= hand.wildCount(); ++k2) {
    const int32_t s = hand.physicalPlus;
    // There are no plus points to double or extend, so the wilds are recorded with Invalid, one
    // entry each.
    if (s == 0) {
      values.collapsedWildValues.push_back(DieSymbolEnum::Invalid);
      continue;
    }
    // Compares k2 wilds all doubling with k2 wilds all copying the best plus. With one +3, a
    // times-two and two wilds, 6 against 6 and then 12 against 9 make both double, for 3 * 8 = 24
    // in the end. The cap of 30 keeps the shift within int.
    const int32_t d = hand.hasTimesTwo() ? s * (1 << std::min<std::size_t>(k2, 30)) : s;
    const int32_t f = s + static_cast<int32_t>(k2) * hand.bestPlusValue;
    values.collapsedWildValues.push_back(d >= f ? DieSymbolEnum::MultiplyByTwo : hand.bestPlus);
  }
  return 0;
}

bool IsJoker(const Model_Roll_Mere_Game& model) {
  return model.IsWaitingForPlayerToScoreJokerBonus();
}

// A joker earns the fixed score whatever the dice show, and meetsHandRequirements stays false for
// it. Otherwise all ten splits into three and two dice are tested.
int32_t FullHouseBase(const Model_Roll_Mere_Game& model, const Hand& hand, HandValues& values) {
  if (IsJoker(model)) {
    values.collapsedWildValues = ProcessWildsForQuintzo(hand);
    return Scoring_Roll_Mere::FULL_HOUSE_SCORE;
  }
  const Mask* chosen = nullptr;
  DieSymbolEnum chosenPlus = DieSymbolEnum::Invalid;
  auto split = [&](const Mask& mask, Dice& triple, Dice& pair) {
    for (std::size_t i = 0; i < 5; ++i) (mask[i] ? triple : pair).push_back(hand.dice[i]);
  };
  for (const Mask& mask : kTriplePatterns) {
    Dice triple;
    Dice pair;
    split(mask, triple, pair);
    // The two groups must also differ from each other, or five equal dice would pass as a full
    // house.
    if (!Scoring_Roll_Mere::AllEquivalent(triple) || !Scoring_Roll_Mere::AllEquivalent(pair) ||
        !Scoring_Roll_Mere::AreGroupsDistinct(triple, pair)) {
      continue;
    }
    const DieSymbolEnum plus =
        Scoring_Roll_Mere::DetectHighestPlusSymbolForGroupExcluding(triple, DieSymbolEnum::Invalid);
    // Prefers the split whose triple shows the highest plus symbol. While no plus symbol has been
    // found, each later matching split replaces the earlier one; after that only a strictly higher
    // symbol does.
    if (chosen == nullptr || chosenPlus == DieSymbolEnum::Invalid ||
        static_cast<int32_t>(plus) > static_cast<int32_t>(chosenPlus)) {
      chosen = &mask;
      chosenPlus = plus;
    }
  }
  if (chosen == nullptr) {
    values.collapsedWildValues = ProcessWildsForFailedFixedScoreSlot(hand);
    // A failed pattern has a base of 0, yet plus points still score, so the wilds are used to
    // raise them.
    return 0;
  }
  values.meetsHandRequirements = true;
  if (hand.wildCount() > 0) {
    Dice triple;
    Dice pair;
    split(*chosen, triple, pair);
    const std::vector<DieSymbolEnum> tripleCommon = Scoring_Roll_Mere::GetCommonSymbols(triple);
    const std::vector<DieSymbolEnum> pairCommon = Scoring_Roll_Mere::GetCommonSymbols(pair);
    // A group made of wilds alone shares no symbol and takes the plus symbol found in the triple,
    // which may be Invalid.
    const DieSymbolEnum tripleChoice = tripleCommon.empty() ? chosenPlus : tripleCommon.front();
    const DieSymbolEnum pairChoice = pairCommon.empty() ? chosenPlus : pairCommon.front();
    // The wilds of the triple are listed before those of the pair, so the list does not follow
    // dice order: with dice 1 and 2 wild and the mask X.X.X, die 2 comes first.
    for (int inTriple = 1; inTriple >= 0; --inTriple) {
      for (std::size_t i = 0; i < 5; ++i) {
        if ((*chosen)[i] == (inTriple == 1) && hand.wild(i)) {
          values.collapsedWildValues.push_back(inTriple == 1 ? tripleChoice : pairChoice);
        }
      }
    }
  }
  return Scoring_Roll_Mere::FULL_HOUSE_SCORE;
}

// Looks for n consecutive values, giving each value a die of its own. The score is fixed, so the
// lowest start that works ends the search.
int32_t StraightBase(const Model_Roll_Mere_Game& model, const Hand& hand, int n,
                     HandValues& values) {
  const int32_t score =
      n == 4 ? Scoring_Roll_Mere::SMALL_STRAIGHT_SCORE : Scoring_Roll_Mere::LARGE_STRAIGHT_SCORE;
  if (IsJoker(model)) {
    values.collapsedWildValues = ProcessWildsForQuintzo(hand);
    return score;
  }
  // The last start lets the run end at 8: 5 to 8 for length 4, and 4 to 8 for length 5.
  for (int start = 1; start <= 9 - n; ++start) {
    // Every start begins with all five dice again. With 2, 3, 5, 5 and a wild, start 1 spends the
    // wild on 1 and finds nothing for 4, so start 2 needs the wild back.
    Dice working = hand.dice;
    std::vector<DieSymbolEnum> wilds;
    bool placed = true;
    for (int j = 0; j < n && placed; ++j) {
      const int value = start + j;
      Dice fitting;
      for (const YachtDie* die : working) {
        if (die->GetCurrentFace().IsEquivalentTo(value)) fitting.push_back(die);
      }
      if (fitting.empty()) {
        placed = false;
        break;
      }
      // The die that compares lowest is spent first; the stable sort keeps dice that compare equal
      // in hand order.
      std::stable_sort(fitting.begin(), fitting.end(), [](const YachtDie* a, const YachtDie* b) {
        return YachtDie::CompareByScoreUtility(a, b) < 0;
      });
      const YachtDie* taken = fitting.front();
      working.erase(std::find(working.begin(), working.end(), taken));
      // A wild used in the run stands for the value it fills. One left over from a small straight
      // gets no entry and adds nothing.
      if (taken->IsWild()) wilds.push_back(static_cast<DieSymbolEnum>(value));
    }
    if (placed) {
      values.meetsHandRequirements = true;
      values.collapsedWildValues = std::move(wilds);
      return score;
    }
  }
  values.collapsedWildValues = ProcessWildsForFailedFixedScoreSlot(hand);
  return 0;
}

// Asks the model's hand for the count of red dice, as Hand holds no colour count. Five matching
// dice satisfy both lengths.
int32_t FlushBase(const Model_Roll_Mere_Game& model, const Hand& hand, int k, HandValues& values) {
  const int32_t count = model.hand.GetNumDiceCurrentlyMatchingColor(RollmereSuit::Red);
  // Done before the test because the wilds need not show any number for a flush; they go for plus
  // points whether it is met or not.
  values.collapsedWildValues = ProcessWildsForFailedFixedScoreSlot(hand);
  if (count < k) return 0;
  values.meetsHandRequirements = true;
  return k == 4 ? Scoring_Roll_Mere::SMALL_FLUSH_SCORE : Scoring_Roll_Mere::LARGE_FLUSH_SCORE;
}

int32_t QuintzoBase(const Hand& hand, HandValues& values) {
  // Five wilds are a quintzo as they are, and no symbols are recorded for them.
  if (hand.wildCount() == hand.faces.size()) {
    values.meetsHandRequirements = true;
    return Scoring_Roll_Mere::QUINTZO_SCORE;
  }
  if (!Scoring_Roll_Mere::AllEquivalent(hand.dice)) {
    values.collapsedWildValues = ProcessWildsForFailedFixedScoreSlot(hand);
    return 0;
  }
  values.meetsHandRequirements = true;
  values.collapsedWildValues = ProcessWildsForQuintzo(hand);
  return Scoring_Roll_Mere::QUINTZO_SCORE;
}

// Adds the highest value of each die, so a 3|7 face counts 7.
int32_t ChanceBase(const Hand& hand, HandValues& values) {
  int32_t total = 0;
  for (const YachtDie* die : hand.dice) total += Scoring_Roll_Mere::GetHighestValue(*die);
  // The running total decides each wild; a doubling enters the score at the end, as one more
  // multiplier.
  int32_t base = total;
  for (std::size_t i = 0; i < hand.faces.size(); ++i) {
    if (!hand.wild(i)) continue;
    // With a total of 13, of which 2 are plus points, one times-two and one wild, 21 is less than
    // 26 and the wild doubles. The base is 13 - 2 = 11, and GetScore makes (11 + 2) * 4 = 52,
    // against 42 with an 8.
    if (hand.hasTimesTwo() && 8 + total < 2 * total) {
      values.collapsedWildValues.push_back(DieSymbolEnum::MultiplyByTwo);
      total *= 2;
    } else {
      values.collapsedWildValues.push_back(Scoring_Roll_Mere::HIGHEST_POSSIBLE_FACE);
      total += 8;
      base += 8;
    }
  }
  // The highest values above included the plus dice, whose points GetScore adds again.
  return base - hand.physicalPlus;
}

// The sum of the model's recorded scores of the types first to last, skipping open ones.
int32_t SectionSum(const Model_Roll_Mere_Game& model, int32_t first, int32_t last) {
  int32_t sum = 0;
  for (int32_t value = first; value <= last; ++value) {
    const int32_t score = model.GetScore(static_cast<T>(value));
    // -1 marks an open category; adding it would lower the sum by one for each.
    if (score != -1) sum += score;
  }
  return sum;
}

}  // namespace scoring_roll_mere_detail

int32_t Scoring_Roll_Mere::GetScore(const Model_Roll_Mere_Game* model,
                                    Slot_Roll_Mere_ScoreType slotType) {
  HandValues discarded;
  return GetScore(model, slotType, discarded);
}

// Computes what the hand would score in the category without recording it in the model. handValues
// receives the details: final plus points, multiplier count, wild symbols and whether the pattern
// was met.
int32_t Scoring_Roll_Mere::GetScore(const Model_Roll_Mere_Game* model,
                                    Slot_Roll_Mere_ScoreType slotType, HandValues& handValues) {
  namespace detail = scoring_roll_mere_detail;
  using T = Slot_Roll_Mere_ScoreType;
  // The fields are added to below, so results left from an earlier call would be counted again.
  handValues = HandValues();
  // The helpers index five dice without checking, so any other count must stop here.
  if (model == nullptr ||
      model->hand.dice.size() != static_cast<std::size_t>(Hand_Roll_Mere::NUM_DICE)) {
    KVX::KVXLogger::LogError("Attempting to score a hand with a null die");
    return 0;
  }
  detail::Hand hand;
  for (const YachtDie& die : model->hand.dice) {
    hand.dice.push_back(&die);
    hand.faces.push_back(die.GetCurrentFace());
    // The reference is good for this pass only, since the next push_back may move the faces.
    const Face_Yacht_Die& face = hand.faces.back();
    if (face.IsPlusPoints()) handValues.sumOfPlusDice += die.GetPlusDiceValues();
    if (face.IsMultiplier()) ++handValues.numberOfMultiplyDice;
    if (face.IsWildFace()) ++handValues.numberOfWildDice;
  }
  // Copied before wilds are added to the tallies, so that the helpers see only what the dice show.
  hand.physicalPlus = handValues.sumOfPlusDice;
  hand.physicalMultiply = handValues.numberOfMultiplyDice;
  hand.bestPlus = DetectOptimalPlusWildSymbol(hand.dice);
  hand.bestPlusValue = Extensions_Die_Symbol_Enum::GetPlusValue(hand.bestPlus);

  int32_t base = 0;
  const int32_t typeValue = static_cast<int32_t>(slotType);
  if (typeValue >= 1 && typeValue <= 8) {
    base = detail::UpperBase(hand, typeValue, handValues.collapsedWildValues);
  } else {
    switch (slotType) {
      case T::ThreeOfAKind:
        base = detail::KindBase(hand, 3, handValues);
        break;
      case T::FourOfAKind:
        base = detail::KindBase(hand, 4, handValues);
        break;
      case T::FullHouse:
        base = detail::FullHouseBase(*model, hand, handValues);
        break;
      case T::SmallStraight:
        base = detail::StraightBase(*model, hand, SMALL_STRAIGHT_LENGTH, handValues);
        break;
      case T::LargeStraight:
        base = detail::StraightBase(*model, hand, LARGE_STRAIGHT_LENGTH, handValues);
        break;
      case T::SmallFlush:
        base = detail::FlushBase(*model, hand, SMALL_FLUSH_LENGTH, handValues);
        break;
      case T::LargeFlush:
        base = detail::FlushBase(*model, hand, LARGE_FLUSH_LENGTH, handValues);
        break;
      case T::Quintzo:
        base = detail::QuintzoBase(hand, handValues);
        break;
      case T::Chance:
        base = detail::ChanceBase(hand, handValues);
        break;
      // The base stays 0 and no wild is assigned, which leaves just the plus points on the dice,
      // with their multipliers.
      case T::BonusQuintzo:
        break;
      default:
        KVX::KVXLogger::LogErrorFormat("Attempting to get score for an invalid score slot: {0}",
                                       rt::ToString(slotType));
        break;
    }
  }
  // Wilds standing for a plus or a times-two now join the dice's own tallies. Number symbols are
  // skipped, as the base or the fixed score already covers them.
  for (DieSymbolEnum symbol : handValues.collapsedWildValues) {
    if (Extensions_Die_Symbol_Enum::IsPlusSymbol(symbol)) {
      handValues.sumOfPlusDice += Extensions_Die_Symbol_Enum::GetPlusValue(symbol);
    } else if (symbol == DieSymbolEnum::MultiplyByTwo) {
      ++handValues.numberOfMultiplyDice;
    }
  }
  const int32_t m = handValues.numberOfMultiplyDice;
  const int32_t p = handValues.sumOfPlusDice;
  // Each multiplier doubles, so the factor is 2 to the power m; the check keeps the shift below
  // 31.
  const int32_t factor = m >= 31 ? 0 : static_cast<int32_t>(1u << m);
  // For a base of 12, 3 plus points and one times-two, this gives (12 + 3) * 2 = 30, while other
  // categories get 12 + 3 * 2 = 18. Without multipliers both formulas agree.
  if (detail::IsMultiplierSlot(slotType) && m > 0) return (base + p) * factor;
  return base + p * factor;
}

int32_t Scoring_Roll_Mere::GetUpperSectionScore(const Model_Roll_Mere_Game* model) {
  if (model == nullptr) {
    KVX::KVXLogger::LogError("Cannot get upper section score for a null game model");
    return 0;
  }
  // The rules decide where the section ends, at Sixes in the standard game and at Eights in Plus.
  return scoring_roll_mere_detail::SectionSum(
      *model, 1, static_cast<int32_t>(model->gameRules()->highestScoreSlotForUpperBonus()));
}

int32_t Scoring_Roll_Mere::GetLowerSectionScore(const Model_Roll_Mere_Game* model) {
  if (model == nullptr) {
    KVX::KVXLogger::LogError("Cannot get lower section score for a null game model");
    return 0;
  }
  return scoring_roll_mere_detail::SectionSum(*model, 9, 18);
}

// Reaching the minimum exactly is enough, for example 63 in the standard game. A null model gives
// false.
bool Scoring_Roll_Mere::HasGotUpperSectionBonus(const Model_Roll_Mere_Game* model) {
  return model != nullptr &&
         GetUpperSectionScore(model) >= model->gameRules()->UPPER_SECTION_BONUS_MINIMUM();
}

int32_t Scoring_Roll_Mere::GetUpperSectionBonusScore(const Model_Roll_Mere_Game* model) {
  // A null model fails the test first, so it is not dereferenced here and the bonus is 0.
  return HasGotUpperSectionBonus(model) ? model->gameRules()->UPPER_SECTION_BONUS_SCORE() : 0;
}

// The upper bonus is worked out on each call and added to the recorded scores, so it must not be
// recorded as a slot too.
int32_t Scoring_Roll_Mere::GetTotalScore(const Model_Roll_Mere_Game* model) {
  if (model == nullptr) {
    KVX::KVXLogger::LogError("Attempting to get total score from a null game model.");
    return 0;
  }
  int32_t sum = 0;
  for (const Data_Score_Slot& entry : model->allScoreSlots) {
    if (entry.slot.scoredValue != Slot_Roll_Mere_Score::NO_SCORE_YET) sum += entry.slot.scoredValue;
  }
  return sum + GetUpperSectionBonusScore(model);
}

// Tells whether scoring the current hand in this slot would earn the bonus now, and is false once
// it has been earned. In the standard game, 51 recorded and a hand worth 12 in Sixes reach 63 and
// give true.
bool Scoring_Roll_Mere::WouldHitUpperSectionBonus(const Model_Roll_Mere_Game* model,
                                                  Slot_Roll_Mere_ScoreType slotType) {
  if (model == nullptr || !IsUpperSectionSlot(slotType) || HasGotUpperSectionBonus(model)) {
    return false;
  }
  return GetUpperSectionScore(model) + GetScore(model, slotType) >=
         model->gameRules()->UPPER_SECTION_BONUS_MINIMUM();
}

bool Scoring_Roll_Mere::IsSlotApplicableToMultipliers(Slot_Roll_Mere_ScoreType slotType) {
  return scoring_roll_mere_detail::IsMultiplierSlot(slotType);
}

bool Scoring_Roll_Mere::IsUpperSectionSlot(Slot_Roll_Mere_ScoreType slotType) {
  const int32_t value = static_cast<int32_t>(slotType);
  return value >= 1 && value <= 6;
}

// Every pair is compared because matching does not carry over: a wild matches a 3 and a 5, which
// do not match each other. A group of one die or none passes.
bool Scoring_Roll_Mere::AllEquivalent(const std::vector<const YachtDie*>& dice) {
  std::vector<Face_Yacht_Die> faces;
  for (const YachtDie* die : dice) faces.push_back(die->GetCurrentFace());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (std::size_t j = i + 1; j < faces.size(); ++j) {
      if (!faces[i].IsEquivalentTo(faces[j])) return false;
    }
  }
  return true;
}

// Intersects the faces, so 3|5 with 5|8 leaves 5. Wilds are skipped, as they would otherwise
// remove everything, and a group of wilds alone returns an empty list. The order is that of the
// first non-wild face, which matters to callers that take the front.
std::vector<DieSymbolEnum> Scoring_Roll_Mere::GetCommonSymbols(
    const std::vector<const YachtDie*>& dice) {
  std::vector<DieSymbolEnum> common;
  bool first = true;
  for (const YachtDie* die : dice) {
    const Face_Yacht_Die face = die->GetCurrentFace();
    if (face.IsWildFace()) continue;
    if (first) {
      for (DieSymbolEnum symbol : face.values) {
        if (!scoring_roll_mere_detail::Contains(common, symbol)) common.push_back(symbol);
      }
      first = false;
      continue;
    }
    std::erase_if(common, [&](DieSymbolEnum symbol) { return !face.Contains(symbol); });
  }
  return common;
}

// The union of all faces, each symbol once, in the order first seen.
std::vector<DieSymbolEnum> Scoring_Roll_Mere::GetAllSymbols(
    const std::vector<const YachtDie*>& dice) {
  std::vector<DieSymbolEnum> all;
  for (const YachtDie* die : dice) {
    for (DieSymbolEnum symbol : die->GetCurrentFace().values) {
      if (!scoring_roll_mere_detail::Contains(all, symbol)) all.push_back(symbol);
    }
  }
  return all;
}

bool Scoring_Roll_Mere::ContainsEquivalentValue(const std::vector<DieSymbolEnum>& symbols,
                                                DieSymbolEnum value) {
  return std::any_of(symbols.begin(), symbols.end(), [&](DieSymbolEnum symbol) {
    // A wild in the list stands for whatever value is asked for.
    return symbol == DieSymbolEnum::Wild || symbol == value;
  });
}

// Separates the two parts of a full house. The groups differ if either shares a symbol the other
// does not, so 3 against 3 and 5 passes while 3 against 3 fails.
bool Scoring_Roll_Mere::AreGroupsDistinct(const std::vector<const YachtDie*>& a,
                                          const std::vector<const YachtDie*>& b) {
  auto allWild = [](const std::vector<const YachtDie*>& group) {
    return std::all_of(group.begin(), group.end(), [](const YachtDie* d) { return d->IsWild(); });
  };
  // Wilds can take some other symbol, so a group made only of them counts as different from any
  // other.
  if (allWild(a) || allWild(b)) return true;
  const std::vector<DieSymbolEnum> commonA = GetCommonSymbols(a);
  const std::vector<DieSymbolEnum> commonB = GetCommonSymbols(b);
  auto someMissing = [](const std::vector<DieSymbolEnum>& from,
                        const std::vector<DieSymbolEnum>& in) {
    return std::any_of(from.begin(), from.end(),
                       [&](DieSymbolEnum symbol) { return !ContainsEquivalentValue(in, symbol); });
  };
  return someMissing(commonA, commonB) || someMissing(commonB, commonA);
}

// Number symbols are worth their enumeration value, and others what GetPlusValue gives.
int32_t Scoring_Roll_Mere::GetNumericValue(DieSymbolEnum symbol) {
  if (Extensions_Die_Symbol_Enum::IsNumberSymbol(symbol)) return static_cast<int32_t>(symbol);
  return Extensions_Die_Symbol_Enum::GetPlusValue(symbol);
}

int32_t Scoring_Roll_Mere::GetHighestValue(const YachtDie& die) {
  int32_t best = 0;
  for (DieSymbolEnum symbol : die.GetCurrentFace().values)
    best = std::max(best, GetNumericValue(symbol));
  return best;
}

DieSymbolEnum Scoring_Roll_Mere::DetectOptimalPlusWildSymbol(
    const std::vector<const YachtDie*>& dice) {
  return DetectHighestPlusSymbolForGroupExcluding(dice, DieSymbolEnum::Invalid);
}

DieSymbolEnum Scoring_Roll_Mere::DetectHighestPlusSymbolForGroupExcluding(
    const std::vector<const YachtDie*>& dice, DieSymbolEnum excluded) {
  DieSymbolEnum best = DieSymbolEnum::Invalid;
  for (DieSymbolEnum symbol : GetAllSymbols(dice)) {
    if (symbol == excluded || !Extensions_Die_Symbol_Enum::IsPlusSymbol(symbol)) continue;
    // The strict comparison keeps the first symbol found when values are equal.
    if (Extensions_Die_Symbol_Enum::GetPlusValue(symbol) >
        Extensions_Die_Symbol_Enum::GetPlusValue(best)) {
      best = symbol;
    }
  }
  return best;
}

// A plus symbol goes into both sums so that its share can be told apart later, while a times-two
// doubles base and leaves plus alone. The caller's variables are changed in place, so a trial
// needs copies.
void Scoring_Roll_Mere::AssignSymbolToWild(DieSymbolEnum symbol, int32_t& base, int32_t& plus) {
  if (Extensions_Die_Symbol_Enum::IsPlusSymbol(symbol)) {
    const int32_t value = Extensions_Die_Symbol_Enum::GetPlusValue(symbol);
    base += value;
    plus += value;
  } else if (symbol == DieSymbolEnum::MultiplyByTwo) {
    base *= 2;
  } else {
    base += GetNumericValue(symbol);
  }
}

}  // namespace Rollmere
