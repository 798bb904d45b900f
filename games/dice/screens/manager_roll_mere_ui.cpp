#include "games/dice/screens/manager_roll_mere_ui.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/view_roll_mere_embedded_window.h"
#include "games/session/common/popup_continue_game.h"
#include "games/session/replay/bar_ui_replay_control.h"

namespace Rollmere {

void Manager_Roll_Mere_UI::SetRecorder(Container_Roll_Mere_Game::Recorder recorder) {
  recorder_ = recorder;
  hintBanner.recorder = recorder;
  SetShellRecorder(recorder);
  container_.SetRecorder(std::move(recorder));
}

ZVM::Shell::ListViewEntries Manager_Roll_Mere_UI::GetStatisticsMenuEntries() {
  return Statistics_Roll_Mere::instance().GetListViewEntriesForStatisticsMenu();
}

ZVM::Shell::ListViewEntries Manager_Roll_Mere_UI::GetSettingsMenuEntries() {
  return Settings_Roll_Mere_User::GetSettingsMenuEntries();
}

void Manager_Roll_Mere_UI::Record(const std::string& line) const {
  if (recorder_) recorder_(line);
}

void Manager_Roll_Mere_UI::ShowWarningPopup(Slot_Roll_Mere_ScoreType kind) {
  Record("ShowWarningPopup(" + std::to_string(static_cast<int>(kind)) + ")");
}

void Manager_Roll_Mere_UI::ShowSkipTutorialPopup(std::function<void()> onDecline, std::function<void()> onAccept) {
  skipDecline_ = std::move(onDecline);
  skipAccept_ = std::move(onAccept);
  Record("ShowSkipTutorialPopup");
}

void Manager_Roll_Mere_UI::AnswerSkipTutorial(bool accept) {
  auto decline = std::move(skipDecline_);
  auto acceptAction = std::move(skipAccept_);
  skipDecline_ = nullptr;
  skipAccept_ = nullptr;
  // The answer may destroy this manager: the callbacks were moved out first.
  if (accept) {
    if (acceptAction) acceptAction();
  } else if (decline) {
    decline();
  }
}

void Manager_Roll_Mere_UI::ShowWelcomePopup(GameType type, int32_t startPage, bool keepOpenUntilEnd,
                                            std::function<void()> onClose) {
  welcomeClose_ = std::move(onClose);
  Record("ShowWelcomePopup(" + std::to_string(static_cast<int32_t>(type)) + "," + std::to_string(startPage) + "," +
         (keepOpenUntilEnd ? "true" : "false") + ")");
}

void Manager_Roll_Mere_UI::CloseWelcomePopup() {
  // The close may destroy this manager: the callback was moved out first.
  auto close = std::move(welcomeClose_);
  welcomeClose_ = nullptr;
  Record("CloseWelcomePopup");
  if (close) close();
}

void Manager_Roll_Mere_UI::ShowNewlyUnlockedFaceInfoPopup(const Face_Yacht_Die& face, std::function<void()> onDismissed) {
  unlockedDismissed_ = std::move(onDismissed);
  Record("ShowNewlyUnlockedFaceInfoPopup(" + face.ToString() + ")");
}

void Manager_Roll_Mere_UI::DismissNewlyUnlockedFaceInfoPopup() {
  auto dismissed = std::move(unlockedDismissed_);
  unlockedDismissed_ = nullptr;
  if (dismissed) dismissed();
}

void Manager_Roll_Mere_UI::ShowHowToWheelPopup(std::function<void()> onDone) {
  howToWheelDone_ = std::move(onDone);
  Record("ShowHowToWheelPopup");
}

void Manager_Roll_Mere_UI::ShowSettingsPopupController(std::function<void()> onEndGame) {
  settingsEndGame_ = std::move(onEndGame);
  Record("ShowSettingsPopupController");
}

void Manager_Roll_Mere_UI::EndGameFromSettingsPopup() {
  // The end of the game may destroy this manager: the callback was moved out first.
  auto endGame = std::move(settingsEndGame_);
  settingsEndGame_ = nullptr;
  if (endGame) endGame();
}

void Manager_Roll_Mere_UI::ExitGame() {
  Record("ExitGame");
  auto exit = exitGameAction;
  if (exit) exit();
}

void Manager_Roll_Mere_UI::HandleToolbarHintButtonPressed() {
  Record("HandleToolbarHintButtonPressed");
  if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) logic->PerformHint();
}

void Manager_Roll_Mere_UI::SetActive(bool hasShow) {
  Record(std::string("SetActive(") + (hasShow ? "true" : "false") + ")");
  if (eng::LayoutRect* root = uiRootRect.Get()) root->GetSceneObject()->SetActive(hasShow);
}

void Manager_Roll_Mere_UI::SetToolbarHintButtonInteractable(bool value) {
  toolbarHintButtonInteractable = value;
  Record(std::string("SetToolbarHintButtonInteractable(") + (value ? "true" : "false") + ")");
}

}  // namespace Rollmere

namespace Rollmere {

void Manager_Roll_Mere_UI::OpenSettingsPopup() {
  settingsPopupOpen_ = true;
  Record("OpenSettingsPopup");
}

void Manager_Roll_Mere_UI::CloseSettingsPopup() {
  if (!settingsPopupOpen_) return;
  settingsPopupOpen_ = false;
  Record("CloseSettingsPopup");
}

void Manager_Roll_Mere_UI::ShowDisplayScorePopup(int32_t score, int32_t timeBonus, int32_t coachScore,
                                                 std::optional<Corvel::GameLogic::Yacht::AvatarMap> avatarInfo,
                                                 bool canPlayAgain, std::function<void()> onClose,
                                                 std::function<void()> onPlayAgain) {
  displayScorePopup_ = std::make_shared<Popup_Roll_Mere_Display_Score>(
      score, timeBonus, coachScore, std::move(avatarInfo), canPlayAgain, std::move(onClose), std::move(onPlayAgain));
  Record("ShowDisplayScorePopup(" + std::to_string(score) + "," + std::to_string(timeBonus) + "," +
         std::to_string(coachScore) + "," + (canPlayAgain ? "true" : "false") + ")");
}

Corvel::Game::Popup_Continue_Game* Manager_Roll_Mere_UI::continueGamePopupController() const {
  eng::SceneObject* object = continuePopupObject_.Get();
  return object ? object->GetComponent<Corvel::Game::Popup_Continue_Game>() : nullptr;
}

void Manager_Roll_Mere_UI::ShowContinueGamePopupController(const rt::DateTime& expireDate,
                                                           Corvel::Game::Popup_Continue_Game::IListener* listener) {
  if (Corvel::Game::Popup_Continue_Game* open = continueGamePopupController(); open && open->IsOpen()) return;
  if (eng::SceneObject* old = continuePopupObject_.Get()) eng::DestroyImmediate(old);
  eng::SceneObject* object = eng::SceneObject::Create("ContinueGamePopup");
  auto* popup = object->AddComponent<Corvel::Game::Popup_Continue_Game>();
  popup->goGamePause = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("goGamePause", object));
  popup->goTimesUp = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("goTimesUp", object));
  popup->remainTime = eng::ObjPtr<eng::Label>(eng::SceneObject::Create("remainTime", object)->AddComponent<eng::Label>());
  object->AddComponent<View_Roll_Mere_Embedded_Window>()->window = eng::ObjPtr<UIBase>(popup);
  continuePopupObject_ = eng::ObjPtr<eng::SceneObject>(object);
  const eng::ObjPtr<eng::SceneObject> handle(object);
  auto close = [handle] {
    if (eng::SceneObject* shown = handle.Get()) eng::Destroy(shown);
  };
  Record("ShowContinueGamePopupController");
  popup->Init(expireDate, listener, close, close);
}

Corvel::Game::Bar_UI_Replay_Control* Manager_Roll_Mere_UI::conreplayGamePopupController() const {
  eng::SceneObject* object = replayControlsObject_.Get();
  return object ? object->GetComponent<Corvel::Game::Bar_UI_Replay_Control>() : nullptr;
}

void Manager_Roll_Mere_UI::ShowRePlayGamePopupController(Corvel::Game::Bar_UI_Replay_Control::IListener* listener) {
  if (conreplayGamePopupController()) return;
  eng::SceneObject* object = eng::SceneObject::Create("UIReplayController");
  auto* bar = object->AddComponent<Corvel::Game::Bar_UI_Replay_Control>();
  object->AddComponent<View_Roll_Mere_Embedded_Window>()->window = eng::ObjPtr<UIBase>(bar);
  replayControlsObject_ = eng::ObjPtr<eng::SceneObject>(object);
  Record("ShowRePlayGamePopupController");
  bar->Open(listener);
}

void Manager_Roll_Mere_UI::CloseRePlayGamePopupController() {
  if (eng::SceneObject* object = replayControlsObject_.Get()) eng::DestroyImmediate(object);
  replayControlsObject_ = {};
}

}  // namespace Rollmere
