// The place tables: allowed contents per location, the SMS country list and its order, and
// the states of a country.
#include "data/tables/location_tables.h"
#include "foundation/util/foundation_ports.h"
#include "table_fixture.h"

namespace Corvel::Data {
namespace {

using table_fixture::TableTest;
using T = AllowLocationContentsType;

class LocationTablesTest : public TableTest {};

// The names are chosen so that Korea sorts before Zealand-Austria although the code KR sorts after
// AT, which lets a test tell name order from code order. Other keys come back with "@" in front,
// and that marker sorts ahead of the letters.
class FixedStrings final : public Corvel::Util::ILocalizedStrings {
 public:
  std::string GetString(std::string_view key) override {
    if (key == "location_country_kr") return "Korea";
    if (key == "location_country_at") return "Zealand-Austria";
    if (key == "location_country_us") return "America";
    return "@" + std::string(key);
  }
  // A fixed culture keeps the expected order independent of the machine's own locale.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// The order of the input is kept, so comparing the result checks sorting as well as membership.
// The entries must not be null.
std::vector<std::string> Codes(const std::vector<std::shared_ptr<Data_Country>>& countries) {
  std::vector<std::string> codes;
  for (const auto& country : countries) codes.push_back(country->Code);
  return codes;
}

TEST_F(LocationTablesTest, ContentsParseIntoTheAllowedSet) {
  WriteTable("Data_Allow_Location_.json", R"([
    {"LocationCode":"A","Contents":"Cash,SpinGo"}, {"LocationCode":"B","Contents":"SpinGo"},
    {"LocationCode":"C","Contents":"Cash"}, {"LocationCode":"D","Contents":"cash,GemSpinGo"},
    {"LocationCode":"E","Contents":" Cash , CashSpinGo ,"}, {"LocationCode":"F"},
    {"LocationCode":"G","Contents":"CashSpinGo"}
  ])");
  Container_Allow_Location_Data locations;
  locations.Load();
  struct Case {
    std::string code;
    T set;
  };
  // CashSpinGo counts only beside Cash: "SpinGo" gives B just GemSpinGo, while A, which also has
  // Cash, gets both kinds, and G ends up with None. Names match by exact case, so the "cash" of D
  // is dropped. Spaces around a name and the empty piece after the last comma in E do no harm.
  const std::vector<Case> cases = {
      {"A", T::Cash | T::GemSpinGo | T::CashSpinGo},
      {"B", T::GemSpinGo},
      {"C", T::Cash},
      {"D", T::GemSpinGo},
      {"E", T::Cash | T::CashSpinGo},
      {"F", T::None},
      {"G", T::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(locations.GetData(c.code));
    EXPECT_EQ(locations.GetData(c.code)->ContentsType(), c.set);
    // Asking for None succeeds for a known location even when its own set is None, as with F.
    EXPECT_TRUE(locations.IsAllowed(c.code, T::None));
    EXPECT_TRUE(locations.IsAllowed(c.code, c.set));
    EXPECT_TRUE(locations.IsAllowed(c.code));
  }
  EXPECT_FALSE(locations.IsAllowed("B", T::Cash));
  // A combined request needs all of its parts. B has GemSpinGo but lacks CashSpinGo and is
  // refused, while A has both and passes.
  EXPECT_FALSE(locations.IsAllowed("B", T::SpinGo));
  EXPECT_TRUE(locations.IsAllowed("A", T::SpinGo));
  // A code without a row is refused even for None, unlike a known location with an empty set. "a"
  // shows that codes are compared by exact case.
  for (T set : {T::None, T::Cash, T::GemSpinGo, T::CashSpinGo, T::SpinGo}) {
    SCOPED_TRACE(rt::ToString(set));
    EXPECT_FALSE(locations.IsAllowed("ZZ", set));
    EXPECT_FALSE(locations.IsAllowed("a", set));
  }
  EXPECT_FALSE(locations.IsAllowed("ZZ"));
}

TEST_F(LocationTablesTest, TheSmsListPutsHigherRanksFirstThenLocalizedNames) {
  WriteTable("Data_Country.json", R"([
    {"Code":"DE","Dial":"49","SMSOrder":3}, {"Code":"AT","Dial":"43","SMSOrder":5},
    {"Code":"KR","Dial":"82","SMSOrder":5}, {"Code":"US","Dial":"1"}, {"Code":"FR","Dial":"33","HasState":true}
  ])");
  Container_Country_Data countries;
  countries.Load();
  // Without the localisation service the codes are compared.
  EXPECT_EQ(Codes(countries.GetSMSList(true)), (std::vector<std::string>{"AT", "KR", "DE"}));
  // This has to follow the first check, which needs the service to be absent. With it, the tie at
  // rank 5 between AT and KR is settled by name and turns round. DE stays last because its rank 3
  // is lower, whatever its name.
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<FixedStrings>());
  EXPECT_EQ(Codes(countries.GetSMSList(true)), (std::vector<std::string>{"KR", "AT", "DE"}));
  // Unsorted, the ranked countries keep the order of the table file.
  EXPECT_EQ(Codes(countries.GetSMSList(false)), (std::vector<std::string>{"DE", "AT", "KR"}));
  // The default is the head of the sorted list, so it depends on the localized names too.
  EXPECT_EQ(countries.GetDefaultSMSData_Country()->Code, "KR");

  struct Case {
    std::string label;
    std::vector<std::string> additional;
    std::vector<std::string> codes;
  };
  // Additional codes go behind the ranked countries in the order given. US and FR have no rank and
  // get in only by being named here.
  const std::vector<Case> cases = {
      {"a country without rank enters when named", {"US"}, {"DE", "AT", "KR", "US"}},
      {"one already listed is not added twice", {"KR", "KR"}, {"DE", "AT", "KR"}},
      {"an unknown code is skipped", {"XX", "FR"}, {"DE", "AT", "KR", "FR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Codes(countries.GetSMSList(false, &c.additional)), c.codes);
  }
  // The full list takes in US and FR, which have no rank.
  EXPECT_EQ(Codes(countries.GetAll(false)),
            (std::vector<std::string>{"DE", "AT", "KR", "US", "FR"}));
  // By localized name: America, Korea, Zealand-Austria, then the "@" markers of DE and FR.
  EXPECT_EQ(Codes(countries.GetAll(true)),
            (std::vector<std::string>{"DE", "FR", "US", "KR", "AT"}));
  const auto us = countries.GetData("US");
  EXPECT_FALSE(us->CanUseSMS());
  // A row without SMSOrder keeps -1, and that goes together with CanUseSMS being false.
  EXPECT_EQ(us->SMSOrder, -1);
  EXPECT_EQ(us->LocalizeKey(), "location_country_us");
  EXPECT_TRUE(countries.GetData("FR")->HasState);
}

TEST_F(LocationTablesTest, AStatelessCountryGivesAnEmptyStateList) {
  // "CA" is both the code of a US state and a country code, so a lookup that matched the wrong
  // field would show up.
  WriteTable("StateData.json", R"([
    {"Code":"NY","CountryCode":"US"}, {"Code":"ON","CountryCode":"CA"}, {"Code":"CA","CountryCode":"US"}
  ])");
  Container_State_Data states;
  states.Load();
  struct Case {
    std::string country;
    std::vector<std::string> states;
  };
  // The country code must match by exact case, so "us" finds nothing. A country without states
  // gives an empty list that can be walked without a null check.
  for (const Case& c :
       std::vector<Case>{{"US", {"NY", "CA"}}, {"CA", {"ON"}}, {"us", {}}, {"KR", {}}}) {
    SCOPED_TRACE(c.country);
    std::vector<std::string> codes;
    for (const auto& state : states.GetCountryStateList(c.country)) codes.push_back(state->Code);
    EXPECT_EQ(codes, c.states);
  }
  EXPECT_EQ(states.GetData("NY")->LocalizeKey(), "location_state_ny");
}

}  // namespace
}  // namespace Corvel::Data
