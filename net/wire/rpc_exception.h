// A call that failed below the response: the gRPC status code (the standard ones, or the
// service's own 20 to 22, unchanged) and the status message.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/net/rpc_types.h"
#include "engine/runtime/exception.h"

namespace Corvel::Wire {

class RpcException : public rt::Exception {
 public:
  explicit RpcException(eng::RpcStatus status)
      : rt::Exception("Status(StatusCode=\"" + std::to_string(status.code) + "\", Detail=\"" +
                      status.message + "\")"),
        status_(std::move(status)) {}

  const eng::RpcStatus& Status() const noexcept { return status_; }
  int StatusCode() const noexcept { return status_.code; }
  const std::string& Detail() const noexcept { return status_.message; }

  std::string_view TypeName() const noexcept override { return "Grpc.Core.RpcException"; }
  std::shared_ptr<rt::Exception> Clone() const override {
    return std::make_shared<RpcException>(*this);
  }

 private:
  eng::RpcStatus status_;
};

}  // namespace Corvel::Wire
