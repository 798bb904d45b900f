// The dice app's customer-service manager: the framework's manager with the dice app's 17
// metadata values (settings, the current game, avatar, league, games played, level and build
// environment), each read afresh whenever the support service asks, and the customer-service
// badge of the dice screens following the service's answers.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "framework/services/kvx_customer_service_manager.h"

namespace Rollmere {

class Manager_Roll_Mere_Customer_Service : public KVX::KVXCustomerServiceManager,
                                           public KVX::KVXICustomerServiceEventHandler {
 public:
  static eng::ObjPtr<Manager_Roll_Mere_Customer_Service> gameInstance() { return gameInstance_; }

  void DoFirstUpdate() override;

  // Replaces the registered metadata with fresh pairs.
  void UpdateMetadata();
  void UpdateBadging(bool show);

  void HandleOnCustomerServiceResponseReceived(int32_t argCountResponsesReceived) override;
  void HandleOnUnreadMessageCountFetched(int32_t) override {}
  void HandleCustomerServiceSessionBegan() override;
  void HandleCustomerServiceSessionEnded();

  // The dice app's 17 pairs, in their order.
  MetaDataList GetMetaData();
  // The pairs of the running A/B tests: none in this app.
  MetaDataList GetFirebaseABTestMetaData() { return {}; }

 protected:
  void OnCreate() override;

 private:
  static inline eng::ObjPtr<Manager_Roll_Mere_Customer_Service> gameInstance_;
};

}  // namespace Rollmere
