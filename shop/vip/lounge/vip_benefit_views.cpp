/*
 * Turns VIP tiers and benefit values into text, colours and visibility on widgets that a template
 * has already placed. Rows, list cells and rank cells wait for their owner to hand them data,
 * while the maintenance and unlock popups read the client's VIP info themselves when they enter.
 * Texts come from localisation keys held by the VIP settings or by the template. Image and object
 * references may be empty and are checked before use. When a view is copied, RemapReferences must
 * cover its widget references, so a new widget field needs a line there too.
 */
#include "shop/vip/lounge/vip_benefit_views.h"

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_localize.h"
#include "appcore/settings/sprite_settings.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/snap_page_view.h"
#include "foundation/core/extension.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_image.h"
#include "shop/vip/vip_setting.h"
#include "shop/vip/vip_unlock_texts.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/widgets/ui_vip_rank.h"

namespace Corvel::UI::Popup::VIP {

namespace vip_benefit_views_detail {

// Gives null both for a text with no component and for one whose component is not a Label, since
// dynamic_cast passes null through.
eng::Label* LabelOf(const UI::UIText& text) {
  return dynamic_cast<eng::Label*>(text.GetComponent());
}

std::string Localized(const std::string& key) {
  return Manager_Localize::Instance().GetString(key);
}

// An empty reference is skipped, so optional parts of a template need no check at the call.
void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* held = object.Get()) held->SetActive(shown);
}

}  // namespace vip_benefit_views_detail

// The zero test is made on the float form, so whichever type the value holds goes through one
// comparison. A count of 0 gives "-" without touching the key; a count of 3 is formatted into the
// key's text.
std::string BenefitValueLocalText(const std::string& valueLocalizeKey,
                                  const Corvel::VIP::BenefitValue& value) {
  if (Corvel::VIP::BenefitValueToFloat(value) == 0.0f) return "-";
  return Manager_Localize::Instance().GetStringFormat(valueLocalizeKey,
                                                      Corvel::VIP::BenefitValueText(value));
}

// --- List_UIVIP_Benefit ---

void List_UIVIP_Benefit::SetTitleColor(const eng::Color& color) {
  if (eng::Label* title = vip_benefit_views_detail::LabelOf(_title)) title->SetColor(color);
}

// Writes the title as well as the grey look, so a row that never gets a value still names its
// benefit. The icon is tinted here, but its sprite is chosen in Set.
void List_UIVIP_Benefit::SetDisable(const Corvel::VIP::Localize_Benefit& localize) {
  if (eng::Image* icon = _Icon.Get()) icon->SetColor(_disableIcon);
  SetTitleColor(_disableText);
  _title.SetText(vip_benefit_views_detail::Localized(localize.TitleLocalizeKey));
  _value.SetText("-");
  vip_benefit_views_detail::Show(_Disable, true);
}

// Greys the row first and lights it only after a value has been read. A row can be set again with
// another record, and this order keeps an early return from leaving the previous tier's value on
// show. A type with no settings entry leaves the row untouched.
void List_UIVIP_Benefit::Set(const rt::Ref<Shared::VipInfo>& vipInfo) {
  const Corvel::VIP::Localize_Benefit* localize =
      Corvel::VIP::VIPSetting::Get().GetLocalize_Benefit(type);
  if (localize) {
    if (eng::Image* icon = _Icon.Get()) {
      if (auto sprite = localize->Icon()) icon->SetSprite(sprite);
    }
    SetDisable(*localize);
  }
  // Without a record the row stays greyed, with its title and icon already in place.
  if (!vipInfo || !localize) return;
  const auto benefits =
      Data::Manager_Client_Info::Instance().Info_User_Vip().FindBenefit(vipInfo->VipTier);
  if (!benefits) return;
  Corvel::VIP::BenefitValue value;
  Corvel::VIP::Extension::GetBenefitValue(benefits, type, value);
  // An empty variant means no value was found for this type, so the row stays grey. A value of 0
  // is not empty: that row is lit and its veil hidden, yet its text is still "-".
  if (std::holds_alternative<std::monostate>(value)) return;
  _value.SetText(BenefitValueLocalText(localize->ValueLocalizeKey, value));
  if (eng::Image* icon = _Icon.Get()) icon->SetColor(_enableIcon);
  SetTitleColor(_enableText);
  vip_benefit_views_detail::Show(_Disable, false);
}

void List_UIVIP_Benefit::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_Icon);
  _title.Remap(remap);
  _value.Remap(remap);
  remap.Remap(_Disable);
}

// --- View_UIVIP_Benefit_Cell ---

void View_UIVIP_Benefit_Cell::SetData(const CellDatas& datas) {
  Apply(datas);
  InfinityCell::SetData(datas);
}

// Fills the cell just as SetData does before the base class takes over, so both paths work from
// the same texts and the same rebuilt layout.
void View_UIVIP_Benefit_Cell::SetRectCalculator(const CellDatas& datas) {
  Apply(datas);
  InfinityCell::SetRectCalculator(datas);
}

// Types other than UP and NEW, NONE included, get the normal look. The result refers to a member
// of this cell, so it must not outlive the cell.
const View_UIVIP_Benefit_Cell::LabelInfo& View_UIVIP_Benefit_Cell::GetLabelInfo(
    eBenefitLabelType labelType) const {
  switch (labelType) {
    case eBenefitLabelType::UP:
      return UpLabelInfo;
    case eBenefitLabelType::NEW:
      return NewLabelInfo;
    default:
      return NormalLabelInfo;
  }
}

// The first matching entry wins, so a later duplicate is ignored. With no match the result has
// empty keys, and its BenefitType is the default AttendanceBookLv, so test the keys rather than
// the type to detect a miss. It returns a copy because the fallback is a temporary.
View_UIVIP_Benefit_Cell::TextInfo View_UIVIP_Benefit_Cell::GetTextInfo(
    Corvel::VIP::VIPBenefitType benefitType) const {
  for (const TextInfo& info : TextInfos) {
    if (info.BenefitType == benefitType) return info;
  }
  return TextInfo{};
}

// Reads just the first record of the list. An empty list or a record of another type leaves the
// cell showing what it had before.
void View_UIVIP_Benefit_Cell::Apply(const CellDatas& datas) {
  if (datas.empty()) return;
  const Data_Benefit* data = datas.front().TryGet<Data_Benefit>();
  if (!data) return;
  const LabelInfo& label = GetLabelInfo(data->labelType);
  const TextInfo text = GetTextInfo(data->benefitType);
  // The colour travels inside the string as a tag, so the label component's own colour is not
  // changed.
  if (_BenefitText.GetComponent()) {
    _BenefitText.SetText(::Util::Runtime::Extension::SetColorTag(
        vip_benefit_views_detail::Localized(text.Localize_BenefitKey), label.TextColor));
  }
  if (_ValueText.GetComponent()) {
    _ValueText.SetText(::Util::Runtime::Extension::SetColorTag(
        BenefitValueLocalText(text.ValueLocalizeKey, data->value), label.TextColor));
  }
  SetLabel(label, data->value);
  if (!_rectTransform)
    _rectTransform =
        eng::ObjPtr<eng::LayoutRect>(GetSceneObject()->GetComponent<eng::LayoutRect>());
  // Must come after the texts and the icon are set, because the rebuild measures what is in the
  // cell at that moment.
  if (eng::LayoutRect* rect = _rectTransform.Get())
    Util::Extension::ForceRebuildLayoutImmediate(rect);
}

void View_UIVIP_Benefit_Cell::SetLabel(const LabelInfo& label,
                                       const Corvel::VIP::BenefitValue& value) {
  (void)value;
  if (eng::Image* icon = _IconImage.Get()) {
    if (!_iconImageMeta) {
      // Prefers a component already on the cell's own object and adds one to the icon's object if
      // there is none. The result is cached, so later calls skip the search.
      auto* meta = GetSceneObject()->GetComponent<UIKit::Meta_Corvel_Image>();
      if (!meta) meta = icon->GetSceneObject()->AddComponent<UIKit::Meta_Corvel_Image>();
      _iconImageMeta = eng::ObjPtr<UIKit::Meta_Corvel_Image>(meta);
    }
    UIKit::Meta_Corvel_Image* meta = _iconImageMeta.Get();
    // The sprite table is loaded once and kept on the meta component. If the loader or the paths
    // are not available yet, the field stays null and the next SetLabel tries again.
    if (meta && !meta->scriptableObject && ::ResourcesLoader::IsValidInstance()) {
      if (const auto paths = App::Path_Outgame_Prefab::Instance()) {
        meta->scriptableObject =
            ::ResourcesLoader::Instance()->Load<App::Object_Sprite_Path_Scriptable>(
                paths->m_VIP.RankIconSprites);
      }
    }
    vip_benefit_views_detail::Show(_IconRoot, !label.IconSpriteName.empty());
    if (!label.IconSpriteName.empty() && meta && meta->scriptableObject) {
      Util::Extension::SetSprite(icon, label.IconSpriteName);
    }
  }
  if (eng::Image* background = _LabelBgImage.Get()) background->SetColor(label.BgColor);
}

void View_UIVIP_Benefit_Cell::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_IconImage);
  remap.Remap(_IconRoot);
  remap.Remap(_LabelBgImage);
  _BenefitText.Remap(remap);
  _ValueText.Remap(remap);
  // These two are caches filled on first use, not template references. Clearing them makes a copy
  // look up its own components instead of going on with those of its source.
  _iconImageMeta = {};
  _rectTransform = {};
}

// --- Cell_UIVIP_Benefit_Rank ---

void Cell_UIVIP_Benefit_Rank::SetRankCell(Shared::VIP_TIER tier, const std::string& point,
                                          int32_t idx, bool isMyRank) {
  if (Corvel::UI::VIP::Component::UIVIPRank* rank = _uivipRank.Get()) rank->Set(tier, point);
  vip_benefit_views_detail::Show(_myRank, isMyRank);
  _idx = idx;
}

void Cell_UIVIP_Benefit_Rank::SetScrollSnap(eng::SnapPageView* snap) {
  _simpleScrollSnap = eng::ObjPtr<eng::SnapPageView>(snap);
}

// Needs SetScrollSnap and SetRankCell to have run. Without a strip the click does nothing; without
// SetRankCell the index is still 0, so the strip goes to panel 0.
void Cell_UIVIP_Benefit_Rank::OnClick() {
  if (eng::SnapPageView* snap = _simpleScrollSnap.Get()) snap->GoToPanel(_idx);
}

void Cell_UIVIP_Benefit_Rank::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_uivipRank);
  remap.Remap(_myRank);
  remap.Remap(_simpleScrollSnap);
}

// --- Cell_UIVIP_Point_Maintenance ---

void Cell_UIVIP_Point_Maintenance::Set(Corvel::VIP::VIPRankType rankType,
                                       const rt::Decimal& requiredCost) {
  if (_VIPTier.GetComponent()) {
    // The Lock rank takes the unlock text in place of a rank name.
    _VIPTier.SetText(rankType == Corvel::VIP::VIPRankType::Lock
                         ? Corvel::VIP::UnlockTexts::GetVIPUnlockLocalText()
                         : vip_benefit_views_detail::Localized(
                               Corvel::VIP::Extension::GetNameLocalizeKey(rankType)));
    if (UseApplyFont)
      Corvel::VIP::VIPSetting::Get().ApplyTextFont(vip_benefit_views_detail::LabelOf(_VIPTier),
                                                   rankType, variant);
  }
  if (_RequiredCost.GetComponent()) {
    // Zero and negative costs both show the placeholder, so a tier with nothing to keep up does
    // not read as a cash amount of 0.
    _RequiredCost.SetText(requiredCost <= rt::Decimal::Zero
                              ? _NoneText
                              : Util::Extension::ToCashText(requiredCost, true));
  }
}

void Cell_UIVIP_Point_Maintenance::RemapReferences(const eng::ObjectRemap& remap) {
  _VIPTier.Remap(remap);
  _RequiredCost.Remap(remap);
}

// --- Maintenance_UIVIP_Point ---

void Maintenance_UIVIP_Point::OnEnter() {
  UICorvelPopupT<bool>::OnEnter();
  const auto info = Data::Manager_Client_Info::Instance().Info_User_Vip().Get();
  // Walks the template's cells, not the player's tiers: a tier without a cell is not listed, and a
  // cell whose tier has no benefits record is hidden.
  for (const PointCell& entry : _pointMaintenanceCells) {
    Cell_UIVIP_Point_Maintenance* cell = entry.cell.Get();
    if (!cell) continue;
    rt::Ref<Shared::Benefits_Vip> benefits;
    // The order matters: the dictionary is touched only once the record is known to exist, and the
    // last test rejects a key stored with a null record, which Set's argument would otherwise
    // dereference.
    const bool held = info && info->dicBenefits &&
                      info->dicBenefits->TryGetValue(entry.type, benefits) && benefits;
    if (held)
      cell->Set(Corvel::VIP::Extension::ToVIPRankType(entry.type), benefits->needKeepPurchase);
    cell->GetSceneObject()->SetActive(held);
  }
  // The remaining amount is worked out only under a warning, which also guarantees that info is
  // not null. With 100 needed and 30 already purchased it shows 70.
  const bool warning = info && info->warningTierDown;
  vip_benefit_views_detail::Show(_RemainCostObj, warning);
  if (warning)
    _RemainCost.SetText(
        Util::Extension::ToCashText(info->needKeepPurchase - info->currentKeepPurchase, true));
}

void Maintenance_UIVIP_Point::RemapReferences(const eng::ObjectRemap& remap) {
  // Iterates by reference so the stored entries themselves are changed; the tier beside each cell
  // is a plain value and needs no remapping.
  for (PointCell& entry : _pointMaintenanceCells) remap.Remap(entry.cell);
  remap.Remap(_RemainCostObj);
  _RemainCost.Remap(remap);
}

// --- Popup_UIVIP_Unlock ---

void Popup_UIVIP_Unlock::OnEnter() {
  UICorvelPopupT<bool>::OnEnter();
  // Takes the tier straight from the client's VIP info, so that must already hold the new tier
  // when the popup enters.
  const Corvel::VIP::VIPRankType rank = Corvel::VIP::Extension::ToVIPRankType(
      Data::Manager_Client_Info::Instance().Info_User_Vip().Tier);
  _TierText.SetText(
      vip_benefit_views_detail::Localized(Corvel::VIP::Extension::GetNameLocalizeKey(rank)));
  if (UseNameFont)
    Corvel::VIP::VIPSetting::Get().ApplyTextFont(vip_benefit_views_detail::LabelOf(_TierText), rank,
                                                 variant);
}

void Popup_UIVIP_Unlock::RemapReferences(const eng::ObjectRemap& remap) {
  _TierText.Remap(remap);
}

}  // namespace Corvel::UI::Popup::VIP
