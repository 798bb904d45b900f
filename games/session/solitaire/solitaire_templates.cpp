/*
 * Builds the Solitaire card, board, result, rules and tutorial-end screens as object trees in
 * code, and registers a builder for each under its path. A builder makes the root, adds the
 * component that runs the screen, then stores the child parts in that component's public fields.
 * RegisterSolitaireTemplates ties them together and has to run before those paths are looked up;
 * the trees themselves are made when a template is asked for. The board does not call the card
 * builder: its piles receive the card's GUID instead. Click handlers reach their screen through an
 * ObjPtr, looked up at the moment of the tap.
 */
#include "games/session/solitaire/solitaire_templates.h"

#include <utility>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "appcore/settings/sprite_settings.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "foundation/resources/resources_loader.h"
#include "games/session/solitaire/solitaire_assets.h"
#include "games/session/solitaire/solitaire_card.h"
#include "games/session/solitaire/solitaire_deck.h"
#include "games/session/solitaire/solitaire_render.h"
#include "games/session/solitaire/ui_solitaire_tutorial_finish.h"
#include "games/session/widgets/game_widgets.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/widgets/meta_localize.h"

namespace Corvel::Game::SolitaireTemplates {

namespace solitaire_templates_detail {

// Makes a 0.2 second clip whose constant curve keeps the z scale at 1, which gives the clip a
// length without changing how a flat card looks. A named event fires halfway, at 0.1; an empty
// name adds none.
std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, const std::string& event) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleZ,
                 eng::AnimationCurve::Constant(0.0f, 0.2f, 1.0f));
  if (!event.empty()) clip->AddEvent({0.1f, event, ""});
  return clip;
}

}  // namespace solitaire_templates_detail

// The table may be null when its file could not be loaded, and the card is still built. Without an
// animator the card's _animator stays unset and the event relay is left out, so no clip events
// arrive.
eng::SceneObject* Card(std::shared_ptr<Util::ISpritePathTable> table, bool withAnimator) {
  using solitaire_templates_detail::Clip;
  eng::SceneObject* root = eng::SceneObject::Create("Card");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {142, 200});
  auto* image = root->AddComponent<eng::Image>();
  root->AddComponent<UIKit::Meta_Corvel_Image>()->scriptableObject = std::move(table);
  auto* card = root->AddComponent<SolitaireCard>();
  card->imgCard = image;
  eng::SceneObject* shadow = eng::SceneObject::Create("Shadow", root);
  // The shadow starts hidden and shows once something activates it through the card's field.
  shadow->SetActive(false);
  card->shadowBetweenCardInWaste = shadow;
  if (withAnimator) {
    // Flip and TurnStockFlip raise the same event, ReverseFlip raises its own, and Default, Rise
    // and Shake raise none. State and event names are plain strings, so the compiler will not
    // notice a renamed one that no longer matches the code using it.
    auto controller = std::make_shared<eng::AnimatorController>("Card");
    controller->AddState("Default", Clip("Default", ""));
    controller->AddState("Flip", Clip("Flip", "AnimatorEventFlip"));
    controller->AddState("ReverseFlip", Clip("ReverseFlip", "AnimatorEventReverseFlip"));
    controller->AddState("TurnStockFlip", Clip("TurnStockFlip", "AnimatorEventFlip"));
    controller->AddState("Rise", Clip("Rise", ""));
    controller->AddState("Shake", Clip("Shake", ""));
    auto* animator = root->AddComponent<eng::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    card->_animator = animator;
    // The relay sits on the animator's own object and is pointed at the card, giving the clip
    // events a way to reach it.
    root->AddComponent<SolitaireCardAnimatorRoot>()->target = card;
  }
  return root;
}

// Children of the root draw in the order they are made, later ones on top, so the order of the
// blocks below matters: the drop area lies under the piles, and the stock's tap relay lies over
// them.
eng::SceneObject* Board(const std::string& cardGuid) {
  eng::SceneObject* root = eng::SceneObject::Create("SolitaireBoard");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* board = root->AddComponent<SolitaireRender>();
  eng::SceneObject* drop = eng::SceneObject::Create("DropArea", root);
  // The anchors run from a quarter of the height to the top, so on a board 2000 high the drop area
  // covers 500 to 2000 and leaves the bottom buttons' strip free.
  drop->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.25f}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                   {0, 0});
  auto* dropImage = drop->AddComponent<eng::Image>();
  // The drop image begins by ignoring the pointer. The board holds it as dropBox, through which
  // pointer hits can be turned on.
  dropImage->SetRaycastTarget(false);
  drop->AddComponent<App::SolitaireDrop>();
  board->dropBox = dropImage;
  // Makes one pile view of card size. It keeps the card's GUID rather than a card object, so
  // building the board creates no cards.
  auto pile = [root, cardGuid](DeckType type, const std::string& name, eng::Vector3 at) {
    eng::SceneObject* object = eng::SceneObject::Create(name, root);
    // Placed from the screen's lower left corner.
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {at.x, at.y},
                                                       {142, 200});
    auto* deck = object->AddComponent<SolitaireDeck>();
    deck->deckType = type;
    deck->cardObject = cardGuid;
    deck->paddingWidth = 30;
    return eng::ObjPtr<SolitaireDeck>(deck);
  };
  // The centres fall at x = 100, 250, 400 and 550. Names count from 1 while the vector counts from
  // 0, so Foundation1 is foundations[0].
  for (int i = 0; i < 4; ++i) {
    board->foundations.push_back(pile(DeckType::Foundation, "Foundation" + std::to_string(i + 1),
                                      {100.0f + 150.0f * static_cast<float>(i), 1700, 0}));
  }
  // Seven columns 150 apart put the centres at 90 to 990. With cards 142 wide, the row spans 19 to
  // 1061 and leaves a gap of 8 between neighbours.
  for (int i = 0; i < 7; ++i) {
    board->tableaus.push_back(pile(DeckType::Tableaus, "Tableau" + std::to_string(i + 1),
                                   {90.0f + 150.0f * static_cast<float>(i), 1400, 0}));
  }
  board->waste = pile(DeckType::Waste, "Waste", {700, 1700, 0});
  board->stock = pile(DeckType::Stock, "Stock", {950, 1700, 0});
  board->stock->GetSceneObject()->AddComponent<eng::Image>();
  // Behind the stock: its picture, and the count of free recycles left while there are any.
  eng::SceneObject* stockBg = eng::SceneObject::Create("StockBg", root);
  stockBg->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {950, 1700},
                                                      {142, 200});
  board->StockBg = stockBg->AddComponent<eng::Image>();
  board->StockBg->SetRaycastTarget(false);
  // The picture is made after the stock and would cover it. Taking over the stock's index pushes
  // the stock one place later: here the drop area, four foundations, seven tableaus and the waste
  // come first, so the picture moves from 14 to 13 and the stock becomes 14.
  stockBg->SetSiblingIndex(board->stock->GetSceneObject()->SiblingIndex());
  eng::SceneObject* freeCount = eng::SceneObject::Create("StockFreeCount", root);
  // The stock's lower edge is at 1600, and this label spans 1550 to 1590, so it sits just under
  // the pile and above the tableaus, whose top edge is at 1500.
  freeCount->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {950, 1570},
                                                        {200, 40});
  board->StockFreeCount = freeCount->AddComponent<eng::Label>();
  board->StockFreeCount->SetRaycastTarget(false);
  freeCount->SetActive(false);
  // The drag pile is made after the other piles so that the cards it carries draw over theirs.
  board->run = pile(DeckType::Stack, "Run", {540, 960, 0});
  // Taps on the stock land on a relay drawn above its cards.
  eng::SceneObject* stockTap = eng::SceneObject::Create("StockTap", root);
  stockTap->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {950, 1700},
                                                       {142, 200});
  // The image gives the relay a surface for the pointer to hit; without a graphic, taps would fall
  // through to the cards below.
  stockTap->AddComponent<eng::Image>();
  stockTap->AddComponent<App::SolitairePointerClick>()->target = board->stock;
  auto label = [root](const std::string& name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, root);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 40},
                                                       {200, 40});
    auto* text = object->AddComponent<eng::Label>();
    text->SetRaycastTarget(false);
    return eng::ObjPtr<eng::Label>(text);
  };
  board->remainTime = label("RemainTime");
  board->score = label("Score");
  board->unDoCount = label("UnDoCount");
  // The bottom button bar (undo with its counter, rules, exit), which a replay hides.
  eng::SceneObject* bottom = eng::SceneObject::Create("BottomRoot", root);
  // The bar stretches over the whole board, so its buttons are still placed from the board's lower
  // left corner. It has no graphic of its own, so taps beside the buttons reach what lies beneath.
  bottom->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  board->bottomRoot = bottom;
  eng::SceneObject* undoRoot = eng::SceneObject::Create("UnDoCountRoot", bottom);
  board->unDoCountRoot = undoRoot;
  eng::SceneObject* undo = eng::SceneObject::Create("ButtonUnDo", bottom);
  undo->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 150},
                                                   {120, 80});
  undo->AddComponent<eng::Image>();
  auto* undoButton = undo->AddComponent<eng::Button>();
  board->buttonUnDo = undoButton;
  // The undo and rules handlers capture this handle instead of the raw pointer; if the board is
  // gone by the time one runs, Get gives null and the tap does nothing.
  const eng::ObjPtr<SolitaireRender> target(board);
  undoButton->OnClick().AddListener([target] {
    if (SolitaireRender* b = target.Get()) b->OnClickUnDo();
  });
  eng::SceneObject* exit = eng::SceneObject::Create("ButtonExit", bottom);
  exit->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {900, 150},
                                                   {120, 80});
  exit->AddComponent<eng::Image>();
  board->buttonExit = exit->AddComponent<eng::Button>();
  eng::SceneObject* rules = eng::SceneObject::Create("ButtonRules", bottom);
  rules->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {550, 150},
                                                    {120, 80});
  rules->AddComponent<eng::Image>();
  rules->AddComponent<eng::Button>()->OnClick().AddListener([target] {
    if (SolitaireRender* b = target.Get()) b->OnClickRules();
  });
  // Both lists grow in step, so one index names a matching anchor and label. Keep them the same
  // length when changing the count.
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* anchor = eng::SceneObject::Create("ScoreAnchor" + std::to_string(i), root);
    eng::SceneObject* text = eng::SceneObject::Create("ScoreLabel" + std::to_string(i), root);
    text->AddComponent<eng::Label>();
    board->RootActiveScores.emplace_back(anchor);
    board->ActiveScores.emplace_back(text);
  }
  return root;
}

eng::SceneObject* Result() {
  eng::SceneObject* root = eng::SceneObject::Create("SolitaireResult");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* result = root->AddComponent<App::UISolitaireResult>();
  // Looping over the addresses of the fields lets one body build each label and store it in its
  // place. The three fields must keep the same type for this list to compile.
  for (auto* label : {&result->textYourScore, &result->textTimeBonus, &result->textTotalScore}) {
    eng::SceneObject* text = eng::SceneObject::Create("Text", root);
    text->AddComponent<eng::LayoutRect>();
    auto* shown = text->AddComponent<eng::Label>();
    shown->SetRaycastTarget(false);
    *label = shown;
  }
  // The world record holder: avatar, name and score, shown while a valid record is known.
  eng::SceneObject* world = eng::UiBuilder::Node(root, "WorldRecord", {0, 300}, {800, 200});
  world->SetActive(false);
  result->WorldRecordRoot = world;
  result->WorldRankerProfile =
      ::Corvel::UI::Templates::ProfileAvatar(world, "WorldRankerProfile", {-300, 0}, {150, 150});
  result->WorldRankerIdText = eng::UiBuilder::Text(world, "WorldRankerId", {50, 40}, {400, 60});
  result->WorldRankerScore = eng::UiBuilder::Text(world, "WorldRankerScore", {50, -40}, {400, 60});
  eng::SceneObject* ok = eng::SceneObject::Create("OK", root);
  // Both anchors are the same point, a fifth of the way up, so the button keeps its size and
  // follows the screen's height: on a height of 2000 its centre is at 400.
  ok->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.2f}, {0.5f, 0.2f}, {0.5f, 0.5f}, {0, 0},
                                                 {300, 120});
  ok->AddComponent<eng::Image>();
  const eng::ObjPtr<App::UISolitaireResult> target(result);
  ok->AddComponent<eng::Button>()->OnClick().AddListener([target] {
    if (App::UISolitaireResult* r = target.Get()) r->OnClickOk();
  });
  return root;
}

// There is one page view, and turning pages means refilling it from contents; the loop below adds
// texts and an indicator for each page, not another view.
eng::SceneObject* Rules() {
  using eng::UiBuilder;
  using UI::Templates::CaptionedButton;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, "UISolitaireRules");
  auto* rules = root->AddComponent<App::UISolitaireRules>();
  eng::SceneObject* content = UiBuilder::Node(root, "ContentRoot", {0, 150}, {900, 1300});
  rules->ContentRoot = content;
  eng::SceneObject* page = UiBuilder::Node(content, "Rule", {0, 0}, {900, 1300});
  auto* rule = page->AddComponent<App::UISolitaireRule>();
  rules->rule = rule;
  rule->textTitle = UiBuilder::Text(page, "Text_Title", {0, 560}, {900, 100});
  rule->imgContent = UiBuilder::Child<eng::Image>(page, "Image_Content", {0, 120}, {700, 700});
  rule->textDesc = UiBuilder::Text(page, "Text_Desc", {0, -420}, {900, 360});
  for (int i = 1; i <= App::UISolitaireRules::MAX_PAGE; ++i) {
    // Page 1 gets the prefix followed by 1_title and 1_desc. Entry i - 1 of contents and of
    // imgIndicators both belong to page i, so the two lists must be filled together.
    const std::string key = RulesKeyPrefix + std::to_string(i);
    rule->contents.push_back(
        {key + "_title", key + "_desc", "solitaire-rules-page-" + std::to_string(i)});
    // Indicators stand 100 apart starting at -200, which centres a row of five (-200 to 200). A
    // different MAX_PAGE needs a different start to stay centred.
    eng::SceneObject* indicator =
        UiBuilder::Node(root, "imgIndicator_" + std::to_string(i),
                        {-200.0f + 100.0f * static_cast<float>(i - 1), -640}, {40, 40});
    indicator->AddComponent<eng::Image>();
    rules->imgIndicators.emplace_back(indicator);
  }
  // Next and Continue share one rectangle, so while both are active the later-made Continue covers
  // Next. The fields take the scene objects, not the button components, which lets one be shown
  // and the other hidden.
  rules->buttonNext =
      CaptionedButton(root, "Button_Rules_Next", {0, -800}, {420, 120}, "Next", rules,
                      [](App::UISolitaireRules& live) { live.OnClickNext(); })
          ->GetSceneObject();
  // The last page's continue takes the player back to the game.
  rules->buttonContinue =
      CaptionedButton(root, "Button_Rules_Continue", {0, -800}, {420, 120}, "Continue", rules,
                      [](App::UISolitaireRules& live) { live.Remove(); })
          ->GetSceneObject();
  return root;
}

eng::SceneObject* TutorialFinish() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Solitaire_TutorialFinish");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* popup = root->AddComponent<UI_Solitaire_TutorialFinish>();
  eng::SceneObject* panel = eng::SceneObject::Create("Panel", root);
  panel->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                    {0, 0}, {800, 600});
  panel->AddComponent<eng::Image>();
  // Adds a centred label that carries a localization key instead of a fixed text, so the wording
  // comes from the language data.
  const auto text = [](eng::SceneObject* parent, const char* name, const char* key, eng::Vector2 at,
                       eng::Vector2 size) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                       size);
    object->AddComponent<eng::Label>()->SetRaycastTarget(false);
    object->AddComponent<UI::Component::Meta_Localize>()->LocalizeKey = key;
    return object;
  };
  text(panel, "Title", TutorialFinishTitleKey, {0, 200}, {700, 100});
  text(panel, "Text", TutorialFinishTextKey, {0, 40}, {700, 200});
  eng::SceneObject* ok = eng::SceneObject::Create(TutorialFinishOkName, panel);
  ok->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                 {0, -200}, {300, 120});
  ok->AddComponent<eng::Image>();
  // The caption is as large as the button, and because text() turns off its pointer hits, taps
  // land on the button's own image.
  text(ok, "Label", "System_Confirm_Button", {0, 0}, {300, 120});
  // The popup's opener hears of the close through its exit callback.
  const eng::ObjPtr<UI_Solitaire_TutorialFinish> target(popup);
  ok->AddComponent<eng::Button>()->OnClick().AddListener([target] {
    if (UI_Solitaire_TutorialFinish* shown = target.Get()) shown->Remove();
  });
  return root;
}

// Registers everything even when the sprite table is missing: the null table is passed on to the
// cards, so the game still opens, with a warning in the log.
void RegisterSolitaireTemplates(const std::string& spriteTableFile) {
  std::shared_ptr<App::Object_Sprite_Path_Scriptable> table =
      LoadSolitaireCardSpriteTable(spriteTableFile);
  if (table) {
    RegisterSolitaireCardSprites(*table);
  } else {
    eng::Log::Warning("Solitaire: no card sprite table at " + spriteTableFile +
                      "; the cards show no faces");
  }
  // The lambda keeps a share of the table, so it lives as long as the registration does and all
  // cards built from it use the same one.
  eng::AssetRegistry::RegisterTemplate(CardPath, [table] { return Card(table, true); });
  // The card's GUID is looked up when a board is built, not at registration, so the loader may be
  // created in between. The lookup needs the path with its resources folder, while the template is
  // registered under the bare CardPath. Without a loader the board is still built, but its piles
  // get an empty GUID.
  eng::AssetRegistry::RegisterTemplate(BoardPath, [] {
    ResourcesLoader* loader = ResourcesLoader::Instance();
    std::string cardPath = "assets/resources/";
    cardPath += CardPath;
    return Board(loader ? loader->GetPathToGUID(cardPath) : std::string());
  });
  eng::AssetRegistry::RegisterTemplate(ResultPath, [] { return Result(); });
  eng::AssetRegistry::RegisterTemplate(RulesPath, [] { return Rules(); });
  // One 700 by 700 texture, the size of the rules page's picture area, backs the sprites of all
  // pages; they differ by name and path, not by pixels.
  auto pictures = std::make_shared<eng::Texture2D>(700, 700);
  for (int i = 1; i <= App::UISolitaireRules::MAX_PAGE; ++i) {
    const std::string path = RulesPicturePath + std::to_string(i);
    auto sprite = eng::Sprite::Create(pictures, eng::Rect(0, 0, 700, 700));
    // Takes the part after the last slash, so a/b/page3 gives page3. With no slash, rfind returns
    // npos, adding 1 wraps it to 0, and the whole path becomes the name.
    sprite->SetName(path.substr(path.rfind('/') + 1));
    eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(path, sprite);
  }
  // This popup goes into TemplateRegistry, unlike the four templates above in AssetRegistry, so
  // its path has to be looked up there.
  eng::TemplateRegistry::Register(TutorialFinishPath, &TutorialFinish);
}

}  // namespace Corvel::Game::SolitaireTemplates
