// The deposit popups on the window stack over the loopback game server: the three popups'
// templates with their view controls, the purchase calls answered (a log key, a purchase of
// 30 gems, a shop list with product 42 at a deposit of 10, no special offers), a recording
// shop tab, a sprite table that notes the icon names asked for, and the helpers the tests
// read what the player and the server saw with.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/stored_settings.h"
#include "engine/sdk/payment_gateway_sdk.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "foundation/util/component_ports.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "shop/payment/popup_ui_shop_binding.h"
#include "shop/payment/popup_ui_shop_card_info.h"
#include "shop/payment/popup_ui_shop_payment.h"
#include "shop/payment/setting_payments.h"
#include "shop/tab/lobby_tab_shop.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace deposit_popup_fixture {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;
using Corvel::Shop::Popup_UI_Shop_Binding;
using Corvel::Shop::Popup_UI_Shop_Card_Info;
using Corvel::Shop::Popup_UI_Shop_Payment;

constexpr const char* kLog = "ICashService/Purchase_WriteLog";
constexpr const char* kCard = "ICashService/CardPurchase";
constexpr const char* kWallet = "ICashService/PaymentPurchase";
constexpr const char* kList = "IShopService/GetProduct_ShopList";
constexpr const char* kOffers = "IShopService/GetSpecialProductList";

// The shop tab as the popups reach it: it counts its refreshes and may destroy itself in one.
struct RecordingShopTab : eng::Cloneable<RecordingShopTab, eng::Behaviour>, Corvel::UI::LobbyTab::Shop::ILobbyTab_Shop {
  int refreshes = 0;
  bool destroyOnRefresh = false;
  void OnClickProduct(const S::dashboard_product&) override {}
  void RefreshProduct() override {
    ++refreshes;
    if (destroyOnRefresh) eng::DestroyImmediate(GetSceneObject());
  }
};

// The icon names asked of the images' sprite table.
struct NotingSpriteTable final : Corvel::Util::ISpritePathTable {
  mutable std::vector<std::string> asked;
  std::string GetGUID(std::string_view name) const override {
    asked.emplace_back(name);
    return {};
  }
};

inline S::dashboard_product ShopProduct(int32_t id, const char* deposit, const char* bonus = "0") {
  S::dashboard_product product;
  product.product_id = id;
  product.deposit = rt::Decimal::Parse(deposit);
  product.bonus_cash = rt::Decimal::Parse(bonus);
  return product;
}

class DepositPopupTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    icons_ = std::make_shared<NotingSpriteTable>();
    PaymentTemplate();
    CardTemplate();
    BindingTemplate();
    Start(R"({"Popup_UI_Shop_Payment": "g-pay", "Popup_UI_Shop_Binding": "g-bind", "Popup_UI_Shop_Card_Info": "g-card"})");
    Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
    Ban(false);
    SetCurrency(100, rt::Decimal(5), 0);
    Corvel::Shop::Setting_Payments::SetWebView(false);
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT");
    S::Purchase_Write key;
    key.logKey = rt::NStr(std::string("K1"));
    script_->Answer(kLog, key);
    script_->Answer(kCard, Bought());
    script_->Answer(kWallet, Bought());
    script_->Answer(kOffers, S::special_product_list{});
    S::dashboard_shop_product_list list;
    list.shop_product_list = rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{ShopProduct(42, "10", "2")});
    script_->Answer(kList, list);
    eng::SceneObject* tabObject = eng::SceneObject::Create("ShopTab");
    tab_ = tabObject->AddComponent<RecordingShopTab>();
  }
  void TearDown() override {
    Corvel::Shop::Setting_Payments::SetWebView(false);
    OutgameFlowTest::TearDown();
  }

  static void Lock(const std::vector<std::string>& keys) {
    auto lobby = rt::New<S::LobbyInfo>();
    std::vector<S::Contents> contents;
    for (const std::string& key : keys) {
      S::Contents lock;
      lock.key = rt::NStr(key);
      lock.is_on = 0;
      contents.push_back(lock);
    }
    lobby->contents = rt::NList<S::Contents>(std::move(contents));
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  }

  // ---- opening ----

  Popup_UI_Shop_Payment* OpenPayment(std::shared_ptr<const S::IProductInfo> product, int32_t bundleId = 3) {
    auto* popup = UIManager::Instance()->Add<Popup_UI_Shop_Payment>("g-pay", eUILayer::BASE);
    if (popup) popup->SetData(std::move(product), bundleId, true, Record());
    return popup;
  }
  Popup_UI_Shop_Card_Info* OpenCard(int32_t productId = 42, int32_t bundleId = 3) {
    return Popup_UI_Shop_Card_Info::Open(productId, bundleId, true, Record(), tab_);
  }
  Popup_UI_Shop_Binding* OpenBinding(UIParams params) {
    auto* popup = UIManager::Instance()->Add<Popup_UI_Shop_Binding>("g-bind", eUILayer::BASE, &params);
    if (popup) popup->SetListner(tab_);
    return popup;
  }
  UIParams BindingParams(const std::string& token, const std::string& brand = "Visa", int32_t productId = 42) {
    UIParams params;
    params.Set(Popup_UI_Shop_Binding::PARAM_PRODUCT_ID, rt::Box(productId));
    params.Set(Popup_UI_Shop_Binding::PARAM_BUNDLE_ID, rt::Box(int32_t{0}));
    params.Set(Popup_UI_Shop_Binding::PARAM_CARD_MASKED, rt::Box(std::string("1111")));
    params.Set(Popup_UI_Shop_Binding::PARAM_CARD_TYPE, rt::Box(brand));
    params.Set(Popup_UI_Shop_Binding::PARAM_TOKEN, rt::Box(token));
    params.Set(Popup_UI_Shop_Binding::PARAM_NEW_CASH, rt::Box(rt::Decimal(25)));
    params.Set(Popup_UI_Shop_Binding::PARAM_PURCHASE_COMPLETE_CALLBACK, rt::Box(Record()));
    params.Set(Popup_UI_Shop_Binding::PARAM_RESERVE_COLLECT_CURRENCY, rt::Box(true));
    return params;
  }
  static std::shared_ptr<S::dashboard_product> Offer(int32_t id, S::PRODUCT_TYPE type = S::PRODUCT_TYPE::SPECIAL_OFFER) {
    auto product = std::make_shared<S::dashboard_product>(ShopProduct(id, "10", "2"));
    product->product_type = static_cast<int32_t>(type);
    return product;
  }

  // ---- reading ----

  template <class T>
  static T* Open() {
    return UIManager::Instance()->GetUIBase<T>(eUILayer::BASE);
  }
  template <class T>
  static bool IsOpen() {
    T* popup = Open<T>();
    return popup && popup->IsOpened();
  }
  // The purchase-detail records sent, as "type/purchaseType/result/key/error".
  std::vector<std::string> Logs() const {
    std::vector<std::string> logs;
    for (const std::string& call : script_->CallsOf("Purchase_WriteLog")) logs.push_back(call);
    return logs;
  }
  std::vector<std::string> BoxMessages() const {
    std::vector<std::string> messages;
    for (const SeenBox& box : boxes_) messages.push_back(box.message);
    return messages;
  }
  // How often the sound was asked for so far.
  static int Plays(const std::string& code) {
    int plays = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
      if (request == "play " + code) ++plays;
    }
    return plays;
  }
  static int64_t Gems() { return Manager_Client_Info::Instance().Info_User_Currency().Gem(); }
  // Whether any file under the data folder holds the text (settings written out first).
  bool AnyFileHolds(const std::string& text) const {
    eng::StoredSettings::SaveShared();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      if (bytes.find(text) != std::string::npos) return true;
    }
    return false;
  }
  static bool LogHolds(const eng::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries()) {
      if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // ---- the card entry popup's fields ----

  static eng::InputField* Field(const Corvel::UI::Field_UI_Input& wrapper) { return wrapper.GetComponentAsAIF(); }
  static void Type(const Corvel::UI::Field_UI_Input& wrapper, const std::string& text) {
    if (eng::InputField* field = wrapper.GetComponentAsAIF()) field->ReceiveText(text);
  }

  RecordingShopTab* tab_ = nullptr;
  std::shared_ptr<NotingSpriteTable> icons_;

 private:
  static eng::SceneObject* Child(eng::SceneObject* root, const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, root);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 40});
    return object;
  }
  static eng::Button* ButtonOn(eng::SceneObject* root, const char* name) {
    return Child(root, name)->AddComponent<eng::Button>();
  }
  static Corvel::UI::UIText LabelOn(eng::SceneObject* root, const char* name) {
    return Corvel::UI::UIText(Child(root, name)->AddComponent<eng::Label>());
  }
  eng::Image* IconOn(eng::SceneObject* root, const char* name) {
    eng::SceneObject* object = Child(root, name);
    object->AddComponent<Corvel::UIKit::Meta_Corvel_Image>()->scriptableObject = icons_;
    return object->AddComponent<eng::Image>();
  }
  static Corvel::UI::Field_UI_Input FieldOn(eng::SceneObject* root, const char* name) {
    eng::SceneObject* object = Child(root, name);
    auto* field = object->AddComponent<Corvel::UI::Component::E_Advanced_Input_Field_P_2>();
    field->SetTextComponent(Child(object, "Text")->AddComponent<eng::Label>());
    field->SetProcessedTextComponent(Child(object, "Shown")->AddComponent<eng::Label>());
    return Corvel::UI::Field_UI_Input(field);
  }
  void PaymentTemplate() {
    Template("g-pay", "Popup_UI_Shop_Payment", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Shop_Payment");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Shop_Payment>();
      popup->textCash = LabelOn(root, "Cash");
      popup->textBonusCash = LabelOn(root, "Bonus");
      popup->textNewBalance = LabelOn(root, "Balance");
      popup->buttonCard = ButtonOn(root, "Card");
      popup->buttonPaypal = ButtonOn(root, "PayPal");
      popup->buttonApplePay = ButtonOn(root, "ApplePay");
      popup->buttonVenmo = ButtonOn(root, "Venmo");
      popup->buttonGooglePay = ButtonOn(root, "GooglePay");
      popup->toggleTermsAndConditions = Child(root, "Terms")->AddComponent<eng::Toggle>();
      return root;
    });
  }
  void CardTemplate() {
    Template("g-card", "Popup_UI_Shop_Card_Info", [this] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Shop_Card_Info");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Shop_Card_Info>();
      popup->_CardCompany = IconOn(root, "Brand");
      popup->_CardNumber = FieldOn(root, "Number");
      popup->_ExpDate = FieldOn(root, "Expiry");
      popup->_CVV = FieldOn(root, "Cvv");
      popup->_CVVHelp = Child(root, "CvvHelp");
      popup->_SaveCard = Child(root, "Save")->AddComponent<eng::Toggle>();
      return root;
    });
  }
  void BindingTemplate() {
    Template("g-bind", "Popup_UI_Shop_Binding", [this] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Shop_Binding");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Shop_Binding>();
      popup->textCash = LabelOn(root, "Cash");
      popup->textBonusCash = LabelOn(root, "Bonus");
      popup->textNewBalance = LabelOn(root, "Balance");
      popup->_CardCompany = IconOn(root, "Brand");
      popup->textCardNumber = LabelOn(root, "Number");
      return root;
    });
  }
};

}  // namespace deposit_popup_fixture
