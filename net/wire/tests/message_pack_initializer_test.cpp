#include "net/wire/message_pack_initializer.h"

#include "engine/runtime/exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Box {
  int32_t value = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Box"));
    v.Member(rt::Field("value", &Box::value).Key(0));
  }
};

class Boxes final : public eng::MessagePackTableResolver {
 public:
  Boxes() : eng::MessagePackTableResolver("Test.Boxes") { Add<Box>(); }
};

TEST(MessagePackInitializerTest, ChainFollowsTheSlotOrderAndIsFixedAfterFirstUse) {
  static const Boxes remote_calls;
  static const Boxes resources;
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources, &resources);
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::RemoteCalls,
                                      &remote_calls);
  MessagePackInitializer::RegisterResolvers();
  auto& composite = eng::MessagePackCompositeResolver::Instance();
  ASSERT_EQ(composite.Resolvers().size(), 4u);
  EXPECT_EQ(composite.Resolvers()[0], &remote_calls);
  EXPECT_EQ(composite.Resolvers()[2], &resources);
  EXPECT_EQ(&eng::MessagePackSerializerOptions::Default().Resolver(), &composite);

  const auto bytes =
      eng::MessagePackSerializer::Serialize(Box{5}, eng::MessagePackSerializerOptions::Default());
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x91, 0x05}));
  EXPECT_EQ(composite.ResolverOf(typeid(Box), nullptr), &remote_calls);  // first one wins

  try {
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::RemoteCalls, nullptr);
    FAIL() << "no exception";
  } catch (const rt::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Register must call on startup(before use GetFormatter<T>).");
  }
  EXPECT_EQ(MessagePackInitializer::GetResolver(MessagePackInitializer::ResolverSlot::RemoteCalls),
            &remote_calls);
}

TEST(MessagePackInitializerTest, AChainWithoutTheTypeNamesTheCompositeInItsFailure) {
  static const Boxes only_boxes;
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::EngineTypes, nullptr);
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Standard, &only_boxes);
  MessagePackInitializer::RegisterResolvers();
  try {
    eng::MessagePackSerializer::Serialize(std::string("x"),
                                          eng::MessagePackSerializerOptions::Default());
    FAIL() << "no exception";
  } catch (const eng::MessagePackException& e) {
    EXPECT_EQ(e.Message(),
              "System.String is not registered in resolver: "
              "MessagePack.Resolvers.StaticCompositeResolver");
  }
}

}  // namespace
