/*
 * Answers whether a tutorial row's named condition holds, by looking the name up in a registry and
 * passing the row's values to the check found. Names are lowercased both when stored and when
 * looked up, so the two sides must keep using the same helper.
 */
#include "games/session/tutorial/checker_condition.h"

#include <cctype>

#include "engine/core/scene_object.h"
#include "quests/quest/renewal_ui_quest_list.h"

namespace Corvel::Data::ConditionCheck {

namespace checker_condition {
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}
}  // namespace checker_condition

bool Recv_Sub_Quest_Can::MeetCondition(const std::vector<std::string>& values) {
  if (values.empty() || values[0].empty()) return false;
  eng::SceneObject* object = eng::SceneObject::FindInWorld(values[0]);
  if (!object) return false;
  auto* row = object->GetComponent<Quest::Renewal_UI_Quest_Sub_Component>();
  if (!row || !row->subInfo) return false;
  // A finished sub-mission is turned down even though its progress may have reached the target.
  if (row->subInfo->IsFinished()) return false;
  return row->subInfo->CurrentValue() >= row->subInfo->TargetValue();
}

Checker_Condition& Checker_Condition::Instance() {
  static Checker_Condition instance;
  return instance;
}

Checker_Condition::Checker_Condition() {
  Regist(std::make_shared<Recv_Sub_Quest_Can>());
}

void Checker_Condition::Regist(std::shared_ptr<IConditionCheck> check) {
  if (!check) return;
  // A later check with the same name replaces the earlier one. std::move is only a cast here, so
  // check->Name() still reads a live pointer.
  _checks[checker_condition::Lower(check->Name())] = std::move(check);
}

bool Checker_Condition::MeetCondition(std::string_view name,
                                      const std::vector<std::string>& values) {
  if (name.empty()) return true;
  auto it = _checks.find(checker_condition::Lower(name));
  if (it == _checks.end()) return false;
  return it->second->MeetCondition(values);
}

}  // namespace Corvel::Data::ConditionCheck
