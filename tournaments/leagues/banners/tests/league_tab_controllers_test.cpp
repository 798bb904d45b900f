// The league tab's cards drawn by the league list's controllers: leaving the tab pauses the
// controllers of every shown card.
#include <gtest/gtest.h>

#include "lobby/tests/league_tab_fixture.h"
#include "tournaments/leagues/banners/league_banner_controllers.h"

namespace league_tab_controllers_test {

using namespace league_tab_fixture;

// Leaving the tab reaches every card of every category: each card's controllers pause, so a
// lock's clip holds on its paused state; a tab that stays selected leaves them running.
TEST_F(LeagueTabTest, LeavingTheTabPausesTheControllersOfEveryShownCard) {
  Corvel::UI::LeagueList::RegisterLeagueBannerControllers();
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2),
               LeagueRecord(6, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  std::vector<eng::ObjPtr<Corvel::Holder_Animation_Clip>> clips;
  for (LeagueGroup group : {LeagueGroup::Free, LeagueGroup::Versus}) {
    L::Category_UI_Lobby_League* category = list_->FindCategory(group);
    ASSERT_NE(category, nullptr);
    ASSERT_FALSE(category->LeagueContainer().empty());
    for (const auto& [id, banner] : category->LeagueContainer()) {
      ASSERT_NE(banner->Controllers(), nullptr);
      auto* owner = banner->GetSceneObject()
                        ->GetComponent<Corvel::UI::LeagueList::League_Banner_Controllers>();
      eng::SceneObject* clip = eng::SceneObject::Create("LockClip", banner->GetSceneObject());
      clip->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(
          testing_support::LoopingStates("Lock", {"Idle", "Paused"}));
      auto* holder = clip->AddComponent<Corvel::Holder_Animation_Clip>();
      holder->ClipPairContainer.push_back({"Paused", "Paused"});
      owner->m_Lock.AnimationHolder = holder;
      clips.emplace_back(holder);
    }
  }
  ASSERT_EQ(clips.size(), 4u);
  const auto states = [&] {
    std::vector<std::string> names;
    for (const auto& holder : clips)
      names.push_back(holder->CachedAnimator()->GetCurrentAnimatorStateInfo(0).name);
    return names;
  };
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  Frames(0.2);
  EXPECT_EQ(states(), std::vector<std::string>(4, "Idle"));
  tab_->OnReleased();
  Frames(0.2);
  EXPECT_EQ(states(), std::vector<std::string>(4, "Paused"));
}

}  // namespace league_tab_controllers_test
