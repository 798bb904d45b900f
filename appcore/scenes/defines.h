// The server environment in force and a few platform facts.
//
// There is one environment, the production one; the build fixes it. Its hosts and the host
// of the legal pages are deployment values read once, at first use, from the built-in
// settings "Settings/Defines" (content/Settings/Defines.json):
//
//   {"ProductionEnv": {"GatewayDataUrl": "https://gateway.example/", "GameServerAddr":
//   "game.example"},
//    "LegalPagesHost": "legal.example"}
//
// Call RegisterDefinesSettings() at start-up before the first use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "foundation/core/util.h"

namespace Corvel::App {

using eBuildType = ::Util::Runtime::Util::eBuildType;

struct EnvironmentData {
  std::string GatewayDataUrl;  // the gateway answering the start-up connection-data request
  std::string GameServerAddr;
  int32_t GameServerPort = 443;
  bool UseSSL = true;
  eBuildType BuildType = eBuildType::Live;

  // Equal when the gateway, the game-server host and port and the TLS flag are; the build
  // type takes no part.
  bool Equals(const EnvironmentData& other) const;
  std::size_t GetHashCode() const;
  // The gateway URL.
  std::string ToString() const;
  friend bool operator==(const EnvironmentData& a, const EnvironmentData& b) { return a.Equals(b); }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.App.EnvironmentData"));
    v.Member(rt::Field("GatewayDataUrl", &EnvironmentData::GatewayDataUrl));
    v.Member(rt::Field("GameServerAddr", &EnvironmentData::GameServerAddr));
    v.Member(rt::Field("GameServerPort", &EnvironmentData::GameServerPort));
    v.Member(rt::Field("UseSSL", &EnvironmentData::UseSSL));
    v.Member(rt::Field("BuildType", &EnvironmentData::BuildType));
  }
};
RT_JSON_DECLARE(EnvironmentData)

// The deployment's values behind Defines.
struct DefinesSettings {
  static constexpr const char* kPath = "Settings/Defines";

  EnvironmentData ProductionEnv;
  std::string LegalPagesHost;  // host of the terms of service and privacy pages

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.App.DefinesSettings"));
    v.Member(rt::Field("ProductionEnv", &DefinesSettings::ProductionEnv));
    v.Member(rt::Field("LegalPagesHost", &DefinesSettings::LegalPagesHost));
  }
};
RT_JSON_DECLARE(DefinesSettings)

class Defines {
 public:
  Defines() = delete;

  static const EnvironmentData& ProductionEnv();
  // The environment in force: the production one.
  static const EnvironmentData& Environment();
  static const EnvironmentData& DefaultEnv();
  // "Android".
  static std::string Platform();
  // The engine's unique identifier of the device.
  static std::string GetUniqueIdentifier();
  // The hardware address of the first interface that is "en0" or has one; "" for none.
  static std::string GetMacAddress();

  // Fixed at first use.
  static const std::string& bundlesUrl();  // "http://127.0.0.1:7888/"
  static const std::string& platform();    // "android"
  // The application's store page (the Android store with the package id), three times.
  static const std::string& appUrl();
  static const std::string& ratingUrl();
  static const std::string& socialShareURL();
  static const std::string& termsOfServiceURL();  // https://<legal host>/Terms_and_Conditions.html
  static const std::string& privacyPoliceURL();   // https://<legal host>/Privacy_Policy.html
};

// Makes "Settings/Defines" loadable.
void RegisterDefinesSettings();

}  // namespace Corvel::App
