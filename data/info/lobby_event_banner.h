// The lobby banner row: every record that can show as a lobby banner presents itself through
// ILobbyEventBannerInfo, and every container that feeds the row offers
// ILobbyEventBannerInfoContainer. The tour and cash-mine banner records live here.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/lobby_event_banner_type.h"
#include "data/tables/table_containers.h"
#include "engine/runtime/date_time.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Data {

class ILobbyEventBannerInfo {
 public:
  virtual ~ILobbyEventBannerInfo() = default;
  virtual int32_t Index() const = 0;
  virtual Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const = 0;
  // Display priority; a larger value comes first.
  virtual int32_t Order() const = 0;
  virtual rt::DateTime StartTime() const = 0;
  virtual rt::DateTime EndTime() const = 0;
  virtual LobbyEventBannerType EventBannerType() const = 0;
  virtual std::string ResourceName() const = 0;
  virtual bool IsComplete() const = 0;
  virtual bool ShowBannerAfterExpired() const = 0;
  virtual bool HideBannerAfterComplete() const = 0;
};

using BannerList = std::vector<std::shared_ptr<ILobbyEventBannerInfo>>;

class ILobbyEventBannerInfoContainer {
 public:
  virtual ~ILobbyEventBannerInfoContainer() = default;
  // The entries of that lobby, the containers' own records; null when nothing qualifies.
  virtual std::unique_ptr<BannerList> GetEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE classification) = 0;
};

namespace Banner {

// A request for ALL takes every entry; otherwise entries of ALL and of the requested lobby.
inline bool MatchesClassification(Shared::LOBBY_CLASSIFICATION_TYPE requested,
                                  Shared::LOBBY_CLASSIFICATION_TYPE entry) {
  return requested == Shared::LOBBY_CLASSIFICATION_TYPE::ALL ||
         entry == Shared::LOBBY_CLASSIFICATION_TYPE::ALL || entry == requested;
}

// Order descending, then StartTime ascending.
inline void SortBanners(BannerList& banners) {
  std::sort(banners.begin(), banners.end(), [](const auto& a, const auto& b) {
    if (a->Order() != b->Order()) return a->Order() > b->Order();
    return a->StartTime() < b->StartTime();
  });
}

}  // namespace Banner

// A tour event of the lobby.
class Info_Corvel_Tour : public Shared::dashboard_corvel_tour,
                         public ILobbyEventBannerInfo,
                         public IDataKey<int32_t> {
 public:
  Info_Corvel_Tour() = default;
  explicit Info_Corvel_Tour(const Shared::dashboard_corvel_tour& record)
      : Shared::dashboard_corvel_tour(record) {}

  int32_t Key() const { return corvel_tour_id; }
  int32_t DataKey() const override { return Key(); }
  int32_t Index() const override { return corvel_tour_id; }
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return type == Shared::ENTRY_FEE_TYPE::GEM ? Shared::LOBBY_CLASSIFICATION_TYPE::GEM
                                               : Shared::LOBBY_CLASSIFICATION_TYPE::CASH;
  }
  int32_t Order() const override { return display_order; }
  rt::DateTime StartTime() const override { return start_datetime; }
  rt::DateTime EndTime() const override { return end_datetime; }
  LobbyEventBannerType EventBannerType() const override { return LobbyEventBannerType::CorvelTour; }
  std::string ResourceName() const override {
    return type == Shared::ENTRY_FEE_TYPE::GEM ? "GemPrizesRanking" : "CashPrizesRanking";
  }
  bool IsComplete() const override { return false; }
  // A ranked player keeps the tour's banner after its end.
  bool ShowBannerAfterExpired() const override { return rank > 0; }
  bool HideBannerAfterComplete() const override { return false; }
};

// One row of a tour ranking, marked for the signed-in player.
struct Info_Corvel_Tour_Rank : Shared::tb_corvel_tour {
  bool IsMe = false;
  Shared::ENTRY_FEE_TYPE EntryFeeType = Shared::ENTRY_FEE_TYPE::NONE;

  // A copy of the row; IsMe when its account is accountUlid. A row without an account is nobody's,
  // so a missing profile (empty accountUlid) marks no row.
  static Info_Corvel_Tour_Rank From(const Shared::tb_corvel_tour& row,
                                    const std::string& accountUlid,
                                    Shared::ENTRY_FEE_TYPE entryFeeType) {
    Info_Corvel_Tour_Rank rank;
    static_cast<Shared::tb_corvel_tour&>(rank) = row;
    rank.IsMe = !accountUlid.empty() && row.account_ulid == accountUlid;
    rank.EntryFeeType = entryFeeType;
    return rank;
  }
};

// A cash mine of the lobby.
class Info_Cash_Mine_Event : public Shared::Info_Cash_Mine,
                             public ILobbyEventBannerInfo,
                             public IDataKey<int32_t> {
 public:
  Info_Cash_Mine_Event() = default;
  explicit Info_Cash_Mine_Event(const Shared::Info_Cash_Mine& record)
      : Shared::Info_Cash_Mine(record) {}

  int32_t Key() const { return mineIdx; }
  int32_t DataKey() const override { return Key(); }
  int32_t Index() const override { return mineIdx; }
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return entryFeeType == Shared::ENTRY_FEE_TYPE::GEM ? Shared::LOBBY_CLASSIFICATION_TYPE::GEM
                                                       : Shared::LOBBY_CLASSIFICATION_TYPE::CASH;
  }
  int32_t Order() const override { return 0; }
  rt::DateTime StartTime() const override { return rt::DateTime::MinValue(); }
  rt::DateTime EndTime() const override { return eventEndDate; }
  LobbyEventBannerType EventBannerType() const override { return LobbyEventBannerType::CashMine; }
  std::string ResourceName() const override {
    return rsc_name.empty() ? std::string("CashMine") : rsc_name.Value();
  }
  bool IsComplete() const override { return isComplete; }
  bool ShowBannerAfterExpired() const override { return true; }
  bool HideBannerAfterComplete() const override { return false; }
};

}  // namespace Corvel::Data
