// The condition texts some server records carry ("[vip_over:GOLD][vip_under:DIAMOND]"): read
// as key and value pairs, each tested by the checker registered for its key; the key of the
// first pair that fails is reported. The checkers here compare the user's VIP tier.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Client::Condition {

class IChecker_Condition {
 public:
  virtual ~IChecker_Condition() = default;
  // The checker's type name; it is registered under it in small letters.
  virtual std::string_view TypeName() const = 0;
  virtual bool CheckCondition(const std::string& value) = 0;
};

// The signed-in user's tier against the tier the value names (capitals, or its number).
class Base_Vip_Condition : public IChecker_Condition {
 public:
  Shared::VIP_TIER UserTier() const;
  bool CheckCondition(const std::string& value) override;

 protected:
  virtual bool Passes(Shared::VIP_TIER user, Shared::VIP_TIER named) const = 0;
};

// The user's tier is at least the named one.
class VIP_OVER : public Base_Vip_Condition {
 public:
  std::string_view TypeName() const override { return "VIP_OVER"; }

 protected:
  bool Passes(Shared::VIP_TIER user, Shared::VIP_TIER named) const override;
};

// The user's tier is the named one.
class VIP : public Base_Vip_Condition {
 public:
  std::string_view TypeName() const override { return "VIP"; }

 protected:
  bool Passes(Shared::VIP_TIER user, Shared::VIP_TIER named) const override;
};

// The user's tier is at most the named one.
class VIP_UNDER : public Base_Vip_Condition {
 public:
  std::string_view TypeName() const override { return "VIP_UNDER"; }

 protected:
  bool Passes(Shared::VIP_TIER user, Shared::VIP_TIER named) const override;
};

class Checker_Client_Condition : public ::Util::Runtime::Singleton<Checker_Client_Condition> {
 public:
  // Whether a checker exists for the pair's key, and the key.
  struct Report {
    bool Proceed = false;
    std::string CheckType;
  };

  // Adds the checker under its type name in small letters; false when that name is taken.
  bool Regist(std::shared_ptr<IChecker_Condition> checker);

  // The pairs of the text in order: pieces between brackets, each split at its first ':';
  // pieces without one, or starting with it, are skipped. Keys and values stay as written.
  static std::vector<Shared::Conditions> ConditionParser(std::string_view text);

  // True when every pair passes (faildType ""); otherwise false with the key of the first
  // pair that failed. A key without a checker fails.
  bool CheckConsitions(std::string_view text, std::string& faildType);

  Report TryCheck(const Shared::Conditions& pair, bool& success);

 private:
  friend class ::Util::Runtime::Singleton<Checker_Client_Condition>;
  Checker_Client_Condition();

  // Keys compare exactly, case counting.
  std::map<std::string, std::shared_ptr<IChecker_Condition>> _checkers;
};

}  // namespace Corvel::Client::Condition
