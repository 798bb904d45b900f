/*
 * Packs a running game into one GameData record and converts that record, the continue file and
 * the start board to MessagePack bytes and back. Create pulls its values from the engine, and
 * EncodeGameData turns the result into bytes. An encoder and its decoder use the same default
 * serializer options, which they must keep sharing for stored bytes to stay readable.
 */
#include "games/rules/solitaire/solitaire_game_data.h"

#include "engine/core/log.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "games/rules/solitaire/solitaire_game.h"

namespace Corvel::GameLogic::Solitaire {

GameData GameData::Create(const SolitaireGame& game, bool isContinue,
                          const SolitaireBoard* startBoard) {
  if (startBoard == nullptr) eng::Log::Info("League Initialization Board  Is  Null");
  GameData data;
  // The record shares this object and the cache with the engine, so changes made there after
  // Create still show here until the record is encoded.
  data.Data_Initialize = game.GetInitData();
  data.GameLogList = game.GetLogs();
  data.GameCache = game.GetGameCache();
  data.UnDoList = game.GetUnDoStack();
  data.IsContinue = isContinue;
  data.UseUnDo = game.GameUseUnDo;
  data.UseContinueUnDo = game.GameContinueUnDo;
  data.UseReload = game.GameUseReload;
  data.MissionAttrs = game.Mission().GetMissionAttrs();
  // The copy keeps later moves on the caller's board out of the record; without a board the field
  // stays null.
  if (startBoard != nullptr)
    data.GameCacheGameBoard = std::make_shared<SolitaireBoard>(*startBoard);
  return data;
}

std::vector<uint8_t> EncodeGameData(const GameData& data) {
  return eng::MessagePackSerializer::Serialize(data, eng::MessagePackSerializerOptions::Default());
}

GameData DecodeGameData(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<GameData>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

std::vector<uint8_t> EncodeSaveLocal(const Save_Game_Data_Local& data) {
  return eng::MessagePackSerializer::Serialize(data, eng::MessagePackSerializerOptions::Default());
}

Save_Game_Data_Local DecodeSaveLocal(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<Save_Game_Data_Local>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

std::vector<uint8_t> EncodeStartBoardLocal(const Save_SolitaireGameGame_Data_Local& data) {
  return eng::MessagePackSerializer::Serialize(data, eng::MessagePackSerializerOptions::Default());
}

Save_SolitaireGameGame_Data_Local DecodeStartBoardLocal(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<Save_SolitaireGameGame_Data_Local>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::GameLogic::Solitaire
