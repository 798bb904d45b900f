// The red-dot sources ask the window stack whether the VIP lounge is open: a server count of a
// lounge-owned badge changes nothing while a lounge window is on the base layer, and is
// written once it has closed.
#include "quests/reddot/vip_lounge_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/red_dot_data.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/ui_corvel.h"

namespace vip_lounge_state_test {

using Corvel::RedDot::Helper_Red_Dot;

// The popup the tests open as the lounge. It carries the lounge interface, which the plain popup
// of the other template lacks.
struct LoungeWindow : eng::Cloneable<LoungeWindow, Corvel::UIKit::UICorvelPopup>,
                      Corvel::RedDot::IVipLoungeWindow {};

class VipLoungeStateTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-lounge", "UIVIPMainLounge", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Lounge");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<LoungeWindow>();
      return root;
    });
    Template("g-other", "Other", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Other");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::UIKit::UICorvelPopup>();
      return root;
    });
    Start();
    ASSERT_NE(UIManager::Instance(), nullptr);
    Helper_Red_Dot::SetVipLoungeState(nullptr);  // the window stack answers
    // The client data and the helper outlive a single test, so both are reset here for the counts
    // to start from nothing.
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    Helper_Red_Dot::Instance()->Init();
  }
  void TearDown() override {
    // The validity check keeps the teardown from reaching for a helper that no longer exists. Its
    // observers are dropped before the base fixture takes down the window stack they may ask.
    if (Helper_Red_Dot::IsValidInstance()) Helper_Red_Dot::Instance()->UnregisterObservers();
    WindowStackTest::TearDown();
  }
  // Feeds one count in the form of a server list with a single entry. The helper observes the
  // container, so the tree can be read right after this returns.
  static void ServerCount(Corvel::Shared::RedDotType type, int32_t count) {
    Corvel::Shared::RedDotInfo info;
    info.reddotType = type;
    info.reddot = count;
    Corvel::Data::Manager_Client_Info::Instance().Container_Red_Dot_Info()->Apply(
        std::vector<Corvel::Shared::RedDotInfo>{info});
  }
  static int32_t Exchange() {
    return Helper_Red_Dot::Instance()->GetCount(Corvel::RedDot::Path::VIP_EXCHANGE);
  }
};

TEST_F(VipLoungeStateTest, ALoungeOwnedCountWaitsWhileTheLoungeWindowIsOnTheBaseLayer) {
  Corvel::RedDot::VipLoungeOnWindowStack state;
  UIBase* other = UIManager::Instance()->Add<UIBase>("g-other", eUILayer::BASE);
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(state.IsVipLoungeOpen()) << "another window is not the lounge";
  ServerCount(Corvel::Shared::RedDotType::VIP_EXCHANGE, 2);
  EXPECT_EQ(Exchange(), 2);

  UIBase* lounge = UIManager::Instance()->Add<UIBase>("g-lounge", eUILayer::BASE);
  ASSERT_NE(lounge, nullptr);
  EXPECT_TRUE(state.IsVipLoungeOpen());
  // The lounge is open, so the non-zero count is held back and the earlier 2 stays in the tree.
  ServerCount(Corvel::Shared::RedDotType::VIP_EXCHANGE, 3);
  EXPECT_EQ(Exchange(), 2) << "the lounge refreshes its own badge";
  ServerCount(Corvel::Shared::RedDotType::VIP_EXCHANGE, 0);
  EXPECT_EQ(Exchange(), 0) << "a count of 0 always turns it off";

  lounge->Remove();
  EXPECT_FALSE(state.IsVipLoungeOpen());
  // The zero written while the lounge was open is the starting point, so reading 3 afterwards
  // proves that this new count was written once the window had closed.
  ServerCount(Corvel::Shared::RedDotType::VIP_EXCHANGE, 3);
  EXPECT_EQ(Exchange(), 3);
  other->Remove();
}

}  // namespace vip_lounge_state_test
