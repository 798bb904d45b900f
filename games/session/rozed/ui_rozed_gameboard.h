// The full-screen view of one Rozed game. It mirrors the rules' per-step summary (the game
// cache) into the clock, the score and the bingo button, shows the rules' events as they
// arrive through the game's event router, turns the player's actions into game logs for the
// driver's log gate, and closes the game: once the rules end and the queued presentation has
// played out it stops its sounds and its settings popup, hands the end to the driver, waits
// for the end-of-game advertisement and opens the result popup, which the game-end answer's
// records then fill in.
//
// The board may be closed (and destroyed) by anything it calls out to; its routines belong to
// it and end with it, and it touches nothing of itself after a call-out that may close it.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/runtime/life_token.h"
#include "engine/tasks/cancellation_token_source.h"
#include "foundation/ui/ui_base.h"
#include "foundation/util/queue_acting.h"
#include "games/session/rozed/controller_sound.h"
#include "games/session/rozed/game_base.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/ui_item.h"
#include "games/session/rozed/ui_notice.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_choice_ball.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "games/session/rozed/ui_time.h"
#include "games/session/rozed/unit_ui_ball.h"
#include "games/session/rozed/unit_ui_history.h"
#include "games/session/rozed/wild_ui_skill.h"
#include "games/session/widgets/game_widgets.h"

namespace eng {
class Image;
class Label;
class LayoutRect;
class SceneObject;
class Slider;
}  // namespace eng

namespace Corvel::GameLogic {
class Router_Game_Event;
namespace Rozed {
struct GameCache;
class IGameVariables;
struct OnNotice;
struct Score_On_Change;
struct Board_On_Init;
struct OnRozed;
struct House_On_Full;
struct OnUseItem;
struct Operation_On_Begin;
struct Operation_On_End;
struct OnGenRozedBall;
struct Energy_On_Change;
struct OnMarking;
struct OnMissing;
struct Pause_On_Game;
}  // namespace Rozed
}  // namespace Corvel::GameLogic

namespace Corvel::Data {
class TextBlink;
}

namespace Corvel::Game {
struct Info_World_Record;
struct Info_Personal_Record;
}  // namespace Corvel::Game

namespace Corvel::Game::Rozed::UI {

class Progress_UI_Ball;
class UI_Rozed_Gameboard_Bottom;
class UI_Rozed_Gameboard_Effects;
class UI_Rozed_ItemGuide;

class UI_Rozed_Gameboard : public UIBase,
                           public App::UI_Rozed_RozedButton::IListener,
                           public UI_Rozed_Result_PopUp::IListener,
                           public UI_Item::IListener,
                           public UI_Rozed_Board::IListener,
                           public UI_Rozed_ChoiceBall::IListener,
                           public MatchGame::IPauseListener {
 public:
  static constexpr const char* Version = "Version";
  static constexpr const char* RozedTileAnim = "RozedTileAnim";
  static constexpr const char* RozedEnergyAnim = "RozedEnergyAnim";
  static constexpr const char* PrefabPath =
      "Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Rozed_Gameboard";
  // The countdown voices, in the order they play.
  static constexpr const char* CountdownVoices[] = {"V_ROZED_COUNT_3", "V_ROZED_COUNT_2",
                                                    "V_ROZED_COUNT_1", "V_ROZED_GO"};

  // Layout references.
  std::string RozedGameResultPrefab;
  eng::ObjPtr<Data::TextBlink> TextBlink;
  eng::ObjPtr<eng::Label> TimeText, ScoreText, SkillScoreText;
  eng::ObjPtr<eng::Slider> SkillScoreSlider;
  eng::ObjPtr<eng::SceneObject> Intro, SkillWild;
  // The free-daub countdown badge, fed with the game cache and the presentation queue.
  eng::ObjPtr<::Corvel::Game::Rozed::Wild_UI_Skill> Wild_UI_Skill;
  // The tutorial's highlight of the card's corners; hidden until the tutorial asks for it.
  eng::ObjPtr<eng::SceneObject> FocusGroup;
  // The timed presentations beside the board (pattern sweep, effects, bingo and full-house
  // steps, energy gauge, clock vibrations).
  eng::ObjPtr<UI::UI_Rozed_Gameboard_Effects> Effects;
  // The guidance over the item slots.
  eng::ObjPtr<UI::UI_Rozed_ItemGuide> UIBottomItemGuide;
  std::vector<eng::ObjPtr<eng::SceneObject>> SkillTime, SkillScore, HideOnReplay, ShowWhenTutorial;
  eng::ObjPtr<App::UI_Rozed_RozedButton> RozedButton;
  std::string NoticePrefab, ItemPrefab, UITimePrefab;
  eng::ObjPtr<eng::SceneObject> NoticeRoot, TimeRoot, TransformBottm, RozedBallRootPickABall;
  std::vector<eng::ObjPtr<eng::SceneObject>> ItemSlot, HideWhenChoice, HideWhenFreeDaub;
  eng::ObjPtr<eng::SceneObject> WithDrawPanel;
  eng::ObjPtr<eng::Image> WithDrawBannerIcon;
  eng::ObjPtr<UI::Progress_UI_Ball> Progress_UI_Ball;
  eng::ObjPtr<UI::UI_Rozed_Gameboard_Bottom> UI_Rozed_Gameboard_Bottom;

  // Laid out at once when the board is set up, before its first frame.
  std::vector<eng::ObjPtr<eng::LayoutRect>> RebuildLayoutTransforms;
  // The card: the cell asset and one container per column (cell i under entry i / 5).
  std::string RozedTilePrefab;
  std::vector<eng::ObjPtr<eng::SceneObject>> RozedTileRoot;
  // The called balls: their asset, their row and the single chosen ball's place.
  std::string RozedBallPrefab, RozedBallFxPrefab;
  eng::ObjPtr<eng::SceneObject> RozedBallRoot, RozedBallFxRoot;
  // The 75 numbers' history panel, and the score popups at the top and on the board.
  std::string RozedHistoryPrefab, ScorePrefab, BoardScorePrefab, ChoiceBallPrefab;
  // The item tooltip a league-tutorial match pauses on; closing it ends the pause.
  std::string ItemGuidePopup;
  eng::ObjPtr<eng::SceneObject> HistoryRoot, ScoreRoot;

  bool IsBackButton() const override { return true; }
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  bool OnBackButton() override;

  // Wiring by the driver.
  void SetEventRouter(const std::shared_ptr<GameLogic::Router_Game_Event>& router);
  void SetGameCache(std::shared_ptr<GameLogic::Rozed::GameCache> cache);
  void SetGameLogInput(std::weak_ptr<ILogInput> input) { _gameLogInput = std::move(input); }
  void SetEndCallback(std::function<void(bool)> callback) { _endCallback = std::move(callback); }

  // Every frame from the driver: the music, on the first call only.
  void OnStart();
  void StartCountdown();
  bool IsCountdownStarted() const { return _isCountdownStarted; }
  void OnReadyUpdateGame() { isReady = true; }
  // The pause listener: immediate presentation and silent sounds while paused.
  void OnEvent(bool isPaused) override;
  // The game-end answer's records, shown in the result popup once it is open.
  void ShowRecordScore(const std::optional<Info_World_Record>& world,
                       const std::optional<Info_Personal_Record>& personal);
  bool ShowWorldRecord() const { return !_isReplay && !_isTutorial && !_isTutorialLeague; }
  bool ShowPersonalRecored() const { return true; }

  // The bingo button.
  void OnClick(App::UI_Rozed_RozedButton* button) override;
  // A tap on a card cell: a daub log for a cell not yet marked.
  void OnClick(UI_Rozed_Board* cell) override;
  // The cell at a board index, and the cell of a number; null when none.
  UI_Rozed_Board* Cell(int32_t index) const;
  UI_Rozed_Board* CellOf(int32_t number) const;
  // The balls on screen, oldest first: the called row and the chosen ball.
  std::vector<Unit_UI_Ball*> Balls() const;
  std::vector<Unit_UI_Ball*> PickedBalls() const;
  // The choice window: a picked number becomes a pick log; the back key may close it outside
  // the tutorial.
  void OnClick(int number) override;
  bool CanBackButton() override { return !_isTutorial; }
  UI_Rozed_ChoiceBall* ChoiceBall() const { return _UI_Rozed_ChoiceBall.Get(); }
  void ReleaseChoiceBall();
  // The ball gauge follows the newest ball's time left.
  void UpdateProgressBall();
  // The items.
  void OnClick(UI_Item* item) override;
  void OnEndAnim(int32_t slotIndex) override;
  UI_Item* ItemIn(int32_t slotIndex) const;
  // The settings button (and the back key once the clock runs): the settings popup, whose
  // how-to-play row opens the game guide and whose end row ends the game.
  void OnClickSettingButton();
  void ShowHowToPlay();
  // Outside the tutorial: shows or hides the history panel.
  void OnClickHistory();
  Unit_UI_History* History(int32_t number) const;
  // The start panel's button: hides the panel and starts the tutorial.
  void SetWithDrawPanel();
  // Starts the board's tutorial through the tutorial manager.
  void StartTutorial();
  // Tutorial hooks.
  void SetTutorialDim();
  void FocusCorner();
  void SetItemLock() { _isItemLock = true; }
  void ReleaseItemLock() { _isItemLock = false; }
  void SetNormalGauge();
  void SetNormalSlot();
  // The result popup's OK.
  void OnClickOK() override;
  // The settings popup's end-game row.
  void EndNow();
  void EndGameTutorial(bool isSkip);

  // Clock.
  void SetTimes();
  void SetTime(int32_t seconds);
  void PlayTimerAction(int32_t seconds);
  void PlaySoundTimeLimit(int32_t seconds);
  void StopTimeLimit();
  void SetMusicPitch(float pitch);
  UI_Time* CreateTimeRemain(UI_Time::RemainType type);
  UI_Notice* CreateNotice(GameLogic::Rozed::OnNotice::Type type);
  UI_Item* CreateItem(const GameLogic::Rozed::OnGenItem& item);
  void PlayItemSound(const GameLogic::Rozed::OnUseItem& e);
  void PlayHaptic(std::string_view key);
  // The double-score countdown vibrates once as it shows each of 3, 2 and 1 seconds, unless a
  // free daub or a chosen ball runs.
  void PlayBonusScoreVib(int32_t seconds);
  // The views that follow a waiting chosen ball or a running free daub.
  void UpdateUI();
  // End of the game.
  void UpdateEndGame();
  void OnEndGame(bool isTutorialSkip);
  void StopSounds();
  void RemovePopup();

  // Set by the match driver when its clock starts.
  bool isReady = false;

  const std::shared_ptr<GameLogic::Rozed::GameCache>& GameCache() const { return _gameCache; }
  Util::Queue_Acting& ActingQueue() { return _actingQueue; }
  Controller_Sound& SoundController() { return _soundController; }
  UI_Rozed_Result_PopUp* ResultPopup() const { return _resultPopup.Get(); }
  UIBase* SettingPopup() const { return _settingPopup.Get(); }
  void SetSettingPopup(UIBase* popup) { _settingPopup = popup; }
  int32_t MiscRandValue() const { return _miscRandValue; }
  bool IsShowResult() const { return _isShowResult; }
  bool IsTimeLimitSoundHeld() const { return _timeLimitSound != nullptr; }
  const std::shared_ptr<UIKit::Player_Sound>& BgmPlayer() const { return _bgmPlayer; }
  // The pitch the music is asked to play at.
  float MusicPitch() const { return _musicPitch; }
  // The clock warnings made so far (30 s, then 10 s ...), by their remaining seconds.
  const std::vector<int32_t>& TimeWarnings() const { return _timeWarnings; }

 private:
  void AddLog(std::shared_ptr<Log> log);
  void SetRozedButton();
  void UpdateRozedState();
  void UpdateSkillScore();
  void OnScore(const GameLogic::Rozed::Score_On_Change& e);
  void ShowScorePopup(const std::string& asset, eng::SceneObject* parent,
                      const eng::Vector3* position, int32_t score);
  void OnInit(const GameLogic::Rozed::Board_On_Init& e);
  void OnNoticeEvent(const GameLogic::Rozed::OnNotice& e);
  void OnRozedEvent(const GameLogic::Rozed::OnRozed& e);
  void OnFullHouse(const GameLogic::Rozed::House_On_Full& e);
  void OnEnergy(const GameLogic::Rozed::Energy_On_Change& e);
  void OnOperation(int32_t itemType);
  void OnGenItemEvent(const GameLogic::Rozed::OnGenItem& e);
  void OnGenBall(const GameLogic::Rozed::OnGenRozedBall& e);
  void GenBall(std::vector<eng::ObjPtr<Unit_UI_Ball>>& list,
               const eng::ObjPtr<eng::SceneObject>& root, int32_t room, int32_t number);
  void OnMarkingEvent(const GameLogic::Rozed::OnMarking& e);
  void OnMissingEvent(const GameLogic::Rozed::OnMissing& e);
  void OnUseItemEvent(const GameLogic::Rozed::OnUseItem& e);
  void OnPauseEvent(const GameLogic::Rozed::Pause_On_Game& e);
  eng::task::Task<void> ShowGameResult();
  eng::task::Task<void> WaitAndShowRecords(std::optional<Info_World_Record> world,
                                           std::optional<Info_Personal_Record> personal);

  Util::Queue_Acting _actingQueue;
  std::shared_ptr<GameLogic::Rozed::GameCache> _gameCache;
  std::weak_ptr<ILogInput> _gameLogInput;
  std::shared_ptr<GameLogic::Rozed::IGameVariables> _gameVariables;
  std::function<void(bool)> _endCallback;
  eng::ObjPtr<UIBase> _settingPopup;
  eng::ObjPtr<UI_Rozed_Result_PopUp> _resultPopup;
  bool _canRozed = false;
  bool _isShowResult = false;
  bool _isTutorial = false;
  bool _isTutorialLeague = false;
  bool _isReplay = false;
  bool _isCountdownStarted = false;
  int32_t _miscRandValue = 0;
  int32_t _lastRemainSec = INT_MAX;
  int32_t _bonusTimeHapticCount = INT_MAX;
  std::shared_ptr<UIKit::Player_Sound> _bgmPlayer;
  std::shared_ptr<UIKit::Player_Sound> _timeLimitSound;
  bool _calledOnStart = false;
  float _musicPitch = 1.0f;
  eng::task::CancellationTokenSource _recordCancellationTokenSource;
  Controller_Sound _soundController;
  std::vector<int32_t> _timeWarnings;
  std::map<int32_t, eng::ObjPtr<UI_Item>> _rozedItemContainer;
  std::vector<eng::ObjPtr<UI_Rozed_Board>> _rozedTileList;
  std::vector<eng::ObjPtr<Unit_UI_Ball>> _rozedBallList, _rozedPickBallList;
  std::vector<eng::ObjPtr<Unit_UI_History>> _historyList;
  eng::ObjPtr<UI_Rozed_ChoiceBall> _UI_Rozed_ChoiceBall;
  bool _isItemLock = false;
  rt::LifeToken _life;
};

}  // namespace Corvel::Game::Rozed::UI
