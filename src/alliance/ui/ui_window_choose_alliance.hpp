// The alliance window's page for a player without an alliance: two tabs, the joinable alliances
// (with a name search; each row joins or applies, a tap elsewhere opens the profile) and the form
// that founds an alliance once the server has found its name and acronym free. Main thread only.
//
// Points of attention:
// - A name or acronym check answers for the text it was sent with: a reply for a text that is no
//   longer in the field is dropped, so a late "free" never enables the submit button.
// - Alliance names and leaders come from the server and are escaped before they are shown.
// - Founding needs a castle of level 5; the tab says so and stays on the list otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/state/alliance_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Image;
class InputField;
class Text;
class Toggle;

class UIComponentAllianceItem : public RecyclingCellView {
  public:
    Weak<Text> _allianceLeader, _allianceName, _allianceDetails, _buttonLabel;
    Weak<Button> _button, _fullButton;
    Weak<Image> _flag;
    std::int32_t _allianceId = 0;

    void Set(const Alliance& alliance);
    void SetButton(const Alliance& alliance);
    void JoinAlliance();
    void ApplyToAlliance();
    void OpenAllianceDetails();

    static UIComponentAllianceItem* Build(SceneObject& parent);
};

class UIViewAlliancesList : public Component, public IRecyclingListSource {
  public:
    Weak<InputField> _inputField;
    Weak<Button> _searchButton, _cancelSearchButton;
    Weak<RecyclingList> _scroller;
    Weak<Text> _infoText;
    std::vector<std::shared_ptr<Alliance>> _data;

    void OnValueChange(const std::string& text);
    void OnSearch();
    void OnCancelSearch();
    void LoadAlliances(const std::vector<std::shared_ptr<Alliance>>& alliances);

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static UIViewAlliancesList* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription updates_;
};

class UIComponentCreateAllianceInput : public Component {
  public:
    enum class InputType : std::int32_t { AllianceName = 0, AllianceAcronym = 1 };

    Weak<InputField> _inputField;
    Weak<Text> _characterCount, _error, _title;
    Weak<SceneObject> _errorIndicator, _validIndicator;
    std::function<void()> _notifyParent;
    bool _isValid = false;
    InputType _inputType = InputType::AllianceName;

    void OnValueChange(const std::string& text);
    void ValidateWithServer();
    // The reply of the check sent for `checked`; dropped when the field holds another text now.
    void OnValidateResponse(const std::string& checked, bool alreadyTaken);
    bool IsValid() const { return _isValid; }
    std::string GetValue() const;
    // The text as it is checked: runs of white space as one space, none at the ends.
    static std::string Normalized(const std::string& text);

    static UIComponentCreateAllianceInput* Build(SceneObject& parent, const char* name, InputType type,
                                                 float y, int limit);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Count(const std::string& text);
};

class UIViewCreateAlliance : public Component {
  public:
    Weak<UIComponentCreateAllianceInput> _allianceName, _allianceAcronym;
    Weak<Button> _submitButton;

    void Submit();
    void HandleSubmitButton();

    static UIViewCreateAlliance* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
};

class UIWindowChooseAlliance : public Component {
  public:
    enum class ChooseAllianceTab : std::int32_t { Create = 0, Join = 1 };

    Weak<Toggle> _createTab, _alliancesListTab;
    Weak<UIViewCreateAlliance> _createAlliance;
    Weak<UIViewAlliancesList> _alliancesList;
    ChooseAllianceTab _selectedTab = ChooseAllianceTab::Join;

    void Set();
    void OnSelectTab(bool on);
    void ReturnToAlliancesList();

    static UIWindowChooseAlliance* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace bluegray
