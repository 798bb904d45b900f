/*
 * Aims the shooter, draws the aim guide and launches bubbles from a deck, _bubbles, whose first
 * entry is the current bubble and whose second is the next one. Init builds the guide and empties
 * the deck; CreateBubble then fills it. DrawLine checks the angle, simulates the path from the
 * launch point and passes it to the guide, which draws the line and sets the landing marker. Shoot
 * takes the front bubble out, refills the deck and then waits for the flight. _ballReady is
 * lowered when the current bubble changes and raised once the change animation ends.
 */
#include "games/session/bubble/screen/bubble_shooter.h"

#include <cmath>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/core/manager_game_object_pool.h"
#include "games/session/bubble/screen/bubble.h"
#include "games/session/bubble/screen/bubble_map.h"
#include "games/session/bubble/screen/bubble_simulator.h"
#include "games/session/common/game_settings.h"
#include "ui/kit/animator_controller.h"
#include "ui/kit/custom_ui_line_renderer.h"

namespace Game::Bubble {

namespace Data = Corvel::GameLogic::Bubble::Data;
using Pool = Util::ObjectPool::Manager_Game_Object_Pool;
using Settings = Corvel::Game::BubbleGameSetting;

namespace bubble_shooter_detail {

constexpr float kDegrees = 57.29578f;
// World units cut from the end of the drawn line, against the flight: a last contact at (1, 4)
// reached going straight up is drawn to (1, 3.8). The landing marker is not affected.
constexpr float kGuideShortening = 0.2f;

// A vector of almost no length gives zero instead of a division by zero; Landing then returns the
// contact point itself.
eng::Vector2 Unit(eng::Vector2 v) {
  return v.Magnitude() > 0.00001f ? v / v.Magnitude() : eng::Vector2::Zero();
}

eng::Vector3 CentreOf(const eng::LayoutRect* rect) {
  const auto corners = rect->WorldCorners();
  eng::Vector3 sum;
  for (const eng::Vector3& c : corners) sum = sum + c;
  return sum * 0.25f;
}

// The landing estimate of a path: the centre of the moving bubble when it touches.
eng::Vector2 Landing(const Data::BubbleCollisionPath& path, float radiusWorld) {
  // Steps back from the contact point by one radius: contact (3, 5), direction (0, 2) and radius
  // 0.5 give (3, 4.5). The path must not be empty, as its last entry is read.
  const Data::BubbleCollisionData& last = *path.paths.back();
  return last.collisionWorldPoint - Unit(last.collisionDir) * radiusWorld;
}

float RadiusWorld(const BubbleMap* board) {
  const float r = Settings::InstanceOrDefaults()->bubbleRadius;
  // The setting is in board units: 50 on a board scaled by 0.01 gives 0.5. Only x is read, which
  // is the full length as long as the board is not rotated.
  return board ? board->GetTransform()->TransformVector(eng::Vector3(r, 0.0f, 0.0f)).x : r;
}

eng::task::Task<void> ReleaseSmoke(eng::ObjPtr<BubbleShooter> owner,
                                   eng::ObjPtr<eng::Transform> smoke) {
  // The wait takes no token, so the smoke stays its two seconds even when the shot is cancelled.
  co_await eng::task::DelayMs(2000);
  if (owner && smoke) Pool::Instance()->Release(smoke.Get());
}

int32_t FirstColor(const Bubble* bubble) {
  if (!bubble || !bubble->BubbleData() || bubble->BubbleData()->bubbleTypes.empty()) return 0;
  return static_cast<int32_t>(bubble->BubbleData()->bubbleTypes.front());
}

}  // namespace bubble_shooter_detail

// The aim guide.

void BubbleCollisionPathLine::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_LineRendererCustom);
  remap.Remap(_finishLineImage);
}

void BubbleCollisionPathLine::SetPath(int32_t color, const Data::BubbleCollisionPath& path,
                                      eng::Image* finishLineImage) {
  _path = path;
  _finishLineImage = eng::ObjPtr<eng::Image>(finishLineImage);
  // Reads _path and _finishLineImage, so both are stored first.
  OnLineFinishLineTexture(color);
  if (path.paths.empty()) return;
  std::vector<eng::Vector2> points;
  for (size_t i = 0; i < path.paths.size(); ++i) {
    eng::Vector2 world = path.paths[i]->collisionWorldPoint;
    if (i + 1 == path.paths.size() && i > 0) {
      world = world - bubble_shooter_detail::Unit(path.paths[i]->collisionDir) *
                          bubble_shooter_detail::kGuideShortening;
    }
    const eng::Vector3 local =
        GetTransform()->InverseTransformPoint(eng::Vector3(world.x, world.y, 0.0f));
    points.push_back({local.x, local.y});
  }
  if (auto* renderer = _LineRendererCustom.Get()) {
    renderer->SetPoint(points, Settings::InstanceOrDefaults()->GetLineTexture(color), 1.0f);
  }
}

void BubbleCollisionPathLine::OnLineFinishLineTexture(int32_t color) {
  if (!_path || _path->paths.empty() || !_finishLineImage) return;
  eng::Image* marker = _finishLineImage.Get();
  marker->SetSprite(Settings::InstanceOrDefaults()->GetLineFinishLineSprite(color));
  marker->GetSceneObject()->SetActive(true);
  const Data::BubbleCollisionData& last = *_path->paths.back();
  const eng::Vector2 at = bubble_shooter_detail::Landing(
      *_path, bubble_shooter_detail::RadiusWorld(eng::FindFirstObjectByType<BubbleMap>()));
  eng::Transform* t = marker->GetTransform();
  t->SetPosition(eng::Vector3(at.x, at.y, 0.0f));
  const eng::Vector2 u = bubble_shooter_detail::Unit(last.collisionDir);
  // Turns the marker's x axis along the flight: direction (0, 1) gives 90 degrees.
  t->SetRotation(eng::Quaternion::Euler(
      eng::Vector3(0.0f, 0.0f, std::atan2(u.y, u.x) * bubble_shooter_detail::kDegrees)));
  // World z 0 need not be local z 0 under a parent at another depth, so the marker is flattened
  // onto its parent's plane.
  eng::Vector3 local = t->LocalPosition();
  local.z = 0.0f;
  t->SetLocalPosition(local);
}

// The launcher.

void BubbleShooter::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_StartRoot);
  remap.Remap(_currentRoot);
  remap.Remap(_NextRoot);
  remap.Remap(_smokeParent);
  remap.Remap(_finishLineImage);
  remap.Remap(_board);
  remap.Remap(_bubblePathLine);
  remap.Remap(_AnimatorController);
}

eng::Vector3 BubbleShooter::LaunchPoint() const {
  return _StartRoot ? bubble_shooter_detail::CentreOf(_StartRoot.Get())
                    : GetTransform()->Position();
}

void BubbleShooter::Init() {
  if (_bubblePathLine) eng::DestroyImmediate(_bubblePathLine->GetSceneObject());
  _bubblePathLine = {};
  if (auto prefab = Settings::InstanceOrDefaults()->GetLineRenderPrefab()) {
    if (eng::SceneObject* guide = eng::Instantiate(*prefab, GetSceneObject())) {
      guide->GetTransform()->SetAsFirstSibling();
      _bubblePathLine =
          eng::ObjPtr<BubbleCollisionPathLine>(guide->GetComponent<BubbleCollisionPathLine>());
    }
  }
  // The current and next bubbles are entries of this list, so releasing it covers both.
  for (const auto& bubble : _bubbles) {
    if (bubble) Pool::Instance()->Release(bubble.Get());
  }
  _bubbles.clear();
  // CreateBubble fills only empty handles; left set, these would keep the new deck from being
  // seated.
  _currentBubble = {};
  _NextBubble = {};
  _bubblePath.reset();
}

// Accepts a point when its angle from the shooter lies between the margin and 180 minus the
// margin, both included. shooterHeight serves as degrees here: 10 accepts 10 to 170, and straight
// up is 90.
bool BubbleShooter::IsShoot(eng::Vector3 worldPoint) const {
  const eng::Vector3 s =
      _StartRoot ? _StartRoot->GetTransform()->Position() : GetTransform()->Position();
  const float angle =
      std::atan2(worldPoint.y - s.y, worldPoint.x - s.x) * bubble_shooter_detail::kDegrees;
  const float margin = Settings::InstanceOrDefaults()->shooterHeight;
  return margin <= angle && angle <= 180.0f - margin;
}

Data::BubbleCollisionPath BubbleShooter::OnSimulation(eng::Vector3 worldPoint) const {
  const eng::Vector3 o = LaunchPoint();
  auto settings = Settings::InstanceOrDefaults();
  const BubbleMap* board = _board ? _board.Get() : eng::FindFirstObjectByType<BubbleMap>();
  if (!board) return {};
  return Client::BubbleSimulator::OnSimulation({o.x, o.y}, settings->SimulatorRadius,
                                               {worldPoint.x - o.x, worldPoint.y - o.y}, *board,
                                               _model.get(), settings->bubbleRadius);
}

// A refused angle hides the guide but keeps the last _bubblePath and _pathWorldPos. True means
// that the angle was accepted, even if the simulation gave an empty path.
bool BubbleShooter::DrawLine(eng::Vector3 worldPoint) {
  if (!IsShoot(worldPoint)) {
    SetDisable();
    return false;
  }
  _bubblePath = OnSimulation(worldPoint);
  if (auto* line = _bubblePathLine.Get()) {
    line->SetPath(bubble_shooter_detail::FirstColor(_currentBubble.Get()), *_bubblePath,
                  _finishLineImage.Get());
    line->GetSceneObject()->SetActive(true);
  }
  if (_finishLineImage) _finishLineImage->GetSceneObject()->SetActive(true);
  _pathWorldPos = worldPoint;
  return true;
}

void BubbleShooter::SetDisable() {
  if (_bubblePathLine) _bubblePathLine->GetSceneObject()->SetActive(false);
  if (_finishLineImage) _finishLineImage->GetSceneObject()->SetActive(false);
}

void BubbleShooter::Hold(Bubble* bubble, eng::LayoutRect* root, float scale) {
  if (!bubble) return;
  eng::Transform* t = bubble->GetTransform();
  if (root) t->SetParent(root->GetTransform(), false);
  t->SetLocalPosition({});
  t->SetLocalScale(eng::Vector3(scale, scale, scale));
  if (auto* rect = bubble->RectTransform()) rect->SetAnchoredPosition({});
}

void BubbleShooter::PlayChange() {
  // Without an animation there is no callback, so the deck is made ready at once; otherwise
  // _ballReady would stay false.
  if (!_AnimatorController || animChange.empty()) {
    _ballReady = true;
    return;
  }
  eng::ObjPtr<BubbleShooter> self(this);
  _AnimatorController->Play(animChange, [self] {
    if (self) self->_ballReady = true;
  });
}

void BubbleShooter::CreateBubble(std::shared_ptr<Data::BubbleData> data) {
  auto settings = Settings::InstanceOrDefaults();
  Bubble* bubble = Pool::Instance()->Get<Bubble>(settings->BubblePrefab);
  if (!bubble) return;
  bubble->SetBall(std::move(data));
  // SetBall enables the collider, so it is switched off afterwards; a bubble in the deck must not
  // be hit by the aim casts.
  bubble->SetEnableCollider(false);
  _bubbles.push_back(eng::ObjPtr<Bubble>(bubble));
  // An empty current handle means a new deck or one just fired from. With B left and C appended, B
  // becomes current and C next; with one bubble alone the next place stays empty.
  if (!_currentBubble && !_bubbles.empty()) {
    _currentBubble = _bubbles[0];
    Hold(_currentBubble.Get(), _currentRoot.Get(), 1.0f);
    _NextBubble = {};
    // Has to come before PlayChange, which may set it to true at once.
    _ballReady = false;
    PlayChange();
  }
  if (!_NextBubble && _bubbles.size() >= 2) {
    _NextBubble = _bubbles[1];
    const float scale = settings->NextBallScale.empty() ? 0.8f : settings->NextBallScale[0];
    Hold(_NextBubble.Get(), _NextRoot.Get(), scale);
  }
}

eng::task::Task<void> BubbleShooter::Shoot(eng::ObjPtr<BubbleShooter> self,
                                           eng::Vector3 aimZoneLocal, bool even,
                                           Data::Position cell,
                                           std::shared_ptr<Data::BubbleData> next,
                                           eng::task::CancellationToken token) {
  if (!self || self->_bubbles.empty()) co_return;
  self->ShootSmoke();
  // The front bubble leaves the list before CreateBubble, which seats _bubbles[0] as the current
  // one. The handles are cleared so that both places are filled anew.
  eng::ObjPtr<Bubble> fired = self->_bubbles.front();
  self->_bubbles.erase(self->_bubbles.begin());
  self->_currentBubble = {};
  self->_NextBubble = {};
  self->CreateBubble(std::move(next));
  if (!fired) co_return;
  // The deck has been refilled by now, so the player sees the following bubble while this one
  // flies.
  co_await Bubble::Shoot(fired, aimZoneLocal, even, cell, token);
}

void BubbleShooter::ShootSmoke() {
  auto* smoke =
      Pool::Instance()->Get<eng::Transform>(Settings::InstanceOrDefaults()->BubbleShootSmokePrefab);
  if (!smoke) return;
  if (_smokeParent) smoke->SetParent(_smokeParent->GetTransform(), false);
  smoke->SetLocalPosition({});
  eng::task::Forget(bubble_shooter_detail::ReleaseSmoke(eng::ObjPtr<BubbleShooter>(this),
                                                        eng::ObjPtr<eng::Transform>(smoke)));
}

void BubbleShooter::SetNextBall(std::shared_ptr<Data::BubbleData> data) {
  if (!_NextBubble || !data) return;
  _NextBubble->SetBall(std::move(data));
  _NextBubble->SetEnableCollider(false);
}

void BubbleShooter::SetChangeRefresh(bool refresh) {
  if (!refresh) return;
  if (_currentBubble) _currentBubble->RefreshBall();
  if (_NextBubble) _NextBubble->RefreshBall();
}

void BubbleShooter::ChangeBall() {
  if (_bubbles.size() < 2) return;
  // Both handles are set again from the swapped list, keeping index 0 current and index 1 next.
  // Hold moves the bubbles at once, while _ballReady waits for the animation.
  std::swap(_bubbles[0], _bubbles[1]);
  _currentBubble = _bubbles[0];
  _NextBubble = _bubbles[1];
  auto settings = Settings::InstanceOrDefaults();
  Hold(_currentBubble.Get(), _currentRoot.Get(), 1.0f);
  Hold(_NextBubble.Get(), _NextRoot.Get(),
       settings->NextBallScale.empty() ? 0.8f : settings->NextBallScale[0]);
  _ballReady = false;
  PlayChange();
}

}  // namespace Game::Bubble
