// The row conditions of the tutorials: a named check over the row's condition values, asked
// when the row's turn comes. A name without a registered check is never met.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel::Data::ConditionCheck {

class IConditionCheck {
 public:
  virtual ~IConditionCheck() = default;
  // The class name the check is registered under (matched in any case).
  virtual std::string Name() const = 0;
  virtual bool MeetCondition(const std::vector<std::string>& values) = 0;
};

// Met when the quest sub-row named by value 0 (an active scene object) shows a sub-mission
// that is not finished and whose progress has reached its target.
class Recv_Sub_Quest_Can final : public IConditionCheck {
 public:
  std::string Name() const override { return "Recv_Sub_Quest_Can"; }
  bool MeetCondition(const std::vector<std::string>& values) override;
};

class Checker_Condition {
 public:
  static Checker_Condition& Instance();

  void Regist(std::shared_ptr<IConditionCheck> check);
  // True for an empty name; false for a name without a check.
  bool MeetCondition(std::string_view name, const std::vector<std::string>& values);

 private:
  Checker_Condition();
  std::map<std::string, std::shared_ptr<IConditionCheck>> _checks;
};

}  // namespace Corvel::Data::ConditionCheck
