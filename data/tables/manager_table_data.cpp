/*
 * Builds the full set of table containers and drives them: Init replaces every typed slot together
 * with the shared list, and the other methods work through that list.
 */
#include "data/tables/manager_table_data.h"

namespace Corvel::Data {

void Manager_Table_Data::Init() {
  // Without this, the Init inside Reload would leave the old containers ahead of the new ones and
  // Load would walk both sets.
  _tableDataContainers.clear();
  Make(_sound);
  Make(_country);
  Make(_state);
  Make(_score);
  Make(_faqCategory);
  Make(_faq);
  Make(_tutorial);
  Make(_constant);
  Make(_allowLocation);
  Make(_localNotification);
  Make(_word);
  Make(_haptic);
  Make(_ceremony);
  Make(_seasonalDefine);
  Make(_seasonalAsset);
  Make(_shortcut);
  Make(_moneyShortage);
  Make(_lowMemoryDevice);
  Make(_miniGameMaxRewards);
}

void Manager_Table_Data::Load() {
  // A copy: a log sink may reload the tables while one of them loads.
  const std::vector<std::shared_ptr<ITableDataContainer>> containers = _tableDataContainers;
  for (const std::shared_ptr<ITableDataContainer>& container : containers) {
    container->Load(container->TableFileName());
  }
  // Set once every container has been asked, even if some files could not be read.
  _isLoaded = true;
}

void Manager_Table_Data::Reload() {
  Init();
  Load();
}

void Manager_Table_Data::SetDirectoryPath(const std::string& path) {
  const std::vector<std::shared_ptr<ITableDataContainer>> containers = _tableDataContainers;
  for (const std::shared_ptr<ITableDataContainer>& container : containers)
    container->SetDirectoryPath(path);
}

}  // namespace Corvel::Data
