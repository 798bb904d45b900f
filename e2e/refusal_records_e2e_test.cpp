// A refusal scripted by an error code's name, read by the client's own service clients over a
// real gRPC channel to the stand-in: whatever the shape of the method's answer record, the client
// decodes the refusal as that record, refusing with the code named, and the rest of the record is
// the one the scenario sends on success, or a record of defaults where no scenario answers it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "e2e/testing/client_run_fixture.h"
#include "engine/net/grpc_channel.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_service.h"
#include "net/protocol/cash_service.h"
#include "net/protocol/lobby_service.h"
#include "net/wire/client_options.h"

namespace refusal_records_e2e_test {

namespace S = Corvel::Shared;

// The service clients of one run, on one channel to the stand-in's game server.
struct Clients {
  explicit Clients(const std::string& target)
      : channel(std::make_shared<eng::GrpcChannel>(eng::GrpcChannelOptions{target, true, {}})),
        account(Options(), eng::MessagePackSerializerOptions::Default()),
        cash(Options(), eng::MessagePackSerializerOptions::Default()),
        lobby(Options(), eng::MessagePackSerializerOptions::Default()) {}

  Corvel::Wire::ClientOptions Options() const {
    Corvel::Wire::ClientOptions options;
    options.Invoker = channel;
    return options;
  }

  // The call's answer once it has come (bounded: a call that never ends fails the test).
  template <class T>
  T Await(eng::task::Task<T> task) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
      channel->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!task.IsCompleted()) throw std::runtime_error("the call never ended");
    return task.GetResult();
  }

  std::shared_ptr<eng::GrpcChannel> channel;
  S::AccountServiceClient account;
  S::CashServiceClient cash;
  S::LobbyServiceClient lobby;
};

// What the client read: the code of the answer record and one thing of its own the scenario put
// in it (printed as text), or the failure that kept it from reading the answer.
struct Read {
  S::ErrorCode code = S::ErrorCode::SUCCESS;
  std::string kept;
};

struct Row {
  const char* name;
  const char* scenario;
  const char* method;
  const char* code;
  std::function<Read(Clients&)> call;
  // For a method the scenario does not answer: what the client reads of a record of defaults.
  // Null for a method it answers, whose refusal keeps what its success holds.
  const char* defaults = nullptr;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

template <class Record>
Read CodeAnd(const rt::Ref<Record>& record, const std::function<std::string(const Record&)>& kept) {
  if (!record) return {S::ErrorCode::SUCCESS, "no record"};
  return {record->errorCode, kept(*record)};
}

class RefusalRecordsE2eTest : public e2e::ClientRunTest, public ::testing::WithParamInterface<Row> {
 protected:
  // What the client read of the method's answer, from a stand-in running the row's scenario,
  // with the method refused by the code named or not.
  Read Answered(const Row& row, bool refused) {
    std::vector<std::string> args;
    if (*row.scenario) args.insert(args.end(), {"--scenario", row.scenario});
    if (refused) args.insert(args.end(), {"--status", std::string(row.method) + "=" + row.code});
    StartStandin(args);
    Clients clients(game_);
    return row.call(clients);
  }

  void StopStandin() {
    standin_.reset();
    std::filesystem::remove(StandinLog());
  }
};

TEST_P(RefusalRecordsE2eTest, TheRefusalDecodesAsTheMethodsOwnAnswerRecordWithTheCodeNamed) {
  const Row& row = GetParam();
  S::ErrorCode named{};
  ASSERT_TRUE(rt::TryParse(row.code, named)) << row.code;

  std::string kept = row.defaults ? row.defaults : "";
  if (!row.defaults) {
    const Read usual = Answered(row, false);
    EXPECT_EQ(usual.code, S::ErrorCode::SUCCESS);
    kept = usual.kept;
    StopStandin();
  }

  const Read refused = Answered(row, true);
  EXPECT_EQ(refused.code, named);
  EXPECT_EQ(refused.kept, kept);
  // The stand-in printed the refusal with the call, the code in the base response's place.
  std::vector<std::string> answers;
  for (const std::string& call : Calls()) {
    if (Method(call) == row.method) answers.push_back(call.substr(call.find(" -> ")));
  }
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].rfind(" -> refused [", 0), 0u) << answers[0];
  EXPECT_NE(answers[0].find(", " + std::to_string(static_cast<int32_t>(named)) + ", "),
            std::string::npos)
      << answers[0];
}

INSTANTIATE_TEST_SUITE_P(
    Methods, RefusalRecordsE2eTest,
    ::testing::Values(
        // A mini-game's prize: an enum and an integer lead the record.
        Row{"MiniGamePrize", "minigames", "/ILobbyService/MinigamePlayGacha_V2",
            "NOT_ENOUGH_MINIGAME_TICKET",
            [](Clients& c) {
              return CodeAnd<S::Gacha_Res_Minigame_Play>(
                  c.Await(c.lobby.MinigamePlayGacha_V2(S::MINIGAME_ID::ROULETTE_GOLD, false)),
                  [](const S::Gacha_Res_Minigame_Play& r) {
                    return std::to_string(r.idx) + " " + std::to_string(r.rewards.Count());
                  });
            }},
        // The bee's cell: a boolean and a nested record.
        Row{"BeeCell", "minigames", "/ILobbyService/MinigamePlayBumbleBee_V2",
            "INVALID_MINIGAME_STAGE",
            [](Clients& c) {
              return CodeAnd<S::Bee_Res_Minigame_Play_Bumble>(
                  c.Await(c.lobby.MinigamePlayBumbleBee_V2(S::MINIGAME_ID::BUMBLEBEE_7_19, 1, 7,
                                                           false)),
                  [](const S::Bee_Res_Minigame_Play_Bumble& r) {
                    return r.bumbleBeeComponent ? std::to_string(r.bumbleBeeComponent->coordinate)
                                                : "none";
                  });
            }},
        // A withdrawal request: the wallet and the withdrawal records.
        Row{"Withdrawal", "cash-out", "/ICashService/WithdrawalProcess", "NOT_ENOUGH_REAL_CASH",
            [](Clients& c) {
              return CodeAnd<S::Result_Withdrawal>(
                  c.Await(c.cash.WithdrawalProcess(9001, S::WITHDRAWAL_TYPE::PAYPAL, rt::NStr("p"),
                                                   rt::NStr("player@example.com"))),
                  [](const S::Result_Withdrawal& r) {
                    return r.currentWithdrawalData ? std::to_string(static_cast<int32_t>(
                                                         r.currentWithdrawalData->status))
                                                   : "none";
                  });
            }},
        // The returning guest's sign-in: a secret text first.
        Row{"SignIn", "", "/IAccountService/SigninLastDevice", "SERVER_MAINTENANCE",
            [](Clients& c) {
              return CodeAnd<S::Response_Login>(
                  c.Await(c.account.SigninLastDevice(rt::NStr("D"), S::LOGIN_PLATFORM_TYPE::GUEST,
                                                     rt::NStr("K"), rt::New<S::DeviceInfo>(),
                                                     rt::NStr(""))),
                  [](const S::Response_Login& r) {
                    return r.accountInfo ? r.accountInfo->accountUlid.Value() : "none";
                  });
            }},
        // A shop purchase paid: a list of rewards and the wallet.
        Row{"Purchase", "lobby-tour", "/ICashService/PaymentPurchase", "EXCEEDED_PURCHASE_LIMIT",
            [](Clients& c) {
              return CodeAnd<S::Reward_Product>(
                  c.Await(c.cash.PaymentPurchase(S::PURCHASE_TYPE::CARD,
                                                 Corvel::Wire::SecretText("n"), rt::NStr(""),
                                                 rt::NStr(""), 1, 0)),
                  [](const S::Reward_Product& r) {
                    return std::to_string(r.rewards.Count()) + " " +
                           (r.changedCurrency ? std::to_string(r.changedCurrency->gem) : "none");
                  });
            }},
        // A mini-game's prize where no scenario answers it: a record of defaults of its type.
        Row{"MiniGamePrizeUnanswered", "", "/ILobbyService/MinigamePlayGacha_V2",
            "NOT_ENOUGH_MINIGAME_TICKET",
            [](Clients& c) {
              return CodeAnd<S::Gacha_Res_Minigame_Play>(
                  c.Await(c.lobby.MinigamePlayGacha_V2(S::MINIGAME_ID::ROULETTE_GOLD, false)),
                  [](const S::Gacha_Res_Minigame_Play& r) {
                    return std::to_string(r.idx) + " " + std::to_string(r.rewards.Count());
                  });
            },
            "0 0"},
        // The daily reward, which no scenario answers: a list first, an integer further on.
        Row{"DailyRewardUnanswered", "vip", "/ILobbyService/GetReward_Daily",
            "DAILY_REWARD_NOT_YET",
            [](Clients& c) {
              return CodeAnd<S::Reward_Daily>(c.Await(c.lobby.GetReward_Daily()),
                                              [](const S::Reward_Daily& r) {
                                                return std::to_string(r.rewards.Count()) + " " +
                                                       std::to_string(r.dailyRewardRemainSec);
                                              });
            },
            "0 0"},
        // A call answered by the default record alone: the base response itself.
        Row{"ProfileSave", "account", "/IAccountService/ChangeCeremony", "NOT_FOUND_ACCOUNT",
            [](Clients& c) {
              return CodeAnd<S::Base_Response>(
                  c.Await(c.account.ChangeCeremony(1, 2)),
                  [](const S::Base_Response& r) { return std::to_string(r.alarms.size()); });
            }}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace refusal_records_e2e_test
