// A sort-order button: a label and an arrow that alternates between descending (the start)
// and ascending on each click, running the matching action each time.
//
//   sort->SetData("Prize", [&] { SortAscending(); }, [&] { SortDescending(); });  // runs onDown
//   sort->OnClicked();                                                           // runs onUp
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/member_table.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

namespace Corvel::UI {

RT_ENUM(Button_UI_SortStatus, int32_t, (None, 0)(Up, 1)(Down, 2))

class Button_UI_Sort : public eng::Cloneable<Button_UI_Sort>, public eng::IDescribedMembers {
 public:
  eng::ObjPtr<eng::Label> Text;
  eng::ObjPtr<eng::Image> Arrow;

  bool IsUp() const { return isUp; }
  // Writes the label, keeps the actions and starts descending (runs onDown at once).
  void SetData(const std::string& text, std::function<void()> onUp, std::function<void()> onDown);
  void OnClicked();
  // Entry hooks of the Up and Down statuses.
  void OnUp();
  void OnDown();

  void DescribeMembers(eng::MemberVisitor& v) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::function<void()> _OnUp;
  std::function<void()> _OnDown;
  bool isUp = false;
};

}  // namespace Corvel::UI
