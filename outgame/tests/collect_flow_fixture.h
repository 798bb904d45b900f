// The out-game flows' set-up with the kit's collect popup on the window stack (its template
// shared with the kit's collect tests), for flows whose rewards fly to counters on screen.
#pragma once

#include <functional>
#include <string>

#include "outgame/tests/outgame_flow_fixture.h"
#include "ui/kit/tests/currency_collect_fixture.h"

namespace collect_flow_fixture {

class CollectFlowTest : public outgame_flow_fixture::OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Template("g-collect", "Collect_UI_Currency", currency_collect_fixture::CollectPopupTemplate);
    Start(R"({"m_Currency": {"Collect_UI_Currency": "g-collect"}})");
  }
  // A counter of the kind on the base canvas, set up by `fill` before it is switched on.
  template <class T>
  static T* OnScreen(Corvel::UIKit::CurrencyEffectType type, const std::string& name,
                     const std::function<void(T&)>& fill) {
    return currency_collect_fixture::PlaceCounter<T>(type, name, true, fill);
  }
};

}  // namespace collect_flow_fixture
