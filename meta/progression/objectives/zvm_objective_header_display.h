// The header displays of an objective: small components that show its text, its image and its
// progress, each driven by a display settings asset that decides how the objective reads. The
// header strip (Elements_ZVM_Objective_Header) picks the display whose settings asset is the
// objective's.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace eng {
class Label;
class RawImage;
class Texture2D;
}  // namespace eng

namespace ZVM::Objectives {

class Goal_ZVM_Objective;
class SO_ZVM_Objective_Header_Display_Base;

class ZVMIObjectiveHeaderDisplay {
 public:
  virtual ~ZVMIObjectiveHeaderDisplay() = default;
  virtual void ConfigureObjectiveDisplay(const Goal_ZVM_Objective* objective) = 0;
  virtual void UpdateObjectiveProgressDisplay(const Goal_ZVM_Objective* objective) = 0;
  virtual void SetObjectiveDisplayAchievedState(bool argIsAchieved) = 0;
  virtual SO_ZVM_Objective_Header_Display_Base* GetHeaderDisplaySO() const = 0;
  // Shows or hides the display's object.
  virtual void SetActive(bool argIsActive) = 0;
};

// The objective's text label.
class Description_ZVM_Objective_Header : public eng::Cloneable<Description_ZVM_Objective_Header> {
 public:
  // Shows the label and sets its text.
  void SetText(const std::string& text);
  eng::ObjPtr<eng::Label> descriptionCentered;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The objective's picture: hidden without a texture.
class Image_ZVM_Objective_Header : public eng::Cloneable<Image_ZVM_Objective_Header> {
 public:
  void SetImage(const std::shared_ptr<eng::Texture2D>& texture);
  eng::ObjPtr<eng::RawImage> imageComponent;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Display settings: no fields, only how an objective reads.
class SO_ZVM_Objective_Header_Display_Base {
 public:
  virtual ~SO_ZVM_Objective_Header_Display_Base() = default;
  virtual void SetText(Description_ZVM_Objective_Header* description,
                       const Goal_ZVM_Objective* objective);
  // The objective's display format filled with every stat's description values.
  virtual std::string GetGoalDisplayDescription(const Goal_ZVM_Objective* objective);
  // The asset's name in logs.
  std::string name;
};

class SO_ZVM_Objective_Header_Display_Image : public SO_ZVM_Objective_Header_Display_Base {
 public:
  // The objective's first stat image; an objective without one hides the image.
  virtual void SetImage(Image_ZVM_Objective_Header* image, const Goal_ZVM_Objective* objective);
};

// Below a maximum of 1 the true count as a plain number, else "cur/max" with the maximum
// over the maximum once achieved.
class SO_ZVM_Objective_Header_Display_Image_Stat : public SO_ZVM_Objective_Header_Display_Image {
 public:
  virtual void UpdateObjectiveProgressDisplay(eng::Label* label,
                                              const Goal_ZVM_Objective* objective);
};

// The seconds left (max − cur, never below 0) as a time text.
class SO_ZVM_Objective_Header_Display_Image_Time
    : public SO_ZVM_Objective_Header_Display_Image_Stat {
 public:
  void UpdateObjectiveProgressDisplay(eng::Label* label,
                                      const Goal_ZVM_Objective* objective) override;
};

// Below a maximum of 1 the true count as a plain number, else "cur/max" with the true count.
class SO_ZVM_Objective_Header_Display_Stat : public SO_ZVM_Objective_Header_Display_Base {
 public:
  virtual void UpdateObjectiveProgressDisplay(eng::Label* label,
                                              const Goal_ZVM_Objective* objective);
};

class SO_ZVM_Objective_Header_Display_Time : public SO_ZVM_Objective_Header_Display_Stat {
 public:
  void UpdateObjectiveProgressDisplay(eng::Label* label,
                                      const Goal_ZVM_Objective* objective) override;
};

// The seconds left of a time objective as its time text (never below 0).
std::string ObjectiveTimeLeftText(const Goal_ZVM_Objective* objective);

template <class T>
class Base_ZVM_Objective_Header_Display : public eng::Behaviour, public ZVMIObjectiveHeaderDisplay {
 public:
  void ConfigureObjectiveDisplay(const Goal_ZVM_Objective* objective) override {
    if (objectiveHeaderDisplaySO)
      objectiveHeaderDisplaySO->SetText(objectiveDescription.Get(), objective);
  }
  void UpdateObjectiveProgressDisplay(const Goal_ZVM_Objective* objective) override {
    (void)objective;
  }
  void SetObjectiveDisplayAchievedState(bool argIsAchieved) override { (void)argIsAchieved; }
  SO_ZVM_Objective_Header_Display_Base* GetHeaderDisplaySO() const override {
    return objectiveHeaderDisplaySO.get();
  }
  void SetActive(bool argIsActive) override { GetSceneObject()->SetActive(argIsActive); }

  eng::ObjPtr<Description_ZVM_Objective_Header> objectiveDescription;
  std::shared_ptr<T> objectiveHeaderDisplaySO;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(objectiveDescription);
  }
};

template <class T>
class Base_ZVM_Objective_Header_Display_Image : public Base_ZVM_Objective_Header_Display<T> {
 public:
  void ConfigureObjectiveDisplay(const Goal_ZVM_Objective* objective) override {
    const eng::ObjPtr<Base_ZVM_Objective_Header_Display_Image> self(this);
    Base_ZVM_Objective_Header_Display<T>::ConfigureObjectiveDisplay(objective);
    // Showing the label runs its enable hooks, which may take this display away.
    if (!self) return;
    if (this->objectiveHeaderDisplaySO)
      this->objectiveHeaderDisplaySO->SetImage(objectiveImage.Get(), objective);
  }
  eng::ObjPtr<Image_ZVM_Objective_Header> objectiveImage;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    Base_ZVM_Objective_Header_Display<T>::RemapReferences(remap);
    remap.Remap(objectiveImage);
  }
};

class Description_ZVM_Objective_Header_Display
    : public eng::Cloneable<
          Description_ZVM_Objective_Header_Display,
          Base_ZVM_Objective_Header_Display<SO_ZVM_Objective_Header_Display_Base>> {};

class Image_ZVM_Objective_Header_Display
    : public eng::Cloneable<
          Image_ZVM_Objective_Header_Display,
          Base_ZVM_Objective_Header_Display_Image<SO_ZVM_Objective_Header_Display_Image>> {};

class Stat_ZVM_Objective_Header_Display
    : public eng::Cloneable<
          Stat_ZVM_Objective_Header_Display,
          Base_ZVM_Objective_Header_Display<SO_ZVM_Objective_Header_Display_Stat>> {
 public:
  void UpdateObjectiveProgressDisplay(const Goal_ZVM_Objective* objective) override;
  eng::ObjPtr<eng::Label> objectiveProgressLabel;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Stat_ZVM_Objective_Header_Display_Image
    : public eng::Cloneable<
          Stat_ZVM_Objective_Header_Display_Image,
          Base_ZVM_Objective_Header_Display_Image<SO_ZVM_Objective_Header_Display_Image_Stat>> {
 public:
  void UpdateObjectiveProgressDisplay(const Goal_ZVM_Objective* objective) override;
  eng::ObjPtr<eng::Label> objectiveProgressLabel;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// A stat display whose settings asset is a time one (SO_ZVM_Objective_Header_Display_Time).
class Time_ZVM_Objective_Header_Display
    : public eng::Cloneable<Time_ZVM_Objective_Header_Display, Stat_ZVM_Objective_Header_Display> {
};

}  // namespace ZVM::Objectives
