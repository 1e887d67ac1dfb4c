/*
 * Draws one city tile and answers its taps. SetBuildingTile resets the tile, stores the building
 * and its type, and from them sets the picture, animation, scaffold, castle extras and badge;
 * SetTileEmpty clears the building instead. A tap reads that same stored state to choose between
 * the build menu, the rally window and the building details. Sprite animations follow one path: a
 * name prefix is chosen, the animations atlas is awaited if needed, the frames are collected, and
 * the animator is shown or hidden. Steps that wait are routines started only while the tile is
 * active, so they must expect the building or the widgets to have changed when they resume.
 */
#include "city/view/ui_city_tile_component.hpp"

#include <algorithm>
#include <exception>

#include "city/model/buildings_types.hpp"
#include "city/model/city_items.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_screens.hpp"
#include "city/ports/city_services_port.hpp"
#include "city/ui/ui_drawer_build_menu.hpp"
#include "city/view/building_indicators.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_view_helper.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "foundation/format/date_format.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/task.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray {
namespace {

bool CityAnimates() {
    // The port is asked only under IsBrv, so the other variants do not need a CityServicesPort for
    // this check.
    return ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv() &&
           Ports::Get<CityServicesPort>().CityAnimationsEnabled();
}

// The atlases' holder of the scene, when it has one (tests build cities without it).
ResourcesHelper* TileAtlases() {
    return FindKeptObjectOfType<ResourcesHelper>();
}

// The name is taken by value because the task goes on after the caller's string may be gone.
// Failures end here as warnings, since OpenScreen does not wait for a result and could not handle
// an exception.
Task<> LoadAndShow(std::string name) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return;
    try {
        if (co_await screens->LoadAndShowScreen<BaseScreen>(name, false) == nullptr)
            log::Warn("[city] no screen \"{}\" to open", name);
    } catch (const std::exception& e) {
        log::Warn("[city] \"{}\" did not open: {}", name, e.what());
    }
}

// Wraps the task in a routine the engine can run, and owns it until it has finished.
Routine RunDetached(Task<> task) {
    co_await std::move(task);
}

// A screen placed already is shown; one that is not is loaded first.
void OpenScreen(const std::string& name, bool force) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    if (screens->HasScreen(name)) {
        // The force flag reaches only a screen that is already placed; the loading path does not
        // receive it.
        screens->ShowScreen(name, force);
        return;
    }
    // Run by the engine rather than by a tile, so a tile that goes inactive does not cut the
    // loading short.
    Engine::Current().StartRoutine(RunDetached(LoadAndShow(name)), {});
}

void PutSprite(Image* image, SpriteAtlasCacher& atlas, const std::string& name) {
    if (image == nullptr) return;
    // A missing atlas or picture clears both names, so no old picture stays behind, but the image
    // itself remains enabled. Callers that want to keep the current picture must check the atlas
    // before calling.
    const SpritePtr sprite = atlas.HasAtlas() ? atlas.GetSprite(name) : nullptr;
    image->spriteName = sprite ? RemoveClone(sprite->name) : std::string();
    image->atlasName = sprite ? sprite->texture : std::string();
}

void SetActive(const Weak<SceneObject>& object, bool active) {
    // An unset reference is skipped, so a tile may lack some of its optional parts.
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

template <typename T>
void SetActiveOf(const Weak<T>& component, bool active) {
    // Switches the whole object that carries the component, not just the component.
    if (T* c = component.Get()) c->Object().SetActive(active);
}

const char* TileTypeName(UICityTileComponent::TileType type) {
    switch (type) {
        case UICityTileComponent::TileType::Urban:
            return "Urban";
        case UICityTileComponent::TileType::Rural:
            return "Rural";
        case UICityTileComponent::TileType::Walls:
            return "Walls";
    }
    // A value outside the enum is reported as an urban tile.
    return "Urban";
}

// True for an object or array with at least one entry; none, an empty container or a plain value
// gives false. The entries' values are not looked at, so {"1": 0} counts.
bool HasEntries(const std::shared_ptr<JsonNode>& node) {
    if (!node) return false;
    if (node->is_object()) return !node->as_object().empty();
    if (node->is_array()) return !node->as_array().empty();
    return false;
}

}  // namespace

void UICityTileComponent::Awake() {
    if (Button* button = _button.Get()) {
        // The button keeps the listener, so it holds the tile weakly. ReplaceTap removes this
        // listener when a fixed building takes the tap for itself.
        Weak<UICityTileComponent> self(this);
        button->onClick.AddListener([self] {
            if (UICityTileComponent* tile = self.Get()) tile->OnTileClick();
        });
    }
}

void UICityTileComponent::OnDisable() {
    // Routines of an inactive tile stop with it; a name fade or animation load starts afresh.
    _fadeTileNameCoroutine = {};
    _animationRoutine = {};
    _spriteAnimationWait = {};
}

// A tile's number is its index in GameManager::cityTiles, found by comparing scene objects; -1
// means the tile is not in the list.
std::int32_t UICityTileComponent::FindTileNumber() const {
    const auto& tiles = GameManager::cityTiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].Get() == &Object()) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Hides every optional part first, so the steps that follow need only switch on what the new
// building uses. Without this, a barracks badge would stay on a building type that sets no badge
// of its own.
void UICityTileComponent::ResetBuildingState() {
    SetActiveOf(_playerFlagAnimator, false);
    HideBuildingSpriteAnimation();
    SetActiveOf(_buildingScaffold, false);
    SetActive(_fortSkinFx, false);
    SetActive(_watchtowerFx, false);
    SetActiveOf(_notification, false);
    SetActive(_highlightTileHolder, false);
}

void UICityTileComponent::LocalizeBuildingName() {
    Text* label = _buildingName.Get();
    // A building under construction shows no name yet.
    if (label == nullptr || TileIsEmpty || !_activeBuilding || !nameShown_) return;
    label->text = _activeBuilding->Name();
}

void UICityTileComponent::SetTileEmpty() {
    const std::int32_t number = FindTileNumber();
    // A tile outside the city's list is left exactly as it was.
    if (number < 0) return;
    _tileId = number;
    _activeBuilding = nullptr;
    TileIsEmpty = true;
    SetActive(_detailsHolder, false);
    if (Image* image = _buildingImage.Get()) {
        // The names are cleared besides disabling the image, so nothing can read the former
        // building's picture from it.
        image->spriteName.clear();
        image->atlasName.clear();
        image->SetEnabled(false);
    }
}

void UICityTileComponent::SetBuildingTile(const std::shared_ptr<Building>& building, std::int32_t tileId,
                                          bool isFinished, bool /*force*/) {
    // No building means an empty tile; that path finds its number itself and ignores tileId.
    if (!building) {
        SetTileEmpty();
        return;
    }
    // The reset comes before anything is set, and the building and its type are stored before the
    // animation, scaffold and badge steps, which read them from the members.
    ResetBuildingState();
    _activeBuilding = building;
    _tileId = tileId;
    _buildingTypeId = building->Type();
    TileIsEmpty = false;
    SetActive(_detailsHolder, true);
    SetActive(_levelHolder, true);
    SetActive(_fortSkinFx, false);
    SetActive(_watchtowerFx, false);
    // The scene name keeps its tile part; the type follows it once.
    std::string name = Object().Name();
    // Example: "Tile 7 - 3" given type 5 is cut back to "Tile 7" and becomes "Tile 7 - 5"; without
    // the cut each redraw would add another suffix.
    if (const auto dash = name.find(" - "); dash != std::string::npos) name.erase(dash);
    Object().SetName(name + " - " + std::to_string(_buildingTypeId));

    nameShown_ = isFinished;
    if (isFinished) {
        if (Text* label = _buildingName.Get()) label->text = building->Name();
        if (Text* label = _buildingLevel.Get()) label->text = std::to_string(building->Level());
        if (ResourcesHelper* resources = TileAtlases()) {
            building_indicators::PutBuildingPicture(_buildingImage.Get(), resources->CityMapBuildings,
                                                    *building);
        }
        // Runs one frame later, and only on an active tile; otherwise the stored handle is empty.
        _animationRoutine = StartRoutineIfActive(SetBuildingAnimation());
        if (_buildingTypeId != BuildingsTypes::WALLS) {
            // A finished building may still have a timer on its tile. The scaffold shows only
            // while that timer has time left, so one standing at 0 takes it down.
            const auto timer = GameBuildings::Of().IsBuildingOnTile(tileId);
            SetBuildingScaffold(timer != nullptr && timer->TimeLeft() > 0);
        }
    } else {
        // An unfinished building gets its scaffold without asking for a timer, and its animation
        // is hidden.
        SetBuildingScaffold(true);
        HideBuildingSpriteAnimation();
    }

    if (_buildingTypeId == BuildingsTypes::CASTLE) {
        // Comes after the level's picture has been put, so a skin's picture replaces it and not
        // the other way round.
        SetFortSkin();
        // Without a user the flag stays hidden, as ResetBuildingState left it.
        if (const User* user = Game::Instance().m_User.get()) SetCastleFlag(user->PlayerSide);
    }
    // Each type listed here beside the castle sets its own badge; for the rest the badge stays
    // hidden from the reset.
    switch (_buildingTypeId) {
        case BuildingsTypes::CASTLE:
            // Happens at every drawing of a castle at exactly level 6, not just on reaching it;
            // levels 5 and 7 do not trigger it.
            if (building->Level() == 6) city_items::RemoveBeginnerTeleports();
            break;
        case BuildingsTypes::PRISON_CAMP:
            SetPrisonCampIndicator();
            break;
        case BuildingsTypes::BARRACKS:
            SetBarracksIndicatorForTroopTraining();
            break;
        case BuildingsTypes::UNIVERSITY:
            SetResearchIndicatorForAvailableResearch();
            break;
        case BuildingsTypes::HOSPITAL:
            SetHospitalIndicatorForInjuredTroops();
            break;
        case BuildingsTypes::HALL_OF_WAR:
            SetBuildingRallyIndicator();
            break;
        default:
            break;
    }
}

RoutineHandle UICityTileComponent::StartRoutineIfActive(Routine routine) {
    // An inactive tile gets an empty handle and nothing is started, so callers can store the
    // result without checking.
    if (!IsActiveAndEnabled()) return {};
    return StartRoutine(std::move(routine));
}

// Picks the animation by game variant: none under IsEbf, only while the building is at work under
// IsDsk, and otherwise the type's own animation, with the prison camp excepted.
Routine UICityTileComponent::SetBuildingAnimation() {
    co_await NextFrame{};
    // The tile may have been emptied during the frame just waited.
    if (!_activeBuilding) co_return;
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    if (GameSwitcherSettings::IsEbf()) {
        HideBuildingSpriteAnimation();
        co_return;
    }
    std::string prefix(BuildingsTypes::AnimationName(_buildingTypeId));
    if (GameSwitcherSettings::IsDsk()) {
        // Hidden first and shown again only if busy: a barracks whose training has ended therefore
        // goes back to its still picture.
        HideBuildingSpriteAnimation();
        const bool busy =
            (_buildingTypeId == BuildingsTypes::BARRACKS && GameManager::isTrainingTroopsInProgress) ||
            (_buildingTypeId == BuildingsTypes::UNIVERSITY && building_indicators::IsResearchInProgress()) ||
            (_buildingTypeId == BuildingsTypes::HOSPITAL && GameManager::isHealingTroopsInProgress);
        if (busy) SetBuildingSpriteAnimation(prefix, true);
        co_return;
    }
    // Only the castle's frames carry this longer prefix, and only outside the two variants handled
    // above.
    if (_buildingTypeId == BuildingsTypes::CASTLE) prefix += "-animation";
    // For the prison camp the false value travels through the same path and ends in hiding the
    // animator.
    SetBuildingSpriteAnimation(prefix, _buildingTypeId != BuildingsTypes::PRISON_CAMP);
}

void UICityTileComponent::SetBuildingSpriteAnimation(const std::string& namePrefix, bool canShowAnimation) {
    _spriteAnimationWait = {};  // a newer choice replaces one still waiting for the atlas
    ResourcesHelper* resources = TileAtlases();
    // The animations atlas loads late: the choice waits for it frame by frame, the tile keeping its
    // still picture meanwhile.
    if (resources != nullptr && !resources->CityMapBuildingAnimations.HasAtlas()) {
        // On an inactive tile no wait begins and this choice is dropped, so a later call has to
        // make it again.
        _spriteAnimationWait = StartRoutineIfActive(WaitForAnimationAtlas(namePrefix, canShowAnimation));
        return;
    }
    // Also reached when there is no helper at all; the next step then hides the animator.
    ApplyBuildingSpriteAnimation(namePrefix, canShowAnimation);
}

// The prefix is copied into the routine, because the caller's string need not live through the
// frames spent waiting.
Routine UICityTileComponent::WaitForAnimationAtlas(std::string namePrefix, bool canShowAnimation) {
    while (true) {
        // Looked up again each frame, since the helper may disappear during the wait, which then
        // ends without a change.
        ResourcesHelper* resources = TileAtlases();
        if (resources == nullptr) co_return;
        if (resources->CityMapBuildingAnimations.HasAtlas()) break;
        co_await NextFrame{};
    }
    ApplyBuildingSpriteAnimation(namePrefix, canShowAnimation);
}

void UICityTileComponent::RefreshAnimations() {
    StartRoutineIfActive(IRefreshAnimations());
}

Routine UICityTileComponent::IRefreshAnimations() {
    co_await NextFrame{};
    if (ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk()) {
        // Whether the animation shows depends here on training, research or healing, so the whole
        // choice is made again rather than just resumed.
        _animationRoutine = StartRoutineIfActive(SetBuildingAnimation());
        co_return;
    }
    // Elsewhere the chosen frames still hold, and playing is merely switched on again. Neither
    // object is activated, so a hidden one stays hidden.
    if (UIImageAnimator* animator = _buildingAnimator.Get()) animator->CanPlay = true;
    if (UIImageAnimator* scaffold = _buildingScaffold.Get()) scaffold->CanPlay = true;
}

void UICityTileComponent::ApplyBuildingSpriteAnimation(const std::string& namePrefix, bool canShowAnimation) {
    ResourcesHelper* resources = TileAtlases();
    UIImageAnimator* animator = _buildingAnimator.Get();
    // A missing widget or helper, a refusal by the caller and, below, a prefix without frames all
    // end alike: the animator is hidden and the still picture remains.
    if (resources == nullptr || animator == nullptr || !canShowAnimation) {
        HideBuildingSpriteAnimation();
        return;
    }
    // Old frames must go first, or the former building's frames would play together with the new
    // ones.
    animator->sprites.clear();
    for (const SpritePtr& sprite :
         UICityViewHelper::GetSpritesByName(resources->CityMapBuildingAnimations, namePrefix)) {
        animator->sprites.push_back(RemoveClone(sprite->name));
    }
    if (animator->sprites.empty()) {
        HideBuildingSpriteAnimation();
        return;
    }
    ShowBuildingSpriteAnimation();
}

// Sets both conditions that HasBuildingAnimation tests: the object is active and playing is
// allowed.
void UICityTileComponent::ShowBuildingSpriteAnimation() {
    if (UIImageAnimator* animator = _buildingAnimator.Get()) {
        animator->Object().SetActive(true);
        animator->CanPlay = true;
    }
}

void UICityTileComponent::HideBuildingSpriteAnimation() {
    if (UIImageAnimator* animator = _buildingAnimator.Get()) {
        animator->CanPlay = false;
        animator->Object().SetActive(false);
    }
}

bool UICityTileComponent::HasBuildingAnimation() const {
    const UIImageAnimator* animator = _buildingAnimator.Get();
    // A refresh lets a hidden animator play too: only a shown one counts.
    return animator != nullptr && animator->CanPlay && animator->Object().ActiveSelf();
}

ScaffoldingTile::TileKind UICityTileComponent::GetTileKind() const {
    switch (_tileType) {
        case TileType::Rural:
            return TileKind::Rural;
        case TileType::Walls:
            return TileKind::Walls;
        case TileType::Urban:
            break;
    }
    // Urban, and any value outside the enum, ends here.
    return TileKind::Urban;
}

bool UICityTileComponent::HasCastle() const {
    // Goes by the building now on the tile, so an empty tile answers false.
    return _activeBuilding && _activeBuilding->Type() == BuildingsTypes::CASTLE;
}

SceneObject* UICityTileComponent::BuildingImage() {
    Image* image = _buildingImage.Get();
    return image != nullptr ? &image->Object() : nullptr;
}

void UICityTileComponent::SetBuildingScaffold(bool isActive) {
    // With the city's animations the scaffolding manager draws the scaffold instead.
    if (CityAnimates()) return;
    UIImageAnimator* scaffold = _buildingScaffold.Get();
    if (scaffold == nullptr) return;
    scaffold->Object().SetActive(isActive);
    // Hiding leaves the old frames in the list; they are rebuilt the next time the scaffold is
    // shown.
    if (!isActive) return;
    scaffold->sprites.clear();
    if (const CityView* view = CityView::Current()) {
        for (std::string& name : ResourcesHelper::WidgetAtlasSpriteNames(view->BuildingScaffold))
            if (!name.empty()) scaffold->sprites.push_back(std::move(name));
    }
    scaffold->CanPlay = true;
}

void UICityTileComponent::SetCastleFlag(PlayerSide side) {
    // Frames and position are set before the flag's object is activated, so it does not appear
    // with the former side's frames.
    SetFlagAnimation(side);
    SetFlagPosition();
    if (UIImageAnimator* flag = _playerFlagAnimator.Get()) flag->Object().SetActive(true);
}

void UICityTileComponent::SetFlagAnimation(PlayerSide side) {
    UIImageAnimator* flag = _playerFlagAnimator.Get();
    if (flag == nullptr) return;
    // Any side other than north or south uses the frames named for none.
    const std::string sideName = side == PlayerSide::North   ? "north"
                                 : side == PlayerSide::South ? "south"
                                                             : "none";
    flag->sprites.clear();
    if (const CityView* view = CityView::Current()) {
        // The view's list is filtered by name: for the north, only names containing "north" are
        // kept.
        for (std::string& name : ResourcesHelper::WidgetAtlasSpriteNames(view->PlayerSideFlags))
            if (name.find(sideName) != std::string::npos) flag->sprites.push_back(std::move(name));
    }
    flag->CanPlay = true;
}

void UICityTileComponent::SetFlagPosition() {
    if (!ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk()) return;
    UIImageAnimator* flag = _playerFlagAnimator.Get();
    RectTransform* rect = flag != nullptr ? flag->Object().GetComponent<RectTransform>() : nullptr;
    // Only the height changes; the horizontal position stays as it was.
    if (rect != nullptr) rect->anchoredPosition.y = -345;
}

void UICityTileComponent::SetFortSkin() {
    const auto& skin = Game::Instance().ActiveSkin;
    if (!skin || skin->IsDefaultSkin) return;
    // The expiry date counts only for a skin that is not permanent. An expired skin leaves the
    // castle with its level's picture.
    if (!skin->IsPermanent && Utils::GetTimeLeft(skin->ExpireDate) == 0) return;
    if (SceneObject* fx = _fortSkinFx.Get()) {
        if (_fortFireworksPrefab) {
            // One effect at a time: the castle is drawn again at every change of its tile.
            for (SceneObject* child : fx->Children()) DestroyImmediate(child);
            _fortFireworksPrefab(*fx);
        }
        // The effect is shown for a Fourth of July skin alone; for other skins the holder is
        // switched off, even if it has just been filled.
        fx->SetActive(skin->IsFourthOfJuly());
    }
    // Example: a skin type of "stone" gives "castle_stone". If the item is not a castle skin the
    // name stays "castle_", and the atlas check below decides whether anything changes.
    std::string sprite = "castle_";
    if (const auto item = std::dynamic_pointer_cast<ItemCastleSkin>(
            Ports::Get<ItemCataloguePort>().GetItem(std::string_view(skin->SkinItemId))))
        sprite += item->SkinType();
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    // Under this variant the Fourth of July skin consists of the effect alone, already switched on
    // above, and the level's picture stays.
    if (GameSwitcherSettings::IsEbf() && skin->IsFourthOfJuly()) return;
    // A skin the atlas has no picture of keeps the picture the castle was drawn with (its level's,
    // or that picture's name until the atlas comes).
    ResourcesHelper* resources = TileAtlases();
    SpriteAtlasCacher* atlas = resources != nullptr ? &resources->CityMapBuildings : nullptr;
    // The picture is looked up before PutSprite is called, because PutSprite would clear the names
    // for one the atlas lacks and the castle would lose its picture.
    if (atlas != nullptr && atlas->HasAtlas() && atlas->GetSprite(sprite))
        PutSprite(_buildingImage.Get(), *atlas, sprite);
}

// The two backgrounds are switched in opposite directions, so they are not both shown.
void UICityTileComponent::SetUpgradeArrow(bool isUpgrade) {
    SetActiveOf(_upgradeLevelBg, isUpgrade);
    SetActiveOf(_levelBg, !isUpgrade);
}

void UICityTileComponent::SetWatchtowerFX(bool isActive) {
    SetActive(_watchtowerFx, isActive);
}

void UICityTileComponent::ShowIndicator(bool shown, const char* sprite) {
    Image* badge = _notification.Get();
    if (badge == nullptr) return;
    badge->Object().SetActive(shown);
    // Hiding keeps the last sprite name, and the sprite argument is not read; when shown is true
    // it must not be null.
    if (!shown) return;
    if (ResourcesHelper* resources = TileAtlases()) {
        PutSprite(badge, resources->UIAtlas, sprite);
    }
    badge->spriteName = sprite;  // the badge's name stays readable before the atlas has loaded
}

std::string UICityTileComponent::IndicatorShown() const {
    const Image* badge = _notification.Get();
    // The active state is tested first, because a hidden badge still carries the name it last
    // showed.
    return badge != nullptr && badge->Object().ActiveSelf() ? badge->spriteName : std::string();
}

void UICityTileComponent::SetHospitalIndicatorForInjuredTroops() {
    // Needs injured troops and no healing under way; starting to heal takes the badge away at the
    // next refresh.
    ShowIndicator(HasEntries(Game::Instance().UserInjuredTroops()) && !GameManager::isHealingTroopsInProgress,
                  "heal_troops_notification");
}

void UICityTileComponent::SetResearchIndicatorForAvailableResearch() {
    // The single condition is that no research is running.
    ShowIndicator(!building_indicators::IsResearchInProgress(), "research_available_notification");
}

void UICityTileComponent::SetBarracksIndicatorForTroopTraining() {
    ShowIndicator(!GameManager::isTrainingTroopsInProgress, "train_troops_notification");
}

void UICityTileComponent::SetBuildingRallyIndicator() {
    const Game& game = Game::Instance();
    // Both kinds of rally count together: none offensive and one defensive is enough.
    ShowIndicator(game.OffensiveRallies().size() + game.DefensiveRallies().size() >= 1,
                  "rally_on_notification");
}

void UICityTileComponent::SetPrisonCampIndicator() {
    ShowIndicator(
        HasEntries(Game::Instance().UserImprisonedTroops) && !GameManager::isLiberatingTroopsInProgress,
        "prison_notification");
}

void UICityTileComponent::SetGarrisonIndicator() {
    // Shown from one reinforcement on. SetBuildingTile does not set this badge, so redrawing the
    // tile hides or replaces it until this is called again.
    ShowIndicator(building_indicators::ReceivedReinforcements() >= 1, "reinforcements_notification");
}

void UICityTileComponent::OnTileClick() {
    SetActive(_highlightTileHolder, false);
    // Set before any window opens, so that whatever the tap opens can already read which tile was
    // tapped.
    GameManager::activeTileId = _tileId;
    LogOnClick();
    if (TileIsEmpty) {
        OpenBuildMenu();
        return;
    }
    // A tile that is neither empty nor holds a building logs the tap and opens nothing.
    if (_activeBuilding) OnClickOnBuilding();
}

void UICityTileComponent::LogOnClick() {
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return;
    JsonObject parameters;
    // The same key carries a word for an empty tile, such as "Rural", and the numeric type for a
    // building.
    if (TileIsEmpty) {
        parameters["type"] = TileTypeName(_tileType);
    } else {
        parameters["type"] = _buildingTypeId;
    }
    controller->LogMetric("tapOnTile", parameters);
}

void UICityTileComponent::OpenBuildMenu() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !screens->HasScreen(UIDrawerBuildMenu::kScreenName)) {
        OpenScreen(UIDrawerBuildMenu::kScreenName, false);
        return;
    }
    // The cast gives null both when no screen was shown and when it is of another class; the menu
    // is then not given the tile.
    if (auto* menu =
            dynamic_cast<UIDrawerBuildMenu*>(screens->ShowScreen(UIDrawerBuildMenu::kScreenName, false)))
        menu->SetData(*this);
}

void UICityTileComponent::OnClickOnBuilding() {
    const std::int32_t type = _buildingTypeId;
    // Gold mines and ids that are no known building type ignore the tap, although it has already
    // been logged.
    if (type == BuildingsTypes::GOLD_MINE) return;
    if (!BuildingsTypes::IsType(type)) return;
    // The hall of war opens the rally window, which is the details window on no particular tab.
    if (type == BuildingsTypes::HALL_OF_WAR) {
        Ports::Get<CityMarchesPort>().OpenRallyWindowWithTab(0);
        return;
    }
    OpenScreen(city_screens::BuildingDetails, true);
}

void UICityTileComponent::FadeInTileName() {
    if (!Object().ActiveInHierarchy()) return;
    // An older fade is stopped first, or its fade-out would hide the name in the middle of the new
    // showing.
    _fadeTileNameCoroutine.Stop();
    _fadeTileNameCoroutine = StartRoutineIfActive(FadeRoutine());
}

Routine UICityTileComponent::FadeRoutine() {
    co_await NextFrame{};
    if (CanvasGroup* group = _infoCanvasGroup.Get()) Fade(*group, 1, 0.1f);
    // Waits out the 0.1 second fade-in, so the name then stands fully visible for 3 seconds before
    // the 0.6 second fade-out begins: about 3.7 seconds in all.
    co_await WaitSeconds{0.1};
    co_await WaitSeconds{3};
    if (CanvasGroup* group = _infoCanvasGroup.Get()) Fade(*group, 0, 0.6f);
}

void UICityTileComponent::HighlightCityTile(bool scaleBuilding) {
    SetActive(_highlightTileHolder, true);
    // Each highlight takes a new number. Example: highlights at 0 and 3 seconds get 1 and 2; at 5
    // seconds the first timer finds 2 and leaves the frame, and at 8 seconds the second hides it.
    StartRoutineIfActive(HideHighlightAfter(++highlightGeneration_));
    // An empty tile gets the frame but no bounce.
    if (!scaleBuilding || TileIsEmpty) return;
    if (RectTransform* rect = Object().GetComponent<RectTransform>()) {
        Weak<RectTransform> target(rect);
        PunchScale(*rect, Vector3{0.2f, 0.2f, 0.2f}, 0.5f, 5, 0.5f)->SetDelay(0.5f).OnComplete([target] {
            // Sets the scale back to exactly one at the end, so a bounce begun while another was
            // running leaves no lasting change of size.
            if (RectTransform* r = target.Get()) r->localScale = Vector3::One();
        });
    }
}

Routine UICityTileComponent::HideHighlightAfter(std::uint64_t generation) {
    co_await WaitSeconds{5};
    // A later highlight owns the frame now.
    if (generation == highlightGeneration_) SetActive(_highlightTileHolder, false);
}

void UICityTileComponent::HighlightCityTileOnTutorial() {
    // Raising the number without starting a timer makes any pending one harmless, so the frame
    // stays until a tap, a redraw with a building or the end of a later highlight removes it.
    ++highlightGeneration_;
    SetActive(_highlightTileHolder, true);
}

RectTransform* UICityTileComponent::GetRectTransformForTileType() const {
    // Walls and castle have corner frames of their own; all other types share the normal one. The
    // result is null if that reference is unset.
    if (_buildingTypeId == BuildingsTypes::WALLS) return _wallCornersRectTransform.Get();
    if (_buildingTypeId == BuildingsTypes::CASTLE) return _fortCornersRectTransform.Get();
    return _normalCornersRectTransform.Get();
}

SceneObject* UICityTileComponent::GetButton() const {
    Button* button = _button.Get();
    return button != nullptr ? &button->Object() : nullptr;
}

}  // namespace bluegray
