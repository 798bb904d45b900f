/*
 * Exercises three families of singletons: plain objects built on first access, engine components
 * found or created in a scene, and framework managers that register themselves. Small classes
 * defined here derive from the base templates and are reached through Instance(), while a separate
 * validity query reports whether an instance is registered without creating one. The component
 * tests run under a frame driver and check how an instance fares through scene loads, destruction
 * and application quit. Registration happens on access for the first two families, so the order of
 * access and scene load decides what a test sees.
 */
#include "foundation/core/singleton.h"
#include "foundation/core/framework_singleton.h"
#include "foundation/core/singleton_mono.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "testing/frame_driver.h"

namespace Corvel::Tests {

class SlowPlain : public ::Util::Runtime::Singleton<SlowPlain> {
 public:
  // The counter is a static inside a function, so it is initialised on first use. It is atomic
  // because the constructor may run on a worker thread.
  static std::atomic<int>& Constructed() {
    static std::atomic<int> count{0};
    return count;
  }

 private:
  // The base template constructs the object, and the constructor is private, so the base needs
  // friendship. A public constructor would make the first access throw, as PublicPlain shows.
  friend class ::Util::Runtime::Singleton<SlowPlain>;
  SlowPlain() {
    ++Constructed();
    // Widens the window in which a second thread could also create one.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
};

// The public constructor is deliberate: it lets code bypass Instance(), which the base detects and
// answers with an exception.
class PublicPlain : public ::Util::Runtime::Singleton<PublicPlain> {
 public:
  PublicPlain() = default;
};

TEST(PlainSingletonTest, ConcurrentFirstAccessCreatesOneInstance) {
  SlowPlain::Constructed() = 0;
  EXPECT_FALSE(SlowPlain::IsValidInstance());
  std::vector<SlowPlain*> seen(8, nullptr);
  std::vector<std::thread> threads;
  // Holds the threads back until all eight have been started. Without it the first thread could
  // finish its access before the last one exists, and the accesses would not overlap.
  std::atomic<bool> go{false};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // The index is captured by value because the loop variable changes while the thread runs. The
    // vector already has its full size, so each thread writes its own element without a lock.
    threads.emplace_back([&, i] {
      while (!go) std::this_thread::yield();
      seen[i] = &SlowPlain::Instance();
    });
  }
  go = true;
  // Joining comes before the checks, because the results may be read only after the threads have
  // finished writing them.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(SlowPlain::Constructed(), 1);
  for (SlowPlain* instance : seen) EXPECT_EQ(instance, seen[0]);
  EXPECT_TRUE(SlowPlain::IsValidInstance());
}

// The message carries the bare class name without its namespaces, and the failed access leaves
// nothing registered.
TEST(PlainSingletonTest, PublicConstructorFailsWithShortTypeName) {
  try {
    PublicPlain::Instance();
    FAIL() << "expected InvalidOperationException";
  } catch (const rt::InvalidOperationException& failure) {
    EXPECT_EQ(failure.Message(),
              "PublicPlain has at least one accesible ctor making it impossible to enforce "
              "singleton behaviour");
  }
  EXPECT_FALSE(PublicPlain::IsValidInstance());
}

// ---- engine-object singletons ------------------------------------------------------------

class AudioHub : public ::Util::Runtime::SingletonMono<AudioHub> {
 public:
  // The name of a created object is built from this text plus a suffix, giving
  // "Corvel.Tests.AudioHub (Singleton)". The warning about a destroyed instance quotes it as well.
  static constexpr std::string_view kTypeName = "Corvel.Tests.AudioHub";
  int awakened = 0;
  // Read from inside the creation hook: the accessor's lock is re-entrant.
  bool valid_during_awake = true;

 protected:
  // Runs while Instance() is still creating the component, before it is registered, so the query
  // inside must answer false. The flag starts as true so that a hook that did not run would fail
  // the test too.
  void AwakeInternal() override {
    ++awakened;
    valid_during_awake = IsValidInstance();
  }
};

class LobbyTimer : public ::Util::Runtime::SceneSingletonMono<LobbyTimer> {
 public:
  static constexpr std::string_view kTypeName = "Corvel.Tests.LobbyTimer";
};

class SingletonMonoTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver_;
};

TEST_F(SingletonMonoTest, FirstAccessCreatesOnePersistentObject) {
  // The scene builder is empty, so an AudioHub found after the load can only be the one that
  // survived it.
  eng::SceneManager::RegisterScene("Next", [] {});
  EXPECT_FALSE(AudioHub::IsValidInstance());
  EXPECT_EQ(eng::FindFirstObjectByType<AudioHub>(), nullptr);

  AudioHub* hub = AudioHub::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->GetSceneObject()->Name(), "Corvel.Tests.AudioHub (Singleton)");
  EXPECT_EQ(hub->awakened, 1);
  EXPECT_FALSE(hub->valid_during_awake);
  EXPECT_TRUE(AudioHub::IsValidInstance());

  eng::SceneManager::LoadScene("Next");
  EXPECT_TRUE(hub->IsAlive());
  EXPECT_EQ(AudioHub::Instance(), hub);
  EXPECT_EQ(eng::FindObjectsByType<AudioHub>().size(), 1u);
}

// An access searches the scene before creating anything. The count of one at the end shows that no
// second object was made beside the placed one.
TEST_F(SingletonMonoTest, ComponentPlacedInSceneIsFoundNotCreated) {
  eng::SceneObject* placed = eng::SceneObject::Create("Placed");
  AudioHub* hub = placed->AddComponent<AudioHub>();
  // The placed one ran its creation hook, but is not registered until an access finds it.
  EXPECT_FALSE(AudioHub::IsValidInstance());
  EXPECT_EQ(AudioHub::Instance(), hub);
  EXPECT_EQ(eng::FindObjectsByType<AudioHub>().size(), 1u);
}

// The destruction mark belongs to the type, not to one object. Destroying the stray makes
// Instance() return null although the registered hub still lives, and IsValidInstance() stays true
// until the hub itself is destroyed.
TEST_F(SingletonMonoTest, DestroyingAnyCopyEndsTheAccessorButNotTheHeldInstance) {
  AudioHub* hub = AudioHub::Instance();
  eng::SceneObject* stray = eng::SceneObject::Create("Stray");
  stray->AddComponent<AudioHub>();
  eng::DestroyImmediate(stray);

  eng::LogCapture log;
  EXPECT_EQ(AudioHub::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                           "[Singleton] Instance 'Corvel.Tests.AudioHub' already destroyed. "
                           "Returning null."));
  EXPECT_TRUE(AudioHub::IsValidInstance());

  eng::DestroyImmediate(hub->GetSceneObject());
  EXPECT_FALSE(AudioHub::IsValidInstance());
}

// After the quit message the accessor returns null with one warning per call, yet the hub is
// neither destroyed nor unregistered.
TEST_F(SingletonMonoTest, QuitEndsTheAccessor) {
  AudioHub* hub = AudioHub::Instance();
  eng::Engine::SendApplicationQuit();
  eng::LogCapture log;
  EXPECT_EQ(AudioHub::Instance(), nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
  EXPECT_TRUE(AudioHub::IsValidInstance());
  EXPECT_TRUE(hub->IsAlive());
}

// Unlike AudioHub, this kind dies with its scene and the accessor recovers: the next access finds
// a placed timer or creates a new one.
TEST_F(SingletonMonoTest, SceneSingletonGoesWithItsScene) {
  eng::SceneManager::RegisterScene("Empty", [] {});
  eng::SceneManager::RegisterScene(
      "WithTimer", [] { eng::SceneObject::Create("Timer")->AddComponent<LobbyTimer>(); });

  LobbyTimer* first = LobbyTimer::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetSceneObject()->Name(), "Corvel.Tests.LobbyTimer (SceneSingleton)");

  eng::SceneManager::LoadScene("WithTimer");
  // The first timer went with the old scene. The one placed by the builder exists already but has
  // not been accessed, so nothing is registered yet.
  EXPECT_FALSE(LobbyTimer::IsValidInstance());
  LobbyTimer* from_scene = LobbyTimer::Instance();
  ASSERT_NE(from_scene, nullptr);
  EXPECT_EQ(from_scene->GetSceneObject()->GetScene(), eng::SceneManager::GetActiveScene());
  EXPECT_EQ(eng::FindObjectsByType<LobbyTimer>().size(), 1u);
  // The id is saved now because the next load destroys this timer. Comparing pointers afterwards
  // would prove little, since a new object may reuse the same address.
  const int64_t scene_id = from_scene->InstanceId();

  eng::SceneManager::LoadScene("Empty");
  LobbyTimer* fresh = LobbyTimer::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->InstanceId(), scene_id);
  EXPECT_EQ(fresh->GetSceneObject()->Name(), "Corvel.Tests.LobbyTimer (SceneSingleton)");
  EXPECT_EQ(fresh->GetSceneObject()->GetScene(), eng::SceneManager::GetActiveScene());

  // No access follows this load, so the fresh timer is gone and nothing has replaced it.
  eng::SceneManager::LoadScene("Empty");
  EXPECT_FALSE(LobbyTimer::IsValidInstance());
}

// ---- the framework family ------------------------------------------------------------------

class BuildInfoManager : public ::Framework::AutoCreateManager<BuildInfoManager> {
 public:
  // Used unchanged as the name of the created object, with no suffix such as the component
  // singletons add.
  static constexpr std::string_view kTypeName = "Builder.BuildInfo";
};

// Has no way to create itself: Instance() returns null until a component of this type has been
// added to an object.
class PlainManager : public ::Framework::Manager<PlainManager> {
 public:
  static constexpr std::string_view kTypeName = "Corvel.Tests.PlainManager";
};

// Obtained by copying a template registered under kTypeName, so an access before that registration
// gives null.
class LoadedSingleton : public ::Framework::AutoLoadSingleton<LoadedSingleton> {
 public:
  static constexpr std::string_view kTypeName = "Corvel.Tests.LoadedSingleton";
};

class FrameworkSingletonTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver_;
};

TEST_F(FrameworkSingletonTest, AutoCreateMakesANamedPersistentManager) {
  BuildInfoManager* manager = BuildInfoManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetSceneObject()->Name(), "Builder.BuildInfo");
  EXPECT_EQ(manager->GetSceneObject()->GetScene(), eng::SceneManager::DontDestroyOnLoadScene());
  EXPECT_EQ(BuildInfoManager::Instance(), manager);
  EXPECT_TRUE(BuildInfoManager::IsValid());
}

// The first manager to be added wins. The second is reported, is not moved to the persistent scene
// and does not replace the first.
TEST_F(FrameworkSingletonTest, DuplicateManagerIsRefusedAndNotKept) {
  PlainManager* first = eng::SceneObject::Create("First")->AddComponent<PlainManager>();
  EXPECT_EQ(PlainManager::Instance(), first);

  eng::LogCapture log;
  eng::SceneObject* second_object = eng::SceneObject::Create("Second");
  second_object->AddComponent<PlainManager>();
  // The refusal may be logged as an exception or as an error; either level satisfies the test.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "Duplicated manager") ||
              log.Contains(eng::LogLevel::Error, "Duplicated manager"));
  EXPECT_NE(second_object->GetScene(), eng::SceneManager::DontDestroyOnLoadScene());
  EXPECT_EQ(PlainManager::Instance(), first);
}

TEST_F(FrameworkSingletonTest, DestroyClearsOnlyTheRegisteredOne) {
  PlainManager* first = eng::SceneObject::Create("First")->AddComponent<PlainManager>();
  EXPECT_EQ(PlainManager::Instance(), first);
  // Destroying the registered manager clears the registration, so the accessor gives null instead
  // of a dangling pointer.
  eng::DestroyImmediate(first->GetSceneObject());
  EXPECT_FALSE(PlainManager::IsValid());
  EXPECT_EQ(PlainManager::Instance(), nullptr);
}

TEST_F(FrameworkSingletonTest, AutoCreateAfterQuitCreatesNothing) {
  // A live object must receive the quit to learn of it; one that is then destroyed leaves
  // nothing registered.
  BuildInfoManager* manager = BuildInfoManager::Instance();
  eng::Engine::SendApplicationQuit();
  eng::DestroyImmediate(manager->GetSceneObject());
  EXPECT_EQ(BuildInfoManager::Instance(), nullptr);
  EXPECT_TRUE(eng::FindObjectsByType<BuildInfoManager>(true).empty());
}

TEST_F(FrameworkSingletonTest, AutoLoadCopiesTheTemplateNamedAfterTheType) {
  // The miss is not remembered: once the template is registered below, the same call succeeds.
  EXPECT_EQ(LoadedSingleton::Instance(), nullptr);
  eng::TemplateRegistry::Register("Corvel.Tests.LoadedSingleton", [] {
    // The template has a different name on purpose, so the check below shows that the copy is
    // renamed after the type.
    eng::SceneObject* root = eng::SceneObject::Create("Template");
    root->AddComponent<LoadedSingleton>();
    return root;
  });
  LoadedSingleton* loaded = LoadedSingleton::Instance();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetSceneObject()->Name(), "Corvel.Tests.LoadedSingleton");
  EXPECT_EQ(LoadedSingleton::Instance(), loaded);
}

}  // namespace Corvel::Tests
