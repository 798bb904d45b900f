/*
 * Builds the objects laid over the dice board (toolbar, header, tooltips, big-roll celebration and
 * player bubbles) in code, so they can serve as templates without stored prefab files. Each
 * builder returns a root carrying a controller, with layout objects under it whose element fields
 * already point at the images, texts, buttons and clips just created. The toolbar has a portrait
 * and a landscape layout and is assembled by hand; the other four start from the shared one-layout
 * helper. Registration and path setting both work from the same name constants, which ties a path
 * in the lazy-loading definitions to the builder that answers it.
 */
#include "games/dice/screens/board/template_roll_mere_overlays.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_layout_template.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "framework/ui/widgets/kvx_toggleable_container.h"
#include "games/dice/app/components_roll_mere_ui.h"
#include "games/dice/app/rollmere_player_bubbles.h"
#include "games/dice/screens/board/controller_roll_mere_header.h"
#include "games/dice/screens/board/controller_roll_mere_quintzo_celebration.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/board/controller_roll_mere_tooltips.h"
#include "games/dice/screens/definitions_roll_mere_lazy_loading.h"
#include "games/dice/screens/settings_roll_mere_tooltip.h"

namespace Rollmere::Template_Roll_Mere_Overlays {

namespace {

using KVX::MakeLayoutTemplate;
using KVX::SharedButton;
using KVX::SharedNode;
using KVX::SharedText;

// The 8 by 8 texture is created on the first call and shared by every sprite made here, so giving
// one sprite's texture new pixels would change them all. The sprite covers the whole texture.
eng::SpritePtr Plain() {
  static const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
}

// Both ends of the curve have the value 1, so the clip keeps the X scale steady and mainly
// supplies a length: Clip("Show", 0.25f) runs from 0 to 0.25 seconds without visible movement.
// Code that waits for a clip to finish still gets a real duration.
std::shared_ptr<eng::AnimationClip> Clip(const char* name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0, 1, seconds, 1));
  return clip;
}

// Turns a registered name into the full path form that the path definitions take: "A/B" becomes
// "Assets/Game/Resources/A/B.prefab". Names must therefore come without a leading slash or an
// extension.
std::string AssetPath(const char* name) {
  return std::string("Assets/Game/Resources/") + name + ".prefab";
}

// Makes a child stretched over its parent and hands back the new component rather than the object,
// so the result can go straight into an element field.
template <class C>
C* Whole(eng::SceneObject* parent, const std::string& name) {
  return eng::UiBuilder::Stretched(parent, name)->AddComponent<C>();
}

}  // namespace

namespace {

// The bar's thickness in canvas units: the board keeps clear of it.
constexpr float kToolbarThickness = 160.0f;

// One toolbar layout: in portrait a strip along the bottom edge, its top at the controller's
// offset; in landscape a column along the left edge (mirrored to the right for left-handed
// play), its right side at the offset. The buttons follow each other along the bar: settings,
// the five slots (the Info slot left empty) and the die-face preview.
Elements_Roll_Mere_Toolbar* ToolbarLayout(eng::SceneObject* parent, bool portrait) {
  // The zero position and size are placeholders; the rectangle is set just below, once the
  // orientation has picked its anchors.
  eng::SceneObject* object =
      eng::UiBuilder::Node(parent, portrait ? "Portrait" : "Landscape", {0, 0}, {0, 0});
  eng::LayoutRect* rect = eng::LayoutRect::Of(object);
  if (portrait) {
    // Anchored along the whole bottom edge with the pivot on the strip's top: the top sits at 160
    // and the height is 160, so the strip fills 0 to 160 and touches the screen edge. The zero
    // width adds nothing to the stretched anchors.
    rect->SetLayout({0, 0}, {1, 0}, {0.5f, 1.0f}, {0, kToolbarThickness}, {0, kToolbarThickness});
  } else {
    // The same arithmetic turned sideways: the pivot is on the right side, so a column 160 wide
    // placed at 160 covers 0 to 160 from the left edge.
    rect->SetLayout({0, 0}, {0, 1}, {1.0f, 0.5f}, {kToolbarThickness, 0}, {kToolbarThickness, 0});
  }
  auto* bar = object->AddComponent<Elements_Roll_Mere_Toolbar>();
  // Only the orientation tells the two layouts apart; device and aspect ratio match anything, so
  // one of the pair fits every screen.
  bar->_layoutType = KVX::KVXLayout(KVX::KVXLayout::LayoutDevices::Any,
                                    portrait ? KVX::KVXLayout::LayoutOrientations::Portrait
                                             : KVX::KVXLayout::LayoutOrientations::Landscape,
                                    KVX::KVXLayout::LayoutAspectRatios::Any);
  bar->buttonsAreVertical = !portrait;
  eng::SceneObject* container = eng::UiBuilder::Stretched(object, "Container");
  container->AddComponent<eng::Image>();
  bar->toolbarContainerRect = eng::LayoutRect::Of(container);
  eng::SceneObject* buttons = eng::UiBuilder::Stretched(container, "Buttons");
  bar->buttonParent = eng::LayoutRect::Of(buttons);
  // Place 0 is settings, 1 to 5 are the slots and 6 is the preview. Adding a button means changing
  // this count, since both the spacing and the button sizes are divided by it.
  constexpr int kPlaces = 7;
  // The place of the k-th button along the bar.
  auto at = [portrait](eng::SceneObject* row, const std::string& name, int k) {
    // The centre of the k-th of seven equal parts: k = 0 gives about 0.07, k = 3 gives 0.5 and k =
    // 6 about 0.93. A column uses 1 minus this, because heights are measured from the bottom and
    // the first button belongs at the top. Buttons take 0.9 of their part, which leaves a gap
    // between neighbours.
    const float along = (static_cast<float>(k) + 0.5f) / kPlaces;
    return portrait ? SharedNode(row, name, along, 0.5f, 0.9f / kPlaces, 0.9f)
                    : SharedNode(row, name, 0.5f, 1.0f - along, 0.9f, 0.9f / kPlaces);
  };
  // Pairs each button field with its object name, in order along the bar. A null name marks a slot
  // with no button.
  const std::pair<eng::ObjPtr<KVX::KVXTMPButton>*, const char*> slots[] = {
      {&bar->farLeftButton, "MoreGames"},
      {&bar->midLeftButton, nullptr},
      {&bar->centerButton, "Play"},
      {&bar->midRightButton, "Hint"},
      {&bar->farRightButton, "Leagues"}};
  for (size_t i = 0; i < std::size(slots); ++i) {
    // The place is made before the null check, so an empty slot still has its node and the later
    // buttons keep their positions; only its button field stays unset.
    eng::SceneObject* place = at(buttons, "Slot" + std::to_string(i), static_cast<int>(i) + 1);
    if (slots[i].second == nullptr) continue;
    // The hint is held down: it answers a press and a release.
    KVX::KVXTMPButton* button =
        slots[i].first == &bar->midRightButton
            ? SharedButton<KVX::KVXPressReleaseTMPButton>(place, slots[i].second, 0.5f, 0.5f, 1.0f,
                                                          1.0f)
            : SharedButton<KVX::KVXTMPButton>(place, slots[i].second, 0.5f, 0.5f, 1.0f, 1.0f);
    eng::UiBuilder::Stretched(button->GetSceneObject(), "Icon")->AddComponent<eng::Image>();
    // The app flashes a button's picture to draw the eye to it.
    auto* flasher = button->GetSceneObject()->AddComponent<KVX::KVXImageFlasher>();
    // The flasher works on the graphic the button itself tints, so the button has to exist first.
    flasher->graphic = button->TargetGraphic();
    // Each flasher gets a material of its own, so a colour set for one button does not show on the
    // others. It begins at the flasher's own starting colour.
    flasher->materialWithColorAdd = std::make_shared<eng::Material>();
    flasher->materialWithColorAdd->SetColor(KVX::KVXImageFlasher::COLOR_ADD_PROPERTY_NAME,
                                            flasher->flashStartingColor);
    *slots[i].first = button;
  }
  // Settings and preview hang from the container rather than from the slots' parent. Both
  // rectangles have the same extent, so the seven places still line up; insetting one of them
  // would shift the slots against these two.
  bar->settingsButton =
      SharedButton(at(container, "SettingsHolder", 0), "Settings", 0.5f, 0.5f, 1.0f, 1.0f);
  bar->previewDiceFacesButton =
      SharedButton(at(container, "PreviewHolder", kPlaces - 1), "Preview", 0.5f, 0.5f, 1.0f, 1.0f);
  return bar;
}

}  // namespace

// The four offsets equal the bar's thickness, the same figure the layouts are placed with, so
// phone and tablet agree in both orientations. Change them together with the layout rectangles.
eng::SceneObject* BuildToolbar() {
  eng::SceneObject* root = eng::UiBuilder::Stretched(nullptr, "Toolbar");
  auto* toolbar = root->AddComponent<Controller_Roll_Mere_Toolbar>();
  toolbar->portraitOffset = kToolbarThickness;
  toolbar->tabletPortraitOffset = kToolbarThickness;
  toolbar->landscapeOffset = kToolbarThickness;
  toolbar->tabletLandscapeOffset = kToolbarThickness;
  eng::SceneObject* layouts = eng::UiBuilder::Stretched(root, "Layouts");
  // Switched off before the layouts are built beneath it, so they are not active in the hierarchy
  // at any point during construction.
  layouts->SetActive(false);
  toolbar->layoutPrefabs.emplace_back(ToolbarLayout(layouts, true));
  toolbar->layoutPrefabs.emplace_back(ToolbarLayout(layouts, false));
  return root;
}

// The strip is centred at 0.96 with a height of 0.08, so it takes the top 8 percent of the layout,
// from 0.92 to 1. Everything else in the header is placed as a share of this strip, not of the
// screen.
eng::SceneObject* BuildHeader() {
  auto made = MakeLayoutTemplate<Controller_Roll_Mere_Header, Elements_Roll_Mere_Header>("Header");
  Elements_Roll_Mere_Header* header = made.layout;
  eng::SceneObject* strip = SharedNode(made.object, "Strip", 0.5f, 0.96f, 1.0f, 0.08f);
  header->headerToggleContainer = strip->AddComponent<KVX::KVXToggleableContainer>();
  header->sizeTransform = eng::LayoutRect::Of(strip);
  header->bannerBG = Whole<eng::Image>(strip, "Banner");
  eng::SceneObject* stats = SharedNode(strip, "Stats", 0.5f, 0.5f, 0.5f, 1.0f);
  header->statsContainer = eng::LayoutRect::Of(stats);
  header->floatingButtonsContainer =
      eng::LayoutRect::Of(eng::UiBuilder::Stretched(strip, "FloatingButtons"));
  const std::pair<eng::ObjPtr<eng::LayoutRect>*, const char*> places[] = {
      {&header->leftButtonPosition, "LeftPlace"},
      {&header->midLeftButtonPosition, "MidLeftPlace"},
      {&header->midRightButtonPosition, "MidRightPlace"},
      {&header->rightButtonPosition, "RightPlace"}};
  const std::pair<eng::ObjPtr<eng::Button>*, const char*> buttons[] = {
      {&header->leftButton, "Left"},
      {&header->midLeftButton, "MidLeft"},
      {&header->midRightButton, "MidRight"},
      {&header->rightButton, "Right"}};
  // Centres for the places, read by the same index as the two tables above, so the three arrays
  // must keep equal length and order. With a width of 0.1 the second place ends at 0.23 and the
  // third begins at 0.77, clear of the stats block between 0.25 and 0.75.
  const float xs[] = {0.06f, 0.18f, 0.82f, 0.94f};
  for (size_t i = 0; i < std::size(places); ++i) {
    // The place and the button are separate objects: the button fills its place, so moving the
    // place carries the button with it.
    eng::SceneObject* place = SharedNode(strip, places[i].second, xs[i], 0.5f, 0.1f, 0.8f);
    *places[i].first = eng::LayoutRect::Of(place);
    *buttons[i].first = SharedButton(place, buttons[i].second, 0.5f, 0.5f, 1.0f, 1.0f);
  }
  header->boneyardCounterLabel = SharedText(strip, "Counter", 0.5f, 0.5f, 0.2f, 0.8f);
  header->headerCenter = eng::LayoutRect::Of(SharedNode(strip, "Center", 0.5f, 0.5f, 0.1f, 0.5f));
  return made.root;
}

// Each supported style gets a bubble of its own, and the mapping list links the style to it. A
// further style needs an entry in the loop, since no other mapping is added here.
eng::SceneObject* BuildTooltips() {
  auto made =
      MakeLayoutTemplate<Controller_Roll_Mere_Tooltips, Elements_Roll_Mere_Tooltips>("Tooltips");
  made.layout->dimmer = Whole<eng::Image>(made.object, "Dimmer");
  for (auto [style, name] :
       {std::pair{Settings_Tooltip::TooltipStyle::TailTopLeft, "TailTopLeft"},
        std::pair{Settings_Tooltip::TooltipStyle::TailBottomLeft, "TailBottomLeft"}}) {
    eng::SceneObject* bubbleObject = SharedNode(made.object, name, 0.5f, 0.5f, 0.6f, 0.08f);
    bubbleObject->AddComponent<eng::Image>();
    auto* bubble = bubbleObject->AddComponent<Tooltip_Roll_Mere>();
    bubble->text = SharedText(bubbleObject, "Text", 0.5f, 0.5f, 0.9f, 0.9f);
    bubble->animationComponent = bubbleObject->AddComponent<eng::Animation>();
    bubble->showAnimationClip = Clip("Show", 0.25f);
    // Hidden after its parts are wired, so the layout starts with no bubble showing.
    bubbleObject->SetActive(false);
    made.layout->tooltipTypeMappings.push_back({style, bubble});
  }
  return made.root;
}

// Rays, animation and the four particle systems each get a full-size child of their own, so one
// can be played or hidden without touching the others. The clip gives the celebration animation a
// length of two seconds.
eng::SceneObject* BuildCelebration() {
  auto made = MakeLayoutTemplate<Controller_Roll_Mere_Quintzo_Celebration,
                                 Elements_Roll_Mere_Quintzo_Celebration>("Celebration");
  Elements_Roll_Mere_Quintzo_Celebration* view = made.layout;
  eng::SceneObject* object = made.object;
  view->sunRays = Whole<eng::Image>(object, "SunRays");
  view->quintzoCelebrationText = SharedText(object, "Title", 0.5f, 0.6f);
  view->animationComponent = Whole<eng::Animation>(object, "Animated");
  view->quintzoCelebrationAnimation = Clip("Celebrate", 2.0f);
  view->quintzoCelebrationFireworks = Whole<eng::ParticleSystem>(object, "Fireworks");
  view->quintzoCelebrationDiceParticles = Whole<eng::ParticleSystem>(object, "Dice");
  view->quintzoCelebrationStarParticles = Whole<eng::ParticleSystem>(object, "Stars");
  view->quintzoCelebrationConfettiParticles = Whole<eng::ParticleSystem>(object, "Confetti");
  // The three faces share one rectangle, 0.4 to 0.6 across and 0.4 to 0.5 up, so they overlap if
  // more than one is shown.
  view->quintzoCelebrationImageSmile =
      SharedNode(object, "Smile", 0.5f, 0.45f, 0.2f, 0.1f)->AddComponent<eng::Image>();
  view->quintzoCelebrationImageWink =
      SharedNode(object, "Wink", 0.5f, 0.45f, 0.2f, 0.1f)->AddComponent<eng::Image>();
  view->quintzoCelebrationImageDetermined =
      SharedNode(object, "Determined", 0.5f, 0.45f, 0.2f, 0.1f)->AddComponent<eng::Image>();
  return made.root;
}

eng::SceneObject* BuildBubbles() {
  auto made =
      MakeLayoutTemplate<RollmerePlayerBubblesController, RollmerePlayerBubblesElement>("Bubbles");
  // The bubble templates wait switched off; the layout shows a copy per side.
  eng::SceneObject* templates = eng::UiBuilder::Stretched(made.object, "BubbleTemplates");
  templates->SetActive(false);
  // Builds one bubble template; only the name and height differ between the two sides. The
  // animation sits on the bubble object itself, while the emote picture is a child filling it.
  auto bubble = [&](const char* name, float y) {
    eng::SceneObject* object = SharedNode(templates, name, 0.2f, y, 0.15f, 0.08f);
    auto* made_bubble = object->AddComponent<RollmerePlayerBubble>();
    made_bubble->emoteImage = Whole<eng::Image>(object, "Emote");
    made_bubble->emoteAnimation = object->AddComponent<eng::Animation>();
    made_bubble->inAnim = Clip("In", 0.25f);
    made_bubble->outAnim = Clip("Out", 0.25f);
    return made_bubble;
  };
  made.layout->bottomPlayerBubblePrefab = bubble("BottomBubble", 0.25f);
  made.layout->topPlayerBubblePrefab = bubble("TopBubble", 0.8f);
  RollmerePlayerBubblesController* bubbles = made.controller;
  // Walks the controller's sprite fields by address so that each one is filled. The sprites share
  // one texture, so the emotes look the same; a new emote field has to be added to this list to
  // get a sprite.
  for (eng::SpritePtr* sprite :
       {&bubbles->celebrationEmoteSprite, &bubbles->coolSunglassesEmoteSprite,
        &bubbles->winkingTongueEmoteSprite, &bubbles->nervousEmoteSprite,
        &bubbles->astonishedEmoteSprite, &bubbles->clappingEmoteSprite,
        &bubbles->disappointedEmoteSprite, &bubbles->brokenHeartEmoteSprite,
        &bubbles->anxiousSweatEmoteSprite, &bubbles->happyEmoteSprite,
        &bubbles->extremelyHappyEmoteSprite, &bubbles->smirkingEmoteSprite,
        &bubbles->sadEmoteSprite, &bubbles->extremelySadEmoteSprite,
        &bubbles->worriedEmoteSprite}) {
    *sprite = Plain();
  }
  // The template is stored switched off: the UI manager wakes its copy.
  made.root->SetActive(false);
  return made.root;
}

// The registry receives a builder for each name, not a finished object. The lambdas take no
// arguments and capture nothing, so they stay valid after this function returns.
void Register() {
  eng::AssetRegistry::RegisterTemplate(ToolbarName, [] { return BuildToolbar(); });
  eng::AssetRegistry::RegisterTemplate(HeaderName, [] { return BuildHeader(); });
  eng::AssetRegistry::RegisterTemplate(TooltipsName, [] { return BuildTooltips(); });
  eng::AssetRegistry::RegisterTemplate(CelebrationName, [] { return BuildCelebration(); });
  eng::AssetRegistry::RegisterTemplate(BubblesName, [] { return BuildBubbles(); });
}

// Covers the same five names as the registration above. A template added to one function needs its
// line in the other, or its path would name something that was not registered here.
void SetPaths(Definitions_Roll_Mere_Lazy_Loading& paths) {
  paths.defaultToolbarPath.SetAssetPath(AssetPath(ToolbarName));
  paths.headerPath.SetAssetPath(AssetPath(HeaderName));
  paths.tooltipsPath.SetAssetPath(AssetPath(TooltipsName));
  paths.quintzoCelebrationPath.SetAssetPath(AssetPath(CelebrationName));
  paths.playerBubblesPath.SetAssetPath(AssetPath(BubblesName));
}

}  // namespace Rollmere::Template_Roll_Mere_Overlays
