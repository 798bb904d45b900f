/*
 * Waits for a result task and passes its result on; without a callback the task is still awaited.
 */
#include "services/plugins/worker_answer.h"

namespace Plugins {

eng::task::Task<void> AnswerWhenDone(eng::task::Task<ResultPtr> task,
                                     std::function<void(const ResultPtr&)> callback) {
  ResultPtr result = co_await task;
  if (callback) callback(result);
}

}  // namespace Plugins
