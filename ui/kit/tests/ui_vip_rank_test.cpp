// The VIP rank badge with the rank texts it reaches through the kit's port: the tier's icon and
// name, the name font of its look variant and the point text; without a filled port the badge
// shows no name and says why.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "net/protocol/shared_values.h"
#include "testing/frame_driver.h"
#include "ui/kit/widgets/icon_uivip_rank.h"
#include "ui/kit/widgets/ui_vip_rank.h"
#include "ui/kit/widgets/vip_rank_text_port.h"

namespace ui_vip_rank_test {

namespace S = Corvel::Shared;
using Corvel::UI::VIP::Component::Icon_UIVIP_Rank;
using Corvel::UI::VIP::Component::UIVIPRank;
using Corvel::UIKit::VipRankTextPort;

// Rank texts that name each tier by its number and set the variant as the font.
struct RankTexts final : Corvel::UIKit::IVipRankTexts {
  std::string RankName(int32_t tier) override { return "rank " + std::to_string(tier); }
  void ApplyNameFont(eng::Label* text, int32_t tier, std::string_view variant) override {
    text->SetFont(std::string(variant) + " " + std::to_string(tier));
  }
};

struct Badge {
  UIVIPRank* rank = nullptr;
  Icon_UIVIP_Rank* icon = nullptr;
};

Badge Build() {
  eng::SceneObject* root = eng::SceneObject::Create("Badge");
  Badge badge;
  badge.rank = root->AddComponent<UIVIPRank>();
  eng::SceneObject* holder = eng::SceneObject::Create("RankIcon", root);
  badge.rank->RankIcon = holder;
  badge.icon = eng::SceneObject::Create("Icon", holder)->AddComponent<Icon_UIVIP_Rank>();
  for (int i = 0; i < 10; ++i)
    badge.icon->_RankObjects.emplace_back(
        eng::SceneObject::Create("Tier" + std::to_string(i), badge.icon->GetSceneObject()));
  badge.rank->_uivipRankIcon = badge.icon;
  badge.rank->RankText = eng::SceneObject::Create("Name", root)->AddComponent<eng::Label>();
  badge.rank->Point = eng::SceneObject::Create("Point", root)->AddComponent<eng::Label>();
  return badge;
}

TEST(UiVipRankTest, TheBadgeShowsTheTiersIconNameFontAndPoints) {
  testing_support::FrameDriver driver;
  VipRankTextPort::Set(std::make_shared<RankTexts>());
  Badge badge = Build();
  badge.rank->UseNameFont = true;
  badge.rank->variant = "NotGlow";
  badge.rank->RankText->SetFont("Body");
  badge.rank->Set(S::VIP_TIER::GOLD, "120P");
  EXPECT_EQ(badge.rank->Tier(), S::VIP_TIER::GOLD);
  EXPECT_TRUE(badge.rank->RankIcon->ActiveSelf());
  EXPECT_TRUE(badge.icon->_RankObjects[3]->ActiveSelf());
  EXPECT_FALSE(badge.icon->_RankObjects[2]->ActiveSelf());
  EXPECT_EQ(badge.rank->RankText->Text(), "rank 3");
  EXPECT_EQ(badge.rank->RankText->Font(), "NotGlow 3");
  EXPECT_TRUE(badge.rank->Point->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(badge.rank->Point->Text(), "120P");
  // The lock hides the icon and its holder and names the lock; no points, no point text.
  badge.rank->Set(S::VIP_TIER::LOCK);
  EXPECT_FALSE(badge.rank->RankIcon->ActiveSelf());
  EXPECT_EQ(badge.rank->RankText->Text(), "rank -1");
  EXPECT_FALSE(badge.rank->Point->GetSceneObject()->ActiveSelf());
  // Without UseNameFont the font stays.
  badge.rank->UseNameFont = false;
  badge.rank->RankText->SetFont("Body");
  badge.rank->Set(S::VIP_TIER::SILVER);
  EXPECT_EQ(badge.rank->RankText->Text(), "rank 2");
  EXPECT_EQ(badge.rank->RankText->Font(), "Body");
  VipRankTextPort::Set(nullptr);
}

TEST(UiVipRankTest, WithoutTheRankTextsTheBadgeShowsNoNameAndLogsWhy) {
  testing_support::FrameDriver driver;
  VipRankTextPort::Set(nullptr);
  Badge badge = Build();
  badge.rank->UseNameFont = true;
  badge.rank->RankText->SetText("before");
  eng::LogCapture log;
  badge.rank->Set(S::VIP_TIER::GOLD, "");
  EXPECT_EQ(badge.rank->RankText->Text(), "");
  EXPECT_TRUE(badge.icon->_RankObjects[3]->ActiveSelf()) << "the icon needs no texts";
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "No VIP rank texts: tier 3 shows no name"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "No VIP rank texts: tier 3 keeps its font"));
  EXPECT_EQ(VipRankTextPort::RankName(5), "");
  EXPECT_FALSE(VipRankTextPort::ApplyNameFont(badge.rank->RankText.Get(), 5, ""));
}

}  // namespace ui_vip_rank_test
