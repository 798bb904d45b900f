/*
 * Fills and updates one row of the leagues leaderboard. Populate takes a copy of the participant
 * and puts the row in its resting state, with the points badge hidden. The movement and
 * points-received updates then read that copy, so they show the values of the last Populate and
 * not later changes to the live record. The remaining methods give an animating owner the row's
 * alphas, position, height and rank tweener. Each widget is optional: a step whose widget is not
 * set is skipped.
 */
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_line_item.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/number_format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"

namespace ZVM::Leagues {

// The format has a section each for positive, negative and zero: 12 gives "+12", -3 gives "-3" and
// 0 gives "0" without a sign.
std::string View_ZVM_Leagues_Hub_Leaderboard_Line_Item::FormatPointsReceived(int32_t points) {
  return rt::ToString(static_cast<int>(points), "+#;-#;0", rt::Culture::Current());
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::Populate(
    const Definition_ZVM_Leagues_Tier* tierDefinition,
    const Data_ZVM_Leagues_Participant& participant) {
  currentParticipant = participant;
  tierRank = participant.currentRankInTier;
  previousTierRank = participant.previousRankInTier;
  // Hidden until UpdatePointsReceivedLabel switches it on, so a reused row does not keep the badge
  // of its previous participant.
  SetPointsBadgeActive(false);
  ResetAlphas();
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  if (participant.isHumanPlayer) {
    if (eng::SceneObject* edit = editContainer.Get()) edit->SetActive(true);
    // Rank 1 is the top, so a smaller number is a move up: from 5 to 3 shows the up arrow, and an
    // unchanged rank hides the icon.
    ShowMovement(previousTierRank > tierRank, previousTierRank < tierRank);
    if (View_ZVM_Leagues_Hub_Avatar* avatar = avatarView.Get()) {
      // The human's picture comes from the league manager, not from the record; without a manager
      // the empty path clears it.
      avatar->SetAvatarSprite(View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(
          leagues != nullptr ? leagues->GetUsersCurrAvatar() : std::string()));
    }
  } else {
    if (eng::SceneObject* edit = editContainer.Get()) edit->SetActive(false);
    SetMovementIconActive(false);
    if (View_ZVM_Leagues_Hub_Avatar* avatar = avatarView.Get()) {
      avatar->SetAvatarSprite(View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(participant.avatar));
    }
  }
  UpdatePlayerPointsNumberLabel(participant.currentPoints);
  SetNickname(participant.name);
  if (eng::Label* rank = rankNumberLabel.Get()) rank->SetText(std::to_string(tierRank) + ".");
  if (eng::Button* edit = editButton.Get()) {
    // A row can be populated repeatedly; without this each pass would add another listener and one
    // tap would open the selector several times.
    edit->OnClick().RemoveAllListeners();
    // The listener holds an object handle instead of the bare this pointer, and looks the row up
    // again at each click.
    const eng::ObjPtr<View_ZVM_Leagues_Hub_Leaderboard_Line_Item> row(this);
    edit->OnClick().AddListener([row] {
      if (View_ZVM_Leagues_Hub_Leaderboard_Line_Item* shown = row.Get()) shown->HandleEditClicked();
    });
  }
  if (eng::Image* badge = pointsReceivedBadgeImage.Get()) {
    badge->SetSprite(tierDefinition != nullptr ? tierDefinition->pointsBadgeSprite : nullptr);
  }
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::ResetAlphas() {
  SetPointsBadgeAlpha(POINTS_BADGE_BASE_ALPHA);
  SetPointsReceivedLabelAlpha(POINTS_RECEIVED_LABEL_BASE_ALPHA);
  SetMovementIconAlpha(1.0f);
}

// Up wins if both are set. With neither, the icon is switched off and keeps its last sprite.
void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::ShowMovement(bool up, bool down) {
  eng::Image* icon = movementIcon.Get();
  if (icon == nullptr) return;
  if (up || down) icon->SetSprite(up ? movementUpSprite : movementDownSprite);
  icon->GetSceneObject()->SetActive(up || down);
}

// A promotion shows the up arrow whatever the ranks say: a promoting participant that went from 2
// to 3 still gets it. Unlike Populate, this can also show the icon on a bot's row.
void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::UpdateMovementIcon() {
  ShowMovement(currentParticipant.isPromoting || tierRank < previousTierRank,
               !currentParticipant.isPromoting && tierRank > previousTierRank);
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::UpdatePointsReceivedLabel() {
  // A bot that received nothing gets no badge, while the human's row shows even a 0.
  if (currentParticipant.pointsReceivedInLastGame == 0 && !currentParticipant.isHumanPlayer) return;
  SetPointsBadgeActive(true);
  if (eng::Label* label = pointsReceivedLabel.Get()) {
    label->SetText(FormatPointsReceived(currentParticipant.pointsReceivedInLastGame));
  }
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::UpdatePlayerPointsNumberLabel(int32_t points) {
  if (eng::Label* label = pointsNumberLabel.Get()) {
    // Whole number with the culture's digit grouping, such as 12,500 in English. Only the label
    // changes; the copied participant keeps its points.
    label->SetText(rt::ToString(static_cast<int>(points), "N0", rt::Culture::Current()));
  }
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::SetNickname(const std::string& nickname) {
  if (eng::Label* label = avatarName.Get()) label->SetText(nickname);
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::SetPointsBadgeAnimationClip() {
  if (eng::Animation* animation = pointsBadgeAnimationComponent.Get())
    animation->SetClip(pointsBadgeLandAnimation);
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::SetPointsBadgeActive(bool value) {
  if (eng::Image* badge = pointsReceivedBadgeImage.Get()) badge->GetSceneObject()->SetActive(value);
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::SetMovementIconActive(bool value) {
  if (eng::Image* icon = movementIcon.Get()) icon->GetSceneObject()->SetActive(value);
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::SetPointsBadgeAlpha(float f) {
  if (eng::Image* badge = pointsReceivedBadgeImage.Get()) badge->SetAlpha(f);
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::SetPointsReceivedLabelAlpha(float f) {
  if (eng::Label* label = pointsReceivedLabel.Get()) label->SetAlpha(f);
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::SetMovementIconAlpha(float f) {
  // Here f is a fraction of the icon's base alpha, so 1 restores the resting look; the two setters
  // above take the final alpha.
  if (eng::Image* icon = movementIcon.Get()) icon->SetAlpha(MOVEMENT_ICON_BASE_ALPHA * f);
}

// Moves the row only vertically: x is read once, at this call, and used for both ends. Gives null
// when the row has no rect, so the caller has to check.
std::shared_ptr<KVX::Animations::KVXAnchoredPositionTweener>
View_ZVM_Leagues_Hub_Leaderboard_Line_Item::GetParticipantRankTransitionTweener(
    float argYPrevPos, float argYNewPos, float argDuration, float argDelay,
    KVX::KVXITweener::TweenEasing argEasingStyle) {
  eng::LayoutRect* rect = rectTransform.Get();
  if (rect == nullptr) return nullptr;
  const float x = rect->AnchoredPosition().x;
  return std::make_shared<KVX::Animations::KVXAnchoredPositionTweener>(
      eng::Vector2(x, argYPrevPos), eng::Vector2(x, argYNewPos), rect, argDuration, argDelay,
      argEasingStyle, nullptr, KVX::KVXITweener::PlayStyle::Once);
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::SetItemViewPosition(float y) {
  if (eng::LayoutRect* rect = rectTransform.Get())
    rect->SetAnchoredPosition(eng::Vector2(rect->AnchoredPosition().x, y));
}

float View_ZVM_Leagues_Hub_Leaderboard_Line_Item::GetHeight() const {
  const eng::LayoutRect* rect = rectTransform.Get();
  // The size delta is the full height only while the rect's vertical anchors coincide, as they do
  // in the template's rows.
  return rect != nullptr ? rect->SizeDelta().y : 0.0f;
}

// Whether the challenger's climb reached or passed this row's current rank, both ends included.
// For a challenger going from 8 to 3, rows ranked 3 to 8 answer true, and 2 and 9 false. A
// challenger that dropped, say from 3 to 8, outranks no row.
bool View_ZVM_Leagues_Hub_Leaderboard_Line_Item::ParticipantOutRanked(
    const View_ZVM_Leagues_Hub_Leaderboard_Line_Item& challenger) const {
  return challenger.GetPreviousRank() >= tierRank && tierRank >= challenger.GetRank();
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::HandleEditClicked() {
  if (Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get())
    leagues->ShowAvatarSelectorView();
}

void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::SetAllButtonsInteractable(bool value) {
  if (eng::Button* edit = editButton.Get()) edit->SetInteractable(value);
}

// A copied row must point at its own children, or it would write to the widgets of the row it was
// copied from. A new object reference in the class needs a line here; the arrow sprites are shared
// assets and need none.
void View_ZVM_Leagues_Hub_Leaderboard_Line_Item::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(rectTransform);
  remap.Remap(rankNumberLabel);
  remap.Remap(avatarView);
  remap.Remap(avatarName);
  remap.Remap(editButton);
  remap.Remap(editContainer);
  remap.Remap(pointsReceivedBadgeImage);
  remap.Remap(pointsReceivedLabel);
  remap.Remap(pointsReceivedLabelRect);
  remap.Remap(movementIcon);
  remap.Remap(pointsNumberLabel);
  remap.Remap(pointsBadgeAnimationComponent);
}

}  // namespace ZVM::Leagues
