// The castle's content of the building details window ("Content View - Castle"): three tabs, the
// city's two leaders (the commanders made mayor and defender, a switch to another commander and
// their bonuses), the castle skins, and the city's economy (production, upkeep, stock and capacity
// of each of the five resources).
//
// Points of attention:
// - The window keeps its tab while it exists; the details window opens the skins tab directly
//   (ViewSkins) and asks for the leaders' focus to be reset when the commander picker closes.
// - The economy tab reads the resources when it is enabled and does not refresh while open.
// - A role change is stored only when the server answers with 200; any other reply changes
//   nothing and shows nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "city/ports/building_content_views.hpp"
#include "city/ports/city_commanders_port.hpp"
#include "city/ports/city_screens.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Text;
class Toggle;
class ToggleGroup;
class UIComponentDynamicValuesRow;
class UIComponentListHeader;

class UIViewCastleEconomics final : public Component {
  public:
    Weak<UIComponentListHeader> _listHeader;
    Weak<UIComponentDynamicValuesRow> _prefab;
    Weak<SceneObject> _verticalGroup;

    void AddHeader(const std::string& text, const std::string& iconName);
    void AddOverallHourlyIncome(std::uint32_t income);
    void AddUpkeep(std::uint32_t upkeep);
    void AddOwnItems(std::uint64_t amount);
    void AddCapacity(const std::string& text, std::uint64_t capacity);

    // The lines in order: a header as "[title|icon]", a row as "name: value".
    std::vector<std::string> Lines() const;

  protected:
    void OnEnable() override;

  private:
    void AddRow(const std::string& text, const std::string& value);
    // A copy of `prefab` as the next line under the vertical group, shown; null without a group.
    SceneObject* AddLine(const SceneObject& prefab);
    std::vector<Weak<SceneObject>> rows_;
};

class UIComponentCastleLeader final : public Component {
  public:
    using Role = CityCommandersPort::Role;
    enum class LeaderComponentState { Normal = 0, Focused = 1, Unfocused = 2 };

    Role _role = Role::Mayor;
    Weak<Button> _commanderButton;
    Weak<Button> _switchButton;
    Weak<Button> _bonusesButton;
    Weak<Text> _commanderName;
    Weak<Text> _commanderRole;
    Weak<Text> _specializationItem;
    std::vector<Weak<Text>> _talents;
    // The commanders' own widgets, when they built them: the button, the specialisation, the slots.
    Weak<SceneObject> _buttonPlace, _specializationPlace, _talentsPlace;
    Weak<SceneObject> _unfocusedIndicator;

    void Set();
    void SetState(LeaderComponentState state);
    void OnTapCommander(std::uint32_t itemId);
    void ChangeCommander(std::uint32_t commanderId);
    void ShowBonuses();
    void LogOnClick();

    std::optional<std::uint32_t> CommanderId() const;
    LeaderComponentState State() const { return state_; }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    std::optional<CityCommandersPort::Leader> _commander;
    LeaderComponentState state_ = LeaderComponentState::Normal;
};

class UIViewCastleLeaders final : public Component {
  public:
    using Role = CityCommandersPort::Role;

    Weak<UIComponentCastleLeader> _mayor;
    Weak<UIComponentCastleLeader> _defender;
    // Raised by a leader whose commander is being changed; every open leaders view follows it.
    static inline Event<Role> OnSetState;

    void Set(Role role);
    void SetAllNormal();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription onSetState_;
};

class UIWindowCastle final : public BaseScreen, public UIWindowCastleContent {
  public:
    static constexpr const char* kScreenName = city_screens::Castle;
    enum class CastleTabs { Leaders = 0, Skins = 1, Economy = 2 };

    Weak<ToggleGroup> _toggleGroup;
    Weak<Toggle> _leadersTab;
    Weak<Toggle> _skinsTab;
    Weak<Toggle> _economyTab;
    Weak<UIViewCastleLeaders> _leadersView;
    Weak<SceneObject> _skinsView;
    Weak<SceneObject> _economyView;

    void Set();
    void SetTabs();
    void OnSelectTab(bool isOn);
    void ViewSkins() override;
    void RefreshLeaders() override;

    CastleTabs SelectedTab() const { return _selectedTab; }
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    CastleTabs _selectedTab = CastleTabs::Leaders;
    std::map<const Toggle*, CastleTabs> _viewsTypes;
};

}  // namespace bluegray
