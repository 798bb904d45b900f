// The bubble shooter's game screen: it builds the rules for a new, continued or replayed
// game, feeds them the time that passed each frame, turns a press and release into an aim
// and a shot, plays the rules' events on the board view and the shooter, sends the game end
// and runs the end with the clear and result popups.
//
// A first game of the app run shows an aim guide: a finger sweeping the aim line across the
// board until the first touch, laid out again whenever the screen size changes while the
// window is active; outside the scripted tutorial a tooltip points at the settings button's
// bubble-pattern switch. A live game's pause schedules the come-back reminder, and a continued
// game opens paused behind the continue popup.
//
// Presses and releases arrive as world points (the pointer handler converts them with the UI
// camera). Coroutines run as static functions on a liveness handle of the window, so a window
// closed or destroyed during a flight or an end sequence stops them where they are.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/life_token.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "engine/ui/pointer_event_data.h"
#include "games/rules/bubble/bubble_game.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/session/bubble/screen/ui_bubble_popups.h"
#include "games/session/common/game_records.h"
#include "games/session/game_impl/game_timers.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/ui_corvel.h"

namespace Game::Common::UI {
class Timer_UI_Remain;
}
namespace eng {
class Image;
class Label;
class SceneObject;
class Sequence;
}  // namespace eng

namespace Corvel::GameLogic {
class Router_Game_Event;
}

namespace Game::Bubble {

class BubbleMap;
class BubbleShooter;

// The window stack and the replay bar both call an OnExit: the window's close and the bar's
// exit button. These bases give them their own names.
class BubbleWindowExit : public Corvel::UIKit::UICorvel {
 public:
  void OnExit() final { OnWindowExit(); }
  virtual void OnWindowExit() = 0;

 protected:
  BubbleWindowExit() = default;
  BubbleWindowExit(const BubbleWindowExit&) = default;
};
class BubbleReplayExit : public Corvel::Game::Bar_UI_Replay_Control::IListener {
 public:
  void OnExit() final { OnExit_Replay(); }
  virtual void OnExit_Replay() = 0;
};

class UIBubbleMainGame : public eng::Cloneable<UIBubbleMainGame, BubbleWindowExit>,
                         public BubbleReplayExit,
                         public UIBubbleGameResult::IListener,
                         public eng::IPointerDownHandler,
                         public eng::IPointerUpHandler,
                         public eng::IDragHandler {
 public:
  enum class eLockType : int32_t { NONE = 0, SHOOT = 1, CHANGE = 2, SETTING = 4, EXIT = 8 };
  static constexpr const char* GAME_TIME_MIN = "GAME_TIME_MIN";
  static constexpr const char* MainMusic = "M_BUBBLE_MAIN";
  static constexpr const char* PatternTooltipKey = "Tutorial_Bubbles_00_Text";
  // The pause between two sweeps of the aim guide, in seconds.
  static constexpr float TutorialGuideRest = 3.0f;

  // What leaving the game and reloading its scene ask of the application; without an input
  // installed, the app state machine's exit and reload. Either may destroy the window.
  using GameInput = std::function<void()>;
  static void SetExitGameInput(GameInput input);
  static void SetReloadGameInput(GameInput input);

  UIBubbleMainGame() = default;
  UIBubbleMainGame(const UIBubbleMainGame& other);
  ~UIBubbleMainGame() override;

  bool IsBackButton() const override { return true; }
  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  // The window closes: the shot and replay routines stop.
  void OnWindowExit() override;

  // Touch, as world points; pointers is the number of touches down.
  void OnPointerDown(eng::Vector3 world, int pointers = 1);
  void OnPointerUp(eng::Vector3 world, int pointers = 1);
  // The pointer events of the window's own area: screen points turned into world points with
  // the canvas's event camera.
  void OnPointerDown(eng::PointerEventData& data) override;
  void OnPointerUp(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  // Where the finger is now (the frame update draws the aim toward it).
  void SetPointer(eng::Vector3 world) { _pointerWorld = world; }
  void OnBallChange();
  void SetLock(int32_t flags) { _currentLock = flags; }
  int32_t Lock() const { return _currentLock; }
  // The screen's event router, where tutorial steps wait for its events; none before the game is
  // built.
  const std::shared_ptr<Corvel::GameLogic::Router_Game_Event>& BubbleEventRouter() const {
    return _bubbleEventRouter;
  }
  // The intro panel's button in the scripted tutorial: the clock starts (the start delay runs
  // again) and the tutorial script begins.
  void SetWithDrawPanel();
  // A skipped tutorial: the game closes as an exit and its end is sent with the skip flag.
  void EndTutorial();
  // The settings button: the settings popup with the sound, music, vibration, how-to-play,
  // end-game and bubble-pattern rows; the clock runs on while it is open.
  void OnClickSound();
  void ShowHowToPlay();
  // The exit button: the OK/No box; an OK while the game is undecided ends it as an exit.
  void OnClickExit();
  // The back key opens the same box and reports itself as not handled.
  bool OnBackButton() override;
  // The OK of the exit box.
  void OnExitConfirmed();
  Corvel::UIKit::No_UI_Message_Box_2_Ok* ExitPopup() const { return onExitPopup.Get(); }

  // Records of the game-end answer: handed to the result popup when it is open, kept until it
  // opens otherwise.
  void ShowRecordScore(const std::optional<Corvel::Game::Info_World_Record>& world,
                       const Corvel::Game::Info_Personal_Record& personal);

  // The aim guide: (re)started from its layout now when it was asked for and no touch has
  // dismissed it yet; any touch, the shot and the window's exit dismiss it for good.
  void OnTutorialGuide();
  void ClearTutorialSequence();
  bool IsTutorialGuideRunning() const { return _tutorialSequence != nullptr; }
  bool IsTutorialGuideComplete() const { return _IsTutorialGuideComplete; }
  // The tooltip on the settings button telling of the bubble-pattern switch.
  void OnBubblePatternTooltip();

  // Continue service.
  void SaveGame();
  void Pause();
  void Resume();
  void TimeOut();
  void Focus();

  // Replay bar.
  void OnPause(bool pause, int32_t ratio) override;
  void OnChangeSpeed(int32_t ratio) override;
  int32_t GetRemainTimeSec() override;
  float CurrentProgress() override;
  // The replay bar's exit: leave the replay for the lobby.
  void OnExit_Replay() override;
  // Restarts the replay: stops its loop and reloads the game scene.
  void OnBackToFront() override;
  // Result popup.
  void OnClickOK() override;

  bool IsShoot() const;
  const std::shared_ptr<Corvel::GameLogic::Bubble::BubbleGame>& Game() const { return _bubbleGame; }
  bool Initialized() const { return _initialized; }
  bool IsShooting() const { return _isShooting; }
  bool IsPaused() const { return _pause; }
  int32_t CurrentPoint() const { return _currentPoint; }
  UIBubbleGameResult* ResultPopup() const { return _resultPopup.Get(); }

  // Scene wiring, set by the template.
  eng::ObjPtr<BubbleMap> bubbleMap;
  eng::ObjPtr<BubbleShooter> bubbleShooter;
  eng::ObjPtr<::Game::Common::UI::Timer_UI_Remain> _RemainTimer;
  eng::ObjPtr<eng::Label> _PointText;
  eng::ObjPtr<eng::SceneObject> WithDrawPanel;
  // The intro panel's banner: the regional "ui_Gameplay_banner" image.
  eng::ObjPtr<eng::Image> WithDrawBannerIcon;
  eng::ObjPtr<eng::SceneObject> _SettingBtn;
  eng::ObjPtr<eng::SceneObject> _ExitBtn;
  eng::ObjPtr<eng::SceneObject> _tutorialFingerObject;
  // The replay badge (shown only in a replay) and the bottom bar (hidden in a replay).
  eng::ObjPtr<eng::SceneObject> _ReplayImage;
  eng::ObjPtr<eng::SceneObject> _BottomRoot;
  // One per remaining miss before new rows drop.
  std::vector<eng::ObjPtr<eng::SceneObject>> _HPImage;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  // Active: the aim guide is laid out again now and on every screen-size change until inactive.
  void OnEnable() override;
  void OnDisable() override;

 private:
  class ContinueGame;
  using Event_End = Corvel::GameLogic::Bubble::BubbleEvent_End_Game;
  using ShootEventPtr = std::shared_ptr<Corvel::GameLogic::Bubble::BubbleShootEvent>;

  void RegisterEvents();
  void BuildReplay();
  void BuildContinued();
  void BuildNew();
  void AddLog(std::shared_ptr<Corvel::GameLogic::Bubble::Base_Game_Log> log);
  void TakeShot();
  void OnEndGame(int32_t score, int32_t clearBonus, int32_t timeBonus,
                 Corvel::GameLogic::Bubble::eGameCheck check);
  void BackToLobby();
  void Detach();
  void SetHP();
  void SetTimer();
  eng::Vector3 WorldOf(eng::Vector2 screen) const;
  static int Pointers();

  void InitBubbleEvent(const Corvel::GameLogic::Bubble::InitBubbleEvent& e);
  void BubbleShootEvent(const Corvel::GameLogic::Bubble::BubbleShootEvent& e);
  void BubbleChangeEvent();
  void BubbleShootDragBeginEvent(const Corvel::GameLogic::Bubble::BubbleShootDragBeginEvent& e);
  void BubbleEvent_End_Game(const Event_End& e);
  void BubbleTutorialEvent();
  void InstallPausePopup();
  void RemovePausePopup();
  void SetResolutionWatch(bool on);

  static eng::task::Task<void> WaitFrameStart(eng::ObjPtr<UIBubbleMainGame> self);
  static eng::task::Task<void> WaitGameStart(eng::ObjPtr<UIBubbleMainGame> self);
  static eng::task::Task<void> ShootBubble(
      eng::ObjPtr<UIBubbleMainGame> self, eng::Vector3 aimZoneLocal,
      Corvel::GameLogic::Bubble::Data::BubbleCollisionPath path);
  static eng::task::Task<void> ShootEvent(eng::ObjPtr<UIBubbleMainGame> self, ShootEventPtr e);
  static eng::task::Task<void> EndGameResult(eng::ObjPtr<UIBubbleMainGame> self, Event_End e);
  static eng::task::Task<void> ExitYesNo(eng::ObjPtr<UIBubbleMainGame> self);
  void OnBubblePatternChanged();

  std::shared_ptr<Corvel::GameLogic::Router_Game_Event> _bubbleEventRouter;
  std::shared_ptr<Corvel::GameLogic::Bubble::BubbleGame> _bubbleGame;
  std::unique_ptr<Corvel::App::ITimer> _gameTimer;
  std::shared_ptr<ContinueGame> _continue;
  eng::ObjPtr<UIBubbleGameResult> _resultPopup;
  std::optional<
      std::pair<std::optional<Corvel::Game::Info_World_Record>, Corvel::Game::Info_Personal_Record>>
      _pendingRecords;
  int32_t _currentPoint = 0;
  bool _pause = false;
  int64_t _touchDownMs = 0;
  eng::Vector2 _touchBubbleZoneLocalPos;
  eng::Vector3 _pointerWorld;
  bool _Begin = false;
  bool _isShooting = false;
  int32_t _currentLock = 0;
  std::vector<std::shared_ptr<Corvel::GameLogic::Bubble::Base_Game_Log>> _ShootLogs;
  std::shared_ptr<std::vector<eng::task::Task<void>>> _bubblePopTasks =
      std::make_shared<std::vector<eng::task::Task<void>>>();
  eng::ObjPtr<Corvel::UIKit::No_UI_Message_Box_2_Ok> onExitPopup;
  int _patternListener = 0;
  std::shared_ptr<eng::task::CancellationTokenSource> _ExitCanllation;
  eng::task::CancellationTokenSource _replayCancellationTokenSource;
  eng::task::CancellationTokenSource _shootCancellationTokenSource;
  double _StartTime = 0.0;
  int64_t preGameTimeMs = 0;
  bool _IsContinue = false;
  bool _initialized = false;
  bool _isTutorial = false;
  bool _isReplay = false;
  bool _isTutorialLeague = false;
  int64_t _replayTimeMs = 0;
  std::shared_ptr<eng::Sequence> _tutorialSequence;
  bool _IsTutorialGuide = false;
  bool _IsTutorialGuideComplete = false;
  bool _watchingResolution = false;
  bool _pausePopupInstalled = false;
  eng::ObjPtr<UIBase> _pausePopup;
  rt::Delegate<void()> _resolutionHandler;
  rt::LifeToken life_;
};

}  // namespace Game::Bubble
