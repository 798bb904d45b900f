// Components that keep UI clear of the device's safe-area margins, following the UI manager's
// layout changes while enabled.
//
// KVXSafeAreaOffset moves its rectangle's edges named in offsetOptions in by the margins
// (out when also named in invertOffset); in overlap mode only by the part of the rectangle
// that reaches into a margin. Disabling it restores its first offsets.
//
// KVXSafeAreaPadding adds the margins, rounded to whole units, to the padding of the layout
// group on its object for the sides named in paddingOptions. Disabling it restores the
// padding it first saw.
#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/kvx_layout.h"

namespace KVX {

// Simulated safe-area insets for trying screens on a desktop: fractions of the screen size
// per orientation. GetCurrSafeAreaRect gives the simulated safe area in pixels (origin bottom
// left), or the whole screen when not enabled.
struct KVXDebugSafeAreaInsets {
  enum class SafeAreaType : int {
    Fullscreen = 0,
    iPhoneX = 1,
    iPadPro11 = 2,
    iPadPro13 = 3,
    SingleEdge = 4,
    DoubleEdgeAsymmetrical = 5,
    Custom = 6
  };
  bool enabled = false;
  SafeAreaType safeAreaType = SafeAreaType::Fullscreen;
  bool inverted = false;
  float portraitLeft = 0, portraitTop = 0, portraitRight = 0, portraitBottom = 0;
  float landscapeLeft = 0, landscapeTop = 0, landscapeRight = 0, landscapeBottom = 0;

  eng::Rect GetCurrSafeAreaRect() const;
};

class KVXSafeAreaOffset : public eng::Cloneable<KVXSafeAreaOffset> {
 public:
  enum OffsetOptions : int { Top = 1, Bottom = 2, Left = 4, Right = 8 };

  int offsetOptions = 0;
  int invertOffset = 0;
  bool useOverlapMode = false;
  eng::Vector2 startOffsetMin{0, 0};
  eng::Vector2 startOffsetMax{0, 0};
  eng::Vector2 startAnchorMin{0, 0};
  eng::Vector2 startAnchorMax{1, 1};

  virtual void UpdateSafeArea(KVXLayout currentLayout);
  // The manager's safe area with the canvas centre as origin.
  virtual eng::Rect GetSafeAreaRectInCanvasSpace();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::ObjPtr<eng::LayoutRect> rectTransform;
};

class KVXSafeAreaPadding : public eng::Cloneable<KVXSafeAreaPadding> {
 public:
  enum PaddingOptions : int { Top = 1, Bottom = 2, Left = 4, Right = 8 };

  eng::RectOffset initialPadding;
  int paddingOptions = 0;
  int invertPadding = 0;

  virtual void UpdateSafeArea(KVXLayout currentLayout);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::ObjPtr<eng::LayoutGroup> layoutGroup;
};

}  // namespace KVX
