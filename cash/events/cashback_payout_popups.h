// The popups of a personal cashback's payout once its collecting period is over: the choice
// between the mileage at once and the larger installment payout (with the round schedule), the
// confirmation of the immediate payout, and the popup of a round that has come due (with each
// round's state). They decide no amount: each payout closes its popup and, once it is gone,
// puts a draw request for the offer at the front of the event queue. Without the offer record
// the popups keep their layout's texts and their buttons only close.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cash/events/cashback_installments.h"
#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {
class Info_User_Personal_Cashback;
}  // namespace Corvel::Data

namespace Corvel::Cash {

// One schedule row of the choice popup.
struct List_UI_Cash_Back_Choose_Bonus {
  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<eng::Label> RoundText, BonusText;
  void SetInstallmentInfo(const Cashback_Round_Row& row, int32_t rounds);
};

// One text group of a round row, shown for its state.
struct Text_UI_Cash_Back_Bonus_Ready {
  BonusState State = BonusState::None;
  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<eng::Label> RoundText, BonusText;
};

// One schedule row of the round popup.
struct List_UI_Cash_Back_Bonus_Ready {
  eng::ObjPtr<eng::SceneObject> Root;
  std::vector<Text_UI_Cash_Back_Bonus_Ready> BonusReadyTextList;
  // The text group of the state (the last of several); none without one.
  Text_UI_Cash_Back_Bonus_Ready* GetText(BonusState state);
  void SetText(const Cashback_Round_Row& row, int32_t rounds);
};

class Popup_UI_Cash_Back_Choose_Bonus
    : public eng::Cloneable<Popup_UI_Cash_Back_Choose_Bonus, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_PAYBACK_ID = "PaybackId";

  eng::ObjPtr<eng::Label> MileageText, BonusMileageText, BonusRateText;
  eng::ObjPtr<eng::LayoutRect> InfoButtonRect;
  std::vector<List_UI_Cash_Back_Choose_Bonus> InstallmentInfoList;

  static Popup_UI_Cash_Back_Choose_Bonus* Open(int32_t paybackId);

  void OnEnter() override;
  void OnExit() override;
  void OnClickCollectInstallments();
  void OnClickCollectImmediately();
  void OnClickInstallmentsInfo();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<Data::Info_User_Personal_Cashback> _userCashbackInfo;
  eng::ObjPtr<UIBase> _tooltip;
};

class Popup_UI_Cash_Back_Reconfirm
    : public eng::Cloneable<Popup_UI_Cash_Back_Reconfirm, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_PAYBACK_ID = "PaybackId";
  static constexpr const char* PARAM_ON_COLLECT_IMMEDIATELY = "OnCollectImmediately";

  eng::ObjPtr<eng::Label> MileageText, BonusMileageText;

  // Not awaited; the action runs after the immediate payout has been queued.
  static Popup_UI_Cash_Back_Reconfirm* Open(int32_t paybackId,
                                            std::function<void()> onCollectImmediately);

  void OnEnter() override;
  void OnClickCollectImmediately();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<Data::Info_User_Personal_Cashback> _userPayback;
  std::function<void()> _onCollectImmediately;
};

class Popup_UI_Cash_Back_Bonus_Ready
    : public eng::Cloneable<Popup_UI_Cash_Back_Bonus_Ready, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_PAYBACK_ID = "PaybackId";

  eng::ObjPtr<eng::Label> MileageText;
  std::vector<eng::ObjPtr<eng::SceneObject>> InstallmentsCounts;
  std::vector<List_UI_Cash_Back_Bonus_Ready> BonusReadyTextList;
  eng::ObjPtr<eng::LayoutRect> InfoButtonRect;

  static Popup_UI_Cash_Back_Bonus_Ready* Open(int32_t paybackId);

  void OnEnter() override;
  void OnExit() override;
  void OnClickCollect();
  void OnClickInstallmentsInfo();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<Data::Info_User_Personal_Cashback> _userCashbackInfo;
  eng::ObjPtr<UIBase> _tooltip;
};

}  // namespace Corvel::Cash
