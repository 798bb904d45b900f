// The lobby's popups and the system windows the catalogues name (path_outgame_prefab,
// path_system_resource, path_minigame_resources, resources_outgame) as the client ships them:
// each registered as its builder under "ui/prefabs/<name>" in lower case, where the content's
// resource map points the catalogue's entry, and the sprite tables as settings assets under
// "common/scriptableobject/<name>".
#pragma once

namespace Corvel::App {

void RegisterOutgameCatalogueLobbyTemplates();

}  // namespace Corvel::App
