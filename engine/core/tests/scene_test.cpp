/*
 * Builds small object trees and checks how scenes load and unload, how objects are found by path,
 * name, tag or component type, and what a world reset leaves behind. Loading a scene runs its
 * registered builder, and unloading destroys the objects that belong to it. The tests hold object
 * handles across these steps, because a handle can be tested after its target is destroyed while a
 * raw pointer cannot. The component queries are checked for order and for inactive objects, and
 * also for the results they keep between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace {

// Appends its object's name with each lifecycle event to a list it does not own, so the list has
// to exist whenever such an event runs.
struct Counted : eng::Behaviour {
  explicit Counted(std::vector<std::string>* log) : log_(log) {}
  void OnCreate() override { log_->push_back(Name() + ".OnCreate"); }
  void OnDestroy() override { log_->push_back(Name() + ".OnDestroy"); }
  std::vector<std::string>* log_;
};

class SceneTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
  std::vector<std::string> log;
};

TEST_F(SceneTest, KeptObjectSurvivesASceneLoadAndSceneObjectDoesNot) {
  auto* kept = eng::SceneObject::Create("Kept");
  kept->AddComponent<Counted>(&log);
  eng::DontDestroyOnLoad(kept);
  auto* plain = eng::SceneObject::Create("Plain");
  auto* child = eng::SceneObject::Create("Child", plain);
  plain->AddComponent<Counted>(&log);
  // Only these handles may be examined after the load; plain and child are dangling pointers by
  // then.
  eng::ObjPtr<eng::SceneObject> kept_handle = kept, plain_handle = plain, child_handle = child;
  eng::ObjPtr<Counted> plain_component = plain->GetComponent<Counted>();

  std::vector<std::string> changes;
  eng::SceneManager::ActiveSceneChanged() += [&](eng::Scene previous, eng::Scene next) {
    changes.push_back(previous.Name() + ">" + next.Name());
  };
  // Registering only stores the builder. It runs during LoadScene, which is why LobbyRoot.OnCreate
  // shows up after the log is cleared below.
  eng::SceneManager::RegisterScene(
      "Lobby", [&] { eng::SceneObject::Create("LobbyRoot")->AddComponent<Counted>(&log); });
  // Drops the OnCreate entries of the setup, leaving only what the load itself causes.
  log.clear();

  eng::Scene lobby = eng::SceneManager::LoadScene("Lobby");
  ASSERT_TRUE(lobby.IsValid());
  EXPECT_EQ(eng::SceneManager::GetActiveScene(), lobby);
  EXPECT_TRUE(kept_handle);
  EXPECT_FALSE(plain_handle);
  EXPECT_FALSE(child_handle);
  EXPECT_FALSE(plain_component);
  // The kept object now lives in a scene of its own, which SceneCount below leaves out: only Lobby
  // is counted. A search of the world still finds it.
  EXPECT_EQ(kept->GetScene(), eng::SceneManager::DontDestroyOnLoadScene());
  // The order matters: the old scene's objects are destroyed before the new scene's builder
  // creates any.
  EXPECT_EQ(log, (std::vector<std::string>{"Plain.OnDestroy", "LobbyRoot.OnCreate"}));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], ">Lobby") << "the previous scene is unloaded by then";
  ASSERT_EQ(lobby.RootCount(), 1);
  EXPECT_EQ(lobby.GetRootObjects()[0]->Name(), "LobbyRoot");
  EXPECT_EQ(eng::SceneManager::SceneCount(), 1);
  EXPECT_EQ(eng::SceneObject::FindInWorld("Kept"), kept);
  driver.Tick();
  EXPECT_TRUE(kept_handle);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndNothingChanges) {
  eng::LogCapture capture;
  auto* obj = eng::SceneObject::Create("Stays");
  eng::ObjPtr<eng::SceneObject> handle = obj;
  // The name is checked before anything is unloaded, so a failed load leaves the current objects
  // alive.
  eng::Scene result = eng::SceneManager::LoadScene("Nowhere");
  EXPECT_FALSE(result.IsValid());
  EXPECT_TRUE(handle);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "Nowhere"));
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
  eng::Scene main = eng::SceneManager::GetActiveScene();
  eng::SceneManager::RegisterScene("Overlay", [] { eng::SceneObject::Create("OverlayRoot"); });
  eng::Scene overlay = eng::SceneManager::LoadScene("Overlay", eng::LoadSceneMode::Additive);
  EXPECT_EQ(eng::SceneManager::GetActiveScene(), main);
  // What the builder creates goes into the scene being loaded, even though main stays the active
  // one.
  EXPECT_EQ(overlay.RootCount(), 1);
  EXPECT_EQ(eng::SceneManager::SceneCount(), 2);
  EXPECT_TRUE(eng::SceneManager::UnloadScene(overlay));
  // The Scene value is a handle to the loaded scene, so the caller's copy turns invalid once that
  // scene is unloaded.
  EXPECT_FALSE(overlay.IsValid());
  EXPECT_EQ(eng::SceneObject::FindInWorld("OverlayRoot"), nullptr);
  EXPECT_FALSE(eng::SceneManager::UnloadScene(main)) << "the last scene stays";
}

TEST_F(SceneTest, DontDestroyOnLoadOnAChildOnlyWarns) {
  eng::LogCapture capture;
  auto* parent = eng::SceneObject::Create("Parent");
  auto* child = eng::SceneObject::Create("Child", parent);
  eng::DontDestroyOnLoad(child);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "root"));
  // The refused call changes nothing: the child remains in the active scene.
  EXPECT_EQ(child->GetScene(), eng::SceneManager::GetActiveScene());
}

TEST_F(SceneTest, HierarchyPathsSiblingsAndFinds) {
  auto* canvas = eng::SceneObject::Create("Canvas");
  auto* popup = eng::SceneObject::Create("Popup", canvas);
  auto* ok = eng::SceneObject::Create("Ok", popup);
  auto* cancel = eng::SceneObject::Create("Cancel", popup);
  EXPECT_EQ(ok->Path(), "Canvas/Popup/Ok");
  EXPECT_EQ(canvas->Find("Popup/Cancel"), cancel);
  EXPECT_EQ(canvas->Find("Popup/Missing"), nullptr);
  // A leading slash ties the first name to a root object; without it, as in "Popup/Ok" below, the
  // path may begin at any depth.
  EXPECT_EQ(eng::SceneObject::FindInWorld("/Canvas/Popup/Ok"), ok);
  EXPECT_EQ(eng::SceneObject::FindInWorld("/Popup/Ok"), nullptr) << "anchored at a root";
  EXPECT_EQ(eng::SceneObject::FindInWorld("Popup/Ok"), ok);
  EXPECT_EQ(eng::SceneObject::FindInWorld("Cancel"), cancel);

  EXPECT_EQ(ok->SiblingIndex(), 0);
  // Moving ok from index 0 to the end shifts cancel to 0, so the order becomes cancel, ok.
  ok->SetAsLastSibling();
  EXPECT_EQ(ok->SiblingIndex(), 1);
  EXPECT_EQ(popup->GetChild(0), cancel);
  // An index past the end is clamped: with two children, 5 means position 1, which restores the
  // order ok, cancel.
  cancel->SetSiblingIndex(5);
  EXPECT_EQ(popup->GetChild(1), cancel);

  popup->SetActive(false);
  EXPECT_EQ(eng::SceneObject::FindInWorld("Cancel"), nullptr) << "only active objects";
  EXPECT_EQ(canvas->Find("Popup/Cancel"), cancel) << "relative finds see inactive ones";

  // Cancel is tagged first, yet the search below returns ok first, so the result does not follow
  // the order of tagging.
  cancel->SetTag("Button");
  ok->SetTag("Button");
  popup->SetActive(true);
  EXPECT_EQ(eng::SceneObject::FindObjectsWithTag("Button"),
            (std::vector<eng::SceneObject*>{ok, cancel}));

  eng::LogCapture capture;
  // Ok sits two levels below canvas, so this would close a loop; the call is refused with an error
  // and canvas remains a root.
  canvas->SetParent(ok);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "child of itself"));
  EXPECT_EQ(canvas->Parent(), nullptr);
}

TEST_F(SceneTest, ComponentQueriesRespectActiveState) {
  struct Marker : eng::Behaviour {};
  auto* root = eng::SceneObject::Create("Root");
  auto* a = eng::SceneObject::Create("A", root);
  auto* b = eng::SceneObject::Create("B", a);
  auto* ma = a->AddComponent<Marker>();
  auto* mb = b->AddComponent<Marker>();
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma);
  // A parent's component comes before its child's when searching downwards; the upward search
  // below starts at the object itself and gives the reverse order.
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{ma, mb}));
  EXPECT_EQ(b->GetComponentInParent<Marker>(), mb);
  EXPECT_EQ(b->GetComponentsInParent<Marker>(), (std::vector<Marker*>{mb, ma}));
  // Switching off a makes b inactive in the hierarchy too, so neither marker is found unless
  // inactive objects are asked for.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), ma);
  EXPECT_EQ(eng::FindFirstObjectByType<Marker>(), nullptr);
  EXPECT_EQ(eng::FindFirstObjectByType<Marker>(true), ma);
  a->SetActive(true);
  EXPECT_EQ(eng::FindFirstObjectByType<Marker>(), ma);
  EXPECT_EQ(eng::FindObjectsByType<Marker>().size(), 2u);
  EXPECT_EQ(mb->GetComponentInParent<eng::Transform>(), b->GetTransform());
}

// The queries ask a type test once per dynamic type and answer the same as the test for every
// component of that type, in each query form.
TEST_F(SceneTest, ATypeTestRunsOncePerTypeAndAnswersForEveryComponent) {
  struct Base : eng::Behaviour {};
  struct Derived : Base {};
  struct Other : eng::Behaviour {};
  // Static, so the lambda can count without a capture. The value would carry over if the test ran
  // again in the same process, hence the reset below.
  static int asked = 0;
  const eng::Component::Match is_base = [](const eng::Component* c) {
    ++asked;
    return dynamic_cast<const Base*>(c) != nullptr;
  };
  asked = 0;
  auto* root = eng::SceneObject::Create("Root");
  std::vector<eng::Component*> bases;
  for (int i = 0; i < 5; ++i) {
    auto* child = eng::SceneObject::Create("Child" + std::to_string(i), root);
    child->AddComponent<Other>();
    bases.push_back(child->AddComponent<Base>());
    bases.push_back(child->AddComponent<Derived>());
  }
  // The tree holds 21 components: the root's Transform, and a Transform, Other, Base and Derived
  // on each of five children. Four queries over them must still run the test only once for each of
  // those four types.
  EXPECT_EQ(root->CollectComponents(is_base, eng::Component::Scope::Children, false), bases);
  EXPECT_EQ(eng::FindAllComponents(is_base, false), bases);
  // Each child adds two entries to bases, so child 4's Base is at 2 * 4 = 8; its Derived at 9
  // comes later on the same object.
  EXPECT_EQ(root->GetChild(4)->FindComponent(is_base, eng::Component::Scope::Self, true), bases[8]);
  EXPECT_EQ(root->FindComponent(is_base, eng::Component::Scope::Self, true), nullptr);
  // Transform, Other, Base, Derived.
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(root->GetComponentsInChildren<Derived>().size(), 5u);
  EXPECT_EQ(root->GetComponentsInChildren<Other>().size(), 5u);
  // Five Base and five Derived components, since a derived type passes the test for its base.
  EXPECT_EQ(eng::FindObjectsByType<Base>().size(), 10u);
}

// The world queries keep each test's passing entries between calls: what they answer follows
// the components added since, those destroyed (before and after the frame's end drops them),
// objects switched off and on, and a world reset.
TEST_F(SceneTest, WorldQueriesFollowAddsDestroysActivationAndResets) {
  struct Marker : eng::Behaviour {};
  struct Other : eng::Behaviour {};
  auto* first = eng::SceneObject::Create("First")->AddComponent<Marker>();
  eng::SceneObject::Create("Plain")->AddComponent<Other>();
  // This first query gives the kept entries something to hold, so the later ones have to pick up
  // second and third.
  EXPECT_EQ(eng::FindObjectsByType<Marker>(), (std::vector<Marker*>{first}));
  auto* second_object = eng::SceneObject::Create("Second");
  auto* second = second_object->AddComponent<Marker>();
  auto* third = eng::SceneObject::Create("Third")->AddComponent<Marker>();
  EXPECT_EQ(eng::FindObjectsByType<Marker>(), (std::vector<Marker*>{first, second, third}));
  // The marker is only hidden: the plain query skips it, while the query that includes inactive
  // objects still lists it in its old place.
  second_object->SetActive(false);
  EXPECT_EQ(eng::FindObjectsByType<Marker>(), (std::vector<Marker*>{first, third}));
  EXPECT_EQ(eng::FindObjectsByType<Marker>(true), (std::vector<Marker*>{first, second, third}));
  second_object->SetActive(true);
  eng::DestroyImmediate(first->GetSceneObject());
  // Asked before the frame ends, while the destroyed marker's entry may still be listed; it must
  // be skipped and not returned.
  EXPECT_EQ(eng::FindFirstObjectByType<Marker>(), second);
  driver.Tick();  // the frame's end drops the dead entries
  EXPECT_EQ(eng::FindObjectsByType<Marker>(), (std::vector<Marker*>{second, third}));
  auto* fourth = eng::SceneObject::Create("Fourth")->AddComponent<Marker>();
  EXPECT_EQ(eng::FindObjectsByType<Marker>(), (std::vector<Marker*>{second, third, fourth}));
  testing_support::FrameDriver::ResetWorld();
  // Inactive objects are included, so null means that no marker is left at all, not merely that
  // none is active.
  EXPECT_EQ(eng::FindFirstObjectByType<Marker>(true), nullptr);
  auto* fresh = eng::SceneObject::Create("Fresh")->AddComponent<Marker>();
  EXPECT_EQ(eng::FindObjectsByType<Marker>(), (std::vector<Marker*>{fresh}));
  EXPECT_EQ(eng::FindObjectsByType<Other>().size(), 0u);
}

TEST_F(SceneTest, WorldResetLeavesAnEmptyWorld) {
  eng::SceneObject::Create("Leftover");
  eng::SceneManager::RegisterScene("Registered", [] {});
  testing_support::FrameDriver::ResetWorld();
  // A reset does not leave the world without a scene: an empty one named Main is active, and scene
  // registrations are forgotten as well.
  EXPECT_EQ(eng::SceneManager::GetActiveScene().RootCount(), 0);
  EXPECT_EQ(eng::SceneManager::GetActiveScene().Name(), "Main");
  EXPECT_FALSE(eng::SceneManager::IsSceneRegistered("Registered"));
  EXPECT_EQ(eng::SceneObject::FindInWorld("Leftover"), nullptr);
}

}  // namespace
