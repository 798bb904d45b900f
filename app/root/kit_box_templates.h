// The kit's parameter-driven boxes, its notice and its loading popup, registered as built-in
// templates under "ui/prefabs/<name>" in lower case, where the content's resource map points their
// GUIDs (the system catalogue names the two boxes of the first form by them).
#pragma once

namespace Corvel::App {

void RegisterKitBoxTemplates();

}  // namespace Corvel::App
