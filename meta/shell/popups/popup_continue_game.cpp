/*
 * Runs the pause countdown: Init stores the callbacks and expiry, and OnUpdate checks the server
 * clock and refreshes the text until time is up. The switch to time-out goes one way until the
 * next Init. Either button closes the popup once, telling the listener first and then running the
 * matching action.
 */
#include "meta/shell/popups/popup_continue_game.h"

#include <cstdlib>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Game {

void Popup_Continue_Game::Init(const rt::DateTime& expireDate, IListener* listener,
                               std::function<void()> resume, std::function<void()> exit) {
  _resumeAction = std::move(resume);
  _exitAction = std::move(exit);
  _listener = listener;
  _expireDate = expireDate;
  _isTimeOut = false;
  _open = true;
  // Zero lets OnUpdate refresh the text as soon as more than UpdateInterval has passed since
  // engine start.
  _lastUpdateTime = 0;
  UpdateRemainTime();
  ShowState();
}

void Popup_Continue_Game::ShowState() {
  if (eng::SceneObject* pause = goGamePause.Get()) pause->SetActive(!_isTimeOut);
  if (eng::SceneObject* timesUp = goTimesUp.Get()) timesUp->SetActive(_isTimeOut);
}

void Popup_Continue_Game::SetTimeOut() {
  _isTimeOut = true;
  ShowState();
}

void Popup_Continue_Game::UpdateRemainTime() {
  // Minutes and seconds of the span, two digits each, without a sign.
  const int64_t total = std::llabs(
      (_expireDate - ::Corvel::Util::FoundationPorts::CurrentServerTime()).Ticks() / 10'000'000LL);
  _remainText = rt::Format("{0:00}:{1:00}", static_cast<int32_t>((total / 60) % 60),
                           static_cast<int32_t>(total % 60));
  if (eng::Label* label = remainTime.Get()) label->SetText(_remainText);
}

void Popup_Continue_Game::OnUpdate(float deltaTime) {
  UIBase::OnUpdate(deltaTime);
  if (!_open) return;
  // Expiry is tested on every update, not just at each text refresh, so the view turns without
  // waiting for the half-second interval.
  if (!_isTimeOut && ::Corvel::Util::FoundationPorts::CurrentServerTime() > _expireDate)
    SetTimeOut();
  if (_isTimeOut) return;
  const double now = eng::Time::TimeSinceStart();
  if (now - _lastUpdateTime > UpdateInterval) {
    _lastUpdateTime = now;
    UpdateRemainTime();
  }
}

void Popup_Continue_Game::OnClickConfirm() {
  if (!_open) return;
  // Cleared before the call-outs, so a second press, or one made from inside them, does nothing.
  _open = false;
  const eng::ObjPtr<Popup_Continue_Game> self(this);
  // Copied: the call-outs may destroy the popup.
  IListener* listener = _listener;
  const std::function<void()> exit = _exitAction;
  if (listener) listener->OnExpire();
  if (exit) exit();
  // The popup removes itself only if the call-outs have left it alive.
  if (Popup_Continue_Game* popup = self.Get()) popup->Remove();
}

void Popup_Continue_Game::OnClickResume() {
  if (!_open) return;
  _open = false;
  const eng::ObjPtr<Popup_Continue_Game> self(this);
  IListener* listener = _listener;
  const std::function<void()> resume = _resumeAction;
  if (listener) listener->OnResume();
  if (resume) resume();
  if (Popup_Continue_Game* popup = self.Get()) popup->Remove();
}

}  // namespace Corvel::Game
