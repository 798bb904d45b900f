// The outer client filter: stamps the four headers that identify the client on every call,
// once per call (retries inside re-send the same headers).
#pragma once

#include <string>

#include "net/wire/client_options.h"

namespace Corvel::Client::Network {

class Filter_Authentication final : public Corvel::Wire::IClientFilter {
 public:
  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next next) override;

  // Removes every entry of key (compared without case) and adds (key, value) with the key
  // in lower case, as HTTP/2 carries it.
  static void ReplaceEntry(eng::RpcMetadata& header, std::string key, std::string value);
};

}  // namespace Corvel::Client::Network
