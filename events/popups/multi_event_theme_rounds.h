// The round prize displays of the fixed-layout themes, each showing a round as received,
// current or locked, and the remaining four themes: fireworks, shiny pearl, goldmine rush and
// kingdom quest (the last two with one gauge per round).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "events/popups/multi_event_themes.h"
#include "events/popups/popup_ui_base_multi_event.h"

namespace eng {
// Forward declarations are enough here because this header holds these types only through
// eng::ObjPtr. Code that calls into an Animator or a LayoutRect has to include the full engine
// header itself.
class Animator;
class LayoutRect;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::UI::Popup {

// A round display whose layout under RewardRect is rebuilt one frame after it was bound.
class Prize_UI_Multi_Event_Theme_Round
    : public eng::Cloneable<Prize_UI_Multi_Event_Theme_Round,
                            Prize_UI_Base_Multi_Event_Popup_Round> {
 public:
  // The rectangle whose layout is rebuilt. It belongs to this shared base, so the round displays
  // below inherit it and need no field of their own for it.
  eng::ObjPtr<eng::LayoutRect> RewardRect;

 protected:
  // For use by derived Init overrides once the rewards are bound. The rebuild happens a frame
  // later, so sizes under RewardRect read straight after this call can still be the old ones.
  void RebuildNextFrame();
  // Covers the reference declared at this level. An override further down has to call up through
  // its Cloneable base, or RewardRect is left out of the remapping.
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Static, and handed an ObjPtr instead of relying on this, because the display can be destroyed
  // while the task waits for the next frame. The pointer can be tested after the wait, which a raw
  // this cannot.
  static eng::task::Task<void> Rebuild(eng::ObjPtr<Prize_UI_Multi_Event_Theme_Round> self);
};

// Cloneable takes the class itself first and its base second, so this display still derives from
// Prize_UI_Multi_Event_Theme_Round and a popup can hold it through the common round base.
class Prize_UI_Multi_Event_Popup_Cashout_Festival_Round
    : public eng::Cloneable<Prize_UI_Multi_Event_Popup_Cashout_Festival_Round,
                            Prize_UI_Multi_Event_Theme_Round> {
 public:
  eng::ObjPtr<eng::SceneObject> SelectedBg, DisableBg;
  eng::ObjPtr<eng::Animator> Anim;
  // Animation keys are data on each object and not constants in code, so two displays of this
  // class can use different animations.
  std::string IdleAnimKey, ProgressAnimKey;
  void Init(int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
            const std::vector<Shared::ItemTypeValue>& rewardItemList) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The cash-out festival has two displays per round, the prize and this step. Unlike the prize
// display, it has a label for the round's goal and a root for the completed look.
class Step_UI_Multi_Event_Popup_Cashout_Festival_Round
    : public eng::Cloneable<Step_UI_Multi_Event_Popup_Cashout_Festival_Round,
                            Prize_UI_Multi_Event_Theme_Round> {
 public:
  eng::ObjPtr<eng::Label> TargetValueText;
  eng::ObjPtr<eng::SceneObject> PuzzleBg, EnableBg, DisableBg, CompletedRoot;
  eng::ObjPtr<eng::Animator> Anim;
  std::string IdleAnimKey, ProgressAnimKey;
  // The argument list has to stay identical to the base Init. Popups bind rounds through the base
  // type, and override turns a mismatch into a compile error instead of a second, unrelated
  // method.
  void Init(int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
            const std::vector<Shared::ItemTypeValue>& rewardItemList) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Prize_UI_Multi_Event_Popup_Fireworks_Round
    : public eng::Cloneable<Prize_UI_Multi_Event_Popup_Fireworks_Round,
                            Prize_UI_Multi_Event_Theme_Round> {
 public:
  eng::ObjPtr<eng::Label> TargetValueText;
  // Four independent objects with nothing linking them. A display can be bound again with another
  // state, so Init has to set each one both ways and not just switch on what the new state needs.
  eng::ObjPtr<eng::SceneObject> EnableBg, DisableBg, CompletedImage, FuseImage;
  void Init(int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
            const std::vector<Shared::ItemTypeValue>& rewardItemList) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Prize_UI_Multi_Event_Popup_Mysterious_Flower_Round
    : public eng::Cloneable<Prize_UI_Multi_Event_Popup_Mysterious_Flower_Round,
                            Prize_UI_Multi_Event_Theme_Round> {
 public:
  eng::ObjPtr<eng::Label> TargetValueText;
  // Two enable and disable pairs, one for the frame and one for the reward. The halves of a pair
  // are separate objects, so code that changes one has to change the other as well.
  eng::ObjPtr<eng::SceneObject> EnableBg, DisableBg, EnableRewardBg, DisableRewardBg, RewardRoot,
      TargetValueRoot, CompletedRoot;
  void Init(int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
            const std::vector<Shared::ItemTypeValue>& rewardItemList) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Prize_UI_Multi_Event_Popup_Shiny_Pearl_Round
    : public eng::Cloneable<Prize_UI_Multi_Event_Popup_Shiny_Pearl_Round,
                            Prize_UI_Multi_Event_Theme_Round> {
 public:
  eng::ObjPtr<eng::SceneObject> LockRoot, UnlockRoot, CompletedRoot;
  // A separate amount display for the locked look. Switching the roots does not fill it, so the
  // reward has to be written to it as well.
  eng::ObjPtr<UIKit::Amount_UI_Currency> LockedRewardCurrencyAmount;
  void Init(int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
            const std::vector<Shared::ItemTypeValue>& rewardItemList) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Goldmine rush and kingdom quest: a highlight (or a lock) until the round is received.
class Prize_UI_Multi_Event_Popup_Goldmine_Rush_Round
    : public eng::Cloneable<Prize_UI_Multi_Event_Popup_Goldmine_Rush_Round,
                            Prize_UI_Multi_Event_Theme_Round> {
 public:
  eng::ObjPtr<eng::SceneObject> FxGlowRoot, CompletedRoot;
  void Init(int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
            const std::vector<Shared::ItemTypeValue>& rewardItemList) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Prize_UI_Multi_Event_Popup_Kingdom_Quest_Round
    : public eng::Cloneable<Prize_UI_Multi_Event_Popup_Kingdom_Quest_Round,
                            Prize_UI_Multi_Event_Theme_Round> {
 public:
  eng::ObjPtr<eng::SceneObject> LockRoot, CompletedRoot;
  void Init(int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
            const std::vector<Shared::ItemTypeValue>& rewardItemList) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Fireworks_UI_Multi_Event_Popup
    : public eng::Cloneable<Fireworks_UI_Multi_Event_Popup, Popup_UI_Base_Multi_Event> {
 public:
  // Held by value and not an engine object, so its references are remapped only if this popup's
  // RemapReferences passes the call on to Gauge.Remap.
  Multi_Event_Single_Gauge Gauge;
  eng::ObjPtr<eng::Label> LevelText;
  // Win-prize and entry-fee keys only.
  Multi_Event_Title_Keys Title;

  void SetRoundLayout() override;
  void SetProgressGauge() override;
  // With the play key left empty, KeyFor returns an empty string for PLAY and LEAGUEPLAY, the same
  // result as for a goal type it does not know.
  void SetTitleDesc(const Shared::Mission_Event& subMission) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Pearl_UI_Multi_Event_Popup_Shiny
    : public eng::Cloneable<Pearl_UI_Multi_Event_Popup_Shiny, Popup_UI_Base_Multi_Event> {
 public:
  // The same text key for every popup of this class, so it is a constant and not a field set on
  // each object.
  static constexpr const char* RoundDescLocalKey = "mission_multi_event_gauge_common_round_desc";
  eng::ObjPtr<eng::Label> RoundDescText;
  Multi_Event_Single_Gauge Gauge;

  void SetRoundLayout() override;
  void SetProgressGauge() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// One round's gauge of the goldmine rush and the kingdom quest.
struct Gauge_UI_Round_Progress {
  // The round this gauge stands for, compared with the event's current round. With round 3
  // current, gauges 1 and 2 are full, gauge 4 is empty and gauge 3 shows its own share.
  int32_t Round = 0;
  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::SceneObject> ProgressAvatar;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<eng::SceneObject> ProgressGaugeFx;
  // The player's own avatar, shown beside the current round's gauge.
  eng::ObjPtr<Account::UIAvatar> UserAvatar;

  // Full below the current round, empty above it, the round's share at it.
  void Fill(const Shared::Mission_Event& master) const;
  // The struct is not Cloneable, so the owning popup has to call this on each element of its
  // ProgressGaugeList.
  void Remap(const eng::ObjectRemap& remap);
};

class Rush_UI_Multi_Event_Popup_Goldmine
    : public eng::Cloneable<Rush_UI_Multi_Event_Popup_Goldmine, Popup_UI_Base_Multi_Event> {
 public:
  using Gauge_UI_Goldmine_Rush_Progress = Gauge_UI_Round_Progress;
  eng::ObjPtr<eng::SceneObject> TitleSubRoot;
  eng::ObjPtr<eng::Label> TitleSub1, TitleSub2;
  std::vector<Gauge_UI_Goldmine_Rush_Progress> ProgressGaugeList;

  void SetRoundLayout() override;
  void SetProgressGauge() override;
  // The title sub-texts by goal type; no key hides their root.
  void SetTitleDesc(const Shared::Mission_Event& subMission) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Quest_UI_Multi_Event_Popup_Kingdom
    : public eng::Cloneable<Quest_UI_Multi_Event_Popup_Kingdom, Popup_UI_Base_Multi_Event> {
 public:
  using Gauge_UI_Kingdom_Quest_Progress = Gauge_UI_Round_Progress;
  Multi_Event_Title_Keys Title;
  std::vector<Gauge_UI_Kingdom_Quest_Progress> ProgressGaugeList;

  void SetRoundLayout() override;
  void SetProgressGauge() override;
  // Fill writes the label only when it is set and the goal type has a key. Otherwise the label
  // keeps the text it had.
  void SetTitleDesc(const Shared::Mission_Event& subMission) override { Title.Fill(subMission); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::Popup
