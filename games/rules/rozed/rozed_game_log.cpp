/*
 * Turns each recorded action into one call or flag on the game, and turns a game into data from
 * which it can be rebuilt. Create gathers the initial data and the applied logs, the codecs carry
 * them as bytes, and ReplayLogs readies them to run again. Create's list shares its log objects
 * with the game, so changes belong on the copies that ReplayLogs makes.
 */
#include "games/rules/rozed/rozed_game_log.h"

#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_settings.h"

namespace Corvel::GameLogic::Rozed {

void DoMarking::Action(RozedGame& game) {
  game.MarkNumber(Num, RozedRulesSettings::IsTest());
}
void UseItem::Action(RozedGame& game) {
  game.RozedItemGenerator->OnUseItem(Uid);
}
void DoRozed::Action(RozedGame& game) {
  game.Rozed();
}
void PickNumber::Action(RozedGame& game) {
  game.PickNumber(Num);
}
void GenNumber::Action(RozedGame& game) {
  game.GenNumber(Num);
}
void SetPause::Action(RozedGame& game) {
  game.RaisePauseEvent();
}
// GiveUp is only raised here, so a later record with IsGiveUp false does not bring the game back.
void SetGameEnd::Action(RozedGame& game) {
  if (IsGiveUp) game.GiveUp = true;
}
void Pause_End_Game::Action(RozedGame& game) {
  game.EndItemPause(ItemType);
}

GameData GameData::Create(const RozedGame& game) {
  GameData data;
  data.Initializer = game.GetInitializer();
  for (const auto& log : game.GetLogs()) {
    if (log == nullptr || !log->Proceed()) continue;
    if (dynamic_cast<const SetPause*>(log.get()) != nullptr) continue;
    data.GameLogList.push_back(log);
  }
  return data;
}

// The pause is added after Create has run, because Create drops pause records and logs not yet
// applied.
GameData GameData::CreatePause(const RozedGame& game) {
  GameData data = Create(game);
  auto pause = std::make_shared<SetPause>();
  pause->SetTimeMs(game.GameTimeMs);
  pause->SetProceed(false);
  data.GameLogList.push_back(std::move(pause));
  return data;
}

std::vector<std::shared_ptr<Base_Game_Log>> ReplayLogs(const GameData& data) {
  std::vector<std::shared_ptr<Base_Game_Log>> logs;
  for (const auto& log : data.GameLogList) {
    if (log == nullptr) continue;
    // Clone keeps the record's own class; clearing Proceed on the original would make the source
    // game's next Create leave that log out.
    auto copy = log->Clone();
    copy->SetProceed(false);
    logs.push_back(std::move(copy));
  }
  return logs;
}

// Serialized through the base pointer, so the union tag is written and DecodeGameLog can tell
// which class to build.
std::vector<uint8_t> EncodeGameLog(const std::shared_ptr<Base_Game_Log>& log) {
  return eng::MessagePackSerializer::Serialize(log, eng::MessagePackSerializerOptions::Default());
}

std::shared_ptr<Base_Game_Log> DecodeGameLog(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<std::shared_ptr<Base_Game_Log>>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

std::vector<uint8_t> EncodeGameData(const GameData& data) {
  return eng::MessagePackSerializer::Serialize(data, eng::MessagePackSerializerOptions::Default());
}

GameData DecodeGameData(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<GameData>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::GameLogic::Rozed
