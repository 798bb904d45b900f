// A deposit of real money from a phone the location check refuses, on two of the shop's roads
// against the stand-in's lobby tour: the payment page a web-payment build opens from the shop
// tab, and the payment popup's PayPal button. Each road is refused before anything is prepared
// with the game server, by the box the location check answers: GEO_NOT_CERTIFICATED for a phone
// without a location, GEO_ILEGAL for one at a place the shipped tables do not allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"
#include "net/protocol/error_code.h"

namespace deposit_location_e2e_test {

namespace fs = std::filesystem;
using e2e::ReadText;

struct Road {
  const char* name;
  // The flags of the build and the taps after the shop's $10 deposit button.
  std::vector<std::string> flags;
  std::vector<std::string> taps;
};

struct Place {
  const char* name;
  // The device profile's "location" section; "" for a phone without a location service.
  const char* location;
  Corvel::Shared::ErrorCode told;
};

struct Deposit {
  Road road;
  Place place;
};

void PrintTo(const Deposit& deposit, std::ostream* out) {
  *out << deposit.road.name << " / " << deposit.place.name;
}

class DepositLocationE2eTest : public e2e::ClientRunTest,
                               public ::testing::WithParamInterface<Deposit> {
 protected:
  // The shipped portrait phone with its location section replaced (or dropped).
  fs::path Device(const std::string& location) const {
    std::string profile = ReadText(Content() / "devices" / "phone_portrait.json");
    const std::size_t start = profile.find(",\n  \"location\": {");
    const std::size_t end = profile.find('}', start);
    EXPECT_NE(start, std::string::npos) << "the shipped phone has a location section";
    if (start == std::string::npos || end == std::string::npos) return {};
    profile.replace(start, end + 1 - start,
                    location.empty() ? std::string() : ",\n  \"location\": " + location);
    const fs::path path = folder_.Path() / "phone.json";
    std::ofstream(path) << profile;
    return path;
  }
};

TEST_P(DepositLocationE2eTest, TheDepositIsRefusedByTheLocationsBoxAndNothingIsPrepared) {
  const Deposit& deposit = GetParam();
  StartStandin({"--scenario", "lobby-tour"});
  // The lobby's entry popups are closed first, as a player does.
  std::vector<std::string> args = {"--show", "--settle"};
  args.insert(args.end(), deposit.road.flags.begin(), deposit.road.flags.end());
  for (const char* tap :
       {"Button_Notice_Close", "Button_PrizesRanking_Close", "Button_Cash_Mine_Close",
        "Button_Event_Close", "Button_Close", "Btn_Shop", "Product_UI_Shop_102/Button_Deposit"})
    args.insert(args.end(), {"--tap", tap});
  for (const std::string& tap : deposit.road.taps) args.insert(args.end(), {"--tap", tap});
  const e2e::ClientRun run = RunClient(args, "", Device(deposit.place.location));
  ASSERT_EQ(run.code, 0) << run.LastLine();
  EXPECT_NE(run.log.find("client: tap " + args.back() + "\n"), std::string::npos)
      << "the road's last tap was made";

  // The location check was asked for the purchase and its box tells the refusal.
  EXPECT_NE(run.log.find("[Manager_Location] PURCHASE "), std::string::npos);
  const std::vector<std::string> picture = EndPicture(run.log);
  std::string shown;
  for (const std::string& line : picture) shown += line + "\n";
  const std::size_t box = shown.find("window Box_UI_MessageOk2(Clone)\n");
  ASSERT_NE(box, std::string::npos) << shown;
  // The refusal's code is told by its own text, not by its number.
  const std::string code = ShippedText(std::string(rt::ToString(deposit.place.told)));
  ASSERT_FALSE(code.empty()) << "no text ships for " << rt::ToString(deposit.place.told);
  EXPECT_NE(shown.find("\"" + code + "\"", box), std::string::npos) << code << " in " << shown;
  const std::string number = "(" + std::to_string(static_cast<int>(deposit.place.told)) + ")";
  EXPECT_EQ(shown.find(number, box), std::string::npos) << shown;
  EXPECT_EQ(shown.find("View_UI_Common_Web"), std::string::npos) << "no payment page: " << shown;

  // Nothing of a purchase reached the game server.
  for (const std::string& call : Calls()) {
    const std::string method = Method(call);
    for (const char* purchase :
         {"/ICashService/Ready_Paypal_Purchase", "/ICashService/PayPalPurchase",
          "/ICashService/PaymentPurchase", "/ICashService/CardPurchase"})
      EXPECT_NE(method, purchase) << call;
  }
}

const Road kWebPage{
    "the web-payment build's page", {"--web-pay", "https://pay.example.test/start"}, {}};
const Road kPopup{
    "the payment popup's PayPal", {"--payment", "PayPal=pay"}, {"Toggle_Terms", "Button_PayPal"}};
const Place kNoLocation{"a phone without a location", "",
                        Corvel::Shared::ErrorCode::GEO_NOT_CERTIFICATED};
const Place kRefusedPlace{"a phone in a place the tables refuse",
                          R"({"status": "Located", "latitude": 48.8566, "longitude": 2.3522,
    "countryCode": "FR", "countryName": "France", "subdivisionName": "Paris",
    "subdivisionCode": "FR-75"})",
                          Corvel::Shared::ErrorCode::GEO_ILEGAL};

INSTANTIATE_TEST_SUITE_P(Roads, DepositLocationE2eTest,
                         ::testing::Values(Deposit{kWebPage, kNoLocation},
                                           Deposit{kWebPage, kRefusedPlace},
                                           Deposit{kPopup, kNoLocation},
                                           Deposit{kPopup, kRefusedPlace}));

}  // namespace deposit_location_e2e_test
