/*
 * Builds the data, widget trees and manager state that the offer popups' tests run on. The free
 * functions make offer and bundle records and small object trees, which Granted and StateOf read
 * back. OfferPopupTest feeds the shared managers: SetUp loads texts, clock and ribbon template,
 * StartPopups starts the loaders and seeds the client data, and Hold and Cashback change that data
 * during a test. A derived fixture registers its own templates after SetUp and calls StartPopups
 * last. End times count from kNow, to which the clock is also set, so the time left does not
 * depend on the machine's date.
 */
#include "shop/offers/popups/tests/offer_popup_fixture.h"

namespace offer_popup_fixture {

// Prices come in as text so that a value such as "3.333" becomes an exact decimal without passing
// through a float. Limits and the free flag keep their defaults, and a test that needs them sets
// them on the returned record.
S::dashboard_product Offer(int32_t id, const char* deposit, const char* bonus, int32_t gem,
                           int32_t exp, int32_t expPercent, int32_t ticket) {
  S::dashboard_product product;
  product.product_id = id;
  product.product_type = static_cast<int32_t>(S::PRODUCT_TYPE::SPECIAL_OFFER);
  product.deposit = rt::Decimal::Parse(deposit);
  product.bonus_cash = rt::Decimal::Parse(bonus);
  product.bonus_reward_gem = gem;
  product.bonus_reward_exp = exp;
  product.bonus_reward_expper = expPercent;
  product.bonus_reward_ticket = ticket;
  // Three days is far above the ten minutes at which the timer's alarm starts, so an offer is calm
  // unless a test moves its end.
  product.event_end_time = kNow.AddDays(3);
  product.image_name = rt::NStr(std::string("Offer"));
  return product;
}

// Sets both halves of being free, a zero deposit and the flag. The flag on an offer with a price
// still gives a normal buy label.
S::dashboard_product FreeOffer(int32_t id, int32_t gem) {
  S::dashboard_product product = Offer(id, "0", "0", gem);
  product.is_free = 1;
  return product;
}

// Holds only the id and the purchase status. Price and prizes belong to a product record, which
// OfferList takes separately as a child.
S::bundle_element Element(int32_t productId, S::PURCHASE_STATUS status) {
  S::bundle_element element;
  element.product_id = productId;
  element.sequential_status = status;
  return element;
}

S::dashboard_product_bundle Bundle(int32_t id, S::PRODUCT_BUNDLE_TYPE type,
                                   std::vector<S::bundle_element> elements) {
  S::dashboard_product_bundle bundle;
  bundle.bundle_id = id;
  bundle.bundle_type = type;
  bundle.bundleElement = rt::NList<S::bundle_element>(std::move(elements));
  bundle.event_end_time = kNow.AddDays(2);
  bundle.image_name = rt::NStr(std::string("Bundle"));
  return bundle;
}

S::special_product_list OfferList(std::vector<S::dashboard_product> offers,
                                  std::vector<S::dashboard_product_bundle> bundles,
                                  std::vector<S::dashboard_product> children) {
  S::special_product_list list;
  list.special_offer_list = rt::NList<S::dashboard_product>(std::move(offers));
  list.bundle_offer_list = rt::NList<S::dashboard_product_bundle>(std::move(bundles));
  list.bundle_product = rt::NList<S::dashboard_product>(std::move(children));
  return list;
}

// Each part gets a LayoutRect, and callers rely on it: PrizeRow and the popup builders fetch that
// component from the returned object instead of adding one.
eng::SceneObject* Part(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}

eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
  return Part(parent, name)->AddComponent<eng::Label>();
}

eng::Button* ButtonPart(eng::SceneObject* parent, const std::string& name) {
  return Part(parent, name)->AddComponent<eng::Button>();
}

// The list order is the order in which Granted reports the prizes, so entry 0 is the one expected
// to lead without a plus.
Corvel::UI::Popup::Prize_UI_Special_Product_Common* PrizeRow(eng::SceneObject* parent,
                                                             int entries) {
  eng::SceneObject* root = Part(parent, "Prize");
  auto* row = root->AddComponent<Corvel::UI::Popup::Prize_UI_Special_Product_Common>();
  row->Root = root->GetComponent<eng::LayoutRect>();
  for (int i = 0; i < entries; ++i) {
    eng::SceneObject* entry = Part(root, "Entry" + std::to_string(i));
    Corvel::UI::Popup::Currency_UI_Special_Product_Comon_Prize prize;
    prize.IconRoot = Part(entry, "Icon");
    prize.PlusRoot = Part(entry, "Plus");
    prize.CurrencyTitle = Text(entry, "Title");
    eng::SceneObject* amount = Part(entry, "Amount");
    auto* widget = amount->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
    widget->Text = Text(amount, "Text");
    prize.CurrencyAmount = widget;
    row->PrizeCurrencyList.push_back(prize);
  }
  return row;
}

// An entry counts as shown by the active flag of its amount object, not of the entry itself.
// ActiveSelf reads an object's own flag, so hiding a parent would not remove the entry from the
// result. With cash and bonus shown, the result is {"Cash", "+Bonus"}.
std::vector<std::string> Granted(const Corvel::UI::Popup::Prize_UI_Special_Product_Common& row) {
  std::vector<std::string> shown;
  for (const auto& entry : row.PrizeCurrencyList) {
    if (!entry.CurrencyAmount->GetSceneObject()->ActiveSelf()) continue;
    shown.push_back((entry.PlusRoot->ActiveSelf() ? "+" : "") + entry.CurrencyTitle->Text());
  }
  return shown;
}

// Idle is added before the named states because it has to be the state that plays first.
eng::Animator* StatesAnimator(eng::SceneObject* object,
                              const std::vector<std::pair<std::string, float>>& states) {
  auto controller = std::make_shared<eng::AnimatorController>(object->Name());
  controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"), true);
  for (const auto& [name, length] : states) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    // A flat curve from 0 to 0 gives the clip its length in seconds without moving anything.
    clip->SetCurve("", eng::AnimatedProperty::LocalPositionZ,
                   eng::AnimationCurve::Linear(0, 0, length, 0));
    controller->AddState(name, clip);
  }
  auto* animator = object->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return animator;
}

// A missing animator yields a readable name, so a comparison fails with a message instead of
// dereferencing null.
std::string StateOf(const eng::Animator* animator) {
  return animator ? animator->GetCurrentAnimatorStateInfo(0).name : std::string("(none)");
}

OfferPopupTest::OfferPopupTest() = default;
OfferPopupTest::~OfferPopupTest() = default;

void OfferPopupTest::SetUp() {
  // The base set-up runs first, since the lines below write into its tables and register a
  // template with it.
  OutgameFlowTest::SetUp();
  for (const auto& [key, text] :
       std::vector<std::pair<std::string, std::string>>{{"offer_global_available", "{0}/{1} left"},
                                                        {"offer_maindeal_button_01", "Buy {0}"},
                                                        {"offer_step_button", "Step {0}"},
                                                        {"offer_global_free_product", "Free"},
                                                        {"offer_global_cash", "Cash"},
                                                        {"offer_global_bonuscash", "Bonus"},
                                                        {"offer_global_gem", "Gems"},
                                                        {"offer_global_xp", "XP"},
                                                        {"offer_global_ticket", "Tickets"}}) {
    tables_->texts[key] = text;
  }
  // This is the instant from which Offer, Bundle and RunningCashback count their end times, so
  // their remaining times start at three, two and one days.
  Corvel::App::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
  Template("g-extra", "Info_UI_Deposit_Button_Extra", [] {
    eng::SceneObject* root = eng::SceneObject::Create("Extra");
    auto* extra = root->AddComponent<Corvel::UI::Info_UI_Deposit_Button_Extra>();
    extra->Root = root->AddComponent<eng::LayoutRect>();
    extra->CashbackValueText = Text(root, "Value");
    return root;
  });
  Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT");
}

// With the default key no template is registered, yet the asset path below still names that key,
// which leaves the popup listed but not loadable. The key is spliced into the JSON as it is, so it
// must not contain quotes or backslashes.
void OfferPopupTest::StartPopups(const std::string& cashBackPopup) {
  if (cashBackPopup != "g-missing") PopupTemplate(cashBackPopup, "Popup_UI_Cash_Back_Collect");
  Start(
      R"({"Info_UI_Deposit_Button_Extra": "g-extra", "m_Cashback": {"Popup_UI_Cash_Back_Collect": ")" +
      cashBackPopup + R"("}})");
  Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
  auto block = rt::New<S::BlockInfo>();
  block->blockType = 0;
  Manager_Client_Info::Instance().Info_User_Block().Set(block);
  // The purchase flow reads the offers again, so this call needs an answer even in tests that do
  // not care about it. A test that buys successfully scripts its own list first.
  script_->Answer(kOffers, S::special_product_list{});
}

// Applies a fresh copy, so the caller's list may be a temporary, and no server call is recorded.
void OfferPopupTest::Hold(const S::special_product_list& list) {
  Manager_Client_Info::Instance().Apply(rt::New<S::special_product_list>(list));
}

S::Payback_User OfferPopupTest::RunningCashback(const char* rate, bool collectable) {
  S::Payback_User record;
  record.paybackId = 1;
  record.orderId = 1;
  record.paybackStep = 2;
  record.endDatetime = kNow.AddDays(1);
  record.endDisplayTime = kNow.AddDays(1);
  record.rateMethod = 0;
  record.rateFix = rt::Decimal::Parse(rate);
  // The amounts agree with each other: 5 before plus 5 added makes 10. Without the flag they keep
  // their defaults, and only the rate is set.
  if (collectable) {
    record.mileage = rt::Decimal(10);
    record.mileagePrev = rt::Decimal(5);
    record.mileageAdded = rt::Decimal(5);
  }
  return record;
}

// A null rate applies an empty list instead of skipping the call, which is how a test takes away a
// cashback it set earlier.
void OfferPopupTest::Cashback(const char* rate, bool collectable) {
  std::vector<S::Payback_User> records;
  if (rate) records.push_back(RunningCashback(rate, collectable));
  Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(
      rt::NList<S::Payback_User>(records));
}

S::Reward_Product OfferPopupTest::BoughtWithCashback() {
  S::Reward_Product answer = Bought();
  answer.personalPayback =
      rt::NList<S::Payback_User>(std::vector<S::Payback_User>{RunningCashback("1", true)});
  return answer;
}

void OfferPopupTest::EventsRefreshed() {
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo().Invoke();
}

// Other listeners may be registered as well, so compare this count with one taken before the popup
// opened instead of expecting a fixed number.
std::size_t OfferPopupTest::RefreshListeners() {
  return Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo().Count();
}

// Compares the whole request, so neither another kind of request for the same code nor a longer
// code starting with it counts.
bool OfferPopupTest::Played(const std::string& code) {
  for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
    if (request == "play " + code) return true;
  }
  return false;
}

}  // namespace offer_popup_fixture
