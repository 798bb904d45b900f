// The help popup: the help centre opened at a category or a question, or at its start. The
// kit's Manager_UI_Popup::GetHelpPopup opens it through the opener RegisterHelpPopupPort fills.
//
// It moves through three pages: the FAQ categories, the questions of one category or of a
// search (any word of the search text, in any letter case, ordered by category then question
// order), and one answer with a vote sent once per visit to the server, unawaited. The back
// arrow and key go to the page's previous page (from the template's page table) or close the
// popup. A support link in a question row or in the answer opens the support e-mail.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/windows/field_ui_input.h"

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
class ScrollView;
}  // namespace eng

namespace Corvel::Data {
struct Data_FAQ_Category;
struct FAQData;
}  // namespace Corvel::Data

namespace Corvel::UI::Component {
class Link_UI_Text_Mesh_Pro;
}

namespace Corvel::UI {

class Popup_UI_Help;

// One FAQ category of the first page: its icon and title; a press opens its questions. A row
// set to a category is named "<NamePrefix>_<key>", so each row of a list has a name of its own.
class Cell_UI_Help_Category : public eng::Cloneable<Cell_UI_Help_Category> {
 public:
  static constexpr const char* NamePrefix = "Cell_UI_Help_Category";
  eng::ObjPtr<eng::Image> _imageIcon;
  eng::ObjPtr<eng::Label> _textCategory;

  void Set(std::shared_ptr<Data::Data_FAQ_Category> data, Popup_UI_Help* popup);
  void OnClicked();
  const std::shared_ptr<Data::Data_FAQ_Category>& Data() const { return _data; }

 private:
  std::shared_ptr<Data::Data_FAQ_Category> _data;
  eng::ObjPtr<Popup_UI_Help> _popup;
};

// One question of a list; a press opens its answer, a support link in it opens the e-mail. A
// row set to a question is named "<NamePrefix>_<key>".
class Cell_UI_Help_Question : public eng::Cloneable<Cell_UI_Help_Question> {
 public:
  static constexpr const char* NamePrefix = "Cell_UI_Help_Question";
  eng::ObjPtr<eng::Label> _textQuestion;
  eng::ObjPtr<::Corvel::UI::Component::Link_UI_Text_Mesh_Pro> _link;

  void Set(std::shared_ptr<Data::FAQData> data, std::shared_ptr<Data::Data_FAQ_Category> category,
           Popup_UI_Help* popup);
  void OnClicked();
  const std::shared_ptr<Data::FAQData>& Data() const { return _data; }

 private:
  std::shared_ptr<Data::FAQData> _data;
  std::shared_ptr<Data::Data_FAQ_Category> _categoryData;
  eng::ObjPtr<Popup_UI_Help> _popup;
  bool _subscribed = false;
};

class Popup_UI_Help : public UIKit::UICorvelPopup {
 public:
  // The parameter keys: the names of the parameter enumerators.
  enum class ParamKey : int32_t { Category = 0, Question = 1 };
  static constexpr const char* Category = "Category";
  static constexpr const char* Question = "Question";
  enum class Status : int32_t { None = 0, Category = 1, Question = 2, Answer = 4 };
  struct PageInfo {
    Status Prev = Status::None;
    Status Current = Status::None;
    bool ActiveHomeButton = false;
    bool ActiveSearchInput = false;
  };

  // Set in the asset.
  eng::ObjPtr<eng::SceneObject> HomeButtonRoot, SearchInputRoot;
  Field_UI_Input SearchInput;
  eng::ObjPtr<eng::Label> TitleText;
  Status InitialStatus = Status::Category;
  std::vector<PageInfo> PageInfos;
  // The pages' roots, shown for their own status.
  eng::ObjPtr<eng::SceneObject> CategoryPage, QuestionPage, AnswerPage;
  // The category list: a row per category, made from the template under the root.
  std::string CategoryRowGuid;
  eng::ObjPtr<eng::SceneObject> CategoryListRoot;
  // The question list: rows made from the template under the root, or the empty note. A list
  // that is not empty ends with the footer row (from its own template), whose support link
  // opens the support e-mail for the category shown.
  std::string QuestionRowGuid;
  std::string QuestionFooterRowGuid;
  eng::ObjPtr<eng::SceneObject> QuestionListRoot, EmptyQuestionRoot;
  // The answer page.
  eng::ObjPtr<eng::Button> _buttonVotePositive, _buttonVoteNegative;
  eng::ObjPtr<eng::SceneObject> _positiveOn, _negativeOn;
  eng::ObjPtr<eng::Label> _textQuestion, _textAnswer;
  eng::ObjPtr<::Corvel::UI::Component::Link_UI_Text_Mesh_Pro> _answerLink;
  // The answer's scroll area: each answer opens at its start.
  eng::ObjPtr<eng::ScrollView> _scrollRect;

  // Reads the category and question keys ("" when not given) and opens the first page.
  void OnEnter() override;
  bool OnBackButton() override;
  void OnClicked_Previous();
  void OnSubmit_Search();
  void OnClickedCategory(const std::string& categoryKey);
  void OnClickedQuestion(const std::string& questionKey);
  void OnClicked_Positive() { Vote(true); }
  void OnClicked_Negative() { Vote(false); }
  // A support link of a row (with its category) or of the answer (with its question).
  void OpenSupport(const std::string& categoryKey, const std::string& questionKey);

  const std::string& CategoryKey() const { return _category; }
  const std::string& QuestionKey() const { return _question; }
  Status CurrentStatus() const { return _info.Current; }
  const std::vector<eng::ObjPtr<Cell_UI_Help_Question>>& QuestionRows() const { return _rows; }
  Cell_UI_Help_Question* QuestionFooter() const { return _footer.Get(); }
  const std::vector<eng::ObjPtr<Cell_UI_Help_Category>>& CategoryRows() const {
    return _categoryRows;
  }

 private:
  void ChangePage(Status status);
  void OnEnter_Category();
  void OnEnter_Question();
  void OnEnter_Answer();
  void ShowQuestions(std::vector<std::shared_ptr<Data::FAQData>> questions);
  void Vote(bool liked);

  std::string _category;
  std::string _question;
  std::string _searchKey;
  PageInfo _info;
  std::map<Status, PageInfo> _pageMap;
  std::vector<eng::ObjPtr<Cell_UI_Help_Question>> _rows;
  eng::ObjPtr<Cell_UI_Help_Question> _footer;
  std::vector<eng::ObjPtr<Cell_UI_Help_Category>> _categoryRows;
  void ShowCategories();
  bool _answerLinkBound = false;
};

// Fills the kit's help-popup opener with the out-game template "Popup_UI_Help"; called once
// at start-up.
void RegisterHelpPopupPort();

}  // namespace Corvel::UI
