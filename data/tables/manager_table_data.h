// Owner of the JSON data tables. Creating it builds fresh, empty containers; Load fills
// them once; Reload swaps in a fresh set and fills it (holders of old containers keep them).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/content_tables.h"
#include "data/tables/help_question_tables.h"
#include "data/tables/location_tables.h"
#include "data/tables/lookup_tables.h"
#include "foundation/core/singleton.h"

namespace Corvel::Data {

// Each container is held twice: in a typed field for its accessor and in the list for the walks
// over all tables. Make writes both, so they point to the same object. The constructor runs Init,
// so an accessor returns a container from the start, though without records until Load.
class Manager_Table_Data : public ::Util::Runtime::Singleton<Manager_Table_Data> {
 public:
  // The containers, in load order.
  void Init();
  // Asks the containers one after another. A table already marked loaded returns at once, so
  // reading changed files again takes Reload.
  void Load();
  void Reload();
  // Goes to the containers in the list at the time of the call. Call it before Load, since a table
  // marked loaded does not read again.
  void SetDirectoryPath(const std::string& path);
  // Tells that Load has walked the whole list, not that each table found its file.
  bool IsLoaded() const { return _isLoaded; }
  // This is the live list, which Init clears and refills. Copy it before a loop whose body may
  // reach Reload, or the iterators become invalid.
  const std::vector<std::shared_ptr<ITableDataContainer>>& TableDataContainers() const {
    return _tableDataContainers;
  }

  // Returns a reference to the slot, as the accessors below do. Copy the shared pointer to keep
  // one container across a Reload; a kept reference shows the replacement. The method's name hides
  // the type of the same name inside this class, so the type is written with its namespace.
  const std::shared_ptr<Corvel::Data::Container_Sound_Data>& Container_Sound_Data() const {
    return _sound;
  }
  const std::shared_ptr<Corvel::Data::Container_Country_Data>& Container_Country_Data() const {
    return _country;
  }
  const std::shared_ptr<Corvel::Data::Container_State_Data>& Container_State_Data() const {
    return _state;
  }
  const std::shared_ptr<Corvel::Data::Container_Score_Data>& Container_Score_Data() const {
    return _score;
  }
  const std::shared_ptr<Corvel::Data::Container_FAQ_Category_Data>& Container_FAQ_Category_Data()
      const {
    return _faqCategory;
  }
  const std::shared_ptr<Corvel::Data::Container_FAQ_Data>& Container_FAQ_Data() const {
    return _faq;
  }
  const std::shared_ptr<Corvel::Data::Container_Tutorial_Data>& Container_Tutorial_Data() const {
    return _tutorial;
  }
  const std::shared_ptr<Corvel::Data::Container_Constant_Data>& Container_Constant_Data() const {
    return _constant;
  }
  const std::shared_ptr<Corvel::Data::Container_Allow_Location_Data>&
  Container_Allow_Location_Data() const {
    return _allowLocation;
  }
  const std::shared_ptr<Corvel::Data::Container_Local_Notification>& Container_Local_Notification()
      const {
    return _localNotification;
  }
  const std::shared_ptr<Corvel::Data::Container_Word_Data>& Container_Word_Data() const {
    return _word;
  }
  const std::shared_ptr<Corvel::Data::Container_Haptic_Data>& Container_Haptic_Data() const {
    return _haptic;
  }
  const std::shared_ptr<Corvel::Data::Container_Ceremony_Data>& Container_Ceremony_Data() const {
    return _ceremony;
  }
  const std::shared_ptr<Corvel::Data::Container_Seasonal_Define_Data>&
  Container_Seasonal_Define_Data() const {
    return _seasonalDefine;
  }
  const std::shared_ptr<Corvel::Data::Container_Seasonal_Asset_Data>&
  Container_Seasonal_Asset_Data() const {
    return _seasonalAsset;
  }
  const std::shared_ptr<Corvel::Data::Container_Shortcut_Data>& Container_Shortcut_Data() const {
    return _shortcut;
  }
  const std::shared_ptr<Corvel::Data::Container_Money_Shortage_Data>&
  Container_Money_Shortage_Data() const {
    return _moneyShortage;
  }
  const std::shared_ptr<Corvel::Data::Container_Low_Memory_Device_Data>&
  Container_Low_Memory_Device_Data() const {
    return _lowMemoryDevice;
  }
  const std::shared_ptr<Corvel::Data::Container_MiniGame_MaxRewards>&
  Container_MiniGame_MaxRewards() const {
    return _miniGameMaxRewards;
  }

 private:
  // Lets the singleton base reach the private constructor, which other code cannot call.
  friend class ::Util::Runtime::Singleton<Manager_Table_Data>;
  Manager_Table_Data() { Init(); }

  // T is deduced from the slot, so a new table needs a field and a Make call in Init, whose
  // position there sets the load order. T must derive from ITableDataContainer.
  template <class T>
  void Make(std::shared_ptr<T>& slot) {
    // A shared pointer has to own the table: its Load locks weak_from_this to stay alive, and that
    // gives null for an object owned otherwise.
    slot = std::make_shared<T>();
    _tableDataContainers.push_back(slot);
  }

  bool _isLoaded = false;
  std::vector<std::shared_ptr<ITableDataContainer>> _tableDataContainers;
  // This slot and those below are null only until the constructor's Init has filled them.
  std::shared_ptr<Corvel::Data::Container_Sound_Data> _sound;
  std::shared_ptr<Corvel::Data::Container_Country_Data> _country;
  std::shared_ptr<Corvel::Data::Container_State_Data> _state;
  std::shared_ptr<Corvel::Data::Container_Score_Data> _score;
  std::shared_ptr<Corvel::Data::Container_FAQ_Category_Data> _faqCategory;
  std::shared_ptr<Corvel::Data::Container_FAQ_Data> _faq;
  std::shared_ptr<Corvel::Data::Container_Tutorial_Data> _tutorial;
  std::shared_ptr<Corvel::Data::Container_Constant_Data> _constant;
  std::shared_ptr<Corvel::Data::Container_Allow_Location_Data> _allowLocation;
  std::shared_ptr<Corvel::Data::Container_Local_Notification> _localNotification;
  std::shared_ptr<Corvel::Data::Container_Word_Data> _word;
  std::shared_ptr<Corvel::Data::Container_Haptic_Data> _haptic;
  std::shared_ptr<Corvel::Data::Container_Ceremony_Data> _ceremony;
  std::shared_ptr<Corvel::Data::Container_Seasonal_Define_Data> _seasonalDefine;
  std::shared_ptr<Corvel::Data::Container_Seasonal_Asset_Data> _seasonalAsset;
  std::shared_ptr<Corvel::Data::Container_Shortcut_Data> _shortcut;
  std::shared_ptr<Corvel::Data::Container_Money_Shortage_Data> _moneyShortage;
  std::shared_ptr<Corvel::Data::Container_Low_Memory_Device_Data> _lowMemoryDevice;
  std::shared_ptr<Corvel::Data::Container_MiniGame_MaxRewards> _miniGameMaxRewards;
};

}  // namespace Corvel::Data
