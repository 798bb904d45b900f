#include "data/tables/manager_version_data.h"

namespace Corvel::Data {

void Manager_Version_Data::Init() {
  _item = std::make_shared<Corvel::Data::Container_Item_Data>();
  _tou = std::make_shared<Corvel::Data::Container_TOU_Data>();
  _pp = std::make_shared<Corvel::Data::Container_PP_Data>();
  _dataContainers = {_item, _tou, _pp};
}

void Manager_Version_Data::Load() {
  // A copy: the save store's log line may reach a sink that reloads.
  const std::vector<std::shared_ptr<IVersionDataContainer>> containers = _dataContainers;
  for (const std::shared_ptr<IVersionDataContainer>& container : containers) container->Load();
}

void Manager_Version_Data::Reload() {
  Init();
  Load();
}

}  // namespace Corvel::Data
