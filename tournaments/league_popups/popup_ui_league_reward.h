// One league's information popup, opened from a league banner with the league and the
// league list's listener as window parameters:
//
//   UIParams params;
//   params.Set(Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::Data), rt::Box(league));
//   params.Set(Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::OnClickListener),
//              rt::Box(std::shared_ptr<Lobby::LeagueList::IEventListener>(listener)));
//
// The popup talks to no server: its enter button hands the league back to the listener (held
// weakly; a listener that has gone hears nothing) and closes the popup.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
}

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Lobby::LeagueList {
class IEventListener;
}

namespace Corvel::UI {

class Popup_UI_League_Reward : public UIKit::UICorvelPopup {
 public:
  enum class Param : int32_t { Data = 0, OnClickListener = 1 };
  // The member name as text.
  static std::string ParamKey(Param param);

  // Set in the asset.
  eng::ObjPtr<eng::Button> EnterButton;

  void OnEnter() override;
  bool OnBackButton() override;
  void OnClicked_EnterGame();

  const std::shared_ptr<Data::LeagueInfo>& LeagueData() const { return _data; }
  bool HasListener() const { return !_listener.expired(); }

 private:
  std::shared_ptr<Data::LeagueInfo> _data;
  std::weak_ptr<Lobby::LeagueList::IEventListener> _listener;
  bool _bound = false;
};

}  // namespace Corvel::UI
