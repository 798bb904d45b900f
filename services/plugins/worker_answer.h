// Answers a plug-in produces off the frame thread: a result made on a worker, delivered back
// on the frame thread (the task completes in a later frame). Main thread only.
#pragma once

#include "engine/tasks/worker_pool.h"
#include "services/plugins/plugin_result.h"

namespace Plugins {

inline eng::task::Task<ResultPtr> ResultFromWorker(ResultCode code) {
  return eng::task::WorkerPool::Run([code] { return MakeResult(code); });
}

// Calls the callback, when present, with the task's result once it completes.
eng::task::Task<void> AnswerWhenDone(eng::task::Task<ResultPtr> task,
                                     std::function<void(const ResultPtr&)> callback);

}  // namespace Plugins
