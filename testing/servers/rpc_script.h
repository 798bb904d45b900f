// A scripted game server for flow tests, on the loopback gRPC server: each method is given
// an answer (a record, a record with an error code) or none (the call fails with a status the
// client treats as a lost call), and every call the server received is listed in order as
// "Method(arguments)", the MessagePack body written as text ("[5,0,false]" is written
// "Method(5,0,false)", strings in double quotes, nil as "nil").
//
//   testing_support::RpcScript script(server);
//   script.Answer("IQuestService/ClearRedDot", response);
//   script.Code<Shared::Response_Base>("IQuestService/Complete_Lobby_Quest", ErrorCode::FAIL);
//   script.None("ILobbyService/GetMyWallet");
//   ... run the flow ...
//   EXPECT_EQ(script.Calls(), (std::vector<std::string>{"ClearRedDot(2)",
//   "Complete_Lobby_Quest(5,0,false)"}));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "testing/servers/loopback_rpc_server.h"

namespace testing_support {

class RpcScript {
 public:
  // The status of an unanswered call: the client reports it as lost and hands back nothing.
  static constexpr int kNoAnswerStatus = 13;

  explicit RpcScript(LoopbackRpcServer& server);
  ~RpcScript();
  RpcScript(const RpcScript&) = delete;
  RpcScript& operator=(const RpcScript&) = delete;

  // method is "Service/Method" (with or without the leading "/").
  void AnswerBytes(const std::string& method, std::vector<uint8_t> body);
  template <class T>
  void Answer(const std::string& method, const T& record) {
    AnswerBytes(method, eng::MessagePackSerializer::Serialize(record));
  }
  // A default record of T carrying the error code.
  template <class T, class ErrorCode>
  void Code(const std::string& method, ErrorCode code) {
    T record{};
    record.errorCode = code;
    Answer(method, record);
  }
  // The answers in turn, one per call; the last one stays for later calls.
  void AnswerSequence(const std::string& method, std::vector<std::vector<uint8_t>> bodies);
  template <class T>
  static std::vector<uint8_t> Bytes(const T& record) {
    return eng::MessagePackSerializer::Serialize(record);
  }
  // Every call of the method fails (see kNoAnswerStatus).
  void None(const std::string& method, int status = kNoAnswerStatus);
  // The answer is computed per call from the request's body (on the server's thread).
  void Compute(const std::string& method, std::function<RpcReply(const RpcRequest&)> handler);

  // Every call received, in order, as "Method(arguments)" (the service left out).
  std::vector<std::string> Calls() const;
  // The arguments of each call of one method (service and method, or the method alone).
  std::vector<std::string> CallsOf(const std::string& method) const;
  // The calls received from now on only.
  void ClearCalls();

  // The MessagePack body written as text.
  static std::string Render(const std::vector<uint8_t>& body);

 private:
  static std::string Path(const std::string& method);
  LoopbackRpcServer& server_;
  std::size_t skipped_ = 0;
};

}  // namespace testing_support
