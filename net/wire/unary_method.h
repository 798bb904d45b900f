// One unary operation of a service: its addresses and the types of its request and response
// values. Invoke encodes the request value, sends it through the client's filters and decodes
// the answer with the serializer settings the client was created with. The answer is decoded
// at the end of the chain, inside the filters: one that does not decode fails its attempt
// there, and the filters' failure handling sees it like any other failed attempt.
//
// A template over the record types: instantiate it in the service client's .cpp only.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/tasks/task.h"
#include "net/wire/client_options.h"
#include "net/wire/record_dump.h"

namespace Corvel::Wire {

// The request value of an operation without parameters: MessagePack nil.
struct Nil {};

template <class Request, class Response>
class UnaryMethod {
 public:
  UnaryMethod(std::string service_name, std::string method_name,
              eng::MessagePackSerializerOptions serializer)
      : service_name_(std::move(service_name)),
        method_name_(std::move(method_name)),
        path_(JoinPath(service_name_, method_name_)),
        serializer_(serializer) {}

  const std::string& ServiceName() const { return service_name_; }
  const std::string& MethodName() const { return method_name_; }
  // "Service/Method": what the filters and logs see.
  const std::string& Path() const { return path_; }

  eng::task::Task<Response> Invoke(const ClientOptions& options, const Request& request) const {
    RequestContext context;
    try {
      context.MethodPath = path_;
      context.RequestBody = eng::MessagePackSerializer::Serialize(request, serializer_);
      context.CallOptions = options.CallOptions;
      context.DescribeBody = [serializer = serializer_](const std::vector<uint8_t>& body) {
        return DescribeRequest(body, serializer);
      };
    } catch (...) {
      return eng::task::Task<Response>::FromException(std::current_exception());
    }
    auto decoded = std::make_shared<std::optional<Response>>();
    AcceptResponse decode = [decoded, serializer = serializer_](const ResponseContext& response) {
      decoded->emplace(eng::MessagePackSerializer::Deserialize<Response>(
          std::span<const uint8_t>(response.ResponseBody), serializer));
    };
    return Decoded(SendUnary(options, std::move(context), std::move(decode)), std::move(decoded),
                   serializer_);
  }

 private:
  // Read back from the body: nothing is kept per call for a dump that is seldom asked for.
  static std::string DescribeRequest(const std::vector<uint8_t>& body,
                                     eng::MessagePackSerializerOptions serializer) {
    if constexpr (std::is_same_v<Request, Nil>) {
      return {};
    } else {
      return RecordDump::Dump(eng::MessagePackSerializer::Deserialize<Request>(
          std::span<const uint8_t>(body), serializer));
    }
  }

  static std::string JoinPath(const std::string& service, const std::string& method) {
    std::string path;
    path.reserve(service.size() + 1 + method.size());
    path.append(service).append(1, '/').append(method);
    return path;
  }

  // The value decoded from the attempt that answered (or from the answer a filter gave
  // without sending).
  static eng::task::Task<Response> Decoded(eng::task::Task<ResponseContext> pending,
                                           std::shared_ptr<std::optional<Response>> decoded,
                                           eng::MessagePackSerializerOptions serializer) {
    ResponseContext response = co_await std::move(pending);
    if (*decoded) co_return std::move(**decoded);
    co_return eng::MessagePackSerializer::Deserialize<Response>(
        std::span<const uint8_t>(response.ResponseBody), serializer);
  }

  std::string service_name_;
  std::string method_name_;
  std::string path_;
  eng::MessagePackSerializerOptions serializer_;
};

}  // namespace Corvel::Wire

namespace eng {

template <>
struct MessagePackFormatter<Corvel::Wire::Nil> {
  static void Write(MessagePackWriter& w, const Corvel::Wire::Nil&) { w.WriteNil(); }
  static void Read(MessagePackReader& r, Corvel::Wire::Nil&) { r.ReadNil(); }
};

}  // namespace eng
