// The claim popup of a mini-game or attendance reward: opened with "ParamReward" (an
// AdvertisingRewardCollectionParam by value), it offers a normal claim and a doubled claim
// that first shows a rewarded video (and, when that fails, the waiting popup). For the
// mini-games a watched video sends the game server the request for the extra reward; an
// answer that is lost or refused counts as a normal claim, never a doubled one. The opener
// waits for Selected, removes the popup and then reads HasAdsType or FinalReward.
//
// The claims run as tasks that hold the popup by a liveness handle: a popup closed or
// destroyed meanwhile is not touched again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cash/missions/mini_game_popup_manager.h"
#include "data/client/ad_placements.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::Popup {

// Which claim the player took.
RT_ENUM(AdsType, int32_t, (Normal, 0)(Multiple, 1))

struct AdvertisingRewardCollectionParam {
  Corvel::MiniGameType miniGameType = Corvel::MiniGameType::Undersea;
  // The normal reward; at least one entry.
  std::vector<Shared::ItemTypeValue> rewards;
  // The mini-game of the reward (a Shared::MINIGAME_ID); 0 for the attendance.
  int32_t MINIGAME_ID = 0;
  // The play ticket of a fruit-slice game.
  int64_t playerTicketNumber = 0;
  // The factor of the doubled reward.
  rt::Decimal multiple = rt::Decimal(2);
  int32_t leagueId = 0;
  // The attendance offers a doubled claim.
  bool hasAds = false;
  // The extra reward of a doubled claim as the game server announced it; empty when the
  // doubled reward is the normal one times multiple.
  std::vector<Shared::ItemTypeValue> adsExtraRewards;
};

class AdvertisingRewardCollection
    : public eng::Cloneable<AdvertisingRewardCollection, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* ParamReward = "ParamReward";
  // Seconds of scaled game time between the doubled-claim button and the normal one.
  static constexpr double kNormalButtonDelaySeconds = 1.5;

  // Set on the template; any may be absent. The amount lists and rewardGameObjs hold at
  // least as many entries as the merged reward.
  std::string Key;
  std::vector<eng::ObjPtr<eng::SceneObject>> rewardGameObjs;
  std::vector<eng::ObjPtr<eng::Image>> rewardIcons;
  std::vector<eng::ObjPtr<UIKit::Amount_UI_Currency>> normalNumText;
  std::vector<eng::ObjPtr<UIKit::Amount_UI_Currency>> normalNumButtonTexts;
  std::vector<eng::ObjPtr<UIKit::Amount_UI_Currency>> doubleNumButtonTexts;
  eng::ObjPtr<eng::SceneObject> addText;
  eng::ObjPtr<eng::SceneObject> addText_2;
  eng::ObjPtr<eng::SceneObject> moreButton;
  eng::ObjPtr<eng::SceneObject> normalButton;
  eng::ObjPtr<eng::SceneObject> leagueBaseButton;
  eng::ObjPtr<eng::SceneObject> attendanceButton;
  std::string formatLocalizeKeyForMore = "offer_global_extra";
  std::string formatLocalizeKeyForClaim = "zq_tour_result_popup_button";
  eng::ObjPtr<eng::SceneObject> AttendanceClaim;
  eng::ObjPtr<eng::SceneObject> doubleMultipleText;
  eng::ObjPtr<eng::SceneObject> otherMultipleText;
  eng::ObjPtr<eng::SceneObject> adsExtraRewardObj;
  eng::ObjPtr<eng::SceneObject> NormalClaimedX1;
  eng::ObjPtr<eng::SceneObject> NormalClaimedText;

  std::vector<Shared::ItemTypeValue> rewardDatas;
  std::vector<Shared::ItemTypeValue> DoubleRewards;
  bool Selected = false;
  AdsType adsType = AdsType::Normal;
  Corvel::MiniGameType currentType = Corvel::MiniGameType::Undersea;
  AdvertisingRewardCollectionParam paramData;

  void OnEnter() override;
  // The normal claim (buttons bound on the template): for a mini-game an interstitial first,
  // whatever its answer; then the choice.
  void NormalOnClickClaim();
  // The doubled claim: the video (or the waiting popup), then for a mini-game the extra
  // reward's request; a video not watched leaves the choice open.
  void DoubleOnClickClaim();
  // A choice the opener made for the player (its own advert already watched): a doubled
  // choice counts only where the popup offers one.
  void Claim(bool doubled);

  bool HasAdsType() const { return adsType == AdsType::Multiple; }
  // The reward to collect: the normal rewards, and after a doubled claim the extras too,
  // each extra also added into the matching total of the currency record (gems, cash, real
  // cash, tickets; another type is logged and left out of the totals); merged by type.
  std::vector<Shared::ItemTypeValue> FinalReward(
      const rt::Ref<Shared::Currency_Info>& currency,
      const std::vector<Shared::ItemTypeValue>& normalRewards,
      const std::vector<Shared::ItemTypeValue>& adsExtraRewards) const;
  Plugins::RewardedAdPlacement GetPlacement() const;
  // The doubled reward: the normal rewards with the extras merged, or each merged normal
  // reward times the factor.
  std::vector<Shared::ItemTypeValue> GetDoubleReward() const;
  // The factor of an announced extra: the first doubled entry whose type the normal reward
  // has, over that normal entry; 2 when no type matches.
  rt::Decimal GetAdsExtraRewardMultiple() const;
  void SetReward();
  void SetCurrencyImage();
  void SetBtnShow(bool show);

  const AdvertisingRewardCollectionParam& Param() const { return paramData; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> NormalClaim(eng::ObjPtr<AdvertisingRewardCollection> self);
  static eng::task::Task<void> DoubleClaim(eng::ObjPtr<AdvertisingRewardCollection> self);
  static eng::task::Task<void> ShowNormalButtonLater(eng::ObjPtr<AdvertisingRewardCollection> self,
                                                     uint64_t entry);
  // The mini-game's extra reward request; true when its answer has error code 0.
  static eng::task::Task<bool> RequestAdsReward(AdvertisingRewardCollectionParam param,
                                                std::vector<Shared::ItemTypeValue> normal);
  void ChooseMultiple(const rt::Decimal& factor);
  uint64_t _entry = 0;
};

}  // namespace Corvel::UI::Popup
