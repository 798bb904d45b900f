// The platform button row of the account screens as the client ships it: one button per login
// platform (Facebook, Google, Apple, e-mail, phone), each shown only where the platform is
// offered, with its caption, the connected login key (e-mail and phone), a "Connected" or
// "Not connected" mark, and its login button switched off once the platform is connected.
//
//   PlatformRow(menu, {0, 100}, "Button_Account", screen,
//               [](Account_UI_Common_Connected& live, const std::string& platform) {
//                 live.OnClicked_Platform(platform);
//               });
#pragma once

#include <string>
#include <vector>

#include "account/ui/platform_buttons.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/ui/selectable.h"

namespace Corvel::UI::Templates {

struct PlatformRowButton {
  std::string platform;  // "FACEBOOK", "GOOGLE", "APPLE", "EMAIL", "PHONE"
  eng::Button* button = nullptr;
};

// The row under parent; its buttons are named prefix + "_Facebook", "_Google", "_Apple",
// "_Email", "_Phone". Each login button with its platform goes to buttons.
Account::Platform::Platforms_UI_Supported* PlatformRowUnbound(
    eng::SceneObject* parent, eng::Vector2 at, const std::string& prefix,
    std::vector<PlatformRowButton>& buttons);

// The row with each login button calling onClicked(owner, platform) while the owner lives.
template <class T, class Handler>
Account::Platform::Platforms_UI_Supported* PlatformRow(eng::SceneObject* parent, eng::Vector2 at,
                                                       const std::string& prefix, T* owner,
                                                       Handler onClicked) {
  std::vector<PlatformRowButton> buttons;
  auto* row = PlatformRowUnbound(parent, at, prefix, buttons);
  for (const PlatformRowButton& entry : buttons) {
    entry.button->OnClick().AddListener(
        [held = eng::ObjPtr<T>(owner), platform = entry.platform, onClicked] {
          if (T* live = held.Get()) onClicked(*live, platform);
        });
  }
  return row;
}

}  // namespace Corvel::UI::Templates
