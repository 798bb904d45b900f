// The testers' options object of the debug options console: server override, test seed,
// game code, replays, fake notices and multi-round events, the custom vibration pattern,
// clock offset and restarts. Its members are listed in the console by category, label and
// order; every option setter reports its change to the console.
//
// Only builds outside the live environment carry it: OnStartup does nothing in a live
// build, so the readers (ForcedServer, TestGameSeedInForce, the server clock's offset) keep
// their defaults there: no server override, seed 0, no clock offset.
//
// Replay codes are Base64 of the game-data record; the game sessions decode and start them
// through DebugReplayPorts. The replay storage host is a build setting (ReplayStorageHost).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/tasks/task.h"
#include "foundation/core/util.h"
#include "net/protocol/event_records.h"

namespace eng {
class IHttpClient;
namespace sdk {
class DebugConsole;
class OptionContainer;
}  // namespace sdk
}  // namespace eng

namespace Corvel::Data {
class Container_Lobby_Event_Mission_Info;
}

namespace Corvel::App {

// What the options ask of the game sessions, the lobby and the platform services.
struct DebugReplayPorts {
  // Decodes the game-data record from its MessagePack bytes and starts its replay; throws
  // on bytes that are not such a record.
  std::function<void(std::span<const uint8_t> gameData)> startReplay;
  // The MessagePack bytes of the last game's data, or empty.
  std::function<std::vector<uint8_t>()> lastGameData;
  // The current game's upper-case game code and the game module's version; empty without
  // a game implementation.
  std::function<std::optional<std::pair<std::string, int32_t>>()> currentModule;
  std::function<void(std::string)> setClipboard;
  std::function<std::string()> getClipboard;
  // The lobby events' container, and the lobby event gauge's calls.
  std::function<Data::Container_Lobby_Event_Mission_Info*()> lobbyEventMissions;
  std::function<void(int32_t eventIndex, const std::string& resourceName)> forceRemoveGauge;
  std::function<void(int32_t currentValue)> forceRefreshLobbyEvents;
  // The mission the lobby event gauge shows, or none.
  std::function<std::optional<Shared::Mission_Event>()> gaugeMission;

  static DebugReplayPorts& Current();
  // Fills the empty game-session ports from the game context: a replay start decodes the
  // record with the wire codec's bounded decoder and hands it to StartReplay; the last
  // game's data is the context's end data, else the running implementation's; the module
  // is the running implementation's, named by the client's game type.
  static void LinkGameSession();
  // Fills the empty lobby and platform ports: the clipboard is the system's, the missions are
  // the client data's, the gauge calls and the shown mission the lobby event manager's.
  static void LinkLobby();
};

class SROptions {
 public:
  // One step of the custom vibration pattern and its option group in the console.
  struct Time_Vibration {
    int32_t index = 0;
    float time = 0;
    float amplitude = 0;
    std::shared_ptr<eng::sdk::OptionContainer> _OptionContainer;
  };

  SROptions();
  ~SROptions();
  SROptions(const SROptions&) = delete;
  SROptions& operator=(const SROptions&) = delete;

  // The instance once OnStartup has made it; null before and in live builds.
  static SROptions* Current();
  // Makes the instance, adds it to the console and serves the network settings' server
  // override, once; nothing in a live build.
  static void OnStartup(
      ::Util::Runtime::Util::eBuildType build = ::Util::Runtime::Util::GetEnumBuildType());
  // Takes the options out of the console and the network settings and ends the instance
  // (the end of the process); safe from inside the options' own change notices.
  static void OnShutdown();
  // Registers OnStartup to run after the first scene has loaded.
  static void RegisterStartup(
      ::Util::Runtime::Util::eBuildType build = ::Util::Runtime::Util::GetEnumBuildType());
  // The seed the game start uses: TestGameSeed of the instance, 0 without one.
  static int32_t TestGameSeedInForce();
  // The replay storage host of this build ("https://host[:port]").
  static std::string& ReplayStorageHost();
  static void SetHttpClient(std::shared_ptr<eng::IHttpClient> client);

  // Change notices: the sender and the option's name.
  rt::Event<SROptions*, std::string> PropertyChanged;
  void OnPropertyChanged(const std::string& name);

  // SERVER
  bool ForcedConnection();
  void SetForcedConnection(bool value);
  std::string ServerIP();
  void SetServerIP(std::string_view value);
  int32_t ServerPort();
  void SetServerPort(int32_t value);
  // SOLITAIRE
  int32_t TestGameSeed() const { return _gameSeed; }
  void SetTestGameSeed(int32_t value);
  // ELO
  void SetGameCode();
  std::string GameTypeStr() const { return gameTypeTemp; }
  void SetGameTypeStr(std::string value) { gameTypeTemp = std::move(value); }
  std::string GameCodeStr() const;
  void SetGameCodeStr(std::string value);
  // Utilities
  void ClearPlayerPrefs();
  const std::string& PushToken() const { return _PushToken; }
  void SetPushToken(std::string value);
  // PushToken becomes the notification plug-in's current token.
  void CurrentPushToken();
  bool AllowLocationCheck() const;
  void SetAllowLocationCheck(bool value);
  // Replay
  void CopyGameDataToClipboard();
  void ReplayFromClipboard();
  const std::string& Code() const { return _replayCode; }
  void SetCode(std::string value);
  void Replay();
  void Clear();
  eng::task::Task<void> ReplayFromS3();
  // The replay of id Code as the game server keeps it.
  eng::task::Task<void> ReplayByID();
  // ELO: the user's ratings for the current game and the matched room's average.
  const std::string& UserELO() const { return _userELO; }
  const std::string& RoomELO() const { return _roomELO; }
  eng::task::Task<void> GetUserELO();
  void SetUserELO(std::string value);
  void SetRoomELO(std::string value);
  // Test Network: sends the lobby-enter request and logs its outcome.
  eng::task::Task<void> SendTestLobbyEnter();
  // The storage path of a replay id, or none for an id that cannot name one file.
  static std::optional<std::string> ReplayPath(bool failure, std::string_view gameCode,
                                               int32_t version, std::string_view id);
  // NOTICE
  int32_t NoticeID() const { return _notice_id; }
  void SetNoticeID(int32_t value);
  void ShowVictoryNotice();
  void SetGameEndNotice();
  // Braintree and Friend: kept in memory for the testers; nothing else reads them.
  bool IsProduct() const { return _IsProduct; }
  void SetIsProduct(bool value);
  int32_t FriendRoomNumberOfPlayer() const { return _friendCreateNumberOfPlayer; }
  void SetFriendRoomNumberOfPlayer(int32_t value);
  const std::string& FriendRoomJoinCode() const { return _friendJoinCode; }
  void SetFriendRoomJoinCode(std::string value);
  bool IsFriendJoin() const { return _IsFriendJoin; }
  void SetIsFriendJoin(bool value);
  // MultiEvent
  int32_t EventID() const { return _EventID; }
  void SetEventID(int32_t value);
  int32_t Round() const { return _Round; }
  void SetRound(int32_t value);
  int32_t MaxRound() const { return _MaxRound; }
  void SetMaxRound(int32_t value);
  int32_t CurrentValue() const { return _CurrentValue; }
  void SetCurrentValue(int32_t value);
  const std::string& ResourceName() const { return _ResourceName; }
  void SetResourceName(std::string value);
  bool Received() const { return _Received; }
  void SetReceived(bool value);
  void SetDummyMultiEventInfo();
  // The shown gauge's mission into EventID, ResourceName, Round, CurrentValue and MaxRound.
  void GetCurrentTabMultiEventValue();
  // ResourceName, Round, CurrentValue and Received into the held mission EventID, its gauge
  // made again and the lobby events refreshed.
  void ApplyMultiEventInfo();
  // After a touch-blocking two-second wait, the round-complete popup of the mission EventID,
  // then the collect of the rewards of its round Round.
  eng::task::Task<void> OpenCompleteRoundPopup();
  // VIP and PersonalCashback: raise their events in the lobby's event queue.
  void CashbackCollect();
  void PersonalCashbackSettings();
  void PersonalCashbackCollect();
  // VIP: the benefit and main lounge popups.
  void OnBenefit();
  void OnMain();
  // Attendance: the day turn moves to the server time now plus AddSecond.
  int32_t AddSecond() const { return _AddSecond; }
  void SetAddSecond(int32_t value);
  void ChangeResetTime();
  // 挂机奖励 (idle reward); these raise no change notice.
  int32_t DebugAFKSecond = 0;
  float DebugValue = 0;
  bool DebugAddValue = false;
  void SetDbugAFKSecond();
  void SetDebugAddValue();
  // 提现 (withdrawal cash missions)
  int32_t Gear = 0;
  int32_t MissionId = 0;
  int32_t Progress = 0;
  // A CashMissionType.
  int32_t Debug_CashMissionType = 0;
  void FinishMission();
  void UpdateMissionPorgress();
  void ClearWithdrawData();
  int32_t SetNewPlayer() const;
  void SetSetNewPlayer(int32_t value);
  void Debug_UpdateMissionProgress();
  // 联赛结算 (league settlement)
  int32_t LeagueCollectValue = 0;
  int32_t LeagueCollectCount() const;
  void SetLeagueCollectCount();
  // 联赛SpinGo: type index 1 is the two-dollar league, 2 the five-dollar one.
  int32_t LeagueSpinGoWatchCount = 0;
  int32_t LeagueSpinGoTypeIndex = 0;
  int32_t LeagueSpinGoTimer = 0;
  void SetLeagueSpinGoWatchCount();
  void SetLeagueSpinGoTimer();
  // 小游戏强弹 (mini-game forced popup)
  int32_t MiniGameBattleCount = 0;
  void SetMiniGameBattleCount();
  void OpenMiniGamePopup();
  // 小游戏观看广告记录: the mini-games' watched-ad counters (0 undersea, 1 silver turntable,
  // 2 gold turntable, 3 flip card, 4 cut fruit) and their daily reset time.
  static int32_t DebugMiniGameWatchAdCount(int game);
  static void ClearMiniGameWatchAdCount(int game);
  static void DebugClearTimer();
  // Minigame: opens the card-flip game with the prizes the game server offers.
  void LuckyCard();
  // LoadYachtMinigame / RemoveYachtMinigame: the dice game opened over the platform UI by the
  // framework's loading screen, and taken away again.
  void YachtGame();
  void RemoveYachtGame();
  // Vibration_Custom
  void AddTime();
  void RemoveTime();
  void OnPlayPresetCustom();
  void CopyCustom();
  static std::vector<Time_Vibration>& VibrationTimes();
  // 推送通知: the reminders scheduled as when the application is paused, the server clock's
  // offset in minutes, and the notification-permission reward's claim flag deleted.
  void SetDebugNotification();
  int32_t minute = 0;
  void SetDebugSetTime();
  void SetDebugDelete();
  // Test
  // The Rozed game settings' test switch (a daub of an uncalled number scores in full); false,
  // and a write ignored, while that settings asset is not available.
  bool RozedGameSettingIsTest() const;
  void SetRozedGameSettingIsTest(bool value);
  void ApplicationQuit();
  void GameRestart();
  void Relogin();
  // The fan-page bonus flow with 10 gems.
  eng::task::Task<void> TestSoundPopup();
  eng::task::Task<void> TestPopup_Recommend_Push();
  // The invitation links on the clipboard ("" while none was generated).
  void CopyInviteRewardLink();
  void CopyInviteGameLink();
  void GotoNotificationPermission();
  eng::task::Task<void> StoreReview();
  // The winners tip of the first decided room result; nothing without one.
  eng::task::Task<void> TestWinnersTipPopup();
  void Withdraw_UI_Common();
  // CurrencyTest: the collect effect's test switches, and the five currencies' collect effect
  // of CurrencyValue (truncated) as both the added and the resulting amount.
  static float& CurrencyValue();
  eng::task::Task<void> AddGem();
  eng::task::Task<void> AddCash();
  eng::task::Task<void> AddExp();
  eng::task::Task<void> AddTicket();
  eng::task::Task<void> AddVipPoint();

  // The option group the console lists for this object.
  std::shared_ptr<eng::sdk::OptionContainer> Options();

 private:
  void ReplayFromCode(const std::string& code, const char* emptyMessage);
  void AddVibrationGroup(Time_Vibration& step);

  int32_t _gameSeed = 0;
  std::string gameTypeTemp;
  std::string _userELO;
  std::string _roomELO;
  std::string _replayCode;
  std::string _PushToken;
  int32_t _notice_id = 0;
  bool _IsProduct = false;
  int32_t _friendCreateNumberOfPlayer = 0;
  std::string _friendJoinCode;
  bool _IsFriendJoin = false;
  int32_t _EventID = 199900;
  int32_t _Round = 1;
  int32_t _MaxRound = 3;
  int32_t _CurrentValue = 1;
  std::string _ResourceName = "RazoradAzara";
  bool _Received = false;
  int32_t _AddSecond = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Corvel::App
