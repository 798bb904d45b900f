// What each screen the running client builds leaves unset: the composition root is built as a
// run builds it, every template it registers is instantiated through its own builder (under an
// inactive holder, so that no screen starts), and so is the dice app the root opens over the
// platform, with its managers and league screens. For every component built, every public
// reference member its class holds (an object pointer, a list of them, a template's GUID or
// path, a record of them: reference_members.h) must hold something, unless the list of members
// left empty (cmake/members_left_empty.txt, one `Class::member  # why` a line) names it with the
// words that leave it empty. A listed member that every built component sets, or that no class
// holds any more, is stale and fails too: the list only shrinks. The client holds the bundles'
// manifest the game's bundle server gives its patch step (the stand-in's packing of the
// content's bundles) while the templates are built, so that a screen naming its pieces by the
// keys the resource loader gives their asset paths is built with them, as in a run.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/root/composition_root.h"
#include "app/root/tests/reference_members.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "foundation/resources/asset_bundle_cache.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/save/message_pack_save.h"
#include "games/dice/match/world_roll_mere_match.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"
#include "ui/kit/widgets/meta_localize.h"

namespace instance_members_test {

namespace App = Corvel::App;
namespace fs = std::filesystem;
using reference_members::ClassEntry;

std::string SourceDir() {
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  return source ? source : ".";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The class's own name, without its namespaces or template arguments.
std::string ClassName(const eng::Component& component) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(component).name();
  std::free(demangled);
  if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  if (const std::size_t colon = name.rfind(':'); colon != std::string::npos)
    name = name.substr(colon + 1);
  return name;
}

// The object's path from the root of what was built ("Scorecard/Layout/OnesIcon").
std::string PathOf(const eng::SceneObject* object, const eng::SceneObject* root) {
  std::string path = object->Name();
  for (const eng::SceneObject* at = object->Parent(); at && object != root && at != root->Parent();
       at = at->Parent()) {
    path = at->Name() + "/" + path;
    if (at == root) break;
  }
  return path;
}

void Components(eng::SceneObject* object, std::vector<eng::Component*>& out) {
  for (int i = 0; i < object->ComponentCount(); ++i) out.push_back(object->GetComponentAt(i));
  for (int i = 0; i < object->ChildCount(); ++i) Components(object->GetChild(i), out);
}

// The list of members left empty: `Class::member  # why`, by row, with its line.
struct ListedRow {
  int line = 0;
  std::string reason;
};

std::map<std::string, ListedRow> ReadList(const fs::path& path, std::vector<std::string>& bad) {
  static const std::regex row(R"(^(\w+::[\w\[\].<> ]+?)\s+#\s*(\S.*)$)");
  std::map<std::string, ListedRow> listed;
  std::ifstream in(path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::smatch m;
    if (!std::regex_match(line, m, row)) {
      bad.push_back(path.string() + ":" + std::to_string(number) + ": `" + line +
                    "` names no member with its reason (`Class::member  # why`)");
      continue;
    }
    // The reason starts with the quoted words that leave the member empty.
    if (const std::string why = m[2]; why.size() < 3 || why[0] != '"' || why.find('"', 1) == 1 ||
                                      why.find('"', 1) == std::string::npos) {
      bad.push_back(path.string() + ":" + std::to_string(number) + ": " + std::string(m[1]) +
                    " gives no quoted words that leave it empty");
    }
    if (!listed.emplace(m[1], ListedRow{number, m[2]}).second)
      bad.push_back(path.string() + ":" + std::to_string(number) + ": " + std::string(m[1]) +
                    " is listed twice");
  }
  return listed;
}

// One built thing: what it was built from, its root, and its components.
struct Built {
  std::string name;
  eng::SceneObject* root = nullptr;
  std::vector<eng::Component*> components;
};

class InstanceMembersTest : public ::testing::Test {
 protected:
  InstanceMembersTest() {
    eng::Engine::ResetWorld();
    fs::copy(fs::path(SourceDir()) / "content", folder_.Path() / "content",
             fs::copy_options::recursive);
    options_.run.data_folder = (folder_.Path() / "data").string();
    options_.run.content_folder = (folder_.Path() / "content").string();
  }
  ~InstanceMembersTest() override {
    if (world_) world_->Drop();
  }

  // The composition root, the dice app it opens (whose screens register their templates as it
  // is made), then every registered template, each made once under an inactive holder.
  void BuildEverything() {
    root_ = std::make_unique<App::CompositionRoot>(options_);
    root_->Build();
    InstallServedManifest();
    // What the dice app makes: every root object the scenes gain while it is built.
    const std::set<eng::SceneObject*> before = RootObjects();
    Rollmere::World_Roll_Mere_Match::Options dice;
    dice.composeApp = true;
    world_ = std::make_unique<Rollmere::World_Roll_Mere_Match>(
        Rollmere::World_Roll_Mere_Match::Build(dice));
    for (eng::SceneObject* top : RootObjects()) {
      if (before.count(top)) continue;
      Built entry{"dice app", top, {}};
      Components(top, entry.components);
      built_.push_back(std::move(entry));
    }
    holder_ = eng::SceneObject::Create("Holder");
    holder_->SetActive(false);
    for (const std::string& name : eng::TemplateRegistry::Names()) {
      Built entry{name, eng::Instantiate(name, holder_), {}};
      if (entry.root) Components(entry.root, entry.components);
      built_.push_back(std::move(entry));
    }
  }

  // The manifest the bundle server serves, left as the patch step leaves it (saved for the next
  // start, which the bundle manager reads as it starts).
  static void InstallServedManifest() {
    const std::string bytes = ReadFile(fs::path(STANDIN_BUNDLES_DIR) /
                                       std::string(AssetBundleManager::AssetBundleDataFileName));
    ASSERT_FALSE(bytes.empty()) << "the stand-in's bundles are packed";
    const std::optional<AssetBundleMPManifest> manifest = AssetBundleCache::DecodeManifest(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(manifest) << "the served manifest decodes";
    Save_Message_Pack_LocalManager::Instance().Save(
        std::string(AssetBundleManager::AssetBundleDataFileName), *manifest, true, false);
    AssetBundleManager::Instance()->Initialized();
    ASSERT_TRUE(AssetBundleManager::Instance()->AssetBundleMpData());
  }

  static std::set<eng::SceneObject*> RootObjects() {
    std::set<eng::SceneObject*> roots;
    std::vector<eng::Scene> scenes = {eng::SceneManager::DontDestroyOnLoadScene()};
    for (int i = 0; i < eng::SceneManager::SceneCount(); ++i)
      scenes.push_back(eng::SceneManager::GetSceneAt(i));
    for (const eng::Scene& scene : scenes) {
      for (eng::SceneObject* object : scene.GetRootObjects()) roots.insert(object);
    }
    return roots;
  }

  testing_support::TempDataFolder folder_;
  App::RootOptions options_;
  std::unique_ptr<App::CompositionRoot> root_;
  std::unique_ptr<Rollmere::World_Roll_Mere_Match> world_;
  eng::SceneObject* holder_ = nullptr;
  std::vector<Built> built_;
};

TEST_F(InstanceMembersTest, EveryReferenceMemberABuiltComponentLeavesUnsetIsListedWithWhy) {
  const std::vector<ClassEntry>& classes = reference_members::Classes();
  ASSERT_GE(classes.size(), 500u) << "the headers' classes are listed";
  const fs::path listPath = fs::path(SourceDir()) / "cmake/members_left_empty.txt";
  std::vector<std::string> bad;
  const std::map<std::string, ListedRow> listed = ReadList(listPath, bad);
  for (const std::string& line : bad) ADD_FAILURE() << line;

  BuildEverything();
  // The objects built, by their liveness handles, and what each stands for: an object named as
  // a text or a link ("SignUpLink") with no component but its placement and no child shows
  // neither (an empty node standing for a container or a state's look is a node in earnest);
  // a text whose object makes its links clickable but that has neither a text nor a
  // localised-text key shows no link.
  std::unordered_map<const eng::object_detail::Handle*, const eng::Object*> objects;
  for (const Built& entry : built_) {
    for (const eng::Component* component : entry.components) {
      objects.emplace(component->LivenessHandle().get(), component);
      objects.emplace(component->GetSceneObject()->LivenessHandle().get(),
                      component->GetSceneObject());
    }
  }
  // A link text that shows a link: one with a text or a localised-text key.
  const auto showsLink = [](const eng::Label& text) {
    const auto* key = text.GetComponent<Corvel::UI::Component::Meta_Localize>();
    return !text.Text().empty() || (key && !key->LocalizeKey.empty());
  };
  const auto judge = [&objects, &showsLink](const eng::object_detail::Handle* handle,
                                            bool written) -> std::string {
    const auto found = objects.find(handle);
    if (found == objects.end()) return "";
    if (const auto* object = dynamic_cast<const eng::SceneObject*>(found->second)) {
      static const std::regex shows("Text|Link|Label", std::regex::icase);
      if (object->ChildCount() > 0 || !std::regex_search(object->Name(), shows)) return "";
      for (int i = 0; i < object->ComponentCount(); ++i) {
        if (!dynamic_cast<const eng::Transform*>(object->GetComponentAt(i))) return "";
      }
      return "an empty node named as a text or a link";
    }
    if (const auto* text = dynamic_cast<const eng::Label*>(found->second)) {
      if (!text->GetComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>()) return "";
      if (!written && !showsLink(*text)) return "a link text with no text";
    }
    return "";
  };
  // The classes each dynamic class is, among the listed ones (asked once a class).
  std::unordered_map<std::type_index, std::vector<const ClassEntry*>> kinds;
  // The members some built component leaves unset, each with where.
  std::map<std::string, std::vector<std::string>> unset;
  std::size_t judged = 0;
  for (const Built& entry : built_) {
    for (const eng::Component* component : entry.components) {
      auto [at, fresh] = kinds.try_emplace(std::type_index(typeid(*component)));
      if (fresh) {
        for (const ClassEntry& cls : classes) {
          reference_members::Sink probe;
          if (cls.visit && cls.visit(*component, probe)) at->second.push_back(&cls);
        }
      }
      for (const ClassEntry* cls : at->second) {
        reference_members::Sink sink;
        sink.judge = judge;
        cls->visit(*component, sink);
        ++judged;
        // A class that listens to its link texts needs one among its children.
        if (cls->listensToLinks &&
            !component->GetSceneObject()
                 ->GetComponentInChildren<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>(true))
          sink.Unset("<link text>", "no link text among its children");
        for (const auto& [member, what] : sink.unset) {
          const std::string row = std::string(cls->name) + "::" + member;
          unset[row].push_back(entry.name + " | " +
                               PathOf(component->GetSceneObject(), entry.root) + " | " +
                               ClassName(*component) + " | " + member + " holds " + what);
        }
      }
    }
  }
  ASSERT_GE(judged, 1000u) << "the built components are judged";
  std::size_t missing = 0;
  for (const auto& [row, where] : unset) {
    if (listed.count(row)) continue;
    for (const std::string& line : where) {
      ++missing;
      ADD_FAILURE() << "unset: " << line << " (" << row << ": set it in the template, or list "
                    << "it in cmake/members_left_empty.txt with the words that leave it empty)";
    }
  }
  // A listed row is stale once no built component leaves it unset: its member is set
  // everywhere, or no class holds it any more.
  for (const auto& [row, at] : listed) {
    if (unset.count(row)) continue;
    ADD_FAILURE() << "stale: " << listPath.string() << ":" << at.line << ": " << row
                  << " is set by every component built, or no class holds it: drop the line ("
                  << at.reason << ")";
  }
  if (missing) std::cout << missing << " unset member(s) not listed\n";
}

}  // namespace instance_members_test
