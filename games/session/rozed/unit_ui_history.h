// One entry of the called-number history: the number on its labels, with the not-called look
// (Roots[0]) or the called look (Roots[1]).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Game::Rozed {

class Unit_UI_History : public eng::Cloneable<Unit_UI_History> {
 public:
  std::vector<eng::ObjPtr<eng::SceneObject>> Roots;
  std::vector<eng::ObjPtr<eng::Label>> Texts;

  int Number() const { return _number; }
  // Stores the number, shows the not-called look and writes the number on every label.
  void Init(int number);
  void IsSeleted(bool selected);
  void SetNumber(int number);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int _number = 0;
};

}  // namespace Corvel::Game::Rozed
