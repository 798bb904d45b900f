/*
 * Writes prize, entry fee, rank and winner state into the widgets of a result row, testing each
 * widget pointer before use. SetPrize reduces the two amounts to one kind through GetPrizeType,
 * then shows the matching entries of ResultPrizeInfos and hides the others. The entry fee works
 * differently and can show gems and cash side by side. Nothing here remembers earlier values, so a
 * reused row shows old state until the matching setter runs again.
 */
#include "tournaments/results/component_ui_base_result.h"

#include "engine/core/scene_object.h"
#include "engine/fx/shine_effect.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_image.h"

namespace Corvel::UI::Results {

namespace base_result {

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// When shown is false the label's object is switched off and its old text stays in place.
void ShowText(const eng::ObjPtr<eng::Label>& label, bool shown, const std::string& text) {
  if (!label) return;
  label->GetSceneObject()->SetActive(shown);
  if (shown) label->SetText(text);
}

}  // namespace base_result

void Info_UI_Result_Prize::SetVisible(bool visible) const {
  base_result::SetActive(Root, visible);
}

// The two checks are independent: with 10 gems and 5 cash, both labels are written if both exist.
// An amount of zero or less leaves its label's text unchanged.
void Info_UI_Result_Prize::SetPrizeText(int32_t gem, const rt::Decimal& cash) const {
  if (gem > 0 && PrizeGem) PrizeGem->SetText(Util::Extension::ToGemTextShort(gem));
  if (cash > rt::Decimal::Zero && PrizeCash)
    PrizeCash->SetText(Util::Extension::ToCashText(cash, true));
}

void Info_UI_Result_Entry_Fee::SetEntryFeeText(int32_t gem, const rt::Decimal& cash) const {
  SetGemText(gem);
  SetCashText(cash);
  // The plus needs both amounts: 5 gems with zero cash hides it, 5 gems with 2 cash shows it.
  base_result::SetActive(EntryFeePlusIcon, gem >= 1 && cash > rt::Decimal::Zero);
  // Runs last so that the layout is computed from the final texts and icons.
  if (Root) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(Root.Get());
}

void Info_UI_Result_Entry_Fee::SetGemText(int32_t gem) const {
  base_result::SetActive(EntryFeeGemIcon, gem > 0);
  base_result::ShowText(EntryFeeGem, gem > 0, Util::Extension::ToGemTextShort(gem));
}

void Info_UI_Result_Entry_Fee::SetCashText(const rt::Decimal& cash) const {
  const bool shown = cash > rt::Decimal::Zero;
  base_result::SetActive(EntryFeeCashIcon, shown);
  base_result::ShowText(EntryFeeCash, shown,
                        shown ? Util::Extension::ToCashText(cash, true) : std::string());
}

PrizeType Component_UI_Base_Result::GetPrizeType(int32_t gem, const rt::Decimal& cash) {
  if (gem > 0) return PrizeType::Gem;
  if (cash > rt::Decimal::Zero) return PrizeType::Cash;
  return PrizeType::None;
}

void Component_UI_Base_Result::SetPrize(int32_t gem, const rt::Decimal& cash) {
  const PrizeType kind = GetPrizeType(gem, cash);
  if (PrizeRoot) {
    PrizeRoot->SetActive(kind != PrizeType::None);
    // With a PrizeRoot, hiding it is enough and the entries keep their state. Without one, the
    // loop runs with None and hides the gem and cash entries itself.
    if (kind == PrizeType::None) return;
  }
  for (const Info_UI_Result_Prize& prize : ResultPrizeInfos) {
    const bool match = prize.PrizeType == kind;
    prize.SetVisible(match);
    if (match) prize.SetPrizeText(gem, cash);
  }
}

void Component_UI_Base_Result::SetTie(bool isTie) {
  base_result::SetActive(TieRoot, isTie);
}

void Component_UI_Base_Result::SetRankingPrizeRibbon(bool visible) {
  base_result::SetActive(RankingPrizeRibbon, visible);
}

std::string Component_UI_Base_Result::GetRankingBadgeSpriteName(int32_t ranking,
                                                                bool /*showBaseRankingBadgeOnly*/) {
  // Rank 2 gives "Common_Ranking_Badge_2"; rank 4 and up, zero and negative ranks share badge 4.
  if (ranking >= 1 && ranking <= 3) return rt::Format("Common_Ranking_Badge_{0}", ranking);
  return "Common_Ranking_Badge_4";
}

void Component_UI_Base_Result::SetRankingBadge(int32_t ranking, bool showBaseRankingBadgeOnly) {
  if (RankingBadgeImage) {
    Util::Extension::SetSprite(RankingBadgeImage.Get(),
                               GetRankingBadgeSpriteName(ranking, showBaseRankingBadgeOnly));
  }
  if (RankingText) RankingText->SetText(ranking < 1 ? std::string("-") : std::to_string(ranking));
}

void Component_UI_Base_Result::SetWinnerFx(bool showWinnerFx) {
  if (WinnerIconShiny) {
    if (showWinnerFx) {
      WinnerIconShiny->Play();
    } else {
      WinnerIconShiny->Stop();
      // Resetting the factor after the stop leaves the shine at zero, whatever point it had
      // reached.
      WinnerIconShiny->SetEffectFactor(0.0f);
    }
  }
  base_result::SetActive(WinnerIconFx, showWinnerFx);
}

float Component_UI_Base_Result::GetRectTransformHeight() {
  eng::LayoutRect* rect = RectTrans();
  return rect ? rect->Size().y : 0.0f;
}

}  // namespace Corvel::UI::Results
