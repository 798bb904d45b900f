#include "engine/assets/object_template.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class Marker : public eng::Behaviour {
 public:
  int value = 0;
};

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

eng::SceneObject* BuildPopup() {
  eng::SceneObject* root = eng::SceneObject::Create("Popup");
  root->AddComponent<Marker>()->value = 7;
  eng::SceneObject::Create("Title", root);
  return root;
}

class ObjectTemplateTest : public ::testing::Test {
 protected:
  std::string WriteBundle(const std::string& name, const std::vector<eng::BundleSource>& sources) {
    std::filesystem::path path = folder_.Path() / (name + ".bundle");
    std::vector<uint8_t> bytes = eng::BundleFormat::Write(name, {}, sources);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  // The copy has the builder's tree and sits under the parent.
  static void ExpectPopupUnder(eng::SceneObject* copy, eng::SceneObject* parent) {
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Popup(Clone)");
    EXPECT_EQ(copy->Parent(), parent);
    ASSERT_NE(copy->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Marker>()->value, 7);
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->GetChild(0)->Name(), "Title");
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(ObjectTemplateTest, TheBuiltInStoreHandsOutRegisteredTemplatesByPathAndGuid) {
  eng::AssetRegistry::RegisterTemplate("UI/Prefabs/Popup", BuildPopup, "guid-popup");
  std::shared_ptr<eng::ObjectTemplate> by_path =
      eng::AssetRegistry::LoadBuiltIn<eng::ObjectTemplate>("UI/Prefabs/Popup");
  std::shared_ptr<eng::ObjectTemplate> by_guid =
      eng::AssetRegistry::LoadByGuid<eng::ObjectTemplate>("guid-popup");
  ASSERT_TRUE(by_path);
  EXPECT_EQ(by_path, by_guid);
  EXPECT_EQ(by_path->Name(), "Popup");

  eng::SceneObject* parent = eng::SceneObject::Create("Canvas");
  eng::SceneObject* first = eng::Instantiate(*by_path, parent);
  eng::SceneObject* second = eng::Instantiate(*by_guid, parent);
  ExpectPopupUnder(first, parent);
  ExpectPopupUnder(second, parent);
  EXPECT_NE(first, second);
  EXPECT_FALSE(eng::AssetRegistry::LoadBuiltIn<eng::ObjectTemplate>("UI/Prefabs/Other"));
}

TEST_F(ObjectTemplateTest, ABundleTemplateEntryNamesARegisteredBuilder) {
  eng::TemplateRegistry::Register("PopupBuilder", BuildPopup);
  std::string path =
      WriteBundle("ui", {{"Assets/UI/Popup.prefab", "Template", Bytes("PopupBuilder")},
                         {"Assets/UI/Stray.prefab", "Template", Bytes("NoSuchBuilder")},
                         {"Assets/UI/Empty.prefab", "Template", {}},
                         {"Assets/UI/Note.txt", "Text", Bytes("PopupBuilder")}});
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);

  eng::AssetRef<eng::ObjectTemplate> popup =
      bundle->LoadAsset<eng::ObjectTemplate>("Assets/UI/Popup.prefab");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Name(), "Popup");
  EXPECT_EQ(popup->BuilderName(), "PopupBuilder");
  eng::SceneObject* parent = eng::SceneObject::Create("Canvas");
  ExpectPopupUnder(eng::Instantiate(*popup, parent), parent);

  eng::LogCapture logs;
  EXPECT_FALSE(bundle->LoadAsset<eng::ObjectTemplate>("Assets/UI/Stray.prefab"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "names builder 'NoSuchBuilder', which is not registered"));
  EXPECT_FALSE(bundle->LoadAsset<eng::ObjectTemplate>("Assets/UI/Empty.prefab"));
  // Only "Template" entries are templates.
  EXPECT_FALSE(bundle->LoadAsset<eng::ObjectTemplate>("Assets/UI/Note.txt"));

  bundle->Unload(true);
  EXPECT_FALSE(popup);
}

TEST_F(ObjectTemplateTest, ATemplateWhoseBuilderWentAwayInstantiatesNothing) {
  eng::TemplateRegistry::Register("PopupBuilder", BuildPopup);
  eng::ObjectTemplate asset("Assets/UI/Popup.prefab", "PopupBuilder");
  eng::TemplateRegistry::Unregister("PopupBuilder");
  eng::LogCapture logs;
  EXPECT_EQ(eng::Instantiate(asset), nullptr);
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1u);
}

}  // namespace
