#include "meta/leagues/leagues/template_zvm_leagues_screens.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_layout_template.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/controller_zvm_leagues_promotion.h"
#include "meta/leagues/leagues/definitions_zvm_leagues_prefab.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_line_item.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_list.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_player_tier.h"

namespace ZVM::Leagues::Template_ZVM_Leagues_Screens {

namespace {

using KVX::SharedButton;
using KVX::SharedNode;
using KVX::SharedText;
using Row = View_ZVM_Leagues_Hub_Leaderboard_Line_Item;

eng::SpritePtr Plain() {
  static const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
}

// The switched-off holder of a multi-layout screen's layouts: the controller shows a copy of
// one, so the layout itself is never seen nor touched.
eng::SceneObject* Layouts(eng::SceneObject* root) {
  eng::SceneObject* layouts = eng::UiBuilder::Stretched(root, "Layouts");
  layouts->SetActive(false);
  return layouts;
}

// A tier badge filling its object: the base picture with the prize and the laurel layered on
// it (each shown only for a tier that has its sprite).
Badge_ZVM_Leagues* MakeBadge(eng::SceneObject* object) {
  auto* badge = object->AddComponent<Badge_ZVM_Leagues>();
  badge->leagueTierBadgeBase =
      eng::UiBuilder::Stretched(object, "Base")->AddComponent<eng::Image>();
  badge->leagueTierBadgePrize =
      eng::UiBuilder::Stretched(object, "Prize")->AddComponent<eng::Image>();
  badge->leagueTierBadgeLaurel =
      eng::UiBuilder::Stretched(object, "Laurel")->AddComponent<eng::Image>();
  return badge;
}

// A row of the leaderboard, its height in units: the list stacks its rows from the bottom.
Row* MakeRow(const char* name, float height, eng::SceneObject* parent, bool human) {
  eng::SceneObject* object = eng::UiBuilder::Node(parent, name, {0, 0}, {900, height},
                                                  {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}});
  object->AddComponent<eng::Image>();
  auto* row = object->AddComponent<Row>();
  row->rectTransform = eng::LayoutRect::Of(object);
  row->rankNumberLabel = SharedText(object, "Rank", 0.08f, 0.5f, 0.12f, 0.8f);
  // The player's picture beside the name.
  eng::SceneObject* picture = SharedNode(object, "Avatar", 0.26f, 0.5f, 0.08f, 0.8f);
  row->avatarView = picture->AddComponent<View_ZVM_Leagues_Hub_Avatar>();
  row->avatarView->avatarIcon = picture->AddComponent<eng::Image>();
  row->avatarName = SharedText(object, "Name", 0.47f, 0.5f, 0.32f, 0.8f);
  row->pointsNumberLabel = SharedText(object, "Points", 0.75f, 0.5f, 0.15f, 0.8f);
  row->pointsReceivedBadgeImage =
      SharedNode(object, "Badge", 0.88f, 0.5f, 0.08f, 0.8f)->AddComponent<eng::Image>();
  row->pointsReceivedLabel = SharedText(row->pointsReceivedBadgeImage->GetSceneObject(), "Received",
                                        0.5f, 0.5f, 1.0f, 1.0f);
  row->pointsReceivedLabelRect = eng::LayoutRect::Of(row->pointsReceivedLabel->GetSceneObject());
  row->movementIcon =
      SharedNode(object, "Arrow", 0.18f, 0.5f, 0.05f, 0.6f)->AddComponent<eng::Image>();
  row->movementUpSprite = Plain();
  row->movementDownSprite = Plain();
  if (human) {
    row->editContainer = SharedNode(object, "Edit", 0.96f, 0.5f, 0.06f, 0.8f);
    row->editButton = SharedButton(row->editContainer.Get(), "EditButton", 0.5f, 0.5f, 1.0f, 1.0f);
  }
  return row;
}

Controller_ZVM_Leagues_Hub* BuildHub() {
  eng::SceneObject* root = eng::UiBuilder::Stretched(nullptr, "LeaguesHub");
  root->SetActive(false);
  auto* hub = root->AddComponent<Controller_ZVM_Leagues_Hub>();
  eng::SceneObject* object = eng::UiBuilder::Stretched(Layouts(root), "Any");
  auto* e = object->AddComponent<Elements_ZVM_Leagues_Hub>();
  e->buttonClose = SharedButton(object, "Close", 0.9f, 0.95f, 0.12f, 0.05f);
  e->buttonHelp = SharedButton(object, "Help", 0.1f, 0.95f, 0.12f, 0.05f);
  eng::SceneObject* tierObject = SharedNode(object, "Tier", 0.5f, 0.85f, 0.8f, 0.1f);
  e->playerTier = tierObject->AddComponent<View_ZVM_Leagues_Hub_Player_Tier>();
  e->playerTier->leaguesBadge = MakeBadge(SharedNode(tierObject, "Badge", 0.1f, 0.5f, 0.15f, 0.9f));
  e->playerTier->leagueTierLabel = SharedText(tierObject, "Title", 0.5f, 0.7f, 1.0f, 0.4f);
  e->playerTier->leagueTierProgressLabel =
      SharedText(tierObject, "Progress", 0.5f, 0.25f, 1.0f, 0.4f);
  e->nextGameFooterContainer = SharedNode(object, "Footer", 0.5f, 0.08f, 1.0f, 0.12f);
  eng::SceneObject* listObject = SharedNode(object, "List", 0.5f, 0.45f, 0.9f, 0.6f);
  // The list's window: rows scrolled out of it are neither seen nor touched (they would lie
  // over the footer's play button or the header's buttons).
  listObject->AddComponent<eng::RectMask>();
  auto* scroll = listObject->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = eng::UiBuilder::Node(listObject, "Content", {0, 0}, {900, 0},
                                                   {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}});
  scroll->SetViewport(eng::LayoutRect::Of(listObject));
  scroll->SetContent(eng::LayoutRect::Of(content));
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  e->leaderboard = listObject->AddComponent<View_ZVM_Leagues_Hub_Leaderboard_List>();
  e->leaderboard->scrollRect = scroll;
  constexpr float kPlayerRowHeight = 150.0f;
  constexpr float kBotRowHeight = 100.0f;
  e->leaderboard->player = MakeRow("Player", kPlayerRowHeight, content, true);
  e->leaderboard->bots = {MakeRow("Bot", kBotRowHeight, content, false)};
  // The content holds the two rows it is made with, each with the gap below it; the list
  // grows it by a row and a gap for each bot row it adds, so that a full tier fills it to its
  // top and it scrolls no farther than its rows.
  const float gap = e->leaderboard->spaceBetweenListItemParticipants;
  eng::LayoutRect::Of(content)->SetSizeDelta({900, kPlayerRowHeight + kBotRowHeight + 2 * gap});
  hub->layoutPrefabs.emplace_back(e);
  return hub;
}

View_ZVM_Leagues_Hub_Next_Game* BuildFooter() {
  eng::SceneObject* object = eng::UiBuilder::Stretched(nullptr, "LeaguesHubFooter");
  auto* footer = object->AddComponent<View_ZVM_Leagues_Hub_Next_Game>();
  footer->leagueGameStatusContainer = SharedNode(object, "Status", 0.5f, 0.75f, 0.8f, 0.3f);
  footer->leagueGameStatusLabel = footer->leagueGameStatusContainer->AddComponent<eng::Label>();
  footer->buttonPlay = SharedButton<KVX::KVXTMPButton>(object, "Play", 0.5f, 0.3f, 0.5f, 0.45f);
  // The play button's picture pulses while the hub is shown.
  auto* flasher = footer->buttonPlay->GetSceneObject()->AddComponent<KVX::KVXImageFlasher>();
  flasher->graphic = footer->buttonPlay->TargetGraphic();
  flasher->materialWithColorAdd = std::make_shared<eng::Material>();
  flasher->materialWithColorAdd->SetColor(KVX::KVXImageFlasher::COLOR_ADD_PROPERTY_NAME,
                                          flasher->flashStartingColor);
  footer->nextDealFlasher = flasher;
  // The next game's opponent (a dice league game is one against one), beside the button.
  eng::SceneObject* opponent = SharedNode(object, "Opponent", 0.88f, 0.3f, 0.15f, 0.45f);
  auto* slot = opponent->AddComponent<View_ZVM_Leagues_Hub_Avatar>();
  slot->avatarIcon = opponent->AddComponent<eng::Image>();
  footer->leagueOpponents = {slot};
  object->SetActive(false);
  return footer;
}

Badge_ZVM_Leagues_Points_Tally* BuildTallyBadge() {
  eng::SceneObject* object = eng::UiBuilder::Stretched(nullptr, "LeaguesTally");
  auto* badge = object->AddComponent<Badge_ZVM_Leagues_Points_Tally>();
  eng::SceneObject* picture = eng::UiBuilder::Node(object, "Picture", {0, 0}, {120, 60},
                                                   eng::UiAnchors::Point({0.0f, 1.0f}));
  badge->tallyBadgeImage = picture->AddComponent<eng::Image>();
  badge->tallyBadgePoints =
      eng::UiBuilder::Stretched(picture, "Points")->AddComponent<eng::Label>();
  object->SetActive(false);
  return badge;
}

Controller_ZVM_Leagues_Promotion* BuildPromotion() {
  eng::SceneObject* root = eng::UiBuilder::Stretched(nullptr, "LeaguesPromotion");
  root->SetActive(false);
  auto* popup = root->AddComponent<Controller_ZVM_Leagues_Promotion>();
  // Its own dimmer, under the layout: clear (the UI manager's shared dimmer darkens what lies
  // behind), it takes the taps beside the popup, which close it, so none reaches the hub.
  eng::SceneObject* dim = eng::UiBuilder::Stretched(root, "Dimmer");
  auto* shade = dim->AddComponent<eng::Image>();
  shade->SetColor(eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
  popup->bgDim = dim->AddComponent<KVX::KVXBackgroundDimmer>();
  popup->bgDim->target = shade;
  eng::SceneObject* layout = eng::UiBuilder::Stretched(Layouts(root), "Any");
  auto* element = layout->AddComponent<Element_ZVM_Leagues_Promotion>();
  element->headerLabel = SharedText(layout, "Header", 0.5f, 0.85f);
  element->newTierLabel = SharedText(layout, "NewTier", 0.5f, 0.75f);
  element->leagueInfoLabel = SharedText(layout, "Info", 0.5f, 0.35f, 0.8f, 0.1f);
  element->leaguesBadge = MakeBadge(SharedNode(layout, "TierBadge", 0.5f, 0.55f, 0.3f, 0.15f));
  element->confettiParticles =
      eng::UiBuilder::Stretched(layout, "Confetti")->AddComponent<eng::ParticleSystem>();
  element->confettiParticles->Main().maxParticles = 500;
  element->nextButton = SharedButton<KVX::KVXTMPButton>(layout, "Next", 0.5f, 0.15f, 0.4f, 0.07f);
  popup->layoutPrefabs.emplace_back(element);
  return popup;
}

}  // namespace

std::shared_ptr<Definitions_ZVM_Leagues_Prefab> Build() {
  auto definitions = std::make_shared<Definitions_ZVM_Leagues_Prefab>();
  definitions->leaguesHubControllerPrefab = BuildHub();
  definitions->leaguesHubFooterPrefabs = {BuildFooter()};
  definitions->leaguesTallyBadgePrefab = BuildTallyBadge();
  definitions->leaguesPromotedPrefab = BuildPromotion();
  return definitions;
}

}  // namespace ZVM::Leagues::Template_ZVM_Leagues_Screens
