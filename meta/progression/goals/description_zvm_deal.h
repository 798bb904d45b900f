// What a goal asks of a deal: a goal's stats each may name one, and the goal merges them into
// the one description its deal must meet.
#pragma once

#include <memory>

namespace ZVM::Shell {

class Description_ZVM_Deal {
 public:
  virtual ~Description_ZVM_Deal() = default;
  virtual std::shared_ptr<Description_ZVM_Deal> MergedWith(
      const Description_ZVM_Deal& argOtherDescription) const = 0;
};

}  // namespace ZVM::Shell
