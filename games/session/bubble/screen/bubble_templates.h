// The bubble shooter's window templates for the client: the game screen with its board zone,
// walls, shooter, score, timer, miss counter, buttons, intro panel and aim-guide finger; the
// bubble, the aim guide, the floating score, the pop, fall, smoke and trail effects, and the
// clear and result popups.
// Each is registered under its resource path below "games/bubble/prefabs/"; the bubble
// presentation settings name them by the GUIDs that the content's resource map gives these
// paths.
#pragma once

#include <string>
#include <vector>

namespace Game::Bubble {

// The resource paths of the templates (without "assets/resources/"), the game screen first.
std::vector<std::string> BubbleTemplatePaths();
// Registers every template with the asset registry; registering again replaces them.
void RegisterBubbleTemplates();

}  // namespace Game::Bubble
