/*
 * Builds the castle content's widget tree and runs it. Build lays out the tabs and views and links
 * them through weak references, Awake attaches the tab listeners, and from then on the selected
 * tab decides which view object is active. Activating a view is also what loads it: the leader
 * cards and the economy list read their data in OnEnable. A tap on a leader goes out through the
 * commanders port and returns by callback, which stores the new role holder and redraws the card.
 * Focus between the two leader cards travels through the static OnSetState event. Callbacks hold a
 * weak reference to their owner and do nothing for it once it is gone.
 */
#include "city/ui/ui_window_castle.hpp"

#include <exception>
#include <utility>

#include "city/ports/castle_leader_widgets_port.hpp"
#include "city/ui/building_window_actions.hpp"
#include "city/ui/ui_modal_stats.hpp"
#include "city/ui/ui_view_castle_skins.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widget_layer/ui_list_rows.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

// Used both as the height of the line templates in Build and as the step between lines in AddLine;
// the two must stay equal or the lines would overlap or leave gaps.
constexpr float kLineHeight = 60;

CityCommandersPort& Commanders() {
    return Ports::Get<CityCommandersPort>();
}

// These words go into the log and the metric only. The title on the card comes from a text term in
// UIComponentCastleLeader::Set.
const char* RoleName(CityCommandersPort::Role role) {
    return role == CityCommandersPort::Role::Mayor ? "Mayor" : "Defender";
}

}  // namespace

// ---- UIViewCastleEconomics ----

void UIViewCastleEconomics::OnEnable() {
    // The list is rebuilt from nothing on each enable, so opening the tab again shows current
    // figures and never doubles the lines.
    for (const auto& row : rows_) {
        if (SceneObject* object = row.Get()) DestroyImmediate(object);
    }
    // AddLine takes the next position from the size of this list, so it has to be empty before the
    // first header; otherwise the new lines would start below the space of the old ones.
    rows_.clear();
    struct Line {
        std::int32_t type;
        const char* title;
        const char* icon;
        const char* capacity;
    };
    // The order here is the order on screen. Food gives five lines and the other four resources
    // four each, with four spacers between them: 25 lines, or a content height of 25 * 60 = 1500,
    // more than the 1160 of the scroll area.
    static constexpr Line kLines[] = {
        {ResourcesTypes::FOOD, "FoodProduction", "food_l", "CityFoodCapacity"},
        {ResourcesTypes::SILVER, "SilverProduction", "silver_l", "CitySilverCapacity"},
        {ResourcesTypes::WOOD, "WoodProduction", "wood_l", "CityWoodCapacity"},
        {ResourcesTypes::IRON, "IronProduction", "iron_l", "CityOreCapacity"},
        {ResourcesTypes::STONE, "StoneProduction", "stone_l", "CityStoneCapacity"},
    };
    const std::size_t count = std::size(kLines);
    for (std::size_t i = 0; i < count; ++i) {
        const Line& line = kLines[i];
        // A resource that is not found still gets its full block, with zeros, so the layout does
        // not depend on the data.
        const auto resource = Game::Instance().getResource(line.type);
        AddHeader(texts::Term(line.title), line.icon);
        AddOverallHourlyIncome(resource ? resource->OverallHourlyIncome() : 0);
        // Food alone has an upkeep line, placed between its income and its stock.
        if (line.type == ResourcesTypes::FOOD) AddUpkeep(resource ? resource->Upkeep() : 0);
        AddOwnItems(resource ? resource->Amount() : 0);
        AddCapacity(texts::Term(line.capacity), resource ? resource->Capacity() : 0);
        // A spacer between the resources.
        if (i + 1 < count) AddHeader("", "");
    }
}

// Lines are placed by hand, without a layout component: position and content height both follow
// from the number of lines already in rows_.
SceneObject* UIViewCastleEconomics::AddLine(const SceneObject& prefab) {
    SceneObject* group = _verticalGroup.Get();
    if (group == nullptr) return nullptr;
    // AddHeader and AddRow fill the copy through its own component, so the references inside it
    // have to lead to the copy's texts and icon, not to the template's.
    SceneObject* copy = InstantiateWithReferences(prefab, group);
    // The lines hang from the top of the scrolled content, which grows with them.
    const float line = static_cast<float>(rows_.size());
    if (auto* rect = copy->GetComponent<RectTransform>())
        rect->anchoredPosition = {0, -kLineHeight * (line + 0.5f)};
    if (auto* content = group->GetComponent<RectTransform>()) content->sizeDelta.y = kLineHeight * (line + 1);
    // The templates are kept inactive, so a copy has to be switched on explicitly.
    copy->SetActive(true);
    rows_.emplace_back(copy);
    return copy;
}

// Empty text with an empty icon name makes the spacer, which takes a whole line like any other
// header. Without the template or the group the line is skipped and uses up no position.
void UIViewCastleEconomics::AddHeader(const std::string& text, const std::string& iconName) {
    UIComponentListHeader* prefab = _listHeader.Get();
    SceneObject* copy = prefab != nullptr ? AddLine(prefab->Object()) : nullptr;
    if (copy == nullptr) return;
    auto* header = copy->GetComponent<UIComponentListHeader>();
    if (iconName.empty()) {
        header->Set(text);
    } else {
        header->Set(text, iconName);
    }
}

// All value lines end here with the number already formatted, so the callers differ only in their
// term and in the width of their number.
void UIViewCastleEconomics::AddRow(const std::string& text, const std::string& value) {
    UIComponentDynamicValuesRow* prefab = _prefab.Get();
    SceneObject* copy = prefab != nullptr ? AddLine(prefab->Object()) : nullptr;
    if (copy == nullptr) return;
    copy->GetComponent<UIComponentDynamicValuesRow>()->SetForDarkText(text, value);
}

void UIViewCastleEconomics::AddOverallHourlyIncome(std::uint32_t income) {
    AddRow(texts::Term("OverallHourlyIncome"), Utils::FormatNumber(static_cast<std::uint64_t>(income)));
}

void UIViewCastleEconomics::AddUpkeep(std::uint32_t upkeep) {
    AddRow(texts::Term("TotalHourlyUpkeep"), Utils::FormatNumber(static_cast<std::uint64_t>(upkeep)));
}

void UIViewCastleEconomics::AddOwnItems(std::uint64_t amount) {
    AddRow(texts::Term("OwnItems"), Utils::FormatNumber(amount));
}

void UIViewCastleEconomics::AddCapacity(const std::string& text, std::uint64_t capacity) {
    AddRow(text, Utils::FormatNumber(capacity));
}

// Reads back what the widgets hold, not the resources, so it tells what was really filled in. Rows
// destroyed in the meantime are left out.
std::vector<std::string> UIViewCastleEconomics::Lines() const {
    std::vector<std::string> lines;
    for (const auto& row : rows_) {
        SceneObject* object = row.Get();
        if (object == nullptr) continue;
        if (const auto* header = object->GetComponent<UIComponentListHeader>()) {
            const Image* icon = header->_icon.Get();
            // The sprite name is reported only while the icon object is on; a header with its icon
            // off gives "[title]", and an empty one "[]".
            const bool shown = icon != nullptr && icon->Object().ActiveSelf();
            lines.push_back("[" + header->_title.Get()->text +
                            (shown ? "|" + icon->spriteName : std::string()) + "]");
        } else if (const auto* values = object->GetComponent<UIComponentDynamicValuesRow>()) {
            lines.push_back(values->_itemName.Get()->text + ": " + values->_normalText.Get()->text);
        }
    }
    return lines;
}

// ---- UIComponentCastleLeader ----

void UIComponentCastleLeader::Awake() {
    // The listeners belong to the buttons and may be called after this component is gone, so they
    // look it up through a weak reference on each tap.
    Weak<UIComponentCastleLeader> self(this);
    if (Button* button = _switchButton.Get()) {
        button->onClick.AddListener([self] {
            UIComponentCastleLeader* leader = self.Get();
            // Without a commander in the role the switch does nothing, while the portrait below
            // passes 0 as the id.
            if (leader == nullptr || !leader->_commander) return;
            leader->OnTapCommander(leader->_commander->Id);
        });
    }
    if (Button* button = _bonusesButton.Get()) {
        button->onClick.AddListener([self] {
            if (UIComponentCastleLeader* leader = self.Get()) leader->ShowBonuses();
        });
    }
    // The portrait opens the same picker as the switch, on the commander shown.
    if (Button* button = _commanderButton.Get()) {
        // Clearing first leaves this listener as the only one on the portrait.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            UIComponentCastleLeader* leader = self.Get();
            if (leader != nullptr) leader->OnTapCommander(leader->_commander ? leader->_commander->Id : 0);
        });
    }
}

// Reading the leader again on each enable brings in a change made while the card was hidden.
void UIComponentCastleLeader::OnEnable() {
    views::Show(_unfocusedIndicator, false);
    Set();
}

std::optional<std::uint32_t> UIComponentCastleLeader::CommanderId() const {
    return _commander ? std::optional<std::uint32_t>(_commander->Id) : std::nullopt;
}

// Redraws the card from the commanders port. It runs on enable and again after a role change has
// been stored.
void UIComponentCastleLeader::Set() {
    _commander = Commanders().GetLeader(_role == Role::Mayor ? Role::Mayor : Role::Defender);
    // The term keys are separate from the words of RoleName: the defender's title is looked up
    // under "Sherrif".
    views::SetText(_commanderRole, texts::Term(_role == Role::Mayor ? "Mayor" : "Sherrif"));
    SceneObject* button = _buttonPlace.Get();
    SceneObject* specialization = _specializationPlace.Get();
    SceneObject* talents = _talentsPlace.Get();
    // MakeLeader sets the three places together or not at all, so this test tells the commanders'
    // own widgets from the plain portrait. They are updated before the early return below because
    // an empty id is how they learn that the role has no commander.
    if (button != nullptr && specialization != nullptr && talents != nullptr) {
        Weak<UIComponentCastleLeader> self(this);
        Ports::Get<CastleLeaderWidgetsPort>().SetLeaderWidgets(
            *button, *specialization, *talents, CommanderId(), [self](std::uint32_t id) {
                if (UIComponentCastleLeader* leader = self.Get()) leader->OnTapCommander(id);
            });
    }
    if (!_commander) return;
    views::SetText(_commanderName, _commander->Name);
    views::SetText(_specializationItem, _commander->Specialization);
    // Runs over the slots, not the talents: with three slots and one talent, the first is filled
    // and the other two are blanked, so nothing stays from the previous commander. With the
    // commanders' own widgets the slot list is empty and the loop does nothing.
    for (std::size_t i = 0; i < _talents.size(); ++i) {
        views::SetText(_talents[i], i < _commander->Talents.size() ? _commander->Talents[i] : std::string());
    }
}

// Only Unfocused changes the look, by showing the dark overlay; Normal and Focused both hide it
// and differ only in the stored state.
void UIComponentCastleLeader::SetState(LeaderComponentState state) {
    state_ = state;
    views::Show(_unfocusedIndicator, state == LeaderComponentState::Unfocused);
}

// The picker answers later through the callback, and ChangeCommander carries on from there;
// nothing about the role changes here.
void UIComponentCastleLeader::OnTapCommander(std::uint32_t itemId) {
    Weak<UIComponentCastleLeader> self(this);
    const bool shown = Commanders().ShowCommanderPicker(itemId, [self](std::uint32_t chosen) {
        if (UIComponentCastleLeader* leader = self.Get()) leader->ChangeCommander(chosen);
    });
    if (!shown) log::Info("[city] no commander picker to change the {}", RoleName(_role));
    // A card does not know its neighbour, so it announces its role, and the leaders view focuses
    // this card and dims the other.
    UIViewCastleLeaders::OnSetState.Invoke(_role);
    LogOnClick();
}

void UIComponentCastleLeader::LogOnClick() {
    if (GameManager* controller = GameManager::Instance()) {
        JsonObject parameters;
        parameters["change"] = RoleName(_role);
        controller->LogMetric("fortWindowAction", parameters);
    }
}

// The role is copied into the callback, so the answer is stored for the role that was asked for,
// even if the card no longer exists by then.
void UIComponentCastleLeader::ChangeCommander(std::uint32_t commanderId) {
    Weak<UIComponentCastleLeader> self(this);
    const Role role = _role;
    Commanders().SetCommanderRole(role, commanderId, [self, role, commanderId] {
        Game& game = Game::Instance();
        if (role == Role::Mayor) game.MayorCommaderId = commanderId;
        if (role == Role::Defender) game.DefenderCommanderId = commanderId;
        // The redraw comes after the ids are stored, so whatever it reads already matches the new
        // state.
        if (UIComponentCastleLeader* leader = self.Get()) leader->Set();
    });
}

// SetForBonuses takes no commander, so the one on this card is selected before the window opens.
void UIComponentCastleLeader::ShowBonuses() {
    if (!_commander) return;
    Commanders().SelectCommander(_commander->Id);
    if (UIModalStats* stats = UIModalStats::Show()) stats->SetForBonuses();
}

// ---- UIViewCastleLeaders ----

void UIViewCastleLeaders::OnEnable() {
    // The event is static and outlives any view. Subscribing on enable and disposing on disable
    // means that only enabled views react, and that a reopened view does not react twice.
    Weak<UIViewCastleLeaders> self(this);
    onSetState_ = OnSetState.Subscribe([self](Role role) {
        if (UIViewCastleLeaders* view = self.Get()) view->Set(role);
    });
}

void UIViewCastleLeaders::OnDisable() {
    onSetState_.Dispose();
}

// After a tap on the mayor's card the mayor becomes Focused and the defender Unfocused, and the
// other way round. Any other role leaves both as they are.
void UIViewCastleLeaders::Set(Role role) {
    using State = UIComponentCastleLeader::LeaderComponentState;
    UIComponentCastleLeader* mayor = _mayor.Get();
    UIComponentCastleLeader* defender = _defender.Get();
    if (role != Role::Mayor && role != Role::Defender) return;
    const bool mayorFocused = role == Role::Mayor;
    if (mayor != nullptr) mayor->SetState(mayorFocused ? State::Focused : State::Unfocused);
    if (defender != nullptr) defender->SetState(mayorFocused ? State::Unfocused : State::Focused);
}

void UIViewCastleLeaders::SetAllNormal() {
    using State = UIComponentCastleLeader::LeaderComponentState;
    if (UIComponentCastleLeader* mayor = _mayor.Get()) mayor->SetState(State::Normal);
    if (UIComponentCastleLeader* defender = _defender.Get()) defender->SetState(State::Normal);
}

// ---- UIWindowCastle ----

void UIWindowCastle::Awake() {
    // The toggles must be in their fields before this runs: one that is missing gets neither a
    // listener nor an entry in the map, and is not picked up later.
    _viewsTypes.clear();
    Weak<UIWindowCastle> self(this);
    for (const auto& [toggle, tab] :
         {std::pair{_leadersTab, CastleTabs::Leaders}, std::pair{_skinsTab, CastleTabs::Skins},
          std::pair{_economyTab, CastleTabs::Economy}}) {
        Toggle* t = toggle.Get();
        if (t == nullptr) continue;
        _viewsTypes[t] = tab;
        t->onValueChanged.AddListener([self](bool isOn) {
            if (UIWindowCastle* window = self.Get()) window->OnSelectTab(isOn);
        });
    }
}

// The selected tab survives hiding, so each enable brings the toggles and the views back in line
// with it.
void UIWindowCastle::OnEnable() {
    SetTabs();
    Set();
}

// At most one view is active afterwards. Switching to the economy tab enables its view, and that
// is what reads the resources again.
void UIWindowCastle::Set() {
    if (UIViewCastleLeaders* leaders = _leadersView.Get())
        leaders->Object().SetActive(_selectedTab == CastleTabs::Leaders);
    views::Show(_skinsView, _selectedTab == CastleTabs::Skins);
    views::Show(_economyView, _selectedTab == CastleTabs::Economy);
}

void UIWindowCastle::SetTabs() {
    for (const auto& [toggle, tab] : _viewsTypes) {
        // Set silently, because a notification would call OnSelectTab while the toggles are still
        // being changed. The map's keys are const pointers, hence the cast.
        if (Toggle* t = const_cast<Toggle*>(toggle)) t->SetIsOnWithoutNotify(tab == _selectedTab);
    }
}

// Each toggle reports going off as well as going on, so one switch of tabs can call this twice.
// The argument is ignored and the group is asked which toggle is on, which gives the same tab
// either way.
void UIWindowCastle::OnSelectTab(bool /*isOn*/) {
    ToggleGroup* group = _toggleGroup.Get();
    Toggle* active = group != nullptr ? group->ActiveToggle() : nullptr;
    // With no toggle on, the previous tab and its view stay.
    if (active == nullptr) return;
    const auto found = _viewsTypes.find(active);
    if (found == _viewsTypes.end()) return;
    _selectedTab = found->second;
    if (SceneObject* graphic = active->graphic.Get()) Utils::ScaleTarget(*graphic);
    Set();
}

// Can also be called before Awake: the map is then empty and no toggle changes, but the tab is
// remembered and OnEnable marks the right toggle later.
void UIWindowCastle::ViewSkins() {
    for (const auto& [toggle, tab] : _viewsTypes) {
        if (Toggle* t = const_cast<Toggle*>(toggle)) t->SetIsOnWithoutNotify(false);
    }
    // Must come before the two calls below, as both read the selected tab.
    _selectedTab = CastleTabs::Skins;
    Set();
    SetTabs();
}

void UIWindowCastle::RefreshLeaders() {
    UIViewCastleLeaders* leaders = _leadersView.Get();
    // A hidden leaders view needs no reset here, because each card hides its overlay when it is
    // enabled again.
    if (leaders != nullptr && leaders->Object().ActiveInHierarchy()) leaders->SetAllNormal();
}

// Each widget reference of the window needs its line here; one left out would still point into the
// original tree. The toggle map is not listed because Awake fills it from the toggle fields, so on
// a copy this has to run before Awake.
void UIWindowCastle::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    BaseScreen::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(_toggleGroup, originalRoot, copyRoot);
    RetargetToCopy(_leadersTab, originalRoot, copyRoot);
    RetargetToCopy(_skinsTab, originalRoot, copyRoot);
    RetargetToCopy(_economyTab, originalRoot, copyRoot);
    RetargetToCopy(_leadersView, originalRoot, copyRoot);
    RetargetToCopy(_skinsView, originalRoot, copyRoot);
    RetargetToCopy(_economyView, originalRoot, copyRoot);
}

namespace {

// Builds one leader card in one of two forms. The fields of the form not chosen stay empty, and
// the component's methods test for that instead of keeping a flag.
UIComponentCastleLeader* MakeLeader(SceneObject* parent, const char* name, CityCommandersPort::Role role,
                                    float x) {
    SceneObject* card = views::MakeRect(name, parent, {460, 900}, {x, 0});
    auto* leader = card->AddComponent<UIComponentCastleLeader>();
    leader->_role = role;
    leader->_commanderName = Weak<Text>(views::Label("Name", card, {440, 50}, {0, 60}, 32));
    leader->_commanderRole = Weak<Text>(views::Label("Role", card, {440, 50}, {0, 410}, 30));
    // The commanders' button with its stars, specialisation and talent slots; without them, the
    // commander's picture as a plain button and the names as texts.
    SceneObject* buttonPlace = views::MakeRect("Commander", card, {260, 260}, {0, 250});
    SceneObject* specializationPlace = views::MakeRect("Specialization", card, {400, 60}, {0, 0});
    SceneObject* talentsPlace = views::MakeRect("Talents", card, {100, 100}, {0, -120});
    if (Ports::Get<CastleLeaderWidgetsPort>().BuildLeaderWidgets(*buttonPlace, *specializationPlace,
                                                                 *talentsPlace)) {
        leader->_buttonPlace = Weak<SceneObject>(buttonPlace);
        leader->_specializationPlace = Weak<SceneObject>(specializationPlace);
        leader->_talentsPlace = Weak<SceneObject>(talentsPlace);
    } else {
        // The three places are removed since the portrait and the plain texts take their area.
        // Their fields stay null, which keeps Set from calling the widgets port.
        for (SceneObject* place : {buttonPlace, specializationPlace, talentsPlace}) DestroyImmediate(place);
        SceneObject* portrait = views::MakeRect("Portrait", card, {300, 300}, {0, 250});
        auto* portraitImage = portrait->AddComponent<Image>();
        portraitImage->spriteName = "commander_portrait";
        auto* portraitButton = portrait->AddComponent<Button>();
        portraitButton->targetGraphic = Weak<Graphic>(portraitImage);
        leader->_commanderButton = Weak<Button>(portraitButton);
        leader->_specializationItem = Weak<Text>(views::Label("Specialization", card, {440, 50}, {0, 0}, 26));
        for (int i = 0; i < 3; ++i) {
            // The three labels stand at y = -70, -120 and -170.
            leader->_talents.emplace_back(views::Label("Talent " + std::to_string(i + 1), card, {440, 44},
                                                       {0, -70.0f - 50.0f * static_cast<float>(i)}, 24));
        }
    }
    leader->_switchButton =
        Weak<Button>(views::MakeButton("Switch", card, {200, 90}, {-110, -360}, views::TermKey{"Change"}));
    leader->_bonusesButton =
        Weak<Button>(views::MakeButton("Bonuses", card, {200, 90}, {110, -360}, views::TermKey{"Bonuses"}));
    SceneObject* dim = &views::Picture("Unfocused", card, {460, 900}, {}, "dark_overlay")->Object();
    // Starts hidden to match the Normal state of a new card.
    dim->SetActive(false);
    leader->_unfocusedIndicator = Weak<SceneObject>(dim);
    return leader;
}

}  // namespace

// Leaves the tree in the state that the initial tab, Leaders, calls for: leaders view on, the
// other two off, first toggle on. A different initial tab would need all of these changed
// together.
SceneObject* UIWindowCastle::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowCastle>();

    // Laid out in the details window's content frame (1080 x 1300): the tabs at its top, the
    // views beneath them.
    SceneObject* bar = views::MakeRect("Tabs", root, {1000, 100}, {0, 590});
    auto* group = bar->AddComponent<ToggleGroup>();
    window->_toggleGroup = Weak<ToggleGroup>(group);
    // Pairs each caption with the field that keeps its toggle, so one loop builds all the tabs.
    // The caption serves as both object name and term key.
    const std::pair<const char*, Weak<Toggle> UIWindowCastle::*> tabs[] = {
        {"Leaders", &UIWindowCastle::_leadersTab},
        {"Skins", &UIWindowCastle::_skinsTab},
        {"Economy", &UIWindowCastle::_economyTab}};
    // Toggles 320 wide at x = -330, 0 and 330 leave gaps of 10 and span -490 to 490, inside the
    // bar's 1000.
    float x = -330;
    for (const auto& [caption, field] : tabs) {
        Toggle* toggle = views::MakeToggle(caption, bar, {320, 90}, {x, 0}, views::TermKey{caption});
        toggle->SetGroup(group);
        window->*field = Weak<Toggle>(toggle);
        x += 330;
    }

    SceneObject* leadersObject = views::MakeRect("Leaders View", root, {1000, 1180}, {0, -60});
    auto* leaders = leadersObject->AddComponent<UIViewCastleLeaders>();
    // Cards 460 wide centred at -250 and 250 cover -480 to -20 and 20 to 480, with 40 between
    // them.
    leaders->_mayor = Weak<UIComponentCastleLeader>(
        MakeLeader(leadersObject, "Mayor", CityCommandersPort::Role::Mayor, -250));
    leaders->_defender = Weak<UIComponentCastleLeader>(
        MakeLeader(leadersObject, "Defender", CityCommandersPort::Role::Defender, 250));
    window->_leadersView = Weak<UIViewCastleLeaders>(leaders);

    SceneObject* skins = UIViewCastleSkins::Build(*root);
    skins->SetName("Skins View");
    skins->SetActive(false);
    window->_skinsView = Weak<SceneObject>(skins);

    SceneObject* economyObject = views::MakeRect("Economy View", root, {1000, 1180}, {0, -60});
    // Switched off before the view component is added, so its OnEnable cannot run while the group
    // and the templates are still unset.
    economyObject->SetActive(false);
    auto* economy = economyObject->AddComponent<UIViewCastleEconomics>();
    // The lines scroll beneath the tabs.
    ScrollRect* rows = views::MakeVerticalScroll("Rows", economyObject, {1000, 1160}, {0, 0});
    // The lines go straight under the scrolled content, whose height AddLine sets, so the scroll
    // range follows the number of lines.
    economy->_verticalGroup = Weak<SceneObject>(&rows->content.Get()->Object());
    SceneObject* templates = views::MakeRect("Templates", economyObject);
    // The holder is off, so the templates never show; they exist only to be copied by AddLine.
    templates->SetActive(false);
    SceneObject* headerObject = views::MakeRect("List Header", templates, {1000, kLineHeight});
    auto* header = headerObject->AddComponent<UIComponentListHeader>();
    header->_title = Weak<Text>(views::Label("Title", headerObject, {800, kLineHeight}, {40, 0}, 30));
    Image* icon = views::Picture("Icon", headerObject, {50, 50}, {-460, 0});
    icon->Object().SetActive(false);
    header->_icon = Weak<Image>(icon);
    headerObject->SetActive(false);
    economy->_listHeader = Weak<UIComponentListHeader>(header);
    SceneObject* rowObject = views::MakeRect("Row", templates, {1000, kLineHeight});
    auto* row = rowObject->AddComponent<UIComponentDynamicValuesRow>();
    // The name covers x = -480 to 120 and the value 120 to 480, so the two columns meet without
    // overlapping.
    row->_itemName = Weak<Text>(views::Label("Name", rowObject, {600, kLineHeight}, {-180, 0}, 26));
    row->_normalText = Weak<Text>(views::Label("Value", rowObject, {360, kLineHeight}, {300, 0}, 26));
    rowObject->SetActive(false);
    economy->_prefab = Weak<UIComponentDynamicValuesRow>(row);
    window->_economyView = Weak<SceneObject>(economyObject);

    // Set silently, since the tab is already Leaders and its view is already on.
    window->_leadersTab.Get()->SetIsOnWithoutNotify(true);
    return root;
}

}  // namespace bluegray
