#include "net/wire/argument_tuple.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/message_pack_resolver.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/shop_service.h"
#include "net/wire/generated_client_initializer.h"
#include "net/wire/generated_formatter_resolver.h"
#include "net/wire/unary_method.h"
#include "testing/hex_bytes.h"

namespace {

using Corvel::Wire::ArgumentTuple;
using testing_support::FromHex;
using testing_support::Hex;
namespace S = Corvel::Shared;

template <class T>
std::string Encode(const T& value) {
  return Hex(eng::MessagePackSerializer::Serialize(value));
}

TEST(ArgumentTupleTest, RequestValuesByParameterCount) {
  EXPECT_EQ(Encode(Corvel::Wire::Nil{}), "C0");                               // no parameter
  EXPECT_EQ(Encode(rt::NStr("a@b")), "A3 61 40 62");                          // CheckEmail: alone
  EXPECT_EQ(Encode(ArgumentTuple<int32_t, int32_t>(3, 200)), "92 03 CC C8");  // ChangeCeremony
  // Every element is written, nil and zero included; nothing is named.
  EXPECT_EQ(Encode(ArgumentTuple<rt::NStr, int64_t, rt::NStr>(rt::NStr(), 65536, "")),
            "93 C0 CE 00 01 00 00 A0");
  EXPECT_EQ(Encode(ArgumentTuple<rt::Decimal, int32_t>(rt::Decimal::Parse("0.10"), -1)),
            "92 A4 30 2E 31 30 FF");
  EXPECT_EQ(Encode(ArgumentTuple<int32_t, rt::DateTime>(
                1, rt::DateTime(2024, 1, 1, rt::DateTimeKind::Utc))),
            "92 01 D6 FF 65 92 00 80");
  rt::NList<S::ItemTypeValue> gifts({S::ItemTypeValue(S::REWARD_TYPE::ITEM, 1203, 2)});
  EXPECT_EQ(Encode(gifts), "91 93 07 A4 31 32 30 33 02");  // ClaimGiftReward: the list itself
}

TEST(ArgumentTupleTest, ReadingIsLenient) {
  using Tuple = ArgumentTuple<int32_t, bool, rt::NStr, rt::Decimal, S::RedDotType>;
  // Short: the missing elements take their zero values.
  auto shorter = eng::MessagePackSerializer::Deserialize<Tuple>(FromHex("92 07 C3"));
  EXPECT_EQ(shorter.Get<0>(), 7);
  EXPECT_TRUE(shorter.Get<1>());
  EXPECT_TRUE(shorter.Get<2>().IsNull());
  EXPECT_TRUE(shorter.Get<3>().IsZero());
  EXPECT_EQ(shorter.Get<4>(), S::RedDotType::NONE);
  // Long: extra elements, nested ones included, are skipped.
  auto longer = eng::MessagePackSerializer::Deserialize<ArgumentTuple<int32_t, int32_t>>(
      FromHex("94 01 02 92 01 02 81 01 02"));
  EXPECT_EQ(longer.Get<1>(), 2);

  struct Case {
    const char* name;
    const char* hex;
  } failures[] = {
      {"nil", "C0"}, {"a map", "81 01 02"}, {"nil for an int", "92 C0 C3"}, {"truncated", "92 01"}};
  for (const auto& c : failures) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(
        (eng::MessagePackSerializer::Deserialize<ArgumentTuple<int32_t, bool>>(FromHex(c.hex))),
        eng::MessagePackException);
  }
}

TEST(GeneratedFormatterResolverTest, ServesArgumentsButNotRecordsOrPlainValues) {
  const auto& resolver = GeneratedFormatterResolver::Instance();
  EXPECT_NE((resolver.GetFormatter<ArgumentTuple<int32_t, int32_t>>()), nullptr);
  EXPECT_NE((resolver.GetFormatter<ArgumentTuple<rt::NStr, rt::NStr, rt::NStr>>()), nullptr);
  EXPECT_NE(resolver.GetFormatter<rt::NList<S::ItemTypeValue>>(), nullptr);
  EXPECT_NE((resolver.GetFormatter<rt::Dictionary<int32_t, int32_t>>()), nullptr);
  EXPECT_NE(resolver.GetFormatter<S::RedDotType>(), nullptr);
  EXPECT_EQ(resolver.GetFormatter<S::Base_Response>(), nullptr);
  EXPECT_EQ(resolver.GetFormatter<rt::NStr>(), nullptr);
  EXPECT_EQ(resolver.GetFormatter<int32_t>(), nullptr);
  EXPECT_EQ(&GeneratedClientInitializer::Resolver(), &resolver);

  // The enum formatter writes an undefined value in the smallest form and reads it back.
  const auto* red_dot = resolver.GetFormatter<S::RedDotType>();
  ASSERT_NE(red_dot, nullptr);
  eng::MessagePackWriter writer;
  red_dot->write(writer, static_cast<S::RedDotType>(999));
  EXPECT_EQ(Hex(writer.Bytes()), "CD 03 E7");
  eng::MessagePackReader reader(writer.Bytes());
  S::RedDotType back{};
  red_dot->read(reader, back);
  EXPECT_EQ(static_cast<int>(back), 999);
}

TEST(GeneratedClientInitializerTest, RegistersItsProviderOnce) {
  using Corvel::Wire::ClientFactoryProviderChain;
  using Corvel::Wire::ClientFactoryProviders;
  const auto* as_clients = dynamic_cast<const GeneratedClientFactoryProvider*>(
      GeneratedClientInitializer::ClientFactoryProvider().get());
  const auto* as_hubs = dynamic_cast<const GeneratedClientFactoryProvider*>(
      GeneratedClientInitializer::HubFactoryProvider().get());
  ASSERT_NE(as_clients, nullptr);
  EXPECT_EQ(as_clients, as_hubs);  // one provider in both roles
  // Before registration the default builds nothing.
  Corvel::Wire::ClientFactory<S::IShopService> factory;
  EXPECT_FALSE(ClientFactoryProviders::Default()->TryGetFactory<S::IShopService>(factory));

  EXPECT_TRUE(GeneratedClientInitializer::TryRegisterProviderFactory());
  EXPECT_FALSE(GeneratedClientInitializer::TryRegisterProviderFactory());
  const auto* chain =
      dynamic_cast<const ClientFactoryProviderChain*>(ClientFactoryProviders::Default().get());
  ASSERT_NE(chain, nullptr);
  ASSERT_EQ(chain->Providers().size(), 1u);  // the non-chain default was dropped, and no duplicate
  EXPECT_EQ(chain->Providers()[0], GeneratedClientInitializer::ClientFactoryProvider());
  const auto* hubs = dynamic_cast<const Corvel::Wire::StreamingHubClientFactoryProviderChain*>(
      ClientFactoryProviders::HubDefault().get());
  ASSERT_NE(hubs, nullptr);
  EXPECT_EQ(hubs->Providers().size(), 1u);
  EXPECT_EQ(ClientFactoryProviders::HubDefault()->TryGetFactory(typeid(int), typeid(long)),
            nullptr);

  auto serializer = eng::MessagePackSerializerOptions::Default();
  auto shop = Corvel::Wire::CreateClient<S::IShopService>({}, serializer);
  EXPECT_NE(std::dynamic_pointer_cast<S::ShopServiceClient>(shop), nullptr);
  auto replay = Corvel::Wire::CreateClient<S::IReplayService>({}, serializer);
  EXPECT_NE(std::dynamic_pointer_cast<S::ReplayServiceClient>(replay), nullptr);
  EXPECT_EQ(ClientFactoryCache<S::Base_Response>::Factory(), nullptr);
  EXPECT_NE(ClientFactoryCache<S::IShopService>::Factory(), nullptr);
  EXPECT_THROW(Corvel::Wire::CreateClient<S::Base_Response>({}, serializer),
               rt::InvalidOperationException);
}

TEST(GeneratedClientInitializerTest, RegistrationStartsOverAfterTheReset) {
  // The test main resets statics after each test; a fresh process state registers again.
  EXPECT_TRUE(GeneratedClientInitializer::TryRegisterProviderFactory());
  GeneratedClientInitializer::Register();  // a second registration changes nothing
  const auto* chain = dynamic_cast<const Corvel::Wire::ClientFactoryProviderChain*>(
      Corvel::Wire::ClientFactoryProviders::Default().get());
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->Providers().size(), 1u);
}

}  // namespace
