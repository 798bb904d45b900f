#include "games/dice/screens/flow/template_game_results.h"

#include <memory>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_results_header.h"

namespace Rollmere::Template_Game_Results {

namespace {

eng::Label* Text(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}

Box_Results_Score* Box(eng::SceneObject* parent, const char* name) {
  auto* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* box = object->AddComponent<Box_Results_Score>();
  box->totalScoreText = Text(object, "Total");
  box->gleamEffectImage = eng::SceneObject::Create("Gleam", object)->AddComponent<eng::Image>();
  box->leaguesPointsContainer = eng::SceneObject::Create("Points", object);
  box->leaguesPointsBadge = eng::SceneObject::Create("Badge", box->leaguesPointsContainer.Get())
                                ->AddComponent<eng::Image>();
  box->leaguesPointsLabel = Text(box->leaguesPointsContainer.Get(), "PointsText");
  return box;
}

}  // namespace

eng::SceneObject* Build() {
  // The controller shows a copy of its one layout, which waits switched off under "Layouts".
  auto* root = eng::SceneObject::Create("Results");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* results = root->AddComponent<Controller_Game_Results>();
  auto* layouts = eng::SceneObject::Create("Layouts", root);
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
  content->leaguesHeaderLabel = Text(league, "Tier");
  content->leaguesSubHeaderLabel = Text(league, "Sub");
  header->leaguesHeaderContent = content;
  layout->headerView = header;
  layout->playerScoreDummy = eng::SceneObject::Create("PlayerCopy", object);
  layout->playerScoreDummyText = Text(layout->playerScoreDummy.Get(), "Text");
  layout->opponentScoreDummy = eng::SceneObject::Create("OpponentCopy", object);
  layout->opponentScoreDummyText = Text(layout->opponentScoreDummy.Get(), "Text");
  // Next takes touches on its picture, and shows its label.
  auto* next = eng::SceneObject::Create("Next", object);
  next->AddComponent<eng::LayoutRect>()->SetLayout({0.3f, 0.05f}, {0.7f, 0.12f}, {0.5f, 0.5f},
                                                   {0, 0}, {0, 0});
  layout->nextButton = next->AddComponent<KVX::KVXTMPButton>();
  layout->nextButton->SetTargetGraphic(next->AddComponent<eng::Image>());
  layout->nextButton->label = Text(next, "Label");
  layout->trophyImage = eng::SceneObject::Create("Trophy", object)->AddComponent<eng::Image>();
  layout->godRayGroup = eng::SceneObject::Create("Rays", object);
  layout->playerScoreBox = Box(object, "PlayerBox");
  layout->opponentScoreBox = Box(object, "OpponentBox");
  results->layoutPrefabs.emplace_back(layout);
  return root;
}

void Register() {
  eng::AssetRegistry::RegisterTemplate(Name, [] { return Build(); });
}

}  // namespace Rollmere::Template_Game_Results
