/*
 * Holds the scripted lists of the tutorials and builds the switch sets for the three kinds of
 * game. Each factory returns a new GameDefine with its own lists, so changing one game's switches
 * leaves the shared constants alone.
 */
#include "games/rules/rozed/rozed_define.h"

namespace Corvel::GameLogic::Rozed {

// Index order, five numbers per column: index 7 is column 1, row 2, and holds 18.
const std::vector<int32_t>& Constant::TutorialNumbers() {
  static const std::vector<int32_t> numbers{11, 2,  3,  14, 5,  26, 17, 18, 29, 20, 41, 32, 100,
                                            44, 35, 56, 47, 48, 59, 50, 71, 62, 63, 74, 65};
  return numbers;
}

// Card numbers, not cell indices; each must occur in TutorialNumbers. Together with the centre
// they complete no pattern.
const std::vector<int32_t>& Constant::TutorialPreMarkingNumbers() {
  static const std::vector<int32_t> numbers{26, 32, 48, 71, 74, 65};
  return numbers;
}

// Entries 1, 2, 5 and 8 are the first of their type, where RozedGame::OnItemGen pauses for a
// tooltip.
const std::vector<ItemType>& Constant::TutorialLeagueItemList() {
  static const std::vector<ItemType> items{
      ItemType::FreeDaub,  ItemType::Choice,   ItemType::FreeDaub, ItemType::FreeDaub,
      ItemType::BonusTime, ItemType::FreeDaub, ItemType::FreeDaub, ItemType::BonusScore,
      ItemType::Choice,    ItemType::FreeDaub, ItemType::Choice,   ItemType::FreeDaub};
  return items;
}

std::shared_ptr<GameDefine> GameDefine::Create() {
  auto define = std::make_shared<GameDefine>();
  define->CanCreateItem = true;
  define->CanCreateRozedBall = true;
  return define;
}

std::shared_ptr<GameDefine> GameDefine::CreateTutorial() {
  auto define = std::make_shared<GameDefine>();
  define->CanCreateItem = true;
  define->IsTutorial = true;
  define->CanCreateRozedBall = false;
  define->NumList = rt::NList<int32_t>(Constant::TutorialNumbers());
  define->PreMarkingNumList = rt::NList<int32_t>(Constant::TutorialPreMarkingNumbers());
  return define;
}

std::shared_ptr<GameDefine> GameDefine::CreateTutorialLeague() {
  // Starts from an ordinary match, so the card stays random and balls come automatically.
  auto define = Create();
  define->IsTutorialLeague = true;
  define->ItemGenList = rt::NList<ItemType>(Constant::TutorialLeagueItemList());
  return define;
}

bool GameDefine::IsEqual(const GameDefine* l, const GameDefine* r) {
  if (l == nullptr || r == nullptr) return false;
  if (l->CanCreateItem != r->CanCreateItem) return false;
  if (l->CanCreateRozedBall != r->CanCreateRozedBall) return false;
  if (l->IsTutorial != r->IsTutorial) return false;
  // Typed as std::function so that T can be deduced; the plain lambda in the last call needs the
  // explicit <ItemType>.
  const std::function<bool(const int32_t&, const int32_t&)> sameInt =
      [](const int32_t& a, const int32_t& b) { return a == b; };
  if (!IsEqual(l->NumList, r->NumList, sameInt)) return false;
  if (!IsEqual(l->PreMarkingNumList, r->PreMarkingNumList, sameInt)) return false;
  if (l->IsTutorialLeague != r->IsTutorialLeague) return false;
  return IsEqual<ItemType>(l->ItemGenList, r->ItemGenList,
                           [](const ItemType& a, const ItemType& b) { return a == b; });
}

}  // namespace Corvel::GameLogic::Rozed
