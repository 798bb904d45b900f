#include "framework/core/util/kvx_util_screen.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/device_info.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "testing/temp_data_folder.h"

namespace {

TEST(KVXUtilScreenTest, DensityFallsBackTo240AndDeviceOverridesWin) {
  eng::Screen::SetDpi(0.0f);
  EXPECT_EQ(KVX::KVXUtil::GetScreenDPI(), 240.0f);
  eng::Screen::SetDpi(400.0f);
  EXPECT_EQ(KVX::KVXUtil::GetScreenDPI(), 400.0f);
  eng::Screen::SetSize(300, 400);
  EXPECT_FLOAT_EQ(KVX::KVXUtil::GetScreenDiagonal(), 1.25f);
  EXPECT_FLOAT_EQ(KVX::KVXUtil::GetScreenAspectRatio(), 400.0f / 300.0f);
}

TEST(KVXUtilScreenTest, DensityOverrideIsDecidedOnce) {
  eng::DeviceInfo::SetDeviceModel("iPhone12,3");
  EXPECT_EQ(KVX::KVXUtil::GetScreenDPI(), 458.0f);
  eng::DeviceInfo::SetDeviceModel("Pixel");
  EXPECT_EQ(KVX::KVXUtil::GetOverrideScreenDPI(), 458.0f);
}

TEST(KVXUtilScreenTest, NumbersAndRectangles) {
  EXPECT_FLOAT_EQ(KVX::KVXUtil::TranslateRange(5, 0, 10, 0, 100), 50.0f);
  EXPECT_FLOAT_EQ(KVX::KVXUtil::TranslateRange(5, 3, 3, 7, 100), 7.0f);
  EXPECT_FLOAT_EQ(KVX::KVXUtil::TranslateRange(20, 0, 10, 0, 100), 200.0f);
  const eng::Rect rect(0, 0, 10, 10);
  EXPECT_FLOAT_EQ(KVX::KVXUtil::DistPointRect({5, 5}, rect), 0.0f);
  EXPECT_FLOAT_EQ(KVX::KVXUtil::DistPointRect({-3, -4}, rect), 5.0f);
  eng::Rect grown(0, 0, 1, 1);
  KVX::KVXUtil::ExpandRectToContainRect(grown, eng::Rect(-2, 3, 1, 2));
  EXPECT_FLOAT_EQ(grown.x, -2.0f);
  EXPECT_FLOAT_EQ(grown.width, 3.0f);
  EXPECT_FLOAT_EQ(grown.height, 5.0f);
  const eng::Rect centred = KVX::KVXUtil::CreateRectWithSizeAndCenter({4, 2}, {1, 1});
  EXPECT_FLOAT_EQ(centred.x, -1.0f);
  EXPECT_FLOAT_EQ(centred.y, 0.0f);
  const float fov = KVX::KVXUtil::CalculateCameraVerticalFieldOfView(10, 20);
  EXPECT_NEAR(fov, 90.0f, 1e-3f);
  EXPECT_NEAR(KVX::KVXUtil::CalculateCameraDistance(fov, 20), 10.0f, 1e-3f);
  EXPECT_TRUE(KVX::KVXUtil::Approximately(1.0f, 1.05f, 0.1f));
  EXPECT_FALSE(KVX::KVXUtil::Approximately(1.0f, 1.2f, 0.1f));
}

TEST(KVXUtilScreenTest, FullPathsAndRoots) {
  eng::SceneObject* root = eng::SceneObject::Create("Root");
  eng::SceneObject* child = eng::SceneObject::Create("Child", root);
  eng::SceneObject* leaf = eng::SceneObject::Create("Leaf", child);
  EXPECT_EQ(KVX::KVXUtil::GetFullPath(root), "Root");
  EXPECT_EQ(KVX::KVXUtil::GetFullPath(leaf), "Root/Child/Leaf");
  std::string builder = "#tail";
  EXPECT_EQ(KVX::KVXUtil::GetFullPath(child, builder), "Root/Child#tail");
  EXPECT_EQ(KVX::KVXUtil::GetRootTransform(leaf), root);
  EXPECT_EQ(KVX::KVXUtil::GetRootTransform(nullptr), nullptr);
  KVX::KVXUtil::SetActiveAndInactiveObjects({child, nullptr}, {leaf}, false);
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_TRUE(leaf->ActiveSelf());
  eng::DestroyImmediate(root);
}

TEST(KVXUtilScreenTest, SavedImagesTakeTheFormatsExtension) {
  testing_support::TempDataFolder folder;
  eng::Texture2D texture(4, 2);
  texture.Fill(eng::Color32{10, 20, 30, 255});
  texture.Apply();
  bool reported = false;
  const std::string path = (folder.Path() / "shot.jpg").string();
  EXPECT_TRUE(KVX::KVXUtil::SaveOutImage(path, KVX::KVXUtil::KVXImageFormats::PNG, texture,
                                         [&reported](bool ok) { reported = ok; }));
  EXPECT_TRUE(reported);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "shot.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.jpg"));
  eng::Texture2D back(1, 1);
  std::ifstream file(folder.Path() / "shot.png", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
  ASSERT_TRUE(back.LoadImage(bytes));
  EXPECT_EQ(back.Width(), 4);
  eng::LogCapture log;
  EXPECT_FALSE(KVX::KVXUtil::SaveOutImage((folder.Path() / "no" / "dir" / "x").string(),
                                          KVX::KVXUtil::KVXImageFormats::JPG, texture,
                                          [&reported](bool ok) { reported = ok; }));
  EXPECT_FALSE(reported);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
}

TEST(KVXUtilScreenTest, ScaledTextureSamplesBilinearly) {
  eng::Texture2D source(2, 1);
  source.SetPixel(0, 0, eng::Color(0, 0, 0, 1));
  source.SetPixel(1, 0, eng::Color(1, 1, 1, 1));
  source.Apply();
  const auto scaled = KVX::KVXUtil::CreateScaledTexture(source, 4, 1);
  EXPECT_EQ(scaled->Width(), 4);
  EXPECT_FALSE(scaled->MipChain());
  EXPECT_LT(scaled->GetPixel(0, 0).r, scaled->GetPixel(3, 0).r);
}

TEST(KVXUtilScreenTest, XmlDocumentTypeDefinitionsAreNotProcessed) {
  testing_support::TempDataFolder folder;
  const auto secret = folder.Path() / "secret.txt";
  std::ofstream(secret) << "TOP SECRET";
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY inner \"expanded\">\n"
      "<!ENTITY ext SYSTEM \"file://" +
      secret.string() +
      "\">\n]>\n"
      "<r a=\"1\"><c>&inner;|&ext;</c></r>";
  const KVX::KVXUtil::KVXXmlDocument document = KVX::KVXUtil::LoadDocumentFromXmlString(xml);
  EXPECT_EQ(document.DocumentElementName(), "r");
  EXPECT_EQ(document.Attribute("", "a").value_or(""), "1");
  const std::string text = document.ElementText("c").value_or("");
  EXPECT_EQ(text.find("expanded"), std::string::npos);
  EXPECT_EQ(text.find("TOP SECRET"), std::string::npos);
  EXPECT_THROW(KVX::KVXUtil::LoadDocumentFromXmlString("<r><unclosed></r>"), rt::FormatException);
}

}  // namespace

namespace {

TEST(KVXUtilScreenCaptureTest, ScreenshotsAreWrittenAsPng) {
  testing_support::TempDataFolder folder;
  eng::Screen::SetSize(8, 6);
  const std::string path = (folder.Path() / "screen.png").string();
  ASSERT_TRUE(KVX::KVXUtil::TakeScreenshot(path, 2));
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
  eng::Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(bytes));
  EXPECT_EQ(back.Width(), 16);
  EXPECT_EQ(back.Height(), 12);
  eng::LogCapture log;
  EXPECT_FALSE(KVX::KVXUtil::TakeScreenshot((folder.Path() / "missing" / "s.png").string(), 1));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
}

}  // namespace

namespace {

TEST(KVXUtilScreenCaptureTest, CameraScreenshotHasTheCamerasPixelSize) {
  testing_support::TempDataFolder folder;
  eng::Screen::SetSize(10, 4);
  eng::SceneObject* holder = eng::SceneObject::Create("Camera");
  eng::Camera* camera = holder->AddComponent<eng::Camera>();
  const std::string path = (folder.Path() / "camera.png").string();
  ASSERT_TRUE(KVX::KVXUtil::TakeScreenshot(*camera, path));
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
  eng::Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(bytes));
  EXPECT_EQ(back.Width(), camera->PixelWidth());
  EXPECT_EQ(back.Height(), 4);
  EXPECT_EQ(eng::Graphics::TargetTexture(camera), nullptr);  // the target is detached again
  eng::DestroyImmediate(holder);
}

}  // namespace

namespace {

RT_ENUM(KVXUtilScreenTestSuit, int32_t, (Hearts, 1)(Spades, 5)(Clubs, 9))

TEST(KVXUtilScreenSceneTest, ObjectListsFollowTheEnginesOrder) {
  eng::SceneObject* root = eng::SceneObject::Create("Root");
  eng::SceneObject* child = eng::SceneObject::Create("Child", root);
  eng::SceneObject* hidden = eng::SceneObject::Create("Hidden", root);
  eng::SceneObject::Create("Leaf", child);
  hidden->SetActive(false);
  std::vector<std::string> names;
  for (eng::SceneObject* object : KVX::KVXUtil::GetAllRootGameObjectsInScene())
    names.push_back(object->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Root", "Child", "Leaf"}));
  names.clear();
  for (eng::SceneObject* object : KVX::KVXUtil::GetAllGameObjectsInScene())
    names.push_back(object->Name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Root", "Child", "Leaf", "Hidden", "Child", "Leaf", "Leaf"}));
  eng::DestroyImmediate(root);
}

TEST(KVXUtilScreenSceneTest, RandomEnumValuesAreDeclaredOnesAndAllAppear) {
  bool seen[3] = {false, false, false};
  for (int i = 0; i < 200; ++i) {
    const auto value = KVX::KVXUtil::GetRandomEnumValue<KVXUtilScreenTestSuit>();
    ASSERT_TRUE(value == KVXUtilScreenTestSuit::Hearts || value == KVXUtilScreenTestSuit::Spades ||
                value == KVXUtilScreenTestSuit::Clubs);
    seen[static_cast<int>(value) / 4] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  const eng::Color color = KVX::KVXUtil::GetRandomColor(0.25f, 0.5f);
  EXPECT_GE(color.r, 0.25f);
  EXPECT_LE(color.b, 0.5f);
  EXPECT_EQ(color.a, 1.0f);
}

}  // namespace

namespace {

TEST(KVXUtilScreenImageTest, DisplayedSizeFollowsThePreservedAspect) {
  eng::SceneObject* holder = eng::SceneObject::Create("Image");
  auto* rect = holder->AddComponent<eng::LayoutRect>();
  auto* image = holder->AddComponent<eng::Image>();
  auto texture = std::make_shared<eng::Texture2D>(40, 20);
  image->SetSprite(eng::Sprite::Create(texture, eng::Rect(0, 0, 40, 20)));
  struct Case {
    eng::Vector2 size;
    bool preserve;
    eng::Vector2 shown;
  };
  const Case cases[] = {{{300, 100}, false, {300, 100}},
                        {{300, 100}, true, {200, 100}},
                        {{100, 300}, true, {100, 50}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.x);
    rect->SetSizeDelta(c.size);
    image->SetPreserveAspect(c.preserve);
    const eng::Vector2 shown = KVX::KVXUtil::GetDisplayedSize(*image);
    EXPECT_FLOAT_EQ(shown.x, c.shown.x);
    EXPECT_FLOAT_EQ(shown.y, c.shown.y);
  }
  eng::DestroyImmediate(holder);
}

TEST(KVXUtilScreenTest, XmlElementsAreFoundByNamespaceAndLocalName) {
  const KVX::KVXUtil::KVXXmlDocument document = KVX::KVXUtil::LoadDocumentFromXmlString(
      "<a:root xmlns:a=\"urn:a\" xmlns=\"urn:b\"><a:item k=\"1\"/><item k=\"2\"/>"
      "<a:item k=\"3\"/><x xmlns=\"urn:a\"><item k=\"4\"/></x></a:root>");
  struct Case {
    const char* ns;
    const char* path;
    std::optional<std::string> value;
  };
  for (const Case& c : {Case{"urn:a", "root/item", "1"}, Case{"urn:b", "root/item", std::nullopt},
                        Case{"urn:a", "root/x/item", "4"}, Case{"urn:a", "item", std::nullopt},
                        Case{"", "root/item", std::nullopt}}) {
    SCOPED_TRACE(std::string(c.ns) + " " + c.path);
    EXPECT_EQ(document.AttributeInNamespace(c.ns, c.path, "k"), c.value);
  }
  EXPECT_EQ(document.AttributeInNamespace("urn:a", "root/item", "missing"), std::nullopt);
}

}  // namespace
