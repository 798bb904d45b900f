// The shipped card cell and number-choice window, made from the Rozed bundle as the board makes
// them: the cell's content a tutorial step hides under its copy, the bingo effect over the
// cell's content; the choice window's candidates spread over its slots by their count, and the
// tutorial's text box and cursor on it.
#include "rozed_fixture.h"

#include <vector>

#include "appcore/settings/settings_game.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/rozed_game_setting2.h"
#include "games/session/rozed/rozed_tutorial_port.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_board_spotlight.h"
#include "games/session/rozed/ui_rozed_choice_ball.h"
#include "games/session/tutorial/in_game_ports.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/widgets/game_widgets.h"

namespace {

using namespace rozed_fixture;
namespace GD = ::Game::Rozed::GameData;
using State = RZ::UI_Rozed_Board::State;

// Makes single widgets straight from the bundle with no match behind them, so whatever a running
// board would hand them, such as the effect guid or the candidate numbers, the tests set by hand.
class ShippedCellChoiceTest : public RozedTest {
 protected:
  void BeforeBundle() override {
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    GD::RegisterRozedSettingsAssets();
    // The cell test puts this same guid into MarkToRozed, so the two strings must stay equal. An
    // empty object is enough, since only its parent and its visibility are looked at.
    Template("g-fx-mark", "Fx_MarkToRozed",
             [] { return eng::SceneObject::Create("Fx_MarkToRozed"); });
  }

  template <class T>
  static T* Made(const char* guid) {
    return ResourcesLoader::Instance()->Instantiate<T>(guid);
  }
};

TEST_F(ShippedCellChoiceTest, ATutorialHidesTheCellsContentAndTheBingoEffectStandsOverIt) {
  RZ::UI_Rozed_Board* cell = Made<RZ::UI_Rozed_Board>("g-cell");
  ASSERT_NE(cell, nullptr);
  cell->SetNumber(7);
  ASSERT_EQ(cell->Texts.size(), 1u);
  EXPECT_EQ(Shown(cell->Texts[0]), "7");
  // The port has to be registered before it is looked up; the null check below guards that order.
  RZ::RegisterRozedTutorialPort();
  auto* port = Corvel::Data::Tutorial::RozedTutorialPort();
  ASSERT_NE(port, nullptr);
  port->ShowCellContent(cell->GetSceneObject(), false);
  // ActiveInHierarchy also takes parents into account, so these checks hold whether the port
  // switches off the text itself or an object above it.
  EXPECT_FALSE(cell->Texts[0]->GetSceneObject()->ActiveInHierarchy());
  EXPECT_FALSE(cell->Step1->GetSceneObject()->ActiveInHierarchy());
  EXPECT_TRUE(cell->GetSceneObject()->ActiveInHierarchy()) << "the cell itself stays";
  port->ShowCellContent(cell->GetSceneObject(), true);
  EXPECT_TRUE(cell->Texts[0]->GetSceneObject()->ActiveInHierarchy());

  // The pool's bingo effect goes into the cell's effect layer, drawn after its content.
  cell->MarkToRozed = "g-fx-mark";
  eng::SceneObject* effect = cell->CreateRozedEffect(State::Marking);
  ASSERT_NE(effect, nullptr);
  ASSERT_NE(cell->EffectRoot, nullptr);
  ASSERT_NE(cell->Root, nullptr);
  EXPECT_EQ(effect->Parent(), cell->EffectRoot.Get());
  EXPECT_EQ(cell->EffectRoot->Parent(), cell->GetSceneObject());
  // A later sibling is drawn on top. Sibling indexes can be compared only between children of one
  // parent, so the effect layer has to sit directly under the cell, as the line above checks.
  EXPECT_GT(cell->EffectRoot->SiblingIndex(), cell->Root->SiblingIndex());
  // Hiding the content leaves the effect in sight.
  port->ShowCellContent(cell->GetSceneObject(), false);
  // This holds because the effect hangs under EffectRoot. Parented to the hidden content, it would
  // disappear together with it.
  EXPECT_TRUE(effect->ActiveInHierarchy());
}

// Runs the window twice for the layout, with three and with two candidates, then makes a fresh one
// for the text box and the cursor. The window has four slots, and those without a candidate must
// end at scale zero.
TEST_F(ShippedCellChoiceTest, TheChoiceSpreadsItsCandidatesByTheirCountAndCarriesTheTutorialsAids) {
  // The x of each slot once the window's pop-in has played, "-" for a slot set aside.
  const auto slots = [](RZ::UI_Rozed_ChoiceBall& choice) {
    std::vector<std::string> shown;
    for (const auto& root : choice.BallRoots) {
      // A slot counts as set aside only at a scale of exactly zero. The position is cut to a whole
      // number, not rounded, so 219.9 would read "219" and not match "220".
      const eng::Vector3 scale = root->GetTransform()->LocalScale();
      shown.push_back(scale.x == 0.0f ? "-"
                                      : std::to_string(static_cast<int>(
                                            root->GetTransform()->LocalPosition().x)));
    }
    return shown;
  };
  struct Case {
    std::vector<int32_t> numbers;
    std::vector<std::string> slots;
  };
  // Candidates stand 220 apart and centred on zero: three give -220, 0 and 220, two give -110 and
  // 110. The slots left over come last in the list.
  for (const Case& c : std::vector<Case>{{{5, 17, 33}, {"-220", "0", "220", "-"}},
                                         {{9, 40}, {"-110", "110", "-", "-"}}}) {
    auto* choice = Made<RZ::UI_Rozed_ChoiceBall>("g-choice");
    ASSERT_NE(choice, nullptr);
    choice->Init(c.numbers);
    ASSERT_EQ(choice->Balls().size(), c.numbers.size());
    const std::vector<std::string> settled = c.slots;
    // The pop-in passes through other values, so the layout is polled until all four slots match
    // in the same frame, for at most 5 seconds.
    EXPECT_TRUE(driver.TickUntilWithin([&] { return slots(*choice) == settled; }, 5.0))
        << c.numbers.size() << " candidates";
    // Removes the window at once, so that the next case does not run beside the previous one.
    eng::DestroyImmediate(eng::ObjPtr<eng::SceneObject>(choice->GetSceneObject()));
  }

  auto* choice = Made<RZ::UI_Rozed_ChoiceBall>("g-choice");
  choice->Init({5, 17, 33});
  ASSERT_NE(choice->TextBox, nullptr);
  ASSERT_NE(choice->Cursor, nullptr);
  EXPECT_FALSE(choice->Cursor->GetSceneObject()->ActiveInHierarchy());
  // Both aids aim at candidate 17, the text box by its object name and the cursor by its
  // rectangle. The number must be among those given to Init, or there is no ball to aim at.
  choice->SetText(true, "Unit_UI_Ball_17", 0, 120, "Tutorial_Rozed_Choice",
                  Corvel::Data::ArrowDir::Bottom1);
  EXPECT_TRUE(choice->TextBox->Root->ActiveInHierarchy());
  choice->SetCursor(true, eng::LayoutRect::Of(choice->GetBallUnit(17)->GetSceneObject()));
  EXPECT_TRUE(choice->Cursor->GetSceneObject()->ActiveInHierarchy());
  choice->SetText(false, "", 0, 0, "", Corvel::Data::ArrowDir::Bottom1);
  // Hiding needs no target, so a null rectangle goes with false.
  choice->SetCursor(false, nullptr);
  EXPECT_FALSE(choice->TextBox->Root->ActiveInHierarchy());
  EXPECT_FALSE(choice->Cursor->GetSceneObject()->ActiveInHierarchy());
}

}  // namespace
