// The asset kinds the platform's screens load, registered once at start-up before the first
// bundle is read: font and emoji assets, animator controllers, and the sprite settings.
#pragma once

namespace Corvel::App {

void RegisterAppAssets();

}  // namespace Corvel::App
