// The type name of the catalogue, compiled here once for every file that loads it.
#include "appcore/scenes/path_outgame_prefab.h"

template std::string rt::TypeName<Corvel::App::Path_Outgame_Prefab>();
