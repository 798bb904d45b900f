// The invitation popup through the window stack: what it holds of its parameters, and its
// close by the back key.
#include "account/ui/popup_ui_invite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/ui/invite_popup_templates.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_ui_invite_test {

using Corvel::Account::Popup_UI_Invite;
namespace S = Corvel::Shared;

// Opens the invitation popup through a real window stack and reads back what it took from its
// parameters. The fixture registers the template between the base set-up and Start, and Open then
// adds the popup by the same id and runs one frame before a test looks at it. The test opens the
// popup twice, with full parameters and with none.
class PopupUIInviteTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-invite", "Popup_UI_Invite", &Corvel::UI::Templates::InvitePopup);
    Start();
  }
  Popup_UI_Invite* Open(const UIParams* params) {
    auto* popup = UIManager::Instance()->Add<Popup_UI_Invite>("g-invite", eUILayer::BASE, params);
    driver_.Tick();
    return popup;
  }
};

TEST_F(PopupUIInviteTest, TheCodeRewardsAndCountComeFromTheParametersOrStayEmpty) {
  S::ItemTypeValue gem;
  gem.type = S::REWARD_TYPE::GEM;
  gem.value = rt::Decimal(50);
  UIParams params;
  params.Set("InviteCode", rt::Box(std::string("FRIEND7")));
  params.Set("Reward", rt::Box(std::make_shared<const std::vector<S::ItemTypeValue>>(1, gem)));
  params.Set("MaxInviteCount", rt::Box(int32_t{12}));
  auto* popup = Open(&params);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->InviteCode(), "FRIEND7");
  ASSERT_EQ(popup->Rewards()->size(), 1u);
  EXPECT_EQ(popup->Rewards()->front().value, rt::Decimal(50));
  EXPECT_EQ(popup->MaxInviteCount(), 12);
  EXPECT_TRUE(popup->OnBackButton());
  // The close gets a second of frames to finish before the stack is asked whether it is empty.
  driver_.TickFor(1.0);
  EXPECT_TRUE(UIManager::Instance()->GetOpenedPopup().empty());

  // Opened bare: nothing to show, but nothing missing either.
  UIParams none;
  auto* bare = Open(&none);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->InviteCode(), "");
  // Without a reward parameter the list must still be a real, empty one, so that a reader can ask
  // for its size without a null test.
  ASSERT_NE(bare->Rewards(), nullptr);
  EXPECT_TRUE(bare->Rewards()->empty());
  EXPECT_EQ(bare->MaxInviteCount(), 0);
}

}  // namespace popup_ui_invite_test
