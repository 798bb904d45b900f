// The shooter on a real scene: the aim cone, the collision path against the walls and
// bubbles, the aim guide and its marker, the deck, and the flight of a shot.
#include "games/session/bubble/screen/bubble_shooter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/forget.h"
#include "games/session/bubble/screen/bubble_simulator.h"
#include "games/session/bubble/screen/tests/bubble_scene.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/sound_limits.h"

namespace {

using namespace bubble_scene;
using Game::Bubble::Client::BubbleSimulator;

// Aims the shooter at known angles on the scene's real walls and checks the path, guide, marker
// and deck against worked geometry. DrawLine is the hinge: it computes the path that BubblePath
// then returns, and the flight tests pass that path's parity and cell on to Shoot. The fixture
// sets an empty board model and deals two balls before each test, so every aim has a colour and a
// board to land on. Frames are ticked only by the two flight tests; everything else is read
// straight after the call.
constexpr double kPi = 3.14159265358979323846;

// Turns an angle into a world point as seen from the shooter, with 0 degrees along +x and 90
// straight up. At 60 degrees and distance 300 the point is (150, -440.2), since 300 * sin 60 =
// 259.8 is added to -700.
eng::Vector3 AimAt(double degrees, double distance = 300.0) {
  const double r = degrees * kPi / 180.0;
  return eng::Vector3(static_cast<float>(std::cos(r) * distance),
                      static_cast<float>(kShooterY + std::sin(r) * distance), 0.0f);
}

// Both components are checked without aborting, so a miss in x still reports y. The default
// tolerance is a hundredth of a world unit.
void ExpectNear(eng::Vector2 actual, eng::Vector2 expected, float tolerance = 1e-2f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class BubbleShooterTest : public ::testing::Test {
 protected:
  // The order of the two CreateBubble calls matters: the first ball becomes the current one and
  // the second the next, which the colour checks of later tests rely on.
  void SetUp() override {
    model_ = scene_.Model(0);
    scene_.shooter->SetBoardModel(model_);
    scene_.shooter->CreateBubble(BubbleScene::Ball({Data::eBubbleType::Red}));
    scene_.shooter->CreateBubble(BubbleScene::Ball({Data::eBubbleType::Blue}));
  }
  const std::vector<Corvel::UIKit::Custom_UI_Line_Renderer*> Renderers() const {
    return eng::FindObjectsByType<Corvel::UIKit::Custom_UI_Line_Renderer>();
  }
  // Gives null while the shooter has no path line, so a test draws first and then reads the
  // segments.
  const eng::UILineRenderer* Guide() const {
    auto* line = scene_.shooter->PathLine();
    return line ? line->_LineRendererCustom->Line() : nullptr;
  }

  // Declared before the model, so it is built first and destroyed last.
  BubbleScene scene_;
  std::shared_ptr<Data::BubbleMap> model_;
};

TEST_F(BubbleShooterTest, TheAimConeIncludesItsEdgesAndHidesTheGuideOutside) {
  struct Row {
    double degrees;
    bool allowed;
  };
  // Allowed and refused angles alternate, so each row has to flip the guide and marker from the
  // state the previous row left. Both limits, 10 and 170 degrees, belong to the cone, while a
  // hundredth of a degree beyond is refused; -45 aims below the shooter.
  for (const Row& row : std::vector<Row>{{10.0, true},
                                         {9.99, false},
                                         {170.0, true},
                                         {170.01, false},
                                         {90.0, true},
                                         {-45.0, false}}) {
    SCOPED_TRACE(row.degrees);
    EXPECT_EQ(scene_.shooter->IsShoot(AimAt(row.degrees)), row.allowed);
    // DrawLine has to agree with the plain IsShoot query, and a refused aim must also switch off
    // what an earlier aim had shown.
    EXPECT_EQ(scene_.shooter->DrawLine(AimAt(row.degrees)), row.allowed);
    EXPECT_EQ(scene_.shooter->PathLine()->GetSceneObject()->ActiveSelf(), row.allowed);
    EXPECT_EQ(scene_.marker->GetSceneObject()->ActiveSelf(), row.allowed);
  }
}

TEST_F(BubbleShooterTest, EachSideWallAddsABounceToThePathAndAPointToTheGuide) {
  struct Row {
    double degrees;
    size_t entries;
    std::vector<const void*> hits;  // the colliders the entries after the start touched
  };
  // The counts follow from the slopes. At 60 degrees the shot rises 517 * tan 60 = 895.5 before
  // the right wall, meeting it at y = 195.5; crossing to the left wall would need 1791 more, so
  // the top wall comes first: start, right, top. At 35 degrees a half width rises 362 and a full
  // one 724, giving walls at y = -338 and 386 and then the top.
  const std::vector<Row> rows = {
      {90.0, 2, {scene_.top}},
      {60.0, 3, {scene_.right, scene_.top}},
      {120.0, 3, {scene_.left, scene_.top}},
      {35.0, 4, {scene_.right, scene_.left, scene_.top}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.degrees);
    ASSERT_TRUE(scene_.shooter->DrawLine(AimAt(row.degrees)));
    const auto& path = *scene_.shooter->BubblePath();
    // Fatal on a mismatch, because the code below indexes the entries by position.
    ASSERT_EQ(path.paths.size(), row.entries);
    ExpectNear(path.paths[0]->collisionWorldPoint, {0.0f, kShooterY});
    for (size_t i = 1; i < path.paths.size(); ++i) {
      const auto& entry = *path.paths[i];
      // Between the start and the last entry there are just side wall bounces; the last entry is
      // where the path stops.
      const bool wall = i + 1 < path.paths.size();
      // Side walls at x = ±517, the top wall at y = 800.
      if (wall) {
        // The absolute value lets one check serve both walls, whose x and inward normal differ in
        // sign.
        EXPECT_NEAR(std::fabs(entry.collisionWorldPoint.x), kHalfWidth, 1e-2f);
        EXPECT_NEAR(std::fabs(entry.collisionNormal.x), 1.0f, 1e-4f);
        // The reflection mirrors the x of the travel direction.
        EXPECT_NEAR(entry.collisionRefect.x, -entry.collisionDir.x, 1e-4f);
        EXPECT_NEAR(entry.collisionRefect.y, entry.collisionDir.y, 1e-4f);
      } else {
        EXPECT_NEAR(entry.collisionWorldPoint.y, kTop, 1e-2f);
      }
      // Local points count from the zone's top-left corner at (-517, 800), with y running down
      // into negatives. A hit at (517, 195.5) becomes (1034, -604.5). The min keeps a top wall
      // contact that rounds to just above 800 at zero.
      ExpectNear(entry.collisionLocalPoint, {entry.collisionWorldPoint.x + kHalfWidth,
                                             std::min(0.0f, entry.collisionWorldPoint.y - kTop)});
    }
    ASSERT_NE(Guide(), nullptr);
    // Segments join neighbouring entries, so a path of 3 entries is drawn with 2 segments.
    EXPECT_EQ(Guide()->Segments().size() + 1, row.entries) << "one point per entry";
    EXPECT_EQ(Guide()->Segments().front().texture, scene_.redLine) << "the current ball is red";
  }
}

TEST_F(BubbleShooterTest, TheGuideStopsShortOfTheContactAndTheMarkerOneRadiusShort) {
  ASSERT_TRUE(scene_.shooter->DrawLine(AimAt(60.0)));
  const auto& path = *scene_.shooter->BubblePath();
  const auto& last = *path.paths.back();
  // The direction of the last leg, after the bounce off the right wall: about (-0.5, 0.866). With
  // the top wall hit near (168, 800), the marker one radius of 47 back along it lands near (191.5,
  // 759.3).
  const eng::Vector2 u = last.collisionDir.Normalized();
  // The guide hangs under the shooter at (0, -700).
  const eng::Vector2 guideEnd = Guide()->Segments().back().to + eng::Vector2(0.0f, kShooterY);
  ExpectNear(guideEnd, last.collisionWorldPoint - u * 0.2f);
  const eng::Vector3 markerAt = scene_.marker->GetTransform()->Position();
  ExpectNear({markerAt.x, markerAt.y}, last.collisionWorldPoint - u * kRadius);
  EXPECT_EQ(scene_.marker->GetSprite(), scene_.redFinish);
  const float turned = scene_.marker->GetTransform()->EulerAngles().z;
  // 57.29578 turns radians into degrees. The last leg points at 120 degrees, well inside 0 to 180,
  // so the comparison does not depend on how the engine wraps negative angles.
  EXPECT_NEAR(turned, std::atan2(u.y, u.x) * 57.29578f, 1e-2f);
  // The guide's bounce point is the contact itself.
  ExpectNear(Guide()->Segments().front().to + eng::Vector2(0.0f, kShooterY),
             path.paths[1]->collisionWorldPoint);
}

TEST_F(BubbleShooterTest, ACastThatHitsNothingEndsWithAnEmptyEntry) {
  // Destroyed immediately rather than at the end of a frame, as no frame runs before the next
  // cast. Straight up, the shot then meets no side wall either.
  eng::DestroyImmediate(scene_.top->GetSceneObject());
  ASSERT_TRUE(scene_.shooter->DrawLine(AimAt(90.0)));
  const auto& path = *scene_.shooter->BubblePath();
  // The miss still appends an entry, so a reader of the last entry finds one after the start, with
  // a zero point and a zero direction.
  ASSERT_EQ(path.paths.size(), 2u);
  ExpectNear(path.paths[1]->collisionWorldPoint, {0.0f, 0.0f});
  ExpectNear(path.paths[1]->collisionDir, {0.0f, 0.0f});
  // The landing estimate is that entry's point: the zone's centre.
  EXPECT_EQ(path.result,
            model_->GetXY(BubbleSimulator::ConvertLocalSpace(*scene_.map, eng::Vector3(0, 0, 0))));
}

TEST_F(BubbleShooterTest, APathBetweenTwoWallsWithNothingToStopItStillEnds) {
  // Straight across: the cast bounces between the side walls for ever unless the path stops.
  const auto path = BubbleSimulator::OnSimulation({0.0f, 0.0f}, 0.1f, {1.0f, 0.0f}, *scene_.map,
                                                  model_.get(), kRadius);
  // Calls the simulator directly because DrawLine refuses a level aim, 0 degrees being outside the
  // cone. The horizontal travel never gains height, so the bounce limit is what ends the path: 1
  // start + 64 bounces = 65 entries.
  ASSERT_EQ(path.paths.size(), 65u) << "the start and 64 bounces";
  EXPECT_NEAR(std::fabs(path.paths.back()->collisionWorldPoint.x), kHalfWidth, 1e-2f);
}

TEST_F(BubbleShooterTest, AShotAtTheBoardLandsInAnEmptyCellBesideTheBubbleItHits) {
  auto model = scene_.Model(3);
  // The shooter's model and the board's views must come from the same grid: the path looks up
  // cells in one and hits colliders of the other, and the neighbour check below matches a view's
  // data with the model's own.
  scene_.shooter->SetBoardModel(model);
  Corvel::GameLogic::Bubble::InitBubbleEvent start;
  start.bubbles = model->Grid();
  scene_.map->InitBubbleMap(start);
  // At 75 and 105 degrees even the full rise of 1500 moves the shot 402 sideways, short of the
  // wall at 517, so these and 90 go straight to the board. At 50 degrees it bounces first, near y
  // = -84.
  for (double degrees : {90.0, 75.0, 105.0, 50.0}) {
    SCOPED_TRACE(degrees);
    ASSERT_TRUE(scene_.shooter->DrawLine(AimAt(degrees)));
    const auto& path = *scene_.shooter->BubblePath();
    Bubble* hit = nullptr;
    Data::BubbleCollisionData probe;
    // The last leg is cast again to learn which bubble stopped it, as the test needs the bubble
    // itself. It starts from the entry before the last: the shooter for a direct shot, the wall
    // contact after a bounce.
    const auto& before = *path.paths[path.paths.size() - 2];
    // After a bounce the new cast starts 0.1 off the wall along its normal, so that it does not
    // begin in contact with the wall it is leaving.
    const eng::Vector2 from = path.paths.size() > 2
                                  ? before.collisionWorldPoint + before.collisionNormal * 0.1f
                                  : before.collisionWorldPoint;
    const eng::Vector2 dir =
        path.paths.size() > 2 ? before.collisionRefect : path.paths.back()->collisionDir;
    // RayCast answers false when a bubble stops the cast and hands that bubble back through the
    // last argument.
    EXPECT_FALSE(BubbleSimulator::RayCast(from, 0.1f, dir, probe, &hit))
        << "stopped by a bubble, not a wall";
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetSceneObject()->Tag(), "Bubble");
    EXPECT_EQ(model->At(path.result), nullptr) << "the landing cell is free";
    const auto neighbours = model->GetNeighbors(*hit->BubbleData());
    // The landing cell is empty and has no data of its own, so a stand-alone record with its
    // position and row parity is enough to ask for the cells around it.
    Data::BubbleData landing;
    landing.pos = path.result;
    landing.even = path.even;
    const auto around = model->GetNeighbors(landing);
    EXPECT_NE(std::find(around.begin(), around.end(), hit->BubbleData()), around.end())
        << "next to the hit bubble";
    // Rows are staggered, so a wrong parity would shift the bubble sideways from its cell even
    // with the right X and Y.
    EXPECT_EQ(path.even, model->RowParity(path.result.Y));
    const eng::Vector3 expected = scene_.map->GetLocalPosition(path.even, path.result);
    EXPECT_FLOAT_EQ(path.resultPosition.x, expected.x);
    EXPECT_FLOAT_EQ(path.resultPosition.y, expected.y);
  }
}

TEST_F(BubbleShooterTest, TheDeckHoldsTheCurrentBallFullSizeAndTheNextSmallerAndSwaps) {
  Bubble* red = scene_.shooter->CurrentBubble();
  Bubble* blue = scene_.shooter->Nextbubble();
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(red->BubbleData()->bubbleTypes.front(), Data::eBubbleType::Red);
  EXPECT_EQ(red->GetTransform()->Parent(), scene_.shooter->_currentRoot->GetTransform());
  EXPECT_EQ(blue->GetTransform()->Parent(), scene_.shooter->_NextRoot->GetTransform());
  EXPECT_FLOAT_EQ(red->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(blue->GetTransform()->LocalScale().x, 0.8f);
  EXPECT_FALSE(red->Collider()->Enabled()) << "deck balls are not cast against";
  EXPECT_EQ(red->BubbleImage()->GetSprite(), scene_.sprites[0]);
  EXPECT_TRUE(scene_.shooter->IsReady()) << "without a deck animation the balls are ready at once";

  // The swap exchanges the two balls themselves: each keeps its identity and takes the parent and
  // scale of its new place.
  scene_.shooter->ChangeBall();
  EXPECT_EQ(scene_.shooter->CurrentBubble(), blue);
  EXPECT_EQ(scene_.shooter->Nextbubble(), red);
  EXPECT_EQ(blue->GetTransform()->Parent(), scene_.shooter->_currentRoot->GetTransform());
  EXPECT_FLOAT_EQ(blue->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(red->GetTransform()->LocalScale().y, 0.8f);
  // The guide is drawn again after the swap, and its texture is read from this new drawing.
  EXPECT_TRUE(scene_.shooter->DrawLine(AimAt(60.0)));
  EXPECT_EQ(Guide()->Segments().front().texture, scene_.blueLine)
      << "the guide takes the current ball's colour";
}

TEST_F(BubbleShooterTest, AShotFliesAlongItsPathBouncingOnceAndSettlesInItsCell) {
  auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
  sounds.AddSound("S_BUBBLE_BUBBLESHOT");
  sounds.AddSound("S_BUBBLE_REFLECT_1");
  sound_limits::Allow();
  // The sound manager is shared by the whole process, so its log may already hold requests. The
  // count marks where this shot's own begin.
  const size_t heard = sounds.Requests().size();
  ASSERT_TRUE(scene_.shooter->DrawLine(AimAt(60.0)));
  // Copied, unlike in the aim tests, so the expectations after Shoot keep the path as it was
  // aimed.
  const auto path = *scene_.shooter->BubblePath();
  Bubble* fired = scene_.shooter->CurrentBubble();
  Bubble* next = scene_.shooter->Nextbubble();
  // The aim point in the zone's local space, as the game screen records it.
  const eng::Vector3 aim = scene_.map->BubbleZone()->GetTransform()->InverseTransformPoint(
      scene_.shooter->PathWorldPos());
  // The empty last argument is a token that never cancels; the test of a cancelled shot passes a
  // real one here.
  auto flight =
      BubbleShooter::Shoot(eng::ObjPtr<BubbleShooter>(scene_.shooter), aim, path.even, path.result,
                           BubbleScene::Ball({Data::eBubbleType::Yellow}), {});
  // The next ball moved up at once, the new one is the next.
  EXPECT_EQ(scene_.shooter->CurrentBubble(), next);
  ASSERT_NE(scene_.shooter->Nextbubble(), nullptr);
  EXPECT_EQ(scene_.shooter->Nextbubble()->BubbleData()->bubbleTypes.front(),
            Data::eBubbleType::Yellow);
  // The bubble sits in its cell; its picture starts at the launcher.
  const eng::Vector3 cell = scene_.map->GetLocalPosition(path.even, path.result);
  // The name carries the cell, so a bubble landing at X 4, Y 0 is called "BUBBLE X_4_Y_0".
  EXPECT_EQ(fired->GetSceneObject()->Name(),
            "BUBBLE X_" + std::to_string(path.result.X) + "_Y_" + std::to_string(path.result.Y));
  EXPECT_FLOAT_EQ(fired->GetTransform()->LocalPosition().y, cell.y);
  // The root and the picture part at launch: the root already has its cell's place while the image
  // is offset back to the shooter. A shot cast at the board meanwhile would meet the collider at
  // the cell, not at the picture.
  EXPECT_NEAR(fired->BubbleImage()->GetTransform()->Position().y, kShooterY, 1e-2f);
  EXPECT_TRUE(fired->Collider()->Enabled());
  // The limit of 36,000 ticks turns a flight that never ends into a failure instead of a hang.
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return flight.IsCompleted(); }, 60 * 600));
  scene_.driver.TickFor(0.3);
  // A zero local offset means the picture has caught up with the root, which has been in the cell
  // since launch.
  EXPECT_NEAR(fired->BubbleImage()->GetTransform()->LocalPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(fired->BubbleImage()->GetTransform()->LocalPosition().y, 0.0f, 1e-3f);
  std::vector<std::string> played(sounds.Requests().begin() + static_cast<long>(heard),
                                  sounds.Requests().end());
  // The whole tail is compared in order: one launch, then one reflection for the single right wall
  // bounce of a 60 degree shot.
  EXPECT_EQ(played,
            (std::vector<std::string>{"play S_BUBBLE_BUBBLESHOT", "play S_BUBBLE_REFLECT_1"}));
}

// A shot cancelled in flight (the game left) puts the picture at the end of its path, beside its
// cell, rather than leaving it where it was flying.
TEST_F(BubbleShooterTest, ACancelledShotEndsItsFlightAtTheEndOfItsPath) {
  ASSERT_TRUE(scene_.shooter->DrawLine(AimAt(60.0)));
  const auto path = *scene_.shooter->BubblePath();
  Bubble* fired = scene_.shooter->CurrentBubble();
  const eng::Vector3 aim = scene_.map->BubbleZone()->GetTransform()->InverseTransformPoint(
      scene_.shooter->PathWorldPos());
  // Declared before the flight, so the source outlives the task that holds its token.
  eng::task::CancellationTokenSource cancel;
  auto flight =
      BubbleShooter::Shoot(eng::ObjPtr<BubbleShooter>(scene_.shooter), aim, path.even, path.result,
                           BubbleScene::Ball({Data::eBubbleType::Yellow}), cancel.Token());
  eng::Transform* picture = fired->BubbleImage()->GetTransform();
  // In world units: the path ends one radius short of the point where it hits.
  const float radius =
      fired->GetTransform()
          ->TransformVector(eng::Vector3(
              Corvel::Game::BubbleGameSetting::InstanceOrDefaults()->bubbleRadius, 0, 0))
          .x;
  ASSERT_FALSE(path.paths.empty());
  const eng::Vector2 hit = path.paths.back()->collisionWorldPoint;
  // Measured anew on every call, as the picture moves between the checks.
  auto fromHit = [&] {
    return eng::Vector2::Distance({picture->Position().x, picture->Position().y}, hit);
  };
  // Cancelling before the picture has left the launcher would not test a shot in flight, so frames
  // run until it has moved more than one unit in height.
  ASSERT_TRUE(scene_.driver.TickUntil(
      [&] { return std::abs(picture->Position().y - kShooterY) > 1.0f; }, 600));
  ASSERT_FALSE(flight.IsCompleted());
  // With a radius of 47 this asks for more than 188 units to go, so the later distance of one
  // radius can only come from the cancel.
  ASSERT_GT(fromHit(), 4.0f * radius) << "still far from where it lands";
  cancel.Cancel();
  // No frame runs between the cancel and this check: the picture is moved within Cancel itself.
  // The task may take a few more ticks to complete, and does so without a fault.
  EXPECT_NEAR(fromHit(), radius, 1e-2f * radius);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return flight.IsCompleted(); }, 10));
  EXPECT_FALSE(flight.IsFaulted());
}

}  // namespace
