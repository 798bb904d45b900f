/*
 * Remembers the requested warning, turns on the objects listed for it and turns off the others.
 */
#include "games/session/rozed/ui_time.h"

#include "engine/core/scene_object.h"

namespace Corvel::Game::Rozed::UI {

void UI_Time::Set(RemainType type) {
  _type = type;
  for (const Info_Transform& info : transformInfos) {
    if (eng::SceneObject* object = info.Transform.Get()) object->SetActive(info.Type == type);
  }
}

}  // namespace Corvel::Game::Rozed::UI
