/*
 * Runs the bubble game's window: it builds a new, continued or replayed game, feeds it time and
 * input, and shows what the rules report back. Input becomes logs handed to the game, and the game
 * answers through the event router, whose callbacks move the board, shooter, score and lives.
 * OnEnter must run first, since it registers the router before a game is built on it, and input is
 * refused until the board has been set up and a frame has ended. Shots, popups and endings are
 * coroutines that may outlive the window, so they hold it weakly and test it again after each
 * wait. _isShooting, _pause and _currentLock decide between them what is accepted at a given
 * moment.
 */
#include "games/session/bubble/screen/ui_bubble_main_game.h"

#include <algorithm>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_localize.h"
#include "cash/missions/data_cash_exchange.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "games/rules/common/callback_game_event.h"
#include "games/rules/common/router_game_event.h"
#include "games/session/bubble/data/bubble_save_game_data.h"
#include "games/session/bubble/screen/bubble.h"
#include "games/session/bubble/screen/bubble_map.h"
#include "games/session/bubble/screen/bubble_shooter.h"
#include "games/session/bubble/screen/bubble_sounds.h"
#include "games/session/bubble/screen/bubble_tutorial_port.h"
#include "games/session/common/app_flow_port.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_settings.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/game_impl/game_timers.h"
#include "games/session/game_impl/notification_game_local.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "meta/shell/popups/popup_continue_game.h"
#include "net/protocol/game_room_records.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/widgets/timer_ui_remain.h"

namespace Game::Bubble {

namespace Bb = Corvel::GameLogic::Bubble;
namespace Data = Corvel::GameLogic::Bubble::Data;
using Corvel::Game::Context_Game;
using Settings = Corvel::Game::BubbleGameSetting;
using Save = Corvel::Game::Bubble::BubbleSave_Game_Data;

// The continue service holds the game by shared pointer; the window behind it may be gone.
class UIBubbleMainGame::ContinueGame final : public Corvel::Game::IContinueGame {
 public:
  explicit ContinueGame(UIBubbleMainGame* window) : window_(window) {}
  void SaveGame() override {
    if (window_) window_->SaveGame();
  }
  void Pause() override {
    if (window_) window_->Pause();
  }
  void Resume() override {
    if (window_) window_->Resume();
  }
  void TimeOut() override {
    if (window_) window_->TimeOut();
  }
  void Focus() override {
    if (window_) window_->Focus();
  }
  void OnHasFocus(bool) override {}

 private:
  eng::ObjPtr<UIBubbleMainGame> window_;
};

namespace ui_bubble_main_game_detail {

// Null when the current game is absent or is not a bubble game, so callers test the result.
// BuildContinued skips that test because OnEnter has just made it.
std::shared_ptr<Corvel::Game::Bubble::IBubbleRunningGame> Running() {
  return std::dynamic_pointer_cast<Corvel::Game::Bubble::IBubbleRunningGame>(
      Context_Game::Instance().GetGameImpl());
}

std::vector<Data::eBubbleType> Colors(const std::vector<int32_t>& values) {
  std::vector<Data::eBubbleType> colors;
  for (int32_t v : values) colors.push_back(static_cast<Data::eBubbleType>(v));
  return colors;
}

// Logs of equal times keep their recorded order: an aim and its shot can share a time.
void SortForReplay(Bb::LogList& logs) {
  std::stable_sort(logs.begin(), logs.end(),
                   [](const auto& a, const auto& b) { return a->TimeMs() < b->TimeMs(); });
}

// The predicate shares the vector instead of copying it, so tasks added after this call are waited
// for too. An empty vector counts as done, and a wait on it ends without any pop having run.
std::function<bool()> AllDone(std::shared_ptr<std::vector<eng::task::Task<void>>> tasks) {
  return [tasks] {
    return std::all_of(tasks->begin(), tasks->end(), [](const auto& t) { return t.IsCompleted(); });
  };
}

struct GameInputs {
  UIBubbleMainGame::GameInput exitGame;
  UIBubbleMainGame::GameInput reloadGame;
};

GameInputs& Inputs() {
  static GameInputs inputs;
  // A function-local static is initialized once, so the reset is registered on the first use and
  // not again. The reset empties both inputs, after which BackToLobby and OnBackToFront fall back
  // to the app flow port.
  static const bool registered = rt::StaticReset::Register([] { inputs = GameInputs(); });
  (void)registered;
  return inputs;
}

}  // namespace ui_bubble_main_game_detail

void UIBubbleMainGame::SetExitGameInput(GameInput input) {
  ui_bubble_main_game_detail::Inputs().exitGame = std::move(input);
}

void UIBubbleMainGame::SetReloadGameInput(GameInput input) {
  ui_bubble_main_game_detail::Inputs().reloadGame = std::move(input);
}

// Copies the scene references and nothing of a running game: the game, timer, listener id and
// flags start from their own defaults in the clone. The copied pointers still name the source's
// objects until RemapReferences passes them through the remap, so a new scene field has to be
// added to both lists.
UIBubbleMainGame::UIBubbleMainGame(const UIBubbleMainGame& other)
    : eng::Cloneable<UIBubbleMainGame, BubbleWindowExit>(other),
      BubbleReplayExit(other),
      UIBubbleGameResult::IListener(other),
      bubbleMap(other.bubbleMap),
      bubbleShooter(other.bubbleShooter),
      _RemainTimer(other._RemainTimer),
      _PointText(other._PointText),
      WithDrawPanel(other.WithDrawPanel),
      WithDrawBannerIcon(other.WithDrawBannerIcon),
      _SettingBtn(other._SettingBtn),
      _ExitBtn(other._ExitBtn),
      _tutorialFingerObject(other._tutorialFingerObject),
      _ReplayImage(other._ReplayImage),
      _BottomRoot(other._BottomRoot),
      _HPImage(other._HPImage) {}

// Covers a window destroyed without OnWindowExit. That method sets the listener id to zero, so the
// listener is not removed twice when both run. Cancelling the two sources tells coroutines still
// in flight to stop.
UIBubbleMainGame::~UIBubbleMainGame() {
  SetResolutionWatch(false);
  if (auto sequence = std::move(_tutorialSequence)) sequence->Kill(false);
  if (_patternListener != 0)
    Corvel::UI::Popup_UI_Settings::RemoveBubblePatternListener(_patternListener);
  _replayCancellationTokenSource.Cancel();
  _shootCancellationTokenSource.Cancel();
}

void UIBubbleMainGame::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(bubbleMap);
  remap.Remap(bubbleShooter);
  remap.Remap(_RemainTimer);
  remap.Remap(_PointText);
  remap.Remap(WithDrawPanel);
  remap.Remap(WithDrawBannerIcon);
  remap.Remap(_SettingBtn);
  remap.Remap(_ExitBtn);
  remap.Remap(_tutorialFingerObject);
  remap.Remap(_ReplayImage);
  remap.Remap(_BottomRoot);
  for (auto& image : _HPImage) remap.Remap(image);
}

// The window's own permission to shoot: a started game, no ending decided, no shot in flight and
// the SHOOT bit clear. The lock is a bit mask, so other locked actions do not block a shot. The
// aim line depends on this check too, not just the release.
bool UIBubbleMainGame::IsShoot() const {
  if (!_bubbleGame || !_bubbleGame->IsStart()) return false;
  if (_bubbleGame->bubbleGameData()->gameCheck != Bb::eGameCheck::NONE) return false;
  if (_isShooting) return false;
  return (_currentLock & static_cast<int32_t>(eLockType::SHOOT)) == 0;
}

// Opening.

void UIBubbleMainGame::OnEnter() {
  UICorvel::OnEnter();
  // The layout is brought up to date before the game is built, because BuildNew copies the zone's
  // size into the game's starting data.
  eng::Canvas::ForceUpdateCanvases();
  Corvel::UIKit::Manager_Sound::Instance().PlaySound(MainMusic, 1.0f);
  if (WithDrawPanel) WithDrawPanel->SetActive(false);
  if (_tutorialFingerObject) _tutorialFingerObject->SetActive(false);
  if (auto running = std::move(_tutorialSequence)) running->Kill(false);
  _IsTutorialGuide = false;
  _IsTutorialGuideComplete = false;
  auto& context = Context_Game::Instance();
  _isTutorial = context.IsTutorial();
  _isReplay = context.IsReplay();
  _isTutorialLeague = context.IsTutorialLeague();
  // OnWindowExit cancels both sources, and a cancelled source would stop the shots and replay of
  // the next entry at their first check. Each entry therefore starts with new ones.
  _replayCancellationTokenSource = eng::task::CancellationTokenSource();
  _shootCancellationTokenSource = eng::task::CancellationTokenSource();
  _initialized = false;
  _isShooting = false;
  _pendingRecords.reset();
  _resultPopup = {};
  // The router has to exist with its callbacks before any of the builders run, since each passes
  // it to the game's constructor.
  RegisterEvents();
  // An id of zero means not registered. The test keeps a second OnEnter without an exit between
  // from adding a second listener.
  if (_patternListener == 0) {
    eng::ObjPtr<UIBubbleMainGame> self(this);
    _patternListener = Corvel::UI::Popup_UI_Settings::AddBubblePatternListener([self](bool) {
      if (self) self->OnBubblePatternChanged();
    });
  }
  if (!_isReplay && !_isTutorial && !_isTutorialLeague)
    Corvel::Mini_Game_Popup_Manager::Instance()->AddCurrentBattleCount();
  auto running = ui_bubble_main_game_detail::Running();
  // Replay is tested first because BuildReplay stores its own data as the running data. Tested
  // second, a replay entered again would be taken for a continued game.
  if (_isReplay) {
    BuildReplay();
  } else if (running && running->RunningBubbleGameData()) {
    BuildContinued();
  } else {
    BuildNew();
  }
  // A scripted tutorial starts paused behind the panel, and SetWithDrawPanel releases it. It is
  // not attached to the continue service and shows neither the settings nor the exit button.
  const bool scripted = _isTutorial && !_isReplay;
  if (scripted) {
    _pause = true;
  } else if (!_isReplay) {
    // The member keeps the adapter so that Detach can later tell whether the service still holds
    // this window's game.
    _continue = std::make_shared<ContinueGame>(this);
    Corvel::Game::Object_Continue_Game::Instance()->Attach(_continue);
    InstallPausePopup();
  }
  if (_SettingBtn) _SettingBtn->SetActive(!scripted);
  if (_ExitBtn) _ExitBtn->SetActive(!scripted);
  if (WithDrawPanel) WithDrawPanel->SetActive(scripted);
  if (scripted && WithDrawBannerIcon) {
    Corvel::UIKit::Manager_Currency::Instance().ChangeImageIcon(WithDrawBannerIcon.Get(),
                                                                "ui_Gameplay_banner");
  }
  if (_BottomRoot) _BottomRoot->SetActive(!_isReplay);
  if (_ReplayImage) _ReplayImage->SetActive(_isReplay);
  // Taken at the end of the opening, so the time spent building does not use up the start delay.
  // SetWithDrawPanel takes it again when a tutorial is released.
  _StartTime = eng::Time::TimeSinceStart();
}

void UIBubbleMainGame::RegisterEvents() {
  // Each entry gets a new router, so callbacks of an earlier game are not carried over. The game
  // shares the router and can briefly outlive the window, which is why the callbacks test a weak
  // pointer before they touch it.
  _bubbleEventRouter = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
  auto& router = *_bubbleEventRouter;
  eng::ObjPtr<UIBubbleMainGame> self(this);
  using Corvel::GameLogic::Callback_Game_Event;
  router.AddCallback_Game_EventSafe(std::make_shared<Callback_Game_Event<Bb::InitBubbleEvent>>(
      life_, [self](const Bb::InitBubbleEvent& e) {
        if (self) self->InitBubbleEvent(e);
      }));
  // This callback goes to the continue service and not to the window, so it needs no window
  // pointer. The service reaches the window through the attached ContinueGame.
  router.AddCallback_Game_EventSafe(std::make_shared<Callback_Game_Event<Bb::PauseEvent>>(
      life_,
      [](const Bb::PauseEvent&) { Corvel::Game::Object_Continue_Game::Instance()->Pause(true); }));
  router.AddCallback_Game_EventSafe(std::make_shared<Callback_Game_Event<Bb::BubbleShootEvent>>(
      life_, [self](const Bb::BubbleShootEvent& e) {
        if (self) self->BubbleShootEvent(e);
      }));
  router.AddCallback_Game_EventSafe(std::make_shared<Callback_Game_Event<Bb::BubbleTutorialEvent>>(
      life_, [self](const Bb::BubbleTutorialEvent&) {
        if (self) self->BubbleTutorialEvent();
      }));
  router.AddCallback_Game_EventSafe(
      std::make_shared<Callback_Game_Event<Bb::BubbleShootDragBeginEvent>>(
          life_, [self](const Bb::BubbleShootDragBeginEvent& e) {
            if (self) self->BubbleShootDragBeginEvent(e);
          }));
  router.AddCallback_Game_EventSafe(std::make_shared<Callback_Game_Event<Bb::BubbleChangeEvent>>(
      life_, [self](const Bb::BubbleChangeEvent&) {
        if (self) self->BubbleChangeEvent();
      }));
  router.AddCallback_Game_EventSafe(
      std::make_shared<Callback_Game_Event<Event_End>>(life_, [self](const Event_End& e) {
        if (self) self->BubbleEvent_End_Game(e);
      }));
}

// Rebuilds the recorded game from its starting data and queues its logs in time order. Without a
// recording it returns before it makes a game or a timer.
void UIBubbleMainGame::BuildReplay() {
  BubbleSounds::Play("S_BUBBLE_START");
  auto running = ui_bubble_main_game_detail::Running();
  auto recorded = running ? running->RecordedBubbleGameData() : nullptr;
  if (!recorded || !recorded->Data_Initialize) return;
  // The starting data is copied, so the replayed game does not work on the recording's own object.
  auto init = std::make_shared<Bb::Data_Initialize>(*recorded->Data_Initialize);
  _replayTimeMs = init->ReplayTimeMs;
  auto data = std::make_shared<Data::BubbleGameData>(init);
  _bubbleGame =
      std::make_shared<Bb::BubbleGame>(_bubbleEventRouter, data, false, true, _isTutorial);
  running->SetRunningBubbleGameData(data);
  // The list is a copy, but its logs are shared with the recording, so clearing the proceed mark
  // changes the recorded logs themselves and lets them be played again. Null entries are skipped
  // here and erased before the sort, whose comparison dereferences both sides.
  Bb::LogList logs = recorded->GameLogList;
  for (const auto& log : logs) {
    if (log) log->SetProceed(false);
  }
  std::erase(logs, nullptr);
  ui_bubble_main_game_detail::SortForReplay(logs);
  for (const auto& log : logs) _bubbleGame->EnqueueLog(log);
  auto timer = std::make_unique<Corvel::App::Timer_Replay>();
  timer->SetAdditionalTimeMs(0);
  _gameTimer = std::move(timer);
  // The queued logs are not played yet. WaitGameStart holds them back until the board has been set
  // up.
  eng::task::Forget(WaitGameStart(eng::ObjPtr<UIBubbleMainGame>(this)));
}

// Takes up the running data as it stands, so there is no new starting data and no start sound.
// OnEnter has already checked that both the running game and its data exist.
void UIBubbleMainGame::BuildContinued() {
  auto running = ui_bubble_main_game_detail::Running();
  _gameTimer = std::make_unique<Corvel::App::GameTimer>();
  _bubbleGame = std::make_shared<Bb::BubbleGame>(
      _bubbleEventRouter, running->RunningBubbleGameData(), true, false, _isTutorial);
  _gameTimer->SetAdditionalTimeMs(0);
  // OnUpdate reads this flag to choose between the start delay and the single uncounted first
  // update.
  _IsContinue = true;
}

// Collects seeds, colours, missions, time and sizes into the starting data, then builds the game
// from it. The data is also handed to the running game, which is where OnEnter finds it when the
// game is continued.
void UIBubbleMainGame::BuildNew() {
  BubbleSounds::Play("S_BUBBLE_START");
  _gameTimer = std::make_unique<Corvel::App::GameTimer>();
  auto settings = Settings::InstanceOrDefaults();
  auto init = std::make_shared<Bb::Data_Initialize>();
  init->Version = 2;
  auto start = Context_Game::Instance().GameStart().GameStartResponse;
  if (_isTutorial) {
    const auto map = settings->GetMapTutorialSeed();
    const auto balls = settings->GetBallTutorialSeed();
    init->RandomValues = map;
    // Both seed lists go into one array, map seeds first, and the two counts tell where it splits.
    // With three map seeds and two ball seeds the array holds five values, with counts 3 and 2.
    init->RandomValues.insert(init->RandomValues.end(), balls.begin(), balls.end());
    init->mapSeedCount = static_cast<int32_t>(map.size());
    init->ballSeedCount = static_cast<int32_t>(balls.size());
    init->initBubbleType = ui_bubble_main_game_detail::Colors(settings->InitTutorialType);
  } else {
    // An ordinary game takes its values from the start response. If the response, its option or
    // its values are absent, the list stays empty and the build goes on.
    if (start && start->gameOption && !start->gameOption->gameValues.IsNull()) {
      const auto& values = start->gameOption->gameValues.Items();
      init->RandomValues.assign(values.begin(), values.end());
    }
    init->initBubbleType = ui_bubble_main_game_detail::Colors(settings->InitType);
  }
  if (start) init->MissionList = start->gameQuestCheck;
  int32_t minutes = settings->BubbleGameTime;
  // A time passed in by the opener takes precedence over the one in the settings.
  if (Params && Params->Find(GAME_TIME_MIN)) minutes = GetParam<int32_t>(GAME_TIME_MIN);
  init->gameTimeStr = rt::TimeSpan::FromMinutes(minutes).ToString();
  if (bubbleMap && bubbleMap->BubbleZone()) init->bubbleZoneSize = bubbleMap->BubbleZone()->Size();
  init->bubbleSize = settings->bubbleRadius;
  auto data = std::make_shared<Data::BubbleGameData>(init);
  _bubbleGame =
      std::make_shared<Bb::BubbleGame>(_bubbleEventRouter, data, false, false, _isTutorial);
  if (auto running = ui_bubble_main_game_detail::Running()) running->SetRunningBubbleGameData(data);
  _gameTimer->SetAdditionalTimeMs(data->_timePassedMs);
}

// The frame.

void UIBubbleMainGame::OnUpdate(float /*deltaTime*/) {
  // Advances one frame: aim line, remaining time, rules, then the check for an ending. It does
  // nothing until a game has started and a timer exists.
  if (!_bubbleGame || !_bubbleGame->IsStart() || !_gameTimer) return;
  const int64_t elapsed = _gameTimer->Elpased();
  if (_pause) {
    preGameTimeMs = 0;
    return;
  }
  // The rules advance by the milliseconds that passed since the last frame.
  if (IsShoot() && _Begin && bubbleShooter) bubbleShooter->DrawLine(_pointerWorld);
  SetTimer();
  // A new game waits out the start delay. A continued game has none, but its first update,
  // which delivers the pause that opens the continue popup, counts no time either.
  const bool delayed = _IsContinue ? !_initialized
                                   : eng::Time::TimeSinceStart() - _StartTime <
                                         Settings::InstanceOrDefaults()->StartGameDelay;
  const int64_t step = delayed ? 0 : elapsed - preGameTimeMs;
  // Update sends events whose handlers may destroy this window or drop its game. The watch tells
  // whether the window is still there before a member is read, and the local pointer keeps the
  // game alive until its own Update returns.
  const auto alive = life_.Watch();
  const std::shared_ptr<Bb::BubbleGame> game = _bubbleGame;
  game->Update(step);
  if (alive.expired() || !_bubbleGame) return;
  // The check waits while a shot is in flight, so an ending is not decided here before ShootEvent
  // has settled the board.
  if (!_isShooting) _bubbleGame->OnGameCheck();
  if (alive.expired()) return;
  // Stored during the start delay too, so the delay does not arrive later as one large step. If
  // the last delayed frame ends at 480 ms and the next comes at 500, the rules advance by 20 and
  // not by 500.
  preGameTimeMs = elapsed;
}

// Undoes what OnEnter set up outside the window: the popup callbacks, the pattern listener and the
// attachment to the continue service. The listener id returns to zero so that the next OnEnter
// registers again.
void UIBubbleMainGame::OnWindowExit() {
  ClearTutorialSequence();
  RemovePausePopup();
  if (_patternListener != 0)
    Corvel::UI::Popup_UI_Settings::RemoveBubblePatternListener(_patternListener);
  _patternListener = 0;
  _replayCancellationTokenSource.Cancel();
  _shootCancellationTokenSource.Cancel();
  Detach();
  UICorvel::OnExit();
}

// Touch to shot.

eng::Vector3 UIBubbleMainGame::WorldOf(eng::Vector2 screen) const {
  // Starts out as the screen point with zero depth, which is what callers get when the window has
  // no layout rectangle.
  eng::Vector3 world(screen.x, screen.y, 0.0f);
  eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject());
  const eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
  if (rect)
    eng::RectUtility::ScreenPointToWorldPointInRectangle(
        *rect, screen, canvas ? canvas->EventCamera() : nullptr, world);
  return world;
}

int UIBubbleMainGame::Pointers() {
  // A mouse press has no touches, so a count of zero is raised to one. The handlers then need a
  // single test, more than one pointer, to refuse a second finger.
  return std::max(1, eng::Input::TouchCount());
}

void UIBubbleMainGame::OnPointerDown(eng::PointerEventData& data) {
  // A press that a button or popup above took never lands here.
  if (data.pointerCurrentRaycast.object && data.pointerCurrentRaycast.object != GetSceneObject())
    return;
  OnPointerDown(WorldOf(data.position), Pointers());
}

void UIBubbleMainGame::OnPointerUp(eng::PointerEventData& data) {
  OnPointerUp(WorldOf(data.position), Pointers());
}

void UIBubbleMainGame::OnDrag(eng::PointerEventData& data) {
  SetPointer(WorldOf(data.position));
}

// Starts an aim and remembers when and where it began, for the drag log that TakeShot writes. A
// second finger is refused before anything changes, so the first finger's press stays as it was.
void UIBubbleMainGame::OnPointerDown(eng::Vector3 world, int pointers) {
  if (pointers > 1 || !_bubbleGame || !_initialized) return;
  _Begin = true;
  _pointerWorld = world;
  // Game time and not clock time, so the aim lies on the same time line as the other logs.
  _touchDownMs = _bubbleGame->bubbleGameData()->_timePassedMs;
  if (bubbleMap && bubbleMap->BubbleZone()) {
    // The position is kept relative to the zone, so a replay can place the same aim on a board of
    // another size or position.
    const eng::Vector3 local =
        bubbleMap->BubbleZone()->GetTransform()->InverseTransformPoint(world);
    _touchBubbleZoneLocalPos = {local.x, local.y};
  }
  // This must come before DrawLine: when it stops a running guide it also disables the shooter's
  // line, which would take away the one just drawn.
  ClearTutorialSequence();
  if (IsShoot() && bubbleShooter) bubbleShooter->DrawLine(world);
}

void UIBubbleMainGame::OnPointerUp(eng::Vector3 world, int pointers) {
  if (pointers > 1 || !_initialized) return;
  // Only the release of an accepted press shoots: the aim guide draws paths of its own.
  const bool pressed = _Begin;
  // Cleared even when no shot follows, so that OnUpdate stops redrawing the aim line.
  _Begin = false;
  if (!bubbleShooter) return;
  bubbleShooter->SetDisable();
  // The shooter judges the release point and the window judges the state of the game. The path
  // must exist as well, because TakeShot dereferences it without a test.
  if (!pressed || !bubbleShooter->IsShoot(world) || !IsShoot() || !bubbleShooter->BubblePath())
    return;
  TakeShot();
}

// Freezes the aim, blocks further shots and prepares the logs, then starts the flight. The rules
// hear of the shot from ShootBubble, once the ball has arrived.
void UIBubbleMainGame::TakeShot() {
  // A clone, since the shooter's own path can change or be cleared while the coroutine is still
  // flying the ball.
  const Data::BubbleCollisionPath path = bubbleShooter->BubblePath()->Clone();
  const eng::Vector3 aim = bubbleShooter->PathWorldPos();
  _isShooting = true;
  ClearTutorialSequence();
  _ShootLogs.clear();
  eng::Vector3 a = aim;
  if (bubbleMap && bubbleMap->BubbleZone())
    a = bubbleMap->BubbleZone()->GetTransform()->InverseTransformPoint(aim);
  const int64_t now = _bubbleGame->bubbleGameData()->_timePassedMs;
  auto drag = std::make_shared<Bb::BubbleShootDragBeginLog>();
  // The aim is logged at the time of the press and lasts until the release. A press at 12000 ms
  // released at 12800 gives a drag log at 12000 with a duration of 800, and a shot log at 12800.
  drag->SetTimeMs(_touchDownMs);
  drag->_duration = static_cast<float>(now - _touchDownMs);
  drag->_fromZonePos = _touchBubbleZoneLocalPos;
  drag->_toZonePos = {a.x, a.y};
  auto shot = std::make_shared<Bb::BubbleShootLog>();
  shot->SetTimeMs(now);
  shot->bubbleMapLocalPos = a;
  shot->result = path.result;
  // The drag goes first. For a quick tap both logs can have the same time, and the replay's stable
  // sort then keeps this order.
  _ShootLogs = {drag, shot};
  eng::task::Forget(ShootBubble(eng::ObjPtr<UIBubbleMainGame>(this), a, path));
}

// Flies the ball, then hands the prepared logs to the game. It does not clear _isShooting:
// ShootEvent does that after the board has settled. The window is passed as a weak pointer because
// it may be destroyed during the flight.
eng::task::Task<void> UIBubbleMainGame::ShootBubble(eng::ObjPtr<UIBubbleMainGame> self,
                                                    eng::Vector3 aimZoneLocal,
                                                    Data::BubbleCollisionPath path) {
  if (!self || !self->_bubbleGame) co_return;
  auto preview = self->_bubbleGame->bubbleGameData()->CreateBubbleBall(true);
  co_await BubbleShooter::Shoot(self->bubbleShooter, aimZoneLocal, path.even, path.result, preview,
                                self->_shootCancellationTokenSource.Token());
  if (!self || self->_shootCancellationTokenSource.Token().IsCancellationRequested()) co_return;
  // Moved to a local first, so the loop runs over a list that handlers reached through AddLog
  // cannot change.
  auto logs = std::move(self->_ShootLogs);
  self->_ShootLogs.clear();
  for (auto& log : logs) self->AddLog(std::move(log));
  if (self->bubbleShooter) self->bubbleShooter->SetBubblePath(std::nullopt);
}

void UIBubbleMainGame::AddLog(std::shared_ptr<Bb::Base_Game_Log> log) {
  // A replay must play its recorded logs and nothing else, so player actions that end in a log
  // have no effect there.
  if (_isReplay || !_bubbleGame) return;
  _bubbleGame->AddGameLog(std::move(log));
}

void UIBubbleMainGame::OnBallChange() {
  if ((_currentLock & static_cast<int32_t>(eLockType::CHANGE)) != 0 || _isShooting) return;
  AddLog(std::make_shared<Bb::BubbleChangeLog>());
}

// Releases a scripted tutorial from its opening panel. The test for an active panel makes a second
// tap harmless, because the first one hides it.
void UIBubbleMainGame::SetWithDrawPanel() {
  if (!WithDrawPanel || !WithDrawPanel->ActiveSelf()) return;
  _pause = false;
  WithDrawPanel->SetActive(false);
  // The start delay counts from the release, not from the time the window opened behind the panel.
  _StartTime = eng::Time::TimeSinceStart();
  const auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  const int32_t index = constants ? constants->GetInt("TutorialIndex_Bubble", 0) : 0;
  eng::ObjPtr<UIBubbleMainGame> self(this);
  // Registered before the tutorial starts, so that its first step can already reach the port.
  RegisterBubbleTutorialPort();
  // Skipping ends the game at once. Finishing removes the outlines from the bubbles and clears all
  // the locks together, after which play goes on freely.
  Corvel::Data::Manager_Tutorial::Instance()->StartTutorial(index, [self](bool isSkip) {
    if (!self) return;
    if (isSkip) {
      self->EndTutorial();
      return;
    }
    if (self->bubbleMap) {
      for (const auto& b : self->bubbleMap->Bubbles()) {
        if (b) b->SetEnableOutline(false);
      }
    }
    self->_currentLock = static_cast<int32_t>(eLockType::NONE);
  });
}

void UIBubbleMainGame::EndTutorial() {
  Detach();
  if (!_bubbleGame) return;
  auto data = _bubbleGame->bubbleGameData();
  // The bonus is added before the record is encoded and before the total is read, so both include
  // it.
  data->SetAddBonus(Bb::eGameCheck::GAME_EXIT, false);
  const Bb::GameData record = Save::GetGameData(*data);
  auto shared = std::make_shared<Corvel::Shared::GameData>(
      Corvel::Shared::GameData::Create(Corvel::Shared::GameType::BUBBLE, Bb::BubbleModule::Version,
                                       rt::NList<uint8_t>(Bb::EncodeGameData(record))));
  // The lobby is entered without waiting for the answer. The callback that deletes the local save
  // captures nothing, so it can still run after the window is gone.
  Context_Game::Instance().RequestGameEnd(data->GetTotalScore(), shared, std::nullopt, std::nullopt,
                                          [] { Save::DeleteBubbleLocalGameData(); }, {}, true,
                                          false, {});
  BackToLobby();
}

void UIBubbleMainGame::OnBubblePatternChanged() {
  if (bubbleMap) bubbleMap->RefreshBubbleImage();
  if (bubbleShooter) bubbleShooter->SetChangeRefresh(true);
}

void UIBubbleMainGame::OnClickSound() {
  if ((_currentLock & static_cast<int32_t>(eLockType::SETTING)) != 0) return;
  using Settings = Corvel::UI::Popup_UI_Settings;
  // The popup may outlive the window, so its callbacks hold a weak pointer and do nothing once the
  // window is destroyed.
  eng::ObjPtr<UIBubbleMainGame> self(this);
  UIParams params;
  params.Add(Settings::PARAM_CONTENTS_SFX, rt::Box(true));
  params.Add(Settings::PARAM_CONTENTS_BGM, rt::Box(true));
  params.Add(Settings::PARAM_CONTENTS_VIBRATE, rt::Box(true));
  params.Add(Settings::PARAM_CONTENTS_HOWTOPLAY_CALLBACK, rt::Box(Settings::Callback([self] {
               if (self) self->ShowHowToPlay();
             })));
  // Ending from the settings adds the same exit log as a confirmed exit box, so both routes go
  // through the rules.
  params.Add(Settings::PARAM_GAME_END_CALLBACK, rt::Box(Settings::Callback([self] {
               if (self) self->AddLog(std::make_shared<Bb::BubbleGameExitLog>());
             })));
  params.Add(Settings::PARAM_BUBBLE_PATTERN, rt::Box(true));
  const auto paths = Corvel::App::Path_Outgame_Prefab::Instance();
  if (!paths) return;
  UIManager::Instance()->Add<Settings>(paths->Popup_UI_Settings, eUILayer::BASE, &params);
}

void UIBubbleMainGame::ShowHowToPlay() {
  if (const auto paths = Corvel::App::Path_Outgame_Prefab::Instance()) {
    UIManager::Instance()->Add<Corvel::UI::Popup_UI_Game_Guide>(paths->Popup_UI_Game_Guide,
                                                                eUILayer::BASE);
  }
}

void UIBubbleMainGame::OnClickExit() {
  // One exit box at a time: the pointer stays set from the opening of the box until it is answered
  // or EndGameResult closes it.
  if ((_currentLock & static_cast<int32_t>(eLockType::EXIT)) != 0 || onExitPopup) return;
  eng::task::Forget(ExitYesNo(eng::ObjPtr<UIBubbleMainGame>(this)));
}

bool UIBubbleMainGame::OnBackButton() {
  OnClickExit();
  return false;
}

eng::task::Task<void> UIBubbleMainGame::ExitYesNo(eng::ObjPtr<UIBubbleMainGame> self) {
  auto box = Corvel::UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  box->SetTitleLocalizeKey("ingame_endgame_popup_title")
      .SetMessageLocalizeKey("ingame_endgame_popup_desc")
      .SetOkButtonLocalizeKey("ingame_endgame_popup_yes_button")
      .SetNoButtonLocalizeKey("ingame_endgame_popup_no_button");
  // The coroutine shares ownership of the source, so it can still read the token after the window
  // has dropped or replaced its own. EndGameResult cancels it before closing the box, and the
  // answer from that closing is then ignored.
  auto cancellation = std::make_shared<eng::task::CancellationTokenSource>();
  self->onExitPopup = box;
  self->_ExitCanllation = cancellation;
  const auto result = co_await box->GetResultAsync();
  if (!self || cancellation->Token().IsCancellationRequested()) co_return;
  if (result == Corvel::UIKit::eBox_UI_Message2_Result::Ok) self->OnExitConfirmed();
  // Tested again because confirming the exit adds a log, and the events that follow may destroy
  // the window.
  if (!self) co_return;
  self->onExitPopup = nullptr;
  self->_ExitCanllation.reset();
}

void UIBubbleMainGame::OnExitConfirmed() {
  // The game may have ended by another route while the box was open, and a finished game takes no
  // exit log.
  if (!_bubbleGame || _bubbleGame->IsEnd()) return;
  AddLog(std::make_shared<Bb::BubbleGameExitLog>());
}

// Rules events.

void UIBubbleMainGame::InitBubbleEvent(const Bb::InitBubbleEvent& e) {
  _currentPoint = e.currentPoint;
  if (_PointText) _PointText->SetText(std::to_string(_currentPoint));
  if (bubbleMap) bubbleMap->InitBubbleMap(e);
  if (bubbleShooter) {
    bubbleShooter->Init();
    if (_bubbleGame) {
      // This pointer shares ownership of the whole game data while pointing at the map inside it.
      // The shooter can therefore keep using the map without a copy, and the data cannot be freed
      // under it.
      bubbleShooter->SetBoardModel(std::shared_ptr<const Data::BubbleMap>(
          _bubbleGame->bubbleGameData(), &_bubbleGame->bubbleGameData()->bubbleMap));
    }
    for (const auto& ball : e.shooter) bubbleShooter->CreateBubble(ball);
  }
  SetHP();
  // Input stays refused until this frame has ended, so a press cannot meet a board that is still
  // being laid out.
  eng::task::Forget(WaitFrameStart(eng::ObjPtr<UIBubbleMainGame>(this)));
}

eng::task::Task<void> UIBubbleMainGame::WaitFrameStart(eng::ObjPtr<UIBubbleMainGame> self) {
  co_await eng::task::WaitForEndOfFrame();
  if (self) self->_initialized = true;
}

eng::task::Task<void> UIBubbleMainGame::WaitGameStart(eng::ObjPtr<UIBubbleMainGame> self) {
  while (self && !self->_initialized) co_await eng::task::NextFrame();
  if (!self || !self->_bubbleGame) co_return;
  // Play can be stopped through this token, which is cancelled by leaving the window and by
  // restarting the replay.
  eng::task::Forget(self->_bubbleGame->ReplayGameLog(self->_replayCancellationTokenSource.Token()));
}

void UIBubbleMainGame::BubbleShootEvent(const Bb::BubbleShootEvent& e) {
  // TakeShot has already set this for a live shot, but a replayed shot comes straight from the
  // rules and is first marked here.
  _isShooting = true;
  // The event is copied to the heap because the reference need not outlive this call, while the
  // coroutine reads it after several waits.
  eng::task::Forget(
      ShootEvent(eng::ObjPtr<UIBubbleMainGame>(this), std::make_shared<Bb::BubbleShootEvent>(e)));
}

// Plays out a shot the rules have decided: missions and ending first, then flight, board, score
// and lives. A cancelled shot leaves _isShooting set, and the next OnEnter clears it.
eng::task::Task<void> UIBubbleMainGame::ShootEvent(eng::ObjPtr<UIBubbleMainGame> self,
                                                   ShootEventPtr e) {
  if (!self || !self->_bubbleGame) co_return;
  const auto token = self->_shootCancellationTokenSource.Token();
  std::shared_ptr<Bb::BubbleGame> game = self->_bubbleGame;
  // Matches are credited before OnEndGame, which reads the mission counts for its request.
  // Otherwise the last shot would be missing from them.
  if (!e->matchBubbles.empty()) game->Mission().OnMatchBubbles(e->targetBubble, e->matchBubbles);
  if (e->gameCheck != Bb::eGameCheck::NONE) {
    // With the ending stored, IsShoot refuses further shots, and the result is requested now
    // without waiting for the animation.
    game->bubbleGameData()->gameCheck = e->gameCheck;
    self->OnEndGame(e->BubbleScore, e->ClearBonus, e->TimeBonus, e->gameCheck);
    if (!self) co_return;
  }
  self->_bubblePopTasks->clear();
  // A live ball has already flown in ShootBubble, so the flight is shown here for a replay alone.
  if (self->_isReplay && self->bubbleShooter) {
    co_await BubbleShooter::Shoot(self->bubbleShooter, e->bubbleZoneLocalPos, e->even,
                                  e->resultPosition, e->NextBall, token);
    if (!self || token.IsCancellationRequested()) co_return;
  }
  if (self->bubbleShooter) {
    self->bubbleShooter->SetNextBall(e->NextBall);
    self->bubbleShooter->SetChangeRefresh(e->isShooterBallChange);
  }
  if (self->bubbleMap)
    co_await BubbleMap::AttachCompleteEvent(self->bubbleMap, e, self->_bubblePopTasks, token);
  if (!self || token.IsCancellationRequested()) co_return;
  if (self->_PointText) {
    // The count runs from the old score, so it must start before _currentPoint changes. With 340
    // on the label and 60 points gained it counts from 340 to 400.
    Corvel::Util::Extension::CountUp(self->_PointText.Get(), self->_currentPoint,
                                     self->_currentPoint + e->point,
                                     Settings::InstanceOrDefaults()->PointCounterDuration, "");
  }
  self->_currentPoint += e->point;
  self->SetHP();
  if (e->gameCheck != Bb::eGameCheck::NONE) {
    // OnEndGame has already detached a live game and a second call does nothing. The replay path
    // needs no request, but it still goes on to show its result.
    self->Detach();
    Event_End end;
    end.endGame = e->gameCheck;
    end.BubbleScore = e->BubbleScore;
    end.ClearBonus = e->ClearBonus;
    end.TimeBonus = e->TimeBonus;
    eng::task::Forget(EndGameResult(self, end));
  }
  // Cleared last, so the next shot and the ending check in OnUpdate wait until board, score and
  // lives agree.
  self->_isShooting = false;
}

// Shows the recorded aim again by sweeping the line between its two zone positions. A live game
// has already drawn the player's own aim, so the event is ignored there.
void UIBubbleMainGame::BubbleShootDragBeginEvent(const Bb::BubbleShootDragBeginEvent& e) {
  if (!_isReplay || !bubbleMap || !bubbleShooter || !bubbleMap->BubbleZone()) return;
  eng::Transform* zone = bubbleMap->BubbleZone()->GetTransform();
  const eng::Vector3 from =
      zone->TransformPoint(eng::Vector3(e._fromZonePos.x, e._fromZonePos.y, 0.0f));
  const eng::Vector3 to = zone->TransformPoint(eng::Vector3(e._toZonePos.x, e._toZonePos.y, 0.0f));
  eng::ObjPtr<BubbleShooter> shooter = bubbleShooter;
  // The duration is in milliseconds and the tween takes seconds, so an aim of 800 ms sweeps for
  // 0.8 seconds. The shooter is held weakly and tested on each step.
  auto aim = eng::Tweens::To<eng::Vector3>([from] { return from; },
                                           [shooter](eng::Vector3 at) {
                                             if (shooter) shooter->DrawLine(at);
                                           },
                                           to, e._duration / 1000.0f);
  aim->SetEase(eng::Ease::Linear).SetLink(this);
  aim->OnComplete([shooter] {
    if (shooter) shooter->SetDisable();
  });
}

void UIBubbleMainGame::BubbleChangeEvent() {
  BubbleSounds::Play("S_BUBBLE_BUBBLECHANGE");
  if (bubbleShooter) bubbleShooter->ChangeBall();
}

// Handles endings that arrive as an event of their own. An ending caused by a shot is carried
// through by ShootEvent, which calls the same two steps itself.
void UIBubbleMainGame::BubbleEvent_End_Game(const Event_End& e) {
  Detach();
  OnEndGame(e.BubbleScore, e.ClearBonus, e.TimeBonus, e.endGame);
  eng::task::Forget(EndGameResult(eng::ObjPtr<UIBubbleMainGame>(this), e));
}

void UIBubbleMainGame::SetHP() {
  const int32_t hp = _bubbleGame ? _bubbleGame->bubbleGameData()->_hp : 0;
  for (size_t i = 0; i < _HPImage.size(); ++i) {
    // With two lives the images 0 and 1 are shown and the rest hidden. Without a game the count is
    // zero and all of them are hidden.
    if (_HPImage[i]) _HPImage[i]->SetActive(static_cast<int32_t>(i) < hp);
  }
}

void UIBubbleMainGame::SetTimer() {
  if (_RemainTimer && _bubbleGame) _RemainTimer->SetRemainTime(_bubbleGame->GetRemainTime());
}

// The aim guide and the pattern tooltip.

void UIBubbleMainGame::BubbleTutorialEvent() {
  _IsTutorialGuide = true;
  // The guide measures corners on the screen, so the layout has to be current before it starts.
  eng::Canvas::ForceUpdateCanvases();
  const auto alive = life_.Watch();
  OnTutorialGuide();
  if (alive.expired()) return;
  if (!_isTutorial) OnBubblePatternTooltip();
}

void UIBubbleMainGame::OnTutorialGuide() {
  // The old sweep is killed before any of the early returns, so calling this again after a resize
  // or an enable measures anew and never leaves two sweeps running.
  if (auto running = std::move(_tutorialSequence)) running->Kill(false);
  if (!_IsTutorialGuide || _IsTutorialGuideComplete || !bubbleMap || !bubbleShooter) return;
  eng::LayoutRect* window = eng::LayoutRect::Of(GetSceneObject());
  eng::LayoutRect* zone = bubbleMap->BubbleZone();
  if (!window || !zone) return;
  // Measured on the screen: the sweep spans the zone's width less a fifth at either side, at
  // 35 hundredths of the window's height.
  const eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
  const eng::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  const auto screen = [camera](const eng::Vector3& world) {
    return eng::RectUtility::WorldToScreenPoint(camera, world);
  };
  const auto windowCorners = window->WorldCorners();
  const auto zoneCorners = zone->WorldCorners();
  const eng::Vector2 zoneLeft = screen(zoneCorners[0]);
  const eng::Vector2 zoneRight = screen(zoneCorners[2]);
  // For a zone from 100 to 1100 on the screen the margin is 200, and the finger sweeps from 300 to
  // 900.
  const float margin = (zoneRight.x - zoneLeft.x) * 0.2f;
  // The two heights are the window's lower and upper edges. With edges at 0 and 1920 the finger
  // moves at 672.
  const float y = (screen(windowCorners[0]).y + screen(windowCorners[1]).y) * 0.35f;
  const eng::Vector3 from = WorldOf({zoneLeft.x + margin, y});
  const eng::Vector3 to = WorldOf({zoneRight.x - margin, y});
  const float duration = Settings::InstanceOrDefaults()->BubbleTutorialDuration;

  eng::ObjPtr<BubbleShooter> shooter = bubbleShooter;
  eng::ObjPtr<eng::SceneObject> finger = _tutorialFingerObject;
  auto sweep =
      eng::Tweens::To<eng::Vector3>([from] { return from; },
                                    [shooter, finger](eng::Vector3 at) {
                                      if (finger) {
                                        finger->SetActive(true);
                                        finger->GetTransform()->SetPosition({at.x, at.y, 0.0f});
                                      }
                                      if (shooter) shooter->DrawLine(at);
                                    },
                                    to, duration);
  // Two yoyo loops make one trip there and one back, so the finger ends where it began before the
  // rest.
  sweep->SetEase(eng::Ease::Linear).SetLoops(2, eng::LoopType::Yoyo);
  auto sequence = eng::Sequence::Create();
  sequence->Append(sweep);
  sequence->AppendCallback([shooter, finger] {
    if (finger) finger->SetActive(false);
    if (shooter) shooter->SetDisable();
  });
  sequence->AppendInterval(TutorialGuideRest);
  // The sequence repeats until it is killed, by a press, a new measurement, the next entry or the
  // end of the window.
  sequence->SetLoops(-1).SetLink(this);
  _tutorialSequence = sequence;
}

void UIBubbleMainGame::ClearTutorialSequence() {
  // The member is emptied before the kill, so anything the kill sets off finds no running guide.
  auto running = std::move(_tutorialSequence);
  _tutorialSequence.reset();
  if (!running) return;
  // Set only when a guide was really running. A press made before the guide starts does not
  // prevent it, while a press during it ends it until the next OnEnter.
  _IsTutorialGuideComplete = true;
  running->Kill(false);
  if (_tutorialFingerObject) _tutorialFingerObject->SetActive(false);
  if (bubbleShooter) bubbleShooter->SetDisable();
}

void UIBubbleMainGame::OnBubblePatternTooltip() {
  if (!_SettingBtn) return;
  eng::LayoutRect* target = eng::LayoutRect::Of(_SettingBtn.Get());
  if (!target) return;
  Corvel::UI::Popup_UI_Tool_Tip::UITooltip(
      target, Corvel::App::Manager_Localize::Instance().GetString(PatternTooltipKey),
      eUILayer::BASE, eng::HorizontalTextAlignment::Center);
}

void UIBubbleMainGame::OnEnable() {
  UICorvel::OnEnable();
  SetResolutionWatch(true);
  // Brings the guide back after the window was disabled. It starts nothing before the tutorial
  // event has come or after the player has pressed.
  OnTutorialGuide();
}

void UIBubbleMainGame::OnDisable() {
  SetResolutionWatch(false);
  UICorvel::OnDisable();
}

void UIBubbleMainGame::SetResolutionWatch(bool on) {
  using RenderManager::Runtime::Render::Common::ResolutionManager;
  // Repeated calls with the same value do nothing, so OnDisable followed by the destructor removes
  // the handler once.
  if (on == _watchingResolution) return;
  _watchingResolution = on;
  if (on) {
    // Checked at the call: an earlier listener of the same change may destroy this window.
    _resolutionHandler = rt::Delegate<void()>([this, alive = life_.Watch()] {
      if (!alive.expired()) OnTutorialGuide();
    });
    // The handler is kept in a member because the same delegate is needed again to remove it.
    ResolutionManager::ScreenSizeChangedCallback() += _resolutionHandler;
  } else {
    ResolutionManager::ScreenSizeChangedCallback() -= _resolutionHandler;
    _resolutionHandler = {};
  }
}

// The continue popup: opened once over a paused live game, from the system resources.

void UIBubbleMainGame::InstallPausePopup() {
  auto* object = Corvel::Game::Object_Continue_Game::Instance();
  if (!object) return;
  using Corvel::Game::Popup_Continue_Game;
  eng::ObjPtr<UIBubbleMainGame> self(this);
  // Both callbacks are stored in the continue service, which can outlive this window, so they
  // capture it weakly. RemovePausePopup takes them out again.
  object->showPausePopup = [self](const rt::DateTime& expireDate,
                                  Popup_Continue_Game::IListener* listener) {
    if (!self) return;
    // A cast from an empty pointer gives null, so the first request passes through. While a popup
    // is open, further requests are dropped.
    if (auto* open = dynamic_cast<Popup_Continue_Game*>(self->_pausePopup.Get());
        open && open->IsOpen())
      return;
    const auto paths = Corvel::App::Path_System_Resource::Instance();
    if (!paths) return;
    auto* popup = UIManager::Instance()->Add<Popup_Continue_Game>(paths->UIPopup_Continue_Game,
                                                                  eUILayer::BASE);
    // The window is tested again because adding a popup may run code that destroys it.
    if (!popup || !self) return;
    self->_pausePopup = eng::ObjPtr<UIBase>(popup);
    popup->Init(expireDate, listener, {}, {});
  };
  object->openPausePopup = [self]() -> Popup_Continue_Game* {
    return self ? dynamic_cast<Popup_Continue_Game*>(self->_pausePopup.Get()) : nullptr;
  };
  _pausePopupInstalled = true;
}

void UIBubbleMainGame::RemovePausePopup() {
  if (!_pausePopupInstalled) return;
  _pausePopupInstalled = false;
  // Asked before Instance(), since the window may be closing after the service has already gone.
  if (!Corvel::Game::Object_Continue_Game::IsValidInstance()) return;
  auto* object = Corvel::Game::Object_Continue_Game::Instance();
  object->showPausePopup = nullptr;
  object->openPausePopup = nullptr;
}

// The end.

void UIBubbleMainGame::OnEndGame(int32_t score, int32_t clearBonus, int32_t timeBonus,
                                 Bb::eGameCheck check) {
  // A replay has nothing to report: no request, no mission progress and no change to the saved
  // game.
  if (_isReplay || !_bubbleGame) return;
  // The win is credited before the mission counts are read below, so that it is part of the
  // request.
  if (check == Bb::eGameCheck::GAME_WIN) _bubbleGame->Mission().OnGameWin();
  Detach();
  auto data = _bubbleGame->bubbleGameData();
  // Encoded now, while the data still describes the finished game. The request then carries its
  // own copy of the bytes.
  const Bb::GameData record = Save::GetGameData(*data);
  auto shared = std::make_shared<Corvel::Shared::GameData>(
      Corvel::Shared::GameData::Create(Corvel::Shared::GameType::BUBBLE, Bb::BubbleModule::Version,
                                       rt::NList<uint8_t>(Bb::EncodeGameData(record))));
  Corvel::Manager_CashMission::Instance()->UpdateCashMission(Corvel::CashMissionType::FinishBattle,
                                                             1, false);
  Corvel::Game::MissionAttrMap missions;
  // Creates the map even when there are no missions, so the request carries an empty map and not
  // an absent one.
  missions.emplace();
  for (const auto& [kind, count] : _bubbleGame->Mission().GetMissionAttrs())
    missions->Add(kind, count);
  eng::ObjPtr<UIBubbleMainGame> self(this);
  Context_Game::Instance().RequestGameEnd(
      score + clearBonus + timeBonus, shared, std::nullopt, missions,
      [] { Save::DeleteBubbleLocalGameData(); },
      [self](const std::optional<Corvel::Game::Info_World_Record>& world,
             const Corvel::Game::Info_Personal_Record& personal) {
        if (self) self->ShowRecordScore(world, personal);
      },
      false, false, {});
}

// Shows the ending in order: open exit box closed, pops finished, clear popup after a win, then
// the result. The window is tested after each wait because the player may have left meanwhile.
eng::task::Task<void> UIBubbleMainGame::EndGameResult(eng::ObjPtr<UIBubbleMainGame> self,
                                                      Event_End e) {
  if (!self) co_return;
  // A decision reached while the exit box is open closes it unanswered.
  if (const eng::ObjPtr<Corvel::UIKit::No_UI_Message_Box_2_Ok> box = self->onExitPopup) {
    self->onExitPopup = nullptr;
    // Cancelled before the box is closed, so that ExitYesNo finds the token cancelled when it
    // wakes and does not treat the closing as an answer.
    if (self->_ExitCanllation) self->_ExitCanllation->Cancel();
    box->PressClose();
  }
  co_await eng::task::WaitUntil(ui_bubble_main_game_detail::AllDone(self->_bubblePopTasks));
  if (!self) co_return;
  self->_bubblePopTasks->clear();
  auto settings = Settings::InstanceOrDefaults();
  if (e.endGame == Bb::eGameCheck::GAME_WIN) {
    UIParams params;
    params.Add(UIBubbleClearPopup::ClearBonusParam, rt::Box(e.ClearBonus));
    // The clear popup closes itself, and the result waits for that. If it cannot be opened, the
    // result follows directly.
    if (auto* clear = UIManager::Instance()->Add<UIBubbleClearPopup>(settings->BubbleClearPopup,
                                                                     eUILayer::BASE, &params)) {
      co_await clear->Await();
    }
    if (!self) co_return;
  }
  ResultMap result;
  result.Add(ResultKey::SCORE, e.BubbleScore);
  result.Add(ResultKey::CLEAR_TEXT, e.ClearBonus);
  result.Add(ResultKey::TIME_BONUS_TEXT, e.TimeBonus);
  result.Add(ResultKey::TOTAL_TEXT, e.BubbleScore + e.ClearBonus + e.TimeBonus);
  if (e.endGame == Bb::eGameCheck::GAME_OVER) BubbleSounds::Play("S_BUBBLE_BUBBLEOVER");
  if (e.endGame == Bb::eGameCheck::GAME_WIN) BubbleSounds::Play("S_BUBBLE_WIN");
  auto* popup =
      UIManager::Instance()->Add<UIBubbleGameResult>(settings->GameResult, eUILayer::BASE);
  if (!popup || !self) co_return;
  // Stored before the pending records are passed on, so ShowRecordScore finds the popup and does
  // not put them aside again.
  self->_resultPopup = eng::ObjPtr<UIBubbleGameResult>(popup);
  popup->Open(self.Get(), result);
  // Records that came before the popup opened.
  if (auto pending = std::move(self->_pendingRecords)) {
    // Moving from an optional leaves it engaged, so it is emptied explicitly.
    self->_pendingRecords.reset();
    self->ShowRecordScore(pending->first, pending->second);
  }
}

// Delivers the records to an open result popup, or keeps them until EndGameResult has opened one.
// Replays and tutorials show no records.
void UIBubbleMainGame::ShowRecordScore(const std::optional<Corvel::Game::Info_World_Record>& world,
                                       const Corvel::Game::Info_Personal_Record& personal) {
  if (_isReplay || _isTutorial) return;
  if (UIBubbleGameResult* popup = _resultPopup.Get()) {
    popup->SetWorldRecord(world);
    popup->SetPersonalRecord(personal);
    return;
  }
  _pendingRecords.emplace(world, personal);
}

void UIBubbleMainGame::OnClickOK() {
  BackToLobby();
}

void UIBubbleMainGame::BackToLobby() {
  Context_Game::Instance().OnBackToLobby();
  // Copied: the input may replace itself or destroy this window.
  if (const GameInput exit = ui_bubble_main_game_detail::Inputs().exitGame) {
    exit();
  } else {
    Corvel::Game::AppFlowPort::ExitGame();
  }
}

// May be called repeatedly, as several ending routes do: after the first call there is nothing
// left to release. The comparison keeps this window from detaching a game that another one has
// attached since.
void UIBubbleMainGame::Detach() {
  if (!_continue) return;
  auto* object = Corvel::Game::Object_Continue_Game::Instance();
  if (object && object->attachedGame() == _continue) object->Dettach();
  _continue.reset();
}

// Continue service.

void UIBubbleMainGame::SaveGame() {
  // A replay also places its data as the running data, so saving it would put the replay in place
  // of the player's own game.
  if (!_isReplay) Save::SaveBubbleLocalGameData();
}

void UIBubbleMainGame::Pause() {
  // Stops both the frame update and the timer. The local notice about a waiting game is left out
  // for a replay, which cannot be continued.
  _pause = true;
  if (_gameTimer) _gameTimer->SetPause(true);
  if (!_isReplay) Corvel::App::Notification_Game_Local::NotificationContinueGame();
}

void UIBubbleMainGame::Resume() {
  _pause = false;
  if (_gameTimer) _gameTimer->SetPause(false);
}

void UIBubbleMainGame::TimeOut() {
  // Detached first, so the service no longer calls into a game that is being given up. The request
  // then reports a score of zero and carries no game record.
  Detach();
  Context_Game::Instance().RequestGameEnd(0, nullptr, std::nullopt, std::nullopt,
                                          [] { Save::DeleteBubbleLocalGameData(); }, {}, false,
                                          false, {});
  BackToLobby();
}

void UIBubbleMainGame::Focus() {
  BubbleSounds::Play("S_BUBBLE_RESUME");
}

// Replay bar.

void UIBubbleMainGame::OnPause(bool pause, int32_t ratio) {
  if (!_gameTimer) return;
  _gameTimer->SetPause(pause);
  _gameTimer->SetScale(static_cast<float>(ratio));
}

void UIBubbleMainGame::OnChangeSpeed(int32_t ratio) {
  if (_gameTimer) _gameTimer->SetScale(static_cast<float>(ratio));
}

int32_t UIBubbleMainGame::GetRemainTimeSec() {
  if (!_bubbleGame) return 0;
  const int64_t played = _bubbleGame->bubbleGameData()->_timePassedMs;
  if (played > _replayTimeMs) return 0;
  // Whole seconds, rounded down: 95500 ms with 30000 played leaves 65. A replay that has run past
  // its recorded time gives zero and not a negative number.
  return static_cast<int32_t>((_replayTimeMs - played) / 1000);
}

float UIBubbleMainGame::CurrentProgress() {
  if (!_bubbleGame || _replayTimeMs <= 0) return 0.0f;
  // Capped at the recorded length so that the bar stops at 1. With 30000 of 120000 ms played it
  // stands at 0.25, and the test above keeps a zero length out of the division.
  const int64_t played = std::min(_replayTimeMs, _bubbleGame->bubbleGameData()->_timePassedMs);
  return static_cast<float>(played) / static_cast<float>(_replayTimeMs);
}

void UIBubbleMainGame::OnExit_Replay() {
  // Dropping the game first makes OnUpdate return early if frames still come while the lobby
  // opens.
  _bubbleGame.reset();
  BackToLobby();
}

// Starts the replay over by reloading the game. Playback is cancelled before the game is dropped,
// so queued logs are not played on while the reload is under way.
void UIBubbleMainGame::OnBackToFront() {
  _replayCancellationTokenSource.Cancel();
  _bubbleGame.reset();
  // Copied before the call, since the reload may replace the stored input or destroy this window.
  if (const GameInput reload = ui_bubble_main_game_detail::Inputs().reloadGame) {
    reload();
  } else {
    Corvel::Game::AppFlowPort::ReloadGame();
  }
}

}  // namespace Game::Bubble
