// Fixed-layout multi-event themes, each showing every round of the event in places fixed by
// its template: the cash-out festival (its puzzle steps placed by the round count), the
// mysterious flower, the magic house (one book per round), the let's-play and the welcome
// cash-out; and the special-product prize row the shop's offer popups use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "events/popups/popup_ui_base_multi_event.h"
#include "foundation/util/range.h"

namespace eng {
class Slider;
}

namespace Corvel::UI::Popup {

// The parts of a single progress gauge; each may be absent from the template.
struct Multi_Event_Single_Gauge {
  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrentRewardAmount;
  eng::ObjPtr<eng::SceneObject> ProgressGaugeFx;

  // The fraction of a goal: the clamped value over the target; a target of 0 is a reached
  // goal (1), as the collect rule counts it.
  static float Fraction(int32_t current, int32_t target);
  // Gauge, effect (shown above 0), "mission_repeat_progress_text" with the clamped value and
  // the target, and the round's first prize.
  void Fill(const Shared::Mission_Event& master) const;
  void Remap(const eng::ObjectRemap& remap);
};

// The title text by the sub-event's goal type: the play, entry-fee or win-prize key; an
// empty key leaves the text as it was.
struct Multi_Event_Title_Keys {
  eng::ObjPtr<eng::Label> TitleDescText;
  std::string WinPrizeTitleDescKey;
  std::string EntryFeeTitleDescKey;
  std::string PlayTitleDescKey;

  std::string KeyFor(Shared::EVENT_GOAL_TYPE type) const;
  void Fill(const Shared::Mission_Event& subMission) const;
};

class Festival_UI_Multi_Event_Popup_Cashout
    : public eng::Cloneable<Festival_UI_Multi_Event_Popup_Cashout, Popup_UI_Base_Multi_Event> {
 public:
  struct Info_UI_Step_Setting {
    eng::Vector3 Postion;
    eng::Vector2 Size;
  };
  std::vector<List_UI_Round_Prize> RoundStepList;
  std::vector<Info_UI_Step_Setting> Round5StepSettingInfoList;
  std::vector<Info_UI_Step_Setting> Round3StepSettingInfoList;
  Multi_Event_Single_Gauge Gauge;
  Multi_Event_Title_Keys Title;

  void SetRoundLayout() override;
  void SetProgressGauge() override;
  void SetTitleDesc(const Shared::Mission_Event& subMission) override { Title.Fill(subMission); }
  // The settings of the event's round count: the three-round list for three rounds.
  const std::vector<Info_UI_Step_Setting>& StepSettings() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Flower_UI_Multi_Event_Popup_Mysterious
    : public eng::Cloneable<Flower_UI_Multi_Event_Popup_Mysterious, Popup_UI_Base_Multi_Event> {
 public:
  std::vector<eng::ObjPtr<eng::SceneObject>> FlowerRoundImageList;
  Multi_Event_Single_Gauge Gauge;
  Multi_Event_Title_Keys Title;

  void SetRoundLayout() override;
  void SetProgressGauge() override;
  // Play types hide the title; entry-fee and win-prize show it with their key.
  void SetTitleDesc(const Shared::Mission_Event& subMission) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class House_UI_Multi_Event_Popup_Magic
    : public eng::Cloneable<House_UI_Multi_Event_Popup_Magic, Popup_UI_Base_Multi_Event> {
 public:
  std::vector<std::string> RoundAnimations;
  Multi_Event_Title_Keys Title;

  // Every book is bound (a round the event lacks is left untouched).
  void SetRoundLayout() override;
  void SetTitleDesc(const Shared::Mission_Event& subMission) override { Title.Fill(subMission); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// One book of the magic house: its own progress in the colour of its round.
class Prize_UI_Multi_Event_Popup_Magic_House
    : public eng::Cloneable<Prize_UI_Multi_Event_Popup_Magic_House,
                            Prize_UI_Base_Multi_Event_Popup_Round> {
 public:
  int32_t Round = 0;
  std::vector<eng::Color> _colors;
  eng::Color _lockColor;
  eng::ObjPtr<eng::Slider> bookGauge;
  eng::ObjPtr<eng::SceneObject> bookGaugeFx;
  eng::ObjPtr<eng::Label> _targetText;
  eng::ObjPtr<eng::SceneObject> _completeImage;

  void Init(int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
            const std::vector<Shared::ItemTypeValue>& rewardItemList) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t _missionCurrentValue = 0;
  int32_t _targetValue = 0;
};

// The let's-play and welcome cash-outs: one gauge toward the event's single goal.
class Cashout_UI_Multi_Event_Popup_Divedada
    : public eng::Cloneable<Cashout_UI_Multi_Event_Popup_Divedada, Popup_UI_Base_Multi_Event> {
 public:
  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrentRewardAmount;
  std::string ProgressFullAnimationClipName;
  std::string ProgressFullAnimationStateName;
  eng::ObjPtr<eng::Label> GameSessions;
  std::string ProgressFullSound = "S_MEVENT_DIVEDADACASHOUT_FINIDLE";

  const Shared::Mission_Event* CurrentMission_Event() const { return MasterMission_Event(); }
  int32_t CurrentProgressValue() const;
  int32_t TargetProgressValue() const;
  bool IsProgressFull() const;

  // The master is taken before the entry, so that a full gauge opens with its own clip.
  void OnEnter() override;
  void OnExit() override;
  std::string GetOpenAnimationClipName() const override;
  std::string GetOpenAnimationStateName() const override;
  // The gauge is hidden at no progress.
  void SetProgressGauge() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Cashout_UI_Multi_Event_Popup_Welcome
    : public eng::Cloneable<Cashout_UI_Multi_Event_Popup_Welcome, Popup_UI_Base_Multi_Event> {
 public:
  std::string ProgressFullAnimationClipName;
  std::string ProgressFullAnimationStateName;
  eng::ObjPtr<eng::Label> EventDescText;
  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::SceneObject> ProgressGaugeFx;
  Util::Range<float> ProgressGaugeFxRange;
  eng::ObjPtr<eng::Label> ProgressText;
  std::string ProgressFullSound = "S_MEVENT_WELCOME_1_FINIDLE";
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrentRewardAmount;

  int32_t CurrentProgressValue() const;
  int32_t TargetProgressValue() const;
  bool IsProgressFull() const;

  void OnEnter() override;
  void OnExit() override;
  std::string GetOpenAnimationClipName() const override;
  std::string GetOpenAnimationStateName() const override;
  // The gauge stays shown; its effect shows strictly inside its range.
  void SetProgressGauge() override;
  void SetEventPointDesc() override;
  // The shortcut of the current sub-event's goal type, by the type's name.
  void GoToShortcut() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// One prize of a special offer: the root and text of its currency, in its short form.
class Component_UI_Special_Product_Prize
    : public eng::Cloneable<Component_UI_Special_Product_Prize> {
 public:
  eng::ObjPtr<eng::SceneObject> CashRoot, BonusCashRoot, GemRoot, ExpRoot, TicketRoot;
  eng::ObjPtr<eng::Label> CashText, BonusCashText, GemText, ExpText, TicketText;

  // Any other type leaves the row as it is.
  void SetPrizeInfo(Shared::REWARD_TYPE type, const rt::Decimal& amount);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::Popup
