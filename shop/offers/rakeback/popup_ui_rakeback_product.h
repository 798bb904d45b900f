// The rakeback offer: a piggy bank of saved bonus cash that the player may break once it is
// full and the offer's condition (a VIP rank such as "[vip_over:BRONZE]") is met. The popup
// shows the saving as a gauge on the settings' progress curve, the bank's picture for its
// state (empty, half, full), the texts and the buy button; a player below the condition is
// told the rank needed and offered the VIP lounge. A purchase answered with error code 0 plays
// the crack (sound, piggy state, objects switched, shakes and vibrations), closes the popup
// and then collects the rewards; anything else leaves the popup as it was. The bank can be
// broken once the saving has reached its cap (a saving past the cap too); the server's answer
// decides. The crack's tracks stop when the popup closes.
//
// Popup_UI_Rakeback_Guide: the paged explanation, filled with the saving rate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class Image;
class Label;
class LayoutRect;
class SceneObject;
class Transform;
}  // namespace eng

namespace Corvel::Shared {
struct rakeback_product;
struct Reward_Product;
}  // namespace Corvel::Shared

namespace Corvel::UI {
class UIPiggy;
}

namespace Corvel::UI::Popup {

class Popup_UI_Rakeback_Product
    : public eng::Cloneable<Popup_UI_Rakeback_Product, Popup_UI_Base_Event> {
 public:
  enum class State : int32_t { Empty = 0, Half = 1, Full = 2 };
  struct Trasnform_State {
    Popup_UI_Rakeback_Product::State State = Popup_UI_Rakeback_Product::State::Empty;
    std::string Prefab;
    std::vector<eng::ObjPtr<eng::Transform>> Decos;
  };
  static constexpr const char* DefaultBuyButtonLocalizeKey = "offer_maindeal_button_01";

  // Set on the template.
  eng::ObjPtr<eng::Button> BuyButton;
  eng::ObjPtr<eng::Label> BuyButtonText;
  eng::ObjPtr<eng::Label> InActiveBuyButtonText;
  std::string BuyButtonLocalizeKey;
  std::string BuyButtonLocalizeKeyAtBronze;
  std::string BuyButtonLocalizeKeyFree;
  std::string BuyButtonLocalizeKeyFreeAtBronze;
  eng::ObjPtr<eng::Transform> VipGrade;
  std::vector<Trasnform_State> Trasnform_States;
  eng::ObjPtr<eng::SceneObject> PigRoot;
  eng::ObjPtr<eng::Image> Gauge;
  eng::ObjPtr<eng::Label> PercentText;
  eng::ObjPtr<eng::Label> BonusCashValueText;
  std::string CrackAnimationKey;
  float CrackAnimationDelay = 1.0f;
  std::string CrackSoundCode;
  eng::ObjPtr<eng::Transform> ButtonDisable;
  eng::ObjPtr<eng::Transform> ButtonActive;
  std::vector<eng::ObjPtr<eng::Transform>> ActiveOnCrack;
  float OnCrackActiveDelay = 0.0f;
  std::vector<eng::ObjPtr<eng::Transform>> DeactiveOnCrack;
  float OnCrackDeactiveDelay = 0.0f;
  std::string GuidePopup;
  std::vector<eng::ObjPtr<eng::LayoutRect>> ShakeTargets;

  // Lays the popup out from the player's rakeback record (the index is not used); closes it
  // without a record.
  void Init(int32_t eventIndex) override;
  static float GetRatio(const Shared::rakeback_product& rakeback);
  static State GetState(float ratio);
  // The cap reached (or passed) with a cap above 0.
  static bool IsBreakable(const Shared::rakeback_product& rakeback);
  void InitStateTransfom(State state);
  void SetGagueText(const Shared::rakeback_product& rakeback);
  void SetBuyButtonStatus(const Shared::rakeback_product& rakeback);
  void SetBuyButtonText(const Shared::rakeback_product& rakeback);
  // The value of the first condition ("BRONZE" of "[vip_over:BRONZE]"); "" without one.
  static std::string GetConditionString(const std::string& completeCondition);
  std::string GetPigPrefab(State state) const;

  void OnClickBuy();
  void OnComplete(const rt::Ref<Shared::Reward_Product>& response);
  void OnCrack();
  void Shake(float duration, float strength);
  void OnClickClose();
  void OpenInfoPopup() override;

  const rt::Ref<Shared::rakeback_product>& RakebackInfo() const { return _rakebackInfo; }
  UIPiggy* Piggy() const;
  bool OnAnimation() const { return _onAnimation; }
  // The crack's tracks stop with the popup.
  void OnExit() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> OnPurchase(eng::ObjPtr<Popup_UI_Rakeback_Product> self,
                                          rt::Ref<Shared::Reward_Product> response);
  static eng::task::Task<void> VisitVipLoungeMessagePopup(std::string failedKey);
  static eng::task::Task<void> ShowTrack(eng::ObjPtr<Popup_UI_Rakeback_Product> self,
                                         uint64_t crack, bool show);
  static eng::task::Task<void> ShakeTrack(eng::ObjPtr<Popup_UI_Rakeback_Product> self,
                                          uint64_t crack);
  static eng::task::Task<void> HapticTrack(eng::ObjPtr<Popup_UI_Rakeback_Product> self,
                                           uint64_t crack);
  // The crack's tracks run while the popup is alive and still on the crack they started with.
  bool IsCracking(uint64_t crack) const { return _crack == crack && _onAnimation; }
  void StopShakes();

  rt::Ref<Shared::rakeback_product> _rakebackInfo;
  eng::ObjPtr<UIPiggy> _uiPiggy;
  bool _onAnimation = false;
  uint64_t _crack = 0;
};

class Popup_UI_Rakeback_Guide
    : public eng::Cloneable<Popup_UI_Rakeback_Guide, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_RATIO = "ACCUM_RATIO";
  struct PageInfo {
    std::string AnimName;
    int32_t PageNum = 0;
    std::string LocalKey1;
    std::string LocalKey2;
    bool CanPrev = false;
    bool CanNext = false;
  };

  // Set on the template.
  eng::ObjPtr<eng::SceneObject> Left;
  eng::ObjPtr<eng::SceneObject> Right;
  eng::ObjPtr<eng::Label> Desc1;
  eng::ObjPtr<eng::Label> Desc2;
  eng::ObjPtr<eng::Label> PageText;
  std::vector<PageInfo> Pages;

  void OnEnter() override;
  void SetPage(int32_t index);
  // An index past the pages is the first; none without pages.
  const PageInfo* GetInfo(int32_t index);
  // The next page; after the last, the first.
  void OnClickButton();
  // Closes the guide, then the base's back handling.
  bool OnBackButton() override;
  int32_t PageIndex() const { return _pageIndex; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t _pageIndex = 0;
  rt::Decimal _accumRatio;
};

}  // namespace Corvel::UI::Popup
