/*
 * Builds the four data-rights screens in code and carries input between their layouts and their
 * controllers. Create makes a screen, the chained setters fill it, and ViewWillBeShown must run
 * before use because it supplies the drawn code, the controller link or the button actions. A
 * controller sends every change to all its layouts, so they agree whichever is visible, while a
 * layout passes presses and typing back up. Callbacks hold object handles and test them first,
 * since an action may destroy the screen it came from. Opt-out choices end in the shared flag
 * handler, and the confirmation screens share one static keyboard flag.
 */
#include "framework/services/privacy/user_data_rights_screens.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace ZVM::UserDataRights {

using eng::UiBuilder;

namespace user_data_rights_screens_detail {

using Devices = KVX::KVXLayout::LayoutDevices;
using Orientations = KVX::KVXLayout::LayoutOrientations;

// The layout root of a template: any device, any orientation, shown at once.
template <class Elements>
Elements* LayoutRoot(eng::SceneObject* layouts, const char* name) {
  eng::SceneObject* root = eng::SceneObject::Create(name, layouts);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                   {1000, 1400});
  auto* elements = root->AddComponent<Elements>();
  elements->_layoutType =
      KVX::KVXLayout(Devices::Any, Orientations::Any, KVX::KVXLayout::LayoutAspectRatios::Any);
  return elements;
}

// Makes the screen from a template built by build, initialised with the UI manager's
// layouts (a phone in portrait, any layout, without a UI manager); the template goes.
template <class Controller, class Elements>
Controller* Make(eng::SceneObject* parent, const char* name,
                 Elements* (*build)(eng::SceneObject* layouts)) {
  eng::SceneObject* templateRoot = eng::SceneObject::Create(name);
  // The template stays inactive for its whole short life; the copy made from it is the one that
  // gets activated.
  templateRoot->SetActive(false);
  templateRoot->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                           {0, 0});
  templateRoot->AddComponent<eng::CanvasGroup>();
  auto* templ = templateRoot->AddComponent<Controller>();
  eng::SceneObject* layouts = eng::SceneObject::Create("Layouts", templateRoot);
  // The built layout travels as a prefab of the template. In the copy its handles must point at
  // copied objects, which is the job of the RemapReferences overrides below.
  templ->layoutPrefabs.emplace_back(build(layouts));
  // Held as a handle and not a raw pointer, so that the checks below notice if the screen is
  // destroyed along the way.
  eng::ObjPtr<Controller> screen(eng::InstantiateComponent(templ, parent, false));
  if (screen) {
    screen->GetSceneObject()->SetName(name);
    KVX::KVXLayout current(Devices::Phone, Orientations::Portrait,
                           KVX::KVXLayout::LayoutAspectRatios::Any);
    KVX::KVXLayout supported;
    if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) {
      // With a UI manager present, its current and supported layouts replace the defaults, so the
      // new screen starts in the layout the rest of the UI uses.
      current = KVX::KVXUIManager::currentLayout;
      supported = ui->supportedLayouts();
    }
    screen->GetSceneObject()->SetActive(true);
    // Tested a second time because activating an object can run component code, which might
    // destroy the screen.
    if (screen) screen->Init(current, supported);
  }
  // The template and the screen carry the same name, so the template has to go now: a later search
  // by name must find the screen and not the template.
  eng::DestroyImmediate(templateRoot);
  // Null when the copy could not be made or did not survive its activation, so callers check
  // before use.
  return screen.Get();
}

// Folds A to Z only and compares all other bytes exactly: "OK" equals "ok", but an accented
// capital does not equal its small form.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  // Comparing lengths first rejects prefixes such as "DELET" for "Delete", and keeps b[i] within
  // range in the loop.
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Accepts a null handle, so a layout without the button needs no special case in the setters.
void SetShown(const eng::ObjPtr<eng::Button>& button, bool shown) {
  if (button) button->GetSceneObject()->SetActive(shown);
}

// The copy and delete buttons occupy the same spot, so a screen is meant to use one of them. The
// two code labels sit above and below the input field; ShowCodeOnTop picks between them.
Elements_ZVM_User_Data_Rights_Confirmation* BuildConfirmation(eng::SceneObject* layouts) {
  auto* e = LayoutRoot<Elements_ZVM_User_Data_Rights_Confirmation>(layouts, "Layout");
  eng::SceneObject* root = e->GetSceneObject();
  e->titleText = UiBuilder::Text(root, "Title", {0, 600}, {900, 120});
  e->mainText = UiBuilder::Text(root, "MainText", {0, 350}, {900, 300});
  e->confirmationCodeTextTop = UiBuilder::Text(root, "CodeTop", {0, 150}, {900, 80});
  e->confirmationCodeTextBottom = UiBuilder::Text(root, "CodeBottom", {0, -250}, {900, 80});
  eng::SceneObject* field = UiBuilder::Node(root, "Input", {0, 0}, {700, 110});
  field->AddComponent<eng::Image>();
  e->confirmationInputField = field->AddComponent<eng::InputField>();
  e->confirmationInputField->SetTextComponent(UiBuilder::Text(field, "Text", {0, 0}, {680, 100}));
  e->confirmCopyButton = UiBuilder::Button(root, "ConfirmCopy", {0, -450}, {500, 130});
  e->confirmDeleteButton = UiBuilder::Button(root, "ConfirmDelete", {0, -450}, {500, 130});
  e->confirmDeleteButtonText =
      UiBuilder::Text(e->confirmDeleteButton->GetSceneObject(), "Caption", {0, 0}, {480, 120});
  e->cancelButton = UiBuilder::Button(root, "Cancel", {0, -600}, {500, 110});
  // All three buttons start hidden, and each is revealed by its own setter, so a screen offers
  // just the choices its creator asked for.
  e->confirmCopyButton->GetSceneObject()->SetActive(false);
  e->confirmDeleteButton->GetSceneObject()->SetActive(false);
  e->cancelButton->GetSceneObject()->SetActive(false);
  return e;
}

Elements_ZVM_User_Data_Rights_Request_Status* BuildRequestStatus(eng::SceneObject* layouts) {
  auto* e = LayoutRoot<Elements_ZVM_User_Data_Rights_Request_Status>(layouts, "Layout");
  eng::SceneObject* root = e->GetSceneObject();
  e->statusText = UiBuilder::Text(root, "Status", {0, 300}, {900, 300});
  e->claimCodeText = UiBuilder::Text(root, "ClaimCode", {0, 0}, {900, 100});
  e->urlButton = UiBuilder::Button(root, "Url", {0, -250}, {600, 110});
  e->doneButton = UiBuilder::Button(root, "Done", {0, -450}, {500, 130});
  return e;
}

// Two labels and no button: the layout itself offers no way to close this screen.
Elements_ZVM_User_Data_Rights_Revoked* BuildRevoked(eng::SceneObject* layouts) {
  auto* e = LayoutRoot<Elements_ZVM_User_Data_Rights_Revoked>(layouts, "Layout");
  e->titleText = UiBuilder::Text(e->GetSceneObject(), "Title", {0, 400}, {900, 120});
  e->mainText = UiBuilder::Text(e->GetSceneObject(), "MainText", {0, 0}, {900, 600});
  return e;
}

Elements_ZVM_User_Data_Rights_Opt_Out* BuildOptOut(eng::SceneObject* layouts) {
  auto* e = LayoutRoot<Elements_ZVM_User_Data_Rights_Opt_Out>(layouts, "Layout");
  eng::SceneObject* root = e->GetSceneObject();
  e->bodyText = UiBuilder::Text(root, "Body", {0, 300}, {900, 600});
  e->optOutButton = UiBuilder::Button(root, "OptOut", {0, -200}, {120, 120});
  // The fill is a child of the button, so it moves and hides with it, while its own active state
  // shows whether the user has opted out.
  e->optOutButtonFill =
      UiBuilder::Node(e->optOutButton->GetSceneObject(), "Fill", {0, 0}, {100, 100});
  e->optOutButtonFill->AddComponent<eng::Image>();
  e->doneButton = UiBuilder::Button(root, "Done", {0, -450}, {500, 130});
  return e;
}

}  // namespace user_data_rights_screens_detail

namespace d = user_data_rights_screens_detail;

// With a UI manager, closing goes through it. Without one, the view is told directly that it was
// dismissed, so the screen can still close.
template <class Elements>
void User_Data_Rights_Screen<Elements>::Dismiss() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) {
    ui->DismissView(this, nullptr, nullptr, true, true);
    return;
  }
  ViewWasDismissed();
}

// Confirmation.

void Elements_ZVM_User_Data_Rights_Confirmation::Wire() {
  // The listeners capture this handle instead of the raw pointer, so an event that arrives after
  // the layout is destroyed does nothing. Wire adds listeners without clearing old ones; Create
  // calls it once per layout, and a second call would make each press count twice.
  const eng::ObjPtr<Elements_ZVM_User_Data_Rights_Confirmation> self(this);
  if (confirmationInputField) {
    confirmationInputField->OnValueChanged().AddListener([self](const std::string& input) {
      if (self) self->OnInputUpdated(input);
    });
  }
  // Both buttons lead to the same handler, because the layout keeps a single confirm action
  // whichever button is shown.
  for (const eng::ObjPtr<eng::Button>& button : {confirmCopyButton, confirmDeleteButton}) {
    if (button)
      button->OnClick().AddListener([self] {
        if (self) self->OnConfirmationButtonClicked();
      });
  }
  if (cancelButton)
    cancelButton->OnClick().AddListener([self] {
      if (self) self->OnCancelButtonClicked();
    });
}

// Redirects the handles after the layout has been copied. A new handle field must be added here as
// well, or in the copy it would go on referring to the template's object, which Make destroys. The
// same holds for the other layouts' overrides.
void Elements_ZVM_User_Data_Rights_Confirmation::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(titleText);
  remap.Remap(mainText);
  remap.Remap(confirmationCodeTextTop);
  remap.Remap(confirmationCodeTextBottom);
  remap.Remap(confirmationInputField);
  remap.Remap(confirmCopyButton);
  remap.Remap(confirmDeleteButton);
  remap.Remap(confirmDeleteButtonText);
  remap.Remap(cancelButton);
  remap.Remap(parentConfirmationController);
}

void Elements_ZVM_User_Data_Rights_Confirmation::SetTitleText(const std::string& text) {
  if (titleText) titleText->SetText(text);
}

void Elements_ZVM_User_Data_Rights_Confirmation::SetMainText(const std::string& text) {
  if (mainText) mainText->SetText(text);
}

// A drawn code takes integers only, a word takes any text. The limit is the length of the code: 8
// for a drawn code, 6 for "Delete".
void Elements_ZVM_User_Data_Rights_Confirmation::SetConfirmationCode(const std::string& code,
                                                                     bool isNumeric) {
  if (confirmationInputField) {
    confirmationInputField->SetContentType(isNumeric ? eng::InputField::ContentType::IntegerNumber
                                                     : eng::InputField::ContentType::Standard);
    confirmationInputField->SetCharacterLimit(static_cast<int>(code.size()));
  }
  if (confirmationCodeTextTop) confirmationCodeTextTop->SetText(code);
  if (confirmationCodeTextBottom) confirmationCodeTextBottom->SetText(code);
  // Stored before UpdateButtons runs, because that compares the input with this value. Text
  // already in the field is thereby judged against the new code.
  generatedConfirmationCode = code;
  UpdateButtons(confirmationInputField ? confirmationInputField->text() : std::string());
}

// Stores the action and reveals the button, but locked. It stays locked until the input changes or
// a code is set, even if the field already holds the right word.
void Elements_ZVM_User_Data_Rights_Confirmation::SetCopyConfirmButton(Action confirm) {
  confirmAction = std::move(confirm);
  d::SetShown(confirmCopyButton, true);
  if (confirmCopyButton) confirmCopyButton->SetInteractable(false);
}

// Shares confirmAction with the copy variant, so if both setters are called the later action wins.
void Elements_ZVM_User_Data_Rights_Confirmation::SetDeleteConfirmButton(const std::string& label,
                                                                        Action confirm) {
  confirmAction = std::move(confirm);
  d::SetShown(confirmDeleteButton, true);
  if (confirmDeleteButton) confirmDeleteButton->SetInteractable(false);
  if (confirmDeleteButtonText) confirmDeleteButtonText->SetText(label);
}

// An empty action hides the button again, so passing no action is the way to offer no cancel.
void Elements_ZVM_User_Data_Rights_Confirmation::SetCancelAction(Action cancel) {
  cancelAction = std::move(cancel);
  d::SetShown(cancelButton, static_cast<bool>(cancelAction));
}

void Elements_ZVM_User_Data_Rights_Confirmation::UpdateButtons(const std::string& input) {
  // The empty check comes first because an empty input would otherwise equal an unset code and
  // unlock the button before any code exists.
  const bool matches =
      !generatedConfirmationCode.empty() && d::EqualsIgnoringCase(input, generatedConfirmationCode);
  // Both buttons are updated, hidden or not, so the state is right whichever one is shown.
  for (const eng::ObjPtr<eng::Button>& button : {confirmCopyButton, confirmDeleteButton}) {
    if (button) button->SetInteractable(matches);
  }
}

// Typing arrives here from the field's listener. This layout's buttons follow at once, then the
// controller passes the text to the inactive layouts. Before ViewWillBeShown has set the
// controller, only this layout is updated.
void Elements_ZVM_User_Data_Rights_Confirmation::OnInputUpdated(const std::string& input) {
  const eng::ObjPtr<Elements_ZVM_User_Data_Rights_Confirmation> self(this);
  UpdateButtons(input);
  if (Controller_ZVM_User_Data_Rights_Confirmation* parent = parentConfirmationController.Get()) {
    parent->UpdateInputBoxes(input);
  }
}

void Elements_ZVM_User_Data_Rights_Confirmation::UpdateInputText(const std::string& input) {
  // Set without notifying, as the listener would otherwise call OnInputUpdated and send the text
  // round the layouts again. That is also why the buttons are updated by hand on the next line.
  if (confirmationInputField) confirmationInputField->SetTextWithoutNotify(input);
  UpdateButtons(input);
}

// Runs the action first and dismisses afterwards, so whatever the action opens is started while
// this screen still exists.
void Elements_ZVM_User_Data_Rights_Confirmation::OnConfirmationButtonClicked() {
  const eng::ObjPtr<Controller_ZVM_User_Data_Rights_Confirmation> parent =
      parentConfirmationController;
  // The action may destroy this layout, and confirmAction with it. The local copies keep the
  // running function and the controller handle alive, and the handle reads as null afterwards,
  // which skips the dismissal.
  const Action confirm = confirmAction;
  if (confirm) confirm();
  if (parent) parent->Dismiss();
}

// Same order and same local copies as for confirming, because a cancel action may destroy the
// screen too.
void Elements_ZVM_User_Data_Rights_Confirmation::OnCancelButtonClicked() {
  const eng::ObjPtr<Controller_ZVM_User_Data_Rights_Confirmation> parent =
      parentConfirmationController;
  const Action cancel = cancelAction;
  if (cancel) cancel();
  if (parent) parent->Dismiss();
}

// Exactly one of the two labels is active at a time, with the same code in both, so the swap needs
// no text update.
void Elements_ZVM_User_Data_Rights_Confirmation::ShowCodeOnTop(bool top) {
  if (confirmationCodeTextTop) confirmationCodeTextTop->GetSceneObject()->SetActive(top);
  if (confirmationCodeTextBottom) confirmationCodeTextBottom->GetSceneObject()->SetActive(!top);
}

// One flag for all confirmation screens. Each keeps its own isKeyboardShowing and catches up in
// Update.
bool Controller_ZVM_User_Data_Rights_Confirmation::keyboardVisible = false;

namespace user_data_rights_screens_detail {
// The bool exists so that the registration runs during static initialisation. The registered reset
// puts the keyboard flag back to false, so a value from earlier use is not carried over.
const bool keyboardReset = rt::StaticReset::Register(
    [] { Controller_ZVM_User_Data_Rights_Confirmation::keyboardVisible = false; });
}  // namespace user_data_rights_screens_detail

Controller_ZVM_User_Data_Rights_Confirmation* Controller_ZVM_User_Data_Rights_Confirmation::Create(
    eng::SceneObject* parent) {
  auto* screen = d::Make<Controller_ZVM_User_Data_Rights_Confirmation>(
      parent, "UserDataRightsConfirmation", &d::BuildConfirmation);
  if (screen != nullptr) {
    // Listeners are attached to the live layouts after Make has initialised the screen, not to the
    // template. Each layout starts with the code at the bottom, the position for a hidden
    // keyboard.
    screen->ForEachLayout([](Elements_ZVM_User_Data_Rights_Confirmation* layout) {
      layout->Wire();
      layout->ShowCodeOnTop(false);
    });
  }
  return screen;
}

// Writes to every layout, so the text is already there when another layout becomes active.
// Returning the screen lets the setters be chained.
Controller_ZVM_User_Data_Rights_Confirmation&
Controller_ZVM_User_Data_Rights_Confirmation::SetTitleText(const std::string& text) {
  ForEachLayout(
      [&](Elements_ZVM_User_Data_Rights_Confirmation* layout) { layout->SetTitleText(text); });
  return *this;
}

Controller_ZVM_User_Data_Rights_Confirmation&
Controller_ZVM_User_Data_Rights_Confirmation::SetMainText(const std::string& text) {
  ForEachLayout(
      [&](Elements_ZVM_User_Data_Rights_Confirmation* layout) { layout->SetMainText(text); });
  return *this;
}

Controller_ZVM_User_Data_Rights_Confirmation&
Controller_ZVM_User_Data_Rights_Confirmation::SetConfirmationCode(const std::string& word) {
  // Must happen before ViewWillBeShown, which would otherwise draw a random code and use that.
  // With the flag cleared, the word given here stays.
  useGeneratedCode = false;
  ForEachLayout([&](Elements_ZVM_User_Data_Rights_Confirmation* layout) {
    layout->SetConfirmationCode(word, false);
  });
  return *this;
}

Controller_ZVM_User_Data_Rights_Confirmation&
Controller_ZVM_User_Data_Rights_Confirmation::SetCopyConfirmButton(Action confirm) {
  // Each layout receives its own copy of the action, so the button works in whichever layout is
  // visible.
  ForEachLayout([&](Elements_ZVM_User_Data_Rights_Confirmation* layout) {
    layout->SetCopyConfirmButton(confirm);
  });
  return *this;
}

Controller_ZVM_User_Data_Rights_Confirmation&
Controller_ZVM_User_Data_Rights_Confirmation::SetDeleteConfirmButton(const std::string& label,
                                                                     Action confirm) {
  ForEachLayout([&](Elements_ZVM_User_Data_Rights_Confirmation* layout) {
    layout->SetDeleteConfirmButton(label, confirm);
  });
  return *this;
}

Controller_ZVM_User_Data_Rights_Confirmation&
Controller_ZVM_User_Data_Rights_Confirmation::SetCancelAction(Action cancel) {
  ForEachLayout(
      [&](Elements_ZVM_User_Data_Rights_Confirmation* layout) { layout->SetCancelAction(cancel); });
  return *this;
}

// Both ends of the range are included, and the lowest value is 10000000, so the text is always
// eight digits with no leading zero.
std::string Controller_ZVM_User_Data_Rights_Confirmation::GenerateConfirmationCode() {
  // Seeded once per process; later calls continue the same sequence instead of seeding again.
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int32_t> digits(10000000, 99999999);
  return std::to_string(digits(generator));
}

// Copies the typed text to the layouts that are not on screen, so the input survives a change of
// layout. The active layout is skipped because the text came from its own field.
void Controller_ZVM_User_Data_Rights_Confirmation::UpdateInputBoxes(const std::string& input) {
  ForEachLayout([&](Elements_ZVM_User_Data_Rights_Confirmation* layout) {
    if (!layout->GetSceneObject()->ActiveInHierarchy()) layout->UpdateInputText(input);
  });
}

void Controller_ZVM_User_Data_Rights_Confirmation::ViewWillBeShown() {
  if (useGeneratedCode) {
    // Drawn once, outside the loop, so all layouts ask for the same code. Showing the screen again
    // draws a new one.
    const std::string code = GenerateConfirmationCode();
    ForEachLayout([&](Elements_ZVM_User_Data_Rights_Confirmation* layout) {
      layout->SetConfirmationCode(code, true);
    });
  }
  // From here on, typing spreads to the other layouts and the buttons can dismiss the screen.
  // Before this the layouts have no controller to call.
  ForEachLayout([this](Elements_ZVM_User_Data_Rights_Confirmation* layout) {
    layout->SetParentController(this);
  });
}

void Controller_ZVM_User_Data_Rights_Confirmation::Update() {
  // Runs every frame but does work only when the flag has changed. When it goes from false to
  // true, the code moves above the field once and then stays there.
  if (keyboardVisible == isKeyboardShowing) return;
  isKeyboardShowing = keyboardVisible;
  const bool top = isKeyboardShowing;
  ForEachLayout(
      [top](Elements_ZVM_User_Data_Rights_Confirmation* layout) { layout->ShowCodeOnTop(top); });
}

// Request status.

void Elements_ZVM_User_Data_Rights_Request_Status::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(statusText);
  remap.Remap(claimCodeText);
  remap.Remap(urlButton);
  remap.Remap(doneButton);
}

// Old listeners are removed before the new ones are added, because ViewWillBeShown calls this on
// each showing and presses would otherwise fire several times.
void Elements_ZVM_User_Data_Rights_Request_Status::SetButtonActions(Action done, Action openUrl) {
  done_ = std::move(done);
  openUrl_ = std::move(openUrl);
  const eng::ObjPtr<Elements_ZVM_User_Data_Rights_Request_Status> self(this);
  if (doneButton) {
    doneButton->OnClick().RemoveAllListeners();
    doneButton->OnClick().AddListener([self] {
      if (self) self->OnDoneButtonClicked();
    });
  }
  if (urlButton) {
    urlButton->OnClick().RemoveAllListeners();
    urlButton->OnClick().AddListener([self] {
      if (self) self->OnURLButtonClicked();
    });
  }
}

void Elements_ZVM_User_Data_Rights_Request_Status::SetStatusText(const std::string& text) {
  if (statusText) statusText->SetText(text);
}

void Elements_ZVM_User_Data_Rights_Request_Status::SetClaimCodeText(const std::string& text) {
  if (claimCodeText) claimCodeText->SetText(text);
}

void Elements_ZVM_User_Data_Rights_Request_Status::OnURLButtonClicked() {
  // Called through a local copy, so the function stays valid even if the call replaces the stored
  // action or destroys the layout.
  const Action open = openUrl_;
  if (open) open();
}

// The stored action dismisses the screen, which may take this layout and done_ with it, hence the
// local copy.
void Elements_ZVM_User_Data_Rights_Request_Status::OnDoneButtonClicked() {
  const Action done = done_;
  if (done) done();
}

Controller_ZVM_User_Data_Rights_Request_Status*
Controller_ZVM_User_Data_Rights_Request_Status::Create(eng::SceneObject* parent) {
  return d::Make<Controller_ZVM_User_Data_Rights_Request_Status>(
      parent, "UserDataRightsRequestStatus", &d::BuildRequestStatus);
}

Controller_ZVM_User_Data_Rights_Request_Status&
Controller_ZVM_User_Data_Rights_Request_Status::SetStatusText(const std::string& text) {
  ForEachLayout(
      [&](Elements_ZVM_User_Data_Rights_Request_Status* layout) { layout->SetStatusText(text); });
  return *this;
}

// The claim code is shown as given, with no check or formatting, in every layout.
Controller_ZVM_User_Data_Rights_Request_Status&
Controller_ZVM_User_Data_Rights_Request_Status::SetClaimCode(const std::string& code) {
  ForEachLayout([&](Elements_ZVM_User_Data_Rights_Request_Status* layout) {
    layout->SetClaimCodeText(code);
  });
  return *this;
}

// Supplies the button actions each time the screen is shown; until then the two buttons have no
// listeners.
void Controller_ZVM_User_Data_Rights_Request_Status::ViewWillBeShown() {
  const eng::ObjPtr<Controller_ZVM_User_Data_Rights_Request_Status> self(this);
  ForEachLayout([self](Elements_ZVM_User_Data_Rights_Request_Status* layout) {
    layout->SetButtonActions(
        [self] {
          if (self) self->Dismiss();
        },
        [] {
          // The manager is looked up at the press and not captured, so the link button does
          // nothing if the manager has gone by then.
          if (auto* manager = KVX::UserDataRights::KVXUserDataRightsManager::instance().Get()) {
            manager->GoToPortabilityResultsWebSite();
          }
        });
  });
}

// Revoked.

void Elements_ZVM_User_Data_Rights_Revoked::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(titleText);
  remap.Remap(mainText);
}

void Elements_ZVM_User_Data_Rights_Revoked::SetTitleText(const std::string& text) {
  if (titleText) titleText->SetText(text);
}

void Elements_ZVM_User_Data_Rights_Revoked::SetMainText(const std::string& text) {
  if (mainText) mainText->SetText(text);
}

Controller_ZVM_User_Data_Rights_Revoked* Controller_ZVM_User_Data_Rights_Revoked::Create(
    eng::SceneObject* parent) {
  return d::Make<Controller_ZVM_User_Data_Rights_Revoked>(parent, "UserDataRightsRevoked",
                                                          &d::BuildRevoked);
}

// Fills the title in every layout and returns the screen, so that the body text can be set in the
// same expression.
Controller_ZVM_User_Data_Rights_Revoked& Controller_ZVM_User_Data_Rights_Revoked::SetTitleText(
    const std::string& text) {
  ForEachLayout([&](Elements_ZVM_User_Data_Rights_Revoked* layout) { layout->SetTitleText(text); });
  return *this;
}

Controller_ZVM_User_Data_Rights_Revoked& Controller_ZVM_User_Data_Rights_Revoked::SetMainText(
    const std::string& text) {
  ForEachLayout([&](Elements_ZVM_User_Data_Rights_Revoked* layout) { layout->SetMainText(text); });
  return *this;
}

// Opt-out.

void Elements_ZVM_User_Data_Rights_Opt_Out::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(optOutButton);
  remap.Remap(optOutButtonFill);
  remap.Remap(doneButton);
  remap.Remap(bodyText);
}

// Can be called again for each showing: the stored actions are replaced, the old listeners
// removed, and the fill set to the state passed in.
void Elements_ZVM_User_Data_Rights_Opt_Out::Init(Action toggle, bool optedOut, Action done) {
  onOptOutStatusButtonClicked_ = std::move(toggle);
  done_ = std::move(done);
  const eng::ObjPtr<Elements_ZVM_User_Data_Rights_Opt_Out> self(this);
  if (doneButton) {
    doneButton->OnClick().RemoveAllListeners();
    doneButton->OnClick().AddListener([self] {
      if (self) self->OnDoneButtonClicked();
    });
  }
  if (optOutButton) {
    optOutButton->OnClick().RemoveAllListeners();
    optOutButton->OnClick().AddListener([self] {
      if (self) self->OnOptOutClicked();
    });
  }
  HandleOptOutStatus(optedOut);
}

// Only draws the state. The layout keeps no copy of the choice; the controller owns it.
void Elements_ZVM_User_Data_Rights_Opt_Out::HandleOptOutStatus(bool optedOut) {
  if (optOutButtonFill) optOutButtonFill->SetActive(optedOut);
}

// The layout does not flip the fill itself. The press goes to the controller, which changes its
// state and sends the result back to all layouts through HandleOptOutStatus.
void Elements_ZVM_User_Data_Rights_Opt_Out::OnOptOutClicked() {
  const Action toggle = onOptOutStatusButtonClicked_;
  if (toggle) toggle();
}

void Elements_ZVM_User_Data_Rights_Opt_Out::OnDoneButtonClicked() {
  // Copied first, because finishing dismisses the screen and can destroy this layout during the
  // call.
  const Action done = done_;
  if (done) done();
}

void Elements_ZVM_User_Data_Rights_Opt_Out::OnLinkClicked(const std::string& linkId) {
  if (linkId == TEXT_LINK_TOS) KVX::UserDataRights::KVXUserDataRightsManager::ShowTermsOfService();
  if (linkId == TEXT_LINK_PP) KVX::UserDataRights::KVXUserDataRightsManager::ShowPrivacyPolicy();
}

Controller_ZVM_User_Data_Rights_Opt_Out* Controller_ZVM_User_Data_Rights_Opt_Out::Create(
    eng::SceneObject* parent) {
  return d::Make<Controller_ZVM_User_Data_Rights_Opt_Out>(parent, "UserDataRightsOptOut",
                                                          &d::BuildOptOut);
}

void Controller_ZVM_User_Data_Rights_Opt_Out::ViewWillBeShown() {
  // Read again at each showing, so the screen starts from the stored choice. The initial value is
  // kept so that OnDone can tell whether anything really changed.
  initiallyOptedOut =
      KVX::UserDataRights::KVXUserDataRightsFlagHandler::instance().CCPA_HasUserOptedOut();
  currentlyOptedOut = initiallyOptedOut;
  const eng::ObjPtr<Controller_ZVM_User_Data_Rights_Opt_Out> self(this);
  const bool optedOut = currentlyOptedOut;
  ForEachLayout([self, optedOut](Elements_ZVM_User_Data_Rights_Opt_Out* layout) {
    layout->Init(
        [self] {
          if (self) self->OnOptOutStatusChanged();
        },
        optedOut,
        [self] {
          if (self) self->OnDone();
        });
  });
}

// Changes the screen's own state and nothing else. The flag handler and the manager hear of it in
// OnDone, so toggling back and forth has no lasting effect.
void Controller_ZVM_User_Data_Rights_Opt_Out::OnOptOutStatusChanged() {
  currentlyOptedOut = !currentlyOptedOut;
  const bool optedOut = currentlyOptedOut;
  ForEachLayout([optedOut](Elements_ZVM_User_Data_Rights_Opt_Out* layout) {
    layout->HandleOptOutStatus(optedOut);
  });
}

void Controller_ZVM_User_Data_Rights_Opt_Out::OnDone() {
  const eng::ObjPtr<Controller_ZVM_User_Data_Rights_Opt_Out> self(this);
  // Compares end with start instead of counting presses. Starting opted in, two presses give false
  // and false, so nothing is stored or sent; one press gives true against false and the opt-out is
  // recorded.
  if (currentlyOptedOut != initiallyOptedOut) {
    KVX::UserDataRights::KVXUserDataRightsFlagHandler& flags =
        KVX::UserDataRights::KVXUserDataRightsFlagHandler::instance();
    if (currentlyOptedOut) {
      flags.CCPA_UserOptOut();
    } else {
      flags.CCPA_UserOptIn();
    }
    // Called after the flag has been stored, so the manager sees the new choice. Without a manager
    // the choice is still kept by the flag handler.
    if (auto* manager = Manager_ZVM_User_Data_Rights::zvmInstance())
      manager->OnCaliforniaRightsSettingChanged();
    // The manager's reaction may have destroyed this screen, and Dismiss must not run on a
    // destroyed object.
    if (!self) return;
  }
  Dismiss();
}

// Dismiss is a template defined in this source file, so each screen type is instantiated here for
// other files to link against. A new layout type needs its own line.
template class User_Data_Rights_Screen<Elements_ZVM_User_Data_Rights_Confirmation>;
template class User_Data_Rights_Screen<Elements_ZVM_User_Data_Rights_Request_Status>;
template class User_Data_Rights_Screen<Elements_ZVM_User_Data_Rights_Revoked>;
template class User_Data_Rights_Screen<Elements_ZVM_User_Data_Rights_Opt_Out>;

}  // namespace ZVM::UserDataRights
