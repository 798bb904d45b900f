/*
 * Sends messages by name to scene objects and checks which components' handlers run, in what
 * order, and what reaches the log. Each test that needs handlers registers them before sending,
 * and most of the handlers report by appending to a string list owned by the fixture, so the
 * expected results are plain ordered lists. Failures are read back from a log capture that lives
 * as long as the fixture. The last test is separate: it walks a component's fields through a
 * visitor and assigns them by way of the collected records.
 */
#include "engine/core/message_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/member_table.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace {

// Lets the handlers, which have no access to the fixture, reach its log_. It is null outside SetUp
// and TearDown, so they may only run while a test is active.
std::vector<std::string>* calls = nullptr;

struct Owner : eng::Behaviour {
  void OnSelect() { calls->push_back("Owner.OnSelect"); }
};
struct SpecialOwner : Owner {};
struct Bystander : eng::Behaviour {};
struct Thrower : eng::Behaviour {
  void OnSelect() { throw std::runtime_error("handler failed"); }
};
// The push comes first and destroy_object is read before either destroy call, so no member is used
// once the component or its object is gone.
struct SelfDestroyer : eng::Behaviour {
  bool destroy_object = false;
  void OnSelect() {
    calls->push_back("SelfDestroyer.OnSelect");
    if (destroy_object) {
      eng::DestroyImmediate(GetSceneObject());
    } else {
      eng::DestroyImmediate(this);
    }
  }
};

class MessageRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { calls = &log_; }
  void TearDown() override { calls = nullptr; }
  testing_support::FrameDriver driver;
  std::vector<std::string> log_;
  eng::LogCapture capture;
};

TEST_F(MessageRegistryTest, HandlersRunOnEveryComponentWhoseTypeTakesTheName) {
  eng::MessageRegistry::Register("OnSelect", &Owner::OnSelect);
  // The component type has to be spelled out here, because a lambda is passed instead of a member
  // function pointer that names its class.
  eng::MessageRegistry::Register<Bystander>(
      "OnOther", [](Bystander&) { calls->push_back("Bystander.OnOther"); });
  eng::SceneObject* object = eng::SceneObject::Create("Target");
  object->AddComponent<Bystander>();
  object->AddComponent<Owner>();
  object->AddComponent<SpecialOwner>();  // a derived type takes its base's handler

  // The result counts the components whose type takes the name: Owner and SpecialOwner make 2, and
  // Bystander is passed over.
  EXPECT_EQ(eng::SendMessage(object, "OnSelect"), 2);
  EXPECT_EQ(log_, (std::vector<std::string>{"Owner.OnSelect", "Owner.OnSelect"}));
  EXPECT_EQ(eng::SendMessage(object, "OnOther"), 1);
  EXPECT_TRUE(eng::MessageRegistry::Handles(*object->GetComponent<Bystander>(), "OnOther"));
  EXPECT_FALSE(eng::MessageRegistry::Handles(*object->GetComponent<Bystander>(), "OnSelect"));
}

TEST_F(MessageRegistryTest, AMessageWithoutReceiverIsLoggedUnlessNotRequired) {
  eng::SceneObject* object = eng::SceneObject::Create("Target");
  object->AddComponent<Bystander>();
  // The silent send has to come first, because the capture keeps collecting: after the plain send
  // below, the error count would no longer be 0. Both return 0, so only the log tells them apart.
  EXPECT_EQ(eng::SendMessage(object, "Missing", eng::SendMessageOptions::DontRequireReceiver), 0);
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 0u);
  EXPECT_EQ(eng::SendMessage(object, "Missing"), 0);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "SendMessage Missing has no receiver!"));
  // A null target yields 0 like an object without a receiver.
  EXPECT_EQ(eng::SendMessage(nullptr, "Missing"), 0);
}

TEST_F(MessageRegistryTest, AFailingHandlerIsLoggedAndTheNextComponentStillGetsTheMessage) {
  eng::MessageRegistry::Register("OnSelect", &Thrower::OnSelect);
  eng::MessageRegistry::Register("OnSelect", &Owner::OnSelect);
  eng::SceneObject* object = eng::SceneObject::Create("Target");
  object->AddComponent<Thrower>();
  object->AddComponent<Owner>();
  // The component that threw still counts as a receiver, so the result is 2 although only Owner's
  // handler finished.
  EXPECT_EQ(eng::SendMessage(object, "OnSelect"), 2);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Exception, "handler failed"));
  EXPECT_EQ(log_, (std::vector<std::string>{"Owner.OnSelect"}));
}

// A handler that destroys its own component or the whole object during delivery.
TEST_F(MessageRegistryTest, AHandlerDestroyingItsOwnerLeavesDeliverySafe) {
  struct Case {
    bool destroy_object;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {false, {"SelfDestroyer.OnSelect", "Owner.OnSelect"}},  // the rest still get it
      {true, {"SelfDestroyer.OnSelect"}},                     // delivery stops with the object
  };
  eng::MessageRegistry::Register("OnSelect", &SelfDestroyer::OnSelect);
  eng::MessageRegistry::Register("OnSelect", &Owner::OnSelect);
  for (const Case& c : cases) {
    log_.clear();
    eng::SceneObject* object = eng::SceneObject::Create("Target");
    // SelfDestroyer is added before Owner so that its handler runs first and Owner's delivery is
    // still pending when the destruction happens.
    object->AddComponent<SelfDestroyer>()->destroy_object = c.destroy_object;
    object->AddComponent<Owner>();
    eng::SendMessage(object, "OnSelect");
    EXPECT_EQ(log_, c.expected) << "destroy_object=" << c.destroy_object;
    // Runs a frame after the destruction, before the next case builds its own object.
    driver.Tick();
  }
}

struct Described : eng::Behaviour, eng::IDescribedMembers {
  void DescribeMembers(eng::MemberVisitor& v) override {
    // No access is given, and the test below expects such a field to be reported as NonPublic.
    v.Field("_owner", _owner);
    v.Field("Shown", Shown, eng::MemberAccess::Public);
  }
  eng::ObjPtr<Owner> _owner;
  eng::ObjPtr<Bystander> Shown;
};

TEST_F(MessageRegistryTest, MemberTablesListFieldsWithTheirTypesAndAssignThem) {
  // Stores copies of the field records, because the test calls accepts and assign after
  // DescribeMembers has returned.
  struct Collect final : eng::MemberVisitor {
    std::vector<ComponentField> fields;
    void VisitComponentField(const ComponentField& field) override { fields.push_back(field); }
  };
  eng::SceneObject* object = eng::SceneObject::Create("Target");
  auto* described = object->AddComponent<Described>();
  auto* owner = object->AddComponent<Owner>();
  auto* bystander = object->AddComponent<Bystander>();
  Collect collect;
  described->DescribeMembers(collect);
  ASSERT_EQ(collect.fields.size(), 2u);
  EXPECT_EQ(collect.fields[0].name, "_owner");
  EXPECT_EQ(collect.fields[0].access, eng::MemberAccess::NonPublic);
  EXPECT_TRUE(collect.fields[0].accepts(owner));
  EXPECT_FALSE(collect.fields[0].accepts(bystander));
  EXPECT_EQ(collect.fields[1].access, eng::MemberAccess::Public);
  // The collected record still writes into the live component, as the next check on _owner shows.
  collect.fields[0].assign(owner);
  EXPECT_EQ(described->_owner.Get(), owner);
  collect.fields[0].assign(bystander);  // the wrong type clears the field rather than mis-casting
  EXPECT_EQ(described->_owner.Get(), nullptr);
}

}  // namespace
