// The account service and its generated client: sign-up and sign-in, profile changes,
// verification codes and e-mails, linked logins, member details, the item catalogue, operator
// payments and the terms of use. Each client method sends one unary call
// ("IAccountService/Signup") and yields the decoded answer, as the shop client does
// (shop_service.h). Auth codes and the passwords of EmailPasswordChange are
// Corvel::Wire::SecretText, which never shows as text.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/net/message_pack_resolver.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_records.h"
#include "net/wire/client_options.h"
#include "net/wire/secret_text.h"

namespace Corvel::Shared {

// Declares the account operations as an abstract interface and a client that performs them over
// the wire. Callers can hold the interface, call a method and wait on the returned task, which
// yields the decoded record or, for the nickname call, a string. The client keeps two pieces of
// state: its own call options and a set of method descriptors held jointly with its clones. An
// operation has a declaration in both classes, so a signature change has to be made twice. No
// order of calls is enforced here; the server's refusals come back as data in the answer.
class IAccountService {
 public:
  // First half of the call path: with the method name Signup it gives "IAccountService/Signup". It
  // is text, so renaming the class does not change it, and changing it alters the path the server
  // is asked for.
  static constexpr const char* kServiceName = "IAccountService";
  using Bytes = rt::NList<uint8_t>;
  // Two layers: the task first yields a Ref, and the record behind it then carries the outcome.
  // Where the record is a Base_Response, a finished task does not yet mean success: a refusal also
  // arrives as a normal answer, so test IsSuccess() before acting on it.
  template <class T>
  using Answer = eng::task::Task<rt::Ref<T>>;

  // Virtual so that an implementation can be destroyed through a pointer to the interface.
  virtual ~IAccountService() = default;
  // A bare string, or null.
  virtual eng::task::Task<rt::NStr> GetRandomNickName() = 0;
  virtual Answer<Shared::Base_Response> ChangeProfile(rt::NStr newNick, int32_t newPhotoIndex,
                                                      Bytes newPhotoArray,
                                                      int32_t newCeremoneyIndex) = 0;
  // Shares its first three arguments with ChangeProfile but has no ceremony index; the fourth
  // integer is the background here and the ceremony index there. A ceremony change goes through
  // ChangeProfile or ChangeCeremony.
  virtual Answer<Shared::Base_Response> ChangeProfile_v2(rt::NStr newNick, int32_t newPhotoIndex,
                                                         Bytes newPhotoArray,
                                                         int32_t profileBackground,
                                                         int32_t profileBorder) = 0;
  virtual Answer<Shared::Base_Response> ChangeCeremony(int32_t ceremoneyIndex,
                                                       int32_t ceremonySpecial) = 0;
  // Answers with the same record as Signup and Signin, not a bare Base_Response, so the caller
  // receives login data and not just an outcome code.
  virtual Answer<Shared::Response_Login> CancelAccount_Unreg(rt::NStr deviceId,
                                                             rt::NStr accountUlid,
                                                             rt::Ref<DeviceInfo> deviceInfo,
                                                             rt::NStr attributionParameters) = 0;
  // This call and the two e-mail checks below take one string and return a bare Base_Response. The
  // compiler therefore cannot tell a wrong choice among them, and the verdict has to be read from
  // errorCode.
  virtual Answer<Shared::Base_Response> CheckPhoneNumber(rt::NStr phoneNumber) = 0;
  virtual Answer<Shared::Base_Response> CheckEmail(rt::NStr email) = 0;
  virtual Answer<Shared::Base_Response> Platform_AddCheckEmail(rt::NStr email) = 0;
  virtual Answer<Shared::Base_Response> CheckPlatform(LOGIN_PLATFORM_TYPE loginPlatformType,
                                                      rt::NStr loginParam) = 0;
  // Takes neither a device id nor an address, unlike the Verify_Email calls, which take both along
  // with the code.
  virtual Answer<Shared::Base_Response> CheckAuthCode(LOGIN_PLATFORM_TYPE loginPlayformType,
                                                      Corvel::Wire::SecretText authKey) = 0;
  virtual Answer<Shared::Links_External> GetExtanalLinks() = 0;
  virtual Answer<Shared::Back_Welcome> CheckBack_Welcome(rt::NStr deviceId) = 0;
  // The first five arguments match those of Platform_Add in type and order. loginParam1 and
  // loginParam2 are adjacent and of one type, so swapping them still compiles.
  virtual Answer<Shared::Response_Login> Signup(
      rt::NStr deviceId, LOGIN_PLATFORM_TYPE loginPlatformType, rt::NStr loginParam1,
      rt::NStr loginParam2, Corvel::Wire::SecretText authCode, rt::NStr nickName,
      int32_t photoIndex, Bytes photoArray, rt::Ref<DeviceInfo> deviceInfo,
      rt::NStr attributionParameters, int32_t ceremoneyIndex) = 0;
  virtual Answer<Shared::Response_Login> Signin(rt::NStr deviceId,
                                                LOGIN_PLATFORM_TYPE loginPlatformType,
                                                rt::NStr loginParam1, rt::NStr loginParam2,
                                                rt::Ref<DeviceInfo> deviceInfo,
                                                rt::NStr attributionParameters) = 0;
  // Signin without loginParam2: five arguments instead of six, the others in the same order and
  // with the same answer type.
  virtual Answer<Shared::Response_Login> SigninLastDevice(rt::NStr deviceId,
                                                          LOGIN_PLATFORM_TYPE loginPlatformType,
                                                          rt::NStr loginParam1,
                                                          rt::Ref<DeviceInfo> deviceInfo,
                                                          rt::NStr attributionParameters) = 0;
  // The three code requests have identical parameters and answers, so the method chosen is what
  // tells the server the purpose of the code.
  virtual Answer<Shared::Request_Auth_Code> Request_Auth_CodeForAuth(
      rt::NStr deviceId, LOGIN_PLATFORM_TYPE loginPlatformType, rt::NStr param) = 0;
  virtual Answer<Shared::Request_Auth_Code> Request_Auth_CodeForSignup(
      rt::NStr deviceId, LOGIN_PLATFORM_TYPE loginPlatformType, rt::NStr param) = 0;
  // Method and answer record share one name. Inside the class the bare name means the method,
  // which is why the return type is written with Shared::. The same holds for Verify_Email and
  // Platform_Add.
  virtual Answer<Shared::Request_Auth_Code> Request_Auth_Code(rt::NStr deviceId,
                                                              LOGIN_PLATFORM_TYPE loginPlatformType,
                                                              rt::NStr param) = 0;
  virtual Answer<Shared::Verify_Email> Verify_EmailForPassword(
      rt::NStr deviceId, rt::NStr email, Corvel::Wire::SecretText authCode) = 0;
  virtual Answer<Shared::Verify_Email> Verify_EmailSignup(rt::NStr deviceId, rt::NStr email,
                                                          Corvel::Wire::SecretText authCode) = 0;
  virtual Answer<Shared::Verify_Email> Verify_Email(rt::NStr deviceId, rt::NStr email,
                                                    Corvel::Wire::SecretText authCode) = 0;
  // Identifies the verification by verifyId and not by an auth code. The two passwords are
  // adjacent and of one type, current first and new second; reversed, they still compile.
  virtual Answer<Shared::Base_Response> EmailPasswordChange(
      rt::NStr deviceid, rt::NStr email, rt::NStr verifyId,
      Corvel::Wire::SecretText currentPassword, Corvel::Wire::SecretText changePassword) = 0;
  virtual Answer<Shared::Platform_Add> Platform_Add(rt::NStr deviceId,
                                                    LOGIN_PLATFORM_TYPE loginPlatformType,
                                                    rt::NStr loginParam1, rt::NStr loginParam2,
                                                    Corvel::Wire::SecretText authCode) = 0;
  virtual Answer<Shared::Base_Response> UpdateBirthDay(rt::DateTime birthDay) = 0;
  virtual Answer<Shared::MemberInfo> GetMemberInfo() = 0;
  // Sends a whole MemberInfo, the record type GetMemberInfo yields, not single fields. The answer
  // is only a Base_Response, so it does not return the stored details.
  virtual Answer<Shared::Base_Response> SetMemberInfo(rt::Ref<MemberInfo> memberInfo) = 0;
  // Carries one key and value per call, and the value is a string, so a number has to be formatted
  // first.
  virtual Answer<Shared::Base_Response> AppsflyerEventSet(rt::NStr appsflyerId, rt::NStr key,
                                                          rt::NStr value) = 0;
  virtual Answer<Shared::Response_Item_Base> GetBase_Metadata_Item(rt::NStr clientItemVersion) = 0;
  virtual Answer<Shared::Receive_Operator_Payment> GetPayment_Operator(int32_t payId) = 0;
  // Both versions are plain integers, terms of use first. GetTOUNPP(3, 5) and AcceptTOUNPP(3, 5)
  // name the same pair, while (5, 3) compiles just as well and names another.
  virtual Answer<Shared::Response_TOU_And_PP> GetTOUNPP(int32_t TOUVersion, int32_t PPVersion) = 0;
  virtual Answer<Shared::Base_Response> AcceptTOUNPP(int32_t TOUVersion, int32_t PPVersion) = 0;
};

// Final, so a substitute implementation derives from IAccountService and not from this class. Each
// pure method must be overridden here: one left out makes the class abstract, and creating a
// client no longer compiles.
class AccountServiceClient final : public IAccountService {
 public:
  // One method descriptor per operation, in the interface's order; built once per client
  // and shared by its clones.
  struct ClientCore;

  // For a client that starts its own set of descriptors. To vary only the options, Clone avoids
  // building that set again.
  AccountServiceClient(Corvel::Wire::ClientOptions options,
                       const eng::MessagePackSerializerOptions& serializer);
  // Releases this client's hold on the descriptors; they live on while a clone or a copy of Core()
  // still holds them.
  ~AccountServiceClient() override;

  // A client with other options that shares this one's descriptors.
  std::shared_ptr<AccountServiceClient> Clone(Corvel::Wire::ClientOptions options) const;
  // The reference is valid only as long as this client. Cloning leaves these options as they are.
  const Corvel::Wire::ClientOptions& Options() const { return options_; }
  // Returns a reference to the member, so copy the pointer to keep the descriptors beyond the
  // client's life. ClientCore is only declared in this header; reading its contents needs the full
  // definition.
  const std::shared_ptr<const ClientCore>& Core() const { return core_; }

  // The one operation without a response record: there is no errorCode to test, so a null string
  // has to be handled instead.
  eng::task::Task<rt::NStr> GetRandomNickName() override;
  Answer<Shared::Base_Response> ChangeProfile(rt::NStr newNick, int32_t newPhotoIndex,
                                              Bytes newPhotoArray,
                                              int32_t newCeremoneyIndex) override;
  Answer<Shared::Base_Response> ChangeProfile_v2(rt::NStr newNick, int32_t newPhotoIndex,
                                                 Bytes newPhotoArray, int32_t profileBackground,
                                                 int32_t profileBorder) override;
  Answer<Shared::Base_Response> ChangeCeremony(int32_t ceremoneyIndex,
                                               int32_t ceremonySpecial) override;
  Answer<Shared::Response_Login> CancelAccount_Unreg(rt::NStr deviceId, rt::NStr accountUlid,
                                                     rt::Ref<DeviceInfo> deviceInfo,
                                                     rt::NStr attributionParameters) override;
  Answer<Shared::Base_Response> CheckPhoneNumber(rt::NStr phoneNumber) override;
  Answer<Shared::Base_Response> CheckEmail(rt::NStr email) override;
  Answer<Shared::Base_Response> Platform_AddCheckEmail(rt::NStr email) override;
  Answer<Shared::Base_Response> CheckPlatform(LOGIN_PLATFORM_TYPE loginPlatformType,
                                              rt::NStr loginParam) override;
  Answer<Shared::Base_Response> CheckAuthCode(LOGIN_PLATFORM_TYPE loginPlayformType,
                                              Corvel::Wire::SecretText authKey) override;
  Answer<Shared::Links_External> GetExtanalLinks() override;
  Answer<Shared::Back_Welcome> CheckBack_Welcome(rt::NStr deviceId) override;
  Answer<Shared::Response_Login> Signup(rt::NStr deviceId, LOGIN_PLATFORM_TYPE loginPlatformType,
                                        rt::NStr loginParam1, rt::NStr loginParam2,
                                        Corvel::Wire::SecretText authCode, rt::NStr nickName,
                                        int32_t photoIndex, Bytes photoArray,
                                        rt::Ref<DeviceInfo> deviceInfo,
                                        rt::NStr attributionParameters,
                                        int32_t ceremoneyIndex) override;
  Answer<Shared::Response_Login> Signin(rt::NStr deviceId, LOGIN_PLATFORM_TYPE loginPlatformType,
                                        rt::NStr loginParam1, rt::NStr loginParam2,
                                        rt::Ref<DeviceInfo> deviceInfo,
                                        rt::NStr attributionParameters) override;
  Answer<Shared::Response_Login> SigninLastDevice(rt::NStr deviceId,
                                                  LOGIN_PLATFORM_TYPE loginPlatformType,
                                                  rt::NStr loginParam1,
                                                  rt::Ref<DeviceInfo> deviceInfo,
                                                  rt::NStr attributionParameters) override;
  Answer<Shared::Request_Auth_Code> Request_Auth_CodeForAuth(rt::NStr deviceId,
                                                             LOGIN_PLATFORM_TYPE loginPlatformType,
                                                             rt::NStr param) override;
  Answer<Shared::Request_Auth_Code> Request_Auth_CodeForSignup(
      rt::NStr deviceId, LOGIN_PLATFORM_TYPE loginPlatformType, rt::NStr param) override;
  Answer<Shared::Request_Auth_Code> Request_Auth_Code(rt::NStr deviceId,
                                                      LOGIN_PLATFORM_TYPE loginPlatformType,
                                                      rt::NStr param) override;
  Answer<Shared::Verify_Email> Verify_EmailForPassword(rt::NStr deviceId, rt::NStr email,
                                                       Corvel::Wire::SecretText authCode) override;
  Answer<Shared::Verify_Email> Verify_EmailSignup(rt::NStr deviceId, rt::NStr email,
                                                  Corvel::Wire::SecretText authCode) override;
  Answer<Shared::Verify_Email> Verify_Email(rt::NStr deviceId, rt::NStr email,
                                            Corvel::Wire::SecretText authCode) override;
  Answer<Shared::Base_Response> EmailPasswordChange(
      rt::NStr deviceid, rt::NStr email, rt::NStr verifyId,
      Corvel::Wire::SecretText currentPassword, Corvel::Wire::SecretText changePassword) override;
  Answer<Shared::Platform_Add> Platform_Add(rt::NStr deviceId,
                                            LOGIN_PLATFORM_TYPE loginPlatformType,
                                            rt::NStr loginParam1, rt::NStr loginParam2,
                                            Corvel::Wire::SecretText authCode) override;
  Answer<Shared::Base_Response> UpdateBirthDay(rt::DateTime birthDay) override;
  Answer<Shared::MemberInfo> GetMemberInfo() override;
  Answer<Shared::Base_Response> SetMemberInfo(rt::Ref<MemberInfo> memberInfo) override;
  Answer<Shared::Base_Response> AppsflyerEventSet(rt::NStr appsflyerId, rt::NStr key,
                                                  rt::NStr value) override;
  Answer<Shared::Response_Item_Base> GetBase_Metadata_Item(rt::NStr clientItemVersion) override;
  Answer<Shared::Receive_Operator_Payment> GetPayment_Operator(int32_t payId) override;
  Answer<Shared::Response_TOU_And_PP> GetTOUNPP(int32_t TOUVersion, int32_t PPVersion) override;
  // A new operation needs its pure declaration above, an override here and a descriptor at the
  // matching position in ClientCore, because the descriptors follow the interface's order.
  Answer<Shared::Base_Response> AcceptTOUNPP(int32_t TOUVersion, int32_t PPVersion) override;

 private:
  // Takes over an existing core instead of building one, which is what sharing between clones
  // requires. Being private, it is out of reach of std::make_shared, so a member has to create the
  // object itself.
  AccountServiceClient(Corvel::Wire::ClientOptions options, std::shared_ptr<const ClientCore> core);

  // Held by value per client, so clones can differ in their options while sharing one core.
  Corvel::Wire::ClientOptions options_;
  // Points to const, so no client can alter through it the descriptors that others are using.
  std::shared_ptr<const ClientCore> core_;
};

}  // namespace Corvel::Shared
