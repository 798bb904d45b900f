// The tutorial window as a test builds it, and the bundle on disk that serves it under its fixed
// path: any test whose screens start tutorials writes it before its loader starts.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/tests/bundle_pipeline_fixture.h"

namespace eng {
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {
class Window_UI_Tutorial;
}  // namespace Corvel::Data

namespace tutorial_fixture {

using namespace bundle_pipeline_fixture;
namespace D = Corvel::Data;

// The object's rectangle, stretched over its parent.
eng::LayoutRect* Stretch(eng::SceneObject* object);
// A centred rectangle of the given size.
eng::LayoutRect* Centred(eng::SceneObject* object, float w, float h);
// The tutorial window the client ships: three skins, three focus holes, a cursor and text
// boxes.
eng::SceneObject* BuildTutorialWindow();

// The manifest record of a bundle file (the fixture's Record).
using BundleRecorder =
    std::function<AssetBundleDataMP(const std::string& name, const Bytes& bytes)>;

// Writes "common.bundle" into the cache folder with the tutorial window and the extra templates
// (GUID, asset path; each built by the template "Builder_<GUID>"), lists it in the stored bundle
// and cache manifests, and starts the bundle manager on it.
void WriteTutorialWindowBundle(const fs::path& cacheFolder,
                               const std::vector<std::pair<std::string, std::string>>& bundled,
                               const BundleRecorder& record);

// Writes the tutorial table under the package folder and loads it.
void LoadTutorialTable(const fs::path& packageFolder, const std::string& json);

}  // namespace tutorial_fixture
