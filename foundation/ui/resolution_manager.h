// Screen-size watching and the safe area: ResolutionManager announces screen-size changes
// (once per rendered frame it compares the screen with the size last seen; the first frame
// always counts as a change) and gives the safe area in normalised units; the components
// keep UI elements inside the safe area, stretch backgrounds back out to the root canvas,
// and keep an element over its canvas.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/delegate.h"
#include "foundation/core/singleton_mono.h"

namespace eng {
class Canvas;
class LayoutRect;
}  // namespace eng

namespace RenderManager::Runtime::Render::Common {

class ResolutionManager : public Util::Runtime::SingletonMono<ResolutionManager> {
 public:
  using Callback = rt::Delegate<void()>;

  static constexpr float minAspect = 0.4620853f;
  static constexpr float maxAspect = 0.75f;

  // Run once by the start-up hook: creates the instance.
  static void InitializeOnLoad();
  static int32_t ScreenWidth() { return _lastScreenWidth; }
  static int32_t ScreenHeight() { return _lastScreenHeight; }
  static Callback& ScreenSizeChangedCallback();
  static void SetScreenSizeChangedCallback(Callback callback) {
    ScreenSizeChangedCallback() = std::move(callback);
  }
  // The safe area's lower-left corner in x, y and its upper-right corner in width, height,
  // each as a fraction of the screen.
  static eng::Rect GetSafeArea();

  void OnResolution();
  void Initialized() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CheckScreenSize();

  static inline int32_t _lastScreenWidth = 0;
  static inline int32_t _lastScreenHeight = 0;
  int _hook = 0;
};

}  // namespace RenderManager::Runtime::Render::Common

namespace Corvel::UI::Component {

// Confines its element vertically to the safe area; the horizontal anchors stay as authored.
class UISafeAreaController : public eng::Behaviour {
 public:
  void ApplySafeAreaPosition(eng::LayoutRect* rect);
  void OnRectReset();
  void OnResolution();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Backgrounds below reach out from this element's rectangle, so they are laid out again
  // once it has moved, whichever of them heard the screen change first.
  void LayOutBackgroundsBelow();

  eng::ObjPtr<eng::LayoutRect> _rectTransform;
  eng::Vector2 _anchorMin, _anchorMax, _pivot, _offsetMin, _offsetMax, _sizeDelta;
};

}  // namespace Corvel::UI::Component

// Stretches an element inside a safe-area container back out to the edges of its root
// canvas on the sides in `type`, plus fixed offsets.
class UIBackgroundSafeAreaControl : public eng::Behaviour {
 public:
  enum eFullSize : int32_t { LEFT = 1, RIGHT = 2, BOTTOM = 4, TOP = 8 };

  int32_t type = LEFT | RIGHT | BOTTOM | TOP;
  float Left_Offset = 0, Right_Offset = 0, Up_Offset = 0, Bottom_Offset = 0;

  void Init();
  void InitRect();
  void SafeAreaAction();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::ObjPtr<eng::LayoutRect> rootCanvasRectTransform;
  eng::ObjPtr<eng::LayoutRect> myRectTransform;
  eng::Rect originalRect;
  eng::Vector2 anchorMin, anchorMax, pivot, sizeDelta;
};

// Keeps its element over its canvas: same world position and size. It places the element
// in frames where the element's changed flag is set (and clears the flag) or the canvas
// moved or changed size, and does nothing in other frames.
class StrechImage : public eng::Behaviour {
 public:
  eng::Canvas* canvas();
  eng::LayoutRect* CanvasRectTransform();
  eng::LayoutRect* rectTransform();

 protected:
  void Update() override;

 private:
  eng::ObjPtr<eng::Canvas> _canvas;
  eng::ObjPtr<eng::LayoutRect> _canvasRectTransform;
  eng::ObjPtr<eng::LayoutRect> _rectTransform;
  // Where the canvas was at the last placement.
  bool _placed = false;
  eng::Vector3 _canvasPosition;
  eng::Vector2 _canvasSize;
};
