// The quest tab's mini-game list (least): it knows whether its games may be played, which the
// lobby's tab bar sets while the quest tab is the one shown, and puts its icon row back at the
// start when the quest tab is left.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace Corvel::Quest {

class Renewal_UI_Mini_Game_List : public eng::Cloneable<Renewal_UI_Mini_Game_List> {
 public:
  void Init() { _initialized = true; }
  bool IsInitialized() const { return _initialized; }
  void SetCanPlayGames(bool isPlay) { _canPlayGames = isPlay; }
  bool CanPlayGames() const { return _canPlayGames; }
  // The quest tab was left: the icon row returns to its start.
  void OnReleased() {
    if (eng::SceneObject* row = MiniGameListRoot.Get()) row->GetTransform()->SetLocalPosition(eng::Vector3(0, 0, 0));
  }

  // The row of mini-game icons (from the template; may be absent).
  eng::ObjPtr<eng::SceneObject> MiniGameListRoot;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(MiniGameListRoot); }

 private:
  bool _initialized = false;
  bool _canPlayGames = false;
};

}  // namespace Corvel::Quest
