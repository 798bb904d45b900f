// The common part of every ranked result row: the rank badge and number, the tie mark, the
// prize ribbon, the winner effect with its shine, and the prize amount shown by kind (gems
// win over cash). Optional parts a template leaves out are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "foundation/ui/infinity_scroll_view.h"

namespace eng {
class Image;
class Label;
class LayoutRect;
class SceneObject;
class ShineEffect;
}  // namespace eng

namespace Corvel::UI::Results {

enum class PrizeType : int32_t { None = 0, Gem = 1, Cash = 2 };

// One prize display per prize kind.
struct Info_UI_Result_Prize {
  Results::PrizeType PrizeType = Results::PrizeType::None;
  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<eng::Label> PrizeGem;   // may be absent
  eng::ObjPtr<eng::Label> PrizeCash;  // may be absent

  void SetVisible(bool visible) const;
  // The short gem amount when gem > 0, the cash amount with the currency symbol when cash > 0.
  void SetPrizeText(int32_t gem, const rt::Decimal& cash) const;
};

// The entry fee of a results row: gem and cash amounts with their icons and a plus between.
struct Info_UI_Result_Entry_Fee {
  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::Label> EntryFeeGem, EntryFeeCash;
  eng::ObjPtr<eng::SceneObject> EntryFeeGemIcon, EntryFeeCashIcon, EntryFeePlusIcon;

  void SetEntryFeeText(int32_t gem, const rt::Decimal& cash) const;
  void SetGemText(int32_t gem) const;
  void SetCashText(const rt::Decimal& cash) const;
};

class Component_UI_Base_Result : public InfinityCell {
 public:
  eng::ObjPtr<eng::SceneObject> RankingPrizeRibbon;
  eng::ObjPtr<eng::Image> RankingBadgeImage;
  eng::ObjPtr<eng::Label> RankingText;
  eng::ObjPtr<eng::SceneObject> TieRoot;
  eng::ObjPtr<eng::SceneObject> PlayerBgFxRoot;
  eng::ObjPtr<eng::SceneObject> WinnerIconFx;
  eng::ObjPtr<eng::ShineEffect> WinnerIconShiny;
  eng::ObjPtr<eng::SceneObject> PrizeRoot;  // may be absent
  std::vector<Info_UI_Result_Prize> ResultPrizeInfos;

  bool IsMe() const { return _isMe; }
  void SetIsMe(bool isMe) { _isMe = isMe; }

  virtual void SetRankingInfo(const rt::Box& /*info*/) {}
  virtual void SetRankingBadge(int32_t ranking, bool showBaseRankingBadgeOnly);

  void SetPrize(int32_t gem, const rt::Decimal& cash);
  static PrizeType GetPrizeType(int32_t gem, const rt::Decimal& cash);
  void SetTie(bool isTie);
  void SetRankingPrizeRibbon(bool visible);
  static std::string GetRankingBadgeSpriteName(int32_t ranking, bool showBaseRankingBadgeOnly);
  void SetWinnerFx(bool showWinnerFx);
  float GetRectTransformHeight();

 private:
  bool _isMe = false;
};

}  // namespace Corvel::UI::Results
