/*
 * Builds the object trees of the bingo ball popups in code: the main popup, the ranking popup with
 * its two tabs, a ranking row and the refresh indicator. The builder functions create nodes at
 * fixed positions, add the components and store references to labels, lists and buttons in the
 * component's fields, so that the popup classes find their parts without searching. Each of the
 * four public functions returns a root without a parent. The tabs name their rows and indicator by
 * guid and do not hold them directly.
 */
#include "games/session/rozed/rozed_ball_event_template.h"

#include <string>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "games/session/rozed/ui_event_bingoball_ranking.h"
#include "games/session/rozed/ui_event_rozedball.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/widgets/view_ui_refresh_scroll.h"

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
  // The value label alone is returned, for the caller to keep and fill; the caption stays fixed.
  // Both are 60 high and centred at 35 and -35, which leaves a gap of 10 between them.
  return UiBuilder::Text(figure, "Value", {0, -35}, {420, 60});
}

// One letter's column: the letter on top, then its lines of ball cells.
UI_Event_Bingoball_RozedList* BingoballLetter(eng::SceneObject* board, Group group, float x) {
  // The letter comes from the enum's text and serves both as the caption and as the end of the
  // column's object name, so renaming a Group value changes both.
  const std::string letter(rt::ToString(group));
  eng::SceneObject* column = UiBuilder::Node(board, "List_Bingoball_" + letter, {x, 0}, {160, 700});
  auto* list = column->AddComponent<UI_Event_Bingoball_RozedList>();
  FixedText(column, "Text_Letter", {0, 300}, {160, 80}, letter);
  for (int i = 0; i < BingoballLinesPerLetter; ++i) {
    // Lines are 140 high and 160 apart, so they stand at 180, 20, -140 and so on with gaps of 20.
    // More lines per letter make the column grow downwards past its 700 units of height.
    eng::SceneObject* row = UiBuilder::Node(column, "Line_" + std::to_string(i + 1),
                                            {0, 180.0f - 160.0f * i}, {160, 140});
    auto* line = row->AddComponent<UI_Event_RozedBall_Line>();
    line->RozedCellRoot = UiBuilder::Node(row, "Cells", {0, 0}, {160, 140});
    // Every line is stored with its letter, in order from top to bottom.
    list->LineContainer.push_back({group, line});
  }
  return list;
}

// A tab's list: a vertical scroll view over its viewport and content, pulled to refresh.
template <class Tab>
Tab* BingoballRankingTab(eng::SceneObject* root, const char* name, eng::Vector2 at,
                         eng::Vector2 size) {
  // Both tabs get this same rectangle and lie on top of each other; they differ in where their
  // list stands and how large it is.
  eng::SceneObject* tab = UiBuilder::Node(root, name, {0, -100}, {900, 1400});
  auto* content = tab->AddComponent<Tab>();
  content->PrizePool = BingoballFigure(tab, "Figure_PrizePool", {0, 620}, "Prize pool");
  eng::SceneObject* list = UiBuilder::Node(tab, "List", at, size);
  auto* scroll = list->AddComponent<eng::ScrollView>();
  eng::SceneObject* viewport = eng::SceneObject::Create("Viewport", list);
  auto* viewportRect = viewport->AddComponent<eng::LayoutRect>();
  // Anchored to opposite corners with no size of its own, the viewport takes the size of the list.
  viewportRect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* rows = eng::SceneObject::Create("Content", viewport)->AddComponent<eng::LayoutRect>();
  // Anchor and pivot both sit at the top middle, so the content hangs from the upper edge and
  // extends downwards. Its starting height of 2000 is more than either list shows at once.
  rows->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {size.x, 2000});
  scroll->SetViewport(viewportRect);
  scroll->SetContent(rows);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  auto* refresh = list->AddComponent<Corvel::UI::Component::View_UI_Refresh_Scroll>();
  refresh->BeginIndicatorGuid = BingoballRankingRefreshGuid;
  content->RefreshScrollView = refresh;
  content->ScrollRect = scroll;
  // Rows are named by guid here; the tab's tree itself contains none.
  content->RankingPrefab = BingoballRankingRowGuid;
  // Where the player's own rank stands under the list; nothing fills it yet.
  content->MyRankRoot = UiBuilder::Node(tab, "MyRank", {0, -640}, {900, 120});
  return content;
}

// One of the two tab toggles, with its caption.
eng::Toggle* BingoballRankingToggle(eng::SceneObject* root, const char* name, float x,
                                    const char* caption, eng::ToggleGroup* group) {
  eng::SceneObject* object = UiBuilder::Node(root, name, {x, 720}, {400, 110});
  object->AddComponent<eng::Image>();
  auto* toggle = object->AddComponent<eng::Toggle>();
  FixedText(object, "Text", {0, 0}, {400, 110}, caption);
  // Both toggles join one group, which ties them together as alternatives.
  toggle->SetGroup(group);
  return toggle;
}

}  // namespace rozed_ball_event_template

using namespace rozed_ball_event_template;

// The columns are placed by hand within a width of 880. The rank's left edge is at -430 and the
// cash column ends at 440, exactly the row's right edge, so a wider cash column would stick out.
eng::SceneObject* BingoballRankingRow(const std::string& name) {
  eng::SceneObject* root = UiBuilder::Node(nullptr, name, {0, 0}, {880, 120});
  auto* row = root->AddComponent<UI_Event_Bingoball_Ranking_List>();
  row->Rank = UiBuilder::Text(root, "Text_Rank", {-380, 0}, {100, 100});
  row->uIAvatar =
      UiBuilder::Child<Corvel::Account::UIAvatar>(root, "Avatar", {-260, 0}, {100, 100});
  Corvel::UI::Templates::AvatarLooks(row->uIAvatar.Get());
  row->Nick = UiBuilder::Text(root, "Text_Nick", {-40, 0}, {300, 100});
  row->Trophy = UiBuilder::Text(root, "Text_Trophy", {180, 0}, {160, 100});
  row->Cash = UiBuilder::Text(root, "Text_Cash", {350, 0}, {180, 100});
  return root;
}

eng::SceneObject* BingoballRankingRefresh() {
  eng::SceneObject* root =
      UiBuilder::Node(nullptr, BingoballRankingRefreshName, {0, 0}, {880, 100});
  // Replaces the layout Node gave it. Anchored to its parent's top edge with the pivot at its own
  // bottom, the indicator stands just above the list.
  root->GetComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0},
                                                   {880, 100});
  FixedText(root, "Text", {0, 0}, {880, 100}, "Refreshing...");
  return root;
}

eng::SceneObject* BingoballRankingPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, BingoballRankingName);
  auto* popup = root->AddComponent<UI_Event_Bingoball_Ranking>();
  FixedText(root, "Text_Title", {0, 850}, {800, 100}, "Rankings");
  // The group has to exist before the toggles below, which join it as they are built.
  popup->ToggleGroup =
      UiBuilder::Node(root, "Tabs", {0, 720}, {900, 110})->AddComponent<eng::ToggleGroup>();
  auto* daily = BingoballRankingTab<UI_Event_Bingoball_Ranking_Daily>(root, "Tab_Daily", {0, -40},
                                                                      {900, 1100});
  // Both lists end at -590, but this one is 500 high instead of 1100 and so begins at -90. That
  // leaves the space above it to the podium, which covers 10 to 510.
  auto* total = BingoballRankingTab<UI_Event_Bingoball_Ranking_Total>(root, "Tab_Total", {0, -340},
                                                                      {900, 500});
  // The total tab's first three stand on its podium, the first in the middle.
  eng::SceneObject* podium =
      UiBuilder::Node(total->GetSceneObject(), "Podium", {0, 260}, {900, 500});
  // Indexed by place: first in the middle, second on the left, third on the right. The first also
  // stands 120 higher than the others, at 60 against -60.
  const float podiumX[] = {0, -300, 300};
  for (int i = 0; i < 3; ++i) {
    total->TopRankRoot.emplace_back(UiBuilder::Node(
        podium, "Top_" + std::to_string(i + 1), {podiumX[i], i == 0 ? 60.0f : -60.0f}, {300, 380}));
    // The guid ends in the place number, 1 to 3, and is added in the same order as TopRankRoot, so
    // one index finds both the spot and its prefab.
    total->RankingPrefabRanker.push_back(BingoballRankingTopGuid + std::to_string(i + 1));
  }
  eng::ToggleGroup* group = popup->ToggleGroup.Get();
  // An entry joins a tab type with its toggle and its content; the order here matters to the index
  // used below.
  popup->Toggles = {{RankingTabType::Daliy,
                     BingoballRankingToggle(root, "Toggle_Daily", -220, "Daily", group), daily},
                    {RankingTabType::Total,
                     BingoballRankingToggle(root, "Toggle_Total", 220, "Total", group), total}};
  // Entry 1 is the total tab, so that toggle starts switched on. No change is notified, because
  // the popup is still being built and its listeners should not run yet.
  popup->Toggles[1].Toggle->SetIsOnWithoutNotify(true);
  // The action works on the popup passed to it as live and captures nothing from this function.
  BoundButton(root, BingoballRankingCloseButtonName, {420, 850}, {100, 100}, popup,
              [](UI_Event_Bingoball_Ranking& live) { live.Remove(); });
  return root;
}

eng::SceneObject* BingoballMainPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, BingoballMainName);
  auto* popup = root->AddComponent<UI_Event_Bingoball_Main>();
  FixedText(root, "Text_Title", {0, 850}, {800, 100}, "Bingo Ball");
  FixedText(root, "Text_Guide", {0, 760}, {900, 80},
            "Collect bingo balls to earn trophies and win a share of the prize pool.");
  // The figures stand in two columns and three rows. At 420 wide and centred on -230 and 230 they
  // leave 40 between the columns; rows 160 apart leave 20 between figures 140 high.
  popup->PrizePoolCash = BingoballFigure(root, "Figure_PrizePool", {-230, 600}, "Prize pool");
  popup->EstimatedWinCash =
      BingoballFigure(root, "Figure_EstimatedWin", {230, 600}, "Estimated win");
  popup->TrophyCount = BingoballFigure(root, "Figure_Trophies", {-230, 440}, "Trophies");
  popup->RemainTime = BingoballFigure(root, "Figure_RemainTime", {230, 440}, "Time left");
  popup->DailyTrophy = BingoballFigure(root, "Figure_DailyTrophy", {-230, 280}, "Today's trophies");
  popup->CurrentTrophy =
      BingoballFigure(root, "Figure_CurrentTrophy", {230, 280}, "Current trophies");
  eng::SceneObject* board = UiBuilder::Node(root, "Board_Bingoball", {0, -250}, {900, 700});
  // Five columns 160 wide, 180 apart, are centred on the board: they stand at -360, -180, 0, 180
  // and 360, and the outer edges at 440 stay within the board's half width of 450.
  float x = -360;
  for (Group group : {Group::B, Group::I, Group::N, Group::G, Group::O}) {
    // Container follows the order of the letters from left to right, so its index matches the
    // column on screen.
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
