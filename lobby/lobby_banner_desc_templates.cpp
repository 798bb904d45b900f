/*
 * Builds the lobby's event banners as object trees in code and lists them under their template
 * names. Each banner builder starts with WithDesc, which makes the strip banner, puts a
 * description component of the requested type under it and links the two. The builder then creates
 * the labels, gauges and state markers for that description and stores them in its fields. No
 * event data is read here, so alternatives such as gem and cash artwork are all built side by
 * side. BannerDescTemplates pairs the builders with their names and runs none of them itself.
 */
#include "lobby/lobby_banner_desc_templates.h"

#include <memory>
#include <utility>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/desc_ui_lobby_event_banners.h"
#include "lobby/lobby_templates.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/widgets/meta_localize.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace Corvel::Lobby::Templates {

namespace lobby_banner_desc_templates {

using eng::UiBuilder;

eng::SceneObject* Node(eng::SceneObject* parent, const char* name, eng::Vector2 at,
                       eng::Vector2 size = {200, 60}) {
  // The default size of 200 by 60 is what markers such as CurrentMileageZero get; pass a size
  // where the node has to hold a wider group.
  return UiBuilder::Node(parent, name, at, size);
}

eng::Label* Text(eng::SceneObject* parent, const char* name, eng::Vector2 at,
                 eng::Vector2 size = {400, 60}) {
  return UiBuilder::Text(parent, name, at, size);
}

// Makes an amount in a 260 by 70 box. Read as offsets between centres, the icon covers -120 to -60
// and the text -60 to 120, so they meet without overlapping; widening one means moving the other.
UIKit::Amount_UI_Currency* Amount(eng::SceneObject* parent, const char* name, eng::Vector2 at) {
  eng::SceneObject* object = Node(parent, name, at, {260, 70});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Child<eng::Image>(object, "Icon", {-90, 0}, {60, 60});
  amount->Text = Text(object, "Text", {30, 0}, {180, 70});
  return amount;
}

eng::Slider* Gauge(eng::SceneObject* parent, const char* name, eng::Vector2 at) {
  // The slider component sits directly on the new node, and no fill or handle child is made here.
  return Node(parent, name, at, {400, 30})->AddComponent<eng::Slider>();
}

// The offer's prize row: up to three currencies, each with its icon, plus sign, title and
// amount, opened by its animator's state for the number shown.
UI::Popup::Prize_UI_Special_Product_Common* PrizeRow(eng::SceneObject* parent, const char* name,
                                                     eng::Vector2 at) {
  eng::SceneObject* object = Node(parent, name, at, {600, 90});
  auto* prize = object->AddComponent<UI::Popup::Prize_UI_Special_Product_Common>();
  prize->Root = object->GetComponent<eng::LayoutRect>();
  // Every row gets a controller of its own, named after the row, so states added for one row do
  // not reach another.
  auto controller = std::make_shared<eng::AnimatorController>(name);
  // Idle has no clip at all, while Open and Close get clips that carry only a name here.
  controller->AddState("Idle", nullptr);
  controller->AddState("Open", std::make_shared<eng::AnimationClip>("Open"));
  controller->AddState("Close", std::make_shared<eng::AnimationClip>("Close"));
  prize->Anim = object->AddComponent<eng::Animator>();
  prize->Anim->SetRuntimeAnimatorController(controller);
  // Entries are 200 apart around the row's centre: i of 0, 1 and 2 gives -200, 0 and 200. At 190
  // wide, neighbours keep a gap of 10.
  for (int i = 0; i < 3; ++i) {
    const std::string entryName = "Prize" + std::to_string(i + 1);
    // UiBuilder is called directly because the entry name is a std::string, while the local Node
    // helper takes a C string.
    eng::SceneObject* entry = UiBuilder::Node(object, entryName, {(i - 1) * 200.0f, 0}, {190, 90});
    UI::Popup::Currency_UI_Special_Product_Comon_Prize currency;
    currency.PlusRoot = Node(entry, "Plus", {-90, 0}, {20, 20});
    currency.IconRoot = Node(entry, "IconRoot", {-60, 0}, {50, 50});
    currency.CurrencyTitle = Text(entry, "Text_Title", {0, 35}, {180, 30});
    currency.CurrencyAmount = Amount(entry, "Amount", {10, -10});
    // The entry is complete before it is moved and is not touched afterwards. The list order
    // therefore matches Prize1 to Prize3, from the lowest offset to the highest.
    prize->PrizeCurrencyList.push_back(std::move(currency));
  }
  return prize;
}

// The banner of the strip with the description under it: the banner's button is the
// description's, its caption the description's button text.
template <class Desc>
Desc* WithDesc(eng::SceneObject*& root) {
  // Callers need two results, so the banner object comes back through root and the typed
  // description is the return value.
  root = EventBanner();
  // The component is used below without a check, so EventBanner has to put a Banner_UI_Lobby_Event
  // on its root object.
  auto* banner = root->GetComponent<UI::Banner_UI_Lobby_Event>();
  eng::SceneObject* body = Node(root, "Desc", {0, 0}, {600, 250});
  // Desc has to be a component with Root, DebugRoot, BannerButton and BannerButtonText members,
  // and it must be assignable to the banner's BannerDesc.
  auto* desc = body->AddComponent<Desc>();
  desc->Root = body->GetComponent<eng::LayoutRect>();
  eng::SceneObject* debug = Node(body, "Debug", {-200, 100}, {200, 40});
  // Starts inactive, so the debug labels that some builders add under it stay hidden until this
  // node is activated.
  debug->SetActive(false);
  desc->DebugRoot = debug;
  // The button is optional. If no child has that name, both button fields stay unset, which is why
  // the special product builders test BannerButton before using it.
  if (eng::SceneObject* button = root->FindChild(EventBannerButtonName)) {
    desc->BannerButton = button->GetComponent<eng::Button>();
    desc->BannerButtonText = Text(button, "Text", {0, 0}, {200, 60});
  }
  banner->BannerDesc = desc;
  return desc;
}

}  // namespace lobby_banner_desc_templates

namespace detail = lobby_banner_desc_templates;

eng::SceneObject* CashMineBanner() {
  eng::SceneObject* root = nullptr;
  auto* desc = detail::WithDesc<UI::Desc_UI_Lobby_Cash_Mine_Event_Banner>(root);
  eng::SceneObject* body = desc->GetSceneObject();
  eng::SceneObject* gauge = detail::Node(body, "ProgressGauge", {0, -20}, {500, 120});
  // The slider and its text share the same offset, so the progress reads on the bar, with the
  // prize 60 units away from both.
  desc->ProgressGaugeSlider = detail::Gauge(gauge, "Slider", {0, -30});
  desc->ProgressGaugeText = detail::Text(gauge, "Text_Progress", {0, -30}, {200, 40});
  desc->ProgressGaugePrize = detail::Amount(gauge, "Prize", {0, 30});
  // The two markers are alternatives in one place. Neither is hidden here, so the choice has to be
  // made after the tree is built.
  desc->AvailableMineRoot = detail::Node(body, "AvailableMine", {-220, 60});
  desc->UnAvailableMineRoot = detail::Node(body, "UnAvailableMine", {-220, 60});
  desc->DebugIdText = detail::Text(desc->DebugRoot.Get(), "Text_Debug_Id", {0, 0});
  return root;
}

// Has the same layout as RepeatEventBanner, a text at 40 and an amount at -30; only the
// description type and the amount's field differ.
eng::SceneObject* LevelUpBanner() {
  eng::SceneObject* root = nullptr;
  auto* desc = detail::WithDesc<UI::Desc_UI_Lobby_Level_Up_Event_Banner>(root);
  eng::SceneObject* body = desc->GetSceneObject();
  desc->DescText = detail::Text(body, "Text_Desc", {0, 40}, {500, 60});
  desc->RewardAmount = detail::Amount(body, "RewardAmount", {0, -30});
  return root;
}

eng::SceneObject* PersonalCashbackBanner() {
  eng::SceneObject* root = nullptr;
  auto* desc = detail::WithDesc<UI::Desc_UI_Lobby_Personal_Cashback_Banner>(root);
  eng::SceneObject* body = desc->GetSceneObject();
  // The zero marker, the mileage and the installments all sit at the same offset, as alternative
  // views of one slot.
  desc->CurrentMileageZero = detail::Node(body, "CurrentMileageZero", {0, 40});
  desc->CurrentMileageRoot = detail::Node(body, "CurrentMileage", {0, 40}, {400, 60});
  // The text is a child of the mileage root, so switching that root off hides the number too. The
  // installments' two texts follow the same rule.
  desc->CurrentMileageText =
      detail::Text(desc->CurrentMileageRoot.Get(), "Text_Mileage", {0, 0}, {400, 60});
  desc->InstallmentsRoot = detail::Node(body, "Installments", {0, 40}, {500, 120});
  desc->InstallmentsDescText =
      detail::Text(desc->InstallmentsRoot.Get(), "Text_Installments_Desc", {0, 30}, {500, 50});
  desc->InstallmentsMileageText =
      detail::Text(desc->InstallmentsRoot.Get(), "Text_Installments_Mileage", {0, -30});
  // Before and after purchase share one position, so showing both at once would stack them.
  desc->BeforePurchase = detail::Node(body, "BeforePurchase", {0, -60});
  desc->AfterPurchase = detail::Node(body, "AfterPurchase", {0, -60});
  desc->DebugText = detail::Text(desc->DebugRoot.Get(), "Text_Debug", {0, 0});
  return root;
}

// One tree serves both the gem and the cash ranking, so it carries both backgrounds, titles and
// icons in matching positions. It is registered under two resource names.
eng::SceneObject* PrizesRankingBanner() {
  eng::SceneObject* root = nullptr;
  auto* desc = detail::WithDesc<UI::Desc_UI_Lobby_Prizes_Ranking_Event_Banner>(root);
  eng::SceneObject* body = desc->GetSceneObject();
  desc->CashBg = detail::Node(body, "CashBg", {0, 0}, {600, 250});
  desc->GemBg = detail::Node(body, "GemBg", {0, 0}, {600, 250});
  desc->CashTitle = detail::Node(body, "CashTitle", {0, 90});
  desc->GemTitle = detail::Node(body, "GemTitle", {0, 90});
  // Each title names its ranking in the player's language.
  for (auto [title, key] :
       {std::pair{desc->CashTitle.Get(), "prizes_ranking_entry_popup_cash_title"},
        std::pair{desc->GemTitle.Get(), "prizes_ranking_entry_popup_gem_title"}}) {
    eng::Label* text = detail::Text(title, "Text_Title", {0, 0});
    // The label gets a localization key through a component beside it, and no fixed text is set
    // here.
    text->GetSceneObject()->AddComponent<UI::Component::Meta_Localize>()->LocalizeKey = key;
  }
  desc->ParticipateRoot = detail::Node(body, "Participate", {0, -20}, {500, 120});
  // Icons, score and rank hang under the participating root and disappear with it;
  // NotParticipateRoot takes the same place and size.
  eng::SceneObject* taking = desc->ParticipateRoot.Get();
  desc->GemIcon = detail::Node(taking, "GemIcon", {-200, 20}, {50, 50});
  desc->CashIcon = detail::Node(taking, "CashIcon", {-200, 20}, {50, 50});
  desc->ScoreText = detail::Text(taking, "Text_Score", {0, 20});
  desc->RankText = detail::Text(taking, "Text_Rank", {0, -30});
  desc->NotParticipateRoot = detail::Node(body, "NotParticipate", {0, -20}, {500, 120});
  desc->DebugTourIdText = detail::Text(desc->DebugRoot.Get(), "Text_Debug_Tour_Id", {0, 0});
  return root;
}

eng::SceneObject* RakebackBanner() {
  eng::SceneObject* root = nullptr;
  auto* desc = detail::WithDesc<UI::Desc_UI_Lobby_Rakeback_Banner>(root);
  eng::SceneObject* body = desc->GetSceneObject();
  desc->ProgressGauge = detail::Gauge(body, "ProgressGauge", {0, 0});
  desc->ProgressText = detail::Text(body, "Text_Progress", {0, 40}, {500, 50});
  desc->MaxAccumDescText = detail::Text(body, "Text_Max_Accum", {0, -40}, {500, 50});
  desc->DepositDescText = detail::Text(body, "Text_Deposit", {0, -90}, {500, 50});
  // The three pig states overlap exactly and all are built active. No fill thresholds are decided
  // here.
  desc->PigEmptyRoot = detail::Node(body, "PigEmpty", {-240, 0}, {80, 80});
  desc->PigHalfRoot = detail::Node(body, "PigHalf", {-240, 0}, {80, 80});
  desc->PigFullRoot = detail::Node(body, "PigFull", {-240, 0}, {80, 80});
  desc->HammerRoot = detail::Node(body, "Hammer", {-160, 0}, {60, 60});
  return root;
}

eng::SceneObject* RepeatEventBanner() {
  eng::SceneObject* root = nullptr;
  auto* desc = detail::WithDesc<UI::Desc_UI_Lobby_Repeat_Event_Banner>(root);
  eng::SceneObject* body = desc->GetSceneObject();
  desc->DescText = detail::Text(body, "Text_Desc", {0, 40}, {500, 60});
  desc->GrandPrizeAmount = detail::Amount(body, "GrandPrizeAmount", {0, -30});
  return root;
}

eng::SceneObject* SpecialProductBanner() {
  eng::SceneObject* root = nullptr;
  auto* desc = detail::WithDesc<UI::Desc_UI_Lobby_Special_Product_Banner>(root);
  eng::SceneObject* body = desc->GetSceneObject();
  desc->ShowSaleTag = true;
  desc->SaleTagRoot = detail::Node(body, "SaleTag", {220, 90}, {120, 50});
  desc->SaleValueText = detail::Text(desc->SaleTagRoot.Get(), "Text_Sale", {0, 0}, {120, 50});
  desc->Prize = detail::PrizeRow(body, "Prize", {0, 20});
  // The rectangle is taken from the button WithDesc found; a banner without that button leaves
  // both fields unset.
  if (desc->BannerButton)
    desc->BannerButtonRect = desc->BannerButton->GetSceneObject()->GetComponent<eng::LayoutRect>();
  return root;
}

eng::SceneObject* SpecialPickoneBanner() {
  eng::SceneObject* root = nullptr;
  auto* desc = detail::WithDesc<UI::Desc_UI_Lobby_Special_Pickone_Product_Banner>(root);
  eng::SceneObject* body = desc->GetSceneObject();
  desc->ShowSaleTag = true;
  // The choices use the same spacing as the entries of PrizeRow, -200, 0 and 200. Each has its own
  // sale tag and prize row, and PrizeList[0] is Choice1.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Choice" + std::to_string(i + 1);
    eng::SceneObject* choice = eng::UiBuilder::Node(body, name, {(i - 1) * 200.0f, 0}, {190, 200});
    UI::Desc_UI_Lobby_Special_Pickone_Product_Banner::Product_UI_Banner_Desc_Pickone entry;
    entry.SaleTagRoot = detail::Node(choice, "SaleTag", {60, 80}, {80, 40});
    entry.SaleValueText = detail::Text(entry.SaleTagRoot.Get(), "Text_Sale", {0, 0}, {80, 40});
    entry.Prize = detail::PrizeRow(choice, "Prize", {0, 0});
    desc->PrizeList.push_back(std::move(entry));
  }
  if (desc->BannerButton)
    desc->BannerButtonRect = desc->BannerButton->GetSceneObject()->GetComponent<eng::LayoutRect>();
  return root;
}

std::vector<BannerDescTemplate> BannerDescTemplates() {
  auto named = [](const char* resource, std::function<eng::SceneObject*()> build) {
    // The prefix becomes a std::string first so that the resource name is appended to it:
    // "CashMine" gives "UI_Lobby_Event_Banner_CashMine".
    return BannerDescTemplate{std::string(EventBannerNamePrefix) + resource, std::move(build)};
  };
  // Only function pointers are stored, so a tree is built each time an entry's build is called. A
  // new banner needs a resource name, a builder and a row here.
  return {named(CashMineBannerResource, &CashMineBanner),
          named(GemPrizesRankingBannerResource, &PrizesRankingBanner),
          named(CashPrizesRankingBannerResource, &PrizesRankingBanner),
          named(RakebackBannerResource, &RakebackBanner),
          named(PersonalCashbackBannerResource, &PersonalCashbackBanner),
          named(LevelUpBannerResource, &LevelUpBanner),
          named(RepeatEventBannerResource, &RepeatEventBanner),
          named(SpecialProductBannerResource, &SpecialProductBanner),
          named(SpecialPickoneBannerResource, &SpecialPickoneBanner)};
}

}  // namespace Corvel::Lobby::Templates
