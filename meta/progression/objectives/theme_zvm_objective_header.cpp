/*
 * Each accessor passes its side's definition to that side's resource, so the left and right
 * sprites load independently of each other.
 */
#include "meta/progression/objectives/theme_zvm_objective_header.h"

namespace ZVM::Objectives {

std::shared_ptr<eng::Sprite> Theme_ZVM_Objective_Header::headerDecorationLeft() {
  return headerDecorationLeftResource.GetAsset(&headerDecorationLeftResourceDefinition);
}

std::shared_ptr<eng::Sprite> Theme_ZVM_Objective_Header::headerDecorationRight() {
  return headerDecorationRightResource.GetAsset(&headerDecorationRightResourceDefinition);
}

}  // namespace ZVM::Objectives
