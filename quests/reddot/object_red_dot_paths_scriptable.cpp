/*
 * Defines the JSON support declared for the editor's path list.
 */
#include "quests/reddot/object_red_dot_paths_scriptable.h"

namespace Corvel::RedDot {

RT_JSON_DEFINE(Object_Red_Dot_Paths_Scriptable)

}  // namespace Corvel::RedDot
