// The quest tab's mini-game list (least): it only knows whether its games may be played,
// which the lobby's tab bar sets while the quest tab is the one shown.
#pragma once

#include "engine/core/component.h"

namespace Corvel::Quest {

class Renewal_UI_Mini_Game_List : public eng::Cloneable<Renewal_UI_Mini_Game_List> {
 public:
  void Init() { _initialized = true; }
  bool IsInitialized() const { return _initialized; }
  void SetCanPlayGames(bool isPlay) { _canPlayGames = isPlay; }
  bool CanPlayGames() const { return _canPlayGames; }

 private:
  bool _initialized = false;
  bool _canPlayGames = false;
};

}  // namespace Corvel::Quest
