// The lobby event banner list: the selected banner first in the caller's list, the empty
// state, the half-second refresh, the opener told of picture taps and of the close, the
// back key, and openers that destroy the popup from inside their callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "lobby/popup_ui_lobby_event_banner_list.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace banner_list_popup_test {

namespace D = Corvel::Data;
using Corvel::Outgame::LobbyEvent::Banner_UI_Lobby_Event;
using Corvel::UI::Popup::Popup_UI_Lobby_Event_Banner_List;
using InfoRef = Popup_UI_Lobby_Event_Banner_List::InfoRef;

// Record whose kind, index and resource name are set by the test. The other answers are constants,
// so two lists differ only in these three values.
class Info final : public D::ILobbyEventBannerInfo {
 public:
  Info(D::LobbyEventBannerType type, int32_t index, std::string resource)
      : type_(type), index_(index), resource_(std::move(resource)) {}
  int32_t Index() const override { return index_; }
  Corvel::Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return Corvel::Shared::LOBBY_CLASSIFICATION_TYPE::CASH;
  }
  int32_t Order() const override { return 0; }
  rt::DateTime StartTime() const override { return {}; }
  rt::DateTime EndTime() const override { return {}; }
  D::LobbyEventBannerType EventBannerType() const override { return type_; }
  std::string ResourceName() const override { return resource_; }
  bool IsComplete() const override { return false; }
  bool ShowBannerAfterExpired() const override { return false; }
  bool HideBannerAfterComplete() const override { return false; }

 private:
  D::LobbyEventBannerType type_;
  int32_t index_;
  std::string resource_;
};

// Stands in for the code that opened the popup. It logs what it is told and, with a flag set,
// destroys the popup while the popup is still inside the call.
class Opener final : public Popup_UI_Lobby_Event_Banner_List::IListener {
 public:
  void OnClickOpenEventPopup(const InfoRef& bannerInfo) override {
    // The record is stored before the popup may be destroyed, so the tap is counted in either
    // case.
    opened.push_back(bannerInfo);
    if (destroyOnClick && popup) eng::DestroyImmediate(popup->GetSceneObject());
  }
  void OnClose() override {
    ++closes;
    if (destroyOnClose && popup) eng::DestroyImmediate(popup->GetSceneObject());
  }
  std::vector<InfoRef> opened;
  int closes = 0;
  bool destroyOnClick = false;
  bool destroyOnClose = false;
  Popup_UI_Lobby_Event_Banner_List* popup = nullptr;
};

class BannerListTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    // The builder supplies what the tests reach through the popup: a scroll view with its content
    // object, and the mark for the empty state, all under one root.
    Template("g-list", "List", [] {
      eng::SceneObject* root = Stretched("List");
      auto* popup = root->AddComponent<Popup_UI_Lobby_Event_Banner_List>();
      eng::SceneObject* scroll = Stretched("Scroll");
      scroll->SetParent(root);
      auto* view = scroll->AddComponent<eng::ScrollView>();
      eng::SceneObject* content = Stretched("Content");
      content->SetParent(scroll);
      view->SetContent(content->GetComponent<eng::LayoutRect>());
      popup->BannerScrollRect = eng::ObjPtr<eng::ScrollView>(view);
      popup->EmptyBannerRoot = eng::ObjPtr<eng::SceneObject>(Stretched("Empty"));
      popup->EmptyBannerRoot->SetParent(root);
      return root;
    });
    for (const char* resource : {"alpha", "beta", "gamma"}) {
      const std::string name = std::string("UI_Lobby_Event_Banner_") + resource;
      // The name is copied into the builder, because the loop's own string ends with each turn and
      // the builder may run later.
      Template(std::string("g-banner-") + resource, name, [name] {
        eng::SceneObject* banner = Stretched(name);
        banner->AddComponent<Banner_UI_Lobby_Event>();
        return banner;
      });
    }
    // A banner the map names whose template the client does not ship.
    map_.AddModify(
        "g-banner-gone",
        AssetDataMP{"assets/resources/ui/prefabs/ui_lobby_event_banner_gone", "", "", false});
    // Comes after the templates and the map entries, so that the banner without a template is
    // already known by name when the popup asks for it.
    Ready();
    UIManager::Instance();
  }

  // Opens the popup through the manager, as the key back test needs, and gives it the opener. The
  // result is null if the manager could not add it, so callers assert on it before use.
  Popup_UI_Lobby_Event_Banner_List* Open() {
    auto* popup = UIManager::Instance()->Add<Popup_UI_Lobby_Event_Banner_List>("g-list");
    if (popup) popup->Init(&opener_);
    opener_.popup = popup;
    return popup;
  }
  // Builds fresh records on each call, since RefreshBannerList reorders the vector it is given.
  // Kind, index and resource are distinct, and the resources match the templates registered in
  // SetUp.
  static std::vector<InfoRef> Three() {
    return {std::make_shared<Info>(D::LobbyEventBannerType::Mission_Event, 1, "alpha"),
            std::make_shared<Info>(D::LobbyEventBannerType::CashMine, 2, "beta"),
            std::make_shared<Info>(D::LobbyEventBannerType::CorvelTour, 3, "gamma")};
  }
  static std::vector<int32_t> Indexes(const std::vector<InfoRef>& infos) {
    std::vector<int32_t> indexes;
    for (const InfoRef& info : infos) indexes.push_back(info->Index());
    return indexes;
  }
  // A banner reference that has gone empty is reported as -1, so a dead entry shows up as a wrong
  // list and not as a crash.
  static std::vector<int32_t> Shown(Popup_UI_Lobby_Event_Banner_List* popup) {
    std::vector<int32_t> indexes;
    for (const auto& banner : popup->Banners())
      indexes.push_back(banner ? banner->Info()->Index() : -1);
    return indexes;
  }
  // Counts the objects really standing under the scroll content. This catches banners that left
  // the popup's own list but stayed in the scene.
  static int ContentChildren(Popup_UI_Lobby_Event_Banner_List* popup) {
    return popup->BannerScrollRect->Content()->GetSceneObject()->GetTransform()->ChildCount();
  }

  Opener opener_;
};

TEST_F(BannerListTest, TheSelectedBannerComesFirstInTheCallersListAndNoSelectionKeepsTheOrder) {
  struct Case {
    const char* name;
    D::LobbyEventBannerType type;
    int32_t index;
    int32_t first;
  };
  // A selection needs kind and index to match the same record. CorvelTour with 3 is the third
  // record, so 3 comes first; CashMine with 3 matches none, because the CashMine record has index
  // 2, and the list keeps 1, 2, 3.
  const Case cases[] = {
      {"LastSelected", D::LobbyEventBannerType::CorvelTour, 3, 3},
      {"NoType", D::LobbyEventBannerType::None, 3, 1},
      {"IndexZero", D::LobbyEventBannerType::CorvelTour, 0, 1},
      {"TypeMismatch", D::LobbyEventBannerType::CashMine, 3, 1},
  };
  // One popup serves all four cases, so each refresh after the first must also clear away the
  // banners of the one before.
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<InfoRef> infos = Three();
    popup->RefreshBannerList(infos, c.type, c.index);
    EXPECT_EQ(infos.front()->Index(), c.first);
    // With no match the whole order must be untouched. For a match only the front is fixed here;
    // the next check still ties the shown order to the caller's vector.
    if (c.first == 1) {
      EXPECT_EQ(Indexes(infos), (std::vector<int32_t>{1, 2, 3}));
    }
    EXPECT_EQ(Shown(popup), Indexes(infos));
    EXPECT_EQ(ContentChildren(popup), 3);  // the earlier banners are gone
    EXPECT_EQ(popup->Banners().front()->ParentType(),
              Banner_UI_Lobby_Event::BannerParentType::ListPopup);
  }
}

// A banner without its template is left out with an error; the list shows the others.
TEST_F(BannerListTest, ABannerWithoutItsTemplateIsLeftOutAndTheOthersListed) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Must exist before the refresh, as the error is logged while the banners are being built.
  eng::LogCapture log;
  std::vector<InfoRef> infos = Three();
  // Takes the middle place, so a hole in the list would be seen. The resource leads to the key
  // g-banner-gone, which SetUp put in the map without a template.
  infos[1] = std::make_shared<Info>(D::LobbyEventBannerType::CashMine, 2, "gone");
  popup->RefreshBannerList(infos, D::LobbyEventBannerType::None, 0);
  // No -1 appears between 1 and 3: the failed banner leaves no empty entry behind.
  EXPECT_EQ(Shown(popup), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(ContentChildren(popup), 2);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "g-banner-gone left out"));
}

// Goes from empty to filled on the same popup, because both the mark and the scroll area have to
// switch back when banners arrive.
TEST_F(BannerListTest, AnEmptyListShowsOnlyTheEmptyMarkAndRefreshesNothing) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  std::vector<InfoRef> none;
  popup->RefreshBannerList(none, D::LobbyEventBannerType::None, 0);
  EXPECT_TRUE(popup->EmptyBannerRoot->ActiveSelf());
  EXPECT_FALSE(popup->BannerScrollRect->GetSceneObject()->ActiveSelf());
  std::vector<InfoRef> some = Three();
  popup->RefreshBannerList(some, D::LobbyEventBannerType::None, 0);
  EXPECT_FALSE(popup->EmptyBannerRoot->ActiveSelf());
  EXPECT_TRUE(popup->BannerScrollRect->GetSceneObject()->ActiveSelf());
}

// A frame either adds its time or, once half a second has gathered, refreshes and starts again
// from zero. With 0.6 a frame, frame 1 gathers 0.6 and frame 2 refreshes, which gives 2, 4, 6, 8
// even though each frame alone is longer than the interval.
TEST_F(BannerListTest, BannersRefreshEveryHalfSecondAndNeverTwoFramesRunning) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  std::vector<InfoRef> infos = Three();
  popup->RefreshBannerList(infos, D::LobbyEventBannerType::None, 0);
  Banner_UI_Lobby_Event* banner = popup->Banners().front().Get();
  // Taken after the list is built, so updates made while building do not count.
  const int start = banner->Updates();
  std::vector<int> refreshedAt;
  for (int frame = 1; frame <= 8; ++frame) {
    const int before = banner->Updates();
    popup->OnUpdate(0.6f);
    if (banner->Updates() > before) refreshedAt.push_back(frame);
  }
  EXPECT_EQ(refreshedAt, (std::vector<int>{2, 4, 6, 8}));
  // Frame 8 was a refresh, so the second run starts with no time gathered. Steps of 0.125 add up
  // to exactly 0.5 in binary, which keeps the expected frames free of rounding.
  refreshedAt.clear();
  for (int frame = 1; frame <= 12; ++frame) {
    const int before = banner->Updates();
    popup->OnUpdate(0.125f);
    if (banner->Updates() > before) refreshedAt.push_back(frame);
  }
  // Four frames bring it to 0.5; the fifth refreshes without adding its time.
  EXPECT_EQ(refreshedAt, (std::vector<int>{5, 10}));
  EXPECT_GT(banner->Updates(), start);
}

// Follows one popup from tap to close. The second banner gets both a picture tap and a button tap,
// and only the picture reaches the opener, hence one entry with index 2.
TEST_F(BannerListTest, APictureTapGoesToTheOpenerAndClosingTellsItOnceAndEmptiesTheList) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  std::vector<InfoRef> infos = Three();
  popup->RefreshBannerList(infos, D::LobbyEventBannerType::None, 0);
  popup->Banners()[1]->OnClickImage();
  popup->Banners()[1]->OnClickButton();
  ASSERT_EQ(opener_.opened.size(), 1u);
  EXPECT_EQ(opener_.opened.front()->Index(), 2);
  EXPECT_TRUE(popup->IsBackButton());
  popup->OnBackButton();
  // Closing is given three frames to finish before the state, the close count and the emptied
  // content are read.
  driver_.Tick(3);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(opener_.closes, 1);
  EXPECT_EQ(ContentChildren(popup), 0);
  EXPECT_TRUE(popup->Banners().empty());
}

// Openers that destroy the popup from inside its callbacks.
struct OwnerCase {
  const char* name;
  // True destroys the popup from the picture tap, false from the close notice.
  bool onClick;
};

class BannerListTeardownTest : public BannerListTest,
                               public ::testing::WithParamInterface<OwnerCase> {};

// The popup has to get out of its own callback without touching itself once it is gone. The
// pointer is not used again after the trigger, since it may no longer be valid.
TEST_P(BannerListTeardownTest, AnOpenerDestroyingThePopupFromItsCallbackEndsCleanly) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  std::vector<InfoRef> infos = Three();
  popup->RefreshBannerList(infos, D::LobbyEventBannerType::None, 0);
  if (GetParam().onClick) {
    opener_.destroyOnClick = true;
    popup->Banners()[0]->OnClickImage();
  } else {
    opener_.destroyOnClose = true;
    popup->Remove();
  }
  // Runs a few more frames, so that work still queued for the destroyed popup would come up within
  // the test.
  driver_.Tick(3);
  // An upper bound, because the tap case does not settle whether a close is reported at all; twice
  // would be wrong in both cases.
  EXPECT_LE(opener_.closes, 1);
}

INSTANTIATE_TEST_SUITE_P(Owners, BannerListTeardownTest,
                         ::testing::Values(OwnerCase{"DestroyedOnPictureTap", true},
                                           OwnerCase{"DestroyedOnClose", false}),
                         [](const ::testing::TestParamInfo<OwnerCase>& info) {
                           // GoogleTest appends this to the test's name, so the case names must be
                           // unique and hold only letters, digits or underscores.
                           return std::string(info.param.name);
                         });

}  // namespace banner_list_popup_test
