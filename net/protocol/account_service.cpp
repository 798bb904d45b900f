/*
 * Turns each account operation into one remote call: a client method packs its parameters into a
 * single request value and hands it, with the client's options_, to the matching descriptor in
 * ClientCore, whose Invoke yields the returned task. ClientCore holds one descriptor per
 * operation, built from the service name, the operation name and the serializer options, and it is
 * const once constructed. A client made by Clone shares that core and brings its own options. The
 * methods don't inspect arguments or answers, so empty text, null references and failed answers
 * are left to the caller.
 */
#include "net/protocol/account_service.h"

#include "net/wire/argument_tuple.h"
#include "net/wire/unary_method.h"

namespace Corvel::Shared {

namespace {
using Bytes = IAccountService::Bytes;
using Secret = Corvel::Wire::SecretText;
// Groups several arguments into one request value, by position and not by name. ChangeCeremony's
// request, for example, is Args<int32_t, int32_t> with ceremoneyIndex first and ceremonySpecial
// second, so the order must agree between the descriptor and the method that fills it.
template <class... Ts>
using Args = Corvel::Wire::ArgumentTuple<Ts...>;
// The request type comes first and the answer type second.
template <class Request, class Response>
using Method = Corvel::Wire::UnaryMethod<Request, Response>;
}  // namespace

// The members carry the operations' names, so within this struct Platform_Add, Verify_Email and
// Request_Auth_Code mean descriptors. The records of the same names are reached through the
// Shared:: prefix, which has to stay.
struct AccountServiceClient::ClientCore {
  // The string selects the operation, not the member's name: renaming a member leaves the call as
  // it was, while editing the string changes which operation is asked for. Members are initialised
  // in declaration order whatever the order of this list, so the two are kept alike. A new
  // operation needs an entry here, a declaration below and a forwarding method.
  explicit ClientCore(const eng::MessagePackSerializerOptions& serializer)
      : GetRandomNickName(kServiceName, "GetRandomNickName", serializer),
        ChangeProfile(kServiceName, "ChangeProfile", serializer),
        ChangeProfile_v2(kServiceName, "ChangeProfile_v2", serializer),
        ChangeCeremony(kServiceName, "ChangeCeremony", serializer),
        CancelAccount_Unreg(kServiceName, "CancelAccount_Unreg", serializer),
        CheckPhoneNumber(kServiceName, "CheckPhoneNumber", serializer),
        CheckEmail(kServiceName, "CheckEmail", serializer),
        Platform_AddCheckEmail(kServiceName, "Platform_AddCheckEmail", serializer),
        CheckPlatform(kServiceName, "CheckPlatform", serializer),
        CheckAuthCode(kServiceName, "CheckAuthCode", serializer),
        GetExtanalLinks(kServiceName, "GetExtanalLinks", serializer),
        CheckBack_Welcome(kServiceName, "CheckBack_Welcome", serializer),
        Signup(kServiceName, "Signup", serializer),
        Signin(kServiceName, "Signin", serializer),
        SigninLastDevice(kServiceName, "SigninLastDevice", serializer),
        Request_Auth_CodeForAuth(kServiceName, "Request_Auth_CodeForAuth", serializer),
        Request_Auth_CodeForSignup(kServiceName, "Request_Auth_CodeForSignup", serializer),
        Request_Auth_Code(kServiceName, "Request_Auth_Code", serializer),
        Verify_EmailForPassword(kServiceName, "Verify_EmailForPassword", serializer),
        Verify_EmailSignup(kServiceName, "Verify_EmailSignup", serializer),
        Verify_Email(kServiceName, "Verify_Email", serializer),
        EmailPasswordChange(kServiceName, "EmailPasswordChange", serializer),
        Platform_Add(kServiceName, "Platform_Add", serializer),
        UpdateBirthDay(kServiceName, "UpdateBirthDay", serializer),
        GetMemberInfo(kServiceName, "GetMemberInfo", serializer),
        SetMemberInfo(kServiceName, "SetMemberInfo", serializer),
        AppsflyerEventSet(kServiceName, "AppsflyerEventSet", serializer),
        GetBase_Metadata_Item(kServiceName, "GetBase_Metadata_Item", serializer),
        GetPayment_Operator(kServiceName, "GetPayment_Operator", serializer),
        GetTOUNPP(kServiceName, "GetTOUNPP", serializer),
        AcceptTOUNPP(kServiceName, "AcceptTOUNPP", serializer) {}

  // Nil fills the request slot when an operation takes no arguments. This is the one operation
  // that answers with bare text; the others answer with a reference to a record.
  Method<Corvel::Wire::Nil, rt::NStr> GetRandomNickName;
  Method<Args<rt::NStr, int32_t, Bytes, int32_t>, rt::Ref<Shared::Base_Response>> ChangeProfile;
  // The first three slots match ChangeProfile, but the fourth is the profile background here and
  // the ceremony index there. The two requests are therefore not interchangeable, even though both
  // have an int32_t in that place.
  Method<Args<rt::NStr, int32_t, Bytes, int32_t, int32_t>, rt::Ref<Shared::Base_Response>>
      ChangeProfile_v2;
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::Base_Response>> ChangeCeremony;
  Method<Args<rt::NStr, rt::NStr, rt::Ref<DeviceInfo>, rt::NStr>, rt::Ref<Shared::Response_Login>>
      CancelAccount_Unreg;
  // A lone argument is the request itself and is not wrapped in a one-element Args; the same holds
  // for the other single-argument operations.
  Method<rt::NStr, rt::Ref<Shared::Base_Response>> CheckPhoneNumber;
  Method<rt::NStr, rt::Ref<Shared::Base_Response>> CheckEmail;
  Method<rt::NStr, rt::Ref<Shared::Base_Response>> Platform_AddCheckEmail;
  Method<Args<LOGIN_PLATFORM_TYPE, rt::NStr>, rt::Ref<Shared::Base_Response>> CheckPlatform;
  // The key is typed Secret, while CheckPlatform above takes its text as NStr, so the two request
  // types differ although both start with the platform.
  Method<Args<LOGIN_PLATFORM_TYPE, Secret>, rt::Ref<Shared::Base_Response>> CheckAuthCode;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Links_External>> GetExtanalLinks;
  Method<rt::NStr, rt::Ref<Shared::Back_Welcome>> CheckBack_Welcome;
  // Eleven slots, of which 1, 3, 4, 6 and 10 are NStr and 7 and 11 are int32_t. Swapping two slots
  // of one type still compiles and sends the values under the wrong meaning, so check the order
  // against the method's parameters after any edit.
  Method<Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr, rt::NStr, Secret, rt::NStr, int32_t, Bytes,
              rt::Ref<DeviceInfo>, rt::NStr, int32_t>,
         rt::Ref<Shared::Response_Login>>
      Signup;
  // Six slots: unlike Signup there is no authCode, nickname, photo or ceremony index, and
  // deviceInfo directly follows loginParam2.
  Method<Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr, rt::NStr, rt::Ref<DeviceInfo>, rt::NStr>,
         rt::Ref<Shared::Response_Login>>
      Signin;
  // One slot shorter than Signin, since only one login parameter is sent.
  Method<Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr, rt::Ref<DeviceInfo>, rt::NStr>,
         rt::Ref<Shared::Response_Login>>
      SigninLastDevice;
  // The three code requests have identical types, so only the operation name tells them apart.
  // Calling the wrong descriptor would compile without complaint.
  Method<Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr>, rt::Ref<Shared::Request_Auth_Code>>
      Request_Auth_CodeForAuth;
  Method<Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr>, rt::Ref<Shared::Request_Auth_Code>>
      Request_Auth_CodeForSignup;
  Method<Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr>, rt::Ref<Shared::Request_Auth_Code>>
      Request_Auth_Code;
  // These three checks also share one request type and one answer type, and differ just in the
  // operation they name.
  Method<Args<rt::NStr, rt::NStr, Secret>, rt::Ref<Shared::Verify_Email>> Verify_EmailForPassword;
  Method<Args<rt::NStr, rt::NStr, Secret>, rt::Ref<Shared::Verify_Email>> Verify_EmailSignup;
  Method<Args<rt::NStr, rt::NStr, Secret>, rt::Ref<Shared::Verify_Email>> Verify_Email;
  // The last two slots are both Secret: the current password, then the new one.
  Method<Args<rt::NStr, rt::NStr, rt::NStr, Secret, Secret>, rt::Ref<Shared::Base_Response>>
      EmailPasswordChange;
  Method<Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr, rt::NStr, Secret>,
         rt::Ref<Shared::Platform_Add>>
      Platform_Add;
  Method<rt::DateTime, rt::Ref<Shared::Base_Response>> UpdateBirthDay;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::MemberInfo>> GetMemberInfo;
  // Takes the same record type that GetMemberInfo answers with, so a fetched record can be edited
  // and handed back without conversion.
  Method<rt::Ref<MemberInfo>, rt::Ref<Shared::Base_Response>> SetMemberInfo;
  Method<Args<rt::NStr, rt::NStr, rt::NStr>, rt::Ref<Shared::Base_Response>> AppsflyerEventSet;
  Method<rt::NStr, rt::Ref<Shared::Response_Item_Base>> GetBase_Metadata_Item;
  Method<int32_t, rt::Ref<Shared::Receive_Operator_Payment>> GetPayment_Operator;
  // The two policy operations take the same pair, terms-of-use version before privacy-policy
  // version. Only this one answers with the texts; AcceptTOUNPP answers with a plain
  // Base_Response.
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::Response_TOU_And_PP>> GetTOUNPP;
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::Base_Response>> AcceptTOUNPP;
};

// Builds a fresh core with its full set of descriptors. The core is held as const, so Invoke has
// to be callable on a const descriptor and no client can replace one that others share.
AccountServiceClient::AccountServiceClient(Corvel::Wire::ClientOptions options,
                                           const eng::MessagePackSerializerOptions& serializer)
    : options_(std::move(options)), core_(std::make_shared<const ClientCore>(serializer)) {}

// Used by Clone: adopts an existing core and takes no serializer, because the descriptors were
// already built with one.
AccountServiceClient::AccountServiceClient(Corvel::Wire::ClientOptions options,
                                           std::shared_ptr<const ClientCore> core)
    : options_(std::move(options)), core_(std::move(core)) {}

// Defined in this file, where ClientCore is a complete type. Destroying a client gives up its
// share of the core, which lives until the last client holding it is gone.
AccountServiceClient::~AccountServiceClient() = default;

// The given options replace this client's options entirely; nothing is merged from options_. This
// client is left unchanged, and either one may be destroyed first because both own the core.
std::shared_ptr<AccountServiceClient> AccountServiceClient::Clone(
    Corvel::Wire::ClientOptions options) const {
  // Plain new runs inside a member function and so can use a constructor that isn't public, which
  // std::make_shared could not. The core_ pointer is copied, so no descriptor is built again.
  return std::shared_ptr<AccountServiceClient>(new AccountServiceClient(std::move(options), core_));
}

// The answer type is spelled out as a task of NStr, where the record-answering methods use Answer.
auto AccountServiceClient::GetRandomNickName() -> eng::task::Task<rt::NStr> {
  return core_->GetRandomNickName.Invoke(options_, Corvel::Wire::Nil{});
}

// The text and the photo bytes are taken by value and moved into the request, so a caller that
// moves them in avoids a copy of the picture here.
auto AccountServiceClient::ChangeProfile(rt::NStr newNick, int32_t newPhotoIndex,
                                         Bytes newPhotoArray, int32_t newCeremoneyIndex)
    -> Answer<Shared::Base_Response> {
  return core_->ChangeProfile.Invoke(options_, Args<rt::NStr, int32_t, Bytes, int32_t>(
                                                   std::move(newNick), newPhotoIndex,
                                                   std::move(newPhotoArray), newCeremoneyIndex));
}

// Has no ceremony parameter; ChangeCeremony below carries the ceremony values in a call of its
// own.
auto AccountServiceClient::ChangeProfile_v2(rt::NStr newNick, int32_t newPhotoIndex,
                                            Bytes newPhotoArray, int32_t profileBackground,
                                            int32_t profileBorder)
    -> Answer<Shared::Base_Response> {
  return core_->ChangeProfile_v2.Invoke(
      options_, Args<rt::NStr, int32_t, Bytes, int32_t, int32_t>(std::move(newNick), newPhotoIndex,
                                                                 std::move(newPhotoArray),
                                                                 profileBackground, profileBorder));
}

auto AccountServiceClient::ChangeCeremony(int32_t ceremoneyIndex, int32_t ceremonySpecial)
    -> Answer<Shared::Base_Response> {
  return core_->ChangeCeremony.Invoke(options_,
                                      Args<int32_t, int32_t>(ceremoneyIndex, ceremonySpecial));
}

// The accountUlid is the Account_UnregUlid of a sign-in answer with UNREG_ACCOUNT. The result is
// again a Response_Login, so the caller can handle it like the answer to a sign-in.
auto AccountServiceClient::CancelAccount_Unreg(rt::NStr deviceId, rt::NStr accountUlid,
                                               rt::Ref<DeviceInfo> deviceInfo,
                                               rt::NStr attributionParameters)
    -> Answer<Shared::Response_Login> {
  return core_->CancelAccount_Unreg.Invoke(
      options_, Args<rt::NStr, rt::NStr, rt::Ref<DeviceInfo>, rt::NStr>(
                    std::move(deviceId), std::move(accountUlid), std::move(deviceInfo),
                    std::move(attributionParameters)));
}

auto AccountServiceClient::CheckPhoneNumber(rt::NStr phoneNumber) -> Answer<Shared::Base_Response> {
  return core_->CheckPhoneNumber.Invoke(options_, std::move(phoneNumber));
}

auto AccountServiceClient::CheckEmail(rt::NStr email) -> Answer<Shared::Base_Response> {
  return core_->CheckEmail.Invoke(options_, std::move(email));
}

// Same request and answer types as CheckEmail, but a separate operation, so the two are not to be
// merged.
auto AccountServiceClient::Platform_AddCheckEmail(rt::NStr email) -> Answer<Shared::Base_Response> {
  return core_->Platform_AddCheckEmail.Invoke(options_, std::move(email));
}

auto AccountServiceClient::CheckPlatform(LOGIN_PLATFORM_TYPE loginPlatformType, rt::NStr loginParam)
    -> Answer<Shared::Base_Response> {
  return core_->CheckPlatform.Invoke(
      options_, Args<LOGIN_PLATFORM_TYPE, rt::NStr>(loginPlatformType, std::move(loginParam)));
}

// The authKey stays a SecretText from the parameter to the request slot and is never turned into
// an NStr on the way.
auto AccountServiceClient::CheckAuthCode(LOGIN_PLATFORM_TYPE loginPlayformType,
                                         Corvel::Wire::SecretText authKey)
    -> Answer<Shared::Base_Response> {
  return core_->CheckAuthCode.Invoke(
      options_, Args<LOGIN_PLATFORM_TYPE, Secret>(loginPlayformType, std::move(authKey)));
}

auto AccountServiceClient::GetExtanalLinks() -> Answer<Shared::Links_External> {
  return core_->GetExtanalLinks.Invoke(options_, Corvel::Wire::Nil{});
}

auto AccountServiceClient::CheckBack_Welcome(rt::NStr deviceId) -> Answer<Shared::Back_Welcome> {
  return core_->CheckBack_Welcome.Invoke(options_, std::move(deviceId));
}

// Each movable parameter is moved exactly once, into the slot of its own position; ceremoneyIndex
// goes last, well away from the photo values.
auto AccountServiceClient::Signup(rt::NStr deviceId, LOGIN_PLATFORM_TYPE loginPlatformType,
                                  rt::NStr loginParam1, rt::NStr loginParam2,
                                  Corvel::Wire::SecretText authCode, rt::NStr nickName,
                                  int32_t photoIndex, Bytes photoArray,
                                  rt::Ref<DeviceInfo> deviceInfo, rt::NStr attributionParameters,
                                  int32_t ceremoneyIndex) -> Answer<Shared::Response_Login> {
  return core_->Signup.Invoke(
      options_,
      Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr, rt::NStr, Secret, rt::NStr, int32_t, Bytes,
           rt::Ref<DeviceInfo>, rt::NStr, int32_t>(
          std::move(deviceId), loginPlatformType, std::move(loginParam1), std::move(loginParam2),
          std::move(authCode), std::move(nickName), photoIndex, std::move(photoArray),
          std::move(deviceInfo), std::move(attributionParameters), ceremoneyIndex));
}

auto AccountServiceClient::Signin(rt::NStr deviceId, LOGIN_PLATFORM_TYPE loginPlatformType,
                                  rt::NStr loginParam1, rt::NStr loginParam2,
                                  rt::Ref<DeviceInfo> deviceInfo, rt::NStr attributionParameters)
    -> Answer<Shared::Response_Login> {
  return core_->Signin.Invoke(
      options_,
      Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr, rt::NStr, rt::Ref<DeviceInfo>, rt::NStr>(
          std::move(deviceId), loginPlatformType, std::move(loginParam1), std::move(loginParam2),
          std::move(deviceInfo), std::move(attributionParameters)));
}

// The deviceId and loginParam1 are both NStr with the platform between them, and the platform's
// own enum type keeps it from being swapped unnoticed with either.
auto AccountServiceClient::SigninLastDevice(rt::NStr deviceId,
                                            LOGIN_PLATFORM_TYPE loginPlatformType,
                                            rt::NStr loginParam1, rt::Ref<DeviceInfo> deviceInfo,
                                            rt::NStr attributionParameters)
    -> Answer<Shared::Response_Login> {
  return core_->SigninLastDevice.Invoke(
      options_, Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr, rt::Ref<DeviceInfo>, rt::NStr>(
                    std::move(deviceId), loginPlatformType, std::move(loginParam1),
                    std::move(deviceInfo), std::move(attributionParameters)));
}

// The answer's remainSecond says how long the code can be entered. No timer is started here;
// counting down is up to the caller.
auto AccountServiceClient::Request_Auth_CodeForAuth(rt::NStr deviceId,
                                                    LOGIN_PLATFORM_TYPE loginPlatformType,
                                                    rt::NStr param)
    -> Answer<Shared::Request_Auth_Code> {
  return core_->Request_Auth_CodeForAuth.Invoke(
      options_, Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr>(std::move(deviceId),
                                                              loginPlatformType, std::move(param)));
}

auto AccountServiceClient::Request_Auth_CodeForSignup(rt::NStr deviceId,
                                                      LOGIN_PLATFORM_TYPE loginPlatformType,
                                                      rt::NStr param)
    -> Answer<Shared::Request_Auth_Code> {
  return core_->Request_Auth_CodeForSignup.Invoke(
      options_, Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr>(std::move(deviceId),
                                                              loginPlatformType, std::move(param)));
}

// A method and a record share this name. The trailing return type is looked up in class scope,
// where the bare name would find the method, so Shared:: is needed to pick the record.
auto AccountServiceClient::Request_Auth_Code(rt::NStr deviceId,
                                             LOGIN_PLATFORM_TYPE loginPlatformType, rt::NStr param)
    -> Answer<Shared::Request_Auth_Code> {
  return core_->Request_Auth_Code.Invoke(
      options_, Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr>(std::move(deviceId),
                                                              loginPlatformType, std::move(param)));
}

// The answer carries a verifyId, and EmailPasswordChange takes a parameter of that name; passing
// it on is the caller's job, as the client stores nothing between calls.
auto AccountServiceClient::Verify_EmailForPassword(rt::NStr deviceId, rt::NStr email,
                                                   Corvel::Wire::SecretText authCode)
    -> Answer<Shared::Verify_Email> {
  return core_->Verify_EmailForPassword.Invoke(
      options_,
      Args<rt::NStr, rt::NStr, Secret>(std::move(deviceId), std::move(email), std::move(authCode)));
}

auto AccountServiceClient::Verify_EmailSignup(rt::NStr deviceId, rt::NStr email,
                                              Corvel::Wire::SecretText authCode)
    -> Answer<Shared::Verify_Email> {
  return core_->Verify_EmailSignup.Invoke(
      options_,
      Args<rt::NStr, rt::NStr, Secret>(std::move(deviceId), std::move(email), std::move(authCode)));
}

auto AccountServiceClient::Verify_Email(rt::NStr deviceId, rt::NStr email,
                                        Corvel::Wire::SecretText authCode)
    -> Answer<Shared::Verify_Email> {
  return core_->Verify_Email.Invoke(
      options_,
      Args<rt::NStr, rt::NStr, Secret>(std::move(deviceId), std::move(email), std::move(authCode)));
}

// Swapping the two passwords would compile and send the new one as the current one. The three
// leading texts are just as easy to mix up: device, e-mail, then verifyId.
auto AccountServiceClient::EmailPasswordChange(rt::NStr deviceid, rt::NStr email, rt::NStr verifyId,
                                               Corvel::Wire::SecretText currentPassword,
                                               Corvel::Wire::SecretText changePassword)
    -> Answer<Shared::Base_Response> {
  return core_->EmailPasswordChange.Invoke(
      options_, Args<rt::NStr, rt::NStr, rt::NStr, Secret, Secret>(
                    std::move(deviceid), std::move(email), std::move(verifyId),
                    std::move(currentPassword), std::move(changePassword)));
}

// The answer holds an Info_Account, but this client keeps no account state, so refreshing any copy
// is left to the caller.
auto AccountServiceClient::Platform_Add(rt::NStr deviceId, LOGIN_PLATFORM_TYPE loginPlatformType,
                                        rt::NStr loginParam1, rt::NStr loginParam2,
                                        Corvel::Wire::SecretText authCode)
    -> Answer<Shared::Platform_Add> {
  return core_->Platform_Add.Invoke(
      options_, Args<rt::NStr, LOGIN_PLATFORM_TYPE, rt::NStr, rt::NStr, Secret>(
                    std::move(deviceId), loginPlatformType, std::move(loginParam1),
                    std::move(loginParam2), std::move(authCode)));
}

auto AccountServiceClient::UpdateBirthDay(rt::DateTime birthDay) -> Answer<Shared::Base_Response> {
  return core_->UpdateBirthDay.Invoke(options_, std::move(birthDay));
}

auto AccountServiceClient::GetMemberInfo() -> Answer<Shared::MemberInfo> {
  return core_->GetMemberInfo.Invoke(options_, Corvel::Wire::Nil{});
}

// The whole record is the request, not a set of changed fields, so the caller should fill in every
// field it wants to send and not just the edited ones.
auto AccountServiceClient::SetMemberInfo(rt::Ref<MemberInfo> memberInfo)
    -> Answer<Shared::Base_Response> {
  return core_->SetMemberInfo.Invoke(options_, std::move(memberInfo));
}

auto AccountServiceClient::AppsflyerEventSet(rt::NStr appsflyerId, rt::NStr key, rt::NStr value)
    -> Answer<Shared::Base_Response> {
  return core_->AppsflyerEventSet.Invoke(
      options_,
      Args<rt::NStr, rt::NStr, rt::NStr>(std::move(appsflyerId), std::move(key), std::move(value)));
}

// The version goes out as text, whereas itemBaseVersion in the answer is an int32_t, so a caller
// reusing the answered number must convert it first.
auto AccountServiceClient::GetBase_Metadata_Item(rt::NStr clientItemVersion)
    -> Answer<Shared::Response_Item_Base> {
  return core_->GetBase_Metadata_Item.Invoke(options_, std::move(clientItemVersion));
}

// The payId is the payIdx of an entry in Response_Login's operatorPayments, not its position in
// that list: an entry at position 0 with payIdx 7 is claimed with 7.
auto AccountServiceClient::GetPayment_Operator(int32_t payId)
    -> Answer<Shared::Receive_Operator_Payment> {
  return core_->GetPayment_Operator.Invoke(options_, payId);
}

// Both versions are int32_t, so a swapped pair goes unnoticed by the compiler. With terms version
// 3 and privacy version 2, the request is (3, 2).
auto AccountServiceClient::GetTOUNPP(int32_t TOUVersion, int32_t PPVersion)
    -> Answer<Shared::Response_TOU_And_PP> {
  return core_->GetTOUNPP.Invoke(options_, Args<int32_t, int32_t>(TOUVersion, PPVersion));
}

// Sends the numbers exactly as given and does not compare them with what GetTOUNPP returned, so
// the caller must pass the versions the player was shown.
auto AccountServiceClient::AcceptTOUNPP(int32_t TOUVersion, int32_t PPVersion)
    -> Answer<Shared::Base_Response> {
  return core_->AcceptTOUNPP.Invoke(options_, Args<int32_t, int32_t>(TOUVersion, PPVersion));
}

}  // namespace Corvel::Shared
