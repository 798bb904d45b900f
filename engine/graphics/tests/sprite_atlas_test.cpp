/*
 * Checks how a sprite turns its pixel rectangle into pivot and world size, how an atlas looks
 * sprites up by name, and how atlases are bound on demand. A request names a tag and leaves a
 * callback, which runs once an atlas of that name arrives, either through the listener's answer or
 * through direct registration. Once bound, a tag is answered without asking again.
 */
#include "engine/graphics/sprite_atlas.h"

#include <gtest/gtest.h>

#include "engine/runtime/exception.h"

#include <string>
#include <vector>

namespace {

// Builds a new texture and sprite on every call, so two sprites of one name remain distinct
// pointers.
std::shared_ptr<eng::Sprite> MakeSprite(const std::string& name) {
  auto texture = std::make_shared<eng::Texture2D>(8, 8);
  auto sprite = eng::Sprite::Create(texture, {0, 0, 4, 8}, {0.5f, 0.0f}, 4.0f, {1, 2, 1, 2});
  sprite->SetName(name);
  return sprite;
}

TEST(SpriteTest, KeepsRectPivotBorderAndSize) {
  auto sprite = MakeSprite("coin");
  EXPECT_EQ(sprite->TextureRect().width, 4);
  // Half of the 4 pixel rect width: 0.5 * 4 = 2.
  EXPECT_EQ(sprite->PivotPixels().x, 2.0f);
  EXPECT_EQ(sprite->Border().y, 2.0f);
  // 8 pixels high at 4 pixels per unit gives 2 units.
  EXPECT_EQ(sprite->WorldSize().y, 2.0f);
  auto texture = std::make_shared<eng::Texture2D>(8, 8);
  // 4 + 5 = 9 runs past the texture's 8 pixel width.
  EXPECT_THROW(eng::Sprite::Create(texture, {4, 0, 5, 8}), rt::ArgumentException);
  EXPECT_THROW(eng::Sprite::Create(nullptr, {0, 0, 1, 1}), rt::ArgumentException);
}

TEST(SpriteAtlasTest, FindsSpritesByNameIgnoringACloneSuffix) {
  eng::SpriteAtlas atlas("Common");
  atlas.Add(MakeSprite("coin"));
  atlas.Add(MakeSprite("gem"));
  auto replacement = MakeSprite("coin");
  // Adding a second "coin" replaces the first, so the count stays at 2.
  atlas.Add(replacement);
  EXPECT_EQ(atlas.SpriteCount(), 2);
  EXPECT_EQ(atlas.GetSprite("coin(Clone)"), replacement);
  EXPECT_EQ(atlas.GetSprite("ruby"), nullptr);
  EXPECT_TRUE(atlas.CanBindTo(*replacement));
}

TEST(SpriteAtlasTest, LateBindingAsksOncePerTagAndAnswersEveryWaiter) {
  std::vector<std::string> asked;
  eng::SpriteAtlasManager::RequestCallback answer;
  eng::SpriteAtlasManager::AtlasRequested() +=
      rt::Event<std::string, eng::SpriteAtlasManager::RequestCallback>::Handler(
          [&](std::string tag, eng::SpriteAtlasManager::RequestCallback callback) {
            asked.push_back(tag);
            // Keeping the callback instead of invoking it holds the request open while a second
            // one joins.
            answer = callback;
          });
  int answered = 0;
  std::shared_ptr<eng::SpriteAtlas> got;
  eng::SpriteAtlasManager::RequestAtlas("Common", [&](std::shared_ptr<eng::SpriteAtlas> a) {
    ++answered;
    got = a;
  });
  eng::SpriteAtlasManager::RequestAtlas("Common",
                                        [&](std::shared_ptr<eng::SpriteAtlas>) { ++answered; });
  ASSERT_EQ(asked, std::vector<std::string>{"Common"});
  EXPECT_TRUE(eng::SpriteAtlasManager::IsRequestPending("Common"));

  // A wrong answer binds nothing.
  answer.Invoke(std::make_shared<eng::SpriteAtlas>("Other"));
  EXPECT_EQ(answered, 0);

  auto atlas = std::make_shared<eng::SpriteAtlas>("Common");
  answer.Invoke(atlas);
  // One answer runs both waiting callbacks.
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(got, atlas);
  EXPECT_FALSE(eng::SpriteAtlasManager::IsRequestPending("Common"));
  EXPECT_EQ(eng::SpriteAtlasManager::GetBoundAtlas("Common"), atlas);

  // Bound: answered at once, no new request.
  eng::SpriteAtlasManager::RequestAtlas("Common",
                                        [&](std::shared_ptr<eng::SpriteAtlas>) { ++answered; });
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(asked.size(), 1u);
}

TEST(SpriteAtlasTest, RequestWithoutListenersStaysOpenUntilRegistered) {
  int answered = 0;
  eng::SpriteAtlasManager::RequestAtlas("Late",
                                        [&](std::shared_ptr<eng::SpriteAtlas>) { ++answered; });
  EXPECT_EQ(answered, 0);
  // Registration matches the waiting request by the atlas's name, with no listener's callback
  // involved.
  eng::SpriteAtlasManager::Register(std::make_shared<eng::SpriteAtlas>("Late"));
  EXPECT_EQ(answered, 1);
}

}  // namespace
