// The explanation box of the tutorials: a text with an arrow picture pointing one way, shown on
// an object or at a place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {

RT_ENUM(ArrowDir, int32_t, (None, 0)(Left, 1)(Top1, 2)(Top2, 3)(Bottom1, 4)(Bottom2, 5))

struct Transform_Arrow {
  ArrowDir Arrow = ArrowDir::None;
  eng::ObjPtr<eng::SceneObject> Transform;
};

class UITextBox : public eng::Cloneable<UITextBox> {
 public:
  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<eng::Label> Text;
  std::vector<Transform_Arrow> List;

  // On the active object of that name, moved by (x, y); nothing when there is none.
  void Open(const std::string& anchorName, float x, float y, const std::string& key,
            ArrowDir arrow);
  void OpenText(const std::string& anchorName, float x, float y, const std::string& text,
                ArrowDir arrow);
  // At local position (x, y).
  void Open(float x, float y, const std::string& key, ArrowDir arrow);
  void OpenText(float x, float y, const std::string& text, ArrowDir arrow);
  // Shows exactly the arrow pictures of that direction.
  void SetArrow(ArrowDir arrow);
  void Close();
  bool IsOpen() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Show(const std::string& text, ArrowDir arrow);
};

}  // namespace Corvel::Data
