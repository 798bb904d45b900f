// The item base of the scroll grid's headers and cells: the grid hands each new item its data
// (the attribute of its row or column and, for cells and column headers, the field's value)
// through Init; Release is the owner's hook for taking an item down. Both do nothing here;
// the items of each table derive from it and show what they are given.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/runtime/box.h"

class Base_Scroll_Grid_Item : public eng::Cloneable<Base_Scroll_Grid_Item> {
 public:
  virtual void Init(const std::vector<rt::Box>& value) { (void)value; }
  virtual void Release() {}
};
