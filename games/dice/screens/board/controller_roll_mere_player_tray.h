// The strip that shows one player's five dice: the player's tray at the bottom of the board,
// whose dice are tapped to hold or release them, and the opponent's, hidden except while the
// opponent's roll is shown. A tray owns no game state: it reads the hand, held flags, faces and
// game type from the dice match driver, paints them through its die views, hands die presses
// back to the driver and builds the timed sequences the board plays (the roll, the release of
// every die, the opponent tray's reveal and the scoring tumble into the score card).
//
// Setters of the controller go to every layout's elements view; queries and tween builders use
// the view shown now. The tweens hold what they move by handle, so a tray or die destroyed
// while one runs is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_handedness.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "games/dice/model/face_yacht_die.h"
#include "games/dice/model/hand_roll_mere.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/screens/board/anchors_roll_mere_handed.h"
#include "games/dice/screens/board/view_roll_mere_die.h"

namespace eng {
class Button;
class Transform;
}  // namespace eng

namespace Rollmere {

class Move_Roll_Mere_Game;

// One dice set of a tray template: the game types and physical side count it serves, and its
// die views in die order.
struct Collection_Die_View {
  std::vector<GameType> supportedGameTypes;
  int32_t numSides = 6;
  std::vector<eng::ObjPtr<View_Roll_Mere_Die>> diceViews;

  bool Serves(GameType type, int32_t sides) const;
};

class Elements_Roll_Mere_Player_Tray
    : public eng::Cloneable<Elements_Roll_Mere_Player_Tray, KVX::KVXMultiLayoutElementBase> {
 public:
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

  // The cached set while it still serves the game type and side count, else the first one
  // that does (cached, also when none does; logged then).
  Collection_Die_View* GetCurrentCollection_Die_View();

  // The game type's face definitions go to the chosen set's die views; only that set's die
  // views are on.
  void SetGameType(GameType gameType, int32_t numPhysicalSides);
  void SetPlayerIndex(int32_t index) { assignedPlayerIndex = index; }
  void SetDieFaces(const std::vector<Face_Yacht_Die>& faces, bool useImages);
  // Die i turned to the side of the hand's die i and repainted; logged and kept without a hand.
  void RefreshDiceValues(const Hand_Roll_Mere* hand);
  eng::Button* GetButtonForDiceIndex(int32_t index);
  eng::Transform* GetTransformOfDiceSuperContainer(int32_t index);
  // The wild dice in die order take the collapsed values in turn (a red one-value face), until
  // the values run out.
  void PaintCollapsedWildFaces(const Hand_Roll_Mere& hand,
                               const std::vector<DieSymbolEnum>& collapsedWildValues, bool animate);
  void SetTrayVisible(bool visible);
  // The showing-position marker at (0, offset) with the tray body's size; the body to it.
  void SetTrayVerticalOffset(float offset);
  // The marker's anchored position with z 0, or the origin without a marker.
  eng::Vector3 GetShowingPosition() const;
  void UpdateDiceVisualState();
  void RefreshDiceVisualState();
  void ScaleDiceToUI();
  // Every set's die i calls the driver's die press with i and this tray's player.
  void SetDiceButtonsOnClick();
  void HandleDiceHoldStateChanged(int32_t index, bool held);
  void ShowHintOnDie(int32_t index, bool hintToHold);
  void SetDiceVisible(bool visible);
  void SetDiceInteractable(bool interactable);
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

  // Tweens (not started).
  Tween GetOpponentRevealTween(bool shorten);
  Tween GetRollTween(const Hand_Roll_Mere& hand, bool shorten, bool isPlayerDice, bool isFirstMove);
  Tween GetDiceUnholdAllTween();
  Tween GetTumbleTween(const Move_Roll_Mere_Game& move, eng::Transform* scoreSlot, bool isBottom,
                       const std::string& diceHitParticleTemplate);

  std::shared_ptr<const Parameters_Roll_Mere_Animations> Parameters() const;

  eng::ObjPtr<eng::LayoutRect> trayContainerRectTransform;
  eng::ObjPtr<eng::SceneObject> trayContainer;
  std::vector<Collection_Die_View> allDiceViews;
  eng::ObjPtr<eng::LayoutRect> showingPositionRectTransform;
  int32_t assignedPlayerIndex = -1;
  GameType currentGameType = GameType::Standard;
  int32_t currentNumPhysicalSides = 6;
  Anchors_Roll_Mere_Handed handedAnchors;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Index into allDiceViews of the cached set, -1 for none.
  int32_t currentCollection_ = -1;
  bool currentCollectionCached_ = false;
};

class Controller_Roll_Mere_Player_Tray
    : public eng::Cloneable<Controller_Roll_Mere_Player_Tray,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Player_Tray>> {
 public:
  using Tween = Elements_Roll_Mere_Player_Tray::Tween;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void HandleLayoutChanged(KVX::KVXLayout layout) override;
  // Landscape phone layouts only.
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

  void RefreshGameType();
  void RefreshDiceFaces();
  void RefreshDiceValues();
  // A game in progress and the human has a free roll or rolls left (both trays).
  void RefreshDiceInteractable();
  void RefreshDice();
  void RefreshTrayVerticalOffset();
  void SetDelTrayVerticalOffset(std::function<float()> getOffset) {
    GetTrayVerticalOffset = std::move(getOffset);
  }

  void SetTrayVisible(bool visible);
  void SetTrayVisibleForOpponent(bool visible);
  void SetDiceVisible(bool visible);
  void SetDiceFaces(const std::vector<Face_Yacht_Die>& faces, bool useImages);
  void SetDiceValues(const Hand_Roll_Mere* hand);
  void HintDie(int32_t index, bool hintToHold);
  void PaintCollapsedWildFaces(const Hand_Roll_Mere& hand,
                               const std::vector<DieSymbolEnum>& collapsedWildValues, bool animate);
  void ScaleCurrentDiceToUI();
  void HandleDiceHoldStateChanged(int32_t index, bool held);
  eng::Button* GetButtonForDieIndex(int32_t index);
  eng::Transform* GetTransformOfDice(int32_t index);

  // The reveal shows the tray and its dice when it starts and hides the tray again (offset
  // refreshed) when it completes.
  Tween GetOpponentRevealTween(bool shorten);
  Tween GetRollTween(const Hand_Roll_Mere& hand, bool shorten, bool isPlayerDice, bool isFirstMove);
  Tween GetDiceUnholdAllTween();
  Tween GetTumbleTween(const Move_Roll_Mere_Game& move, eng::Transform* scoreSlot, bool isBottom,
                       const std::string& diceHitParticleTemplate);

  // 0 on the player's tray template, 1 on the opponent's.
  int32_t assignedPlayerIndex = -1;
  std::function<float()> GetTrayVerticalOffset;

 private:
  const Model_Roll_Mere_Game* TrayModel() const;
};

}  // namespace Rollmere
