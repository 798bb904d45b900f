/*
 * Shows which lobby banner is current, either as a scrolling row of dots or as a line sliding
 * along a track. Both kinds follow the same order: Init, then ResetIndicator whenever the banner
 * count changes, then SetIndicator for each new index. The dot row keeps a window of visible dots,
 * whose shift and two contraction indexes carry over between calls; moving the row updates them
 * and the dot styling then reads them. The line keeps no window and works out its place from the
 * index and count.
 */
#include "lobby/indicator_ui_lobby_event_banner.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::UI {

namespace banner_indicator_detail {

constexpr float kDotTweenSeconds = 0.2f;
constexpr float kLineTweenSeconds = 0.1f;

void ScaleTo(eng::SceneObject* picture, float scale, bool immediately) {
  if (!picture) return;
  eng::Transform* transform = picture->GetTransform();
  const eng::Vector3 target(scale, scale, scale);
  if (immediately) {
    transform->SetLocalScale(target);
  } else {
    eng::UiTweens::Scale(transform, target, kDotTweenSeconds);
  }
}

}  // namespace banner_indicator_detail
using namespace banner_indicator_detail;

// --- one dot ---

void Component_UI_Lobby_Event_Banner_Dot_Indicator::Set(Indicator_DotType type, bool immediately) {
  _type = type;
  eng::SceneObject* selected = Selected.Get();
  eng::SceneObject* normal = Normal.Get();
  // Hides both pictures and leaves their scale alone; the next visible type sets it.
  if (type == Indicator_DotType::None) {
    if (selected) selected->SetActive(false);
    if (normal) normal->SetActive(false);
    return;
  }
  if (selected) {
    // The running scale tween is ended before a new scale is applied, otherwise the two would
    // write to the same transform.
    eng::TweenManager::Kill(selected->GetTransform(), true);
    selected->SetActive(type == Indicator_DotType::Selected);
  }
  if (normal) {
    eng::TweenManager::Kill(normal->GetTransform(), true);
    normal->SetActive(type != Indicator_DotType::Selected);
  }
  const float scale = type == Indicator_DotType::SmallDot    ? SmallDotScale
                      : type == Indicator_DotType::MediumDot ? MediumDotScale
                                                             : DefaultDotScale;
  // The selected picture stays at the default scale; only the normal one shrinks. For Selected the
  // hidden normal picture goes back to default size too.
  ScaleTo(selected, DefaultDotScale, immediately);
  ScaleTo(normal, scale, immediately);
}

void Component_UI_Lobby_Event_Banner_Dot_Indicator::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Selected);
  remap.Remap(Normal);
}

// --- dot row ---

void Indicator_UI_Lobby_Event_Banner_Dot::Init() {
  MinVisibleBannerCount = 1;
  ClearDots();
}

void Indicator_UI_Lobby_Event_Banner_Dot::ClearDots() {
  eng::LayoutRect* row = IndicatorRoot.Get();
  if (row) eng::TweenManager::Kill(row, true);
  // The list is emptied even when the row is gone, so no reference to an old dot remains.
  _dotComponentList.clear();
  if (!row) return;
  for (eng::SceneObject* child : row->GetSceneObject()->Children()) {
    // Detached before being destroyed, so the row no longer holds the old dots when ResetIndicator
    // adds new ones.
    child->SetParent(nullptr, false);
    eng::Destroy(child);
  }
}

void Indicator_UI_Lobby_Event_Banner_Dot::ResetIndicator(int totalBannerCount) {
  TotalBannerCount = totalBannerCount;
  ClearDots();
  eng::LayoutRect* row = IndicatorRoot.Get();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (row && loader && !DotComponentPrefab.empty()) {
    for (int i = 0; i < totalBannerCount; ++i) {
      auto* dot = loader->Instantiate<Component_UI_Lobby_Event_Banner_Dot_Indicator>(
          DotComponentPrefab, row->GetSceneObject());
      if (!dot) continue;
      dot->Set(Component_UI_Lobby_Event_Banner_Dot_Indicator::Indicator_DotType::None, true);
      // Passing true sets the starting scale at once instead of tweening to it.
      dot->Set(Component_UI_Lobby_Event_Banner_Dot_Indicator::Indicator_DotType::DefaultDot, true);
      _dotComponentList.emplace_back(dot);
    }
  }
  if (eng::GridLayoutGroup* grid = Grid.Get()) {
    _gridSpacingX = grid->Spacing().x;
    _indicatorWidth = grid->CellSize().x;
  }
  const int n = totalBannerCount;
  const int v = IndicatorViewCount;
  const int c = ContractionDotCount;
  // Puts the window back at the first banner. With 10 banners, 5 visible and 2 contracted per
  // side, left starts at 0 and right at 3, the left limit is 1 and right may move between 3 and 8.
  _prevMoveCount = 0;
  _prevBannerIndex = 0;
  _leftContractionDotBannerIndex = 0;
  _rightContractionDotBannerIndex = v - c;
  _diffContractionDotBannerCount = v - c;
  _minLeftContractionDotBannerIndex = c - 1;
  _minRightContractionDotBannerIndex = v - c;
  _maxRightContractionDotBannerIndex = n - c;
  // One gap fewer than there are dots: 10 dots 20 wide with a spacing of 10 make 90 + 200 = 290.
  _indicatorRootWidth =
      _gridSpacingX * static_cast<float>(n - 1) + _indicatorWidth * static_cast<float>(n);
  // Comes last because the position depends on the count, widths and indexes set above.
  MoveIndicatorRoot(DirectionType::None, 0, true);
}

// The passed count is ignored; the one from ResetIndicator applies. The order matters: the
// direction needs the old _prevBannerIndex, and the dot types need the contraction indexes that
// the move has just updated.
void Indicator_UI_Lobby_Event_Banner_Dot::SetIndicator(int curBannerIndex, int totalBannerCount) {
  (void)totalBannerCount;
  MoveIndicatorRoot(GetDirectionType(curBannerIndex), curBannerIndex, false);
  SetIndicator_DotType(curBannerIndex);
  _prevBannerIndex = curBannerIndex;
}

// Goes by index alone, so a wrap from the last banner to the first counts as a move to the left
// and brings the window back to the start.
Indicator_UI_Lobby_Event_Banner_Dot::DirectionType
Indicator_UI_Lobby_Event_Banner_Dot::GetDirectionType(int curBannerIndex) const {
  if (_prevBannerIndex < curBannerIndex) return DirectionType::Right;
  if (curBannerIndex < _prevBannerIndex) return DirectionType::Left;
  return DirectionType::None;
}

float Indicator_UI_Lobby_Event_Banner_Dot::CalculateIndicatorRootNextPosition(DirectionType dir,
                                                                              int cur) {
  // When all dots fit, the row is centred by halving the leftover width, and the window state
  // keeps its reset values.
  if (TotalBannerCount <= IndicatorViewCount) {
    const float viewport = ViewportRect ? ViewportRect->Size().x : 0.0f;
    return (viewport - _indicatorRootWidth) * 0.5f;
  }
  int& left = _leftContractionDotBannerIndex;
  int& right = _rightContractionDotBannerIndex;
  int shift = _prevMoveCount;
  switch (dir) {
    case DirectionType::Right:
      // The window moves only when the selection reaches the contraction index; until then the
      // shift is kept. With 10, 5 and 2 as above, index 3 meets right = 3: right becomes 4, shift
      // 1 and left 2, so dots 1 to 5 are in view. The upper limit of 8 stops the shift at 5, which
      // shows the last dots 5 to 9.
      if (cur >= right) {
        const int c = std::min(cur + 1, _maxRightContractionDotBannerIndex);
        shift = c - _diffContractionDotBannerCount;
        left = std::max(shift + _minLeftContractionDotBannerIndex, 0);
        right = c;
      }
      break;
    case DirectionType::Left:
      // The mirror case. From shift 1 with left = 2, going back to index 2 makes left 1, right
      // max(1 + 3 - 1, 3) = 3 and shift 0, so the first five dots are in view again.
      if (cur <= left) {
        const int c = std::max(cur - 1, 0);
        left = c;
        right =
            std::max(c + _diffContractionDotBannerCount - 1, _minRightContractionDotBannerIndex);
        shift = std::max(c - _minLeftContractionDotBannerIndex, 0);
      }
      break;
    case DirectionType::None:
      shift = 0;
      break;
  }
  _prevMoveCount = shift;
  return -(std::max(_gridSpacingX * static_cast<float>(shift - 1), 0.0f) +
           _indicatorWidth * static_cast<float>(shift));
}

void Indicator_UI_Lobby_Event_Banner_Dot::MoveIndicatorRoot(DirectionType dir, int curBannerIndex,
                                                            bool immediately) {
  eng::LayoutRect* row = IndicatorRoot.Get();
  // Calculated before the null test because the call also updates the window state, which the dot
  // types need even without a row.
  const float x = CalculateIndicatorRootNextPosition(dir, curBannerIndex);
  if (!row) return;
  // A tween runs only when the row overflows and the target differs from the current place.
  if (!immediately && IndicatorViewCount < TotalBannerCount &&
      !eng::Mathf::Approximately(row->AnchoredPosition().x, x)) {
    eng::TweenManager::Kill(row, true);
    eng::UiTweens::AnchorPos(row, eng::Vector2(x, 0.0f), kDotTweenSeconds);
  } else {
    row->SetAnchoredPosition(eng::Vector2(x, 0.0f));
  }
}

void Indicator_UI_Lobby_Event_Banner_Dot::SetIndicator_DotType(int cur) {
  using T = Component_UI_Lobby_Event_Banner_Dot_Indicator::Indicator_DotType;
  const int left = _leftContractionDotBannerIndex;
  const int right = _rightContractionDotBannerIndex;
  for (int i = 0; i < static_cast<int>(_dotComponentList.size()); ++i) {
    auto* dot = _dotComponentList[static_cast<std::size_t>(i)].Get();
    if (!dot) continue;
    T type = T::DefaultDot;
    // Tested first, so the current dot is never shown contracted.
    if (i == cur) {
      type = T::Selected;
    } else if (i <= left) {
      // Dots shrink on a side only while more are hidden there. With index 3, left 2 and right 4,
      // dot 2 is medium and 0 and 1 small, while dot 4 is medium and the later ones small. When
      // all dots fit, right isn't below its maximum and none shrink.
      if (left < cur && left > _minLeftContractionDotBannerIndex)
        type = i == left ? T::MediumDot : T::SmallDot;
    } else if (i >= right && cur < right && right < _maxRightContractionDotBannerIndex) {
      type = i == right ? T::MediumDot : T::SmallDot;
    }
    dot->Set(type, false);
  }
}

void Indicator_UI_Lobby_Event_Banner_Dot::RemapReferences(const eng::ObjectRemap& remap) {
  Indicator_UI_Lobby_Event_Banner::RemapReferences(remap);
  remap.Remap(ViewportRect);
  remap.Remap(IndicatorRoot);
  remap.Remap(Grid);
  // The dots are not remapped; the next ResetIndicator builds the list anew.
  _dotComponentList.clear();
}

// --- line ---

void Indicator_UI_Lobby_Event_Banner_Line::Init() {
  MinVisibleBannerCount = 2;
  _baseLineIndicatorWidth = IndicatorLine ? IndicatorLine->Size().x : 0.0f;
  _maxLineIndicatorRootWidth =
      _baseLineIndicatorWidth * static_cast<float>(std::max(ResizeIndicatorEventCount - 1, 1));
}

void Indicator_UI_Lobby_Event_Banner_Line::ResetIndicator(int totalBannerCount) {
  TotalBannerCount = totalBannerCount;
  // Below the threshold the track grows and the line keeps its width; from there on the track
  // stays fixed and the line shrinks. With base 40 and threshold 6, 4 banners give a track of 160
  // and a line of 40, and 10 banners give 200 and 20.
  const bool fits = totalBannerCount < ResizeIndicatorEventCount;
  if (eng::LayoutRect* track = IndicatorTrack.Get()) {
    track->SetSizeWithCurrentAnchors(
        eng::LayoutRect::Axis::Horizontal,
        fits ? _baseLineIndicatorWidth * static_cast<float>(totalBannerCount)
             : _maxLineIndicatorRootWidth);
  }
  if (eng::LayoutRect* line = IndicatorLine.Get()) {
    eng::TweenManager::Kill(line);
    line->SetAnchoredPosition(eng::Vector2(0.0f, 0.0f));
    // The test for a count of zero or less keeps the division below from dividing by zero.
    const float width = fits || totalBannerCount <= 0
                            ? _baseLineIndicatorWidth
                            : _maxLineIndicatorRootWidth / static_cast<float>(totalBannerCount);
    line->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, width);
  }
}

void Indicator_UI_Lobby_Event_Banner_Line::SetIndicator(int curBannerIndex, int totalBannerCount) {
  (void)totalBannerCount;
  // A single banner leaves the line nowhere to go, and a count of zero must not reach the
  // division.
  if (TotalBannerCount < 2) return;
  eng::LayoutRect* line = IndicatorLine.Get();
  if (line) {
    const float trackWidth = IndicatorTrack ? IndicatorTrack->Size().x : 0.0f;
    // Index 9 of 10 on a track of 200 gives 180, which leaves 20 for the line's own width. The
    // casts come first, since an integer division would give 0 for every index below the count.
    const float x =
        static_cast<float>(curBannerIndex) / static_cast<float>(TotalBannerCount) * trackWidth;
    eng::TweenManager::Kill(line);
    eng::UiTweens::AnchorPos(line, eng::Vector2(x, line->AnchoredPosition().y), kLineTweenSeconds);
  }
  _prevBannerIndex = curBannerIndex;
}

void Indicator_UI_Lobby_Event_Banner_Line::RemapReferences(const eng::ObjectRemap& remap) {
  Indicator_UI_Lobby_Event_Banner::RemapReferences(remap);
  remap.Remap(IndicatorTrack);
  remap.Remap(IndicatorLine);
}

}  // namespace Corvel::UI
