// The VIP point tab on a supplied mission list: a row per mission from the pool, each with its
// title, gauge units and points, its collect button and separator, the collect-all button,
// and collections handed to the lounge (and to nobody once the lounge is gone).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "outgame/tests/outgame_driver_fixture.h"
#include "shop/vip/point/point_uivip_main.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace point_uivip_main_test {

namespace VIP = Corvel::UI::VIP;
namespace Mission = Corvel::UI::VIP::Mission::Component;
using Corvel::Data::Manager_Client_Info;
using Corvel::Data::VIPMission;
using Corvel::Data::VIPMissionType;

// The lounge as the tab's listener: what it was asked to collect.
class RecordingLounge final : public eng::Behaviour, public Corvel::UI::VIP::IVipMainListener {
 public:
  // Shared, so that a test can keep the record and read it after the lounge has been destroyed.
  std::shared_ptr<std::vector<std::string>> asked = std::make_shared<std::vector<std::string>>();
  void OnChangedFinish(const rt::Ref<Corvel::Shared::VipInfo>&) override {}
  void OnCollect(VIPMissionType type, eng::Transform* from) override {
    // An entry reads like "EntryFee from RowStart", or ends in "none" when no start point was
    // given.
    asked->push_back(Mission::Item_UIVIP_Mission_List::TypeName(type) + " from " +
                     (from ? from->GetSceneObject()->Name() : "none"));
  }
  void OnCollectAll(eng::Transform* from) override {
    asked->push_back(std::string("all from ") + (from ? from->GetSceneObject()->Name() : "none"));
  }
  void OnRefresh() override {}
};

// Registers a row and a unit template, fills the texts and builds a tab and a lounge by hand. The
// mission list is left to each test, which sets it before entering the tab.
class PointTabTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the port and the tables used below belong to the base
    // fixture.
    PopupStackTest::SetUp();
    outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
    // The texts come from the test's localisation table.
    Corvel::App::RegisterFoundationPorts();
    Template("g-row", "Item_UIVIP_Mission_List", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Item_UIVIP_Mission_List");
      root->AddComponent<eng::LayoutRect>();
      auto* row = root->AddComponent<Mission::Item_UIVIP_Mission_List>();
      row->TitleText = eng::SceneObject::Create("Title", root)->AddComponent<eng::Label>();
      eng::SceneObject* gauge = eng::SceneObject::Create("Gauge", root);
      // The starting width of 10 differs from the widths the tests expect, so a gauge that was not
      // resized would show. The height of 20 is what SetGauge should keep.
      gauge->AddComponent<eng::LayoutRect>()->SetSizeDelta({10, 20});
      // A 40-pixel unit with borders of 4 (left) and 6 (top): 30 pixels a unit.
      auto texture = std::make_shared<eng::Texture2D>(64, 64);
      gauge->AddComponent<eng::Image>()->SetSprite(
          eng::Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}, 100.0f, {4, 2, 3, 6}));
      // The slider sits on the same object as the image and the layout rect, because SetGauge
      // looks for both there.
      row->Slider = gauge->AddComponent<eng::Slider>();
      row->UnitWidthOffset = 12;
      row->UnitTextRoot = eng::SceneObject::Create("Units", root)->GetTransform();
      // Has to equal the GUID of the unit template registered below; the row asks the pool for its
      // labels by it.
      row->UnitPrefabGuid = "g-unit";
      row->VipPointText = eng::SceneObject::Create("Points", root)->AddComponent<eng::Label>();
      eng::SceneObject* collect = eng::SceneObject::Create("Collect", root);
      collect->AddComponent<eng::LayoutRect>();
      row->CollectButton = collect->AddComponent<eng::Button>();
      row->SeperateLineRoot = eng::SceneObject::Create("Line", root)->GetTransform();
      row->EffectStartPoint = eng::SceneObject::Create("RowStart", root)->GetTransform();
      return root;
    });
    Template("g-unit", "Unit_UIVIP_Mission_Guage", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Unit_UIVIP_Mission_Guage");
      auto* unit = root->AddComponent<Mission::Unit_UIVIP_Mission_Guage>();
      unit->UnitText = eng::SceneObject::Create("Text", root)->AddComponent<eng::Label>();
      return root;
    });
    // The keys end in the lower-case type name, as the row builds them, and {0} receives the
    // formatted value: 5 days gives "Attend 5 days", a fee of 2 gives "Pay $2 in fees".
    tables_->texts["vip_main_point_mission_text_attendance"] = "Attend {0} days";
    tables_->texts["vip_main_point_mission_text_entryfee"] = "Pay {0} in fees";
    tables_->texts["vip_main_point_progress_attendance"] = "Day {0}";
    tables_->texts["vip_main_point_progress_entryfee"] = "{0}";
    tables_->texts["vip_main_point_button_01"] = "+{0} VP";
    Ready();
    eng::SceneObject* tabObject = Stretched("Point_UIVIP_Main");
    tab_ = tabObject->AddComponent<VIP::Point_UIVIP_Main>();
    tab_->MissinRoot = eng::SceneObject::Create("Missions", tabObject)->GetTransform();
    // The GUID of the row template above; with an empty one the tab would make no rows.
    tab_->MissionItemPrefabGuid = "g-row";
    eng::SceneObject* collectAll = eng::SceneObject::Create("CollectAll", tabObject);
    collectAll->AddComponent<eng::LayoutRect>();
    tab_->CollectButton = collectAll->AddComponent<eng::Button>();
    tab_->EffectStartPoint = eng::SceneObject::Create("AllStart", tabObject)->GetTransform();
    // The lounge stands on its own object, so a test can destroy it while the tab and its rows
    // live on.
    lounge_ = eng::SceneObject::Create("Lounge")->AddComponent<RecordingLounge>();
  }

  // A mission as the client data would hold it (per units, the gauge's share, the stacks
  // waiting, the points of a collection).
  static VIPMission M(VIPMissionType type, int per, float progress, int stack, int point,
                      bool isLast) {
    VIPMission mission;
    mission.Type = type;
    mission.Per = per;
    // Whole stacks with nothing left over: 5 per stack and 1 stack give 5. The gauge is drawn from
    // Progress, which is passed separately and need not agree with this.
    mission.Current = per * stack;
    mission.Progress = progress;
    mission.Stack = stack;
    mission.Point = point;
    mission.IsLast = isLast;
    return mission;
  }
  static void Missions(std::vector<VIPMission> missions) {
    // This replaces the list in the shared client data but tells the tab nothing; a test has to
    // call OnEnter or OnChanged for it to show.
    Manager_Client_Info::Instance().Info_User_Vip().MissionList = std::move(missions);
  }
  Mission::Item_UIVIP_Mission_List* Row(std::size_t index) const {
    // A missing row makes at() throw, which fails the test instead of reading past the end.
    return tab_->MissionListItems().at(index).Get();
  }
  static std::vector<std::string> Units(const Mission::Item_UIVIP_Mission_List* row) {
    std::vector<std::string> texts;
    for (int i = 0; i < row->UnitTextRoot->ChildCount(); ++i) {
      auto* unit =
          row->UnitTextRoot->GetChild(i)->GetComponent<Mission::Unit_UIVIP_Mission_Guage>();
      // Labels that are switched off are left out, so the result holds the visible texts in child
      // order.
      if (unit && unit->GetSceneObject()->ActiveInHierarchy())
        texts.push_back(unit->UnitText->Text());
    }
    return texts;
  }

  VIP::Point_UIVIP_Main* tab_ = nullptr;
  RecordingLounge* lounge_ = nullptr;
};

TEST_F(PointTabTest,
       EachMissionGetsARowWithItsTitleUnitsPointsButtonAndOnlyTheLastHidesItsSeparator) {
  // One mission of each type, so both value formats are covered: plain days and cash.
  Missions({M(VIPMissionType::Attendance, 5, 0.4f, 1, 40, false),
            M(VIPMissionType::EntryFee, 2, 0.5f, 1, 25, true)});
  // The tab reads its missions from the client data, so a null VipInfo will do.
  tab_->OnEnter(nullptr, lounge_);
  ASSERT_EQ(tab_->MissionListItems().size(), 2u);
  const auto* attendance = Row(0);
  EXPECT_EQ(attendance->TitleText->Text(), "Attend 5 days");
  EXPECT_EQ(Units(attendance),
            (std::vector<std::string>{"Day 1", "Day 2", "Day 3", "Day 4", "Day 5"}));
  // Five units of 30 pixels and the offset of 12 make 162.
  EXPECT_FLOAT_EQ(
      attendance->Slider->GetSceneObject()->GetComponent<eng::LayoutRect>()->SizeDelta().x,
      30 * 5 + 12);
  EXPECT_FLOAT_EQ(attendance->Slider->Value(), 0.4f);
  EXPECT_EQ(attendance->VipPointText->Text(), "+40 VP");
  EXPECT_TRUE(attendance->CollectButton->Interactable()) << "a stack of 5 waits";
  EXPECT_TRUE(attendance->SeperateLineRoot->GetSceneObject()->ActiveSelf());
  const auto* fees = Row(1);
  EXPECT_EQ(fees->TitleText->Text(), "Pay $2 in fees");
  EXPECT_EQ(Units(fees), (std::vector<std::string>{"$1", "$2"}));
  EXPECT_FALSE(fees->SeperateLineRoot->GetSceneObject()->ActiveSelf()) << "the last row";
  // Each of the two missions has a stack waiting, so the total is above zero.
  EXPECT_TRUE(tab_->CollectButton->Interactable());
}

TEST_F(PointTabTest, TheCollectButtonsFollowTheWaitingStacksAndAnEmptyListLeavesAnEmptyTab) {
  struct Case {
    const char* name;
    std::vector<VIPMission> missions;
    bool rowEnabled;
    bool allEnabled;
  };
  const Case cases[] = {
      {"NoStack", {M(VIPMissionType::Attendance, 3, 0.3f, 0, 5, true)}, false, false},
      {"TwoStacks", {M(VIPMissionType::Attendance, 3, 0.0f, 2, 5, true)}, true, true},
      {"Empty", {}, false, false},
  };
  // The same tab is entered and left for each case, so rows carried over from one case would spoil
  // the count in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Missions(c.missions);
    tab_->OnEnter(nullptr, lounge_);
    EXPECT_EQ(tab_->MissionListItems().size(), c.missions.size());
    // The empty case has no row to ask; its rowEnabled value is unused.
    if (!c.missions.empty()) {
      EXPECT_EQ(Row(0)->CollectButton->Interactable(), c.rowEnabled);
    }
    // The empty case follows one that enabled this button, so it also shows that entering with no
    // missions turns it off again.
    EXPECT_EQ(tab_->CollectButton->Interactable(), c.allEnabled);
    tab_->OnExit();
    EXPECT_TRUE(tab_->MissionListItems().empty());
  }
}

TEST_F(PointTabTest, AChangeRedrawsTheGaugeAndButtonsOfTheRowOfEachMission) {
  Missions({M(VIPMissionType::Attendance, 3, 0.3f, 0, 5, true)});
  tab_->OnEnter(nullptr, lounge_);
  // Checked beforehand, so that the enabled button further down can only come from the change.
  ASSERT_FALSE(Row(0)->CollectButton->Interactable());
  // The type stays Attendance, by which the tab finds the existing row. Per drops from 3 to 2, the
  // stacks rise from 0 to 2 and the points from 5 to 8.
  Missions({M(VIPMissionType::Attendance, 2, 0.0f, 2, 8, true)});
  tab_->OnChanged(nullptr, false);
  EXPECT_TRUE(Row(0)->CollectButton->Interactable());
  // The three earlier labels must be gone before the two new ones count; a leftover would add a
  // text to this list.
  EXPECT_EQ(Units(Row(0)), (std::vector<std::string>{"Day 1", "Day 2"}));
  EXPECT_EQ(Row(0)->VipPointText->Text(), "+8 VP");
  EXPECT_EQ(Row(0)->TitleText->Text(), "Attend 3 days") << "the title stays as it was set";
  EXPECT_TRUE(tab_->CollectButton->Interactable());
}

TEST_F(PointTabTest, CollectionsGoToTheLoungeWithTheirStartPointsAndToNobodyOnceItIsGone) {
  Missions({M(VIPMissionType::EntryFee, 3, 0.0f, 2, 5, true)});
  tab_->OnEnter(nullptr, lounge_);
  // The row reports its own start point through the tab, while collect-all uses the tab's.
  Row(0)->OnCollect();
  tab_->OnClickCollectAll();
  // Taken while the lounge still exists; after the destruction below, lounge_ must not be
  // dereferenced.
  const auto asked = lounge_->asked;
  EXPECT_EQ(*asked, (std::vector<std::string>{"EntryFee from RowStart", "all from AllStart"}));
  // Destroyed at once, not at the end of a frame, so the very next calls already find the listener
  // gone.
  eng::DestroyImmediate(lounge_->GetSceneObject());
  // The row still reaches the tab, which is alive; it is the tab that finds no lounge to pass the
  // call to.
  Row(0)->OnCollect();
  tab_->OnClickCollectAll();
  EXPECT_EQ(asked->size(), 2u) << "a gone lounge is not called";
}

}  // namespace point_uivip_main_test
