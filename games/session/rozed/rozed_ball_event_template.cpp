#include "games/session/rozed/rozed_ball_event_template.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/ui_builder.h"
#include "games/session/rozed/ui_event_rozedball.h"
#include "ui/kit/template_buttons.h"

namespace Scripts::Event::RozedBall::Templates {

namespace rozed_ball_event_template {

using Corvel::UI::Templates::BoundButton;
using Corvel::UI::Templates::CaptionedButton;
using Corvel::UI::Templates::FixedText;
using eng::UiBuilder;

// A caption the player reads, over the label that shows its value.
eng::Label* BingoballFigure(eng::SceneObject* root, const char* name, eng::Vector2 at,
                            const char* caption) {
  eng::SceneObject* figure = UiBuilder::Node(root, name, at, {420, 140});
  FixedText(figure, "Caption", {0, 35}, {420, 60}, caption);
  return UiBuilder::Text(figure, "Value", {0, -35}, {420, 60});
}

// One letter's column: the letter on top, then its lines of ball cells.
UI_Event_Bingoball_RozedList* BingoballLetter(eng::SceneObject* board, Group group, float x) {
  const std::string letter(rt::ToString(group));
  eng::SceneObject* column = UiBuilder::Node(board, "List_Bingoball_" + letter, {x, 0}, {160, 700});
  auto* list = column->AddComponent<UI_Event_Bingoball_RozedList>();
  FixedText(column, "Text_Letter", {0, 300}, {160, 80}, letter);
  for (int i = 0; i < BingoballLinesPerLetter; ++i) {
    eng::SceneObject* row = UiBuilder::Node(column, "Line_" + std::to_string(i + 1),
                                            {0, 180.0f - 160.0f * i}, {160, 140});
    auto* line = row->AddComponent<UI_Event_RozedBall_Line>();
    line->RozedCellRoot = UiBuilder::Node(row, "Cells", {0, 0}, {160, 140});
    list->LineContainer.push_back({group, line});
  }
  return list;
}

}  // namespace rozed_ball_event_template

using namespace rozed_ball_event_template;

eng::SceneObject* BingoballMainPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, BingoballMainName);
  auto* popup = root->AddComponent<UI_Event_Bingoball_Main>();
  FixedText(root, "Text_Title", {0, 850}, {800, 100}, "Bingo Ball");
  FixedText(root, "Text_Guide", {0, 760}, {900, 80},
            "Collect bingo balls to earn trophies and win a share of the prize pool.");
  popup->PrizePoolCash = BingoballFigure(root, "Figure_PrizePool", {-230, 600}, "Prize pool");
  popup->EstimatedWinCash =
      BingoballFigure(root, "Figure_EstimatedWin", {230, 600}, "Estimated win");
  popup->TrophyCount = BingoballFigure(root, "Figure_Trophies", {-230, 440}, "Trophies");
  popup->RemainTime = BingoballFigure(root, "Figure_RemainTime", {230, 440}, "Time left");
  popup->DailyTrophy = BingoballFigure(root, "Figure_DailyTrophy", {-230, 280}, "Today's trophies");
  popup->CurrentTrophy =
      BingoballFigure(root, "Figure_CurrentTrophy", {230, 280}, "Current trophies");
  eng::SceneObject* board = UiBuilder::Node(root, "Board_Bingoball", {0, -250}, {900, 700});
  float x = -360;
  for (Group group : {Group::B, Group::I, Group::N, Group::G, Group::O}) {
    popup->Container.emplace_back(BingoballLetter(board, group, x));
    x += 180;
  }
  CaptionedButton(root, BingoballRankButtonName, {-220, -750}, {380, 120}, "Ranking", popup,
                  [](UI_Event_Bingoball_Main& live) { live.OnClickRank(); });
  CaptionedButton(root, BingoballGiftBoxButtonName, {220, -750}, {380, 120}, "Gift box", popup,
                  [](UI_Event_Bingoball_Main& live) { live.OnClickGiftBox(); });
  BoundButton(root, BingoballCloseButtonName, {420, 850}, {100, 100}, popup,
              [](UI_Event_Bingoball_Main& live) { live.Remove(); });
  return root;
}

}  // namespace Scripts::Event::RozedBall::Templates
