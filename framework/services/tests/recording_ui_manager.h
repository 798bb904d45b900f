// A framework UI manager for tests that keeps the message boxes it is asked for and the loading
// indicator's operations ("show 1", "dismiss 1"), in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/views/kvx_ui_manager.h"

namespace recording_ui_manager {

class RecordingUIManager : public KVX::KVXUIManager {
 public:
  void ShowMessageBox(const KVX::KVXMessageBoxConfig& config) override { boxes.push_back(config); }
  KVX::KVXIPresentableUIView* ShowMessageBoxAndReturnIt(
      const KVX::KVXMessageBoxConfig& config) override {
    boxes.push_back(config);
    return nullptr;
  }
  void ShowInternetConnectionRequired(Action) override {}
  void ShowAdNotAvailableMessage(Action) override {}
  void ShowNoSkippingAdMessage(Action) override {}
  uint32_t ShowLoadingIndicator(Action, float, bool) override {
    indicator.push_back("show " + std::to_string(++lastOperation));
    return lastOperation;
  }
  void DismissLoadingIndicator(uint32_t id) override {
    indicator.push_back("dismiss " + std::to_string(id));
  }

  std::vector<KVX::KVXMessageBoxConfig> boxes;
  std::vector<std::string> indicator;
  uint32_t lastOperation = 0;
};

}  // namespace recording_ui_manager
