// The stand-in game server's default answers, encoded with the client's own protocol records:
// a returning guest (login key "K", session "S") with a five-item catalogue (version 7, one
// default per slot), cash leagues 2 and 3 and gem leagues 1 and 2, no game in progress.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin {

// The session key the sign-in answer hands out.
inline constexpr const char* kIssuedSessionKey = "S";

// "/Service/Method" -> the answer's MessagePack bytes.
std::map<std::string, std::vector<uint8_t>> DefaultAnswers();
// A success record of defaults, for every other call.
std::vector<uint8_t> DefaultSuccess();
// One MessagePack value as text: [1, "a", {k: v}], binary as <N bytes>.
std::string DescribeMessagePack(const std::vector<uint8_t>& bytes);

}  // namespace standin
