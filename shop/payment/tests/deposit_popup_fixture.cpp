/*
 * Sets up the scripted server, popup templates, icon table and shop tab that the deposit popups'
 * tests run on, and gives them helpers to open popups, type and read back what happened. SetUp
 * builds the common state with every purchase answered as bought; a test then changes single
 * answers through the script. The popups come from the client's own template functions, with the
 * brand images of the card and binding popups pointed at a table that notes the names asked for.
 * Effects are read from what was recorded: server calls, message boxes, sound requests, log
 * entries and files.
 */
#include "shop/payment/tests/deposit_popup_fixture.h"

#include "appcore/location/manager_location.h"
#include "appcore/location/tests/location_script.h"
#include "appcore/scenes/object_setting_scriptable.h"
#include "shop/payment/card_popup_templates.h"
#include "shop/payment/shop_payment_templates.h"
#include "ui/kit/manager_ui_popup.h"

namespace deposit_popup_fixture {

// The count comes first because destroying the scene object also destroys this component; touching
// a member after that would read freed memory.
void RecordingShopTab::RefreshProduct() {
  ++refreshes;
  if (destroyOnRefresh) eng::DestroyImmediate(GetSceneObject());
}

// Notes the name and returns no id, so the tests judge an icon by the last name asked for, not by
// a loaded sprite.
std::string NotingSpriteTable::GetGUID(std::string_view name) const {
  asked.emplace_back(name);
  return {};
}

// The amounts are parsed from text, which keeps decimal values exact where a floating literal
// might not.
S::dashboard_product ShopProduct(int32_t id, const char* deposit, const char* bonus) {
  S::dashboard_product product;
  product.product_id = id;
  product.deposit = rt::Decimal::Parse(deposit);
  product.bonus_cash = rt::Decimal::Parse(bonus);
  return product;
}

DepositPopupTest::DepositPopupTest() = default;
DepositPopupTest::~DepositPopupTest() = default;

// The base SetUp runs first, since the script and the popup manager used below belong to it. A
// test that needs another state changes it after this has finished.
void DepositPopupTest::SetUp() {
  OutgameFlowTest::SetUp();
  // Must exist before a popup is built, as the template builders hand this table to the brand
  // image.
  icons_ = std::make_shared<NotingSpriteTable>();
  PaymentTemplate();
  CardTemplate();
  BindingTemplate();
  // The legal pages' host: a link without one is refused by the opener.
  Settings<Corvel::App::Object_Setting_Scriptable>(
      R"({"TermsOfUse_Url": "https://legal.example/tou/", "PrivacyPolicy_Url": "https://legal.example/pp/"})");
  // Ties each popup's name to the template id registered above. The Open helpers add the popups
  // under the same ids, so an id changed here has to change there too.
  Start(
      R"({"Popup_UI_Shop_Payment": "g-pay", "Popup_UI_Shop_Binding": "g-bind", "Popup_UI_Shop_Card_Info": "g-card"})");
  Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
  Ban(false);
  location_testing::ScriptAllowedDevice();
  // The location allowance's refusals as the composition root tells them: by the kit's box.
  Corvel::Util::Location::Manager_Location::SetRefusalNotice([](Corvel::Shared::ErrorCode code) {
    Corvel::UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code);
  });
  SetCurrency(100, rt::Decimal(5), 0);
  Corvel::Shop::Setting_Payments::SetWebView(false);
  Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT");
  S::Purchase_Write key;
  // This key comes back in the records that end a deposit, which is how the tests tell them from
  // records written before a key was known.
  key.logKey = rt::NStr(std::string("K1"));
  script_->Answer(kLog, key);
  script_->Answer(kCard, Bought());
  script_->Answer(kWallet, Bought());
  script_->Answer(kOffers, S::special_product_list{});
  S::dashboard_shop_product_list list;
  // The deposit of 10 here is the revenue a successful purchase reports. Offer uses the same
  // figures, so change both together.
  list.shop_product_list = rt::NList<S::dashboard_product>(
      std::vector<S::dashboard_product>{ShopProduct(42, "10", "2")});
  script_->Answer(kList, list);
  eng::SceneObject* tabObject = eng::SceneObject::Create("ShopTab");
  tab_ = tabObject->AddComponent<RecordingShopTab>();
}

void DepositPopupTest::TearDown() {
  // The setting is static and outlives the fixture, so it is put back here as well as in SetUp; a
  // test that turned it on would otherwise affect later ones.
  Corvel::Shop::Setting_Payments::SetWebView(false);
  OutgameFlowTest::TearDown();
}

// Replaces the whole lobby record, so a second call drops the locks of the first instead of adding
// to them. A key counts as locked through is_on being 0.
void DepositPopupTest::Lock(const std::vector<std::string>& keys) {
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

Popup_UI_Shop_Payment* DepositPopupTest::OpenPayment(std::shared_ptr<const S::IProductInfo> product,
                                                     int32_t bundleId) {
  auto* popup = UIManager::Instance()->Add<Popup_UI_Shop_Payment>("g-pay", eUILayer::BASE);
  // A popup that could not be added is returned as null for the test to assert on. The tab is not
  // attached here; a caller that needs the refresh does that with SetListner.
  if (popup) popup->SetData(std::move(product), bundleId, true, Record());
  return popup;
}

Popup_UI_Shop_Card_Info* DepositPopupTest::OpenCard(int32_t productId, int32_t bundleId) {
  return Popup_UI_Shop_Card_Info::Open(productId, bundleId, true, Record(), tab_);
}

Popup_UI_Shop_Binding* DepositPopupTest::OpenBinding(UIParams params) {
  // The popup gets a pointer to this function's own copy of the parameters, which lives until the
  // function returns.
  auto* popup =
      UIManager::Instance()->Add<Popup_UI_Shop_Binding>("g-bind", eUILayer::BASE, &params);
  if (popup) popup->SetListner(tab_);
  return popup;
}

// Token, brand and product vary by test. The rest is fixed: bundle 0, the last digits 1111, 25 of
// new cash, the recording callback and the collect flag set.
UIParams DepositPopupTest::BindingParams(const std::string& token, const std::string& brand,
                                         int32_t productId) {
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

std::shared_ptr<S::dashboard_product> DepositPopupTest::Offer(int32_t id, S::PRODUCT_TYPE type) {
  auto product = std::make_shared<S::dashboard_product>(ShopProduct(id, "10", "2"));
  product->product_type = static_cast<int32_t>(type);
  return product;
}

// Keeps the order in which the calls were made, so tests may compare records by position.
std::vector<std::string> DepositPopupTest::Logs() const {
  std::vector<std::string> logs;
  for (const std::string& call : script_->CallsOf("Purchase_WriteLog")) logs.push_back(call);
  return logs;
}

std::vector<std::string> DepositPopupTest::BoxMessages() const {
  std::vector<std::string> messages;
  for (const SeenBox& box : boxes_) messages.push_back(box.message);
  return messages;
}

// Counts over all requests so far, not since the last call. A test interested in one step takes
// the difference of two counts.
int DepositPopupTest::Plays(const std::string& code) {
  int plays = 0;
  for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
    if (request == "play " + code) ++plays;
  }
  return plays;
}

bool DepositPopupTest::AnyFileHolds(const std::string& text) const {
  // Writes out settings that are still held in memory, so that they are part of the files searched
  // below.
  eng::StoredSettings::SaveShared();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
    if (!entry.is_regular_file()) continue;
    // Read in binary mode, so the bytes are searched as they lie on disk, without any newline
    // translation.
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (bytes.find(text) != std::string::npos) return true;
  }
  return false;
}

// Each entry is searched by itself; a text that spans two entries does not match.
bool DepositPopupTest::LogHolds(const eng::LogCapture& log, const std::string& text) {
  for (const auto& entry : log.Entries()) {
    if (entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

void DepositPopupTest::Type(const Corvel::UI::Field_UI_Input& wrapper, const std::string& text) {
  // Goes in as received input, the way typing does, where SetText would set the value from code. A
  // wrapper without a field is passed over silently.
  if (eng::InputField* field = wrapper.GetComponentAsAIF()) field->ReceiveText(text);
}

eng::SceneObject* DepositPopupTest::Child(eng::SceneObject* root, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, root);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 40});
  return object;
}

eng::Button* DepositPopupTest::ButtonOn(eng::SceneObject* root, const char* name) {
  return Child(root, name)->AddComponent<eng::Button>();
}

Corvel::UI::UIText DepositPopupTest::LabelOn(eng::SceneObject* root, const char* name) {
  return Corvel::UI::UIText(Child(root, name)->AddComponent<eng::Label>());
}

eng::Image* DepositPopupTest::IconOn(eng::SceneObject* root, const char* name) {
  eng::SceneObject* object = Child(root, name);
  // The icon table hangs on a component beside the image, the same arrangement that BrandIcons
  // relies on in the shipped templates.
  object->AddComponent<Corvel::UIKit::Meta_Corvel_Image>()->scriptableObject = icons_;
  return object->AddComponent<eng::Image>();
}

// Builds a field with two labels of its own, one as the text component and one for the processed
// text, so starred output has somewhere to go.
Corvel::UI::Field_UI_Input DepositPopupTest::FieldOn(eng::SceneObject* root, const char* name) {
  eng::SceneObject* object = Child(root, name);
  auto* field = object->AddComponent<Corvel::UI::Component::E_Advanced_Input_Field_P_2>();
  field->SetTextComponent(Child(object, "Text")->AddComponent<eng::Label>());
  field->SetProcessedTextComponent(Child(object, "Shown")->AddComponent<eng::Label>());
  return Corvel::UI::Field_UI_Input(field);
}

// The popup as the client ships it.
void DepositPopupTest::PaymentTemplate() {
  Template("g-pay", Corvel::Shop::Templates::PaymentPopupName,
           &Corvel::Shop::Templates::PaymentPopup);
}

// The popups as the client ships them, their brand icons drawn from the test's icon table.
void DepositPopupTest::CardTemplate() {
  // The builder captures the fixture and reads icons_ when it runs, so the fixture must still be
  // alive whenever a popup is built from it.
  Template("g-card", "Popup_UI_Shop_Card_Info", [this] {
    eng::SceneObject* root = Corvel::Shop::Templates::CardInfoPopup();
    BrandIcons(root);
    return root;
  });
}

void DepositPopupTest::BindingTemplate() {
  Template("g-bind", "Popup_UI_Shop_Binding", [this] {
    eng::SceneObject* root = Corvel::Shop::Templates::BindingPopup();
    BrandIcons(root);
    return root;
  });
}

// Needs a child named Image_Card_Brand that has the image meta component. Neither lookup is tested
// for null, so renaming the child in a template breaks the tests here first.
void DepositPopupTest::BrandIcons(eng::SceneObject* root) {
  root->FindChild("Image_Card_Brand")
      ->GetComponent<Corvel::UIKit::Meta_Corvel_Image>()
      ->scriptableObject = icons_;
}

}  // namespace deposit_popup_fixture
