/*
 * Builds the results screen as an object tree in code and hands each part to its view by filling
 * the view's fields. Build makes the root with its controller and a single layout, fills the
 * layout with the help of Box and HeaderCopy, and lists it with the controller once it is
 * complete. Every part hangs somewhere below the layout's object, so a copy of the layout carries
 * its parts along. Register gives the asset registry a function that calls Build, not a finished
 * tree.
 */
#include "games/dice/screens/flow/template_game_results.h"

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"
#include "meta/leagues/leagues/view_zvm_leagues_results_header.h"

namespace Rollmere::Template_Game_Results {

namespace {

// The label gets an object of its own and only the label component is added; text, place and style
// stay at their defaults.
eng::Label* Text(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}

}  // namespace

// The scale runs straight from 0 at time 0 to 1 at kLeaguesPointsRevealSeconds, so after 0.25 of
// the 0.5 seconds the points stand at half size. Each call returns a new clip.
std::shared_ptr<eng::AnimationClip> LeaguesPointsClip() {
  auto clip = std::make_shared<eng::AnimationClip>("LeaguesPointsIn");
  // X and Y get the same curve, so the shape keeps its proportions while it grows. The empty path
  // aims the curve at the object that carries the animation.
  for (auto property : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY})
    clip->SetCurve("", property, eng::AnimationCurve::Linear(0, 0, kLeaguesPointsRevealSeconds, 1));
  return clip;
}

namespace {

// Both sides go through this one builder, so the two boxes have the same parts and differ in the
// object's name alone.
Box_Results_Score* Box(eng::SceneObject* parent, const char* name) {
  auto* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* box = object->AddComponent<Box_Results_Score>();
  box->currentRoundScoreText = Text(object, "Round");
  box->totalScoreText = Text(object, "Total");
  box->countEffectText = Text(object, "CountEffect");
  // The side's picture, in a group that shows with the total.
  auto* avatars = eng::SceneObject::Create("Avatars", object);
  // Build later takes this group's object as the opponent's avatar parent, so the group has to be
  // set before Box returns.
  box->avatarsCanvasGroup = avatars->AddComponent<eng::CanvasGroup>();
  box->avatar = eng::SceneObject::Create("Avatar", avatars)->AddComponent<eng::Image>();
  box->gleamEffectImage = eng::SceneObject::Create("Gleam", object)->AddComponent<eng::Image>();
  box->leaguesPointsContainer = eng::SceneObject::Create("Points", object);
  box->leaguesPointsBadge = eng::SceneObject::Create("Badge", box->leaguesPointsContainer.Get())
                                ->AddComponent<eng::Image>();
  box->leaguesPointsLabel = Text(box->leaguesPointsContainer.Get(), "PointsText");
  // The animation sits on the container, not on the badge or the label, so one scale curve grows
  // both together.
  box->leaguesPointsAnimation = box->leaguesPointsContainer->AddComponent<eng::Animation>();
  box->leaguesPointsAnimation->SetClip(LeaguesPointsClip());
  return box;
}

// A plain picture for the parts the game's art dresses.
eng::SpritePtr Plain(const char* name) {
  // The texture is made on the first call and shared by the later ones, while each call makes its
  // own sprite, so naming one sprite leaves the others' names alone.
  static const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  eng::SpritePtr sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
  sprite->SetName(name);
  return sprite;
}

// The trophy's entrance: it grows to its size over half a second.
std::shared_ptr<eng::AnimationClip> TrophyClip() {
  // The length is written here on its own: a change to kLeaguesPointsRevealSeconds does not alter
  // the trophy's entrance.
  auto clip = std::make_shared<eng::AnimationClip>("TrophyIn");
  for (auto property : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY})
    clip->SetCurve("", property, eng::AnimationCurve::Linear(0, 0, 0.5f, 1));
  return clip;
}

// The copy of the information panel's header that fades in over it at the game's end: both
// totals, both pictures and the turn display.
void HeaderCopy(Elements_Game_Results& layout, eng::SceneObject* parent) {
  auto* copy = eng::SceneObject::Create("HeaderCopy", parent);
  copy->AddComponent<eng::LayoutRect>();
  layout.headerDummyRoot = copy;
  // A group on the copy's root fades totals, pictures and turn display with one alpha value.
  layout.headerDummyCanvasGroup = copy->AddComponent<eng::CanvasGroup>();
  layout.headerDummyPlayerScore = Text(copy, "PlayerScore");
  layout.headerDummyOpponentScore = Text(copy, "OpponentScore");
  auto avatar = [copy](const char* name) {
    auto* object = eng::SceneObject::Create(name, copy);
    auto* view = object->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar>();
    view->avatarIcon = object->AddComponent<eng::Image>();
    // The pictures let touches through to whatever lies behind the copy.
    view->avatarIcon->SetRaycastTarget(false);
    return view;
  };
  layout.headerDummyPlayerAvatar = avatar("PlayerAvatar");
  layout.headerDummyOpponentAvatar = avatar("OpponentAvatar");
  auto turns = std::make_shared<eng::AnimatorController>("ResultsHeaderTurn");
  // Parameters are found by name, so code that sets these two flags must use exactly these
  // spellings.
  turns->AddBool("IsSinglePlayer");
  turns->AddBool("IsPlayerTurn");
  auto* animator = eng::SceneObject::Create("Turn", copy)->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(turns);
  layout.headerDummyTurnAnimator = animator;
  // The copy starts hidden; the layout's fields still point at it and its parts, so they can be
  // filled before it is switched on.
  copy->SetActive(false);
}

}  // namespace

eng::SceneObject* Build() {
  // The controller shows a copy of its one layout, which waits switched off under "Layouts".
  auto* root = eng::SceneObject::Create("Results");
  // Anchors from 0 to 1 with zero position and size make the rectangle fill its parent, whatever
  // the parent's size.
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* results = root->AddComponent<Controller_Game_Results>();
  auto* layouts = eng::SceneObject::Create("Layouts", root);
  // Switched off before the layout is added, so the parts below are never active in the tree while
  // still half wired.
  layouts->SetActive(false);
  auto* object = eng::SceneObject::Create("Any", layouts);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* layout = object->AddComponent<Elements_Game_Results>();
  layout->presentationParams = std::make_shared<KVX::KVXPresentationParams>();
  auto* header = eng::SceneObject::Create("Header", object)
                     ->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Results_Header>();
  // After a league game: the tier's badge and title over the outcome line; after any other
  // game the outcome line alone.
  header->defaultHeaderContent = eng::SceneObject::Create("Default", header->GetSceneObject());
  header->headerLabel = Text(header->defaultHeaderContent.Get(), "Outcome");
  auto* league = eng::SceneObject::Create("League", header->GetSceneObject());
  auto* content = league->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Results_Header_Content>();
  auto* badge = eng::SceneObject::Create("TierBadge", league);
  content->leaguesBadge = badge->AddComponent<ZVM::Leagues::Badge_ZVM_Leagues>();
  content->leaguesBadge->leagueTierBadgeBase =
      eng::SceneObject::Create("Base", badge)->AddComponent<eng::Image>();
  content->leaguesBadge->leagueTierBadgePrize =
      eng::SceneObject::Create("Prize", badge)->AddComponent<eng::Image>();
  content->leaguesBadge->leagueTierBadgeLaurel =
      eng::SceneObject::Create("Laurel", badge)->AddComponent<eng::Image>();
  content->leaguesHeaderLabel = Text(league, "Tier");
  content->leaguesSubHeaderLabel = Text(league, "Sub");
  header->leaguesHeaderContent = content;
  header->leaguesContent = league;
  // The header and its content share this label, so text set through either one appears in the
  // same place.
  header->leaguesSubHeaderLabel = content->leaguesSubHeaderLabel;
  layout->headerView = header;
  // The score copies hang under the layout and not inside a box, so they can cross the screen
  // without moving a box.
  layout->playerScoreDummy = eng::SceneObject::Create("PlayerCopy", object);
  layout->playerScoreDummyText = Text(layout->playerScoreDummy.Get(), "Text");
  layout->opponentScoreDummy = eng::SceneObject::Create("OpponentCopy", object);
  layout->opponentScoreDummyText = Text(layout->opponentScoreDummy.Get(), "Text");
  // Next takes touches on its picture, and shows its label.
  auto* next = eng::SceneObject::Create("Next", object);
  // Counted from the lower left, the button covers 30 to 70 percent of the width and 5 to 12
  // percent of the height: 400 by 140 units in a parent of 1000 by 2000.
  next->AddComponent<eng::LayoutRect>()->SetLayout({0.3f, 0.05f}, {0.7f, 0.12f}, {0.5f, 0.5f},
                                                   {0, 0}, {0, 0});
  layout->nextButton = next->AddComponent<KVX::KVXTMPButton>();
  layout->nextButton->SetTargetGraphic(next->AddComponent<eng::Image>());
  layout->nextButton->label = Text(next, "Label");
  layout->trophyImage = eng::SceneObject::Create("Trophy", object)->AddComponent<eng::Image>();
  layout->trophyAnimation = layout->trophyImage->GetSceneObject()->AddComponent<eng::Animation>();
  layout->trophyAnimation->SetClip(TrophyClip());
  layout->firstPlaceTrophy = Plain("TrophyFirst");
  layout->secondPlaceTrophy = Plain("TrophySecond");
  HeaderCopy(*layout, object);
  layout->godRayGroup = eng::SceneObject::Create("Rays", object);
  layout->playerScoreBox = Box(object, "PlayerBox");
  layout->opponentScoreBox = Box(object, "OpponentBox");
  // The opponent's picture goes with the opponent's box.
  layout->opponentAvatarParent = layout->opponentScoreBox->avatarsCanvasGroup->GetSceneObject();
  results->layoutPrefabs.emplace_back(layout);
  return root;
}

void Register() {
  eng::AssetRegistry::RegisterTemplate(Name, [] { return Build(); });
}

}  // namespace Rollmere::Template_Game_Results
