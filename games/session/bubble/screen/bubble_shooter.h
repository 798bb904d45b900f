// The launcher at the bottom of the board: the deck's current and next balls, the aim cone,
// the aim guide with its landing marker, and the shot of the current ball.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "games/rules/bubble/bubble_map.h"

namespace eng {
class Image;
class LayoutRect;
class SceneObject;
}  // namespace eng
namespace Corvel::UIKit {
class Custom_UI_Line_Renderer;
}
namespace Corvel {
class AnimatorController;
}

namespace Game::Bubble {

class Bubble;
class BubbleMap;

// The aim guide: a textured line through the path's contact points and a marker where the
// shot would land.
class BubbleCollisionPathLine : public eng::Cloneable<BubbleCollisionPathLine, eng::Behaviour> {
 public:
  BubbleCollisionPathLine() = default;

  void SetPath(int32_t color, const Corvel::GameLogic::Bubble::Data::BubbleCollisionPath& path,
               eng::Image* finishLineImage);
  void OnLineFinishLineTexture(int32_t color);
  const std::optional<Corvel::GameLogic::Bubble::Data::BubbleCollisionPath>& Path() const {
    return _path;
  }

  eng::ObjPtr<Corvel::UIKit::Custom_UI_Line_Renderer> _LineRendererCustom;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::optional<Corvel::GameLogic::Bubble::Data::BubbleCollisionPath> _path;
  eng::ObjPtr<eng::Image> _finishLineImage;
};

class BubbleShooter : public eng::Cloneable<BubbleShooter, eng::Behaviour> {
 public:
  using BubbleCollisionPath = Corvel::GameLogic::Bubble::Data::BubbleCollisionPath;

  BubbleShooter() = default;

  // A fresh aim guide from the settings' line template, first among the children.
  void Init();
  // The angle from the launch point to the point lies in the cone of shooterHeight degrees
  // above either side (both ends included).
  bool IsShoot(eng::Vector3 worldPoint) const;
  BubbleCollisionPath OnSimulation(eng::Vector3 worldPoint) const;
  // Shows the guide for the point, or hides it and returns false outside the cone.
  bool DrawLine(eng::Vector3 worldPoint);
  void SetDisable();
  void CreateBubble(std::shared_ptr<Corvel::GameLogic::Bubble::Data::BubbleData> data);
  // Fires the current ball at the cell; the next ball moves up and `next` becomes the next.
  static eng::task::Task<void> Shoot(
      eng::ObjPtr<BubbleShooter> self, eng::Vector3 aimZoneLocal, bool even,
      Corvel::GameLogic::Bubble::Data::Position cell,
      std::shared_ptr<Corvel::GameLogic::Bubble::Data::BubbleData> next,
      eng::task::CancellationToken token);
  void ShootSmoke();
  void SetNextBall(std::shared_ptr<Corvel::GameLogic::Bubble::Data::BubbleData> data);
  void SetChangeRefresh(bool refresh);
  void ChangeBall();

  Bubble* CurrentBubble() const { return _currentBubble.Get(); }
  Bubble* Nextbubble() const { return _NextBubble.Get(); }
  const eng::Vector3& PathWorldPos() const { return _pathWorldPos; }
  const std::optional<BubbleCollisionPath>& BubblePath() const { return _bubblePath; }
  void SetBubblePath(std::optional<BubbleCollisionPath> path) { _bubblePath = std::move(path); }
  bool IsReady() const { return _ballReady; }
  BubbleCollisionPathLine* PathLine() const { return _bubblePathLine.Get(); }
  // The board model the landing cells are found on; the game screen sets it.
  void SetBoardModel(std::shared_ptr<const Corvel::GameLogic::Bubble::Data::BubbleMap> model) {
    _model = std::move(model);
  }
  // The launch point's centre in world space.
  eng::Vector3 LaunchPoint() const;

  // Scene wiring, set by the template.
  eng::ObjPtr<eng::LayoutRect> _StartRoot;
  eng::ObjPtr<eng::LayoutRect> _currentRoot;
  eng::ObjPtr<eng::LayoutRect> _NextRoot;
  eng::ObjPtr<eng::LayoutRect> _smokeParent;
  eng::ObjPtr<eng::Image> _finishLineImage;
  eng::ObjPtr<BubbleMap> _board;
  // The deck's animations: animChange plays when the balls move up or are swapped.
  eng::ObjPtr<Corvel::AnimatorController> _AnimatorController;
  std::string animChange;
  std::string animSmall;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Hold(Bubble* bubble, eng::LayoutRect* root, float scale);
  void PlayChange();

  std::vector<eng::ObjPtr<Bubble>> _bubbles;
  eng::ObjPtr<Bubble> _currentBubble;
  eng::ObjPtr<Bubble> _NextBubble;
  eng::Vector3 _pathWorldPos;
  eng::ObjPtr<BubbleCollisionPathLine> _bubblePathLine;
  std::optional<BubbleCollisionPath> _bubblePath;
  std::shared_ptr<const Corvel::GameLogic::Bubble::Data::BubbleMap> _model;
  bool _ballReady = false;
};

}  // namespace Game::Bubble
