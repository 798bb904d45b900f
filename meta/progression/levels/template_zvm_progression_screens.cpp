/*
 * Builds the object trees of the progression bar, the level-up screen and the experience header in
 * code, and stores each node in the field through which its controller or layout reaches it. Nodes
 * are placed by centre and size as shares of their parent, and the order of creation matters where
 * nodes overlap, since later siblings lie on top. Register hands the three builders to the asset
 * registry, and AssetPath turns a registered name into the path used to load it. The bar's builder
 * calls BuildTitleList and then sets which graphics take touches, so that pass has to stay after
 * everything it covers.
 */
#include "meta/progression/levels/template_zvm_progression_screens.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/recycling_scroller.h"
#include "engine/ui/ui_builder.h"
#include "framework/services/localization/localize_text.h"
#include "framework/services/localization/localized_label_template.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_layout_template.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_horizontal_fill.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/levels/animation_zvm_experience.h"
#include "meta/progression/levels/controller_zvm_level_up.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/list_zvm_title_scroll.h"
#include "meta/progression/levels/particles_zvm_progression.h"

namespace ZVM::Progression::Template_ZVM_Progression_Screens {

namespace {

using KVX::MakeLayoutTemplate;
using KVX::SharedButton;
using KVX::SharedNode;
using KVX::SharedText;
// A using-declaration cannot rename a function, so a pointer gives the shorter name. Default
// arguments do not carry over to a pointer, which is why each call spells out position and size.
constexpr auto Localized = &KVX::SharedLocalizedText;

// The curve holds the x scale at 1 from start to end, so the clip spans the given seconds without
// changing the object's width.
std::shared_ptr<eng::AnimationClip> Clip(const char* name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0.0f, 1.0f, seconds, 1.0f));
  return clip;
}

}  // namespace

// LevelUpName, "UI/Progression/LevelUp", becomes
// "Assets/Game/Resources/UI/Progression/LevelUp.prefab", while Register uses the bare name. The
// name must not be null.
std::string AssetPath(const char* name) {
  return std::string("Assets/Game/Resources/") + name + ".prefab";
}

// Creates the list under the panel and returns its component, with the tabs, the scroller and the
// cell template already wired in. It leaves the touch settings alone; BuildProgressionBar sets
// them for the whole panel afterwards.
UI::List_ZVM_Title_Scroll* BuildTitleList(eng::SceneObject* panel) {
  using UI::Cell_ZVM_Title_Scroll_List;
  eng::SceneObject* root = eng::UiBuilder::Stretched(panel, "TitleList");
  root->AddComponent<eng::Image>();
  auto* list = root->AddComponent<UI::List_ZVM_Title_Scroll>();
  // The tabs reach from 0.85 to 0.99 of the height and the scroll area below from 0.02 to 0.82, so
  // the two do not overlap.
  eng::SceneObject* tabs = SharedNode(root, "GenderTabs", 0.5f, 0.92f, 0.9f, 0.14f);
  list->tabAreaParent = eng::LayoutRect::Of(tabs);
  list->toggleGender = tabs->AddComponent<KVX::KVXToggleGroup>();
  // The x share also picks the side: 0.25 is below 0.5 and makes TabFemale the left toggle, 0.75
  // makes TabMale the right one. At a width of 0.48 they cover 0.01 to 0.49 and 0.51 to 0.99,
  // leaving a narrow gap.
  for (const auto& [name, x] : {std::pair{"TabFemale", 0.25f}, std::pair{"TabMale", 0.75f}}) {
    eng::SceneObject* tab = SharedNode(tabs, name, x, 0.5f, 0.48f, 1.0f);
    tab->AddComponent<eng::Image>();
    auto* toggle = tab->AddComponent<KVX::KVXToggle>();
    toggle->label = eng::UiBuilder::Stretched(tab, "Caption")->AddComponent<eng::Label>();
    (x < 0.5f ? list->toggleGender->leftEndToggle : list->toggleGender->rightEndToggle) = toggle;
  }
  eng::SceneObject* area = SharedNode(root, "TitlesScroll", 0.5f, 0.42f, 0.9f, 0.8f);
  list->scrollAreaParent = eng::LayoutRect::Of(area);
  auto* scroller = area->AddComponent<eng::RecyclingScroller>();
  scroller->scrollDirection = eng::RecyclingScroller::Direction::Vertical;
  list->scroller = scroller;
  // The cell template, of a fixed height whatever the screen: the list is laid out in cells.
  eng::SceneObject* cellObject = eng::UiBuilder::Node(root, "TitleCell", {0, 0}, {600, 90});
  auto* cell = cellObject->AddComponent<Cell_ZVM_Title_Scroll_List>();
  cell->selectedCellBG = cellObject->AddComponent<eng::Image>();
  cell->buttonCell = cellObject->AddComponent<KVX::KVXButton>();
  // The background doubles as the button's graphic, so the image has to be added before this line.
  cell->buttonCell->SetTargetGraphic(cell->selectedCellBG.Get());
  cell->titleName = SharedText(cellObject, "Name", 0.45f, 0.5f, 0.7f, 0.8f);
  cell->titleLvl = SharedText(cellObject, "Level", 0.85f, 0.5f, 0.25f, 0.8f);
  cell->selectedCheck = SharedNode(cellObject, "Check", 0.95f, 0.5f, 0.06f, 0.6f);
  cell->selectedCheck->AddComponent<eng::Image>();
  cell->newBadge = SharedNode(cellObject, "New", 0.05f, 0.5f, 0.06f, 0.6f);
  cell->newBadge->AddComponent<eng::Image>();
  cell->selectedBGColor = eng::Color(1.0f, 0.9f, 0.6f, 1.0f);
  cell->textColorLocked = eng::Color(0.6f, 0.6f, 0.6f, 1.0f);
  // The cell is a pattern for the rows and not a row itself, so it is kept from showing.
  cellObject->SetActive(false);
  list->cellTemplate = cell;
  list->maxItemsBeforeScrolling = 4;
  return list;
}

// MakeLayoutTemplate supplies the root, the layout object, the controller and the elements
// component. The rest fills the elements' fields and returns the root, not the layout object below
// it.
eng::SceneObject* BuildProgressionBar() {
  using UI::Controller_ZVM_Progression;
  using UI::Elements_ZVM_Progression;
  auto made =
      MakeLayoutTemplate<Controller_ZVM_Progression, Elements_ZVM_Progression>("ProgressionBar");
  Elements_ZVM_Progression* e = made.layout;
  eng::SceneObject* object = made.object;
  made.controller->showHideDuration = 0.5f;
  e->presentationTarget = object->GetTransform();
  e->showHideCanvasGroup = object->AddComponent<eng::CanvasGroup>();
  // Centre 0.9 and height 0.08 put the bar between 0.86 and 0.94 of the height. The darkening
  // below is sized to end at its lower edge, so the two have to be changed together.
  eng::SceneObject* bar = SharedNode(object, "BarContainer", 0.5f, 0.9f, 0.9f, 0.08f);
  e->barContainer = eng::LayoutRect::Of(bar);
  e->textCurrentTitle = SharedText(bar, "Title", 0.5f, 0.8f, 0.8f, 0.3f);
  e->barLvlLabel = Localized(bar, "Level", 0.1f, 0.4f, 0.15f, 0.5f);
  e->barXPLabel = Localized(bar, "Xp", 0.6f, 0.4f, 0.5f, 0.5f);
  eng::SceneObject* fill = SharedNode(bar, "Fill", 0.6f, 0.4f, 0.7f, 0.3f);
  auto* slider = fill->AddComponent<KVX::KVXHorizontalFill>();
  slider->image = eng::UiBuilder::Stretched(fill, "Image")->AddComponent<eng::Image>();
  e->sliderXP = slider;
  // Each bar gets a material of its own, so a value set for one bar does not show on another. The
  // stripes start fully transparent.
  e->progressBarMaterial = std::make_shared<eng::Material>();
  e->progressBarMaterial->SetFloat(Elements_ZVM_Progression::STRIPE_ALPHA, 0.0f);
  eng::SceneObject* coin = SharedNode(bar, "Coin", 0.95f, 0.4f, 0.08f, 0.5f);
  coin->AddComponent<eng::Image>();
  e->xpProgressCoinIcon = coin->GetTransform();
  // The coin pulses while experience flows in; the bar flashes at each level it crosses.
  e->xpCoinAnimation = coin->AddComponent<eng::Animation>();
  e->xpCoinAnimation->SetClip(Clip("CoinPulse", 0.3f));
  eng::SceneObject* flash = SharedNode(bar, "LevelUpFlash", 0.5f, 0.5f, 1.0f, 1.0f);
  flash->AddComponent<eng::Image>();
  e->levelUpAnim = flash->AddComponent<eng::Animation>();
  e->levelUpAnim->SetClip(Clip("LevelUpFlash", 0.5f));
  // The flash is as large as the bar and would cover it if it were left active.
  flash->SetActive(false);
  auto* particles =
      eng::UiBuilder::Stretched(object, "Particles")->AddComponent<UI::Particles_ZVM_Progression>();
  eng::SceneObject* spark = SharedNode(object, "Spark", 0.5f, 0.5f, 0.02f, 0.01f);
  spark->AddComponent<eng::Image>();
  // Inactive because it is the pattern for the particles and not one of them.
  spark->SetActive(false);
  particles->particleTemplate = spark;
  // The same coin transform is both the icon kept in the elements and the place the particles fly
  // to, so moving the coin moves their target too.
  particles->destinationTransform = coin->GetTransform();
  e->experienceParticles = particles;
  e->titleBadge = SharedNode(bar, "Badge", 0.1f, 0.8f, 0.1f, 0.3f);
  // The darkening below the open title list, whose tap closes it.
  eng::SceneObject* darkening = SharedNode(object, "TitlesDarkening", 0.5f, 0.43f, 1.0f, 0.86f);
  // Centre 0.43 and height 0.86 cover the screen from 0 up to 0.86, just where the bar begins. It
  // is created before the titles panel, which therefore lies over it, so a touch on the list does
  // not count as a tap on the darkening.
  darkening->AddComponent<eng::Image>();
  darkening->AddComponent<KVX::KVXButton>();
  e->titlesDarkeningBG = darkening->AddComponent<eng::CanvasGroup>();
  eng::SceneObject* titles = SharedNode(object, "Titles", 0.5f, 0.6f, 0.9f, 0.4f);
  e->titlesCanvasGroup = titles->AddComponent<eng::CanvasGroup>();
  e->titlesShowHideDuration = 0.2f;
  // Built before the touch settings below, so that both loops over the graphics reach the tabs,
  // the scroller and the cell template.
  e->titleList = BuildTitleList(titles);
  // The title line opens and closes the list while the bar may be used.
  e->titlesListButton = SharedButton<KVX::KVXButton>(bar, "TitlesButton", 0.5f, 0.8f, 0.8f, 0.3f);
  e->dailyStreakContainer = SharedNode(bar, "Streak", 0.9f, 0.8f, 0.1f, 0.3f);
  e->dailyStreakBadgeContainer =
      eng::UiBuilder::Stretched(e->dailyStreakContainer.Get(), "BadgeSlot");
  // The bar only shows: a touch on it reaches what lies below (the game's own buttons).
  for (eng::Graphic* graphic : made.root->GetComponentsInChildren<eng::Graphic>(true))
    graphic->SetRaycastTarget(false);
  // But for the title line, which takes touches only while the bar is interactable, and the
  // open list with the darkening below it.
  auto* titlesImage = e->titlesListButton->GetSceneObject()->GetComponent<eng::Image>();
  // The exceptions must come after the loop over the whole root, which would otherwise switch them
  // off again. The loops ask for inactive objects too, because the cell template is already
  // inactive and its graphics would be passed over.
  titlesImage->SetRaycastTarget(true);
  e->interactableGraphics.emplace_back(titlesImage);
  for (eng::Graphic* graphic : titles->GetComponentsInChildren<eng::Graphic>(true))
    graphic->SetRaycastTarget(true);
  darkening->GetComponent<eng::Image>()->SetRaycastTarget(true);
  return made.root;
}

// Builds the level-up screen on the same layout template as the bar, with a dimmer added beside
// the layout object under the root.
eng::SceneObject* BuildLevelUp() {
  using UI::Controller_ZVM_Level_Up;
  using UI::Elements_ZVM_Level_Up;
  auto made = MakeLayoutTemplate<Controller_ZVM_Level_Up, Elements_ZVM_Level_Up>("LevelUp");
  Elements_ZVM_Level_Up* e = made.layout;
  eng::SceneObject* object = made.object;
  made.controller->delayBeforeAutoProgressionRefresh = 0.5f;
  // Its dimmer, under the layout, darkens the game while the new level is celebrated.
  eng::SceneObject* dim = eng::UiBuilder::Stretched(made.root, "Dimmer");
  // MakeLayoutTemplate has already created the layout object, so the new dimmer would lie on top
  // of it. Moving it to the front of the sibling list puts it behind the text and the button.
  dim->SetAsFirstSibling();
  auto* shade = dim->AddComponent<eng::Image>();
  made.controller->bgDim = dim->AddComponent<KVX::KVXBackgroundDimmer>();
  made.controller->bgDim->target = shade;
  SharedText(object, "Title", 0.5f, 0.85f);
  e->levelTextParent = SharedNode(object, "LevelText", 0.5f, 0.7f, 0.4f, 0.12f);
  // The shadow and the level text fill the same area; creating the shadow first keeps it
  // underneath.
  e->txtLevelShadow = Localized(e->levelTextParent.Get(), "Shadow", 0.5f, 0.5f, 1.0f, 1.0f);
  e->txtLevel = Localized(e->levelTextParent.Get(), "Level", 0.5f, 0.5f, 1.0f, 1.0f);
  e->graphicParent = SharedNode(object, "Graphic", 0.5f, 0.5f, 0.5f, 0.2f);
  // The custom and the default picture fill the same parent, so with both visible one would cover
  // the other.
  e->customRewardImage =
      eng::UiBuilder::Stretched(e->graphicParent.Get(), "Custom")->AddComponent<eng::Image>();
  e->defaultRewardImage = eng::UiBuilder::Stretched(e->graphicParent.Get(), "Default");
  e->defaultRewardImage->AddComponent<eng::Image>();
  e->txtReward = SharedText(object, "Reward", 0.5f, 0.35f, 0.8f, 0.08f);
  e->significantLevelObject = eng::UiBuilder::Stretched(object, "Celebration");
  e->significantLevelObject->SetActive(false);
  e->doneButton = SharedButton<KVX::KVXButton>(object, "Done", 0.5f, 0.15f, 0.4f, 0.07f);
  return made.root;
}

// This screen has no layout template: the animation component sits on the root itself and holds
// the references to the labels and clips.
eng::SceneObject* BuildExperience() {
  // With no parent given, the object is the root of its own tree.
  eng::SceneObject* root = eng::UiBuilder::Stretched(nullptr, "Experience");
  auto* header = root->AddComponent<Animations::Animation_ZVM_Experience>();
  header->_victoryAnimation = root->AddComponent<eng::Animation>();
  // The three header labels share one place and size, and their order of creation stacks them:
  // back, then shadow, then the text on top.
  header->headerBackLabel = SharedText(root, "Back", 0.5f, 0.7f, 0.8f, 0.08f);
  header->headerShadowLabel = SharedText(root, "Shadow", 0.5f, 0.7f, 0.8f, 0.08f);
  header->headerLabel = SharedText(root, "Text", 0.5f, 0.7f, 0.8f, 0.08f);
  header->xpBonusLabelParent = SharedNode(root, "Bonuses", 0.5f, 0.6f, 0.8f, 0.08f);
  // The order fixes the indices in xpBonusLabels, 0 for the shadow and 1 for the text in front of
  // it.
  for (const char* name : {"BonusShadow", "Bonus"}) {
    header->xpBonusLabels.emplace_back(
        eng::UiBuilder::Stretched(header->xpBonusLabelParent.Get(), name)
            ->AddComponent<eng::Label>());
  }
  // Both clips hold the same flat curve, so apart from their names they differ only in length, 1.5
  // and 3 seconds.
  header->standardAnimationClip = Clip("Standard", 1.5f);
  header->bonusAnimationClip = Clip("Bonus", 3.0f);
  // The XP particles leave from the "+XP" text and fly into the bar.
  header->_particleSpawnPos =
      SharedNode(root, "ParticleSpawn", 0.5f, 0.7f, 0.02f, 0.02f)->GetTransform();
  return root;
}

// Each template is registered as a lambda and not as a finished object, which leaves the building
// to the registry.
void Register() {
  eng::AssetRegistry::RegisterTemplate(ProgressionBarName, [] { return BuildProgressionBar(); });
  eng::AssetRegistry::RegisterTemplate(LevelUpName, [] { return BuildLevelUp(); });
  eng::AssetRegistry::RegisterTemplate(ExperienceName, [] { return BuildExperience(); });
}

}  // namespace ZVM::Progression::Template_ZVM_Progression_Screens
