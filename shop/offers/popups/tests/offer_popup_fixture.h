// The set-up of the offer popups' tests, over the out-game flows' fixture (window stack, the
// wrapper on the loopback game server, boxes answered): the popups' texts, the cashback ribbon
// and the cash-back collect popup's asset paths, a fixed server time, offers and bundles held
// in the client data, and the popups' templates built from named children.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/services/manager_time.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/popups/popup_ui_base_event.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "shop/offers/prize_ui_offer_product_common.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace offer_popup_fixture {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

constexpr const char* kCard = "ICashService/CardPurchase";
constexpr const char* kOffers = "IShopService/GetSpecialProductList";

const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// An offer: price, bonus cash, gems, experience points and percentage, tickets.
inline S::dashboard_product Offer(int32_t id, const char* deposit, const char* bonus = "0", int32_t gem = 0,
                                  int32_t exp = 0, int32_t expPercent = 0, int32_t ticket = 0) {
  S::dashboard_product product;
  product.product_id = id;
  product.product_type = static_cast<int32_t>(S::PRODUCT_TYPE::SPECIAL_OFFER);
  product.deposit = rt::Decimal::Parse(deposit);
  product.bonus_cash = rt::Decimal::Parse(bonus);
  product.bonus_reward_gem = gem;
  product.bonus_reward_exp = exp;
  product.bonus_reward_expper = expPercent;
  product.bonus_reward_ticket = ticket;
  product.event_end_time = kNow.AddDays(3);
  product.image_name = rt::NStr(std::string("Offer"));
  return product;
}

inline S::dashboard_product FreeOffer(int32_t id, int32_t gem = 30) {
  S::dashboard_product product = Offer(id, "0", "0", gem);
  product.is_free = 1;
  return product;
}

inline S::bundle_element Element(int32_t productId, S::PURCHASE_STATUS status) {
  S::bundle_element element;
  element.product_id = productId;
  element.sequential_status = status;
  return element;
}

inline S::dashboard_product_bundle Bundle(int32_t id, S::PRODUCT_BUNDLE_TYPE type, std::vector<S::bundle_element> elements) {
  S::dashboard_product_bundle bundle;
  bundle.bundle_id = id;
  bundle.bundle_type = type;
  bundle.bundleElement = rt::NList<S::bundle_element>(std::move(elements));
  bundle.event_end_time = kNow.AddDays(2);
  bundle.image_name = rt::NStr(std::string("Bundle"));
  return bundle;
}

// The offer list the server answers (and the client data then holds).
inline S::special_product_list OfferList(std::vector<S::dashboard_product> offers,
                                         std::vector<S::dashboard_product_bundle> bundles = {},
                                         std::vector<S::dashboard_product> children = {}) {
  S::special_product_list list;
  list.special_offer_list = rt::NList<S::dashboard_product>(std::move(offers));
  list.bundle_offer_list = rt::NList<S::dashboard_product_bundle>(std::move(bundles));
  list.bundle_product = rt::NList<S::dashboard_product>(std::move(children));
  return list;
}

inline eng::SceneObject* Part(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}
inline eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
  return Part(parent, name)->AddComponent<eng::Label>();
}
inline eng::Button* ButtonPart(eng::SceneObject* parent, const std::string& name) {
  return Part(parent, name)->AddComponent<eng::Button>();
}

// A prize row of that many entries, each with its plus sign, title and amount.
inline Corvel::UI::Popup::Prize_UI_Special_Product_Common* PrizeRow(eng::SceneObject* parent, int entries) {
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

// What the row shows: "+" for a plus sign, then the title, for each shown entry.
inline std::vector<std::string> Granted(const Corvel::UI::Popup::Prize_UI_Special_Product_Common& row) {
  std::vector<std::string> shown;
  for (const auto& entry : row.PrizeCurrencyList) {
    if (!entry.CurrencyAmount->GetSceneObject()->ActiveSelf()) continue;
    shown.push_back((entry.PlusRoot->ActiveSelf() ? "+" : "") + entry.CurrencyTitle->Text());
  }
  return shown;
}

// An animator with looping states of the given lengths in seconds (0.1 s when not given), whose
// default state "Idle" plays first.
inline eng::Animator* StatesAnimator(eng::SceneObject* object, const std::vector<std::pair<std::string, float>>& states) {
  auto controller = std::make_shared<eng::AnimatorController>(object->Name());
  controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"), true);
  for (const auto& [name, length] : states) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    clip->SetCurve("", eng::AnimatedProperty::LocalPositionZ, eng::AnimationCurve::Linear(0, 0, length, 0));
    controller->AddState(name, clip);
  }
  auto* animator = object->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return animator;
}
inline std::string StateOf(const eng::Animator* animator) {
  return animator ? animator->GetCurrentAnimatorStateInfo(0).name : std::string("(none)");
}

class OfferPopupTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"offer_global_available", "{0}/{1} left"},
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
  // Starts the loaders with the popups' templates listed. The cash-back collect popup has a
  // recorded template of that key (which stays open until the test closes it) or, by default,
  // none, so that a collectable cash-back is written down and skipped.
  void StartPopups(const std::string& cashBackPopup = "g-missing") {
    if (cashBackPopup != "g-missing") PopupTemplate(cashBackPopup, "Popup_UI_Cash_Back_Collect");
    Start(R"({"Info_UI_Deposit_Button_Extra": "g-extra", "m_Cashback": {"Popup_UI_Cash_Back_Collect": ")" +
          cashBackPopup + R"("}})");
    Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
    auto block = rt::New<S::BlockInfo>();
    block->blockType = 0;
    Manager_Client_Info::Instance().Info_User_Block().Set(block);
    script_->Answer(kOffers, S::special_product_list{});
  }

  // The client data holds the list, as after the server's answer.
  static void Hold(const S::special_product_list& list) {
    Manager_Client_Info::Instance().Apply(rt::New<S::special_product_list>(list));
  }
  // A running personal cashback of the rate in percent, collectable when asked.
  static S::Payback_User RunningCashback(const char* rate, bool collectable = false) {
    S::Payback_User record;
    record.paybackId = 1;
    record.orderId = 1;
    record.paybackStep = 2;
    record.endDatetime = kNow.AddDays(1);
    record.endDisplayTime = kNow.AddDays(1);
    record.rateMethod = 0;
    record.rateFix = rt::Decimal::Parse(rate);
    if (collectable) {
      record.mileage = rt::Decimal(10);
      record.mileagePrev = rt::Decimal(5);
      record.mileageAdded = rt::Decimal(5);
    }
    return record;
  }
  // The client data holds that cashback; none for no rate.
  static void Cashback(const char* rate, bool collectable = false) {
    std::vector<S::Payback_User> records;
    if (rate) records.push_back(RunningCashback(rate, collectable));
    Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(rt::NList<S::Payback_User>(records));
  }
  // A purchase answer whose personal cashback can now be collected.
  static S::Reward_Product BoughtWithCashback() {
    S::Reward_Product answer = Bought();
    answer.personalPayback = rt::NList<S::Payback_User>(std::vector<S::Payback_User>{RunningCashback("1", true)});
    return answer;
  }
  static void EventsRefreshed() { Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo().Invoke(); }
  static std::size_t RefreshListeners() {
    return Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo().Count();
  }

  // Opens the popup of the template with the index under "EventIndex".
  template <class T>
  static T* Open(const std::string& guid, int32_t index) {
    UIParams params;
    params.Set("EventIndex", rt::Box(index));
    return UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
  }
  template <class T>
  static bool IsOpen(const eng::ObjPtr<T>& popup) {
    return popup && popup->IsOpened();
  }
  static bool Played(const std::string& code) {
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
      if (request == "play " + code) return true;
    }
    return false;
  }
};

}  // namespace offer_popup_fixture
