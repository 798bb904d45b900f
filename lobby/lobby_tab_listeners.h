// What a lobby tab tells the pages it holds: it starts being selected, it was selected, it
// was released (another tab took over), its button was pressed again while it shows, and it
// is about to be released.
#pragma once

namespace Corvel::Lobby {

class ILobbyTabOnSelectingListener {
 public:
  virtual ~ILobbyTabOnSelectingListener() = default;
  virtual void OnSelecting() = 0;
};

class ILobbyTabOnSelectedListener {
 public:
  virtual ~ILobbyTabOnSelectedListener() = default;
  virtual void OnSelected() = 0;
};

class ILobbyTabOnReleasedListener {
 public:
  virtual ~ILobbyTabOnReleasedListener() = default;
  virtual void OnReleased() = 0;
};

class ILobbyTabOnReselectedListener {
 public:
  virtual ~ILobbyTabOnReselectedListener() = default;
  virtual void OnReselected() = 0;
};

class ILobbyTabOnPreReleaseListener {
 public:
  virtual ~ILobbyTabOnPreReleaseListener() = default;
  virtual void OnPreRelease() = 0;
};

}  // namespace Corvel::Lobby
