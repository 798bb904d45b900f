// Stacks its children by height: once it has at least two children after being enabled, it
// gives them, every other frame, sibling indices from the highest to the lowest, so lower
// children draw over higher ones.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"

class Index_UI_Sort_Sibling : public eng::Cloneable<Index_UI_Sort_Sibling, eng::Behaviour> {
 public:
  enum class UISortType : int32_t { Null = 0, Y = 1 };
  static constexpr int SortRequireTransformCount = 2;

  Index_UI_Sort_Sibling() = default;
  Index_UI_Sort_Sibling(const Index_UI_Sort_Sibling& other)
      : eng::Cloneable<Index_UI_Sort_Sibling, eng::Behaviour>(other),
        uISortType(other.uISortType) {}

  UISortType uISortType = UISortType::Null;
  bool isReady = false;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  eng::task::Task<void> CollectChildren();

  std::vector<eng::ObjPtr<eng::Transform>> childComponents;
  eng::task::Routine _routine;
};
