// An analytics sink that keeps what the client logged, in order, for tests: install it with
// Manager_Analytics::SetSink and read Events() (or Names()).
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "services/manager_analytics.h"

namespace testing_support {

class RecordingAnalyticsSink final : public Corvel::Plugins::IAnalyticsSink {
 public:
  // A new sink, installed; Uninstall (or the next test's reset) removes it.
  static std::shared_ptr<RecordingAnalyticsSink> Install() {
    auto sink = std::make_shared<RecordingAnalyticsSink>();
    Corvel::Plugins::Manager_Analytics::SetSink(sink);
    return sink;
  }
  static void Uninstall() { Corvel::Plugins::Manager_Analytics::SetSink(nullptr); }

  void Send(const Corvel::Plugins::AnalyticsEvent& event) override {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(event);
  }
  std::vector<Corvel::Plugins::AnalyticsEvent> Events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }
  // "name" or "name{key=value,...}" per event.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& event : Events()) {
      std::string text = event.name;
      if (!event.parameters.empty()) {
        text += "{";
        for (std::size_t i = 0; i < event.parameters.size(); ++i) {
          text += (i ? "," : "") + event.parameters[i].first + "=" + event.parameters[i].second;
        }
        text += "}";
      }
      names.push_back(std::move(text));
    }
    return names;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Corvel::Plugins::AnalyticsEvent> events_;
};

}  // namespace testing_support
