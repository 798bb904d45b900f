/*
 * Switches the parts of one score box on and off, fills its labels and runs its league points clip
 * for the results screens. A state call lays out the whole box first; texts, gleam and league
 * points come after it, because it hides the gleam and the points again. Empty handles are skipped
 * throughout, so a box may lack some parts. The free functions at the end look up avatar pictures
 * and return null when the manager they ask is absent.
 */
#include "games/dice/screens/flow/box_results_score.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"

namespace Rollmere {
namespace {

// Takes a handle to any component and switches the scene object that carries it.
template <class C>
void ShowObject(const eng::ObjPtr<C>& part, bool active) {
  if (C* component = part.Get()) component->GetSceneObject()->SetActive(active);
}

// A scene object handle matches the template too, but C++ prefers a non-template overload on an
// equal match, so this one is picked.
void ShowObject(const eng::ObjPtr<eng::SceneObject>& part, bool active) {
  if (eng::SceneObject* object = part.Get()) object->SetActive(active);
}

}  // namespace

// Starts from everything hidden so that no part of an earlier state stays visible. With the
// default sizes a game result leaves the total at a maximum of 100, while a round result gives the
// round score 100 and the total 150.
void Box_Results_Score::SetScoreBoxState(Box_Results_ScoreState state) {
  ShowObject(currentRoundScoreText, false);
  ShowObject(gleamEffectImage, false);
  ShowObject(avatarsCanvasGroup, false);
  ShowObject(totalScoreText, false);
  ShowObject(leaguesPointsContainer, false);
  if (eng::Label* round = currentRoundScoreText.Get()) round->SetFontSizeMax(largeScoreMaxFontSize);
  if (eng::Label* total = totalScoreText.Get()) total->SetFontSizeMax(smallScoreMaxFontSize);
  ShowObject(avatarsCanvasGroup, true);
  ShowObject(totalScoreText, true);
  if (state == Box_Results_ScoreState::RoundResults) {
    ShowObject(currentRoundScoreText, true);
    if (eng::Label* round = currentRoundScoreText.Get()) {
      round->SetFontSizeMax(smallScoreMaxFontSize);
      if (auto* rect = round->GetComponent<eng::LayoutRect>())
        rect->SetAnchorMin(eng::Vector2(0.0f, 0.0f));
    }
    if (eng::Label* total = totalScoreText.Get()) total->SetFontSizeMax(largeScoreMaxFontSize);
  }
}

void Box_Results_Score::SetCurrentRoundScoreText(const std::string& text) {
  if (eng::Label* label = currentRoundScoreText.Get()) label->SetText(text);
}

void Box_Results_Score::SetTotalScoreText(const std::string& text) {
  if (eng::Label* label = totalScoreText.Get()) label->SetText(text);
}

void Box_Results_Score::SetLeaguesPointsText(const std::string& text) {
  if (eng::Label* label = leaguesPointsLabel.Get()) label->SetText(text);
}

void Box_Results_Score::SetGleamVisible(bool visible) {
  ShowObject(gleamEffectImage, visible);
}

// The returned length sets the countdown in Elements_Game_Results::OnLeaguesPointsTimer, so 0 lets
// that screen move on without waiting.
float Box_Results_Score::PlayLeaguesPointsAnimation() {
  ShowObject(leaguesPointsContainer, true);
  eng::Animation* clip = leaguesPointsAnimation.Get();
  if (clip == nullptr) return 0.0f;
  clip->Play();
  return clip->Clip() ? clip->Clip()->Length() : 0.0f;
}

// Normalized time 1 is the clip's end. Sample applies that pose to the objects and has to come
// before Stop. The two switches at the bottom run even when no clip was playing.
void Box_Results_Score::SetLeaguesPointsAnimationEnd() {
  if (eng::Animation* clip = leaguesPointsAnimation.Get(); clip != nullptr && clip->IsPlaying()) {
    const std::vector<eng::AnimationState*> states = clip->States();
    if (!states.empty() && states.front() != nullptr) states.front()->SetNormalizedTime(1.0f);
    clip->Sample();
    clip->Stop();
  }
  ShowObject(leaguesPointsContainer, true);
  ShowObject(totalScoreText, false);
}

// A new handle to a part of the box needs its own line here to be remapped with the others.
void Box_Results_Score::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(currentRoundScoreText);
  remap.Remap(totalScoreText);
  remap.Remap(avatarsCanvasGroup);
  remap.Remap(avatar);
  remap.Remap(countEffectText);
  remap.Remap(gleamEffectImage);
  remap.Remap(leaguesPointsContainer);
  remap.Remap(leaguesPointsBadge);
  remap.Remap(leaguesPointsLabel);
  remap.Remap(leaguesPointsAnimation);
}

eng::SpritePtr UsersAvatarSprite() {
  const Manager_Roll_Mere_Avatar* avatars = Manager_Roll_Mere_Avatar::instance().Get();
  return avatars != nullptr ? ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(
                                  avatars->GetUsersCurrAvatar())
                            : nullptr;
}

eng::SpritePtr OpponentAvatarSprite() {
  return ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(
      Manager_Roll_Mere_Avatar::GetOpponentAvatar());
}

eng::SpritePtr BotAvatarSprite(int32_t uniqueBotId) {
  ZVM::Leagues::Manager_ZVM_Leagues* leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
  return leagues != nullptr ? ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(
                                  leagues->GetAvatarForUniqueBotId(uniqueBotId))
                            : nullptr;
}

}  // namespace Rollmere
