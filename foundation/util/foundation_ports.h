// What the foundation asks of the subsystems above it, as small ports that those subsystems
// (or the composition root) fill at start-up and tests fill with fakes. The foundation never
// includes their headers.
//   - the signed-in account of the client data model's client information;
//   - the localisation service, the server clock and the game settings of the application
//     start-up;
//   - the currency region and exchange, and the sound requests, of the UI kit;
//   - the shared currency-icon sprite table of the application's settings;
//   - the e-mail check of account and sign-in.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/format.h"

namespace Corvel::Util {

class ISignedInAccount {
 public:
  virtual ~ISignedInAccount() = default;
  // The ULID of the signed-in account's record; "" when there is no account record.
  virtual std::string AccountUlid() = 0;
};

class ILocalizedStrings {
 public:
  virtual ~ILocalizedStrings() = default;
  // The text of key in the player's language: "" for an empty key, "@" + key for a key
  // without text.
  virtual std::string GetString(std::string_view key) = 0;
  // The culture of the app language the player chose.
  virtual std::shared_ptr<const rt::Culture> CurrentCultureInfo() = 0;
  // The text of key with values filled in using CurrentCultureInfo(); a text that cannot be
  // filled gives what was filled before the fault.
  virtual std::string GetString(std::string_view key, std::span<const rt::FormatArg> values);
};

// The server-synchronised clock.
class IServerClock {
 public:
  virtual ~IServerClock() = default;
  // The server's UTC time now.
  virtual rt::DateTime GetCurrentTime() = 0;
  // The server's Pacific time now.
  virtual rt::DateTime GetCurrentTimePST() = 0;
};

// The currency of the device region.
class ICurrencyExchange {
 public:
  virtual ~ICurrencyExchange() = default;
  // The symbol put before cash amounts ("$").
  virtual std::string MonetarySymbol() = 0;
  // value in the region's currency, floored to hundredths, computed in decimal.
  virtual rt::Decimal ExchangeRateConversion(const rt::Decimal& value) = 0;
};

// A started sound.
class IPlayingSound {
 public:
  virtual ~IPlayingSound() = default;
  // Stops its audio; a second stop does nothing.
  virtual void Stop() = 0;
};

class ISoundRequests {
 public:
  virtual ~ISoundRequests() = default;
  // Starts the sound of the table code; null when the code is unknown or it cannot play.
  virtual std::shared_ptr<IPlayingSound> PlaySound(std::string_view code, float delayScale) = 0;
};

// A sprite table: sprite names to the asset GUIDs the resources loader loads.
class ISpritePathTable {
 public:
  virtual ~ISpritePathTable() = default;
  // The GUID listed for name; "" when the name is not listed.
  virtual std::string GetGUID(std::string_view name) const = 0;
};

class ISpriteTables {
 public:
  virtual ~ISpriteTables() = default;
  // The shared currency-icon table, loaded now; null when it cannot be loaded.
  virtual std::shared_ptr<ISpritePathTable> LoadCommonIconTable() = 0;
  // The country-flag table (sprites named by lower-case country code), loaded now; null when
  // it cannot be loaded.
  virtual std::shared_ptr<ISpritePathTable> LoadCountryFlagTable() { return nullptr; }
};

class IGameSettings {
 public:
  virtual ~IGameSettings() = default;
  // The build's game code ("" when no settings are loaded).
  virtual std::string Code() = 0;
};

class IEmailValidation {
 public:
  virtual ~IEmailValidation() = default;
  virtual bool IsValidEmail(std::string_view email) = 0;
};

// The slots. Empty after start-up and after rt::StaticReset; see each getter for what an
// empty slot means.
class FoundationPorts {
 public:
  FoundationPorts() = delete;

  static void SetSignedInAccount(std::shared_ptr<ISignedInAccount> port);
  static void SetLocalizedStrings(std::shared_ptr<ILocalizedStrings> port);
  static void SetGameSettings(std::shared_ptr<IGameSettings> port);
  static void SetEmailValidation(std::shared_ptr<IEmailValidation> port);
  static void SetServerClock(std::shared_ptr<IServerClock> port);
  static void SetCurrencyExchange(std::shared_ptr<ICurrencyExchange> port);
  static void SetSoundRequests(std::shared_ptr<ISoundRequests> port);
  static void SetSpriteTables(std::shared_ptr<ISpriteTables> port);

  // "" without a port: no account is signed in.
  static std::string AccountUlid();
  // Whether the localisation service is there (its port is filled).
  static bool HasLocalizedStrings();
  // Without a port no tables are loaded: "" for an empty key, else "@" + key.
  static std::string GetString(std::string_view key);
  // Without a port the key's marker text, unfilled.
  static std::string GetString(std::string_view key, std::span<const rt::FormatArg> values);
  template <class... Args>
  static std::string GetStringFormat(std::string_view key, const Args&... args) {
    const std::array<rt::FormatArg, sizeof...(Args)> list = {rt::MakeFormatArg(args)...};
    return GetString(key, std::span<const rt::FormatArg>(list.data(), list.size()));
  }
  // The invariant culture without a port: no app language is chosen.
  static std::shared_ptr<const rt::Culture> LanguageCulture();
  // Throw rt::InvalidOperationException without a port: no clock is synchronised.
  static rt::DateTime CurrentServerTime();
  static rt::DateTime CurrentServerTimePST();
  // Throw rt::InvalidOperationException without a port: an amount must not show in a
  // currency nobody chose.
  static std::string MonetarySymbol();
  static rt::Decimal ExchangeRateConversion(const rt::Decimal& value);
  // Null without a port: no sound can play.
  static std::shared_ptr<IPlayingSound> PlaySound(std::string_view code, float delayScale);
  // Null without a port: no table is loaded.
  static std::shared_ptr<ISpritePathTable> LoadCommonIconTable();
  static std::shared_ptr<ISpritePathTable> LoadCountryFlagTable();
  // "" without a port, as the empty settings asset gives.
  static std::string GameCode();
  // Throws rt::InvalidOperationException without a port: an unchecked address must not
  // pass for a valid one.
  static bool IsValidEmail(std::string_view email);
};

}  // namespace Corvel::Util
