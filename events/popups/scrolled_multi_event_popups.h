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
#include "engine/math/vector2.h"
#include "engine/runtime/delegate.h"
#include "engine/tasks/task.h"
#include "events/popups/multi_event_themes.h"
#include "events/popups/popup_ui_base_multi_event.h"

namespace eng {
class Animator;
class Image;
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
                                        std::function<void(float)> apply, float start, float end,
                                        float duration);

  eng::ObjPtr<eng::LayoutRect> _canvasRect;
  eng::ObjPtr<eng::LayoutRect> _top;
  eng::ObjPtr<eng::LayoutRect> _bottom;
  std::vector<eng::ObjPtr<Event::RoundUnit>> _roundList;
  std::vector<eng::ObjPtr<eng::LayoutRect>> _markers;
};

// A golden-key row's prize: a key box, opened for a received round, closed otherwise.
class Prize_UI_Multi_Event_Popup_Golden_Keyr_Round
    : public eng::Cloneable<Prize_UI_Multi_Event_Popup_Golden_Keyr_Round,
                            Prize_UI_Base_Multi_Event_Popup_Round> {
 public:
  // The box sprites of a round, as asset identifiers.
  struct Resource_Icon {
    int32_t Round = 0;
    std::string Default;
    std::string Open;
  };
  std::vector<Resource_Icon> Icons;
  eng::ObjPtr<eng::Image> ImageBox;
  eng::ObjPtr<eng::SceneObject> OpenFx;

  void Init(int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
            const std::vector<Shared::ItemTypeValue>& rewardItemList) override;
  // The entry of the round, else the first; none without entries.
  const Resource_Icon* IconOf(int32_t round) const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::Popup

namespace Corvel::UI::Popup {

// The elevator's floor prize: the top floor's prize set or the normal one.
class Prize_UI_Multi_Event_Popup_Cashout_Elevator
    : public eng::Cloneable<Prize_UI_Multi_Event_Popup_Cashout_Elevator,
                            Prize_UI_Base_Multi_Event_Popup_Round> {
 public:
  struct Prize_UI_Cashout_Elevator {
    eng::ObjPtr<UIKit::Amount_UI_Currency> Prize;
    eng::ObjPtr<eng::SceneObject> PrizeFxRoot;
    eng::ObjPtr<eng::SceneObject> CompleteRoot;
    eng::ObjPtr<eng::LayoutRect> PrizeRect;
  };
  eng::ObjPtr<eng::SceneObject> NormalRoot;
  Prize_UI_Cashout_Elevator NormalPrize;
  eng::ObjPtr<eng::SceneObject> TopFloorRoot;
  Prize_UI_Cashout_Elevator TopFloorPrize;
  eng::ObjPtr<eng::Animator> Anim;
  std::string IdleAnimKey, ProgressAnimKey;

  void Init(eRoundState state, bool topFloor, const std::vector<Shared::ItemTypeValue>& rewards);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Rebuild(
      eng::ObjPtr<Prize_UI_Multi_Event_Popup_Cashout_Elevator> self, bool topFloor);
};

// The elevator's roof: a building picture by the number of floors.
class Top_UI_Multi_Event_Popup_Cashout_Elevator
    : public eng::Cloneable<Top_UI_Multi_Event_Popup_Cashout_Elevator> {
 public:
  eng::ObjPtr<eng::SceneObject> BuildingType1, BuildingType2, BuildingType3;
  // (N + 1) mod 3: 0 the first picture, 1 the second, 2 the third.
  void SetBuilding(int32_t rounds);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// One floor of the elevator.
class Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round
    : public eng::Cloneable<Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round> {
 public:
  eng::ObjPtr<eng::LayoutRect> RootRect;
  eng::ObjPtr<eng::SceneObject> BuildingType1, BuildingType2, BuildingType3;
  eng::ObjPtr<eng::Label> RoundText;
  eng::ObjPtr<Prize_UI_Multi_Event_Popup_Cashout_Elevator> RoundPrize;

  // The building picture by round mod 3, the round number and the floor's prize.
  void Init(int32_t round, int32_t currentRound, bool topFloor,
            const Shared::Reward_Multi_Event_Round_Goal* goal);
  int32_t Round() const { return _round; }
  float Height() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t _round = 0;
};

class Elevator_UI_Multi_Event_Popup_Cashout
    : public eng::Cloneable<Elevator_UI_Multi_Event_Popup_Cashout, Popup_UI_Base_Multi_Event> {
 public:
  eng::ObjPtr<eng::ScrollView> Scroll;
  std::vector<eng::ObjPtr<eng::LayoutRect>> BgArray;
  eng::ObjPtr<eng::LayoutRect> GaugeRoot;
  std::string Top, Mid;
  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::Label> ProgressText;
  float MinHandleRectPosY = 55.0f;
  eng::ObjPtr<eng::SceneObject> EntryFeeLableImage, WinPrizeLableImage;
  eng::ObjPtr<eng::SceneObject> TitleSubRoot;
  eng::ObjPtr<eng::Label> TitleSub1, TitleSub2;

  void OnEnter() override;
  // The count of the goal only: "mission_repeat_progress_text".
  void SetProgressGauge() override;
  void SetEventPointDesc() override;
  void SetTitleSub(Shared::EVENT_GOAL_TYPE type);

  float GaugeBarPosY(float ratio) const;
  float ToRatio(float y) const;
  const std::vector<eng::ObjPtr<Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round>>& Rounds() const {
    return _roundList;
  }
  Top_UI_Multi_Event_Popup_Cashout_Elevator* TopPiece() const { return _top.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void CreateContents();
  void ScrollBg();
  static eng::task::Task<void> ScrollAsync(eng::ObjPtr<Elevator_UI_Multi_Event_Popup_Cashout> self);

  eng::ObjPtr<eng::LayoutRect> _canvasRect;
  eng::ObjPtr<Top_UI_Multi_Event_Popup_Cashout_Elevator> _top;
  std::vector<eng::ObjPtr<Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round>> _roundList;
  rt::Delegate<void(eng::Vector2)> _onScrolled;
};

}  // namespace Corvel::UI::Popup
