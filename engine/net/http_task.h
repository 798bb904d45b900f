// Web requests awaited from tasks: sends the request and completes with the finished
// operation (whatever its result: examine Result(), ResponseCode() and Error()).
//
// While the transfer runs, `progress` (when given) receives the download progress once per
// frame in the TaskUpdate phase, and the last value (1 on success) once it is done. A
// cancelled token aborts the transfer and the task ends cancelled
// (rt::OperationCanceledException). The client must be polled by the frame loop
// (CurlHttpClient::AttachToFrameLoop); a client destroyed while the transfer runs ends it
// on the frame loop with its failure (ConnectionError, see ~CurlHttpClient), or cancelled
// when the token is.
//
//   std::shared_ptr<eng::HttpOperation> op = co_await eng::SendAsync(client, request, token);
#pragma once

#include <functional>
#include <memory>

#include "engine/net/http_client.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"

namespace eng {

task::Task<std::shared_ptr<HttpOperation>> SendAsync(IHttpClient& client, HttpRequest request,
                                                     task::CancellationToken token = {},
                                                     std::function<void(float)> progress = {});

}  // namespace eng
