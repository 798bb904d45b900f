// Liveness of the owner that registered a callback: the callback runs only while its owner
// lives, and the owner is never kept alive by it.
#pragma once

#include <memory>

#include "engine/runtime/life_token.h"

namespace Corvel::GameLogic {

class IVerifier {
 public:
  virtual ~IVerifier() = default;
  virtual bool IsValid() const = 0;
};

// Watches a shared owner or an owner's rt::LifeToken; an empty owner is never valid.
class Verifier : public IVerifier {
 public:
  explicit Verifier(std::weak_ptr<const void> owner) : _verifiyObj(std::move(owner)) {}
  explicit Verifier(const rt::LifeToken& owner) : _verifiyObj(owner.Watch()) {}

  bool IsValid() const override { return !_verifiyObj.expired(); }

 private:
  std::weak_ptr<const void> _verifiyObj;
};

}  // namespace Corvel::GameLogic
