/*
 * Chooses the current language, loads its text tables into a store and answers lookups by key,
 * with a visible marker where no text is found. The constructor only settles the language;
 * LoadBasicData then loads the first category and makes the language current, and LoadBundleData
 * loads the rest. ChangeLanguage repeats both loads for another language, saves the choice and
 * asks for an app restart. Settings, tables and restart are reached through ports that may be
 * unset, so each use tests for null. One recursive lock guards table loads and language switches,
 * a second lock the listeners.
 */
#include "appcore/services/manager_localize.h"

#include <charconv>
#include <mutex>
#include <string>
#include <unordered_set>

#include "appcore/services/manager_time.h"
#include "appcore/settings/sprite_settings.h"
#include "data/tables/localize_ports.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/number_format.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/debug_log.h"

namespace Corvel {

namespace Settings {

// The order matters: entry 0 is the basic table, which LoadBasicDataInternal loads alone, and the
// entries after it are the bundle tables.
std::span<const std::string_view> LocalizeTableCategoryNames() {
  static constexpr std::string_view kNames[] = {
      "Basic",    "Country",  "Reward_Daily", "Event",    "FAQ",
      "Gifts",    "InGame",   "Lobby",        "Login",    "Offer",
      "Result",   "Shop",     "State",        "Tutorial", "LocalNotification",
      "Missions", "MiniGame", "Withdraw",     "Vip",      "Item",
      "tixian"};
  return kNames;
}

}  // namespace Settings

namespace {

// Without a settings port no language counts as supported: the constructor then settles on
// DefaultLanguage, and ChangeLanguage returns at once.
bool IsSupported(eng::SystemLanguage language) {
  const std::shared_ptr<ILocalizeSettings> settings = LocalizePorts::Settings();
  return settings && settings->IsSupported(language);
}

// The store's answer; without a store, as the store answers before any language is set.
bool Lookup(std::string_view key, std::optional<std::string>& text) {
  const std::shared_ptr<ILocalizeTables> tables = LocalizePorts::Tables();
  if (!tables) {
    // The key comes back as the text, but the false result makes both GetString forms show their
    // marker instead.
    text = std::string(key);
    return false;
  }
  return tables->Get(key, text);
}

bool LoadTable(const std::string& languageName, const std::string& tableName, bool merge) {
  const std::shared_ptr<ILocalizeTables> tables = LocalizePorts::Tables();
  return tables && tables->Load(languageName, tableName, merge);
}

// A screen asks for its texts again on every refresh, so a key without a text is logged the
// first time it is asked for in a run, naming it, and shown as its marker every time.
void WarnMissingKey(std::string_view key) {
  // Never destroyed: a text may still be asked for while the process winds down.
  static auto* const lock = new std::mutex;
  static auto* const warned = new std::unordered_set<std::string>;
  // A static initialiser runs once, so the hook that empties the set is registered a single time,
  // however many keys are missing.
  static const bool registered = rt::StaticReset::Register([] {
    std::lock_guard<std::mutex> guard(*lock);
    warned->clear();
  });
  (void)registered;
  {
    // The block ends before the log call, so this mutex, which is not recursive, is never held
    // while logging code runs.
    std::lock_guard<std::mutex> guard(*lock);
    if (!warned->emplace(key).second) return;
  }
  DebugLog::LogWarning("#[LocalizationManager] no text for key \"" + std::string(key) + "\"");
}

bool MakeCurrent(const std::string& languageName) {
  const std::shared_ptr<ILocalizeTables> tables = LocalizePorts::Tables();
  return tables && tables->SetLanguageContainer(languageName);
}

}  // namespace

// Recursive because ChangeLanguage holds it while calling the two load methods, which lock it
// again; a plain mutex would deadlock there.
std::recursive_mutex& Manager_Localize::Lock() {
  static std::recursive_mutex lock;
  return lock;
}

Manager_Localize::Manager_Localize() {
  InitializeInternal();
}

// The stored language wins if it is supported; otherwise DefaultLanguage is used and written back.
// The device language serves only as the value to read when nothing is stored, so a first run on a
// device with a supported language uses that language without saving it.
void Manager_Localize::InitializeInternal() {
  std::lock_guard<std::recursive_mutex> guard(Lock());
  const eng::SystemLanguage device = eng::Application::systemLanguage();
  const eng::SystemLanguage fallback = IsSupported(device) ? device : DefaultLanguage;
  eng::StoredSettings& stored = eng::StoredSettings::Shared();
  const auto read = static_cast<eng::SystemLanguage>(
      stored.GetInt(LocalSaveLanguageKey, static_cast<int32_t>(fallback)));
  if (IsSupported(read)) {
    currentLanguage_ = read;
  } else {
    currentLanguage_ = DefaultLanguage;
    stored.SetInt(LocalSaveLanguageKey, static_cast<int32_t>(DefaultLanguage));
    stored.Save();
  }
  currentCultureInfo_ = CreateCultureInfo(currentLanguage_);
  // Takes listenersLock_ while Lock() is held; code that took the two in the opposite order could
  // deadlock.
  ClearChangeLanguageListener();
}

// Gives null when the settings port is missing or has no culture name for the language. GetString
// with arguments and LocalizedStringsPort then fall back to the current culture of rt::Culture.
std::shared_ptr<const rt::Culture> Manager_Localize::CreateCultureInfo(eng::SystemLanguage code) {
  const std::shared_ptr<ILocalizeSettings> settings = LocalizePorts::Settings();
  std::optional<std::string> name = settings ? settings->CultureInfoName(code) : std::nullopt;
  if (!name) {
    DebugLog::LogError("#[LocalizationManager] Info_Localize is null (" + eng::ToString(code) +
                       ")");
    return nullptr;
  }
  return rt::Culture::CreateSpecific(*name);
}

// "Item" becomes "Localize_Item.json".
std::string Manager_Localize::GetTableName(std::string_view categoryName) {
  return "Localize_" + std::string(categoryName) + ".json";
}

void Manager_Localize::LoadBasicDataInternal(const std::string& languageName, bool merge) {
  _basicLoaded = false;
  const std::string tableName = GetTableName(Settings::LocalizeTableCategoryNames()[0]);
  {
    std::lock_guard<std::recursive_mutex> guard(Lock());
    (void)LoadTable(languageName, tableName, merge);
  }
  // Set whatever LoadTable returned: the flag says that the load has ended, not that its texts
  // were found.
  _basicLoaded = true;
}

void Manager_Localize::LoadBundleDataInternal(const std::string& languageName, bool merge) {
  _bundleLoaded = false;
  const std::span<const std::string_view> names = Settings::LocalizeTableCategoryNames();
  if (names.size() > 1) {
    std::lock_guard<std::recursive_mutex> guard(Lock());
    // Starts at 1 because entry 0 belongs to LoadBasicDataInternal. A table that fails to load
    // does not stop the ones after it.
    for (size_t i = 1; i < names.size(); ++i) {
      if (names[i].empty()) continue;
      (void)LoadTable(languageName, GetTableName(names[i]), merge);
    }
  }
  _bundleLoaded = true;
}

// Loads with merge off, unlike the loads in ChangeLanguage, and makes the language current only
// once its table has been loaded.
void Manager_Localize::LoadBasicData() {
  const std::string name = eng::ToString(currentLanguage_);
  LoadBasicDataInternal(name, false);
  (void)MakeCurrent(name);
}

void Manager_Localize::LoadBundleData() {
  LoadBundleDataInternal(eng::ToString(currentLanguage_), true);
}

// LoadBasicData has to be part of this, since it is the step that makes the language current;
// LoadBundleData only loads tables.
void Manager_Localize::Reload() {
  if (const std::shared_ptr<ILocalizeTables> tables = LocalizePorts::Tables()) tables->Clear();
  LoadBasicData();
  LoadBundleData();
}

void Manager_Localize::ChangeLanguage(eng::SystemLanguage code) {
  if (!IsSupported(code)) return;
  bool changed = false;
  {
    std::lock_guard<std::recursive_mutex> guard(Lock());
    const std::string name = eng::ToString(code);
    LoadBasicDataInternal(name, true);
    LoadBundleDataInternal(name, true);
    // The culture, the language and the stored choice change together, and only if the store
    // accepts the new language. If it refuses, all three keep their old values and no restart is
    // asked for.
    if (MakeCurrent(name)) {
      currentCultureInfo_ = CreateCultureInfo(code);
      currentLanguage_ = code;
      eng::StoredSettings& stored = eng::StoredSettings::Shared();
      stored.SetInt(LocalSaveLanguageKey, static_cast<int32_t>(code));
      stored.Save();
      changed = true;
    }
  }
  // By this point the guard above is gone, so the restart does not run under the lock taken here.
  if (!changed) return;
  // Held across the call: the restart may replace the port.
  const std::shared_ptr<IAppRestart> restart = LocalizePorts::AppRestart();
  if (restart) restart->Restart();
}

std::string Manager_Localize::GetString(std::string_view key) const {
  // An empty key means no text was wanted, so it gives neither a marker nor a warning.
  if (key.empty()) return {};
  std::optional<std::string> text;
  // A text that is found but empty counts as missing: such a key "Title" is shown as "@Title".
  if (!Lookup(key, text) || !text || text->empty()) {
    WarnMissingKey(key);
    return "@" + std::string(key);
  }
  return *text;
}

std::string Manager_Localize::GetString(std::string_view key,
                                        std::span<const rt::FormatArg> args) const {
  // Without arguments the text is returned as it stands, so braces in it are not read as
  // placeholders.
  if (args.empty()) return GetString(key);
  std::optional<std::string> text;
  std::string out;
  if (!Lookup(key, text) || !text || text->empty()) {
    WarnMissingKey(key);
    // The marker also lists the arguments, each followed by a comma: key "Title" with 3 and 5
    // gives "@Title,3,5,".
    out = "@" + std::string(key) + ",";
    for (const rt::FormatArg& arg : args) {
      arg.Write({}, rt::Culture::Current(), out);
      out += ",";
    }
    return out;
  }
  const rt::Culture& culture = currentCultureInfo_ ? *currentCultureInfo_ : rt::Culture::Current();
  // A text whose placeholders do not fit the arguments must not break the screen that asked for
  // it, so the failure is logged and out is returned as it stands.
  try {
    rt::FormatListTo(out, culture, *text, args.data(), args.size());
  } catch (const std::exception& failure) {
    eng::Log::Error(std::string("Manager_Localize::GetString : ") + failure.what());
  }
  return out;
}

void Manager_Localize::AddChangeLanguageListener(const ChangeLanguageEventHandler& handler) {
  std::lock_guard<std::mutex> guard(listenersLock_);
  onChangeLanguage_ += handler;
}

void Manager_Localize::RemoveChangeLanguageListener(const ChangeLanguageEventHandler& handler) {
  std::lock_guard<std::mutex> guard(listenersLock_);
  onChangeLanguage_ -= handler;
}

void Manager_Localize::ClearChangeLanguageListener() {
  std::lock_guard<std::mutex> guard(listenersLock_);
  onChangeLanguage_ = ChangeLanguageEventHandler();
}

// Returns a copy made under the lock, so a caller can invoke the handlers without holding it, and
// a handler may then add or remove listeners.
ChangeLanguageEventHandler Manager_Localize::OnChangeLanguage() const {
  std::lock_guard<std::mutex> guard(listenersLock_);
  return onChangeLanguage_;
}

// Finds the first dollar amount, converts it and puts the result wherever that same text occurs.
// If 1.50 converts to 3, "Win $1.50 today" becomes "Win $3 today". A text without an amount comes
// back unchanged.
std::string Manager_Localize::TipsExchangeRateConversion(std::string_view text) {
  // Tests the bounds itself, so the scans below may ask about positions past the end.
  auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  // A dollar sign with no digit after it is passed over: in "$x $5" the search stops at the second
  // one.
  size_t start = 0;
  while ((start = text.find('$', start)) != std::string_view::npos && !digit(start + 1)) ++start;
  if (start == std::string_view::npos) return std::string(text);
  size_t end = start + 1;
  while (digit(end)) ++end;
  // Takes a point only with a digit after it, and at most two decimals: "$5." matches as "$5" and
  // "$1.234" as "$1.23".
  if (end < text.size() && text[end] == '.' && digit(end + 1)) {
    end += 2;
    if (digit(end)) ++end;
  }
  const std::string_view matched = text.substr(start, end - start);
  float amount = 0.0f;
  // The +1 skips the dollar sign, which from_chars would not accept. It reads the point as the
  // decimal mark in any locale.
  std::from_chars(matched.data() + 1, matched.data() + matched.size(), amount);
  const rt::Decimal exchanged =
      Corvel::Util::FoundationPorts::ExchangeRateConversion(rt::Decimal(amount));
  const std::string replacement =
      "$" + rt::ToString(rt::Decimal::ToSingle(exchanged), "", rt::Culture::Current());
  std::string result;
  size_t from = 0;
  // Each search resumes in the source text after the last match, so inserted amounts are not
  // searched again and the loop ends.
  for (size_t at = text.find(matched); at != std::string_view::npos;
       at = text.find(matched, from)) {
    result.append(text.substr(from, at - from));
    result += replacement;
    from = at + matched.size();
  }
  result.append(text.substr(from));
  return result;
}

std::string LocalizedStringsPort::GetString(std::string_view key) {
  return Manager_Localize::Instance().GetString(key);
}

std::string LocalizedStringsPort::GetString(std::string_view key,
                                            std::span<const rt::FormatArg> values) {
  return Manager_Localize::Instance().GetString(key, values);
}

std::shared_ptr<const rt::Culture> LocalizedStringsPort::CurrentCultureInfo() {
  std::shared_ptr<const rt::Culture> culture = Manager_Localize::Instance().CurrentCultureInfo();
  return culture ? culture : rt::Culture::CurrentShared();
}

namespace App {

// Gives the foundation layer its text, clock and sprite ports. The text port looks up
// Manager_Localize on each call instead of holding a pointer to it.
void RegisterFoundationPorts() {
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<LocalizedStringsPort>());
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<ServerClockPort>());
  Corvel::Util::FoundationPorts::SetSpriteTables(std::make_shared<SpriteTablesPort>());
}

}  // namespace App

}  // namespace Corvel
