// One avatar a player may choose: its id and picture.
#pragma once

#include <cstdint>
#include <string>

namespace ZVM::Shell {

struct Definition_ZVM_Avatar {
  int32_t uniqueId = 0;
  // The picture's asset path; empty: no picture.
  std::string avatar;
};

}  // namespace ZVM::Shell
