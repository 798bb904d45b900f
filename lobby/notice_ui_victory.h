// The lobby's sliding notice banners: the victory notice (a past game was won; its button
// opens the results tab) and the common notice (a server text; its button closes it). Each
// banner polls the alarm container every 30 seconds for a due alarm of its type, unless a
// popup is open or the shop tab is shown, and slides in, waits and slides out. The show
// sequence runs as a routine of the banner and stops with it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "appcore/scenes/lobby_tab_type.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_event.h"
#include "net/protocol/base_response.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class Label;
class LayoutRect;
}  // namespace eng

namespace Corvel::Lobby {

class Notice_UI_Victory : public eng::Cloneable<Notice_UI_Victory, UIKit::UICorvel> {
 public:
  static constexpr float kPollSeconds = 30.0f;
  static constexpr double kNoticeWaitSeconds = 5.0;

  // Set on the template.
  Shared::NoticeType NoticeType = Shared::NoticeType::GAME_WIN;
  eng::ObjPtr<eng::LayoutRect> RootRectTransform;
  eng::ObjPtr<eng::Button> CollectButton;
  eng::ObjPtr<eng::Label> CommonText;
  eng::ObjPtr<eng::Label> TitleText;
  std::optional<eng::AnimationCurve> _InEase;
  std::optional<eng::AnimationCurve> _OutEase;
  float _Duration = 0.75f;
  eng::Vector2 _initPosition{0, 0};
  eng::Vector2 _outPosition{0, -230};

  eng::UIEvent<eLobbyTabType>& MoveToResultTab() { return _moveToResultTab; }
  bool IgnoreTransparentBack() const override { return true; }
  eng::LayoutRect* NoticeRectTransform();

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate(float deltaTime) override;

  void Init();
  void StopRefresh();
  void SetCollectButtonEnable(bool enable);
  void SetInitPosition();
  void StartPooling();
  void ResumeUpdate() { _canUpdate = true; }
  void PreventUpdate() { _canUpdate = false; }
  bool CanUpdate() const { return _canUpdate; }
  void ForceRefresh();
  void Refresh();
  bool CanNoticeState();
  void OnClickClose();
  void OnClickCollect();
  // An alarm of this banner's type makes it poll on the next frame.
  void OnChanged(const Shared::Alarm_Ingame& alarm);
  bool IsShowing() const { return _coRefresh.IsRunning(); }
  float LastUpdateTime() const { return _lastUpdateTime; }

  // How the tour info is refreshed after a victory: set at start-up by the out-game layer.
  static void SetTourRefresh(std::function<void()> refresh);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  class AlarmObserver;
  eng::task::Task<void> ShowSequence();
  eng::task::Task<void> Slide(eng::Vector2 from, eng::Vector2 to,
                              const std::optional<eng::AnimationCurve>& ease);
  void Close();
  void BindButton();

  eng::UIEvent<eLobbyTabType> _moveToResultTab;
  bool _canUpdate = false;
  float _lastUpdateTime = 0.0f;
  eng::task::Routine _coRefresh;
  eng::ObjPtr<eng::LayoutRect> _NoticeRectTransform;
  std::shared_ptr<AlarmObserver> _alarmObserver;
  bool _buttonBound = false;
};

}  // namespace Corvel::Lobby
