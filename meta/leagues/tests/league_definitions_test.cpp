// The league's authored records: tier groups, opponents' parameters, badge layers, sound
// hooks and the footer template chosen per screen layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "framework/core/base/debug_log.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "meta/leagues/leagues/audio_zvm_leagues.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"
#include "meta/leagues/leagues/definitions_zvm_leagues_prefab.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"
#include "testing/frame_driver.h"

namespace league_definitions_test {

using KVX::KVXLayout;
using ZVM::Leagues::Configuration_ZVM_Leagues;
using ZVM::Leagues::Definition_ZVM_Leagues_Tier;
using ZVM::Leagues::Definitions_ZVM_Leagues_Prefab;
using ZVM::Leagues::Hooks_ZVM_Leagues_Audio;
using ZVM::Leagues::LeaguesAudioType;
using ZVM::Leagues::View_ZVM_Leagues_Hub_Next_Game;
using ZVM::Leagues::ZVMILeaguesBotParameters;

// Carries no values. The tests compare these objects by pointer only.
class Parameters final : public ZVMILeaguesBotParameters {};

// Hands out the same parameters object on each call, so a result can be matched to its asset by
// pointer. The name is what the debug line and the order checks use.
class ParametersAsset final : public ZVM::Leagues::Object_ZVM_Leagues_Bot_Parameters_Scriptable {
 public:
  explicit ParametersAsset(std::string assetName) { name = std::move(assetName); }
  std::shared_ptr<ZVMILeaguesBotParameters> GetBotParameters() const override { return parameters; }
  std::shared_ptr<ZVMILeaguesBotParameters> parameters = std::make_shared<Parameters>();
};

// Collects what reaches the platform debug log.
class DebugLines {
 public:
  // Saves the current sink before replacing it and puts it back on destruction. The new sink
  // captures this, so leaving it installed would make later log calls write into a dead object.
  // Each text is copied into a string because a view does not own its characters.
  DebugLines() : previous_(Corvel::DebugLog::CallbackLog()) {
    Corvel::DebugLog::CallbackLog() = [this](std::string_view text) { lines.emplace_back(text); };
  }
  ~DebugLines() { Corvel::DebugLog::CallbackLog() = previous_; }
  std::vector<std::string> lines;

 private:
  Corvel::DebugLog::TextSink previous_;
};

// Names the assets "Bots 0", "Bots 1" and so on, so an order can be read from names alone.
Definition_ZVM_Leagues_Tier TierWith(int count) {
  Definition_ZVM_Leagues_Tier tier;
  for (int i = 0; i < count; ++i)
    tier.botsParameters.push_back(std::make_shared<ParametersAsset>("Bots " + std::to_string(i)));
  return tier;
}

// Each call makes a new sprite on a new texture, so equal pointers in a layer list mean the very
// same layer.
eng::SpritePtr Sprite() {
  return eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
}

TEST(LeagueDefinitionsTest, TierGroupsStartWhereTheGroupNameChanges) {
  Configuration_ZVM_Leagues configuration;
  for (const char* group : {"A", "A", "B", "B", "B", "C"}) {
    configuration.tierDefinitions.emplace_back();
    configuration.tierDefinitions.back().gemTier = group;
  }
  // A comes in at 0, B at 2 and C at 5. Each group gives one index however many tiers it holds.
  EXPECT_EQ(configuration.GetGemTierStartingIndexes(), (std::vector<int32_t>{0, 2, 5}));
}

TEST(LeagueDefinitionsTest, MoreOpponentsThanParameterSetsRepeatTheShuffledList) {
  DebugLines debug;
  Definition_ZVM_Leagues_Tier tier = TierWith(2);
  // The shuffle reorders the tier's own list, so the results are compared with that list after the
  // call, whatever order came out. Three results from two sets wrap round: the third takes index 2
  // % 2 = 0 again.
  const auto parameters = tier.GetRandomBotParameters(3);
  ASSERT_EQ(parameters.size(), 3u);
  EXPECT_EQ(parameters[0], tier.botsParameters[0]->GetBotParameters());
  EXPECT_EQ(parameters[1], tier.botsParameters[1]->GetBotParameters());
  EXPECT_EQ(parameters[2], parameters[0]);
  ASSERT_EQ(debug.lines.size(), 1u);
  // The name in the line is that of the first asset after the shuffle, read from the reordered
  // list.
  EXPECT_EQ(debug.lines[0], "对局机器人行为段位名称" + tier.botsParameters[0]->name);
}

TEST(LeagueDefinitionsTest, NoOpponentsStillShufflesAndWritesTheDebugLine) {
  DebugLines debug;
  Definition_ZVM_Leagues_Tier tier = TierWith(12);
  // A copy of the order, needed because the call changes the list in place.
  const auto before = tier.botsParameters;
  // Asking for none returns an empty result but still has both side effects: the list is reordered
  // and one debug line is written.
  EXPECT_TRUE(tier.GetRandomBotParameters(0).empty());
  EXPECT_NE(tier.botsParameters, before);  // an unchanged order of 12 is one chance in 12!
  ASSERT_EQ(debug.lines.size(), 1u);
  EXPECT_EQ(debug.lines[0], "对局机器人行为段位名称" + tier.botsParameters[0]->name);
}

// A match's seed shuffles the list the same way every time: the match replays with its bots.
TEST(LeagueDefinitionsTest, AMatchSeedShufflesTheListTheSameWay) {
  DebugLines debug;
  // Orders are compared by name because each tier builds its own assets, so their pointers would
  // differ even in the same order.
  const auto names = [](const Definition_ZVM_Leagues_Tier& tier) {
    std::vector<std::string> order;
    for (const auto& asset : tier.botsParameters) order.push_back(asset->name);
    return order;
  };
  // Three tiers start out in the same order, so any difference afterwards comes from the seed.
  // Only one set is asked for, yet the whole list is shuffled.
  Definition_ZVM_Leagues_Tier first = TierWith(12);
  Definition_ZVM_Leagues_Tier second = TierWith(12);
  Definition_ZVM_Leagues_Tier other = TierWith(12);
  (void)first.GetRandomBotParameters(1, 4711);
  (void)second.GetRandomBotParameters(1, 4711);
  (void)other.GetRandomBotParameters(1, 4712);
  EXPECT_EQ(names(first), names(second));
  EXPECT_NE(names(first), names(other));
}

TEST(LeagueDefinitionsTest, AnEmptyParameterListLogsAndGivesEmptyEntries) {
  DebugLines debug;
  eng::LogCapture log;
  Definition_ZVM_Leagues_Tier tier;
  const auto parameters = tier.GetRandomBotParameters(2);
  // The result keeps the requested length and holds null entries, so a caller must check each
  // entry and not just the size.
  ASSERT_EQ(parameters.size(), 2u);
  EXPECT_EQ(parameters[0], nullptr);
  EXPECT_EQ(parameters[1], nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Leagues: No bot parameters to pull from, unable to build game."));
  // With an empty list there is no first asset to name, so the error is logged without the usual
  // debug line.
  EXPECT_TRUE(debug.lines.empty());
}

TEST(LeagueDefinitionsTest, BadgeLayersAreTheBaseThenThePrizeAndLaurelWhenSet) {
  testing_support::FrameDriver driver;
  Definition_ZVM_Leagues_Tier tier;
  tier.baseSprite = Sprite();
  EXPECT_EQ(tier.GetBadgeSprites(), (std::vector<eng::SpritePtr>{tier.baseSprite}));
  // The laurel is set before the prize on purpose: the prize still lands between base and laurel,
  // so the order is fixed and does not follow the order of setting.
  tier.laurelSprite = Sprite();
  EXPECT_EQ(tier.GetBadgeSprites(),
            (std::vector<eng::SpritePtr>{tier.baseSprite, tier.laurelSprite}));
  tier.prizeSprite = Sprite();
  EXPECT_EQ(tier.GetBadgeSprites(),
            (std::vector<eng::SpritePtr>{tier.baseSprite, tier.prizeSprite, tier.laurelSprite}));
}

TEST(LeagueDefinitionsTest, SoundKindsAnswerOnlyForTheirOwnShape) {
  Hooks_ZVM_Leagues_Audio hooks;
  hooks.nextButtonPressed = std::make_shared<KVX::Audio::KVXAudioHook>();
  hooks.gainPointsSounds = {std::make_shared<KVX::Audio::KVXAudioHook>()};
  // Each kind is either a single hook or an array. Asking through the wrong getter gives null even
  // though the sound itself is set, and the None kind gives null from both.
  EXPECT_EQ(hooks.GetHook(LeaguesAudioType::GainPointsSounds), nullptr);
  EXPECT_EQ(hooks.GetHookArray(LeaguesAudioType::NextButtonPressed), nullptr);
  EXPECT_EQ(hooks.GetHook(LeaguesAudioType::None), nullptr);
  EXPECT_EQ(hooks.GetHookArray(LeaguesAudioType::None), nullptr);
  EXPECT_EQ(hooks.GetHook(LeaguesAudioType::NextButtonPressed), hooks.nextButtonPressed);
  // The getter returns the address of the member itself, not of a copy, so the pointer is good
  // only while the hooks object lives.
  EXPECT_EQ(hooks.GetHookArray(LeaguesAudioType::GainPointsSounds), &hooks.gainPointsSounds);
}

TEST(LeagueDefinitionsTest, TheFooterIsTheFirstTemplateMatchingTheLayoutWhenItIsAFooter) {
  testing_support::FrameDriver driver;
  const KVXLayout phonePortrait(KVXLayout::LayoutDevices::Phone,
                                KVXLayout::LayoutOrientations::Portrait,
                                KVXLayout::LayoutAspectRatios::Any);
  const KVXLayout phoneLandscape(KVXLayout::LayoutDevices::Phone,
                                 KVXLayout::LayoutOrientations::Landscape,
                                 KVXLayout::LayoutAspectRatios::Any);
  const KVXLayout tablet(KVXLayout::LayoutDevices::Tablet, KVXLayout::LayoutOrientations::Any,
                         KVXLayout::LayoutAspectRatios::FourThree);
  // Builds a footer on its own scene object for a given layout. The order of the list below, not
  // the order of creation, decides which one is found.
  auto footer = [](const KVXLayout& layout) {
    auto* view = eng::SceneObject::Create("Footer")->AddComponent<View_ZVM_Leagues_Hub_Next_Game>();
    view->_layoutType = layout;
    return view;
  };
  auto* portraitFooter = footer(phonePortrait);
  auto* secondPortraitFooter = footer(phonePortrait);
  // A plain layout element, not a footer. It stands ahead of the landscape footer to show that the
  // search takes the first layout match and only then looks at its type.
  auto* otherElement =
      eng::SceneObject::Create("Other")->AddComponent<KVX::KVXMultiLayoutElementBase>();
  otherElement->_layoutType = phoneLandscape;
  auto* landscapeFooter = footer(phoneLandscape);

  Definitions_ZVM_Leagues_Prefab definitions;
  // The null in front shows that an empty slot is skipped instead of ending the search.
  definitions.leaguesHubFooterPrefabs = {nullptr, portraitFooter, secondPortraitFooter,
                                         otherElement, landscapeFooter};
  // Two entries match portrait equally, and the earlier one in the list wins.
  EXPECT_EQ(definitions.GetHubFooterForLayout(phonePortrait), portraitFooter);
  // The first landscape match is not a footer: none, although a footer follows it.
  EXPECT_EQ(definitions.GetHubFooterForLayout(phoneLandscape), nullptr);
  // No entry was made for a tablet, so the answer is null and no other layout's footer stands in
  // for it.
  EXPECT_EQ(definitions.GetHubFooterForLayout(tablet), nullptr);
  definitions.leaguesHubFooterPrefabs.clear();
  EXPECT_EQ(definitions.GetHubFooterForLayout(phonePortrait), nullptr);
}

}  // namespace league_definitions_test
