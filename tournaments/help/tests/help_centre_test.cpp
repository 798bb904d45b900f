// The help centre against a loopback game server: a search of two words finds either word in
// any letter case and orders the results by category then question order, a question key
// alone opens its answer and back goes to the page before it, one vote per visit is sent, and
// a support link in the answer sounds and opens the support e-mail.
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/tables/help_question_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "outgame/process_outgame.h"
#include "services/open_url.h"
#include "tournaments/help/help_popup_templates.h"
#include "tournaments/help/popup_ui_help.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace help_centre_test {

using Corvel::UI::Cell_UI_Help_Question;
using Corvel::UI::Popup_UI_Help;
using Status = Popup_UI_Help::Status;

// Looks texts up in a map the tests can change, and answers an unknown key with the key itself. A
// title without an entry therefore shows as its key: faq_title_a stays "faq_title_a" until a test
// adds a text for it.
struct MapStrings final : Corvel::Util::ILocalizedStrings {
  std::map<std::string, std::string> texts;
  std::string GetString(std::string_view key) override {
    auto found = texts.find(std::string(key));
    return found != texts.end() ? found->second : std::string(key);
  }
  // The culture is fixed, so code that asks this port for one gets the same answer on every
  // machine.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

template <class T>
T* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<T>();
}

class HelpCentreTest : public popup_server_fixture::PopupServerTest {
 protected:
  // Texts, table rows and templates are all in place before Start and Connect, and each test opens
  // its popup only after that. A test that needs a further row or text adds it before calling
  // Open.
  void SetUp() override {
    PopupServerTest::SetUp();
    strings_ = std::make_shared<MapStrings>();
    // Texts are keyed by the question key plus _Q or _A. The words are picked for the search test:
    // f1 and f4 hold "withdraw" in different letter case, f2 has "Gems" in its answer only, and f3
    // matches neither word.
    strings_->texts = {{"f1_Q", "How do I Withdraw cash?"},
                       {"f1_A", "From the wallet."},
                       {"f2_Q", "Buying"},
                       {"f2_A", "Gems are sold in the shop."},
                       {"f3_Q", "Levels"},
                       {"f3_A", "Play more."},
                       {"f4_Q", "withdrawal limits"},
                       {"f4_A", "Daily."}};
    Corvel::Util::FoundationPorts::SetLocalizedStrings(strings_);
    auto& tables = Corvel::Data::Manager_Table_Data::Instance();
    // Category a comes before b by Order. Neither faq_title_ key has a text, so both titles fall
    // back to their keys.
    for (auto [key, order] : {std::pair{"a", 1}, std::pair{"b", 2}}) {
      auto category = std::make_shared<Corvel::Data::Data_FAQ_Category>();
      category->Key = key;
      category->Order = order;
      category->LocalizeKey = std::string("faq_title_") + key;
      tables.Container_FAQ_Category_Data()->AddData(category);
    }
    struct Q {
      const char* key;
      const char* category;
      int order;
    };
    // The rows are added out of their display order on purpose. Sorted by category and then by
    // Order they read f2, f3, f4, f1, so a list that kept the order of adding would start with f1
    // and fail.
    for (const Q& q : {Q{"f1", "b", 2}, Q{"f2", "a", 1}, Q{"f3", "a", 2}, Q{"f4", "b", 1}}) {
      auto question = std::make_shared<Corvel::Data::FAQData>();
      question->Key = q.key;
      question->Category = q.category;
      // The question id, such as "q-f2", differs from the key "f2", which lets the vote test tell
      // which of the two was sent.
      question->Question = std::string("q-") + q.key;
      question->Order = q.order;
      tables.Container_FAQ_Data()->AddData(question);
    }
    // The names given to the three row templates are the ones HelpPopup receives below, so a
    // renamed template has to change in both places.
    Template("g-question-row", "Cell_UI_Help_Question", &Corvel::UI::Templates::HelpQuestionRow);
    Template("g-category-row", "Cell_UI_Help_Category", &Corvel::UI::Templates::HelpCategoryRow);
    Template("g-question-footer", "Cell_UI_Help_Question_Footer",
             &Corvel::UI::Templates::HelpQuestionFooterRow);
    Template("g-help", "Popup_UI_Help", [] {
      return Corvel::UI::Templates::HelpPopup("g-category-row", "g-question-row",
                                              "g-question-footer");
    });
    Start();
    Connect();
    driver_.SetStep(0.1);
    // The sound played by the support links; the tests count requests for it through Plays.
    Corvel::UIKit::Manager_Sound::Instance().AddSound("UI_BUTTON_POSITIVE");
  }
  // Adds the popup on the base layer and runs two ticks before handing it back, so the tests look
  // at a popup that has already lived through its first frames. The callers check for null
  // themselves.
  Popup_UI_Help* Open(UIParams params = {}) {
    auto* popup = UIManager::Instance()->Add<Popup_UI_Help>("g-help", eUILayer::BASE, &params);
    driver_.Tick(2);
    return popup;
  }
  // Gives the keys in row order, so one comparison checks both which questions are listed and how
  // they are sorted. The footer row is not among them.
  static std::vector<std::string> Keys(Popup_UI_Help* popup) {
    std::vector<std::string> keys;
    for (const auto& row : popup->QuestionRows()) keys.push_back(row->Data()->Key);
    return keys;
  }
  // Counts exact matches in the whole request log, each true comparison adding 1. The log only
  // grows during a test, so callers take a count first and compare against it.
  static int Plays(const std::string& code) {
    int count = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      count += request == "play " + code;
    return count;
  }

  // Shared with the string port rather than copied, so a text added here by a test is found by the
  // next lookup.
  std::shared_ptr<MapStrings> strings_;
};

TEST_F(HelpCentreTest, ATwoWordSearchFindsEitherWordInAnyCaseOrderedByCategoryThenQuestion) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentStatus(), Status::Category);
  popup->SearchInput.SetText("WITHDRAW gems");
  popup->OnSubmit_Search();
  EXPECT_EQ(popup->CurrentStatus(), Status::Question);
  // "WITHDRAW" matches f1 and f4 by their questions, and "gems" matches f2 by its answer. Category
  // a gives f2 first; in category b, f4 with order 1 comes before f1 with order 2.
  EXPECT_EQ(Keys(popup), (std::vector<std::string>{"f2", "f4", "f1"}));
  EXPECT_EQ(popup->QuestionRows()[0]->_textQuestion->Text(), "Buying");
  EXPECT_FALSE(popup->EmptyQuestionRoot->ActiveSelf());

  // The second search runs on the same popup, so the three rows found before must go and the empty
  // note must turn on.
  popup->SearchInput.SetText("nothing");
  popup->OnSubmit_Search();
  EXPECT_TRUE(popup->QuestionRows().empty());
  EXPECT_TRUE(popup->EmptyQuestionRoot->ActiveSelf());
}

// The first page lists every category by its order with its localised title; a row's press
// opens that category's questions, and coming back lists the categories once again.
TEST_F(HelpCentreTest, TheCategoryPageListsTheCategoriesByOrderAndARowOpensItsQuestions) {
  // Added after a and b but with order 0, so it can only come first if the list is sorted. It has
  // to be in the table before the popup opens.
  auto first = std::make_shared<Corvel::Data::Data_FAQ_Category>();
  first->Key = "c";
  first->Order = 0;
  first->LocalizeKey = "faq_title_c";
  Corvel::Data::Manager_Table_Data::Instance().Container_FAQ_Category_Data()->AddData(first);
  // Only b gets a text, so the expected list shows both a translated title and titles that fall
  // back to their keys.
  strings_->texts["faq_title_b"] = "Cash";
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Reads the rows afresh at each call, so the same check serves again after the popup has gone to
  // the questions and back.
  auto categories = [&] {
    std::vector<std::string> keys;
    for (const auto& row : popup->CategoryRows())
      keys.push_back(row->Data()->Key + " " + row->_textCategory->Text());
    return keys;
  };
  EXPECT_EQ(categories(), (std::vector<std::string>{"c faq_title_c", "a faq_title_a", "b Cash"}));
  // Index 2 is category b, the last by order. Its questions come as f4 then f1, against the order
  // in which they were added.
  popup->CategoryRows()[2]->OnClicked();
  EXPECT_EQ(popup->CurrentStatus(), Status::Question);
  EXPECT_EQ(popup->CategoryKey(), "b");
  EXPECT_EQ(Keys(popup), (std::vector<std::string>{"f4", "f1"}));
  popup->OnClicked_Previous();
  driver_.Tick();
  EXPECT_EQ(popup->CurrentStatus(), Status::Category);
  EXPECT_EQ(categories().size(), 3u) << "the list is made afresh, not doubled";
  // CategoryRows is the popup's own record, while this counts the objects in the scene. Rows
  // dropped from the record but left under the list would make 6 here instead of 3.
  EXPECT_EQ(popup->CategoryListRoot->GetTransform()->ChildCount(), 3)
      << "the earlier rows are gone";
}

TEST_F(HelpCentreTest, AQuestionKeyAloneOpensItsAnswerAndBackGoesToItsCategory) {
  UIParams params;
  params.Set(Popup_UI_Help::Question, std::string("f1"));
  auto* popup = Open(params);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentStatus(), Status::Answer);
  // No category was passed; b comes from the table row of f1.
  EXPECT_EQ(popup->CategoryKey(), "b");
  EXPECT_EQ(popup->_textAnswer->Text(), "From the wallet.");
  EXPECT_EQ(popup->TitleText->Text(), "faq_title_b");
  // The question page was never shown, so its list has to be built from the category found for f1.
  // From here each step back goes one page: answer, question list, categories, closed.
  popup->OnBackButton();
  driver_.Tick();
  EXPECT_EQ(popup->CurrentStatus(), Status::Question);
  EXPECT_EQ(Keys(popup), (std::vector<std::string>{"f4", "f1"}));
  popup->OnClicked_Previous();
  EXPECT_EQ(popup->CurrentStatus(), Status::Category);
  popup->OnClicked_Previous();
  // The close is given three ticks before the popup is asked whether it is still open.
  driver_.Tick(3);
  EXPECT_FALSE(popup->IsOpened()) << "back from the first page closes the popup";
}

// An answer read down to its end and left: the next answer opened starts at its top.
TEST_F(HelpCentreTest, AnOpenedAnswerStartsAtItsTopWhereverTheLastOneWasLeft) {
  UIParams params;
  params.Set(Popup_UI_Help::Question, std::string("f1"));
  auto* popup = Open(params);
  ASSERT_NE(popup, nullptr);
  eng::ScrollView* scroll = popup->_scrollRect.Get();
  ASSERT_NE(scroll, nullptr);
  // A reference left pointing into the template would let the test scroll something the popup does
  // not show, and the checks below would prove nothing.
  ASSERT_TRUE(scroll->GetSceneObject()->IsChildOf(popup->GetSceneObject()))
      << "the popup's own copy";
  // A long answer: three viewports tall, read to its end.
  scroll->Content()->SetSizeDelta({0, 1500});
  // The normalised position runs from 1 at the top to 0 at the bottom.
  scroll->SetVerticalNormalizedPosition(0.0f);
  ASSERT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-3);
  popup->OnBackButton();
  driver_.Tick();
  ASSERT_EQ(popup->CurrentStatus(), Status::Question);
  // A different question is opened in the same scroll view, so without a reset on opening it would
  // still stand at 0, where f1 was left.
  popup->OnClickedQuestion("f4");
  driver_.Tick();
  ASSERT_EQ(popup->CurrentStatus(), Status::Answer);
  EXPECT_EQ(popup->_textAnswer->Text(), "Daily.");
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3) << "at its start";
}

TEST_F(HelpCentreTest, OneVotePerVisitIsSentWithTheCategoryAndTheQuestionId) {
  // The reply is set before the popup opens, so the vote has an answer waiting whenever it is
  // sent.
  Answer("ILobbyService/SetFAQAnswer", Corvel::Shared::Base_Response());
  UIParams params;
  params.Set(Popup_UI_Help::Question, std::string("f2"));
  auto* popup = Open(params);
  ASSERT_NE(popup, nullptr);
  // Three presses in one visit: the first decides. The repeat must not send again, and the
  // opposite vote must neither send nor change the marks.
  popup->OnClicked_Positive();
  popup->OnClicked_Positive();
  popup->OnClicked_Negative();
  EXPECT_TRUE(popup->_positiveOn->ActiveSelf());
  EXPECT_FALSE(popup->_negativeOn->ActiveSelf());
  EXPECT_FALSE(popup->_buttonVoteNegative->Interactable());
  ASSERT_TRUE(TickUntil([&] { return !Requests("ILobbyService/SetFAQAnswer").empty(); }));
  // Ten more ticks after the first request give a wrongly sent second one time to arrive before
  // the count is taken.
  driver_.Tick(10);
  auto requests = Requests("ILobbyService/SetFAQAnswer");
  ASSERT_EQ(requests.size(), 1u);
  // The request carries the category key, the question id "q-f2" and true for a positive vote.
  // Searching for the quoted "a" avoids matching the letter inside another word.
  EXPECT_NE(requests[0].find("\"a\""), std::string::npos) << requests[0];
  EXPECT_NE(requests[0].find("q-f2"), std::string::npos) << requests[0];
  EXPECT_NE(requests[0].find("true"), std::string::npos) << requests[0];

  // Leaving the answer and opening it again starts a new visit, even for the same question.
  popup->OnClicked_Previous();
  popup->OnClickedQuestion("f2");
  EXPECT_TRUE(popup->_buttonVotePositive->Interactable()) << "a new visit may vote again";
  popup->OnClicked_Negative();
  ASSERT_TRUE(TickUntil([&] { return Requests("ILobbyService/SetFAQAnswer").size() == 2u; }));
  // Index 1 is the second visit's request; false marks its negative vote.
  EXPECT_NE(Requests("ILobbyService/SetFAQAnswer")[1].find("false"), std::string::npos);
}

TEST_F(HelpCentreTest, ASupportLinkInTheAnswerSoundsAndOpensTheSupportMail) {
  UIParams params;
  params.Set(Popup_UI_Help::Question, std::string("f3"));
  auto* popup = Open(params);
  ASSERT_NE(popup, nullptr);
  const int before = Plays("UI_BUTTON_POSITIVE");
  // With no delay the address is opened by the tick that follows the links; the delay has to be
  // set before the link is handled.
  Corvel::Plugins::OpenUrl::SetDelay(0);
  // A link of another name goes through the same handler first. Both totals below are taken after
  // the two calls, so a sound or an opened address from this one would make them 2 instead of 1.
  popup->_answerLink->HandleLink("OpenSignIn");
  popup->_answerLink->HandleLink("OpenSupport");
  driver_.Tick();
  EXPECT_EQ(Plays("UI_BUTTON_POSITIVE"), before + 1);
  // The support mail opens once, for the question shown.
  const auto& opened = eng::Application::openedURLs();
  ASSERT_EQ(opened.size(), 1u);
  // A search from the end limited to position 0 is a starts-with test; it gives 0 only when the
  // text begins with "mailto:".
  EXPECT_EQ(opened.back().rfind("mailto:", 0), 0u) << opened.back();
}

// A question list ends with the footer row, whose support link sounds and opens the support
// e-mail; a search that finds nothing shows the empty note and no footer.
TEST_F(HelpCentreTest, AQuestionListEndsWithTheSupportFooterAndAnEmptyResultHasNone) {
  UIParams params;
  // A category key without a question key opens the popup straight on that category's question
  // list.
  params.Set(Popup_UI_Help::Category, std::string("b"));
  auto* popup = Open(params);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Keys(popup), (std::vector<std::string>{"f4", "f1"}));
  Cell_UI_Help_Question* footer = popup->QuestionFooter();
  ASSERT_NE(footer, nullptr);
  eng::Transform* list = popup->QuestionListRoot->GetTransform();
  // Two questions and the footer make three children, although QuestionRows lists only the two.
  ASSERT_EQ(list->ChildCount(), 3);
  EXPECT_EQ(list->GetChild(2)->GetSceneObject(), footer->GetSceneObject()) << "after the questions";
  EXPECT_EQ(footer->_textQuestion->Text().rfind("Still need help?", 0), 0u);
  const int before = Plays("UI_BUTTON_POSITIVE");
  Corvel::Plugins::OpenUrl::SetDelay(0);
  // This goes through the footer's own link component, not the one in the answer, so both ways to
  // the support mail are covered.
  footer->_link->HandleLink("OpenSupport");
  driver_.Tick();
  EXPECT_EQ(Plays("UI_BUTTON_POSITIVE"), before + 1);
  const auto& opened = eng::Application::openedURLs();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.back().rfind("mailto:", 0), 0u) << opened.back();

  popup->SearchInput.SetText("nothing-matches-this");
  popup->OnSubmit_Search();
  EXPECT_TRUE(popup->QuestionRows().empty());
  // The footer that stood under the earlier list has to be dropped along with its questions, or
  // this pointer would still be set.
  EXPECT_EQ(popup->QuestionFooter(), nullptr);
  EXPECT_TRUE(popup->EmptyQuestionRoot->ActiveSelf());
}

}  // namespace help_centre_test
