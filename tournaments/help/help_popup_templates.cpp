/*
 * Builds the object trees of the settings, help and guide popups and of the help list rows in
 * code. A popup builder makes the root panel, adds the popup component, then creates the children
 * and stores those the popup needs in its fields, where the popup's own methods later find them.
 * Most presses are bound here; the game guide's Next and Tutorial buttons and the link presses of
 * the help popup and its rows are bound by their components at run time. The builders share no
 * state, so each call gives an independent tree.
 */
#include "tournaments/help/help_popup_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "tournaments/help/guide_popups.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "tournaments/help/popup_ui_help.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI::Templates {

namespace help_popup_templates {

using eng::UiBuilder;

// Makes the object fill its parent: the anchors run from corner {0, 0} to corner {1, 1} with no
// offset and no extra size, so the rect follows the parent's size. A LayoutRect already on the
// object is reused.
eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

// A settings row: its caption, its toggle and the on and off halves bound to the presses.
eng::SceneObject* SwitchRow(eng::SceneObject* root, Popup_UI_Settings* popup, const char* name,
                            const char* caption, float y, eng::ObjPtr<eng::Toggle>& toggle,
                            void (Popup_UI_Settings::*on)(), void (Popup_UI_Settings::*off)()) {
  eng::SceneObject* row = UiBuilder::Node(root, name, {0, y}, {800, 120});
  FixedText(row, "Text", {-200, 0}, {400, 100}, caption);
  eng::SceneObject* slider = UiBuilder::Node(row, "Toggle", {200, 0}, {240, 100});
  slider->AddComponent<eng::Image>();
  toggle = slider->AddComponent<eng::Toggle>();
  // The two halves tile the 240 wide toggle: On is 120 wide around x = 60 and covers 0 to 120, Off
  // around x = -60 covers -120 to 0. With a handler for each half, a press names the wanted state
  // instead of flipping the current one.
  BoundButton(slider, "On", {60, 0}, {120, 100}, popup, on);
  BoundButton(slider, "Off", {-60, 0}, {120, 100}, popup, off);
  return row;
}

}  // namespace help_popup_templates

using namespace help_popup_templates;

eng::SceneObject* SettingsPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, SettingsPopupName);
  // The component must exist before the rows, because SwitchRow binds its presses to it and fills
  // its toggle fields by reference.
  auto* popup = root->AddComponent<Popup_UI_Settings>();
  FixedText(root, "Text_Title", {0, 600}, {700, 100}, "Settings");
  using P = Popup_UI_Settings;
  popup->goBGM = SwitchRow(root, popup, "BGM", "Music", 400, popup->_toggleBGM,
                           &P::OnClicked_BGM_ON, &P::OnClicked_BGM_OFF);
  popup->goSFX = SwitchRow(root, popup, "SFX", "Sound effects", 260, popup->_toggleSFX,
                           &P::OnClicked_SFX_ON, &P::OnClicked_SFX_OFF);
  popup->goVIBRATE = SwitchRow(root, popup, "VIBRATE", "Vibration", 120, popup->_toggleVIBRATE,
                               &P::OnClicked_VIBRATE_ON, &P::OnClicked_VIBRATE_OFF);
  popup->goBubblePattern =
      SwitchRow(root, popup, "BubblePattern", "Bubble pattern", -20, popup->_bubblePattern,
                &P::OnClicked_Bubble_Pattern_On, &P::OnClicked_Bubble_Pattern_Off);
  popup->goBubblePattern->SetActive(false);
  // Continues the spacing of the switch rows: 400, 260, 120, -20, -160, -300 is a step of 140 for
  // rows 120 high, leaving 20 between them. The positions are fixed, so a hidden row leaves its
  // space empty and the others do not move up.
  popup->goHOWTOPLAY = UiBuilder::Node(root, "HOWTOPLAY", {0, -160}, {800, 120});
  CaptionedButton(popup->goHOWTOPLAY.Get(), "Button_HowToPlay", {0, 0}, {600, 110}, "How to play",
                  popup, [](P& live) { live.OnClicked_HowToPlay(); });
  // The game's own rules, through the opener's how-to-play callback.
  eng::Label* rules =
      FixedText(popup->goHOWTOPLAY.Get(), "Text_HowToPlay_Link", {0, -85}, {600, 60},
                std::string("<link=") + P::kLinkHowToPlay + ">This game's rules</link>");
  rules->SetAlignment(eng::HorizontalTextAlignment::Center, eng::VerticalTextAlignment::Middle);
  rules->GetSceneObject()->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
  popup->goGameEnd = UiBuilder::Node(root, "GameEnd", {0, -300}, {800, 120});
  CaptionedButton(popup->goGameEnd.Get(), "Button_GameEnd", {0, 0}, {600, 110}, "End game", popup,
                  &P::OnClicked_GameEnd);
  CloseButton(root, popup);
  return root;
}

eng::SceneObject* HelpPopup(const std::string& categoryRowGuid, const std::string& questionRowGuid,
                            const std::string& questionFooterRowGuid) {
  using Status = Popup_UI_Help::Status;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, HelpPopupName);
  auto* popup = root->AddComponent<Popup_UI_Help>();
  // Each entry gives the previous page, the page itself, and whether the home button and the
  // search row show on it. Followed through the first value they form the way back: Answer to
  // Question to Category, where None means that going back closes the popup. Search is offered on
  // the first two pages but not beside an answer.
  popup->PageInfos = {{Status::None, Status::Category, false, true},
                      {Status::Category, Status::Question, true, true},
                      {Status::Question, Status::Answer, true, false}};
  popup->TitleText = FixedText(root, "Text_Title", {0, 620}, {700, 100}, "Help");
  popup->HomeButtonRoot = UiBuilder::Node(root, "Home", {-380, 620}, {110, 110});
  BoundButton(popup->HomeButtonRoot.Get(), "Button_Help_Previous", {0, 0}, {110, 110}, popup,
              &Popup_UI_Help::OnClicked_Previous);
  popup->SearchInputRoot = UiBuilder::Node(root, "Search", {0, 500}, {800, 100});
  // Within the 800 wide row the field covers x from -390 to 230 and the search button 260 to 400,
  // which leaves 30 between them and ends at the row's right edge.
  popup->SearchInput.SetComponent(UiBuilder::InputField<eng::InputField>(
      popup->SearchInputRoot.Get(), "Input_Help_Search", {-80, 0}, {620, 100}));
  BoundButton(popup->SearchInputRoot.Get(), "Button_Help_Search", {330, 0}, {140, 100}, popup,
              &Popup_UI_Help::OnSubmit_Search);
  popup->CategoryPage = UiBuilder::Node(root, "CategoryPage", {0, -60}, {800, 1000});
  popup->CategoryRowGuid = categoryRowGuid;
  popup->CategoryListRoot =
      UiBuilder::Node(popup->CategoryPage.Get(), "Categories", {0, 0}, {800, 1000});
  popup->QuestionPage = UiBuilder::Node(root, "QuestionPage", {0, -60}, {800, 1000});
  popup->QuestionRowGuid = questionRowGuid;
  popup->QuestionFooterRowGuid = questionFooterRowGuid;
  popup->QuestionListRoot =
      UiBuilder::Node(popup->QuestionPage.Get(), "Questions", {0, 0}, {800, 1000});
  popup->EmptyQuestionRoot =
      UiBuilder::Node(popup->QuestionPage.Get(), "Empty", {0, 0}, {800, 200});
  FixedText(popup->EmptyQuestionRoot.Get(), "Text", {0, 0}, {800, 100}, "No results found");
  popup->AnswerPage = UiBuilder::Node(root, "AnswerPage", {0, -60}, {800, 1000});
  eng::SceneObject* answer = popup->AnswerPage.Get();
  popup->_textQuestion = UiBuilder::Text(answer, "Text_Question", {0, 420}, {780, 100});
  // The answer scrolls inside its area: a viewport over a content as tall as the text.
  eng::SceneObject* area = UiBuilder::Node(answer, "Scroll_Answer", {0, 100}, {780, 500});
  area->AddComponent<eng::Image>();
  auto* scroll = area->AddComponent<eng::ScrollView>();
  scroll->SetHorizontal(false);
  eng::SceneObject* content = UiBuilder::Node(area, "Content", {0, 0}, {780, 500});
  // Anchored along the top edge of the area with the pivot at the top, so the content starts at
  // its first line and a greater height extends it downwards.
  eng::LayoutRect::Of(content)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 500});
  scroll->SetContent(eng::LayoutRect::Of(content));
  popup->_scrollRect = scroll;
  eng::SceneObject* body = UiBuilder::Stretched(content, "Text_Answer");
  popup->_textAnswer = body->AddComponent<eng::Label>();
  popup->_answerLink = body->AddComponent<Component::Link_UI_Text_Mesh_Pro>();
  FixedText(answer, "Text_Helpful", {0, -250}, {780, 80}, "Was this helpful?");
  popup->_buttonVotePositive = CaptionedButton(answer, "Button_Help_Yes", {-150, -360}, {240, 100},
                                               "Yes", popup, &Popup_UI_Help::OnClicked_Positive);
  popup->_buttonVoteNegative = CaptionedButton(answer, "Button_Help_No", {150, -360}, {240, 100},
                                               "No", popup, &Popup_UI_Help::OnClicked_Negative);
  // The marks are children of their vote buttons and are built active. OnEnter_Answer hides both
  // before an answer is read, and Vote reveals the one that was chosen.
  popup->_positiveOn =
      UiBuilder::Node(popup->_buttonVotePositive->GetSceneObject(), "On", {0, 0}, {240, 100});
  popup->_negativeOn =
      UiBuilder::Node(popup->_buttonVoteNegative->GetSceneObject(), "On", {0, 0}, {240, 100});
  CloseButton(root, popup);
  return root;
}

eng::SceneObject* HelpCategoryRow() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, HelpCategoryRowName, {0, 0}, {760, 120});
  auto* row = root->AddComponent<Cell_UI_Help_Category>();
  eng::UiBuilder::MakeButton(root)->OnClick().AddListener(
      [held = eng::ObjPtr<Cell_UI_Help_Category>(row)] {
        // The listener keeps an object handle and resolves it at each press, so a row destroyed in
        // the meantime, as a refill of the list does, gives null here and the press is dropped.
        if (Cell_UI_Help_Category* live = held.Get()) live->OnClicked();
      });
  row->_imageIcon = UiBuilder::Child<eng::Image>(root, "Icon", {-320, 0}, {100, 100});
  row->_textCategory = UiBuilder::Text(root, "Title", {60, 0}, {600, 100});
  return root;
}

eng::SceneObject* HelpQuestionRow() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, HelpQuestionRowName, {0, 0}, {760, 120});
  auto* row = root->AddComponent<Cell_UI_Help_Question>();
  eng::UiBuilder::MakeButton(root)->OnClick().AddListener(
      [held = eng::ObjPtr<Cell_UI_Help_Question>(row)] {
        if (Cell_UI_Help_Question* live = held.Get()) live->OnClicked();
      });
  eng::SceneObject* text = UiBuilder::Node(root, "Question", {0, 0}, {740, 100});
  row->_textQuestion = text->AddComponent<eng::Label>();
  row->_link = text->AddComponent<Component::Link_UI_Text_Mesh_Pro>();
  return root;
}

// Reuses the question cell for its support link alone. No button is made, so no press here reaches
// OnClicked, and ShowQuestions calls Set with a null record, which leaves the text below in place
// but still subscribes to the link.
eng::SceneObject* HelpQuestionFooterRow() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, HelpQuestionFooterRowName, {0, 0}, {760, 120});
  auto* row = root->AddComponent<Cell_UI_Help_Question>();
  eng::SceneObject* text = UiBuilder::Node(root, "Text_Help_Contact", {0, 0}, {740, 100});
  row->_textQuestion = text->AddComponent<eng::Label>();
  row->_textQuestion->SetText("Still need help? <link=OpenSupport>Contact us</link>");
  row->_link = text->AddComponent<Component::Link_UI_Text_Mesh_Pro>();
  return root;
}

eng::SceneObject* GameGuidePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, GameGuidePopupName);
  auto* guide = root->AddComponent<Popup_UI_Game_Guide>();
  guide->_textTitle = UiBuilder::Text(root, "Title", {0, 620}, {700, 100});
  eng::SceneObject* area = UiBuilder::Stretched(root, "GuideScroll");
  area->AddComponent<eng::Image>();
  auto* scroll = area->AddComponent<eng::ScrollView>();
  scroll->SetVertical(false);
  scroll->SetContent(Stretch(eng::SceneObject::Create("Content", area)));
  guide->_scrollRect = scroll;
  auto* snap = area->AddComponent<eng::SnapPageView>();
  guide->_scrollSnap = snap;
  eng::SceneObject* dots = UiBuilder::Node(root, "Pagination", {0, -520}, {600, 40});
  // The group has to be on the page list before the guide is entered: OnEnter reads it back with
  // Pagination() and uses its object as the parent of the page dots. Without a group no dots are
  // made.
  snap->SetPagination(dots->AddComponent<eng::ToggleGroup>());
  eng::SceneObject* dot = UiBuilder::Node(root, "PageDot", {0, -520}, {30, 30});
  dot->AddComponent<eng::Image>();
  dot->AddComponent<eng::Toggle>();
  // This dot is only a pattern to copy and lies outside the Pagination object. It stays inactive
  // so that it does not show as one dot too many; BuildPage activates each copy.
  dot->SetActive(false);
  guide->_paginationPrefab = dot->GetComponent<eng::Toggle>();
  // The guide binds its own presses to these.
  auto button = [root](const char* name, const char* caption, eng::Vector2 at) {
    eng::Button* made = UiBuilder::Button(root, name, at, {300, 110});
    FixedText(made->GetSceneObject(), "Text", {0, 0}, {300, 110}, caption);
    return made->GetSceneObject();
  };
  guide->_buttonNextPage = button("Next", "Next", {250, -620});
  // Next and Last share one spot, and OnPageChange keeps just one of them active, so the button
  // appears to change its caption on the last page. Last closes the guide through the same method
  // as the back key.
  guide->_buttonLastPage = CaptionedButton(root, "Last", {250, -620}, {300, 110}, "OK", guide,
                                           [](Popup_UI_Game_Guide& live) { live.OnBackButton(); })
                               ->GetSceneObject();
  guide->TutorialButton = button("Tutorial", "Tutorial", {-250, -620});
  CloseButton(root, guide);
  return root;
}

eng::SceneObject* CommonGuidePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CommonGuidePopupName);
  auto* guide = root->AddComponent<Popup::Popup_UI_Common_Guide>();
  guide->TitleText = UiBuilder::Text(root, "Title", {0, 560}, {700, 100});
  eng::SceneObject* area = UiBuilder::Node(root, "Scroll", {0, -40}, {760, 1000});
  auto* scroll = area->AddComponent<eng::ScrollView>();
  eng::SceneObject* contents = UiBuilder::Node(area, "Contents", {0, 0}, {760, 1000});
  scroll->SetContent(contents->GetComponent<eng::LayoutRect>());
  // The guide gets the very rect that the scroll view moves, so resizing it through ScrollContents
  // also changes how far the description scrolls.
  guide->ScrollContents = contents->GetComponent<eng::LayoutRect>();
  guide->DescText = UiBuilder::Text(contents, "Desc", {0, 0}, {740, 1000});
  CloseButton(root, guide);
  return root;
}

// The component has no fields to fill: both texts are written once here, and the component adds
// only its back-key handling.
eng::SceneObject* LobbyEventGuidePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, LobbyEventGuidePopupName);
  auto* guide = root->AddComponent<Popup::Popup_UI_Lobby_Event_Guide>();
  FixedText(root, "Title", {0, 560}, {700, 100}, "Lobby events");
  FixedText(root, "Desc", {0, 0}, {740, 800},
            "Play games during an event to fill its gauge and collect its rewards.");
  CloseButton(root, guide);
  return root;
}

}  // namespace Corvel::UI::Templates
