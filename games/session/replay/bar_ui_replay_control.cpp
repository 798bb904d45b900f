#include "games/session/replay/bar_ui_replay_control.h"

#include <charconv>

#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::Game {

namespace bar_ui_replay_control {

std::string_view TrimBlank(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

void Show(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* view = label.Get()) view->SetText(text);
}

}  // namespace bar_ui_replay_control

std::vector<int32_t> Bar_UI_Replay_Control::ParseSpeedRatios(std::string_view text) {
  std::vector<int32_t> ratios;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view piece = bar_ui_replay_control::TrimBlank(text.substr(0, comma));
    int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) ratios.push_back(value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return ratios;
}

void Bar_UI_Replay_Control::LoadSpeedRatios() {
  std::string text;
  if (::Util::Runtime::Singleton<Data::Manager_Table_Data>::IsValidInstance()) {
    if (const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data()) {
      text = std::string(constants->GetString("ReplayTimeScaleArray", rt::NStr("")));
    }
  }
  if (text.empty()) return;
  std::vector<int32_t> parsed = ParseSpeedRatios(text);
  if (!parsed.empty()) ReplayTimeScaleArray = std::move(parsed);
}

int32_t Bar_UI_Replay_Control::NextRatio(int32_t ratio) const {
  if (ReplayTimeScaleArray.empty()) return ratio;
  int index = -1;
  for (std::size_t i = 0; i < ReplayTimeScaleArray.size(); ++i) {
    if (ReplayTimeScaleArray[i] == ratio) {
      index = static_cast<int>(i);
      break;
    }
  }
  return ReplayTimeScaleArray[static_cast<std::size_t>(index + 1) % ReplayTimeScaleArray.size()];
}

void Bar_UI_Replay_Control::ShowRatio() {
  _ratioText = "x" + std::to_string(_ratio);
  bar_ui_replay_control::Show(RatioText, _ratioText);
}

void Bar_UI_Replay_Control::UpdatePauseUI() {
  _pauseText = _pause ? "Play" : "Pause";
  bar_ui_replay_control::Show(PauseText, _pauseText);
  if (eng::SceneObject* icon = PauseIcon.Get()) icon->SetActive(!_pause);
  if (eng::SceneObject* icon = PlayIcon.Get()) icon->SetActive(_pause);
}

void Bar_UI_Replay_Control::UpdateTimeText() {
  if (!_listener) return;
  const int32_t seconds = _listener->GetRemainTimeSec();
  const std::string clock = rt::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
  _timeText = ::Corvel::Util::FoundationPorts::GetStringFormat("replay_main_endtime_text", clock);
  bar_ui_replay_control::Show(TimeText, _timeText);
}

void Bar_UI_Replay_Control::Open(IListener* listener) {
  LoadSpeedRatios();
  UpdatePauseUI();
  _listener = listener;
  _ratio = static_cast<int32_t>(eng::Time::TimeScale());
  ShowRatio();
  UpdateTimeText();
}

void Bar_UI_Replay_Control::OnClickPause() {
  _pause = !_pause;
  UpdatePauseUI();
  if (_listener) _listener->OnPause(_pause, _pause ? 0 : _ratio);
}

void Bar_UI_Replay_Control::OnClickSpeed() {
  _ratio = NextRatio(_ratio);
  ShowRatio();
  if (!_pause && _listener) _listener->OnChangeSpeed(_ratio);
}

void Bar_UI_Replay_Control::OnClickBackToFront() {
  if (_listener) _listener->OnBackToFront();
}

void Bar_UI_Replay_Control::OnClickExit() {
  auto box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  const eng::ObjPtr<Bar_UI_Replay_Control> self(this);
  box->SetTitleLocalizeKey("replay_popup_title")
      .SetMessageLocalizeKey("replay_exit_popup_text")
      .SetOkLocalizeKey("replay_exit_popup_yes_button")
      .SetNoLocalizeKey("replay_exit_popup_no_button")
      .SetOkAction([self] {
        // The bar may have gone with its scene while the box was open.
        if (Bar_UI_Replay_Control* bar = self.Get()) {
          if (bar->_listener) bar->_listener->OnExit();
        }
      });
}

bool Bar_UI_Replay_Control::OnBackButton() {
  OnClickExit();
  return true;
}

void Bar_UI_Replay_Control::OnRemoveCallback() {
  if (!UIManager::IsValidInstance()) return;
  if (TransparentInputBG* background = UIManager::Instance()->InputBg()) background->SetParent(GetSceneObject(), false, true);
}

void Bar_UI_Replay_Control::OnUpdate(float deltaTime) {
  UIBase::OnUpdate(deltaTime);
  if (!_listener) return;
  if (eng::Slider* slider = Slider.Get()) slider->SetValue(_listener->CurrentProgress());
  const double now = eng::Time::TimeSinceStart();
  if (now - _lastUpdateTime > kTimeTextInterval) {
    _lastUpdateTime = now;
    UpdateTimeText();
  }
}

}  // namespace Corvel::Game
