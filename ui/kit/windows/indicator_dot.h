// Page-indicator dots: Init makes one copy of the dot template per page under Root, Select
// marks the dot of the current page (an index out of range marks none).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

// One dot: its normal and its selected look.
class Unit_Dot_Indicator : public eng::Cloneable<Unit_Dot_Indicator, eng::Behaviour> {
 public:
  eng::ObjPtr<eng::SceneObject> Normal;
  eng::ObjPtr<eng::SceneObject> Select;

  void Set(bool selected);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Indicator_Dot : public eng::Cloneable<Indicator_Dot, eng::Behaviour> {
 public:
  eng::ObjPtr<Unit_Dot_Indicator> Proto;
  eng::ObjPtr<eng::Transform> Root;

  // Nothing when there are count dots already; else the dots are made again.
  void Init(int count);
  void Select(int index);
  const std::vector<eng::ObjPtr<Unit_Dot_Indicator>>& Dots() const { return _dotIndicatorUnits; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<eng::ObjPtr<Unit_Dot_Indicator>> _dotIndicatorUnits;
};
