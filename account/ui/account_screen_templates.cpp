/*
 * Builds the account screens and popups for guest login, country, state and date choice,
 * withdrawal, e-mail verification, passwords, personal information, terms and connected accounts.
 * The builders create a panel, add its component, store pointers to the new nodes in the
 * component's fields and connect buttons through Bind. Page changes are left to the components,
 * which receive their page order as tables. RegisterAccountScreenCells supplies the rows, letters
 * and date cells that the lists ask for by name or path, so it has to run before a list spawns its
 * first one.
 */
#include "account/ui/account_screen_templates.h"

#include <memory>
#include <string>

#include "account/login/process/process_login.h"
#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "account/ui/account_input_fields.h"
#include "account/ui/account_popup_templates.h"
#include "account/ui/account_ui_common_connected.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/email_ui_common_verify.h"
#include "account/ui/info_common_personal.h"
#include "account/ui/location_input.h"
#include "account/ui/password_popups.h"
#include "account/ui/phone_common_verify.h"
#include "account/ui/picker_ui_date.h"
#include "account/ui/platform_button_templates.h"
#include "account/ui/popup_ui_common_guest_login.h"
#include "account/ui/terms_popups.h"
#include "account/ui/unregister_popups.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/object_template.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/scroll_ui_move.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"
#include "ui/kit/widgets/ui_vip_rank.h"

namespace Corvel::UI::Templates {

namespace account_screen_templates {

// The last part of the asset path for an index letter, joined to "ui/prefabs/" at registration. It
// is separate from LocationIndexItemName, which only names the object built, so renaming that
// object does not affect the lookup.
constexpr const char* LocationIndexItemPath = "item_ui_location_index";

using Component::Field_UI_Password_Input;
using Component::Link_UI_Text_Mesh_Pro;
using eng::UiBuilder;

// Pass a key when the wording is fixed. With the default empty key the label stays untouched,
// which suits buttons whose text depends on state, such as the confirm buttons whose keys stand in
// the page tables, or the copy button, whose label shows data.
UIButton* AccountLabelledButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                                const std::string& key = {}) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, {300, 100});
  object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<UIButton>();
  button->m_Text.SetComponent(UiBuilder::Text(object, "Label", {0, 0}, {600, 80}));
  if (!key.empty()) button->SetLocalizeKey(key);
  return button;
}

// A text under parent showing the key's sentence, whose links the window above it takes.
eng::Label* LinkText(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                     const std::string& key) {
  // The link component is added to the label's own object, next to the text whose links it serves.
  // No handler is attached here, so the caller has to place the text under a window that handles
  // its links.
  eng::Label* text = UiBuilder::Text(parent, name, at, {600, 80});
  UIText(text).SetLocalizeKey(key);
  text->GetSceneObject()->AddComponent<Link_UI_Text_Mesh_Pro>();
  return text;
}

// A button calling the popup's handler while the popup lives.
template <class T, class Handler>
void Bind(eng::Button* button, T* popup, Handler handler) {
  // Both the handle and the handler are captured by value, so they outlive the builder that calls
  // Bind. The handler receives a reference and needs no null test. Nothing runs after it, so it
  // may remove the popup, as many of the close handlers do. The button itself must not be null.
  button->OnClick().AddListener([held = eng::ObjPtr<T>(popup), handler] {
    if (T* live = held.Get()) handler(*live);
  });
}

// An empty key leaves the title blank for a component that sets it later. The password and terms
// popups do this and store the returned label in their TitleText.
eng::Label* Title(eng::SceneObject* root, const std::string& name, const std::string& key) {
  eng::Label* label = UiBuilder::Text(root, name, {0, 800}, {800, 80});
  if (!key.empty()) UIText(label).SetLocalizeKey(key);
  return label;
}

// Fixes only the place and size. The caller attaches the handler, because closing differs: some
// popups call Remove directly, others go through OnClicked_Close or OnBackButton, and CompleteBox
// passes the pointer to its component.
eng::Button* CloseButton(eng::SceneObject* root, const std::string& name) {
  return UiBuilder::Button(root, name, {420, 800}, {100, 100});
}

template <class Controller>
Controller* CodeList(eng::SceneObject* root, const char* row) {
  // The scroll view, the cell view and the controller share one object. The row name is used
  // twice, as the end of the prefab path and as the template's name, and it must match a name
  // registered in RegisterAccountScreenCells. The controller type must fit that row too:
  // CountryRowName builds Code_UI_Country cells and StateRowName builds Code_UI_State cells.
  eng::SceneObject* list = UiBuilder::Node(root, "List_Location", {0, 0}, {800, 1200});
  list->AddComponent<eng::ScrollView>();
  auto* view = list->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>(std::string("ui/prefabs/") + row, row)};
  return list->AddComponent<Controller>();
}

// The strip is its own item root, so the letters are spawned directly under it. The letter
// template is 40 high, so thirty letters stacked without gaps would fill the 1200 of the strip.
Index_UI_Location* LocationIndex(eng::SceneObject* root) {
  eng::SceneObject* object = UiBuilder::Node(root, "Index_Location", {460, 0}, {80, 1200});
  auto* index = object->AddComponent<Index_UI_Location>();
  index->_itemRoot = object;
  index->_guidItemPrefab = LocationIndexItemGuid;
  return index;
}

Controller_UI_Date_Infinity_Scroll_View* DateColumn(eng::SceneObject* root, const char* name,
                                                    float x) {
  // Three rows: one blank cell at each end lets the first and the last value reach the band.
  eng::SceneObject* object = UiBuilder::Node(root, name, {x, 0}, {200, 300});
  object->AddComponent<eng::ScrollView>();
  auto* view = object->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  // Snapping makes the column come to rest on a cell rather than between two, so that one value
  // lies under the picker's band. The column is 300 high and both cell templates are 100 high,
  // which gives the three rows; a change to one of these heights needs the others changed with it.
  view->m_Snapping = InfinityScrollView::eSnappingType::SNAPPING;
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>(
                         std::string("ui/prefabs/") + DateCellName, DateCellName),
                     std::make_shared<eng::ObjectTemplate>(
                         std::string("ui/prefabs/") + DateBlankCellName, DateBlankCellName)};
  return object->AddComponent<Controller_UI_Date_Infinity_Scroll_View>();
}

// The code of a mailed address, on host: the address, its send button, the code.
Email_Common_Verify* VerifyForm(eng::SceneObject* host, const std::string& prefix) {
  // Builds the three names from one prefix: "Find" gives "Input_Find_Email",
  // "Button_Find_Send_Code" and "Input_Find_Auth_Code". The prefix is passed without underscores,
  // since they are added here.
  return EmailVerifyForm(host, "Input_" + prefix + "_Email", "Button_" + prefix + "_Send_Code",
                         "Input_" + prefix + "_Auth_Code");
}

// The pages, Previous, confirm and close of the connected-accounts screen and its my-account
// form.
template <class T>
T* AccountScreen(eng::SceneObject* root) {
  using Status = Account_UI_Common_Connected::Status;
  // Written as a template so that both the connected-accounts component and the my-account one get
  // the same fields and handlers. T therefore needs all the members used below, and its page table
  // must accept the statuses of Account_UI_Common_Connected. The component is returned, not the
  // root, so that AccountMyScreen can go on filling it. The title is left to the callers, whose
  // keys differ.
  auto* screen = root->AddComponent<T>();
  screen->InfoText.SetComponent(UiBuilder::Text(root, "Text_Account_Info", {0, 700}, {800, 80}));
  eng::SceneObject* menu = UiBuilder::Node(root, "MenuRoot", {0, 200}, {1000, 600});
  screen->MenuRoot = menu;
  // Below the menu's own lines: which platforms are connected, each one's connect button.
  screen->SupportedPlatforms =
      PlatformRow(menu, {0, -530}, "Button_Account", screen,
                  [](T& live, const std::string& platform) { live.OnClicked_Platform(platform); });
  screen->EmailRoot = UiBuilder::Node(root, "EmailRoot", {0, 200}, {1000, 600});
  // Both fields point to the same node in this layout, so switching either one off hides the whole
  // e-mail page, its description included.
  screen->EmailContentRoot = screen->EmailRoot;
  screen->EmailDescription.SetComponent(
      UiBuilder::Text(screen->EmailRoot.Get(), "Text_Account_Email_Info", {0, 300}, {800, 80}));
  screen->VerifyEmail = VerifyForm(screen->EmailRoot.Get(), "Account");
  screen->PhoneRoot = UiBuilder::Node(root, "PhoneRoot", {0, 200}, {1000, 600});
  screen->VerifyPhone = PhoneVerifyForm(screen->PhoneRoot.Get(), "Account");
  screen->PasswordRoot = UiBuilder::Node(root, "PasswordRoot", {0, 200}, {1000, 600});
  screen->PasswordInput = FormInputField<Field_UI_Password_Input>(
      screen->PasswordRoot.Get(), "Input_Account_Password", {0, 80}, {600, 80});
  screen->ConfirmPasswordInput = FormInputField<Field_UI_Password_Input>(
      screen->PasswordRoot.Get(), "Input_Account_Password_Again", {0, -80}, {600, 80});
  // Previous and confirm are each wrapped in a node, which the screen can hide through
  // PrevButtonRoot and ConfirmButtonRoot. The wrapper holds the position, so the button inside
  // stays at 0, 0.
  eng::SceneObject* prev = UiBuilder::Node(root, "PrevRoot", {-300, -600}, {100, 100});
  screen->PrevButtonRoot = prev;
  Bind(UiBuilder::Button(prev, AccountPrevButtonName, {0, 0}, {100, 100}), screen,
       [](T& live) { live.OnClicked_Prev(); });
  eng::SceneObject* confirm = UiBuilder::Node(root, "ConfirmRoot", {200, -600}, {300, 100});
  screen->ConfirmButtonRoot = confirm;
  // Gets neither a key nor a handler here: the wording varies by page and stands in the table
  // below, and the screen receives the pointer.
  screen->ConfirmButton = AccountLabelledButton(confirm, AccountConfirmButtonName, {0, 0});
  Bind(CloseButton(root, AccountCloseButtonName), screen, [](T& live) { live.Remove(); });
  screen->InitialStatus = Status::Menu;
  // Here a row starts with the page before and then names its own page, the reverse of the sign-up
  // table, where a row's own page comes first and the next one second. Going back from Password
  // thus leads to VerifyEmail and from there to Menu, and None means there is nothing to go back
  // to. The menu row has an empty button key and all its flags off.
  screen->PageInfos = {
      {Status::None, Status::Menu, "", false, false, false},
      {Status::Menu, Status::VerifyEmail, "connected_accounts_next_button", true, false, true},
      {Status::Menu, Status::Phone, "connected_accounts_next_button", true, false, true},
      {Status::VerifyEmail, Status::Password, "connected_accounts_done_button", true, false, true}};
  return screen;
}

}  // namespace account_screen_templates

using namespace account_screen_templates;

// Registers functions, not finished objects: each lambda builds a complete new cell when it is
// run. The lambdas capture nothing, so they do not depend on anything that lives only during this
// call.
void RegisterAccountScreenCells() {
  eng::TemplateRegistry::Register(CountryRowName, [] {
    eng::SceneObject* row = eng::SceneObject::Create(CountryRowName);
    // The 800 matches the width of the list built by CodeList, so a row spans it fully. The cell's
    // size is set on the template itself, so a different row height is changed here.
    row->AddComponent<eng::LayoutRect>()->SetSizeDelta({800, 100});
    auto* cell = row->AddComponent<Code_UI_Country>();
    cell->_countryName.SetComponent(UiBuilder::Text(row, "Text_Country", {-100, 0}, {500, 80}));
    cell->_countryDialNumber.SetComponent(UiBuilder::Text(row, "Text_Dial", {300, 0}, {160, 80}));
    eng::SceneObject* flag = UiBuilder::Node(row, "Flag", {-350, 0}, {80, 60});
    cell->_countryFlag = flag->AddComponent<eng::Image>();
    // As large as the row, so the mark covers all of it. The country widgets on the forms do not
    // set this field.
    cell->_selectedRoot = UiBuilder::Node(row, "Selected", {0, 0}, {800, 100});
    // The row's button: a tap chooses its country.
    Bind(row->AddComponent<eng::Button>(), cell, [](Code_UI_Country& live) { live.OnClicked(); });
    return row;
  });
  eng::TemplateRegistry::Register(StateRowName, [] {
    eng::SceneObject* row = eng::SceneObject::Create(StateRowName);
    row->AddComponent<eng::LayoutRect>()->SetSizeDelta({800, 100});
    auto* cell = row->AddComponent<Code_UI_State>();
    cell->_stateName.SetComponent(UiBuilder::Text(row, "Text_State", {0, 0}, {600, 80}));
    // Marks a missing choice on the forms that reuse this component, and is provided on the row as
    // well, so the field is filled wherever a Code_UI_State is built.
    cell->_warningRoot = UiBuilder::Node(row, "Warning", {350, 0}, {60, 60});
    cell->_selectedRoot = UiBuilder::Node(row, "Selected", {0, 0}, {800, 100});
    Bind(row->AddComponent<eng::Button>(), cell, [](Code_UI_State& live) { live.OnClicked(); });
    return row;
  });
  // The index spawns its letters from the content's path.
  eng::AssetRegistry::RegisterTemplate(std::string("ui/prefabs/") + LocationIndexItemPath, [] {
    eng::SceneObject* item = eng::SceneObject::Create(LocationIndexItemName);
    // As wide as the strip made by LocationIndex, so a letter can be tapped across the strip's
    // full width.
    item->AddComponent<eng::LayoutRect>()->SetSizeDelta({80, 40});
    auto* letter = item->AddComponent<Item_UI_Location_Index>();
    // The letter the chosen entry's name starts with stands on a mark of the selected colour.
    letter->_selectStateGraphic =
        UiBuilder::Child<eng::Image>(item, "Select_State", {0, 0}, {60, 40});
    letter->_textIndex.SetComponent(UiBuilder::Text(item, "Text_Letter", {0, 0}, {80, 40}));
    // A tap on the letter scrolls its list.
    Bind(item->AddComponent<eng::Button>(), letter,
         [](Item_UI_Location_Index& live) { live.OnClicked(); });
    return item;
  });
  eng::TemplateRegistry::Register(DateCellName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(DateCellName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 100});
    cell->AddComponent<UIDateCell>()->_dateText.SetComponent(
        UiBuilder::Text(cell, "Text_Date", {0, 0}, {200, 80}));
    return cell;
  });
  eng::TemplateRegistry::Register(DateBlankCellName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(DateBlankCellName);
    // Must keep the size of the date cell above. The blank takes up exactly one row at the end of
    // a column, and another height would leave the first or last value beside the band instead of
    // under it.
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 100});
    // The plain cell type is enough, because a blank has no text to fill.
    cell->AddComponent<InfinityCell>();
    return cell;
  });
}

// Unlike VerifyForm's prefix, this one includes its trailing underscore: "Input_Personal_" gives
// "Input_Personal_First_Name". The button name is passed whole, and the country button's name is
// derived from it further down.
Info_Common_Personal* PersonalInfoForm(eng::SceneObject* host, const std::string& prefix,
                                       const std::string& stateButtonName) {
  auto* form = host->AddComponent<Info_Common_Personal>();
  form->UseEmail = true;
  form->EmailRoot = UiBuilder::Node(host, "EmailRoot", {0, 560}, {1000, 120});
  form->EmailInput =
      FormInputField(form->EmailRoot.Get(), prefix + "Inform_Email", {0, 0}, {600, 80});
  form->EmailInputBgRoot = UiBuilder::Node(form->EmailRoot.Get(), "EmailBg", {0, 0}, {600, 80});
  // The form keeps the link component and not the label. The text gets no key here, so its wording
  // is still open when the builder returns.
  form->EmailInputTextLink = UiBuilder::Text(form->EmailRoot.Get(), "Link", {0, -50}, {600, 80})
                                 ->GetSceneObject()
                                 ->AddComponent<Link_UI_Text_Mesh_Pro>();
  // These names are matched by position with the list of input sets in the loop below. Both have
  // seven entries and must keep the same order and count: a set added without a name would make
  // the index run past the end of this array.
  static const char* const names[] = {"First_Name", "Last_Name", "Address", "Address_2",
                                      "City",       "State",     "Zip_Code"};
  // The fields stand 120 apart from 420 downwards: 420, 300, 180, 60, -60, -180 and -300. The loop
  // leaves y at -420, where the country widget goes, and the state row follows at -540. Another
  // field in the list therefore moves both down without further changes.
  float y = 420;
  int i = 0;
  for (Info_Common_Personal::InputFieldSet* set :
       {&form->FirstNameInput, &form->LastNameInput, &form->AddressInput,
        &form->OptionalAddressInput, &form->CityInput, &form->StateInput, &form->ZipCodeInput}) {
    set->InputField = FormInputField(host, prefix + names[i++], {0, y}, {600, 80});
    // The title and the update tag are children of the field, so they move and hide together with
    // it.
    set->TitleRoot =
        UiBuilder::Node(set->InputField->GetSceneObject(), "Title", {0, 50}, {600, 80});
    set->UpdateTag =
        UiBuilder::Node(set->InputField->GetSceneObject(), "Updated", {280, 50}, {80, 30});
    y -= 120;
  }
  // The country widget (its name and dialling code) is a button opening the country list; the
  // state button opens the state list through the state widget, which shows the state chosen.
  const std::string countryButtonName =
      stateButtonName.substr(0, stateButtonName.rfind("State")) + "Country";
  // The country button's name is the state button's with its last "State" replaced:
  // "Button_Personal_State" is cut to "Button_Personal_" and becomes "Button_Personal_Country". A
  // name that does not contain "State" is kept whole, and "Country" is added at its end.
  form->CountryCode = CountryCodeWidget(host, countryButtonName, {0, y});
  eng::SceneObject* state = UiBuilder::Node(host, "StateCode", {0, y - 120}, {600, 80});
  auto* stateCode = state->AddComponent<Code_UI_State>();
  stateCode->_stateName.SetComponent(UiBuilder::Text(state, "Text_State", {0, 0}, {500, 80}));
  // The mark that asks for a state while none is chosen.
  stateCode->_warningRoot = UiBuilder::Node(state, "Warning", {220, 0}, {60, 60});
  form->StateCode = stateCode;
  // The button is a separate object to the right of the state widget, and its tap is passed to the
  // widget through the Bind below. The form keeps this pointer besides the widget's, so it can
  // reach the button without going through the widget.
  form->StateCodeButton = UiBuilder::Node(host, stateButtonName, {300, y - 120}, {100, 80})
                              ->AddComponent<eng::Button>();
  Bind(form->StateCodeButton.Get(), stateCode, [](Code_UI_State& live) { live.OnClicked(); });
  return form;
}

// The popup takes its parts in two ways. Refresh, edit and the like are bound here to handlers on
// the popup, while the confirm button is only handed over, with its wording already fixed by a
// key.
eng::SceneObject* GuestLoginPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, GuestLoginName);
  auto* popup = root->AddComponent<Popup_UI_Common_Guest_Login>();
  Title(root, "Text_Guest_Title", "guest_login_popup_title");
  eng::SceneObject* avatar = UiBuilder::Node(root, "Avatar", {0, 400}, {240, 240});
  avatar->AddComponent<eng::Image>();
  popup->Avatar = avatar->AddComponent<::Corvel::Account::UIAvatar>();
  ::Corvel::UI::Templates::AvatarLooks(popup->Avatar.Get());
  // A plain input field instead of FormInputField, so the nickname has no validation mark, no
  // message line and no character limit set up here.
  popup->UserNameInput.SetComponent(UiBuilder::InputField<eng::InputField>(
      root, GuestLoginNicknameInputName, {0, 150}, {600, 80}));
  Bind(UiBuilder::Button(root, "Button_Guest_Refresh_Name", {360, 150}, {100, 100}), popup,
       [](Popup_UI_Common_Guest_Login& live) { live.OnClicked_RefreshName(); });
  Bind(UiBuilder::Button(root, "Button_Guest_Edit_Ceremony", {0, 0}, {300, 100}), popup,
       [](Popup_UI_Common_Guest_Login& live) { live.OnClicked_EditCeremony(); });
  // The sign-in link has its own root, so the popup can hide the whole line where it does not
  // apply.
  popup->SignInLinkTextRoot = UiBuilder::Node(root, "SignInLink", {0, -450}, {600, 80});
  eng::Label* signIn =
      UiBuilder::Text(popup->SignInLinkTextRoot.Get(), "Text_Guest_SignIn", {0, 0}, {600, 80});
  UIText(signIn).SetLocalizeKey("guest_login_popup_signin_text");
  signIn->GetSceneObject()->AddComponent<Link_UI_Text_Mesh_Pro>();
  popup->ConfirmButton = AccountLabelledButton(root, GuestLoginConfirmButtonName, {0, -300},
                                               "guest_login_popup_button");
  return root;
}

// Joins a list of country rows with the letter strip at its right side. The popup gets pointers to
// both and is what connects them: neither the list nor the strip is told about the other here.
eng::SceneObject* CountrySelectPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CountrySelectName);
  auto* popup = root->AddComponent<Select_UI_Common_Country>();
  Title(root, "Text_Country_Title", "location_country_title");
  popup->_scrollViewController =
      CodeList<Controller_UI_Country_Code_Scroll_View>(root, CountryRowName);
  popup->_locationIndex = LocationIndex(root);
  Bind(CloseButton(root, "Button_Country_Close"), popup,
       [](Select_UI_Common_Country& live) { live.Remove(); });
  return root;
}

// The same layout as the country popup, with the state controller, the state rows and its own
// title.
eng::SceneObject* StateSelectPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, StateSelectName);
  auto* popup = root->AddComponent<Select_UI_Common_State>();
  Title(root, "Text_State_Title", "location_state_title");
  popup->_scrollViewController = CodeList<Controller_UI_State_Code_Scroll_View>(root, StateRowName);
  popup->_locationIndex = LocationIndex(root);
  Bind(CloseButton(root, "Button_State_Close"), popup,
       [](Select_UI_Common_State& live) { live.Remove(); });
  return root;
}

// Country and state are wide rows that act as buttons themselves, so a tap anywhere on a row opens
// the choice. They are built by hand because CountryCodeWidget is 600 wide, while these rows are
// 800 and use the same offsets as the rows in the country list.
eng::SceneObject* LocationInputPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, LocationInputName);
  auto* popup = root->AddComponent<Popup_UI_Location_Input>();
  Title(root, "Text_Location_Title", "location_input_title");
  eng::SceneObject* country =
      UiBuilder::Node(root, LocationInputCountryButtonName, {0, 300}, {800, 100});
  auto* countryCode = country->AddComponent<Code_UI_Country>();
  countryCode->_countryName.SetComponent(
      UiBuilder::Text(country, "Text_Country", {-100, 0}, {500, 80}));
  countryCode->_countryDialNumber.SetComponent(
      UiBuilder::Text(country, "Text_Dial", {300, 0}, {160, 80}));
  countryCode->_countryFlag =
      UiBuilder::Node(country, "Flag", {-350, 0}, {80, 60})->AddComponent<eng::Image>();
  Bind(country->AddComponent<eng::Button>(), countryCode,
       [](Code_UI_Country& live) { live.OnClicked(); });
  popup->_uiCountryCode = countryCode;
  eng::SceneObject* state =
      UiBuilder::Node(root, LocationInputStateButtonName, {0, 150}, {800, 100});
  auto* stateCode = state->AddComponent<Code_UI_State>();
  stateCode->_stateName.SetComponent(UiBuilder::Text(state, "Text_State", {0, 0}, {600, 80}));
  stateCode->_warningRoot = UiBuilder::Node(state, "Warning", {350, 0}, {60, 60});
  Bind(state->AddComponent<eng::Button>(), stateCode,
       [](Code_UI_State& live) { live.OnClicked(); });
  popup->_uiStateCode = stateCode;
  // Two looks for the same row, equal in place and size, so only one of them should show at a
  // time. They are children of the state row and follow it when it is moved or hidden.
  popup->_stateEnableRoot = UiBuilder::Node(state, "State_Enable", {0, 0}, {800, 100});
  popup->_stateDisableRoot = UiBuilder::Node(state, "State_Disable", {0, 0}, {800, 100});
  eng::SceneObject* required = UiBuilder::Node(root, "State_Required", {0, 50}, {800, 80});
  UIText(UiBuilder::Text(required, "Text_State_Required", {0, 0}, {800, 80}))
      .SetLocalizeKey("location_input_state_required");
  // The field takes a list, so further nodes that should show and hide with this hint can be added
  // to it.
  popup->_stateRequiredRoots = {required};
  Bind(AccountLabelledButton(root, LocationInputConfirmButtonName, {0, -300},
                             "location_input_confirm_button"),
       popup, [](Popup_UI_Location_Input& live) { live.OnClicked_Confirm(); });
  // Closing goes through OnBackButton instead of Remove, so the corner button and the back button
  // behave the same way.
  Bind(CloseButton(root, "Button_Location_Close"), popup,
       [](Popup_UI_Location_Input& live) { live.OnBackButton(); });
  return root;
}

// The columns are 200 wide and 220 apart, which leaves gaps of 20. Together they reach from -320
// to 320, and the band of 660 extends 10 beyond them on each side. The band is centred at height 0
// like the columns, and at 20 high against rows of 100 it lies within the middle row alone.
eng::SceneObject* DatePickerPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, DatePickerName);
  auto* popup = root->AddComponent<Picker_UI_Date>();
  popup->_monthScroll = DateColumn(root, "Column_Month", -220);
  popup->_dayScroll = DateColumn(root, "Column_Day", 0);
  popup->_yearScroll = DateColumn(root, "Column_Year", 220);
  // The band across the columns' middle row: the value under it is the picked one.
  popup->_focusRange =
      UiBuilder::Node(root, "Focus_Band", {0, 0}, {660, 20})->GetComponent<eng::LayoutRect>();
  // Besides a tap on the background, its done button closes it with the date picked.
  Bind(AccountLabelledButton(root, DatePickerDoneButtonName, {0, -400}, "date_picker_done_button"),
       popup, [](Picker_UI_Date& live) { live.Remove(); });
  return root;
}

// The captions get fixed keys, while the two balance texts are left empty and handed to the popup
// to fill. The popup also gets the check box, with no listener attached to it here.
eng::SceneObject* UnregisterWarningPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, UnregisterWarningName);
  auto* popup = root->AddComponent<Up_UI_Common_Unregist_Warning_Pop>();
  Title(root, "Text_Unregist_Title", "unregist_warning_popup_title");
  UIText(UiBuilder::Text(root, "Text_Unregist_Warning", {0, 600}, {800, 160}))
      .SetLocalizeKey("unregist_warning_popup_text");
  UIText(UiBuilder::Text(root, "Text_Total_Label", {-200, 400}, {400, 80}))
      .SetLocalizeKey("unregist_warning_popup_total_text");
  popup->_textTotalBalance.SetComponent(
      UiBuilder::Text(root, "Text_Total_Balance", {200, 400}, {300, 80}));
  UIText(UiBuilder::Text(root, "Text_Withdrawable_Label", {-200, 300}, {400, 80}))
      .SetLocalizeKey("unregist_warning_popup_withdrawable_text");
  popup->_textWithdrawableBalance.SetComponent(
      UiBuilder::Text(root, "Text_Withdrawable_Balance", {200, 300}, {300, 80}));
  eng::SceneObject* check = UiBuilder::Node(root, UnregisterWarningCheckName, {0, 100}, {600, 80});
  popup->_checkBox = check->AddComponent<eng::Toggle>();
  UIText(UiBuilder::Text(check, "Label", {40, 0}, {560, 80}))
      .SetLocalizeKey("unregist_warning_popup_check_text");
  // The button is both stored in the popup and given its click handler here. The stored pointer
  // lets the popup change the button's state; adding a second listener for the same handler there
  // would make one tap run it twice.
  UIButton* confirm = AccountLabelledButton(root, UnregisterConfirmButtonName, {0, -300},
                                            "unregist_popup_confirm_button");
  popup->_buttonConfirm = confirm;
  Bind(confirm, popup, [](Up_UI_Common_Unregist_Warning_Pop& live) { live.OnClicked_Confirm(); });
  Bind(CloseButton(root, "Button_Unregist_Close"), popup,
       [](Up_UI_Common_Unregist_Warning_Pop& live) { live.Remove(); });
  return root;
}

// The confirm button has the same name and key as the one in the warning popup. A search for it by
// name must therefore start from this popup's root, or it may find the other one.
eng::SceneObject* UnregisterEmailPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, UnregisterEmailName);
  auto* popup = root->AddComponent<Up_UI_Common_Unregist_Pop>();
  Title(root, "Text_Unregist_Title", "unregist_popup_title");
  UIText(UiBuilder::Text(root, "Text_Unregist_Info", {0, 600}, {800, 160}))
      .SetLocalizeKey("unregist_popup_text");
  popup->_inputEmail.SetComponent(
      FormInputField(root, UnregisterEmailInputName, {0, 200}, {600, 80}));
  UIButton* confirm = AccountLabelledButton(root, UnregisterConfirmButtonName, {0, -300},
                                            "unregist_popup_confirm_button");
  popup->_confirmButton = confirm;
  Bind(confirm, popup, [](Up_UI_Common_Unregist_Pop& live) { live.OnClicked_Confirm(); });
  Bind(CloseButton(root, "Button_Unregist_Close"), popup,
       [](Up_UI_Common_Unregist_Pop& live) { live.Remove(); });
  return root;
}

namespace account_screen_templates {

// Builds both end-of-withdrawal boxes from one layout, with withNo choosing between them. The
// component receives its buttons, title, message and time text as pointers, and no click handlers
// are attached here. The time text stays empty, as it has no key.
eng::SceneObject* CompleteBox(const char* name, const char* titleKey, const char* messageKey,
                              bool withNo) {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, name);
  auto* box = root->AddComponent<Up_UI_Common_Unregist_Complete_Pop>();
  box->_textTitle.SetComponent(Title(root, "Text_Unregist_Title", titleKey));
  box->_textMessage.SetComponent(
      UiBuilder::Text(root, "Text_Unregist_Message", {0, 500}, {800, 160}));
  UIText(box->_textMessage.GetComponent()).SetLocalizeKey(messageKey);
  box->_textRemainTime.SetComponent(
      UiBuilder::Text(root, "Text_Unregist_Time", {0, 300}, {800, 80}));
  box->_buttonClose = CloseButton(root, "Button_Unregist_Close");
  // With two buttons, OK stands at 180 and No at -180; at 300 wide each, that leaves 60 between
  // them. With only one, OK moves to the centre at 0.
  box->_buttonOk =
      UiBuilder::Button(root, UnregisterOkButtonName, {withNo ? 180.0f : 0.0f, -300}, {300, 100});
  box->_textOkButton.SetComponent(
      UiBuilder::Text(box->_buttonOk->GetSceneObject(), "Label", {0, 0}, {300, 80}));
  box->_textOkButton.SetLocalizeKey(withNo ? "unregist_cancel_popup_ok_button"
                                           : "unregist_complete_popup_button");
  box->_buttonNo = UiBuilder::Button(root, UnregisterNoButtonName, {-180, -300}, {300, 100});
  box->_textNoButton.SetComponent(
      UiBuilder::Text(box->_buttonNo->GetSceneObject(), "Label", {0, 0}, {300, 80}));
  box->_textNoButton.SetLocalizeKey("unregist_cancel_popup_no_button");
  // The No button is always created and only switched off when it is not wanted, so _buttonNo and
  // _textNoButton are set in both boxes and the component needs no separate case. Its label is a
  // child and disappears with it.
  if (!withNo) box->_buttonNo->GetSceneObject()->SetActive(false);
  return root;
}

}  // namespace account_screen_templates

// The closing notice: one centred OK button, nothing left to decide.
eng::SceneObject* UnregisterCompletePopup() {
  return CompleteBox(UnregisterCompleteName, "unregist_complete_popup_title",
                     "unregist_complete_popup_text", false);
}

// Offers a choice, so both buttons stay active and OK gets the wording for cancelling.
eng::SceneObject* UnregisterCancelPopup() {
  return CompleteBox(UnregisterCancelName, "unregist_cancel_popup_title",
                     "unregist_cancel_popup_text", true);
}

// The form is placed on a node of its own instead of the root, because EmailVerifyForm adds its
// component to the host it is given and places the completion texts relative to it.
eng::SceneObject* EmailVerifyPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, EmailVerifyPopupName);
  auto* popup = root->AddComponent<Email_UI_Common_Verify>();
  Title(root, "Text_Verify_Title", "verify_email_main_title");
  eng::SceneObject* form = UiBuilder::Node(root, "VerifyRoot", {0, 250}, {1000, 700});
  popup->VerifyEmail = VerifyForm(form, "Verify");
  popup->ConfirmButton = AccountLabelledButton(root, EmailVerifyConfirmButtonName, {0, -600});
  // Home and close both simply remove the popup. Home is also stored in the popup, which can then
  // treat it differently from the close button.
  popup->HomeButton = UiBuilder::Button(root, "Button_Verify_Home", {-420, 800}, {100, 100});
  Bind(popup->HomeButton.Get(), popup, [](Email_UI_Common_Verify& live) { live.Remove(); });
  Bind(CloseButton(root, "Button_Verify_Close"), popup,
       [](Email_UI_Common_Verify& live) { live.Remove(); });
  return root;
}

// The password page and the verification page overlap, so the popup shows one of them at a time
// through the roots it is given. The support text lies outside both and has its own root, so it
// can be shown or hidden independently of the page.
eng::SceneObject* PasswordFindPopup() {
  using Status = Password_UI_Common_Find::Status;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PasswordFindName);
  auto* popup = root->AddComponent<Password_UI_Common_Find>();
  // Left without a key because each page row at the end of this function brings its own title.
  popup->TitleText.SetComponent(Title(root, "Text_Password_Title", ""));
  popup->Verify_EmailObject = UiBuilder::Node(root, "VerifyPage", {0, 250}, {1000, 700});
  popup->VerifyEmail = VerifyForm(popup->Verify_EmailObject.Get(), "Find");
  popup->EmailPasswordObject = UiBuilder::Node(root, "PasswordPage", {0, 250}, {1000, 400});
  popup->PasswordInput = FormInputField<Field_UI_Password_Input>(
      popup->EmailPasswordObject.Get(), PasswordNewInputName, {0, 80}, {600, 80});
  popup->ConfirmPasswordInput = FormInputField<Field_UI_Password_Input>(
      popup->EmailPasswordObject.Get(), PasswordAgainInputName, {0, -80}, {600, 80});
  popup->TextLinkObject = UiBuilder::Node(root, "TextLink", {0, -450}, {600, 80});
  LinkText(popup->TextLinkObject.Get(), PasswordSupportTextName, {0, 0},
           "find_password_support_text");
  popup->ConfirmButton = AccountLabelledButton(root, PasswordConfirmButtonName, {0, -600});
  Bind(CloseButton(root, PasswordCloseButtonName), popup,
       [](Password_UI_Common_Find& live) { live.OnClicked_Close(); });
  popup->InitialStatus = Status::Verify_Email;
  // A row names its own page first and the next one second, as in the sign-up table. The path runs
  // from Verify_Email to EmailPassword and ends at None, with the title and the button's wording
  // changing on the way.
  popup->PageInfos = {{Status::Verify_Email, Status::EmailPassword, "find_password_title",
                       "find_password_next_button"},
                      {Status::EmailPassword, Status::None, "find_password_new_title",
                       "find_password_done_button"}};
  return root;
}

// Builds four blocks, for the old password, the new pair, the verification and the completion
// notice, each under its own root. The new-password page shows two of the blocks together, so the
// popup has to switch them separately and cannot treat a page as one node.
eng::SceneObject* PasswordChangePopup() {
  using Status = Password_UI_Common_Change::Status;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PasswordChangeName);
  auto* popup = root->AddComponent<Password_UI_Common_Change>();
  popup->TitleText.SetComponent(Title(root, "Text_Password_Title", ""));
  // The info line has a root, so it can be hidden entirely on a page that has nothing to say, such
  // as the completion page with its empty info key.
  popup->InfoTextRoot = UiBuilder::Node(root, "InfoRoot", {0, 700}, {800, 80});
  popup->InfoText.SetComponent(
      UiBuilder::Text(popup->InfoTextRoot.Get(), "Text_Password_Info", {0, 0}, {800, 80}));
  // The old password stands above the new pair, which shows on its page too.
  popup->OldPasswordRoot = UiBuilder::Node(root, "OldPasswordRoot", {0, 450}, {1000, 200});
  popup->OldPasswordInput = FormInputField<Field_UI_Password_Input>(
      popup->OldPasswordRoot.Get(), PasswordOldInputName, {0, 0}, {600, 80});
  // A forgotten old password is reset through the account's e-mail instead.
  LinkText(popup->OldPasswordRoot.Get(), PasswordForgotTextName, {0, -70},
           "change_password_forgot_text");
  // Placed so that it fits below the old password: that field is at 450 and its link at 380, while
  // the new pair comes to 180 and 20. The verification form is centred at 250 and would cover both
  // blocks, so it has to show without them.
  popup->NewPasswordRoot = UiBuilder::Node(root, "NewPasswordRoot", {0, 100}, {1000, 400});
  popup->NewPasswordInput = FormInputField<Field_UI_Password_Input>(
      popup->NewPasswordRoot.Get(), PasswordNewInputName, {0, 80}, {600, 80});
  popup->ConfirmPasswordInput = FormInputField<Field_UI_Password_Input>(
      popup->NewPasswordRoot.Get(), PasswordAgainInputName, {0, -80}, {600, 80});
  popup->VerifyRoot = UiBuilder::Node(root, "VerifyRoot", {0, 250}, {1000, 700});
  popup->VerifyEmail = VerifyForm(popup->VerifyRoot.Get(), "Change");
  popup->CompleteRoot = UiBuilder::Node(root, "CompleteRoot", {0, 250}, {1000, 400});
  UIText(UiBuilder::Text(popup->CompleteRoot.Get(), "Text_Password_Complete", {0, 0}, {800, 80}))
      .SetLocalizeKey("change_password_complete_text");
  eng::SceneObject* prev = UiBuilder::Node(root, "PrevRoot", {-300, -600}, {100, 100});
  popup->PrevButtonRoot = prev;
  Bind(UiBuilder::Button(prev, PasswordPrevButtonName, {0, 0}, {100, 100}), popup,
       [](Password_UI_Common_Change& live) { live.OnClicked_PreviousButton(); });
  eng::SceneObject* confirm = UiBuilder::Node(root, "ConfirmRoot", {200, -600}, {300, 100});
  popup->ConfirmButtonRoot = confirm;
  popup->ConfirmButton = AccountLabelledButton(confirm, PasswordConfirmButtonName, {0, 0});
  Bind(CloseButton(root, PasswordCloseButtonName), popup,
       [](Password_UI_Common_Change& live) { live.Remove(); });
  popup->InitialStatus = Status::OldPassword;
  // Rows start with the page before and then their own page, as in the connected-accounts table.
  // From NewPassword the way back is Verify and then OldPassword. Complete has None before it, so
  // a finished change cannot be stepped back into. The last flag is true exactly on the rows that
  // have a page before them, and the flag after the info key is false only where that key is
  // empty.
  popup->PageInfos = {
      {Status::None, Status::OldPassword, "change_password_title", "change_password_old_info", true,
       "change_password_next_button", true, false},
      {Status::OldPassword, Status::Verify, "change_password_title", "change_password_verify_info",
       true, "change_password_next_button", true, true},
      {Status::Verify, Status::NewPassword, "change_password_title", "change_password_new_info",
       true, "change_password_done_button", true, true},
      {Status::None, Status::Complete, "change_password_title", "", false,
       "change_password_ok_button", true, false}};
  return root;
}

// The component returned by AccountScreen is not needed here, because it already sits on the root.
// Only the title is added to the shared layout.
eng::SceneObject* AccountConnectedScreen() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, AccountConnectedName);
  AccountScreen<Account_UI_Common_Connected>(root);
  Title(root, "Text_Account_Title", "connected_accounts_title");
  return root;
}

// Takes the shared account layout with its own component type, then adds the profile header and
// further menu lines. The shared part has to be built first, since the menu lines are placed under
// the MenuRoot it creates.
eng::SceneObject* AccountMyScreen() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, AccountMyName);
  auto* my = AccountScreen<Account_UI_Common_My>(root);
  Title(root, "Text_Account_Title", "myaccount_main_title");
  eng::SceneObject* header = UiBuilder::Node(root, "Profile", {0, 500}, {1000, 300});
  eng::SceneObject* avatar = UiBuilder::Node(header, "Avatar", {-350, 0}, {200, 200});
  avatar->AddComponent<eng::Image>();
  my->Avatar = avatar->AddComponent<::Corvel::Account::UIAvatar>();
  ::Corvel::UI::Templates::AvatarLooks(my->Avatar.Get());
  my->NicknameText.SetComponent(UiBuilder::Text(header, "Text_Nickname", {100, 100}, {600, 80}));
  my->StatusText.SetComponent(UiBuilder::Text(header, "Text_Status", {100, 20}, {600, 80}));
  // The e-mail and phone rows each have a root around their text, so the screen can leave out a
  // row for an account that has no such address or number.
  my->EmailTextRoot = UiBuilder::Node(header, "EmailRow", {100, -60}, {600, 80});
  my->EmailText.SetComponent(
      UiBuilder::Text(my->EmailTextRoot.Get(), "Text_Email", {0, 0}, {600, 80}));
  my->PhoneNumberTextRoot = UiBuilder::Node(header, "PhoneRow", {100, -140}, {600, 80});
  my->PhoneNumberText.SetComponent(
      UiBuilder::Text(my->PhoneNumberTextRoot.Get(), "Text_Phone", {0, 0}, {600, 80}));
  eng::SceneObject* rank = UiBuilder::Node(header, "VipRank", {350, 100}, {200, 80});
  my->VipRank = rank->AddComponent<::Corvel::UI::VIP::Component::UIVIPRank>();
  // Reached through the pointer stored on the line above, so the component must be added and
  // assigned before its text and icon are.
  my->VipRank->RankText = UiBuilder::Text(rank, "Text_Rank", {0, 0}, {200, 80});
  my->VipRank->RankIcon = UiBuilder::Node(rank, "RankIcon", {-120, 0}, {60, 60});
  UIButton* copy = AccountLabelledButton(header, AccountCopyButtonName, {350, -100});
  // The screen writes on the copy button's own label, which is why the button was created without
  // a key: a fixed wording would compete with the value shown there.
  my->CopyUlidText.SetComponent(copy->m_Text.GetComponent());
  Bind(copy, my, [](Account_UI_Common_My& live) { live.OnClicked_CopyUlid(); });
  // Under the menu: the password change and the deletion are texts whose links the screen
  // takes while open; the personal information is a button.
  eng::SceneObject* menu = my->MenuRoot.Get();
  // The three menu lines stand 120 apart, at -50, -170 and -290, above the platform row that
  // AccountScreen puts at -530 on the same node. They belong to the menu and hide with it. Only
  // the password line has a root of its own, so it can be hidden while the others stay.
  my->ChangePasswordButtonRoot = UiBuilder::Node(menu, "ChangePasswordRoot", {0, -50}, {600, 80});
  LinkText(my->ChangePasswordButtonRoot.Get(), AccountChangePasswordLinkName, {0, 0},
           "myaccount_change_password_text");
  Bind(AccountLabelledButton(menu, AccountPersonalButtonName, {0, -170},
                             "myaccount_personal_info_button"),
       my, [](Account_UI_Common_My& live) {
         // Opening the form is a task, and a click handler cannot wait for it, so the task is
         // started and let go. The screen passes itself along in the braces; Bind has made sure
         // that it is alive at the moment of the click.
         eng::task::Forget(::Corvel::Account::Process_Login::Instance().OpenPersonalInfo({&live}));
       });
  LinkText(menu, AccountUnregisterLinkName, {0, -290}, "myaccount_unregist_text");
  return root;
}

// Nests view, viewport and content, and returns the content, because that is where the caller adds
// its controls. A caller that wants to move the scroll from code passes mover and receives the
// component through it; null is allowed and skips this.
eng::SceneObject* ScrollingContent(eng::SceneObject* parent, const std::string& name,
                                   eng::Vector2 at, eng::Vector2 size, float contentHeight,
                                   const std::string& contentName,
                                   Component::Scroll_UI_Move** mover) {
  eng::SceneObject* view = UiBuilder::Node(parent, name, at, size);
  // Its picture takes the touch: a drag anywhere on the view moves it.
  view->AddComponent<eng::Image>();
  auto* scroll = view->AddComponent<eng::ScrollView>();
  eng::SceneObject* viewport = UiBuilder::Stretched(view, "Viewport");
  eng::SceneObject* content = eng::SceneObject::Create(contentName, viewport);
  auto* rect = content->AddComponent<eng::LayoutRect>();
  // Anchors the content to the viewport's top edge over its full width, with the pivot at the top
  // centre. A width difference of 0 keeps it as wide as the viewport, and contentHeight extends
  // downwards from the top, so the content starts at its first line.
  rect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, contentHeight});
  // The scroll view needs both rectangles: the viewport is the visible window and the content is
  // what moves behind it. The flags below then restrict that movement to up and down.
  scroll->SetViewport(eng::LayoutRect::Of(viewport));
  scroll->SetContent(rect);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  auto* move = view->AddComponent<Component::Scroll_UI_Move>();
  if (mover) *mover = move;
  return content;
}

eng::SceneObject* PersonalInfoPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PersonalInfoName);
  auto* popup = root->AddComponent<Info_UI_Common_Personal>();
  Title(root, "Text_Personal_Title", "personal_info_title");
  // The form scrolls, and is brought back to its top each time it opens.
  Component::Scroll_UI_Move* mover = nullptr;
  eng::SceneObject* form = ScrollingContent(root, "Scroll_Personal", {0, 0}, {1000, 1300}, 1300,
                                            "Info_Common_Personal", &mover);
  popup->PersonalInfo = PersonalInfoForm(form, "Input_Personal_", "Button_Personal_State");
  // Set here and not in PersonalInfoForm, because only this function knows that the form lies in a
  // scroll view. A host that does not scroll can leave the field alone.
  popup->PersonalInfo->MoveScroll = mover;
  popup->ConfirmButton = AccountLabelledButton(root, PersonalConfirmButtonName, {0, -800},
                                               "personal_info_save_button");
  Bind(CloseButton(root, "Button_Personal_Close"), popup,
       [](Info_UI_Common_Personal& live) { live.Remove(); });
  return root;
}

// The text is itself the scrolled content: the label sits on the object that the scroll view
// moves, with no viewport node in between. The title is left blank for the popup to fill, and so
// is the text.
eng::SceneObject* TermsPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, TermsName);
  auto* popup = root->AddComponent<Popup_UI_Common_Terms>();
  popup->TitleText.SetComponent(Title(root, "Text_Terms_Title", ""));
  eng::SceneObject* view = UiBuilder::Node(root, "Scroll_Terms", {0, 0}, {800, 1200});
  auto* scroll = view->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", view);
  auto* rect = content->AddComponent<eng::LayoutRect>();
  // Top-anchored and as wide as the view, with a fixed height of 4000. Against a view of 1200,
  // that allows 2800 of scrolling.
  rect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 4000});
  scroll->SetContent(rect);
  scroll->SetHorizontal(false);
  popup->ContentText.SetComponent(content->AddComponent<eng::Label>());
  // Handed over so the popup can control the scroll position itself.
  popup->ScrollView = scroll;
  Bind(CloseButton(root, TermsCloseButtonName), popup,
       [](Popup_UI_Common_Terms& live) { live.Remove(); });
  return root;
}

// The two documents have separate roots, so the popup can ask for one of them alone. There is no
// corner close button here: the popup offers only agreeing, which calls OnClicked_Agree, or
// putting it off, which just removes the popup.
eng::SceneObject* TermsAgreePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, TermsAgreeName);
  auto* popup = root->AddComponent<Popup_UI_Common_Terms_Agree>();
  popup->TitleText.SetComponent(Title(root, "Text_Terms_Title", ""));
  // Each part is a text whose links open its document.
  popup->TermsOfUse = UiBuilder::Node(root, "TermsOfUse", {0, 300}, {800, 200});
  eng::Label* terms =
      UiBuilder::Text(popup->TermsOfUse.Get(), "Text_Terms_Of_Use", {0, 0}, {800, 200});
  UIText(terms).SetLocalizeKey("accept_popup_terms_text");
  terms->GetSceneObject()->AddComponent<Link_UI_Text_Mesh_Pro>();
  popup->PrivacyPolicy = UiBuilder::Node(root, "PrivacyPolicy", {0, 0}, {800, 200});
  eng::Label* privacy =
      UiBuilder::Text(popup->PrivacyPolicy.Get(), "Text_Privacy_Policy", {0, 0}, {800, 200});
  UIText(privacy).SetLocalizeKey("accept_popup_privacy_text");
  privacy->GetSceneObject()->AddComponent<Link_UI_Text_Mesh_Pro>();
  Bind(AccountLabelledButton(root, "Button_Terms_Agree", {0, -400}, "accept_popup_button"), popup,
       [](Popup_UI_Common_Terms_Agree& live) { live.OnClicked_Agree(); });
  // Closing without agreeing accepts nothing.
  Bind(AccountLabelledButton(root, "Button_Terms_Later", {0, -530}, "accept_popup_later_button"),
       popup, [](Popup_UI_Common_Terms_Agree& live) { live.Remove(); });
  return root;
}

}  // namespace Corvel::UI::Templates
