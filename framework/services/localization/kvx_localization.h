// The localization service: one translation table per language (the built-in data asset
// named by the language code), the language chosen once at start-up from the stored choice
// ("LANG", a mode: "SYSTEM" follows the device language) or the device, the English table
// kept for fall-backs, and the culture-dependent formatting screens share.
//
// Start-up runs when the service is first used: the formatting culture of the process
// becomes the invariant one, English is loaded, then the stored choice (or English when
// localization is switched off) is loaded. The language then stays for the process;
// SetLocalizationSupported stores a choice for the next start. rt::StaticReset returns the
// service to "not started" (a new start). Main thread only.
//
// Framework core reads currentCulture and currentLoadedLanguage through its services port.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform_types.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/nullable.h"
#include "framework/core/kvx_event.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/localization_language_asset.h"

namespace KVX::Localization {

class LocString;

class KVXLocalization {
 public:
  KVXLocalization() = delete;

  static constexpr std::string_view LANGUAGE_SAVE_KEY = "LANG";
  static constexpr std::string_view SUPPORTS_LOCALIZATION_KEY = "SupportsLocalization";
  static constexpr std::string_view SYSTEM_LANGUAGE_CODE = "SYSTEM";
  static constexpr std::string_view ENGLISH_LANGUAGE_CODE = "EN";
  static constexpr std::string_view GERMAN_LANGUAGE_CODE = "DE";
  static constexpr std::string_view SPANISH_LANGUAGE_CODE = "ES";
  static constexpr std::string_view FRENCH_LANGUAGE_CODE = "FR";
  static constexpr std::string_view ITALIAN_LANGUAGE_CODE = "IT";
  static constexpr std::string_view PORTUGUESE_LANGUAGE_CODE = "PT-BR";
  static constexpr std::string_view RUSSIAN_LANGUAGE_CODE = "RU";
  static constexpr std::string_view KOREAN_LANGUAGE_CODE = "KO";
  static constexpr std::string_view JAPANESE_LANGUAGE_CODE = "JA";
  static constexpr std::string_view CHINESE_SIMPLIFIED_LANGUAGE_CODE = "ZH-HANS";
  static constexpr std::string_view CHINESE_TRADITIONAL_LANGUAGE_CODE = "ZH-HANT";
  static constexpr std::string_view DEBUG_LONGEST_CODE = "LONGEST";
  static constexpr std::string_view DEBUG_GIBBERISH_CODE = "GIBBERISH";
  static constexpr std::string_view _keyNotFoundWrapper = "$$$";

  // The culture of numbers, dates and title case (the process's current culture until a
  // language is loaded). SetCurrentCulture replaces it (nullptr: back to the process's).
  static std::shared_ptr<const rt::Culture> currentCulture();
  static void SetCurrentCulture(std::shared_ptr<const rt::Culture> culture);
  // The code of the table in use ("EN" when English stood in); "" before start-up.
  static const rt::NStr& currentLoadedLanguage();
  static void SetCurrentLoadedLanguage(rt::NStr languageCode);
  // "SYSTEM" or a language code: the mode last chosen.
  static const std::string& currentLanguageMode();
  // Whether the last load fell back to English because the table was missing.
  static bool englishFallbackWasLoaded();
  static std::shared_ptr<const LocalizationLanguageAsset> englishStrings();
  static std::shared_ptr<const LocalizationLanguageAsset> currentLanguageStrings();

  // Raised before and after a language change.
  static KVXEvent<>& LanguageWillChange();
  static KVXEvent<>& LanguageChanged();

  // Chooses a mode or language. A code that is not one of GetSupportedLanguageCodes() is
  // taken as "SYSTEM" (the stored choice names an asset).
  static void SetLanguage(const std::string& languageCode);
  static void SetLanguage(eng::SystemLanguage language);
  static std::string ConvertSystemLanguage(eng::SystemLanguage language);

  // The stored int "SupportsLocalization" (default 1) is 1.
  static bool IsLocalizationSupported();
  // Stores the choice and "LANG" ("SYSTEM" or "EN"), for the next start.
  static void SetLocalizationSupported(bool argIsSupported);
  static bool IsLanguageEnglish();
  static const std::vector<std::string>& GetSupportedLanguageStrings();
  static const std::vector<std::string>& GetSupportedLanguageCodes();

  // The table of a code, English when it is missing (the fall-back flag set when asked);
  // null when English is missing too.
  static std::shared_ptr<const LocalizationLanguageAsset> LoadLocalizationAsset(
      const std::string& languageCode, bool setFallbackFlag);

  static std::string GetTranslatedValue(LocKey argLocKey);
  // The English text; the missing-key marker "$$$_<name>_$$$" when English has none.
  static std::string GetEnglishString(LocKey kvxKey);
  static std::string GetFallbackStringForEnvironment(LocKey key) { return GetEnglishString(key); }
  static std::string GetBadStringForEnvironment(const std::string&) { return std::string(); }
  static LocString GetLocString(LocKey key);

  // Months 1 to 12; others throw rt::ArgumentException.
  static LocKey GetMonthLocKey(int month);
  static LocKey GetMonthAbbrevLocKey(int month);
  static std::string GetMonthName(int month, bool titleCase);
  static std::string GetMonthAbbreviation(int month);
  // 0 to 20 as translated words; other numbers in digits.
  static std::string GetWrittenOutFormForInt(int argNumber, bool argToLowerCase);

  // Clock strings. The builder forms write digits from shared strings, creating none.
  static std::string ToTimeString(int argSeconds);
  static void ToTimeString(int argSeconds, std::string& argSb);
  static void AppendTimeStringHours(int argSeconds, std::string& argSb);
  static void NonAllocNumberString(int number, std::string& argSb);
  static const std::string& GetStringForDigit(int argNumber);

  // value is a fraction: 0.5 with precision 0 is "50%" (the culture's sign, no space).
  static std::string ToPercent(float value, int decimalPointPrecision);
  // "M/d/yy" for en-US, else the culture's short date.
  static std::string FormatDateToMoreFriendlyDisplay(const rt::DateTime& argDate);

  static void LoadFallbackFont(const LocalizationLanguageAsset&) {}
  static void UnloadFallbackFonts() {}
};

}  // namespace KVX::Localization
