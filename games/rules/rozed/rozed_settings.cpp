#include "games/rules/rozed/rozed_settings.h"

namespace Corvel::GameLogic::Rozed {

#ifdef CORVEL_LIVE_ENVIRONMENT
bool RozedRulesSettings::IsTest() {
  return false;
}
#else
namespace {
bool testSwitch = false;
}  // namespace

bool RozedRulesSettings::IsTest() {
  return testSwitch;
}
void RozedRulesSettings::SetIsTest(bool value) {
  testSwitch = value;
}
#endif

}  // namespace Corvel::GameLogic::Rozed
