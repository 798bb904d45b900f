// The popup of each level the player gains: it counts the level number up from the old level
// to the new one, shows the level's rewards with a background chosen by their kinds, and
// offers the claim: a plain claim on the first level-up, and from level 2 on a doubled claim
// after a rewarded advert or, 1.5 s later, a normal claim after an interstitial. It claims
// nothing itself: it hands the choice to its opener's callback, which closes it.
//
// One claim at a time: presses while an advert for a claim shows, or once a claim was made,
// are ignored; a doubled claim whose advert failed may be tried again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/settings_outgame.h"
#include "engine/core/object.h"
#include "engine/runtime/nullable.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "net/protocol/reward_records.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI {

using CurrencyEffectType = App::CurrencyEffectType;

// A picture pair for a combination of reward kinds.
struct CurrencyImage {
  std::vector<CurrencyEffectType> TypeCombination;
  std::string BackImageGuid;
  std::string FrontImageGuid;

  static int32_t GetBitCombination(const std::vector<CurrencyEffectType>& types);
  // None when the sprite does not load.
  std::shared_ptr<eng::Sprite> LoadBackImageSprite() const;
  std::shared_ptr<eng::Sprite> LoadFrontImageSprite() const;
};

class Up_UI_Common_Level : public UIKit::UICorvelPopup {
 public:
  enum class Param : int32_t {
    CollectCallback = 0,
    CollectCallbackDouble = 1,
    LevelInfo = 2,
    Reward = 3
  };
  using UICorvelPopupCallback = std::function<void(UIKit::UICorvelPopup*)>;
  static std::string ParamKey(Param param);

  std::vector<eng::ObjPtr<UIKit::Amount_UI_Currency>> RewardAmounts;
  eng::ObjPtr<eng::Label> ExtraRewardsText;
  eng::ObjPtr<eng::Label> LevelText;
  eng::ObjPtr<eng::Image> BackImage, FrontImage;
  std::vector<CurrencyImage> CurrencyImageSettings;
  float IncreaseLevelIntervalSec = 0.5f;
  eng::ObjPtr<eng::SceneObject> BtnClaimLv2, BtnClaimDouble, BtnClaimNormal;
  eng::ObjPtr<eng::Label> AdsExtraRewardText, OnlyClaimRewardText;
  bool Selected = false;

  void OnEnter() override;

  void OnClicked_Claim();
  void OnClicked_ClaimDouble();
  void Claim();

  void IncreaseLevel(int32_t start, int32_t end);
  void SetBtnShow();
  void SetRewards(const std::vector<UIKit::CurrencyInfo>& rewards);
  void SetAdsExtraRewards(const rt::NList<Shared::ItemTypeValue>& rewards);
  void SetOnlyRewards(const Shared::Reward_Level_Up& reward);
  void SetExtraRewards(int32_t count);
  void SetCurrencyImage(const std::vector<CurrencyEffectType>& types);

  // Whether a claim's advert is showing.
  bool IsClaiming() const { return _claiming; }

 private:
  void Init();
  int32_t OldLevel() const;
  static eng::task::Task<void> ClaimTask(eng::ObjPtr<Up_UI_Common_Level> self);
  static eng::task::Task<void> ClaimDoubleTask(eng::ObjPtr<Up_UI_Common_Level> self);
  static eng::task::Task<void> CoIncreaseLevel(eng::ObjPtr<Up_UI_Common_Level> self, int32_t start,
                                               int32_t end);
  static eng::task::Task<void> CoShowNormal(eng::ObjPtr<Up_UI_Common_Level> self);

  rt::Ref<Shared::InfoLevel> _infoLevel;
  bool _claiming = false;
  eng::task::Routine _coIncreaseLevel, _coShowNormal;
};

}  // namespace Corvel::UI
