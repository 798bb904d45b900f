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
struct RecordingShopTab : eng::Cloneable<RecordingShopTab, eng::Behaviour>,
                          Corvel::UI::LobbyTab::Shop::ILobbyTab_Shop {
  int refreshes = 0;
  bool destroyOnRefresh = false;
  void OnClickProduct(const S::dashboard_product&) override {}
  void RefreshProduct() override;
};

// The icon names asked of the images' sprite table.
struct NotingSpriteTable final : Corvel::Util::ISpritePathTable {
  mutable std::vector<std::string> asked;
  std::string GetGUID(std::string_view name) const override;
};

S::dashboard_product ShopProduct(int32_t id, const char* deposit, const char* bonus = "0");

class DepositPopupTest : public OutgameFlowTest {
 protected:
  DepositPopupTest();
  ~DepositPopupTest() override;
  void SetUp() override;
  void TearDown() override;

  static void Lock(const std::vector<std::string>& keys);

  // ---- opening ----

  Popup_UI_Shop_Payment* OpenPayment(std::shared_ptr<const S::IProductInfo> product,
                                     int32_t bundleId = 3);
  Popup_UI_Shop_Card_Info* OpenCard(int32_t productId = 42, int32_t bundleId = 3);
  Popup_UI_Shop_Binding* OpenBinding(UIParams params);
  UIParams BindingParams(const std::string& token, const std::string& brand = "Visa",
                         int32_t productId = 42);
  static std::shared_ptr<S::dashboard_product> Offer(
      int32_t id, S::PRODUCT_TYPE type = S::PRODUCT_TYPE::SPECIAL_OFFER);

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
  std::vector<std::string> Logs() const;
  std::vector<std::string> BoxMessages() const;
  // How often the sound was asked for so far.
  static int Plays(const std::string& code);
  static int64_t Gems() { return Manager_Client_Info::Instance().Info_User_Currency().Gem(); }
  // Whether any file under the data folder holds the text (settings written out first).
  bool AnyFileHolds(const std::string& text) const;
  static bool LogHolds(const eng::LogCapture& log, const std::string& text);

  // ---- the card entry popup's fields ----

  static eng::InputField* Field(const Corvel::UI::Field_UI_Input& wrapper) {
    return wrapper.GetComponentAsAIF();
  }
  static void Type(const Corvel::UI::Field_UI_Input& wrapper, const std::string& text);

  RecordingShopTab* tab_ = nullptr;
  std::shared_ptr<NotingSpriteTable> icons_;

 private:
  static eng::SceneObject* Child(eng::SceneObject* root, const char* name);
  static eng::Button* ButtonOn(eng::SceneObject* root, const char* name);
  static Corvel::UI::UIText LabelOn(eng::SceneObject* root, const char* name);
  eng::Image* IconOn(eng::SceneObject* root, const char* name);
  static Corvel::UI::Field_UI_Input FieldOn(eng::SceneObject* root, const char* name);
  void PaymentTemplate();
  void CardTemplate();
  void BindingTemplate();
  void BrandIcons(eng::SceneObject* root);
};

}  // namespace deposit_popup_fixture
