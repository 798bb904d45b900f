// The popups of a repeat event, played in rounds: each round fills one goal and pays its round
// prize, and after the last round the grand prize is added. The repeat mission popup shows the
// round's progress, the round and grand prizes, how many round gifts were collected and the
// list of what counts toward the goal; the league-play variant shows the same without the
// list, the next-prize marker and the info text, and never adds the grand prize to a collection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "net/protocol/event_records.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace eng {
class Animator;
class Image;
class Label;
class SceneObject;
class Slider;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::Popup {

// The description of one mission of a repeat event, by its goal type: "one" below a goal count
// of 2, "many" otherwise; a goal type without a text gives the empty text.
std::string GetGoalTypeDesc(Shared::EVENT_GOAL_TYPE goalType, const std::string& goalValue,
                            int32_t goalCount);

// One row of the mission list: what the mission asks and the count of its prize.
class Item_UI_Repeat_Event_Mission_List
    : public eng::Cloneable<Item_UI_Repeat_Event_Mission_List, InfinityCell> {
 public:
  eng::ObjPtr<eng::Label> DescText;
  eng::ObjPtr<eng::Image> PrizeEventItemImage;
  eng::ObjPtr<eng::Label> PrizeEventItemCountText;

  // Takes the row's data; a first element that is a mission record sets the texts.
  void SetData(const CellDatas& datas) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The mission list: one row per mission record, each sized by its own laid-out rectangle but
// the last, which takes the row template's.
class Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View
    : public eng::Cloneable<Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View,
                            InfinityScrollViewController> {
 public:
  void Set(std::vector<Shared::Mission_Event> list) { _dataList = std::move(list); }
  void Add(const std::vector<Shared::Mission_Event>& list);
  // Removes the list's rows (destroying them, or back to the pool).
  void Clear(bool destroy);
  void AddChild() override;
  void EndScrollCallback(std::function<void()> callback);
  // The rows drawn now, by position.
  const std::map<int32_t, eng::ObjPtr<InfinityCell>>* GetDraws() const;
  const std::vector<Shared::Mission_Event>& Data() const { return _dataList; }

 private:
  std::vector<Shared::Mission_Event> _dataList;
};

// The league-play form; the repeat mission popup below adds the mission list, the next-prize
// marker, the grand prize in the collection and the info popup.
class Popup_UI_Repeat_Event_League_Play_Mission
    : public eng::Cloneable<Popup_UI_Repeat_Event_League_Play_Mission, Popup_UI_Base_Event> {
 public:
  static constexpr const char* CollectedTextKey = "mission_repeat_popup_collected_01";
  static constexpr const char* ProgressTextKey = "mission_repeat_progress_text";
  static constexpr const char* CloseButtonKey = "leaderboard_popup_close_button";
  static constexpr const char* CollectButtonKey = "mission_repeat_popup_button_01";

  eng::ObjPtr<UIKit::Amount_UI_Currency> GrandPrize;
  eng::ObjPtr<eng::Label> GrandPrizeText;
  eng::ObjPtr<eng::Label> GiftCollectedText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrentStepPrize;
  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::SceneObject> ProgressGaugeFx;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<eng::Animator> GrandPrizeCompleteAniamtor;
  std::string GrandPrizeCompleteAnimationKey;
  std::string GrandPrizeProgressAnimationKey;
  eng::ObjPtr<eng::Label> CollectButtonText;

  void Init(int32_t eventIndex) override;
  // Collects what the popup holds (reserved, sub-event 0) and closes it; only closes it when
  // nothing is collectable.
  void OnClickCollect() override;
  void SetCollectableRewardInfo() override;

  const std::shared_ptr<const Shared::Mission_Event>& MasterEvent() const {
    return _masterMission_Event;
  }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  // The grand prize joins the round prize in the collection of the last round.
  virtual bool CollectsGrandPrize() const { return false; }
  // The list and the next-prize marker of the repeat mission popup.
  virtual void SetMissionList() {}
  virtual void SetNextPrizeRoot(const Shared::Mission_Event& master) { (void)master; }

  std::shared_ptr<const Shared::Mission_Event> _masterMission_Event;

 private:
  bool _collecting = false;
};

class Popup_UI_Repeat_Event_Mission
    : public eng::Cloneable<Popup_UI_Repeat_Event_Mission,
                            Popup_UI_Repeat_Event_League_Play_Mission> {
 public:
  static constexpr const char* InfoTitleKey = "mission_repeat_popup_tooltip_title_01";
  static constexpr const char* InfoDescKey = "mission_repeat_popup_tooltip_01";

  eng::ObjPtr<eng::SceneObject> NextPrizeRoot;
  eng::ObjPtr<Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View> MissionScroll;

  // The common guide popup on the base layer with the event's tooltip texts.
  void OpenInfoPopup() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  bool CollectsGrandPrize() const override { return true; }
  void SetMissionList() override;
  void SetNextPrizeRoot(const Shared::Mission_Event& master) override;
};

}  // namespace Corvel::UI::Popup
