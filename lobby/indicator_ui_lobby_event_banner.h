// The page indicator under the lobby's event banner strip: a row of dots that slides and
// shrinks its edge dots when there are more banners than fit its window, or one line that
// moves along a track. The strip makes one of the two, calls Init once, ResetIndicator after
// every rebuild and SetIndicator after every page change.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class GridLayoutGroup;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {

class Indicator_UI_Lobby_Event_Banner : public eng::Cloneable<Indicator_UI_Lobby_Event_Banner> {
 public:
  enum class IndicatorType : int32_t { None = 0, Line = 1, Dot = 2 };

  // The strip shows the indicator only with at least this many banners.
  int MinVisibleBannerCount = 0;
  int TotalBannerCount = 0;

  virtual int BannerIndex() const { return _bannerIndex; }
  virtual void Init() {}
  virtual void ResetIndicator(int totalBannerCount) { TotalBannerCount = totalBannerCount; }
  virtual void SetIndicator(int curBannerIndex, int totalBannerCount) {
    (void)curBannerIndex;
    (void)totalBannerCount;
  }

 private:
  int _bannerIndex = 0;
};

// One dot of the row: the selected picture or the normal one, at one of three sizes.
class Component_UI_Lobby_Event_Banner_Dot_Indicator
    : public eng::Cloneable<Component_UI_Lobby_Event_Banner_Dot_Indicator> {
 public:
  enum class Indicator_DotType : int32_t {
    None = 0,
    Selected = 1,
    DefaultDot = 2,
    MediumDot = 3,
    SmallDot = 4
  };

  eng::ObjPtr<eng::SceneObject> Selected;
  eng::ObjPtr<eng::SceneObject> Normal;
  float DefaultDotScale = 1.0f;
  float MediumDotScale = 0.75f;
  float SmallDotScale = 0.5f;

  // Shows the type's picture at its scale, at once or over 0.2 s.
  void Set(Indicator_DotType type, bool immediately);
  Indicator_DotType Type() const { return _type; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Indicator_DotType _type = Indicator_DotType::None;
};

class Indicator_UI_Lobby_Event_Banner_Dot
    : public eng::Cloneable<Indicator_UI_Lobby_Event_Banner_Dot, Indicator_UI_Lobby_Event_Banner> {
 public:
  enum class DirectionType : int32_t { None = 0, Right = 1, Left = 2 };

  eng::ObjPtr<eng::LayoutRect> ViewportRect;
  // The row, laid out by Grid (its cell width and horizontal spacing place the dots).
  eng::ObjPtr<eng::LayoutRect> IndicatorRoot;
  eng::ObjPtr<eng::GridLayoutGroup> Grid;
  std::string DotComponentPrefab;
  int IndicatorViewCount = 10;
  int ContractionDotCount = 2;

  int BannerIndex() const override { return _prevBannerIndex; }
  void Init() override;
  void ResetIndicator(int totalBannerCount) override;
  void SetIndicator(int curBannerIndex, int totalBannerCount) override;

  const std::vector<eng::ObjPtr<Component_UI_Lobby_Event_Banner_Dot_Indicator>>& Dots() const {
    return _dotComponentList;
  }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ClearDots();
  void MoveIndicatorRoot(DirectionType dir, int curBannerIndex, bool immediately);
  float CalculateIndicatorRootNextPosition(DirectionType dir, int curBannerIndex);
  void SetIndicator_DotType(int curBannerIndex);
  DirectionType GetDirectionType(int curBannerIndex) const;

  int _prevMoveCount = 0;
  int _prevBannerIndex = 0;
  int _leftContractionDotBannerIndex = 0;
  int _rightContractionDotBannerIndex = 0;
  int _diffContractionDotBannerCount = 0;
  int _minLeftContractionDotBannerIndex = 0;
  int _minRightContractionDotBannerIndex = 0;
  int _maxRightContractionDotBannerIndex = 0;
  float _gridSpacingX = 0.0f;
  float _indicatorWidth = 0.0f;
  float _indicatorRootWidth = 0.0f;
  std::vector<eng::ObjPtr<Component_UI_Lobby_Event_Banner_Dot_Indicator>> _dotComponentList;
};

class Indicator_UI_Lobby_Event_Banner_Line
    : public eng::Cloneable<Indicator_UI_Lobby_Event_Banner_Line, Indicator_UI_Lobby_Event_Banner> {
 public:
  int ResizeIndicatorEventCount = 11;
  eng::ObjPtr<eng::LayoutRect> IndicatorTrack;
  eng::ObjPtr<eng::LayoutRect> IndicatorLine;

  int BannerIndex() const override { return _prevBannerIndex; }
  void Init() override;
  void ResetIndicator(int totalBannerCount) override;
  void SetIndicator(int curBannerIndex, int totalBannerCount) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int _prevBannerIndex = 0;
  float _baseLineIndicatorWidth = 0.0f;
  float _maxLineIndicatorRootWidth = 0.0f;
};

}  // namespace Corvel::UI
