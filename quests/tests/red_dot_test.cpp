/*
 * Exercises the red-dot tree, the views bound to its paths and the saved badge data. Most tests
 * write through the helper or the manager, both reached as singletons, and then read node records
 * or look at which scene objects a view has switched on. A write lands on one node and is then
 * announced to that node and its ancestors, which is how a view on a parent path redraws after a
 * child changes. Views built here must have their parts wired before a path is set, because
 * binding draws at once. Start-up binding, badge layout and deferred destruction need a frame tick
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/exception.h"
#include "engine/text/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/manager_red_dot.h"
#include "quests/reddot/object_red_dot_paths_scriptable.h"
#include "quests/reddot/ui_red_dot.h"
#include "quests_fixture.h"

namespace {

using Corvel::RedDot::eRedDotType;
using Corvel::RedDot::eViewType;
using Corvel::RedDot::Helper_Red_Dot;
using Corvel::RedDot::Manager_Red_Dot;
using Corvel::RedDot::UIRedDot;
using Corvel::Shared::INVENTORY;
using quests_fixture::Item;

class RedDotTest : public quests_fixture::QuestsTest {
 protected:
  Manager_Red_Dot& Tree() { return *Manager_Red_Dot::Instance(); }
  Helper_Red_Dot& Helper() { return *Helper_Red_Dot::Instance(); }

  // Raw pointers into one built view, for checking what it shows. They dangle once the scene
  // object is destroyed, so tests that tear a view down must not read them afterwards.
  struct View {
    UIRedDot* view;
    eng::SceneObject* dot;
    eng::SceneObject* badge;
    eng::SceneObject* over;
    eng::Label* text;
  };
  // Builds the view with its dot, badge and over-maximum objects as children and the label under
  // the badge, so hiding the badge hides the text too. With an empty path the view stays unbound,
  // which lets a test fill in the path field itself before the first frame.
  View MakeView(eViewType type, const std::string& path) {
    eng::SceneObject* object = eng::SceneObject::Create("RedDot");
    // The braces evaluate left to right, so the view component exists before the children. The
    // label starts null because its parent, the badge, is only reachable once this object is
    // built.
    View v{object->AddComponent<UIRedDot>(), eng::SceneObject::Create("Dot", object),
           eng::SceneObject::Create("Badge", object), eng::SceneObject::Create("Over", object),
           nullptr};
    v.text = eng::SceneObject::Create("Count", v.badge)->AddComponent<eng::Label>();
    v.view->viewType = type;
    v.view->_redDot = eng::ObjPtr<eng::SceneObject>(v.dot);
    v.view->_countBadge = eng::ObjPtr<eng::SceneObject>(v.badge);
    v.view->_overMaxCountObject = eng::ObjPtr<eng::SceneObject>(v.over);
    v.view->_count = eng::ObjPtr<eng::Label>(v.text);
    // Setting the path comes last: binding draws the current record immediately, and the parts to
    // switch on or off have to be in place by then.
    if (!path.empty()) v.view->SetPath(path);
    return v;
  }
};

TEST_F(RedDotTest, PathsReachNodesWhateverTheirCase) {
  // The arguments are path, type, count and the ignore flag. Writing three segments also creates
  // the middle node, whose record keeps the type NONE, as checked below.
  Tree().SetNode("redDotRoot/vip/offer", eRedDotType::COUNT, 4, false);
  ASSERT_NE(Tree().GetTreeNode("REDDOTROOT/VIP/OFFER"), nullptr);
  EXPECT_EQ(Tree().GetTreeNode("RedDotRoot/VIP/Offer")->Record().count, 4);
  EXPECT_EQ(Tree().GetTreeNode("RedDotRoot/VIP")->Record()._dotType,
            eRedDotType::NONE);  // made, not set

  // A path of the root segment alone writes the root's own record and does not add a child under
  // it.
  Tree().SetNode("RedDotRoot", eRedDotType::DOT, 0, false);
  EXPECT_EQ(Tree().Root().Record()._dotType, eRedDotType::DOT);

  Tree().SetNode("RedDotRoot/A/", eRedDotType::DOT, 0, false);
  EXPECT_NE(Tree().GetTreeNode("REDDOTROOT/A/"), nullptr);  // a trailing slash is one more node

  // The capture has to exist before the write below. An empty path is reported as an error in the
  // log, and the call returns normally.
  eng::LogCapture logs;
  Tree().SetNode("", eRedDotType::DOT, 0, false);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "NullOrEmpty Path : "));
  // Works on the text alone: this test never wrote a node for this path. The last segment comes
  // back in upper case, like the tree's keys, and an empty path gives an empty key.
  EXPECT_EQ(Manager_Red_Dot::GetLastKey("RedDotRoot/VIP/Point"), "POINT");
  EXPECT_EQ(Manager_Red_Dot::GetLastKey(""), "");
}

// The tree walks itself in pre-order, names its records, and refuses a key it holds already
// (anywhere in the tree) without changing.
TEST(RedDotTreeTest, APreOrderWalkTextsAndUniqueKeys) {
  using Corvel::RedDot::RedDotCell;
  using Corvel::RedDot::RedDotData;
  using Corvel::RedDot::TreeNode;
  // The nodes are built directly, without the manager, so this test needs no fixture and leaves
  // nothing in the shared tree.
  TreeNode root("RedDotRoot", RedDotCell(std::make_shared<RedDotData>()));
  TreeNode* a = root.AddChild("RedDotRoot/a", RedDotCell(std::make_shared<RedDotData>()));
  auto counted = std::make_shared<RedDotData>();
  counted->_dotType = eRedDotType::COUNT;
  counted->count = 3;
  counted->Ignore = true;
  TreeNode* a1 = a->AddChild("RedDotRoot/a/1", RedDotCell(counted));
  // A cell may hold no record at all. The node still takes its place in the walk and describes
  // itself with a fixed text where the type and count would be.
  TreeNode* b = root.AddChild("RedDotRoot/b", RedDotCell(std::shared_ptr<RedDotData>()));
  // Added after b on purpose: the walk must still list a2 ahead of b, which shows that the order
  // follows the branches and not the moment of insertion.
  TreeNode* a2 = a->AddChild("RedDotRoot/a/2", RedDotCell(std::make_shared<RedDotData>()));
  EXPECT_EQ(root.PreOrder(), (std::vector<TreeNode*>{&root, a, a1, a2, b}));
  EXPECT_EQ(a->PreOrder(), (std::vector<TreeNode*>{a, a1, a2}));
  EXPECT_EQ(a1->Key(), "REDDOTROOT/A/1");
  EXPECT_EQ(a1->ToString(), "COUNT 3 ignore");
  EXPECT_EQ(a->ToString(), "NONE 0");
  EXPECT_EQ(b->ToString(), "[data null]");
  // The same key again, from the root or another branch, whatever its case.
  EXPECT_THROW(root.AddChild("REDDOTROOT/A/1", RedDotCell(std::make_shared<RedDotData>())),
               rt::ArgumentException);
  EXPECT_THROW(b->AddChild("redDotRoot/a", RedDotCell(std::make_shared<RedDotData>())),
               rt::ArgumentException);
  // The five are root, a, a1, a2 and b. A refused key that had been inserted before the exception
  // would make it six.
  EXPECT_EQ(root.PreOrder().size(), 5u) << "nothing was added";
  // The second refused call had b as its parent, so b must still have no children.
  EXPECT_TRUE(b->IsLeaf());
  // The root's index also holds grandchildren under their upper-case keys, which is what lets a
  // duplicate be found anywhere in the tree.
  EXPECT_EQ(root.ElementsIndex().at("REDDOTROOT/A/1"), a1);
}

// The first case separates three possible readings of a parent's count. The set nodes that are not
// ignored are A, B, D and E, giving 4; adding up counts would give 5 + 3 = 8, and looking at
// direct children only would give 3. For D, the node's own 3 is shown although its single lit
// child would give 1.
TEST_F(RedDotTest, ViewsReadTheirSubtree) {
  struct Case {
    const char* name;
    eViewType type;
    const char* bound;
    bool dotShown;
    bool badgeShown;
    const char* text;
  };
  // Under P: A is COUNT 5, B is a DOT, C is an ignored DOT, D is a COUNT 3 parent of E (DOT).
  const Case cases[] = {
      {"a count view on a parent counts set nodes, not totals", eViewType::COUNT, "RedDotRoot/P",
       false, true, "4"},
      {"a dot view on a parent", eViewType::DOT, "RedDotRoot/P", true, false, ""},
      {"a count view on a counted child", eViewType::COUNT, "RedDotRoot/P/A", false, true, "5"},
      {"a node's own count wins over its children", eViewType::COUNT, "RedDotRoot/P/D", false, true,
       "3"},
      {"an ignored child still shows on its own view", eViewType::DOT, "RedDotRoot/P/C", true,
       false, ""},
      {"a path nobody wrote shows nothing", eViewType::DOT, "RedDotRoot/Nobody", false, false, ""},
  };
  // The writes come before any view exists, so what the views show below comes from reading
  // existing records at binding time and not from a later notification.
  Helper().SetCount("RedDotRoot/P/A", 5, false);
  Helper().SetDot("RedDotRoot/P/B", true, false);
  Helper().SetDot("RedDotRoot/P/C", true, true);
  Helper().SetCount("RedDotRoot/P/D", 3, false);
  Helper().SetDot("RedDotRoot/P/D/E", true, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    View v = MakeView(c.type, c.bound);
    EXPECT_EQ(v.dot->ActiveSelf(), c.dotShown);
    EXPECT_EQ(v.badge->ActiveSelf(), c.badgeShown);
    // The text is compared only while the badge is visible. The empty texts in the table make no
    // promise about what a hidden label holds.
    if (c.badgeShown) {
      EXPECT_EQ(v.text->Text(), c.text);
    }
  }
}

TEST_F(RedDotTest, AnIgnoredChildDoesNotLightItsParent) {
  // The view is bound before its node has been written, so the changes checked below reach it
  // through the children's notifications.
  View parent = MakeView(eViewType::DOT, "RedDotRoot/Side");
  Helper().SetDot("RedDotRoot/Side/SaveAccount", true, true);
  EXPECT_FALSE(parent.dot->ActiveSelf());
  Helper().SetDot("RedDotRoot/Side/Withdraw", true, false);
  EXPECT_TRUE(parent.dot->ActiveSelf());  // redrawn by the child's write
  // Withdraw was the only child that counted. SaveAccount is still lit but ignored, so the parent
  // goes dark again.
  Helper().SetDot("RedDotRoot/Side/Withdraw", false, false);
  EXPECT_FALSE(parent.dot->ActiveSelf());
}

TEST_F(RedDotTest, CountTextsSwitchToThePlusFormAboveTheMaximum) {
  struct Case {
    int count;
    const char* text;
    bool over;
  };
  // 99 is the last count shown as plain digits. From 100 on, the real number is kept and a plus is
  // added, so 150 reads as 150+ and not 99+, and the over-maximum object is switched on.
  const Case cases[] = {
      {98, "98", false}, {99, "99", false}, {100, "100+", true}, {150, "150+", true}};
  // One view serves all the counts in turn, so each step also checks that the state left by the
  // previous one is replaced.
  View v = MakeView(eViewType::COUNT, "RedDotRoot/Counter");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Helper().SetCount("RedDotRoot/Counter", c.count, false);
    EXPECT_EQ(v.text->Text(), c.text);
    EXPECT_EQ(v.over->ActiveSelf(), c.over);
  }
  // Zero hides the whole badge, even straight after a count above the maximum.
  Helper().SetCount("RedDotRoot/Counter", 0, false);
  EXPECT_FALSE(v.badge->ActiveSelf());
}

TEST_F(RedDotTest, AViewBindsAtStartAndStopsWithItsObject) {
  View idle = MakeView(eViewType::DOT, "");
  View started = MakeView(eViewType::DOT, "");
  // Writing the field only stores the text. Binding happens when the view starts, which takes the
  // frame ticked next; the idle view goes through the same start with no path and stays unbound.
  started.view->_path = "RedDotRoot/Later";
  frames_.Tick();
  EXPECT_EQ(idle.view->CurrentPath(), "");
  EXPECT_EQ(started.view->CurrentPath(), "REDDOTROOT/LATER");
  Helper().SetDot("RedDotRoot/Later", true, false);
  EXPECT_TRUE(started.dot->ActiveSelf());
  // Destroying the object has to end the view's subscription as well, because the node lives on in
  // the tree and the next write still notifies whoever listens.
  eng::DestroyImmediate(started.view->GetSceneObject());
  Helper().SetDot("RedDotRoot/Later", false, false);  // no view left to draw; must not touch it
  EXPECT_EQ(Helper().GetCount("RedDotRoot/Later"), 0);
}

// Another listener of the same node tears a bound view down in the middle of a write; the
// write goes on and the view is neither drawn nor touched again.
TEST_F(RedDotTest, AViewDestroyedDuringAWriteIsNotDrawn) {
  struct Case {
    const char* name;
    bool wholeObject;
    bool immediate;
  };
  const Case cases[] = {
      {"the view at once", false, true},
      {"the view's object at once", true, true},
      {"the view's object at the end of the frame", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nodes stay in the tree between rounds, so each case gets its own path: V1, O1 and O0.
    // Otherwise a later round would start from the record and listeners of an earlier one.
    const std::string path =
        std::string("RedDotRoot/Torn/") + (c.wholeObject ? "O" : "V") + (c.immediate ? "1" : "0");
    // Creating the node first lets the listener subscribe before the view does, so that the
    // teardown can happen ahead of the view's own turn in the same write.
    Corvel::RedDot::TreeNode* node = Tree().AddChild(path);
    bool armed = false;
    View v{};
    int heard = 0;
    // Subscribing calls the listener at once with the current record. The flag is still down then,
    // which matters because the view pointers it would use are null until the view is made below.
    eng::rx::Subscription listener =
        node->Data().Subscribe([&](const std::shared_ptr<Corvel::RedDot::RedDotData>&) {
          ++heard;
          if (!armed) return;
          // Lowered before the destruction, so the later write of 0 only adds to the tally and
          // does not try to destroy the view a second time.
          armed = false;
          eng::Object* target =
              c.wholeObject ? static_cast<eng::Object*>(v.view->GetSceneObject()) : v.view;
          if (c.immediate) {
            eng::DestroyImmediate(target);
          } else {
            eng::Destroy(target);
          }
        });
    v = MakeView(eViewType::COUNT, path);
    // A checked pointer, unlike the raw one in the view struct: it tests false once the badge is
    // gone. That keeps the check below from reading freed objects when the whole object was
    // destroyed at once.
    eng::ObjPtr<eng::SceneObject> badge(v.badge);
    armed = true;
    Helper().SetCount(path, 7, false);
    EXPECT_EQ(heard, 2);  // the greeting and the write
    EXPECT_EQ(Helper().GetCount(path), 7);
    // Only the case that removes the component alone gets inside: the badge survives there, and it
    // must not show the 7 that was written while the view was being removed.
    if (badge && c.immediate) {
      EXPECT_FALSE(badge->ActiveSelf() && v.text->Text() == "7");  // the torn view was not drawn
    }
    // Carries out the end-of-frame destruction of the last case, so that by the next write no view
    // is left in any case.
    frames_.Tick();
    Helper().SetCount(path, 0, false);  // nobody left to draw
    EXPECT_EQ(heard, 3);
    // The callback refers to locals of this round while the node outlives it, so the subscription
    // must end before they go out of scope.
    listener.Dispose();
  }
}

TEST_F(RedDotTest, ItemBadgePathsFollowTheSlot) {
  // The last item has MAX as its slot, which has no badge root, and 9999 below is deliberately
  // absent from the catalogue. Both must answer with an empty path.
  SetCatalogue({Item(1001, INVENTORY::AVATAR), Item(2001, INVENTORY::BORDER),
                Item(3012, INVENTORY::CEREMONY), Item(4001, INVENTORY::CEREMONY_SPECIAL),
                Item(5001, INVENTORY::MAX)});
  struct Case {
    int id;
    const char* path;
  };
  const Case cases[] = {{1001, "RedDotRoot/Item/New/Deco/AVATAR/1001"},
                        {2001, "RedDotRoot/Item/New/Deco/BORDER/2001"},
                        {3012, "RedDotRoot/Item/New/Ceremony/CEREMONY/3012"},
                        {4001, "RedDotRoot/Item/New/Ceremony/CEREMONY_SPECIAL/4001"},
                        {5001, ""},
                        {9999, ""}};
  // The path is put together from the item's group, slot name and id: 3012 in slot CEREMONY goes
  // under Ceremony, while AVATAR and BORDER items go under Deco.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Helper_Red_Dot::GetItemNewPath(c.id), c.path);
  }
  // The slot's root is the item path without the id, so clearing or counting a slot covers the
  // nodes its items were written to.
  EXPECT_EQ(Helper_Red_Dot::GetInventoryRoot(INVENTORY::BACKGROUND),
            "RedDotRoot/Item/New/Deco/BACKGROUND");
  EXPECT_EQ(Helper_Red_Dot::GetInventoryRoot(INVENTORY::MAX), "");
}

TEST_F(RedDotTest, InventoryBadgesCountItemsAndClearOneSlot) {
  // BORDER2 is there to catch a careless prefix match: its path begins with the letters of the
  // BORDER root but belongs to another slot.
  Helper().SetCount("RedDotRoot/Item/New/Deco/AVATAR/1", 1, false);
  Helper().SetCount("RedDotRoot/Item/New/Deco/AVATAR/2", 2, false);
  Helper().SetCount("RedDotRoot/Item/New/Deco/AVATAR/3", 5, false);
  Helper().SetCount("RedDotRoot/Item/New/Deco/BORDER/7", 1, false);
  Helper().SetCount("RedDotRoot/Item/New/Deco/BORDER2/8", 1, false);
  auto& save = Helper().SaveData();
  const rt::DateTime when = rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  // Saved entries are kept apart from the tree, so they are added by hand. Only three of the five
  // badges have one, which gives the saved total a known start of 3.
  for (const char* path : {"RedDotRoot/Item/New/Deco/AVATAR/1", "RedDotRoot/Item/New/Deco/BORDER/7",
                           "RedDotRoot/Item/New/Deco/BORDER2/8"}) {
    save.UpdateData(path, eRedDotType::COUNT, 1, when);
  }
  View avatarRoot = MakeView(eViewType::COUNT, "RedDotRoot/Item/New/Deco/AVATAR");

  EXPECT_EQ(Helper().GetInventoryRedDotCount(INVENTORY::AVATAR), 3);  // items, not 1 + 2 + 5
  EXPECT_EQ(Helper().GetInventoryRedDotCount(INVENTORY::CEREMONY), 0);
  // Clears the slot in both places: the nodes go dark, which updates the bound view, and the saved
  // entries under the root are removed.
  Helper().SetInventoryClear(INVENTORY::AVATAR);
  EXPECT_EQ(Helper().GetInventoryRedDotCount(INVENTORY::AVATAR), 0);
  EXPECT_FALSE(avatarRoot.badge->ActiveSelf());
  EXPECT_EQ(save.GetData("RedDotRoot/Item/New/Deco/AVATAR/1"), nullptr);
  EXPECT_EQ(Helper().GetInventoryRedDotCount(INVENTORY::BORDER), 1);
  EXPECT_NE(save.GetData("RedDotRoot/Item/New/Deco/BORDER/7"), nullptr);

  Helper().SetInventoryClear(INVENTORY::BORDER);
  EXPECT_EQ(save.GetData("RedDotRoot/Item/New/Deco/BORDER/7"), nullptr);
  EXPECT_NE(save.GetData("RedDotRoot/Item/New/Deco/BORDER2/8"),
            nullptr);                          // same letters, another root
  Helper().SetInventoryClear(INVENTORY::MAX);  // no root: nothing else is forgotten
  // Of the three saved entries AVATAR took one and BORDER one, so BORDER2's remains. Clearing a
  // slot without a root must not treat the empty text as a prefix, since that would match
  // everything.
  EXPECT_EQ(save.Count(), 1);
}

TEST_F(RedDotTest, AnItemsCollectTimeIsItsSavedBadgeTime) {
  SetCatalogue({Item(1001, INVENTORY::AVATAR), Item(1002, INVENTORY::AVATAR)});
  const rt::DateTime when = rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  // The entry is saved with a count of 0: the time is still returned, so it does not depend on the
  // badge being lit.
  Helper().SaveData().UpdateData("RedDotRoot/Item/New/Deco/AVATAR/1001", eRedDotType::COUNT, 0,
                                 when);
  const auto& items = *Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data();
  EXPECT_EQ(Helper().GetItemRedDotTime(items.GetData(1001).get()), when);
  // Item 1002 is in the catalogue but has no saved entry, so it gets the default time. The null
  // item below is accepted too and answers zero ticks.
  EXPECT_EQ(Helper().GetItemRedDotTime(items.GetData(1002).get()), Helper_Red_Dot::DefaultTime);
  EXPECT_EQ(Helper().GetItemRedDotTime(nullptr).Ticks(), 0);
}

// A new session starts with no lit badge and no saved badge data, while the views stay bound
// and an ignored node stays ignored.
TEST_F(RedDotTest, InitSwitchesEveryBadgeOffAndForgetsTheSavedBadges) {
  SetCatalogue({Item(1001, INVENTORY::AVATAR)});
  Helper().SetCount("RedDotRoot/Side/Attendance", 1, false);
  Helper().SetDot("RedDotRoot/P/C", true, true);
  Helper().SaveData().SetUlid("A");
  Helper().SaveData().UpdateData("RedDotRoot/Item/New/Deco/AVATAR/1001", eRedDotType::COUNT, 1,
                                 rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc));
  // Bound to the parent, so it is lit through its child Attendance. This shows further down that
  // the reset reaches the views of ancestors as well.
  View side = MakeView(eViewType::COUNT, "RedDotRoot/Side");
  ASSERT_TRUE(side.badge->ActiveSelf());

  Helper().Init();

  EXPECT_FALSE(side.badge->ActiveSelf());
  EXPECT_FALSE(side.dot->ActiveSelf());
  EXPECT_EQ(Helper().GetCount("RedDotRoot/Side/Attendance"), 0);
  EXPECT_EQ(Helper().SaveData().Count(), 0);
  EXPECT_EQ(Helper().SaveData().Ulid(), "");
  const auto& items = *Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data();
  // The catalogue still holds item 1001, so its path can be worked out; the default time comes
  // from the missing saved entry and not from an unknown item.
  EXPECT_EQ(Helper().GetItemRedDotTime(items.GetData(1001).get()), Helper_Red_Dot::DefaultTime);
  ASSERT_NE(Tree().GetTreeNode("RedDotRoot/P/C"), nullptr);
  EXPECT_TRUE(Tree().GetTreeNode("RedDotRoot/P/C")->Record().Ignore);
  // Lit again, the bound view shows it.
  Helper().SetCount("RedDotRoot/Side/Attendance", 2, false);
  EXPECT_TRUE(side.badge->ActiveSelf());
}

TEST_F(RedDotTest, AWriteMakesMissingNodesAndNotifiesTheNodeThenEachAncestorEvenUnchanged) {
  Tree().SetNode("RedDotRoot/A/B/C", eRedDotType::DOT, 0, false);
  for (const char* key : {"REDDOTROOT/A", "REDDOTROOT/A/B"}) {
    ASSERT_NE(Tree().GetTreeNode(key), nullptr) << key;
    EXPECT_EQ(Tree().GetTreeNode(key)->Record()._dotType, eRedDotType::NONE) << key;
  }
  // The level counts steps below the root: A is 1, B is 2 and C is 3.
  EXPECT_EQ(Tree().GetTreeNode("REDDOTROOT/A/B/C")->Level(), 3);

  std::vector<std::string> heard;
  std::vector<eng::rx::Subscription> listening;
  // The listeners are added from the root downwards, the reverse of the expected order, so the
  // result cannot merely echo the order of subscription.
  for (const char* key : {"REDDOTROOT", "REDDOTROOT/A", "REDDOTROOT/A/B", "REDDOTROOT/A/B/C"}) {
    bool greeted = false;
    // Each callback owns its own greeted flag, and the lambda is mutable so it can change that
    // copy. The first call, made on subscribing, only raises the flag; later ones are recorded.
    listening.push_back(Tree().GetTreeNode(key)->Data().Subscribe(
        [&heard, key, greeted](const std::shared_ptr<Corvel::RedDot::RedDotData>&) mutable {
          if (greeted) heard.push_back(key);
          greeted = true;
        }));
  }
  Tree().SetNode("RedDotRoot/A/B/C", eRedDotType::DOT, 0, false);  // the same state again
  EXPECT_EQ(heard, (std::vector<std::string>{"REDDOTROOT/A/B/C", "REDDOTROOT/A/B", "REDDOTROOT/A",
                                             "REDDOTROOT"}));
  // The callbacks write into a local list while the nodes stay in the tree, so they are dropped
  // before the list goes away.
  for (auto& subscription : listening) subscription.Dispose();
}

TEST_F(RedDotTest, ClearingASubtreeOrTheTreeKeepsNodesAndIgnoreFlags) {
  // Seen is ignored and Count is not, and L lies outside the branch, so one partial clear can show
  // what is reset, what is kept and how far it reaches.
  Tree().SetNode("RedDotRoot/K/Seen", eRedDotType::DOT, 0, true);
  Tree().SetNode("RedDotRoot/K/Count", eRedDotType::COUNT, 4, false);
  Tree().SetNode("RedDotRoot/L", eRedDotType::COUNT, 2, true);
  Tree().SetChildClear("RedDotRoot/K");
  EXPECT_EQ(Tree().GetTreeNode("RedDotRoot/K/Count")->Record()._dotType, eRedDotType::NONE);
  EXPECT_EQ(Tree().GetTreeNode("RedDotRoot/K/Count")->Record().count, 0);
  EXPECT_TRUE(Tree().GetTreeNode("RedDotRoot/K/Seen")->Record().Ignore);
  EXPECT_EQ(Tree().GetTreeNode("RedDotRoot/L")->Record().count, 2);  // outside the subtree
  // The full clear reaches L too, but like the partial one it resets only type and count. The
  // nodes stay, so the views bound to them need not bind again.
  Tree().Clear();
  EXPECT_EQ(Tree().GetTreeNode("RedDotRoot/L")->Record()._dotType, eRedDotType::NONE);
  EXPECT_TRUE(Tree().GetTreeNode("RedDotRoot/L")->Record().Ignore);
  EXPECT_TRUE(Tree().ContainsPath("RedDotRoot/K/Seen"));
}

}  // namespace

namespace {

using Corvel::RedDot::eViewType;
using Corvel::RedDot::Helper_Red_Dot;
using Corvel::RedDot::UIRedDot;

// Runs with a small localisation table of its own. The three texts differ in wording, so the label
// alone tells which key the view picked, and the count takes the place of {0}.
class RedDotCountTextTest : public quests_fixture::QuestsTest {
 protected:
  RedDotCountTextTest()
      : QuestsTest({{"RedDot_Count", "{0} new"},
                    {"RedDot_Max", "full {0}"},
                    {"RedDot_Over", "lots ({0})"}}) {}

  // A count view whose badge lays its text out in a row and fits its width to it.
  UIRedDot* MakeCountView(eng::Label*& text, eng::LayoutRect*& badge) {
    eng::SceneObject* object = eng::SceneObject::Create("RedDot");
    object->AddComponent<eng::LayoutRect>();
    auto* view = object->AddComponent<UIRedDot>();
    eng::SceneObject* badgeObject = eng::SceneObject::Create("Badge", object);
    badge = badgeObject->AddComponent<eng::LayoutRect>();
    badgeObject->AddComponent<eng::HorizontalLayoutGroup>();
    // The fitter takes its width from the text that the row lays out, so the badge's size follows
    // the number of characters. The font size set below fixes the width of one character for the
    // fit test.
    badgeObject->AddComponent<eng::ContentSizeFitter>()->SetHorizontalFit(
        eng::ContentSizeFitter::FitMode::PreferredSize);
    eng::SceneObject* textObject = eng::SceneObject::Create("Count", badgeObject);
    textObject->AddComponent<eng::LayoutRect>();
    text = textObject->AddComponent<eng::Label>();
    text->SetFontSize(20);
    view->viewType = eViewType::COUNT;
    view->_countBadge = eng::ObjPtr<eng::SceneObject>(badgeObject);
    view->_count = eng::ObjPtr<eng::Label>(text);
    // Names the rectangle the view lays out again after its text changes; here it is the badge
    // itself.
    view->_RedDotLayout = eng::ObjPtr<eng::LayoutRect>(badge);
    return view;
  }
};

TEST_F(RedDotCountTextTest, EachRangeUsesItsOwnLocalisationKeyAndFallsBackToDigits) {
  struct Case {
    int count;
    bool keys;
    const char* text;
  };
  // With keys there are three ranges: below 99, exactly 99, and above. Without keys the digits are
  // used, and only the last range looks different, with its plus.
  const Case cases[] = {{5, true, "5 new"}, {99, true, "full 99"}, {150, true, "lots (150)"},
                        {5, false, "5"},    {99, false, "99"},     {150, false, "150+"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    eng::Label* text = nullptr;
    eng::LayoutRect* badge = nullptr;
    UIRedDot* view = MakeCountView(text, badge);
    // The keys go in before the path is set, since binding may already draw the text.
    if (c.keys) {
      view->_countTextLocalizeKey = "RedDot_Count";
      view->_maxCountTextLocalizeKey = "RedDot_Max";
      view->_overMaxCountTextLocalizeKey = "RedDot_Over";
    }
    // Views from earlier rounds stay bound, so each round writes its own node, such as K150 with
    // keys and D150 without.
    const std::string path =
        std::string("RedDotRoot/Keys/") + (c.keys ? "K" : "D") + std::to_string(c.count);
    view->SetPath(path);
    Helper_Red_Dot::Instance()->SetCount(path, c.count, false);
    EXPECT_EQ(text->Text(), c.text);
  }
  EXPECT_EQ(UIRedDot::GetLocalizedCountText("RedDot_Count", 12), "12 new");
}

TEST_F(RedDotCountTextTest, TheBadgeFitsItsTextOnceTheFrameEnds) {
  eng::Label* text = nullptr;
  eng::LayoutRect* badge = nullptr;
  UIRedDot* view = MakeCountView(text, badge);
  view->SetPath("RedDotRoot/Fit");
  Helper_Red_Dot::Instance()->SetCount("RedDotRoot/Fit", 7, false);
  // The write changes the text at once, but the badge is measured only when the frame ends, so its
  // size is read after a tick.
  frames_.Tick();
  EXPECT_FLOAT_EQ(badge->Size().x, 10) << "one character of 10 at size 20";
  Helper_Red_Dot::Instance()->SetCount("RedDotRoot/Fit", 150, false);
  frames_.Tick();
  EXPECT_EQ(text->Text(), "150+");
  // Four characters at 10 each. The second write also shows that a badge already fitted once grows
  // with a longer text.
  EXPECT_FLOAT_EQ(badge->Size().x, 40);
}

// The layout waits for the end of the frame: a view gone by then is left alone.
TEST_F(RedDotCountTextTest, AViewDestroyedBeforeTheFrameEndsIsNotLaidOut) {
  eng::Label* text = nullptr;
  eng::LayoutRect* badge = nullptr;
  UIRedDot* view = MakeCountView(text, badge);
  view->SetPath("RedDotRoot/Gone");
  Helper_Red_Dot::Instance()->SetCount("RedDotRoot/Gone", 3, false);
  // The write above has asked for a layout that has not run yet, so the view goes away with that
  // work still waiting.
  eng::DestroyImmediate(view->GetSceneObject());
  frames_.Tick(2);
  // The count belongs to the node and not to the view, so it survives the view's destruction.
  EXPECT_EQ(Helper_Red_Dot::Instance()->GetCount("RedDotRoot/Gone"), 3);
}

TEST(RedDotPathsTest, TheEditorsPathListReadsItsEntriesWithTheRootAsDefault) {
  Corvel::RedDot::Object_Red_Dot_Paths_Scriptable fresh;
  EXPECT_TRUE(fresh._paths.empty());
  Corvel::RedDot::Object_Red_Dot_Paths_Scriptable read;
  // The second entry is an empty object: it still counts as an entry, and its missing path falls
  // back to the root name.
  FromJson(rt::Json::Parse(R"({"_paths": [{"path": "RedDotRoot/VIP_POINT"}, {}]})"), read);
  ASSERT_EQ(read._paths.size(), 2u);
  EXPECT_EQ(read._paths[0].path, "RedDotRoot/VIP_POINT");
  EXPECT_EQ(read._paths[1].path, "RedDotRoot");
}

}  // namespace
