/*
 * Switches a window's elements and calls its methods according to the markers on its public
 * members. Each operation first collects those members through one visit of the window's
 * description, then picks out markers by type and acts on the collected list. The radio functions
 * treat the fields a marker names as a group of which one is shown; the status functions compare
 * each marker's flag with the given status. SetStatusUpdate switches elements before it runs entry
 * hooks, so the hooks meet the new display.
 */
#include "foundation/util/extension_status.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "foundation/util/ui_attributes.h"

namespace Corvel::Util::Extension {
namespace {

using Attributes = std::vector<const eng::MemberAttribute*>;

// What one public field holds, read once before anything is switched, through handles so a
// listener that destroys an element while the group changes leaves nothing dangling.
struct FieldValue {
  std::string name;
  // At most one of the two handles is set; both are empty for a field that is neither a component
  // nor a scene object.
  eng::ObjPtr<eng::Component> component;
  eng::ObjPtr<eng::SceneObject> object;
  Attributes attributes;
};

struct MethodValue {
  std::string name;
  std::function<void()> invoke;
  Attributes attributes;
};

class PublicMembers final : public eng::MemberVisitor {
 public:
  // The visit runs inside the constructor, which works because the class is final and both lists
  // are already constructed when the body starts.
  explicit PublicMembers(eng::IDescribedMembers& described) { described.DescribeMembers(*this); }

  // The pointer leads into the fields list, so it is valid only while this object lives and the
  // list is unchanged. Of two fields with one name the first is found.
  const FieldValue* FindField(std::string_view name) const {
    for (const FieldValue& field : fields) {
      if (field.name == name) return &field;
    }
    return nullptr;
  }

  std::vector<FieldValue> fields;
  std::vector<MethodValue> methods;

 private:
  static Attributes Copy(eng::MemberAttributes attributes) {
    return {attributes.begin(), attributes.end()};
  }

  void VisitComponentField(const ComponentField& field) override {
    if (field.access != eng::MemberAccess::Public) return;
    fields.push_back({std::string(field.name), field.current, nullptr, Copy(field.attributes)});
  }
  void VisitObjectField(const ObjectField& field) override {
    if (field.access != eng::MemberAccess::Public) return;
    fields.push_back({std::string(field.name), nullptr, field.current, Copy(field.attributes)});
  }
  // Kept without handles so that the field can still be found by name and its markers read: an
  // ordinary field may carry a radio group's marker, though Show does nothing to it.
  void VisitOtherField(const UntypedField& field) override {
    if (field.access != eng::MemberAccess::Public) return;
    fields.push_back({std::string(field.name), nullptr, nullptr, Copy(field.attributes)});
  }
  void VisitMethod(const MethodEntry& method) override {
    if (method.access != eng::MemberAccess::Public) return;
    methods.push_back({std::string(method.name), method.invoke, Copy(method.attributes)});
  }
};

template <class A>
std::vector<const A*> Markers(const Attributes& attributes) {
  std::vector<const A*> found;
  for (const eng::MemberAttribute* attribute : attributes) {
    // The dynamic cast also accepts attributes derived from A, and the order of the markers is
    // kept.
    if (const auto* typed = dynamic_cast<const A*>(attribute)) found.push_back(typed);
  }
  return found;
}

// A component is switched through its scene object, so everything else on that object goes with
// it. Empty handles change nothing.
void Show(const FieldValue& field, bool visible) {
  if (eng::Component* component = field.component.Get()) {
    component->GetSceneObject()->SetActive(visible);
  } else if (eng::SceneObject* object = field.object.Get()) {
    object->SetActive(visible);
  }
}

eng::Object* Shown(const FieldValue& field) {
  if (eng::Component* component = field.component.Get()) {
    return component->GetSceneObject()->ActiveSelf() ? component : nullptr;
  }
  if (eng::SceneObject* object = field.object.Get()) return object->ActiveSelf() ? object : nullptr;
  return nullptr;
}

const FieldValue* FindOrLog(const PublicMembers& members, std::string_view fieldName) {
  const FieldValue* field = members.FindField(fieldName);
  if (!field) eng::Log::Error(rt::Format("Not found field named ({0})", std::string(fieldName)));
  return field;
}

// The member of the marker's enumeration named by a value, as Enum.GetName finds it.
const rt::EnumEntry& NamedMember(const rt::EnumInfo& type, std::uint64_t bits) {
  const rt::EnumEntry* entry = rt::named_enum_detail::FindByBits(type, bits);
  if (!entry)
    throw rt::ArgumentException("The value has no member name in the flag's enumeration.");
  return *entry;
}

// True when every bit of the status is in the marker's flag: flag 6 includes status 2, but flag 2
// does not include status 6. A status of 0, where the enumeration names it, is included by every
// marker. A status without a type is read as a value of the marker's enumeration.
bool Includes(const StatusFlagAttribute& marker, const StatusValue& status) {
  const rt::EnumInfo& type = marker.FlagType();
  if (status.type && status.type != &type) {
    throw rt::ArgumentException("The status is not a value of the flag's enumeration.");
  }
  std::uint64_t bits = status.bits;
  // Cuts the status to the width of the enumeration: for 4 bytes, -1 widened to 64 bits becomes
  // 0xFFFFFFFF. Eight bytes are left out because shifting a 64-bit value by 64 is undefined.
  if (type.size < 8) bits &= (std::uint64_t{1} << (8 * type.size)) - 1;
  const std::uint64_t flag = NamedMember(type, marker.Flag()).bits;
  const std::uint64_t wanted = NamedMember(type, bits).bits;
  return (flag & wanted) == wanted;
}

}  // namespace

// Hides the group first and shows the field last, so the field may be listed in its own group and
// still ends up shown. Listed names without a public field are skipped; an unknown fieldName is
// logged and changes nothing.
void SetRadio(eng::IDescribedMembers& baseClass, std::string_view fieldName) {
  const PublicMembers members(baseClass);
  const FieldValue* field = FindOrLog(members, fieldName);
  if (!field) return;
  for (const UIRadioAttribute* group : Markers<UIRadioAttribute>(field->attributes)) {
    for (const std::string& name : group->FieldNames()) {
      if (const FieldValue* member = members.FindField(name)) Show(*member, false);
    }
  }
  Show(*field, true);
}

// Returns the first active member in the order the markers list them, and only then tries the
// named field itself. Null means that none is active or that the field was not found.
eng::Object* GetRadio(eng::IDescribedMembers& baseClass, std::string_view fieldName) {
  const PublicMembers members(baseClass);
  const FieldValue* field = FindOrLog(members, fieldName);
  if (!field) return nullptr;
  for (const UIRadioAttribute* group : Markers<UIRadioAttribute>(field->attributes)) {
    for (const std::string& name : group->FieldNames()) {
      const FieldValue* member = members.FindField(name);
      if (!member) continue;
      if (eng::Object* shown = Shown(*member)) return shown;
    }
  }
  return Shown(*field);
}

// Each step reads the members anew. An exception from the first step leaves the hooks uncalled.
void SetStatusUpdate(eng::IDescribedMembers& baseClass, StatusValue status) {
  UIStatusUpdate(baseClass, status);
  EnterStatusUpdate(baseClass, status);
}

void UIStatusUpdate(eng::IDescribedMembers& baseClass, StatusValue status) {
  const PublicMembers members(baseClass);
  for (const FieldValue& field : members.fields) {
    for (const UIStatusAttribute* marker : Markers<UIStatusAttribute>(field.attributes)) {
      // A field with several markers is switched once for each, so the last one decides. An
      // exception here leaves the fields before it already switched.
      Show(field, Includes(*marker, status));
    }
  }
}

void EnterStatusUpdate(eng::IDescribedMembers& baseClass, StatusValue status) {
  PublicMembers members(baseClass);
  // A window that an entry hook destroys gets no further hooks.
  const eng::ObjPtr<eng::Object> window(dynamic_cast<eng::Object*>(&baseClass));
  // A window that is not an eng::Object cannot be watched; this flag keeps its empty handle from
  // being taken for a destroyed window.
  const bool isObject = window.Get() != nullptr;
  for (MethodValue& method : members.methods) {
    if (isObject && !window.Get()) return;
    const std::vector<const EnterStatusAttribute*> markers =
        Markers<EnterStatusAttribute>(method.attributes);
    if (markers.empty()) continue;
    // Checked only when the method's turn comes, so hooks before it have already run.
    if (markers.size() > 1)
      throw AmbiguousMatchException("Multiple custom attributes of the same type found.");
    if (!Includes(*markers.front(), status)) continue;
    try {
      method.invoke();
    } catch (const rt::Exception& failure) {
      throw TargetInvocationException("Exception has been thrown by the target of an invocation.",
                                      failure);
    } catch (const std::exception& failure) {
      throw TargetInvocationException("Exception has been thrown by the target of an invocation.",
                                      rt::Exception(failure.what()));
    }
  }
}

}  // namespace Corvel::Util::Extension
