// What a lobby tab tells the pages it holds: it starts being selected, it was selected, it
// was released (another tab took over), its button was pressed again while it shows, and it
// is about to be released; and, once, that the tab is set up, with the lobby's page scroll.
#pragma once

namespace eng {
class ScrollView;
}

namespace Corvel::Lobby {

class ILobbyTabOnInitListener {
 public:
  virtual ~ILobbyTabOnInitListener() = default;
  // parentScrollRect: the lobby's page scroll the page hands sideways drags to (may be none).
  virtual void OnTabInit(eng::ScrollView* parentScrollRect) = 0;
};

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
