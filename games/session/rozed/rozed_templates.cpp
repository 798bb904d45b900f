/*
 * Builds the object trees of the Rozed screens in code and registers each builder under a prefab
 * path. The Screens() table drives the registration, the entry list and the GUID lookup, so all
 * three derive a screen's path the same way. A builder creates a root, adds its components, points
 * their fields at the children it makes and returns the root. The board and the choice window hold
 * other screens as GUID strings, looked up when they are built. RegisterRozedTemplates() has to
 * run before a path is asked of the template registry, and it also registers the plain result
 * icons.
 */
#include "games/session/rozed/rozed_templates.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/resources/resources_loader.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/session/rozed/icon_ui_item.h"
#include "games/session/rozed/progress_ui_ball.h"
#include "games/session/rozed/rozed_guide_templates.h"
#include "games/session/rozed/ui_item.h"
#include "games/session/rozed/ui_notice.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_board_spotlight.h"
#include "games/session/rozed/ui_rozed_choice_ball.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_gameboard_bottom.h"
#include "games/session/rozed/ui_rozed_gameboard_effects.h"
#include "games/session/rozed/ui_rozed_item_guide.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "games/session/rozed/ui_time.h"
#include "games/session/rozed/unit_ui_ball.h"
#include "games/session/rozed/unit_ui_history.h"
#include "games/session/rozed/wild_ui_skill.h"
#include "games/session/tutorial/text_blink.h"
#include "games/session/tutorial/tutorial_templates.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/widgets/game_widgets.h"

namespace Corvel::Game::Rozed::Templates {

namespace rozed_templates_detail {
namespace RZ = Corvel::Game::Rozed;
namespace RUI = Corvel::Game::Rozed::UI;
namespace R = Corvel::GameLogic::Rozed;
// PathOf appends the prefab name straight to this prefix, so the trailing slash has to stay.
constexpr const char* kPrefabs = "Assets/Bundles/Rozed/Ingame_Bundle/Prefab/";
// How long an item takes to pop into its slot.
constexpr float kItemAppearSeconds = 0.3f;

// The board and the choice window with the pieces the loader knows when they are built.
eng::SceneObject* BoardOfPaths() {
  // Screen::build takes no arguments, so this wrapper fetches the GUIDs that Board needs. The
  // lookup runs at each build, not at registration, so the resources loader may come up after the
  // templates are registered.
  return Board(PieceGuidsOfPaths());
}
// Wrapper for the table like the one above. It resolves the whole set of pieces but passes on the
// ball's GUID alone, since the choice window spawns no other piece.
eng::SceneObject* ChoiceOfPaths() {
  return ChoiceBall(PieceGuidsOfPaths().ball);
}

// The screens, the board first: key, prefab name, the piece field it fills, its builder.
struct Screen {
  // Short handle given out by Entries(). It plays no part in the path, so changing it leaves
  // registration and GUID lookup as they were.
  const char* key;
  // Last segment of the asset path. Changing it moves the template to another path and changes the
  // GUID the piece resolves to.
  const char* name;
  // Pointer to the PieceGuids member that receives this screen's GUID. It is null for screens
  // whose GUID no piece field carries: the board, the pattern guide and the bingo button.
  std::string PieceGuids::*piece;
  // Plain function pointer called when the template is built, so a builder that needs arguments
  // goes in through a wrapper such as BoardOfPaths.
  eng::SceneObject* (*build)();
};

// The table is made on the first call and lives until exit, so callers may keep the reference. A
// new screen needs one row here, and registration, entries and GUID lookup pick it up.
const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens{
      {"board", "UI_Rozed_Gameboard", nullptr, &BoardOfPaths},
      {"result", "UI_Rozed_Result_PopUp", &PieceGuids::result, &Result},
      {"cell", "UI_Rozed_Board", &PieceGuids::cell, &Cell},
      {"ball", "Unit_UI_Ball", &PieceGuids::ball, &Ball},
      {"history", "Unit_UI_History", &PieceGuids::history, &History},
      {"score", "UI_Rozed_Score", &PieceGuids::score, &Score},
      {"choice", "UI_Rozed_ChoiceBall", &PieceGuids::choice, &ChoiceOfPaths},
      {"notice", "UI_Notice", &PieceGuids::notice, &Notice},
      {"item", "UI_Item", &PieceGuids::item, &Item},
      {"time", "UI_Time", &PieceGuids::time, &Time},
      {"pattern", "UI_Rozed_Guide_Pattern_01_Popup", nullptr, &PatternGuide},
      {"itemguide", "Guide_UI_Tutorial_Popup_Item", &PieceGuids::itemGuide, &ItemGuide},
      {"rozedbutton", "UI_Rozed_RozedButton", nullptr, &RozedButton}};
  return screens;
}

// Joins prefix and name. The row "ball" gives
// "Assets/Bundles/Rozed/Ingame_Bundle/Prefab/Unit_UI_Ball", with no file extension added.
std::string PathOf(const Screen& screen) {
  return std::string(kPrefabs) + screen.name;
}

}  // namespace rozed_templates_detail

std::vector<Entry> Entries() {
  std::vector<Entry> entries;
  // Each builder goes by the asset path it is shipped under.
  for (const auto& screen : rozed_templates_detail::Screens()) {
    const std::string path = rozed_templates_detail::PathOf(screen);
    // The same path fills both places after the key, because the builder is registered under the
    // asset's own path.
    entries.push_back({screen.key, path, path});
  }
  return entries;
}

// Walks the table and writes each GUID through the row's member pointer. Reading the table builds
// nothing, as it holds only function pointers, so BoardOfPaths can call this without recursion.
PieceGuids PieceGuidsOfPaths() {
  PieceGuids pieces;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  // Without a loader the pieces come back with their default, empty GUIDs, and the board is still
  // built but has no prefabs to spawn from.
  if (!loader) return pieces;
  for (const auto& screen : rozed_templates_detail::Screens()) {
    // Rows with a null member pointer have to be skipped, since dereferencing one is undefined.
    if (screen.piece)
      pieces.*screen.piece = loader->GetPathToGUID(rozed_templates_detail::PathOf(screen));
  }
  return pieces;
}

using namespace rozed_templates_detail;

// Makes the object fill its parent: anchors at opposite corners, no offset and no extra size. It
// reuses a rectangle that is already there, so it can also override an earlier layout, as Board
// does with the badge's label.
eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

// Creates a named child with a label in the parent's top left corner, a fifth of its width and a
// tenth of its height. Every label made here starts in that same place, so a caller that wants
// another one sets the layout afterwards.
eng::Label* LabelUnder(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.9f}, {0.2f, 1.0f}, {0.5f, 0.5f}, {0, 0},
                                                     {0, 0});
  return object->AddComponent<eng::Label>();
}

namespace rozed_templates_detail {
// A pulse of the object's scale over seconds, up to peak halfway.
void Pulse(eng::AnimationClip& clip, const std::string& path, float seconds, float peak) {
  // Both axes get the same three keys, so the object keeps its proportions. With 0.3 seconds and a
  // peak of 1.15 the scale is 1 at 0, 1.15 at 0.15 and 1 again at 0.3. A peak below 1 turns the
  // pulse into a dip. Ending on 1 leaves no lasting change of size.
  for (auto axis : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY}) {
    clip.SetCurve(
        path, axis,
        eng::AnimationCurve::LinearKeys({{0.0f, 1.0f}, {seconds * 0.5f, peak}, {seconds, 1.0f}}));
  }
}

// The cell's clips: the marking and joker changes pulse and bring in their look halfway, the
// miss shrinks for a moment, the hint pulses gently.
eng::Animation* CellAnimation(eng::SceneObject* root) {
  // The clips are named by the cell's own constants, which is how the cell can play them by name.
  auto* animation = root->AddComponent<eng::Animation>();
  auto change = [](const char* name, RZ::UI_Rozed_Board::State state) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    Pulse(*clip, "", 0.3f, 1.15f);
    // The event fires at 0.15, half of the 0.3 second pulse, so the look swaps while the cell is
    // largest. Changing the pulse's length means moving this time too. The state travels as text,
    // so the receiver has to read the same names that rt::ToString writes.
    clip->AddEvent(
        {0.15f, RZ::UI_Rozed_Board::EventSetActiveState, std::string(rt::ToString(state))});
    return clip;
  };
  animation->AddClip(change(RZ::UI_Rozed_Board::AnimMarking, RZ::UI_Rozed_Board::State::Marking));
  animation->AddClip(change(RZ::UI_Rozed_Board::AnimWild, RZ::UI_Rozed_Board::State::Joker));
  // The dip reaches 0.9 at 0.1 seconds. Neither this clip nor the hint carries an event, so the
  // cell's state stays as it was.
  auto miss = std::make_shared<eng::AnimationClip>(RZ::UI_Rozed_Board::AnimMiss);
  Pulse(*miss, "", 0.2f, 0.9f);
  animation->AddClip(miss);
  auto tips = std::make_shared<eng::AnimationClip>(RZ::UI_Rozed_Board::AnimTips);
  Pulse(*tips, "", 0.6f, 1.08f);
  animation->AddClip(tips);
  return animation;
}

// A result row's icon: a plain sprite of one colour under "ui/sprites/<id>" ('-' as '_'), where
// the content's resource map points the id.
void RegisterResultIcon(const std::string& id, const eng::Color& colour) {
  // The sprite's name and its registry key both use the changed form: an id "a-b" is registered as
  // "ui/sprites/a_b".
  std::string name = id;
  std::replace(name.begin(), name.end(), '-', '_');
  auto texture = std::make_shared<eng::Texture2D>(64, 64);
  texture->Fill(colour);
  texture->Apply();
  // The rectangle spans the whole 64 by 64 texture, so the two sizes have to change together.
  auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 64, 64));
  sprite->SetName(name);
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("ui/sprites/" + name, sprite);
}
}  // namespace rozed_templates_detail

// A card cell: a tappable rectangle with one look per state.
eng::SceneObject* Cell() {
  // The root carries the components that act on the whole cell: the rectangle, the image, the
  // animation and the button. What is drawn goes under two children, "Root" first and "EffectRoot"
  // after it, and that order puts the effects on top.
  eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_Board");
  // This size is only a starting value on the board, where the column's layout group controls the
  // width and height of its cells.
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  root->AddComponent<eng::Image>();
  auto* cell = root->AddComponent<RZ::UI_Rozed_Board>();
  // The cell's content (its looks, its number and its highlight), which a tutorial step hides
  // while its copy of the cell stands over it; the bingo effects go on top of it.
  eng::SceneObject* content = eng::SceneObject::Create("Root", root);
  Stretch(content);
  cell->Root = content;
  for (auto state : {RZ::UI_Rozed_Board::State::Normal, RZ::UI_Rozed_Board::State::Marking,
                     RZ::UI_Rozed_Board::State::Joker, RZ::UI_Rozed_Board::State::Rozed,
                     RZ::UI_Rozed_Board::State::Disable}) {
    // Pairs each state with an object named after it. The cell finds a look through this list, so
    // a state left out of the loop would have no object to show.
    cell->Transform_States.push_back(
        {state, eng::SceneObject::Create(std::string(rt::ToString(state)), content)});
  }
  // Called after the list is filled, because the list is what links the state to its object.
  cell->SetActiveState(RZ::UI_Rozed_Board::State::Normal);
  // The number on the face and on the animated layer.
  eng::SceneObject* face = eng::SceneObject::Create("Text", content);
  Stretch(face);
  cell->Texts.push_back(face->AddComponent<eng::Label>());
  eng::SceneObject* step = eng::SceneObject::Create("Step1", content);
  Stretch(step);
  auto* stepNumber = step->AddComponent<Corvel::App::UI_Rozed_Board_Step>();
  eng::SceneObject* stepText = eng::SceneObject::Create("Text", step);
  Stretch(stepText);
  stepNumber->Text = stepText->AddComponent<eng::Label>();
  // The animated layer has its own label, apart from the one in Texts, so the cell has two places
  // to write its number.
  cell->Step1 = stepNumber;
  // The highlight of the opening pattern sweep: a cover, a light and one colour per column,
  // all off until the sweep turns them on.
  eng::SceneObject* spot = eng::SceneObject::Create("Spotlight", content);
  Stretch(spot);
  auto* spotlight = spot->AddComponent<RZ::UI_Rozed_Board_Spotlight>();
  // The two covers are created before the colours, so the colours lie in front of them. Their
  // rectangles and images are added further down.
  spotlight->Dim = eng::SceneObject::Create("Dim", spot);
  spotlight->Light = eng::SceneObject::Create("Light", spot);
  for (int column = 0; column < 5; ++column) {
    eng::SceneObject* color = eng::SceneObject::Create("Color" + std::to_string(column), spot);
    Stretch(color);
    // The colours and covers span the whole cell, so they must let taps through to the button on
    // the root.
    color->AddComponent<eng::Image>()->SetRaycastTarget(false);
    // The position in the list is the column number, so the entries have to be added in order from
    // 0 to 4.
    spotlight->Color.emplace_back(color);
  }
  for (eng::SceneObject* cover : {spotlight->Dim.Get(), spotlight->Light.Get()}) {
    Stretch(cover);
    cover->AddComponent<eng::Image>()->SetRaycastTarget(false);
  }
  // These calls come after the covers and colours are in place, since they act on those fields.
  // Column numbers run from 0 to 4, so -1 selects none of them.
  spotlight->SetDim(false);
  spotlight->SetLight(false);
  spotlight->SetColor(-1);
  cell->Spotlight = spotlight;
  eng::SceneObject* effects = eng::SceneObject::Create("EffectRoot", root);
  Stretch(effects);
  cell->EffectRoot = effects;
  // The clips sit on the root, so a pulse scales the content and the effects together.
  cell->Animation = CellAnimation(root);
  auto* button = root->AddComponent<eng::Button>();
  // The listener keeps an object pointer and tests it at each tap, so a tap that outlives the cell
  // does nothing instead of reaching a dead object.
  const eng::ObjPtr<RZ::UI_Rozed_Board> target(cell);
  button->OnClick().AddListener([target] {
    if (RZ::UI_Rozed_Board* c = target.Get()) c->OnClick();
  });
  return root;
}

eng::SceneObject* RozedButton() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_RozedButton");
  // A size for the button standing alone. Board replaces it with anchors of its own.
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({216, 115});
  auto* button = root->AddComponent<Corvel::App::UI_Rozed_RozedButton>();
  button->TrsDefault = eng::SceneObject::Create("Default", root);
  button->TrsCanRozed = eng::SceneObject::Create("CanRozed", root);
  root->AddComponent<eng::Image>();
  // The refusal when no bingo can be called: the default look shakes sideways.
  auto* refusal = root->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("UI_Rozed_RozedButton");
  // A resting state without a clip, so nothing moves until the refusal is played.
  controller->AddState("Idle", nullptr);
  auto shake = std::make_shared<eng::AnimationClip>(Corvel::App::UI_Rozed_RozedButton::AnimNoRozed);
  // The curve finds its target by the child name "Default", so that name has to match the object
  // created above. The offset goes to -12, 12 and -6 and ends at 0 after 0.4 seconds, which puts
  // the look back where it started.
  shake->SetCurve("Default", eng::AnimatedProperty::LocalPositionX,
                  eng::AnimationCurve::LinearKeys(
                      {{0.0f, 0.0f}, {0.1f, -12.0f}, {0.2f, 12.0f}, {0.3f, -6.0f}, {0.4f, 0.0f}}));
  controller->AddState(Corvel::App::UI_Rozed_RozedButton::AnimNoRozed, shake);
  refusal->SetRuntimeAnimatorController(controller);
  button->NoRozedAnimator = refusal;
  auto* press = root->AddComponent<eng::Button>();
  button->Button = press;
  // Guarded in the same way as the cell's tap: the component is looked up at the press, not held
  // as a bare pointer.
  const eng::ObjPtr<Corvel::App::UI_Rozed_RozedButton> bingo(button);
  press->OnClick().AddListener([bingo] {
    if (auto* b = bingo.Get()) b->OnClick();
  });
  return root;
}

eng::SceneObject* Board(const PieceGuids& pieces) {
  // Children are drawn in the order they are created, so moving a block in this function changes
  // what covers what. The card comes before its effects, and the start panel comes last.
  eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_Gameboard");
  Stretch(root);
  auto* board = root->AddComponent<RUI::UI_Rozed_Gameboard>();
  // Prefab fields take GUID strings, not objects, so building the board does not build the popups
  // and pieces it opens later.
  board->RozedGameResultPrefab = pieces.result;
  board->TimeText = LabelUnder(root, "TimeText");
  board->ScoreText = LabelUnder(root, "ScoreText");
  board->SkillScoreText = LabelUnder(root, "SkillScoreText");
  board->SkillScoreSlider =
      eng::SceneObject::Create("SkillScoreSlider", root)->AddComponent<eng::Slider>();
  // The blink sits on the time label's own object and targets that same label, so this has to
  // follow the creation of TimeText.
  auto* blink = board->TimeText->GetSceneObject()->AddComponent<Corvel::Data::TextBlink>();
  blink->Target = board->TimeText.Get();
  board->TextBlink = blink;
  board->Intro = eng::SceneObject::Create("Intro", root);
  auto* effects = root->AddComponent<RUI::UI_Rozed_Gameboard_Effects>();
  effects->FullHouse = eng::SceneObject::Create("FullHouse", root);
  // Off from the start, as it is an effect to be shown on demand.
  effects->FullHouse->SetActive(false);
  effects->EnergySlider =
      eng::SceneObject::Create("EnergySlider", root)->AddComponent<eng::Slider>();
  effects->EnergyFull.push_back(eng::SceneObject::Create("EnergyFull", root));
  board->Effects = effects;
  auto* guide = root->AddComponent<RUI::UI_Rozed_ItemGuide>();
  // Each guide type gets its own root with two slot markers, one for each of the board's two item
  // slots. The names come from the type and the slot number, as in "CursorSlot0".
  for (auto type : {RUI::RozedItemGuideType::Cursor, RUI::RozedItemGuideType::Tooltip}) {
    RUI::UI_Rozed_ItemGuide::Transform_Guide entry;
    entry.eGuideType = type;
    const std::string name = std::string(rt::ToString(type));
    entry.Root = eng::SceneObject::Create("Guide" + name, root);
    for (int slot = 0; slot < 2; ++slot) {
      entry.ItemSlot.push_back(
          eng::SceneObject::Create(name + "Slot" + std::to_string(slot), entry.Root.Get()));
    }
    // The body beside the markers (the tooltip's bubble over the item slots).
    eng::SceneObject* extra = eng::SceneObject::Create(name + "Extra", entry.Root.Get());
    extra->AddComponent<eng::LayoutRect>()->SetLayout({0.1f, 0.2f}, {0.9f, 0.28f}, {0.5f, 0.5f},
                                                      {0, 0}, {0, 0});
    extra->AddComponent<eng::Image>()->SetRaycastTarget(false);
    entry.Extra = extra;
    // The list stores a copy, so the entry has to be complete before it is added. A field set
    // afterwards would be lost.
    guide->Transform_Guides.push_back(entry);
  }
  board->UIBottomItemGuide = guide;
  board->SkillWild = eng::SceneObject::Create("SkillWild", root);
  // The free-daub banner carries its countdown badge, which counts while the banner shows.
  eng::SceneObject* wild = eng::SceneObject::Create("Wild_UI_Skill", board->SkillWild.Get());
  wild->AddComponent<eng::LayoutRect>()->SetLayout({0.4f, 0.8f}, {0.6f, 0.88f}, {0.5f, 0.5f},
                                                   {0, 0}, {0, 0});
  auto* badge = wild->AddComponent<RZ::Wild_UI_Skill>();
  badge->TimeText = LabelUnder(wild, "TimeText");
  // Replaces the corner layout from LabelUnder, so the countdown fills the badge.
  Stretch(badge->TimeText->GetSceneObject());
  board->Wild_UI_Skill = badge;
  // Switching off the parent hides the badge with it, so the banner and its countdown appear
  // together.
  board->SkillWild->SetActive(false);
  board->SkillScore.push_back(eng::SceneObject::Create("SkillScore", root));
  board->SkillTime.push_back(eng::SceneObject::Create("SkillTime", root));
  // The button is built directly, not through a GUID, so the board has it even when no loader is
  // present.
  eng::SceneObject* buttonObject = RozedButton();
  buttonObject->GetTransform()->SetParent(root->GetTransform(), false);
  board->RozedButton = buttonObject->GetComponent<Corvel::App::UI_Rozed_RozedButton>();
  // The anchors and zero size override the button's fixed 216 by 115, so it now scales with the
  // board: a fifth of the width, centred near the bottom edge.
  eng::LayoutRect::Of(buttonObject)
      ->SetLayout({0.4f, 0.02f}, {0.6f, 0.08f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The settings button at the top right: the settings popup with the how-to-play and end-now
  // rows.
  eng::SceneObject* settings = eng::SceneObject::Create("Button_Rozed_Settings", root);
  settings->AddComponent<eng::LayoutRect>()->SetLayout({0.88f, 0.94f}, {0.98f, 0.99f}, {0.5f, 0.5f},
                                                       {0, 0}, {0, 0});
  settings->AddComponent<eng::Image>();
  // Shared by the settings button here and the start button further down. Both test it before
  // calling the board.
  const eng::ObjPtr<RUI::UI_Rozed_Gameboard> held(board);
  settings->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (auto* live = held.Get()) live->OnClickSettingButton();
  });
  // These come from the pieces passed in, and are empty if the GUIDs could not be looked up.
  board->RozedTilePrefab = pieces.cell;
  board->RozedBallPrefab = pieces.ball;
  board->RozedHistoryPrefab = pieces.history;
  board->ChoiceBallPrefab = pieces.choice;
  // The league tutorial's item tooltip, which the rules' pause for an item opens.
  board->ItemGuidePopup = pieces.itemGuide;
  eng::SceneObject* gauge = eng::SceneObject::Create("Progress_UI_Ball", root);
  board->Progress_UI_Ball = gauge->AddComponent<RUI::Progress_UI_Ball>();
  board->Progress_UI_Ball->Slider =
      eng::SceneObject::Create("Fill", gauge)->AddComponent<eng::Image>();
  board->HistoryRoot = eng::SceneObject::Create("HistoryRoot", root);
  board->ScorePrefab = pieces.score;
  board->ScoreRoot = eng::SceneObject::Create("ScoreRoot", root);
  board->RozedBallRoot = eng::SceneObject::Create("RozedBallRoot", root);
  // The card's five columns side by side over the middle of the board, placed by a row group as
  // the columns place their cells (anchors alone are resolved before the board has its size).
  eng::SceneObject* card = eng::SceneObject::Create("Card", root);
  card->AddComponent<eng::LayoutRect>()->SetLayout({0.1f, 0.3f}, {0.9f, 0.7f}, {0.5f, 0.5f}, {0, 0},
                                                   {0, 0});
  auto* row = card->AddComponent<eng::HorizontalLayoutGroup>();
  // The group sets the size of its columns and stretches them over the free space, so each takes a
  // fifth of the card: 0.16 of the board's width.
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
  // A column's position in RozedTileRoot is its place on the card from left to right, so the order
  // of creation has to stay.
  for (int column = 0; column < 5; ++column) {
    eng::SceneObject* object = eng::SceneObject::Create("Column" + std::to_string(column), card);
    object->AddComponent<eng::LayoutRect>();
    // The same settings as the row, turned upright: cells added to a column share its height
    // evenly and take its full width.
    auto* group = object->AddComponent<eng::VerticalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(true);
    board->RozedTileRoot.push_back(object);
  }
  // The card is laid out as soon as the board has made its cells, before its first frame.
  board->RebuildLayoutTransforms.push_back(eng::LayoutRect::Of(card));
  // The daub and bingo effects over the card.
  eng::SceneObject* tileFx = eng::SceneObject::Create("RozedTileFxRoot", root);
  Stretch(tileFx);
  effects->RozedTileFxRoot = tileFx;
  board->NoticePrefab = pieces.notice;
  board->ItemPrefab = pieces.item;
  board->UITimePrefab = pieces.time;
  board->NoticeRoot = eng::SceneObject::Create("NoticeRoot", root);
  board->TimeRoot = eng::SceneObject::Create("TimeRoot", root);
  // Slot 0 spans 0.1 to 0.3 of the width and slot 1, shifted by 0.6, spans 0.7 to 0.9, so the two
  // mirror each other about the middle.
  for (int slot = 0; slot < 2; ++slot) {
    eng::SceneObject* object = eng::SceneObject::Create("ItemSlot" + std::to_string(slot), root);
    object->AddComponent<eng::LayoutRect>()->SetLayout(
        {0.1f + 0.6f * static_cast<float>(slot), 0.1f},
        {0.3f + 0.6f * static_cast<float>(slot), 0.2f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    board->ItemSlot.push_back(object);
  }
  board->TransformBottm = eng::SceneObject::Create("Bottom", root);
  board->HideWhenChoice.push_back(eng::SceneObject::Create("HideWhenChoice", root));
  board->HideWhenFreeDaub.push_back(eng::SceneObject::Create("HideWhenFreeDaub", root));
  board->RozedBallRootPickABall = eng::SceneObject::Create("PickABall", root);
  auto* bottom = root->AddComponent<RUI::UI_Rozed_Gameboard_Bottom>();
  // Goes over the four image lists by address, so one body fills them all with a single image
  // each.
  for (auto* list : {&bottom->Gauge, &bottom->Slot1, &bottom->Slot2, &bottom->RozedButton}) {
    // The lists start without a value. This creates an empty one, and without it the next line
    // would reach into a list that does not exist.
    list->emplace();
    (*list)->push_back(eng::SceneObject::Create("BottomImage", root)->AddComponent<eng::Image>());
  }
  board->UI_Rozed_Gameboard_Bottom = bottom;
  // The tutorial's focus on the card's corner: a dimmer over the board with the corner cell's
  // place left clear, shown only when a tutorial step asks for it.
  eng::SceneObject* focus = eng::SceneObject::Create("FocusGroup", root);
  Stretch(focus);
  eng::SceneObject* focusDim = eng::SceneObject::Create("Dim", focus);
  Stretch(focusDim);
  focusDim->AddComponent<eng::Image>()->SetRaycastTarget(false);
  eng::SceneObject* corner = eng::SceneObject::Create("Corner", focus);
  // This rectangle has to follow the card's layout. The card spans 0.1 to 0.9 across and 0.3 to
  // 0.7 up. A fifth of its width is 0.16, so the first column ends at 0.26. A fifth of its height
  // is 0.08, so the top cell of five reaches down to 0.62.
  corner->AddComponent<eng::LayoutRect>()->SetLayout({0.1f, 0.62f}, {0.26f, 0.7f}, {0.5f, 0.5f},
                                                     {0, 0}, {0, 0});
  corner->AddComponent<eng::Image>()->SetRaycastTarget(false);
  board->FocusGroup = focus;
  focus->SetActive(false);
  // The first tutorial's start panel over the whole board, last so that it lies on top: its
  // start button lets a new player's tutorial begin.
  eng::SceneObject* panel = eng::SceneObject::Create("WithDrawPanel", root);
  Stretch(panel);
  // Unlike the dimmer above, this image is not told to let taps through.
  panel->AddComponent<eng::Image>();
  eng::SceneObject* banner = eng::SceneObject::Create("WithDrawBannerIcon", panel);
  banner->AddComponent<eng::LayoutRect>()->SetLayout({0.1f, 0.45f}, {0.9f, 0.75f}, {0.5f, 0.5f},
                                                     {0, 0}, {0, 0});
  board->WithDrawBannerIcon = banner->AddComponent<eng::Image>();
  // The name is a shared constant and not a literal, so code that looks the button up by name
  // stays in step with it.
  eng::SceneObject* start = eng::SceneObject::Create(WithDrawStartName, panel);
  start->AddComponent<eng::LayoutRect>()->SetLayout({0.3f, 0.2f}, {0.7f, 0.3f}, {0.5f, 0.5f},
                                                    {0, 0}, {0, 0});
  start->AddComponent<eng::Image>();
  start->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (auto* live = held.Get()) live->SetWithDrawPanel();
  });
  eng::SceneObject* caption = eng::SceneObject::Create("Text", start);
  Stretch(caption);
  caption->AddComponent<eng::Label>()->SetText("Start");
  board->WithDrawPanel = panel;
  // Hidden last, once its children are built. The board shows it through WithDrawPanel.
  panel->SetActive(false);
  return root;
}

eng::SceneObject* Notice() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Notice");
  auto* notice = root->AddComponent<RUI::UI_Notice>();
  // Relies on the types being numbered from 0 to 8 without gaps. The bound is written out, so a
  // type added after 8 needs it raised to get an object.
  for (int type = 0; type <= 8; ++type) {
    const auto t = static_cast<RUI::UI_Notice::Type>(type);
    notice->Transform_Types.push_back(
        {t, eng::SceneObject::Create(std::string(rt::ToString(t)), root)});
  }
  return root;
}

eng::SceneObject* Time() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Time");
  auto* time = root->AddComponent<RUI::UI_Time>();
  // Each entry ties a type straight to its object, so the object's name does not have to match the
  // enumerator.
  time->transformInfos.push_back(
      {RUI::UI_Time::RemainType::Remain30, eng::SceneObject::Create("Remain30", root)});
  time->transformInfos.push_back(
      {RUI::UI_Time::RemainType::Remins10, eng::SceneObject::Create("Remain10", root)});
  return root;
}

eng::SceneObject* Item() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Item");
  Stretch(root);
  auto* item = root->AddComponent<RUI::UI_Item>();
  // The item pops in; at the end of its appear clip it tells the board, which lights it.
  auto appear = std::make_shared<eng::AnimationClip>(RUI::UI_Item::AppearState);
  // The length of the pulse and the time of the event below use the same constant, so the item is
  // back at full scale when the board is told. At 0.3 seconds the peak of 1.2 falls at 0.15.
  Pulse(*appear, "", kItemAppearSeconds, 1.2f);
  // The event carries the state's name, so the receiver can tell which clip has ended.
  appear->AddEvent({kItemAppearSeconds, RUI::UI_Item::EndAnimEvent, RUI::UI_Item::AppearState});
  auto controller = std::make_shared<eng::AnimatorController>("UI_Item");
  controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"), true);
  controller->AddState(RUI::UI_Item::AppearState, appear);
  item->Animator = root->AddComponent<eng::Animator>();
  item->Animator->SetRuntimeAnimatorController(controller);
  // One icon is built for each item type listed, and the item finds it by type. A new type needs
  // an entry here to have an icon.
  for (auto type : {R::ItemType::Choice, R::ItemType::FreeDaub, R::ItemType::BonusTime,
                    R::ItemType::BonusScore}) {
    eng::SceneObject* object =
        eng::SceneObject::Create("Icon_" + std::string(rt::ToString(type)), root);
    Stretch(object);
    object->AddComponent<eng::Image>();
    // Each icon has its own button and shine, so whichever type an item shows can be tapped and
    // lit by itself.
    auto* icon = object->AddComponent<RUI::Icon_UI_Item>();
    icon->Button = object->AddComponent<eng::Button>();
    icon->UIShiny = eng::SceneObject::Create("Shiny", object);
    item->ItemIcons.push_back({type, icon});
  }
  return root;
}

eng::SceneObject* Result() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_Result_PopUp");
  Stretch(root);
  auto* popup = root->AddComponent<RUI::UI_Rozed_Result_PopUp>();
  // Builds one row with an icon, a count, a description and a score, and returns it with those
  // fields set. The seven statistic rows and the total share it, so a change here shows in all
  // eight.
  auto row = [root](const std::string& name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, root);
    auto* result = object->AddComponent<Corvel::App::Text_UI_Game_Result>();
    eng::SceneObject* icon = eng::SceneObject::Create("Icon", object);
    // Anchored to a single point in the middle of the row's left edge, so the icon keeps its 80 by
    // 80 size however large the row gets.
    icon->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                                                     {80, 80});
    result->Icon = icon->AddComponent<eng::Image>();
    result->Count = LabelUnder(object, "Count");
    result->Desc = LabelUnder(object, "Desc");
    result->Score = LabelUnder(object, "Score");
    return result;
  };
  // The rows are filled top down with the statistics shown, so any row may show any type.
  for (int i = 0; i < 7; ++i) {
    Corvel::App::Text_UI_Game_Result* result = row("Row" + std::to_string(i));
    // An icon's index is cast to the statistic type, so ResultIconIds has to keep the order of
    // eRozedStatType. An entry inserted in the middle of one but not the other would shift every
    // icon after it.
    for (int type = 0; type < static_cast<int>(std::size(ResultIconIds)); ++type) {
      result->IconDatas.push_back(
          {static_cast<Corvel::App::eRozedStatType>(type), ResultIconIds[type]});
    }
    popup->Scores.push_back(result);
  }
  Corvel::App::Text_UI_Game_Result* total = row("Total");
  // The total has one fixed icon, so its sprite is set here and not chosen by type. With no loader
  // or no such sprite, the image is left without one and the popup still builds.
  if (ResourcesLoader::IsValidInstance()) {
    if (auto sprite = ResourcesLoader::Instance()->Load<eng::Sprite>(ResultTotalIconId))
      total->Icon->SetSprite(std::move(sprite));
  }
  popup->TotalScore = total;
  popup->WorldRecordRoot = eng::SceneObject::Create("WorldRecord", root);
  // The tag and the two labels below hang under the record's root, so hiding that root hides the
  // whole block. The personal record is arranged in the same way.
  popup->WorldRecordNewTag = eng::SceneObject::Create("WorldNew", popup->WorldRecordRoot.Get());
  popup->WorldRankerIdText = LabelUnder(popup->WorldRecordRoot.Get(), "WorldRankerId");
  popup->WorldRankerScore = LabelUnder(popup->WorldRecordRoot.Get(), "WorldRankerScore");
  popup->PersonalRecordRoot = eng::SceneObject::Create("PersonalRecord", root);
  popup->DailyBestScoreNewImage =
      eng::SceneObject::Create("DailyNew", popup->PersonalRecordRoot.Get());
  popup->AllTimeBestScoreNewImage =
      eng::SceneObject::Create("AllTimeNew", popup->PersonalRecordRoot.Get());
  popup->DailyBestScoreText = LabelUnder(popup->PersonalRecordRoot.Get(), "DailyBest");
  popup->AllTimeBestScoreText = LabelUnder(popup->PersonalRecordRoot.Get(), "AllTimeBest");
  eng::SceneObject* ok = eng::SceneObject::Create("Button_Rozed_Result_OK", root);
  ok->AddComponent<eng::LayoutRect>()->SetLayout({0.35f, 0.05f}, {0.65f, 0.12f}, {0.5f, 0.5f},
                                                 {0, 0}, {0, 0});
  ok->AddComponent<eng::Image>();
  // The popup may be gone when a tap arrives, so the listener tests the pointer before it calls
  // OnClickOK.
  const eng::ObjPtr<RUI::UI_Rozed_Result_PopUp> target(popup);
  ok->AddComponent<eng::Button>()->OnClick().AddListener([target] {
    if (RUI::UI_Rozed_Result_PopUp* live = target.Get()) live->OnClickOK();
  });
  return root;
}

eng::SceneObject* Ball() {
  eng::SceneObject* ball = eng::SceneObject::Create("Unit_UI_Ball");
  auto* unit = ball->AddComponent<RZ::Unit_UI_Ball>();
  unit->NumText = LabelUnder(ball, "Num");
  unit->Bg = eng::SceneObject::Create("Bg", ball)->AddComponent<eng::Image>();
  // The ball's own clips turn its face (a roll across it while it moves) and swell it; they
  // pose the face only, so the row's position and scale tweens on the ball stay its own.
  auto* animation = ball->AddComponent<eng::Animation>();
  auto roll = std::make_shared<eng::AnimationClip>(RZ::Unit_UI_Ball::AnimRotation);
  // Only the width of "Bg" changes, narrowing to 0.7 at 0.15 seconds and returning to 1 at 0.3.
  // The curve finds the face by that name, so renaming the child would leave both clips without a
  // target.
  roll->SetCurve("Bg", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::LinearKeys({{0.0f, 1.0f}, {0.15f, 0.7f}, {0.3f, 1.0f}}));
  animation->AddClip(roll);
  auto swell = std::make_shared<eng::AnimationClip>(RZ::Unit_UI_Ball::AnimScale);
  Pulse(*swell, "Bg", 0.3f, 1.2f);
  animation->AddClip(swell);
  unit->Animation = animation;
  return ball;
}

eng::SceneObject* History() {
  eng::SceneObject* entry = eng::SceneObject::Create("Unit_UI_History");
  auto* history = entry->AddComponent<RZ::Unit_UI_History>();
  // The not-called and the called looks behind the number.
  for (const char* look : {"Off", "On"}) {
    eng::SceneObject* root = eng::SceneObject::Create(look, entry);
    Stretch(root);
    root->AddComponent<eng::Image>();
    history->Roots.emplace_back(root);
  }
  history->Roots[1]->SetActive(false);
  // Added after the two looks, so the number is drawn in front of whichever is showing.
  history->Texts.push_back(LabelUnder(entry, "Num"));
  return entry;
}

eng::SceneObject* Score() {
  eng::SceneObject* popup = eng::SceneObject::Create("UI_Rozed_Score");
  auto* score = popup->AddComponent<Corvel::App::UI_Rozed_Score>();
  // The order gives the labels their meaning: index 0 is for points gained and index 1 for points
  // lost.
  score->texts.push_back(LabelUnder(popup, "Plus"));
  score->texts.push_back(LabelUnder(popup, "Minus"));
  return popup;
}

eng::SceneObject* ChoiceBall(const std::string& ballGuid) {
  eng::SceneObject* popup = eng::SceneObject::Create("UI_Rozed_ChoiceBall");
  Stretch(popup);
  auto* choice = popup->AddComponent<RZ::UI_Rozed_ChoiceBall>();
  choice->RozedBallPrefab = ballGuid;
  // Used for the slots, the states and the curves alike, so the three always cover the same number
  // of balls.
  constexpr int kSlots = 4;
  // The clips below find the slots by the names "Root0" to "Root3", so both places have to build
  // them in the same way.
  for (int i = 0; i < kSlots; ++i)
    choice->BallRoots.push_back(eng::SceneObject::Create("Root" + std::to_string(i), popup));
  choice->BlackImg = eng::SceneObject::Create("Black", popup);
  choice->TimeText = LabelUnder(popup, "Time");
  // One state a count of candidates: the slots of the balls it shows spread evenly about the
  // middle, the others set aside.
  auto* layout = popup->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("UI_Rozed_ChoiceBall");
  controller->AddState("Idle", nullptr);
  constexpr float kSpacing = 220.0f;
  for (int count = 1; count <= kSlots; ++count) {
    // The state's name is the shared prefix followed by the count, from 1 to 4, which lets the
    // window choose a layout from the number of candidates alone.
    const std::string state =
        std::string(RZ::UI_Rozed_ChoiceBall::kAnimatorState) + std::to_string(count);
    auto clip = std::make_shared<eng::AnimationClip>(state);
    // Each state keys all four slots, including the ones it hides. Going from four candidates to
    // two would otherwise leave the last two slots as the earlier state had them.
    for (int slot = 0; slot < kSlots; ++slot) {
      // Centres the shown slots about 0. Two candidates stand at -110 and 110, three at -220, 0
      // and 220, and four at -330, -110, 110 and 330.
      const float x =
          slot < count
              ? (static_cast<float>(slot) - static_cast<float>(count - 1) * 0.5f) * kSpacing
              : 0.0f;
      const float scale = slot < count ? 1.0f : 0.0f;
      const std::string path = "Root" + std::to_string(slot);
      // Both keys hold the same x, so a slot stands in its place from the first frame and does not
      // slide there.
      clip->SetCurve(path, eng::AnimatedProperty::LocalPositionX,
                     eng::AnimationCurve::LinearKeys({{0.0f, x}, {0.25f, x}}));
      for (auto axis : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY}) {
        // Shown slots grow from 0 to full size in a quarter of a second, while the slots set aside
        // stay at 0 and cannot be seen.
        clip->SetCurve(path, axis, eng::AnimationCurve::LinearKeys({{0.0f, 0.0f}, {0.25f, scale}}));
      }
    }
    controller->AddState(state, clip);
  }
  layout->SetRuntimeAnimatorController(controller);
  choice->Animator = layout;
  // The tutorial's text box and cursor over the choice (closed and hidden until a step asks).
  choice->TextBox = Corvel::Data::TutorialTemplates::TextBox("TextBox", popup);
  choice->Cursor = Corvel::Data::TutorialTemplates::Cursor(popup);
  // The cursor's object is switched off here, so a choice outside the tutorial shows no cursor.
  choice->Cursor->GetSceneObject()->SetActive(false);
  return popup;
}

void RegisterRozedTemplates() {
  // Stores builders only, so nothing is created yet. The path is the one PieceGuidsOfPaths asks
  // the loader about, which is how a piece's GUID and its builder meet.
  for (const auto& screen : rozed_templates_detail::Screens()) {
    eng::TemplateRegistry::Register(rozed_templates_detail::PathOf(screen), screen.build);
  }
  // The total's icon joins the end of the list, so it gets a colour of its own and leaves those of
  // the statistics unchanged.
  std::vector<const char*> icons(std::begin(ResultIconIds), std::end(ResultIconIds));
  icons.push_back(ResultTotalIconId);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    // Red rises and blue falls by 0.1 with each icon to tell them apart: the first is (0.25, 0.7,
    // 0.9) and the third (0.45, 0.7, 0.7). Red stays within 1 up to the eighth icon, where it is
    // 0.95.
    RegisterResultIcon(icons[i], eng::Color(0.25f + 0.1f * static_cast<float>(i), 0.7f,
                                            0.9f - 0.1f * static_cast<float>(i), 1.0f));
  }
}

}  // namespace Corvel::Game::Rozed::Templates
