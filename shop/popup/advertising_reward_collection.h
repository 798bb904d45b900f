// The claim popup of an advert-paid reward: opened with "ParamReward", it offers a normal
// claim and, with hasAds, a doubled claim. Its opener waits for Selected and then removes it.
// So far the popup records the choice only; the doubled claim's advert and the claim effects
// come with the shop's reward screens.
#pragma once

#include <cstdint>
#include <vector>

#include "app/services/common_utils.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "engine/runtime/ref.h"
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
  // The rewards to collect: the normal ones merged by type, and after the doubled claim the
  // advert extras merged in as well, each extra also added into the matching balance of the
  // changed currency record (gems, cash, real cash or tickets; other types are left out).
  std::vector<Shared::ItemTypeValue> FinalReward(const rt::Ref<Shared::Currency_Info>& currency,
                                                 const std::vector<Shared::ItemTypeValue>& normal,
                                                 const std::vector<Shared::ItemTypeValue>& extras) const {
    std::vector<Shared::ItemTypeValue> all = normal;
    if (_doubled) {
      all.insert(all.end(), extras.begin(), extras.end());
      for (const Shared::ItemTypeValue& extra : extras) {
        if (!currency) break;
        switch (extra.type) {
          case Shared::REWARD_TYPE::GEM: currency->gem += rt::Decimal::ToInt64(rt::Decimal::Truncate(extra.value)); break;
          case Shared::REWARD_TYPE::CASH: currency->cash = currency->cash + extra.value; break;
          case Shared::REWARD_TYPE::REAL_CASH: currency->cash_real = currency->cash_real + extra.value; break;
          case Shared::REWARD_TYPE::TICKET:
            currency->ticket += static_cast<int32_t>(rt::Decimal::ToInt64(rt::Decimal::Truncate(extra.value)));
            break;
          default: break;
        }
      }
    }
    const rt::NList<Shared::ItemTypeValue> merged = Utils::CommonUtils::RewardMerge(rt::NList<Shared::ItemTypeValue>(all));
    return merged.IsNull() ? std::vector<Shared::ItemTypeValue>() : merged.Items();
  }
  const AdvertisingRewardCollectionParam& Param() const { return _param; }

 private:
  AdvertisingRewardCollectionParam _param;
  bool _doubled = false;
};

}  // namespace Corvel::UI::Popup
