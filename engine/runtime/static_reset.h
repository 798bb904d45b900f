// Every mutable static of the project (singleton instances, registries, static events)
// registers a reset callback here, so the test fixture can return the process to its
// start-up state between tests.
#pragma once

#include <functional>

namespace rt {

class StaticReset {
 public:
  // Registers fn; returns a token so it can be used to initialise a static:
  //   static const bool registered = rt::StaticReset::Register([] { instance = nullptr; });
  static bool Register(std::function<void()> fn);
  // Runs every registered callback, newest first.
  static void ResetAll();
};

}  // namespace rt
