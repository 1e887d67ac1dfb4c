// The journey window of the trail: the party's pace (hours walked a day) and rations (pounds of
// food a day). A tap on an option stores it as the pending choice ("VeldtrekPace",
// "VeldtrekRations" in the settings); the apply button, interactable only while the pending choice
// differs from the trail's, sends "city.miniGameHandler.changePaceAndRations" and the reply
// becomes the trail. Two header buttons show the trail's pace and ration names and open the window.
// The trail is paused while the window is open.
//
// Points of attention:
// - Registered in the service locator while it exists; the header buttons reach it there.
// - Only a reply of 200 applies: any other code (0 too, the connection ended) changes nothing, and
//   the pending choice stays, so the window shows it again with the apply button active.
// - The apply's request runs on the trail controller (the window is closed by then, and a routine
//   dies with its object's deactivation).
// - A pace or ration value outside the tables has an empty name, description and icon.
// - The header buttons show the enumeration names ("BareBone"), not the localised ones.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tween.hpp"
#include "trail/model/trail_records.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class ActiveTrail;

// The names, terms and icons of the pace and ration values.
struct JourneyTexts {
    // "Normal", "Fast", "Gruesome"; "" for another value.
    static std::string PaceName(std::int32_t pace);
    // "Normal", "Meager", "BareBone"; "" for another value.
    static std::string RationName(std::int32_t ration);
    // The name and description terms ("VeldPaceFast", "VeldPaceFastDescription"); "" for another value.
    static std::string PaceTerm(std::int32_t pace);
    static std::string PaceDescriptionTerm(std::int32_t pace);
    static std::string RationTerm(std::int32_t ration);
    static std::string RationDescriptionTerm(std::int32_t ration);
    // "status_medium", "status_low", "status_lowest"; "" for another value.
    static std::string PaceIcon(std::int32_t pace);
    static std::string RationIcon(std::int32_t ration);
    // "12 Hours/Day" for 12, with the localised units.
    static std::string PaceAmount(std::int32_t pace);
    // "3 lbs/Day" for 3.
    static std::string RationAmount(std::int32_t ration);
    // The block's description: the kind's text, then the option's name in bold and its text.
    static std::string Description(const std::string& kindTerm, const std::string& nameTerm,
                                   const std::string& descriptionTerm);
};

// One option of a block.
class UIComponentJourneyManagementSelector : public Component {
  public:
    Weak<Text> _title;
    Weak<Image> _highlight;
    Weak<Image> _icon;
    Weak<ScaleButton> _button;
    RationTypeDefinition _ration = RationTypeDefinition::Normal;
    PaceTypeDefinition _pace = PaceTypeDefinition::Normal;

    void SetAsPace();
    void SetAsRation();
    void SetSelectedPace();
    void SetSelectedRation();
    bool Highlighted() const;
};

// One block: pace or rations.
class UIComponentJourneyManagementItem : public Component {
  public:
    Weak<Text> _title;
    Weak<Text> _description;
    Weak<Text> _amount;
    std::vector<Weak<UIComponentJourneyManagementSelector>> _paceSelectors;
    std::vector<Weak<UIComponentJourneyManagementSelector>> _rationSelectors;

    void SetAsPace();
    void SetAsRation();
    void UpdatePaceDescription();
    void UpdateRationDescription();
    void ResetPaceSelectors();
    void ResetRationSelectors();
};

class UIModalJourneyManagement : public Component {
  public:
    static constexpr const char* kScreenName = "Modal - VT Journey Management";
    // The info box's punch when it shows.
    static constexpr float kInfoPunch = 0.1f;
    static constexpr float kInfoPunchSeconds = 0.2f;
    static constexpr float kInfoPunchDelay = 0.1f;

    Weak<Text> _title;
    Weak<Text> _infoText;
    Weak<ScaleButton> _applyButton;
    Weak<ScaleButton> _closeButton;
    Weak<UIComponentJourneyManagementItem> _paceItem;
    Weak<UIComponentJourneyManagementItem> _rationItem;
    // The info box's last punch (tests read it).
    std::shared_ptr<Tween> _infoPunch;

    void Set();
    void CheckIfConfirmButtonIsActive();
    void ShowInfoText(bool isActive);
    void ResetPaceSelectors();
    void UpdatePaceDescription();
    void ResetRationSelectors();
    void UpdateRationDescription();
    void OnChangePaceAndRations();
    // Opens the window afresh (Set, then shown).
    void Open();
    void Close();
    bool IsOpen() const;
    // The buttons' actions; the info box hidden.
    void Wire();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool wired_ = false;
};

// A header button: the trail's pace or ration name; a tap opens the journey window.
class UIComponentJourneyManagementButton : public Component {
  public:
    enum class Kind { Pace, Ration };
    Weak<Text> _label;
    Weak<ScaleButton> _button;
    Kind _kind = Kind::Pace;

    void SetPace();
    void SetRation();
    void OnButtonClick();

    // The header's two buttons, under `header`.
    static void Build(SceneObject& header);

    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription trailUpdated_;
};

}  // namespace bluegray::ZOLT::Veldtrek
