#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/grpc_channel.h"
#include "net/protocol/account_service.h"
#include "net/protocol/cash_service.h"
#include "net/protocol/event_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/tests/loopback_calls.h"
#include "net/protocol/tests/wire_bytes.h"
#include "net/wire/argument_tuple.h"
#include "net/wire/client_factory_provider.h"
#include "net/wire/generated_client_initializer.h"
#include "net/wire/generated_formatter_resolver.h"
#include "net/wire/rpc_exception.h"
#include "testing/hex_bytes.h"
#include "testing/servers/loopback_rpc_server.h"

namespace {

namespace S = Corvel::Shared;
using protocol_test::Pending;
using protocol_test::Started;
using protocol_test::WireBytes;
using testing_support::Hex;
using testing_support::RpcReply;
using testing_support::RpcRequest;

rt::Ref<S::DeviceInfo> Device() {
  auto device = rt::New<S::DeviceInfo>();
  device->ClientVersion = "1.2.3";
  device->Country = "";
  device->pushOption = true;
  device->timeZone = "UTC";
  return device;
}

// DeviceInfo above: 14 elements, PlatformType OTHER.
void PackDevice(WireBytes& b) {
  b.Array(14).Int(0).Int(0).Nil(4).Str("1.2.3").Nil(3).Str("").Nil().Bool(true).Str("UTC");
}

struct Call {
  const char* method;
  std::function<Pending(S::AccountServiceClient&, S::CashServiceClient&)> send;
  std::function<void(WireBytes&)> expected;
};

class AccountAndCashOverLoopbackTest : public protocol_test::LoopbackCallTest {
 protected:
  S::AccountServiceClient account{Options(), eng::MessagePackSerializerOptions::Default()};
  S::CashServiceClient cash{Options(), eng::MessagePackSerializerOptions::Default()};
};

TEST_F(AccountAndCashOverLoopbackTest, EveryOperationSendsItsPathAndArguments) {
  using L = S::LOGIN_PLATFORM_TYPE;
  using P = S::PURCHASE_TYPE;
  const rt::DateTime new_year(2024, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  auto member = rt::New<S::MemberInfo>();
  member->FirstName = "Ann";
  member->ZipCode = "94105";
  auto three_strings = [](WireBytes& b) { b.Array(3).Str("dev").Str("a@b.c").Str("1234"); };
  auto auth_code = [](WireBytes& b) { b.Array(3).Str("dev").Int(1).Str("+15550100"); };
  const Call calls[] = {
      // The account service, in the interface's order.
      {"/IAccountService/GetRandomNickName",
       [](auto& a, auto&) { return Started(a.GetRandomNickName()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/IAccountService/ChangeProfile",
       [](auto& a, auto&) {
         return Started(a.ChangeProfile("nick", 3, rt::NList<uint8_t>({1, 2, 3}), 7));
       },
       [](WireBytes& b) {
         b.Array(4).Str("nick").Int(3).Bin({1, 2, 3}).Int(7);
       }},
      {"/IAccountService/ChangeProfile_v2",
       [](auto& a, auto&) { return Started(a.ChangeProfile_v2("nick", 3, nullptr, 4, 5)); },
       [](WireBytes& b) { b.Array(5).Str("nick").Int(3).Nil().Int(4).Int(5); }},
      {"/IAccountService/ChangeCeremony",
       [](auto& a, auto&) { return Started(a.ChangeCeremony(3, 200)); },
       [](WireBytes& b) { b.Array(2).Int(3).Int(200); }},
      {"/IAccountService/CancelAccount_Unreg",
       [](auto& a, auto&) {
         return Started(a.CancelAccount_Unreg("dev", "01HULID", Device(), "attr"));
       },
       [](WireBytes& b) {
         b.Array(4).Str("dev").Str("01HULID");
         PackDevice(b);
         b.Str("attr");
       }},
      {"/IAccountService/CheckPhoneNumber",
       [](auto& a, auto&) { return Started(a.CheckPhoneNumber("+15550100")); },
       [](WireBytes& b) { b.Str("+15550100"); }},
      {"/IAccountService/CheckEmail", [](auto& a, auto&) { return Started(a.CheckEmail("a@b.c")); },
       [](WireBytes& b) { b.Str("a@b.c"); }},
      {"/IAccountService/Platform_AddCheckEmail",
       [](auto& a, auto&) { return Started(a.Platform_AddCheckEmail(nullptr)); },
       [](WireBytes& b) { b.Nil(); }},
      {"/IAccountService/CheckPlatform",
       [](auto& a, auto&) { return Started(a.CheckPlatform(L::GOOGLE, "g-key")); },
       [](WireBytes& b) { b.Array(2).Int(4).Str("g-key"); }},
      {"/IAccountService/CheckAuthCode",
       [](auto& a, auto&) { return Started(a.CheckAuthCode(L::PHONE, "123456")); },
       [](WireBytes& b) { b.Array(2).Int(1).Str("123456"); }},
      {"/IAccountService/GetExtanalLinks",
       [](auto& a, auto&) { return Started(a.GetExtanalLinks()); }, [](WireBytes& b) { b.Nil(); }},
      {"/IAccountService/CheckBack_Welcome",
       [](auto& a, auto&) { return Started(a.CheckBack_Welcome("dev")); },
       [](WireBytes& b) { b.Str("dev"); }},
      {"/IAccountService/Signup",
       [](auto& a, auto&) {
         return Started(a.Signup("dev", L::EMAIL, "a@b.c", "p2", "9999", "Nick", 2, nullptr,
                                 Device(), "attr", 1));
       },
       [](WireBytes& b) {
         b.Array(11).Str("dev").Int(2).Str("a@b.c").Str("p2").Str("9999").Str("Nick").Int(2).Nil();
         PackDevice(b);
         b.Str("attr").Int(1);
       }},
      {"/IAccountService/Signin",
       [](auto& a, auto&) {
         return Started(a.Signin("dev", L::GUEST, "p1", nullptr, Device(), "attr"));
       },
       [](WireBytes& b) {
         b.Array(6).Str("dev").Int(0).Str("p1").Nil();
         PackDevice(b);
         b.Str("attr");
       }},
      {"/IAccountService/SigninLastDevice",
       [](auto& a, auto&) {
         return Started(a.SigninLastDevice("dev", L::APPLE, "p1", nullptr, "attr"));
       },
       [](WireBytes& b) { b.Array(5).Str("dev").Int(3).Str("p1").Nil().Str("attr"); }},
      {"/IAccountService/Request_Auth_CodeForAuth",
       [](auto& a, auto&) {
         return Started(a.Request_Auth_CodeForAuth("dev", L::PHONE, "+15550100"));
       },
       auth_code},
      {"/IAccountService/Request_Auth_CodeForSignup",
       [](auto& a, auto&) {
         return Started(a.Request_Auth_CodeForSignup("dev", L::PHONE, "+15550100"));
       },
       auth_code},
      {"/IAccountService/Request_Auth_Code",
       [](auto& a, auto&) { return Started(a.Request_Auth_Code("dev", L::PHONE, "+15550100")); },
       auth_code},
      {"/IAccountService/Verify_EmailForPassword",
       [](auto& a, auto&) { return Started(a.Verify_EmailForPassword("dev", "a@b.c", "1234")); },
       three_strings},
      {"/IAccountService/Verify_EmailSignup",
       [](auto& a, auto&) { return Started(a.Verify_EmailSignup("dev", "a@b.c", "1234")); },
       three_strings},
      {"/IAccountService/Verify_Email",
       [](auto& a, auto&) { return Started(a.Verify_Email("dev", "a@b.c", "1234")); },
       three_strings},
      {"/IAccountService/EmailPasswordChange",
       [](auto& a, auto&) {
         return Started(a.EmailPasswordChange("dev", "a@b.c", "v-1", "old-pw", "new-pw"));
       },
       [](WireBytes& b) {
         b.Array(5).Str("dev").Str("a@b.c").Str("v-1").Str("old-pw").Str("new-pw");
       }},
      {"/IAccountService/Platform_Add",
       [](auto& a, auto&) {
         return Started(a.Platform_Add("dev", L::FACEBOOK, "fb1", "fb2", "code"));
       },
       [](WireBytes& b) { b.Array(5).Str("dev").Int(5).Str("fb1").Str("fb2").Str("code"); }},
      {"/IAccountService/UpdateBirthDay",
       [new_year](auto& a, auto&) { return Started(a.UpdateBirthDay(new_year)); },
       [](WireBytes& b) { b.Timestamp(0x65920080); }},
      {"/IAccountService/GetMemberInfo", [](auto& a, auto&) { return Started(a.GetMemberInfo()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/IAccountService/SetMemberInfo",
       [member](auto& a, auto&) { return Started(a.SetMemberInfo(member)); },
       [](WireBytes& b) {
         // Its own keys 0 to 7, nil up to 99, then the response base's 100 to 106.
         b.Array(107).Str("Ann").Nil(5).Str("94105").Nil(93).NewResponseBase();
       }},
      {"/IAccountService/AppsflyerEventSet",
       [](auto& a, auto&) { return Started(a.AppsflyerEventSet("af-id", "key", "value")); },
       [](WireBytes& b) { b.Array(3).Str("af-id").Str("key").Str("value"); }},
      {"/IAccountService/GetBase_Metadata_Item",
       [](auto& a, auto&) { return Started(a.GetBase_Metadata_Item("1.0.3")); },
       [](WireBytes& b) { b.Str("1.0.3"); }},
      {"/IAccountService/GetPayment_Operator",
       [](auto& a, auto&) { return Started(a.GetPayment_Operator(17)); },
       [](WireBytes& b) { b.Int(17); }},
      {"/IAccountService/GetTOUNPP", [](auto& a, auto&) { return Started(a.GetTOUNPP(2, 3)); },
       [](WireBytes& b) { b.Array(2).Int(2).Int(3); }},
      {"/IAccountService/AcceptTOUNPP",
       [](auto& a, auto&) { return Started(a.AcceptTOUNPP(2, 300)); },
       [](WireBytes& b) { b.Array(2).Int(2).Int(300); }},
      // The cash service, in the interface's order.
      {"/ICashService/Ready_Purchase",
       [](auto&, auto& c) { return Started(c.Ready_Purchase("product-42")); },
       [](WireBytes& b) { b.Str("product-42"); }},
      {"/ICashService/CardPurchase",
       [](auto&, auto& c) {
         return Started(
             c.CardPurchase(P::CARD, "4111111111111111", "12/30", "737", nullptr, 42, 0, true));
       },
       [](WireBytes& b) {
         b.Array(8)
             .Int(1)
             .Str("4111111111111111")
             .Str("12/30")
             .Str("737")
             .Nil()
             .Int(42)
             .Int(0)
             .Bool(true);
       }},
      {"/ICashService/PaymentPurchase",
       [](auto&, auto& c) {
         return Started(c.PaymentPurchase(P::VENMO, "nonce-abc", "{}", "94105", 42, 7));
       },
       [](WireBytes& b) {
         b.Array(6).Int(6).Str("nonce-abc").Str("{}").Str("94105").Int(42).Int(7);
       }},
      {"/ICashService/GetHistory_Transaction",
       [](auto&, auto& c) { return Started(c.GetHistory_Transaction(2)); },
       [](WireBytes& b) { b.Int(2); }},
      {"/ICashService/GetInfo_Withdrawal",
       [](auto&, auto& c) { return Started(c.GetInfo_Withdrawal()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ICashService/Ready_Withdrawal",
       [](auto&, auto& c) {
         return Started(c.Ready_Withdrawal(rt::Decimal::Parse("0.10"), rt::Decimal::Parse("1.50")));
       },
       [](WireBytes& b) { b.Array(2).Str("0.10").Str("1.50"); }},
      {"/ICashService/WithdrawalProcess",
       [](auto&, auto& c) {
         return Started(c.WithdrawalProcess(9000000000, S::WITHDRAWAL_TYPE::PAYPAL, "pp", "a@b.c"));
       },
       [](WireBytes& b) { b.Array(4).Int(9000000000).Int(1).Str("pp").Str("a@b.c"); }},
      {"/ICashService/WithdrawalCancel",
       [](auto&, auto& c) { return Started(c.WithdrawalCancel(-5)); },
       [](WireBytes& b) { b.Int(-5); }},
      {"/ICashService/Ready_Paypal_Purchase",
       [](auto&, auto& c) { return Started(c.Ready_Paypal_Purchase(P::PAYPAL, 42, 7)); },
       [](WireBytes& b) { b.Array(3).Int(3).Int(42).Int(7); }},
      {"/ICashService/PayPalPurchase",
       [](auto&, auto& c) { return Started(c.PayPalPurchase(P::PAYPAL, 42)); },
       [](WireBytes& b) { b.Array(2).Int(3).Int(42); }},
      {"/ICashService/Purchase_WriteLog",
       [](auto&, auto& c) {
         return Started(c.Purchase_WriteLog("log-1", 42, S::PURCHASEDETAIL_TYPE::PURCHASE_START,
                                            P::TOKEN, S::PURCHASEDETAIL_RESULT::FAILURE,
                                            "declined"));
       },
       [](WireBytes& b) { b.Array(6).Str("log-1").Int(42).Int(4).Int(2).Int(2).Str("declined"); }},
      {"/ICashService/Withdraw",
       [](auto&, auto& c) { return Started(c.Withdraw(rt::Decimal::Parse("25.00"))); },
       [](WireBytes& b) { b.Str("25.00"); }},
  };
  ASSERT_EQ(std::size(calls), 31u + 12u);
  for (const auto& call : calls) {
    SCOPED_TRACE(call.method);
    ExpectSent(
        call.method, [&] { return call.send(account, cash); }, call.expected);
  }
}

TEST_F(AccountAndCashOverLoopbackTest, AnswersDecodeIntoTheirRecords) {
  server.Handle("/IAccountService/GetRandomNickName", [](const RpcRequest&) {
    RpcReply reply;
    reply.body = WireBytes().Str("LuckyFox").Data();  // a bare string, not a record
    return reply;
  });
  server.Handle("/IAccountService/Signin", [](const RpcRequest&) {
    RpcReply reply;
    WireBytes b;
    b.Array(107).Str("sk-1").Int(5).Timestamp(0x65920080).Timestamp(0x65920080);
    b.Array(4).Int(3).UnsetDateTime().UnsetDateTime().Str("cheating");
    b.Str("01HULID").Array(4).Array(3).Str("").Str("+15550100").Str("a@b.c").Bool(true).Nil(2);
    b.Int(2).Int(3).Array(1).Array(3).Int(11).Str("gift").Array(1).Array(3).Int(1).Str("50").Int(0);
    b.Nil(90).Int(126).Array(0).Array(0).UnsetDateTime().UnsetDateTime().Int(60).Nil();
    reply.body = b.Data();
    return reply;
  });
  server.Handle("/ICashService/Ready_Withdrawal", [](const RpcRequest&) {
    RpcReply reply;
    WireBytes b;
    b.Array(107).Int(77).Array(1).Array(5).Int(1).Int(13).Str("4242").Nil().Str("20.00");
    b.Str("5.50").Str("0.25").Nil(96).Int(0).Array(0).Array(0).UnsetDateTime().UnsetDateTime();
    b.Int(-1).Nil();
    reply.body = b.Data();
    return reply;
  });

  auto nick = account.GetRandomNickName();
  ASSERT_TRUE(PollUntilDone(Started(nick)));
  EXPECT_EQ(nick.GetResult(), "LuckyFox");

  auto signin =
      account.Signin("dev", S::LOGIN_PLATFORM_TYPE::PHONE, "+15550100", nullptr, Device(), "");
  ASSERT_TRUE(PollUntilDone(Started(signin)));
  auto login = signin.GetResult();
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->errorCode, S::ErrorCode::UNREG_ACCOUNT);
  EXPECT_EQ(login->sessionKey, "sk-1");
  EXPECT_EQ(login->currentTutorialStep, S::TutorialStep::MISSION_TAB_TUTORIAL);
  ASSERT_NE(login->blockInfo, nullptr);
  EXPECT_EQ(login->blockInfo->blockType, 3);
  EXPECT_EQ(login->blockInfo->reason, "cheating");
  EXPECT_EQ(login->UnregDate, rt::DateTime(2024, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc));
  EXPECT_EQ(login->Account_UnregUlid, "01HULID");
  ASSERT_NE(login->accountInfo, nullptr);
  // Shorter than the platform index: the platforms past its end are not connected.
  ASSERT_EQ(login->accountInfo->loginStatus.size(), 3u);
  EXPECT_EQ(login->accountInfo->loginStatus[static_cast<int>(S::LOGIN_PLATFORM_TYPE::EMAIL)],
            "a@b.c");
  EXPECT_TRUE(login->accountInfo->BirthDayRegisterd);
  EXPECT_EQ(login->TOUVersion, 2);
  EXPECT_EQ(login->PPVersion, 3);
  ASSERT_EQ(login->operatorPayments.size(), 1u);
  EXPECT_EQ(login->operatorPayments[0].payIdx, 11);
  EXPECT_EQ(login->operatorPayments[0].rewards[0].value.ToString(), "50");
  EXPECT_EQ(login->nextMidnightRemainSec, 60);

  auto withdrawal = cash.Ready_Withdrawal(rt::Decimal::Parse("20.00"), rt::Decimal::Parse("0.25"));
  ASSERT_TRUE(PollUntilDone(Started(withdrawal)));
  auto ready = withdrawal.GetResult();
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->withdrawalReferenceID, 77);
  ASSERT_EQ(ready->purchaseInfos.size(), 1u);
  EXPECT_EQ(ready->purchaseInfos[0].payType, S::PURCHASE_TYPE::CARD);
  EXPECT_EQ(ready->purchaseInfos[0].cardType, S::CREDITCARD_TYPE::Visa);
  EXPECT_EQ(ready->purchaseInfos[0].endNumber, "4242");
  EXPECT_EQ(ready->purchaseInfos[0].amount.ToString(), "20.00");
  EXPECT_EQ(ready->remainAmount.ToString(), "5.50");
  EXPECT_EQ(ready->fee.ToString(), "0.25");
}

TEST(AccountAndCashClientTest, TheFactoriesBuildTheGeneratedClientsAndClonesShareTheirCore) {
  ASSERT_TRUE(GeneratedClientInitializer::TryRegisterProviderFactory());
  const auto serializer = eng::MessagePackSerializerOptions::Default();
  auto account = Corvel::Wire::CreateClient<S::IAccountService>({}, serializer);
  auto as_account = std::dynamic_pointer_cast<S::AccountServiceClient>(account);
  ASSERT_NE(as_account, nullptr);
  auto cash = Corvel::Wire::CreateClient<S::ICashService>({}, serializer);
  auto as_cash = std::dynamic_pointer_cast<S::CashServiceClient>(cash);
  ASSERT_NE(as_cash, nullptr);
  EXPECT_EQ(as_account->Clone({})->Core(), as_account->Core());
  EXPECT_EQ(as_cash->Clone({})->Core(), as_cash->Core());
  EXPECT_STREQ(S::IAccountService::kServiceName, "IAccountService");
  EXPECT_STREQ(S::ICashService::kServiceName, "ICashService");

  // A client without a channel fails its call instead of sending it.
  auto refused = as_cash->GetInfo_Withdrawal();
  ASSERT_TRUE(refused.IsFaulted());
  EXPECT_THROW(refused.GetResult(), rt::InvalidOperationException);
}

TEST(GeneratedFormatterTableTest, ServesTheArgumentsOfTheseServicesAndTheirEnums) {
  using Corvel::Wire::ArgumentTuple;
  using Corvel::Wire::SecretText;
  using Str = rt::NStr;
  using Bytes = rt::NList<uint8_t>;
  using Device = rt::Ref<S::DeviceInfo>;
  using L = S::LOGIN_PLATFORM_TYPE;
  const auto& table = GeneratedFormatterResolver::Instance();
  // All 57 entries, plus two tuples whose auth code is secret where another operation sends
  // the same list in the clear.
  EXPECT_EQ(table.Count(), 57u + 2u);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<L, SecretText>>()), nullptr);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<Str, Str, SecretText>>()), nullptr);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<Str, Str, Str>>()), nullptr);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<L, Str>>()), nullptr);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<S::MINIGAME_ID, rt::Ref<S::Component_Bumble_Bee>>>()),
            nullptr);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<int32_t, rt::Ref<S::Info_Raffle_Claim>>>()), nullptr);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<S::PURCHASE_TYPE, SecretText, SecretText, SecretText,
                                              SecretText, int32_t, int32_t, bool>>()),
            nullptr);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<Str, L, Str, Str, SecretText, Str, int32_t, Bytes,
                                              Device, Str, int32_t>>()),
            nullptr);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<Str, int32_t, Bytes, int32_t, int32_t>>()), nullptr);
  EXPECT_NE((table.GetFormatter<ArgumentTuple<Str, int32_t, Bytes, int32_t>>()), nullptr);
  EXPECT_NE(table.GetFormatter<S::TutorialStep>(), nullptr);
  EXPECT_NE(table.GetFormatter<S::WITHDRAWAL_TYPE>(), nullptr);
  EXPECT_NE(table.GetFormatter<S::MINIGAME_ID>(), nullptr);
  EXPECT_EQ(table.GetFormatter<S::DeviceInfo>(), nullptr);  // records fall through
  EXPECT_EQ(table.GetFormatter<SecretText>(), nullptr);

  // The photo bytes of ChangeProfile travel in the bin family.
  const auto* profile = table.GetFormatter<ArgumentTuple<Str, int32_t, Bytes, int32_t>>();
  ASSERT_NE(profile, nullptr);
  eng::MessagePackWriter writer;
  profile->write(writer, ArgumentTuple<Str, int32_t, Bytes, int32_t>("n", 1, Bytes({0xFF}), 2));
  EXPECT_EQ(Hex(writer.Bytes()), "94 A1 6E 01 C4 01 FF 02");
}

}  // namespace
