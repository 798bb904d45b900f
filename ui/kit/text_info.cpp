/*
 * Builds the option records that tell a rich currency text what to write around and between its
 * amounts. The fuller builder runs the single-amount one first and then fills in the plus text and
 * the horizontal count. Each call gives a new record, which the caller may still change through
 * the chained setters.
 */
#include "ui/kit/text_info.h"

namespace Corvel::UIKit {

std::shared_ptr<TextInfo> TextInfo::CreateSingle(
    std::string amountKey, bool useIcon, TextNumericTagInfo spacing, bool useFontMaterial,
    bool useNaturalAmount, std::string fontForCheckMaterial, bool ignoreCheckMaterial,
    std::string currencyLocalizeKey, std::string localizeKey) {
  auto info = std::make_shared<TextInfo>();
  info->_amountKey = std::move(amountKey);
  info->_useIcon = useIcon;
  info->_spacing = spacing;
  info->_useFontMaterial = useFontMaterial;
  info->_useNaturalAmount = useNaturalAmount;
  info->_fontForCheckMaterial = std::move(fontForCheckMaterial);
  // Written in every case because the defaults differ: the parameter is true when left out, while
  // the member starts as false.
  info->_ignoreCheckMaterial = ignoreCheckMaterial;
  info->_currencyLocalizeKey = std::move(currencyLocalizeKey);
  info->_localizeKey = std::move(localizeKey);
  return info;
}

std::shared_ptr<TextInfo> TextInfo::Create(std::string amountKey, bool useIcon,
                                           TextNumericTagInfo spacing, std::string plusText,
                                           int maxHorizontalCount, bool useFontMaterial,
                                           bool useNaturalAmount, std::string fontForCheckMaterial,
                                           bool ignoreCheckMaterial,
                                           std::string currencyLocalizeKey,
                                           std::string localizeKey) {
  auto info = CreateSingle(std::move(amountKey), useIcon, spacing, useFontMaterial,
                           useNaturalAmount, std::move(fontForCheckMaterial), ignoreCheckMaterial,
                           std::move(currencyLocalizeKey), std::move(localizeKey));
  // CreateSingle leaves these two fields at their member defaults, " + " and 0.
  info->_plusText = std::move(plusText);
  info->_maxHorizontalCount = maxHorizontalCount;
  return info;
}

}  // namespace Corvel::UIKit
