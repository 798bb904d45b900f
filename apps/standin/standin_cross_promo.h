// The maker's promotion service as the dice app meets it: the run's copy of the shipped
// cross-promotion settings is pointed at this server's "/xpromo/config", which answers the
// promotion configuration (the platform's three other games, for the more-games tray and the
// results tray, each with its picture under "/xpromo/images/" and its store page).
#pragma once

#include <string>

#include "testing/servers/loopback_http_server.h"

namespace standin {

// Rewrites the endpoint of the settings under folder ("Settings/Dice/CrossPromo.json") to base's
// service; nothing when the folder holds no such settings. False when they cannot be rewritten.
bool PointCrossPromoAt(const std::string& folder, const std::string& base);
// The configuration and the pictures, logged as "standin: cross-promotion ..." when asked for.
void ServeCrossPromo(testing_support::LoopbackHttpServer& http, const std::string& base);

}  // namespace standin
