// A label of a screen template whose text a localised text component sets from code, placed
// as the framework's layout templates place their pieces.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "framework/services/localization/localize_text.h"
#include "framework/ui/views/kvx_layout_template.h"

namespace KVX {

inline Localization::LocalizeText* SharedLocalizedText(eng::SceneObject* parent, const char* name,
                                                       float x, float y, float w, float h) {
  eng::SceneObject* object = SharedNode(parent, name, x, y, w, h);
  auto* text = object->AddComponent<Localization::LocalizeText>();
  text->targetText = object->AddComponent<eng::Label>();
  text->isSetInCode = true;
  return text;
}

}  // namespace KVX
