// The texts a dice screen shows, read off its labels: the composed-app tests' common look.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "framework/services/localization/loc_key.h"

namespace dice_label_texts {

// The texts of the labels under the object, in order.
inline std::vector<std::string> TextsUnder(eng::SceneObject* object) {
  std::vector<std::string> texts;
  for (eng::Label* label : object->GetComponentsInChildren<eng::Label>()) {
    if (!label->Text().empty()) texts.push_back(label->Text());
  }
  return texts;
}

// The shown labels under the object whose text is the name of a localisation key of the
// catalogue (a key handed to the label untranslated) or holds the translator's missing-text
// marker "$$$_KEY_$$$" (a key no table holds). Each as "object: text".
inline std::vector<std::string> KeysShownUnder(eng::SceneObject* object) {
  std::vector<std::string> shown;
  if (object == nullptr) return shown;
  const auto& catalogue = KVX::Localization::LocKeyCatalogue::Current();
  for (eng::Label* label : object->GetComponentsInChildren<eng::Label>()) {
    if (!label->GetSceneObject()->ActiveInHierarchy()) continue;
    const std::string& text = label->Text();
    if (text.empty()) continue;
    if (text.find("$$$_") != std::string::npos) {
      shown.push_back(label->GetSceneObject()->Name() + ": " + text);
      continue;
    }
    const std::string* name =
        catalogue.NameOf(static_cast<int32_t>(KVX::Localization::LocKeyFromName(text)));
    if (name != nullptr && *name == text)
      shown.push_back(label->GetSceneObject()->Name() + ": " + text);
  }
  return shown;
}

inline bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace dice_label_texts
