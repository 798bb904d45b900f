// The league banner: its object name per league, its end timer on real time with the removal
// it starts, a re-enabled card's timer, taps that open the league popup, a card marked for
// removal, the prize's colours and shown prize, fold moves, and the card destroyed from inside
// its removal.
#include <gtest/gtest.h>

#include "lobby/tests/league_banner_fixture.h"

namespace league_banner_test {

using namespace league_banner_fixture;

TEST_F(LeagueBannerTest, TheCardIsNamedAfterItsLeague) {
  card_->SetData(League(42, 100, clock_->now), recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "List_UI_Lobby_League_42");
  card_->GetSceneObject()->SetName("Renamed");
  card_->SetData(League(42, 100, clock_->now), recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "Renamed") << "the same league keeps the name";
  card_->SetData(League(7, 100, clock_->now), recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "List_UI_Lobby_League_7");
}

// Without controllers there is no clip: the remove delay alone.
TEST_F(LeagueBannerTest, WithoutControllersAnEndedLeagueIsRemovedAfterTheDelay) {
  card_->SetData(League(5, 10, clock_->now.AddSeconds(-20)), recorder_, 1);
  ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"}));
  Pass(3.0);
  ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5", "OnRemove 5"}));
  EXPECT_NEAR(recorder_->at[1] - recorder_->at[0], 1.0, 0.11);
}

TEST_F(LeagueBannerTest, TheEndTimerRemovesTheCardWhenTheLeagueEnds) {
  card_->SetData(League(5, 2, clock_->now), recorder_, 1);
  EXPECT_FLOAT_EQ(card_->WaitForRemoveTimeSec(), 2.0f);
  Pass(1.9);
  EXPECT_TRUE(recorder_->calls.empty());
  Pass(0.2);
  EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"}));
}

// Enabled again, the card counts the time left to the league's end, not the full duration.
TEST_F(LeagueBannerTest, AReEnabledCardCountsTheTimeLeftToTheLeaguesEnd) {
  card_->SetData(League(5, 10, clock_->now), recorder_, 1);
  card_->GetSceneObject()->SetActive(false);
  Pass(8.0);
  card_->GetSceneObject()->SetActive(true);
  Pass(2.1);
  EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"}))
      << "ten seconds after binding";

  recorder_->calls.clear();
  card_->SetData(League(6, 10, clock_->now), recorder_, 1);
  card_->GetSceneObject()->SetActive(false);
  Pass(12.0);
  card_->GetSceneObject()->SetActive(true);
  EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 6"}))
      << "past its end: at once";
}

TEST_F(LeagueBannerTest, ACardMarkedForRemovalRunsNoTimerAndIgnoresTaps) {
  card_->SetData(League(5, 1, clock_->now), recorder_, 1, true);
  EXPECT_FALSE(card_->IsEndTimerRunning());
  eng::PointerEventData tap;
  card_->OnPointerClick(tap);
  Pass(2.0);
  EXPECT_TRUE(recorder_->calls.empty());
}

TEST_F(LeagueBannerTest, ThePrizesTypeColoursTheCard) {
  eng::SceneObject* root = card_->GetSceneObject();
  GiveIcons();
  auto* prize = eng::SceneObject::Create("Prize", root)->AddComponent<GradientController>();
  prize->targetText = prize->GetSceneObject()->AddComponent<eng::Label>();
  card_->PrizeText = prize;
  card_->GameDescText = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
  card_->GamePlayerText = eng::SceneObject::Create("Players", root)->AddComponent<eng::Label>();
  card_->GamePlayerText->SetOutlineWidth(0.3f);
  struct Case {
    S::REWARD_TYPE type;
    bool cashIcon;
    eng::Color32 top, bottom, desc, players, outline;
  };
  const Case cases[] = {
      {S::REWARD_TYPE::CASH,
       true,
       {215, 246, 219, 255},
       {143, 225, 191, 255},
       {8, 66, 42, 255},
       {208, 255, 227, 255},
       {8, 66, 42, 255}},
      {S::REWARD_TYPE::REAL_CASH,
       true,
       {254, 242, 200, 255},
       {252, 207, 155, 255},
       {137, 100, 48, 255},
       {255, 251, 233, 255},
       {108, 79, 38, 255}},
      {S::REWARD_TYPE::GEM,
       false,
       {254, 242, 200, 255},
       {252, 207, 155, 255},
       {137, 100, 48, 255},
       {255, 251, 233, 255},
       {108, 79, 38, 255}},
  };
  int id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.type));
    auto league = League(id++, 100, clock_->now);
    league->PrizePool = S::ItemTypeValue(c.type, rt::Decimal(5));
    card_->SetData(league, recorder_, 1);
    EXPECT_EQ(card_->_iconRozedImage->GetSprite(),
              c.cashIcon ? card_->_iconRozedCash : card_->_iconRozedGem);
    const auto& gradient = prize->targetText->ColorGradient();
    EXPECT_EQ(eng::Color32(gradient.topLeft), c.top);
    EXPECT_EQ(eng::Color32(gradient.bottomRight), c.bottom);
    EXPECT_EQ(eng::Color32(card_->GameDescText->GetColor()), c.desc);
    EXPECT_EQ(eng::Color32(card_->GamePlayerText->GetColor()), c.players);
    EXPECT_EQ(eng::Color32(card_->GamePlayerText->OutlineColor()), c.outline);
    EXPECT_FLOAT_EQ(card_->GamePlayerText->OutlineWidth(), 0.3f)
        << "the outline keeps its thickness";
  }
}

// A spin-and-go league shows the type of its up-to reward, not of its prize pool.
TEST_F(LeagueBannerTest, ASpinAndGoLeagueShowsItsUpToRewardsType) {
  GiveIcons();
  auto record = rt::New<S::League>();
  record->Id = 9;
  record->RemainSec = 100;
  record->Category = S::LEAGUE_CATEGORY::SPIN_N_GO;
  record->Info_Spin_And_Go = rt::New<S::Info_Spin_And_Go>();
  record->Info_Spin_And_Go->upToReward =
      rt::New<S::ItemTypeValue>(S::REWARD_TYPE::CASH, rt::Decimal(50));
  auto league = Corvel::Data::LeagueInfo::Create(record, clock_->now);
  league->PrizePool = S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(5));
  card_->SetData(league, recorder_, 1);
  EXPECT_EQ(card_->_iconRozedImage->GetSprite(), card_->_iconRozedCash);
  EXPECT_EQ(L::LeagueList::GetShownPrize(league.get()), record->Info_Spin_And_Go->upToReward.get());
  record->Category = S::LEAGUE_CATEGORY::BASIC;
  EXPECT_EQ(L::LeagueList::GetShownPrize(league.get()), &league->PrizePool)
      << "any other league shows its pool";
  EXPECT_EQ(L::LeagueList::GetShownPrize(nullptr), nullptr);
}

// A listener that destroys the card when its removal starts stops the removal there.
TEST_F(LeagueBannerTest, AListenerDestroyingTheCardFromInsideItsRemovalStopsIt) {
  for (int bindings = 0; bindings < 2; ++bindings) {
    SCOPED_TRACE(bindings);
    recorder_->calls.clear();
    auto* card = eng::SceneObject::Create("Card2")->AddComponent<L::List_UI_Lobby_League>();
    eng::SceneObject* object = card->GetSceneObject();
    recorder_->onStartRemove = [object, this] {
      recorder_->onStartRemove = nullptr;
      eng::DestroyImmediate(object);
    };
    if (bindings == 0) {
      card->SetData(League(9, 10, clock_->now.AddSeconds(-20)), recorder_, 1);
    } else {
      card->SetData(League(9, 1, clock_->now), recorder_, 1);
    }
    Pass(3.0);
    EXPECT_EQ(recorder_->calls.front(), "OnStartRemove 9");
  }
}

// The fold layout's moves scale the card: to its folded or unfolded scale over the move when
// the curve has keys, at once without; an unfold from rest starts at the folded scale; a
// cancelled move stays where it is and a release jumps to the end and forgets the league.
TEST_F(LeagueBannerTest, FoldMovesScaleTheCardAlongItsCurves) {
  card_->_foldScale = 0.8f;
  card_->_unfoldScale = 1.0f;
  const auto scale = [&] { return card_->GetSceneObject()->GetTransform()->LocalScale().x; };
  struct Case {
    const char* name;
    bool fold;
    bool curve;
    float start;  // the scale before the move
    float first;  // the scale when the move starts
    float end;
  };
  const Case cases[] = {{"a fold along its curve", true, true, 1.0f, 1.0f, 0.8f},
                        {"a fold without a curve", true, false, 1.0f, 0.8f, 0.8f},
                        {"an unfold from rest starts folded", false, true, 1.0f, 0.8f, 1.0f},
                        {"an unfold without a curve", false, false, 0.8f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    card_->_foldScaleCurve =
        c.curve ? eng::AnimationCurve::Linear(0, 0, 1, 1) : eng::AnimationCurve();
    card_->_unfoldScaleCurve = card_->_foldScaleCurve;
    card_->GetSceneObject()->GetTransform()->SetLocalScale(eng::Vector3(c.start, c.start, c.start));
    card_->OnCreate();
    card_->OnStartMove(c.fold, 0.5f);
    EXPECT_FALSE(card_->FoldMoveComplete());
    EXPECT_FLOAT_EQ(scale(), c.first);
    Pass(0.25);
    if (c.curve) {
      EXPECT_GT(std::abs(scale() - c.end), 0.02f) << "still on its way";
      EXPECT_LT(std::abs(scale() - c.end), std::abs(c.first - c.end));
    }
    Pass(0.4);
    EXPECT_FLOAT_EQ(scale(), c.end);
    card_->OnCompleteMove();
    EXPECT_TRUE(card_->FoldMoveComplete());
  }

  // Cancelled halfway, the scale holds; released halfway, it jumps to the end.
  card_->_foldScaleCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
  card_->SetData(League(5, 100, clock_->now), recorder_, 1);
  for (const bool release : {false, true}) {
    SCOPED_TRACE(release ? "released" : "cancelled");
    card_->GetSceneObject()->GetTransform()->SetLocalScale(eng::Vector3(1, 1, 1));
    card_->OnStartMove(true, 1.0f);
    Pass(0.5);
    const float halfway = scale();
    ASSERT_GT(halfway, 0.8f);
    ASSERT_LT(halfway, 1.0f);
    if (release) {
      card_->OnRelease();
    } else {
      card_->OnCancelMove();
    }
    Pass(0.6);
    EXPECT_FLOAT_EQ(scale(), release ? 0.8f : halfway);
  }
  EXPECT_EQ(card_->League(), nullptr) << "the released card forgets its league";
}

}  // namespace league_banner_test
