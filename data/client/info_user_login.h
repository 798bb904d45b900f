// The signed-in user's login keys per platform, member (postal) details and ban record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/client/user_info.h"
#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"
#include "net/protocol/reward_records.h"

namespace Corvel::Data {

enum class ConnectionStatus : int32_t { Nothing = 0, Partial = 1, All = 2 };
enum class FillStatus : int32_t { Nothing = 0, Partial = 1, All = 2 };

// The account details with one login key per platform; announces every applied record.
class Info_User_Login_Account : public UserInfo<rt::Ref<Shared::Info_Account>> {
 public:
  using UserInfo::Apply;
  void Apply(const rt::Ref<Shared::Response_Login>& response);
  void Apply(const rt::Ref<Shared::Platform_Add>& response);
  void Apply(const rt::Ref<Shared::Verify_Email>& response);

  // A changed e-mail address becomes the EMAIL key and the verified address (observers told);
  // nothing when the held keys have no EMAIL entry.
  void ApplyChangedEmail(const std::string& email);

  // Empty when nothing is held.
  std::vector<std::string> GetLoginStatus() const;
  // "" when nothing is held or the platform has no entry.
  std::string GetLogin_PlatformKey(Shared::LOGIN_PLATFORM_TYPE platform) const;
  bool IsPlatformConnected(Shared::LOGIN_PLATFORM_TYPE platform) const {
    return !GetLogin_PlatformKey(platform).empty();
  }
  // Over the platforms this device offers for sign-in (guests never count); All when none is
  // offered.
  ConnectionStatus GetPlatformConnectionStatus() const;
  bool IsAllPlatformConnected() const {
    return GetPlatformConnectionStatus() == ConnectionStatus::All;
  }
  bool IsAnyPlatformConnected() const {
    return GetPlatformConnectionStatus() != ConnectionStatus::Nothing;
  }
  bool IsEmailVerified() const { return !VerifiedEmail().empty(); }
  std::string VerifiedEmail() const;

 protected:
  void OnChanged(rt::Ref<Shared::Info_Account> oldValue,
                 rt::Ref<Shared::Info_Account> newValue) override;
};

// The postal details; announces every applied record.
class Info_User_Member : public UserInfo<rt::Ref<Shared::MemberInfo>> {
 public:
  // Over first and last name, first address line, city, state, zip and country (the second
  // address line does not count); Nothing when no record is held.
  FillStatus GetFillStatus() const;

 protected:
  void OnChanged(rt::Ref<Shared::MemberInfo> oldValue,
                 rt::Ref<Shared::MemberInfo> newValue) override;
};

// The ban record; nobody is told. Every question is false when no record is held.
class Info_User_Block : public UserInfo<rt::Ref<Shared::BlockInfo>> {
 public:
  bool IsLoginBan() const { return Get() && Get()->blockType == 1; }
  bool IsCashBan() const { return Get() && Get()->blockType == 3; }
  bool IsCustomBan() const { return Get() && Get()->blockType == 4; }
};

// The server's geo record; nobody is told.
class Info_User_Geo : public UserInfo<rt::Ref<Shared::Info_User_GEO>> {};

// The user's tutorial step; nobody is told. The lobby and mission tutorials also need their
// index in the constant table and, for the lobby, a lobby tutorial league.
class Info_User_Tutorial : public UserInfo<Shared::TutorialStep> {
 public:
  static constexpr const char* TutorialIndex_League = "TutorialIndex_League";
  static constexpr const char* TutorialIndex_Mission = "TutorialIndex_Mission";

  bool IsGameTutorial() const { return Get() == Shared::TutorialStep::NONE; }
  bool IsLobbyTutorial() const { return Get() == Shared::TutorialStep::T1_COMPLETED; }
  bool IsMissionTutorial() const { return Get() == Shared::TutorialStep::T2_END; }
  static bool IsExistLobbyTutorialIndex();
  static bool IsExistMissionTutorialIndex();
  static bool CanEnterLobbyTutorialLeague();
  bool CanLobbyTutorial() const {
    return IsExistLobbyTutorialIndex() && IsLobbyTutorial() && CanEnterLobbyTutorialLeague();
  }
  bool CanMissionTutorial() const { return IsExistMissionTutorialIndex() && IsMissionTutorial(); }
};

}  // namespace Corvel::Data
