/*
 * Holds the localization state of the process in one lazily built object and serves text, month
 * names, clock strings, percentages and dates from it. The first call of Get runs Start, which
 * loads English and then hands the stored code to SetLanguage. SetLanguage swaps table, language
 * code and culture between two events and stores the chosen mode. A lookup tries the current
 * table, then English, then gives a marker built from the key's name. The state has no lock, and
 * references into it last only until the next static reset.
 */
#include "framework/services/localization/kvx_localization.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/assets/asset_registry.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_format.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/utf16.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/date_time_extensions.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/localization/loc_string.h"

namespace KVX::Localization {

namespace kvx_localization_detail {

// currentLanguageStrings may be the same object as englishLanguageStrings, after a fall-back for
// instance, and either is null when no table could be loaded. A null culture stands for the
// process's current one.
struct State {
  bool started = false;
  bool starting = false;
  std::vector<std::string> supportedLanguageNames;
  std::vector<std::string> supportedLanguageCodes;
  std::shared_ptr<const rt::Culture> culture;
  std::string currentLanguageMode;
  // Starts as an empty string, not as null: IsLanguageEnglish takes its Value() without a null
  // test.
  rt::NStr loadedLanguage = std::string();
  std::shared_ptr<const LocalizationLanguageAsset> currentLanguageStrings;
  bool englishFallbackWasLoaded = false;
  std::shared_ptr<const LocalizationLanguageAsset> englishLanguageStrings;
  KVXEvent<> languageWillChange;
  KVXEvent<> languageChanged;
  // A copy of the culture's number format with the percent pattern changed. It belongs to one
  // culture, so whatever replaces the culture must also reset it.
  std::optional<rt::NumberFormatInfo> reusedPercentageNumberInfo;
};

// Does not start the service, so LoadLocalizationAsset can use it from inside Start. A static
// reset swaps in a new State: event subscriptions go with the old one, and the next Get runs Start
// again.
State& Raw() {
  static std::unique_ptr<State> state = std::make_unique<State>();
  static const bool registered =
      rt::StaticReset::Register([] { state = std::make_unique<State>(); });
  (void)registered;
  return *state;
}

// The stored settings of the run; null without a data folder (then nothing is stored and
// every read gives its default).
eng::StoredSettings* Settings() {
  try {
    return &eng::StoredSettings::Shared();
  } catch (const std::exception& failure) {
    KVXLogger::LogWarning(std::string("Localization settings are not stored: ") + failure.what());
    return nullptr;
  }
}

void Start(State& state);

// The starting flag stops recursion: a Get made while Start is still loading returns the partly
// filled state instead of running Start again.
State& Get() {
  State& state = Raw();
  if (!state.started && !state.starting) Start(state);
  return state;
}

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts keep bytes above 127 from reaching std::toupper as negative values, which would be
// undefined.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

void Start(State& state) {
  state.starting = true;
  // The codes and the names below are matched by index, so an entry must be added or moved in both
  // lists. The first three are modes rather than languages.
  state.supportedLanguageCodes = {"SYSTEM", "LONGEST", "GIBBERISH", "EN",     "DE",
                                  "ES",     "FR",      "IT",        "PT-BR",  "RU",
                                  "KO",     "JA",      "ZH-HANS",   "ZH-HANT"};
  const char* names[] = {"Use System Language",
                         "DEBUG - Longest Language",
                         "DEBUG - Gibberish",
                         "English ({0})",
                         "German ({0})",
                         "Spanish ({0})",
                         "French ({0})",
                         "Italian ({0})",
                         "Portuguese ({0})",
                         "Russian ({0})",
                         "Korean ({0})",
                         "Japanese ({0})",
                         "Chinese Simplified ({0})",
                         "Chinese Traditional ({0})"};
  // Only entries from index 3 on have a placeholder for their code: index 3 becomes "English
  // (EN)", while index 0 is taken as it stands.
  for (size_t i = 0; i < std::size(names); ++i) {
    state.supportedLanguageNames.push_back(
        i < 3 ? std::string(names[i])
              : rt::Format(rt::Culture::Invariant(), names[i], state.supportedLanguageCodes[i]));
  }
  state.languageWillChange.logMultipleSubscribes = false;
  state.languageChanged.logMultipleSubscribes = false;
  rt::Culture::SetCurrent(
      nullptr);  // the invariant culture: formatting without a culture is neutral
  // The flag argument is false because this load is not a language choice;
  // englishFallbackWasLoaded describes only the load made by SetLanguage.
  state.englishLanguageStrings = KVXLocalization::LoadLocalizationAsset("EN", false);
  state.currentLanguageStrings = state.englishLanguageStrings;
  // Both flags must change before SetLanguage runs, since it calls Get: with starting cleared and
  // started still false, Get would enter Start again.
  state.started = true;
  state.starting = false;
  // currentLanguageMode is still empty here, so SetLanguage cannot take its early return and the
  // first table is loaded whichever code was stored. It also writes the mode back, which replaces
  // an unknown stored code with "SYSTEM".
  if (KVXLocalization::IsLocalizationSupported()) {
    eng::StoredSettings* settings = Settings();
    KVXLocalization::SetLanguage(
        settings != nullptr ? settings->GetString(KVXLocalization::LANGUAGE_SAVE_KEY, "SYSTEM")
                            : std::string("SYSTEM"));
  } else {
    KVXLocalization::SetLanguage("EN");
  }
}

// Tries the most specific culture first: fixed ones for the two Chinese tables, British English
// after a fall-back, the language joined with the device's country, then a specific culture made
// from the language alone.
std::shared_ptr<const rt::Culture> CultureFor(const std::string& loaded,
                                              const std::string& resolved, bool fellBack) {
  if (EqualsIgnoreCase(loaded, "ZH-HANS")) return rt::Culture::Get(2052);
  if (EqualsIgnoreCase(loaded, "ZH-HANT")) return rt::Culture::Get(3076);
  // After a fall-back loaded is "EN" while resolved still names the missing language. Without this
  // line a device in Germany would go on to ask for "EN-DE".
  if (fellBack) return rt::Culture::Get("en-GB");
  try {
    const rt::NStr country = KVXUtil::GetCountryCode(true);
    // Throwing here leads to the same catch as an unknown culture, so a device without a country
    // continues with CreateSpecific below.
    if (country.IsNull() || country.Value().empty())
      throw rt::ArgumentException("The device reports no country");
    // Table "DE" on a device reporting country "AT" asks for "DE-AT".
    return rt::Culture::Get(rt::Format(rt::Culture::Invariant(), "{0}-{1}", loaded, country));
  } catch (const std::exception&) {
  }
  try {
    return rt::Culture::CreateSpecific(resolved);
  } catch (const std::exception& failure) {
    KVXLogger::LogError("No culture for the language " + resolved + ": " + failure.what());
    // The last resort is the process's current culture, which Start set to the invariant one, so
    // formatting still works.
    return rt::Culture::CurrentShared();
  }
}

const std::string& KeyName(LocKey key) {
  return LocString::GetKeyName(key);
}

std::string MissingKeyMarker(LocKey key) {
  return rt::Format(rt::Culture::Invariant(), "{0}_{1}_{0}", KVXLocalization::_keyNotFoundWrapper,
                    KeyName(key));
}

}  // namespace kvx_localization_detail

using kvx_localization_detail::Get;

std::shared_ptr<const rt::Culture> KVXLocalization::currentCulture() {
  const auto& culture = Get().culture;
  return culture ? culture : rt::Culture::CurrentShared();
}

void KVXLocalization::SetCurrentCulture(std::shared_ptr<const rt::Culture> culture) {
  auto& state = Get();
  state.culture = std::move(culture);
  state.reusedPercentageNumberInfo.reset();
}

const rt::NStr& KVXLocalization::currentLoadedLanguage() {
  return Get().loadedLanguage;
}

// Changes the reported code only; table, mode and culture stay as they are. IsLanguageEnglish
// follows the new code.
void KVXLocalization::SetCurrentLoadedLanguage(rt::NStr languageCode) {
  Get().loadedLanguage = std::move(languageCode);
}

const std::string& KVXLocalization::currentLanguageMode() {
  return Get().currentLanguageMode;
}
bool KVXLocalization::englishFallbackWasLoaded() {
  return Get().englishFallbackWasLoaded;
}
std::shared_ptr<const LocalizationLanguageAsset> KVXLocalization::englishStrings() {
  return Get().englishLanguageStrings;
}
std::shared_ptr<const LocalizationLanguageAsset> KVXLocalization::currentLanguageStrings() {
  return Get().currentLanguageStrings;
}
// Get finishes start-up before the event is handed out, so a listener whose call here is the first
// use of the service does not hear of the start-up choice.
KVXEvent<>& KVXLocalization::LanguageWillChange() {
  return Get().languageWillChange;
}
KVXEvent<>& KVXLocalization::LanguageChanged() {
  return Get().languageChanged;
}

// Settles the mode first, then the table it resolves to, then the culture. The mode is what is
// stored; the resolved code is what is loaded. With "SYSTEM" on a French device the mode stays
// "SYSTEM" and the table is "FR".
void KVXLocalization::SetLanguage(const std::string& requestedCode) {
  auto& state = Get();
  // Only the codes of the list name a table; anything else (a stored value changed outside
  // the application) follows the device.
  std::string languageCode(SYSTEM_LANGUAGE_CODE);
  // Case is ignored but the list's own spelling is used from here on, because it names the asset
  // and is compared exactly below: "pt-br" becomes "PT-BR".
  const auto known =
      std::find_if(state.supportedLanguageCodes.begin(), state.supportedLanguageCodes.end(),
                   [&](const std::string& code) {
                     return kvx_localization_detail::EqualsIgnoreCase(code, requestedCode);
                   });
  if (known != state.supportedLanguageCodes.end()) {
    languageCode = *known;
  } else {
    KVXLogger::LogWarning("Unknown language code \"" + requestedCode +
                          "\"; using the system language");
  }
  // Compares modes, not tables: asking for "SYSTEM" while in "SYSTEM" ends here without reading
  // the device language again.
  if (languageCode == state.currentLanguageMode) return;
  // Listeners still see the old table, mode and culture at this point.
  state.languageWillChange.Trigger();
  // Headless there is no editor outside play: unloading is always allowed.
  if (state.currentLanguageStrings != state.englishLanguageStrings)
    state.currentLanguageStrings.reset();
  // The two debug codes are accepted but act as "SYSTEM", and that is also the mode stored for
  // them.
  if (languageCode == DEBUG_LONGEST_CODE || languageCode == DEBUG_GIBBERISH_CODE) {
    languageCode = std::string(SYSTEM_LANGUAGE_CODE);
  }
  std::string resolved = languageCode;
  if (languageCode == SYSTEM_LANGUAGE_CODE) {
    resolved = ConvertSystemLanguage(eng::Application::systemLanguage());
    KVXLogger::Log("Converted System language to " + resolved);
  }
  // Must be cleared before the load, because LoadLocalizationAsset only ever sets it.
  state.englishFallbackWasLoaded = false;
  state.currentLanguageStrings = LoadLocalizationAsset(resolved, true);
  state.currentLanguageMode = languageCode;
  state.loadedLanguage =
      state.englishFallbackWasLoaded ? std::string(ENGLISH_LANGUAGE_CODE) : resolved;
  // Replaces any culture set earlier through SetCurrentCulture.
  state.culture = kvx_localization_detail::CultureFor(state.loadedLanguage.Value(), resolved,
                                                      state.englishFallbackWasLoaded);
  state.reusedPercentageNumberInfo.reset();
  // The mode is stored rather than the resolved code, so "SYSTEM" keeps following the device at
  // the next start. Without settings the choice lasts for this run only.
  if (eng::StoredSettings* settings = kvx_localization_detail::Settings()) {
    settings->SetString(LANGUAGE_SAVE_KEY, state.currentLanguageMode);
    settings->Save();
  }
  // Raised once table, code and culture agree, so listeners can re-read their texts. Unused assets
  // are unloaded afterwards, when listeners have had the chance to let go of the old ones.
  state.languageChanged.Trigger();
  eng::AssetRegistry::UnloadUnusedAssets();
}

// Fixes the language as the mode, so it no longer follows the device.
void KVXLocalization::SetLanguage(eng::SystemLanguage language) {
  SetLanguage(ConvertSystemLanguage(language));
}

std::string KVXLocalization::ConvertSystemLanguage(eng::SystemLanguage language) {
  using L = eng::SystemLanguage;
  switch (language) {
    // Chinese without a stated script counts as Simplified.
    case L::Chinese:
    case L::ChineseSimplified:
      return std::string(CHINESE_SIMPLIFIED_LANGUAGE_CODE);
    case L::ChineseTraditional:
      return std::string(CHINESE_TRADITIONAL_LANGUAGE_CODE);
    case L::French:
      return std::string(FRENCH_LANGUAGE_CODE);
    case L::German:
      return std::string(GERMAN_LANGUAGE_CODE);
    case L::Italian:
      return std::string(ITALIAN_LANGUAGE_CODE);
    case L::Japanese:
      return std::string(JAPANESE_LANGUAGE_CODE);
    case L::Korean:
      return std::string(KOREAN_LANGUAGE_CODE);
    case L::Portuguese:
      return std::string(PORTUGUESE_LANGUAGE_CODE);
    case L::Russian:
      return std::string(RUSSIAN_LANGUAGE_CODE);
    case L::Spanish:
      return std::string(SPANISH_LANGUAGE_CODE);
    // A device language without a table of its own gets English.
    default:
      return std::string(ENGLISH_LANGUAGE_CODE);
  }
}

bool KVXLocalization::IsLocalizationSupported() {
  eng::StoredSettings* settings = kvx_localization_detail::Settings();
  // Without settings localization counts as supported, and Start then chooses "SYSTEM".
  return settings == nullptr || settings->GetInt(SUPPORTS_LOCALIZATION_KEY, 1) == 1;
}

// Leaves the running state alone. A later SetLanguage in the same run overwrites the stored code
// but not the switch, and the switch is what Start tests first.
void KVXLocalization::SetLocalizationSupported(bool argIsSupported) {
  eng::StoredSettings* settings = kvx_localization_detail::Settings();
  if (settings == nullptr) return;
  settings->SetInt(SUPPORTS_LOCALIZATION_KEY, argIsSupported ? 1 : 0);
  settings->SetString(LANGUAGE_SAVE_KEY,
                      argIsSupported ? SYSTEM_LANGUAGE_CODE : ENGLISH_LANGUAGE_CODE);
  settings->Save();
}

// Tests the loaded table, not the choice: it is also true when Russian was chosen but English had
// to stand in.
bool KVXLocalization::IsLanguageEnglish() {
  return currentLoadedLanguage().Value() == ENGLISH_LANGUAGE_CODE;
}

const std::vector<std::string>& KVXLocalization::GetSupportedLanguageStrings() {
  return Get().supportedLanguageNames;
}
const std::vector<std::string>& KVXLocalization::GetSupportedLanguageCodes() {
  return Get().supportedLanguageCodes;
}

std::shared_ptr<const LocalizationLanguageAsset> KVXLocalization::LoadLocalizationAsset(
    const std::string& languageCode, bool setFallbackFlag) {
  auto& state = kvx_localization_detail::Raw();
  if (auto asset = eng::AssetRegistry::LoadBuiltIn<LocalizationLanguageAsset>(languageCode))
    return asset;
  KVXLogger::LogWarning(
      rt::Format(rt::Culture::Invariant(),
                 "Found nothing when loading the localization files for {0} language! Attempting "
                 "to fallback to English.",
                 languageCode));
  auto english = eng::AssetRegistry::LoadBuiltIn<LocalizationLanguageAsset>(ENGLISH_LANGUAGE_CODE);
  if (!english) {
    KVXLogger::LogError(
        "Was not able to find the English Localization file for English! Localization is likely "
        "not initialized");
    return nullptr;
  }
  // Set only once English is in hand. When English is missing too, the caller gets null and the
  // flag stays as it was.
  if (setFallbackFlag) state.englishFallbackWasLoaded = true;
  return english;
}

// An empty translation counts as missing and falls back to English, so an untranslated entry does
// not show as blank text.
std::string KVXLocalization::GetTranslatedValue(LocKey argLocKey) {
  auto& state = Get();
  if (!state.currentLanguageStrings) {
    KVXLogger::LogWarning("Current Language strings are not initialized: " +
                          state.currentLanguageMode);
  } else if (const std::string* text =
                 state.currentLanguageStrings->GetTranslation(static_cast<int32_t>(argLocKey));
             text != nullptr && !text->empty()) {
    return *text;
  }
  return GetFallbackStringForEnvironment(argLocKey);
}

std::string KVXLocalization::GetEnglishString(LocKey kvxKey) {
  auto& state = Get();
  if (!state.englishLanguageStrings) {
    // Tries again when the load at start-up found nothing; a table found now is kept for later
    // calls.
    state.englishLanguageStrings = LoadLocalizationAsset(std::string(ENGLISH_LANGUAGE_CODE), false);
    if (!state.englishLanguageStrings) {
      KVXLogger::LogError("English strings are not initialized");
      return kvx_localization_detail::MissingKeyMarker(kvxKey);
    }
  }
  const std::string* text =
      state.englishLanguageStrings->GetTranslation(static_cast<int32_t>(kvxKey));
  if (text == nullptr || text->empty()) return kvx_localization_detail::MissingKeyMarker(kvxKey);
  return *text;
}

LocString KVXLocalization::GetLocString(LocKey key) {
  return LocString(key);
}

namespace kvx_localization_detail {

// In calendar order from index 0. The keys are hashes of these exact spellings, so changing one
// changes the key that is looked up.
constexpr const char* kMonthNames[] = {
    "KVX_JANUARY", "KVX_FEBRUARY", "KVX_MARCH",     "KVX_APRIL",   "KVX_MAY",      "KVX_JUNE",
    "KVX_JULY",    "KVX_AUGUST",   "KVX_SEPTEMBER", "KVX_OCTOBER", "KVX_NOVEMBER", "KVX_DECEMBER"};

void CheckMonth(int month) {
  if (month < 1 || month > 12) {
    throw rt::ArgumentException(
        "Tried to get the name of an invalid month: " + std::to_string(month) + ".");
  }
}

}  // namespace kvx_localization_detail

LocKey KVXLocalization::GetMonthLocKey(int month) {
  kvx_localization_detail::CheckMonth(month);
  return LocKeyFromName(kvx_localization_detail::kMonthNames[month - 1]);
}

// Month 9 gives the key of "KVX_SEPTEMBER_ABBREVIATION".
LocKey KVXLocalization::GetMonthAbbrevLocKey(int month) {
  kvx_localization_detail::CheckMonth(month);
  return LocKeyFromName(std::string(kvx_localization_detail::kMonthNames[month - 1]) +
                        "_ABBREVIATION");
}

std::string KVXLocalization::GetMonthName(int month, bool titleCase) {
  std::string name = GetTranslatedValue(GetMonthLocKey(month));
  // Title case follows invariant rules, whatever currentCulture is.
  return titleCase ? rt::u16::ToTitleCaseInvariant(name) : name;
}

std::string KVXLocalization::GetMonthAbbreviation(int month) {
  return GetTranslatedValue(GetMonthAbbrevLocKey(month));
}

std::string KVXLocalization::GetWrittenOutFormForInt(int argNumber, bool argToLowerCase) {
  static constexpr const char* kWords[] = {
      "ZERO",     "ONE",     "TWO",     "THREE",     "FOUR",     "FIVE",     "SIX",
      "SEVEN",    "EIGHT",   "NINE",    "TEN",       "ELEVEN",   "TWELVE",   "THIRTEEN",
      "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN", "TWENTY"};
  // The range test also guards the index into kWords: 20 takes "ZVM_NUMBER_STRING_TWENTY", while
  // 21 and -1 are written as digits in the current culture.
  std::string text = argNumber >= 0 && argNumber <= 20
                         ? GetTranslatedValue(LocKeyFromName(std::string("ZVM_NUMBER_STRING_") +
                                                             kWords[argNumber]))
                         : rt::ToString(argNumber, std::string_view{}, *currentCulture());
  return argToLowerCase ? rt::u16::ToLowerInvariant(text) : text;
}

// The translated pattern decides order and padding; 125 seconds passes it 2 and 5. Formatting uses
// the process's culture, not that of the language.
std::string KVXLocalization::ToTimeString(int argSeconds) {
  return rt::Format(rt::Culture::Current(),
                    GetTranslatedValue(LocKeyFromName("ZVM_TIME_VALUE_MINUTES")), argSeconds / 60,
                    argSeconds % 60);
}

// Replaces the builder's content. 125 gives "2:05"; minutes are not carried into hours, so 3600
// gives "60:00".
void KVXLocalization::ToTimeString(int argSeconds, std::string& argSb) {
  argSb.clear();
  NonAllocNumberString(argSeconds / 60, argSb);
  argSb += ':';
  if (argSeconds % 60 <= 9) argSb += GetStringForDigit(0);
  NonAllocNumberString(argSeconds % 60, argSb);
}

// Appends without clearing, unlike the builder form of ToTimeString. 3725 gives "01:02:05".
void KVXLocalization::AppendTimeStringHours(int argSeconds, std::string& argSb) {
  // 35999 is 9:59:59, the last value with a one-digit hour; 599 below is likewise 9:59 within the
  // hour.
  if (argSeconds <= 35999) argSb += GetStringForDigit(0);
  NonAllocNumberString(argSeconds / 3600, argSb);
  argSb += ':';
  if (argSeconds % 3600 <= 599) argSb += GetStringForDigit(0);
  NonAllocNumberString(argSeconds % 3600 / 60, argSb);
  argSb += ':';
  if (argSeconds % 60 <= 9) argSb += GetStringForDigit(0);
  NonAllocNumberString(argSeconds % 60, argSb);
}

// Takes digits from the right and inserts each at the same position, pushing earlier ones back:
// 407 builds "7", "07", "407". The loop runs at least once, so 0 gives "0". Numbers must not be
// negative, as no sign is written.
void KVXLocalization::NonAllocNumberString(int number, std::string& argSb) {
  const size_t at = argSb.size();
  int before = 0;
  do {
    before = number;
    argSb.insert(at, GetStringForDigit(number % 10));
    number /= 10;
  } while (before > 9);
}

const std::string& KVXLocalization::GetStringForDigit(int argNumber) {
  static const std::string kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  return argNumber >= 1 && argNumber <= 9 ? kDigits[argNumber] : kDigits[0];
}

std::string KVXLocalization::ToPercent(float value, int decimalPointPrecision) {
  auto& state = Get();
  // Without a culture of the service's own, the invariant format with two decimals applies and the
  // requested precision is not used.
  if (!state.culture)
    return rt::ToString(static_cast<double>(value), "P2", rt::Culture::Invariant());
  if (!state.reusedPercentageNumberInfo) {
    state.reusedPercentageNumberInfo = state.culture->NumberFormat();
    state.reusedPercentageNumberInfo->PercentPositivePattern = 1;
  }
  // Set on each call because the cached format is shared by calls with different precisions; a
  // negative precision counts as 0.
  state.reusedPercentageNumberInfo->PercentDecimalDigits = std::max(decimalPointPrecision, 0);
  // The formatter takes a whole culture, so a temporary one is assembled that differs from the
  // original only in its number format. The shared const culture stays untouched.
  auto data = std::make_shared<rt::Culture::Data>();
  data->name = state.culture->Name();
  data->lcid = state.culture->LCID();
  data->english_name = state.culture->EnglishName();
  data->language = state.culture->TwoLetterISOLanguageName();
  data->number_format = *state.reusedPercentageNumberInfo;
  data->date_time_format = state.culture->DateTimeFormat();
  return rt::ToString(static_cast<double>(value), "P", rt::Culture(std::move(data)));
}

std::string KVXLocalization::FormatDateToMoreFriendlyDisplay(const rt::DateTime& argDate) {
  const std::shared_ptr<const rt::Culture> culture = currentCulture();
  if (rt::u16::ToLowerInvariant(culture->Name()) == "en-us") {
    return DateTimeExtensions::ToShortDateStringNoLeadingZero(argDate);
  }
  return argDate.ToString("d", *culture);
}

}  // namespace KVX::Localization
