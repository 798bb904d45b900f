// The card entry popup: the player types a card's number, expiry and security code, and
// whether the server may keep the card. While typing, the brand shows from the leading digits,
// a field that cannot be valid turns red and the focus moves on; Deposit tests the three
// fields (Luhn, a month and a year not past, the brand's code length), then sends the card
// deposit once and handles its answer as every deposit popup does.
//
// Opened above the payment method popup (after its cash-use and location steps) and above the
// saved-card popup (after its own), never by itself; it starts no payment-process status. The
// typed card data lives in its fields and in the running deposit only: every exit empties the
// fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/tasks/task.h"
#include "engine/ui/pointer_event_data.h"
#include "net/protocol/cash_records.h"
#include "shop/payment/shop_deposit.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/windows/field_ui_input.h"

namespace eng {
class Image;
class InputField;
class SceneObject;
class Toggle;
}  // namespace eng

namespace Corvel::Shop {

class Popup_UI_Shop_Card_Info
    : public eng::Cloneable<Popup_UI_Shop_Card_Info, UIKit::UICorvelPopup>,
      public eng::IPointerClickHandler {
 public:
  static constexpr const char* PARAM_PRODUCT_ID = "PRODUCT_ID";
  static constexpr const char* PARAM_BUNDLE_ID = "BUNDLE_ID";
  static constexpr const char* PARAM_RESERVE_COLLECT_CURRENCY = "RESERVE_COLLECT_CURRENCY";
  static constexpr const char* PARAM_PURCHASE_COMPLETE_CALLBACK = "PURCHASE_COMPLETE_CALLBACK";
  static constexpr int kCardNumberLimit = 16;
  static constexpr int kExpDateLimit = 4;
  static constexpr int kCvvLimit = 3;
  static constexpr int kAmexCvvLimit = 4;
  // How long the security-code help stays, in seconds of real time.
  static constexpr double kCvvHelpSeconds = 3.0;

  // Set on the view; each may be absent.
  eng::ObjPtr<eng::Image> _CardCompany;
  UI::Field_UI_Input _CardNumber;
  UI::Field_UI_Input _ExpDate;
  UI::Field_UI_Input _CVV;
  eng::ObjPtr<eng::SceneObject> _CVVHelp;
  eng::ObjPtr<eng::Toggle> _SaveCard;

  // Adds the popup on the base layer with the four parameters and gives it the listener.
  static Popup_UI_Shop_Card_Info* Open(int32_t productId, int32_t bundleId,
                                       bool reserveCollectCurrency, PurchaseComplete onComplete,
                                       ILobbyTab_Shop* listner);

  void OnEnter() override;
  // The typed card data goes with every exit.
  void OnExit() override;
  void SetListner(ILobbyTab_Shop* listner) { _listner = ShopListenerRef(listner); }

  void InitCardNumberInputField(eng::InputField* field);
  void InitExpDateInputField(eng::InputField* field);
  void InitCVVInputField(eng::InputField* field);
  void OnValueChangeCardNumber(const std::string& text);
  void OnEndEditCardNumber(const std::string& text);
  void OnValueChangeExpDate(const std::string& text);
  void OnEndEditExpDate(const std::string& text);
  void OnValueChangeCVV(const std::string& text);
  void OnValueChangedSaveCard(bool isSave) { _isSaveCard = isSave; }
  void OnClickCVVHelp();
  void OnClickDeposit();
  void OnPointerClick(eng::PointerEventData& data) override;

  // The digits 0 to 9 of a text, in order; every other character skipped.
  static std::vector<int> GetNumbers(std::string_view text);
  // Luhn (ISO/IEC 7812-1); an empty list fails.
  static bool IsCardNumberValidate(const std::vector<int>& digits);
  // Month and two-digit year against today's local date.
  bool IsExpDateValidate(const std::vector<int>& digits) const;
  static bool IsExpDateValidate(const std::vector<int>& digits, int characterLimit, int currentYear,
                                int currentMonth);
  static Shared::CREDITCARD_TYPE GetCardType(std::string_view text);
  static bool IsCVVValidate(Shared::CREDITCARD_TYPE type, const std::vector<int>& digits);
  // The brand icon's sprite name in the number field.
  static const char* CardIconName(Shared::CREDITCARD_TYPE type);

  // The revenue of "af_purchase": the product's deposit in a fresh shop list (applied to the
  // client data), else the special product's of that id, else 0.
  static eng::task::Task<rt::Decimal> GetRevenue(int32_t productId);
  static void SendTransactionEvent(int32_t productId);

  int32_t ProductId() const { return _product_id; }
  int32_t BundleId() const { return _bundleId; }
  bool IsSaveCard() const { return _isSaveCard; }
  bool ReserveCollectCurrency() const { return _reserveCollectCurrency; }
  ILobbyTab_Shop* Listner() const { return _listner.Get(); }

 protected:
  void LateUpdate() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> RunDeposit(eng::ObjPtr<Popup_UI_Shop_Card_Info> self,
                                          std::string number, std::string expDate, std::string cvv);
  void SetCvvLimit(int limit);
  void HideCvvHelp();
  void ClearCardData();

  eng::Color _orgCardNumber = eng::Color::White();
  eng::Color _orgExpDate = eng::Color::White();
  int32_t _product_id = 0;
  int32_t _bundleId = 0;
  bool _isSaveCard = true;
  bool _depositRunning = false;
  double _cvvHelpTime = 0;
  ShopListenerRef _listner;
  bool _reserveCollectCurrency = false;
  PurchaseComplete _onPurchaseComplete;
};

}  // namespace Corvel::Shop
