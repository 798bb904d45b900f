// The per-account plain records kept as text: the rate-us record and the group fold entry.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/data_group_fold.h"
#include "data/client/rate_us_data.h"

namespace Corvel::Data {
namespace {

using Events::RateUsData;
using Tournaments::Data_Group_Fold;

// Checks two small records that are read from comma-separated text and printed back with ToString.
// RateUsData::Parse yields a usable record for unreadable text too, namely all zeros, and hands
// that replacement text to a callback so the caller can store it. Data_Group_Fold instead reports
// failure, and takes a default when just its fold part is missing or unreadable.
TEST(RateUsDataTest, TextFormAndUnreadableText) {
  struct Case {
    const char* text;
    const char* reads;  // ToString of the parsed record
    bool writtenBack;
  };
  const std::vector<Case> cases = {
      {"638000000000000000,0,638000000100000000,1,0", "638000000000000000,0,638000000100000000,1,0",
       false},
      {"1,2,3,4,5,extra", "1,2,3,4,5", false},
      {"1,2", "0,0,0,0,0", true},
      {"", "0,0,0,0,0", true},
      {"1,2,3,4,x", "0,0,0,0,0", true},
      {"-1,2,3,4,5", "0,0,0,0,0", true},                   // ticks before the first date
      {"1,2,3,4,3000000000", "0,0,0,0,0", true},           // count beyond 32 bits
      {"9999999999999999999,2,3,4,5", "0,0,0,0,0", true},  // ticks beyond 64 bits
      {" 1,2,3,4,5", "0,0,0,0,0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Collects what the callback receives: one text of zeros for unreadable input, nothing for
    // readable input. A surplus sixth part is dropped on reading but causes no write.
    std::vector<std::string> written;
    const RateUsData data =
        RateUsData::Parse(c.text, [&](const std::string& t) { written.push_back(t); });
    EXPECT_EQ(data.ToString(), c.reads);
    EXPECT_EQ(written,
              c.writtenBack ? std::vector<std::string>{"0,0,0,0,0"} : std::vector<std::string>{});
  }
  // The two texts differ in the second field alone: 0 leaves the record available, 1 does not.
  EXPECT_TRUE(RateUsData::Parse("5,0,3,1,0").IsAvailable());
  EXPECT_FALSE(RateUsData::Parse("5,1,3,1,0").IsAvailable());
}

TEST(DataGroupFoldTest, ParsesNumbersOrNamesAndWritesNumbers) {
  struct Case {
    const char* text;
    bool defaultFold;
    const char* reads;  // "" when it does not parse
  };
  const std::vector<Case> cases = {
      {"0,5,True", false, "0,5,True"},
      {"Gem,Rumble,False", true, "1,5,False"},
      {"1,2", true, "1,2,True"},
      {"1,2,maybe", false, "1,2,False"},
      {"1,2,true", false, "1,2,True"},
      {"1,x,True", false, ""},
      {"Silver,2,True", false, ""},
      {"3", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The default fills in for the third part only: "1,2" with true reads as "1,2,True", and
    // "1,2,maybe" with false as "1,2,False". A bad first or second part gives no record.
    const auto parsed = Data_Group_Fold::Pasrse(c.text, c.defaultFold);
    EXPECT_EQ(parsed ? parsed->ToString() : std::string(), c.reads);
  }
  auto entry = Data_Group_Fold::Create(LeagueType::Cash, LeagueGroup::Event, false);
  entry.SetFold(true);
  EXPECT_EQ(entry.ToString(), "0,7,True");
  EXPECT_EQ(Data_Group_Fold::Create(LeagueType::Gem, LeagueGroup::Versus, true).ToString(),
            "1,4,True");
  Data_Group_Fold out = entry;
  EXPECT_FALSE(Data_Group_Fold::TryParse("", true, out));
  // The text has no fold part, so the default true is taken and the result equals the created
  // entry below.
  EXPECT_TRUE(Data_Group_Fold::TryParse("Gem,Versus", true, out));
  EXPECT_EQ(out, Data_Group_Fold::Create(LeagueType::Gem, LeagueGroup::Versus, true));
}

}  // namespace
}  // namespace Corvel::Data
