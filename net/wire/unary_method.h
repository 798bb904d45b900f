// One unary operation of a service: its addresses and the types of its request and response
// values. Invoke encodes the request value, sends it through the client's filters and decodes
// the answer with the serializer settings the client was created with.
//
// A template over the record types: instantiate it in the service client's .cpp only.
#pragma once

#include <span>
#include <string>
#include <utility>

#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/tasks/task.h"
#include "net/wire/client_options.h"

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
    } catch (...) {
      return eng::task::Task<Response>::FromException(std::current_exception());
    }
    return Decode(SendUnary(options, std::move(context)), serializer_);
  }

 private:
  static std::string JoinPath(const std::string& service, const std::string& method) {
    std::string path;
    path.reserve(service.size() + 1 + method.size());
    path.append(service).append(1, '/').append(method);
    return path;
  }

  static eng::task::Task<Response> Decode(eng::task::Task<ResponseContext> pending,
                                          eng::MessagePackSerializerOptions serializer) {
    ResponseContext response = co_await std::move(pending);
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
