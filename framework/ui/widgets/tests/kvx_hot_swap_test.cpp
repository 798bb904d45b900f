/*
 * Checks the components that swap a sprite, a texture or a picture with its caption for another
 * entry of a bank. A swapper gets its bank through SetBank; SwapTo then applies the entry at an
 * index and remembers that index. An index outside the bank leaves both as they were and logs an
 * error, so refusal checks clear the scene's log first. The caption test also installs a services
 * port and takes it out again at its end.
 */
#include "framework/ui/widgets/kvx_hot_swapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/runtime/named_enum.h"
#include "framework/core/base/kvx_framework_services_port.h"
#include "framework/ui/widgets/tests/widget_test_scene.h"

namespace kvx_hot_swap_test {

// The values run from 0 without gaps, so a value is at the same time its index in a bank of five
// slots.
RT_ENUM(CrownState, int32_t, (None, 0)(Bronze, 1)(Silver, 2)(Gold, 3)(Platinum, 4))

}  // namespace kvx_hot_swap_test

namespace {

using kvx_hot_swap_test::CrownState;
using widget_test::Scene;

std::vector<eng::SpritePtr> Sprites(int count) {
  std::vector<eng::SpritePtr> sprites;
  auto texture = std::make_shared<eng::Texture2D>(4, 4);
  for (int i = 0; i < count; ++i) {
    sprites.push_back(eng::Sprite::Create(texture, {0, 0, 4, 4}));
    sprites.back()->SetName("Sprite" + std::to_string(i));
  }
  return sprites;
}

std::shared_ptr<KVX::KVXHotSwapImageBank> ImageBank(int count) {
  auto bank = std::make_shared<KVX::KVXHotSwapImageBank>();
  bank->items = Sprites(count);
  return bank;
}

TEST(KVXHotSwapImageTest, SwapsInsideTheBankAndRefusesTheRest) {
  Scene scene;
  eng::SceneObject* object = eng::SceneObject::Create("Crown", scene.canvas);
  auto* image = object->AddComponent<eng::Image>();
  auto* swapper = object->AddComponent<KVX::KVXHotSwapImage>();  // finds its image on first use
  auto bank = ImageBank(3);
  swapper->SetBank(bank);
  swapper->SwapTo(1);
  ASSERT_EQ(image->GetSprite(), bank->items[1]);
  swapper->SwapTo(CrownState::Silver);  // an enumeration value is its integer
  ASSERT_EQ(image->GetSprite(), bank->items[2]);

  // -1 lies below the bank and 3 is the first index past its three items. A refused swap must
  // leave the sprite and the index from the last good swap.
  for (int index : {-1, 3, 100}) {
    scene.log.Clear();
    swapper->SwapTo(index);
    EXPECT_EQ(image->GetSprite(), bank->items[2]) << index;
    EXPECT_EQ(swapper->GetCurrentHotSwapImageIndex(), 2) << index;
    EXPECT_TRUE(scene.log.Contains(
        eng::LogLevel::Error,
        "Crown can not swap to index " + std::to_string(index) +
            ". Make sure the index is in range and it is setup for hotswapping!"))
        << index;
  }
  // Without a bank nothing can be swapped either.
  swapper->SetBank(nullptr);
  // Index 0 was valid in the old bank, so the single error comes from the missing bank; the
  // picture set before stays.
  scene.log.Clear();
  swapper->SwapTo(0);
  EXPECT_EQ(image->GetSprite(), bank->items[2]);
  EXPECT_EQ(scene.log.Count(eng::LogLevel::Error), 1u);
}

TEST(KVXHotSwapImageTest, ANewBankKeepsTheIndexWhenItFits) {
  struct Case {
    int bankSize;  // -1: no bank
    int index;
  };
  // The index starts at 5. A bank of 6 still holds it, a bank of 3 pulls it to 2, its last entry,
  // and an empty or missing bank gives 0.
  for (const Case& c : {Case{3, 2}, Case{8, 5}, Case{6, 5}, Case{0, 0}, Case{-1, 0}}) {
    Scene scene;
    auto* swapper =
        eng::SceneObject::Create("Crown", scene.canvas)->AddComponent<KVX::KVXHotSwapImage>();
    // Without a first bank, null would replace null, which is the unchanged case checked further
    // down, where the index is kept.
    if (c.bankSize < 0) swapper->SetBank(ImageBank(8));  // a bank held, then none
    swapper->currentHotSwapIndex = 5;
    swapper->SetBank(c.bankSize < 0 ? nullptr : ImageBank(c.bankSize));
    EXPECT_EQ(swapper->GetCurrentHotSwapImageIndex(), c.index) << c.bankSize;
  }
  // The same bank again changes nothing, even where a new one would.
  Scene scene;
  auto* swapper =
      eng::SceneObject::Create("Crown", scene.canvas)->AddComponent<KVX::KVXHotSwapImage>();
  auto bank = ImageBank(3);
  swapper->SetBank(bank);
  // 7 does not fit three items. A different bank of three would pull it to 2, so a 7 that survives
  // shows that SetBank changed nothing.
  swapper->currentHotSwapIndex = 7;
  swapper->SetBank(bank);
  EXPECT_EQ(swapper->GetCurrentHotSwapImageIndex(), 7);
}

TEST(KVXTypedHotSwapBankTest, InitializeMakesOneEmptySlotPerEnumerationValue) {
  KVX::KVXTypedHotSwapImageBank<CrownState> bank;
  bank.items = Sprites(2);
  // Five empty slots replace the two sprites: without a size, Initialize() uses the number of
  // enumeration values and keeps no old item.
  bank.Initialize();
  ASSERT_EQ(bank.Count(), 5);
  for (const eng::SpritePtr& slot : bank.items) EXPECT_EQ(slot, nullptr);
  const auto gold = Sprites(1).front();
  bank.items[3] = gold;
  EXPECT_EQ(bank[CrownState::Gold], gold);
  EXPECT_EQ(bank[3], gold);
  bank.Initialize(0);
  EXPECT_EQ(bank.Count(), 0);
  bank.Initialize(-3);  // no negative sizes
  EXPECT_EQ(bank.Count(), 0);

  KVX::KVXTypedHotSwapTextureBank<CrownState> textures;
  textures.Initialize();
  EXPECT_EQ(textures.Count(), 5);
}

class CaptionPort final : public KVX::KVXFrameworkServicesPort {
 public:
  std::shared_ptr<const rt::Culture> currentCulture() const override { return nullptr; }
  rt::NStr currentLoadedLanguage() const override { return rt::NStr("English"); }
  std::string UrlEncode(const rt::NStr&) const override { return {}; }
  // Builds the caption from the id, so id 12 must appear as "caption 12" and a mix-up of entries
  // shows in the text.
  std::string TranslatedText(int32_t id) const override { return "caption " + std::to_string(id); }
};

TEST(KVXHotSwapTextGraphicPairTest, SwapsThePictureAndTheTranslatedCaption) {
  Scene scene;
  KVX::KVXFrameworkServicesPort::Install(std::make_shared<CaptionPort>());
  eng::SceneObject* object = eng::SceneObject::Create("Toast", scene.canvas);
  auto* pair = object->AddComponent<KVX::KVXTextGraphicPair>();
  pair->image = eng::SceneObject::Create("Picture", object)->AddComponent<eng::Image>();
  pair->label = eng::SceneObject::Create("Caption", object)->AddComponent<eng::Label>();
  auto* swapper = object->AddComponent<KVX::KVXHotSwapTextGraphicPair>();
  auto bank = std::make_shared<KVX::KVXHotSwapTextGraphicDefinitionBank>();
  const auto sprites = Sprites(2);
  bank->items = {{sprites[0], 11}, {sprites[1], 12}};
  swapper->SetBank(bank);
  swapper->SwapTo(1);
  EXPECT_EQ(pair->image->GetSprite(), sprites[1]);
  EXPECT_EQ(pair->label->Text(), "caption 12");
  swapper->SwapTo(2);
  EXPECT_EQ(pair->label->Text(), "caption 12");
  EXPECT_EQ(swapper->GetCurrentHotSwapImageIndex(), 1);
  EXPECT_TRUE(scene.log.Contains(eng::LogLevel::Error, "Toast can not swap to index 2."));
  // The installed port is not tied to this test's scene, so it is removed by hand; otherwise later
  // tests could still find it.
  KVX::KVXFrameworkServicesPort::Install(nullptr);
  EXPECT_EQ(bank->items[0].text(), "");  // no services: no translation
}

// Two renderers start with the same three materials, so a test can see whether a swap on one
// reaches the other. The own flag chooses between the kind that gives its renderer separate
// material instances and the kind that writes to the shared ones.
struct Board {
  explicit Board(Scene& scene, bool own) {
    object = eng::SceneObject::Create("Board", scene.canvas);
    renderer = object->AddComponent<eng::MeshRenderer>();
    for (int i = 0; i < 3; ++i)
      materials.push_back(std::make_shared<eng::Material>("M" + std::to_string(i)));
    renderer->SetSharedMaterials(materials);
    other = eng::SceneObject::Create("Other", scene.canvas)->AddComponent<eng::MeshRenderer>();
    other->SetSharedMaterials(materials);
    if (own) {
      swapper = object->AddComponent<KVX::KVXHotSwapMeshRendererMaterial>();
    } else {
      swapper = object->AddComponent<KVX::KVXHotSwapMeshRendererSharedMaterial>();
    }
    swapper->Reset();
    bank = std::make_shared<KVX::KVXHotSwapTextureBank>();
    for (int i = 0; i < 4; ++i) bank->items.push_back(std::make_shared<eng::Texture2D>(1 + i, 1));
    swapper->SetBank(bank);
  }
  eng::SceneObject* object = nullptr;
  eng::MeshRenderer* renderer = nullptr;
  eng::MeshRenderer* other = nullptr;
  std::vector<std::shared_ptr<eng::Material>> materials;
  KVX::KVXHotSwapMeshRendererMaterialBase* swapper = nullptr;
  std::shared_ptr<KVX::KVXHotSwapTextureBank> bank;
};

TEST(KVXHotSwapMeshRendererTest, TheTextureGoesToTheChosenMaterialOfThisOrEveryRenderer) {
  for (bool own : {true, false}) {
    Scene scene;
    Board board(scene, own);
    board.swapper->SwapTo(1);
    EXPECT_EQ(board.renderer->SharedMaterials()[0]->MainTexture(), board.bank->items[1]) << own;
    // Own instances leave the renderer that shares the material alone; shared ones do not.
    EXPECT_EQ(board.other->SharedMaterials()[0]->MainTexture() == board.bank->items[1], !own)
        << own;
    EXPECT_EQ(board.renderer->IsInstance(0), own);

    // Indices are held to 0..2 for three materials, so 7 becomes 2 and -4 becomes 0. Moving the
    // index also puts the current texture on the newly chosen material, without another SwapTo.
    board.swapper->SetMaterialIndex(7);
    EXPECT_EQ(board.swapper->materialIndex(), 2) << own;
    EXPECT_EQ(board.renderer->SharedMaterials()[2]->MainTexture(), board.bank->items[1]) << own;
    board.swapper->SetMaterialIndex(-4);
    EXPECT_EQ(board.swapper->materialIndex(), 0) << own;
  }
}

TEST(KVXHotSwapMeshRendererTest, SwapsOutsideTheBankOrWithoutARendererAreRefused) {
  Scene scene;
  Board board(scene, true);
  board.swapper->SwapTo(2);
  for (int index : {-1, 4}) {
    scene.log.Clear();
    board.swapper->SwapTo(index);
    EXPECT_EQ(board.renderer->SharedMaterials()[0]->MainTexture(), board.bank->items[2]) << index;
    EXPECT_EQ(board.swapper->GetCurrentHotSwapImageIndex(), 2) << index;
    EXPECT_TRUE(scene.log.Contains(eng::LogLevel::Error,
                                   "Board can not swap to index " + std::to_string(index)))
        << index;
  }
  // A bank shrunk under the swapper: its kept index no longer fits and is refused.
  board.bank->items.resize(1);
  // The bank was changed in place, so the swapper still remembers index 2 while only index 0 is
  // left. Material 1 therefore gets no texture.
  board.swapper->SetMaterialIndex(1);
  EXPECT_EQ(board.renderer->SharedMaterials()[1]->MainTexture(), nullptr);

  auto* lone = eng::SceneObject::Create("Lone", scene.canvas)
                   ->AddComponent<KVX::KVXHotSwapMeshRendererSharedMaterial>();
  lone->SetBank(board.bank);
  scene.log.Clear();
  // Index 0 fits the one-item bank, so the refusal can only come from the missing renderer.
  lone->SwapTo(0);
  EXPECT_TRUE(scene.log.Contains(eng::LogLevel::Error, "Lone is not set up for hot swapping!"));
  EXPECT_EQ(lone->materialIndex(), 0);
}

}  // namespace
