// The faults every run's log is checked for: a picture line that shows a shipped text key as a
// label's text (a key handed to the label untranslated) is one, as a key no table holds is (the
// platform's "@key" and the dice translator's "$$$_KEY_$$$"); a text that only looks like a
// key, or a key's name or the marker outside the pictures, is none.
#include <gtest/gtest.h>

#include "e2e/testing/client_run_fixture.h"

namespace {

TEST(E2eFaultLinesTest, APictureShowingAShippedKeyIsAFaultAndOtherTextsAreNot) {
  ASSERT_GT(e2e::ShippedTextKeys().size(), 300u) << "the shipped keys are read";
  struct Case {
    const char* line;
    bool fault;
  };
  const Case cases[] = {
      {"|   [Title] \"ROLLMERE_WARNING_POPUP_TITLE\"", true},
      {"|   [Close] \"ZVM_CLOSE\" [Other] \"Close\"", true},
      {"| [Box] \"error_withdrawal_min_popup_text\"", true},
      {"|   [Title] \"Are you sure?\"", false},
      {"|   [Button_Continue_Resume] \"Continue\"", false},
      {"|   [Name] \"Not_A_Shipped_Key\"", false},
      {"[info] showing ROLLMERE_WARNING_POPUP_TITLE \"ZVM_CLOSE\"", false},
      {"|   [Title] \"@missing_key\"", true},
      {"|   [Header] \"$$$_ROLLMERE_FORFEIT_GAME_HEADER_$$$\"", true},
      {"|     [Label] \"Games Won: $$$_12345_$$$\"", true},
      {"[info] the marker is $$$_KEY_$$$", false},
      {"|   [Price] \"$$ 5\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(e2e::IsFaultLine(c.line), c.fault);
  }
}

}  // namespace
