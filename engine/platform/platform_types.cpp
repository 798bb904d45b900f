#include "engine/platform/platform_types.h"

#include <array>
#include <utility>

namespace eng {
namespace platform_types_detail {

template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

template <class E, std::size_t N>
std::string NameOf(const NameTable<E, N>& table, E value) {
  for (const auto& [member, name] : table) {
    if (member == value) return std::string(name);
  }
  return std::to_string(static_cast<int32_t>(value));
}

template <class E, std::size_t N>
std::optional<E> ValueOf(const NameTable<E, N>& table, std::string_view name) {
  for (const auto& [member, member_name] : table) {
    if (member_name == name) return member;
  }
  return std::nullopt;
}

constexpr NameTable<RuntimePlatform, 9> kPlatforms{{
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
}};

constexpr NameTable<NetworkReachability, 3> kReachability{{
    {NetworkReachability::NotReachable, "NotReachable"},
    {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
    {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"},
}};

constexpr NameTable<ScreenOrientation, 6> kOrientations{{
    {ScreenOrientation::Unknown, "Unknown"},
    {ScreenOrientation::Portrait, "Portrait"},
    {ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
    {ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
    {ScreenOrientation::LandscapeRight, "LandscapeRight"},
    {ScreenOrientation::AutoRotation, "AutoRotation"},
}};

constexpr NameTable<FullScreenMode, 4> kFullScreenModes{{
    {FullScreenMode::ExclusiveFullScreen, "ExclusiveFullScreen"},
    {FullScreenMode::FullScreenWindow, "FullScreenWindow"},
    {FullScreenMode::MaximizedWindow, "MaximizedWindow"},
    {FullScreenMode::Windowed, "Windowed"},
}};

constexpr NameTable<SystemLanguage, 44> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Hindi, "Hindi"},
    {SystemLanguage::Unknown, "Unknown"},
}};

}  // namespace platform_types_detail

std::string ToString(RuntimePlatform value) {
  return platform_types_detail::NameOf(platform_types_detail::kPlatforms, value);
}
std::string ToString(NetworkReachability value) {
  return platform_types_detail::NameOf(platform_types_detail::kReachability, value);
}
std::string ToString(ScreenOrientation value) {
  return platform_types_detail::NameOf(platform_types_detail::kOrientations, value);
}
std::string ToString(FullScreenMode value) {
  return platform_types_detail::NameOf(platform_types_detail::kFullScreenModes, value);
}
std::string ToString(SystemLanguage value) {
  return platform_types_detail::NameOf(platform_types_detail::kLanguages, value);
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
  return platform_types_detail::ValueOf(platform_types_detail::kPlatforms, name);
}
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view name) {
  return platform_types_detail::ValueOf(platform_types_detail::kReachability, name);
}
std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view name) {
  return platform_types_detail::ValueOf(platform_types_detail::kOrientations, name);
}
std::optional<FullScreenMode> ParseFullScreenMode(std::string_view name) {
  return platform_types_detail::ValueOf(platform_types_detail::kFullScreenModes, name);
}
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  return platform_types_detail::ValueOf(platform_types_detail::kLanguages, name);
}

}  // namespace eng
