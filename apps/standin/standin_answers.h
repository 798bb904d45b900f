// The stand-in game server's default answers, encoded with the client's own protocol records:
// a returning guest (login key "K", session "S") with a five-item catalogue (version 7, one
// default per slot), cash leagues 2 and 3 and gem leagues 1 and 2, no game in progress; and the
// named scenarios layered over them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvel::Shared {
struct Currency_Info;
struct RedDotInfo;
}  // namespace Corvel::Shared

namespace standin {

// The session key the sign-in answer hands out.
inline constexpr const char* kIssuedSessionKey = "S";

// "/Service/Method" -> the answer's MessagePack bytes.
std::map<std::string, std::vector<uint8_t>> DefaultAnswers();
// "/Service/Method" -> its answers in call order: the n-th call gets the n-th, the calls after
// the last get the last. A key "/Service/Method" + AnsweredAfter + "/Other/Method" holds the
// method's answers once the other method has been answered from its scenario answers (a call
// refused by --status does not count): what the server says changes with what the player did,
// whatever the number of calls before.
// A key "/Service/Method" + AnsweredWith + the call's arguments as DescribeMessagePack gives them
// (["CODE", false], "CODE") holds the method's answers to calls with exactly those arguments,
// before any other answers of the method: what the server says depends on what was asked.
using AnswerSequences = std::map<std::string, std::vector<std::vector<uint8_t>>>;
inline constexpr const char* AnsweredAfter = " after ";
inline constexpr const char* AnsweredWith = " with ";

// The scenario a run names with --scenario: "league-game" (Rozed), "solitaire-game",
// "bubble-game" and "dice-game" are each a league game of that game played from the lobby (a
// funded wallet, a free and a versus cash league, a mission event, a matched room "R7" against
// "Rival" that ends in a win and shows in the next lobby's results; scenarios.h); "lobby-tour" a
// walk through the lobby's tabs (lobby_tour_scenario.h); "account", "cash-out", "vip" and
// "minigames" serve those roads (standin_scenarios.h). "" gives the
// defaults alone; nullopt for an unknown name.
std::optional<AnswerSequences> ScenarioAnswers(const std::string& name);

// A success record of defaults, for every other call.
std::vector<uint8_t> DefaultSuccess();
// The value of the error code named (an ErrorCode name such as "NOT_ENOUGH_REAL_CASH"); nullopt
// for a name that is no error code, and for SUCCESS, which refuses nothing.
std::optional<int32_t> ErrorCodeNamed(const std::string& errorCodeName);
// The answer a call would have had, refusing with the error code instead: the same record with
// only its base response's code changed, so that the client reads it as that method's own answer
// record. An answer that is no response record (a bare value) gives way to a base response
// carrying the code.
std::vector<uint8_t> Refused(const std::vector<uint8_t>& usual, int32_t errorCode);
// The answer with its base response's red dots replaced by these (the marks a server carries on
// every answer until they are cleared); an answer that is no response record stays as it is.
std::vector<uint8_t> WithRedDots(const std::vector<uint8_t>& usual,
                                 const std::vector<Corvel::Shared::RedDotInfo>& redDots);
// For a method no scenario answers: a record of defaults of the method's answer type (the type
// the client's service interface declares) refusing with the error code; nullopt for a method
// the client does not have, or one answering a bare value. With code 0 it is the method's plain
// answer, which the stand-in gives every call no scenario answers.
std::optional<std::vector<uint8_t>> DefaultRefused(const std::string& method, int32_t errorCode);
// The balances an answer of the method reports after it changed them (a claim, purchase,
// exchange or prize): the last currency record set among its answer record's members; nullopt
// when none is, for a method the client does not have and for bytes that are no such record.
std::optional<Corvel::Shared::Currency_Info> ReportedBalances(const std::string& method,
                                                              const std::vector<uint8_t>& answer);
// One MessagePack value as text: [1, "a", {k: v}], binary as <N bytes>.
std::string DescribeMessagePack(const std::vector<uint8_t>& bytes);
// A call's arguments as text, as DescribeMessagePack gives them, but with the password a
// sign-in, sign-up or account save carries shown as <password hidden>, and a card deposit's card
// number by its last four digits and its length, its expiry, security code and saved-card token
// by their lengths: the log keeps no player's password or card.
std::string DescribeArguments(const std::string& method, const std::vector<uint8_t>& bytes);
// Whether the method's arguments carry a secret, whose call body is therefore never printed.
bool HasSecretArguments(const std::string& method);

}  // namespace standin
