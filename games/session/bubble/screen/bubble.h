// One bubble on the board or in the shooter's deck: its picture (the part that flies,
// wobbles and scales), its collider for the aim casts, its highlight ring and the model
// bubble it shows. It tags its object "Bubble" so the casts tell it from the walls.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "games/rules/bubble/bubble_map.h"

namespace eng {
class CircleCollider2D;
class Image;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Game::Bubble {

class Bubble : public eng::Cloneable<Bubble, eng::Behaviour> {
 public:
  static constexpr int MAX_REFLECT_SOUND = 8;
  static constexpr const char* Tag = "Bubble";

  Bubble() = default;

  // Looks the sprite up from the data's colours, hides the ring, enables the collider and
  // stops a fall.
  void SetBall(std::shared_ptr<Corvel::GameLogic::Bubble::Data::BubbleData> data);
  void RefreshBall();
  void SetEnableOutline(bool enable);
  void SetEnableCollider(bool enable);
  const std::shared_ptr<Corvel::GameLogic::Bubble::Data::BubbleData>& BubbleData() const {
    return _bubbleData;
  }

  // The flight of a shot: the object is placed in its cell at once and its picture flies
  // from the shooter along the fresh path of the aim (zone-local) to it. Cancelling stops it.
  static eng::task::Task<void> Shoot(eng::ObjPtr<Bubble> self, eng::Vector3 aimZoneLocal, bool even,
                                     Corvel::GameLogic::Bubble::Data::Position cell,
                                     eng::task::CancellationToken token);
  // The pop: collider off, picture hidden, then the colour's particle for its life time;
  // the bubble goes back to the pool.
  static eng::task::Task<void> BubblePop(
      eng::ObjPtr<Bubble> self, std::vector<Corvel::GameLogic::Bubble::Data::eBubbleType> colors);
  // Starts the fall off the board; the frame update moves it until it is below -2000.
  void BubbleFloating();
  bool IsFloating() const { return _isFloating; }

  eng::Image* BubbleImage() const { return _bubbleImage.Get(); }
  eng::CircleCollider2D* Collider() const { return _Collider2D.Get(); }
  eng::SceneObject* OutLine() const { return _OutLine.Get(); }
  eng::LayoutRect* RectTransform() const;

  // Scene wiring, set by the template.
  eng::ObjPtr<eng::Image> _bubbleImage;
  eng::ObjPtr<eng::CircleCollider2D> _Collider2D;
  eng::ObjPtr<eng::SceneObject> _OutLine;

  float XSpeed = 0.0f;
  float YJumpGravityPow = 100.0f;
  float Gravity = 20.0f;

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<Corvel::GameLogic::Bubble::Data::BubbleData> _bubbleData;
  eng::ObjPtr<eng::SceneObject> _floatingParticle;
  bool _isFloating = false;
};

}  // namespace Game::Bubble
