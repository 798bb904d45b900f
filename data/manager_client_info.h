// The client's store of what the server has told it about the signed-in user: the account
// record and session key, and the data every answer carries (alarms, red dots, the league
// reset time, the server's client settings). It answers the foundation's question for the
// signed-in account and the network wrapper's client-data port.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/device_info.h"
#include "data/info_user_account.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shared_values.h"
#include "net/wrapper/network_ports.h"

namespace Corvel::Data {

class Manager_Client_Info : public ::Util::Runtime::Singleton<Manager_Client_Info> {
 public:
  // The signed-in account's record, or nullptr.
  const std::shared_ptr<Corvel::Data::Info_User_Account>& Info_User_Account() const {
    return info_user_account_;
  }
  void SetInfo_User_Account(std::shared_ptr<Corvel::Data::Info_User_Account> value) {
    info_user_account_ = std::move(value);
  }

  // "" before sign-in.
  const std::string& GetSessionKey() const { return session_key_; }
  void SetSessionKey(std::string key) { session_key_ = std::move(key); }
  // Forgets the signed-in user and everything the server told about them.
  void Reset();

  void Apply(const std::vector<Shared::Alarm_Ingame>& alarms) { alarms_ = alarms; }
  void Apply(const std::vector<Shared::RedDotInfo>& redDots) { red_dots_ = redDots; }
  const std::vector<Shared::Alarm_Ingame>& Alarms() const { return alarms_; }
  const std::vector<Shared::RedDotInfo>& RedDots() const { return red_dots_; }

  // The league reset time: set to now plus the answer's seconds until the next reset.
  struct Info_Reset_Time {
    rt::DateTime leagueResetTime;
    void Apply(int32_t nextMidnightRemainSec);
  };
  Info_Reset_Time& ResetTime() { return reset_time_; }
  // The server's client settings from the last answer that carried them.
  struct Info_Server_Setting {
    rt::Ref<Shared::Values_Server_Setting> values;
    void Apply(const rt::Ref<Shared::Values_Server_Setting>& settings) {
      if (settings) values = settings;
    }
  };
  Info_Server_Setting& ServerSetting() { return server_setting_; }

  // The user's level; 0 until the level record is kept here.
  int32_t GetUserLevel() const { return 0; }

  // The running game's type (the game information's).
  Shared::GameType GameType() const { return game_type_; }
  void SetGameType(Shared::GameType type) { game_type_ = type; }

 private:
  friend class ::Util::Runtime::Singleton<Manager_Client_Info>;
  Manager_Client_Info() = default;

  std::shared_ptr<Corvel::Data::Info_User_Account> info_user_account_;
  std::string session_key_;
  std::vector<Shared::Alarm_Ingame> alarms_;
  std::vector<Shared::RedDotInfo> red_dots_;
  Info_Reset_Time reset_time_;
  Info_Server_Setting server_setting_;
  Shared::GameType game_type_ = static_cast<Shared::GameType>(0);
};

// The network wrapper's client-data port, answered from Manager_Client_Info.
class ClientInfoNetworkData final : public Corvel::Client::Network::IClientDataPort {
 public:
  std::string GetSessionKey() override;
  void Reset() override;
  Shared::GameType GetGameType() override;
  std::string GetDeviceId() override;
  rt::Ref<Shared::DeviceInfo> GetDeviceInfo() override;
  void ApplyAlarms(const std::vector<Shared::Alarm_Ingame>& alarms) override;
  void ApplyRedDots(const std::vector<Shared::RedDotInfo>& redDots) override;
  void ApplyResetTime(int32_t nextMidnightRemainSec) override;
  void ApplyServerSetting(const rt::Ref<Shared::Values_Server_Setting>& values) override;
};

// The foundation's signed-in-account port, answered from Manager_Client_Info.
class ClientInfoSignedInAccount : public Corvel::Util::ISignedInAccount {
 public:
  std::string AccountUlid() override;
};

// Fills the foundation's ports that the data model answers.
void RegisterFoundationPorts();
// Fills the network wrapper's client-data port.
void RegisterNetworkPorts();

}  // namespace Corvel::Data
