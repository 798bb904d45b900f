/*
 * Copies match state between the running game, its cache and the GameData record, and turns that
 * record into MessagePack bytes and back. Encoding and decoding must use the same options, or
 * saved bytes would no longer be read as they were written.
 */
#include "games/rules/dice/yacht_records.h"

#include <algorithm>

#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "games/rules/dice/yacht_game.h"

namespace Corvel::GameLogic::Yacht {

int32_t Data_Initialize::GetRandomSeeds() const {
  if (!GameOption || !GameOption->option) return 0;
  return GameOption->GetValueInt(rt::NStr("yacht_bot_seed"), 0);
}

int32_t YachtGameScore::TotalScore() const {
  // A score of 200 against 150 with a bonus of 10 gives 200 + 10 + 50 = 260; 120 against 150 gives
  // 130, as the lead stops at 0.
  return Score + TimeBonus + std::max(0, Score - CoachScore);
}

void GameCache::Set(const GameCache& other) {
  TimeMs = other.TimeMs;
  LimitTimeMs = other.LimitTimeMs;
  TimeBonus = other.TimeBonus;
  IsGameWon = other.IsGameWon;
  IsGameOver = other.IsGameOver;
  ReGameTimes = other.ReGameTimes;
  GameEndReson = other.GameEndReson;
  // The score object is shared, so a later change to it shows in both caches; the avatar map below
  // is copied.
  ScoreInfo = other.ScoreInfo;
  AvatarInfo.reset();
  if (other.AvatarInfo) AvatarInfo.emplace(*other.AvatarInfo);
}

void GameCache::Assign(const YachtGame& game) {
  TimeMs = game.GameTimeMs;
  LimitTimeMs = game.LimitTimeMs;
  TimeBonus = game.TimeBonus;
  IsGameWon = game.IsGameWon;
  IsGameOver = game.IsGameOver;
  ReGameTimes = game.ReGameTims;
  GameEndReson = game.GameEndReson;
  ScoreInfo = game.ScoreInfo;
}

GameData GameData::Create(const YachtGame& game, bool isContinue) {
  GameData data;
  data.Data_Initialize = game.GetInitData();
  data.GameLogList = game.GetLogs();
  data.GameCache = game.GetGameCache();
  data.IsContinue = isContinue;
  data.MissionAttrs = game.GetYachtMission().GetMissionAttrs();
  return data;
}

std::vector<uint8_t> EncodeGameData(const GameData& data) {
  return eng::MessagePackSerializer::Serialize(data, eng::MessagePackSerializerOptions::Default());
}

GameData DecodeGameData(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<GameData>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::GameLogic::Yacht
