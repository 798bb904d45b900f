// The framework utility class's screen measures, small numeric and rectangle operations,
// scene-object paths and activation, screenshots and image files, and XML loading.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/named_enum.h"

namespace eng {
class Camera;
class Image;
class SceneObject;
}  // namespace eng

namespace KVX::KVXUtil {

inline constexpr eng::Vector3 QUAD_VERTICES[4] = {
    {-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}};
inline constexpr int QUAD_TRIANGLES[6] = {0, 1, 2, 3, 2, 1};
inline constexpr eng::Vector3 QUAD_NORMALS[4] = {
    {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}};
inline constexpr eng::Rect DEFAULT_UV_RECT = {0.0f, 0.0f, 1.0f, 1.0f};

enum class KVXImageFormats : int32_t { JPG = 0, PNG = 1, EXR = 2 };

// The device-model override when there is one, else the engine's density, else 240.
float GetScreenDPI();
// Decided once per run from the device model; -1 without an override.
float GetOverrideScreenDPI();
float GetScreenVectorLengthInches(float screenX, float screenY);
float GetScreenDiagonal();
float GetScreenAspectRatio();

inline bool Approximately(float a, float b, float epsilon) {
  const float d = a - b;
  return (d < 0 ? -d : d) < epsilon;
}
// toMin when the source range is empty; not clamped.
float TranslateRange(float value, float fromMin, float fromMax, float toMin, float toMax);
// 0 inside the rectangle.
float DistPointRect(eng::Vector2 point, const eng::Rect& rect);
void ExpandRectToContainRect(eng::Rect& rectA, const eng::Rect& rectB);
eng::Rect CreateRectWithSizeAndCenter(eng::Vector2 size, eng::Vector2 center);
float CalculateCameraVerticalFieldOfView(float distance, float planeHeight);
float CalculateCameraDistance(float vFov, float planeHeight);
// Red, green and blue each uniform in [min, max] from the engine's random generator.
eng::Color GetRandomColor(float min, float max);

// One of E's declared values, drawn uniformly with the engine's random generator. (A type
// that is not a named enumeration does not compile, where the managed form raised "{0} is
// not an enum".)
template <rt::NamedEnum E>
E GetRandomEnumValue() {
  const std::vector<E> values = rt::GetValues<E>();
  return values[static_cast<std::size_t>(
      eng::Random::Range(0, static_cast<int32_t>(values.size())))];
}

// Every active object of the loaded scenes, each scene's objects depth first.
std::vector<eng::SceneObject*> GetAllRootGameObjectsInScene();
// For each of those, the object and all its descendants (inactive ones too), depth first; an
// object is listed once for each listed ancestor.
std::vector<eng::SceneObject*> GetAllGameObjectsInScene();

// Names from the root down, "/"-separated; the builder form puts them in front of builder.
std::string GetFullPath(const eng::SceneObject* object);
std::string& GetFullPath(const eng::SceneObject* object, std::string& builder);
// The top-most ancestor; null for null.
eng::SceneObject* GetRootTransform(eng::SceneObject* object);
void SetObjectsActive(const std::vector<eng::SceneObject*>& objects, bool isActive);
void SetActiveAndInactiveObjects(const std::vector<eng::SceneObject*>& toActivate,
                                 const std::vector<eng::SceneObject*>& toDeactivate, bool isActive);

// The size an image really shows: its rectangle, narrowed along one side to the sprite's
// aspect ratio when it preserves it (the rectangle when it has no sprite).
eng::Vector2 GetDisplayedSize(const eng::Image& image);

// The screen as the cameras draw it, at superSize times the screen resolution, as PNG;
// false (logged) when it cannot be written.
bool TakeScreenshot(const std::string& fileName, int superSize);
// Renders camera once into a target of its pixel size and writes the picture as PNG;
// false (logged) when it cannot be written.
bool TakeScreenshot(eng::Camera& camera, const std::string& fileName);
// Pixel (x, y) is source sampled bilinearly at (x / w, y / h).
std::shared_ptr<eng::Texture2D> CreateScaledTexture(const eng::Texture2D& source, int newWidth,
                                                    int newHeight);
// Writes texture as EXR (".exr"), PNG (".png") or JPEG at quality 100 (".jpg"), the extension
// replacing path's own; the callback, when given, receives whether it worked.
bool SaveOutImage(const std::string& path, KVXImageFormats format, const eng::Texture2D& texture,
                  const std::function<void(bool)>& callback = {});

// KVXDebugDraw::DrawRect (rect, zCoord, colour, duration).
void DebugDrawRect(const eng::Rect& rect, const eng::Color& colour, float duration, float zCoord);

// A parsed XML document. Document type declarations are not processed: no entity they
// declare is expanded and nothing outside the text is read.
class KVXXmlDocument {
 public:
  KVXXmlDocument();
  ~KVXXmlDocument();
  KVXXmlDocument(KVXXmlDocument&&) noexcept;
  KVXXmlDocument& operator=(KVXXmlDocument&&) noexcept;

  std::string DocumentElementName() const;
  // The text of the first element at the "/"-separated path below the document element
  // ("" for the element itself); nullopt when there is no such element.
  std::optional<std::string> ElementText(std::string_view path) const;
  std::optional<std::string> Attribute(std::string_view path, std::string_view name) const;
  // The attribute `name` (unprefixed, so in no namespace) of the element reached by the
  // "/"-separated local names of `path`: the first step is the document element, each later one
  // the first direct child of that name; every step must lie in namespaceUri. nullopt when a
  // step or the attribute is missing.
  std::optional<std::string> AttributeInNamespace(std::string_view namespaceUri,
                                                  std::string_view path,
                                                  std::string_view name) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  friend KVXXmlDocument LoadDocumentFromXmlString(const std::string& xmlText);
};

// rt::FormatException (with the parser's description and offset) for text that is not XML.
KVXXmlDocument LoadDocumentFromXmlString(const std::string& xmlText);

}  // namespace KVX::KVXUtil
