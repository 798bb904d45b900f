// The terms road: a fresh device's guest who never accepted the terms (versions 0 and 0) meets
// the terms of use in version 3 and the privacy policy in version 2; accepting them is answered
// with success.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"

namespace standin {

namespace scenario_terms {

namespace Sh = Corvel::Shared;

rt::Ref<Sh::Policy> PolicyOf(int32_t version, const char* text) {
  auto policy = rt::New<Sh::Policy>();
  policy->version = version;
  policy->text = rt::NStr(text);
  return policy;
}

}  // namespace scenario_terms

AnswerSequences TermsScenario(AnswerSequences sequences) {
  using namespace scenario_terms;
  Sh::Response_TOU_And_PP terms;
  terms.TOU = PolicyOf(3, "The terms of use, version 3.");
  terms.PP = PolicyOf(2, "The privacy policy, version 2.");
  sequences["/IAccountService/GetTOUNPP"] = {RecordBytes(terms)};
  return sequences;
}

}  // namespace standin
