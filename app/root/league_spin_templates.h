// Registers the spin-and-go screen a spin-and-go league's game loading plays its prize spin on:
// the screen's builder, which the common bundle's template names, and its reel and symbol under
// the content's resource map.
#pragma once

namespace Corvel::App {

void RegisterLeagueSpinTemplates();

}  // namespace Corvel::App
