// The board view on a real scene: the board shown from the model, bubble sprites, the push
// of new rows, highlights, and the board's answer to a shot with pops and falls.
#include "games/session/bubble/screen/bubble_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_game_option.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "games/session/bubble/screen/tests/bubble_scene.h"
#include "games/session/bubble/screen/ui_bubble_score.h"

namespace {

using namespace bubble_scene;
using Game::Bubble::eBubbleOutLineType;
namespace Bb = Corvel::GameLogic::Bubble;

// Each test gets its own scene. The model stays in model_ after Show, so a test can build a shot
// from the same cells the board was filled from.
class BubbleMapTest : public ::testing::Test {
 protected:
  // Fills a new model and hands its grid to the board as a start event. It may be called twice in
  // one test: InitBubbleMap drops the bubbles shown before, so Show(2) followed by Show(1) leaves
  // 11 bubbles, not 32.
  void Show(int rows) {
    model_ = scene_.Model(rows);
    Bb::InitBubbleEvent start;
    start.bubbles = model_->Grid();
    scene_.map->InitBubbleMap(start);
  }
  size_t Shown() const { return scene_.map->Bubbles().size(); }
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (const auto& b : scene_.map->Bubbles()) names.push_back(b->GetSceneObject()->Name());
    return names;
  }

  BubbleScene scene_;
  std::shared_ptr<Data::BubbleMap> model_;
};

TEST_F(BubbleMapTest, TheBoardShowsEveryOccupiedCellAtItsPlace) {
  Show(2);
  // 11 in row 0, 10 in the offset row 1.
  ASSERT_EQ(Shown(), 21u);
  Bubble* corner = scene_.map->FindBubble({0, 0});
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->GetSceneObject()->Name(), "BUBBLE X_0_Y_0");
  // The zone's top-left corner is (-517, 800); the first centre one radius in from it.
  EXPECT_FLOAT_EQ(corner->GetTransform()->Position().x, -kHalfWidth + kRadius);
  EXPECT_FLOAT_EQ(corner->GetTransform()->Position().y, kTop - kRadius);
  EXPECT_EQ(corner->GetSceneObject()->Tag(), "Bubble");
  EXPECT_TRUE(corner->Collider()->Enabled());
  // The offset row's bubbles have x from 0 to 9, so cell 10 of row 1 is empty and the lookup must
  // answer null rather than a neighbour.
  EXPECT_EQ(scene_.map->FindBubble({10, 1}), nullptr);
  Show(1);
  EXPECT_EQ(Shown(), 11u) << "a new board replaces the old one";
}

// The scene names each sprite after the path it is registered under, so the name shows which path
// the bubble built from its colours. The pattern option adds a suffix for a single colour; a
// two-colour bubble shows the same sprite with the option on or off.
TEST_F(BubbleMapTest, BubblesShowTheSpriteOfTheirColoursAndThePatternOption) {
  auto option = Corvel::Manager_Game_Option::Instance()->GameOption();
  struct Row {
    std::vector<Data::eBubbleType> colors;
    bool pattern;
    std::string sprite;
  };
  for (const Row& row :
       std::vector<Row>{{{Data::eBubbleType::Red}, false, "bubble/sprites/Bubble_Red"},
                        {{Data::eBubbleType::Red}, true, "bubble/sprites/Bubble_Red_Pattern"},
                        {{Data::eBubbleType::Red, Data::eBubbleType::Blue},
                         false,
                         "bubble/sprites/Bubble_RedBlue"},
                        {{Data::eBubbleType::Red, Data::eBubbleType::Blue},
                         true,
                         "bubble/sprites/Bubble_RedBlue"}}) {
    SCOPED_TRACE(row.sprite);
    option->BUBBLE_PATTERN = row.pattern;
    auto data = BubbleScene::Ball(row.colors);
    data->pos = {4, 6};
    Bubble* bubble = scene_.map->CreateBubble(data);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->BubbleImage()->GetSprite(), nullptr);
    EXPECT_EQ(bubble->BubbleImage()->GetSprite()->Name(), row.sprite);
  }
  // The option object belongs to a singleton, so a value left at true would carry over into the
  // next test of the same process.
  option->BUBBLE_PATTERN = false;
}

TEST_F(BubbleMapTest, ThreePushedRowsSlideTheBoardInOneTweenThenAllNewBubblesAppear) {
  Show(2);
  Bubble* watched = scene_.map->FindBubble({3, 1});
  const float startY = watched->GetTransform()->LocalPosition().y;
  Bb::BubbleList pushed;
  // Rows are listed from the lowest up (2, 1, 0) with eleven bubbles each, 33 in all. Unlike
  // Model, this list leaves out no cell of row 1, and the final count expects a view for each
  // entry.
  for (int y = 2; y >= 0; --y) {
    for (int x = 0; x < 11; ++x) {
      auto b = BubbleScene::Ball({Data::eBubbleType::Yellow});
      b->pos = {x, y};
      pushed.push_back(b);
    }
  }
  auto push = BubbleMap::GenerateLine(eng::ObjPtr<BubbleMap>(scene_.map), pushed, {});
  // Three rows move the board by 3 * 94 * 0.84147096, about 237.3 units. The waits below fit a
  // slide of half a second: at 0.25 s it is half-way, within 5% of the drop (about 11.9 units),
  // and at 0.52 s it has ended.
  const float drop = 3.0f * 94.0f * 0.84147096f;
  scene_.driver.TickFor(0.25);
  EXPECT_NEAR(watched->GetTransform()->LocalPosition().y, startY - drop / 2.0f, drop * 0.05f);
  EXPECT_EQ(Shown(), 21u) << "the new rows wait for the slide";
  scene_.driver.TickFor(0.27);
  ASSERT_TRUE(push.IsCompleted());
  EXPECT_NEAR(watched->GetTransform()->LocalPosition().y, startY - drop, 1e-3f);
  EXPECT_EQ(Shown(), 21u + 33u);
}

// Cancelled half-way (the game left), the slide jumps to its end rather than leaving the board
// between rows; the new rows are not added.
TEST_F(BubbleMapTest, ACancelledPushEndsTheSlideAtItsEndAndAddsNoRows) {
  Show(2);
  Bubble* watched = scene_.map->FindBubble({3, 1});
  const float startY = watched->GetTransform()->LocalPosition().y;
  Bb::BubbleList pushed;
  for (int x = 0; x < 11; ++x) {
    auto b = BubbleScene::Ball({Data::eBubbleType::Yellow});
    b->pos = {x, 0};
    pushed.push_back(b);
  }
  eng::task::CancellationTokenSource cancel;
  auto push = BubbleMap::GenerateLine(eng::ObjPtr<BubbleMap>(scene_.map), pushed, cancel.Token());
  const float drop = 94.0f * 0.84147096f;
  scene_.driver.TickFor(0.2);
  // These two checks show that the slide is still under way: the task is pending and the bubble
  // has covered less than 90% of the one-row drop of about 79.1 units. Without them the jump
  // expected after the cancel could pass on a slide that had already finished.
  ASSERT_FALSE(push.IsCompleted());
  ASSERT_GT(watched->GetTransform()->LocalPosition().y, startY - drop * 0.9f);
  cancel.Cancel();
  // No tick comes between the cancel and this check, so the jump to the end has to happen inside
  // Cancel itself. The task may take a few more ticks to complete.
  EXPECT_NEAR(watched->GetTransform()->LocalPosition().y, startY - drop, 1e-3f);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return push.IsCompleted(); }, 10));
  EXPECT_FALSE(push.IsFaulted());
  EXPECT_EQ(Shown(), 21u);
}

TEST_F(BubbleMapTest, HighlightsFollowTheRowTheColourOrTheCell) {
  Show(3);
  // Names of the bubbles whose ring is active. The template creates the ring inactive, so whatever
  // is listed here was lit by SetBubbleOutline.
  auto lit = [&] {
    std::vector<std::string> names;
    for (const auto& b : scene_.map->Bubbles()) {
      if (b->OutLine()->ActiveSelf()) names.push_back(b->GetSceneObject()->Name());
    }
    return names;
  };
  scene_.map->SetBubbleOutline(eBubbleOutLineType::Line, 1, true);
  EXPECT_EQ(lit().size(), 10u);
  // A new highlight replaces the last one: the ten blue bubbles of row 1 go dark and 11 + 11 red
  // ones light up. If highlights added up, the count would be 32.
  scene_.map->SetBubbleOutline(eBubbleOutLineType::Color, Data::eBubbleType::Red, true);
  EXPECT_EQ(lit().size(), 22u) << "rows 0 and 2 are red";
  scene_.map->SetBubbleOutline(eBubbleOutLineType::Pos, Data::Position{2, 2}, true);
  EXPECT_EQ(lit(), std::vector<std::string>{"BUBBLE X_2_Y_2"});
  // Line takes a row number, as in the first call above. A Position does not match, so the call
  // must neither light a row nor clear the cell lit before.
  scene_.map->SetBubbleOutline(eBubbleOutLineType::Line, Data::Position{2, 2}, true);
  EXPECT_EQ(lit(), std::vector<std::string>{"BUBBLE X_2_Y_2"})
      << "a value of another type changes nothing";
  scene_.map->SetBubbleOutline(eBubbleOutLineType::Pos, Data::Position{2, 2}, false);
  EXPECT_TRUE(lit().empty());
}

// Builds the answer to a shot without running the rules: 10 points for each matched bubble and 100
// for each fallen one. The target is cell (5, 2), so the model needs at least three rows to have a
// bubble there.
std::shared_ptr<Bb::BubbleShootEvent> ShotOn(const Data::BubbleMap& model,
                                             std::vector<Data::Position> popped,
                                             std::vector<Data::Position> dropped) {
  auto e = std::make_shared<Bb::BubbleShootEvent>();
  e->targetBubble = model.At({5, 2});
  for (const auto& p : popped) {
    auto b = model.At(p);
    // An empty popped cell gets bare data with just a position, which gives a match that the board
    // has no view for. Dropped cells have no such fallback, so pass occupied ones.
    if (!b) {
      b = std::make_shared<Data::BubbleData>();
      b->pos = p;
    }
    e->matchBubbles.push_back({b, 10});
  }
  for (const auto& p : dropped) e->bubbleFloatings.push_back({model.At(p), 100});
  return e;
}

TEST_F(BubbleMapTest, PopsComeOneAfterAnotherSkippingGoneViewsAndIslandsFallTogether) {
  Show(3);
  // Red pops with a particle: the red row's first three; one popped cell shows nothing.
  auto e = ShotOn(*model_, {{5, 2}, {6, 8}, {6, 2}}, {{0, 0}, {1, 0}});
  // The test and the board share this list, and the board adds a task for each pop it shows. The
  // answer completes without waiting for these tasks, so the particles have to be awaited through
  // the list.
  auto pops = std::make_shared<std::vector<eng::task::Task<void>>>();
  auto answer = BubbleMap::AttachCompleteEvent(eng::ObjPtr<BubbleMap>(scene_.map), e, pops, {});
  // The counts to expect are 32 at the start, 31 after the pop at 100 ms and 30 after the pop at
  // 200 ms, then 28 in that same frame as both islands go. Cell (6, 8) lies below the three filled
  // rows, so it changes no count.
  EXPECT_EQ(Shown(), 32u);
  scene_.driver.TickFor(0.11);
  EXPECT_EQ(Shown(), 31u) << "the first pop after 100 ms";
  EXPECT_EQ(pops->size(), 1u);
  scene_.driver.TickFor(0.1);
  EXPECT_EQ(pops->size(), 2u) << "the missing view took no pause";
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_EQ(Shown(), 28u) << "both islands left the board in the same frame";
  EXPECT_EQ(scene_.map->FindBubble({0, 0}), nullptr);
  Bubble* popped = nullptr;
  // A popped bubble has left the board's list, but its object still exists with the picture
  // switched off, so the search goes over the scene instead of the board.
  for (Bubble* b : eng::FindObjectsByType<Bubble>(true)) {
    if (b->BubbleData() && b->BubbleData()->pos == Data::Position{5, 2} &&
        !b->BubbleImage()->GetSceneObject()->ActiveSelf())
      popped = b;
  }
  ASSERT_NE(popped, nullptr);
  EXPECT_FALSE(popped->Collider()->Enabled());
  EXPECT_FALSE(pops->front().IsCompleted()) << "the particle lives a second";
  // The pops came at about 0.1 s and 0.2 s, so the later particle ends at about 1.2 s; this wait
  // takes the clock to 1.31 s.
  scene_.driver.TickFor(1.1);
  EXPECT_TRUE(pops->front().IsCompleted());
  EXPECT_TRUE(pops->back().IsCompleted());
}

TEST_F(BubbleMapTest, DestroyingTheBoardDuringItsAnswerStopsItQuietly) {
  Show(3);
  auto e = ShotOn(*model_, {{5, 2}, {6, 2}, {7, 2}}, {{0, 0}});
  auto pops = std::make_shared<std::vector<eng::task::Task<void>>>();
  auto answer = BubbleMap::AttachCompleteEvent(eng::ObjPtr<BubbleMap>(scene_.map), e, pops, {});
  // This moment falls between the first pop at 100 ms and the second at 200 ms, so the board is
  // destroyed while its answer is waiting, with two pops and a fall still due.
  scene_.driver.TickFor(0.15);
  eng::DestroyImmediate(scene_.map->GetSceneObject());
  scene_.driver.TickFor(2.0);
  EXPECT_TRUE(answer.IsCompleted());
  EXPECT_EQ(eng::FindFirstObjectByType<BubbleMap>(), nullptr);
}

}  // namespace

namespace {

// The colour index is points / 10 - 1, so 100 gives 9 and 30 gives 2. An index outside the list
// falls back to white: 5 is below ten, 1200 gives 119, and 100 is one too far when there are nine
// colours. The larger font depends on the points alone, not on whether a colour was found.
TEST_F(BubbleMapTest, AFloatingScoreIsColouredPerTenPointsAndLargerFromAHundred) {
  Show(1);
  Bubble* over = scene_.map->FindBubble({3, 0});
  std::vector<eng::Color> tenColours;
  // Red differs from entry to entry, and green is 0.5 against 1 for white, so comparing these two
  // channels is enough to identify a colour.
  for (int i = 0; i < 10; ++i)
    tenColours.push_back(eng::Color(0.1f * static_cast<float>(i), 0.5f, 0.5f, 1.0f));
  struct Row {
    int32_t points;
    size_t colours;
    int colour;  // -1: white
    bool large;
    const char* text;
  };
  for (const Row& row : std::vector<Row>{{100, 10, 9, true, "100"},
                                         {100, 9, -1, true, "100"},
                                         {30, 10, 2, false, "30"},
                                         {5, 10, -1, false, "5"},
                                         {1200, 10, -1, true, "1,200"}}) {
    SCOPED_TRACE(row.points);
    eng::SceneObject* object = eng::SceneObject::Create("Score");
    auto* label = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
    auto* score = object->AddComponent<Game::Bubble::UIBubbleScore>();
    score->_textMeshProUGUI = eng::ObjPtr<eng::Label>(label);
    score->_BubbleColor.assign(tenColours.begin(),
                               tenColours.begin() + static_cast<long>(row.colours));
    score->BaseFontSize = 40.0f;
    score->MaxFontSize = 56.0f;
    score->ScorePlay(scene_.map->GetTransform(), over->GetTransform(), row.points);
    EXPECT_EQ(label->Text(), row.text);
    EXPECT_FLOAT_EQ(label->FontSize(), row.large ? 56.0f : 40.0f);
    const eng::Color expected =
        row.colour < 0 ? eng::Color::White() : tenColours[static_cast<size_t>(row.colour)];
    EXPECT_FLOAT_EQ(label->GetColor().r, expected.r);
    EXPECT_FLOAT_EQ(label->GetColor().g, expected.g);
    EXPECT_EQ(object->GetTransform()->Parent(), scene_.map->GetTransform());
    EXPECT_NEAR(object->GetTransform()->Position().x, over->GetTransform()->Position().x, 1e-3f);
    // No frame is ticked between the cases, so earlier labels are still children of the board and
    // the new one has to be placed after them.
    EXPECT_EQ(object->GetTransform()->SiblingIndex(), scene_.map->GetTransform()->ChildCount() - 1)
        << "drawn last";
  }
}

}  // namespace
