// How InstanceMembersTest judges a member (reference_members.h): a null or destroyed object
// pointer, an empty list, an unset entry of a list, an empty template name and an unset member
// of a record held by value are unset, each by its path; the judge may call an object held as
// good as none; a component of another class is not visited.
#include "app/root/tests/reference_members.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace reference_members_test {

struct Cell {
  eng::ObjPtr<eng::SceneObject> icon;
};

class Shelf : public eng::Cloneable<Shelf> {
 public:
  eng::ObjPtr<eng::SceneObject> title;
  std::vector<eng::ObjPtr<eng::SceneObject>> tabs;
  std::string rowPrefabGuid;
  std::vector<Cell> cells;
  Cell header;
};

class Other : public eng::Cloneable<Other> {};

}  // namespace reference_members_test

namespace reference_members {

template <>
struct Members<reference_members_test::Cell> {
  static constexpr bool kDescribed = true;
  static void Visit(const reference_members_test::Cell& object, const std::string& path,
                    Sink& sink) {
    Check(object.icon, path + "icon", sink);
  }
};

template <>
struct Members<reference_members_test::Shelf> {
  static constexpr bool kDescribed = true;
  static void Visit(const reference_members_test::Shelf& object, const std::string& path,
                    Sink& sink) {
    Check(object.title, path + "title", sink);
    Check(object.tabs, path + "tabs", sink);
    Check(object.rowPrefabGuid, path + "rowPrefabGuid", sink);
    Check(object.cells, path + "cells", sink);
    Check(object.header, path + "header", sink);
  }
};

}  // namespace reference_members

namespace reference_members_test {

using reference_members::Sink;

class ReferenceMembersTest : public ::testing::Test {
 protected:
  ReferenceMembersTest() { eng::Engine::ResetWorld(); }
  std::map<std::string, std::string> Unset(const eng::Component& component,
                                           const Sink::Judge& judge = {}) {
    Sink sink;
    sink.judge = judge;
    visited = entry.visit(component, sink);
    return sink.unset;
  }
  const reference_members::ClassEntry entry =
      reference_members::Entry<Shelf>("Shelf", "shelf.h", false);
  bool visited = false;
};

TEST_F(ReferenceMembersTest, AnEmptyComponentHasEveryMemberUnsetByItsPath) {
  auto* shelf = eng::SceneObject::Create("Shelf")->AddComponent<Shelf>();
  const std::map<std::string, std::string> expected = {{"title", "nothing"},
                                                       {"tabs", "an empty list"},
                                                       {"rowPrefabGuid", "no name"},
                                                       {"cells", "an empty list"},
                                                       {"header.icon", "nothing"}};
  EXPECT_EQ(Unset(*shelf), expected);
  EXPECT_TRUE(visited);
}

TEST_F(ReferenceMembersTest, ListEntriesAndRecordsAreJudgedOneByOne) {
  eng::SceneObject* root = eng::SceneObject::Create("Shelf");
  auto* shelf = root->AddComponent<Shelf>();
  eng::SceneObject* part = eng::SceneObject::Create("Part", root);
  shelf->title = part;
  shelf->tabs = {part, nullptr};
  shelf->rowPrefabGuid = "ui/prefabs/row";
  shelf->cells = {Cell{part}, Cell{}};
  shelf->header.icon = part;
  EXPECT_EQ(Unset(*shelf), (std::map<std::string, std::string>{{"tabs[]", "nothing"},
                                                               {"cells[].icon", "nothing"}}));
  // A destroyed object is none; the judge may call one that is there as good as none.
  eng::SceneObject* gone = eng::SceneObject::Create("Gone", root);
  shelf->tabs = {part, gone};
  shelf->cells = {Cell{part}};
  eng::DestroyImmediate(gone);
  const Sink::Judge judge = [part](const eng::object_detail::Handle* handle, bool) {
    return handle == part->LivenessHandle().get() ? std::string("an empty node") : std::string();
  };
  EXPECT_EQ(Unset(*shelf, judge),
            (std::map<std::string, std::string>{{"title", "an empty node"},
                                                {"tabs[]", "an empty node"},
                                                {"cells[].icon", "an empty node"},
                                                {"header.icon", "an empty node"}}));
}

TEST_F(ReferenceMembersTest, AComponentOfAnotherClassIsNotVisited) {
  auto* other = eng::SceneObject::Create("Other")->AddComponent<Other>();
  EXPECT_TRUE(Unset(*other).empty());
  EXPECT_FALSE(visited);
}

}  // namespace reference_members_test
