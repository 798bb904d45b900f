/*
 * Drives the help popup as a small state machine over a category, a question and an answer page. A
 * press or a search stores its key in _category, _question or _searchKey and calls ChangePage,
 * which shows the page, sets _info and runs that page's OnEnter_ method; this method reads the
 * stored keys and looks the records up in the FAQ tables. Rows keep their record and the popup,
 * and report presses back to it. A port object lets the popup be opened through the UI kit's
 * interface.
 */
#include "tournaments/help/popup_ui_help.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/tables/help_question_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_image.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {

namespace help_popup {

void Reveal(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Gives null for an empty key or while the table is not there, so callers must check the result
// before reading it.
std::shared_ptr<Data::Data_FAQ_Category> CategoryOf(const std::string& key) {
  const auto& categories = Data::Manager_Table_Data::Instance().Container_FAQ_Category_Data();
  return categories && !key.empty() ? categories->GetData(key) : nullptr;
}
std::shared_ptr<Data::FAQData> QuestionOf(const std::string& key) {
  const auto& questions = Data::Manager_Table_Data::Instance().Container_FAQ_Data();
  return questions && !key.empty() ? questions->GetData(key) : nullptr;
}
void NameRow(eng::Component* row, const char* prefix, const std::string& key) {
  if (eng::SceneObject* object = row->GetSceneObject())
    object->SetName(std::string(prefix) + "_" + key);
}
// A category that is not found counts as order 0, so its questions sort together with those of a
// category whose Order is 0.
int32_t CategoryOrder(const std::string& key) {
  const auto category = CategoryOf(key);
  return category ? category->Order : 0;
}

}  // namespace help_popup

using namespace help_popup;

// --- Question row ---

void Cell_UI_Help_Question::Set(std::shared_ptr<Data::FAQData> data,
                                std::shared_ptr<Data::Data_FAQ_Category> category,
                                Popup_UI_Help* popup) {
  _data = std::move(data);
  _categoryData = std::move(category);
  _popup = popup;
  // A null record, as the footer row gets, leaves the object's name and the template's text as
  // they are.
  if (_data) NameRow(this, NamePrefix, _data->Key);
  if (_textQuestion && _data) _textQuestion->SetText(_data->QuestionText);
  // Set may run again on the same row, but the link is subscribed once, or one press would open
  // support several times. The handler reads _popup and _categoryData when pressed, so it follows
  // the values of the latest Set.
  if (_link && !_subscribed) {
    _subscribed = true;
    eng::ObjPtr<Cell_UI_Help_Question> self(this);
    _link->OnClickLink() += rt::Event<::Corvel::UI::Component::eTextLinkType>::Handler(
        [self](::Corvel::UI::Component::eTextLinkType kind) {
          if (!self || kind != ::Corvel::UI::Component::eTextLinkType::OpenSupport || !self->_popup)
            return;
          UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE");
          self->_popup->OpenSupport(self->_categoryData ? self->_categoryData->Key : std::string(),
                                    std::string());
        });
  }
}

void Cell_UI_Help_Category::Set(std::shared_ptr<Data::Data_FAQ_Category> data,
                                Popup_UI_Help* popup) {
  _data = std::move(data);
  _popup = popup;
  if (!_data) return;
  NameRow(this, NamePrefix, _data->Key);
  if (_textCategory) _textCategory->SetText(Util::FoundationPorts::GetString(_data->LocalizeKey));
  if (_imageIcon && !_data->Icon.empty()) {
    // A sprite the tables do not know leaves the template's icon.
    try {
      Util::Extension::SetSprite(_imageIcon.Get(), _data->Icon);
    } catch (const std::exception& error) {
      eng::Log::Warning(std::string("[Popup_UI_Help] no icon ") + _data->Icon + ": " +
                        error.what());
    }
  }
}

void Cell_UI_Help_Category::OnClicked() {
  if (_popup && _data) _popup->OnClickedCategory(_data->Key);
}

void Cell_UI_Help_Question::OnClicked() {
  if (_popup && _data) _popup->OnClickedQuestion(_data->Key);
}

// --- Popup ---

void Popup_UI_Help::OnEnter() {
  eng::ObjPtr<Popup_UI_Help> self(this);
  UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  _category.clear();
  _question.clear();
  _searchKey.clear();
  _info = PageInfo{};
  _pageMap.clear();
  for (const PageInfo& page : PageInfos) _pageMap[page.Current] = page;
  std::string category, question;
  TryGetParam(Category, category);
  TryGetParam(Question, question);
  _category = category;
  // A question outranks a category. Opened with category "a" and a question that the table files
  // under "b", the popup shows the answer with _category set to "b", so going back leads to the
  // list of "b" and not of "a".
  if (!question.empty()) {
    _question = question;
    // The question's own category; the given one while the table does not know the question.
    if (auto record = QuestionOf(question)) _category = record->Category;
    ChangePage(Status::Answer);
  } else if (!category.empty()) {
    ChangePage(Status::Question);
  } else {
    ChangePage(InitialStatus);
  }
}

void Popup_UI_Help::ChangePage(Status status) {
  Reveal(CategoryPage, status == Status::Category);
  Reveal(QuestionPage, status == Status::Question);
  Reveal(AnswerPage, status == Status::Answer);
  const auto found = _pageMap.find(status);
  // A status without an entry in PageInfos falls back to a default PageInfo. The switch below goes
  // by _info.Current and not by the status asked for, so the page's enter method runs only for a
  // page that has an entry.
  _info = found != _pageMap.end() ? found->second : PageInfo{};
  Reveal(HomeButtonRoot, _info.ActiveHomeButton);
  Reveal(SearchInputRoot, _info.ActiveSearchInput);
  switch (_info.Current) {
    case Status::Category:
      OnEnter_Category();
      break;
    case Status::Question:
      OnEnter_Question();
      break;
    case Status::Answer:
      OnEnter_Answer();
      break;
    default:
      break;
  }
}

void Popup_UI_Help::OnClicked_Previous() {
  // Each call goes one step back along PageInfos: from an answer to the question list, then to the
  // categories, and from there, with no previous page, to Remove. A popup opened directly on an
  // answer takes the same steps.
  if (_info.Current != Status::None && _info.Prev != Status::None) {
    ChangePage(_info.Prev);
    return;
  }
  Remove();
}

bool Popup_UI_Help::OnBackButton() {
  eng::ObjPtr<Popup_UI_Help> self(this);
  OnClicked_Previous();
  // Going back may have removed the popup, so the handle decides whether the base method can still
  // be called on it.
  if (self) UIKit::UICorvelPopup::OnBackButton();
  return true;
}

void Popup_UI_Help::OnEnter_Category() {
  // Both keys are dropped here because OnSubmit_Search tests them: on this page, a search with an
  // empty field must find no leftover category and so stays on the categories.
  _category.clear();
  _searchKey.clear();
  if (SearchInput.GetComponent()) SearchInput.SetText(std::string());
  if (TitleText) TitleText->SetText(Util::FoundationPorts::GetString("help_popup_title"));
  ShowCategories();
}

void Popup_UI_Help::ShowCategories() {
  for (auto& row : _categoryRows) {
    if (row) eng::Destroy(row->GetSceneObject());
  }
  _categoryRows.clear();
  const auto& table = Data::Manager_Table_Data::Instance().Container_FAQ_Category_Data();
  if (!table || !CategoryListRoot || !ResourcesLoader::IsValidInstance()) return;
  auto categories = table->GetValueList();
  std::stable_sort(categories.begin(), categories.end(),
                   [](const auto& a, const auto& b) { return a->Order < b->Order; });
  for (auto& category : categories) {
    if (!category) continue;
    Cell_UI_Help_Category* row = nullptr;
    try {
      row = ResourcesLoader::Instance()->Instantiate<Cell_UI_Help_Category>(CategoryRowGuid,
                                                                            CategoryListRoot.Get());
    } catch (const std::exception& error) {
      eng::Log::Error(std::string("[Popup_UI_Help] no category row: ") + error.what());
    }
    // Every row comes from the same GUID, so after one failure the rest are not tried, and the log
    // gets one error at most instead of one per category.
    if (!row) break;
    row->Set(category, this);
    _categoryRows.emplace_back(row);
  }
}

void Popup_UI_Help::OnClickedCategory(const std::string& categoryKey) {
  _category = categoryKey;
  // An old search key has to go, since OnEnter_Question prefers it to the category and would show
  // the search results instead of the chosen list.
  _searchKey.clear();
  if (SearchInput.GetComponent()) SearchInput.SetText(std::string());
  ChangePage(Status::Question);
}

void Popup_UI_Help::OnClickedQuestion(const std::string& questionKey) {
  // _category and _searchKey stay as they are, so going back from the answer rebuilds the same
  // list, search results included.
  _question = questionKey;
  ChangePage(Status::Answer);
}

void Popup_UI_Help::OnSubmit_Search() {
  _searchKey = SearchInput.GetComponent() ? SearchInput.GetText() : std::string();
  // Text searches the questions of all categories, even when one is open. An empty field inside a
  // category brings back that category's full list, and only with neither text nor category does
  // the popup show the categories.
  ChangePage(_category.empty() && _searchKey.empty() ? Status::Category : Status::Question);
}

void Popup_UI_Help::OnEnter_Question() {
  const auto category = CategoryOf(_category);
  const auto& table = Data::Manager_Table_Data::Instance().Container_FAQ_Data();
  std::vector<std::shared_ptr<Data::FAQData>> questions;
  if (table && !_searchKey.empty()) {
    questions = table->SearchQuestions(_searchKey);
    // Results are grouped by their category's order and then by their own: a question with order 9
    // in category 1 comes before one with order 1 in category 2. Ties keep the order the search
    // returned.
    std::stable_sort(questions.begin(), questions.end(), [](const auto& a, const auto& b) {
      const int32_t left = CategoryOrder(a->Category), right = CategoryOrder(b->Category);
      return left != right ? left < right : a->Order < b->Order;
    });
  } else if (table && category) {
    questions = table->GetQuestions(_category);
    std::stable_sort(questions.begin(), questions.end(),
                     [](const auto& a, const auto& b) { return a->Order < b->Order; });
  }
  ShowQuestions(std::move(questions));
  if (TitleText) {
    TitleText->SetText(Util::FoundationPorts::GetString(
        category ? category->LocalizeKey : std::string("help_popup_title")));
  }
}

void Popup_UI_Help::ShowQuestions(std::vector<std::shared_ptr<Data::FAQData>> questions) {
  for (auto& row : _rows) {
    if (row) eng::Destroy(row->GetSceneObject());
  }
  _rows.clear();
  if (_footer) eng::Destroy(_footer->GetSceneObject());
  _footer = nullptr;
  Reveal(EmptyQuestionRoot, questions.empty());
  Reveal(QuestionListRoot, !questions.empty());
  if (!QuestionListRoot || !ResourcesLoader::IsValidInstance()) return;
  for (auto& question : questions) {
    Cell_UI_Help_Question* row = nullptr;
    try {
      row = ResourcesLoader::Instance()->Instantiate<Cell_UI_Help_Question>(QuestionRowGuid,
                                                                            QuestionListRoot.Get());
    } catch (const std::exception& error) {
      eng::Log::Error(std::string("[Popup_UI_Help] no question row: ") + error.what());
    }
    if (!row) break;
    row->Set(question, CategoryOf(question->Category), this);
    _rows.emplace_back(row);
  }
  // An empty list shows the no-results object and hides the list root, so it needs no footer.
  // After a search made outside any category the footer gets a null category, and its link then
  // opens support with an empty category key.
  if (questions.empty() || QuestionFooterRowGuid.empty()) return;
  Cell_UI_Help_Question* footer = nullptr;
  try {
    footer = ResourcesLoader::Instance()->Instantiate<Cell_UI_Help_Question>(
        QuestionFooterRowGuid, QuestionListRoot.Get());
  } catch (const std::exception& error) {
    eng::Log::Error(std::string("[Popup_UI_Help] no question footer: ") + error.what());
  }
  if (!footer) return;
  // No question of its own: the category the list shows, for the support e-mail.
  footer->Set(nullptr, CategoryOf(_category), this);
  // Held apart from _rows, so the next ShowQuestions has to destroy it separately.
  _footer = footer;
}

void Popup_UI_Help::OnEnter_Answer() {
  const auto question = QuestionOf(_question);
  // The disabled state of the buttons is what marks a vote as given, so enabling them here allows
  // one new vote on each visit, also for an answer voted on before.
  for (const auto* button : {&_buttonVotePositive, &_buttonVoteNegative}) {
    if (*button) (*button)->SetInteractable(true);
  }
  Reveal(_positiveOn, false);
  Reveal(_negativeOn, false);
  if (_textQuestion) _textQuestion->SetText(question ? question->QuestionText : std::string());
  if (_textAnswer) _textAnswer->SetText(question ? question->AnswerText : std::string());
  // An answer read further down before opens again at its start, not where the last one was left.
  if (eng::ScrollView* scroll = _scrollRect.Get()) {
    scroll->StopMovement();
    scroll->SetNormalizedPosition(eng::Vector2(1.0f, 1.0f));
  }
  const auto category = question ? CategoryOf(question->Category) : nullptr;
  if (TitleText && category)
    TitleText->SetText(Util::FoundationPorts::GetString(category->LocalizeKey));
  // The popup lives through many answers, so the link is subscribed only on the first. The handler
  // reads _question when pressed and therefore sends the key of the answer on screen, where the
  // list rows send a category key instead.
  if (_answerLink && !_answerLinkBound) {
    _answerLinkBound = true;
    eng::ObjPtr<Popup_UI_Help> self(this);
    _answerLink->OnClickLink() += rt::Event<::Corvel::UI::Component::eTextLinkType>::Handler(
        [self](::Corvel::UI::Component::eTextLinkType kind) {
          if (!self || kind != ::Corvel::UI::Component::eTextLinkType::OpenSupport ||
              self->_info.Current != Status::Answer)
            return;
          UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE");
          self->OpenSupport(std::string(), self->_question);
        });
  }
}

void Popup_UI_Help::Vote(bool liked) {
  if (_info.Current != Status::Answer) return;
  // Once per visit of the answer page.
  if (_buttonVotePositive && !_buttonVotePositive->Interactable()) return;
  for (const auto* button : {&_buttonVotePositive, &_buttonVoteNegative}) {
    if (*button) (*button)->SetInteractable(false);
  }
  Reveal(liked ? _positiveOn : _negativeOn, true);
  const auto question = QuestionOf(_question);
  // The buttons are already locked and the mark is already shown, so without a record or a service
  // the vote still looks given but is not sent.
  if (!question || !Client::Network::Wrapper_Magic_Onion_Service::IsValidInstance()) return;
  // The call is not awaited: its result changes nothing in the popup, which may be closed before
  // the reply arrives.
  eng::task::Forget(Client::Network::Wrapper_Magic_Onion_Service::Instance()->SetFAQAnswer(
      rt::NStr(question->Category), rt::NStr(question->Question), liked));
}

void Popup_UI_Help::OpenSupport(const std::string& categoryKey, const std::string& questionKey) {
  Outgame::Process_Outgame::Instance().OpenHelpCS(categoryKey, questionKey);
}

namespace help_popup {

class HelpPopupPort final : public UIKit::IHelpPopupPort {
 public:
  UIKit::UICorvelPopup* OpenHelpPopup(eUILayer layer, const UIParams* param) override {
    UIManager* stack = UIManager::Instance();
    const std::shared_ptr<App::Path_Outgame_Prefab> paths = App::Path_Outgame_Prefab::Instance();
    // Without a UI manager or the prefab paths there is nothing to open, and the caller gets null.
    if (stack == nullptr || !paths) return nullptr;
    return stack->Add<Popup_UI_Help>(paths->Popup_UI_Help, layer, param);
  }
};

}  // namespace help_popup

void RegisterHelpPopupPort() {
  UIKit::Manager_UI_Popup::SetHelpPopupPort(std::make_shared<help_popup::HelpPopupPort>());
}

}  // namespace Corvel::UI
