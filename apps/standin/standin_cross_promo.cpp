#include "apps/standin/standin_cross_promo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/runtime/json.h"

namespace standin {

namespace standin_cross_promo {

// The id is used for the image path, the Android bundle and store link and the attribution name,
// so changing it moves all of them together.
struct Game {
  const char* title;
  const char* id;
};

// The platform's games besides the dice game, in the trays' order.
constexpr Game kGames[] = {
    {"Rozed", "rozed"}, {"Solitaire", "solitaire"}, {"Bubble Shooter", "bubble"}};

rt::Json Promotion(const std::string& base, const Game& game) {
  rt::Json entry = rt::Json::NewObject();
  rt::JsonObject& fields = entry.AsObject();
  fields.Set("titleText", std::string(game.title));
  // Must match the path ServeCrossPromo registers, "/xpromo/images/" plus the id plus ".png".
  fields.Set("imageUrl", base + "/xpromo/images/" + game.id + ".png");
  fields.Set("androidBundleId", std::string("com.corvelgames.") + game.id);
  fields.Set(
      "androidStoreUrl",
      std::string("https://play.google.com/store/apps/details?id=com.corvelgames.") + game.id);
  // The last part is the length of the id: "rozed" gives 100000005, "bubble" 100000006 and
  // "solitaire" 100000009. They differ only because the lengths do, so a further game with an id
  // of five, six or nine letters would share a number.
  fields.Set("iOsStoreId", std::string("10000000") + std::to_string(std::string(game.id).size()));
  fields.Set("kochavaAttribution", std::string("dice-") + game.id);
  fields.Set("analyticsAppName", std::string(game.title));
  return entry;
}

std::string Config(const std::string& base) {
  rt::Json config = rt::Json::NewObject();
  config.AsObject().Set("validationId", std::string("standin-1"));
  rt::Json tray = rt::Json::NewObject();
  tray.AsObject().Set("badgeId", std::string("standin-badge-1"));
  rt::Json trayPromotions = rt::Json::NewArray();
  rt::Json resultPromotions = rt::Json::NewArray();
  for (const Game& game : kGames) {
    trayPromotions.AsArray().push_back(Promotion(base, game));
    resultPromotions.AsArray().push_back(Promotion(base, game));
  }
  tray.AsObject().Set("promotions", trayPromotions);
  config.AsObject().Set("tray", tray);
  rt::Json results = rt::Json::NewObject();
  results.AsObject().Set("resetIndexId", std::string("standin-results-1"));
  results.AsObject().Set("promotions", resultPromotions);
  config.AsObject().Set("resultscreen", results);
  return config.ToString();
}

void Print(const std::string& line) {
  std::fprintf(stdout, "%s\n", line.c_str());
  // Flushed at once so that a line shows up as it happens even when stdout goes to a pipe or a
  // file, where it is otherwise held in a buffer.
  std::fflush(stdout);
}

}  // namespace standin_cross_promo

bool PointCrossPromoAt(const std::string& folder, const std::string& base) {
  const std::filesystem::path file =
      std::filesystem::path(folder) / "Settings" / "Dice" / "CrossPromo.json";
  std::error_code error;
  // A folder without this settings file has nothing to redirect and counts as success. The
  // error_code overload reports a failed lookup as false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) return true;
  try {
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Parsed before the file is opened for writing, which truncates it: text that fails to parse
    // leaves the file as it was and returns false.
    rt::Json settings = rt::Json::Parse(text);
    settings.AsObject().Set("endpointUrl", base +
                                               "/xpromo/config?validation=[configValidationId]"
                                               "&tray=[trayImageSize]&results=[resultsImageSize]");
    std::ofstream out(file, std::ios::trunc);
    out << settings.ToString() << "\n";
    return static_cast<bool>(out);
  } catch (const std::exception&) {
    return false;
  }
}

void ServeCrossPromo(testing_support::LoopbackHttpServer& http, const std::string& base) {
  using namespace standin_cross_promo;
  const std::string config = Config(base);
  // The handler keeps its own copy of the text, since it runs after this function has returned;
  // each request gets the same config whatever its query says.
  http.Handle("GET", "/xpromo/config", [config](const testing_support::HttpServerRequest& request) {
    Print("standin: cross-promotion config " + request.target);
    testing_support::HttpServerReply reply;
    reply.content_type = "application/json";
    reply.body = config;
    return reply;
  });
  // Made here, on the main thread: the handlers run on the server's threads.
  const std::vector<uint8_t> bytes = eng::Texture2D(4, 4).EncodeToPNG();
  for (const Game& game : kGames) {
    const std::string name = std::string(game.id) + ".png";
    // Name and bytes are captured by value for the same reason, and because both loop variables
    // are gone by the time a request arrives. All the games share one 4 by 4 picture.
    http.Handle("GET", "/xpromo/images/" + name,
                [name, bytes](const testing_support::HttpServerRequest&) {
                  Print("standin: cross-promotion image " + name);
                  testing_support::HttpServerReply reply;
                  reply.content_type = "image/png";
                  reply.body.assign(bytes.begin(), bytes.end());
                  return reply;
                });
  }
}

}  // namespace standin
