/*
 * Loads the board templates from the content and turns them into engine objects and plain data
 * that tests use in place of a real board. Load must come first; the Make functions then only read
 * the loaded record, so they can be called repeatedly and give new objects every time. DieView and
 * DieModel supply the dice of a tray, and DieModel also supplies the tumbling dice, which are
 * built later, when the registered function runs. Registering and unregistering read the same two
 * names, so both need a record with the same names in it.
 */
#include "games/dice/tests/board_test_templates.h"

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/json_record.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "games/dice/screens/board/view_roll_mere_die.h"

namespace board_test_templates {

// The JSON definitions that go with the RT_JSON_DECLARE lines in the header; a new record type
// needs a line in both places.
RT_JSON_DEFINE(Row_Board_Template)
RT_JSON_DEFINE(Dice_Set_Board_Template)
RT_JSON_DEFINE(Face_Board_Template)
RT_JSON_DEFINE(Templates_Roll_Mere_Board_Test)

namespace board_templates_cpp {

// Gives back the component rather than the object, so that it can be assigned straight to a field;
// callers that need the object ask the component for it.
template <class C>
C* Part(eng::SceneObject* parent, const std::string& name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<C>();
}

// The texture is made once and shared, while Create is called anew for each sprite, so tests can
// tell sprites apart by pointer.
eng::SpritePtr Square() {
  static const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
}

// A die model of that many sides, each with its mesh, picture and text.
Rollmere::Die_Roll_Mere* DieModel(eng::SceneObject* object, int32_t sides) {
  auto* model = object->AddComponent<Rollmere::Die_Roll_Mere>();
  for (int32_t k = 0; k < sides; ++k) {
    Rollmere::Side_Roll_Mere_Die side;
    // Steps of 30 degrees give the sides different rotations: 0 to 150 for six sides, 0 to 210 for
    // eight.
    side.showRotation = eng::Vector3(0.0f, 30.0f * static_cast<float>(k), 0.0f);
    auto* sideObject = eng::SceneObject::Create("Side", object);
    side.meshRenderer = sideObject->AddComponent<eng::MeshRenderer>();
    side.sideImage = Part<eng::SpriteRenderer>(sideObject, "Image");
    side.sideText = Part<eng::TextMesh>(sideObject, "Text");
    // The side is copied into the list, so its parts have to be set before this line.
    model->sides.push_back(side);
  }
  model->meshFilter = object->AddComponent<eng::MeshFilter>();
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->SetBounds(eng::Bounds(eng::Vector3(), eng::Vector3(2.0f, 2.0f, 2.0f)));
  model->meshFilter->SetSharedMesh(mesh);
  return model;
}

Rollmere::View_Roll_Mere_Die* DieView(eng::SceneObject* parent, float x, int32_t sides) {
  auto* object = eng::SceneObject::Create("Die", parent);
  object->GetTransform()->SetPosition(eng::Vector3(x, -300.0f, 0.0f));
  auto* view = object->AddComponent<Rollmere::View_Roll_Mere_Die>();
  view->button = Part<eng::Button>(object, "Button");
  auto* container = eng::SceneObject::Create("Container", object);
  container->AddComponent<eng::LayoutRect>()->SetSizeDelta(eng::Vector2(120.0f, 90.0f));
  view->diceContainerImage = container->AddComponent<eng::Image>();
  view->diceDimmerImage = Part<eng::Image>(object, "Dimmer");
  view->holdHighlightImage = Part<eng::Image>(object, "Hold");
  view->hintHighlightImage = Part<eng::Image>(object, "Hint");
  auto* dieContainer = eng::SceneObject::Create("DieContainer", object);
  view->playerDieContainer = dieContainer;
  view->die = DieModel(dieContainer, sides);
  return view;
}

}  // namespace board_templates_cpp

using namespace board_templates_cpp;

std::shared_ptr<Templates_Roll_Mere_Board_Test> Templates_Roll_Mere_Board_Test::Load() {
  const std::string key(PATH);
  // The type is registered under the key before the load, which asks for the same type by the same
  // key.
  eng::RegisterSettingsAsset<Templates_Roll_Mere_Board_Test>(key);
  return eng::AssetRegistry::LoadBuiltIn<Templates_Roll_Mere_Board_Test>(key);
}

// Order is kept, because MakeFaceDefinitions pairs sprites with faces by position and the tests
// use the index as the die side.
std::vector<Rollmere::Face_Yacht_Die> Templates_Roll_Mere_Board_Test::FaceTable() const {
  std::vector<Rollmere::Face_Yacht_Die> table;
  for (const Face_Board_Template& face : faces) {
    Rollmere::Face_Yacht_Die made;
    for (int32_t value : face.values)
      made.values.push_back(static_cast<Rollmere::DieSymbolEnum>(value));
    table.push_back(made);
  }
  return table;
}

std::shared_ptr<Rollmere::Definitions_Roll_Mere_Face>
Templates_Roll_Mere_Board_Test::MakeFaceDefinitions(std::vector<eng::SpritePtr>* sprites) const {
  auto definitions = std::make_shared<Rollmere::Definitions_Roll_Mere_Face>();
  for (const Rollmere::Face_Yacht_Die& face : FaceTable()) {
    const eng::SpritePtr sprite = Square();
    // The caller may pass null when it does not need the sprites. New ones are appended, so a list
    // that is not empty shifts the match between sprite and face index.
    if (sprites != nullptr) sprites->push_back(sprite);
    definitions->faceSpriteDefinitions.push_back({face.values, sprite});
  }
  definitions->defaultSprite = Square();
  definitions->baseBackingMaterial = std::make_shared<eng::Material>();
  definitions->wildBackingMaterial = std::make_shared<eng::Material>();
  definitions->material = std::make_shared<eng::Material>();
  return definitions;
}

std::shared_ptr<Rollmere::Icons_Roll_Mere_Scoring>
Templates_Roll_Mere_Board_Test::MakeScoringIcons() const {
  auto icons = std::make_shared<Rollmere::Icons_Roll_Mere_Scoring>();
  for (int32_t k = 0; k < pipsIconCount; ++k) icons->pipsIcons.push_back(Square());
  for (int32_t k = 0; k < digitIconCount; ++k) icons->digitIcons.push_back(Square());
  return icons;
}

Rollmere::Elements_Roll_Mere_Scorecard* Templates_Roll_Mere_Board_Test::MakeScorecard(
    const std::string& name) const {
  auto* object = eng::SceneObject::Create(name);
  object->AddComponent<eng::LayoutRect>();
  auto* card = object->AddComponent<Rollmere::Elements_Roll_Mere_Scorecard>();
  for (const Row_Board_Template& row : scoreRows) {
    Rollmere::Cell_Player_Score cell;
    cell.scoreButton = Part<eng::Button>(object, row.name + "Cell");
    cell.scoreText = Part<eng::Label>(cell.scoreButton->GetSceneObject(), "Text");
    cell.buttonImage = Part<eng::Image>(cell.scoreButton->GetSceneObject(), "Image");
    // Stored by value, so the cell's button, text and image must be filled in first. The cell and
    // icon lists grow by one entry per row, so one index means the same row in all of them.
    card->playerScoreCells.push_back(cell);
    Rollmere::Cell_Opponent_Score opponent;
    opponent.scoreText = Part<eng::Label>(object, row.name + "OpponentText");
    opponent.lastScorePinImage = Part<eng::Image>(object, row.name + "Pin");
    card->opponentScoreCells.push_back(opponent);
    auto* icon = Part<Rollmere::Dice_Roll_Mere_Scorecard>(object, row.name + "Icon");
    icon->_button = icon->GetSceneObject()->AddComponent<eng::Button>();
    icon->_scoreType = static_cast<Rollmere::Slot_Roll_Mere_ScoreType>(row.slotType);
    icon->tooltipText =
        KVX::Localization::LocString(KVX::Localization::LocKeyFromName(row.tooltipKey));
    // The same icon goes into both lists, which therefore keep the same length and order.
    card->scorecardCategoryIcons.emplace_back(icon);
    card->_dice_Roll_Mere_Scorecards.emplace_back(icon);
  }
  // The number faces of the upper rows from the fifth on (sevens and eights of plus games).
  for (int32_t k = 0; k < 4; ++k)
    card->numberImages.emplace_back(Part<eng::Image>(object, "Number"));
  return card;
}

Rollmere::Elements_Roll_Mere_Player_Tray* Templates_Roll_Mere_Board_Test::MakeTray(
    const std::string& name) const {
  auto* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>();
  auto* tray = root->AddComponent<Rollmere::Elements_Roll_Mere_Player_Tray>();
  auto* body = eng::SceneObject::Create("Body", root);
  tray->trayContainer = body;
  tray->trayContainerRectTransform = body->AddComponent<eng::LayoutRect>();
  tray->trayContainerRectTransform->SetSizeDelta(eng::Vector2(600.0f, 200.0f));
  for (const Dice_Set_Board_Template& entry : diceSets) {
    Rollmere::Collection_Die_View set;
    // One type per set; the cast takes the file's number as it is.
    set.supportedGameTypes = {static_cast<Rollmere::GameType>(entry.gameType)};
    set.numSides = entry.numSides;
    // Dice stand 100 apart: five dice lie at x = 0, 100, 200, 300 and 400.
    for (int32_t i = 0; i < entry.dice; ++i) {
      set.diceViews.emplace_back(DieView(body, 100.0f * static_cast<float>(i), entry.numSides));
    }
    tray->allDiceViews.push_back(set);
  }
  return tray;
}

void Templates_Roll_Mere_Board_Test::RegisterTumbleTemplates() const {
  for (const auto& [templateName, sides] :
       {std::pair{tumblingSixSidedDieTemplate, 6}, std::pair{tumblingEightSidedDieTemplate, 8}}) {
    // An empty name means no template of that size; the matching check below keeps the two
    // functions in step.
    if (templateName.empty()) continue;
    // A plain copy, because a C++17 lambda cannot capture a structured binding, and because the
    // function can run after this loop has ended.
    const int32_t count = sides;
    eng::TemplateRegistry::Register(templateName, [count] {
      auto* dummy = eng::SceneObject::Create("TumblingDie");
      DieModel(dummy, count);
      return dummy;
    });
  }
}

void Templates_Roll_Mere_Board_Test::UnregisterTumbleTemplates() const {
  for (const std::string& templateName :
       {tumblingSixSidedDieTemplate, tumblingEightSidedDieTemplate}) {
    if (!templateName.empty()) eng::TemplateRegistry::Unregister(templateName);
  }
}

}  // namespace board_test_templates
