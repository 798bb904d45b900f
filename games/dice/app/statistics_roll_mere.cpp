/*
 * Keeps the player's dice statistics in two forms: keyed records owned by the base class, one set
 * per game type beside a global set, and plain counters and flags held as members. Game events
 * come in through the Update methods, which take the game type from an argument or from the active
 * game and build the record key from it. The menu and the getters read the same records back
 * through IntValue. LoadMyData must run before a restore link can take effect; a link that arrives
 * earlier is parked and applied at the end of the load.
 */
#include "games/dice/app/statistics_roll_mere.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/format.h"
#include "engine/runtime/number_format.h"
#include "engine/runtime/number_parse.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/localization/kvx_localization.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace Rollmere {

using namespace KVX::Statistics;

namespace {

std::unique_ptr<Statistics_Roll_Mere> g_statistics_instance;
// Kept outside the statistics object, so the salt can be set before that object is first made and
// is found by whichever instance exists later.
std::optional<std::string> g_statistics_salt;
const bool g_statistics_registered = rt::StaticReset::Register([] {
  g_statistics_instance.reset();
  g_statistics_salt.reset();
});

std::string MenuText(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// Takes 64 bits so that unsigned 32-bit progression values fit without turning negative. "N0"
// groups the digits without decimals: 12345 reads 12,345 in an English culture.
std::string Number(int64_t value, const rt::Culture& culture) {
  return rt::ToString(static_cast<long long>(value), "N0", culture);
}

// A stat row whose value comes from a source read when the row is shown.
// A row of the player's levelling, read from the progression manager when the row is shown
// (0 without one).
std::unique_ptr<ZVM::Shell::Stat_ZVM_List_View_Entry_Model> ProgressionStat(
    std::string id, std::string_view key,
    uint32_t (*read)(const ZVM::Progression::Manager_ZVM_Progression&)) {
  // The reader is a plain function pointer, so the lambdas passed in may capture nothing and must
  // return exactly uint32_t to convert.
  return std::make_unique<ZVM::Shell::Stat_ZVM_List_View_Entry_Model>(
      std::move(id), MenuText(key), [read](const rt::Culture& culture) {
        const auto* progression = ZVM::Progression::Manager_ZVM_Progression::instance().Get();
        return Number(progression != nullptr ? static_cast<int64_t>(read(*progression)) : 0,
                      culture);
      });
}

// The list that drives record creation: a name missing here gets no record, and IntValue would
// then report 0 for it.
constexpr std::string_view kStatNames[] = {
    Statistics_Roll_Mere::STAT_GAMES_DEALT,
    Statistics_Roll_Mere::STAT_WINS,
    Statistics_Roll_Mere::STAT_LOSES,
    Statistics_Roll_Mere::STAT_GAME_AVERAGE_SCORE,
    Statistics_Roll_Mere::STAT_GAME_HIGH_SCORE,
    Statistics_Roll_Mere::STAT_CURRENT_WIN_STREAK,
    Statistics_Roll_Mere::STAT_LONGEST_WIN_STREAK,
    Statistics_Roll_Mere::STAT_GAMES_COMPLETED,
    Statistics_Roll_Mere::STAT_QUINTZO_COUNT,
    Statistics_Roll_Mere::STAT_UPPER_BONUS_COUNT,
    Statistics_Roll_Mere::STAT_WINS_NO_HINT,
};

// The record kind has to suit the Update method used on the name: averages go through
// UpdateAverageRecord, high score and longest streak through UpdateMinMaxRecord. The current
// streak is a plain integer because a loss sets it back to 0; everything else only counts upwards.
std::unique_ptr<KVXRecord> MakeStatisticsRecord(std::string_view name, std::string key) {
  if (name == Statistics_Roll_Mere::STAT_GAME_AVERAGE_SCORE)
    return std::make_unique<KVXAverageRecord>(std::move(key));
  if (name == Statistics_Roll_Mere::STAT_GAME_HIGH_SCORE ||
      name == Statistics_Roll_Mere::STAT_LONGEST_WIN_STREAK) {
    return std::make_unique<KVXMaximumIntRecord>(std::move(key));
  }
  if (name == Statistics_Roll_Mere::STAT_CURRENT_WIN_STREAK)
    return std::make_unique<KVXIntRecord>(std::move(key));
  return std::make_unique<KVXCumulativeIntRecord>(std::move(key));
}

// Falls back to Standard when there is no driver or no active game, so callers must run while the
// finished game is still the active one for a Plus game to be credited to Plus.
GameType ActiveStatisticsGameType() {
  Port_Roll_Mere_Game_Logic* driver = Port_Roll_Mere_Game_Logic::current();
  State_Roll_Mere_Game* state = driver != nullptr ? driver->activeGameState() : nullptr;
  return state != nullptr ? state->gameType : GameType::Standard;
}

std::string StatisticsKey(std::string_view name) {
  return std::string(name);
}

}  // namespace

Statistics_Roll_Mere::Statistics_Roll_Mere(std::vector<std::unique_ptr<KVXRecord>> records)
    : KVXStatistics(std::move(records)) {}

// Makes the 11 listed stats three times, once globally and once for each of the two game types,
// plus a single league rating: 34 records in all.
std::unique_ptr<Statistics_Roll_Mere> Statistics_Roll_Mere::CreateStatistics() {
  std::vector<std::unique_ptr<KVXRecord>> records;
  for (std::string_view name : kStatNames)
    records.push_back(MakeStatisticsRecord(name, GetGlobalStatKey(name)));
  for (GameType type : {GameType::Standard, GameType::Plus}) {
    for (std::string_view name : kStatNames)
      records.push_back(MakeStatisticsRecord(name, GetGameTypeStatKey(type, name)));
  }
  records.push_back(std::make_unique<KVXIntRecord>(StatisticsKey(STAT_HIGHEST_LEAGUES_RATING)));
  return std::unique_ptr<Statistics_Roll_Mere>(new Statistics_Roll_Mere(std::move(records)));
}

Statistics_Roll_Mere& Statistics_Roll_Mere::instance() {
  (void)g_statistics_registered;
  // Made on first use, and again after a static reset, so references and closures from before a
  // reset must not be used afterwards.
  if (!g_statistics_instance) g_statistics_instance = CreateStatistics();
  return *g_statistics_instance;
}

const std::optional<std::string>& Statistics_Roll_Mere::restoreMd5Salt() {
  return g_statistics_salt;
}
void Statistics_Roll_Mere::SetRestoreMd5Salt(std::optional<std::string> salt) {
  g_statistics_salt = std::move(salt);
}

std::string Statistics_Roll_Mere::GetGameTypeStatKey(GameType type, std::string_view name) {
  // The key is the text of the type, an underscore and the stat name. That text is part of the
  // key, so changing how a type prints would lead to other records than those already saved.
  return rt::Format("{0}_{1}", rt::ToString(type), std::string(name));
}

int32_t Statistics_Roll_Mere::IntValue(GameType type, std::string_view name) const {
  auto* record = GetRecord<KVXSingleIntRecordBase>(GetGameTypeStatKey(type, name));
  // A result of 0 can mean a record that stands at 0 or no record under that key.
  return record != nullptr ? record->value() : 0;
}

// Counts a deal in the plain counters and in the type's record. The plain ones can be reset or
// raised on their own by the two methods below; the record is left alone by both.
void Statistics_Roll_Mere::UpdateGameStartStatistics(GameType type) {
  numGamesEverDealt += 1;
  if (type == GameType::Standard) numStandardGamesEverDealt += 1;
  if (type == GameType::Plus) numPlusGamesEverDealt += 1;
  UpdateCumulativeRecord(1, {GetGameTypeStatKey(type, STAT_GAMES_DEALT)});
}

// Resets the per-type counter only. With 5 dealt in total, 3 Standard and 2 Plus, cleaning
// Standard leaves 5, 0 and 2.
void Statistics_Roll_Mere::CleanGameStartStatistics(GameType type) {
  if (type == GameType::Standard) numStandardGamesEverDealt = 0;
  if (type == GameType::Plus) numPlusGamesEverDealt = 0;
}

// Raises the counter to at least 1 and never lowers it: 0 becomes 1, 7 stays 7, and calling again
// changes nothing.
void Statistics_Roll_Mere::PassFirstGameStatistics(GameType type) {
  if (type == GameType::Standard)
    numStandardGamesEverDealt = std::max(numStandardGamesEverDealt, 1);
  if (type == GameType::Plus) numPlusGamesEverDealt = std::max(numPlusGamesEverDealt, 1);
}

void Statistics_Roll_Mere::UpdateGameLostStatistics() {
  const GameType type = ActiveStatisticsGameType();
  UpdateCumulativeRecord(1, {GetGameTypeStatKey(type, STAT_LOSES)});
  // A loss ends the current streak; the longest streak is a separate record and keeps its value.
  UpdateIntRecord(0, {GetGameTypeStatKey(type, STAT_CURRENT_WIN_STREAK)});
}

void Statistics_Roll_Mere::UpdateQuintzoStatistics() {
  // Credited to the type of the active game, or to Standard without one.
  UpdateCumulativeRecord(1, {GetGameTypeStatKey(ActiveStatisticsGameType(), STAT_QUINTZO_COUNT)});
}

void Statistics_Roll_Mere::UpdateUpperBonusStatistics() {
  UpdateCumulativeRecord(1,
                         {GetGameTypeStatKey(ActiveStatisticsGameType(), STAT_UPPER_BONUS_COUNT)});
}

void Statistics_Roll_Mere::UpdateWinRecords(GameType type) {
  numGamesEverWon += 1;
  UpdateCumulativeRecord(1, {GetGameTypeStatKey(type, STAT_WINS)});
  // The old streak is read before it is overwritten, and the new value is then offered to the
  // longest-streak record. From a current streak of 4 and a longest of 4, both become 5; from 1
  // and 5, only the current one moves, to 2.
  const int32_t streak = IntValue(type, STAT_CURRENT_WIN_STREAK) + 1;
  UpdateIntRecord(streak, {GetGameTypeStatKey(type, STAT_CURRENT_WIN_STREAK)});
  UpdateMinMaxRecord(streak, {GetGameTypeStatKey(type, STAT_LONGEST_WIN_STREAK)});
}

// Shared by both completion paths, so that a score entering the high score also enters the
// average.
void Statistics_Roll_Mere::UpdateScoreRecords(GameType type, int32_t score) {
  UpdateMinMaxRecord(score, {GetGameTypeStatKey(type, STAT_GAME_HIGH_SCORE)});
  UpdateAverageRecord(score, {GetGameTypeStatKey(type, STAT_GAME_AVERAGE_SCORE)});
}

void Statistics_Roll_Mere::UpdateGameWonStatistics() {
  UpdateWinRecords(ActiveStatisticsGameType());
}

// Takes the type from the passed state, not from the active game, so it does not depend on the
// driver. Without a state nothing is counted, not even the total of wins.
void Statistics_Roll_Mere::UpdateGameWonStatistics(const Data_Roll_Mere_Game_Won& data) {
  if (data.gameState == nullptr) return;
  const GameType type = data.gameState->gameType;
  UpdateWinRecords(type);
  if (data.numHintsUsed == 0)
    UpdateCumulativeRecord(1, {GetGameTypeStatKey(type, STAT_WINS_NO_HINT)});
  // Goes on to the overload with a state, which counts the completion and the score, so a caller
  // of this method need not report them again.
  UpdateGameCompleteStatistics(*data.gameState);
}

// Works from the driver: raises the plain per-type completion counter, records the score, then
// books a win or a loss. The overload with a state raises the STAT_GAMES_COMPLETED record instead
// and books neither.
void Statistics_Roll_Mere::UpdateGameCompleteStatistics() {
  Port_Roll_Mere_Game_Logic* driver = Port_Roll_Mere_Game_Logic::current();
  State_Roll_Mere_Game* state = driver != nullptr ? driver->activeGameState() : nullptr;
  const GameType type = state != nullptr ? state->gameType : GameType::Standard;
  if (type == GameType::Plus) numPlusGamesCompleted += 1;
  if (type == GameType::Standard) numStandardGamesCompleted += 1;
  // A non-null state implies a driver, so the call through driver is valid here. A game for which
  // that call returns true leaves the high score and average alone, but still counts as completed
  // and as a win or loss.
  if (state != nullptr && state->humanGameModel() != nullptr &&
      !driver->IsDebugWinOrLoseAndUpdate()) {
    UpdateScoreRecords(type, Scoring_Roll_Mere::GetTotalScore(state->humanGameModel()));
  }
  // Without a driver there is no winner to ask for, and the loss branch runs with the Standard
  // type.
  if (driver != nullptr && driver->IsPlayerWinner()) {
    UpdateGameWonStatistics();
  } else {
    UpdateGameLostStatistics();
  }
}

void Statistics_Roll_Mere::UpdateGameCompleteStatistics(const State_Roll_Mere_Game& gameState) {
  const GameType type = gameState.gameType;
  UpdateCumulativeRecord(1, {GetGameTypeStatKey(type, STAT_GAMES_COMPLETED)});
  // Without a human model the completion still counts, but no score enters the records; a 0 would
  // pull the average down.
  if (gameState.humanGameModel() != nullptr) {
    UpdateScoreRecords(type, Scoring_Roll_Mere::GetTotalScore(gameState.humanGameModel()));
  }
}

// This and the integer getters below go through IntValue, so they share its 0 for a missing
// record.
int32_t Statistics_Roll_Mere::GetCurrentWinStreakByGameType(GameType type) const {
  return IntValue(type, STAT_CURRENT_WIN_STREAK);
}
int32_t Statistics_Roll_Mere::GetLongestWinStreakByGameType(GameType type) const {
  return IntValue(type, STAT_LONGEST_WIN_STREAK);
}
int32_t Statistics_Roll_Mere::GetNumberOfGamesCompletedByGameType(GameType type) const {
  return IntValue(type, STAT_GAMES_COMPLETED);
}
int32_t Statistics_Roll_Mere::GetNumberOfGamesWonNoHintByGameType(GameType type) const {
  return IntValue(type, STAT_WINS_NO_HINT);
}
int32_t Statistics_Roll_Mere::GetNumberOfCumulativeQuintzosByGameType(GameType type) const {
  return IntValue(type, STAT_QUINTZO_COUNT);
}
int32_t Statistics_Roll_Mere::GetNumberOfCumulativeUpperBonusesByGameType(GameType type) const {
  return IntValue(type, STAT_UPPER_BONUS_COUNT);
}
int32_t Statistics_Roll_Mere::GetTotalWinsByGameType(GameType type) const {
  return IntValue(type, STAT_WINS);
}
int32_t Statistics_Roll_Mere::GetTotalLossesByGameType(GameType type) const {
  return IntValue(type, STAT_LOSES);
}
int32_t Statistics_Roll_Mere::GetGamesDealtByGameType(GameType type) const {
  return IntValue(type, STAT_GAMES_DEALT);
}
int32_t Statistics_Roll_Mere::GetHighScoreByGameType(GameType type) const {
  return IntValue(type, STAT_GAME_HIGH_SCORE);
}
// Returns the record itself, null if there is none. It belongs to this object and must not be kept
// beyond it.
const KVXAverageRecord* Statistics_Roll_Mere::GetAverageScoreByGameType(GameType type) const {
  return GetRecord<KVXAverageRecord>(GetGameTypeStatKey(type, STAT_GAME_AVERAGE_SCORE));
}

std::string Statistics_Roll_Mere::GetGameTypeLocKey(GameType type) {
  switch (type) {
    case GameType::Standard:
      return "ROLLMERE_STANDARD_GAME_NAME";
    case GameType::Plus:
      return "ROLLMERE_PLUS_GAME_NAME";
  }
  // Reached only by a number that is no enumerator, such as one cast from an integer; the caller
  // then gets the invalid key, not an empty one.
  KVX::KVXLogger::LogErrorFormat("Invalid game type: {0}", static_cast<int32_t>(type));
  return std::string(INVALID_KEY);
}

// Many closures below capture this, so the entries must not be used after the statistics object is
// gone, for instance after a static reset. Values are computed when a row is shown and labels when
// the list is built.
ZVM::Shell::ListViewEntries Statistics_Roll_Mere::GetListViewEntriesForStatisticsMenu() {
  using namespace ZVM::Shell;
  ListViewEntries entries;
  entries.push_back(std::make_unique<Stat_ZVM_List_View_Entry_Model>(
      "LeaguesHighestRating", MenuText("ROLLMERE_STATISTICS_LEAGUES_HIGHEST_RATING"),
      [](const rt::Culture& culture) {
        Manager_Roll_Mere_Leagues* leagues = Manager_Roll_Mere_Leagues::gameInstance();
        // Without a league manager the tier name is left empty and the row reads " (0)"; with a
        // rating of 1500 it is the tier name followed by (1,500) in an English culture.
        if (leagues == nullptr) return " (" + Number(0, culture) + ")";
        return leagues->GetPlayerHighestEarnedTierName() + " (" +
               Number(leagues->humanPlayerHighestRatingEarned, culture) + ")";
      }));

  const std::string gameText = MenuText("ROLLMERE_STATISTICS_GAME");
  for (GameType type : {GameType::Standard, GameType::Plus}) {
    const std::string typeName = rt::ToString(type);
    const bool plus = type == GameType::Plus;
    // Both game-type headers start from and write the same flag, so the one changed last decides
    // how both open when the menu is next built.
    entries.push_back(std::make_unique<Header_ZVM_List_View_Entry_Model>(
        "Header_" + typeName, MenuText(GetGameTypeLocKey(type)), isDrawGameModeHeaderCollapsed,
        [this](bool collapsed) { isDrawGameModeHeaderCollapsed = collapsed; }));
    // Captures by reference, which holds because it is called only within this loop pass. The type
    // name appended to the id keeps the Standard and Plus rows apart.
    auto stat = [&](std::string id, std::string text,
                    std::function<std::string(const rt::Culture&)> value) {
      entries.push_back(std::make_unique<Stat_ZVM_List_View_Entry_Model>(
          id + "_" + typeName, std::move(text), std::move(value)));
    };
    // The inner closure runs later and keeps name as a view, so only names with static storage may
    // be passed, such as the STAT constants; a view of a temporary string would dangle.
    auto record = [this, type](std::string_view name) {
      return [this, type, name](const rt::Culture& culture) {
        return Number(IntValue(type, name), culture);
      };
    };
    stat("Wins", MenuText("ZVM_GAMES_WON"), [this, type](const rt::Culture&) {
      const int32_t wins = GetTotalWinsByGameType(type);
      // The percentage is taken of wins plus losses, not of games dealt, so unfinished games do
      // not lower it: 3 wins and 1 loss give a fraction of 0.75.
      return FormatStatValueStringWithPercent(wins, wins + GetTotalLossesByGameType(type));
    });
    stat("Lost", MenuText("ZVM_GAMES_LOST"), record(STAT_LOSES));
    stat("GameHighScore",
         rt::Format(MenuText("ROLLMERE_STATISTICS_HIGH_SCORE_FOR_GAME_OR_ROUND"), gameText),
         record(STAT_GAME_HIGH_SCORE));
    stat("GameAverageScore",
         rt::Format(MenuText("ROLLMERE_STATISTICS_AVERAGE_FOR_GAME_OR_ROUND"), gameText),
         [this, type](const rt::Culture& culture) {
           const KVXAverageRecord* average = GetAverageScoreByGameType(type);
           // The average is shown as a whole number, and as 0 when there is no record.
           return Number(average != nullptr ? average->intValue() : 0, culture);
         });
    stat("CurrentWinStreak", MenuText("ZVM_CURRENT_WINNING_STREAK"),
         record(STAT_CURRENT_WIN_STREAK));
    stat("LongestWinStreak", MenuText("ZVM_LONGEST_WINNING_STREAK"),
         record(STAT_LONGEST_WIN_STREAK));
    // Only the label depends on the type here and in the next row; the stat read is the same.
    stat("UpperBonus",
         MenuText(plus ? "ROLLMERE_STATISTICS_PLUS_UPPER_BONUS_COUNT"
                       : "ROLLMERE_STATISTICS_UPPER_BONUS_COUNT"),
         record(STAT_UPPER_BONUS_COUNT));
    stat("Quintzo",
         MenuText(plus ? "ROLLMERE_STATISTICS_QUINTZO_COUNT"
                       : "ROLLMERE_STATISTICS_QUINTZO_COUNT_CLASSIC"),
         record(STAT_QUINTZO_COUNT));
  }

  // The levelling rows belong to the player and not to a game type, so they stand after the loop
  // and are added once.
  entries.push_back(std::make_unique<Header_ZVM_List_View_Entry_Model>(
      "LEVELING", MenuText("ZVM_LEVELING"), isLevelsHeaderCollapsed,
      [this](bool collapsed) { isLevelsHeaderCollapsed = collapsed; }));
  using ZVM::Progression::Manager_ZVM_Progression;
  entries.push_back(ProgressionStat(
      "LEVEL", "ZVM_LEVEL", [](const Manager_ZVM_Progression& p) { return p.playerLevel; }));
  entries.push_back(
      ProgressionStat("TOTAL_XP", "ZVM_TOTAL_XP",
                      [](const Manager_ZVM_Progression& p) { return p.GetTotalPlayerExp(); }));
  entries.push_back(ProgressionStat("XP_TO_NEXT_LEVEL", "ZVM_XP_TO_NEXT_LEVEL",
                                    [](const Manager_ZVM_Progression& p) {
                                      return p.GetRemainingExpThresholdForNextPlayerLevel();
                                    }));
  return entries;
}

std::string Statistics_Roll_Mere::FormatStatValueStringWithPercent(int32_t value,
                                                                   int32_t denominator) {
  // A value above its denominator is logged but still formatted: 5 of 4 gives a fraction of 1.25.
  if (denominator < value) {
    KVX::KVXLogger::LogError(
        "[Statistics] Percent formatted stat value greater than denominator. Are both stats being "
        "updated correctly?");
  }
  const auto culture = KVX::Localization::KVXLocalization::currentCulture();
  // The zero case is split off because 0 divided by 0 in floating point is not a number; a player
  // without wins or losses gets 0.
  const float fraction =
      denominator == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(denominator);
  return rt::ToString(value, "N0", *culture) + " (" +
         KVX::Localization::KVXLocalization::ToPercent(fraction, 0) + ")";
}

// The base class writes the records, and this method adds the plain counters and header flags. A
// parked restore link is not written, so it lasts only for the run.
void Statistics_Roll_Mere::SaveMyData(KVX::KVXIStorageWriter* writer) {
  KVXStatistics::SaveMyData(writer);
  writer->SetInt(StatisticsKey(KEY_GAMES_DEALT_EVER), numGamesEverDealt);
  writer->SetInt(StatisticsKey(KEY_PLUS_GAMES_DEALT_EVER), numPlusGamesEverDealt);
  writer->SetInt(StatisticsKey(KEY_STANDARD_GAMES_DEALT_EVER), numStandardGamesEverDealt);
  writer->SetInt(StatisticsKey(KEY_WINS_EVER), numGamesEverWon);
  writer->SetInt(StatisticsKey(KEY_STANDARD_GAMES_COMPLETED), numStandardGamesCompleted);
  writer->SetInt(StatisticsKey(KEY_PLUS_GAMES_COMPLETED), numPlusGamesCompleted);
  writer->SetBool(StatisticsKey(KEY_HEADER_DRAW_COLLAPSED), isDrawGameModeHeaderCollapsed);
  writer->SetBool(StatisticsKey(KEY_HEADER_LEAGUES_COLLAPSED), isLeaguesHeaderCollapsed);
  writer->SetBool(StatisticsKey(KEY_HEADER_LEVELS_COLLAPSED), isLevelsHeaderCollapsed);
}

void Statistics_Roll_Mere::LoadMyData(KVX::KVXIStorageReader* reader) {
  // The steps depend on their order: records, counters, repair of the counters, and the parked
  // restore last, since loading afterwards would overwrite the count it sets.
  KVXStatistics::LoadMyData(reader);
  numGamesEverDealt = reader->GetInt(StatisticsKey(KEY_GAMES_DEALT_EVER), 0);
  numPlusGamesEverDealt = reader->GetInt(StatisticsKey(KEY_PLUS_GAMES_DEALT_EVER), 0);
  numStandardGamesEverDealt = reader->GetInt(StatisticsKey(KEY_STANDARD_GAMES_DEALT_EVER), 0);
  numGamesEverWon = reader->GetInt(StatisticsKey(KEY_WINS_EVER), 0);
  numStandardGamesCompleted = reader->GetInt(StatisticsKey(KEY_STANDARD_GAMES_COMPLETED), 0);
  numPlusGamesCompleted = reader->GetInt(StatisticsKey(KEY_PLUS_GAMES_COMPLETED), 0);
  isDrawGameModeHeaderCollapsed = reader->GetBool(StatisticsKey(KEY_HEADER_DRAW_COLLAPSED), false);
  isLeaguesHeaderCollapsed = reader->GetBool(StatisticsKey(KEY_HEADER_LEAGUES_COLLAPSED), false);
  isLevelsHeaderCollapsed = reader->GetBool(StatisticsKey(KEY_HEADER_LEVELS_COLLAPSED), false);
  // Keeps the total at least as large as both types together by lowering Standard. A total of 10
  // with 8 Standard and 4 Plus gives 6 Standard; a total of 3 with 4 Plus gives 0.
  if (numGamesEverDealt < numStandardGamesEverDealt + numPlusGamesEverDealt) {
    // A stored total below the Plus count would make the Standard count negative.
    numStandardGamesEverDealt = std::max(0, numGamesEverDealt - numPlusGamesEverDealt);
  }
  // From here on AttemptRestoreFromUrl applies a link at once and no longer parks it.
  hasBeenLoaded = true;
  if (!wheelProgressRestoreCode.empty() && !wheelProgressRestoreHash.empty()) {
    const std::string code = std::move(wheelProgressRestoreCode);
    const std::string hash = std::move(wheelProgressRestoreHash);
    // A moved-from string has an unspecified value, so both members are cleared explicitly;
    // otherwise a second load might apply the same link again.
    wheelProgressRestoreCode.clear();
    wheelProgressRestoreHash.clear();
    AttemptProgressionRestore(code, hash);
  }
}

void Statistics_Roll_Mere::AttemptRestoreFromUrl(const std::string& launchUrl) {
  const rt::NStr level =
      KVX::KVXUtil::GetUrlParamByName(std::string(RESTORE_LEVEL_PARAM), launchUrl);
  const rt::NStr hash = KVX::KVXUtil::GetUrlParamByName(std::string(RESTORE_HASH_PARAM), launchUrl);
  // A URL without both parameters, or with an empty one, is an ordinary launch and is left without
  // a log entry.
  if (level.IsNull() || hash.IsNull() || level.Value().empty() || hash.Value().empty()) return;
  if (hasBeenLoaded) {
    AttemptProgressionRestore(level.Value(), hash.Value());
  } else {
    // Parked because LoadMyData would overwrite the restored count. A second link before the load
    // replaces the first.
    wheelProgressRestoreCode = level.Value();
    wheelProgressRestoreHash = hash.Value();
  }
}

// The hash covers the level text exactly as received, followed by the salt, so "7" and "07" need
// different hashes though both parse to 7. The comparison is exact, including letter case.
void Statistics_Roll_Mere::AttemptProgressionRestore(const std::string& levelText,
                                                     const std::string& hashText) {
  // Without a configured salt no hash can be right.
  const bool matches = g_statistics_salt.has_value() &&
                       KVX::KVXUtil::CalcMD5(levelText + *g_statistics_salt) == hashText;
  if (!matches) {
    KVX::KVXLogger::LogErrorFormat(
        "Progression restore hash code does not match. Restore level = {0}, restore hash = {1}.",
        levelText, hashText);
    return;
  }
  int32_t level = -1;
  // Sets -1 again on failure, so that whatever the parser left in level cannot pass the range test
  // below.
  if (!rt::TryParse(levelText, rt::NumberStyles::Integer, rt::Culture::Invariant(), level))
    level = -1;
  if (level > 0) {
    // Replaces the count and does not add to it: a level of 12 makes it 12, whatever it was
    // before.
    numPlusGamesCompleted = level;
    // Saves at once so the restored count does not wait for the next regular save; without an app
    // manager it stays in memory until one happens.
    if (auto* app = KVX::KVXAppManager::instance().Get())
      app->SaveApplicationState(true, false, false);
  } else {
    KVX::KVXLogger::LogErrorFormat(
        "Progression restore level is out of range. Restore level = {0}.", levelText);
  }
}

}  // namespace Rollmere
