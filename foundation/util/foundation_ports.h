// What the foundation asks of the subsystems above it, as small ports that those subsystems
// (or the composition root) fill at start-up and tests fill with fakes. The foundation never
// includes their headers.
//   - the signed-in account of the client data model's client information;
//   - the localisation service and the game settings of the application start-up;
//   - the e-mail check of account and sign-in.
#pragma once

#include <memory>
#include <string>
#include <string_view>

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

  // "" without a port: no account is signed in.
  static std::string AccountUlid();
  // Without a port no tables are loaded: "" for an empty key, else "@" + key.
  static std::string GetString(std::string_view key);
  // "" without a port, as the empty settings asset gives.
  static std::string GameCode();
  // Throws rt::InvalidOperationException without a port: an unchecked address must not
  // pass for a valid one.
  static bool IsValidEmail(std::string_view email);
};

}  // namespace Corvel::Util
