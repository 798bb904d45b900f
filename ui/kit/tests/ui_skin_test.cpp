// Skin components on images, selectables and texts take the look of their key in the current
// game's theme when their object first runs.
#include "ui/kit/theme/ui_skin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace ui_skin_test {

using namespace Corvel::UI::Theme;

// The code matches the ThemeKey in the JSON below; that is how the skins find their settings.
struct Game final : Corvel::Util::IGameSettings {
  std::string Code() override { return "Yacht"; }
};

// Each key carries data for one kind of element, and Bare for none. The GUID g-missing is
// deliberately absent from the asset map built in the fixture, and the colour block names only the
// normal colour and the fade, so the tests can tell given values from defaults.
constexpr const char* kTheme = R"({
  "SkinKeys": ["Panel", "Tab", "Title", "Bare"],
  "Settings": [{"ThemeKey": "Yacht", "SkinDatas": [
    {"m_SkinKey": "Panel", "m_Data_Image_Skin": {"m_Color": {"r": 0.2, "g": 0.4, "b": 0.6, "a": 1}, "m_SpriteGUID": "g-star"}},
    {"m_SkinKey": "Tab", "m_selectableSkinData": {
       "m_ColorBlock": {"m_NormalColor": {"r": 0, "g": 1, "b": 0, "a": 1}, "m_FadeDuration": 0.3},
       "m_SpriteState": {"m_HighlightedSprite": "g-star", "m_PressedSprite": "g-missing"},
       "m_AnimationTriggers": {"m_PressedTrigger": "Push"}}},
    {"m_SkinKey": "Title", "m_TextSkinData": {"m_Color": {"r": 1, "g": 0, "b": 0, "a": 1}}},
    {"m_SkinKey": "Bare"}
  ]}]
})";

// Builds a small content package on disk and points the application at it, so skins resolve
// through the real chain: skin key to theme data, GUID to asset path, path to sprite. The helpers
// create elements with known starting looks, and a test then ticks the driver to let the skins
// apply.
class UISkinTest : public ::testing::Test {
 protected:
  // The order matters: the application must know the folders, and the theme file and asset map
  // must be on disk, before the loader initialises; the theme is reloaded last, when all of that
  // can be found.
  UISkinTest() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    config.content_folder = Package().string();
    // This also creates the package folder itself, which opening a file stream would not do.
    std::filesystem::create_directories(Package() / "settings");
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<Game>());
    Settings_Theme::Register();
    star_ = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
    old_ = eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), eng::Rect(0, 0, 2, 2));
    // The map below gives g-star the path assets/resources/icons/star.png; the loader reaches this
    // sprite as icons/star, without the resources prefix and the extension.
    eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("icons/star", star_);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(Package() / "settings/settings_themeinresources.json") << kTheme;
    AssetGUIDToPathMP map;
    map.AddModify("g-theme", AssetDataMP{"assets/resources/settings/settings_themeinresources", "",
                                         "", false});
    map.AddModify("g-star", AssetDataMP{"assets/resources/icons/star.png", "", "", false});
    const std::vector<uint8_t> bytes =
        eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default());
    std::ofstream out(Package() / std::string(ResourcesLoader::RESOURCES_GUID_TO_ASSET),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream is still in scope here, so it is closed by hand; otherwise the loader could read
    // a map whose last bytes are still buffered.
    out.close();
    ResourcesLoader::Instance()->Initialized();
    Settings_Theme::Reload(false);
  }

  std::filesystem::path Package() const { return folder_.Path() / "package"; }

  // Black and the old sprite differ from everything in the theme, so a value left alone can be
  // told from one the skin wrote. Key and flags must be set before the next tick, when the skin
  // applies.
  eng::Image* SkinnedImage(const std::string& key, bool useColor, bool useSprite) {
    eng::SceneObject* object = eng::SceneObject::Create("Image");
    auto* image = object->AddComponent<eng::Image>();
    image->SetSprite(old_);
    image->SetColor(eng::Color::Black());
    auto* skin = object->AddComponent<Image_UI_Skin>();
    skin->Key = key;
    skin->UseColor = useColor;
    skin->UseSprite = useSprite;
    return image;
  }

  // All these buttons share the Tab key, so the transition is the one thing that can make their
  // results differ. It has to be set before the first frame.
  eng::Button* SkinnedButton(eng::Selectable::Transition transition) {
    eng::SceneObject* object = eng::SceneObject::Create("Button");
    auto* button = object->AddComponent<eng::Button>();
    button->SetTransition(transition);
    object->AddComponent<Selectable_UI_Skin>()->Key = "Tab";
    return button;
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  eng::SpritePtr star_;
  eng::SpritePtr old_;
};

TEST_F(UISkinTest, AnImageTakesTheColourAndSpriteItsFlagsAllow) {
  struct Case {
    const char* name;
    std::string key;
    bool useColor;
    bool useSprite;
    std::string guid;  // replaces the theme's sprite GUID when set
    // A separate flag is needed because an empty GUID is itself a case and cannot also mean that
    // the theme's GUID stays.
    bool replaceGuid;
    eng::Color color;
    const char* sprite;  // "star", "old" or "none"
  };
  const std::vector<Case> cases = {
      {"both", "Panel", true, true, "", false, {0.2f, 0.4f, 0.6f, 1}, "star"},
      {"colour only", "Panel", true, false, "", false, {0.2f, 0.4f, 0.6f, 1}, "old"},
      {"sprite only", "Panel", false, true, "", false, eng::Color::Black(), "star"},
      {"empty GUID keeps the sprite", "Panel", false, true, "", true, eng::Color::Black(), "old"},
      {"unknown GUID leaves none", "Panel", false, true, "g-unknown", true, eng::Color::Black(),
       "none"},
      {"a skin without image data", "Bare", true, true, "", false, eng::Color::Black(), "old"},
      {"an unknown key", "Nobody", true, true, "", false, eng::Color::Black(), "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case may overwrite the GUID in the shared settings instance; reloading from the file
    // undoes that before the next case.
    Settings_Theme::Reload(false);
    // Index 0 is the Panel skin, the first entry of the JSON, and the one with image data.
    if (c.replaceGuid)
      Settings_Theme::Instance()->Settings[0].SkinDatas[0].m_Data_Image_Skin->m_SpriteGUID = c.guid;
    eng::Image* image = SkinnedImage(c.key, c.useColor, c.useSprite);
    driver_.Tick();
    EXPECT_EQ(image->GetColor(), c.color);
    const std::string sprite(c.sprite);
    // An unknown GUID is expected to clear the sprite, while an empty one keeps the old sprite.
    const eng::SpritePtr expected = sprite == "star" ? star_ : sprite == "old" ? old_ : nullptr;
    EXPECT_EQ(image->GetSprite(), expected);
    eng::Destroy(image->GetSceneObject());
    // Destroy is deferred, so a frame is run to remove the object before the next case builds its
    // own.
    driver_.Tick();
  }
}

TEST_F(UISkinTest, ASelectableTakesOnlyThePartOfItsTransition) {
  eng::Button* none = SkinnedButton(eng::Selectable::Transition::None);
  eng::Button* tint = SkinnedButton(eng::Selectable::Transition::ColorTint);
  eng::Button* swap = SkinnedButton(eng::Selectable::Transition::SpriteSwap);
  eng::Button* animation = SkinnedButton(eng::Selectable::Transition::Animation);
  driver_.Tick();

  // Freshly constructed values give the expected look of every part a transition should leave
  // alone.
  const eng::ColorBlock defaults;
  const eng::AnimationTriggers names;
  EXPECT_EQ(none->Colors().normalColor, defaults.normalColor);
  EXPECT_EQ(none->GetSpriteState().highlightedSprite, nullptr);
  EXPECT_EQ(none->GetAnimationTriggers().pressedTrigger, names.pressedTrigger);

  EXPECT_EQ(tint->Colors().normalColor, eng::Color(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(tint->Colors().fadeDuration, 0.3f);
  EXPECT_EQ(tint->Colors().pressedColor, defaults.pressedColor) << "a colour the asset leaves out";
  EXPECT_EQ(tint->GetSpriteState().highlightedSprite, nullptr);

  EXPECT_EQ(swap->GetSpriteState().highlightedSprite, star_);
  EXPECT_EQ(swap->GetSpriteState().pressedSprite, nullptr) << "a GUID that cannot be loaded";
  EXPECT_EQ(swap->Colors().normalColor, defaults.normalColor);

  // The JSON sets the pressed trigger alone, so the normal one keeps its default name.
  EXPECT_EQ(animation->GetAnimationTriggers().pressedTrigger, "Push");
  EXPECT_EQ(animation->GetAnimationTriggers().normalTrigger, names.normalTrigger);
  EXPECT_EQ(animation->Colors().normalColor, defaults.normalColor);
}

TEST_F(UISkinTest, ATextTakesItsColourAndASkinAppliesOnceWhenItsObjectFirstRuns) {
  eng::SceneObject* object = eng::SceneObject::Create("Title");
  auto* label = object->AddComponent<eng::Label>();
  object->AddComponent<UGUI_UI_Skin_Text_Mesh_Pro>()->Key = "Title";
  driver_.Tick();
  EXPECT_EQ(label->GetColor(), eng::Color(1, 0, 0, 1));
  // White is written over the skin's red; if the skin applied again in any of the next three
  // frames, red would return.
  label->SetColor(eng::Color::White());
  driver_.Tick(3);
  EXPECT_EQ(label->GetColor(), eng::Color::White()) << "only the first run applies the skin";
}

TEST_F(UISkinTest, ASkinKeyWithoutAnElementOrWithoutKeyChangesNothing) {
  eng::SceneObject* bare = eng::SceneObject::Create("Bare");
  // This object has no image for the skin to colour, so the check is that its first frame passes
  // without trouble.
  bare->AddComponent<Image_UI_Skin>()->Key = "Panel";
  eng::Image* unkeyed = SkinnedImage("", true, true);
  driver_.Tick();
  EXPECT_EQ(unkeyed->GetColor(), eng::Color::Black());
  EXPECT_EQ(unkeyed->GetSprite(), old_);
}

}  // namespace ui_skin_test
