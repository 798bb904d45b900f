// The texts a dice screen shows, read off its labels: the composed-app tests' common look.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"

namespace dice_label_texts {

// The texts of the labels under the object, in order.
inline std::vector<std::string> TextsUnder(eng::SceneObject* object) {
  std::vector<std::string> texts;
  for (eng::Label* label : object->GetComponentsInChildren<eng::Label>()) {
    if (!label->Text().empty()) texts.push_back(label->Text());
  }
  return texts;
}

inline bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace dice_label_texts
