// The parts the data-rights screens and popups build their built-in templates from: a child
// centred in its parent at a position and size, with a label or a button with its image.
#pragma once

#include "engine/math/vector2.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace ZVM::UserDataRights::template_parts {

eng::SceneObject* Place(eng::SceneObject* parent, const char* name, eng::Vector2 position,
                        eng::Vector2 size);
eng::Label* LabelIn(eng::SceneObject* parent, const char* name, eng::Vector2 position,
                    eng::Vector2 size);
eng::Button* ButtonIn(eng::SceneObject* parent, const char* name, eng::Vector2 position,
                      eng::Vector2 size);

}  // namespace ZVM::UserDataRights::template_parts
