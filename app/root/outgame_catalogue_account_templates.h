// The out-game catalogue's account, terms, cash mine help, cashback, wallet and tool tip
// screens the client ships as builders, registered under "ui/prefabs/<name>" in lower case,
// where the content's resource map points their catalogue entries (path_outgame_prefab).
#pragma once

namespace Corvel::App {

void RegisterOutgameCatalogueAccountTemplates();

}  // namespace Corvel::App
