// Fills the port through which the lobby's matching screen starts its countdown ring, a widget
// of the game screens above the lobby (a ring of another class is left still); and the matching
// screen as the client registers it, with the game screens' ring: its fill and its turning hand.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::App {

void RegisterMatchingScreenPort();

eng::SceneObject* ShippedMatchingScreen();

}  // namespace Corvel::App
