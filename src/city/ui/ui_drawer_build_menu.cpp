/*
 * Fills a scrolling list with building entries and, separately, a block of figures for the
 * building on the active tile. SetData empties the list at once, then leaves the filling to a
 * routine that resumes at the end of the frame and picks the kinds by tile type. Each entry is a
 * copy of an inactive template: it is woken, then given its building id, which also starts its
 * repeating requirement check. A click on an entry stores that id in the shared SelectedBuildingId
 * before the requirements window is prepared and shown. The statistics block builds its rows when
 * enabled and drops them when disabled.
 */
#include "city/ui/ui_drawer_build_menu.hpp"

#include <algorithm>
#include <cctype>

#include "city/model/build_requirements_data.hpp"
#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/model/requirements.hpp"
#include "city/ui/building_window_actions.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace bw = building_windows;

namespace {

// The slot one entry takes in the list. The template is made 10 shorter, so 150 of the 160 is
// entry and the rest is the gap to the next one.
constexpr float kItemHeight = 160;

bool TutorialActive() {
    return Ports::Get<TutorialPort>().IsTutorialActive();
}

// While the game has no requirements object, a static empty table stands in, so callers look up
// without a null check and the fallback reference outlives the call.
const BuildRequirementsData& Table() {
    static const BuildRequirementsData kEmpty;
    const auto& requirements = Game::Instance().m_Requirements;
    return requirements ? requirements->BuildRequirementsData() : kEmpty;
}

// Whether the city already has the one building of a kind that may be built once.
bool HasOnly(std::int32_t type) {
    const Game& game = Game::Instance();
    switch (type) {
        case BuildingsTypes::STOREHOUSE:
            return game.hasStorehouseBuilding;
        case BuildingsTypes::UNIVERSITY:
            return game.hasUniversityBuilding;
        case BuildingsTypes::WATCHTOWER:
            return game.hasWatchtowerBuilding;
        case BuildingsTypes::MARKETPLACE:
            return game.hasMarketplaceBuilding;
        case BuildingsTypes::EMBASSY:
            return game.hasEmbassyBuilding;
        case BuildingsTypes::HALL_OF_WAR:
            return game.hasHallOfWarBuilding;
        // Kinds without a flag here count as not yet built, so this function never holds them
        // back.
        default:
            return false;
    }
}

}  // namespace

// ---- UIDrawerBuildMenu ----

UIDrawerBuildMenu* UIDrawerBuildMenu::Find() {
    ScreenManager* screens = bw::Screens();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    // The cast gives null when the name is registered for a screen of another type, so callers
    // have a single "no drawer" case to test.
    return found != screens->Screens().end() ? dynamic_cast<UIDrawerBuildMenu*>(found->second.Get())
                                             : nullptr;
}

void UIDrawerBuildMenu::Awake() {
    if (Button* barrier = _barrier.Get()) {
        // The listener holds a weak handle, so a click that arrives after the drawer is gone does
        // nothing.
        Weak<UIDrawerBuildMenu> self(this);
        barrier->onClick.AddListener([self] {
            if (UIDrawerBuildMenu* menu = self.Get()) menu->CloseView();
        });
    }
    // The tutorial's flag is followed for the drawer's life: while it runs the list does not scroll.
    tutorialActive_ =
        Ports::Get<TutorialPort>().ObserveActive([this](bool isOn) { OnEnableGameTutorial(isOn); });
}

// The tutorial callback captures a bare `this`, unlike the click listener, so its subscription
// must not outlive the drawer. Assigning an empty one lets go of it here.
void UIDrawerBuildMenu::OnDestroy() {
    tutorialActive_ = Subscription();
}

void UIDrawerBuildMenu::OnEnableGameTutorial(bool isOn) {
    if (ScrollRect* scroller = _scroller.Get()) scroller->SetEnabled(!isOn);
}

// Children without an entry component are skipped. The list is empty between SetData and the end
// of that frame, and the pointers are good only until the next RemoveItems, which destroys the
// entries immediately.
std::vector<UIBuildMenuItem*> UIDrawerBuildMenu::Items() const {
    std::vector<UIBuildMenuItem*> items;
    ScrollRect* scroller = _scroller.Get();
    RectTransform* content = scroller != nullptr ? scroller->content.Get() : nullptr;
    if (content == nullptr) return items;
    for (std::size_t i = 0; i < content->Object().ChildCount(); ++i) {
        if (auto* item = content->Object().GetChild(i)->GetComponent<UIBuildMenuItem>())
            items.push_back(item);
    }
    return items;
}

// Takes the last child until none is left. The loop can end only because the immediate destroy
// lowers the child count before it returns; with a deferred destroy the count would stay the same
// and the loop would spin forever.
void UIDrawerBuildMenu::RemoveItems() {
    ScrollRect* scroller = _scroller.Get();
    RectTransform* content = scroller != nullptr ? scroller->content.Get() : nullptr;
    if (content == nullptr) return;
    // At once, so the entries of the next fill are the only children.
    while (content->Object().ChildCount() > 0)
        DestroyImmediate(content->Object().GetChild(content->Object().ChildCount() - 1));
    // AddChild sets the height again with each entry. Without this reset, a fill that adds nothing
    // would leave the scroll length of the earlier list.
    content->sizeDelta.y = 0;
}

// Only the number of the tile type travels on to the routine, so the tile itself need not exist
// any more when the fill runs.
void UIDrawerBuildMenu::SetData(const UICityTileComponent& tile) {
    RemoveItems();
    StartFill(static_cast<std::int32_t>(tile.CityTileType()));
}

void UIDrawerBuildMenu::SetData() {
    RemoveItems();
    const SceneObject* pressed = WidgetCameraInput::PressedObject();
    // With no pressed object the list falls back to the rural one.
    const bool urban = pressed != nullptr && pressed->CompareTag("Urban");
    StartFill(static_cast<std::int32_t>(urban ? UICityTileComponent::TileType::Urban
                                              : UICityTileComponent::TileType::Rural));
}

// The routine runs on the controller's host and not on the drawer, which is why the drawer is
// passed as a weak handle. Without a host the list, already emptied by SetData, stays empty.
void UIDrawerBuildMenu::StartFill(std::int32_t tileType) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Warn("[city] no controller to fill the build menu on");
        return;
    }
    host->StartRoutine(FillAtEndOfFrame(Weak<UIDrawerBuildMenu>(this), tileType));
}

// Static, with its parameters by value: a coroutine copies them into its own frame, so they
// survive the wait. The drawer is looked up only after the wait, because it may have been
// destroyed in the meantime.
Routine UIDrawerBuildMenu::FillAtEndOfFrame(Weak<UIDrawerBuildMenu> self, std::int32_t tileType) {
    co_await EndOfFrame{};
    UIDrawerBuildMenu* menu = self.Get();
    if (menu == nullptr) co_return;
    switch (static_cast<UICityTileComponent::TileType>(tileType)) {
        case UICityTileComponent::TileType::Rural:
            menu->SetRuralBuildings();
            break;
        case UICityTileComponent::TileType::Urban:
            menu->SetUrbanBuildings();
            break;
        // Walls offer nothing to build, so the list stays empty.
        case UICityTileComponent::TileType::Walls:
            break;
    }
}

void UIDrawerBuildMenu::SetUrbanBuildings() {
    // The order of the id array is the order on screen. An id that has no case below is skipped,
    // so a new urban kind needs a case here as well as its place in the array, and a kind that may
    // stand only once also needs its flag in HasOnly.
    for (std::int32_t type : _urbanBuildings) {
        switch (type) {
            case BuildingsTypes::HOUSE:
            case BuildingsTypes::BARRACKS:
            case BuildingsTypes::HOSPITAL:
                // These kinds may be built repeatedly, so they are listed whatever the city
                // already has.
                AddChild(type, true);
                break;
            case BuildingsTypes::STOREHOUSE:
            case BuildingsTypes::UNIVERSITY:
            case BuildingsTypes::WATCHTOWER:
            case BuildingsTypes::MARKETPLACE:
            case BuildingsTypes::EMBASSY:
            case BuildingsTypes::HALL_OF_WAR:
                if (!HasOnly(type)) AddChild(type, true);
                break;
            default:
                break;
        }
    }
}

void UIDrawerBuildMenu::SetRuralBuildings() {
    // No filter here: each id in the array is offered, in array order, even if the city already
    // has such a building.
    for (std::int32_t type : _ruralBuildings) AddChild(type, false);
}

void UIDrawerBuildMenu::AddChild(std::int32_t buildingId, bool isUrban) {
    UIBuildMenuItem* prefab = _menuItemPrefab.Get();
    ScrollRect* scroller = _scroller.Get();
    RectTransform* content = scroller != nullptr ? scroller->content.Get() : nullptr;
    if (prefab == nullptr || content == nullptr) return;
    // Counted before the copy is made, because the copy becomes a child of the content itself. The
    // count is therefore the zero-based place of the new entry.
    const std::size_t index = content->Object().ChildCount();
    SceneObject* copy = InstantiateWithReferences(prefab->Object(), &content->Object());
    // The object name is the last step of the path by which a guide finds the entry, so it comes
    // from the enum name and not from the displayed title.
    copy->SetName(std::string(BuildingsTypes::EnumName(buildingId)));
    if (auto* rect = copy->GetComponent<RectTransform>()) {
        // Anchored and pivoted at the top centre, so a negative y moves the entry down from the
        // top edge. The third entry has index 2 and sits at y = -320.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, -kItemHeight * static_cast<float>(index)};
    }
    // The content grows with each entry so that the last one can be scrolled to: after the third
    // entry it is 160 * 3 = 480 high.
    content->sizeDelta.y = kItemHeight * static_cast<float>(index + 1);
    // The template is inactive, so the copy is too until this line. Waking it runs Awake, which
    // hooks up the copy's own button, and therefore has to come after the references were
    // retargeted.
    copy->SetActive(true);
    if (auto* item = copy->GetComponent<UIBuildMenuItem>()) item->Set(buildingId, isUrban);
}

void UIDrawerBuildMenu::CloseView() {
    // The test sits here and not in the backdrop's listener, so a direct call is held back during
    // the tutorial too.
    if (TutorialActive()) return;
    if (ScreenManager* screens = bw::Screens()) screens->Hide();
}

// A weak reference into the drawer's own tree needs a line here; without it, a copied drawer would
// still act on the original's objects. The base call comes first and covers the references the
// base class holds.
void UIDrawerBuildMenu::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                 const SceneObject& copyRoot) {
    BaseScreen::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(_scroller, originalRoot, copyRoot);
    RetargetToCopy(_menuItemPrefab, originalRoot, copyRoot);
    RetargetToCopy(_barrier, originalRoot, copyRoot);
}

SceneObject* UIDrawerBuildMenu::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* menu = root->AddComponent<UIDrawerBuildMenu>();
    menu->layerPriority = LayerPriority::Normal;

    // The backdrop over the whole screen; a tap on it closes the drawer.
    SceneObject* barrierObject = views::Stretched("Barrier", root);
    auto* barrierImage = barrierObject->AddComponent<Image>();
    barrierImage->color = Color{0, 0, 0, 0.4f};
    auto* barrier = barrierObject->AddComponent<Button>();
    barrier->targetGraphic = Weak<Graphic>(barrierImage);
    menu->_barrier = Weak<Button>(barrier);

    // "Content/Drawer/Scroll View/Viewport/Content/<building>" is where a guide finds an entry, and
    // the list's ensure-visible scroller brings it into view.
    SceneObject* frame = views::Stretched("Content", root);
    SceneObject* drawer = views::MakeRect("Drawer", frame, {1080, 720}, {0, -600});
    views::Picture("Background", drawer, {1080, 720}, {}, "drawer_background");
    SceneObject* scrollObject = views::MakeRect("Scroll View", drawer, {1040, 680});
    auto* scroller = scrollObject->AddComponent<ScrollRect>();
    scroller->horizontal = false;
    SceneObject* viewport = views::Stretched("Viewport", scrollObject);
    SceneObject* contentObject = views::MakeRect("Content", viewport, {1040, 0}, {0, 340});
    auto* content = contentObject->GetComponent<RectTransform>();
    // With the pivot on the top edge, the content grows downward as its height increases. Its y of
    // 340 is half of the 680 scroll height, which puts that edge at the top of the view.
    content->pivot = {0.5f, 1};
    scroller->content = Weak<RectTransform>(content);
    scroller->viewport = Weak<RectTransform>(viewport->GetComponent<RectTransform>());
    scrollObject->AddComponent<ScrollRectEnsureVisible>();
    menu->_scroller = Weak<ScrollRect>(scroller);

    // The entry template: picture, name, description or warning, and the whole entry as its button.
    SceneObject* templates = views::MakeRect("Templates", root);
    // Keeps the template out of sight here. Copies are parented to the scroll content, so this
    // inactive holder has no effect on them.
    templates->SetActive(false);
    auto* entryButton =
        views::MakeButton<ScaleButton>("Build Menu Item", templates, {1000, kItemHeight - 10}, {}, "");
    SceneObject* entryObject = &entryButton->Object();
    auto* item = entryObject->AddComponent<UIBuildMenuItem>();
    item->_button = Weak<ScaleButton>(entryButton);
    item->_buildingIcon = Weak<Image>(views::Picture("Building Icon", entryObject, {140, 140}, {-420, 0}));
    item->_buildingName = Weak<Text>(views::Label("Name", entryObject, {700, 50}, {60, 40}, 32));
    item->_buildingDescription =
        Weak<Text>(views::Label("Description", entryObject, {700, 70}, {60, -25}, 24));
    // Same size and place as the description: CheckRequirements shows one of the two and hides the
    // other, so they never overlap on screen.
    Text* warning = views::Label("Warning", entryObject, {700, 70}, {60, -25}, 24, Color{0.8f, 0, 0, 1});
    views::Localize(warning, "RequirementsNotMet");
    item->_warningDescription = Weak<Text>(warning);
    menu->_menuItemPrefab = Weak<UIBuildMenuItem>(item);
    // Inactive itself, so a copy wakes only once its references lead into the copy.
    entryObject->SetActive(false);
    return root;
}

// ---- UIBuildMenuItem ----

void UIBuildMenuItem::Awake() {
    // Awake runs before Set has given the entry its id. That is harmless, because the listener
    // reads the id only when the click comes.
    if (ScaleButton* button = _button.Get()) {
        Weak<UIBuildMenuItem> self(this);
        button->onClick.AddListener([self] {
            if (UIBuildMenuItem* item = self.Get()) item->OpenBuildingDetails();
        });
    }
}

void UIBuildMenuItem::Set(std::int32_t buildingId, bool isUrban) {
    _buildingId = buildingId;
    _isUrban = isUrban;
    SetIcon();
    // The id is used as an index into the name and description tables, so it is tested first. An
    // unknown id gives blank texts instead of a read past the end.
    const bool known = BuildingsTypes::IsType(buildingId);
    views::SetText(_buildingName,
                   known ? BuildingsTypes::names()[static_cast<std::size_t>(buildingId)] : std::string());
    views::SetText(
        _buildingDescription,
        known ? BuildingsTypes::shortDescriptions()[static_cast<std::size_t>(buildingId)] : std::string());
    CheckRequirements(0);
    Weak<UIBuildMenuItem> self(this);
    // Assigning to the member replaces the check of an earlier Set on the same entry. The callback
    // goes through the weak handle, so a tick after the entry is gone does nothing.
    _requirementObservable = Interval(
        1.0,
        [self](std::int64_t tick) {
            if (UIBuildMenuItem* item = self.Get()) item->CheckRequirements(static_cast<long>(tick));
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), true});
}

// The sprite name is the kind's string id in lower case plus "_1", so an id string "Barracks"
// would give "barracks_1". For an unknown id the image is left as it was.
void UIBuildMenuItem::SetIcon() {
    Image* icon = _buildingIcon.Get();
    if (icon == nullptr || !BuildingsTypes::IsType(_buildingId)) return;
    std::string name(BuildingsTypes::stringId()[static_cast<std::size_t>(_buildingId)]);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    name += "_1";
    icon->spriteName = name;
    // From the city-map buildings atlas once it is loaded; until then the picture is named only.
    if (auto* resources = FindObjectOfType<ResourcesHelper>()) {
        // The atlas name is set only when the atlas really has the sprite; otherwise the image
        // keeps the atlas name it had.
        if (resources->CityMapBuildings.HasAtlas()) {
            if (const SpritePtr sprite = resources->CityMapBuildings.GetSprite(name))
                icon->atlasName = sprite->texture;
        }
    }
}

// The argument is the tick number of the interval and is ignored; the result depends only on the
// current state of the game. Set passes 0 for the first call.
void UIBuildMenuItem::CheckRequirements(long /*notUsed*/) {
    const bool met = GameBuildings::Of().areConstructionRequirementsMet(_buildingId, 1);
    views::Show(_buildingDescription, met);
    views::Show(_warningDescription, !met);
}

void UIBuildMenuItem::OpenBuildingDetails() {
    // Must be stored before the window is prepared below, since the requirements window reads the
    // chosen kind from this shared value and would otherwise work with the previous choice.
    UIDrawerBuildMenu::SelectedBuildingId = _buildingId;
    Utils::ScaleTarget(Object());
    // Entries whose requirements are not met open the window too: it shows what is missing.
    if (UIWindowUpgradeRequirements* requirements = UIWindowUpgradeRequirements::Find())
        requirements->ShowConstructionRequirements(0);
    bw::ShowScreen(UIWindowUpgradeRequirements::kScreenName, false);
}

void UIBuildMenuItem::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(_buildingIcon, originalRoot, copyRoot);
    RetargetToCopy(_buildingName, originalRoot, copyRoot);
    RetargetToCopy(_buildingDescription, originalRoot, copyRoot);
    RetargetToCopy(_warningDescription, originalRoot, copyRoot);
    RetargetToCopy(_button, originalRoot, copyRoot);
}

// ---- UIBuildingStats ----

std::uint32_t UIBuildingStats::GetVaultCapacity(std::int32_t resourceType, std::int32_t level) {
    return Table().GetVaultCapacity(resourceType, level);
}

void UIBuildingStats::OnEnable() {
    // The rows are a snapshot taken on enable. If the active tile or its building changes while
    // the block is open, Set has to be called again.
    Set();
}

void UIBuildingStats::OnDisable() {
    RemoveRows();
}

// The handles are weak, so rows that were already destroyed elsewhere are passed over.
void UIBuildingStats::RemoveRows() {
    for (const auto& row : rows_) {
        if (SceneObject* object = row.Get()) Destroy(object);
    }
    // AddRow derives a row's position from the size of this vector, so clearing it makes the next
    // row start at the top again, even if destroyed rows were still children of the group.
    rows_.clear();
}

std::vector<UIComponentDynamicValuesRow*> UIBuildingStats::Rows() const {
    std::vector<UIComponentDynamicValuesRow*> rows;
    for (const auto& row : rows_) {
        if (SceneObject* object = row.Get()) {
            if (auto* values = object->GetComponent<UIComponentDynamicValuesRow>()) rows.push_back(values);
        }
    }
    return rows;
}

// Returns null when the template or the group is missing, in which case both AddStat overloads
// quietly add nothing.
UIComponentDynamicValuesRow* UIBuildingStats::AddRow() {
    UIComponentDynamicValuesRow* prefab = _statPrefab.Get();
    SceneObject* group = _statsGroup.Get();
    if (prefab == nullptr || group == nullptr) return nullptr;
    SceneObject* copy = InstantiateWithReferences(prefab->Object(), group);
    if (auto* rect = copy->GetComponent<RectTransform>()) {
        // Read before the new row is stored, so the first row is at 0, the second at -70 and the
        // third at -140. Rows are 64 high, which leaves a gap of 6.
        rect->anchoredPosition = {0, -70.0f * static_cast<float>(rows_.size())};
    }
    copy->SetActive(true);
    rows_.emplace_back(copy);
    return copy->GetComponent<UIComponentDynamicValuesRow>();
}

void UIBuildingStats::AddStat(const std::string& text, const std::string& value, const std::string& icon) {
    if (UIComponentDynamicValuesRow* row = AddRow()) row->SetForDarkTextAndIcon(text, value, icon);
}

// The overload for plain numbers: it formats the value itself and sets no icon, while the other
// one takes finished text.
void UIBuildingStats::AddStat(const std::string& text, float value) {
    if (UIComponentDynamicValuesRow* row = AddRow()) row->SetForDarkText(text, Utils::FormatNumber(value));
}

// The old rows go first, so each early return below leaves the block without rows instead of
// showing those of another building.
void UIBuildingStats::Set() {
    RemoveRows();
    const std::int32_t tile = GameManager::activeTileId;
    // The negative test must come before the cast: -1 turned into an unsigned size would be a huge
    // number.
    if (tile < 0 || static_cast<std::size_t>(tile) >= GameManager::buildingTiles.size()) return;
    const auto& building = GameManager::buildingTiles[static_cast<std::size_t>(tile)];
    if (!building) return;
    const std::int32_t type = building->Type();
    const std::int32_t level = building->Level();

    if (type == BuildingsTypes::STOREHOUSE) {
        views::SetText(_title, texts::Term("StorehouseResourcesProtected"));
        struct Row {
            const char* label;
            std::int32_t resource;
            const char* icon;
        };
        // The order of this table is the order of the rows on screen.
        static constexpr Row kRows[] = {{"FoodResource", ResourcesTypes::FOOD, "food_l"},
                                        {"WoodResource", ResourcesTypes::WOOD, "wood_l"},
                                        {"StoneResource", ResourcesTypes::STONE, "stone_l"},
                                        {"IronResource", ResourcesTypes::IRON, "iron_l"},
                                        {"SilverResource", ResourcesTypes::SILVER, "silver_l"}};
        for (const Row& row : kRows) {
            const std::uint32_t capacity = GetVaultCapacity(row.resource, level);
            // Only silver shows a dash for zero; the other resources show the formatted 0.
            const bool dash = row.resource == ResourcesTypes::SILVER && capacity == 0;
            AddStat(texts::Term(row.label),
                    dash ? std::string("-") : Utils::FormatNumber(static_cast<std::uint64_t>(capacity)),
                    row.icon);
        }
        // A storehouse shows only the protected amounts, without the income and capacity rows
        // below.
        return;
    }

    views::SetText(_title, texts::Term("Stats"));
    const std::int32_t resourceType = BuildingsTypes::ResourceOf(type);
    const auto resource = Game::Instance().getResource(resourceType);
    // This figure comes from the table for this building's kind and level, whereas the overall
    // income further down belongs to the resource as a whole. The rows that need the resource show
    // 0 when the game has none for it.
    AddStat(texts::Term("HourlyIncome"), static_cast<float>(Table().GetProduction(type, level)));
    AddStat(ResourcesTypes::GetLocalizedResourceCapacity(resourceType),
            resource ? static_cast<float>(resource->Capacity()) : 0.0f);
    AddStat(texts::Term("OverallHourlyIncome"),
            resource ? static_cast<float>(resource->OverallHourlyIncome()) : 0.0f);
    if (resourceType == ResourcesTypes::FOOD) {
        // Upkeep is shown as a loss: 250 becomes -250. The cast comes before the minus sign, so
        // even an unsigned amount could not wrap round.
        AddStat(texts::Term("TotalHourlyUpkeep"), resource ? -static_cast<float>(resource->Upkeep()) : 0.0f);
    }
}

void UIBuildingStats::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    BaseScreen::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(_title, originalRoot, copyRoot);
    RetargetToCopy(_statsGroup, originalRoot, copyRoot);
    RetargetToCopy(_statPrefab, originalRoot, copyRoot);
}

SceneObject* UIBuildingStats::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* stats = root->AddComponent<UIBuildingStats>();
    stats->_title = Weak<Text>(views::Label("Title", root, {800, 60}, {0, 200}, 32));
    stats->_statsGroup = Weak<SceneObject>(views::MakeRect("Stats", root, {800, 360}, {0, -20}));
    SceneObject* templates = views::MakeRect("Templates", root);
    templates->SetActive(false);
    // Measured from the centre of the 800 wide row, the icon spans -395 to -345, the name -330 to
    // 110 and the value 130 to 390. Widening one of them means moving its neighbours.
    SceneObject* rowObject = views::MakeRect("Stat Row", templates, {800, 64});
    auto* row = rowObject->AddComponent<UIComponentDynamicValuesRow>();
    // The icon at the row's left end, the name beside it, the value at the right end.
    Text* name = views::Label("Name", rowObject, {440, 60}, {-110, 0}, 26);
    name->alignment = Text::Alignment::Left;
    row->_itemName = Weak<Text>(name);
    Text* value = views::Label("Value", rowObject, {260, 60}, {260, 0}, 26);
    value->alignment = Text::Alignment::Right;
    row->_normalText = Weak<Text>(value);
    row->_icon = Weak<Image>(views::Picture("Icon", rowObject, {50, 50}, {-370, 0}));
    stats->_statPrefab = Weak<UIComponentDynamicValuesRow>(row);
    // The row carries its own inactive flag because a copy leaves the inactive holder for the
    // visible group. It stays asleep there until AddRow has placed it and switches it on.
    rowObject->SetActive(false);
    return root;
}

}  // namespace bluegray
