/*
 * Turns the running bubble game into stored records and back. A save takes the state from the game
 * context's implementation through RunningGameData, wraps it in a record and passes that to the
 * local store. A load returns an optional that the caller has to test. The continue record is also
 * matched against a room id, while the start record is returned as it was stored.
 */
#include "games/session/bubble/data/bubble_save_game_data.h"

#include "engine/core/log.h"
#include "engine/net/message_pack_engine_types.h"
#include "foundation/save/message_pack_save.h"
#include "games/session/common/context_game.h"

namespace Corvel::Game::Bubble {

namespace Bb = GameLogic::Bubble;

namespace {

const Save_Message_Pack_Local& LocalStore() {
  return Save_Message_Pack_Local::Instance();
}

}  // namespace

std::shared_ptr<Bb::Data::BubbleGameData> BubbleSave_Game_Data::RunningGameData() {
  // The cast gives null when the current implementation does not offer IBubbleRunningGame, so
  // callers see a different game and a bubble game not yet built as the same null.
  auto running =
      std::dynamic_pointer_cast<IBubbleRunningGame>(Context_Game::Instance().GetGameImpl());
  return running ? running->RunningBubbleGameData() : nullptr;
}

Bb::GameData BubbleSave_Game_Data::GetGameData(Bb::Data::BubbleGameData& running) {
  // This writes into the running game's own start record, not a copy: the returned data shares the
  // pointer, so 4500 ms passed shows as ReplayTimeMs 4500 in both.
  if (running._Data_Initialize) running._Data_Initialize->ReplayTimeMs = running._timePassedMs;
  Bb::GameData data;
  data.Data_Initialize = running._Data_Initialize;
  data.GameLogList = running.GameLogList;
  return data;
}

Bb::GameData BubbleSave_Game_Data::GetGameData() {
  auto running = RunningGameData();
  return running ? GetGameData(*running) : Bb::GameData{};
}

bool BubbleSave_Game_Data::SaveGameData() {
  // Without a running game this still writes a record, an empty one, whereas
  // SaveBubbleLocalGameData returns before it reaches the store.
  return LocalStore().Save(BUBBLE_GAME_DATA, GetGameData(), "", false);
}

std::optional<Bb::GameData> BubbleSave_Game_Data::LoadGameData() {
  return LocalStore().Load<Bb::GameData>(BUBBLE_GAME_DATA, "", false);
}

void BubbleSave_Game_Data::DeleteBubbleGameData() {
  if (LocalStore().Contains(BUBBLE_GAME_DATA, false)) LocalStore().Delete(BUBBLE_GAME_DATA, false);
}

bool BubbleSave_Game_Data::SaveBubbleLocalGameData() {
  auto running = RunningGameData();
  if (!running) return false;
  Bb::BubbleSave_Game_Data_Local record;
  record.RoomId = rt::NStr(Context_Game::Instance().RoomId());
  record.BubbleGameData = running;
  return LocalStore().Save(BUBBLE_LOCAL_GAME_DATA, record, "", false);
}

std::optional<Bb::BubbleSave_Game_Data_Local> BubbleSave_Game_Data::LoadBubbleLocalGameData(
    std::string_view roomId) {
  auto attempt =
      LocalStore().TryLoad<Bb::BubbleSave_Game_Data_Local>(BUBBLE_LOCAL_GAME_DATA, "", false);
  if (attempt.failed) {
    eng::Log::Warning("[BubbleSave_Game_Data] " + std::string(BUBBLE_LOCAL_GAME_DATA) + " : " +
                      attempt.failure);
    return std::nullopt;
  }
  // A record that reads well but holds no game counts as missing, so a caller that has tested the
  // optional may follow BubbleGameData directly, as IsContinue does.
  if (!attempt.record || !attempt.record->BubbleGameData) return std::nullopt;
  const std::string saved = attempt.record->RoomId.Value();
  if (saved != roomId) return std::nullopt;
  return attempt.record;
}

bool BubbleSave_Game_Data::IsContinue() {
  // The empty id passes the room check only for a record saved with an empty id; one saved for
  // "room-1" compares unequal and comes back as none.
  auto saved = LoadBubbleLocalGameData("");
  return saved && saved->BubbleGameData->gameCheck == Bb::eGameCheck::NONE;
}

void BubbleSave_Game_Data::DeleteBubbleLocalGameData() {
  if (LocalStore().Contains(BUBBLE_LOCAL_GAME_DATA, false))
    LocalStore().Delete(BUBBLE_LOCAL_GAME_DATA, false);
}

}  // namespace Corvel::Game::Bubble
