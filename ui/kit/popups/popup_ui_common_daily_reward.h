// A one-reward gift popup: it shows the reward it was opened with ("Reward", an
// ItemTypeValue) in the presentation set up for that reward's type, plays its open, box-open
// and close animations with a sound and closes itself. A reward without a presentation closes
// it at the end of its first frame. The attendance special box popup derives from it
// (tournaments/rewards/attendance_box_reward.h): it shows every entry of a
// reward bundle and the box picture of its level; so does the fan-page bonus popup
// (outgame/popup_ui_fan_page_bonus.h), which waits for the player to take the reward.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Image;
class SceneObject;
class Sprite;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI {

class Popup_UI_Common_Daily_Reward : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* RewardParam = "Reward";
  static constexpr const char* kInvalidParam =
      "[Popup_UI_Common_Daily_Reward] Inavlid Param. Check Param dictionary or Inspector Settings";

  struct Setting {
    Shared::REWARD_TYPE Type = Shared::REWARD_TYPE::_UNKNOWN;
    std::string GiftSpriteGuid;
    std::vector<eng::ObjPtr<eng::SceneObject>> ActiveObjects;
    std::shared_ptr<eng::Sprite> icon1, icon2;

    void SetActive(bool active) const;
    std::shared_ptr<eng::Sprite> GetGiftImage() const;
  };

  std::vector<Setting> Settings;
  eng::ObjPtr<eng::Image> GiftImage;
  std::vector<eng::ObjPtr<UIKit::Amount_UI_Currency>> CurrencyAmounts;
  eng::ObjPtr<eng::Animator> Animator;
  std::string PopupOpenAnimation = "Open", BoxOpenAnimation = "BoxOpen",
              PopupCloseAnimation = "Close";
  eng::ObjPtr<eng::Image> _iconImage, _iconImage2;

  void OnEnter() override;
  void Init();
  virtual void SetData();
  const Setting* FindSetting(const Shared::ItemTypeValue* reward) const;
  void SetReward(const Shared::ItemTypeValue& reward, const Setting& setting,
                 UIKit::Amount_UI_Currency* currencyAmount);

 protected:
  // Runs coPlayAnimationAndRemove as a routine of the popup (it ends with the popup).
  void StartPlayAnimationAndRemove(std::string soundCode);
  void StartRemoveNextFrame();
  // The sequence that ends the popup: the sound, the open, box-open and close animations,
  // then the removal. Variants play their own.
  virtual eng::task::Task<void> coPlayAnimationAndRemove(std::string soundCode);
  static eng::task::Task<void> PlayAnimationAndRemove(
      eng::ObjPtr<Popup_UI_Common_Daily_Reward> self, std::string soundCode);
  static eng::task::Task<void> coPlayAnimation(eng::ObjPtr<Popup_UI_Common_Daily_Reward> self,
                                               std::string stateName);
  static eng::task::Task<void> coRemoveNextFrame(eng::ObjPtr<Popup_UI_Common_Daily_Reward> self);
  // The sprite of a resource GUID; none without one or without the loader.
  static std::shared_ptr<eng::Sprite> LoadSprite(const std::string& guid);

  eng::task::Routine _sequence;
};

}  // namespace Corvel::UI
