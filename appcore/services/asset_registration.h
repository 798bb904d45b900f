// The asset kinds the platform's screens load, registered once at start-up before the first
// bundle is read: font and emoji assets, animator controllers, the sprite settings and the
// settings assets of the start-up and out-of-game layer.
#pragma once

namespace Corvel::App {

void RegisterAppAssets();

}  // namespace Corvel::App
