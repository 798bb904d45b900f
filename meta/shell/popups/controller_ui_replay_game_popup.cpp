/*
 * Controls a replay: the panel shows progress, remaining time, speed and pause state, and passes
 * clicks on to a listener that owns the playback. The controller finds the panel and forwards Show
 * and the updates to it. Show must supply the listener first; until then clicks change only the
 * panel's own state and updates do nothing. The chosen speed is kept in _ratio through a pause, so
 * resuming can restore it.
 */
#include "meta/shell/popups/controller_ui_replay_game_popup.h"

#include <charconv>

#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/manager_ui_popup.h"

namespace ZVM::Shell {

namespace controller_ui_replay_game_popup {

std::string_view TrimBlank(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

void Show(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* view = label.Get()) view->SetText(text);
}

}  // namespace controller_ui_replay_game_popup

// Splits on commas and keeps the pieces that are whole integers, in order and with duplicates: "1,
// 2,x,4" gives 1, 2, 4. Empty pieces, trailing characters as in "2x" and numbers too large for 32
// bits are skipped.
std::vector<int32_t> Elements_UI_RePlayGame_Popup::ParseSpeedRatios(std::string_view text) {
  std::vector<int32_t> ratios;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view piece =
        controller_ui_replay_game_popup::TrimBlank(text.substr(0, comma));
    int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size())
      ratios.push_back(value);
    if (comma == std::string_view::npos) break;
    // Dropping the comma along with the piece before it shortens the text on each pass, so the
    // loop ends.
    text.remove_prefix(comma + 1);
  }
  return ratios;
}

void Elements_UI_RePlayGame_Popup::SetSpeedRatioValues() {
  std::string text;
  if (::Util::Runtime::Singleton<Corvel::Data::Manager_Table_Data>::IsValidInstance()) {
    if (const auto& constants =
            Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()) {
      text = std::string(constants->GetString("ReplayTimeScaleArray", rt::NStr("")));
    }
  }
  // A missing table, missing constant or text without a valid number leaves the ratios already in
  // place.
  if (text.empty()) return;
  std::vector<int32_t> parsed = ParseSpeedRatios(text);
  if (!parsed.empty()) ReplayTimeScaleArray = std::move(parsed);
}

// Steps to the entry after the current one and wraps at the end: with 1, 2, 4, speed 2 gives 4 and
// 4 gives 1. A speed not in the list, such as 3, restarts at the first entry. The first match
// counts, so a repeated value would keep later entries from being reached.
int32_t Elements_UI_RePlayGame_Popup::NextRatioIn(const std::vector<int32_t>& ratios,
                                                  int32_t current) {
  if (ratios.empty()) return current;
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    if (ratios[i] == current) return ratios[(i + 1) % ratios.size()];
  }
  return ratios.front();
}

void Elements_UI_RePlayGame_Popup::ShowRatio() {
  _ratioText = "x" + std::to_string(_ratio);
  controller_ui_replay_game_popup::Show(RatioText, _ratioText);
}

void Elements_UI_RePlayGame_Popup::UpdatePauseUI() {
  // The label names what a click will do, so a paused replay reads "Play" and shows the play icon.
  _pauseText = _pause ? "Play" : "Pause";
  controller_ui_replay_game_popup::Show(PauseText, _pauseText);
  if (eng::SceneObject* icon = PauseIcon.Get()) icon->SetActive(!_pause);
  if (eng::SceneObject* icon = PlayIcon.Get()) icon->SetActive(_pause);
}

void Elements_UI_RePlayGame_Popup::SetTime() {
  if (_listener == nullptr) return;
  // Minutes are not split into hours: 125 seconds read "02:05" and 3700 read "61:40".
  const int32_t seconds = _listener->GetRemainTimeSec();
  const std::string clock = rt::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
  _timeText = Corvel::Util::FoundationPorts::GetStringFormat("replay_main_endtime_text", clock);
  controller_ui_replay_game_popup::Show(TimeText, _timeText);
}

void Elements_UI_RePlayGame_Popup::Show(Listener* gameInstance) {
  // Switching the icons on or off can run other code that destroys this panel, so the handle is
  // checked before any member is written.
  const eng::ObjPtr<Elements_UI_RePlayGame_Popup> self(this);
  SetSpeedRatioValues();
  UpdatePauseUI();
  if (!self) return;
  _listener = gameInstance;
  // The cast drops the fraction, so a time scale of 1.5 is shown as "x1".
  _ratio = static_cast<int32_t>(eng::Time::TimeScale());
  ShowRatio();
  SetTime();
}

void Elements_UI_RePlayGame_Popup::OnClickPause() {
  const eng::ObjPtr<Elements_UI_RePlayGame_Popup> self(this);
  _pause = !_pause;
  UpdatePauseUI();
  if (!self) return;
  // Pausing sends speed 0 but leaves _ratio alone; resuming sends _ratio, so playback returns to
  // the chosen speed.
  if (_listener != nullptr) _listener->OnPause(_pause, _pause ? 0 : _ratio);
}

void Elements_UI_RePlayGame_Popup::OnClickSpeed() {
  _ratio = GetNextRatio(_ratio);
  ShowRatio();
  // While paused, the new speed is only stored and shown. Going from 1 to 2 in a pause reaches the
  // listener on resume, as OnPause(false, 2).
  if (!_pause && _listener != nullptr) _listener->OnChangeSpeed(_ratio);
}

void Elements_UI_RePlayGame_Popup::OnClickBackToFront() {
  if (_listener != nullptr) _listener->OnBackToFront();
}

void Elements_UI_RePlayGame_Popup::OnClickExit() {
  if (_listener != nullptr) _listener->OnExit();
}

void Elements_UI_RePlayGame_Popup::ShowExitConfirmPopup() {
  // The coroutine gets a handle rather than relying on this object, because the answer may come
  // after the panel is destroyed.
  eng::task::Forget(ConfirmExit(eng::ObjPtr<Elements_UI_RePlayGame_Popup>(this)));
}

eng::task::Task<void> Elements_UI_RePlayGame_Popup::ConfirmExit(
    eng::ObjPtr<Elements_UI_RePlayGame_Popup> self) {
  auto box = Corvel::UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  box->SetTitleLocalizeKey("replay_popup_title")
      .SetMessageLocalizeKey("replay_exit_popup_text")
      .SetOkButtonLocalizeKey("replay_exit_popup_yes_button")
      .SetNoButtonLocalizeKey("replay_exit_popup_no_button");
  const Corvel::UIKit::eBox_UI_Message2_Result answer = co_await box->GetResultAsync();
  // The popup may have gone with its scene while the box was open.
  Elements_UI_RePlayGame_Popup* popup = self.Get();
  if (popup == nullptr || answer != Corvel::UIKit::eBox_UI_Message2_Result::Ok) co_return;
  // The listener is read after the wait, so the exit goes to the one set when the player answers.
  if (popup->_listener != nullptr) popup->_listener->OnExit();
}

void Elements_UI_RePlayGame_Popup::UpdateReplay() {
  if (_pause || _listener == nullptr) return;
  // The slider moves on each unpaused update, while the time text is rebuilt only after more than
  // kTimeTextInterval has passed since the last rebuild here.
  if (eng::Slider* slider = Slider.Get()) slider->SetValue(_listener->CurrentProgress());
  const double now = eng::Time::TimeSinceStart();
  if (now - _lastUpdateTime > kTimeTextInterval) {
    _lastUpdateTime = now;
    SetTime();
  }
}

void Elements_UI_RePlayGame_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  Elements_ZVM_Paginated_Popup::RemapReferences(remap);
  remap.Remap(Slider);
  remap.Remap(TimeText);
  remap.Remap(PauseText);
  remap.Remap(RatioText);
  remap.Remap(PauseIcon);
  remap.Remap(PlayIcon);
}

Elements_UI_RePlayGame_Popup* Controller_UI_RePlayGame_Popup::replayGame() {
  // The child is looked up on first use and again whenever the reference is empty, so both Show
  // and DoUpdate can come first.
  if (!_replayGame)
    _replayGame = GetSceneObject()->GetComponentInChildren<Elements_UI_RePlayGame_Popup>(true);
  return _replayGame.Get();
}

void Controller_UI_RePlayGame_Popup::Show(Elements_UI_RePlayGame_Popup::Listener* gameInstance) {
  if (Elements_UI_RePlayGame_Popup* elements = replayGame()) elements->Show(gameInstance);
}

void Controller_UI_RePlayGame_Popup::DoUpdate(KVX::KVXTimeVals) {
  if (Elements_UI_RePlayGame_Popup* elements = replayGame()) elements->UpdateReplay();
}

}  // namespace ZVM::Shell
