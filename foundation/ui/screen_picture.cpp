#include "foundation/ui/screen_picture.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_picture.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::UI {

std::string LayerName(eUILayer layer) {
  switch (layer) {
    case eUILayer::BASE:
      return "BASE";
    case eUILayer::DEPTH_1:
      return "DEPTH_1";
    case eUILayer::DEPTH_2:
      return "DEPTH_2";
    case eUILayer::SYSTEM:
      return "SYSTEM";
    case eUILayer::MAX:
      break;
  }
  return std::to_string(static_cast<int>(layer));
}

namespace screen_picture_detail {

// The stack's shared input blocker belongs to no window a user sees.
bool Blocker(const eng::SceneObject& object) {
  return object.GetComponent<TransparentInputBG>() != nullptr;
}

// The window stack while it is live; none once it is gone or the run is shutting down.
UIManager* Stack() {
  return UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
}

std::string Windows() {
  UIManager* live = Stack();
  if (!live) return "";
  UIManager& manager = *live;
  std::vector<eUILayer> layers = manager.Layers();
  // The same order the back key walks: the highest layer is the one on top.
  std::stable_sort(layers.begin(), layers.end(), [](eUILayer a, eUILayer b) {
    return static_cast<int>(a) > static_cast<int>(b);
  });
  std::string out;
  for (eUILayer layer : layers) {
    std::vector<UIBase*> windows = manager.Windows(layer);
    if (windows.empty()) continue;
    out += "layer " + LayerName(layer) + "\n";
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      const eng::SceneObject& object = *(*it)->GetSceneObject();
      if (!eng::UiPicture::Visible(object)) {
        out += "  window " + object.Name() + " (hidden)\n";
        continue;
      }
      out += "  window " + object.Name() + "\n" + eng::UiPicture::Of(object, 2, &Blocker);
    }
  }
  return out;
}

// The scene's roots that show something, the window stack's own element left to Windows().
std::string Scene(const eng::Scene& scene) {
  const UIManager* manager = Stack();
  const eng::SceneObject* stack = manager ? manager->GetSceneObject() : nullptr;
  std::string out;
  for (eng::SceneObject* root : scene.GetRootObjects()) {
    if (!root || (stack && stack->IsChildOf(root))) continue;
    const std::string lines = eng::UiPicture::Of(*root, 2, &Blocker);
    if (!lines.empty()) out += "  " + root->Name() + "\n" + lines;
  }
  return out.empty() ? "" : "scene " + scene.Name() + "\n" + out;
}

}  // namespace screen_picture_detail

std::string ScreenPicture() {
  std::string out = screen_picture_detail::Windows();
  for (int i = 0; i < eng::SceneManager::SceneCount(); ++i)
    out += screen_picture_detail::Scene(eng::SceneManager::GetSceneAt(i));
  out += screen_picture_detail::Scene(eng::SceneManager::DontDestroyOnLoadScene());
  return out;
}

}  // namespace Corvel::UI
