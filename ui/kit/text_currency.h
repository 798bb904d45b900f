// Rich currency texts: each amount after its currency's icon from the shared icon sheet, in
// the currency's font material, with a separator between amounts, line breaks after a number
// of amounts, and optional localised formats around each amount and around the whole. The
// icons, fonts and materials come from the currency display settings (currency_amount_settings.h)
// under the text info's amount key. Sizes in tags are written with the invariant culture, so
// the tags read the same in every language.
//
//   Text_Currency::Create(nullptr, nullptr, nullptr, {{GEM, 1500}, {CASH, 2}})
//     // <sprite="Noneatlas_Icon_Sprite_Asset" name=gem><material=GemMat>1.50K</material> + ...
//
// The bonus variant writes the bonus-cash icon after every cash amount.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/decimal.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/text_info.h"

namespace eng {
class SpriteAsset;
}  // namespace eng

namespace Corvel::UIKit {

class Text_Currency {
 public:
  static constexpr const char* TAG_MATERIAL_FORMAT = "<material={0}>{1}</material>";
  static constexpr const char* TAG_SPRITE_FORMAT = "<sprite=\"{0}\" name={1}>";
  static constexpr const char* TAG_SIZE_BEGIN_ABS_FORMAT = "<size={0}>";
  static constexpr const char* TAG_SIZE_BEGIN_REL_FORMAT = "<size={0}%>";
  static constexpr const char* TAG_SIZE_END = "</size>";
  static constexpr const char* TAG_VOFFSET_BEGIN_ABS_FORMAT = "<voffset={0}>";
  static constexpr const char* TAG_VOFFSET_BEGIN_REL_FORMAT = "<voffset={0}em>";
  static constexpr const char* TAG_VOFFSET_END = "</voffset>";
  static constexpr const char* TAG_SPACE_ABS_FORMAT = "<space={0}>";
  static constexpr const char* TAG_SPACE_REL_FORMAT = "<space={0}em>";
  static constexpr const char* DEFAULT_SPRITE_NAME = "Noneatlas_Icon_Sprite_Asset";

  // Null infos take the defaults: TextInfo::Create() and tags that write nothing.
  Text_Currency(std::shared_ptr<TextInfo> textInfo = nullptr,
                std::shared_ptr<Info_Text_Tag> textTagInfo = nullptr,
                std::shared_ptr<Info_Text_Tag> iconTagInfo = nullptr);
  virtual ~Text_Currency() = default;

  static std::string SpriteAssetName() { return DEFAULT_SPRITE_NAME; }
  // The icon sheet of the display settings, cached once found.
  static std::shared_ptr<eng::SpriteAsset> SpriteAsset();
  static std::shared_ptr<TextInfo> DefaultTextInfo();
  static std::shared_ptr<Info_Text_Tag> DefaultTagInfo();

  static std::string Create(const Shared::ItemTypeValue* itemTypeValue,
                            std::shared_ptr<TextInfo> textInfo,
                            std::shared_ptr<Info_Text_Tag> textTagInfo,
                            std::shared_ptr<Info_Text_Tag> iconTagInfo);
  static std::string Create(const std::vector<Shared::ItemTypeValue>& itemTypeValues,
                            std::shared_ptr<TextInfo> textInfo,
                            std::shared_ptr<Info_Text_Tag> textTagInfo,
                            std::shared_ptr<Info_Text_Tag> iconTagInfo);
  static std::string Create(Shared::REWARD_TYPE type, const rt::Decimal& value,
                            std::shared_ptr<TextInfo> textInfo,
                            std::shared_ptr<Info_Text_Tag> textTagInfo,
                            std::shared_ptr<Info_Text_Tag> iconTagInfo);

  // Init, the amounts (a null one skipped), Apply.
  std::string Create(const Shared::ItemTypeValue* itemTypeValue);
  std::string Create(const std::vector<Shared::ItemTypeValue>& itemTypeValues);
  std::string Create(Shared::REWARD_TYPE type, const rt::Decimal& value);

  // Empties the text.
  virtual Text_Currency& Init();
  Text_Currency& Append(const Shared::ItemTypeValue* itemTypeValue);
  Text_Currency& Append(Shared::REWARD_TYPE type, const rt::Decimal& value);
  // The text so far, inside the localised whole-text format when there is one.
  std::string Apply() const;

  const std::shared_ptr<TextInfo>& GetTextInfo() const { return _textInfo; }
  const std::shared_ptr<Info_Text_Tag>& GetInfo_Text_Tag() const { return _textTagInfo; }
  const std::shared_ptr<Info_Text_Tag>& IconTagInfo() const { return _iconTagInfo; }
  const std::string& Builder() const { return _builder; }
  const std::string& CurrencyBuilder() const { return _currencyBuilder; }

  // The tags of a tag info (nothing for null): an offset around a size, properly nested.
  static void AppendBeginTags(std::string& sb, const Info_Text_Tag* tag);
  static void AppendEndTags(std::string& sb, const Info_Text_Tag* tag);
  static void AppendSpace(std::string& sb, const TextNumericTagInfo& spacing);
  // A size as the tags write it: the shortest text that reads back as the same float, with
  // a point whatever the culture.
  static std::string TagNumber(float size);

 protected:
  // One amount with its icon, space and tags.
  virtual void ProcessText(std::string& sb, Shared::REWARD_TYPE type, const rt::Decimal& value);

 private:
  std::shared_ptr<TextInfo> _textInfo;
  std::shared_ptr<Info_Text_Tag> _textTagInfo;
  std::shared_ptr<Info_Text_Tag> _iconTagInfo;
  std::string _builder;
  std::string _currencyBuilder;
  int _processedCount = 0;
};

class Cash_Currency_Text_With_Bonus : public Text_Currency {
 public:
  static constexpr const char* TAG_BONUSCASH = "<sprite name=Cash_Common_Icon_Bonus>";

  Cash_Currency_Text_With_Bonus(std::shared_ptr<TextInfo> textInfo,
                                std::shared_ptr<Info_Text_Tag> textTagInfo,
                                std::shared_ptr<Info_Text_Tag> iconTagInfo,
                                std::shared_ptr<Info_Text_Tag> bonusCashTagInfo,
                                TextNumericTagInfo spacing);

  const std::shared_ptr<Info_Text_Tag>& BonusCashTagInfo() const { return _bonusCashTagInfo; }
  const TextNumericTagInfo& BonusCashSpacing() const { return _bonusCashSpacing; }

 protected:
  void ProcessText(std::string& sb, Shared::REWARD_TYPE type, const rt::Decimal& value) override;

 private:
  std::shared_ptr<Info_Text_Tag> _bonusCashTagInfo;
  TextNumericTagInfo _bonusCashSpacing;
};

}  // namespace Corvel::UIKit
