#include "games/session/game_impl/game_impl.h"

#include <span>

#include "appcore/settings/settings_game.h"
#include "engine/runtime/static_reset.h"
#include "games/rules/bubble/bubble_game.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/rules/dice/yacht_game.h"
#include "games/rules/dice/yacht_module.h"
#include "games/rules/dice/yacht_records.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/rules/solitaire/solitaire_game_data.h"
#include "games/session/common/game_settings.h"
#include "games/session/common/local_game_save.h"
#include "games/session/dice/yacht_save_game_data.h"
#include "games/session/solitaire/solitaire_save_game_data.h"

namespace Corvel::App {

namespace Rz = GameLogic::Rozed;
namespace Bb = GameLogic::Bubble;
namespace So = GameLogic::Solitaire;
namespace Ya = GameLogic::Yacht;

namespace {

std::span<const uint8_t> Bytes(const Shared::GameData& shared) {
  return std::span<const uint8_t>(shared.gameData.Items());
}

template <class Record, class Decode>
std::shared_ptr<Record> LoadLocal(const Game::Local_Game_Save& store, const std::string& roomId,
                                  Decode decode) {
  auto saved = store.GetLocalGameData(roomId);
  if (!saved || saved->GameData.empty()) return nullptr;
  return std::make_shared<Record>(decode(std::span<const uint8_t>(saved->GameData.Items())));
}

template <class Record, class Encode>
std::shared_ptr<Shared::GameData> Share(const std::shared_ptr<Record>& record,
                                        Shared::GameType type, int32_t version, Encode encode) {
  if (!record) return nullptr;
  return std::make_shared<Shared::GameData>(
      Shared::GameData::Create(type, version, rt::NList<uint8_t>(encode(*record))));
}

}  // namespace

// Rozed.

std::shared_ptr<GameLogic::Common::ICorvelModule> RozedGameImpl::GetModule() {
  return std::make_shared<GameLogic::Common::RozedModule>();
}

void RozedGameImpl::SetReplayData(const Shared::GameData& shared) {
  RozedGameData = std::make_shared<Rz::GameData>(Rz::DecodeGameData(Bytes(shared)));
}

void RozedGameImpl::SetGameData(const Shared::GameData& shared, bool clearLogs) {
  SetReplayData(shared);
  if (clearLogs) RozedGameData->GameLogList.clear();
}

void RozedGameImpl::SetData_Continue(const std::string& roomId) {
  RozedGameData =
      LoadLocal<Rz::GameData>(Game::RozedSave_Game_Data::Store(), roomId,
                              [](std::span<const uint8_t> b) { return Rz::DecodeGameData(b); });
}

bool RozedGameImpl::IsExistLocalData(const std::string& roomId) {
  return Game::RozedSave_Game_Data::Store().IsExistLocalData(roomId);
}

namespace {
RozedGameImpl::NewMatchMaker& NewMatch() {
  static RozedGameImpl::NewMatchMaker maker;
  static const bool registered = rt::StaticReset::Register([] { maker = nullptr; });
  (void)registered;
  return maker;
}
}  // namespace

void RozedGameImpl::SetNewMatchMaker(NewMatchMaker maker) {
  NewMatch() = std::move(maker);
}

void RozedGameImpl::Save(const std::string& roomId) {
  std::shared_ptr<Rz::GameData> data = RozedGameData;
  if (!data) {
    const NewMatchMaker maker = NewMatch();
    if (maker) data = maker();
  }
  if (!data) return;
  Game::RozedSave_Game_Data::Store().Save(roomId, Rz::EncodeGameData(*data));
}

std::shared_ptr<Shared::GameData> RozedGameImpl::SharedGameData() const {
  return Share(RozedGameData, Shared::GameType::ROZED, GameLogic::Common::RozedModule::Version,
               [](const Rz::GameData& d) { return Rz::EncodeGameData(d); });
}

// Bubble shooter.

std::shared_ptr<GameLogic::Common::ICorvelModule> BubbleGameImpl::GetModule() {
  return std::make_shared<Bb::BubbleModule>();
}

void BubbleGameImpl::SetReplayData(const Shared::GameData& shared) {
  BubbleGameData = std::make_shared<Bb::GameData>(Bb::DecodeGameData(Bytes(shared)));
}

void BubbleGameImpl::SetGameData(const Shared::GameData& shared, bool clearLogs) {
  SetReplayData(shared);
  if (clearLogs) BubbleGameData->GameLogList.clear();
}

void BubbleGameImpl::SetData_Continue(const std::string& roomId) {
  auto saved = Game::Bubble::BubbleSave_Game_Data::LoadBubbleLocalGameData(roomId);
  BubbleLocalGameData = saved ? saved->BubbleGameData : nullptr;
}

bool BubbleGameImpl::IsExistLocalData(const std::string& roomId) {
  return Game::Bubble::BubbleSave_Game_Data::IsExistLocalData(roomId);
}

std::shared_ptr<Shared::GameData> BubbleGameImpl::SharedGameData() const {
  const auto encode = [](const Bb::GameData& d) { return Bb::EncodeGameData(d); };
  if (BubbleLocalGameData) {
    auto running = std::make_shared<Bb::GameData>(
        Game::Bubble::BubbleSave_Game_Data::GetGameData(*BubbleLocalGameData));
    return Share(running, Shared::GameType::BUBBLE, Bb::BubbleModule::Version, encode);
  }
  return Share(BubbleGameData, Shared::GameType::BUBBLE, Bb::BubbleModule::Version, encode);
}

// Solitaire.

std::shared_ptr<GameLogic::Common::ICorvelModule> SolitaireGameImpl::GetModule() {
  return std::make_shared<So::SolitaireModule>();
}

void SolitaireGameImpl::SetReplayData(const Shared::GameData& shared) {
  SolitaireGameData = std::make_shared<So::GameData>(So::DecodeGameData(Bytes(shared)));
}

void SolitaireGameImpl::SetGameData(const Shared::GameData& shared, bool clearLogs) {
  SetReplayData(shared);
  if (!clearLogs) return;
  SolitaireGameData->GameLogList.clear();
  SolitaireGameData->IsContinue = true;
  SolitaireGameData->GameCache = nullptr;
}

void SolitaireGameImpl::SetData_Continue(const std::string& roomId) {
  auto saved = Game::SolitaireSave_Game_Data::GetLocalGameData(roomId);
  SolitaireGameData = saved ? saved->GameData : nullptr;
}

bool SolitaireGameImpl::IsExistLocalData(const std::string& roomId) {
  return Game::SolitaireSave_Game_Data::IsExistLocalData(roomId);
}

std::shared_ptr<So::Data_Initialize> SolitaireGameImpl::CreateData_Initialize() {
  Game::Context_Game& context = Game::Context_Game::Instance();
  const auto& response = context.GameStartResponse();
  auto init = std::make_shared<So::Data_Initialize>();
  init->GameOption = response && !context.IsTutorial() ? response->gameOption : nullptr;
  init->MissionList = response ? response->gameQuestCheck : rt::NList<Shared::QUEST_GAME_ATTAIN>();
  init->Version = 3;
  init->ReplayTimeMs = 300000;
  auto settings = Game::SolitaireGameSetting::InstanceOrDefaults();
  init->LimitUnDoCount = settings->LIMITRED_UNDO_COUNT;
  init->LimitContinueUnDoCount = settings->CONTINUED_UNDO_COUNT;
  init->LimitFreeUseReload = settings->LIMITED_FREE_USE_RELOAD;
  return init;
}

void SolitaireGameImpl::Save(const std::string& roomId) {
  GameLogic::SolitaireGame game(nullptr, CreateData_Initialize(), false, nullptr);
  Game::SolitaireSave_Game_Data::Save(
      roomId, std::make_shared<So::GameData>(So::GameData::Create(game, true, nullptr)));
}

std::shared_ptr<Shared::GameData> SolitaireGameImpl::SharedGameData() const {
  return Share(SolitaireGameData, Shared::GameType::SOLITAIRE, So::SolitaireModule::Version,
               [](const So::GameData& d) { return So::EncodeGameData(d); });
}

// Five-dice.

std::shared_ptr<GameLogic::Common::ICorvelModule> YachtGameImpl::GetModule() {
  return std::make_shared<GameLogic::Common::YachtModule>();
}

void YachtGameImpl::SetReplayData(const Shared::GameData& shared) {
  YachtGameData = std::make_shared<Ya::GameData>(Ya::DecodeGameData(Bytes(shared)));
}

void YachtGameImpl::SetGameData(const Shared::GameData& shared, bool clearLogs) {
  SetReplayData(shared);
  if (!clearLogs) return;
  YachtGameData->GameLogList.clear();
  YachtGameData->IsContinue = true;
  YachtGameData->GameCache = nullptr;
}

void YachtGameImpl::SetData_Continue(const std::string& roomId) {
  auto saved = Game::Yacht::YachtSave_Game_Data::GetLocalGameData(roomId);
  YachtGameData = saved ? saved->GameData : nullptr;
}

bool YachtGameImpl::IsExistLocalData(const std::string& roomId) {
  return Game::Yacht::YachtSave_Game_Data::IsExistLocalData(roomId);
}

std::shared_ptr<Ya::Data_Initialize> YachtGameImpl::CreateData_Initialize() {
  Game::Context_Game& context = Game::Context_Game::Instance();
  const auto& response = context.GameStartResponse();
  auto init = std::make_shared<Ya::Data_Initialize>();
  init->GameOption = response && !context.IsTutorial() ? response->gameOption : nullptr;
  init->MissionList = response ? response->gameQuestCheck : rt::NList<Shared::QUEST_GAME_ATTAIN>();
  init->ReplayTimeMs = 360000;
  init->Version = 1;
  init->ExpireDate = response ? response->expireDate : rt::DateTime::MinValue();
  return init;
}

void YachtGameImpl::Save(const std::string& roomId) {
  GameLogic::YachtGame game(nullptr, CreateData_Initialize(), false, nullptr, true, false);
  const Ya::GameData data = Ya::GameData::Create(game, true);
  Game::Yacht::YachtSave_Game_Data::Save(roomId, data);
}

std::shared_ptr<Shared::GameData> YachtGameImpl::SharedGameData() const {
  return Share(YachtGameData, static_cast<Shared::GameType>(Factory_Game_Impl::YachtGameType),
               GameLogic::Common::YachtModule::Version,
               [](const Ya::GameData& d) { return Ya::EncodeGameData(d); });
}

// The factory.

std::shared_ptr<Game::IGameImpl> Factory_Game_Impl::Create(int32_t gameType) {
  switch (gameType) {
    case 1:
      return std::make_shared<RozedGameImpl>();
    case 2:
      return std::make_shared<SolitaireGameImpl>();
    case 3:
      return std::make_shared<BubbleGameImpl>();
    case 4:
      return std::make_shared<YachtGameImpl>();
    default:
      return nullptr;
  }
}

std::optional<int32_t> Factory_Game_Impl::ParseGameType(std::string_view code) {
  const auto type = Data::GameTypeOfCode(code);
  if (!type) return std::nullopt;
  return static_cast<int32_t>(*type);
}

std::shared_ptr<Game::IGameImpl> Factory_Game_Impl::CreateForCurrentGame() {
  const auto type = ParseGameType(BuildScript::Settings_Game::Instance()->Code);
  return type ? Create(*type) : nullptr;
}

}  // namespace Corvel::App
