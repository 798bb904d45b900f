// The shell's diagnostic log view: the log's statements newest first, a search that shows the
// rows containing the searched text (any case), rows taller than 500 shown collapsed at 500
// and toggled open and shut by a tap, a clear button, and an e-mail export of the whole list
// through the app's link opener ("mailto:"). Showing it loads the framework logger's history.
//
// The done action may destroy the view; nothing of it is touched after it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Button;
class InputField;
class Label;
class LayoutRect;
class ScrollView;
}  // namespace eng

namespace ZVM::Shell {

class Elements_ZVM_Log_View
    : public eng::Cloneable<Elements_ZVM_Log_View, KVX::KVXMultiLayoutElementBase> {
 public:
  static constexpr float COLLAPSED_TEXT_HEIGHT = 500.0f;
  static constexpr float TOGGLE_SECONDS = 0.2f;

  // Hides the row template.
  void Init();
  void SetDoneButtonCallback(std::function<void()> action);
  void SetClearButtonCallback(std::function<void()> action);
  void SetEmailButtonCallback(std::function<void()> action);
  void SetSearchButtonCallback(std::function<void()> action);
  // Rows newest first (the last statement on top), reusing the rows made before; rows past
  // the list are hidden. Rows shorter than 500 get their own height.
  void LoadEntries(const std::vector<std::string>& logHistory);
  std::string GetSearchInputFieldText() const;
  void InputSearch(const std::string& inputText);
  void SearchEntries(const std::string& argSearchInput);
  // A row taller than 500 opens to its full height, or shuts to 500 again.
  void LogMessageClicked(eng::Label* row);

  eng::ObjPtr<eng::Button> doneButton;
  eng::ObjPtr<eng::Button> clearButton;
  eng::ObjPtr<eng::Button> emailButton;
  eng::ObjPtr<eng::Button> searchButton;
  eng::ObjPtr<eng::InputField> searchInputField;
  // One row: a label whose object also carries a button and a layout element.
  eng::ObjPtr<eng::Label> logViewTemplate;
  eng::ObjPtr<eng::LayoutRect> logViewLayout;
  eng::ObjPtr<eng::ScrollView> logViewScroll;
  std::vector<eng::ObjPtr<eng::Label>> createdViews;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Log_View
    : public eng::Cloneable<Controller_ZVM_Log_View, KVX::KVXMultiLayoutUI<Elements_ZVM_Log_View>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIFullScreenCover {
 public:
  static constexpr size_t MAX_EMAIL_BODY_LENGTH = 32760;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void OnDoneButtonPressed();
  void OnClearButtonPressed();
  void OnSearchButtonPressed();
  void OnEmailButtonPressed();
  // The mail body of the statements (cut to 32760 characters, not yet escaped).
  std::string BuildEmailBody() const;
  // A "Treasure Data event" statement longer than 100 characters, shortened for the mail.
  static std::string ShortenForEmail(const std::string& statement);

  void ViewWillBeShown() override;
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool IsCovering() override { return true; }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  std::function<void()> delOnDoneButtonPressed;
  // Oldest first.
  std::vector<std::string> logStatements;

 private:
  void ReloadAllLayouts();
};

}  // namespace ZVM::Shell
