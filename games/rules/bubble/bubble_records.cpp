/*
 * Carries out recorded actions on the game, prepares the values a start record feeds to the board
 * and the balls, and turns logs, start records and game data into bytes and back. An Action only
 * forwards to the BubbleGame, while CanApply reads the game's data without changing it. InitSeed
 * fills the record's two seed lists, first generating RandomValues when the record has none.
 */
#include "games/rules/bubble/bubble_records.h"

#include <limits>

#include "engine/net/message_pack_engine_types.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/exception.h"
#include "games/rules/bubble/bubble_game.h"
#include "games/rules/common/generator_random.h"

namespace Corvel::GameLogic::Bubble {

void BubbleShootLog::Action(BubbleGame& game) {
  game.Shoot(*this);
}

// At returns nullptr for a cell outside the board as well as for an empty one, so InBoard has to
// be asked too: for (11, 9) the null test alone would let the shot through.
bool BubbleShootLog::CanApply(const BubbleGame& game) const {
  const auto& data = *game.bubbleGameData();
  return !data.shooterBubbleDatas.empty() && result.InBoard() &&
         data.bubbleMap.At(result) == nullptr;
}

void BubbleChangeLog::Action(BubbleGame& game) {
  game.ChangeBall();
}

bool BubbleChangeLog::CanApply(const BubbleGame& game) const {
  return game.bubbleGameData()->shooterBubbleDatas.size() >= 2;
}

void BubbleShootDragBeginLog::Action(BubbleGame& game) {
  game.DragBegin(*this);
}

void BubbleGameExitLog::Action(BubbleGame& game) {
  game.OnExitGame();
}

rt::TimeSpan Data_Initialize::GameTime() const {
  rt::TimeSpan span;
  if (gameTimeStr.IsNull() || !rt::TimeSpan::TryParse(gameTimeStr.Value(), span))
    return rt::TimeSpan::Zero();
  return span;
}

const std::vector<int32_t>& Data_Initialize::GetRandomValues() {
  if (RandomValues.empty()) {
    Generator_Random generator(1000);
    // The generated values are stored in the record itself, so later calls return the same list
    // and an encoded record carries them.
    RandomValues.reserve(1000);
    for (int32_t i = 0; i < 1000; ++i)
      RandomValues.push_back(generator.GetRandom(0, std::numeric_limits<int32_t>::max()));
  }
  return RandomValues;
}

std::vector<int32_t> Data_Initialize::GetRandomSeed(std::deque<int32_t>& queue, int32_t count) {
  // Checked before anything is taken, so a throw leaves the queue as it was.
  if (count < 0 || static_cast<std::size_t>(count) > queue.size()) {
    throw rt::ArgumentException("The start record holds fewer values than the split asks for.");
  }
  std::vector<int32_t> out(queue.begin(), queue.begin() + count);
  queue.erase(queue.begin(), queue.begin() + count);
  return out;
}

void Data_Initialize::InitSeed() {
  const std::vector<int32_t>& values = GetRandomValues();
  std::deque<int32_t> queue(values.begin(), values.end());
  const int32_t mapCount =
      mapSeedCount != 0 ? mapSeedCount : static_cast<int32_t>(queue.size() / 2);
  bubbleMapRandomSeed = GetRandomSeed(queue, mapCount);
  // Read after the map's share has left the queue, so 0 means the remainder: of 5 values the map
  // takes 2 and the balls 3. When both counts are set, values beyond their sum go unused.
  const int32_t ballCount = ballSeedCount != 0 ? ballSeedCount : static_cast<int32_t>(queue.size());
  bubbleBallRandomSeed = GetRandomSeed(queue, ballCount);
  // A side without values would draw from nothing (a single value leaves the map none).
  if (bubbleMapRandomSeed.empty() || bubbleBallRandomSeed.empty()) {
    throw rt::ArgumentException(
        "The start record's values leave the map or the balls without values.");
  }
}

// Takes the base pointer because Base_Game_Log is the type that lists the union cases;
// DecodeGameLog asks for the same type.
std::vector<uint8_t> EncodeGameLog(const std::shared_ptr<Base_Game_Log>& log) {
  return eng::MessagePackSerializer::Serialize(log, eng::MessagePackSerializerOptions::Default());
}

std::shared_ptr<Base_Game_Log> DecodeGameLog(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<std::shared_ptr<Base_Game_Log>>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

std::vector<uint8_t> EncodeStartRecord(const Data_Initialize& data) {
  return eng::MessagePackSerializer::Serialize(data, eng::MessagePackSerializerOptions::Default());
}

// The split counts and seed lists are not among the described members, so InitSeed has to split
// the values again after decoding.
Data_Initialize DecodeStartRecord(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<Data_Initialize>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

std::vector<uint8_t> EncodeGameData(const GameData& data) {
  return eng::MessagePackSerializer::Serialize(data, eng::MessagePackSerializerOptions::Default());
}

GameData DecodeGameData(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<GameData>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::GameLogic::Bubble
