#include "cash/missions/cash_exchange_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/static_reset.h"

namespace Corvel {

namespace {

struct Store {
  std::vector<Data_CashExchange> active;
  std::function<void()> saveListener;
};

Store& TheStore() {
  static Store store;
  static const bool registered = rt::StaticReset::Register([] { store = Store{}; });
  (void)registered;
  return store;
}

}  // namespace

std::vector<Data_CashExchange>& CashExchangeManager::GetExchangeList() { return TheStore().active; }

void CashExchangeManager::SetSaveListener(std::function<void()> listener) {
  TheStore().saveListener = std::move(listener);
}

void CashExchangeManager::LoadData() {
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  if (!settings.HasKey(SAVE_KEY)) {
    eng::Log::Info("没有找到保存的数据");
    return;
  }
  try {
    CashExchangeListWrapper wrapper;
    FromJson(rt::Json::Parse(settings.GetString(SAVE_KEY)), wrapper);
    TheStore().active = std::move(wrapper.cashExchanges);
    eng::Log::Info("数据加载完成，共 " + std::to_string(TheStore().active.size()) + " 条记录");
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
}

void CashExchangeManager::SaveData() {
  CashExchangeListWrapper wrapper{TheStore().active};
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  settings.SetString(SAVE_KEY, ToJson(wrapper).ToString());
  settings.Save();
  // The log leaves the payout e-mails out.
  for (Data_CashExchange& record : wrapper.cashExchanges) record.email.clear();
  eng::Log::Info("数据已保存: " + ToJson(wrapper).ToString());
  std::function<void()> listener = TheStore().saveListener;
  if (listener) listener();
}

}  // namespace Corvel
