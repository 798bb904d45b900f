// The country and state lists as a member meets them: the account settings' personal
// information, whose country widget opens the country list and whose state button opens the
// states of the country chosen there; the rows tapped are what the form shows and what its save
// sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/sign_up_steps.h"

namespace {

using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::ExpectNoRawKeys;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;
using e2e::WindowSection;

constexpr const char* kPassword = "Maple#Heron31";

class LocationListsE2eTest : public e2e::ClientRunTest {
 protected:
  // The lines of a window's section that name a row of the prefix, in order, without their
  // indentation.
  static std::vector<std::string> Rows(const std::string& section, const std::string& prefix) {
    std::vector<std::string> rows;
    for (const std::string& line : Lines(section)) {
      const std::size_t at = line.find("[" + prefix);
      if (at != std::string::npos) rows.push_back(line.substr(at));
    }
    return rows;
  }
};

// The country list holds the shipped countries in the order of their names, each with its
// dialling code; the state list the chosen country's states. United States and California
// chosen, the form shows them and its save sends the state's name and the country's code.
TEST_F(LocationListsE2eTest, ThePersonalInformationsListsChooseTheCountryAndStateItSends) {
  StartStandin({"--scenario", "account"});
  const ClientRun run = RunClient(
      [] {
        std::vector<std::string> extra{"--show"};
        for (const std::string& step : e2e::EmailSignUpSteps(
                 kPassword, {"--tap", "Button_Menu_Account_Setting", "--tap",
                             "Button_Account_Personal_Info", "--tap", "Button_Personal_Country",
                             "--tap", "Cell_UI_Country_US", "--tap", "Button_Personal_State",
                             "--tap", "Cell_UI_State_CA", "--tap", "Button_Personal_Confirm"}))
          extra.push_back(step);
        extra.push_back("--settle");
        return extra;
      }(),
      "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const std::string countries = WindowSection(
      PictureAfter(run.log, "after tap Button_Personal_Country"), "Select_UI_Common_Country");
  ExpectNoRawKeys(countries);
  EXPECT_NE(countries.find("\"Select Country\""), std::string::npos) << countries;
  EXPECT_EQ(
      Rows(countries, "Cell_UI_Country_"),
      (std::vector<std::string>{
          "[Cell_UI_Country_AU] \"Australia\" \"+61\"", "[Cell_UI_Country_AT] \"Austria\" \"+43\"",
          "[Cell_UI_Country_CA] \"Canada\" \"+1\"", "[Cell_UI_Country_FR] \"France\" \"+33\"",
          "[Cell_UI_Country_DE] \"Germany\" \"+49\"",
          "[Cell_UI_Country_KR] \"South Korea\" \"+82\"",
          "[Cell_UI_Country_GB] \"United Kingdom\" \"+44\"",
          "[Cell_UI_Country_US] \"United States\" \"+1\""}))
      << countries;
  const std::string states = WindowSection(PictureAfter(run.log, "after tap Button_Personal_State"),
                                           "Select_UI_Common_State");
  ExpectNoRawKeys(states);
  EXPECT_EQ(Rows(states, "Cell_UI_State_"),
            (std::vector<std::string>{
                "[Cell_UI_State_CA] \"California\"", "[Cell_UI_State_FL] \"Florida\"",
                "[Cell_UI_State_IL] \"Illinois\"", "[Cell_UI_State_NY] \"New York\"",
                "[Cell_UI_State_TX] \"Texas\"", "[Cell_UI_State_WA] \"Washington\""}))
      << states;
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "Select_UI_Common_Country"), "") << "the lists closed";
  EXPECT_EQ(WindowSection(end, "Select_UI_Common_State"), "");
  const std::string form = WindowSection(end, "Info_UI_Common_Personal");
  EXPECT_NE(LineOf(end, "[Button_Personal_Country] \"United States\" \"+1\""), "") << form;
  EXPECT_NE(LineOf(end, "[Input_Personal_State off] \"California\""), "") << form;
  const std::vector<std::string> sent = ArgsOf("/IAccountService/SetMemberInfo");
  ASSERT_EQ(sent.size(), 1u) << Joined(Calls());
  EXPECT_EQ(
      sent[0].rfind("[\"Ada\", \"Player\", \"\", \"\", \"\", \"California\", \"\", \"US\",", 0), 0u)
      << sent[0];
}

}  // namespace
