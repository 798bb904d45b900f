/*
 * Fills the VIP benefit table, with a column for each tier and a row for each benefit, and the
 * benefit lists of the lounge's tab. On entering, the popup turns each tier's benefits into a grid
 * record and starts the grid, whose creation hooks collect headers and cells in the order they are
 * made. That order matters, because a cell's column is worked out from its position in the list.
 * Cells are filled twice, the second time once they know their column's tier; then the player's
 * own column is selected and scrolled to. Texts and row order come from the VIP settings, looked
 * up by benefit type, and the row headers share a single tooltip.
 */
#include "shop/vip/lounge/benefit_ui_vip.h"

#include "appcore/services/manager_localize.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_layout.h"
#include "framework/core/base/debug_log.h"
#include "shop/vip/lounge/vip_benefit_views.h"
#include "shop/vip/vip_setting.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI::VIP {

namespace benefit_ui_vip_detail {

// Holds the one tooltip shared by all row headers. The reset hook is registered once, on the first
// call, and empties the handle so that it doesn't outlive a static reset.
eng::ObjPtr<UI::Popup_UI_Tool_Tip>& SharedTip() {
  static eng::ObjPtr<UI::Popup_UI_Tool_Tip> tip;
  static const bool registered = rt::StaticReset::Register([] { tip = {}; });
  (void)registered;
  return tip;
}

void CloseSharedTip() {
  // The handle is emptied before Remove runs, so a call that comes back here during the removal
  // finds nothing and can't remove the tooltip twice.
  eng::ObjPtr<UI::Popup_UI_Tool_Tip>& tip = SharedTip();
  UI::Popup_UI_Tool_Tip* open = tip.Get();
  tip = {};
  if (open) open->Remove();
}

void LogMissing(Corvel::VIP::VIPBenefitType type) {
  DebugLog::LogError("Not Found LocalKey : " + rt::ToString(type));
}

// Tries the three types a benefit can have here: whole number, decimal and flag. A box with
// anything else, or with nothing, gives the empty value.
Corvel::VIP::BenefitValue Unbox(const rt::Box& box) {
  if (const auto* number = box.TryGet<int32_t>()) return *number;
  if (const auto* amount = box.TryGet<rt::Decimal>()) return *amount;
  if (const auto* flag = box.TryGet<bool>()) return *flag;
  return std::monostate{};
}

}  // namespace benefit_ui_vip_detail

// Copies field by field, so a benefit added to the record reaches the table only once it is copied
// here too.
Data_Vip_Grid Data_Vip_Grid::Create(Shared::VIP_TIER tier, const Shared::Benefits_Vip& b) {
  Data_Vip_Grid grid;
  grid.tier = tier;
  grid.attendanceBookLv = b.attendanceBookLv;
  grid.rakebackBonus = b.rakebackBonus;
  grid.freerollMore = b.freerollMore;
  grid.adsFreeMore = b.adsFreeMore;
  grid.minigameTicketEveryday = b.minigameTicketEveryday;
  grid.specialOffer = b.specialOffer;
  grid.exchangeCount = b.exchangeCount;
  grid.exclusiveBadgeCount = b.exclusiveBadgeCount;
  grid.exclusiveAvatarCount = b.exclusiveAvatarCount;
  grid.vipBounceBackMultifly = b.vipBounceBackMultifly;
  grid.vipBounceBackRate = b.vipBounceBackRate;
  grid.vipAmbassador = b.vipAmbassador;
  return grid;
}

// --- column header ---

void Rank_Benefit_UI_VIP_Category::Init(const std::vector<rt::Box>& value) {
  // The tier is the second entry; a shorter list leaves the header untouched. If that entry isn't
  // a tier, the header goes on with the tier it already had.
  if (value.size() < 2) return;
  if (const auto* tier = value[1].TryGet<Shared::VIP_TIER>()) Tier = *tier;
  for (const TierTrans& entry : TierTransList) {
    if (eng::SceneObject* object = entry.Transform.Get()) object->SetActive(entry.Tier == Tier);
  }
  // The key of the rank of the tier's number: "vip_rank_white_diamond".
  if (eng::Label* text = Text.Get()) {
    text->SetText(Manager_Localize::Instance().GetString(Corvel::VIP::Extension::GetNameLocalizeKey(
        Corvel::VIP::Extension::ToVIPRankType(static_cast<int32_t>(Tier)))));
  }
}

void Rank_Benefit_UI_VIP_Category::SetSelect(bool selected) {
  if (eng::SceneObject* select = Select.Get()) select->SetActive(selected);
}

// A scene reference added to this class has to be listed here as well, including those inside list
// entries, or it is left out of the remapping.
void Rank_Benefit_UI_VIP_Category::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Text);
  remap.Remap(Select);
  for (TierTrans& entry : TierTransList) remap.Remap(entry.Transform);
}

// --- row header ---

UI::Popup_UI_Tool_Tip* Benefit_Benefit_UI_VIP_Category::ToolTipPopup() {
  return benefit_ui_vip_detail::SharedTip().Get();
}

void Benefit_Benefit_UI_VIP_Category::Init(const std::vector<rt::Box>& value) {
  // Cleared first, so a header given an unusable row doesn't keep the previous one; OnClickInfo
  // then opens nothing. Attr is a plain pointer to an attribute the header doesn't own, so the
  // attribute has to live as long as the header uses it.
  Attr = nullptr;
  if (!value.empty()) {
    if (const auto* row = value[0].TryGet<const UI::Scroll::ScrollGridAttribute*>()) {
      Attr = dynamic_cast<const Grid_Vip_ScrollAttribute*>(*row);
    }
  }
  if (!Attr) return;
  const Corvel::VIP::VIPSetting& settings = Corvel::VIP::VIPSetting::Get();
  const Corvel::VIP::Localize_Benefit* localize = settings.GetLocalize_Benefit(Attr->benefitType);
  if (!localize) {
    // Without a text entry the method stops here, and the info button and badge keep their present
    // state.
    benefit_ui_vip_detail::LogMissing(Attr->benefitType);
    return;
  }
  if (eng::Label* text = Text.Get())
    text->SetText(Manager_Localize::Instance().GetString(localize->TitleLocalizeKey));
  // The info button shows only for a benefit that has an info text. A benefit without meta data
  // leaves button and badge as they are.
  if (const Corvel::VIP::Meta_Benefit* meta = settings.GetMeta(Attr->benefitType)) {
    if (eng::LayoutRect* button = Button.Get())
      button->GetSceneObject()->SetActive(!meta->InfoLocalKey.empty());
    if (eng::SceneObject* badge = IsLimited.Get()) badge->SetActive(meta->ShowBadge);
  }
}

void Benefit_Benefit_UI_VIP_Category::Release() {
  // Closes the shared tooltip even if another row opened it.
  benefit_ui_vip_detail::CloseSharedTip();
}

void Benefit_Benefit_UI_VIP_Category::OnClickInfo() {
  // Comes before the checks, so a tap closes the open tooltip even when this row has none to show.
  benefit_ui_vip_detail::CloseSharedTip();
  if (!Attr) return;
  const Corvel::VIP::Meta_Benefit* meta = Corvel::VIP::VIPSetting::Get().GetMeta(Attr->benefitType);
  if (!meta) return;
  UI::Popup_UI_Tool_Tip* tip = UI::Popup_UI_Tool_Tip::GetUITooltip(
      Button.Get(), Manager_Localize::Instance().GetString(meta->InfoLocalKey), eUILayer::SYSTEM,
      eng::HorizontalTextAlignment::Left, false, 0.0f, false);
  if (!tip) return;
  // Remembered so that the next tap on any row, or the release of a header, can close it.
  benefit_ui_vip_detail::SharedTip() = eng::ObjPtr<UI::Popup_UI_Tool_Tip>(tip);
  if (UIManager::IsValidInstance()) {
    if (TransparentInputBG* input = UIManager::Instance()->InputBg())
      input->SetParent(tip->GetSceneObject(), false, true);
  }
}

void Benefit_Benefit_UI_VIP_Category::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(IsLimited);
  remap.Remap(Text);
  remap.Remap(Button);
}

// --- cell ---

std::string Cell_Benefit_UI_VIP_Value::ValueText(Corvel::VIP::VIPBenefitType type,
                                                 const std::string& valueLocalizeKey,
                                                 const Corvel::VIP::BenefitValue& value) {
  const float number = Corvel::VIP::BenefitValueToFloat(value);
  // Zero means that the tier doesn't have the benefit, whatever its type.
  if (number == 0.0f) return "-";
  // The rate is a fraction and the text wants a percentage: 0.25 is passed on as 25.
  if (type == Corvel::VIP::VIPBenefitType::VIPBounceBackRate) {
    return Manager_Localize::Instance().GetStringFormat(valueLocalizeKey, number * 100.0f);
  }
  return Manager_Localize::Instance().GetStringFormat(valueLocalizeKey,
                                                      Corvel::VIP::BenefitValueText(value));
}

void Cell_Benefit_UI_VIP_Value::Init(const std::vector<rt::Box>& value) {
  if (value.size() < 2) return;
  // Kept because the cell has to be filled again in Grid_Vip_Scroll::OnInit, when its tier is
  // known.
  _param = value;
  Set();
}

void Cell_Benefit_UI_VIP_Value::Set() {
  if (_param.size() < 2) return;
  const auto* row = _param[0].TryGet<const UI::Scroll::ScrollGridAttribute*>();
  const auto* attribute = row ? dynamic_cast<const Grid_Vip_ScrollAttribute*>(*row) : nullptr;
  if (!attribute) return;
  BenefitType = attribute->benefitType;
  const Corvel::VIP::Localize_Benefit* localize =
      Corvel::VIP::VIPSetting::Get().GetLocalize_Benefit(BenefitType);
  if (!localize) {
    benefit_ui_vip_detail::LogMissing(BenefitType);
    return;
  }
  eng::Label* text = Text.Get();
  if (!text) return;
  // The limit is 5 both when the constants aren't loaded and when they lack the key. Tiers above
  // it show "?": with a limit of 5, tier 5 still shows its value and tier 6 doesn't. This check is
  // why Set has to run again after VIP_TIER is assigned.
  int32_t max = 5;
  if (const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data()) {
    max = constants->GetInt("vip_benefit_max", 5);
  }
  if (max < static_cast<int32_t>(VIP_TIER)) {
    text->SetText("?");
    return;
  }
  text->SetText(
      ValueText(BenefitType, localize->ValueLocalizeKey, benefit_ui_vip_detail::Unbox(_param[1])));
}

void Cell_Benefit_UI_VIP_Value::SetSelect(bool selected) {
  if (eng::SceneObject* select = Select.Get()) select->SetActive(selected);
}

void Cell_Benefit_UI_VIP_Value::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Text);
  remap.Remap(Select);
}

// --- grid ---

void Grid_Vip_Scroll::OnCreateColumItem(Base_Scroll_Grid_Item* item) {
  // The position in Cols serves as the column number in GetCells, so headers have to arrive in
  // column order.
  if (auto* header = dynamic_cast<Rank_Benefit_UI_VIP_Category*>(item)) Cols.emplace_back(header);
}

void Grid_Vip_Scroll::OnCreateRowItem(Base_Scroll_Grid_Item* item) {
  if (auto* header = dynamic_cast<Benefit_Benefit_UI_VIP_Category*>(item))
    Rows.emplace_back(header);
}

void Grid_Vip_Scroll::OnCreateGridItem(Base_Scroll_Grid_Item* item) {
  // GetCells expects the cells of one column to arrive together, from top to bottom, before those
  // of the next.
  if (auto* cell = dynamic_cast<Cell_Benefit_UI_VIP_Value*>(item)) Cells.emplace_back(cell);
}

int Grid_Vip_Scroll::CalcOrder(const UI::Scroll::ScrollGridAttribute& attribute) {
  const auto* row = dynamic_cast<const Grid_Vip_ScrollAttribute*>(&attribute);
  // Rows follow the order of the meta entries in the settings; an attribute of another kind gets
  // -1.
  return row ? Corvel::VIP::VIPSetting::Get().GetMetaIndex(row->benefitType) : -1;
}

bool Grid_Vip_Scroll::IsOff(const UI::Scroll::ScrollGridAttribute& attribute) {
  const auto* row = dynamic_cast<const Grid_Vip_ScrollAttribute*>(&attribute);
  const Corvel::VIP::Meta_Benefit* meta =
      row ? Corvel::VIP::VIPSetting::Get().GetMeta(row->benefitType) : nullptr;
  // A benefit without a meta entry is left out just like one switched off.
  return !meta || meta->IsOff;
}

std::vector<Cell_Benefit_UI_VIP_Value*> Grid_Vip_Scroll::GetCells(int32_t column) const {
  std::vector<Cell_Benefit_UI_VIP_Value*> cells;
  const auto rows = static_cast<int32_t>(Rows.size());
  for (size_t i = 0; i < Cells.size(); ++i) {
    // With 12 rows, cells 0 to 11 belong to column 0 and cell 25 to column 25 / 12 = 2. Without
    // rows all cells count as column 0, which avoids dividing by zero. A cell that is gone is
    // skipped but keeps its index, so the others don't shift.
    const int32_t at = rows == 0 ? 0 : static_cast<int32_t>(i) / rows;
    if (at != column) continue;
    if (Cell_Benefit_UI_VIP_Value* cell = Cells[i].Get()) cells.push_back(cell);
  }
  return cells;
}

void Grid_Vip_Scroll::OnInit() {
  UI::Scroll::ScrollGrid::OnInit();
  for (size_t c = 0; c < Cols.size(); ++c) {
    Rank_Benefit_UI_VIP_Category* header = Cols[c].Get();
    if (!header) continue;
    for (Cell_Benefit_UI_VIP_Value* cell : GetCells(static_cast<int32_t>(c))) {
      // The tier has to be set before Set, which compares it with the limit.
      cell->VIP_TIER = header->Tier;
      cell->Set();
    }
  }
}

// Selects the first column of that tier and scrolls to it; if no column has the tier, nothing
// changes.
void Grid_Vip_Scroll::SetFocus(Shared::VIP_TIER tier) {
  for (size_t c = 0; c < Cols.size(); ++c) {
    Rank_Benefit_UI_VIP_Category* header = Cols[c].Get();
    if (!header || header->Tier != tier) continue;
    header->SetSelect(true);
    for (Cell_Benefit_UI_VIP_Value* cell : GetCells(static_cast<int32_t>(c))) cell->SetSelect(true);
    if (eng::ScrollView* view = HorizontalScrollRect.Get()) {
      Util::Extension::SnapTo(view, header->GetSceneObject()->GetComponent<eng::LayoutRect>());
    }
    return;
  }
}

void Grid_Vip_Scroll::Release() {
  UI::Scroll::ScrollGrid::Release();
  // The lists have to be empty before the grid is filled again, since positions are counted from
  // their start and old entries would shift the columns.
  Cells.clear();
  Rows.clear();
  Cols.clear();
}

// --- popup ---

void Benefit_UI_VIP::OnEnter() {
  UICorvelPopup::OnEnter();
  Data::Info_User_Vip& vip = Data::Manager_Client_Info::Instance().Info_User_Vip();
  std::vector<Data_Vip_Grid> grids;
  for (const auto& [tier, benefits] : vip.Benefits) {
    // A tier without a benefits record gets no column.
    if (benefits) grids.push_back(Data_Vip_Grid::Create(tier, *benefits));
  }
  ScrollGrid.Init(grids);
  // Has to follow Init, as it searches the headers created there.
  ScrollGrid.SetFocus(vip.Tier);
}

void Benefit_UI_VIP::OnExit() {
  UICorvelPopup::OnExit();
  ScrollGrid.Release();
}

// --- benefit tab ---

void Benefit_UIVIP_Main::OnEnter(const rt::Ref<Shared::VipInfo>& vipInfo,
                                 IVipMainListener* mainListener) {
  // Stored before SetLists, which hands this record to the lists.
  _currentInfo = vipInfo;
  SetLists();
  _mainListener = mainListener;
}

void Benefit_UIVIP_Main::OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo, bool instant) {
  (void)instant;
  // The lists are renewed only when the tier rises. A record with more points but the same tier is
  // ignored, as is a lower tier; if none is held yet, the first one is taken.
  if (!vipInfo || (_currentInfo && vipInfo->VipTier <= _currentInfo->VipTier)) return;
  _currentInfo = vipInfo;
  SetLists();
}

void Benefit_UIVIP_Main::OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) {
  (void)vipInfo;
  Util::Extension::ForceRebuildLayoutImmediate(GetSceneObject());
}

void Benefit_UIVIP_Main::SetLists() {
  for (const auto& list : _benefitLists) {
    if (Popup::VIP::List_UIVIP_Benefit* held = list.Get()) held->Set(_currentInfo);
  }
}

void Benefit_UIVIP_Main::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& list : _benefitLists) remap.Remap(list);
}

}  // namespace Corvel::UI::VIP
