// The attribution milestones: a level reached or a purchase made that crosses one of the
// configured milestones records its attribution event in the client debug log ("# AF EVENT "
// + name + ", " + key + ", " + value). The milestones are the levels and accumulated purchase
// totals of the common settings asset "Data_AF_Event_Log" (shipped in the packed resources,
// RegisterAttributionMilestonesAssets at start-up); without the asset nothing is recorded. No
// state is kept: a milestone is recorded every time a call crosses it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"

namespace Corvel::Shared {
struct InfoLevel;
}

namespace Corvel::Plugins {

class Data_AF_Event_Log : public Object_Singleton_Scriptable<Data_AF_Event_Log> {
 public:
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  // Milestone values that sort themselves ascending on the first search.
  template <class T>
  class Section {
   public:
    Section() = default;
    explicit Section(std::vector<T> values) : _container(std::move(values)) { Sort(); }
    std::vector<T>& Container() { return _container; }
    void Sort() {
      if (_isSorted) return;
      std::sort(_container.begin(), _container.end());
      _isSorted = true;
    }
    bool Contains(const T& value) const {
      return std::find(_container.begin(), _container.end(), value) != _container.end();
    }
    // The index of the largest value below (or, with includeValue, equal to) value; -1 when
    // none is.
    int32_t GetMaxIndexLessThan(const T& value, bool includeValue) {
      Sort();
      for (std::size_t i = 0; i < _container.size(); ++i) {
        if (value == _container[i] && includeValue) return static_cast<int32_t>(i);
        if (value < _container[i]) return static_cast<int32_t>(i) - 1;
      }
      return static_cast<int32_t>(_container.size()) - 1;
    }
    // That value; zero when there is none.
    T GetMaxLessThan(const T& value, bool includeValue) {
      const int32_t index = GetMaxIndexLessThan(value, includeValue);
      return index < 0 ? T{} : _container[static_cast<std::size_t>(index)];
    }

    // The asset stores the values as written; they are sorted on the first search.
    template <class V>
    static void Describe(V& v) {
      v.Member(rt::Field("_container", &Section::_container));
    }

   private:
    std::vector<T> _container;
    bool _isSorted = false;
  };

  Section<int32_t> Levels;
  Section<double> TotalPurchases;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Plugins.Data_AF_Event_Log"));
    v.Member(rt::Field("Levels", &Data_AF_Event_Log::Levels));
    v.Member(rt::Field("TotalPurchases", &Data_AF_Event_Log::TotalPurchases));
  }
};
RT_JSON_DECLARE(Data_AF_Event_Log)

// Makes the packed milestone settings loadable (start-up, before the first level-up).
void RegisterAttributionMilestonesAssets();

class AFEventLog {
 public:
  static constexpr const char* EVENT_LEVEL = "af_level_achieved";
  static constexpr const char* EVENT_FIRST_PURCHASE = "af_first_purchase";
  static constexpr const char* EVENT_TOTAL_PURCHASE = "af_total_purchase";
  static constexpr const char* EVENT_GAME_END_FREE_CASH = "af_end_game_freecash";
  static constexpr const char* EVENT_GAME_END_FIRST_CASH = "af_first_end_game_cash";

  // A level among the milestone levels records "af_level_achieved" with "af_level".
  static void SendLevel(const Shared::InfoLevel* infoLevel);
  // The first purchase records "af_first_purchase"; a later one that crosses milestone totals
  // records "af_total_purchase" with "af_revenue" = the highest one crossed.
  static void SendPurchase(const rt::Decimal& purchasedValue, const rt::Decimal& accumulatedValue);
  static void Send(const std::string& eventName, const std::string& key, const std::string& value);
};

}  // namespace Corvel::Plugins
