// The golden-key tower: one row per round, stacked from the last round at the top to round 1
// at the bottom inside a vertical scroll view, a gauge running up the tower with a marker at
// every round boundary, a carpet at the player's place that slides up when the round's prize
// can be collected, and background layers that move slower than the rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "events/popups/multi_event_themes.h"
#include "events/popups/popup_ui_base_multi_event.h"

namespace eng {
class LayoutRect;
class ScrollView;
class Slider;
}  // namespace eng

namespace Corvel::UI::Popup {

class Key_UI_Multi_Event_Popup_Golden
    : public eng::Cloneable<Key_UI_Multi_Event_Popup_Golden, Popup_UI_Base_Multi_Event> {
 public:
  // Set in the template.
  Multi_Event_Title_Keys Title;
  eng::ObjPtr<eng::ScrollView> Scroll;
  std::vector<eng::ObjPtr<eng::LayoutRect>> BgArray;
  eng::ObjPtr<eng::LayoutRect> GaugeRoot;
  eng::ObjPtr<eng::LayoutRect> GaugeMarker;
  eng::ObjPtr<eng::LayoutRect> CarpetRoot;
  std::string Top, Mid, Bottom;
  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrentRewardAmount;
  std::string ProgressFullAnimationClipName;
  std::string ProgressFullAnimationStateName;
  eng::ObjPtr<eng::SceneObject> PlayNow;
  eng::ObjPtr<eng::SceneObject> Collect;
  std::string ProgressFullSound = "S_MEVENT_DIVEDADACASHOUT_FINIDLE";

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  std::string GetOpenAnimationClipName() const override;
  std::string GetOpenAnimationStateName() const override;
  void SetProgressGauge() override;
  void SetTitleDesc(const Shared::Mission_Event& subMission) override { Title.Fill(subMission); }

  // The climbed share of the tower: 1/N for every round below the current one, and the
  // current round's share of its goal (a goal of 0 counts as reached).
  static float ToGaugeRatio(const Shared::Mission_Event& master);
  float GaugeBarPosY(float ratio) const;
  // The vertical scroll position that puts that content height in the middle of the screen.
  float ToRatio(float y) const;
  bool IsProgressFull() const;
  const std::vector<eng::ObjPtr<Event::RoundUnit>>& Rounds() const { return _roundList; }
  const std::vector<eng::ObjPtr<eng::LayoutRect>>& Markers() const { return _markers; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void InitTower();
  void SetCacheCanvasRect();
  void ClearContents();
  void CreateContents();
  void SetGaugeBar(float heightSum, float rowHeight);
  void CreateMarker(float heightSum);
  void SetCarpet();
  void SetTowerButton();
  void ScrollBg();
  static eng::task::Task<void> ScrollAsync(eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden> self);
  static eng::task::Task<void> DoScroll(eng::ObjPtr<Key_UI_Multi_Event_Popup_Golden> self,
                                        std::function<void(float)> apply, float start, float end, float duration);

  eng::ObjPtr<eng::LayoutRect> _canvasRect;
  eng::ObjPtr<eng::LayoutRect> _top;
  eng::ObjPtr<eng::LayoutRect> _bottom;
  std::vector<eng::ObjPtr<Event::RoundUnit>> _roundList;
  std::vector<eng::ObjPtr<eng::LayoutRect>> _markers;
};

}  // namespace Corvel::UI::Popup
