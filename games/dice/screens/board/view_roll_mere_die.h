// One die on a dice tray: a button with container, dimmer, hold and hint images, and in front
// a small 3D model whose sides show die faces as sprites or text. The face list may be longer
// than the model's side count: the sides then show a window of consecutive faces starting at
// firstVisibleSideIndex, moved (and the sides repainted) when a face outside it must show.
// The view builds the roll, tumble and scale-down animations of its die; the tweens hold the
// parts they move by handle, so a die destroyed while one runs is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/vector3.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/model/face_yacht_die.h"

namespace KVX {
class KVXTweenerBase;
class KVXTweenSequencer;
}  // namespace KVX

namespace Rollmere {

struct Side_Roll_Mere_Die {
  // Euler angles (degrees) that turn the model so this side faces the viewer.
  eng::Vector3 showRotation;
  eng::ObjPtr<eng::MeshRenderer> meshRenderer;
  eng::ObjPtr<eng::TextMesh> sideText;
  eng::ObjPtr<eng::SpriteRenderer> sideImage;

  void SetMeshMaterial(const std::shared_ptr<eng::Material>& material);
  void SetSideImage(const std::shared_ptr<eng::Sprite>& sprite, const eng::Color& colour,
                    const std::shared_ptr<eng::Material>& material);
  void SetSideText(const std::string& text, const eng::Color& colour);
  // The image shows exactly with useImage, the text exactly without.
  void SetUseImage(bool useImage);
};

class Die_Roll_Mere : public eng::Cloneable<Die_Roll_Mere> {
 public:
  std::vector<Side_Roll_Mere_Die> sides;
  eng::ObjPtr<eng::MeshFilter> meshFilter;
  float scaleFactor = 1.0f;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

enum class DieState : int32_t { Rolling = 0, Held = 1 };

class View_Roll_Mere_Die : public eng::Cloneable<View_Roll_Mere_Die> {
 public:
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

  View_Roll_Mere_Die();
  // A copy has its own transition sequence.
  View_Roll_Mere_Die(const View_Roll_Mere_Die& other);

  void SetFaces(std::vector<Face_Yacht_Die> argDieFaces, bool argUseImages);
  void SetFaceDefinitions(std::shared_ptr<const Definitions_Roll_Mere_Face> definitions) {
    faceDefinitions = std::move(definitions);
  }
  eng::Button* GetButton() const { return button.Get(); }
  // Every click listener removed, then this one added.
  void SetButtonOnClick(std::function<void()> action);

  // Window and rotation.
  int32_t SideCount() const { return die ? static_cast<int32_t>(die->sides.size()) : 0; }
  bool IsSideVisible(int32_t index) const;
  // -1 when the face is outside the window, else the model side that shows it.
  int32_t GetRotationIndexForSide(int32_t index) const;
  void SetDieToRotationIndex(int32_t index);
  // Moves the window to the face when it is outside, repaints, and turns the face to the
  // viewer; nothing for -1.
  void SetDieToSide(int32_t argSideIndex);
  void RepaintSides();
  void PaintVisibleSide(const Face_Yacht_Die& face);
  // A wild face collapsing to its value: the facing side fades out from the red suit's colour,
  // takes the face's picture, and fades back in, over the wild fade duration (started here).
  void AnimatePaintingVisibleSide(const Face_Yacht_Die& face);

  // Visual state.
  std::optional<State_Player_Die_Visual> GetVisualStateForDieState(DieState state) const;
  void SetDieVisualState(DieState state);
  void SetDieVisualState(const State_Player_Die_Visual& visual);
  void SetDieVisible(bool visible);
  void SetDieInteractable(bool interactable);
  void HandleDiceStateChanged(bool argIsHeld);
  // The running transition cancelled; a sequence to the end state (not started).
  Tween AnimateStateTransition(DieState argEndState, bool argIsForcedUnheld);
  void CancelStateTransition();
  // The model as large as the container image allows, times the model's scale factor.
  void ScaleDieToUI();

  // Hints through the board's hint pulses.
  void ShowHint(bool argIsHintToHold);
  void HideHint();

  // Animations (not started).
  Tween GetRollTween(int32_t argSideIndex, bool argShorten, bool argIsPlayerDice,
                     bool argIsFirstMove);
  Tween GetTumbleTween(int32_t argScoredDiceSideIndex, eng::Vector3 argStartPosition,
                       const eng::Vector3& argTargetPosition,
                       const eng::Vector3& argAdjustedTumbleAxis);
  Tween GetScaleDownTween(int32_t argScoredDiceSideIndex, const eng::Vector3& argAdjustedTumbleAxis,
                          bool isPlayer, eng::SceneObject* parent);
  void CopyVisualsIntoDummyDie(Die_Roll_Mere* argDummyDie) const;

  std::shared_ptr<const Parameters_Roll_Mere_Animations> Parameters() const;
  // The duration the last roll tween was built with.
  float lastRollDuration() const { return lastRollDuration_; }

  std::shared_ptr<const Definitions_Roll_Mere_Face> faceDefinitions;
  eng::ObjPtr<eng::Button> button;
  eng::ObjPtr<eng::Image> diceContainerImage;
  eng::ObjPtr<eng::Image> diceDimmerImage;
  eng::ObjPtr<eng::Image> holdHighlightImage;
  eng::ObjPtr<eng::Image> hintHighlightImage;
  eng::ObjPtr<eng::SceneObject> playerDieContainer;
  eng::ObjPtr<eng::SceneObject> _playerDieSuperContainer;
  eng::SceneObject* playerDieSuperContainer() const { return _playerDieSuperContainer.Get(); }
  eng::ObjPtr<Die_Roll_Mere> die;
  std::shared_ptr<KVX::KVXTweenSequencer> dieStateTransitionSequence;
  std::vector<Face_Yacht_Die> dieFaces;
  bool useImages = true;
  int32_t firstVisibleSideIndex = 0;
  int32_t showingRotationIndex = 0;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  // The dummy die of the tumble and scale-down animations, hidden, at the die's place with
  // the side turned to the viewer; none without a template.
  eng::SceneObject* MakeDummy(int32_t rotationIndex, eng::SceneObject* parent,
                              bool copyVisualsFirst);
  void MoveWindowTo(int32_t index);

  float lastRollDuration_ = 0.0f;
};

}  // namespace Rollmere
