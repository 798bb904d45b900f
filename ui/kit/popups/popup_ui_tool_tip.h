// A tool tip: a small bubble with a text and an arrow, opened on the window stack next to a
// target rectangle (its lower edge on the target's upper edge), kept inside the screen or the
// safe area (below the target when it does not fit above), closed by its timer (after
// TimerTime seconds of game time, then its closing clip or `duration`), by a click on the
// stack's transparent background, or by removal.
//
//   auto* tip = UI::Popup_UI_Tool_Tip::GetUITooltip(button, "Tap to collect");
//   tip->OnRemove().AddListener(...);
//
// Listeners of OnTimerComplete and OnRemove may remove or destroy the bubble.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/text/label.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"

namespace eng {
class Animator;
class Image;
class LayoutGroup;
class LayoutRect;
}  // namespace eng

namespace Corvel::UI {

class Popup_UI_Tool_Tip : public UIBase {
 public:
  // The parameter keys.
  static constexpr const char* TARGET = "TARGET";
  static constexpr const char* DESC = "DESC";
  static constexpr const char* DESC_TEXTALIGNMENT = "DESC_TEXTALIGNMENT";
  static constexpr const char* USE_SAFEAREA = "USE_SAFEAREA";
  static constexpr const char* OFFSET = "OFFSET";
  static constexpr const char* TRANSPARENT_BACK = "TRANSPARENT_BACK";

  eng::ObjPtr<eng::Animator> Animator;
  std::string CloseAnimationClipName;
  eng::ObjPtr<eng::Label> Desc;
  eng::ObjPtr<eng::Image> _direction;
  eng::Vector3 _directionOffset;
  eng::ObjPtr<eng::LayoutRect> _rectTransform;
  float TimerTime = 3.0f;
  float duration = 0.7f;
  std::vector<eng::ObjPtr<eng::LayoutGroup>> LayoutGroups;

  eng::UIEvent<>& OnTimerComplete() { return _onTimerComplete; }
  eng::UIEvent<>& OnRemove() { return _onRemove; }

  // Opens the tooltip template of the system resource paths on the layer, pointing at target.
  static void UITooltip(
      eng::LayoutRect* target, const std::string& description, eUILayer layer = eUILayer::SYSTEM,
      eng::HorizontalTextAlignment descTextalignment = eng::HorizontalTextAlignment::Center,
      bool useSafeARea = false);
  // The same, with the offset and the transparent background; returns the tooltip (null when
  // its template is missing).
  static Popup_UI_Tool_Tip* GetUITooltip(
      eng::LayoutRect* target, const std::string& description, eUILayer layer = eUILayer::SYSTEM,
      eng::HorizontalTextAlignment descTextalignment = eng::HorizontalTextAlignment::Center,
      bool useSafeARea = false, float offset = 0.0f, bool TransparentBack = false);
  // Removes the topmost tooltip, if any.
  static void RemoveToolTip();
  // The corrections that bring the rectangle inside the device's safe area, in the order
  // LEFT, UP, RIGHT, DOWN.
  static std::vector<UIManager::DirectionMove> GetMoveDirectionSafeArea(eng::LayoutRect* rect);

  bool IsPopup() const override;
  bool IgnoreTransparentBack() const override { return !IsPopup(); }
  void OnEnter() override;
  void OnExit() override;
  // Removes the window (back to the stack's pool), then raises OnRemove.
  void Remove() override;
  // Restarts the closing timer.
  void OnTimerClose(float timer);
  void UpdateData();
  // Places the bubble next to the target (see the file comment) and its arrow at the target.
  void SetMoveTooltip(eng::LayoutRect* target);
  // Scale 1, pivot and anchors at the centre, the layout groups rebuilt once.
  virtual void RebuildLayout();
  // Moves the pivot onto the arrow without moving the bubble on screen.
  void UpdatePivot();
  bool IsClosing() const { return _closing; }
  // Entered and not yet exited.
  bool IsOpen() const { return _open; }

 protected:
  void Update() override;
  void SetOpen(bool open) { _open = open; }
  // The stack's transparent background was clicked.
  void OnEventData(eng::PointerEventData& data);
  void SubscribeBackgroundClick();
  void UnsubscribeBackgroundClick();
  void CollectLayoutGroups();
  eng::LayoutRect* BubbleRect();
  // Stops the timer and the closing.
  void StopTimer();

 private:
  eng::UIEvent<> _onTimerComplete;
  eng::UIEvent<> _onRemove;
  float _timerLeft = -1.0f;  // seconds until closing starts
  float _closeLeft = -1.0f;  // seconds of closing left
  bool _closing = false;
  bool _open = false;
  bool _clickSubscribed = false;
};

}  // namespace Corvel::UI
