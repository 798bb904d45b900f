// The catalogue road: the first start gets the item catalogue (version 7, the default items);
// every later start is told the catalogue is now version 9 and unchanged, with no list.
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"

namespace standin {

void CatalogueUnchanged(AnswerSequences& sequences) {
  Corvel::Shared::Response_Item_Base unchanged;
  unchanged.itemBaseVersion = 9;
  sequences["/IAccountService/GetBase_Metadata_Item"].push_back(RecordBytes(unchanged));
}

}  // namespace standin
