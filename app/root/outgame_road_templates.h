// The out-game screens of the account, cash, VIP and mini-game roads the client ships as
// builders, registered under "ui/prefabs/<name>" in lower case, where the content's resource
// map points the out-game catalogue's entries (path_outgame_prefab) at them.
#pragma once

namespace Corvel::App {

void RegisterOutgameRoadTemplates();

}  // namespace Corvel::App
