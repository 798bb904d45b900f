/*
 * Builds the column of login buttons out of plain scene nodes. PlatformRowUnbound walks the
 * platform table from top to bottom; PlatformButton makes each button's node with its caption, key
 * text and two status nodes, and fills in the fields of its Button_UI_Platform. No click listener
 * is attached here: the login buttons go back to the caller with their platform strings, to be
 * bound there. What shows and what can be pressed is settled later, when Button_UI_Platform::Set
 * runs.
 */
#include "account/ui/platform_button_templates.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/ui_text.h"

namespace Corvel::UI::Templates {

namespace platform_button_templates {

using Account::Platform::Button_UI_Platform;
using eng::UiBuilder;

struct Platform {
  const char* type;
  const char* suffix;
  const char* captionKey;
};

// The order matters: entry i fills slot i of the array in PlatformRowUnbound, whose loop runs to
// the size of this table. A platform is added, moved or removed in both places together.
constexpr Platform kPlatforms[] = {
    {"FACEBOOK", "_Facebook", "platform_button_facebook"},
    {"GOOGLE", "_Google", "platform_button_google"},
    {"APPLE", "_Apple", "platform_button_apple"},
    {"EMAIL", "_Email", "platform_button_email"},
    {"PHONE", "_Phone", "platform_button_phone"},
};

void Caption(eng::SceneObject* parent, const char* name, eng::Vector2 at, const char* key) {
  UIText(UiBuilder::Text(parent, name, at, {200, 56})).SetLocalizeKey(key);
}

Button_UI_Platform* PlatformButton(eng::SceneObject* row, const Platform& platform,
                                   const std::string& prefix, float y) {
  eng::SceneObject* object = UiBuilder::Node(row, prefix + platform.suffix, {0, y}, {700, 56});
  object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<Button_UI_Platform>();
  button->LoginButton = object->AddComponent<eng::Button>();
  Caption(object, "Text_Platform", {-250, 0}, platform.captionKey);
  button->UserIdText.SetComponent(UiBuilder::Text(object, "Text_User_Id", {20, 0}, {340, 56}));
  button->LoggedInRoot = UiBuilder::Node(object, "LoggedIn", {270, 0}, {160, 56});
  // The caption hangs under the status node, so switching that node on or off takes the text with
  // it.
  Caption(button->LoggedInRoot.Get(), "Text_Connected", {0, 0}, "platform_button_connected");
  button->NotLoggedInRoot = UiBuilder::Node(object, "NotLoggedIn", {270, 0}, {160, 56});
  Caption(button->NotLoggedInRoot.Get(), "Text_Not_Connected", {0, 0},
          "platform_button_not_connected");
  // Only what this device and the login settings offer shows; a platform connected already
  // cannot be signed in with or connected a second time.
  button->ActiveIfOnlySupport = true;
  button->DisableIfLogin = true;
  return button;
}

}  // namespace platform_button_templates

Account::Platform::Platforms_UI_Supported* PlatformRowUnbound(
    eng::SceneObject* parent, eng::Vector2 at, const std::string& prefix,
    std::vector<PlatformRowButton>& buttons) {
  namespace detail = platform_button_templates;
  // Five lines of 60: the row fits in a 300-high gap of its screen.
  eng::SceneObject* object = eng::UiBuilder::Node(parent, "Platforms_UI_Supported", at, {700, 300});
  auto* row = object->AddComponent<Account::Platform::Platforms_UI_Supported>();
  eng::ObjPtr<Account::Platform::Button_UI_Platform>* slots[] = {
      &row->FacebookButton, &row->GoogleButton, &row->AppleButton, &row->EmailButton,
      &row->PhoneButton};
  // The lines get y = 120, 60, 0, -60 and -120, evenly spread around the row's origin.
  float y = 120;
  for (std::size_t i = 0; i < std::size(detail::kPlatforms); ++i) {
    auto* button = detail::PlatformButton(object, detail::kPlatforms[i], prefix, y);
    *slots[i] = button;
    buttons.push_back({detail::kPlatforms[i].type, button->LoginButton.Get()});
    y -= 60;
  }
  return row;
}

}  // namespace Corvel::UI::Templates
