// The set-up of the offer popups' tests, over the out-game flows' fixture (window stack, the
// wrapper on the loopback game server, boxes answered): the popups' texts, the cashback ribbon
// and the cash-back collect popup's asset paths, a fixed server time, offers and bundles held
// in the client data, and the popups' templates built from named children.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appcore/services/manager_time.h"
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
#include "lobby/info_ui_deposit_button_extra.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace offer_popup_fixture {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

constexpr const char* kCard = "ICashService/CardPurchase";
constexpr const char* kOffers = "IShopService/GetSpecialProductList";

const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// An offer: price, bonus cash, gems, experience points and percentage, tickets.
S::dashboard_product Offer(int32_t id, const char* deposit, const char* bonus = "0",
                           int32_t gem = 0, int32_t exp = 0, int32_t expPercent = 0,
                           int32_t ticket = 0);

S::dashboard_product FreeOffer(int32_t id, int32_t gem = 30);

S::bundle_element Element(int32_t productId, S::PURCHASE_STATUS status);

S::dashboard_product_bundle Bundle(int32_t id, S::PRODUCT_BUNDLE_TYPE type,
                                   std::vector<S::bundle_element> elements);

// The offer list the server answers (and the client data then holds).
S::special_product_list OfferList(std::vector<S::dashboard_product> offers,
                                  std::vector<S::dashboard_product_bundle> bundles = {},
                                  std::vector<S::dashboard_product> children = {});

eng::SceneObject* Part(eng::SceneObject* parent, const std::string& name);
eng::Label* Text(eng::SceneObject* parent, const std::string& name);
eng::Button* ButtonPart(eng::SceneObject* parent, const std::string& name);

// A prize row of that many entries, each with its plus sign, title and amount.
Corvel::UI::Popup::Prize_UI_Special_Product_Common* PrizeRow(eng::SceneObject* parent, int entries);

// What the row shows: "+" for a plus sign, then the title, for each shown entry.
std::vector<std::string> Granted(const Corvel::UI::Popup::Prize_UI_Special_Product_Common& row);

// An animator with looping states of the given lengths in seconds (0.1 s when not given), whose
// default state "Idle" plays first.
eng::Animator* StatesAnimator(eng::SceneObject* object,
                              const std::vector<std::pair<std::string, float>>& states);
std::string StateOf(const eng::Animator* animator);

class OfferPopupTest : public OutgameFlowTest {
 protected:
  OfferPopupTest();
  ~OfferPopupTest() override;
  void SetUp() override;
  // Starts the loaders with the popups' templates listed. The cash-back collect popup has a
  // recorded template of that key (which stays open until the test closes it) or, by default,
  // none, so that a collectable cash-back is written down and skipped.
  void StartPopups(const std::string& cashBackPopup = "g-missing");

  // The client data holds the list, as after the server's answer.
  static void Hold(const S::special_product_list& list);
  // A running personal cashback of the rate in percent, collectable when asked.
  static S::Payback_User RunningCashback(const char* rate, bool collectable = false);
  // The client data holds that cashback; none for no rate.
  static void Cashback(const char* rate, bool collectable = false);
  // A purchase answer whose personal cashback can now be collected.
  static S::Reward_Product BoughtWithCashback();
  static void EventsRefreshed();
  static std::size_t RefreshListeners();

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
  static bool Played(const std::string& code);
};

}  // namespace offer_popup_fixture
