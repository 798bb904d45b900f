// The pause popup's content: counts down to the room's expiry on the server clock and, once
// the expiry has passed, turns to its time's-up view, whose confirm ends the game. The pause
// view's resume button resumes it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "foundation/ui/ui_base.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Game {

class Popup_Continue_Game : public UIBase {
 public:
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnExpire() = 0;
    virtual void OnResume() = 0;
  };

  static constexpr float UpdateInterval = 0.5f;

  // Views set in the scene data: the two states (one shown at a time) and the time text.
  eng::ObjPtr<eng::SceneObject> goGamePause, goTimesUp;
  eng::ObjPtr<eng::Label> remainTime;

  bool IsPopup() const override { return true; }
  void OnEnter() override {}
  void OnExit() override {}
  void OnUpdate(float deltaTime) override;

  void Init(const rt::DateTime& expireDate, IListener* listener, std::function<void()> resume,
            std::function<void()> exit);
  void SetTimeOut();
  // The time's-up confirm: the listener's expiry, then the exit action, then the popup goes.
  void OnClickConfirm();
  // The pause view's resume: the listener's resume, then the resume action, then the popup goes.
  void OnClickResume();

  bool IsTimeOut() const { return _isTimeOut; }
  const std::string& ShownRemainTime() const { return _remainText; }
  // Whether the popup is open (between Init and a button).
  bool IsOpen() const { return _open; }

 private:
  void UpdateRemainTime();
  void ShowState();

  rt::DateTime _expireDate;
  bool _isTimeOut = false;
  bool _open = false;
  IListener* _listener = nullptr;
  double _lastUpdateTime = 0;
  std::function<void()> _resumeAction, _exitAction;
  std::string _remainText;
};

}  // namespace Corvel::Game
