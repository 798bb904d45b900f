// The base of the multi-event popups: one event made of rounds, each round a goal with a
// prize. It resolves the master event and its current sub-event, plays the popup's own music
// while it is open, fills the common texts, decides whether the round prize can be collected
// and runs the collect button (a rewarded advert, then the reward flow). Also one round's
// prize display, the binding of a round number to it, and one row of a scrolled round list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/event_records.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::Popup {

class Prize_UI_Base_Multi_Event_Popup_Round
    : public eng::Cloneable<Prize_UI_Base_Multi_Event_Popup_Round> {
 public:
  enum class eRoundState : int32_t { None = 0, Received = 1, Current = 2, Lock = 3 };
  eng::ObjPtr<UIKit::Amount_UI_Currency> RewardCurrencyAmount;

  // Shows the first reward of the list, or clears the amount for an empty list.
  virtual void Init(int32_t round, eRoundState state, int32_t missionCurrentValue,
                    int32_t targetValue, const std::vector<Shared::ItemTypeValue>& rewardItemList);

  // What the display was last bound with.
  int32_t BoundRound() const { return _round; }
  eRoundState BoundState() const { return _state; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t _round = 0;
  eRoundState _state = eRoundState::None;
};

class Popup_UI_Base_Multi_Event
    : public eng::Cloneable<Popup_UI_Base_Multi_Event, Popup_UI_Base_Event> {
 public:
  // A round number of the template and its prize display.
  struct List_UI_Round_Prize {
    int32_t Round = 0;
    eng::ObjPtr<Prize_UI_Base_Multi_Event_Popup_Round> RoundPrize;

    // Received below the current round, Current at it, Lock above.
    static Prize_UI_Base_Multi_Event_Popup_Round::eRoundState GetState(int32_t round,
                                                                       int32_t curRound);
    Prize_UI_Base_Multi_Event_Popup_Round::eRoundState GetState(int32_t curRound) const {
      return GetState(Round, curRound);
    }
    // Binds the display to the mission's goal of this round; nothing without one.
    void Init(const Shared::Mission_Event& mission) const;
  };

  // Set in the template.
  std::string PopupBgmCode;
  std::vector<List_UI_Round_Prize> RoundPrizeList;
  eng::ObjPtr<eng::Label> CollectButtonText;
  eng::ObjPtr<eng::SceneObject> CollectButtonWatchAd;
  eng::ObjPtr<eng::SceneObject> BonusCashRewardDesc;
  eng::ObjPtr<eng::SceneObject> PlayLeagueDescRoot;
  eng::ObjPtr<eng::SceneObject> EventPointRatioDescRoot;
  eng::ObjPtr<eng::Label> EventPointDescText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrencyRatio;
  eng::ObjPtr<eng::Label> EventPointRatio;
  std::string EntryFeeKey = "mission_multi_event_point_desc_entry_fee";
  std::string WinPrizeKey = "mission_multi_event_point_desc_win_prize";
  std::string EventPointRatioKey = "mission_multi_event_point_desc_ratio";

  void OnEnter() override;
  void OnExit() override;
  void Init(int32_t masterEventIndex) override;
  // Ignored from its press until the popup closes, so that one prize is never claimed twice;
  // an advert that was not watched lets the button be pressed again.
  void OnClickCollect() override;
  void SetCollectableRewardInfo() override;

  virtual void SetRoundLayout() {}
  virtual void SetProgressGauge() {}
  virtual void SetEventPointDesc();
  virtual void SetTitleDesc(const Shared::Mission_Event& subMission) { (void)subMission; }
  virtual void GoToShortcut() {}

  void SetCollectButtonText();
  bool CanCollect() const { return CompleteEventIndex > 0; }
  void ShowBonusCashRewardDesc();
  bool IsExistBonusCashReward() const;
  // The sub-event of multiOrder 0 when there is one, else the last of the current round.
  std::shared_ptr<Shared::Mission_Event> GetSubMission() const;
  void PlayPopupBgm();
  void PlaySoundCode(const std::string& key);

  const Shared::Mission_Event* MasterMission_Event() const { return _masterMission_Event.get(); }
  // The master of the "EventIndex" parameter, taken ahead of the entry by themes whose open
  // animation depends on it.
  void TakeMasterFromParam();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

  std::shared_ptr<Shared::Mission_Event> _masterMission_Event;
  std::string _prevBgmCode;

 private:
  static eng::task::Task<void> CollectAsync(eng::ObjPtr<Popup_UI_Base_Multi_Event> self);
  bool _collecting = false;
};

using List_UI_Round_Prize = Popup_UI_Base_Multi_Event::List_UI_Round_Prize;

}  // namespace Corvel::UI::Popup

namespace Corvel::UI::Popup::Event {

// One row of a scrolled round list.
class RoundUnit : public eng::Cloneable<RoundUnit> {
 public:
  eng::ObjPtr<eng::Label> Text;
  Popup_UI_Base_Multi_Event::List_UI_Round_Prize uIRoundPrizeList;

  // Shows the round number and binds the row's prize display to that round of the event.
  void Init(int32_t round, const Shared::Mission_Event& eventMission);
  // The height of the row's own layout rectangle; 0 without one.
  float GetHeight() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::Popup::Event
