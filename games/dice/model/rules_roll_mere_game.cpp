/*
 * Supplies the numbers and lists that set the standard and Plus variants apart: die faces, face
 * counts, scorecard categories and the turn limit. A caller gets a variant from
 * GetRulesForGameType and goes through its virtual methods, while the pools of possible faces are
 * static and chosen by class. The lists are built anew on each call, and only the turn limit looks
 * at outside configuration.
 */
#include "games/dice/model/rules_roll_mere_game.h"

#include "engine/runtime/random.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace Rollmere {

namespace rules_roll_mere_game_detail {

// Relies on a number symbol having its own number as enumeration value; a count of 6 gives the
// faces 1 to 6, a count below 1 gives none.
std::vector<Face_Yacht_Die> NumberFaces(int32_t count) {
  std::vector<Face_Yacht_Die> faces;
  for (int32_t value = 1; value <= count; ++value) {
    faces.push_back(Face_Yacht_Die{static_cast<DieSymbolEnum>(value)});
  }
  return faces;
}

}  // namespace rules_roll_mere_game_detail

std::vector<Face_Yacht_Die> Rules_Roll_Mere_Game::GetDefaultDieFaces(bool) const {
  return rules_roll_mere_game_detail::NumberFaces(6);
}

int32_t Rules_Roll_Mere_Game::GetLogicalDieFaceCount(bool) const {
  return 6;
}

// Either the league manager or the league's definition may be missing, and both cases end at the
// default. The result can differ from maxTurns, which is 17 in Plus.
int32_t Rules_Roll_Mere_Game::MaxTurn() const {
  if (const auto* manager = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get()) {
    if (const auto definition = manager->TargetLeagueIDSCoreTypes(DICE_LEAGUE_ID)) {
      return definition->maxTurns;
    }
  }
  return DEFAULT_MAX_TURN;
}

int32_t Rules_Roll_Mere_Game::GetPhysicalDieFaceCount(bool) const {
  return 6;
}

std::vector<Slot_Roll_Mere_ScoreType> Rules_Roll_Mere_Game::GetScoreSlotTypes() const {
  using T = Slot_Roll_Mere_ScoreType;
  return {T::Ones,          T::Twos,         T::Threes,      T::Fours,       T::Fives,
          T::Sixes,         T::ThreeOfAKind, T::FourOfAKind, T::FullHouse,   T::SmallStraight,
          T::LargeStraight, T::Quintzo,      T::Chance,      T::BonusQuintzo};
}

std::vector<Face_Yacht_Die> Rules_Roll_Mere_Game::allPossibleFaces() {
  return rules_roll_mere_game_detail::NumberFaces(6);
}

std::vector<Face_Yacht_Die> Rules_Plus_Mode::GetDefaultDieFaces(bool) const {
  return rules_roll_mere_game_detail::NumberFaces(8);
}

int32_t Rules_Plus_Mode::GetLogicalDieFaceCount(bool) const {
  return 8;
}

std::vector<Slot_Roll_Mere_ScoreType> Rules_Plus_Mode::GetScoreSlotTypes() const {
  using T = Slot_Roll_Mere_ScoreType;
  // Seventeen categories, as many as maxTurns in this variant; BonusQuintzo is not among them.
  return {T::Ones,       T::Twos,          T::Threes,        T::Fours,        T::Fives,
          T::Sixes,      T::Sevens,        T::Eights,        T::ThreeOfAKind, T::FourOfAKind,
          T::FullHouse,  T::SmallStraight, T::LargeStraight, T::Quintzo,      T::SmallFlush,
          T::LargeFlush, T::Chance};
}

std::vector<Face_Yacht_Die> Rules_Plus_Mode::allPossibleFaces() {
  using S = DieSymbolEnum;
  std::vector<Face_Yacht_Die> faces = rules_roll_mere_game_detail::NumberFaces(8);
  for (S symbol : {S::PlusOne, S::PlusTwo, S::PlusThree, S::PlusFour, S::Wild, S::MultiplyByTwo}) {
    faces.push_back(Face_Yacht_Die{symbol});
  }
  for (int32_t i = 1; i <= 7; ++i) {
    // Starting j above i yields each pair once, 7 + 6 + ... + 1 = 28 dual faces after the 8
    // numbers and 6 special symbols.
    for (int32_t j = i + 1; j <= 8; ++j) {
      faces.push_back(Face_Yacht_Die{static_cast<S>(i), static_cast<S>(j)});
    }
  }
  return faces;
}

Face_Yacht_Die Rules_Plus_Mode::GetRandomFace(rt::Random& generator) {
  std::vector<Face_Yacht_Die> faces = allPossibleFaces();
  // The index needs Next to exclude its upper bound, since the size is one past the last face.
  return faces[static_cast<std::size_t>(generator.Next(0, static_cast<int32_t>(faces.size())))];
}

std::unique_ptr<Rules_Roll_Mere_Game> Sets_Roll_Mere_Rule::GetRulesForGameType(GameType gameType) {
  if (gameType == GameType::Plus) return std::make_unique<Rules_Plus_Mode>();
  return std::make_unique<Rules_Roll_Mere_Game>();
}

}  // namespace Rollmere
