/*
 * Answers whether the test switch is on, from a constant in live builds and otherwise from a
 * source or a stored value.
 */
#include "games/rules/rozed/rozed_settings.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace Corvel::GameLogic::Rozed {

#ifdef CORVEL_LIVE_ENVIRONMENT
bool RozedRulesSettings::IsTest() {
  return false;
}
#else
namespace {
bool testSwitch = false;

std::function<bool()>& TestSource() {
  static std::function<bool()> source;
  // Registered once, on first use. The reset drops the source but leaves testSwitch at its last
  // value.
  static const bool registered = rt::StaticReset::Register([] { TestSource() = nullptr; });
  (void)registered;
  return source;
}
}  // namespace

bool RozedRulesSettings::IsTest() {
  const std::function<bool()>& source = TestSource();
  return source ? source() : testSwitch;
}
void RozedRulesSettings::SetIsTest(bool value) {
  testSwitch = value;
}
void RozedRulesSettings::SetIsTestSource(std::function<bool()> source) {
  TestSource() = std::move(source);
}
#endif

}  // namespace Corvel::GameLogic::Rozed
