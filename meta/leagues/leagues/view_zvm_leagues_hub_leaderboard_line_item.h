// One row of the leagues hub's ranked list: rank, avatar, name and league points, and after a
// league game the rank-change arrow and a badge with the points of that game. The human's
// row is taller and carries the edit-avatar control.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "meta/leagues/leagues/participant_zvm_leagues.h"

namespace eng {
class Animation;
class AnimationClip;
class Button;
class Image;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace KVX::Animations {
class KVXAnchoredPositionTweener;
}

namespace ZVM::Leagues {

class Definition_ZVM_Leagues_Tier;
class View_ZVM_Leagues_Hub_Avatar;

class View_ZVM_Leagues_Hub_Leaderboard_Line_Item
    : public eng::Cloneable<View_ZVM_Leagues_Hub_Leaderboard_Line_Item> {
 public:
  static constexpr float POINTS_BADGE_BASE_ALPHA = 1.0f;
  static constexpr float POINTS_RECEIVED_LABEL_BASE_ALPHA = 1.0f;
  static constexpr float MOVEMENT_ICON_BASE_ALPHA = 0.6f;

  // Shows the participant: rank "{0}.", points "N0", name, avatar, the tier's points badge
  // sprite (hidden until the game's points are shown); the human's row shows its edit
  // control and its rank-change arrow.
  void Populate(const Definition_ZVM_Leagues_Tier* tierDefinition,
                const Data_ZVM_Leagues_Participant& participant);
  void ResetAlphas();
  // Up when promoting or ranked higher than before, down when lower, hidden when the same.
  void UpdateMovementIcon();
  // The badge with the last game's points ("+#;-#;0") for the human always, for a bot only
  // when they are not 0.
  void UpdatePointsReceivedLabel();
  void UpdatePlayerPointsNumberLabel(int32_t points);
  void SetNickname(const std::string& nickname);
  void SetPointsBadgeAnimationClip();
  void SetPointsBadgeActive(bool value);
  void SetMovementIconActive(bool value);
  void SetPointsBadgeAlpha(float f);
  void SetPointsReceivedLabelAlpha(float f);
  // The arrow's alpha is 0.6 times f.
  void SetMovementIconAlpha(float f);
  // A tween of the row's anchored y, not started.
  std::shared_ptr<KVX::Animations::KVXAnchoredPositionTweener> GetParticipantRankTransitionTweener(
      float argYPrevPos, float argYNewPos, float argDuration, float argDelay,
      KVX::KVXITweener::TweenEasing argEasingStyle);
  void SetItemViewPosition(float y);
  float GetHeight() const;
  int32_t GetRank() const { return tierRank; }
  int32_t GetPreviousRank() const { return previousTierRank; }
  bool HasPromoted() const { return currentParticipant.isPromoting; }
  eng::LayoutRect* GetPointsReceivedLabelRect() const { return pointsReceivedLabelRect.Get(); }
  eng::Image* GetPointsBadgeImage() const { return pointsReceivedBadgeImage.Get(); }
  eng::Animation* GetPointsBadgeAnimation() const { return pointsBadgeAnimationComponent.Get(); }
  // Whether the challenger passed this row in its last game.
  bool ParticipantOutRanked(const View_ZVM_Leagues_Hub_Leaderboard_Line_Item& challenger) const;
  void HandleEditClicked();
  void SetAllButtonsInteractable(bool value);
  static std::string FormatPointsReceived(int32_t points);

  eng::ObjPtr<eng::LayoutRect> rectTransform;
  eng::ObjPtr<eng::Label> rankNumberLabel;
  eng::ObjPtr<View_ZVM_Leagues_Hub_Avatar> avatarView;
  eng::ObjPtr<eng::Label> avatarName;
  eng::ObjPtr<eng::Button> editButton;
  eng::ObjPtr<eng::SceneObject> editContainer;
  eng::ObjPtr<eng::Image> pointsReceivedBadgeImage;
  eng::ObjPtr<eng::Label> pointsReceivedLabel;
  eng::ObjPtr<eng::LayoutRect> pointsReceivedLabelRect;
  eng::ObjPtr<eng::Image> movementIcon;
  std::shared_ptr<eng::Sprite> movementUpSprite;
  std::shared_ptr<eng::Sprite> movementDownSprite;
  eng::ObjPtr<eng::Label> pointsNumberLabel;
  Data_ZVM_Leagues_Participant currentParticipant;
  int32_t tierRank = 0;
  int32_t previousTierRank = 0;
  eng::ObjPtr<eng::Animation> pointsBadgeAnimationComponent;
  std::shared_ptr<eng::AnimationClip> pointsBadgeLandAnimation;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowMovement(bool up, bool down);
};

}  // namespace ZVM::Leagues
