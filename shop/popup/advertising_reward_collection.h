// The claim popup of an advert-paid reward: opened with "ParamReward", it offers a normal
// claim and, with hasAds, a doubled claim. Its opener waits for Selected and then removes it.
// So far the popup records the choice only; the doubled claim's advert and the claim effects
// come with the shop's reward screens.
#pragma once

#include <cstdint>
#include <vector>

#include "cash/missions/mini_game_popup_manager.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UI::Popup {

struct AdvertisingRewardCollectionParam {
  Corvel::MiniGameType miniGameType = Corvel::MiniGameType::Undersea;
  std::vector<Shared::ItemTypeValue> rewards;
  int32_t MINIGAME_ID = 0;
  int32_t playerTicketNumber = 0;
  int32_t multiple = 0;
  int32_t leagueId = 0;
  bool hasAds = false;
  std::vector<Shared::ItemTypeValue> adsExtraRewards;
};

class AdvertisingRewardCollection : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* ParamReward = "ParamReward";

  bool Selected = false;

  void OnEnter() override {
    UIKit::UICorvelPopup::OnEnter();
    TryGetParam(ParamReward, _param);
  }
  // The player's choice: the normal claim, or the doubled one.
  void Claim(bool doubled) {
    if (Selected) return;
    _doubled = doubled && _param.hasAds;
    Selected = true;
  }
  bool HasAdsType() const { return _doubled; }
  const AdvertisingRewardCollectionParam& Param() const { return _param; }

 private:
  AdvertisingRewardCollectionParam _param;
  bool _doubled = false;
};

}  // namespace Corvel::UI::Popup
