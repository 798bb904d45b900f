/*
 * Builds a match's card and hands its numbers to the ball generator. Initialize picks the numbers,
 * adds a cell for each to the board, raises the init event and then fixes the ball order. Picking
 * and shuffling both draw through the game's GetRandom, so these steps must keep their order for
 * the same seeds to give the same match. The seeds come from the game option, or are generated and
 * stored there.
 */
#include "games/rules/rozed/rozed_board.h"

#include <algorithm>
#include <random>

#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"

namespace Corvel::GameLogic::Rozed {

void RozedBoard::Add(std::shared_ptr<RozedCell> cell) {
  const int32_t num = cell->Num;
  _tileContainer.Add(num, std::move(cell));
}

bool RozedBoard::IsMark(int32_t num) const {
  const auto cell = Get(num);
  return cell != nullptr && cell->IsMark;
}

bool RozedBoard::IsMarkByIndex(int32_t index) const {
  if (index < 0 || index >= _tileContainer.Count()) return false;
  return _tileContainer.GetByIndex(index)->IsMark;
}

// Each name gets its own generator on first use, built from the same seeds, so the names do not
// share one sequence of draws.
Pack_Random_Generator_Message& RandomPack::GetRandomGen(std::string_view name) {
  auto found = _container.find(name);
  if (found == _container.end()) {
    found =
        _container.emplace(std::string(name), Pack_Random_Generator_Message(_randomSeeds)).first;
  }
  return found->second;
}

Initializer::Initializer(rt::Ref<Corvel::Shared::GameOption> gameOption,
                         rt::Ref<Rozed::GameDefine> gameDefine, int32_t version,
                         rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN> missionList)
    : GameOption(std::move(gameOption)),
      GameDefine(std::move(gameDefine)),
      Version(version),
      MissionList(std::move(missionList)) {}

std::vector<int32_t> Initializer::GetRandomSeeds() {
  // An empty array is as good as none: a pack over nothing has nothing to draw.
  if (GameOption && !GameOption->gameValues.empty()) return GameOption->gameValues.Items();
  return GenRandomSeeds();
}

std::vector<int32_t> Initializer::GenRandomSeeds() {
  std::random_device device;
  std::mt19937 generator(device());
  std::uniform_int_distribution<int32_t> range(0, 2147483646);
  std::vector<int32_t> seeds(1000);
  for (int32_t& seed : seeds) seed = range(generator);
  // Storing the seeds makes the next GetRandomSeeds return this same list instead of drawing a new
  // one.
  GameOption = std::make_shared<Corvel::Shared::GameOption>();
  GameOption->gameValues = rt::NList<int32_t>(seeds);
  return seeds;
}

int32_t Initializer::GetDesireCount() const {
  const int32_t count =
      GameOption ? GameOption->GetValueInt(rt::NStr(std::string(GameOptionSureCountKey)), 0) : 0;
  // An option set to 0 cannot be told from a missing one, so both give the default.
  return count == 0 ? Constant::DefaultDesireCount : count;
}

void Initializer::Initialize(RozedGame& game) {
  std::vector<int32_t> numbers = GetTileNum(game);
  InitRozedTile(game, numbers);
  RaiseInitEvent(game);
  // The wild cell is already on the board; left in the list, its number could be queued as a ball.
  numbers.erase(std::remove(numbers.begin(), numbers.end(), Constant::WildNumber), numbers.end());
  game.RozedBallGenerator->Init(std::move(numbers), GetDesireCount(), ExpectedCount);
}

std::vector<int32_t> Initializer::GetTileNum(RozedGame& game) const {
  // A given list is used as it stands and takes no random draws; a number occurring twice in it
  // would make the board's Add throw.
  if (GameDefine && !GameDefine->NumList.IsNull()) return GameDefine->NumList.Items();
  std::vector<int32_t> list;
  const auto random = [&game](int32_t min, int32_t max) { return game.GetRandom(min, max); };
  PickRozedNumber(5, 1, 16, list, random);
  PickRozedNumber(10, 16, 31, list, random);
  PickRozedNumber(15, 31, 46, list, random);
  PickRozedNumber(20, 46, 61, list, random);
  PickRozedNumber(25, 61, 76, list, random);
  return list;
}

void Initializer::InitRozedTile(RozedGame& game, const std::vector<int32_t>& numbers) const {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    auto cell = std::make_shared<RozedCell>();
    cell->Index = static_cast<int32_t>(i);
    cell->Num = numbers[i];
    bool pre = false;
    if (GameDefine) {
      for (int32_t n : GameDefine->PreMarkingNumList) pre = pre || n == cell->Num;
    }
    cell->IsMark = cell->Num == Constant::WildNumber || pre;
    game.RozedBoard->Add(std::move(cell));
  }
}

void Initializer::RaiseInitEvent(RozedGame& game) const {
  auto event = std::make_shared<Board_On_Init>();
  // The board lists its cells in order of addition, so a tile's position in the event equals its
  // cell's Index.
  for (const auto& cell : game.RozedBoard->GetTileList())
    event->TileList.emplace_back(cell->Num, cell->IsMark);
  event->MiscRandValue = game.GetMiscRandom(0, 100);
  game.RaiseEventImmediately(std::move(event));
}

}  // namespace Corvel::GameLogic::Rozed
