// Diagnostic client filters, not part of the chain the connector builds. The request filter
// logs "#Send <method path>" and the request's dump (Base_Debug_Filter: values in member
// order, passwords, codes, keys, cards and tokens masked) in the send colour; a call whose
// request type it does not know shows the body's size instead. The response filter passes the
// call through.
#pragma once

#include "engine/math/color.h"
#include "net/wire/client_options.h"
#include "netclient/debug/base_debug_filter.h"

namespace Corvel::Client::Network {

class Filter_Debug_Request final : public Corvel::Wire::IClientFilter {
 public:
  explicit Filter_Debug_Request(eng::Color sendColor) : sendColor_(sendColor) {}
  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next next) override;

 private:
  eng::Color sendColor_;
};

class Filter_Debug_Response final : public Corvel::Wire::IClientFilter {
 public:
  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next next) override {
    return next(std::move(context));
  }
};

}  // namespace Corvel::Client::Network
