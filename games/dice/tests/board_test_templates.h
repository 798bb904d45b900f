// The board templates the dice screen tests build their views from, read from the shipped
// content (content/Settings/Dice/BoardTestTemplates.json): the score card's rows with their
// category tooltips, one dice set per game type, the tumbling dice templates by name, the face
// table and the number of scoring icons. The builders make engine objects in the shape the
// dice UI manager's templates have; sprites are plain squares, one per face or icon.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/model/face_yacht_die.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"

namespace board_test_templates {

struct Row_Board_Template {
  int32_t slotType = 0;
  std::string name;
  std::string tooltipKey;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Row_Board_Template"));
    v.Member(rt::Field("slotType", &Row_Board_Template::slotType));
    v.Member(rt::Field("name", &Row_Board_Template::name));
    v.Member(rt::Field("tooltipKey", &Row_Board_Template::tooltipKey));
  }
};

struct Dice_Set_Board_Template {
  int32_t gameType = 0;
  int32_t numSides = 6;
  int32_t dice = 5;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Dice_Set_Board_Template"));
    v.Member(rt::Field("gameType", &Dice_Set_Board_Template::gameType));
    v.Member(rt::Field("numSides", &Dice_Set_Board_Template::numSides));
    v.Member(rt::Field("dice", &Dice_Set_Board_Template::dice));
  }
};

struct Face_Board_Template {
  std::vector<int32_t> values;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Face_Board_Template"));
    v.Member(rt::Field("values", &Face_Board_Template::values));
  }
};

struct Templates_Roll_Mere_Board_Test {
  static constexpr std::string_view PATH = "Settings/Dice/BoardTestTemplates";

  std::vector<Row_Board_Template> scoreRows;
  std::vector<Dice_Set_Board_Template> diceSets;
  std::string tumblingSixSidedDieTemplate;
  std::string tumblingEightSidedDieTemplate;
  std::vector<Face_Board_Template> faces;
  int32_t pipsIconCount = 0;
  int32_t digitIconCount = 0;

  template <class V>
  static void Describe(V& v) {
    using T = Templates_Roll_Mere_Board_Test;
    v.Type(rt::RecordType("Templates_Roll_Mere_Board_Test"));
    v.Member(rt::Field("scoreRows", &T::scoreRows));
    v.Member(rt::Field("diceSets", &T::diceSets));
    v.Member(rt::Field("tumblingSixSidedDieTemplate", &T::tumblingSixSidedDieTemplate));
    v.Member(rt::Field("tumblingEightSidedDieTemplate", &T::tumblingEightSidedDieTemplate));
    v.Member(rt::Field("faces", &T::faces));
    v.Member(rt::Field("pipsIconCount", &T::pipsIconCount));
    v.Member(rt::Field("digitIconCount", &T::digitIconCount));
  }

  // The shipped templates (the content folder must be configured); none when missing.
  static std::shared_ptr<Templates_Roll_Mere_Board_Test> Load();

  // The face table, in file order.
  std::vector<Rollmere::Face_Yacht_Die> FaceTable() const;
  // One square sprite per face of the table, and the definitions that map them.
  std::shared_ptr<Rollmere::Definitions_Roll_Mere_Face> MakeFaceDefinitions(
      std::vector<eng::SpritePtr>* sprites) const;
  std::shared_ptr<Rollmere::Icons_Roll_Mere_Scoring> MakeScoringIcons() const;
  // A score card with a player cell, an opponent cell and a category icon (its row's type and
  // tooltip) per row, under a new object of that name.
  Rollmere::Elements_Roll_Mere_Scorecard* MakeScorecard(const std::string& name) const;
  // A tray with one dice set per game type, under a new object of that name.
  Rollmere::Elements_Roll_Mere_Player_Tray* MakeTray(const std::string& name) const;
  // Registers the two tumbling dice templates (a die model of six or eight sides).
  void RegisterTumbleTemplates() const;
  void UnregisterTumbleTemplates() const;
};

RT_JSON_DECLARE(Row_Board_Template)
RT_JSON_DECLARE(Dice_Set_Board_Template)
RT_JSON_DECLARE(Face_Board_Template)
RT_JSON_DECLARE(Templates_Roll_Mere_Board_Test)

}  // namespace board_test_templates
