/*
 * Presents one match from two sources: the rules' events, subscribed in SetEventRouter, and the
 * shared cache, which OnUpdate polls for the clock, the button, the ball gauge and the end. Taps
 * on cells, items, choice balls and the button do not change the game here; they become records
 * sent through AddLog, and the event handlers show the outcome. OnEnter builds the cells before
 * OnInit numbers them, and OnUpdate does nothing until SetGameCache has supplied a cache. Work
 * that may outlast the board is tied to _life or holds an ObjPtr to it.
 */
#include "games/session/rozed/ui_rozed_gameboard.h"

#include <algorithm>
#include <cstdio>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/context_game.h"
#include "games/session/rozed/progress_ui_ball.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/rozed_game_setting2.h"
#include "games/session/rozed/rozed_tutorial_port.h"
#include "games/session/rozed/ui_rozed_gameboard_bottom.h"
#include "games/session/rozed/ui_rozed_gameboard_effects.h"
#include "games/session/rozed/ui_rozed_item_guide.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "games/session/tutorial/guide_ui_tutorial_popup_item.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/text_blink.h"
#include "services/plugins_provider.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Game::Rozed::UI {

namespace ui_rozed_gameboard {

namespace R = GameLogic::Rozed;

// Unset references are skipped, here and in the two helpers below, so optional parts of the scene
// need no check at the call sites.
void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

void ShowAll(const std::vector<eng::ObjPtr<eng::SceneObject>>& objects, bool shown) {
  for (const auto& object : objects) Show(object, shown);
}

void Write(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* l = label.Get()) l->SetText(text);
}

// Takes a view from the pool, puts it under the parent and activates it. The result is null for an
// empty asset name or when the pool returns nothing, so callers have to check it.
template <class T>
T* FromPool(const std::string& asset, const eng::ObjPtr<eng::SceneObject>& parent) {
  if (asset.empty()) return nullptr;
  T* view = ::Util::ObjectPool::Manager_Game_Object_Pool::Instance()->Get<T>(asset);
  if (!view) return nullptr;
  view->GetSceneObject()->SetParent(parent.Get(), false);
  view->GetSceneObject()->SetActive(true);
  return view;
}

template <class T>
void BackToPool(T* view) {
  // A view can end when the pool singleton no longer exists, so validity is tested before
  // Instance() is used.
  if (::Util::ObjectPool::Manager_Game_Object_Pool::IsValidInstance()) {
    ::Util::ObjectPool::Manager_Game_Object_Pool::Instance()->Release(view);
  }
}

std::shared_ptr<::Game::Rozed::GameData::RozedGameSetting> Settings() {
  return ::Game::Rozed::GameData::RozedGameSetting::InstanceOrDefaults();
}

void SendPluginEvent(const char* name) {
  // Without a plugins provider the event is simply dropped.
  if (Plugins::PluginsProvider* plugins = Plugins::PluginsProvider::Instance())
    plugins->AddEvent(name, "", "");
}

}  // namespace ui_rozed_gameboard

// Resets the per-game flags and builds the static parts of the board. The order matters: the cells
// have to exist before their list is handed to the effects and before OnInit writes numbers into
// them.
void UI_Rozed_Gameboard::OnEnter() {
  namespace B = ui_rozed_gameboard;
  // The result may be null; the clock then starts at 00:00 and SetTimes uses an ending margin of
  // 0.
  _gameVariables =
      GameLogic::RozedGame::RozedGameBuilder::CreateGameVariables(GetParam<int32_t>(Version));
  const Context_Game& context = Context_Game::Instance();
  _isTutorial = context.IsTutorial();
  _isReplay = context.IsReplay();
  _isTutorialLeague = context.IsTutorialLeague();
  _calledOnStart = false;
  if (auto* badge = Wild_UI_Skill.Get()) badge->SetQueue_Acting(&_actingQueue, this);
  // Only ordinary matches count as battles; tutorial, league tutorial and replay are left out.
  if (!_isTutorial && !_isTutorialLeague && !_isReplay)
    Mini_Game_Popup_Manager::Instance()->AddCurrentBattleCount();
  for (const auto& object : HideOnReplay) B::Show(object, !_isReplay);
  for (const auto& object : ShowWhenTutorial) B::Show(object, _isTutorial);
  B::Show(FocusGroup, false);
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) B::ShowAll(effects->EnergyFull, false);
  B::Show(Intro, false);
  B::Show(WithDrawPanel, false);
  if (UI_Rozed_ItemGuide* guide = UIBottomItemGuide.Get()) {
    const eng::ObjPtr<UI_Rozed_Gameboard> self(this);
    // The guide keeps this callback, so it captures an ObjPtr instead of this and returns null
    // once the board is gone.
    guide->Init(_isReplay, _isTutorial, _isTutorialLeague, [self](std::string_view code) {
      UI_Rozed_Gameboard* board = self.Get();
      return board ? board->_soundController.PlaySound(code) : nullptr;
    });
  }
  SetRozedButton();
  // The limit is shown before the first update: 120,000 ms is written as 02:00.
  SetTime(_gameVariables ? _gameVariables->GameTimeLimitMs() / 1000 : 0);
  B::Write(ScoreText, "0");
  _rozedTileList.clear();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  // Cells are built column by column: indices 0 to 4 go under root 0, 5 to 9 under root 1, and
  // index 12 falls in the middle of column 2. A column without a root entry uses the board's own
  // object as parent.
  for (int32_t index = 0; index < 25 && loader && !RozedTilePrefab.empty(); ++index) {
    const std::size_t column = static_cast<std::size_t>(index / 5);
    eng::SceneObject* parent =
        column < RozedTileRoot.size() ? RozedTileRoot[column].Get() : GetSceneObject();
    UI_Rozed_Board* cell = loader->Instantiate<UI_Rozed_Board>(RozedTilePrefab, parent);
    if (!cell) continue;
    cell->Open(this);
    _rozedTileList.push_back(cell);
  }
  _historyList.clear();
  // Entries are appended in number order, which is what lets History find number n at position n -
  // 1.
  for (int32_t number = 1; number <= 75 && loader && !RozedHistoryPrefab.empty(); ++number) {
    Unit_UI_History* entry = loader->Instantiate<Unit_UI_History>(
        RozedHistoryPrefab, HistoryRoot ? HistoryRoot.Get() : GetSceneObject());
    if (!entry) continue;
    entry->Init(number);
    _historyList.push_back(entry);
  }
  B::Show(HistoryRoot, false);
  for (const auto& rect : RebuildLayoutTransforms) {
    if (rect) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.Get());
  }
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) {
    effects->_rozedTileList = _rozedTileList;
    effects->SetQueue(&_actingQueue, this);
    const eng::ObjPtr<UI_Rozed_Gameboard> self(this);
    effects->playSound = [self](std::string_view code) {
      if (UI_Rozed_Gameboard* board = self.Get()) board->_soundController.PlaySound(code);
    };
    effects->SetEnergy(0.0f, true);
  }
  Manager_CashMission::Instance()->ResetRozedStrTemp();
}

// The effects and the skill badge read the same cache as the board, so a new one has to reach all
// three. The choice popup receives it later, when OnOperation opens it.
void UI_Rozed_Gameboard::SetGameCache(std::shared_ptr<GameLogic::Rozed::GameCache> cache) {
  _gameCache = std::move(cache);
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) effects->gameCache = _gameCache;
  if (auto* badge = Wild_UI_Skill.Get()) badge->SetCache(_gameCache);
}

// Drives the whole view for one frame. The queue runs before the clock and the state checks, and
// the end check comes last because it can lead to this board being closed.
void UI_Rozed_Gameboard::OnUpdate(float deltaTime) {
  if (!_gameCache) return;
  // The token expires together with the board. It is a local, so it can still be tested after a
  // step that destroyed the board, when no member may be touched.
  const auto alive = _life.Watch();
  if (UI_Rozed_ItemGuide* guide = UIBottomItemGuide.Get()) guide->OnUpdate(deltaTime);
  // A step of the queue may end the game and leave the scene.
  _actingQueue.Update();
  if (alive.expired()) return;
  SetTimes();
  UpdateUI();
  UpdateProgressBall();
  UpdateRozedState();
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) {
    effects->UpdateGameEvent();
    if (alive.expired()) return;
  }
  UpdateEndGame();
}

void UI_Rozed_Gameboard::OnExit() {
  StopSounds();
  // Lets WaitAndShowRecords leave its waiting loop if the result popup never came.
  _recordCancellationTokenSource.Cancel();
}

bool UI_Rozed_Gameboard::OnBackButton() {
  // The key is never taken.
  if (_isTutorial || !isReady) return false;
  OnClickSettingButton();
  return false;
}

void UI_Rozed_Gameboard::OnClickSettingButton() {
  // OnEndGame removes the settings popup once, so refusing to open it after the end keeps a new
  // one from staying behind.
  if (_gameCache && _gameCache->IsEnd) return;
  UIKit::Manager_Sound::Instance().PlaySound("S_SETTING_POPUP_IN", 1.0f);
  std::string asset;
  if (auto paths = App::Path_Outgame_Prefab::Instance()) asset = paths->Popup_UI_Settings;
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  // The popup's two callbacks may fire after the board has gone; the ObjPtr turns them into no-ops
  // then.
  const eng::ObjPtr<UI_Rozed_Gameboard> self(this);
  using Settings = Corvel::UI::Popup_UI_Settings;
  // The popup is remembered so that RemovePopup can close it when the game ends.
  _settingPopup = manager->AddWithParam<Settings>(
      asset,
      [self](UIParams& params) {
        params.Set(Settings::PARAM_CONTENTS_SFX, true);
        params.Set(Settings::PARAM_CONTENTS_BGM, true);
        params.Set(Settings::PARAM_CONTENTS_VIBRATE, true);
        params.Set(Settings::PARAM_CONTENTS_HOWTOPLAY_CALLBACK, Settings::Callback([self] {
                     if (UI_Rozed_Gameboard* board = self.Get()) board->ShowHowToPlay();
                   }));
        params.Set(Settings::PARAM_GAME_END_CALLBACK, Settings::Callback([self] {
                     if (UI_Rozed_Gameboard* board = self.Get()) board->EndNow();
                   }));
      },
      eUILayer::BASE);
}

void UI_Rozed_Gameboard::ShowHowToPlay() {
  std::string asset;
  if (auto paths = App::Path_Outgame_Prefab::Instance()) asset = paths->Popup_UI_Game_Guide;
  if (UIManager* manager = UIManager::Instance()) {
    manager->AddWithParam<Corvel::UI::Popup_UI_Game_Guide>(
        asset, [](UIParams& params) { params.Set("IsInGameGuide", true); }, eUILayer::BASE);
  }
}

// Subscribes the board to the rules' events. The generic lambda deduces the event type from the
// handler's signature, so another event with its own handler needs just one more add line.
void UI_Rozed_Gameboard::SetEventRouter(
    const std::shared_ptr<GameLogic::Router_Game_Event>& router) {
  namespace R = ui_rozed_gameboard::R;
  if (!router) return;
  // Each callback lives as long as this board.
  auto add = [&]<class E>(void (UI_Rozed_Gameboard::*handler)(const E&)) {
    router->AddCallback_Game_EventSafe<E>(std::make_shared<GameLogic::Callback_Game_Event<E>>(
        _life, [this, handler](const E& e) { (this->*handler)(e); }));
  };
  add(&UI_Rozed_Gameboard::OnScore);
  add(&UI_Rozed_Gameboard::OnRozedEvent);
  add(&UI_Rozed_Gameboard::OnFullHouse);
  add(&UI_Rozed_Gameboard::OnInit);
  add(&UI_Rozed_Gameboard::OnNoticeEvent);
  add(&UI_Rozed_Gameboard::OnGenItemEvent);
  add(&UI_Rozed_Gameboard::OnEnergy);
  add(&UI_Rozed_Gameboard::OnGenBall);
  add(&UI_Rozed_Gameboard::OnMarkingEvent);
  add(&UI_Rozed_Gameboard::OnMissingEvent);
  add(&UI_Rozed_Gameboard::OnUseItemEvent);
  add(&UI_Rozed_Gameboard::OnPauseEvent);
  // Begin and end share one handler. OnOperation asks the cache whether the item is running, so it
  // needs nothing from the event but the item type.
  router->AddCallback_Game_EventSafe<R::Operation_On_Begin>(
      std::make_shared<GameLogic::Callback_Game_Event<R::Operation_On_Begin>>(
          _life, [this](const R::Operation_On_Begin& e) {
            OnOperation(static_cast<int32_t>(e.ItemType));
          }));
  router->AddCallback_Game_EventSafe<R::Operation_On_End>(
      std::make_shared<GameLogic::Callback_Game_Event<R::Operation_On_End>>(
          _life,
          [this](const R::Operation_On_End& e) { OnOperation(static_cast<int32_t>(e.ItemType)); }));
}

void UI_Rozed_Gameboard::OnStart() {
  // A repeated call must not start the music again; OnEnter clears the flag for the next game.
  if (_calledOnStart) return;
  _calledOnStart = true;
  // The parity of the value from the init event picks the track: 6 plays M_ROZED_MAIN, 7 plays
  // M_ROZED_MAINALT. Board_On_Init therefore has to arrive before this call for the value to
  // count.
  _bgmPlayer = UIKit::Manager_Sound::Instance().PlaySound(
      _miscRandValue % 2 == 0 ? "M_ROZED_MAIN" : "M_ROZED_MAINALT", 1.0f);
}

void UI_Rozed_Gameboard::StartCountdown() {
  _isCountdownStarted = true;
  ui_rozed_gameboard::Show(Intro, true);
  // The vibrations come as each voice actually starts.
  auto& sounds = UIKit::Manager_Sound::Instance();
  // These actions are registered before the voices are played below, so that the first voice
  // already finds its vibration.
  for (const char* voice : {"V_ROZED_COUNT_3", "V_ROZED_COUNT_2", "V_ROZED_COUNT_1"}) {
    sounds.SetPlaySoundAction(
        voice, [] { App::Manager_Haptic::Instance().PlayHapticData("InGame_Rozed_Start_321s"); });
  }
  sounds.SetPlaySoundAction("V_ROZED_GO", [] {
    App::Manager_Haptic::Instance().PlayHapticData("InGame_Rozed_Start_Go");
  });
  for (const char* voice : CountdownVoices) _soundController.PlaySound(voice);
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) effects->PlayRozedBoardAnim();
  if (_isTutorialLeague) ui_rozed_gameboard::SendPluginEvent("second_tutorialgame_Start");
}

// While paused, the queue is in immediate mode: handlers still update the numbers and cell states,
// but score popups, notices and board vibrations are skipped, and the sound controller is
// inactive. Resuming reverses both.
void UI_Rozed_Gameboard::OnEvent(bool isPaused) {
  _actingQueue.SetImmediately(isPaused);
  _soundController.SetActive(!isPaused);
}

void UI_Rozed_Gameboard::AddLog(std::shared_ptr<Log> log) {
  // The input is held weakly, so a record sent after the input has gone is silently discarded.
  if (auto input = _gameLogInput.lock()) input->AddLog(std::move(log));
}

// The bingo button.

void UI_Rozed_Gameboard::SetRozedButton() {
  App::UI_Rozed_RozedButton* button = RozedButton.Get();
  if (!button) return;
  button->Open(this);
  // UpdateRozedState calls this only when the flag changes, so the sound marks the moment the
  // button becomes available instead of repeating each frame.
  if (_canRozed) _soundController.PlaySound("S_ROZED_BINGOACTIVATE");
  button->CanRozed(_canRozed);
}

void UI_Rozed_Gameboard::UpdateRozedState() {
  if (_gameCache->CanRozed == _canRozed) return;
  _canRozed = _gameCache->CanRozed;
  SetRozedButton();
}

// The press only sends a record. The reactions are in OnRozedEvent and OnNoticeEvent.
void UI_Rozed_Gameboard::OnClick(App::UI_Rozed_RozedButton*) {
  eng::Log::Info("OnClickRozed");
  AddLog(std::make_shared<GameLogic::Rozed::DoRozed>());
}

// Events.

void UI_Rozed_Gameboard::OnScore(const GameLogic::Rozed::Score_On_Change& e) {
  // The total is written even in immediate mode, so the label is right after a pause; just the
  // popups below are skipped.
  ui_rozed_gameboard::Write(ScoreText, std::to_string(e.Curr));
  if (_actingQueue.Immediately()) return;
  const int32_t d = e.Curr - e.Pre;
  const auto settings = ui_rozed_gameboard::Settings();
  using ScoreType = ::Game::Rozed::GameData::RozedScoreType;
  // The setting Board leaves out the popup under ScoreRoot, Top shows nothing else, and any other
  // value shows both. A change from 300 to 450 shows 150.
  if (settings->ShowScoreType != ScoreType::Board)
    ShowScorePopup(ScorePrefab, ScoreRoot.Get(), nullptr, d);
  if (settings->ShowScoreType == ScoreType::Top) return;
  using Change = GameLogic::Rozed::Score_On_Change::Type;
  // These two kinds are shown at the button. For the others Value is looked up as a cell number,
  // and a number not on the card gives no second popup.
  if (e.ChangeType == Change::Rozed || e.ChangeType == Change::NoBigno) {
    if (!settings->ShowRozedButtonScore) return;
    App::UI_Rozed_RozedButton* button = RozedButton.Get();
    ShowScorePopup(BoardScorePrefab, button ? button->GetSceneObject() : nullptr,
                   &settings->RozedScorePosOffet, d);
  } else if (UI_Rozed_Board* cell = CellOf(e.Value)) {
    ShowScorePopup(BoardScorePrefab, cell->GetSceneObject(), &settings->BoardScorePosOffet, d);
  }
}

void UI_Rozed_Gameboard::ShowScorePopup(const std::string& asset, eng::SceneObject* parent,
                                        const eng::Vector3* position, int32_t score) {
  // A missing asset name or parent means no popup. A null position leaves the popup's local
  // position as it is.
  if (asset.empty() || !parent) return;
  auto* popup =
      ::Util::ObjectPool::Manager_Game_Object_Pool::Instance()->Get<App::UI_Rozed_Score>(asset);
  if (!popup) return;
  popup->GetSceneObject()->SetParent(parent, false);
  popup->GetSceneObject()->SetActive(true);
  if (position) popup->GetSceneObject()->GetTransform()->SetLocalPosition(*position);
  popup->SetScore(score);
  // The popup is handed back to the pool when it reports its own end, so nothing here keeps a
  // pointer to it.
  popup->EndCallback = [](App::UI_Rozed_Score* p) { ui_rozed_gameboard::BackToPool(p); };
}

// Picks from the choice popup arrive here and are only recorded. The popup stays open until
// OnOperation releases it on the item's next begin or end event.
void UI_Rozed_Gameboard::OnClick(int number) {
  auto log = std::make_shared<GameLogic::Rozed::PickNumber>();
  log->Num = number;
  AddLog(std::move(log));
}

void UI_Rozed_Gameboard::ReleaseChoiceBall() {
  UI_Rozed_ChoiceBall* choice = _UI_Rozed_ChoiceBall.Get();
  // Cleared before Remove, so code that runs during the removal no longer finds the popup through
  // this member.
  _UI_Rozed_ChoiceBall = nullptr;
  if (choice) {
    if (UIManager* manager = UIManager::Instance()) manager->Remove(choice, false);
  }
}

// Sets the gauge from the newest ball of the row in use: the pick row while a ball is being
// picked, the normal row otherwise.
void UI_Rozed_Gameboard::UpdateProgressBall() {
  UI::Progress_UI_Ball* gauge = Progress_UI_Ball.Get();
  if (!gauge) return;
  const bool picking = _gameCache->IsOnPickABall;
  const auto& list = picking ? _rozedPickBallList : _rozedBallList;
  const auto& progress =
      picking ? _gameCache->PickBallProgressContainer : _gameCache->DrawBallProgressContainer;
  float target = 0.0f;
  // GenBall appends, so the newest ball is found first from the back, and null pointers are passed
  // over. A progress of 0.25 sets the gauge to 0.75, a ball without an entry gives 1, and an empty
  // row gives 0.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!*it) continue;
    const float* value = progress.Find((*it)->Number());
    target = 1.0f - (value ? *value : 0.0f);
    break;
  }
  gauge->SetProgress(target);
}

Unit_UI_History* UI_Rozed_Gameboard::History(int32_t number) const {
  // Numbers start at 1, so 0, negative values and numbers past the list give null; number 75 reads
  // index 74.
  if (number < 1 || static_cast<std::size_t>(number) > _historyList.size()) return nullptr;
  return _historyList[static_cast<std::size_t>(number - 1)].Get();
}

void UI_Rozed_Gameboard::OnClickHistory() {
  if (_isTutorial) return;
  UIKit::Manager_Sound::Instance().PlaySound("S_ROZED_POPUPHISTORY", 1.0f);
  if (eng::SceneObject* panel = HistoryRoot.Get()) panel->SetActive(!panel->ActiveSelf());
}

void UI_Rozed_Gameboard::OnInit(const GameLogic::Rozed::Board_On_Init& e) {
  _miscRandValue = e.MiscRandValue;
  // The tiles are matched to the cells by index, in the column order built in OnEnter, and the
  // shorter list ends the loop.
  for (std::size_t i = 0; i < e.TileList.size() && i < _rozedTileList.size(); ++i) {
    UI_Rozed_Board* cell = _rozedTileList[i].Get();
    if (!cell) continue;
    const auto& [number, daubed] = e.TileList[i];
    cell->SetNumber(number);
    cell->SetName(number);
    // Index 12 is the centre cell and becomes the joker if it is already daubed; any other daubed
    // cell gets the ordinary mark.
    if (daubed)
      cell->SetState(i == 12 ? UI_Rozed_Board::State::Joker : UI_Rozed_Board::State::Marking, true);
  }
  if (!_isTutorial) return;
  // From here on the tutorial is prepared. Without client info the level counts as 0, which leads
  // to the withdraw panel.
  const int32_t level = Data::Manager_Client_Info::IsValidInstance()
                            ? Data::Manager_Client_Info::Instance().GetUserLevel()
                            : 0;
  // Above level 1 the tutorial starts at once. Otherwise the panel comes first, and
  // SetWithDrawPanel starts the tutorial when it is closed.
  if (level > 1) {
    StartTutorial();
    return;
  }
  eng::SceneObject* panel = WithDrawPanel.Get();
  if (!panel || panel->ActiveSelf()) return;
  if (eng::Image* banner = WithDrawBannerIcon.Get())
    UIKit::Manager_Currency::Instance().ChangeImageIcon(banner, "ui_Gameplay_banner");
  panel->SetActive(true);
}

void UI_Rozed_Gameboard::SetWithDrawPanel() {
  eng::SceneObject* panel = WithDrawPanel.Get();
  // The active panel doubles as the guard: a second call finds it hidden and does not start the
  // tutorial again.
  if (!panel || !panel->ActiveSelf()) return;
  panel->SetActive(false);
  StartTutorial();
}

void UI_Rozed_Gameboard::StartTutorial() {
  // Stays 0 if the table data or its constants are not available. Entering from the game guide
  // reads a different constant than a normal first run.
  int32_t index = 0;
  if (::Util::Runtime::Singleton<Data::Manager_Table_Data>::IsValidInstance()) {
    if (const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data()) {
      index = constants->GetInt(Context_Game::Instance().IsEnterByGameGuide()
                                    ? "TutorialIndex_Rozed_Replay"
                                    : "TutorialIndex_Rozed",
                                0);
    }
  }
  const eng::ObjPtr<UI_Rozed_Gameboard> self(this);
  // Registered before StartTutorial, so the port is in place by the time the tutorial runs.
  RegisterRozedTutorialPort();
  Data::Manager_Tutorial::Instance()->StartTutorial(index, [self](bool isSkip) {
    if (UI_Rozed_Gameboard* board = self.Get()) board->EndGameTutorial(isSkip);
  });
}

UI_Rozed_Board* UI_Rozed_Gameboard::Cell(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _rozedTileList.size()) return nullptr;
  return _rozedTileList[static_cast<std::size_t>(index)].Get();
}

// The card has at most 25 cells for 75 numbers, so null is a common result for a drawn ball and
// callers have to handle it.
UI_Rozed_Board* UI_Rozed_Gameboard::CellOf(int32_t number) const {
  for (const auto& cell : _rozedTileList) {
    if (cell && cell->Number() == number) return cell.Get();
  }
  return nullptr;
}

void UI_Rozed_Gameboard::OnClick(UI_Rozed_Board* cell) {
  if (!cell) return;
  eng::Log::Info("UI_Rozed_Board  OnClick : " + std::to_string(cell->Number()));
  // Marked and joker cells send nothing. The tapped cell does not change here either;
  // OnMarkingEvent or OnMissingEvent shows the result.
  if (cell->CurrentState() != UI_Rozed_Board::State::Normal) return;
  auto log = std::make_shared<GameLogic::Rozed::DoMarking>();
  log->Num = cell->Number();
  AddLog(std::move(log));
}

// Returns the balls from oldest to newest and leaves out those already destroyed, so callers get
// no null entries. PickedBalls does the same for the pick row.
std::vector<Unit_UI_Ball*> UI_Rozed_Gameboard::Balls() const {
  std::vector<Unit_UI_Ball*> balls;
  for (const auto& ball : _rozedBallList) {
    if (ball) balls.push_back(ball.Get());
  }
  return balls;
}

std::vector<Unit_UI_Ball*> UI_Rozed_Gameboard::PickedBalls() const {
  std::vector<Unit_UI_Ball*> balls;
  for (const auto& ball : _rozedPickBallList) {
    if (ball) balls.push_back(ball.Get());
  }
  return balls;
}

// Adds a ball to one of the two rows after making space for it. The list runs from oldest to
// newest, and room is the largest number of balls the row shows, counting the new one.
void UI_Rozed_Gameboard::GenBall(std::vector<eng::ObjPtr<Unit_UI_Ball>>& list,
                                 const eng::ObjPtr<eng::SceneObject>& root, int32_t room,
                                 int32_t number) {
  // Destroyed balls leave null pointers behind. They are removed first, so that k counts real
  // balls only.
  std::erase_if(list, [](const eng::ObjPtr<Unit_UI_Ball>& ball) { return !ball; });
  // Newest to oldest: the row keeps room - 1 older balls.
  int32_t k = 1;
  // With room 5 and balls A to E, E makes its first move, D, C and B move on, and A, reached at k
  // = 5, is released. With room 1, as in the pick row, the previous ball is released every time.
  for (auto it = list.end(); it != list.begin(); ++k) {
    --it;
    Unit_UI_Ball* ball = it->Get();
    if (k >= room) {
      // The raw pointer was read beforehand because erase removes the entry that held it. erase
      // returns the position after the gap, from which the next --it reaches the next older ball.
      it = list.erase(it);
      if (ball) ball->Release();
    } else if (ball) {
      if (k == 1) {
        ball->FirstMove();
      } else {
        ball->Move();
      }
    }
  }
  ResourcesLoader* loader = ResourcesLoader::Instance();
  // The older balls have already moved by now; without a loader or prefab the row just gets no new
  // one.
  if (!loader || RozedBallPrefab.empty()) return;
  Unit_UI_Ball* ball = loader->Instantiate<Unit_UI_Ball>(
      RozedBallPrefab, root.Get() ? root.Get() : GetSceneObject());
  if (!ball) return;
  const eng::Vector3 own = GetSceneObject()->GetTransform()->LocalPosition();
  // The start height comes from the settings and x and z from the board. The position has to be
  // set before Appear starts the ball's entrance.
  ball->SetLocalPosition(
      {own.x, ::Game::Rozed::GameData::RozedGameSetting2::InstanceOrDefaults()->BallAppear.Start,
       own.z});
  ball->SetNumber(number);
  ball->SetName(number);
  ball->Appear();
  list.push_back(ball);
  if (!RozedBallFxPrefab.empty())
    loader->Instantiate<eng::SceneObject>(RozedBallFxPrefab, RozedBallFxRoot.Get());
}

void UI_Rozed_Gameboard::OnGenBall(const GameLogic::Rozed::OnGenRozedBall& e) {
  if (Unit_UI_History* entry = History(e.Num)) entry->IsSeleted(true);
  if (UI_Rozed_Board* cell = CellOf(e.Num)) cell->AnimationPlay();
  // Picked balls have a row of their own that shows one at a time; drawn balls share the row
  // limited by MaxShowingBall.
  if (e.IsPickABall) {
    GenBall(_rozedPickBallList, RozedBallRootPickABall, 1, e.Num);
  } else {
    GenBall(_rozedBallList, RozedBallRoot, ui_rozed_gameboard::Settings()->MaxShowingBall, e.Num);
  }
  // Each drop sounds a little higher or lower than the last.
  if (const auto drop = _soundController.PlaySound("S_ROZED_BALLDROP")) {
    const auto settings = ui_rozed_gameboard::Settings();
    // The two settings are offsets from the normal pitch of 1: a random value of 0.05 plays the
    // drop at 1.05.
    drop->SetPitch(1.0f + eng::Random::Range(settings->DownPitch, settings->UpPitch));
  }
  // The voice code is built from the number: ball 42 plays V_ROZED_BALL_42.
  _soundController.PlaySound(rt::Format("V_ROZED_BALL_{0}", e.Num));
}

void UI_Rozed_Gameboard::OnMarkingEvent(const GameLogic::Rozed::OnMarking& e) {
  UI_Rozed_Board* cell = CellOf(e.Num);
  const bool immediately = _actingQueue.Immediately();
  using State = UI_Rozed_Board::State;
  // The cell changes state in immediate mode too, so the card is correct after a pause; the
  // vibration and the effect are left out then.
  if (cell)
    cell->ChangeState(cell->CurrentState(), e.IsWild ? State::Joker : State::Marking, immediately);
  if (e.IsWild) {
    _soundController.PlaySound("S_ROZED_TOUCHSKILL");
    _soundController.PlaySound("S_ROZED_HIT_TIER_2");
  } else {
    _soundController.PlaySound("S_ROZED_TOUCH");
  }
  if (immediately) return;
  PlayHaptic("InGame_Rozed_Number");
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) effects->PlayFxMarkCorrect(cell);
}

void UI_Rozed_Gameboard::OnMissingEvent(const GameLogic::Rozed::OnMissing& e) {
  PlayHaptic("InGame_Rozed_Number_Rozed_n");
  if (UI_Rozed_Board* cell = CellOf(e.Num)) cell->PlayAnim(UI_Rozed_Board::AnimMiss);
}

void UI_Rozed_Gameboard::OnNoticeEvent(const GameLogic::Rozed::OnNotice& e) {
  // Notices that arrive in immediate mode are dropped for good, not shown later.
  if (_actingQueue.Immediately()) return;
  using Type = GameLogic::Rozed::OnNotice::Type;
  if (e.Notice == Type::NoRozed) {
    if (App::UI_Rozed_RozedButton* button = RozedButton.Get()) button->PlayNoRozed();
  }
  if (e.Notice == Type::NoRozed) PlayHaptic("InGame_Rozed_RozedButton_n");
  if (e.Notice == Type::Rozed) PlayHaptic("InGame_Rozed_RozedButton");
  CreateNotice(e.Notice);
}

void UI_Rozed_Gameboard::PlayHaptic(std::string_view key) {
  // Board vibrations pass through this check, so handlers can call it without testing the queue
  // themselves. The start countdown goes straight to the haptic manager instead.
  if (key.empty() || _actingQueue.Immediately()) return;
  App::Manager_Haptic::Instance().PlayHapticData(key);
}

UI_Notice* UI_Rozed_Gameboard::CreateNotice(GameLogic::Rozed::OnNotice::Type type) {
  auto* notice = ui_rozed_gameboard::FromPool<UI_Notice>(NoticePrefab, NoticeRoot);
  if (!notice) return nullptr;
  // The notice gets a pointer to the board's own sound controller and plays its sound through it.
  notice->Set(type, &_soundController);
  notice->EndCallback = [](UI_Notice* n) { ui_rozed_gameboard::BackToPool(n); };
  return notice;
}

UI_Time* UI_Rozed_Gameboard::CreateTimeRemain(UI_Time::RemainType type) {
  auto* warning = ui_rozed_gameboard::FromPool<UI_Time>(UITimePrefab, TimeRoot);
  if (warning) warning->Set(type);
  return warning;
}

// Items.

void UI_Rozed_Gameboard::OnGenItemEvent(const GameLogic::Rozed::OnGenItem& e) {
  if (UI_Rozed_ItemGuide* guide = UIBottomItemGuide.Get())
    guide->OnGenItem(e.SlotIndex, e.ItemType);
  UI_Item* item = CreateItem(e);
  // Stored even if null. OnUseItemEvent then logs an item whose view could not be made, while a
  // slot without an entry is ignored quietly.
  _rozedItemContainer[e.SlotIndex] = item;
}

UI_Item* UI_Rozed_Gameboard::CreateItem(const GameLogic::Rozed::OnGenItem& e) {
  // A negative index turns into a huge unsigned value and fails the range test, so it ends with a
  // null parent just like an index past the last slot.
  const std::size_t slot = static_cast<std::size_t>(e.SlotIndex);
  const eng::ObjPtr<eng::SceneObject> parent =
      slot < ItemSlot.size() ? ItemSlot[slot] : eng::ObjPtr<eng::SceneObject>();
  auto* item = ui_rozed_gameboard::FromPool<UI_Item>(ItemPrefab, parent);
  if (!item) return nullptr;
  item->Open(this, e);
  item->SetCloseCallback([](UI_Item* i) { ui_rozed_gameboard::BackToPool(i); });
  return item;
}

UI_Item* UI_Rozed_Gameboard::ItemIn(int32_t slotIndex) const {
  auto it = _rozedItemContainer.find(slotIndex);
  return it == _rozedItemContainer.end() ? nullptr : it->second.Get();
}

void UI_Rozed_Gameboard::OnUseItemEvent(const GameLogic::Rozed::OnUseItem& e) {
  if (UI_Rozed_ItemGuide* guide = UIBottomItemGuide.Get())
    guide->OnUseItem(e.SlotIndex, e.ItemType);
  // The full-energy look is hidden before the slot is looked up, so it goes out even if no item
  // view is found.
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get())
    ui_rozed_gameboard::ShowAll(effects->EnergyFull, false);
  auto it = _rozedItemContainer.find(e.SlotIndex);
  if (it == _rozedItemContainer.end()) return;
  UI_Item* item = it->second.Get();
  if (!item) {
    eng::Log::Error(rt::Format("Not Found Item Of Uid {0}", e.Uid));
    return;
  }
  _rozedItemContainer.erase(it);
  // The type is read before Close, because the close callback returns the view to the pool, where
  // it may be taken for another item.
  const auto type = item->Item().ItemType;
  item->Close();
  PlayItemSound(e);
  PlayHaptic("InGame_Rozed_Item");
  using Item = GameLogic::Rozed::ItemType;
  using Notice = GameLogic::Rozed::OnNotice::Type;
  if (type == Item::BonusTime) CreateNotice(Notice::TimeBonus);
  if (type == Item::BonusScore) CreateNotice(Notice::BonusScore);
}

// The order of the tests decides the sound. Bonus time and bonus score speak whether or not the
// item is activated; the rest play the touch sound until IsActivated is set. A Choice item thus
// plays S_ROZED_TOUCHSKILL first and S_ROZED_POPUPSKILL_CHOICE on activation.
void UI_Rozed_Gameboard::PlayItemSound(const GameLogic::Rozed::OnUseItem& e) {
  using Item = GameLogic::Rozed::ItemType;
  const char* code = nullptr;
  if (e.ItemType == Item::BonusTime) {
    code = "V_ROZED_ITEM_TIMEBONUS";
  } else if (e.ItemType == Item::BonusScore) {
    code = "V_ROZED_ITEM_DOUBLE";
  } else if (!e.IsActivated) {
    code = "S_ROZED_TOUCHSKILL";
  } else if (e.ItemType == Item::FreeDaub) {
    code = "S_ROZED_POPUPSKILL_FREEDAUB";
  } else if (e.ItemType == Item::Choice) {
    code = "S_ROZED_POPUPSKILL_CHOICE";
  }
  if (code) _soundController.PlaySound(code);
}

void UI_Rozed_Gameboard::OnClick(UI_Item* item) {
  if (_isItemLock || !item) return;
  auto log = std::make_shared<GameLogic::Rozed::UseItem>();
  // The record names the item by Uid and not by slot, since a slot can be filled again with
  // another item.
  log->Uid = item->Item().Uid;
  AddLog(std::move(log));
}

void UI_Rozed_Gameboard::OnEndAnim(int32_t) {
  _soundController.PlaySound("S_ROZED_ITEMACTIVE");
}

// Derives visibility from the cache each frame, so no handler has to restore what a choice or free
// daub has hidden. An object in both hide lists follows the free daub, whose list is applied last.
void UI_Rozed_Gameboard::UpdateUI() {
  namespace B = ui_rozed_gameboard;
  const bool choice = _gameCache->IsOnPickABall;
  const bool freeDaub = _gameCache->IsOnFreeDaub;
  B::Show(RozedBallRootPickABall, choice);
  B::ShowAll(HideWhenChoice, !choice);
  B::ShowAll(HideWhenFreeDaub, !freeDaub);
  B::Show(TransformBottm, !choice && !freeDaub);
}

// Tutorial hooks.

void UI_Rozed_Gameboard::SetTutorialDim() {
  ui_rozed_gameboard::ShowAll(ShowWhenTutorial, true);
  if (auto* bottom = UI_Rozed_Gameboard_Bottom.Get()) bottom->SetDimAll();
  if (App::UI_Rozed_RozedButton* button = RozedButton.Get()) button->SetInteractable(false);
}

void UI_Rozed_Gameboard::FocusCorner() {
  ui_rozed_gameboard::Show(FocusGroup, true);
}

void UI_Rozed_Gameboard::SetNormalGauge() {
  if (auto* bottom = UI_Rozed_Gameboard_Bottom.Get()) bottom->SetNormalGauge();
}

void UI_Rozed_Gameboard::SetNormalSlot() {
  if (auto* bottom = UI_Rozed_Gameboard_Bottom.Get()) bottom->SetNormalSlot();
}

// This handler and the two after it just pass the event on; without an effects object nothing is
// shown.
void UI_Rozed_Gameboard::OnRozedEvent(const GameLogic::Rozed::OnRozed& e) {
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) effects->OnRozed(e);
}

void UI_Rozed_Gameboard::OnFullHouse(const GameLogic::Rozed::House_On_Full& e) {
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) effects->OnHouseFull(e);
}

void UI_Rozed_Gameboard::OnEnergy(const GameLogic::Rozed::Energy_On_Change& e) {
  if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) effects->OnEnergyChange(e);
}

void UI_Rozed_Gameboard::OnOperation(int32_t itemType) {
  if (!_gameCache) return;
  using Item = GameLogic::Rozed::ItemType;
  const auto type = static_cast<Item>(itemType);
  // An entry in ItemRemainTimes means the item is running, so the cache has to be up to date by
  // the time the begin or end event arrives.
  const bool running = _gameCache->ItemRemainTimes.Find(type) != nullptr;
  switch (type) {
    case Item::BonusScore:
      ui_rozed_gameboard::ShowAll(SkillScore, running);
      break;
    case Item::BonusTime:
      ui_rozed_gameboard::ShowAll(SkillTime, running);
      break;
    case Item::FreeDaub:
      ui_rozed_gameboard::Show(SkillWild, running);
      break;
    case Item::Choice:
      // Any earlier popup is removed on begin as well as on end, so two choice popups are never
      // tracked at once.
      ReleaseChoiceBall();
      if (running) {
        if (UIManager* manager = UIManager::Instance()) {
          if (auto* choice = manager->Add<UI_Rozed_ChoiceBall>(ChoiceBallPrefab, eUILayer::BASE)) {
            _UI_Rozed_ChoiceBall = choice;
            // The board is passed both as the listener and as the owner of the queue, which is its
            // member; the popup checks that owner before using the queue.
            choice->Open(this, _gameCache, &_actingQueue, this);
          }
        }
      } else {
        // Shows the objects hidden for the choice right away instead of on the next update.
        UpdateUI();
      }
      break;
    default:
      break;
  }
}

// The league tutorial's item tooltip: the rules pause for it, and the player's close hands the
// pause's end to the log input. When the rules end the pause themselves the tooltip closes
// without sending anything.
void UI_Rozed_Gameboard::OnPauseEvent(const GameLogic::Rozed::Pause_On_Game& e) {
  using Popup = Data::Guide_UI_Tutorial_Popup_Item;
  if (e.Type != GameLogic::Rozed::Pause_On_Game::GamePauseType::ItemTooltip) return;
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  if (!e.IsPause) {
    Popup* popup = manager->GetUIBase<Popup>(eUILayer::BASE);
    // A tooltip for another item type belongs to a different pause and stays open.
    if (popup && popup->ItemType() == e.ItemType) {
      // Has to come before Remove, as closing the popup would otherwise run the callback and
      // report a pause end that the rules already made.
      popup->OnExitCallback = nullptr;
      manager->Remove(popup);
    }
    return;
  }
  const Popup::OpenData data{e.ItemType, e.SlotIndex, 5.0f};
  // The input, not the board: the close may come after the board is gone, and the input
  // decides whether the game still takes the record.
  auto endPause = [input = _gameLogInput, type = e.ItemType] {
    auto log = std::make_shared<GameLogic::Rozed::Pause_End_Game>();
    log->ItemType = type;
    if (auto target = input.lock()) target->AddLog(std::move(log));
  };
  Popup* popup = manager->AddWithParam<Popup>(
      ItemGuidePopup, [data](UIParams& params) { params.Set(Popup::OpenDataKey, data); },
      eUILayer::BASE);
  if (!popup) {
    // A tooltip that cannot open would leave the game standing in its pause for good: the
    // pause ends at once instead.
    eng::Log::Error(
        rt::Format("[UI_Rozed_Gameboard] the item tooltip of {0} did not open ({1}): "
                   "the pause ends",
                   rt::ToString(e.ItemType), ItemGuidePopup));
    endPause();
    return;
  }
  popup->OnExitCallback = std::move(endPause);
}

// Clock.

void UI_Rozed_Gameboard::SetTimes() {
  const GameLogic::Rozed::GameCache& cache = *_gameCache;
  // With a limit of 0 the clock and its warnings are skipped, and just the score bonus is updated.
  if (cache.LimitTimeMs != 0) {
    const int32_t ending = _gameVariables ? _gameVariables->GameTimeEndingMs() : 0;
    // The ending margin is taken off the remaining time: a limit of 120,000 ms, 89,500 ms played
    // and a margin of 500 ms leave 30 seconds. Inside the margin the value stays at 0.
    const int32_t s = std::max(0, cache.LimitTimeMs - cache.TimeMs - ending) / 1000;
    if (UI_Rozed_Gameboard_Effects* effects = Effects.Get()) {
      effects->PlayVibration([&](int32_t x) { return x != _lastRemainSec && x == s; });
    }
    PlayTimerAction(s);
    PlaySoundTimeLimit(s);
    SetTime(s);
    // Written last, because the vibration, the warnings and the limit sound above compare the new
    // second with the previous one.
    _lastRemainSec = s;
  }
  UpdateSkillScore();
}

void UI_Rozed_Gameboard::UpdateSkillScore() {
  const auto* remain = _gameCache->ItemRemainTimes.Find(GameLogic::Rozed::ItemType::BonusScore);
  if (!remain) return;
  if (eng::Slider* slider = SkillScoreSlider.Get()) {
    // The slider shows the share of time left: 5,000 of 20,000 ms gives 0.25. A duration of 0
    // gives 0 instead of a division by zero.
    slider->SetValue(remain->DurationMs == 0 ? 0.0f
                                             : static_cast<float>(remain->RemainMs) /
                                                   static_cast<float>(remain->DurationMs));
  }
  const int32_t seconds = remain->RemainMs / 1000;
  if (eng::Label* label = SkillScoreText.Get()) {
    label->SetText(Util::FoundationPorts::HasLocalizedStrings()
                       ? Util::FoundationPorts::GetStringFormat("ingame_skill_03_use_text", seconds)
                       : std::to_string(seconds));
  }
  PlayBonusScoreVib(seconds);
}

void UI_Rozed_Gameboard::PlayBonusScoreVib(int32_t seconds) {
  using Item = GameLogic::Rozed::ItemType;
  const auto& running = _gameCache->ItemRemainTimes;
  // A free daub or a chosen ball has its own countdown, which vibrates instead.
  if (running.Find(Item::Choice) || running.Find(Item::FreeDaub) ||
      seconds == _bonusTimeHapticCount)
    return;
  // Remembering the second makes each of 3, 2 and 1 vibrate once, although this runs every frame.
  _bonusTimeHapticCount = seconds;
  if (seconds >= 1 && seconds <= 3) PlayHaptic("InGame_Rozed_Count_x2_321s");
}

void UI_Rozed_Gameboard::SetTime(int32_t seconds) {
  char text[32];
  // 95 seconds are written as 01:35.
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  ui_rozed_gameboard::Write(TimeText, text);
}

void UI_Rozed_Gameboard::PlayTimerAction(int32_t seconds) {
  // True only in the first update in which the clock shows x. If the clock rises above the mark
  // again, the warning is repeated when it next gets there.
  auto reached = [&](int32_t x) { return x != _lastRemainSec && x == seconds; };
  if (reached(30)) {
    _timeWarnings.push_back(30);
    CreateTimeRemain(UI_Time::RemainType::Remain30);
    _soundController.PlaySound("S_ROZED_TIME30");
  } else if (reached(10)) {
    _timeWarnings.push_back(10);
    CreateTimeRemain(UI_Time::RemainType::Remins10);
    if (Data::TextBlink* blink = TextBlink.Get()) blink->Play(0.3f, 99.0f, true);
  }
}

void UI_Rozed_Gameboard::PlaySoundTimeLimit(int32_t seconds) {
  // Tests on which side of 10 seconds the clock was and is, so a jump from 12 to 9 starts the fast
  // music as well. If it climbs back, say from 8 to 18, the branch below restores the pitch and
  // stops the blinking and the limit sound.
  if (seconds <= 10 && _lastRemainSec > 10) {
    SetMusicPitch(ui_rozed_gameboard::Settings()->BgmPitch);
    _timeLimitSound = _soundController.PlaySound("S_ROZED_TIMELIMIT");
  } else if (seconds > 10 && _lastRemainSec < 11) {
    SetMusicPitch(1.0f);
    if (Data::TextBlink* blink = TextBlink.Get()) blink->Stop();
    StopTimeLimit();
  }
}

void UI_Rozed_Gameboard::SetMusicPitch(float pitch) {
  // The pitch is stored even when no music is playing.
  _musicPitch = pitch;
  if (_bgmPlayer) _bgmPlayer->SetPitch(pitch);
}

void UI_Rozed_Gameboard::StopTimeLimit() {
  // The handle is moved out of the member first, so the repeated calls after the end of the game
  // find nothing left to stop.
  if (auto sound = std::move(_timeLimitSound)) sound->Stop();
}

// End of the game.

void UI_Rozed_Gameboard::UpdateEndGame() {
  if (!_gameCache->IsEnd) return;
  if (Data::TextBlink* blink = TextBlink.Get()) blink->Stop();
  StopTimeLimit();
  // Reached every frame once the game is over. The results wait until the queue has played out,
  // and _isShowResult lets the rest run once.
  if (_isShowResult || _actingQueue.IsPlaying()) return;
  const auto alive = _life.Watch();
  OnEndGame(false);
  // The end callback may have closed the board, and then the member below must not be written.
  if (alive.expired()) return;
  _isShowResult = true;
  const eng::ObjPtr<UI_Rozed_Gameboard> self(this);
  // The result is shown from the ad's callback. That can come after the board is gone, hence the
  // ObjPtr.
  Context_Game::Instance().ShowGameEndInterstitialAd([self] {
    if (UI_Rozed_Gameboard* board = self.Get()) {
      eng::task::StartRoutine(board, [board] { return board->ShowGameResult(); });
    }
  });
}

void UI_Rozed_Gameboard::OnEndGame(bool isTutorialSkip) {
  // Sounds and the settings popup are dealt with before the callback, since nothing of this board
  // may be used after it.
  StopSounds();
  RemovePopup();
  // Copied: the driver may close this board from inside.
  const auto callback = _endCallback;
  if (callback) callback(isTutorialSkip);
}

void UI_Rozed_Gameboard::StopSounds() {
  _bgmPlayer.reset();
  UIKit::Manager_Sound::Instance().Stop(true);
  _soundController.StopAll();
}

void UI_Rozed_Gameboard::RemovePopup() {
  UIBase* popup = _settingPopup.Get();
  _settingPopup = nullptr;
  if (popup) popup->Remove();
}

// Waits for the configured delay, then opens and fills the result popup. The delay is cut to whole
// milliseconds: 1.2345 seconds waits 1.234.
eng::task::Task<void> UI_Rozed_Gameboard::ShowGameResult() {
  // A routine of this board: dropped, never resumed, once the board is gone.
  co_await eng::task::Delay(static_cast<double>(static_cast<int32_t>(
                                ui_rozed_gameboard::Settings()->ResultPopupDelay * 1000.0f)) /
                            1000.0);
  UIManager* manager = UIManager::Instance();
  if (!manager) co_return;
  auto* popup = manager->Add<UI_Rozed_Result_PopUp>(RozedGameResultPrefab,
                                                    _isReplay ? eUILayer::SYSTEM : eUILayer::BASE);
  // Setting this lets WaitAndShowRecords go on. There is no further co_await below, so the popup
  // has its listener, texts and statistics before that routine adds the records.
  _resultPopup = popup;
  if (!popup) co_return;
  popup->SetListener(this);
  const auto settings = ui_rozed_gameboard::Settings();
  popup->ResultTextPositive = settings->ResultTextPositive;
  popup->ResultTextNegative = settings->ResultTextNegative;
  popup->ResultScoreCountUpDuration = settings->ResultScoreCountUpDuration;
  popup->Create(_gameCache->StatisticsContainer);
  if (_isTutorialLeague) ui_rozed_gameboard::SendPluginEvent("second_tutorialgame_result");
}

void UI_Rozed_Gameboard::ShowRecordScore(const std::optional<Info_World_Record>& world,
                                         const std::optional<Info_Personal_Record>& personal) {
  // With neither record there is nothing to wait for, so no routine is started.
  if (!world && !personal) return;
  eng::task::StartRoutine(this,
                          [this, world, personal] { return WaitAndShowRecords(world, personal); });
}

eng::task::Task<void> UI_Rozed_Gameboard::WaitAndShowRecords(
    std::optional<Info_World_Record> world, std::optional<Info_Personal_Record> personal) {
  const auto token = _recordCancellationTokenSource.Token();
  // The records may arrive before the result popup exists, so the popup is looked for once per
  // frame until it is there or OnExit cancels the token.
  while (!_resultPopup) {
    co_await eng::task::NextFrame(eng::FramePhase::TaskUpdate, token);
    if (token.IsCancellationRequested()) co_return;
  }
  // The world record depends on ShowWorldRecord, while the personal one is always passed on, even
  // as an empty optional when only the world record came.
  if (ShowWorldRecord()) _resultPopup->SetWorldRecord(world);
  _resultPopup->SetPersonalRecord(personal);
}

void UI_Rozed_Gameboard::OnClickOK() {
  RozedInstance::BackToLobby();
}

// The tutorial ends directly from here. A normal game only sends a give-up record, and the board
// closes down later, when UpdateEndGame sees IsEnd in the cache.
void UI_Rozed_Gameboard::EndNow() {
  if (_isTutorial) {
    EndGameTutorial(false);
    return;
  }
  auto log = std::make_shared<GameLogic::Rozed::SetGameEnd>();
  log->IsGiveUp = true;
  AddLog(std::move(log));
}

void UI_Rozed_Gameboard::EndGameTutorial(bool isSkip) {
  const auto alive = _life.Watch();
  OnEndGame(isSkip);
  // If the end callback has already closed the board, the return to the lobby is not requested
  // again from here.
  if (alive.expired()) return;
  RozedInstance::BackToLobby();
}

}  // namespace Corvel::Game::Rozed::UI
