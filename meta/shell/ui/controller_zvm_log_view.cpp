/*
 * Turns the logger's history into a list of tappable rows that can be searched, cleared and
 * mailed. ViewWillBeShown fills logStatements, and ReloadAllLayouts hands that list to the
 * layouts, each of which keeps its own pool of rows in createdViews. A click goes from a layout's
 * button through the callback wired in Init to the controller, which applies clearing and
 * searching to all layouts so that they stay alike. The mail is built from logStatements and not
 * from the rows, so a search does not narrow it.
 */
#include "meta/shell/ui/controller_zvm_log_view.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/format.h"
#include "engine/runtime/uri.h"
#include "engine/runtime/utf16.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "services/open_url.h"

namespace ZVM::Shell {

namespace log_view_detail {

// Works byte by byte under the current C locale. The lambda takes an unsigned char because
// std::tolower is undefined for negative values, which a plain char holding a UTF-8 byte can have.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Adds a listener and replaces none, so setting a callback twice makes one click run both. A
// missing button or an empty action is skipped, which lets a layout do without a button.
void AddClick(const eng::ObjPtr<eng::Button>& button, std::function<void()> action) {
  if (!button || !action) return;
  button->OnClick().AddListener(rt::Delegate<void()>(std::move(action)));
}

}  // namespace log_view_detail

// ---- elements

void Elements_ZVM_Log_View::Init() {
  // The template is only a source for LoadEntries, which switches each row it uses on by itself.
  if (logViewTemplate) logViewTemplate->GetSceneObject()->SetActive(false);
}

void Elements_ZVM_Log_View::SetDoneButtonCallback(std::function<void()> action) {
  log_view_detail::AddClick(doneButton, std::move(action));
}

void Elements_ZVM_Log_View::SetClearButtonCallback(std::function<void()> action) {
  log_view_detail::AddClick(clearButton, std::move(action));
}

void Elements_ZVM_Log_View::SetEmailButtonCallback(std::function<void()> action) {
  log_view_detail::AddClick(emailButton, std::move(action));
}

void Elements_ZVM_Log_View::SetSearchButtonCallback(std::function<void()> action) {
  log_view_detail::AddClick(searchButton, std::move(action));
}

void Elements_ZVM_Log_View::LoadEntries(const std::vector<std::string>& logHistory) {
  const size_t n = logHistory.size();
  for (size_t k = 0; k < n; ++k) {
    // A slot whose row is gone reads as null and gets a new row in the same slot, so slot k keeps
    // standing for position k on screen.
    eng::Label* row = k < createdViews.size() ? createdViews[k].Get() : nullptr;
    if (row == nullptr) {
      if (!logViewTemplate || !logViewLayout) return;
      row =
          eng::InstantiateComponent(logViewTemplate.Get(), logViewLayout->GetSceneObject(), false);
      if (row == nullptr) return;
      const eng::ObjPtr<Elements_ZVM_Log_View> self(this);
      const eng::ObjPtr<eng::Label> weakRow(row);
      if (auto* button = row->GetSceneObject()->GetComponent<eng::Button>()) {
        // The row can be gone by the time of a click, and so can this layout, so the listener
        // holds handles and checks both.
        button->OnClick().AddListener(rt::Delegate<void()>([self, weakRow] {
          if (self && weakRow) self->LogMessageClicked(weakRow.Get());
        }));
      }
      if (auto* layout = row->GetSceneObject()->GetComponent<eng::LayoutElement>()) {
        // A new row starts collapsed; the measuring loop below lowers it when its text needs less.
        layout->SetPreferredHeight(COLLAPSED_TEXT_HEIGHT);
      }
      if (k < createdViews.size()) {
        createdViews[k] = row;
      } else {
        createdViews.emplace_back(row);
      }
    }
    row->GetSceneObject()->SetActive(true);
    // Reverses the order: with three statements, row 0 shows index 2 and row 2 shows index 0.
    row->SetText(logHistory[n - 1 - k]);
  }
  // With 3 statements and 5 rows, rows 3 and 4 are hidden but kept for a longer list later.
  for (size_t k = n; k < createdViews.size(); ++k) {
    if (eng::Label* row = createdViews[k].Get()) row->GetSceneObject()->SetActive(false);
  }
  // The texts have just changed, so the layout is brought up to date before the heights are read.
  eng::Canvas::ForceUpdateCanvases();
  for (const eng::ObjPtr<eng::Label>& entry : createdViews) {
    eng::Label* row = entry.Get();
    if (row == nullptr) continue;
    const float height = row->PreferredHeight();
    auto* layout = row->GetSceneObject()->GetComponent<eng::LayoutElement>();
    if (layout != nullptr && height < COLLAPSED_TEXT_HEIGHT) layout->SetPreferredHeight(height);
  }
  if (logViewScroll) logViewScroll->SetNormalizedPosition({0, 0});
}

std::string Elements_ZVM_Log_View::GetSearchInputFieldText() const {
  return searchInputField ? searchInputField->text() : std::string();
}

// Writes the text into this layout's own field too, so a search typed in one layout can be read in
// the others.
void Elements_ZVM_Log_View::InputSearch(const std::string& inputText) {
  if (searchInputField) searchInputField->SetText(inputText);
  SearchEntries(inputText);
}

void Elements_ZVM_Log_View::SearchEntries(const std::string& argSearchInput) {
  const std::string wanted = log_view_detail::Lower(argSearchInput);
  for (const eng::ObjPtr<eng::Label>& entry : createdViews) {
    eng::Label* row = entry.Get();
    if (row == nullptr) continue;
    // Both sides are lowered, so "ERROR" finds "error", anywhere in the row.
    const bool match = log_view_detail::Lower(row->Text()).find(wanted) != std::string::npos;
    row->GetSceneObject()->SetActive(match);
  }
}

void Elements_ZVM_Log_View::LogMessageClicked(eng::Label* row) {
  if (row == nullptr) return;
  const float full = row->PreferredHeight();
  if (full < COLLAPSED_TEXT_HEIGHT) return;
  auto* layout = row->GetSceneObject()->GetComponent<eng::LayoutElement>();
  const eng::LayoutRect* rect = eng::LayoutRect::Of(row->GetSceneObject());
  if (layout == nullptr || rect == nullptr) return;
  const float from = layout->PreferredHeight();
  // The direction comes from the size on screen. With a full height of 800, a row at 500 opens to
  // 800; a row at 800, or caught halfway at 650, goes back to 500.
  const float to = rect->Size().y == COLLAPSED_TEXT_HEIGHT ? full : COLLAPSED_TEXT_HEIGHT;
  using Tweener = KVX::Animations::KVXLayoutElementTweener;
  // With no manager to run the tween, the row takes its final height at once.
  if (!KVX::KVXTweenManager::instance()) {
    layout->SetPreferredHeight(to);
    return;
  }
  auto tween =
      Tweener::GetPooledTween(from, to, layout, Tweener::LayoutElementProperty::PreferredHeight,
                              TOGGLE_SECONDS, 0.0f, KVX::KVXTweenerBase::TweenEasing::QuadOut);
  tween->Start();
}

// A reference field added to this class belongs in this list as well; the base call covers only
// the base's own.
void Elements_ZVM_Log_View::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(doneButton);
  remap.Remap(clearButton);
  remap.Remap(emailButton);
  remap.Remap(searchButton);
  remap.Remap(searchInputField);
  remap.Remap(logViewTemplate);
  remap.Remap(logViewLayout);
  remap.Remap(logViewScroll);
  for (eng::ObjPtr<eng::Label>& row : createdViews) remap.Remap(row);
}

// ---- controller

void Controller_ZVM_Log_View::Init(const KVX::KVXLayout& currentLayout,
                                   const KVX::KVXLayout& supportedLayouts) {
  // Taken before the base Init, so the check after it can tell whether the view survived.
  const eng::ObjPtr<Controller_ZVM_Log_View> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self](Elements_ZVM_Log_View* layout) {
    layout->Init();
    layout->SetDoneButtonCallback([self] {
      if (self) self->OnDoneButtonPressed();
    });
    layout->SetClearButtonCallback([self] {
      if (self) self->OnClearButtonPressed();
    });
    layout->SetEmailButtonCallback([self] {
      if (self) self->OnEmailButtonPressed();
    });
    layout->SetSearchButtonCallback([self] {
      if (self) self->OnSearchButtonPressed();
    });
  });
}

void Controller_ZVM_Log_View::OnDoneButtonPressed() {
  // Runs a copy, because the action may destroy the view and the member with it.
  const std::function<void()> action = delOnDoneButtonPressed;
  if (action) action();
}

bool Controller_ZVM_Log_View::HandleBackButtonPressed() {
  OnDoneButtonPressed();
  return true;
}

void Controller_ZVM_Log_View::ReloadAllLayouts() {
  const std::vector<std::string> statements = logStatements;
  ForEachLayout([&statements](Elements_ZVM_Log_View* layout) { layout->LoadEntries(statements); });
}

void Controller_ZVM_Log_View::OnClearButtonPressed() {
  // The logger's own history goes too; otherwise the next ViewWillBeShown would bring the
  // statements back.
  KVX::KVXLogger::ClearLog();
  logStatements.clear();
  ReloadAllLayouts();
}

void Controller_ZVM_Log_View::OnSearchButtonPressed() {
  // Only the layout on screen holds what the user typed. With none shown, the search text is
  // empty.
  const Elements_ZVM_Log_View* shown = currentlyDisplayedElement();
  const std::string text = shown != nullptr ? shown->GetSearchInputFieldText() : std::string();
  ForEachLayout([&text](Elements_ZVM_Log_View* layout) { layout->InputSearch(text); });
}

std::string Controller_ZVM_Log_View::ShortenForEmail(const std::string& statement) {
  constexpr size_t LIMIT = 100;
  constexpr std::string_view SESSION = "td_session_event";
  // The rfind at position 0 is a "starts with" test. Other statements, and those of up to 100
  // UTF-16 units, pass through unchanged.
  if (statement.rfind("Treasure Data event", 0) != 0 || rt::u16::Length(statement) <= LIMIT)
    return statement;
  std::string shortened = rt::u16::Substring(statement, 0, LIMIT) + "...";
  if (shortened.find(SESSION) != std::string::npos) return shortened;
  // The pieces between the opening brackets.
  size_t start = 0;
  while (start <= statement.size()) {
    // Without a further bracket the piece runs to the end, and start then moves past the size and
    // ends the loop. "a(b(c" gives "a", "b" and "c".
    const size_t end = std::min(statement.find('(', start), statement.size());
    const std::string piece = statement.substr(start, end - start);
    if (piece.find(SESSION) != std::string::npos) {
      // A piece too long to leave room for a prefix goes in with none.
      const size_t pieceLength = rt::u16::Length(piece);
      // A piece of 40 units leaves a prefix of 55, and 55 + 5 + 40 + 3 gives 103, the same length
      // as the plain cut with its dots.
      const size_t prefix = pieceLength < 95 ? 95 - pieceLength : 0;
      return rt::u16::Substring(shortened, 0, prefix) + "... (" + piece + "...";
    }
    start = end + 1;
  }
  return shortened;
}

std::string Controller_ZVM_Log_View::BuildEmailBody() const {
  std::string body = "(Sorted by newest first):\n\n";
  for (const std::string& statement : logStatements) {
    body += ShortenForEmail(statement);
    body += "\n\n";
  }
  // Cutting before the text is escaped keeps the cut from landing inside a percent sequence; the
  // finished link can be longer than this limit.
  if (rt::u16::Length(body) > MAX_EMAIL_BODY_LENGTH)
    body = rt::u16::Substring(body, 0, MAX_EMAIL_BODY_LENGTH);
  return body;
}

void Controller_ZVM_Log_View::OnEmailButtonPressed() {
  // Escaping keeps an "&", "#" or line break inside a statement from ending the body early.
  const std::string url =
      rt::Format("mailto:?subject=&body={0}", rt::Uri::EscapeDataString(BuildEmailBody()));
  Corvel::Plugins::OpenUrl::Open(url);
}

void Controller_ZVM_Log_View::ViewWillBeShown() {
  // Emptied first, so the list holds only what the logger puts in this time.
  logStatements.clear();
  KVX::KVXLogger::FillListWithHistory(KVX::KVXLogger::LogType::All, logStatements,
                                      KVX::KVXLogger::HISTORY_COUNT);
  ReloadAllLayouts();
}

void Controller_ZVM_Log_View::ViewWasDismissed() {
  // The view removes itself once dismissed, so it cannot be shown a second time.
  eng::Destroy(GetSceneObject());
}

// Null while no layout is displayed, so a caller has to allow for that.
const KVX::KVXPresentationParams* Controller_ZVM_Log_View::GetPresentationParams() {
  Elements_ZVM_Log_View* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Log_View::GetPresentationTarget() {
  Elements_ZVM_Log_View* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

}  // namespace ZVM::Shell
