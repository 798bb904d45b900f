/*
 * Takes a card typed by the player from the first digit to the server's answer. While the player
 * types, the change handlers detect the brand, colour wrong input and move the focus from number
 * to expiry to security code. The deposit tap checks the three values again, since the handlers
 * only guide, and then starts RunDeposit, which records the start, sends the purchase and passes
 * the answer to the shared deposit steps. The checks are built on GetNumbers, which reduces a text
 * to its digits. RunDeposit works on values copied out of the popup, because the popup may go
 * during a wait.
 */
#include "shop/payment/popup_ui_shop_card_info.h"

#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/date_time.h"
#include "engine/tasks/forget.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_image.h"
#include "net/protocol/shop_products.h"
#include "net/wire/secret_text.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Shop {

namespace popup_ui_shop_card_info {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Shared::CREDITCARD_TYPE;

constexpr eng::Color kInvalid(1, 0, 0, 1);

bool Connected() {
  return Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid();
}

// Gives an int so that it can be compared with the fields' character limits without mixing signed
// and unsigned.
int Length(const std::string& text) {
  return static_cast<int>(text.size());
}

}  // namespace popup_ui_shop_card_info

namespace psci = popup_ui_shop_card_info;

Popup_UI_Shop_Card_Info* Popup_UI_Shop_Card_Info::Open(int32_t productId, int32_t bundleId,
                                                       bool reserveCollectCurrency,
                                                       PurchaseComplete onComplete,
                                                       ILobbyTab_Shop* listner) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  // Null when the prefab paths or the UI manager do not exist, and also when Add gives no popup; a
  // caller that uses the result has to test it.
  if (!prefabs || !ui) return nullptr;
  UIParams params;
  // OnEnter reads these values back with GetParam, so the key and the boxed type must match on
  // both sides.
  params.Set(PARAM_PRODUCT_ID, rt::Box(productId));
  params.Set(PARAM_BUNDLE_ID, rt::Box(bundleId));
  params.Set(PARAM_RESERVE_COLLECT_CURRENCY, rt::Box(reserveCollectCurrency));
  params.Set(PARAM_PURCHASE_COMPLETE_CALLBACK, rt::Box(std::move(onComplete)));
  auto* popup =
      ui->Add<Popup_UI_Shop_Card_Info>(prefabs->Popup_UI_Shop_Card_Info, eUILayer::BASE, &params);
  // The listener is no parameter: it is set on the popup that Add returned, so OnEnter must not
  // count on it.
  if (popup) popup->SetListner(listner);
  return popup;
}

void Popup_UI_Shop_Card_Info::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  _product_id = GetParam<int32_t>(PARAM_PRODUCT_ID);
  _bundleId = GetParam<int32_t>(PARAM_BUNDLE_ID);
  _reserveCollectCurrency = GetParam<bool>(PARAM_RESERVE_COLLECT_CURRENCY);
  _onPurchaseComplete = GetParam<PurchaseComplete>(PARAM_PURCHASE_COMPLETE_CALLBACK);
  // The popup can be opened again, and a flag left true would block the deposit button.
  _depositRunning = false;
  if (_CardNumber.GetComponent()) {
    _CardNumber.SetText("");
    // The field's own colour is kept as the normal one, which the change handler puts back after
    // the invalid colour. It is read after the field has been emptied.
    _orgCardNumber = _CardNumber.color();
    InitCardNumberInputField(_CardNumber.GetComponentAsAIF());
  }
  if (_ExpDate.GetComponent()) {
    _ExpDate.SetText("");
    _orgExpDate = _ExpDate.color();
    InitExpDateInputField(_ExpDate.GetComponentAsAIF());
  }
  if (_CVV.GetComponent()) {
    _CVV.SetText("");
    // An American Express number in an earlier opening may have left the longer limit, so the
    // normal one is set again.
    _CVV.SetCharacterLimit(kCvvLimit);
    InitCVVInputField(_CVV.GetComponentAsAIF());
  }
  // Set directly as well as through the toggle, so saving is on even when the view has no toggle.
  _isSaveCard = true;
  if (eng::Toggle* save = _SaveCard.Get()) {
    const auto handler = rt::Bind(this, &Popup_UI_Shop_Card_Info::OnValueChangedSaveCard);
    // Removed before it is added, so that opening the popup again does not call the handler twice
    // for one change.
    save->OnValueChanged().RemoveListener(handler);
    save->OnValueChanged().AddListener(handler);
    save->SetIsOn(true);
  }
  HideCvvHelp();
}

void Popup_UI_Shop_Card_Info::OnExit() {
  // The typed card must not remain in the fields of a closed popup. A deposit already started
  // holds its own copies.
  ClearCardData();
  HideCvvHelp();
  UIKit::UICorvelPopup::OnExit();
}

void Popup_UI_Shop_Card_Info::InitCardNumberInputField(eng::InputField* field) {
  if (field) {
    field->SetContentType(eng::InputField::ContentType::IntegerNumber);
    const auto changed = rt::Bind(this, &Popup_UI_Shop_Card_Info::OnValueChangeCardNumber);
    // Taking the handler off first keeps it registered once, however often the popup is opened.
    field->OnValueChanged().RemoveListener(changed);
    field->OnValueChanged().AddListener(changed);
    // Here the whole list is emptied, so a listener added elsewhere for the end of editing does
    // not survive an opening.
    field->OnEndEdit().RemoveAllListeners();
    field->OnEndEdit().AddListener(rt::Bind(this, &Popup_UI_Shop_Card_Info::OnEndEditCardNumber));
  }
  // Set even without a field pointer, as it goes through the wrapper. The change handler measures
  // the typed length against this limit.
  _CardNumber.SetCharacterLimit(kCardNumberLimit);
}

void Popup_UI_Shop_Card_Info::InitExpDateInputField(eng::InputField* field) {
  if (field) {
    field->SetContentType(eng::InputField::ContentType::IntegerNumber);
    const auto changed = rt::Bind(this, &Popup_UI_Shop_Card_Info::OnValueChangeExpDate);
    field->OnValueChanged().RemoveListener(changed);
    field->OnValueChanged().AddListener(changed);
    field->OnEndEdit().RemoveAllListeners();
    field->OnEndEdit().AddListener(rt::Bind(this, &Popup_UI_Shop_Card_Info::OnEndEditExpDate));
  }
  // IsExpDateValidate accepts four digits and only if this limit is four too, so changing the
  // limit alone would make each date fail.
  _ExpDate.SetCharacterLimit(kExpDateLimit);
}

void Popup_UI_Shop_Card_Info::InitCVVInputField(eng::InputField* field) {
  // The character limit is not set here: it depends on the brand, so OnEnter and
  // OnValueChangeCardNumber set it.
  if (!field) return;
  field->SetContentType(eng::InputField::ContentType::IntegerNumber);
  const auto changed = rt::Bind(this, &Popup_UI_Shop_Card_Info::OnValueChangeCVV);
  field->OnValueChanged().RemoveListener(changed);
  field->OnValueChanged().AddListener(changed);
}

void Popup_UI_Shop_Card_Info::OnValueChangeCardNumber(const std::string& text) {
  // Back to the normal limit first, so that changing an American Express number into another brand
  // takes the longer limit away again.
  SetCvvLimit(kCvvLimit);
  const Shared::CREDITCARD_TYPE type = GetCardType(text);
  if (eng::Image* icon = _CardCompany.Get()) {
    Util::Extension::SetSprite(icon, CardIconName(type));
    // Hidden only when digits were typed that match no known brand. An empty field shows the
    // default icon of CardIconName.
    Util::Extension::SetActive(icon, type != Shared::CREDITCARD_TYPE::Unknown || text.empty());
  }
  if (type == Shared::CREDITCARD_TYPE::AmericanExpress) SetCvvLimit(kAmexCvvLimit);
  // Short input is not judged, or the field would be marked wrong while the player is still
  // typing. With a limit of 16 the check would start at 15 characters, the length of an American
  // Express number.
  if (psci::Length(text) < _CardNumber.characterLimit() - 1) {
    _CardNumber.SetColor(_orgCardNumber);
    return;
  }
  if (IsCardNumberValidate(GetNumbers(text))) {
    _CardNumber.SetColor(_orgCardNumber);
    // Called directly, so the focus moves on as soon as the number passes, without waiting for the
    // field's end of editing.
    OnEndEditCardNumber(text);
  } else {
    _CardNumber.SetColor(psci::kInvalid);
  }
}

void Popup_UI_Shop_Card_Info::OnEndEditCardNumber(const std::string& text) {
  // Checked again because the field also calls this when the player leaves it with a short or
  // wrong number; the focus then stays where the player put it.
  if (psci::Length(text) >= _CardNumber.characterLimit() - 1 &&
      IsCardNumberValidate(GetNumbers(text))) {
    _ExpDate.Activate();
  }
}

void Popup_UI_Shop_Card_Info::OnValueChangeExpDate(const std::string& text) {
  const std::vector<int> digits = GetNumbers(text);
  // The month is judged from the second digit on: "1" keeps the normal colour, "13" is marked at
  // once, "12" is not.
  if (digits.size() >= 2) {
    const int month = digits[0] * 10 + digits[1];
    _ExpDate.SetColor(month < 1 || month > 12 ? psci::kInvalid : _orgExpDate);
  } else {
    _ExpDate.SetColor(_orgExpDate);
  }
  // A complete and current date passes on to OnEndEditExpDate, which moves the focus to the
  // security code.
  if (IsExpDateValidate(digits)) {
    OnEndEditExpDate(text);
  } else if (static_cast<int>(digits.size()) == _ExpDate.characterLimit() - 1) {
    _ExpDate.SetColor(psci::kInvalid);
  }
}

void Popup_UI_Shop_Card_Info::OnEndEditExpDate(const std::string& text) {
  // The length of the text and the digits are both tested, so a text of the right length with
  // another character in it does not move the focus.
  if (psci::Length(text) == _ExpDate.characterLimit() && IsExpDateValidate(GetNumbers(text)))
    _CVV.Activate();
}

void Popup_UI_Shop_Card_Info::OnValueChangeCVV(const std::string& text) {
  // Leaves the field once it is full. Nothing is judged here; whether the length fits the brand is
  // checked by OnClickDeposit.
  if (static_cast<int>(GetNumbers(text).size()) == _CVV.characterLimit()) _CVV.Deactivate();
}

void Popup_UI_Shop_Card_Info::OnClickCVVHelp() {
  eng::SceneObject* help = _CVVHelp.Get();
  if (!help) return;
  // The same button shows and hides the help.
  if (help->ActiveSelf()) {
    HideCvvHelp();
    return;
  }
  help->SetActive(true);
  if (auto* animation = help->GetComponent<eng::Animation>()) {
    // Stopped first so that the animation starts from its beginning when the help is shown again.
    animation->Stop();
    animation->Play();
  }
  // Starts the time that LateUpdate measures; real time is used, so a paused or slowed game clock
  // does not hold the help open.
  _cvvHelpTime = eng::Time::RealtimeSinceStartup();
}

void Popup_UI_Shop_Card_Info::LateUpdate() {
  UIKit::UICorvelPopup::LateUpdate();
  eng::SceneObject* help = _CVVHelp.Get();
  // A time of 0 means that no display is being timed, as HideCvvHelp leaves it.
  if (!help || !help->ActiveSelf() || _cvvHelpTime <= 0) return;
  const double shown = eng::Time::RealtimeSinceStartup() - _cvvHelpTime;
  // A negative span can only come from a clock that went back; the help is hidden then too, or it
  // could stay much longer than meant.
  if (shown < 0 || shown >= kCvvHelpSeconds) HideCvvHelp();
}

void Popup_UI_Shop_Card_Info::OnPointerClick(eng::PointerEventData& /*data*/) {
  eng::SceneObject* help = _CVVHelp.Get();
  // A click is answered, with sound and hiding, only while the help is open.
  if (!help || !help->ActiveSelf()) return;
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  HideCvvHelp();
}

void Popup_UI_Shop_Card_Info::OnClickDeposit() {
  // One deposit at a time: a second tap while one is out would pay twice.
  if (_depositRunning) return;
  // The number and the security code are read as typed, because their shown form is starred and
  // would give GetNumbers too few digits.
  std::string number = _CardNumber.text();
  std::string expDate = _ExpDate.processedText();
  std::string cvv = _CVV.text();
  // Sent before the checks, so a tap that ends in an error message is recorded as a click too.
  Deposit::SendLog(_product_id, Shared::PURCHASEDETAIL_TYPE::PURCHASE_CLICK,
                   Shared::PURCHASE_TYPE::CARD);
  // The checks run in the order of the fields and stop at the first failure, so one message is
  // shown at a time. The running flag is not set yet, so the player can correct the input and tap
  // again.
  if (!IsCardNumberValidate(GetNumbers(number))) {
    Deposit::ShowErrorKey("error_popup_cardnumber_text");
    return;
  }
  if (!IsExpDateValidate(GetNumbers(expDate))) {
    Deposit::ShowErrorKey("error_popup_expdate_text");
    return;
  }
  // The brand comes from the number just checked, as it decides how many digits the code must
  // have.
  if (!IsCVVValidate(GetCardType(number), GetNumbers(cvv))) {
    Deposit::ShowErrorKey("error_popup_cvv_text");
    return;
  }
  const eng::ObjPtr<Popup_UI_Shop_Card_Info> self(this);
  // Closing the saved card popup may take this one with it, hence the pointer made before and
  // tested after; no member may be touched in between.
  Deposit::Close({.savedCard = true});
  if (!self) return;
  // Set before the coroutine starts, since RunDeposit clears it and could finish before Forget
  // returns.
  _depositRunning = true;
  eng::task::Forget(RunDeposit(self, std::move(number), std::move(expDate), std::move(cvv)));
}

eng::task::Task<void> Popup_UI_Shop_Card_Info::RunDeposit(eng::ObjPtr<Popup_UI_Shop_Card_Info> self,
                                                          std::string number, std::string expDate,
                                                          std::string cvv) {
  if (!self) co_return;
  // Everything the answer needs, taken now: the popup may go while the call is out.
  Deposit::AnswerSteps steps;
  steps.productId = self->_product_id;
  steps.purchaseType = Shared::PURCHASE_TYPE::CARD;
  steps.reserveCollectCurrency = self->_reserveCollectCurrency;
  steps.listener = self->_listner;
  steps.onComplete = self->_onPurchaseComplete;
  // The payment method popup and the saved card popup may be open as well, so a success names both
  // for closing.
  steps.closeOnSuccess = {.payment = true, .savedCard = true};
  const int32_t productId = self->_product_id;
  // Captures only the id: SendTransactionEvent is static and looks up the revenue itself, so the
  // event works without the popup.
  steps.sendPurchaseEvent = [productId] { SendTransactionEvent(productId); };
  const int32_t bundleId = self->_bundleId;
  const bool save = self->_isSaveCard;
  // The number goes out without dashes. This copy has to be made before number is moved away
  // below.
  Corvel::Wire::SecretText sentNumber(number.empty() ? std::string()
                                                     : Deposit::WithoutDashes(number));
  Corvel::Wire::SecretText sentExpDate(std::move(expDate));
  Corvel::Wire::SecretText sentCvv(std::move(cvv));
  // Moves the plain number into a temporary secret and clears it before the first wait, so that it
  // does not stay in the coroutine's frame for the length of the call.
  Corvel::Wire::SecretText(std::move(number)).Clear();
  const auto started = co_await Deposit::WriteLog(
      productId, Shared::PURCHASEDETAIL_TYPE::PURCHASE_START, Shared::PURCHASE_TYPE::CARD);
  if (!started) {
    // The start was not recorded: no deposit is sent; the popup closes as after a lost answer.
    if (self) self->_depositRunning = false;
    co_await Deposit::HandleAnswer(eng::ObjPtr<UIKit::UICorvelPopup>(self.Get()), nullptr,
                                   std::move(steps));
    co_return;
  }
  // The key of the recorded start goes along to the handling of the answer.
  steps.logKey = *started;
  // Names the product only; card data must never be added to this line.
  eng::Log::Info("#Purchase: " + std::to_string(productId));
  rt::Ref<Shared::Reward_Product> answer;
  // Without a connection nothing is sent, and the empty answer still goes through HandleAnswer.
  // The empty secret stands in the place of the token, which a typed card does not have.
  if (psci::Connected()) {
    answer = co_await psci::Wrapper::Instance()->CardPurchase(
        Shared::PURCHASE_TYPE::CARD, std::move(sentNumber), std::move(sentExpDate),
        std::move(sentCvv), Corvel::Wire::SecretText(std::string()), productId, bundleId, save);
  }
  // The popup may be gone by now; if it is still there, the button works again before the answer
  // is handled.
  if (self) self->_depositRunning = false;
  co_await Deposit::HandleAnswer(eng::ObjPtr<UIKit::UICorvelPopup>(self.Get()), std::move(answer),
                                 std::move(steps));
}

std::vector<int> Popup_UI_Shop_Card_Info::GetNumbers(std::string_view text) {
  std::vector<int> digits;
  for (const char c : text) {
    // Anything but 0 to 9 is skipped, so "12/27" and "1227" give the same four digits, and a text
    // without digits gives an empty list.
    if (c >= '0' && c <= '9') digits.push_back(c - '0');
  }
  return digits;
}

bool Popup_UI_Shop_Card_Info::IsCardNumberValidate(const std::vector<int>& digits) {
  // Refused here because an empty list would sum to 0 and pass the test below.
  if (digits.empty()) return false;
  int sum = 0;
  bool doubled = false;
  // The Luhn check runs from the last digit and doubles every second one. For 4111111111111111 the
  // plain digits give 8, the doubled ones 7 times 2 plus 8, that is 22; the sum of 30 ends in 0
  // and passes.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    int value = *it;
    if (doubled) {
      value *= 2;
      // Taking 9 off equals adding the two digits of the product: 7 doubled is 14, which counts as
      // 5, the same as 1 + 4.
      if (value >= 10) value -= 9;
    }
    sum += value;
    doubled = !doubled;
  }
  return sum % 10 == 0;
}

bool Popup_UI_Shop_Card_Info::IsExpDateValidate(const std::vector<int>& digits) const {
  // The device's local date decides. The static overload takes the date as numbers, so the rule
  // itself does not depend on the clock.
  const rt::DateTime today = rt::DateTime::Now();
  return IsExpDateValidate(digits, _ExpDate.characterLimit(), today.Year(), today.Month());
}

bool Popup_UI_Shop_Card_Info::IsExpDateValidate(const std::vector<int>& digits, int characterLimit,
                                                int currentYear, int currentMonth) {
  if (digits.size() != 4 || static_cast<int>(digits.size()) != characterLimit) return false;
  const int month = digits[0] * 10 + digits[1];
  if (month < 1 || month > 12) return false;
  // Two digits are read as a year from 2000 on: 27 is 2027.
  const int year = 2000 + digits[2] * 10 + digits[3];
  // A card is good through its month. In June 2030 "0630" passes, "0530" fails, and "0131" passes
  // because a later year needs no look at the month.
  if (year != currentYear) return year > currentYear;
  return month >= currentMonth;
}

// Finds the brand from the leading digits while the number is still being typed. The size tests
// between the rules keep each rule from reading a digit that is not there yet, so the order of the
// lines matters; a prefix that is still open gives Unknown.
Shared::CREDITCARD_TYPE Popup_UI_Shop_Card_Info::GetCardType(std::string_view text) {
  using Shared::CREDITCARD_TYPE;
  const std::vector<int> d = GetNumbers(text);
  if (d.empty()) return CREDITCARD_TYPE::Unknown;
  if (d[0] == 4) return CREDITCARD_TYPE::Visa;
  if (d.size() == 1) return CREDITCARD_TYPE::Unknown;
  const int two = d[0] * 10 + d[1];
  // Two digits settle American Express (34, 37), MasterCard (51 to 55) and the 65 range of
  // Discover.
  if (two == 34 || two == 37) return CREDITCARD_TYPE::AmericanExpress;
  if (d[0] == 5 && d[1] >= 1 && d[1] <= 5) return CREDITCARD_TYPE::MasterCard;
  if (two == 65) return CREDITCARD_TYPE::Discover;
  if (d.size() == 2) return CREDITCARD_TYPE::Unknown;
  // "644" to "649" are Discover, while "643" stays Unknown.
  if (two == 64 && d[2] >= 4) return CREDITCARD_TYPE::Discover;
  if (d.size() <= 4) return CREDITCARD_TYPE::Unknown;
  const bool is6011 = two == 60 && d[2] == 1 && d[3] == 1;
  // After 6011 a fifth digit of 0, 2, 3 or 4 is enough. "60117" stays Unknown here, as it needs
  // the sixth digit.
  if (is6011 && (d[4] == 0 || (d[4] >= 2 && d[4] <= 4))) return CREDITCARD_TYPE::Discover;
  if (d.size() == 5) return CREDITCARD_TYPE::Unknown;
  const int fifthSixth = d[4] * 10 + d[5];
  // "601174" is Discover by its 74, "601180" is not, as 80 lies between the two ranges.
  if (is6011 &&
      ((fifthSixth >= 74 && fifthSixth <= 79) || (fifthSixth >= 86 && fifthSixth <= 99))) {
    return CREDITCARD_TYPE::Discover;
  }
  return CREDITCARD_TYPE::Unknown;
}

bool Popup_UI_Shop_Card_Info::IsCVVValidate(Shared::CREDITCARD_TYPE type,
                                            const std::vector<int>& digits) {
  // American Express codes have four digits, those of the other brands three. An unknown brand is
  // held to three as well.
  return digits.size() == (type == Shared::CREDITCARD_TYPE::AmericanExpress ? 4u : 3u);
}

const char* Popup_UI_Shop_Card_Info::CardIconName(Shared::CREDITCARD_TYPE type) {
  switch (type) {
    case Shared::CREDITCARD_TYPE::AmericanExpress:
      return "American_Common_Card_Icon";
    case Shared::CREDITCARD_TYPE::Discover:
      return "Discover_Common_Card_Icon";
    case Shared::CREDITCARD_TYPE::MasterCard:
      return "Mastercard_Common_Card_Icon";
    // Visa's icon also serves Unknown, which is seen only with an empty field, since the change
    // handler hides the icon for digits of no known brand.
    default:
      return "Visa_Common_Card_Icon";
  }
}

eng::task::Task<rt::Decimal> Popup_UI_Shop_Card_Info::GetRevenue(int32_t productId) {
  auto& info = Data::Manager_Client_Info::Instance();
  if (psci::Connected()) {
    const auto list = co_await psci::Wrapper::Instance()->GetProduct_ShopList();
    if (list) {
      // Applied before the search, so the client data is renewed even if the product is not
      // listed.
      Data::Manager_Client_Info::Instance().Apply(list);
      for (const Shared::dashboard_product& product : list->shop_product_list.Items()) {
        if (product.product_id == productId) co_return product.deposit;
      }
    }
  }
  // Reached without a connection, without a list or when the list lacks the id. The special
  // products held by the client are then the last source, and without one the revenue is 0.
  if (const auto special = info.Container_Special_Product_Info()->GetData(productId))
    co_return special->Deposit();
  co_return rt::Decimal();
}

void Popup_UI_Shop_Card_Info::SendTransactionEvent(int32_t productId) {
  // The id is a parameter and not a capture: parameters are copied into the coroutine's frame,
  // while a capture would live in the lambda object, which is gone after this statement although
  // the coroutine may still be waiting.
  eng::task::Forget([](int32_t id) -> eng::task::Task<void> {
    const rt::Decimal revenue = co_await GetRevenue(id);
    Deposit::SendPurchaseEvent(id, revenue);
  }(productId));
}

void Popup_UI_Shop_Card_Info::SetCvvLimit(int limit) {
  _CVV.SetCharacterLimit(limit);
}

void Popup_UI_Shop_Card_Info::HideCvvHelp() {
  if (eng::SceneObject* help = _CVVHelp.Get()) help->SetActive(false);
  // Reset even without a help object, so that LateUpdate has nothing left to time.
  _cvvHelpTime = 0;
}

void Popup_UI_Shop_Card_Info::ClearCardData() {
  // Empties the fields only; the colours, the limits and the saving choice are set again by
  // OnEnter.
  _CardNumber.SetText("");
  _ExpDate.SetText("");
  _CVV.SetText("");
}

void Popup_UI_Shop_Card_Info::RemapReferences(const eng::ObjectRemap& remap) {
  // The base remaps its own references first. Each view member of this class needs a line below,
  // or a cloned popup would keep using the fields of its source.
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(_CardCompany);
  _CardNumber.Remap(remap);
  _ExpDate.Remap(remap);
  _CVV.Remap(remap);
  remap.Remap(_CVVHelp);
  remap.Remap(_SaveCard);
}

}  // namespace Corvel::Shop
