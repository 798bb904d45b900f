#include "testing/servers/rpc_script.h"

#include "testing/servers/message_pack_text.h"

#include <atomic>
#include <mutex>
#include <sstream>
#include <utility>

namespace testing_support {

namespace {

std::string MethodName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The arguments without the array that holds them.
std::string Arguments(const std::vector<uint8_t>& body) {
  if (body.empty()) return "";
  std::string text = RpcScript::Render(body);
  // A call without arguments sends nil.
  if (text == "nil") return "";
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
    return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace

RpcScript::RpcScript(LoopbackRpcServer& server) : server_(server) {}
RpcScript::~RpcScript() = default;

std::string RpcScript::Path(const std::string& method) {
  return method.starts_with("/") ? method : "/" + method;
}

void RpcScript::AnswerBytes(const std::string& method, std::vector<uint8_t> body) {
  server_.Handle(Path(method), [body = std::move(body)](const RpcRequest&) {
    return RpcReply{0, "", body};
  });
}

void RpcScript::AnswerSequence(const std::string& method,
                               std::vector<std::vector<uint8_t>> bodies) {
  struct Turns {
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> bodies;
    std::size_t next = 0;
  };
  auto turns = std::make_shared<Turns>();
  turns->bodies = std::move(bodies);
  server_.Handle(Path(method), [turns](const RpcRequest&) {
    std::lock_guard<std::mutex> lock(turns->mutex);
    if (turns->bodies.empty()) return RpcReply{kNoAnswerStatus, "no answer", {}};
    const std::size_t at =
        turns->next < turns->bodies.size() ? turns->next : turns->bodies.size() - 1;
    ++turns->next;
    return RpcReply{0, "", turns->bodies[at]};
  });
}

void RpcScript::None(const std::string& method, int status) {
  server_.Handle(Path(method), [status](const RpcRequest&) {
    return RpcReply{status, "no answer", {}};
  });
}

void RpcScript::Compute(const std::string& method,
                        std::function<RpcReply(const RpcRequest&)> handler) {
  server_.Handle(Path(method), std::move(handler));
}

std::vector<std::string> RpcScript::Calls() const {
  std::vector<std::string> calls;
  const std::vector<RpcRequest> requests = server_.Requests();
  for (std::size_t i = skipped_; i < requests.size(); ++i) {
    calls.push_back(MethodName(requests[i].method) + "(" + Arguments(requests[i].body) + ")");
  }
  return calls;
}

std::vector<std::string> RpcScript::CallsOf(const std::string& method) const {
  std::vector<std::string> calls;
  const std::vector<RpcRequest> requests = server_.Requests();
  const bool withService = method.find('/') != std::string::npos;
  for (std::size_t i = skipped_; i < requests.size(); ++i) {
    const bool match =
        withService ? requests[i].method == Path(method) : MethodName(requests[i].method) == method;
    if (match) calls.push_back(Arguments(requests[i].body));
  }
  return calls;
}

void RpcScript::ClearCalls() {
  skipped_ = server_.RequestCount();
}

std::string RpcScript::Render(const std::vector<uint8_t>& body) {
  if (body.empty()) return "";
  return RenderMessagePack(body);
}

}  // namespace testing_support
