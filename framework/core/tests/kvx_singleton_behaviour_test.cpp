#include "framework/core/kvx_singleton_behaviour.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/core/base/kvx_debug_exception_notifier.h"
#include "framework/core/base/kvx_thread_manager.h"
#include "testing/frame_driver.h"

namespace {

constexpr const char* kAlreadyExists = "Singleton object already exists!";

class TestSingleton : public KVX::KVXSingletonBehaviour<TestSingleton> {};
class DerivedSingleton : public TestSingleton {};

class TestManager final : public KVX::KVXSingletonManagerBehaviour<TestManager> {
 public:
  std::vector<std::string> calls;
  void DoUpdate(KVX::KVXTimeVals) override { calls.push_back("DoUpdate"); }
  void DoFirstUpdate() override { calls.push_back("DoFirstUpdate"); }
  void SaveMyData(KVX::KVXIStorageWriter*) override { calls.push_back("SaveMyData"); }
  void LoadMyData(KVX::KVXIStorageReader*) override { calls.push_back("LoadMyData"); }
};

class KVXSingletonTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
  eng::LogCapture log;
};

TEST_F(KVXSingletonTest, TheFirstInstanceStaysRegisteredAndASecondOneLogs) {
  EXPECT_FALSE(TestSingleton::instance());
  auto* first = eng::SceneObject::Create("First")->AddComponent<TestSingleton>();
  auto* second = eng::SceneObject::Create("Second")->AddComponent<TestSingleton>();
  EXPECT_EQ(TestSingleton::instance().Get(), first);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, kAlreadyExists));
  // The second one keeps running.
  EXPECT_TRUE(second->IsAlive());
  EXPECT_TRUE(second->Enabled());
}

TEST_F(KVXSingletonTest, AfterDestructionTheInstanceReadsNullUntilAReplacementRegisters) {
  auto* first = eng::SceneObject::Create("First")->AddComponent<TestSingleton>();
  eng::DestroyImmediate(first->GetSceneObject());
  EXPECT_TRUE(TestSingleton::instance().WasAssigned());
  EXPECT_EQ(TestSingleton::instance(), nullptr);
  auto* replacement = eng::SceneObject::Create("Again")->AddComponent<TestSingleton>();
  EXPECT_EQ(TestSingleton::instance().Get(), replacement);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

TEST_F(KVXSingletonTest, ASubclassRegistersUnderTheBasesInstance) {
  auto* derived = eng::SceneObject::Create("Derived")->AddComponent<DerivedSingleton>();
  EXPECT_EQ(TestSingleton::instance().Get(), derived);
}

TEST_F(KVXSingletonTest, ManagersExposeTheFourOperationsThroughTheirInterfaces) {
  auto* manager = eng::SceneObject::Create("Manager")->AddComponent<TestManager>();
  EXPECT_EQ(TestManager::instance().Get(), manager);
  KVX::KVXIUpdatable& updatable = *manager;
  KVX::KVXISaveable& saveable = *manager;
  updatable.DoFirstUpdate();
  updatable.DoUpdate(KVX::KVXTimeVals::ONE());
  saveable.SaveMyData(nullptr);
  saveable.LoadMyData(nullptr);
  EXPECT_EQ(manager->calls,
            (std::vector<std::string>{"DoFirstUpdate", "DoUpdate", "SaveMyData", "LoadMyData"}));
  EXPECT_NE(dynamic_cast<KVX::KVXISingletonManager*>(manager), nullptr);
  EXPECT_NE(dynamic_cast<KVX::KVXIManager*>(manager), nullptr);
  EXPECT_NE(dynamic_cast<KVX::KVXISingleton*>(manager), nullptr);
}

TEST_F(KVXSingletonTest, TheDebugNotifierRegistersAndRemovesItsObject) {
  auto* object = eng::SceneObject::Create("Notifier");
  const eng::ObjPtr<eng::SceneObject> handle(object);
  auto* notifier = object->AddComponent<KVX::KVXDebugExceptionNotifier>();
  EXPECT_EQ(KVX::KVXDebugExceptionNotifier::instance().Get(), notifier);
  driver.Tick();
  EXPECT_FALSE(handle);
  EXPECT_EQ(KVX::KVXDebugExceptionNotifier::instance(), nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

class KVXThreadManagerTest : public KVXSingletonTest {
 protected:
  void SetUp() override {
    manager = eng::SceneObject::Create("Threads")->AddComponent<KVX::KVXThreadManager>();
  }
  KVX::KVXThreadManager* manager = nullptr;
};

TEST_F(KVXThreadManagerTest, OnTheMainThreadAnActionRunsAtOnce) {
  int runs = 0;
  KVX::KVXThreadManager::ExecuteOnMainThread([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  KVX::KVXThreadManager::ExecuteOnMainThread(nullptr);
}

TEST_F(KVXThreadManagerTest, WorkerActionsRunInOrderAtTheNextUpdateAndAFailureIsLogged) {
  std::vector<int> order;
  std::thread worker([&] {
    KVX::KVXThreadManager::ExecuteOnMainThread([&] { order.push_back(1); });
    KVX::KVXThreadManager::ExecuteOnMainThread([] { throw rt::InvalidOperationException("oops"); });
    KVX::KVXThreadManager::ExecuteOnMainThread([&] { order.push_back(3); });
  });
  worker.join();
  EXPECT_TRUE(order.empty());
  manager->DoUpdate(KVX::KVXTimeVals::ONE());
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Error when executing callback. Reason:\n"
                           "System.InvalidOperationException: oops"));
  manager->DoUpdate(KVX::KVXTimeVals::ONE());
  EXPECT_EQ(order.size(), 2u);
}

}  // namespace
