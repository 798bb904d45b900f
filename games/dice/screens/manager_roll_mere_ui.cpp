#include "games/dice/screens/manager_roll_mere_ui.h"

#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"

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

void Manager_Roll_Mere_UI::SetActive(bool hasShow) {
  Record(std::string("SetActive(") + (hasShow ? "true" : "false") + ")");
  if (eng::LayoutRect* root = uiRootRect.Get()) root->GetSceneObject()->SetActive(hasShow);
}

void Manager_Roll_Mere_UI::SetToolbarHintButtonInteractable(bool value) {
  toolbarHintButtonInteractable = value;
  Record(std::string("SetToolbarHintButtonInteractable(") + (value ? "true" : "false") + ")");
}

}  // namespace Rollmere
