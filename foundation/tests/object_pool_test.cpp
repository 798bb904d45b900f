/*
 * Checks a generic object pool through a log of its callbacks and its counters, then a second pool
 * that fills the first with copies of a scene object template. Idle objects form a stack with a
 * maximum size: Get takes the top one or creates another, and Release runs its callback before it
 * stores or destroys the object. With scene objects, a release also deactivates the copy, and a
 * destroyed copy is looked for after a driver tick. Both halves also destroy a pool from inside a
 * call that it is still running.
 */
#include "foundation/core/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "testing/frame_driver.h"

namespace Corvel::Tests {
namespace {

using ::Util::ObjectPool::ObjectPool;
using ::Util::ObjectPool::PooledObject;
using ::Util::ObjectPool::Pool::Pool_Game_Object_Object;

struct Item {
  int id;
};

// A pool of Items that keeps a log of its callbacks.
struct Logged {
  // Owns the items, while the pool handles plain pointers, so an item stays readable after its
  // destroy callback has run. Members are torn down in reverse order, so the pool goes first and
  // the log and the items outlast it.
  std::vector<std::unique_ptr<Item>> made;
  std::vector<std::string> log;
  std::unique_ptr<ObjectPool<Item*>> pool;

  // The callbacks capture this, so a Logged has to stay where it was constructed; moving it would
  // leave them pointing at the old object.
  explicit Logged(int maxSize, bool check = true) {
    pool = std::make_unique<ObjectPool<Item*>>(
        [this] {
          // The id is worked out before push_back grows the vector, so the first item gets 0 + 1 =
          // 1.
          made.push_back(std::make_unique<Item>(Item{static_cast<int>(made.size()) + 1}));
          return made.back().get();
        },
        [this](Item* i) { log.push_back("get " + std::to_string(i->id)); },
        [this](Item* i) { log.push_back("release " + std::to_string(i->id)); },
        [this](Item* i) { log.push_back("destroy " + std::to_string(i->id)); }, check, 10, maxSize);
  }
};

TEST(ObjectPoolTest, KeepsAtMostMaxSizeIdleAndCountsWhatIsHandedOut) {
  Logged p(2);
  Item* a = p.pool->Get();
  Item* b = p.pool->Get();
  Item* c = p.pool->Get();
  EXPECT_EQ(p.pool->CountActive(), 3);
  p.pool->Release(a);
  p.pool->Release(b);
  p.pool->Release(c);
  EXPECT_EQ(p.pool->CountInactive(), 2);
  // The overflowing item still counts as made, which gives 3 in all with 2 idle. CountActive is
  // therefore not simply the difference of the two, which would be 1.
  EXPECT_EQ(p.pool->CountAll(), 3);
  EXPECT_EQ(p.pool->CountActive(), 0);  // nothing is handed out
  // Item 3 is released before it is destroyed: the release callback runs even for an object that
  // finds no room.
  EXPECT_EQ(p.log, (std::vector<std::string>{"get 1", "get 2", "get 3", "release 1", "release 2",
                                             "release 3", "destroy 3"}));
  // The last released comes out first.
  EXPECT_EQ(p.pool->Get(), b);
}

TEST(ObjectPoolTest, DoubleReleaseFailsWithTheCheckAndStacksTwiceWithout) {
  Logged checked(5);
  Item* a = checked.pool->Get();
  checked.pool->Release(a);
  try {
    checked.pool->Release(a);
    ADD_FAILURE() << "no failure";
  } catch (const rt::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(),
              "Trying to release an object that has already been released to the pool.");
  }
  EXPECT_EQ(checked.pool->CountInactive(), 1);
  EXPECT_EQ(checked.log.back(), "release 1");  // the second release ran no callback

  // Without the check the same pointer lies on the stack twice, so two Gets in a row hand one item
  // to two callers.
  Logged unchecked(5, false);
  Item* b = unchecked.pool->Get();
  unchecked.pool->Release(b);
  unchecked.pool->Release(b);
  EXPECT_EQ(unchecked.pool->Get(), b);
  EXPECT_EQ(unchecked.pool->Get(), b);
}

TEST(ObjectPoolTest, ClearDropsIdleTopFirstAndResetsCounts) {
  Logged p(5);
  Item* a = p.pool->Get();
  Item* b = p.pool->Get();
  Item* held = p.pool->Get();
  p.pool->Release(a);
  p.pool->Release(b);
  p.log.clear();
  p.pool->Clear();
  // Item 2 was released last and lies on top, so it is destroyed first. Item 3 is still handed
  // out, and Clear runs no callback for it.
  EXPECT_EQ(p.log, (std::vector<std::string>{"destroy 2", "destroy 1"}));
  EXPECT_EQ(p.pool->CountAll(), 0);
  EXPECT_EQ(p.pool->CountInactive(), 0);
  EXPECT_EQ(p.pool->CountActive(), 0);
  p.pool->Release(held);  // forgotten, stored again
  EXPECT_EQ(p.pool->CountInactive(), 1);
  // One object is idle although nothing was made since Clear; the active count is expected to stay
  // at 0 and not fall to −1.
  EXPECT_EQ(p.pool->CountActive(), 0);
}

TEST(ObjectPoolTest, ScopedHandleGivesItsObjectBack) {
  Logged p(5);
  Item* v = nullptr;
  {
    // The handle needs a name: a discarded temporary would give the object back at the end of this
    // statement, and the count below would already be 1.
    PooledObject<Item*> scoped = p.pool->Get(v);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(p.pool->CountInactive(), 0);
  }
  EXPECT_EQ(p.pool->CountInactive(), 1);
  EXPECT_EQ(p.pool->Get(), v);
}

TEST(ObjectPoolTest, ConstructionChecksItsArguments) {
  EXPECT_THROW(ObjectPool<int>(nullptr), rt::ArgumentNullException);
  try {
    // The maximum size, the last argument, is 0 here. The message has to carry both the reason and
    // the parameter's name.
    ObjectPool<int>([] { return 1; }, nullptr, nullptr, nullptr, true, 10, 0);
    ADD_FAILURE() << "no failure";
  } catch (const rt::ArgumentException& e) {
    EXPECT_NE(e.Message().find("Max Size must be greater than 0"), std::string::npos);
    EXPECT_NE(e.Message().find("maxSize"), std::string::npos);
  }
}

// Each callback destroys the pool that runs it; the pool must touch nothing of itself after.
TEST(ObjectPoolTest, CallbacksMayDestroyTheirPool) {
  enum class Where { Create, Get, Release, DestroyOnOverflow, DestroyOnClear };
  for (Where where : {Where::Create, Where::Get, Where::Release, Where::DestroyOnOverflow,
                      Where::DestroyOnClear}) {
    SCOPED_TRACE(static_cast<int>(where));
    std::unique_ptr<ObjectPool<int>> pool;
    int next = 0, destroyed = 0;
    // Destroys the pool only at the point chosen for this round. reset() also leaves the pointer
    // null, which is how the code below learns that the callback ran.
    auto kill = [&](Where w) {
      if (w == where) pool.reset();
    };
    pool = std::make_unique<ObjectPool<int>>(
        [&] {
          // Kept in a local so that the return after kill reads nothing through the captures,
          // which may have gone with the pool.
          const int v = ++next;
          kill(Where::Create);
          return v;
        },
        [&](int) { kill(Where::Get); }, [&](int) { kill(Where::Release); },
        [&](int) {
          ++destroyed;
          kill(where == Where::DestroyOnClear ? Where::DestroyOnClear : Where::DestroyOnOverflow);
        },
        true, 1, 1);
    const int a = pool->Get();
    // A null pool means this round's callback has fired, and another call would go through a null
    // pointer.
    if (!pool) continue;
    const int b = pool->Get();
    if (!pool) continue;
    // With a maximum of 1, a takes the only idle place, so releasing b has to overflow.
    pool->Release(a);
    if (!pool) continue;
    pool->Release(b);  // overflow: destroy callback
    if (!pool) continue;
    pool->Clear();
    EXPECT_EQ(pool, nullptr);
    EXPECT_EQ(destroyed, 1);
  }
}

// Lets a test run its own code in the middle of a deactivation, while the pool's Release is still
// on the call stack.
class Piece : public eng::Behaviour {
 public:
  std::function<void()> onDisable;

 protected:
  void OnDisable() override {
    if (onDisable) onDisable();
  }
};

class TemplatePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template below refers to its builder by this string, so the two names have to match.
    eng::TemplateRegistry::Register("PieceBuilder",
                                    [] { return eng::SceneObject::Create("Piece"); });
    prefab_ = std::make_shared<eng::ObjectTemplate>("Assets/Game/Piece.prefab", "PieceBuilder");
  }
  testing_support::FrameDriver driver_;
  std::shared_ptr<eng::ObjectTemplate> prefab_;
};

TEST_F(TemplatePoolTest, CopiesGetTheComponentPlacementAndActivation) {
  eng::SceneObject* parent = eng::SceneObject::Create("Board");
  // All four rotation components zero, as the pool manager passes: copies get no rotation.
  Pool_Game_Object_Object<Piece> pool(prefab_, parent, eng::Vector3(1, 2, 3),
                                      eng::Quaternion(0, 0, 0, 0));
  Piece* piece = pool.Pool().Get();
  ASSERT_NE(piece, nullptr);
  // The pool hands out the component; placement and activation are read from the scene object that
  // carries it.
  eng::SceneObject* copy = piece->GetSceneObject();
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->GetTransform()->Position(), eng::Vector3(1, 2, 3));
  const eng::Quaternion r = copy->GetTransform()->Rotation();
  EXPECT_FLOAT_EQ(r.w, 1.0f);
  EXPECT_FLOAT_EQ(r.x, 0.0f);

  pool.Pool().Release(piece);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(pool.Pool().CountInactive(), 1);
  // The refused second release must leave the stack as it was, with the copy on it once.
  EXPECT_THROW(pool.Pool().Release(piece), rt::InvalidOperationException);
  EXPECT_EQ(pool.Pool().CountInactive(), 1);
  EXPECT_EQ(pool.Pool().Get(), piece);
  EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(TemplatePoolTest, KeepsTwentyIdleCopiesAndDestroysTheTwentyFirst) {
  Pool_Game_Object_Object<Piece> pool(prefab_, nullptr, eng::Vector3(),
                                      eng::Quaternion::Identity());
  // These pointers turn false once their object is destroyed, so they can be tested after the pool
  // has destroyed some of the copies.
  std::vector<eng::ObjPtr<Piece>> pieces;
  for (int i = 0; i < 21; ++i) pieces.emplace_back(pool.Pool().Get());
  // Released in order, the first 20 fill the idle stack and the last one, pieces.back(), finds it
  // full.
  for (auto& p : pieces) pool.Pool().Release(p.Get());
  // A frame passes before the count, so that a destruction put off to the end of the frame has
  // taken effect.
  driver_.Tick();
  EXPECT_EQ(pool.Pool().CountInactive(), 20);
  int alive = 0;
  for (auto& p : pieces) alive += p ? 1 : 0;
  EXPECT_EQ(alive, 20);
  EXPECT_FALSE(pieces.back());

  pool.Pool().Clear();
  driver_.Tick();
  EXPECT_EQ(pool.Pool().CountInactive(), 0);
  for (auto& p : pieces) EXPECT_FALSE(p);
}

TEST_F(TemplatePoolTest, NoTemplateGivesNothingAndStrangersAreLeftAlone) {
  Pool_Game_Object_Object<Piece> none(nullptr, nullptr, eng::Vector3(),
                                      eng::Quaternion::Identity());
  EXPECT_EQ(none.Pool().Get(), nullptr);
  Piece* stranger = eng::SceneObject::Create("Other")->AddComponent<Piece>();
  // A pool without a template made no copies, so this piece cannot be its own and must not be
  // deactivated.
  none.Pool().Release(stranger);
  EXPECT_TRUE(stranger->GetSceneObject()->ActiveSelf());
}

TEST_F(TemplatePoolTest, ACopyDisabledOnReleaseMayDestroyThePool) {
  auto pool = std::make_unique<Pool_Game_Object_Object<Piece>>(prefab_, nullptr, eng::Vector3(),
                                                               eng::Quaternion::Identity());
  Piece* piece = pool->Pool().Get();
  // Release deactivates the copy, which calls OnDisable and so destroys the pool before Release
  // has returned. The pool lives in a unique_ptr to make that possible.
  piece->onDisable = [&] { pool.reset(); };
  pool->Pool().Release(piece);
  EXPECT_EQ(pool, nullptr);
}

}  // namespace
}  // namespace Corvel::Tests
