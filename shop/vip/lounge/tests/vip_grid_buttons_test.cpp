// The benefit grid (columns per tier, rows the settings keep, values or "?" past the shown
// tiers, the player's column selected) and the lounge's content buttons (lock, enabled,
// disabled with a countdown, the click routing and the lock tooltips).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "data/client/info_user_vip.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/save/message_pack_save.h"
#include "shop/vip/lounge/benefit_ui_vip.h"
#include "shop/vip/lounge/button_uivip_content.h"
#include "shop/vip/lounge/tests/vip_lounge_fixture.h"
#include "shop/vip/lounge/vip_popup_templates.h"
#include "ui/kit/component_corvel_timer.h"

namespace {

using namespace vip_lounge_fixture;
namespace VipUi = Corvel::UI::VIP;
namespace VipPopup = Corvel::UI::Popup::VIP;
namespace D = Corvel::Data;

// Grid tests on a real Grid_Vip_Scroll whose prefabs are templates registered in SetUp. A test
// calls Build to wire the grid, then Init with the made-up tiers, and reads rows, columns and
// cells straight from the grid's lists. The settings come through the virtual SettingsJson, so a
// derived fixture can run the same set-up on other settings.
class VipGridTest : public VipLoungeTest {
 protected:
  void SetUp() override {
    VipLoungeTest::SetUp();
    TooltipTemplate();
    // The column and row headers as the client ships them.
    Template("g-col", "Col", [] { return Corvel::UI::VIP::Templates::BenefitColumn(); });
    Template("g-row", "Row", [] { return Corvel::UI::VIP::Templates::BenefitRow(); });
    // A hand-made cell with just the two parts the tests read: the label with the value and the
    // Select object for the focus. Select starts switched off, so a cell found selected was
    // switched on by the grid.
    Template("g-cell", "Cell", [] {
      eng::SceneObject* object = NewObject("Cell");
      auto* cell = object->AddComponent<VipUi::Cell_Benefit_UI_VIP_Value>();
      cell->Text = NewLabel("Text", object);
      cell->Select = NewObject("Select", object);
      cell->Select->SetActive(false);
      return object;
    });
    // SetUp runs after construction, so this call reaches the SettingsJson override of a derived
    // fixture. The templates above are registered first, so they are in place when the loader
    // starts.
    StartWithSettings(SettingsJson());
    UIManager::Instance();
  }
  virtual std::string SettingsJson() const { return kVipSettingJson; }
  // A scroll view with an empty content rectangle for the grid to fill. NewObject adds the
  // LayoutRect that SetContent receives here, so the content has to be made through it.
  static eng::ScrollView* View(const char* name) {
    eng::SceneObject* object = NewObject(name);
    auto* view = object->AddComponent<eng::ScrollView>();
    view->SetContent(NewObject("Content", object)->GetComponent<eng::LayoutRect>());
    return view;
  }
  // The three ids must match the ones registered in SetUp, as the grid finds its headers and cells
  // by them. Columns, rows and cells each get a scroll view of their own, and the layout group
  // goes on the content of the cells' view. Build must come before Init.
  void Build(VipUi::Grid_Vip_Scroll& grid) {
    grid.ColPrefab = "g-col";
    grid.RowPrefab = "g-row";
    grid.GridPrefab = "g-cell";
    grid.HorizontalScrollRect = View("Columns");
    grid.VerticalScrollRect = View("Rows");
    grid.ContentsScrollRect = View("Cells");
    grid.ContentsGroup =
        grid.ContentsScrollRect->Content()->GetSceneObject()->AddComponent<eng::GridLayoutGroup>();
  }
  // Tiers 0 to 9; tier n grants n exchanges, bounce-back rate 0.15 and multiplier 1.5, the
  // ambassador flag from tier 3 on; tier 0 grants nothing.
  static std::vector<VipUi::Data_Vip_Grid> Tiers() {
    std::vector<VipUi::Data_Vip_Grid> tiers;
    for (int n = 0; n <= 9; ++n) {
      S::Benefits_Vip benefits;
      benefits.exchangeCount = n;
      if (n > 0) {
        // The last argument is the scale, the number of decimal places: 15 with scale 2 is 0.15,
        // and 15 with scale 1 is 1.5. Tier 0 skips both lines and keeps the default values, which
        // the grid shows as "-".
        benefits.vipBounceBackRate = rt::Decimal(15, 0, 0, false, 2);
        benefits.vipBounceBackMultifly = rt::Decimal(15, 0, 0, false, 1);
      }
      benefits.vipAmbassador = n >= 3;
      tiers.push_back(VipUi::Data_Vip_Grid::Create(static_cast<S::VIP_TIER>(n), benefits));
    }
    return tiers;
  }
  // Reduces a column to its label texts, so that a whole column can be compared with one list and
  // a failure prints all its values.
  static std::vector<std::string> Texts(
      const std::vector<VipUi::Cell_Benefit_UI_VIP_Value*>& cells) {
    std::vector<std::string> texts;
    for (auto* cell : cells) texts.push_back(cell->Text->Text());
    return texts;
  }
};

// The expected texts follow from the fixture's settings. Meta_Benefits lists the types 8, 11, 10,
// 0, 9, 2, which gives the row order. Type 4 has texts but no meta entry, and type 1 is marked
// IsOff, so neither gets a row.
TEST_F(VipGridTest, TheGridHasTheKeptRowsInOrderAndEachTiersValuesOrAQuestionMarkPastTheMaximum) {
  VipUi::Grid_Vip_Scroll grid;
  Build(grid);
  grid.Init(Tiers());
  // Rows kept and ordered by the settings: exchange, rate, multiplier, attendance, ambassador,
  // rakeback (the mileage row is off, the others have no meta entry).
  ASSERT_EQ(grid.Rows.size(), 6u);
  std::vector<std::string> titles;
  for (const auto& row : grid.Rows) titles.push_back(row->Text->Text());
  EXPECT_EQ(titles, (std::vector<std::string>{"Title8", "Title11", "Title10", "Title0", "Title9",
                                              "Title2"}));
  // Row 0 is type 8, whose meta entry sets ShowBadge; row 1 is type 11, whose entry has no such
  // flag. The info button depends on InfoLocalKey in the same way: types 8 and 11 have one, type
  // 10 in row 2 has none.
  EXPECT_TRUE(grid.Rows[0]->IsLimited->ActiveSelf());
  EXPECT_FALSE(grid.Rows[1]->IsLimited->ActiveSelf());
  EXPECT_TRUE(grid.Rows[1]->Button->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(grid.Rows[2]->Button->GetSceneObject()->ActiveSelf()) << "no info text";
  // Each of the ten tiers gets a column, those past the maximum too. Column 6 still shows its rank
  // name although its values below are question marks.
  ASSERT_EQ(grid.Cols.size(), 10u);
  EXPECT_EQ(grid.Cols[6]->Text->Text(), "@vip_rank_white_diamond");
  EXPECT_EQ(Texts(grid.GetCells(0)), (std::vector<std::string>{"-", "-", "-", "-", "-", "-"}))
      << "0, 0.0 and false";
  // Each value fills the {0} of its row's text. For tier 4 the exchange count gives "V8=4", the
  // rate 0.15 is shown as a percentage, "V11=15", the multiplier gives "V10=1.5" and the flag
  // "V9=True". Attendance and rakeback were left unset in Tiers, hence "-".
  EXPECT_EQ(Texts(grid.GetCells(4)),
            (std::vector<std::string>{"V8=4", "V11=15", "V10=1.5", "-", "V9=True", "-"}));
  for (int tier = 6; tier <= 9; ++tier) {
    EXPECT_EQ(Texts(grid.GetCells(tier)), std::vector<std::string>(6, "?"))
        << "vip_benefit_max defaults to 5";
  }
  // A larger maximum shows them.
  auto record = std::make_shared<D::Data_Constant>();
  record->Key = "vip_benefit_max";
  record->Value = rt::NStr(std::string("9"));
  D::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
  // The grid is released and filled again after the constant is added. With the maximum at 9, tier
  // 7 is no longer past it, and its first row shows its exchange count of 7.
  grid.Release();
  grid.Init(Tiers());
  EXPECT_EQ(Texts(grid.GetCells(7))[0], "V8=7");
}

// A file of the client's shipped content folder.
std::filesystem::path ShippedContent(const std::string& relative) {
  // CORVEL_SOURCE_DIR wins when it is set. Otherwise the root is found from this source file's own
  // path: its folder is shop/vip/lounge/tests, and four levels up is the folder that holds shop.
  // If the compiler was given a relative path, the result depends on the working directory.
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  const std::filesystem::path root =
      source ? std::filesystem::path(source)
             : std::filesystem::path(__FILE__).parent_path() / "../../../..";
  return root / "content" / relative;
}

// A file that can't be opened gives an empty string and no error, so a caller that needs the file
// has to check that it exists. Binary mode keeps the bytes as they are on disk.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The grid on the VIP settings and English VIP texts the client ships.
class ShippedVipGridTest : public VipGridTest {
 protected:
  // The base SetUp must run first, because it creates tables_ and hands it to the localization
  // ports. The ports share that object, so texts added to it afterwards are still found by the
  // grid.
  void SetUp() override {
    VipGridTest::SetUp();
    const std::string texts =
        ReadText(ShippedContent("Resources/localizebasic/English/Localize_Vip.json"));
    // Matches entries written with exactly this spacing and key order. The key must not be empty,
    // but the value may be. An entry with an escaped quote in its value does not match and is left
    // out, so its key would have no text here.
    static const std::regex entry(R"re(\{"LocalizeKey": "([^"]+)", "value": "([^"]*)"\})re");
    for (auto it = std::sregex_iterator(texts.begin(), texts.end(), entry);
         it != std::sregex_iterator(); ++it) {
      tables_->texts[(*it)[1].str()] = (*it)[2].str();
    }
  }
  std::string SettingsJson() const override { return ReadText(ShippedContent(kShippedSettings)); }

  static constexpr const char* kShippedSettings = "common/scriptableobject/vipsetting.json";
};

// Checks the shipped content in two steps: first that the resource map leads to the settings file
// that SettingsJson reads, then that a grid built on it shows the expected rows. A change to the
// shipped settings or English texts that touches a benefit row has to be repeated in the expected
// list.
TEST_F(ShippedVipGridTest, TheShippedSettingsShowEveryBenefitRowButTheMileageWithItsEnglishTexts) {
  ASSERT_TRUE(std::filesystem::exists(ShippedContent(kShippedSettings)));
  // The settings sit where the client's resource map sends it.
  std::ifstream in(ShippedContent("asset-guid-to-path-resources-mp.data"), std::ios::binary);
  const std::vector<uint8_t> packed((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
  const auto map = MessagePackSave::LoadByte<AssetGUIDToPathMP>(packed, "");
  ASSERT_TRUE(map.has_value());
  // The look-up goes from path to id and back again. The map keeps paths without an extension, so
  // ".json" is added before the comparison with the file's name on disk.
  const std::string guid = map->PathToGUID(Corvel::VIP::VIPSetting::GetResourcesRoot() + "/" +
                                           Corvel::VIP::VIPSetting::AssetName());
  ASSERT_FALSE(guid.empty());
  EXPECT_EQ(map->GUIDToPath(guid) + ".json", "assets/resources/" + std::string(kShippedSettings));

  // Neither tutorial runs without its red dot.
  EXPECT_FALSE(Corvel::VIP::VIPSetting::Get().IsTutorial);
  EXPECT_FALSE(Corvel::VIP::VIPSetting::Get().IsWarning);
  VipUi::Grid_Vip_Scroll grid;
  Build(grid);
  grid.Init(Tiers());
  struct Row {
    std::string title;
    bool badge, info;
    std::string tier4;
  };
  std::vector<Row> rows;
  const std::vector<std::string> tier4 = Texts(grid.GetCells(4));
  // A column has one cell per row, in row order. The loop below pairs tier4[i] with row i, so the
  // sizes must agree before it starts.
  ASSERT_EQ(tier4.size(), grid.Rows.size());
  for (std::size_t i = 0; i < grid.Rows.size(); ++i) {
    const auto& row = grid.Rows[i];
    rows.push_back({row->Text->Text(), row->IsLimited->ActiveSelf(),
                    row->Button->GetSceneObject()->ActiveSelf(), tier4[i]});
  }
  // The last field is tier 4's value from Tiers, put into the shipped value texts: a count of 4
  // gives "4", the multiplier 1.5 gives "x1.5", the rate 0.15 gives "15%" and the flag gives
  // "Yes". Benefits that Tiers leaves unset show "-".
  const std::vector<Row> expected = {
      {"Attendance book", false, false, "-"},
      {"Rakeback bonus", false, false, "-"},
      {"Extra freerolls", false, false, "-"},
      {"Extra free ad rewards", false, false, "-"},
      {"Daily mini-game tickets", false, false, "-"},
      {"VIP special offer", false, false, "-"},
      {"Gem exchanges", false, true, "4"},
      {"Exclusive badges", true, false, "-"},
      {"Exclusive avatars", true, false, "-"},
      {"Bounce-back multiplier", false, false, "x1.5"},
      {"Cash bounce-back", false, true, "15%"},
      {"VIP ambassador", false, false, "Yes"},
  };
  // An ASSERT, because the loop indexes expected with the positions of rows; a differing row count
  // ends the test here.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    EXPECT_EQ(rows[i].title, expected[i].title);
    EXPECT_EQ(rows[i].badge, expected[i].badge);
    EXPECT_EQ(rows[i].info, expected[i].info);
    EXPECT_EQ(rows[i].tier4, expected[i].tier4);
  }
}

// The cells lie in one flat list, a column at a time, so the cell of a column and row is at column
// * rows + row. With four rows, column 2 and row 1 give index 9. GetCells and SetFocus both depend
// on that order.
TEST_F(VipGridTest, CellsGoColumnByColumnAndTheFocusSelectsOneColumnOrNone) {
  VipUi::Grid_Vip_Scroll grid;
  Build(grid);
  // Four rows: the settings keep exchange, rate, multiplier and attendance.
  Settings<Corvel::VIP::VIPSetting>(R"({"Localize_Benefits": [
      {"type": 0, "TitleLocalizeKey": "a", "ValueLocalizeKey": "b"}, {"type": 8, "TitleLocalizeKey": "a", "ValueLocalizeKey": "b"},
      {"type": 10, "TitleLocalizeKey": "a", "ValueLocalizeKey": "b"}, {"type": 11, "TitleLocalizeKey": "a", "ValueLocalizeKey": "b"}],
      "Meta_Benefits": [{"type": 8}, {"type": 11}, {"type": 10}, {"type": 0}]})");
  // The settings were replaced after the loader had started and after Build, and Init still picks
  // them up. The keys "a" and "b" need no texts, since the test looks at the number and order of
  // cells and not at what they say.
  grid.Init(Tiers());
  ASSERT_EQ(grid.Rows.size(), 4u);
  for (int column = 0; column < 3; ++column) {
    const auto cells = grid.GetCells(column);
    ASSERT_EQ(cells.size(), 4u);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(cells[i], grid.Cells[column * 4 + i].Get()) << column << "/" << i;
  }
  // LOCK matches none of the ten columns, so this focus leaves them all unselected, which is also
  // the starting point for the GOLD check that follows.
  grid.SetFocus(S::VIP_TIER::LOCK);
  for (const auto& col : grid.Cols) EXPECT_FALSE(col->Select->ActiveSelf());
  grid.SetFocus(S::VIP_TIER::GOLD);
  // Tiers starts at 0, so a column's index equals its tier number, and GOLD is 3. The focus must
  // mark both the column's header and all of its cells, and leave the other nine columns alone.
  for (size_t c = 0; c < grid.Cols.size(); ++c) {
    EXPECT_EQ(grid.Cols[c]->Select->ActiveSelf(), c == 3) << c;
    for (auto* cell : grid.GetCells(static_cast<int32_t>(c)))
      EXPECT_EQ(cell->Select->ActiveSelf(), c == 3) << c;
  }
  grid.Release();
  EXPECT_TRUE(grid.Cells.empty());
  EXPECT_TRUE(grid.Rows.empty());
  // With no rows and no cells left, GetCells returns an empty list for a column that existed
  // before the release.
  EXPECT_TRUE(grid.GetCells(0).empty());
}

TEST_F(VipGridTest, EachColumnShowsTheDecorationOfItsOwnTierOnly) {
  VipUi::Grid_Vip_Scroll grid;
  Build(grid);
  grid.Init(Tiers());
  ASSERT_EQ(grid.Cols.size(), 10u);
  for (const auto& col : grid.Cols) {
    SCOPED_TRACE(rt::ToString(col->Tier));
    ASSERT_FALSE(col->TierTransList.empty());
    // The check inside the loop also passes when a column has no decoration for its tier and so
    // shows none. Counting the active ones catches that, and a tier listed twice as well.
    int shown = 0;
    for (const auto& decoration : col->TierTransList) {
      ASSERT_NE(decoration.Transform.Get(), nullptr);
      EXPECT_EQ(decoration.Transform->ActiveSelf(), decoration.Tier == col->Tier);
      shown += decoration.Transform->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
  }
  grid.Release();
}

TEST_F(VipGridTest, ASecondInfoButtonClosesTheFirstTooltip) {
  VipUi::Grid_Vip_Scroll grid;
  Build(grid);
  grid.Init(Tiers());
  // The info buttons of the shipped row headers open the tooltips.
  for (int row : {0, 1}) {
    ASSERT_NE(grid.Rows[row]->Button, nullptr);
    ASSERT_NE(grid.Rows[row]->Button->GetComponent<eng::Button>(), nullptr);
  }
  grid.Rows[0]->Button->GetComponent<eng::Button>()->OnClick().Invoke();
  EXPECT_EQ(TipText(eUILayer::SYSTEM), "Info8");
  grid.Rows[1]->Button->GetComponent<eng::Button>()->OnClick().Invoke();
  EXPECT_EQ(TipText(eUILayer::SYSTEM), "Info11");
  // The tooltip text alone would not show whether the first one is still open underneath; a stack
  // count of 1 does. Releasing row 1, which opened the tooltip now showing, must close it as well.
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::SYSTEM), 1);
  grid.Rows[1]->Release();
  EXPECT_EQ(TipText(eUILayer::SYSTEM), "(none)");
}

// Tests of single content buttons. Gold puts a GOLD record into the client data, Button makes a
// bare button of the wanted type, and OnEnter hands it the record and the listener. Clicks are
// logged in clicks_ by the route they took, so a test can compare the whole sequence at its end.
class ContentButtonTest : public VipLoungeTest {
 protected:
  void SetUp() override {
    VipLoungeTest::SetUp();
    TooltipTemplate();
    StartWithSettings();
    UIManager::Instance();
  }
  // Wires by hand the parts the button switches on and off. The timer sits on the _TimeObj object,
  // so hiding that object hides the countdown. The two listeners are added before the caller can
  // add its own, so the log entry comes ahead of what later listeners do.
  VipUi::Component::Button_UIVIP_Content* Button(VIPBenefitType type) {
    eng::SceneObject* object = NewObject(rt::ToString(type));
    object->AddComponent<eng::Button>();
    auto* button = object->AddComponent<VipUi::Component::Button_UIVIP_Content>();
    button->Type = type;
    button->_TimeObj = NewObject("Time", object);
    button->_LockIcon = NewObject("Lock", object);
    button->_DiscountRoot = NewObject("Discount", object);
    button->_DiscountText = NewLabel("DiscountText", object);
    button->_Timer = button->_TimeObj->AddComponent<Component_Corvel_Timer>();
    button->OnClickEnabled().AddListener([this] { clicks_.push_back("enabled"); });
    button->OnClickDiabled().AddListener([this] { clicks_.push_back("disabled"); });
    return button;
  }
  // The player's tier GOLD with these benefits, as the client data hold it.
  rt::Ref<S::VipInfo> Gold(rt::Ref<S::Benefits_Vip> benefits) {
    auto info = Vip(S::VIP_TIER::GOLD, {S::VIP_TIER::GOLD}, std::move(benefits));
    ApplyVip(info);
    return D::Manager_Client_Info::Instance().Info_User_Vip().Get();
  }

  // Counts the refresh requests and ignores the other calls. It is a member of the fixture, so the
  // pointer given to OnEnter stays valid while a test ticks the engine.
  struct Refreshes final : VipUi::IVipMainListener {
    int refreshes = 0;
    void OnChangedFinish(const rt::Ref<S::VipInfo>&) override {}
    void OnCollect(D::VIPMissionType, eng::Transform*) override {}
    void OnCollectAll(eng::Transform*) override {}
    void OnRefresh() override { ++refreshes; }
  } listener_;
  std::vector<std::string> clicks_;
};

TEST_F(ContentButtonTest,
       AnExchangeButtonWithoutExchangesLeftCountsDownShowsItsDiscountAndRoutesClicksToDisabled) {
  auto info = Gold(Benefits(3));
  // Three exchanges are granted by the tier but none is left. That makes the button Disable and
  // not Lock: the time until the count resets is shown, and the lock icon stays hidden.
  info->exchangeEnableCount = 0;
  info->exchangeDiscountPer = 20;
  info->exchangeRemainInitSec = 600;
  ApplyVip(info);
  auto* button = Button(VIPBenefitType::ExchangeCount);
  button->OnEnter(D::Manager_Client_Info::Instance().Info_User_Vip().Get(), &listener_);
  EXPECT_EQ(button->State(), VipUi::Component::Button_UIVIP_Content::eState::Disable);
  EXPECT_TRUE(button->_DiscountRoot->ActiveSelf());
  EXPECT_EQ(button->_DiscountText->Text(), "20%");
  EXPECT_TRUE(button->_TimeObj->ActiveSelf());
  EXPECT_FALSE(button->_LockIcon->ActiveSelf());
  button->GetSceneObject()->GetComponent<eng::Button>()->OnClick().Invoke();
  EXPECT_EQ(clicks_, (std::vector<std::string>{"disabled"}));
  button->ShowDisabledTooltip();
  EXPECT_EQ(TipText(eUILayer::BASE), "(none)") << "the benefit is granted: nothing to explain";
  // With exchanges left it is enabled and the countdown hides.
  auto left = rt::New<S::VipInfo>(*info);
  left->exchangeEnableCount = 2;
  left->VipTier = S::VIP_TIER::GOLD;
  button->OnChangedFinish(left);
  button->OnEnter(left, &listener_);
  EXPECT_EQ(button->State(), VipUi::Component::Button_UIVIP_Content::eState::Enable);
  EXPECT_FALSE(button->_TimeObj->ActiveSelf());
  // Click takes the same route as a press on the engine button above, so both end up in the one
  // log.
  button->Click();
  EXPECT_EQ(clicks_, (std::vector<std::string>{"disabled", "enabled"}));
}

// No benefit is granted at first, so each button has a lock to explain. The tooltip keys do not
// follow the type names: SpecialOffer uses the attendance text and MileageAccrual the cashback
// text.
TEST_F(ContentButtonTest, LockedButtonsExplainTheirLockAndOtherTypesKeepTheirLook) {
  Gold(Benefits(0));
  struct Case {
    VIPBenefitType type;
    const char* tip;
  };
  const std::vector<Case> cases = {
      {VIPBenefitType::VIPBounceBackRate, "@vip_main_bounceback_lock_icon_tooltip_01"},
      {VIPBenefitType::SpecialOffer, "@vip_main_attendance_lock_icon_tooltip"},
      {VIPBenefitType::ExchangeCount, "@vip_main_Exchange_lock_icon_tooltip"},
      {VIPBenefitType::MileageAccrual, "@vip_main_cashback_lock_icon_tooltip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.type));
    auto* button = Button(c.type);
    button->OnEnter(D::Manager_Client_Info::Instance().Info_User_Vip().Get(), &listener_);
    button->ShowDisabledTooltip();
    EXPECT_EQ(TipText(eUILayer::BASE), c.tip);
    // The mileage button has its tooltip checked but not its state or lock icon, since the lock
    // look applies to the other three types in this list.
    if (c.type != VIPBenefitType::MileageAccrual) {
      EXPECT_EQ(button->State(), VipUi::Component::Button_UIVIP_Content::eState::Lock);
      EXPECT_TRUE(button->_LockIcon->ActiveSelf());
    }
  }
  // The bounce-back granted but not running: the second text, state Disable.
  auto rate = Benefits(0);
  // 1 with scale 1 is a rate of 0.1. Any rate above zero counts as granted, so the button moves
  // from Lock to Disable and its tooltip changes from the first text to the second.
  rate->vipBounceBackRate = rt::Decimal(1, 0, 0, false, 1);
  rate->adsFreeMore = 2;
  Gold(rate);
  auto* bounce = Button(VIPBenefitType::VIPBounceBackRate);
  bounce->OnEnter(D::Manager_Client_Info::Instance().Info_User_Vip().Get(), &listener_);
  EXPECT_EQ(bounce->State(), VipUi::Component::Button_UIVIP_Content::eState::Disable);
  bounce->ShowDisabledTooltip();
  EXPECT_EQ(TipText(eUILayer::BASE), "@vip_main_bounceback_lock_icon_tooltip_02");
  // AdsFreeMore: the look stays, only the routing follows the grant.
  auto* ads = Button(VIPBenefitType::AdsFreeMore);
  // NewObject leaves the icon active, so it is switched off first; an OnEnter that touched the
  // look of this type would then show up in the check below.
  ads->_LockIcon->SetActive(false);
  ads->OnEnter(D::Manager_Client_Info::Instance().Info_User_Vip().Get(), &listener_);
  EXPECT_EQ(ads->State(), VipUi::Component::Button_UIVIP_Content::eState::Enable);
  EXPECT_FALSE(ads->_LockIcon->ActiveSelf());
  ads->Click();
  Gold(Benefits(0));
  // The grant is gone and the record passed is null. The state still reads Enable and the icon
  // stays hidden, but the next click goes to "disabled". For this type the state therefore does
  // not tell where a click will go.
  ads->OnChangedFinish(nullptr);
  EXPECT_EQ(ads->State(), VipUi::Component::Button_UIVIP_Content::eState::Enable);
  EXPECT_FALSE(ads->_LockIcon->ActiveSelf());
  ads->Click();
  EXPECT_EQ(clicks_, (std::vector<std::string>{"enabled", "disabled"}));
}

TEST_F(ContentButtonTest, ABoughtOutOfferCountsDownToItsEndThenAsksForARefresh) {
  auto offer = Benefits(0);
  offer->specialOffer = 1;
  auto info = Gold(offer);
  info->VipOffer = rt::New<S::dashboard_product>();
  // One bought out of a limit of one makes the offer sold out, so the button is Disable although
  // the benefit is granted. The end time is taken from the server clock that the base fixture
  // installs, one second ahead, which keeps the wait short.
  info->VipOffer->purchase_limit_count = 1;
  info->VipOffer->purchase_count = 1;
  info->VipOffer->event_end_time = Corvel::Util::FoundationPorts::CurrentServerTime().AddSeconds(1);
  auto* button = Button(VIPBenefitType::SpecialOffer);
  button->OnEnter(info, &listener_);
  EXPECT_EQ(button->State(), VipUi::Component::Button_UIVIP_Content::eState::Disable);
  EXPECT_TRUE(button->_TimeObj->ActiveSelf());
  // The wait stops at the first refresh and gives up at 5.0. The count is compared afterwards, so
  // an end of the countdown that asked twice at once would fail.
  EXPECT_TRUE(TickUntil([this] { return listener_.refreshes > 0; }, 5.0));
  EXPECT_EQ(listener_.refreshes, 1);
}

// Three listeners run in the order they were added: the one from Button logs "enabled", the second
// destroys the object, and the third logs "after". The third must still run although the button
// that raised the event is gone by then.
TEST_F(ContentButtonTest, AClickListenerMayDestroyTheButton) {
  Gold(Benefits(2));
  auto* button = Button(VIPBenefitType::ExchangeCount);
  eng::SceneObject* object = button->GetSceneObject();
  button->OnClickEnabled().AddListener([object] { eng::DestroyImmediate(object); });
  button->OnClickEnabled().AddListener([this] { clicks_.push_back("after"); });
  auto info = D::Manager_Client_Info::Instance().Info_User_Vip().Get();
  info->exchangeEnableCount = 1;
  button->OnEnter(info, &listener_);
  // The held pointer turns false once its object is destroyed, so it can be tested after the
  // press. The raw button and object pointers must not be used from then on.
  eng::ObjPtr<VipUi::Component::Button_UIVIP_Content> held(button);
  object->GetComponent<eng::Button>()->OnClick().Invoke();
  EXPECT_FALSE(held);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"enabled", "after"}))
      << "the raise finishes over its listeners";
}

}  // namespace
