// The celebration of a completed round of a multi-round event: once open, the popup plays
// the completed round's animation with its prize and sound, then closes itself. The cash-out
// festival's variant keeps a second animation list for three-round events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/event_records.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
}

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::Popup {

class Popup_UI_Multi_Event_Complete_Round
    : public eng::Cloneable<Popup_UI_Multi_Event_Complete_Round, UIKit::UICorvelPopup> {
 public:
  enum class eParamType : int32_t { EventIndex = 0 };

  // One round's animation: the clip's and the state's name, its prize display and sound.
  struct Info_Complete_Round_Anim {
    int32_t Round = 0;
    std::string CompleteRoundAnimKey;
    eng::ObjPtr<UIKit::Amount_UI_Currency> RewardAmount;
    std::string RoundSound;
    void SetReward(const Shared::ItemTypeValue& reward) const;
  };

  // Set in the template.
  bool UseSingleAnimation = false;
  eng::ObjPtr<eng::Animator> CompleteRoundAnim;
  std::vector<Info_Complete_Round_Anim> CompleteRoundAnimList;

  void OnOpen() override;
  // The animation entry of the completed round, or none.
  virtual const Info_Complete_Round_Anim* GetInfo_Complete_Round_Anim(int32_t completeRound) const;

  // The current round once the grand prize is collected, else the round before it.
  static int32_t GetCompleteRound(const Shared::Mission_Event& eventMission);
  void SetRoundRewards(const Shared::Mission_Event& eventMission);
  void SetSingleAnimationRoundReward(const Shared::Mission_Event& eventMission);
  void PlayRoundSound(const std::string& soundCode);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

  std::shared_ptr<Shared::Mission_Event> _eventMissionInfo;

 private:
  // Held by handle: it ends quietly when the popup is destroyed while it waits.
  static eng::task::Task<void> PlayCompleteRoundAnim(
      eng::ObjPtr<Popup_UI_Multi_Event_Complete_Round> self);
  static eng::task::Task<void> CloseSoon(eng::ObjPtr<Popup_UI_Multi_Event_Complete_Round> self);
};

class Popup_UI_Multi_Event_Cashout_Festival_Complete_Round
    : public eng::Cloneable<Popup_UI_Multi_Event_Cashout_Festival_Complete_Round,
                            Popup_UI_Multi_Event_Complete_Round> {
 public:
  std::vector<Info_Complete_Round_Anim> Complete3RoundAnimList;

  const Info_Complete_Round_Anim* GetInfo_Complete_Round_Anim(int32_t completeRound) const override;
  // The three-round list for an event of as many rounds as it has entries, else the normal one.
  const std::vector<Info_Complete_Round_Anim>& GetTargetAnimList() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::Popup
