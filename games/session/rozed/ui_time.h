// A clock warning of the Rozed board (30 or 10 seconds left), taken from the object pool: one
// look per warning, shown by Set.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class SceneObject;
}

namespace Corvel::Game::Rozed::UI {

class UI_Time : public eng::Behaviour {
 public:
  enum class RemainType : int32_t { Remain30 = 0, Remins10 = 1 };
  struct Info_Transform {
    RemainType Type = RemainType::Remain30;
    eng::ObjPtr<eng::SceneObject> Transform;
  };

  std::vector<Info_Transform> transformInfos;

  void Set(RemainType type);
  RemainType Shown() const { return _type; }

 private:
  RemainType _type = RemainType::Remain30;
};

}  // namespace Corvel::Game::Rozed::UI
