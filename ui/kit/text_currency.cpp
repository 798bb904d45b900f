/*
 * Builds one rich text from a run of amounts. Init empties the text, each Append adds a separator
 * and one amount, and Apply wraps the whole; the Create overloads run these three in that order.
 * Append calls the virtual ProcessText for the amount itself, which is where the bonus variant
 * adds its icon. Default infos and the icon sheet are shared by all instances through one static
 * store that is refilled on demand.
 */
#include "ui/kit/text_currency.h"

#include <utility>

#include "appcore/services/manager_localize.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_format.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/text_assets.h"
#include "foundation/util/extension_format.h"
#include "ui/kit/currency_amount_settings.h"
#include "ui/kit/settings_currency_amount.h"

namespace Corvel::UIKit {

namespace text_currency {

// Values shared by every text. A null member means not made or not found yet.
struct Shared_ {
  std::shared_ptr<TextInfo> defaultTextInfo;
  std::shared_ptr<Info_Text_Tag> defaultTagInfo;
  std::shared_ptr<eng::SpriteAsset> spriteAsset;
};

// The defaults are made on demand at each call and not in the static initialiser, because a static
// reset empties the store and the next call has to fill it again. The reset assigns in place, so
// the store itself stays where it is.
Shared_& Get() {
  static Shared_ values;
  // As a function-local static this registers the reset once, on the first call.
  static const bool registered = rt::StaticReset::Register([] { values = Shared_(); });
  (void)registered;
  if (!values.defaultTextInfo) {
    values.defaultTextInfo = TextInfo::Create("Common1", true, TextNumericTagInfo(0, false), " + ",
                                              0, true, false, "", true, "", "");
  }
  if (!values.defaultTagInfo) values.defaultTagInfo = Info_Text_Tag::Create();
  return values;
}

// Asked before each use of Instance(), so that texts can still be built, without localised
// formats, when there is no localisation service.
bool HasLocalize() {
  return Manager_Localize::IsValidInstance();
}

}  // namespace text_currency

// Nulls are replaced here, so the rest of the class can use _textInfo without a check. The
// defaults are shared objects, not copies.
Text_Currency::Text_Currency(std::shared_ptr<TextInfo> textInfo,
                             std::shared_ptr<Info_Text_Tag> textTagInfo,
                             std::shared_ptr<Info_Text_Tag> iconTagInfo)
    : _textInfo(textInfo ? std::move(textInfo) : DefaultTextInfo()),
      _textTagInfo(textTagInfo ? std::move(textTagInfo) : DefaultTagInfo()),
      _iconTagInfo(iconTagInfo ? std::move(iconTagInfo) : DefaultTagInfo()) {}

std::shared_ptr<TextInfo> Text_Currency::DefaultTextInfo() {
  return text_currency::Get().defaultTextInfo;
}
std::shared_ptr<Info_Text_Tag> Text_Currency::DefaultTagInfo() {
  return text_currency::Get().defaultTagInfo;
}

std::shared_ptr<eng::SpriteAsset> Text_Currency::SpriteAsset() {
  // A reference into the store, so that the assignment below is kept. If there are no settings or
  // no sheet yet, it stays null and the next call tries again.
  auto& cached = text_currency::Get().spriteAsset;
  if (!cached) {
    if (const auto settings = CurrencyAmountSettings::Get())
      cached = settings->GetIconSpriteAsset();
  }
  return cached;
}

std::string Text_Currency::Create(const Shared::ItemTypeValue* itemTypeValue,
                                  std::shared_ptr<TextInfo> textInfo,
                                  std::shared_ptr<Info_Text_Tag> textTagInfo,
                                  std::shared_ptr<Info_Text_Tag> iconTagInfo) {
  // The temporary is a plain Text_Currency, so the static overloads never write the bonus icon;
  // that needs an instance of the bonus class.
  return Text_Currency(std::move(textInfo), std::move(textTagInfo), std::move(iconTagInfo))
      .Create(itemTypeValue);
}

std::string Text_Currency::Create(const std::vector<Shared::ItemTypeValue>& itemTypeValues,
                                  std::shared_ptr<TextInfo> textInfo,
                                  std::shared_ptr<Info_Text_Tag> textTagInfo,
                                  std::shared_ptr<Info_Text_Tag> iconTagInfo) {
  return Text_Currency(std::move(textInfo), std::move(textTagInfo), std::move(iconTagInfo))
      .Create(itemTypeValues);
}

std::string Text_Currency::Create(Shared::REWARD_TYPE type, const rt::Decimal& value,
                                  std::shared_ptr<TextInfo> textInfo,
                                  std::shared_ptr<Info_Text_Tag> textTagInfo,
                                  std::shared_ptr<Info_Text_Tag> iconTagInfo) {
  return Text_Currency(std::move(textInfo), std::move(textTagInfo), std::move(iconTagInfo))
      .Create(type, value);
}

std::string Text_Currency::Create(const Shared::ItemTypeValue* itemTypeValue) {
  Init();
  Append(itemTypeValue);
  return Apply();
}

// An empty list still goes through Apply, so a whole-text format, if there is one, is applied to
// an empty text.
std::string Text_Currency::Create(const std::vector<Shared::ItemTypeValue>& itemTypeValues) {
  Init();
  for (const Shared::ItemTypeValue& value : itemTypeValues) Append(&value);
  return Apply();
}

std::string Text_Currency::Create(Shared::REWARD_TYPE type, const rt::Decimal& value) {
  Init();
  Append(type, value);
  return Apply();
}

// The count must be reset with the text, or the first new amount would start with a separator.
Text_Currency& Text_Currency::Init() {
  _builder.clear();
  _processedCount = 0;
  return *this;
}

Text_Currency& Text_Currency::Append(const Shared::ItemTypeValue* itemTypeValue) {
  // A null amount leaves the count alone, so it adds no stray separator and does not use up a
  // place on the line.
  if (itemTypeValue) Append(itemTypeValue->type, itemTypeValue->value);
  return *this;
}

Text_Currency& Text_Currency::Append(Shared::REWARD_TYPE type, const rt::Decimal& value) {
  if (_processedCount > 0) {
    int perLine = _textInfo->MaxHorizontalCount();
    // With two per line and " + " as separator, three amounts give "A + B", a line break, then " +
    // C": the count is 2 when C arrives, and 2 % 2 is 0. A limit below 1 means no breaks, and
    // testing it first also avoids a division by zero.
    if (perLine < 1 || _processedCount % perLine != 0) {
      _builder += _textInfo->PlusText();
    } else {
      _builder += "\n";
      _builder += _textInfo->PlusText();
    }
  }
  // The amount is built in its own buffer so that the localised format wraps only this amount,
  // without the separator or the earlier ones.
  _currencyBuilder.clear();
  ProcessText(_currencyBuilder, type, value);
  if (_textInfo->CurrencyLocalizeKey().empty() || !text_currency::HasLocalize()) {
    _builder += _currencyBuilder;
  } else {
    _builder += Manager_Localize::Instance().GetStringFormat(_textInfo->CurrencyLocalizeKey(),
                                                             _currencyBuilder);
  }
  ++_processedCount;
  return *this;
}

// Does not change the text, so it can be called between appends to see the result so far.
std::string Text_Currency::Apply() const {
  if (_textInfo->LocalizeKey().empty() || !text_currency::HasLocalize()) return _builder;
  return Manager_Localize::Instance().GetStringFormat(_textInfo->LocalizeKey(), _builder);
}

std::string Text_Currency::TagNumber(float size) {
  return rt::ToString(size, "", rt::Culture::Invariant());
}

// A size of 0 means no tag. A relative offset of 0.5 with a relative size of 80 gives
// "<voffset=0.5em><size=80%>". AppendEndTags must test the same conditions, or a tag would be left
// open or closed twice.
void Text_Currency::AppendBeginTags(std::string& sb, const Info_Text_Tag* tag) {
  if (!tag) return;
  if (tag->VerticalOffset.Size() != 0.0f) {
    sb += rt::Format(rt::Culture::Invariant(),
                     tag->VerticalOffset.IsRelative() ? TAG_VOFFSET_BEGIN_REL_FORMAT
                                                      : TAG_VOFFSET_BEGIN_ABS_FORMAT,
                     TagNumber(tag->VerticalOffset.Size()));
  }
  if (tag->FontSize.Size() != 0.0f) {
    sb += rt::Format(
        rt::Culture::Invariant(),
        tag->FontSize.IsRelative() ? TAG_SIZE_BEGIN_REL_FORMAT : TAG_SIZE_BEGIN_ABS_FORMAT,
        TagNumber(tag->FontSize.Size()));
  }
}

void Text_Currency::AppendEndTags(std::string& sb, const Info_Text_Tag* tag) {
  if (!tag) return;
  // Closed in reverse order of opening: the size first, then the offset around it.
  if (tag->FontSize.Size() != 0.0f) sb += TAG_SIZE_END;
  if (tag->VerticalOffset.Size() != 0.0f) sb += TAG_VOFFSET_END;
}

// Writes the tag even for a size of 0; the callers test for that first.
void Text_Currency::AppendSpace(std::string& sb, const TextNumericTagInfo& spacing) {
  sb += rt::Format(rt::Culture::Invariant(),
                   spacing.IsRelative() ? TAG_SPACE_REL_FORMAT : TAG_SPACE_ABS_FORMAT,
                   TagNumber(spacing.Size()));
}

// Writes icon, space and amount in that order. Without settings, or without an entry for this
// type, the icon and the material are left out but the amount is still written.
void Text_Currency::ProcessText(std::string& sb, Shared::REWARD_TYPE type,
                                const rt::Decimal& value) {
  const auto settings = CurrencyAmountSettings::Get();
  const Settings_Currency_Amount::Setting* setting =
      settings ? settings->GetSetting(_textInfo->AmountKey(), type) : nullptr;

  const std::shared_ptr<eng::SpriteAsset> sheet =
      setting && _textInfo->UseIcon() ? SpriteAsset() : nullptr;
  // The sprite must be in the sheet, not just named in the settings. Its tags are inside the
  // condition too, so a missing icon leaves no empty tag pair.
  if (setting && _textInfo->UseIcon() && !setting->IconSpriteName().empty() && sheet &&
      sheet->HasSprite(setting->IconSpriteName())) {
    AppendBeginTags(sb, _iconTagInfo.get());
    sb += rt::Format(rt::Culture::Invariant(), TAG_SPRITE_FORMAT, DEFAULT_SPRITE_NAME,
                     setting->IconSpriteName());
    AppendEndTags(sb, _iconTagInfo.get());
  }
  // Does not depend on the icon: the space is written even when the icon was left out.
  if (_textInfo->Spacing().Size() != 0.0f) AppendSpace(sb, _textInfo->Spacing());

  AppendBeginTags(sb, _textTagInfo.get());
  std::string amount =
      Util::Extension::ToText_Currency(value, type, true, _textInfo->UseNaturalAmount());
  // Unless the check is ignored, the material is used only when the text info's font is the font
  // the setting names, with none of the names empty.
  bool useMaterial = setting && _textInfo->UseFontMaterial() &&
                     (_textInfo->IgnoreCheckMaterial() ||
                      (!setting->FontMaterialName().empty() && !setting->FontName().empty() &&
                       !_textInfo->FontForCheckMaterial().empty() &&
                       _textInfo->FontForCheckMaterial() == setting->FontName()));
  if (useMaterial) {
    sb += rt::Format(rt::Culture::Invariant(), TAG_MATERIAL_FORMAT, setting->FontMaterialName(),
                     amount);
  } else {
    sb += amount;
  }
  AppendEndTags(sb, _textTagInfo.get());
}

// Only the bonus tags and spacing are kept here; a null bonus tag info takes the shared default,
// as in the base class.
Cash_Currency_Text_With_Bonus::Cash_Currency_Text_With_Bonus(
    std::shared_ptr<TextInfo> textInfo, std::shared_ptr<Info_Text_Tag> textTagInfo,
    std::shared_ptr<Info_Text_Tag> iconTagInfo, std::shared_ptr<Info_Text_Tag> bonusCashTagInfo,
    TextNumericTagInfo spacing)
    : Text_Currency(std::move(textInfo), std::move(textTagInfo), std::move(iconTagInfo)),
      _bonusCashTagInfo(bonusCashTagInfo ? std::move(bonusCashTagInfo) : DefaultTagInfo()),
      _bonusCashSpacing(spacing) {}

void Cash_Currency_Text_With_Bonus::ProcessText(std::string& sb, Shared::REWARD_TYPE type,
                                                const rt::Decimal& value) {
  // The base part comes first, so the bonus icon follows the finished amount with its tags closed.
  // Both end up inside the per-amount localised format, since Append wraps all that this method
  // writes.
  Text_Currency::ProcessText(sb, type, value);
  if (type != Shared::REWARD_TYPE::CASH) return;
  // With a relative spacing of 0.3, a cash amount is followed by "<space=0.3em>" and then the
  // bonus sprite inside its own tags.
  if (_bonusCashSpacing.Size() != 0.0f) AppendSpace(sb, _bonusCashSpacing);
  AppendBeginTags(sb, _bonusCashTagInfo.get());
  sb += TAG_BONUSCASH;
  AppendEndTags(sb, _bonusCashTagInfo.get());
}

}  // namespace Corvel::UIKit
