// What the running client can build, against what its code builds screens from: the composition
// root is built as a run builds it, and every template it registers is instantiated through its
// own builder (under an inactive holder, so that no screen starts).
//
// - Every screen class (a window, popup or page: a class of the product's headers derived from
//   UIBase, a quest list page or a lobby tab) that some template builder makes, in the product's
//   code or in a test, is made by a template the composition root registers: a screen whose
//   template exists only in a test is a screen no player can open.
// - Every registered template of a class listed in kBound builds each member the class binds:
//   the references are set, the lists filled, and each template a member names (a GUID of the
//   content's resource map, or an asset path) is one the client registers too.
// - Every component a built class holds (an ObjPtr or component-pointer member of the class, of
//   its bases, or of the records it holds by value) is of a class some registered template
//   adds: a member whose class no template ever adds stays empty in the running client, and
//   what reads it silently does nothing.
// - Every setter of a manager's settings is called by the product's code, not only by tests.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "account/ui/location_input.h"
#include "app/root/composition_root.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/json.h"
#include "events/popups/multi_event_themes.h"
#include "games/session/rozed/ui_event_bingoball_ranking.h"
#include "games/session/rozed/ui_rozed_guide_pattern_01_popup.h"
#include "games/session/solitaire/ui_solitaire_tutorial_finish.h"
#include "games/session/tutorial/base_ui_tutorial.h"
#include "games/session/tutorial/guide_ui_tutorial_popup_item.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/ui_focus.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "games/session/widgets/game_widgets.h"
#include "lobby/desc_ui_lobby_event_banners.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "lobby/matching_windows.h"
#include "lobby/slot_spin_and_go.h"
#include "quests/missions/popup_ui_repeat_event_mission.h"
#include "quests/quest/page_ui_quest_normal_tab.h"
#include "quests/seasonal/page_ui_quest_seasonal_tab.h"
#include "quests/seasonal/reward_ui_quest_seasonal.h"
#include "shop/offers/popups/popup_ui_offer_bundle.h"
#include "shop/offers/popups/popup_ui_offer_product.h"
#include "shop/offers/rakeback/popup_ui_rakeback_product.h"
#include "shop/tab/banner_ui_shop_offer_strip.h"
#include "shop/tab/shop_ui_lobby_tab.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/popups/box_ui_message.h"
#include "ui/kit/popups/popup_ui_promo.h"
#include "ui/kit/popups/window_ui_loading.h"
#include "ui/kit/popups/window_ui_title.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace registered_templates_test {

namespace App = Corvel::App;
namespace fs = std::filesystem;

// Known gaps: screen classes a template builder makes that no registered template makes yet, each
// with why. A row whose screen the client now builds fails as stale: strike it as the screen's
// shipped template lands. A new screen's template is registered with the screen, never added
// here.
const std::map<std::string, std::string> kKnownGaps = {
    // The offer's asset "Popup_UI_Cash_Back" opens Popup_UI_Cash_Back_Event; the summary popup
    // of the same name and the tap-to-draw payout popup are opened by no flow (the period's end
    // goes through the bonus choice and its draw instead).
    {"Popup_UI_Cash_Back", "personal cashback summary: no opener given"},
    {"Popup_UI_Cash_Back_Reward", "personal cashback tap-to-draw payout: no opener given"},
    // The help centre's contact lines open the support e-mail; no screen opens the form, and no
    // server call takes what it gathers.
    {"Popup_UI_Help_CS", "help contact form: no opener given"},
    // Added by the lobby's tab container to a tab's page when it sets the tabs up (a page
    // without a tab of its own gets the plain one), never made from a template of its own.
    {"Quest_Lobby_Tab", "made in place by the lobby's tab container"},
    {"Ranking_UI_Lobby_Tab", "made in place by the lobby's tab container"},
    // Only their tests build them so far: no branch is shipping their templates yet.
};

// Known gaps: component classes a built class holds that no registered template adds, each
// with why the member stays empty. A row whose class a registered template now adds fails as
// stale: strike it as the class's template lands. A new member's class is added by its
// template with the member, never listed here.
const std::map<std::string, std::string> kUnbuiltMembers = {
    // Made at run time by the class that holds them, when its template has none.
    {"Elements_UI_RePlayGame_Popup", "added by Bar_UI_Replay_Control under itself"},
    {"UILineRenderer", "added by Custom_UI_Line_Renderer::Line"},
    {"WebViewObject", "added by UIWebView as it opens its page"},
    // Left empty by the screen's own design: nothing ever fills the member.
    {"UI_Event_RozedBall_Cell",
     "UI_Event_RozedBall_Line._list: \"list of cells, empty at construction\"; \"Operations "
     "without effect: `Init` of `UI_Event_Bingoball_RozedList` and of "
     "`UI_Event_RozedBall_Line`\""},
};

// Known gaps: setters of a manager's settings that only tests call, each with why. A row that
// the product's code now calls fails as stale.
const std::map<std::string, std::string> kTestOnlySettings = {
    // The manager's own default is the product's, in the words that describe it.
    {"Manager_ZVM_Inventory::SetEconomyParameters",
     "\"the values the code gives them\" ... \"Nothing else in the system reads these "
     "values\": the manager's own parameters carry the code's values"},
    {"Manager_Client_Info::SetInfo_User_Account",
     "\"`Init` sets every property\": the client data's reset makes the account record, which "
     "the server's answers fill"},
    {"Manager_Local_Notification::SetSerializer",
     "\"When no serializer is set, create `Serializer_Default` with the application's "
     "persistent-data folder joined with \"notifications.bin\"\""},
    {"Manager_In_Game_Notice::SetTopNoticeSettings",
     "\"`Setting_Top_Notice` (a settings asset, one loaded instance)\": the shared asset the "
     "composition root registers is read"},
    {"KVXNetworkingManager::SetHttpClient",
     "\"sends the request on the engine's web request facility\": the libcurl client"},
    {"Manager_Analytics::SetSink",
     "\"The Firebase Analytics, Firebase Crashlytics and Singular SDKs are outside this "
     "[manager]: how they store, batch and deliver ... are theirs\": without a sink the "
     "events go to the log"},
};

// ---- reading the sources ----

std::string SourceDir() {
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  return source ? source : ".";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Folders that hold no product screens: the platform layer, the test helpers, the executables,
// the benchmarks, the end-to-end runs and the build trees.
bool OutsideTheProduct(const std::string& relative) {
  static const std::regex outside(
      "^(engine|testing|apps|bench|e2e|build|cmake|content|scripts)(/|$)");
  return std::regex_search(relative, outside);
}

bool InTests(const std::string& relative) {
  static const std::regex tests("(^|/)tests(/|$)");
  return std::regex_search(relative, tests);
}

template <class Visit>
void EachSource(const std::string& extension, bool withTests, const Visit& visit) {
  const fs::path root(SourceDir());
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string relative = fs::relative(it->path(), root).generic_string();
    if (it->is_directory()) {
      if (OutsideTheProduct(relative) || (!withTests && InTests(relative)) ||
          relative.rfind('.', 0) == 0)
        it.disable_recursion_pending();
      continue;
    }
    if (it->path().extension() == extension) visit(relative, ReadFile(it->path()));
  }
}

// The base of each class of the product's headers, by name.
std::map<std::string, std::string> ClassBases() {
  static const std::regex cloneable(
      R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:eng::)?Cloneable<\s*\w+\s*(?:,\s*([\w:]+)\s*)?>)");
  static const std::regex plain(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))");
  std::map<std::string, std::string> base;
  const auto last = [](const std::string& name) {
    const std::size_t at = name.rfind(':');
    return at == std::string::npos ? name : name.substr(at + 1);
  };
  EachSource(".h", false, [&](const std::string&, const std::string& text) {
    for (auto m = std::sregex_iterator(text.begin(), text.end(), cloneable);
         m != std::sregex_iterator(); ++m) {
      base[(*m)[1]] = last((*m)[2]);
    }
    for (auto m = std::sregex_iterator(text.begin(), text.end(), plain);
         m != std::sregex_iterator(); ++m) {
      if (last((*m)[2]) != "Cloneable" && !base.count((*m)[1])) base[(*m)[1]] = last((*m)[2]);
    }
  });
  return base;
}

// The screen classes: every class whose bases lead to a screen root.
std::set<std::string> ScreenClasses(std::map<std::string, std::string> base) {
  const std::set<std::string> roots = {"UIBase", "Page_UI_Quest_Base_Tab", "Base_UI_Lobby_Tab"};
  std::set<std::string> screens;
  for (const auto& [name, _] : base) {
    std::string at = name;
    for (int depth = 0; depth < 32 && base.count(at); ++depth) {
      at = base[at];
      if (roots.count(at)) {
        screens.insert(name);
        break;
      }
    }
  }
  return screens;
}

// The screen classes some template builder makes (AddComponent of the class), each with the
// first file that does.
std::map<std::string, std::string> BuiltScreens(const std::set<std::string>& screens) {
  static const std::regex added(R"(AddComponent<\s*(?:[\w]+::)*(\w+)\s*>)");
  std::map<std::string, std::string> built;
  EachSource(".cpp", true, [&](const std::string& relative, const std::string& text) {
    for (auto m = std::sregex_iterator(text.begin(), text.end(), added);
         m != std::sregex_iterator(); ++m) {
      const std::string name = (*m)[1];
      if (screens.count(name) && !built.count(name)) built[name] = relative;
    }
  });
  return built;
}

// ---- the members the classes hold ----

// A header's text without its comments and with its string and character literals emptied, so
// that braces and declarations in them are not read as code.
std::string Code(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '/' && next == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      out += '\n';
    } else if (c == '/' && next == '*') {
      i += 2;
      while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) ++i;
      ++i;
      out += ' ';
    } else if (c == '"' || c == '\'') {
      out += c;
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == '\\') ++i;
      }
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

std::string LastName(std::string name) {
  if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
  const std::size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

struct HeldMember {
  std::string name;
  std::string type;
};

struct ClassInfo {
  std::vector<std::string> bases;
  // The component references (ObjPtr, a list of them, or a pointer) and the records held by
  // value (a member or a list of them), by type name.
  std::vector<HeldMember> references;
  std::vector<std::string> records;
  bool inProduct = false;
};

// The bases named in a class head's base clause: Cloneable<X> stands for Behaviour and
// Cloneable<X, B> for B.
std::vector<std::string> BaseNames(const std::string& clause) {
  std::vector<std::string> bases;
  int depth = 0;
  std::string current;
  const auto flush = [&] {
    static const std::regex cloneable(R"(Cloneable\s*<\s*\w+\s*(?:,\s*([\w:]+(?:<[^>]*>)?)\s*)?>)");
    static const std::regex access(R"(^\s*(?:public|protected|private|virtual|\s)*)");
    std::smatch m;
    if (std::regex_search(current, m, cloneable)) {
      bases.push_back(m[1].matched ? LastName(m[1]) : "Behaviour");
    } else {
      const std::string name = LastName(std::regex_replace(current, access, ""));
      if (!name.empty()) bases.push_back(name);
    }
    current.clear();
  };
  for (const char c : clause) {
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (c == ',' && depth == 0) {
      flush();
      continue;
    }
    current += c;
  }
  flush();
  return bases;
}

void ReadClasses(const std::string& text, bool inProduct, std::map<std::string, ClassInfo>& out) {
  static const std::regex head(
      R"((enum\s+)?\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(:[^{;()]*)?\{)");
  static const std::regex reference(
      R"((?:eng::)?ObjPtr<\s*([\w:]+)\s*>\s*>?\s+(\w+)\s*(?:;|=|\{))");
  static const std::regex pointer(
      R"((?:^|[;{}:])\s*(?:const\s+)?([\w:]+)\s*\*\s*(\w+)\s*(?:=\s*nullptr\s*)?;)");
  static const std::regex record(
      R"((?:^|[;{}:])\s*(?:std::vector<\s*)?([\w:]+)\s*>?\s+(\w+)\s*(?:;|\{\s*\};))");
  const std::string code = Code(text);
  for (auto m = std::sregex_iterator(code.begin(), code.end(), head); m != std::sregex_iterator();
       ++m) {
    if ((*m)[1].matched) continue;
    // The body, to its closing brace.
    const std::size_t open = static_cast<std::size_t>(m->position(0) + m->length(0)) - 1;
    std::size_t close = open;
    for (int depth = 0; close < code.size(); ++close) {
      if (code[close] == '{') ++depth;
      if (code[close] == '}' && --depth == 0) break;
    }
    const std::string body = code.substr(open + 1, close - open - 1);
    ClassInfo& info = out[(*m)[2]];
    info.inProduct = info.inProduct || inProduct;
    if ((*m)[3].matched) {
      for (const std::string& base : BaseNames(std::string((*m)[3]).substr(1)))
        info.bases.push_back(base);
    }
    for (auto r = std::sregex_iterator(body.begin(), body.end(), reference);
         r != std::sregex_iterator(); ++r)
      info.references.push_back({(*r)[2], LastName((*r)[1])});
    for (auto r = std::sregex_iterator(body.begin(), body.end(), pointer);
         r != std::sregex_iterator(); ++r)
      info.references.push_back({(*r)[2], LastName((*r)[1])});
    for (auto r = std::sregex_iterator(body.begin(), body.end(), record);
         r != std::sregex_iterator(); ++r)
      info.records.push_back(LastName((*r)[1]));
  }
}

// Every class of the product's and the engine's headers, by name (classes of one name in
// several namespaces are read as one).
std::map<std::string, ClassInfo> Classes() {
  std::map<std::string, ClassInfo> classes;
  EachSource(".h", false, [&](const std::string&, const std::string& text) {
    ReadClasses(text, true, classes);
  });
  const fs::path engine = fs::path(SourceDir()) / "engine";
  for (auto it = fs::recursive_directory_iterator(engine); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->is_directory() && it->path().filename() == "tests") it.disable_recursion_pending();
    if (it->is_regular_file() && it->path().extension() == ".h")
      ReadClasses(ReadFile(it->path()), false, classes);
  }
  return classes;
}

// The class and every class it derives from.
std::set<std::string> WithBases(const std::map<std::string, ClassInfo>& classes,
                                const std::string& name) {
  std::set<std::string> seen;
  std::vector<std::string> open = {name};
  while (!open.empty()) {
    const std::string at = open.back();
    open.pop_back();
    if (!seen.insert(at).second) continue;
    const auto found = classes.find(at);
    if (found != classes.end())
      open.insert(open.end(), found->second.bases.begin(), found->second.bases.end());
  }
  return seen;
}

bool IsComponentClass(const std::map<std::string, ClassInfo>& classes, const std::string& name) {
  return name != "Component" && classes.count(name) && WithBases(classes, name).count("Component");
}

// The component references a class holds: its own, its bases', and those of the records it
// holds by value, each with the record path that leads to it.
std::vector<HeldMember> HeldReferences(const std::map<std::string, ClassInfo>& classes,
                                       const std::string& name) {
  std::vector<HeldMember> held;
  std::set<std::string> seen;
  std::vector<std::pair<std::string, std::string>> open = {{name, ""}};
  while (!open.empty()) {
    const auto [at, path] = open.back();
    open.pop_back();
    for (const std::string& cls : WithBases(classes, at)) {
      if (!seen.insert(cls).second) continue;
      const auto found = classes.find(cls);
      if (found == classes.end()) continue;
      for (const HeldMember& member : found->second.references)
        held.push_back({path + member.name, member.type});
      for (const std::string& record : found->second.records) {
        if (classes.count(record) && !IsComponentClass(classes, record))
          open.emplace_back(record, path + record + ".");
      }
    }
  }
  return held;
}

// ---- the settings the managers read ----

// The public setters of each manager class of the product's headers (a class whose name holds
// "Manager") that hand it settings to read: a Set... method taking a list, a table, a shared
// object, a callback or a settings record. By name, each with its class.
std::map<std::string, std::string> ManagerSetters() {
  static const std::regex head(
      R"(\b(class|struct)\s+(\w*Manager\w*)\s*(?:final\s*)?(?::[^{;()]*)?\{)");
  static const std::regex setter(
      R"(\b(?:void|bool)\s+(Set[A-Z]\w*)\s*\([^;{]*(?:std::vector|std::map|std::shared_ptr|std::function|rt::Ref|Settings|Info_)[^;{]*\))");
  static const std::regex access(R"(\b(public|protected|private)\s*:)");
  std::map<std::string, std::string> setters;
  EachSource(".h", false, [&](const std::string&, const std::string& text) {
    const std::string code = Code(text);
    for (auto m = std::sregex_iterator(code.begin(), code.end(), head); m != std::sregex_iterator();
         ++m) {
      const std::size_t open = static_cast<std::size_t>(m->position(0) + m->length(0)) - 1;
      std::size_t close = open;
      for (int depth = 0; close < code.size(); ++close) {
        if (code[close] == '{') ++depth;
        if (code[close] == '}' && --depth == 0) break;
      }
      const std::string body = code.substr(open + 1, close - open - 1);
      for (auto f = std::sregex_iterator(body.begin(), body.end(), setter);
           f != std::sregex_iterator(); ++f) {
        // The access the last label before it gives (a class starts private, a struct public).
        std::string level = (*m)[1] == "struct" ? "public" : "private";
        const std::string before = body.substr(0, static_cast<std::size_t>(f->position(0)));
        for (auto a = std::sregex_iterator(before.begin(), before.end(), access);
             a != std::sregex_iterator(); ++a)
          level = (*a)[1];
        if (level == "public") setters.emplace((*f)[1], (*m)[2]);
      }
    }
  });
  return setters;
}

// Whether the text before a name on its line makes the name a declaration or definition: a
// type (and a class qualifier) alone before it, as in "void Manager::SetX(" or "void SetX(".
bool Declares(std::string before) {
  const auto isName = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  };
  const auto trim = [&] {
    while (!before.empty() && std::isspace(static_cast<unsigned char>(before.back())))
      before.pop_back();
  };
  trim();
  if (before.size() >= 2 && before.compare(before.size() - 2, 2, "->") == 0) return false;
  // The class qualifiers right before the name.
  while (before.size() >= 2 && before.compare(before.size() - 2, 2, "::") == 0) {
    before.resize(before.size() - 2);
    while (!before.empty() && isName(before.back())) before.pop_back();
  }
  trim();
  const std::size_t first = before.find_first_not_of(" \t");
  before = first == std::string::npos ? std::string() : before.substr(first);
  if (before.empty() || before.find_first_of(".=;{}()!?") != std::string::npos) return false;
  for (const char* keyword : {"return", "co_return", "co_await", "else", "throw"}) {
    if (before == keyword || before.rfind(std::string(keyword) + " ", 0) == 0) return false;
  }
  const char last = before.back();
  return isName(last) || last == '>' || last == '*' || last == '&';
}

// The setters the product's code calls (its own files and the client's executable, not the
// tests, the stand-in or the test helpers): a name followed by "(" that is no declaration.
std::set<std::string> CalledInTheProduct(const std::map<std::string, std::string>& setters) {
  const auto isName = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  };
  std::set<std::string> called;
  const auto scan = [&](const std::string&, const std::string& text) {
    const std::string code = Code(text);
    for (std::size_t at = code.find("Set"); at != std::string::npos;
         at = code.find("Set", at + 3)) {
      if (at > 0 && isName(code[at - 1])) continue;
      std::size_t end = at + 3;
      while (end < code.size() && isName(code[end])) ++end;
      const std::string name = code.substr(at, end - at);
      if (!setters.count(name) || called.count(name)) continue;
      std::size_t open = end;
      while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
      if (open >= code.size() || code[open] != '(') continue;
      const std::size_t line = code.rfind('\n', at);
      const std::size_t from = line == std::string::npos ? 0 : line + 1;
      if (!Declares(code.substr(from, at - from))) called.insert(name);
    }
  };
  EachSource(".cpp", false, scan);
  EachSource(".h", false, scan);
  const fs::path client = fs::path(SourceDir()) / "apps/client_headless";
  for (const auto& entry : fs::directory_iterator(client)) {
    if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
      scan(entry.path().string(), ReadFile(entry.path()));
  }
  return called;
}

// ---- the client's templates ----

// The class's own name, without its namespaces or template arguments.
std::string ClassName(const eng::Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  if (const std::size_t colon = name.rfind(':'); colon != std::string::npos)
    name = name.substr(colon + 1);
  return name;
}

void Components(eng::SceneObject* object, std::vector<eng::Component*>& out) {
  for (int i = 0; i < object->ComponentCount(); ++i) out.push_back(object->GetComponentAt(i));
  for (int i = 0; i < object->ChildCount(); ++i) Components(object->GetChild(i), out);
}

struct Built {
  std::string name;
  std::vector<eng::Component*> components;
};

// ---- the members each class binds ----

template <class T>
bool IsSet(const eng::ObjPtr<T>& reference) {
  return reference.Get() != nullptr;
}
bool IsSet(const Corvel::UI::Popup::Currency_UI_Special_Product_Comon_Prize& entry) {
  return IsSet(entry.IconRoot) && IsSet(entry.PlusRoot) && IsSet(entry.CurrencyAmount);
}
bool IsSet(const Corvel::UI::Popup::Prize_UI_Special_Product& layout) {
  return IsSet(layout.Root) && !layout.PrizeComponentList.empty() &&
         std::all_of(layout.PrizeComponentList.begin(), layout.PrizeComponentList.end(),
                     [](const auto& slot) { return IsSet(slot); });
}
bool IsSet(const Corvel::UI::Popup::Product_UI_Popup_Pickone& choice) {
  return IsSet(choice.SaleTagRoot) && IsSet(choice.SaleValueText) && IsSet(choice.Prize) &&
         IsSet(choice.BuyButton) && IsSet(choice.BuyButtonText);
}
bool IsSet(const Corvel::UI::Popup::Popup_UI_Rakeback_Product::Trasnform_State& state) {
  return !state.Prefab.empty() && std::all_of(state.Decos.begin(), state.Decos.end(),
                                              [](const auto& deco) { return IsSet(deco); });
}
bool IsSet(const Corvel::UI::Popup::Popup_UI_Rakeback_Guide::PageInfo& page) {
  return !page.LocalKey1.empty();
}
bool IsSet(const Corvel::UI::Reward_UI_Quest_Seasonal::Settings_Reward_Icon_Scroll& setting) {
  return setting.Count > 0;
}
bool IsSet(const Corvel::UI::Field_UI_Input& field) {
  return field.GetComponent() != nullptr;
}
bool IsSet(const Corvel::App::UISolitaireRule::UISolitaireGuideContents& page) {
  return !page.titleKey.empty() && !page.descKey.empty() && !page.sprContents.empty();
}
bool IsSet(const Scripts::Event::RozedBall::UI_Event_Bingoball_Ranking::ToggleInfo& tab) {
  return IsSet(tab.Toggle) && IsSet(tab.Root);
}
bool IsSet(const std::shared_ptr<eng::Sprite>& picture) {
  return picture != nullptr;
}
bool IsSet(const Corvel::Lobby::Go_UI_League_Spin::RewardRoot& display) {
  return IsSet(display.Root) && IsSet(display.Amount);
}
bool IsSet(const Corvel::Lobby::Go_UI_League_Spin::Group_Active_Transform& group) {
  return !group.Trs.empty() && std::all_of(group.Trs.begin(), group.Trs.end(),
                                           [](const auto& node) { return IsSet(node); });
}
bool IsSet(const Corvel::Slot::Render::Symbol_Spin_And_Go::InitRoot& look) {
  return IsSet(look.Root);
}
bool IsSet(const Corvel::Slot::Render::Render_Spin_And_Go_Symbol::SymbolRoot& look) {
  return IsSet(look.Root) && IsSet(look.Amount);
}
bool IsSet(const Corvel::Data::TutorialUI& skin) {
  return IsSet(skin.Root) && IsSet(skin.TextBox) && IsSet(skin.SkipButton);
}
bool IsSet(const Corvel::Data::Transform_Arrow& arrow) {
  return IsSet(arrow.Transform);
}
bool IsSet(const Corvel::Data::Guide_UI_Tutorial_Popup_Item::Setting_Guilde& setting) {
  return setting.ItemType != Corvel::GameLogic::Rozed::ItemType::None &&
         !setting.Transforms.empty() &&
         std::all_of(setting.Transforms.begin(), setting.Transforms.end(),
                     [](const eng::ObjPtr<eng::SceneObject>& object) { return IsSet(object); });
}
bool IsSet(const std::string& text) {
  return !text.empty();
}
bool IsSet(const Corvel::UI::UIText& text) {
  return text.GetComponent() != nullptr;
}
template <class T>
bool IsSet(const std::vector<T>& list) {
  return !list.empty() &&
         std::all_of(list.begin(), list.end(), [](const T& item) { return IsSet(item); });
}

// One member a class binds: set in its template, or (a template member) naming a template the
// client registers.
template <class T>
struct Member {
  const char* name;
  bool (*isSet)(const T&);
  const std::string& (*names)(const T&) = nullptr;
};

struct BoundRow {
  std::string className;
  // The members of the component that are not set, and the template names the others name.
  std::function<bool(const eng::Component&, std::vector<std::string>&,
                     std::vector<std::pair<std::string, std::string>>&)>
      check;
};

template <class T>
BoundRow Bound(const char* className, std::vector<Member<T>> members) {
  return {className, [members](const eng::Component& component, std::vector<std::string>& missing,
                               std::vector<std::pair<std::string, std::string>>& named) {
            const auto* typed = dynamic_cast<const T*>(&component);
            if (!typed) return false;
            for (const Member<T>& member : members) {
              if (!member.isSet(*typed)) missing.push_back(member.name);
              if (member.names) named.emplace_back(member.name, member.names(*typed));
            }
            return true;
          }};
}

#define BOUND(T, m)                           \
  Member<T> {                                 \
#m, [](const T& c) { return IsSet(c.m); } \
  }
#define BOUND_TEMPLATE(T, m)                                                                     \
  Member<T> {                                                                                    \
#m, [](const T& c) { return IsSet(c.m); },                                                   \
                                            [](const T& c) -> const std::string& { return c.m; } \
  }

namespace P = Corvel::UI::Popup;
namespace Q = Corvel::UI;
using Corvel::Quest::Page_UI_Quest_Normal_Tab;
using Corvel::UI::Popup::Popup_UI_Repeat_Event_League_Play_Mission;

// The members each class binds in its template, a row a class. A row matches the class and the
// classes derived from it; every row must match a registered template.
std::vector<BoundRow> BoundTable() {
  using Classic = P::Popup_UI_Special_Product;
  using Slot = P::Component_UI_Special_Product_Prize;
  using Common = P::Popup_UI_Special_Product_Common;
  using Pickone = P::Popup_UI_Special_Pickone_Product;
  using Sequential = P::Popup_UI_Special_Sequential_Product;
  using Step = P::Product_UI_Sequential;
  using Row = P::Prize_UI_Special_Product_Common;
  using Rakeback = P::Popup_UI_Rakeback_Product;
  using Guide = P::Popup_UI_Rakeback_Guide;
  using Piggy = Q::UIPiggy;
  using Seasonal = Q::Page_UI_Quest_Seasonal_Tab;
  using Track = Q::Reward_UI_Quest_Seasonal;
  using Chapter = Q::Component_UI_Quest_Seasonal_Chapter;
  using Reward = Q::Component_UI_Quest_Seasonal_Reward;
  using Icon = Q::Icon_UI_Quest_Seasonal_Reward;
  using Normal = Page_UI_Quest_Normal_Tab;
  using Mission = Popup_UI_Repeat_Event_League_Play_Mission;
  using SolitaireRules = Corvel::App::UISolitaireRules;
  using SolitaireRule = Corvel::App::UISolitaireRule;
  using PatternGuide = Corvel::Game::Rozed::UI::UI_Rozed_Guide_Pattern_01_Popup;
  using ItemGuide = Corvel::Data::Guide_UI_Tutorial_Popup_Item;
  using Ranking = Scripts::Event::RozedBall::UI_Event_Bingoball_Ranking;
  using RankingDaily = Scripts::Event::RozedBall::UI_Event_Bingoball_Ranking_Daily;
  using RankingTotal = Scripts::Event::RozedBall::UI_Event_Bingoball_Ranking_Total;
  using RankingRow = Scripts::Event::RozedBall::UI_Event_Bingoball_Ranking_List;
  using ShopTab = Corvel::UI::LobbyTab::Shop::Shop_UI_Lobby_Tab;
  using OfferStrip = Corvel::UI::LobbyTab::Shop::Banner_UI_Shop_Special_Product;
  using OkBox = Corvel::UIKit::OK_UI_Message_Box;
  using OkNoBox = Corvel::UIKit::No_UI_Message_Box_Ok;
  using CommonPopup = Corvel::UIKit::Popup_UI_Common;
  using Notify = Corvel::UIKit::Notify_UI_Common;
  using Loading = Corvel::UIKit::Window_UI_Loading;
  using Promo = UI::Popup::Popup_UI_Promo;
  using Spin = Corvel::Lobby::Go_UI_League_Spin;
  using SpinSlot = Corvel::Slot::Render::Slot_Spin_And_Go;
  using SpinReel = Corvel::Slot::Render::Reel_Spin_And_Go;
  using SpinSymbol = Corvel::Slot::Render::Symbol_Spin_And_Go;
  using SpinSymbolLook = Corvel::Slot::Render::Render_Spin_And_Go_Symbol;
  using PrizesBanner = Corvel::UI::Desc_UI_Lobby_Prizes_Ranking_Event_Banner;
  using Tutorial = Corvel::Data::Window_UI_Tutorial;
  using Focus = Corvel::Data::UIFocus;
  using Hole = Corvel::Data::Unit_UI_Focus;
  using Cursor = Corvel::Data::UICursor;
  using TextBox = Corvel::Data::UITextBox;
  using TutorialScreen = Corvel::Data::Base_UI_Tutorial;
  using TutorialFinish = Corvel::Game::UI_Solitaire_TutorialFinish;
  return {
      Bound<OkBox>("OK_UI_Message_Box", {BOUND(OkBox, _Message), BOUND(OkBox, _Title),
                                         BOUND(OkBox, _OkText), BOUND(OkBox, _OkBtn)}),
      Bound<OkNoBox>("No_UI_Message_Box_Ok", {BOUND(OkNoBox, _NoBtn), BOUND(OkNoBox, _NoText)}),
      Bound<CommonPopup>("Popup_UI_Common",
                         {BOUND(CommonPopup, button1), BOUND(CommonPopup, button2),
                          BOUND(CommonPopup, button), BOUND(CommonPopup, buttonClose),
                          BOUND(CommonPopup, textButton1), BOUND(CommonPopup, textButton2),
                          BOUND(CommonPopup, textButton), BOUND(CommonPopup, textTitle),
                          BOUND(CommonPopup, textMessage), BOUND(CommonPopup, type1Button),
                          BOUND(CommonPopup, type2Button), BOUND(CommonPopup, typeEmpty)}),
      Bound<Notify>("Notify_UI_Common",
                    {BOUND(Notify, animation), BOUND(Notify, animator), BOUND(Notify, _notify)}),
      Bound<Loading>("Window_UI_Loading", {BOUND(Loading, _progressBar)}),
      Bound<Promo>("Popup_UI_Promo",
                   {BOUND(Promo, _inputField), BOUND(Promo, _guestText), BOUND(Promo, _BtnSubmit)}),
      Bound<Spin>(
          "Go_UI_League_Spin",
          {BOUND(Spin, RewardRoots), BOUND(Spin, ResultRoots), BOUND(Spin, Group_Active_Transforms),
           BOUND(Spin, Slot), BOUND(Spin, Reeling), BOUND(Spin, HitHigh), BOUND(Spin, HitLow)}),
      Bound<SpinSlot>("Slot_Spin_And_Go", {BOUND_TEMPLATE(SpinSlot, ReelPrefabGuid)}),
      Bound<SpinReel>("Reel_Spin_And_Go",
                      {BOUND(SpinReel, SymbolRoot), BOUND_TEMPLATE(SpinReel, SymbolPrefabGuid)}),
      Bound<SpinSymbol>("Symbol_Spin_And_Go", {BOUND(SpinSymbol, InitRoots),
                                               BOUND(SpinSymbol, Render_Spin_And_Go_Symbol)}),
      Bound<SpinSymbolLook>("Render_Spin_And_Go_Symbol", {BOUND(SpinSymbolLook, SymbolRoots)}),
      // The tutorial screens bind nothing of their own: their openers set the callbacks.
      Bound<TutorialScreen>("Base_UI_Tutorial", {}),
      Bound<TutorialFinish>("UI_Solitaire_TutorialFinish", {}),
      Bound<Tutorial>(
          "Window_UI_Tutorial",
          {BOUND(Tutorial, DimImage), BOUND(Tutorial, UIRoot), BOUND(Tutorial, Focus),
           BOUND(Tutorial, Cursor), BOUND(Tutorial, CommonTextBox), BOUND(Tutorial, TutorialUIs)}),
      Bound<Focus>("UIFocus", {BOUND(Focus, BlackImg), BOUND(Focus, Units)}),
      Bound<Hole>("Unit_UI_Focus", {BOUND(Hole, Focus), BOUND(Hole, FocusImage), BOUND(Hole, Frame),
                                    BOUND(Hole, FrameImage)}),
      Bound<Cursor>("UICursor", {BOUND(Cursor, ButtonColider), BOUND(Cursor, CursorTransform),
                                 BOUND(Cursor, CursorRotation), BOUND(Cursor, ImgStatic),
                                 BOUND(Cursor, ImgNormal)}),
      Bound<TextBox>("UITextBox",
                     {BOUND(TextBox, Root), BOUND(TextBox, Text), BOUND(TextBox, List)}),
      Bound<ShopTab>("Shop_UI_Lobby_Tab",
                     {BOUND(ShopTab, ShopScrollRect), BOUND(ShopTab, ShopSpecialProductBanner),
                      BOUND(ShopTab, ShopBonus)}),
      Bound<OfferStrip>("Banner_UI_Shop_Special_Product",
                        {BOUND(OfferStrip, Root), BOUND(OfferStrip, BgRoot),
                         BOUND(OfferStrip, BannerContainerRoot)}),
      Bound<Common>(
          "Popup_UI_Special_Product_Common",
          {BOUND(Common, SaleValueRoot), BOUND(Common, SaleValueText), BOUND(Common, Prize),
           BOUND(Common, AvailableText), BOUND(Common, BuyButton), BOUND(Common, BuyButtonText),
           BOUND(Common, BuyButtonRect), BOUND(Common, RemainTimeRoot),
           BOUND(Common, RemainTimeText), BOUND(Common, TermsLinkText)}),
      Bound<Classic>(
          "Popup_UI_Special_Product",
          {BOUND(Classic, SaleValueRoot), BOUND(Classic, SaleValueText), BOUND(Classic, PrizeList),
           BOUND(Classic, BuyButton), BOUND(Classic, BuyButtonText), BOUND(Classic, AvailableText),
           BOUND(Classic, RemainTimeRoot), BOUND(Classic, RemainTimeText),
           BOUND(Classic, TermsLinkText)}),
      Bound<Slot>("Component_UI_Special_Product_Prize",
                  {BOUND(Slot, CashRoot), BOUND(Slot, CashText), BOUND(Slot, BonusCashRoot),
                   BOUND(Slot, BonusCashText), BOUND(Slot, GemRoot), BOUND(Slot, GemText),
                   BOUND(Slot, ExpRoot), BOUND(Slot, ExpText), BOUND(Slot, TicketRoot),
                   BOUND(Slot, TicketText)}),
      Bound<Row>("Prize_UI_Special_Product_Common",
                 {BOUND(Row, Root), BOUND(Row, PrizeCurrencyList)}),
      Bound<Pickone>(
          "Popup_UI_Special_Pickone_Product",
          {BOUND(Pickone, PrizeList), BOUND(Pickone, AvailableText), BOUND(Pickone, RemainTimeRoot),
           BOUND(Pickone, RemainTimeText), BOUND(Pickone, TermsLinkText)}),
      Bound<Sequential>("Popup_UI_Special_Sequential_Product",
                        {BOUND(Sequential, ProductList), BOUND(Sequential, AvailableText),
                         BOUND(Sequential, RemainTimeRoot), BOUND(Sequential, RemainTimeText),
                         BOUND(Sequential, TermsLinkText)}),
      Bound<Step>(
          "Product_UI_Sequential",
          {BOUND(Step, Prize), BOUND(Step, BuyButton), BOUND(Step, BuyButtonText),
           BOUND(Step, AvailableText), BOUND(Step, ProductAnimator),
           BOUND(Step, CanNotPurchasableAnimation), BOUND(Step, PurchasableAnimation),
           BOUND(Step, PurchasedAnimation), BOUND(Step, LockedAnimation),
           BOUND(Step, UnlockAnimation), BOUND(Step, BuyButtonStringKey), BOUND(Step, LockedButton),
           BOUND(Step, SaleValueRoot), BOUND(Step, SaleValueText)}),
      Bound<Rakeback>("Popup_UI_Rakeback_Product",
                      {BOUND(Rakeback, BuyButton),
                       BOUND(Rakeback, BuyButtonText),
                       BOUND(Rakeback, InActiveBuyButtonText),
                       BOUND(Rakeback, BuyButtonLocalizeKey),
                       BOUND(Rakeback, BuyButtonLocalizeKeyAtBronze),
                       BOUND(Rakeback, BuyButtonLocalizeKeyFree),
                       BOUND(Rakeback, BuyButtonLocalizeKeyFreeAtBronze),
                       BOUND(Rakeback, VipGrade),
                       BOUND(Rakeback, Trasnform_States),
                       BOUND(Rakeback, PigRoot),
                       BOUND(Rakeback, Gauge),
                       BOUND(Rakeback, PercentText),
                       BOUND(Rakeback, BonusCashValueText),
                       BOUND(Rakeback, CrackAnimationKey),
                       BOUND(Rakeback, ButtonDisable),
                       BOUND(Rakeback, ButtonActive),
                       BOUND(Rakeback, ActiveOnCrack),
                       BOUND(Rakeback, DeactiveOnCrack),
                       BOUND(Rakeback, ShakeTargets),
                       BOUND_TEMPLATE(Rakeback, GuidePopup),
                       BOUND(Rakeback, InfoPopupButton),
                       BOUND(Rakeback, RemainTimeRoot),
                       BOUND(Rakeback, RemainTimeText),
                       BOUND(Rakeback, TermsLinkText)}),
      Bound<Guide>("Popup_UI_Rakeback_Guide",
                   {BOUND(Guide, Left), BOUND(Guide, Right), BOUND(Guide, Desc1),
                    BOUND(Guide, Desc2), BOUND(Guide, PageText), BOUND(Guide, Pages)}),
      Bound<Piggy>("UIPiggy",
                   {BOUND(Piggy, PigAnimator), BOUND(Piggy, Desc1), BOUND(Piggy, Desc2)}),
      Bound<Seasonal>(
          "Page_UI_Quest_Seasonal_Tab",
          {BOUND(Seasonal, ProgressRoot), BOUND(Seasonal, CloseRoot), BOUND(Seasonal, CompleteRoot),
           BOUND(Seasonal, LockRoot), BOUND(Seasonal, ScrollView), BOUND(Seasonal, SeasonalReward),
           BOUND(Seasonal, ChapterListRoot),
           BOUND_TEMPLATE(Seasonal, Seasonal_QuestChapterComponentPrefab)}),
      Bound<Track>("Reward_UI_Quest_Seasonal",
                   {BOUND(Track, EventPointIconImage), BOUND(Track, EventPointText),
                    BOUND(Track, ScrollView), BOUND(Track, RewardIconRoot),
                    BOUND(Track, LayoutGroup), BOUND(Track, ProgressGauge),
                    BOUND(Track, ProgressGaugeRect), BOUND(Track, ScrollSettings),
                    BOUND_TEMPLATE(Track, Seasonal_QuestRewardComponentPrefab)}),
      Bound<Chapter>(
          "Component_UI_Quest_Seasonal_Chapter",
          {BOUND(Chapter, Root), BOUND(Chapter, TitleText), BOUND(Chapter, SubQuestListRoot),
           BOUND_TEMPLATE(Chapter, QuestSubComponentPrefab), BOUND(Chapter, CloseRoot),
           BOUND(Chapter, CompleteRoot), BOUND(Chapter, LockRoot),
           BOUND(Chapter, LockRemainTimeText)}),
      Bound<Reward>(
          "Component_UI_Quest_Seasonal_Reward",
          {BOUND(Reward, Root), BOUND(Reward, IconRoot), BOUND_TEMPLATE(Reward, RewardIconPrefab),
           BOUND(Reward, PointerText), BOUND(Reward, RewardAnim), BOUND(Reward, RewardAnimStartKey),
           BOUND(Reward, RewardAnimActiveKey), BOUND(Reward, RewardAnimReceivedKey)}),
      Bound<Icon>(
          "Icon_UI_Quest_Seasonal_Reward",
          {BOUND(Icon, Root), BOUND(Icon, CurrencyRewardAmount), BOUND(Icon, ItemRewardRoot)}),
      Bound<Normal>(
          "Page_UI_Quest_Normal_Tab",
          {BOUND(Normal, ProgressRoot), BOUND(Normal, CloseRoot), BOUND(Normal, CompleteRoot),
           BOUND(Normal, LockRoot), BOUND(Normal, MainQuestDescText), BOUND(Normal, ProgressGauge),
           BOUND(Normal, ProgressText), BOUND(Normal, MainRewardIcon),
           BOUND(Normal, SubQuestListRoot), BOUND_TEMPLATE(Normal, QuestSubComponentPrefab)}),
      Bound<SolitaireRules>(
          "UISolitaireRules",
          {BOUND(SolitaireRules, buttonNext), BOUND(SolitaireRules, buttonContinue),
           BOUND(SolitaireRules, imgIndicators), BOUND(SolitaireRules, ContentRoot),
           BOUND(SolitaireRules, rule)}),
      Bound<SolitaireRule>("UISolitaireRule",
                           {BOUND(SolitaireRule, textTitle), BOUND(SolitaireRule, textDesc),
                            BOUND(SolitaireRule, imgContent), BOUND(SolitaireRule, contents)}),
      Bound<Ranking>("UI_Event_Bingoball_Ranking",
                     {BOUND(Ranking, ToggleGroup), BOUND(Ranking, Toggles)}),
      Bound<RankingDaily>(
          "UI_Event_Bingoball_Ranking_Daily",
          {BOUND(RankingDaily, RefreshScrollView), BOUND_TEMPLATE(RankingDaily, RankingPrefab),
           BOUND(RankingDaily, PrizePool), BOUND(RankingDaily, ScrollRect),
           BOUND(RankingDaily, MyRankRoot)}),
      Bound<RankingTotal>(
          "UI_Event_Bingoball_Ranking_Total",
          {BOUND(RankingTotal, RefreshScrollView), BOUND(RankingTotal, RankingPrefabRanker),
           BOUND(RankingTotal, TopRankRoot), BOUND_TEMPLATE(RankingTotal, RankingPrefab),
           BOUND(RankingTotal, PrizePool), BOUND(RankingTotal, ScrollRect),
           BOUND(RankingTotal, MyRankRoot)}),
      Bound<RankingRow>(
          "UI_Event_Bingoball_Ranking_List",
          {BOUND(RankingRow, Rank), BOUND(RankingRow, uIAvatar), BOUND(RankingRow, Nick),
           BOUND(RankingRow, Trophy), BOUND(RankingRow, Cash)}),
      Bound<PatternGuide>("UI_Rozed_Guide_Pattern_01_Popup",
                          {BOUND(PatternGuide, Target), BOUND(PatternGuide, Current),
                           BOUND(PatternGuide, Next), BOUND(PatternGuide, SourceTexture),
                           BOUND(PatternGuide, TitleKey), BOUND(PatternGuide, Title)}),
      Bound<ItemGuide>(
          "Guide_UI_Tutorial_Popup_Item",
          {BOUND(ItemGuide, SettingList), BOUND(ItemGuide, Desc), BOUND(ItemGuide, Tip)}),
      Bound<PrizesBanner>("Desc_UI_Lobby_Prizes_Ranking_Event_Banner",
                          {BOUND(PrizesBanner, Root), BOUND(PrizesBanner, DebugRoot),
                           BOUND(PrizesBanner, BannerButton), BOUND(PrizesBanner, BannerButtonText),
                           BOUND(PrizesBanner, CashTitle), BOUND(PrizesBanner, GemTitle),
                           BOUND(PrizesBanner, CashBg), BOUND(PrizesBanner, GemBg),
                           BOUND(PrizesBanner, DebugTourIdText),
                           BOUND(PrizesBanner, ParticipateRoot), BOUND(PrizesBanner, GemIcon),
                           BOUND(PrizesBanner, CashIcon), BOUND(PrizesBanner, ScoreText),
                           BOUND(PrizesBanner, RankText), BOUND(PrizesBanner, NotParticipateRoot)}),
      Bound<Mission>("Popup_UI_Repeat_Event_League_Play_Mission",
                     {BOUND(Mission, RemainTimeRoot), BOUND(Mission, RemainTimeText),
                      BOUND(Mission, GrandPrize), BOUND(Mission, GiftCollectedText),
                      BOUND(Mission, ProgressGaugeSlider), BOUND(Mission, ProgressText),
                      BOUND(Mission, CurrentStepPrize), BOUND(Mission, Reward_CollectButton)}),
  };
}

// ---- the fixture ----

class RegisteredTemplatesTest : public ::testing::Test {
 protected:
  RegisteredTemplatesTest() {
    eng::Engine::ResetWorld();
    fs::copy(fs::path(SourceDir()) / "content", folder_.Path() / "content",
             fs::copy_options::recursive);
    options_.run.data_folder = (folder_.Path() / "data").string();
    options_.run.content_folder = (folder_.Path() / "content").string();
    const rt::Json map =
        rt::Json::Parse(ReadFile(fs::path(SourceDir()) / "content/resource_map.json"));
    for (const rt::JsonMember& member : map.AsObject()) map_[member.name] = member.value.AsString();
  }

  // Every template the composition root registered, each made once under an inactive holder.
  void BuildEveryTemplate() {
    root_ = std::make_unique<App::CompositionRoot>(options_);
    root_->Build();
    holder_ = eng::SceneObject::Create("Holder");
    holder_->SetActive(false);
    for (const std::string& name : eng::TemplateRegistry::Names()) {
      eng::SceneObject* made = eng::Instantiate(name, holder_);
      Built entry{name, {}};
      if (made) Components(made, entry.components);
      built_.push_back(std::move(entry));
    }
  }

  // Whether the template a member names (a GUID of the resource map, else a path) is registered.
  bool Registered(const std::string& value) const {
    const auto found = map_.find(value);
    std::string path = found == map_.end() ? value : found->second;
    constexpr std::string_view prefix = "assets/resources/";
    if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return eng::TemplateRegistry::Contains(path) || eng::TemplateRegistry::Contains(value);
  }

  testing_support::TempDataFolder folder_;
  App::RootOptions options_;
  std::map<std::string, std::string> map_;
  std::unique_ptr<App::CompositionRoot> root_;
  eng::SceneObject* holder_ = nullptr;
  std::vector<Built> built_;
};

TEST_F(RegisteredTemplatesTest, EveryScreenClassWithATemplateBuilderIsRegistered) {
  const std::map<std::string, std::string> bases = ClassBases();
  const std::set<std::string> screens = ScreenClasses(bases);
  ASSERT_GE(screens.size(), 100u) << "the product's screen classes are read";
  const std::map<std::string, std::string> builders = BuiltScreens(screens);
  ASSERT_GE(builders.size(), 50u) << "the template builders are read";
  BuildEveryTemplate();
  std::set<std::string> registered;
  for (const Built& entry : built_) {
    for (const eng::Component* component : entry.components) {
      // A template that makes a class makes each of its bases too.
      std::string name = ClassName(*component);
      for (int depth = 0; depth < 32 && !name.empty(); ++depth) {
        registered.insert(name);
        const auto base = bases.find(name);
        name = base == bases.end() ? std::string() : base->second;
      }
    }
  }
  ASSERT_GE(registered.size(), 100u) << "the registered templates are made";
  for (const auto& [screen, file] : builders) {
    if (registered.count(screen) || kKnownGaps.count(screen)) continue;
    ADD_FAILURE() << screen << " has a template builder (" << file
                  << ") but no template the composition root registers makes it";
  }
  for (const auto& [screen, reason] : kKnownGaps) {
    EXPECT_FALSE(registered.count(screen))
        << screen << " is made by a registered template now: strike its known-gaps row (" << reason
        << ")";
    EXPECT_TRUE(builders.count(screen))
        << screen << " is no screen class with a template builder: strike its known-gaps row";
  }
}

TEST_F(RegisteredTemplatesTest, EveryRegisteredTemplateBuildsTheMembersItsClassBinds) {
  BuildEveryTemplate();
  const std::vector<BoundRow> table = BoundTable();
  std::map<std::string, int> matched;
  for (const Built& entry : built_) {
    for (const eng::Component* component : entry.components) {
      for (const BoundRow& row : table) {
        std::vector<std::string> missing;
        std::vector<std::pair<std::string, std::string>> named;
        if (!row.check(*component, missing, named)) continue;
        ++matched[row.className];
        for (const std::string& member : missing) {
          ADD_FAILURE() << entry.name << ": its " << ClassName(*component) << " on "
                        << component->GetSceneObject()->Name() << " does not bind " << member;
        }
        for (const auto& [member, value] : named) {
          EXPECT_TRUE(value.empty() || Registered(value))
              << entry.name << ": " << ClassName(*component) << "." << member << " names " << value
              << ", which no registered template is";
        }
      }
    }
  }
  for (const BoundRow& row : table) {
    EXPECT_GT(matched[row.className], 0)
        << "no registered template makes " << row.className << ": the client never builds it";
  }
}

// The title's intro, which the state machine waits for, is the clip its artwork's holder plays.
TEST_F(RegisteredTemplatesTest, TheTitlesIntroIsTheClipOfItsArtworksHolder) {
  BuildEveryTemplate();
  eng::SceneObject* title = eng::Instantiate("ui/prefabs/title", holder_);
  ASSERT_NE(title, nullptr);
  eng::SceneObject* artwork = title->FindChild("TitleRoot");
  ASSERT_NE(artwork, nullptr);
  auto* holder = artwork->GetComponent<Corvel::Holder_Animation_Clip>();
  ASSERT_NE(holder, nullptr) << "without a holder the title waits a second by default";
  EXPECT_EQ(holder->GetClipName("Intro"), "Intro");
  EXPECT_FLOAT_EQ(holder->GetLength("Intro"), 1.0f);
  EXPECT_FLOAT_EQ(title->GetComponent<Corvel::UIKit::Window_UI_Title>()->GetIntroLength(), 1.0f);
}

TEST_F(RegisteredTemplatesTest, EveryComponentABuiltClassHoldsIsOfAClassATemplateAdds) {
  const std::map<std::string, ClassInfo> classes = Classes();
  ASSERT_GE(classes.size(), 1000u) << "the headers' classes are read";
  BuildEveryTemplate();
  // What the registered templates add (each class with its bases), and the product's classes
  // among them, whose members are read.
  std::set<std::string> added;
  std::set<std::string> built;
  for (const Built& entry : built_) {
    for (const eng::Component* component : entry.components) {
      const std::string name = ClassName(*component);
      for (const std::string& cls : WithBases(classes, name)) added.insert(cls);
      const auto found = classes.find(name);
      if (found != classes.end() && found->second.inProduct) built.insert(name);
    }
  }
  ASSERT_GE(built.size(), 100u) << "the registered templates are made";
  // Each member class no template adds, with the members that hold it.
  std::map<std::string, std::set<std::string>> unbuilt;
  std::size_t held = 0;
  for (const std::string& holder : built) {
    for (const HeldMember& member : HeldReferences(classes, holder)) {
      if (!IsComponentClass(classes, member.type)) continue;
      ++held;
      if (!added.count(member.type)) unbuilt[member.type].insert(holder + "." + member.name);
    }
  }
  ASSERT_GE(held, 500u) << "the built classes' members are read";
  for (const auto& [type, holders] : unbuilt) {
    if (kUnbuiltMembers.count(type)) continue;
    std::string names;
    for (const std::string& holder : holders) names += (names.empty() ? "" : ", ") + holder;
    ADD_FAILURE() << type << " is held by " << names
                  << ", but no template the composition root registers adds one";
  }
  for (const auto& [type, reason] : kUnbuiltMembers) {
    EXPECT_TRUE(unbuilt.count(type))
        << type << " is added by a registered template now, or held by no built class: strike "
        << "its row (" << reason << ")";
  }
}

TEST(ManagerSettingsTest, EveryPublicSetterOfAManagerIsCalledByTheProductsCode) {
  const std::map<std::string, std::string> setters = ManagerSetters();
  ASSERT_GE(setters.size(), 15u) << "the managers' setters are read";
  const std::set<std::string> called = CalledInTheProduct(setters);
  ASSERT_GE(called.size(), 8u) << "the product's calls are read";
  for (const auto& [setter, manager] : setters) {
    if (called.count(setter) || kTestOnlySettings.count(manager + "::" + setter)) continue;
    ADD_FAILURE() << manager << "::" << setter
                  << " is set by tests only: in the running client the manager reads its default";
  }
  for (const auto& [row, reason] : kTestOnlySettings) {
    const std::string setter = row.substr(row.rfind(':') + 1);
    EXPECT_TRUE(setters.count(setter) && !called.count(setter))
        << row << " is called by the product's code now, or is no manager's setter: strike its "
        << "row (" << reason << ")";
  }
}

}  // namespace registered_templates_test
