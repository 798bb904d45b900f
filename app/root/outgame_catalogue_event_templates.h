// The out-game catalogue's ceremony editor (with the rows and the emoji widget of its lists) and
// the bingo-ball event's main popup as the client ships them, registered under
// "ui/prefabs/<name>" in lower case, where the content's resource map points their catalogue
// entries (path_outgame_prefab).
#pragma once

namespace Corvel::App {

void RegisterOutgameCatalogueEventTemplates();

}  // namespace Corvel::App
