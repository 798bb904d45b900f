// A horizontal carousel of panels over a ScrollView: the panels are the content's active
// children, equal in width, side by side from the content's left edge. A drag released
// slides (eased) to the panel nearest the view's centre; GoToPanel goes to one, sliding or at
// once. Events: selecting (a drag leaves the selected panel), selected (a slide ended on a
// panel, or a jump put it there) and centred (the panel nearest the centre changed, with the
// selected index). Listeners may destroy the carousel: it touches nothing of itself after.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"

namespace eng {

class LayoutRect;
class ScrollView;

class SnapCarousel : public Cloneable<SnapCarousel>,
                     public IBeginDragHandler,
                     public IEndDragHandler {
 public:
  float slideTime = 0.25f;
  Ease slideEase = Ease::OutQuad;

  UIEvent<int>& OnSelecting() { return on_selecting_; }
  UIEvent<int>& OnSelected() { return on_selected_; }
  // (centred index, selected index)
  UIEvent<int, int>& OnCentered() { return on_centered_; }

  int PanelCount() const;
  int SelectedIndex() const { return selected_; }
  int CenteredIndex() const { return centered_; }
  bool IsSliding() const { return sliding_; }
  // The width of one panel (the first active one's).
  float PanelWidth() const;
  // Goes to the panel (clamped to the panels), sliding over slideTime or at once.
  void GoToPanel(int index, bool slide);

  void OnBeginDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  ScrollView* View();
  LayoutRect* ContentRect();
  // The panel nearest the view's centre for the content's place.
  int NearestPanel();
  // Raises centred when it changed; false when a listener destroyed the carousel.
  bool UpdateCentered();
  void Place(float x);

  ObjPtr<ScrollView> scroll_view_;
  int selected_ = 0;
  int centered_ = -1;
  bool sliding_ = false;
  float from_ = 0.0f;
  float to_ = 0.0f;
  float elapsed_ = 0.0f;
  int target_ = 0;
  UIEvent<int> on_selecting_;
  UIEvent<int> on_selected_;
  UIEvent<int, int> on_centered_;
};

}  // namespace eng
