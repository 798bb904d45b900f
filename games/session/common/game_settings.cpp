/*
 * Loads the art that the bubble settings name, parses the tutorial's number lists and supplies
 * settings when no asset exists. Line textures and finish-line sprites go through Cached, which
 * uses the colour as an index into a GUID list; bubble sprites instead build a path, ask the
 * resources loader for its GUID and request the sprite on each call. A missing loader or an empty
 * GUID ends in a null pointer, so callers must check what they get.
 */
#include "games/session/common/game_settings.h"

#include <charconv>

#include "appcore/services/manager_game_option.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/json_record.h"
#include "foundation/resources/resources_loader.h"
#include "games/rules/bubble/bubble_map.h"

namespace Corvel::Game {

RT_JSON_DEFINE(BubbleGameSetting)
RT_JSON_DEFINE(SolitaireGameSetting)

namespace game_settings_detail {

template <class T>
std::shared_ptr<T> LoadGuid(const std::string& guid) {
  if (guid.empty() || !::ResourcesLoader::IsValidInstance()) return nullptr;
  return ::ResourcesLoader::Instance()->Load<T>(guid);
}

// The cached entry of a colour: the cache is made (every entry loaded) when missing or empty,
// and an empty entry is loaded again.
template <class T>
std::shared_ptr<T> Cached(std::vector<std::shared_ptr<T>>& cache,
                          const std::vector<std::string>& guids, int32_t color) {
  if (cache.empty()) {
    // Sized by ColorCount and not by the GUID list: with four GUIDs, colours 4 and 5 are valid
    // indexes that stay null.
    cache.assign(BubbleGameSetting::ColorCount, nullptr);
    for (int i = 0; i < BubbleGameSetting::ColorCount && i < static_cast<int>(guids.size()); ++i) {
      cache[i] = LoadGuid<T>(guids[i]);
    }
  }
  if (color < 0 || color >= static_cast<int32_t>(cache.size())) return nullptr;
  // A failed load leaves null behind and is tried again on the next request, so a loader that
  // appears later still fills the entry.
  if (!cache[color] && color < static_cast<int32_t>(guids.size()))
    cache[color] = LoadGuid<T>(guids[color]);
  return cache[color];
}

}  // namespace game_settings_detail

std::string BubbleGameSetting::BubbleSpriteName(const std::vector<int32_t>& colors, bool pattern) {
  using GameLogic::Bubble::Data::eBubbleType;
  auto name = [](int32_t color) { return rt::ToString(static_cast<eBubbleType>(color)); };
  // Tested before the pattern flag, so a two-colour bubble has no patterned name; colours after
  // the second are ignored.
  if (colors.size() >= 2) return "Bubble_" + name(colors[0]) + name(colors[1]);
  if (colors.empty()) return "Bubble_";
  return "Bubble_" + name(colors[0]) + (pattern ? "_Pattern" : "");
}

std::shared_ptr<eng::Sprite> BubbleGameSetting::GetBubbleSprite(
    const std::vector<int32_t>& colors) const {
  bool pattern = false;
  if (auto option = Manager_Game_Option::Instance()->GameOption()) pattern = option->BUBBLE_PATTERN;
  const std::string path = BubbleImageRoot + BubbleSpriteName(colors, pattern);
  std::shared_ptr<eng::Sprite> sprite;
  if (::ResourcesLoader::IsValidInstance()) {
    sprite = game_settings_detail::LoadGuid<eng::Sprite>(
        ::ResourcesLoader::Instance()->GetPathToGUID(path));
  }
  if (!sprite) eng::Log::Error("Path : " + path);
  return sprite;
}

std::shared_ptr<eng::ObjectTemplate> BubbleGameSetting::GetLineRenderPrefab() {
  if (!_lineRenderObject)
    _lineRenderObject = game_settings_detail::LoadGuid<eng::ObjectTemplate>(BubbleLineRender);
  return _lineRenderObject;
}

std::shared_ptr<eng::Texture2D> BubbleGameSetting::GetLineTexture(int32_t color) {
  return game_settings_detail::Cached(lineTextures, bubbleLineTextures, color);
}

std::shared_ptr<eng::Sprite> BubbleGameSetting::GetLineFinishLineSprite(int32_t color) {
  return game_settings_detail::Cached(finishLineSprite, bubbleLineFinishLineSprite, color);
}

std::vector<int32_t> BubbleGameSetting::ParseSeeds(const std::string& text) {
  std::vector<int32_t> values;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    std::string piece =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const size_t begin = piece.find_first_not_of(" \t\r\n");
    // A blank piece is made empty here because begin is npos then, and substr(npos) would throw.
    piece = begin == std::string::npos
                ? std::string()
                : piece.substr(begin, piece.find_last_not_of(" \t\r\n") - begin + 1);
    int32_t value = 0;
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    // from_chars accepts a leading '-' but no '+', so the plus is stepped over; a lone "+" leaves
    // nothing to read and gives 0.
    if (!piece.empty() && piece[0] == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole piece must be used up: "12x" stops at the x and gives 0, as does 3000000000, which
    // overflows int32. A bad piece keeps its place, so later values do not shift.
    values.push_back(error == std::errc() && end == last && first != last ? value : 0);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return values;
}

std::shared_ptr<BubbleGameSetting> BubbleGameSetting::InstanceOrDefaults() {
  if (auto settings = Instance()) return settings;
  // Made anew on each call, so changes to one such object, and the art cached in it, do not reach
  // the next caller.
  return std::make_shared<BubbleGameSetting>();
}

std::shared_ptr<SolitaireGameSetting> SolitaireGameSetting::InstanceOrDefaults() {
  if (auto settings = Instance()) return settings;
  // One object shared by all callers, unlike the bubble defaults: a change made through one
  // pointer is seen through the others.
  static const std::shared_ptr<SolitaireGameSetting> defaults =
      std::make_shared<SolitaireGameSetting>();
  return defaults;
}

}  // namespace Corvel::Game
