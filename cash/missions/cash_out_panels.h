// The cash-out panels of the withdrawal popup: the start panel with its tasks, redeem and
// records tabs, one item per cash level, the record rows, the entry panel (platform and payout
// e-mail), the confirm panel and the withdraw panel. The server is asked once per cash-out,
// with the amount only (Withdraw); the platform and e-mail stay in the mission records.
//
// Platforms: 0 PayPal, 1 Cash App, 2 Paytm; any other number shows as PayPal. Every awaited
// step holds the panel by a liveness handle: a panel destroyed while it waits is not touched.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cash/missions/data_cash_exchange.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

class Component_Corvel_Timer;

namespace eng {
class Image;
class InputField;
class Label;
class LayoutGroup;
class LayoutRect;
class ScrollView;
class SceneObject;
class Slider;
class Sprite;
}  // namespace eng

namespace Corvel {

class UI_Quest_Withdrawal_Task_Display;
class UI_Quest_WithdrawalTask_Progress;

// The money texts of the panels: the cash text of a whole amount, and the after-tax text
// (90 % of the amount, truncated to a whole number).
std::string CashText(int32_t amount);
std::string AfterTaxText(int32_t amount);

// Puts the platform's regional icon (Cash App, Paytm) or the PayPal sprite on the image.
void SetPlatformIcon(eng::Image* image, int32_t payType,
                     const std::shared_ptr<eng::Sprite>& payPalSprite);

// Shows the tooltip with the text at the target, on the system layer, with the input-blocking
// background under it.
void ShowCashTooltip(eng::LayoutRect* target, const std::string& text);

// The fixed per-platform sprites of the panels' platform images.
struct PlatformSprites {
  std::shared_ptr<eng::Sprite> PayPalIcon;
  std::shared_ptr<eng::Sprite> CashAppIcon;
  std::shared_ptr<eng::Sprite> PayTMIcon;
  std::shared_ptr<eng::Sprite> PayPalSprite;
  void Set(eng::Image* payIcon, eng::Image* exchangeIcon, int32_t payType) const;
};

// One cash level on the redeem tab: timed (a cycle is open), claimable or locked.
class Cash_Start : public eng::Cloneable<Cash_Start> {
 public:
  using Action = std::function<void(int32_t level, int32_t payType, bool open)>;

  PlatformSprites sprites;
  eng::ObjPtr<eng::Image> PayIcon;
  eng::ObjPtr<eng::Image> ExchangePlatformIcon;
  eng::ObjPtr<eng::SceneObject> LockPanel;
  eng::ObjPtr<eng::SceneObject> ClaimedPanel;
  eng::ObjPtr<eng::SceneObject> TimedPanel;
  eng::ObjPtr<eng::Label> LockMoney;
  eng::ObjPtr<eng::Slider> LockMoneySlider;
  eng::ObjPtr<eng::Label> CashMoneyAmount;
  eng::ObjPtr<eng::Label> ExchangeMoneyAmount;
  eng::ObjPtr<Component_Corvel_Timer> TimedTimer;
  eng::ObjPtr<eng::Slider> sliderCashMission;
  eng::ObjPtr<eng::SceneObject> timeText;
  std::vector<eng::ObjPtr<eng::SceneObject>> completed;
  std::vector<eng::ObjPtr<eng::SceneObject>> inProgress;
  std::vector<eng::ObjPtr<eng::SceneObject>> toBeActivated;
  eng::ObjPtr<eng::SceneObject> tipObj;

  void InitInfo(int32_t payType, rt::Ref<Shared::Currency_Info> fundManager, int32_t cashAmount,
                Action action);
  void OnClick();
  void SetTipObj(bool canShow);
  bool IsTiming() const { return _isTiming; }
  bool IsProgress() const { return isProgress; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  rt::Decimal Balance() const;
  void StartCountdown();

  int32_t _payType = 0;
  int32_t _needCash = 0;
  rt::Ref<Shared::Currency_Info> _fundController;
  Action _action;
  bool _isTiming = false;
  std::optional<Data_CashExchange> _data;
  std::vector<Data_CashExchange> _datas;
  bool _isTutorial = false;
  bool isProgress = false;
};

// One row of the records tab.
class Cash_Wait : public eng::Cloneable<Cash_Wait> {
 public:
  PlatformSprites sprites;
  eng::ObjPtr<eng::Image> PayIcon;
  eng::ObjPtr<eng::Image> ExchangePlatformIcon;
  eng::ObjPtr<eng::Label> MoneyText;

  // The platform icons and the whole amount with a dollar sign.
  void Init(int32_t payType, int32_t Money);
  int32_t PayType() const { return _payType; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t _payType = 0;
};

class Exchanage_Cash_Confirm;
class Exchanage_Cash_Withdraw;

// The entry panel: the payout platform and e-mail of a new cash-out.
class Exchanage_Cash_Diplay : public eng::Cloneable<Exchanage_Cash_Diplay> {
 public:
  eng::ObjPtr<eng::Label> txt_total;
  eng::ObjPtr<eng::InputField> txt_input;
  eng::ObjPtr<eng::SceneObject> payPalSelect;
  eng::ObjPtr<eng::SceneObject> cashAppSelect;
  eng::ObjPtr<eng::SceneObject> payTMSelect;
  eng::ObjPtr<eng::Image> PaymentPlatformIcon2;
  eng::ObjPtr<eng::Image> PaymentPlatformIcon3;
  eng::ObjPtr<Exchanage_Cash_Confirm> cashConfirm;

  void Init(int32_t index, int32_t needCash);
  void OnCliclkSelect(int32_t index);
  void OnClick();
  void SetClosePanel();
  int32_t PayType() const { return _payType; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t _needCash = 0;
  int32_t _payType = 0;
};

// The confirm panel: the amount before and after tax and the e-mail; confirming waits two
// seconds, then hands the cash-out to the withdraw panel.
class Exchanage_Cash_Confirm : public eng::Cloneable<Exchanage_Cash_Confirm> {
 public:
  static constexpr int kConfirmWaitMs = 2000;

  eng::ObjPtr<eng::SceneObject> loadingObj;
  eng::ObjPtr<eng::Label> txt_total;
  eng::ObjPtr<eng::Label> txt_afterTax;
  eng::ObjPtr<eng::Label> txt_email;
  eng::ObjPtr<eng::Image> brandImg;
  std::shared_ptr<eng::Sprite> PayPalSprite;
  eng::ObjPtr<Exchanage_Cash_Withdraw> cashWithdraw;

  void Init(const std::string& inputEmail, int32_t needCash, int32_t payType);
  void OnClick();
  void SetClosePanel();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Confirm(eng::ObjPtr<Exchanage_Cash_Confirm> self);

  int32_t _needCash = 0;
  int32_t _payType = 0;
  std::string _inputEmail;
  bool isClick = false;
};

class Exchanage_Cash_Start;

// The withdraw panel: a new cash-out's request, the view of an open cycle, and the completed
// state the lobby opens as a popup.
class Exchanage_Cash_Withdraw : public eng::Cloneable<Exchanage_Cash_Withdraw, UIKit::UICorvel> {
 public:
  eng::ObjPtr<Exchanage_Cash_Start> _cashStart;
  eng::ObjPtr<Exchanage_Cash_Diplay> _cashDiplay;
  eng::ObjPtr<Exchanage_Cash_Confirm> _cashConfirm;
  std::vector<int32_t> ExchanagesLists;
  PlatformSprites sprites;
  eng::ObjPtr<eng::Image> payBgImg;
  eng::ObjPtr<eng::Image> payImg;
  eng::ObjPtr<Component_Corvel_Timer> txt_time;
  eng::ObjPtr<eng::Label> timeText;
  eng::ObjPtr<eng::Label> txt_total1;
  eng::ObjPtr<eng::Label> txt_afterTax;
  eng::ObjPtr<eng::Label> emailText;
  std::vector<eng::ObjPtr<eng::SceneObject>> completed;
  std::vector<eng::ObjPtr<eng::SceneObject>> inProgress;
  std::vector<eng::ObjPtr<eng::SceneObject>> toBeActivated;
  eng::ObjPtr<eng::Slider> slider;
  eng::ObjPtr<eng::SceneObject> taskDetails;
  eng::ObjPtr<UI_Quest_WithdrawalTask_Progress> withdrawalTaskProgress;
  eng::ObjPtr<eng::SceneObject> transform;
  eng::ObjPtr<eng::SceneObject> claimUsiong;
  eng::ObjPtr<eng::SceneObject> progress;
  eng::ObjPtr<eng::SceneObject> countdownPrompt;
  eng::ObjPtr<eng::LayoutGroup> layoutGroup;

  // Views the level's open cycle, or (isClaim) sends the cash-out and starts its cycle. A
  // cash-out while one is out is not sent again.
  void Init(int32_t needCash, int32_t payType, bool isClaim, const std::string& email);
  void TaskCompleted(int32_t needCash);
  // The close button: removes the window; held inside the withdrawal popup with its start
  // panel, it hides the panel and the popup stays.
  void OnClickClose();
  bool IsRequesting() const { return _requesting; }
  const std::vector<eng::ObjPtr<UI_Quest_WithdrawalTask_Progress>>& Rows() const {
    return withdrawalTaskProgressList;
  }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDisable() override;

 private:
  static eng::task::Task<void> Claim(eng::ObjPtr<Exchanage_Cash_Withdraw> self, int32_t needCash,
                                     int32_t payType, std::string email);
  static eng::task::Task<void> CountDownCompleted(eng::ObjPtr<Exchanage_Cash_Withdraw> self);
  void ShowHeader(int32_t needCash, int32_t payType);
  void ShowMissions(const std::vector<Data_CashExchange>& records);
  void StartWindowCountdown();
  void DestroyRows();

  std::optional<Data_CashExchange> _data;
  std::vector<Data_CashExchange> cashExchangeData;
  std::vector<eng::ObjPtr<UI_Quest_WithdrawalTask_Progress>> withdrawalTaskProgressList;
  rt::DateTime endTime;
  bool _requesting = false;
  bool _loopRunning = false;
};

// The start panel and its three tabs: tasks (0), redeem (1), records (2).
class Exchanage_Cash_Start : public eng::Cloneable<Exchanage_Cash_Start> {
 public:
  eng::ObjPtr<Exchanage_Cash_Diplay> cashDiplay;
  eng::ObjPtr<Exchanage_Cash_Confirm> cashConfirm;
  eng::ObjPtr<Exchanage_Cash_Withdraw> cashWithdraw;
  std::vector<eng::ObjPtr<Cash_Start>> cash_Starts;
  eng::ObjPtr<Cash_Wait> cash_WaitItem;
  eng::ObjPtr<eng::SceneObject> cash_WaitContent;
  eng::ObjPtr<UI_Quest_Withdrawal_Task_Display> WithdrawItem;
  eng::ObjPtr<eng::SceneObject> WithdrawContent;
  eng::ObjPtr<eng::SceneObject> ExchangeCashSeleclt;
  eng::ObjPtr<eng::SceneObject> ExchangeCashNotSeleclt;
  eng::ObjPtr<eng::SceneObject> ExchangeCashRecordsSeleclt;
  eng::ObjPtr<eng::SceneObject> ExchangeCashRecordsNotSeleclt;
  eng::ObjPtr<eng::SceneObject> ExchangeCashPanel;
  eng::ObjPtr<eng::SceneObject> ExchangeCashRecordsPanel;
  eng::ObjPtr<eng::SceneObject> WithdrawTaskPanel;
  eng::ObjPtr<eng::SceneObject> WithdrawTaskBtn;
  eng::ObjPtr<eng::SceneObject> WithdrawTaskSelectBtn;
  eng::ObjPtr<eng::SceneObject> WithdrawRedeemSelectBtn;
  eng::ObjPtr<eng::SceneObject> WithdrawResultSelectBtn;
  eng::ObjPtr<eng::SceneObject> PayPalSelect;
  eng::ObjPtr<eng::SceneObject> CashAppSelect;
  eng::ObjPtr<eng::SceneObject> PayTMSelect;
  eng::ObjPtr<eng::Label> resourceCashMoney;
  eng::ObjPtr<eng::Label> currencyAbbreviation;
  eng::ObjPtr<eng::Image> PaymentPlatformIcon2;
  eng::ObjPtr<eng::Image> PaymentPlatformIcon3;
  eng::ObjPtr<eng::ScrollView> cashScrollRect;

  void SetScrolle();
  void InitInfo(const std::vector<int32_t>& ExchangeAmounts,
                rt::Ref<Shared::Currency_Info> fundManager);
  void SetWithdrawBtns(int32_t index);
  void SetCashTaskPanel();
  void SetCashitem(int32_t payType);
  void SetCashRecordsItem();
  void Destroy();
  void OnClickExchangeCash();
  void OnClickPayPal() { SetCashitem(0); }
  void OnClickCashApp() { SetCashitem(1); }
  void OnClickExchangeCashRecords();
  void OnClickExchangeCashTask() { SetWithdrawBtns(0); }
  void OnClickCashStartItem(int32_t needCash, int32_t payCash, bool isTime);

  bool IsWithdrawal() const { return isWithdrawal; }
  const std::vector<eng::ObjPtr<Cash_Wait>>& RecordRows() const { return _uiItems; }
  const std::vector<eng::ObjPtr<UI_Quest_Withdrawal_Task_Display>>& TaskDisplays() const {
    return withdrawalList;
  }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Header();

  std::vector<int32_t> ExchangeAmountList;
  rt::Ref<Shared::Currency_Info> _fundController;
  int32_t cashIndex = 0;
  bool isWithdrawal = false;
  std::vector<std::vector<Data_CashExchange>> data;
  std::vector<eng::ObjPtr<Cash_Wait>> _uiItems;
  std::vector<eng::ObjPtr<UI_Quest_Withdrawal_Task_Display>> withdrawalList;
};

}  // namespace Corvel
