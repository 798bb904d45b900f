// One league banner of the lobby's league list. Its buttons report to the list's listener,
// which is held weakly: a listener that has gone hears nothing. Filled with a league, the
// banner names its object "List_UI_Lobby_League_<league id>".
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Button;
}  // namespace eng

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Lobby {

namespace LeagueList {
class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void OnStartRemove(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnRemove(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnClicked_EnterGame(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnClicked_OpenLeaguePopup(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnUnlock(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnClicked_CreateRoom(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnClicked_JoinRoom(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
};
}  // namespace LeagueList

class List_UI_Lobby_League : public eng::Cloneable<List_UI_Lobby_League> {
 public:
  static constexpr const char* NamePrefix = "List_UI_Lobby_League";

  // Set in the asset.
  eng::ObjPtr<eng::Button> EnterGameButton;
  eng::ObjPtr<eng::Button> LeagueInfoButton;

  void SetData(std::shared_ptr<Data::LeagueInfo> league, std::weak_ptr<LeagueList::IEventListener> listener,
               int32_t userLevel);
  const std::shared_ptr<Data::LeagueInfo>& League() const { return _league; }
  int32_t UserLevel() const { return _userLevel; }

  void OnClicked_EnterGame();
  void OnClicked_OpenLeaguePopup();
  // The list starts removing the banner (it is destroyed afterwards).
  void StartRemove();

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<LeagueList::IEventListener> Listener() const { return _listener.lock(); }

  std::shared_ptr<Data::LeagueInfo> _league;
  std::weak_ptr<LeagueList::IEventListener> _listener;
  int32_t _userLevel = 0;
  bool _bound = false;
};

}  // namespace Corvel::Lobby
