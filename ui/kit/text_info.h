// The option records of the rich currency texts (text_currency.h): what a text writes around
// and between its amounts, and the size and offset tags around an icon or an amount.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Corvel::UIKit {

// A size in a tag: relative is a percentage for font sizes and a multiple of the font's em
// for offsets and spaces; 0 writes no tag.
class TextNumericTagInfo {
 public:
  TextNumericTagInfo() = default;
  TextNumericTagInfo(float size, bool isRelative) : _size(size), _isRelative(isRelative) {}
  float Size() const { return _size; }
  bool IsRelative() const { return _isRelative; }

  float _size = 0.0f;
  bool _isRelative = false;
};

class TextInfo {
 public:
  static constexpr const char* DEFAULT_KEY = "Common1";
  static constexpr const char* DEFAULT_PLUS_TEXT = " + ";

  // A record as an object template holds it: the defaults, with the material's font check on.
  TextInfo() = default;

  // The builders ignore the material's font check unless told otherwise.
  static std::shared_ptr<TextInfo> Create(
      std::string amountKey = DEFAULT_KEY, bool useIcon = true, TextNumericTagInfo spacing = {},
      std::string plusText = DEFAULT_PLUS_TEXT, int maxHorizontalCount = 0,
      bool useFontMaterial = true, bool useNaturalAmount = false,
      std::string fontForCheckMaterial = {}, bool ignoreCheckMaterial = true,
      std::string currencyLocalizeKey = {}, std::string localizeKey = {});
  static std::shared_ptr<TextInfo> CreateSingle(
      std::string amountKey = DEFAULT_KEY, bool useIcon = true, TextNumericTagInfo spacing = {},
      bool useFontMaterial = true, bool useNaturalAmount = false,
      std::string fontForCheckMaterial = {}, bool ignoreCheckMaterial = true,
      std::string currencyLocalizeKey = {}, std::string localizeKey = {});

  const std::string& AmountKey() const { return _amountKey; }
  bool UseIcon() const { return _useIcon; }
  const TextNumericTagInfo& Spacing() const { return _spacing; }
  const std::string& PlusText() const { return _plusText; }
  int MaxHorizontalCount() const { return _maxHorizontalCount; }
  bool UseFontMaterial() const { return _useFontMaterial; }
  bool UseNaturalAmount() const { return _useNaturalAmount; }
  const std::string& CurrencyLocalizeKey() const { return _currencyLocalizeKey; }
  const std::string& LocalizeKey() const { return _localizeKey; }
  // The name of the font whose name must match the setting's font before the material is
  // used; empty for none.
  const std::string& FontForCheckMaterial() const { return _fontForCheckMaterial; }
  bool IgnoreCheckMaterial() const { return _ignoreCheckMaterial; }

  TextInfo& SetAmountKey(std::string value) { return Chain(_amountKey, std::move(value)); }
  TextInfo& SetUseIcon(bool value) { return Chain(_useIcon, value); }
  TextInfo& SetSpacing(TextNumericTagInfo value) { return Chain(_spacing, value); }
  TextInfo& SetPlusText(std::string value) { return Chain(_plusText, std::move(value)); }
  TextInfo& SetMaxHorizontalCount(int value) { return Chain(_maxHorizontalCount, value); }
  TextInfo& SetUseFontMaterial(bool value) { return Chain(_useFontMaterial, value); }
  TextInfo& SetUseNaturalAmount(bool value) { return Chain(_useNaturalAmount, value); }
  TextInfo& SetFontForCheckMaterial(std::string value) {
    return Chain(_fontForCheckMaterial, std::move(value));
  }
  TextInfo& SetIgnoreCheckMaterial(bool value) { return Chain(_ignoreCheckMaterial, value); }
  TextInfo& SetCurrencyLocalizeKey(std::string value) {
    return Chain(_currencyLocalizeKey, std::move(value));
  }
  TextInfo& SetLocalizeKey(std::string value) { return Chain(_localizeKey, std::move(value)); }

  std::string _amountKey = DEFAULT_KEY;
  bool _useIcon = true;
  TextNumericTagInfo _spacing;
  std::string _plusText = DEFAULT_PLUS_TEXT;
  int _maxHorizontalCount = 0;
  bool _useFontMaterial = true;
  bool _useNaturalAmount = false;
  std::string _currencyLocalizeKey;
  std::string _localizeKey;
  std::string _fontForCheckMaterial;
  bool _ignoreCheckMaterial = false;

 private:
  template <class T, class V>
  TextInfo& Chain(T& field, V&& value) {
    field = std::forward<V>(value);
    return *this;
  }
};

// The tags around an icon or an amount: a vertical offset outside a font size.
class Info_Text_Tag {
 public:
  TextNumericTagInfo FontSize;
  TextNumericTagInfo VerticalOffset;

  // No tags.
  static std::shared_ptr<Info_Text_Tag> Create() {
    return std::shared_ptr<Info_Text_Tag>(new Info_Text_Tag());
  }
  static std::shared_ptr<Info_Text_Tag> Create(TextNumericTagInfo fontSizeTag,
                                               TextNumericTagInfo verticalOffsetTag) {
    auto tag = Create();
    tag->FontSize = fontSizeTag;
    tag->VerticalOffset = verticalOffsetTag;
    return tag;
  }
  static std::shared_ptr<Info_Text_Tag> Create(float fontSize, bool isFontSizeRelative = true,
                                               float verticalOffset = 0.0f,
                                               bool isVerticalOffsetRelative = true) {
    return Create(TextNumericTagInfo(fontSize, isFontSizeRelative),
                  TextNumericTagInfo(verticalOffset, isVerticalOffsetRelative));
  }

 private:
  Info_Text_Tag() = default;
};

}  // namespace Corvel::UIKit
