/*
 * Fills the level-up popup from the parameters its opener passed, then waits for one of the claim
 * buttons. OnEnter runs Init, which picks the buttons by the old level, fills the texts and
 * pictures and starts the routines for the delayed button and the level count. The button handlers
 * drop a press while _claiming or Selected is set and otherwise start a detached task, which may
 * show an advert first. Tasks and routines hold the popup through an ObjPtr and test it again
 * after a wait, since the popup can be gone by then. Selected is set just before the opener's
 * callback runs.
 */
#include "tournaments/rewards/up_ui_common_level.h"

#include <algorithm>
#include <utility>

#include "appcore/services/common_utils.h"
#include "cash/missions/manager_cash_mission.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/effect_ui_currency.h"
#include "ui/kit/reward_data.h"

namespace Corvel::UI {

namespace level_up_popup {

// The interstitial before a normal claim and the rewarded advert of the doubled claim.
constexpr int32_t kLevelUpInterstitial = 7;
constexpr int32_t kLevelUpRewarded = 10;

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// An empty guid and a load that throws a std::exception both end as a null sprite, so callers have
// a single failure case to handle.
std::shared_ptr<eng::Sprite> LoadSprite(const std::string& guid) {
  if (guid.empty()) return nullptr;
  try {
    return ResourcesLoader::Instance()->Load<eng::Sprite>(guid);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The amount of the last CASH entry, as the claim buttons show it.
std::string LastCashText(const rt::NList<Shared::ItemTypeValue>& rewards) {
  rt::Decimal amount;
  for (const Shared::ItemTypeValue& reward : rewards) {
    // Overwritten, not added up: CASH 2 followed by CASH 5 gives 5.
    if (reward.type == Shared::REWARD_TYPE::CASH) amount = reward.value;
  }
  return Util::Extension::ToText_Currency(amount, Shared::REWARD_TYPE::CASH, true, false);
}

}  // namespace level_up_popup

// Packs the kinds into a set of bits so that SetCurrencyImage can compare combinations regardless
// of order. Kinds 1 and 3 give binary 1010, which is 10; a repeated kind sets the same bit again
// and changes nothing.
int32_t CurrencyImage::GetBitCombination(const std::vector<CurrencyEffectType>& types) {
  int32_t bits = 0;
  for (CurrencyEffectType type : types) {
    // The remainder keeps the shift within the 32 bits, so values 32 apart share a bit: 33 lands
    // on bit 1.
    bits |= static_cast<int32_t>(1u << (static_cast<uint32_t>(static_cast<int32_t>(type)) % 32u));
  }
  return bits;
}

std::shared_ptr<eng::Sprite> CurrencyImage::LoadBackImageSprite() const {
  return level_up_popup::LoadSprite(BackImageGuid);
}

std::shared_ptr<eng::Sprite> CurrencyImage::LoadFrontImageSprite() const {
  return level_up_popup::LoadSprite(FrontImageGuid);
}

std::string Up_UI_Common_Level::ParamKey(Param param) {
  switch (param) {
    case Param::CollectCallback:
      return "CollectCallback";
    case Param::CollectCallbackDouble:
      return "CollectCallbackDouble";
    case Param::LevelInfo:
      return "LevelInfo";
    case Param::Reward:
      return "Reward";
  }
  // Reached only by a value outside the enum; the switch covers the four named ones.
  return {};
}

void Up_UI_Common_Level::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  Init();
}

// Without level information the old level counts as 1, which gives the layout of the first
// level-up.
int32_t Up_UI_Common_Level::OldLevel() const {
  return _infoLevel ? _infoLevel->level : 1;
}

void Up_UI_Common_Level::Init() {
  // Both flags are cleared on entry, because either one left set would make the claim buttons
  // ignore presses.
  Selected = false;
  _claiming = false;
  rt::Ref<Shared::Reward_Level_Up> reward;
  TryGetParam(ParamKey(Param::Reward), reward);
  // Cleared before the lookup so that the level of an earlier entry cannot stand in for a
  // parameter that is absent this time.
  _infoLevel = nullptr;
  TryGetParam(ParamKey(Param::LevelInfo), _infoLevel);
  if (!_infoLevel)
    eng::Log::Warning("[Up_UI_Common_Level] no LevelInfo: shown as the first level-up");
  const int32_t level = OldLevel();
  // The two conditions are exact opposites: old level 1 shows BtnClaimLv2, old level 2 or higher
  // shows BtnClaimDouble.
  level_up_popup::SetActive(BtnClaimLv2, level < 2);
  level_up_popup::SetActive(BtnClaimDouble, level > 1);
  if (level > 1) SetBtnShow();
  if (reward) {
    const UIKit::RewardData data = UIKit::RewardData::Create(*reward, nullptr, false, true);
    SetRewards(data.SortedCurrencyInfos());
    SetAdsExtraRewards(reward->adsExtraRewards);
    SetOnlyRewards(*reward);
    if (_infoLevel && reward->changedLevel)
      IncreaseLevel(_infoLevel->level, reward->changedLevel->level);
  }
  // Reported when the popup is entered, not when the reward is claimed, and also when no reward
  // was passed.
  if (Manager_CashMission* missions = Manager_CashMission::Instance()) {
    missions->UpdateCashMission(CashMissionType::ReachLevel, 1, false);
  }
}

void Up_UI_Common_Level::SetBtnShow() {
  eng::ObjPtr<Up_UI_Common_Level> self(this);
  _coShowNormal = eng::task::StartRoutine(this, [self] { return CoShowNormal(self); });
}

eng::task::Task<void> Up_UI_Common_Level::CoShowNormal(eng::ObjPtr<Up_UI_Common_Level> self) {
  co_await eng::task::Delay(1.5);
  // The popup may have closed during the delay, so the handle is tested before the button is
  // reached through it.
  if (self) level_up_popup::SetActive(self->BtnClaimNormal, true);
}

void Up_UI_Common_Level::IncreaseLevel(int32_t start, int32_t end) {
  eng::ObjPtr<Up_UI_Common_Level> self(this);
  _coIncreaseLevel = eng::task::StartRoutine(
      this, [self, start, end] { return CoIncreaseLevel(self, start, end); });
}

// Shows each level, then waits. From 4 to 6 with an interval of 0.5 s, the text reads 4 at once, 5
// after 0.5 s and 6 after 1 s. The loop condition tests self again after each wait, before the
// label is touched; a start above end leaves the text alone.
eng::task::Task<void> Up_UI_Common_Level::CoIncreaseLevel(eng::ObjPtr<Up_UI_Common_Level> self,
                                                          int32_t start, int32_t end) {
  for (int32_t level = start; level <= end && self; ++level) {
    if (self->LevelText) self->LevelText->SetText(Util::Extension::ToLevelText(level));
    co_await eng::task::Delay(static_cast<double>(self->IncreaseLevelIntervalSec));
  }
}

// Hands the rewards to the slots in order and hides the slots left over. Null slots are skipped
// and use up no reward. The rewards beyond the last slot still count towards the background
// picture.
void Up_UI_Common_Level::SetRewards(const std::vector<UIKit::CurrencyInfo>& rewards) {
  std::size_t next = 0;
  int32_t slots = 0;
  for (const auto& slot : RewardAmounts) {
    if (!slot) continue;
    ++slots;
    const bool shown = next < rewards.size();
    slot->GetSceneObject()->SetActive(shown);
    if (shown) {
      slot->Set(rewards[next].RewardType, rewards[next].AddValue);
      ++next;
    }
  }
  // Five rewards on three slots pass 2. With more slots than rewards the number is negative, which
  // SetExtraRewards treats like 0 by hiding the label.
  SetExtraRewards(static_cast<int32_t>(rewards.size()) - slots);
  std::vector<CurrencyEffectType> types;
  for (const UIKit::CurrencyInfo& reward : rewards) types.push_back(reward.Type);
  SetCurrencyImage(types);
}

void Up_UI_Common_Level::SetExtraRewards(int32_t count) {
  if (!ExtraRewardsText) return;
  ExtraRewardsText->GetSceneObject()->SetActive(count >= 1);
  if (count >= 1) {
    ExtraRewardsText->SetText(
        Util::FoundationPorts::GetStringFormat("unlock_item_popup_unlock_cnt_text", count));
  }
}

// Picks the first setting whose kinds all occur among the rewards, trying longer combinations
// before shorter ones so that the more specific picture wins. Pointers are sorted instead of the
// settings, which leaves CurrencyImageSettings in its own order.
void Up_UI_Common_Level::SetCurrencyImage(const std::vector<CurrencyEffectType>& types) {
  std::vector<const CurrencyImage*> settings;
  for (const CurrencyImage& setting : CurrencyImageSettings) settings.push_back(&setting);
  // Longest combination first; equal lengths keep the template's order.
  std::stable_sort(settings.begin(), settings.end(),
                   [](const CurrencyImage* a, const CurrencyImage* b) {
                     return a->TypeCombination.size() > b->TypeCombination.size();
                   });
  const int32_t comb = CurrencyImage::GetBitCombination(types);
  const CurrencyImage* match = nullptr;
  for (const CurrencyImage* setting : settings) {
    // Zero means the setting asks for no kind that the rewards lack. With rewards 0111, a setting
    // 0011 matches, while 1001 leaves 1000 and is passed over. An empty combination matches any
    // rewards, and being sorted last it serves as the fallback.
    if ((CurrencyImage::GetBitCombination(setting->TypeCombination) & ~comb) == 0) {
      match = setting;
      break;
    }
  }
  if (!match) {
    if (BackImage) BackImage->GetSceneObject()->SetActive(false);
    if (FrontImage) FrontImage->GetSceneObject()->SetActive(false);
    return;
  }
  if (BackImage) {
    BackImage->SetSprite(match->LoadBackImageSprite());
    BackImage->GetSceneObject()->SetActive(true);
  }
  if (FrontImage && !match->FrontImageGuid.empty()) {
    FrontImage->SetSprite(match->LoadFrontImageSprite());
    FrontImage->GetSceneObject()->SetActive(true);
  }
}

void Up_UI_Common_Level::SetAdsExtraRewards(const rt::NList<Shared::ItemTypeValue>& rewards) {
  if (AdsExtraRewardText) AdsExtraRewardText->SetText(level_up_popup::LastCashText(rewards));
}

// LastCashText reads a single CASH entry, so the plain rewards go through RewardMerge before they
// are shown.
void Up_UI_Common_Level::SetOnlyRewards(const Shared::Reward_Level_Up& reward) {
  if (OnlyClaimRewardText)
    OnlyClaimRewardText->SetText(
        level_up_popup::LastCashText(Utils::CommonUtils::RewardMerge(reward.rewards)));
}

void Up_UI_Common_Level::OnClicked_Claim() {
  if (_claiming || Selected) return;
  eng::task::Forget(ClaimTask(eng::ObjPtr<Up_UI_Common_Level>(this)));
}

eng::task::Task<void> Up_UI_Common_Level::ClaimTask(eng::ObjPtr<Up_UI_Common_Level> self) {
  // At old level 1, or without level information, the claim goes ahead with no interstitial.
  if (self->_infoLevel && self->_infoLevel->level >= 2) {
    // Held over the wait so that a second press on either claim button is dropped while the advert
    // is up.
    self->_claiming = true;
    co_await Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(
        level_up_popup::kLevelUpInterstitial);
    if (!self) co_return;
    self->_claiming = false;
  }
  // The advert's outcome is not looked at: the plain claim follows however the interstitial ended.
  self->Claim();
}

void Up_UI_Common_Level::Claim() {
  UICorvelPopupCallback callback;
  // Without a usable callback nothing is marked as selected, so the popup can still take a press.
  if (!TryGetParam(ParamKey(Param::CollectCallback), callback) || !callback) return;
  // Must come before the callback, which may close the popup. No member is touched after the
  // callback returns, so the event below can be raised even then.
  Selected = true;
  // The opener closes the popup from its callback.
  callback(this);
  Outgame::Event::Manager_Event::Instance()->RaiseEventFirst(
      std::make_shared<Outgame::Event::Event_Auto_Rate_Us>());
}

void Up_UI_Common_Level::OnClicked_ClaimDouble() {
  if (_claiming || Selected) return;
  eng::task::Forget(ClaimDoubleTask(eng::ObjPtr<Up_UI_Common_Level>(this)));
}

eng::task::Task<void> Up_UI_Common_Level::ClaimDoubleTask(eng::ObjPtr<Up_UI_Common_Level> self) {
  self->_claiming = true;
  const bool watched = co_await Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(
      level_up_popup::kLevelUpRewarded);
  if (!self) co_return;
  self->_claiming = false;
  // Leaving here with _claiming cleared and Selected still false is what lets the player try again
  // after an advert that was not watched.
  if (!watched) co_return;
  UICorvelPopupCallback callback;
  if (!self->TryGetParam(ParamKey(Param::CollectCallbackDouble), callback) || !callback) co_return;
  self->Selected = true;
  // A static flag, set before the callback so that code run from the callback already finds it.
  UIKit::Effect_UI_Currency::AdsReward = true;
  callback(self.Get());
  Outgame::Event::Manager_Event::Instance()->RaiseEventFirst(
      std::make_shared<Outgame::Event::Event_Auto_Rate_Us>());
}

}  // namespace Corvel::UI
