// The terrain, war-zone and landmark contents of the tile popup.
#include "map/popups/ui_modal_terrain.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/march_items_port.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "map/tools/map_bookmarks.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/items/item.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/landmark.hpp"
#include "model/state/map_cache_resource.hpp"
#include "model/state/map_tools_records.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using texts::Term;

// Fills three contents of the tile popup from the tapped tile: open land with teleport and
// bookmark, a war zone with its warning, and a landmark with its name and bonus. Each content's
// Attach builds the widgets on a panel, and OnEnable then reads the tile that TouchHandler holds
// as active and sets them. The decisions sit in the terrain_popup functions, which work on values
// handed to them. UIModalTerrain keeps those values in _inputs, so a press on the disabled
// teleport is explained from the same state that disabled it. Both teleport buttons first call
// MapMarchWindowsPort and then close the popup.
constexpr std::int32_t kTerrainKingdomWidth = 512;
constexpr std::int32_t kTerrainKingdomHeight = 1024;

// Gives null when no tile is active or the active object carries no WorldTile; each caller checks
// for this before it reads the tile.
const WorldTile* TerrainTappedTile() {
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    return active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
}

bool TerrainInSuperKingdom(GridVector position) {
    const Game& game = Game::Instance();
    // A missing super kingdom or a negative RealKingdomID means that no position lies inside it.
    // The checks run before the lookup is compared, so the pointer is never read when null.
    return game.SuperKingdom && game.SuperKingdom->RealKingdomID >= 0 &&
           KingdomsHandler::GetRealKingdomId(position) == game.SuperKingdom->RealKingdomID;
}

// The castle stands outside the super kingdom and the tile inside it.
bool TerrainSuperTarget(GridVector tile) {
    const auto& user = Game::Instance().m_User;
    const GridVector castle =
        user ? GridVector{static_cast<float>(user->X), static_cast<float>(user->Y)} : GridVector{};
    // Both halves matter: a player whose castle already stands in the super kingdom moves within
    // it by the ordinary rules, so the ordinary teleport is counted for him.
    return TerrainInSuperKingdom(tile) && !TerrainInSuperKingdom(castle);
}

// The owned amount of the teleport the popup counts.
std::int64_t TerrainTeleportCount(bool superTeleport) {
    MarchItemsPort& items = Ports::Get<MarchItemsPort>();
    const std::shared_ptr<Item> item = superTeleport ? items.GetSuperTeleportItem() : items.GetTeleportItem();
    // An item the port does not return counts as 0 owned, so the label still has a number to show.
    return item ? items.Amount(*item) : 0;
}

void TerrainHidePopup() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// The tile popup this content shows in, closed by itself: whatever the teleport's checks show on top
// of it stays.
void TerrainClosePopup(const Component& content) {
    // The popup is found through the content's parents and handed to Hide by pointer. When the
    // content does not sit under a UIWindowMapModals, nothing is closed.
    auto* popup = content.Object().GetComponentInParent<UIWindowMapModals>();
    ScreenManager* screens = ScreenManager::Find();
    if (popup != nullptr && screens != nullptr) screens->Hide(popup);
}

Text* TerrainLabel(const char* name, SceneObject* parent, float y, float fontSize = 28) {
    return views::Label(name, parent, {900, 50}, {0, y}, fontSize);
}

}  // namespace

namespace terrain_popup {

// Three cases exclude one another, and their order decides: the super kingdom comes first, then
// the AvA kingdom, then ordinary land. A tile with both superTarget and avaKingdom set is
// therefore judged by the arena alone, and no alliance teleports are shown.
TeleportView DescribeTeleport(const TeleportInputs& in) {
    TeleportView view;
    if (in.superTarget) {
        view.enabled = in.insideArena;
        view.countsSuperTeleport = true;
        return view;
    }
    view.showsAllianceTeleports = in.avaKingdom;
    if (in.avaKingdom) {
        // All five conditions must hold. In the battle stage, outside the starting zone and the
        // preview, a participant whose alliance has 1 teleport gets an enabled button; with 0 it
        // is disabled.
        view.enabled = in.battleStage && !in.inStartingZone && !in.inPreview && in.takesPart &&
                       in.allianceTeleports >= 1;
    } else {
        // The AvA inputs play no part here, so they may keep their defaults on ordinary land.
        view.enabled = !in.onBorder && in.kingdomDefined;
    }
    return view;
}

DisabledNotice DescribeDisabledTeleport(const TeleportInputs& in) {
    // The empty notice tells OnDisabledTeleport to show no toast. This covers border tiles,
    // undefined kingdoms and super-kingdom tiles outside the arena.
    if (!in.avaKingdom || in.superTarget) return {};
    // The order of the checks picks one reason when several apply. A participant in the starting
    // zone with 0 alliance teleports is told about the zone, not about the missing teleports.
    if (in.inStartingZone)
        return {"AvaMatchStartTeleportNotificationTitle", "AvaMatchStartTeleportNotificationText"};
    // For a disabled button, the zone, the participation and the teleports are ruled out as
    // reasons at this point, so the stage or the preview is what closes it.
    if (in.takesPart && in.allianceTeleports >= 1)
        return {"AvaTeleportNotOpenNotificationTitle", "AvaTeleportNotOpenNotificationText"};
    if (in.takesPart)
        return {"AvaNotEnoughAllianceTeleportsNotificationTitle",
                "AvaNotEnoughAllianceTeleportsNotificationText"};
    // What remains is a player who does not take part, whatever number of teleports the alliance
    // has.
    return {"Warning", "AvaDuelTownTeleportError"};
}

bool MarchSpeedNoteShown(const Game& game, GridVector tile, bool inSuperKingdom) {
    if (inSuperKingdom) return false;
    // The tile's position counts across kingdoms while the wonders' coordinates are compared
    // within one, so the remainder brings both to the same scale. Tile (1030, 2050) becomes (6,
    // 2), since 1030 - 2 * 512 = 6 and 2050 - 2 * 1024 = 2.
    const float x = std::fmod(tile.x, static_cast<float>(kTerrainKingdomWidth));
    const float y = std::fmod(tile.y, static_cast<float>(kTerrainKingdomHeight));
    for (const auto& wonderTile : game.WonderTiles) {
        // Main wonders and those of other kingdom types never suppress the note, and null entries
        // are skipped.
        if (!wonderTile || wonderTile->KingdomType != KingdomType::Normal || wonderTile->IsMainWonder())
            continue;
        const Wonder* definition = FindWonder(game, wonderTile->TypeId);
        // The radius comes from the wonder's definition, so a wonder without one cannot be
        // measured and is passed over.
        if (definition == nullptr) continue;
        const float dx = x - wonderTile->Coordinates.x;
        const float dy = y - wonderTile->Coordinates.y;
        // The edge of the forest counts as inside. With a local tile at (6, 2) and a wonder at (3,
        // 6), the distance is sqrt(9 + 16) = 5, so a ForestRadius of 5 hides the note and one of 4
        // leaves it.
        if (std::sqrt(dx * dx + dy * dy) <= static_cast<float>(definition->ForestRadius)) return false;
    }
    return true;
}

std::shared_ptr<Landmark> FindLandmark(GridVector position) {
    std::shared_ptr<Landmark> found;
    // The loop runs to the end, so the last of several landmarks on the same position wins.
    // Coordinates must match exactly, with no tolerance, and null or empty entries are ignored.
    for (const auto& landmark : Game::KingdomLandmarks) {
        if (landmark && !landmark->IsEmpty() && landmark->Coordinates.x == position.x &&
            landmark->Coordinates.y == position.y)
            found = landmark;
    }
    return found;
}

std::string LandmarkBonusText(std::uint32_t landmarkId) {
    // The lookup uses find so that an unknown id adds no entry to the shared table. It yields an
    // empty text, which the callers take as the sign to hide the bonus line.
    const auto found = Game::LandmarkBonuses.find(landmarkId);
    if (found == Game::LandmarkBonuses.end()) return {};
    const LandmarkBonus& bonus = found->second;
    // A BonusValue of 5 reads as the localized word for the bonus, then "+5%" and the bonus's name
    // from the items port.
    return fmt::format("{}: +{}% {}", Term("Bonus"), bonus.BonusValue,
                       Ports::Get<ItemsPort>().BonusName(static_cast<std::int32_t>(bonus.BonusID)));
}

std::string TeleportCountText(std::int64_t count) {
    return fmt::format("{} ({})", Term("Teleport"), Utils::FormatNumber(count));
}

}  // namespace terrain_popup

// ---- UIModalTerrain

UIModalTerrain& UIModalTerrain::Attach(SceneObject& panel) {
    using namespace views;
    // The panel is switched off while its content is built and gets its former state back at the
    // end. OnEnable fills the widgets, so it must not run before their handles are set.
    const bool wasActive = panel.ActiveSelf();
    panel.SetActive(false);
    auto* content = panel.AddComponent<UIModalTerrain>();
    content->_title = Weak<Text>(TerrainLabel("Name", &panel, 300, 32));
    content->_coordinates = Weak<Text>(TerrainLabel("Coordinates", &panel, 240));
    SceneObject* bonus = MakeRect("Bonus", &panel, {900, 50}, {0, 180});
    content->_bonusRow = Weak<SceneObject>(bonus);
    content->_landmarkBonus = Weak<Text>(Label("Text", bonus, {900, 50}, {0, 0}, 26));
    content->_teleportsCountLabel = Weak<Text>(TerrainLabel("Teleport Count", &panel, 100));
    content->_avaTeleportsCountLabel = Weak<Text>(TerrainLabel("Alliance Teleports", &panel, 40));
    const Weak<UIModalTerrain> self(content);
    auto* teleport =
        MakeButton<ScaleButton>("Teleport", &panel, {300, 100}, {-170, -240}, TermKey{"Teleport"});
    // The first action runs while the button is enabled, the second while it is disabled. The
    // second is what lets a refused teleport give its reason instead of ignoring the press.
    teleport->SetButtonActions(
        [self] {
            if (UIModalTerrain* popup = self.Get()) popup->OnTeleport();
        },
        [self] {
            if (UIModalTerrain* popup = self.Get()) popup->OnDisabledTeleport();
        });
    content->_teleport = Weak<ScaleButton>(teleport);
    auto* bookmark = MakeButton("Bookmark", &panel, {300, 100}, {170, -240}, TermKey{"Bookmark"});
    bookmark->onClick.AddListener([self] {
        if (UIModalTerrain* popup = self.Get()) popup->OpenBookmarkModal();
    });
    content->_bookmark = Weak<Button>(bookmark);
    // Attached before the panel's state is restored, so this row too is complete when the content
    // is enabled.
    UITileBonusDisplay::Attach(panel);
    panel.SetActive(wasActive);
    return *content;
}

UITileBonusDisplay& UITileBonusDisplay::Attach(SceneObject& panel) {
    using namespace views;
    SceneObject* row = MakeRect("Tile Bonus", &panel, {900, 50}, {0, 120});
    auto* display = row->AddComponent<UITileBonusDisplay>();
    // Icon and text are kept as plain scene objects in one list, so HideElements can switch them
    // off together without knowing their widget types.
    display->_displayElements = {Weak<SceneObject>(MakeRect("Icon", row, {50, 50}, {-420, 0})),
                                 Weak<SceneObject>(&Label("Text", row, {800, 50}, {40, 0}, 26)->Object())};
    display->HideElements();
    return *display;
}

void UITileBonusDisplay::OnEnable() {
    if (Game::Instance().m_User) {
        // With a user loaded the hiding waits for the end of the frame; without one it happens at
        // once. The routine gets a weak handle because it may outlive this object.
        StartRoutine(HideAtEndOfFrame(Weak<UITileBonusDisplay>(this)));
        return;
    }
    HideElements();
}

void UITileBonusDisplay::OnDisable() {
    HideElements();
}

void UITileBonusDisplay::HideElements() {
    for (const Weak<SceneObject>& element : _displayElements)
        if (SceneObject* object = element.Get()) object->SetActive(false);
}

Routine UITileBonusDisplay::HideAtEndOfFrame(Weak<UITileBonusDisplay> self) {
    // The display may be destroyed during this wait, so the handle is resolved after it and never
    // before.
    co_await EndOfFrame{};
    if (UITileBonusDisplay* display = self.Get()) display->HideElements();
}

void UIModalTerrain::OnEnable() {
    // A bookmark saved or changed while the popup is up shows in it at once.
    Weak<UIModalTerrain> self(this);
    const auto refresh = [self] {
        if (UIModalTerrain* popup = self.Get()) popup->RefreshView();
    };
    // Both subscriptions are kept in members because their lifetime is tied to the time the
    // content is enabled; OnDisable ends them.
    _bookmarksSaved = GameManager::OnSavedBookmarks.Subscribe(refresh);
    _bookmarksUpdated = GameManager::OnUpdateSavedBookmarks.Subscribe(refresh);
    // The events report later changes, so the first fill has to be made here.
    RefreshView();
}

void UIModalTerrain::OnDisable() {
    // Without this, a hidden content would go on refreshing itself at every bookmark change.
    _bookmarksSaved.Dispose();
    _bookmarksUpdated.Dispose();
}

void UIModalTerrain::RefreshView() {
    const WorldTile* tile = TerrainTappedTile();
    if (tile == nullptr) return;
    const std::shared_ptr<MapCacheResource> object = tile->cacheResource;
    // LandmarkAreaID is optional: a tile outside any landmark area gives an empty text, which
    // hides the row.
    const std::string bonus =
        tile->LandmarkAreaID ? terrain_popup::LandmarkBonusText(*tile->LandmarkAreaID) : "";
    views::Show(_bonusRow, !bonus.empty());
    views::SetText(_landmarkBonus, bonus);
    // Cleared before the early return below and before the AvA block, so no flag from the tile
    // shown before can decide this tile's button or its notice.
    _inputs = {};
    if (object == nullptr) {
        // Without a cached record there is no position to judge, so the teleport is disabled and
        // the rest of the evaluation is skipped.
        if (ScaleButton* teleport = _teleport.Get()) teleport->SetState(false, false);
        return;
    }
    const GridVector position = object->GridPosition;
    Game& game = Game::Instance();
    _inputs.superTarget = TerrainSuperTarget(position);
    _inputs.avaKingdom = AvAMapHandler::IsAvAKingdom(position);
    _inputs.insideArena = SuperKingdomHelper::TileInsideArena(position);
    _inputs.onBorder = KingdomsHandler::IsOnKingdomBorder(position);
    _inputs.kingdomDefined = KingdomsHandler::IsKingdomDefined(position);
    const auto& user = game.m_User;
    // The match details are read when the tile lies in the AvA kingdom and an event exists.
    // Otherwise they keep their defaults, and DescribeTeleport sees no battle stage and no
    // participation.
    if (_inputs.avaKingdom && game.AvAEvent) {
        const AvAGameEvent& ava = *game.AvAEvent;
        _inputs.inStartingZone = AvAMapHandler::TileInsideStartingZone(position);
        _inputs.battleStage = ava.CurrentStage() == AvAStages::Type::Battle;
        _inputs.inPreview = ava.IsInPreview();
        bool ranked = false;
        // Taking part needs two things: an entry under the user's id in the rankings and presence
        // on the battlefield. A ranked player who is elsewhere does not count.
        for (const auto& member : ava.Rankings) {
            if (member && user && member->UserId == user->Id) ranked = true;
        }
        _inputs.takesPart = ranked && user && user->IsInAvABattlefield();
        _inputs.allianceTeleports = ava.UserAlliance.TeleportsAvailable;
    }
    views::Show(_bookmark, true);
    views::SetText(_title, tile->GetTileDisplayLocalizedNameString());
    views::SetText(_coordinates, KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position));
    // From here on the widgets follow the view alone, so a change to the teleport rules belongs in
    // DescribeTeleport.
    const terrain_popup::TeleportView view = terrain_popup::DescribeTeleport(_inputs);
    views::Show(_avaTeleportsCountLabel, view.showsAllianceTeleports);
    if (view.showsAllianceTeleports) {
        views::SetText(
            _avaTeleportsCountLabel,
            fmt::format("{}: {}", Term("AllianceTeleportsAvailable"),
                        Utils::FormatNumber(static_cast<std::int64_t>(_inputs.allianceTeleports))));
    }
    if (ScaleButton* teleport = _teleport.Get()) teleport->SetState(view.enabled, false);
    // The count matches the item this tile calls for: super teleports when moving into the super
    // kingdom from outside, ordinary ones everywhere else, the AvA kingdom included.
    views::SetText(_teleportsCountLabel,
                   terrain_popup::TeleportCountText(TerrainTeleportCount(view.countsSuperTeleport)));
}

void UIModalTerrain::OnTeleport() {
    log::Info("[map] the terrain popup's teleport goes to its checks");
    // The checks may have opened a screen of their own by the time this returns. That is why the
    // next step closes this popup by pointer and does not use TerrainHidePopup.
    Ports::Get<MapMarchWindowsPort>().StartTeleport();
    TerrainClosePopup(*this);
}

void UIModalTerrain::OnDisabledTeleport() {
    log::Info("[map] the terrain popup's teleport is closed here");
    // Reads _inputs as the last RefreshView left them, so the reason given fits the button the
    // player sees even if the event has moved on since.
    const terrain_popup::DisabledNotice notice = terrain_popup::DescribeDisabledTeleport(_inputs);
    if (notice.title.empty()) return;
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(Term(notice.title), Term(notice.text), "_empty");
}

void UIModalTerrain::OpenBookmarkModal() {
    const WorldTile* tile = TerrainTappedTile();
    if (tile == nullptr) return;
    // The land's own position and owner (normally none), as a favourite; with every slot taken,
    // the offer of more bookmark slots instead.
    const std::shared_ptr<MapCacheResource>& object = tile->cacheResource;
    // Land without a cached record can still be bookmarked: the tile's own grid position stands
    // in, and the owner's name is left empty.
    const GridVector position = object != nullptr ? object->GridPosition : tile->GetGridPosition();
    map_bookmarks::OfferBookmark(position, object != nullptr ? object->OwnerName : std::string(),
                                 static_cast<std::int32_t>(Bookmark::AvatarType::Favorites));
}

// ---- UIModalWarZone

UIModalWarZone& UIModalWarZone::Attach(SceneObject& panel) {
    using namespace views;
    const bool wasActive = panel.ActiveSelf();
    panel.SetActive(false);
    auto* content = panel.AddComponent<UIModalWarZone>();
    content->_coordinates = Weak<Text>(TerrainLabel("Coordinates", &panel, 300));
    content->_warning = Weak<Text>(Label("Warning", &panel, {900, 150}, {0, 170}, 28));
    content->_marchSpeedInfo = Weak<Text>(Label("March Speed", &panel, {900, 100}, {0, 30}, 26));
    content->_teleportCount = Weak<Text>(TerrainLabel("Teleport Count", &panel, -80));
    auto* cancel = MakeButton("Cancel", &panel, {300, 100}, {-170, -240}, TermKey{"Cancel"});
    cancel->onClick.AddListener([] { TerrainHidePopup(); });
    content->_cancel = Weak<Button>(cancel);
    auto* teleport = MakeButton("Teleport", &panel, {300, 100}, {170, -240}, TermKey{"Teleport"});
    // The teleport starts whether or not the content still exists; the weak handle is needed just
    // for closing the popup afterwards.
    teleport->onClick.AddListener([self = Weak<UIModalWarZone>(content)] {
        Ports::Get<MapMarchWindowsPort>().StartTeleport();
        if (UIModalWarZone* popup = self.Get()) TerrainClosePopup(*popup);
    });
    content->_teleport = Weak<Button>(teleport);
    // This text does not depend on the tile, so it is set once here, and Set merely shows or hides
    // it.
    Localize(content->_marchSpeedInfo.Get(), "WarzoneMarchSpeedInfo");
    panel.SetActive(wasActive);
    return *content;
}

void UIModalWarZone::OnEnable() {
    Set();
}

void UIModalWarZone::Set() {
    const WorldTile* tile = TerrainTappedTile();
    if (tile == nullptr) return;
    // Without a cached record the teleport is not offered, and the remaining lines are left as
    // they are.
    if (tile->cacheResource == nullptr) {
        views::Show(_teleport, false);
        return;
    }
    const GridVector position = tile->GetGridPosition();
    // Shown first and hidden again at the end if the tile does not call for it, because an earlier
    // tile may have left it hidden.
    views::Show(_marchSpeedInfo, true);
    const std::int64_t count = TerrainTeleportCount(TerrainSuperTarget(position));
    // One running peace shield is enough to change the warning; expired boosts in the list do not
    // count.
    bool shielded = false;
    for (const auto& booster : Game::Instance().ActiveBoosts) {
        if (booster && booster->IsPeaceShield() && !booster->Expired()) shielded = true;
    }
    Text* warning = _warning.Get();
    RectTransform* warningRect =
        warning != nullptr ? warning->Object().GetComponent<RectTransform>() : nullptr;
    // A pulse from an earlier call may have been cut off halfway, so the text starts again from
    // its normal size before a new pulse or the plain warning.
    if (warningRect != nullptr) warningRect->localScale = Vector3{1, 1, 1};
    if (shielded) {
        views::SetText(_warning,
                       fmt::format("<b><color=#B33739>{}</color></b>", Term("TeleportWithShieldPopupText")));
        if (warningRect != nullptr) {
            // The warning pulses five times, then the popup's own scale is set back to one.
            const Weak<RectTransform> self(Object().GetComponent<RectTransform>());
            PunchScale(*warningRect, Vector3{0.1f, 0.1f, 0.1f}, 1.0f, 10, 1.0f)
                ->SetEase(Ease::OutCirc)
                .SetLoops(5)
                .OnComplete([self] {
                    if (RectTransform* rect = self.Get()) rect->localScale = Vector3{1, 1, 1};
                });
        }
    } else {
        views::SetText(_warning, Term("WarzoneDialogDescription1"));
    }
    views::SetText(_coordinates,
                   fmt::format("{}: {}", Term("KingdomCoord"),
                               KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position)));
    views::SetText(_teleportCount, terrain_popup::TeleportCountText(count));
    // The same rule as for ordinary land in DescribeTeleport, but here the button disappears
    // instead of being disabled, so this content needs no notice for a refused press.
    views::Show(_teleport,
                !KingdomsHandler::IsOnKingdomBorder(position) && KingdomsHandler::IsKingdomDefined(position));
    // Hides the note in the super kingdom and within a wonder's forest, where MarchSpeedNoteShown
    // answers false.
    if (!terrain_popup::MarchSpeedNoteShown(Game::Instance(), position, TerrainInSuperKingdom(position)))
        views::Show(_marchSpeedInfo, false);
}

// ---- UIModalLandmarkTileDetails

UIModalLandmarkTileDetails& UIModalLandmarkTileDetails::Attach(SceneObject& panel) {
    const bool wasActive = panel.ActiveSelf();
    panel.SetActive(false);
    auto* content = panel.AddComponent<UIModalLandmarkTileDetails>();
    // Under the common coordinates row.
    content->_title = Weak<Text>(TerrainLabel("Name", &panel, 140, 34));
    content->_bonus = Weak<Text>(TerrainLabel("Bonus", &panel, 60));
    panel.SetActive(wasActive);
    return *content;
}

void UIModalLandmarkTileDetails::OnEnable() {
    GetLandmark();
}

void UIModalLandmarkTileDetails::GetLandmark() {
    const WorldTile* tile = TerrainTappedTile();
    // The cached record's position is preferred, and the tile's own grid position serves when
    // there is no record. Either one must equal the landmark's coordinates exactly for
    // FindLandmark to match.
    if (tile != nullptr && tile->cacheResource != nullptr) {
        if (auto found = terrain_popup::FindLandmark(tile->cacheResource->GridPosition)) _landmark = found;
    } else if (tile != nullptr) {
        if (auto found = terrain_popup::FindLandmark(tile->GetGridPosition())) _landmark = found;
    }
    // Before any landmark matched there is no name nor bonus to show.
    const std::string bonus = _landmark ? terrain_popup::LandmarkBonusText(_landmark->ID) : "";
    // A name carried by the landmark itself goes before the one looked up by its id.
    views::SetText(_title, !_landmark                 ? std::string()
                           : !_landmark->Name.empty() ? _landmark->Name
                                                      : Landmark::GetLandmarkName(_landmark->ID));
    views::Show(_title, _landmark != nullptr);
    views::SetText(_bonus, bonus);
    // The bonus line is hidden on its own, so a landmark without an entry in the bonus table still
    // shows its name.
    views::Show(_bonus, !bonus.empty());
}

}  // namespace bluegray
