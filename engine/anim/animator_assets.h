// Animator controllers from bundle entries of type "AnimatorController" (RegisterAnimatorAssets),
// JSON with the clips inline:
//   {"name": "Button",
//    "states": [{"name": "Normal", "loop": false,
//                "clip": {"name": "NormalClip",
//                         "curves": [{"path": "", "property": "LocalScaleX",
//                                     "keys": [[0, 1], [0.25, 1.1]]}],
//                         "events": [{"time": 0.25, "function": "OnPop", "text": ""}]}}]}
// Keys are [time, value] pairs joined linearly; a state without "clip" has no motion. Unknown
// properties are skipped; a text that is no JSON object loads nothing.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/runtime/json.h"

namespace eng {

// Null when the JSON is no object.
std::shared_ptr<AnimatorController> AnimatorControllerFromJson(const rt::Json& json);
void RegisterAnimatorAssets();

}  // namespace eng
