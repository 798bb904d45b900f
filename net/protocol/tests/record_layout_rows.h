// The records of the protocol with the array length of their layout, for the layout test: one
// row a record, each measuring what the record describes. The rows are built in two units.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/describe.h"

namespace record_layout_rows {

struct Layout {
  std::string described_name;
  int described_length = 0;
};

struct LayoutRow {
  const char* name;
  int length;
  std::function<Layout()> measure;
};

template <class T>
inline LayoutRow Row(const char* name, int length) {
  return {name, length, [] {
            Layout layout;
            layout.described_name = std::string(rt::RecordInfo<T>().name);
            int highest = -1;
            rt::ForEachMember<T>(rt::MemberOrder::BaseFirst, [&](const auto& m) {
              if (!m.IsIgnored() && m.Key().IsNumber())
                highest = std::max(highest, m.Key().Number());
            });
            layout.described_length = highest + 1;
            return layout;
          }};
}

// The rows of the records, in the order of their headers, in two parts.
std::vector<LayoutRow> FirstRows();
std::vector<LayoutRow> SecondRows();

}  // namespace record_layout_rows
