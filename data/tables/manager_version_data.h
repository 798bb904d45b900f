// Owner of the locally saved, versioned data sets: the item catalogue, the terms of use and
// the privacy policy. Load reads each container's saved copy; Reload swaps in fresh
// containers and reads them.
#pragma once

#include <memory>
#include <vector>

#include "data/tables/item_version_data.h"
#include "foundation/core/singleton.h"

namespace Corvel::Data {

class Manager_Version_Data : public ::Util::Runtime::Singleton<Manager_Version_Data> {
 public:
  void Init();
  void Load();
  void Reload();

  const std::shared_ptr<Corvel::Data::Container_Item_Data>& Container_Item_Data() const {
    return _item;
  }
  const std::shared_ptr<Corvel::Data::Container_TOU_Data>& Container_TOU_Data() const {
    return _tou;
  }
  const std::shared_ptr<Corvel::Data::Container_PP_Data>& Container_PP_Data() const { return _pp; }

 private:
  friend class ::Util::Runtime::Singleton<Manager_Version_Data>;
  Manager_Version_Data() { Init(); }

  std::shared_ptr<Corvel::Data::Container_Item_Data> _item;
  std::shared_ptr<Corvel::Data::Container_TOU_Data> _tou;
  std::shared_ptr<Corvel::Data::Container_PP_Data> _pp;
  std::vector<std::shared_ptr<IVersionDataContainer>> _dataContainers;
};

}  // namespace Corvel::Data
