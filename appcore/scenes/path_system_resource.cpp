// The type name of the catalogue, compiled here once for every file that loads it.
#include "appcore/scenes/path_system_resource.h"

template std::string rt::TypeName<Corvel::App::Path_System_Resource>();
