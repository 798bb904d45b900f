// The VIP strip of the top menu: without a tier it rolls back a panel every `delay` seconds of
// game time and shows the locked rank and lounge; a tier stops the roll and rests on panel 1;
// the lock mark follows the "VIP_LOUNGE" switch; a strip destroyed while rolling.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_page_view.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/lobby_menus.h"
#include "lobby/rolling_ui_lobby_vip.h"
#include "lobby/vip_lobby_views.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/vip_rank_text_port.h"
#include "ui/kit/windows/top_common_menu.h"

namespace rolling_vip_test {

namespace S = Corvel::Shared;

// The VIP records' rank texts as the lobby reaches them through the kit's port: a name per tier
// number.
struct RankTexts final : Corvel::UIKit::IVipRankTexts {
  std::string RankName(int32_t tier) override { return "rank " + std::to_string(tier); }
  void ApplyNameFont(eng::Label*, int32_t, std::string_view) override {}
};

class RollingVipTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Start();
    Corvel::UIKit::VipRankTextPort::Set(std::make_shared<RankTexts>());
    BuildStrip();
  }

  // The strip as its template holds it: a two-panel page view, a rank and a lounge view.
  void BuildStrip() {
    eng::SceneObject* root = eng::SceneObject::Create("VipStrip");
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({300, 100});
    root->AddComponent<eng::Image>();
    auto* scroll = root->AddComponent<eng::ScrollView>();
    scroll->SetVertical(false);
    eng::SceneObject* content = eng::SceneObject::Create("Content", root);
    auto* contentRect = content->AddComponent<eng::LayoutRect>();
    contentRect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    scroll->SetContent(contentRect);
    for (int i = 0; i < 2; ++i) {
      eng::SceneObject* panel = eng::SceneObject::Create("Panel" + std::to_string(i), content);
      panel->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                        {0, 0});
    }
    snap_ = root->AddComponent<eng::SnapPageView>();
    snap_->Setup();
    strip_ = root->AddComponent<Corvel::UI::Rolling_UI_Lobby_VIP>();
    strip_->_scrollSnap = snap_;
    auto* rank = eng::SceneObject::Create("Rank", root)
                     ->AddComponent<Corvel::UI::Lobby::CommonTop::Rank_UI_Lobby_VIP>();
    rank->RankIcon = eng::SceneObject::Create("Icon", rank->GetSceneObject());
    rank->RankName =
        eng::SceneObject::Create("Name", rank->GetSceneObject())->AddComponent<eng::Label>();
    rank_ = rank;
    strip_->_ranks.emplace_back(rank);
    auto* lounge =
        eng::SceneObject::Create("Lounge", root)->AddComponent<Corvel::UI::Lounge_UI_Lobby_VIP>();
    lounge->offGameObject = eng::SceneObject::Create("Off", lounge->GetSceneObject());
    lounge->onGameObject = eng::SceneObject::Create("On", lounge->GetSceneObject());
    lounge_ = lounge;
    strip_->_lounges.emplace_back(lounge);
    strip_->_VIPLock = eng::SceneObject::Create("VIPLock", root);
    driver_.SetStep(0.05);
    driver_.Tick();
  }

  static void Lounge(int isOn) {
    auto lobby = rt::New<S::LobbyInfo>();
    S::Contents entry;
    entry.key = "VIP_LOUNGE";
    entry.is_on = isOn;
    lobby->contents = rt::NList<S::Contents>(std::vector<S::Contents>{entry});
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  }

  eng::SnapPageView* snap_ = nullptr;
  Corvel::UI::Rolling_UI_Lobby_VIP* strip_ = nullptr;
  Corvel::UI::Lobby::CommonTop::Rank_UI_Lobby_VIP* rank_ = nullptr;
  Corvel::UI::Lounge_UI_Lobby_VIP* lounge_ = nullptr;
};

TEST_F(RollingVipTest, WithoutATierTheStripStepsBackEveryDelayAndATierRestsItOnPanelOne) {
  Lounge(0);
  strip_->delay = 3.0f;
  strip_->Set(S::VIP_TIER::LOCK);
  EXPECT_FALSE(rank_->RankIcon->ActiveSelf());
  EXPECT_EQ(rank_->RankName->Text(), "rank -1") << "the lock's text";
  EXPECT_TRUE(lounge_->offGameObject->ActiveSelf());
  EXPECT_FALSE(lounge_->onGameObject->ActiveSelf());
  EXPECT_TRUE(strip_->_VIPLock->ActiveSelf()) << "VIP_LOUNGE is off";
  std::vector<int> centred;
  // Seen just before each step (2.9 s, 5.9 s, 8.9 s) and once its snap is done (3.5 s, ...).
  driver_.TickFor(2.9);
  for (int i = 0; i < 3; ++i) {
    centred.push_back(snap_->CenteredPanel());
    driver_.TickFor(0.15);
    // A step the strip takes on its own timer, which a screen watcher tells from a player's.
    EXPECT_TRUE(snap_->IsRolling()) << "step " << i;
    driver_.TickFor(0.45);
    centred.push_back(snap_->CenteredPanel());
    driver_.TickFor(2.4);
  }
  EXPECT_EQ(centred, (std::vector<int>{0, 1, 1, 0, 0, 1}));
  Lounge(1);
  strip_->Set(S::VIP_TIER::GOLD);
  EXPECT_FALSE(strip_->IsRolling());
  EXPECT_FALSE(strip_->_VIPLock->ActiveSelf());
  EXPECT_TRUE(rank_->RankIcon->ActiveSelf());
  EXPECT_EQ(rank_->RankName->Text(), "rank 3");
  EXPECT_TRUE(lounge_->onGameObject->ActiveSelf());
  driver_.TickFor(10.0);
  EXPECT_EQ(snap_->CenteredPanel(), 1);
  EXPECT_EQ(snap_->StartingPanel(), 1);
}

// The strip's roll is its own: with the strip gone, the page view it rolled stays on its panel
// (a live roll steps back at 3 s, 6 s and 9 s); with the whole strip object gone, nothing runs
// on it any more.
TEST_F(RollingVipTest, AStripDestroyedWhileRollingStopsThere) {
  for (bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "the strip's object" : "the strip");
    if (wholeObject) BuildStrip();
    eng::LogCapture log;
    strip_->Set(S::VIP_TIER::LOCK);
    driver_.TickFor(1.0);
    ASSERT_TRUE(strip_->IsRolling());
    const int shown = snap_->CenteredPanel();
    eng::ObjPtr<Corvel::UI::Rolling_UI_Lobby_VIP> gone(strip_);
    eng::ObjPtr<eng::SnapPageView> view(snap_);
    eng::DestroyImmediate(wholeObject ? static_cast<eng::Object*>(strip_->GetSceneObject())
                                      : static_cast<eng::Object*>(strip_));
    EXPECT_FALSE(gone) << "the strip is gone";
    for (int second = 0; second < 10; ++second) {
      driver_.TickFor(1.0);
      if (view) {
        EXPECT_EQ(view->CenteredPanel(), shown) << "a step " << second << " s later";
      }
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Exception), 0u)
        << "nothing ran on the gone strip";
  }
}

}  // namespace rolling_vip_test
