// The objective strip's look: the decoration sprite at each end of the bar, loaded out of the
// game's asset bundle on first use and kept until the theme goes, and the colour of each.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "framework/core/assets/kvx_asset_bundle_resource_definition.h"

namespace ZVM::Objectives {

class Theme_ZVM_Objective_Header {
 public:
  // The sprite of the definition; none (logged) when it cannot be loaded.
  std::shared_ptr<eng::Sprite> headerDecorationLeft();
  std::shared_ptr<eng::Sprite> headerDecorationRight();

  KVX::Assets::KVXAssetBundleSpriteResourceDefinition headerDecorationLeftResourceDefinition;
  KVX::Assets::KVXAssetBundleSpriteResourceDefinition headerDecorationRightResourceDefinition;
  KVX::Assets::KVXAssetBundleResource<eng::Sprite> headerDecorationLeftResource;
  KVX::Assets::KVXAssetBundleResource<eng::Sprite> headerDecorationRightResource;
  eng::Color leftHeaderDecorationColor{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color rightHeaderDecorationColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace ZVM::Objectives
