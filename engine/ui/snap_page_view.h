// A paging view over the horizontal ScrollView on the same object: the children of the
// scroll view's content are the panels, in order, each as wide as the viewport and laid side
// by side from the left. Released after a drag, the content snaps to a panel (the next one
// when the drag went past the swipe threshold, else the nearest one); a paginating toggle
// group's enabled toggles, in order, stand one for one for the panels: switching one on goes
// to its panel, and going to a panel in any way switches its toggle on (with its change
// notification). Snapping runs in LateUpdate on unscaled time with the smoothing time.
//
// Events: begin drag and end drag; panel selected (the chosen index, before the snap); panel
// pre-centred and centred (new index, old index), just before and when the panel is centred;
// and each frame, for each panel, the transition effect (panel, its displacement from the
// viewport's centre, content units). When the viewport's width changes, the panels are laid
// out again and the view stays on its panel.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"

namespace eng {

class LayoutRect;
class ScrollView;
class SceneObject;
class Toggle;
class ToggleGroup;

class SnapPageView : public Cloneable<SnapPageView>,
                     public IBeginDragHandler,
                     public IEndDragHandler {
 public:
  SnapPageView() = default;

  int StartingPanel() const { return starting_panel_; }
  void SetStartingPanel(int index) { starting_panel_ = index; }
  // The panel the content stands on or last snapped to; -1 without panels.
  int CenteredPanel() const { return centered_panel_; }
  int PanelCount() const;
  SceneObject* Panel(int index) const;
  // Puts the object at the end of the panels (under the scroll view's content) and lays the
  // panels out again; false without a content or for a null object.
  bool AddPanel(SceneObject* panel);
  // Destroys the panel at the index (nothing for an index outside the panels); the panels
  // after it move one place down, and so does the panel the view stands on or goes to.
  void RemovePanel(int index);
  // Destroys the last panel; nothing without panels.
  void RemoveFromBack();
  // Lays the panels out again and stands on the starting panel (no selected or centred event).
  void Setup();
  // Moves to the panel (selected event, then the snap); an index outside the panels is ignored.
  void GoToPanel(int index);
  // As GoToPanel, for a turn the view takes by itself (a carousel rolled on a timer rather than
  // by a user's swipe or a control): IsRolling() holds while its snap runs, so that whatever
  // watches the screen can tell a view turning on its own from one moving where it was sent.
  // A drag, a GoToPanel or a jump ends the roll.
  void RollToPanel(int index);
  // GoToPanel of the panel before the one stood on or snapping to, the last after the first
  // (so two panels alternate); nothing without panels.
  void GoToPreviousPanel();
  // Moves to the panel at once, without events; an index outside the panels is ignored.
  void JumpToPanel(int index);

  ToggleGroup* Pagination() const { return pagination_.Get(); }
  // Pairs the group's enabled toggles with the panels; call it again after toggles joined the
  // group at run time.
  void SetPagination(ToggleGroup* group);
  // With toggle navigation off the toggles only show the panel (switching one on moves
  // nothing); on by default.
  bool ToggleNavigation() const { return toggle_navigation_; }
  void SetToggleNavigation(bool on) { toggle_navigation_ = on; }

  // A drag longer than this share of the panel width goes to the neighbouring panel.
  float SwipeThreshold() const { return swipe_threshold_; }
  void SetSwipeThreshold(float share) { swipe_threshold_ = share; }
  // The snap's smoothing time, seconds.
  float SnapTime() const { return snap_time_; }
  void SetSnapTime(float seconds) { snap_time_ = seconds; }
  bool IsSnapping() const { return target_panel_ >= 0; }
  // Snapping to the panel of a RollToPanel.
  bool IsRolling() const { return rolling_ && target_panel_ >= 0; }

  UIEvent<>& OnBeginDragEvent() { return on_begin_drag_; }
  UIEvent<>& OnEndDragEvent() { return on_end_drag_; }
  UIEvent<int>& OnPanelSelected() { return on_panel_selected_; }
  UIEvent<int, int>& OnPanelPreCentered() { return on_panel_pre_centered_; }
  UIEvent<int, int>& OnPanelCentered() { return on_panel_centered_; }
  UIEvent<SceneObject*, float>& OnTransitionEffect() { return on_transition_effect_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  ScrollView* Scroll() const;
  LayoutRect* Content() const;
  float PanelWidth() const;
  float PositionOf(int index) const;
  int NearestPanel() const;
  void SyncToggle(int index);
  void OnToggleChanged(bool on);
  void UnhookToggles();
  void RunTransitions();
  void SnapTo(int index, bool roll);
  void LayOut();

  int starting_panel_ = 0;
  int centered_panel_ = -1;
  int target_panel_ = -1;
  float drag_start_x_ = 0.0f;
  float swipe_threshold_ = 0.1f;
  float snap_time_ = 0.1f;
  float snap_velocity_ = 0.0f;
  float laid_width_ = -1.0f;
  bool syncing_ = false;
  bool rolling_ = false;
  bool toggle_navigation_ = true;
  ObjPtr<ToggleGroup> pagination_;
  std::vector<ObjPtr<Toggle>> hooked_;
  std::vector<UIEvent<bool>::Listener> hooks_;
  UIEvent<> on_begin_drag_;
  UIEvent<> on_end_drag_;
  UIEvent<int> on_panel_selected_;
  UIEvent<int, int> on_panel_pre_centered_;
  UIEvent<int, int> on_panel_centered_;
  UIEvent<SceneObject*, float> on_transition_effect_;
};

}  // namespace eng
