// The highlight of one card cell in the pattern presentation: a dim cover, a light and one
// colour look per card column.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class SceneObject;
}

namespace Corvel::Game::Rozed {

class UI_Rozed_Board_Spotlight : public eng::Cloneable<UI_Rozed_Board_Spotlight> {
 public:
  eng::ObjPtr<eng::SceneObject> Dim;
  eng::ObjPtr<eng::SceneObject> Light;
  std::vector<eng::ObjPtr<eng::SceneObject>> Color;

  void SetDim(bool on);
  void SetLight(bool on);
  // Shows exactly the colour look at index (none for an index outside the list).
  void SetColor(int index);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::Game::Rozed
