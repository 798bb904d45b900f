// The VIP settings and the small VIP views: rank name fonts and their rich text, benefit rows
// and cells, the point-maintenance cells and popup, the rank icon and badge, the lobby badge
// and the lounge's rank tab.
#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "lobby/vip_lobby_views.h"
#include "shop/vip/lounge/lounge_templates.h"
#include "shop/vip/lounge/rank_uivip_main.h"
#include "shop/vip/lounge/tests/vip_lounge_fixture.h"
#include "shop/vip/lounge/vip_benefit_views.h"
#include "ui/kit/popups/slider_ui_common.h"
#include "ui/kit/widgets/icon_uivip_rank.h"
#include "ui/kit/widgets/ui_vip_rank.h"

namespace {

using namespace vip_lounge_fixture;
namespace VipUi = Corvel::UI::VIP;
namespace VipPopup = Corvel::UI::Popup::VIP;

class VipViewsTest : public VipLoungeTest {};

// Looks fonts up by rank and variant. An empty variant asks for the rank's first entry, while a
// variant the rank lacks gives null and does not fall back to that first entry, so callers must
// check the result.
TEST_F(VipViewsTest, NameFontsComeByRankAndVariantAndStyleTheTextOrLeaveIt) {
  StartWithSettings();
  const Corvel::VIP::VIPSetting& settings = Corvel::VIP::VIPSetting::Get();
  ASSERT_NE(settings.GetNameFont(VIPRankType::Gold, ""), nullptr);
  EXPECT_EQ(settings.GetNameFont(VIPRankType::Gold, "")->Variant, "Glow")
      << "the rank's first entry";
  EXPECT_EQ(settings.GetNameFont(VIPRankType::Gold, "NotGlow")->TextPrefab, "g-font-gold-plain");
  EXPECT_EQ(settings.GetNameFont(VIPRankType::Gold, "Shiny"), nullptr);
  EXPECT_EQ(settings.GetNameFont(VIPRankType::Rainbow, ""), nullptr);

  // The label starts with a font of its own, so the test can tell an untouched text from a
  // restyled one.
  eng::Label* name = NewLabel("Name");
  name->SetFont("Body");
  // ApplyTextFont must change nothing when the lookup fails. A half-applied style, such as a new
  // font with the old material, would show up in the two checks below.
  settings.ApplyTextFont(name, VIPRankType::Gold, "Shiny");
  EXPECT_EQ(name->Font(), "Body") << "no font for the variant: the text stays";
  EXPECT_EQ(name->SharedMaterial(), nullptr);
  // The plain variant sets four things together: font, shared material, vertex gradient and
  // colour.
  settings.ApplyTextFont(name, VIPRankType::Gold, "NotGlow");
  EXPECT_EQ(name->Font(), "VIP_Gold");
  ASSERT_NE(name->SharedMaterial(), nullptr);
  EXPECT_EQ(name->SharedMaterial()->Name(), "VIP_Gold_Plain");
  EXPECT_TRUE(name->EnableVertexGradient());
  EXPECT_EQ(name->GetColor(), eng::Color(1, 0.9f, 0, 1));

  // The rich text wraps the rank's name in a font tag that carries the font and its material. In
  // the expected texts a localized key stands as @key, and its arguments follow with a comma after
  // each.
  EXPECT_EQ(settings.GetTMPFontMaterialRichText(VIPRankType::Gold, "Glow"),
            "<font=\"VIP_Gold\" material=\"VIP_Gold_Glow\">@vip_rank_gold</font>");
  EXPECT_EQ(settings.GetTMPFontMaterialRichText(VIPRankType::Silver, ""),
            "<font=\"VIP_Silver\" material=\"\">@vip_rank_silver</font>")
      << "a styled text without a material";
  // Without a matching font the result is an empty string, not the bare rank name, so a caller
  // that needs a name has to supply it.
  EXPECT_EQ(settings.GetTMPFontMaterialRichText(VIPRankType::Gold, "Shiny"), "");
  // The index counts from 0, so 0 is a valid hit and only -1 means that the benefit has no entry.
  // A test for a non-zero index would drop the first benefit.
  EXPECT_EQ(settings.GetMetaIndex(VIPBenefitType::ExchangeCount), 0);
  EXPECT_EQ(settings.GetMetaIndex(VIPBenefitType::MinigameTicketEveryday), -1);
  EXPECT_EQ(settings.GetMeta(VIPBenefitType::VIPBounceBackRate)->InfoLocalKey, "benefit_info_11");
}

// Sets one row per case and checks value, title, overlay and title colour together, because a
// greyed row has to change all but the title text.
TEST_F(VipViewsTest, ABenefitRowShowsItsTiersValueOrStaysGreyedWithADash) {
  StartWithSettings();
  auto gold = Benefits(3);
  // The record grants 3 exchanges but no extra ad-free value, so one record serves both an enabled
  // row and a greyed one.
  gold->adsFreeMore = 0;
  auto info = Vip(S::VIP_TIER::GOLD, {S::VIP_TIER::GOLD}, gold);
  ApplyVip(info);
  struct Case {
    VIPBenefitType type;
    rt::Ref<S::VipInfo> info;
    const char* value;
    bool greyed;
  };
  // The three cases reach a value, a zero, and a tier without benefits. The last two look the same
  // to the player: a dash and the greyed state.
  const std::vector<Case> cases = {
      {VIPBenefitType::ExchangeCount, info, "V8=3", false},
      {VIPBenefitType::AdsFreeMore, info, "-", true},  // 0 grants nothing: greyed
      {VIPBenefitType::ExchangeCount, Vip(S::VIP_TIER::DIAMOND), "-",
       true},  // no entry for the tier
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.type));
    // A new row is built for each case, so a greyed state left by one case cannot pass for the
    // result of the next.
    eng::SceneObject* root = NewObject("Row");
    auto* row = root->AddComponent<VipPopup::List_UIVIP_Benefit>();
    row->type = c.type;
    row->_title.SetComponent(NewLabel("Title", root));
    row->_value.SetComponent(NewLabel("Value", root));
    row->_Disable = NewObject("Disable", root);
    row->Set(c.info);
    EXPECT_EQ(row->_value.GetText(), c.value);
    // The title is shown in the greyed cases too; only its colour changes.
    EXPECT_EQ(row->_title.GetText(), "Title" + std::to_string(static_cast<int>(c.type)));
    EXPECT_EQ(row->_Disable->ActiveSelf(), c.greyed);
    EXPECT_EQ(dynamic_cast<eng::Label*>(row->_title.GetComponent())->GetColor(),
              c.greyed ? row->_disableText : row->_enableText);
  }
  // A value of 0 shows "-" in a cell as well; another value its text in the label's colour.
  eng::SceneObject* root = NewObject("Cell");
  auto* cell = root->AddComponent<VipPopup::View_UIVIP_Benefit_Cell>();
  cell->_ValueText.SetComponent(NewLabel("Value", root));
  cell->TextInfos = {{VIPBenefitType::ExchangeCount, "benefit_title_8", "benefit_value_8"}};
  // Red is given to the UP label alone, so the colour tag in the text tells which label style the
  // cell took.
  cell->UpLabelInfo.TextColor = eng::Color::Red();
  using Cell = VipPopup::View_UIVIP_Benefit_Cell;
  // The value 0 gives a dash, and the UP label's red becomes the tag ff0000 around it. The colour
  // is applied to the dash as well, not only to real values.
  cell->SetData({rt::Box(
      Cell::Data_Benefit{VIPBenefitType::ExchangeCount, int32_t{0}, Cell::eBenefitLabelType::UP})});
  EXPECT_EQ(cell->_ValueText.GetText(), "<color=#ff0000>-</color>");
  // The same cell is filled again with the value 2 and no label. The text turns white, ffffff, so
  // the red of the previous data must not stay behind.
  cell->SetData({rt::Box(Cell::Data_Benefit{VIPBenefitType::ExchangeCount, int32_t{2},
                                            Cell::eBenefitLabelType::NONE})});
  EXPECT_EQ(cell->_ValueText.GetText(), "<color=#ffffff>V8=2</color>");
}

// Covers the optional parts of two list cells: the label icon of a benefit cell, and the mark on
// the player's own rank.
TEST_F(VipViewsTest, ABenefitCellHidesItsLabelIconWithoutANameAndARankCellMarksThePlayersRank) {
  StartWithSettings();
  eng::SceneObject* root = NewObject("Cell");
  auto* cell = root->AddComponent<VipPopup::View_UIVIP_Benefit_Cell>();
  cell->_IconImage = NewObject("Icon", root)->AddComponent<eng::Image>();
  cell->_IconRoot = NewObject("IconRoot", root);
  cell->_LabelBgImage = NewObject("Label", root)->AddComponent<eng::Image>();
  // The NEW label gets a background colour but no icon name, which is the combination under test:
  // the icon root goes off while the background is still coloured.
  cell->NewLabelInfo.BgColor = eng::Color::Green();
  using Cell = VipPopup::View_UIVIP_Benefit_Cell;
  cell->SetData({rt::Box(Cell::Data_Benefit{VIPBenefitType::ExchangeCount, int32_t{1},
                                            Cell::eBenefitLabelType::NEW})});
  EXPECT_FALSE(cell->_IconRoot->ActiveSelf()) << "the label has no icon name";
  EXPECT_EQ(cell->_LabelBgImage->GetColor(), eng::Color::Green());

  eng::SceneObject* rankRoot = NewObject("RankCell");
  auto* rank = rankRoot->AddComponent<VipPopup::Cell_UIVIP_Benefit_Rank>();
  rank->_uivipRank = NewObject("Rank", rankRoot)->AddComponent<VipUi::Component::UIVIPRank>();
  rank->_uivipRank->RankText = NewLabel("Name", rankRoot);
  rank->_uivipRank->Point = NewLabel("Point", rankRoot);
  rank->_myRank = NewObject("Mine", rankRoot);
  // Tier, point text, index and the player's mark come in through one call. The point text is
  // shown as given, so the caller does the formatting of 5,000P.
  rank->SetRankCell(S::VIP_TIER::DIAMOND, "5,000P", 5, true);
  EXPECT_EQ(rank->_uivipRank->RankText->Text(), "@vip_rank_diamond");
  EXPECT_EQ(rank->_uivipRank->Point->Text(), "5,000P");
  EXPECT_TRUE(rank->_myRank->ActiveSelf());
  EXPECT_EQ(rank->_idx, 5);
  // Filling the same cell for another rank has to switch the mark off again, otherwise a reused
  // cell would mark two ranks as the player's.
  rank->SetRankCell(S::VIP_TIER::GOLD, "", 3, false);
  EXPECT_FALSE(rank->_myRank->ActiveSelf());
  rank->OnClick();  // without a snapping view: nothing to move
}

// The cost decides between an amount and the none text: 125 becomes $125, while 0 and -1 both
// become None.
TEST_F(VipViewsTest, ThePointMaintenanceCellsShowTheKeepAmountOrTheNoneText) {
  StartWithSettings();
  eng::SceneObject* root = NewObject("Cell");
  auto* cell = root->AddComponent<VipPopup::Cell_UIVIP_Point_Maintenance>();
  cell->_VIPTier.SetComponent(NewLabel("Tier", root));
  cell->_RequiredCost.SetComponent(NewLabel("Cost", root));
  cell->_NoneText = "None";
  // The none text belongs to the cost only; the tier name is still written.
  cell->Set(VIPRankType::Gold, rt::Decimal(0));
  EXPECT_EQ(cell->_RequiredCost.GetText(), "None");
  EXPECT_EQ(cell->_VIPTier.GetText(), "@vip_rank_gold");
  cell->Set(VIPRankType::Silver, rt::Decimal(125));
  EXPECT_EQ(cell->_RequiredCost.GetText(), "$125");
  // Set receives just a rank and a cost, so the unlock condition has to be in the client data
  // before the cell is set to Lock.
  auto locked = Vip(S::VIP_TIER::LOCK);
  locked->tierUnlockCondition = std::string("PLAY:5");
  ApplyVip(locked);
  cell->Set(VIPRankType::Lock, rt::Decimal(-1));
  // The condition PLAY:5 is split at the colon into the two arguments PLAY and 5 of the unlock
  // text.
  EXPECT_EQ(cell->_VIPTier.GetText(), "@lobby_top_vip_banner_unlock_PLAY,5,");
  EXPECT_EQ(cell->_RequiredCost.GetText(), "None");
}

// Follows one tier through the icon, the badge around it and the lobby badge. The later blocks
// build on the state of the earlier ones: the badge uses the same icon, and the lobby badge reads
// the locked record applied for the badge.
TEST_F(VipViewsTest, TheRankIconAndBadgesShowTheTierOrTheUnlockText) {
  StartWithSettings();
  eng::SceneObject* root = NewObject("Badge");
  auto* icon = NewObject("Icon", root)->AddComponent<VipUi::Component::Icon_UIVIP_Rank>();
  // Ten objects give the valid positions 0 to 9, and a tier's number is the position of its
  // object.
  for (int i = 0; i < 10; ++i)
    icon->_RankObjects.emplace_back(NewObject("Tier" + std::to_string(i), icon->GetSceneObject()));
  // Writes one digit per object, so a single comparison proves both that the right object is on
  // and that the others are off.
  const auto shown = [icon] {
    std::string out;
    for (const auto& object : icon->_RankObjects) out += object->ActiveSelf() ? "1" : "0";
    return out;
  };
  icon->Set(3);
  EXPECT_EQ(shown(), "0001000000");
  // LOCK has no object of its own, so the object shown for tier 3 has to go off and nothing
  // replaces it.
  icon->Set(S::VIP_TIER::LOCK);
  EXPECT_EQ(shown(), "0000000000");
  // 12 lies past the last position 9. The icon must show nothing instead of reading beyond its
  // list.
  icon->Set(12);
  EXPECT_EQ(shown(), "0000000000");

  // The badge is given only the tier, so the text for LOCK comes from the condition in the applied
  // record.
  auto locked = Vip(S::VIP_TIER::LOCK);
  locked->tierUnlockCondition = std::string("LEVELUP:10");
  ApplyVip(locked);
  auto* badge = root->AddComponent<VipUi::Component::UIVIPRank>();
  badge->_uivipRankIcon = icon;
  badge->RankText = NewLabel("Name", root);
  badge->Point = NewLabel("Point", root);
  badge->UseNameFont = true;
  badge->variant = "NotGlow";
  // A locked badge hides the whole icon object and the point label, and the rank text carries the
  // unlock condition in place of a name.
  badge->Set(S::VIP_TIER::LOCK);
  EXPECT_FALSE(icon->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(badge->RankText->Text(), "@lobby_top_vip_banner_unlock_LEVELUP,10,");
  EXPECT_FALSE(badge->Point->GetSceneObject()->ActiveSelf());
  // Going from LOCK to a real tier must bring back both parts that LOCK had hidden. Gold is tier
  // 3, hence the fourth digit.
  badge->Set(S::VIP_TIER::GOLD, "120P");
  EXPECT_TRUE(icon->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(shown(), "0001000000");
  EXPECT_EQ(badge->RankText->Text(), "@vip_rank_gold");
  EXPECT_EQ(badge->RankText->Font(), "VIP_Gold") << "styled with the variant's font";
  EXPECT_TRUE(badge->Point->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(badge->Point->Text(), "120P");
  // A number outside the known tiers falls back to the name of the normal rank, so the label is
  // not left with the previous rank's name.
  badge->Set(42, "");
  EXPECT_EQ(badge->RankText->Text(), "@vip_rank_normal");

  // The lobby badge: LOCK takes the first background and the unlock text.
  auto* lobby = NewObject("Lobby")->AddComponent<Corvel::UI::Lobby::CommonTop::Rank_UI_Lobby_VIP>();
  lobby->_BG = lobby->GetSceneObject()->AddComponent<eng::Image>();
  lobby->RankName = NewLabel("Name", lobby->GetSceneObject());
  lobby->RankIcon = NewObject("Icon", lobby->GetSceneObject());
  // The condition is still LEVELUP:10 from the record applied above; the lobby badge has no setter
  // for it in this test.
  lobby->SetRankIcon(S::VIP_TIER::LOCK);
  EXPECT_EQ(lobby->RankName->Text(), "@lobby_top_vip_banner_unlock_LEVELUP,10,");
  EXPECT_FALSE(lobby->RankIcon->ActiveSelf());
  // A tier after LOCK has to switch the icon on again as well as replace the unlock text.
  lobby->SetRankIcon(S::VIP_TIER::SILVER);
  EXPECT_EQ(lobby->RankName->Text(), "@vip_rank_silver");
  EXPECT_TRUE(lobby->RankIcon->ActiveSelf());
}

// Records what the rank tab tells the lounge.
struct Listener final : VipUi::IVipMainListener {
  // Keeps the reported tiers in order, so a test can check how often the tab finished a change and
  // with which record.
  std::vector<int> finished;
  void OnChangedFinish(const rt::Ref<S::VipInfo>& info) override {
    finished.push_back(static_cast<int>(info->VipTier));
  }
  void OnCollect(Corvel::Data::VIPMissionType, eng::Transform*) override {}
  void OnCollectAll(eng::Transform*) override {}
  void OnRefresh() override {}
};

// Builds a rank tab by hand from plain labels, gauges and icons, so the tests can read each text
// directly and need no shipped layout.
class RankTabTest : public VipLoungeTest {
 protected:
  // The base set-up and the settings come first, because the rank names and texts shown by the tab
  // are looked up there.
  void SetUp() override {
    VipLoungeTest::SetUp();
    StartWithSettings();
    eng::SceneObject* root = NewObject("RankTab");
    tab_ = root->AddComponent<VipUi::Rank_UIVIP_Main>();
    purchase_ = Gauge("Purchase", root);
    points_ = Gauge("Points", root);
    tab_->_purchaseSlider = purchase_;
    tab_->_vipGaugeSlider = points_;
    tab_->_purchasePoint = NewLabel("PurchaseLeft", root);
    tab_->_vipPoint = NewLabel("PointsLeft", root);
    tab_->_warning = NewObject("Warning", root);
    tab_->_EntryFeePerPoint = NewLabel("PerPoint", root);
    tab_->_vipRank = NewObject("Card", root)->AddComponent<VipUi::Component::UIVIPRank>();
    tab_->_vipRank->RankText = NewLabel("CardName", root);
    next_ = NewObject("Next", root)->AddComponent<VipUi::Component::Icon_UIVIP_Rank>();
    for (int i = 0; i < 10; ++i)
      next_->_RankObjects.emplace_back(NewObject("N" + std::to_string(i), root));
    tab_->_nextTierIcon = next_;
  }
  // Slider and text sit under one object of the given name, and the tab drives them through the
  // gauge component as it would in a real layout.
  static ::UI::Component::Slider_UI_Common* Gauge(const std::string& name,
                                                  eng::SceneObject* parent) {
    eng::SceneObject* object = NewObject(name, parent);
    auto* gauge = object->AddComponent<::UI::Component::Slider_UI_Common>();
    gauge->_Slider = object->AddComponent<eng::Slider>();
    gauge->_SliderText = NewLabel(name + "Text", object);
    return gauge;
  }
  // The next tier exists only if it is in the record's tier list; next adds it as the tier's
  // number plus one. For Gold, 3, that is Platinum, 4. The point and purchase requirements are set
  // in either case, so a test can have requirements without a next tier.
  static rt::Ref<S::VipInfo> Info(S::VIP_TIER tier, bool next, int point, int nextPoint,
                                  int purchase, int nextPurchase) {
    std::vector<S::VIP_TIER> tiers = {tier};
    if (next) tiers.push_back(static_cast<S::VIP_TIER>(static_cast<int>(tier) + 1));
    auto info = Vip(tier, tiers);
    info->VipPoint = point;
    info->NextTierVipPoint = nextPoint;
    info->PurchasePoint = rt::Decimal(purchase);
    info->NextTierPurchasePoint = rt::Decimal(nextPurchase);
    info->vippoint_per_entrycash = 4;
    return info;
  }
  // Returns the first active position, or -1 if the icon shows nothing.
  int NextShown() const {
    for (int i = 0; i < 10; ++i) {
      if (next_->_RankObjects[i]->ActiveSelf()) return i;
    }
    return -1;
  }

  VipUi::Rank_UIVIP_Main* tab_ = nullptr;
  ::UI::Component::Slider_UI_Common* purchase_ = nullptr;
  ::UI::Component::Slider_UI_Common* points_ = nullptr;
  VipUi::Component::Icon_UIVIP_Rank* next_ = nullptr;
  Listener listener_;
};

// Uses the lounge from the shipped templates, not the hand-built tab, because the widths depend on
// the layout rows that only the template has.
TEST_F(RankTabTest, TheShippedCardLaysEachAmountLeftOutAgainAsSoonAsItChanges) {
  eng::SceneObject* lounge = Corvel::UI::VIP::Templates::Lounge();
  // The argument true lets the search find the card on an inactive object too.
  auto* card = lounge->GetComponentInChildren<VipUi::Rank_UIVIP_Main>(true);
  ASSERT_NE(card, nullptr);
  // Both rows must be wired up, since the width check depends on them laying out their texts.
  ASSERT_NE(card->_purchaseHorizontal.Get(), nullptr);
  ASSERT_NE(card->_vipHorizontal.Get(), nullptr);
  struct Case {
    int point, nextPoint, purchase, nextPurchase;
    const char* pointsLeft;
    const char* purchaseLeft;
  };
  // The second case makes both amounts much longer on the same card: 1000400 - 150 = 1000250 and
  // 1234590 - 30 = 1234560. A width kept from 250 or $60 would then be clearly too small.
  for (const Case& c : {Case{150, 400, 30, 90, "250", "$60"},
                        Case{150, 1000400, 30, 1234590, "1000250", "$1234560"}}) {
    SCOPED_TRACE(c.purchaseLeft);
    card->OnEnter(Info(S::VIP_TIER::GOLD, true, c.point, c.nextPoint, c.purchase, c.nextPurchase),
                  &listener_);
    for (const auto& [text, shown] : {std::pair{card->_vipPoint.Get(), c.pointsLeft},
                                      std::pair{card->_purchasePoint.Get(), c.purchaseLeft}}) {
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->Text(), shown);
      // Without waiting for a frame, the row already gives the amount its new width.
      EXPECT_NEAR(eng::LayoutRect::Of(text->GetSceneObject())->Size().x, text->PreferredWidth(),
                  0.5f);
    }
  }
  // The template object was made by this test and not under the fixture's tab, so the test removes
  // it itself.
  eng::DestroyImmediate(lounge);
}

TEST_F(RankTabTest, TheGaugesShowWhatIsLeftToTheNextTierOrQuestionMarksAtTheTop) {
  struct Case {
    const char* name;
    bool next;
    int point, nextPoint, purchase, nextPurchase;
    const char* pointsLeft;
    const char* pointsGauge;
    const char* purchaseLeft;
    const char* purchaseGauge;
    int nextIcon;
  };
  // Points are shown as an amount and purchases as a percentage: 150 of 400 leaves 250, and 30 of
  // 90 is 33% with $60 left. Without a next tier the open amounts become question marks and the
  // icon stays at the own tier, 3. A requirement of 0 counts as met, which also avoids a division
  // by zero.
  const std::vector<Case> cases = {
      {"below the next tier", true, 150, 400, 30, 90, "250", "150/400", "$60", "33%", 4},
      {"reached", true, 400, 400, 90, 90, "0", "400/400", "$0", "100%", 4},
      {"top tier", false, 150, 0, 30, 0, "???", "150/???", "$???", "???", 3},
      {"a next tier asking nothing", true, 0, 0, 0, 0, "0", "100%", "$0", "100%", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same tab is entered for all four cases, so each one must also replace the texts and the
    // icon of the case before.
    tab_->OnEnter(Info(S::VIP_TIER::GOLD, c.next, c.point, c.nextPoint, c.purchase, c.nextPurchase),
                  &listener_);
    EXPECT_EQ(tab_->_vipPoint->Text(), c.pointsLeft);
    EXPECT_EQ(points_->_SliderText->Text(), c.pointsGauge);
    EXPECT_EQ(tab_->_purchasePoint->Text(), c.purchaseLeft);
    EXPECT_EQ(purchase_->_SliderText->Text(), c.purchaseGauge);
    EXPECT_EQ(NextShown(), c.nextIcon);
    EXPECT_EQ(tab_->_EntryFeePerPoint->Text(), "@vip_main_rank_point_desc,4,");
    EXPECT_EQ(tab_->_vipRank->RankText->Text(), "@vip_rank_gold");
  }
  // After the loop the gauge still holds the last case, 0 of 0.
  EXPECT_FLOAT_EQ(points_->_Slider->Value(), 1.0f) << "a requirement of 0 shows a full gauge";
}

// Walks one tab through a moved gauge, a record of the same tier, an instant record and a rise in
// tier, checking after each step what was redrawn.
TEST_F(RankTabTest, OnlyARiseOrAnInstantChangeRedrawsTheCardAndGauges) {
  tab_->OnEnter(Info(S::VIP_TIER::GOLD, true, 150, 400, 30, 90), &listener_);
  // A moved purchase gauge shows what is left at its new place.
  purchase_->_Slider->SetValue(0.5f);
  tab_->OnPurchaseValueChanged();
  EXPECT_EQ(tab_->_purchasePoint->Text(), "$45");
  // The tier is the same and the change is not instant, so the new 300 points must not show yet.
  // Only the warning is taken over.
  auto more = Info(S::VIP_TIER::GOLD, true, 300, 400, 60, 90);
  more->warningTierDown = true;
  tab_->OnChanged(more, false);
  EXPECT_EQ(points_->_SliderText->Text(), "150/400") << "the same tier keeps the shown record";
  EXPECT_TRUE(tab_->_warning->ActiveSelf()) << "the warning follows every record";
  tab_->OnChanged(Info(S::VIP_TIER::GOLD, true, 300, 400, 60, 90), true);
  EXPECT_EQ(points_->_SliderText->Text(), "300/400") << "an instant change is taken";
  EXPECT_FALSE(tab_->_warning->ActiveSelf());
  // Platinum is above Gold, so this record is drawn without the instant flag, and the next-tier
  // icon moves to 5.
  tab_->OnChanged(Info(S::VIP_TIER::PLATINUM, true, 10, 900, 5, 200), false);
  EXPECT_EQ(points_->_SliderText->Text(), "10/900");
  EXPECT_EQ(tab_->_vipRank->RankText->Text(), "@vip_rank_platinum");
  EXPECT_EQ(NextShown(), 5);
  // Three changes give three reports, including the one that redrew nothing; OnEnter reports none.
  // A change that was not reported would leave the lounge without its follow-up work.
  EXPECT_EQ(listener_.finished, (std::vector<int>{3, 3, 4}))
      << "each change is finished by the lounge";
}

// The listener destroys the tab's object inside OnChangedFinish, so on return the tab may no
// longer touch its own members.
TEST_F(RankTabTest, TheListenerMayDestroyTheTabWhileItFinishesAChange) {
  struct Closer final : VipUi::IVipMainListener {
    eng::SceneObject* root = nullptr;
    void OnChangedFinish(const rt::Ref<S::VipInfo>&) override { eng::DestroyImmediate(root); }
    void OnCollect(Corvel::Data::VIPMissionType, eng::Transform*) override {}
    void OnCollectAll(eng::Transform*) override {}
    void OnRefresh() override {}
  } closer;
  // Set before OnEnter, so the listener already has its target whenever the tab calls it.
  closer.root = tab_->GetSceneObject();
  tab_->OnEnter(Info(S::VIP_TIER::GOLD, true, 150, 400, 30, 90), &closer);
  // The handle reads as empty once the object is destroyed, whereas the fixture's raw pointer
  // would dangle. Nothing after the change may use tab_.
  eng::ObjPtr<VipUi::Rank_UIVIP_Main> held(tab_);
  tab_->OnChanged(Info(S::VIP_TIER::PLATINUM, true, 10, 900, 5, 200), false);
  EXPECT_FALSE(held);
}

}  // namespace
