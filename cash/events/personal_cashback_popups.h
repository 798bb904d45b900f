// The personal cashback offer's own popups: the offer popup (mileage so far or the state before
// any purchase, the highest rate, the installment bonus rate, how long the offer runs, the time
// left, and a button to the shop) and the short collect animation shown when a purchase added
// mileage (Collect: the addition is marked as shown when it closes) or a payout was drawn (Draw).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Label;
class PointerEventData;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {
class Info_User_Personal_Cashback;
}  // namespace Corvel::Data

namespace Corvel::Cash {

class Popup_UI_Cash_Back_Event
    : public eng::Cloneable<Popup_UI_Cash_Back_Event, UI::Popup::Popup_UI_Base_Event> {
 public:
  static constexpr const char* PARAM_SKIP_SHORT_CUT = "SkipShortCut";
  static constexpr const char* ButtonLocalKeyOk = "personal_Cashback_popup_button_text_ok";
  static constexpr const char* ButtonLocalKeyShop = "personal_Cashback_popup_button_text_shop";

  eng::ObjPtr<eng::SceneObject> BeforePay;
  eng::ObjPtr<eng::Label> CurrentMileageText, MileageRateText, InstallmentsCashbackRateText,
      SubDescText, ButtonText;
  eng::ObjPtr<eng::LayoutRect> TooltipButtonRoot;
  eng::ObjPtr<eng::Animator> GlassGlobeAnim;
  std::string GlassGlobeInitNotParticipateAnimKey, GlassGlobeInitProgressAnimKey,
      GlassGlobeBeforePayAnimKey, GlassGlobeAfterPayAnimKey;

  // On the base layer with the offer id and whether the button only closes.
  static Popup_UI_Cash_Back_Event* Open(int32_t paybackId, bool skipShortCut);

  void OnEnter() override;
  void OnExit() override;
  void Init(int32_t eventIndex) override;
  void OnClickCollect() override;
  void OnClickTooltipInfo();
  void OnPlayGlassGlobeAnim();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<Data::Info_User_Personal_Cashback> _userCashbackInfo;
  eng::ObjPtr<UIBase> _tooltip;
  bool _skipShortCut = false;
};

// The plain summary of an offer: its mileage or the zero look, the highest rate as a whole
// percent, and the time left to collect with the cashback day texts.
// No flow opens it: the offer's asset "Popup_UI_Cash_Back" is opened as Popup_UI_Cash_Back_Event.
class Popup_UI_Cash_Back
    : public eng::Cloneable<Popup_UI_Cash_Back, UI::Popup::Popup_UI_Base_Event> {
 public:
  eng::ObjPtr<eng::Label> CurrentMileageText, MileageRateText;
  eng::ObjPtr<eng::SceneObject> CurrentMileageZero;

  void Init(int32_t eventIndex) override;
  void UpdateRemainTime() override;
  void OnClickCollect() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Which animation and sound the collect popup plays for its type.
struct Info_Collect_Popup_Anim {
  int32_t PopupType = 0;
  std::string AnimationKey;
  std::string SoundCode;
};

class Popup_UI_Cash_Back_Collect
    : public eng::Cloneable<Popup_UI_Cash_Back_Collect, UIKit::UICorvelPopup> {
 public:
  enum class PopupType : int32_t { Collect = 0, Draw = 1 };
  static constexpr const char* PARAM_PAYBACK_ID = "PaybackId";
  static constexpr const char* PARAM_POPUP_TYPE = "PopupType";

  eng::ObjPtr<eng::Animator> Anim;
  std::vector<Info_Collect_Popup_Anim> AnimInfoList;

  static Popup_UI_Cash_Back_Collect* Open(int32_t paybackId, PopupType type);

  void OnEnter() override;
  void OnOpen() override;
  void OnExit() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> CloseAfter(eng::ObjPtr<Popup_UI_Cash_Back_Collect> self,
                                          int32_t milliseconds, int32_t entry);

  int32_t _paybackId = 0;
  PopupType _popupType = PopupType::Collect;
  int32_t _entry = 0;
};

// Shakes that start DelaySec after the box opens, each on its targets' anchored positions.
struct ShakeInfo {
  std::vector<eng::ObjPtr<eng::LayoutRect>> ShakeTargets;
  float DelaySec = 0.0f;
  float Duration = 0.0f;
  float Strength = 0.0f;
};

// The payout popup: shows the mileage and draws all of it at the player's first tap anywhere
// (one GetPayback_Personal, never repeated); a success removes the offer, applies the answer,
// opens the glass globe and queues the collection of the paid cash; an error code shows its box
// and then closes the popup; a lost answer changes nothing.
// No flow opens it: an ended offer is paid through its bonus choice and the draw of the event
// queue instead.
class Popup_UI_Cash_Back_Reward
    : public eng::Cloneable<Popup_UI_Cash_Back_Reward, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_PAYBACK_ID = "PaybackId";
  static constexpr const char* kOpenSound = "S_CASHBACK_GLASS_OPEN";

  std::string ReceiveAnimation;
  eng::ObjPtr<eng::Label> MileageAmountText;
  std::vector<ShakeInfo> ShakeInfos;

  // No asset path names it: opened from the given asset.
  static Popup_UI_Cash_Back_Reward* Open(const std::string& guid, int32_t paybackId);

  void OnEnter() override;
  void OnOpen() override;
  void OnExit() override;
  void OnDestroy() override;
  void OnPointerClick(eng::PointerEventData& data);

  // Whether the popup waits for the tap.
  bool WaitsForTap() const { return _receiveClick; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Draw(eng::ObjPtr<Popup_UI_Cash_Back_Reward> self, int32_t paybackId);
  void Listen(bool on);

  std::shared_ptr<Data::Info_User_Personal_Cashback> _userPayback;
  bool _receiveClick = false;
  bool _listening = false;
};

}  // namespace Corvel::Cash
