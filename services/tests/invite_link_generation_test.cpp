// Generating the invitation links through the provider and an attribution plug-in that
// records the parameters it was asked for.
#include <gtest/gtest.h>

#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins/invite_game_link.h"
#include "services/plugins/invite_reward_link.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"

namespace invite_link_generation_test {

namespace Shared = Corvel::Shared;

using Corvel::Plugins::PluginsProvider;
using Corvel::Plugins::Deeplink::InviteGameLink;
using Corvel::Plugins::Deeplink::InviteRewardLink;

// An attribution plug-in that builds links: it records each request and answers the link.
class LinkBuilder final : public ::Plugins::AppsflyerPlugin {
 public:
  struct Request {
    std::string key;
    std::map<std::string, std::string> parameters;
  };
  // In order of arrival, so back() is the latest request. The parameters are copied, which keeps
  // them readable after the caller's map is gone.
  std::vector<Request> requests;
  void GenerateUserInviteLink(const std::string& key,
                              const std::map<std::string, std::string>& parameters) override {
    requests.push_back({key, parameters});
  }
  // Empty until some request has been recorded, whichever key it was for; after that the link ends
  // in the key asked for here.
  std::string GetInviteLink(const std::string& key) override {
    return requests.empty() ? std::string() : "https://corvel.onelink.test/" + key;
  }
};

Shared::InviteInfo Invite(rt::NList<Shared::ItemTypeValue> rewards) {
  Shared::InviteInfo info;
  info.myInviteCode = std::string("ABC123");
  info.rewardsInvite = std::move(rewards);
  return info;
}

// Follows the rewards from the record into the link parameters and back. A null record must stop
// before the plug-in is reached, while a record with no rewards still produces a request.
TEST(InviteLinkGenerationTest,
     TheRewardLinkCarriesTheCodeAndTheRewardsTextAndNothingGoesWithoutARecord) {
  testing_support::FrameDriver frames;
  auto builder = std::make_shared<LinkBuilder>();
  PluginsProvider::Instance()->SetPlugin<::Plugins::AppsflyerPlugin>(builder);
  InviteRewardLink::RequestGenerateInviteRewardLink(nullptr, "invite_code", "invite_reward");
  EXPECT_TRUE(builder->requests.empty());

  // Empty() is a list with no items and is written as "[]". A default-constructed NList is written
  // as "null", as the room link test shows, so the two are not interchangeable here.
  const Shared::InviteInfo empty = Invite(rt::NList<Shared::ItemTypeValue>::Empty());
  InviteRewardLink::RequestGenerateInviteRewardLink(&empty, "invite_code", "invite_reward");
  ASSERT_EQ(builder->requests.size(), 1u);
  EXPECT_EQ(builder->requests[0].key, "invite_code");
  EXPECT_EQ(builder->requests[0].parameters.at("invite_code"), "ABC123");
  EXPECT_EQ(builder->requests[0].parameters.at("invite_reward"), "[]");
  EXPECT_EQ(builder->requests[0].parameters.at("af_force_deeplink"), "true");

  // One reward, with type 1, value 500 and amount 2.
  const Shared::InviteInfo two = Invite(rt::NList<Shared::ItemTypeValue>(
      {Shared::ItemTypeValue(static_cast<Shared::REWARD_TYPE>(1), rt::Decimal(500.0), 2)}));
  InviteRewardLink::RequestGenerateInviteRewardLink(&two, "invite_code", "invite_reward");
  const std::string text = builder->requests.back().parameters.at("invite_reward");
  // The exact text matters: the value keeps its decimal as 500.0, and the unset before and after
  // are written as null instead of being left out.
  EXPECT_EQ(text, R"([{"type":1,"value":500.0,"amount":2,"before":null,"after":null}])");
  // What the link carries reads back as the same rewards.
  const auto back = InviteRewardLink::ParseRewards(text);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->size(), 1u);
  EXPECT_EQ((*back)[0].amount, 2);
  EXPECT_EQ(static_cast<int>((*back)[0].type), 1);
}

// An empty link is read twice for different reasons: first before this test registers a builder,
// then with a builder that has recorded no request.
TEST(InviteLinkGenerationTest, TheRoomLinkCarriesTheCodeAndNoLinkReadsEmpty) {
  testing_support::FrameDriver frames;
  EXPECT_EQ(InviteGameLink::GetInviteGameLink(), "");
  auto builder = std::make_shared<LinkBuilder>();
  PluginsProvider::Instance()->SetPlugin<::Plugins::AppsflyerPlugin>(builder);
  EXPECT_EQ(InviteRewardLink::GetInviteRewardLink(), "");
  InviteGameLink::RequestGenerateInviteGameLink(nullptr, "room_code");
  EXPECT_TRUE(builder->requests.empty());
  // The rewards are left as a null list, since the room link does not use them; the parameter
  // count below confirms that no reward text is added.
  const Shared::InviteInfo info = Invite(rt::NList<Shared::ItemTypeValue>());
  InviteGameLink::RequestGenerateInviteGameLink(&info, "room_code");
  ASSERT_EQ(builder->requests.size(), 1u);
  EXPECT_EQ(builder->requests[0].parameters.at("room_code"), "ABC123");
  EXPECT_EQ(builder->requests[0].parameters.size(), 2u);  // and the forced deep link
  std::string json;
  // A null list counts as serialised: the call returns true and writes "null".
  EXPECT_TRUE(InviteRewardLink::TrySerialize(rt::NList<Shared::ItemTypeValue>(), json));
  EXPECT_EQ(json, "null");
}

}  // namespace invite_link_generation_test
