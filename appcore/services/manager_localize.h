// The localisation service: chooses the display language at creation (the stored choice,
// else the device language when supported, else English), loads that language's tables into
// the table store (the basic table early, the other tables once the bundles are reachable),
// answers text lookups by key ("@" + key for a missing one), fills texts with arguments in
// the language's culture, and switches the language on request by reloading, storing the
// choice under "LanguageType" and restarting the application.
//
// The table store, the supported languages and the restart are reached through
// LocalizePorts (data/tables/localize_ports.h). Loads and the language change hold the
// re-entrant Lock; lookups take none.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/platform_types.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/format.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel {

namespace Settings {

// The localisation tables; the value is the position. Basic is the basic table, all others
// are bundle tables.
enum class LocalizeTableCategory : int32_t {
  Basic = 0,
  Country = 1,
  Reward_Daily = 2,
  Event = 3,
  FAQ = 4,
  Gifts = 5,
  InGame = 6,
  Lobby = 7,
  Login = 8,
  Offer = 9,
  Result = 10,
  Shop = 11,
  State = 12,
  Tutorial = 13,
  LocalNotification = 14,
  Missions = 15,
  MiniGame = 16,
  Withdraw = 17,
  Vip = 18,
  Item = 19,
  tixian = 20,
};

// The category names in order of their values.
std::span<const std::string_view> LocalizeTableCategoryNames();

}  // namespace Settings

using ChangeLanguageEventHandler = rt::Delegate<void()>;

class Manager_Localize : public ::Util::Runtime::Singleton<Manager_Localize> {
 public:
  static constexpr std::string_view LocalSaveLanguageKey = "LanguageType";
  static constexpr eng::SystemLanguage DefaultLanguage = eng::SystemLanguage::English;

  // Serialises the start-up choice, the loads and the language change.
  static std::recursive_mutex& Lock();

  eng::SystemLanguage CurrentLanguage() const { return currentLanguage_; }
  // Null when the current language has no settings entry.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() const { return currentCultureInfo_; }
  bool IsLoaded() const { return _basicLoaded && _bundleLoaded; }

  // The basic table of the current language, replacing its texts, made current in the store.
  void LoadBasicData();
  // Every bundle table of the current language, merged into its texts.
  void LoadBundleData();
  // Empties the store, then LoadBasicData and LoadBundleData.
  void Reload();
  // Loads the language's tables, makes them current, stores the choice and restarts the
  // application; an unsupported language, or one whose texts cannot be made current,
  // changes nothing.
  void ChangeLanguage(eng::SystemLanguage code);

  // "" for an empty key; "@" + key, logged once a run, when missing or its text is empty.
  std::string GetString(std::string_view key) const;
  // Without arguments as GetString(key). A missing key gives "@" + key + "," and each
  // argument's text followed by ","; a found text is filled in CurrentCultureInfo() (the
  // current culture without one); a text that cannot be filled is logged and gives what was
  // filled before the fault.
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> args) const;
  template <class... Args>
  std::string GetStringFormat(std::string_view key, const Args&... args) const {
    const std::array<rt::FormatArg, sizeof...(Args)> list = {rt::MakeFormatArg(args)...};
    return GetString(key, std::span<const rt::FormatArg>(list.data(), list.size()));
  }

  // The listeners of a language change (the restart rebuilds the screens that registered
  // them; the change itself calls none). Safe against adds and removes from any thread.
  void AddChangeLanguageListener(const ChangeLanguageEventHandler& handler);
  // Removes the last registration equal to handler.
  void RemoveChangeLanguageListener(const ChangeLanguageEventHandler& handler);
  void ClearChangeLanguageListener();
  ChangeLanguageEventHandler OnChangeLanguage() const;

  // The first dollar amount ("$" and digits, optionally a point and one or two digits)
  // exchanged into the region's money; every occurrence of the matched text is replaced by
  // "$" and the exchanged amount in its general form. A text without one stays as it is.
  static std::string TipsExchangeRateConversion(std::string_view text);

  // "Localize_" + name + ".json".
  static std::string GetTableName(std::string_view categoryName);

 private:
  friend class ::Util::Runtime::Singleton<Manager_Localize>;
  Manager_Localize();

  void InitializeInternal();
  void LoadBasicDataInternal(const std::string& languageName, bool merge);
  void LoadBundleDataInternal(const std::string& languageName, bool merge);
  static std::shared_ptr<const rt::Culture> CreateCultureInfo(eng::SystemLanguage code);

  eng::SystemLanguage currentLanguage_ = DefaultLanguage;
  std::shared_ptr<const rt::Culture> currentCultureInfo_;
  bool _basicLoaded = false;
  bool _bundleLoaded = false;
  mutable std::mutex listenersLock_;
  ChangeLanguageEventHandler onChangeLanguage_;
};

// The foundation's localised texts, answered by Manager_Localize.
class LocalizedStringsPort final : public Corvel::Util::ILocalizedStrings {
 public:
  std::string GetString(std::string_view key) override;
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) override;
  // The current culture while the language has no settings entry.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override;
};

namespace App {
using ::Corvel::LocalizedStringsPort;
using ::Corvel::Manager_Localize;
// Fills the foundation's ports this library answers: the localised texts, the server clock
// and the sprite tables.
void RegisterFoundationPorts();
}  // namespace App

}  // namespace Corvel
