/*
 * Shows a kingdom's wonders on a minimap picture with nine listings and a pin for the player. On
 * show the window sets its title and requests the wonders of _displayKingdomID; when they arrive,
 * SetWonders hands them to the listings by child index and passes the largest coordinates to the
 * pin helper. The helper works out the pin's position when it is enabled and waits for that later
 * call to decide whether the pin is seen. A tap on a filled listing or on the pin hides the screen
 * and then moves the map.
 */
#include "map/tools/ui_window_minimap.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/rich_text.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "map/tools/minimap_data.hpp"
#include "map/tools/minimap_layout.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

void MiniMapLogMetric(const std::string& name, const JsonObject& parameters) {
    if (GameManager::HasInstance()) GameManager::Instance()->LogMetric(name, parameters);
}

void MiniMapHideTop() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// Gives -1 while there is no super kingdom; the pin's Set compares this with the display kingdom
// of the player's position.
std::int32_t MiniMapSuperDisplay() {
    const auto& super = Game::Instance().SuperKingdom;
    return super ? super->DisplayKingdomID : -1;
}

}  // namespace

// ---- UIMiniMapWonderListing

void UIMiniMapWonderListing::Set(std::shared_ptr<MiniMapWonder> wonder, std::int32_t displayKingdomID) {
    // A null wonder changes nothing: a blank listing stays blank and takes no tap, and a filled
    // one keeps its earlier content. Otherwise the lines below undo what Build switched off,
    // namely the plate, the labels, the hit area and the button.
    if (!wonder) return;
    _shown = std::move(wonder);
    _displayKingdomID = displayKingdomID;
    const MiniMapWonder& w = *_shown;
    views::Show(_plate, true);
    if (Image* hit = _hitArea.Get()) hit->SetEnabled(true);
    if (Button* button = _button.Get()) button->interactable = true;
    views::Show(_name, true);
    views::Show(_description, true);
    views::SetText(_name, Utils::EscapeRichText(w.BuildingName));
    Object().SetName(fmt::format("WonderType_{}", w.TypeId));
    // At most one of the three pictures shows: id 1 the wonder, 10 the super wonder, and 11 or
    // more the mini wonder. Ids 2 to 9 show none.
    views::Show(_wonder, w.TypeId == 1);
    views::Show(_superWonder, w.TypeId == 10);
    views::Show(_miniWonder, w.TypeId > 10);
    const auto& user = Game::Instance().m_User;
    const bool own = user != nullptr && w.OwnedByAlliance(user->AllianceId);
    // An occupied wonder shows its alliance in the colour chosen by own, a free one a grey dash.
    // Both patterns are checked only when formatted, so their placeholders must match the
    // arguments given here.
    if (w.IsOccupied) {
        views::SetText(
            _description,
            fmt::format(fmt::runtime(_descriptionFormat), minimap_layout::AllianceColorHex(own),
                        Utils::EscapeRichText(w.AllianceAcronym), Utils::EscapeRichText(w.AllianceName)));
    } else {
        views::SetText(_description, fmt::format(fmt::runtime(_descriptionFormat2), "808080", "-"));
    }
}

void UIMiniMapWonderListing::OnTap() {
    if (!_shown) return;
    MiniMapLogMetric("tapOnMiniMapWonder", {{"wonderId", _shown->TypeId}});
    MiniMapHideTop();
    map_go_to::GoToMapCoordinates(static_cast<std::int32_t>(_shown->Coordinates.x),
                                  static_cast<std::int32_t>(_shown->Coordinates.y), _displayKingdomID);
}

// ---- UIMiniMapPlayerPosition

void UIMiniMapPlayerPosition::Start() {
    Weak<UIMiniMapPlayerPosition> self(this);
    if (Button* pin = _myLocationPin.Get())
        pin->onClick.AddListener([self] {
            if (UIMiniMapPlayerPosition* helper = self.Get()) helper->GoToPlayerPosition();
        });
}

// Recomputes the position at each enabling, so a player who has moved in between gets a new pin
// position.
void UIMiniMapPlayerPosition::OnEnable() {
    Set();
}

// Hides the pin and computes its place but does not show it again. That is left to
// PlayerInsideMiniWondersCircle, which needs the wonders' coordinates and reads _isSuperWonder and
// _minimapPlayerPos as stored here, so this must run first.
void UIMiniMapPlayerPosition::Set() {
    views::Show(_myLocationPin, false);
    const auto& user = Game::Instance().m_User;
    if (user == nullptr) return;
    const GridVector p{static_cast<float>(user->X), static_cast<float>(user->Y)};
    _isSuperWonder = KingdomsHandler::GetDisplayKingdomId(p) == MiniMapSuperDisplay();
    const RectTransform* picture = _minimapRect.Get();
    const RectTransform* pin = _pinRect.Get();
    if (picture == nullptr || pin == nullptr) return;
    _minimapPlayerPos = minimap_layout::PinOffset(p, _isSuperWonder, picture->sizeDelta, pin->sizeDelta,
                                                  SuperKingdomHelper::ArenaRadius);
    if (RectTransform* moved = _pinRect.Get()) moved->anchoredPosition = _minimapPlayerPos;
}

// Decides the pin's visibility once the wonders are known. Without a user, or when the shown
// kingdom is not the player's, own is false.
void UIMiniMapPlayerPosition::PlayerInsideMiniWondersCircle(std::int32_t displayKingdomId, float maxX,
                                                            float maxY) {
    const auto& user = Game::Instance().m_User;
    const bool own = user != nullptr && displayKingdomId == user->DisplayKingdomId();
    views::Show(_myLocationPin,
                minimap_layout::PinVisible(own, _isSuperWonder, _minimapPlayerPos, maxX, maxY));
}

// Reads the user's coordinates at the tap rather than those used when the pin was placed, so the
// map centres on the present position.
void UIMiniMapPlayerPosition::GoToPlayerPosition() {
    MiniMapHideTop();
    const auto& user = Game::Instance().m_User;
    if (user != nullptr)
        Ports::Get<HudMapPort>().CenterGridPosition(static_cast<float>(user->X), static_cast<float>(user->Y));
}

// ---- UIWindowMiniMap

void UIWindowMiniMap::Awake() {
    SimpleTweenScreen::Awake();
    ServiceLocator::Register<UIWindowMiniMap>(this);
    Weak<UIWindowMiniMap> self(this);
    if (Button* close = _close.Get())
        close->onClick.AddListener([self] {
            if (UIWindowMiniMap* window = self.Get())
                if (ScreenManager* screens = window->screenManager.Get()) screens->Hide();
        });
    // Binds the listings found under the holder at this moment; one added later would need its own
    // listener.
    for (UIMiniMapWonderListing* marker : Markers()) {
        Weak<UIMiniMapWonderListing> weak(marker);
        if (Button* button = marker->_button.Get())
            button->onClick.AddListener([weak] {
                if (UIMiniMapWonderListing* m = weak.Get()) m->OnTap();
            });
    }
}

void UIWindowMiniMap::OnDestroy() {
    // Unregisters only while the entry is still this window, so destroying an old window does not
    // remove a newer one that registered after it.
    if (ServiceLocator::Has<UIWindowMiniMap>() && ServiceLocator::Get<UIWindowMiniMap>() == this)
        ServiceLocator::Unregister<UIWindowMiniMap>();
    SimpleTweenScreen::OnDestroy();
}

void UIWindowMiniMap::OnShow() {
    SimpleTweenScreen::OnShow();
    if (MainUIView* hud = MainUIView::Find(); hud != nullptr && !hud->IsVisible()) hud->Show();
    Set();
}

// Runs at each show. The title is set even when the id is 0, but then nothing is requested and the
// listings keep what they had.
void UIWindowMiniMap::Set() {
    std::string title = texts::Term("MinimapTitle");
    if (const auto at = title.find("{KINGDOM_NUMBER}"); at != std::string::npos)
        title.replace(at, std::string_view("{KINGDOM_NUMBER}").size(), std::to_string(_displayKingdomID));
    views::SetText(_title, title);
    if (_displayKingdomID == 0) return;
    Weak<UIWindowMiniMap> self(this);
    // The request takes the real id, while the title and the listings keep the display id. The
    // callback carries no data: SetWonders reads the list from Game.
    StartRoutine(
        minimap_data::IGetMinimapWonders(KingdomsHandler::GetRealKingdomId(_displayKingdomID), [self] {
            if (UIWindowMiniMap* window = self.Get()) window->SetWonders();
        }));
}

std::vector<UIMiniMapWonderListing*> UIWindowMiniMap::Markers() const {
    std::vector<UIMiniMapWonderListing*> markers;
    if (SceneObject* holder = _wonderMapParent.Get()) {
        for (SceneObject* child : holder->Children()) {
            if (auto* marker = child->GetComponent<UIMiniMapWonderListing>()) markers.push_back(marker);
        }
    }
    return markers;
}

// A listing's child index is also its index in the list, so the order of the wonders decides their
// places and entry 0 goes to the middle. With 5 wonders, children 0 to 4 are filled and 5 to 8 are
// left as they are. Another child put before the listings in the holder would shift them all.
void UIWindowMiniMap::SetWonders() {
    const auto& wonders = Game::Instance().MiniMapWonders;
    if (SceneObject* holder = _wonderMapParent.Get()) {
        for (SceneObject* child : holder->Children()) {
            auto* marker = child->GetComponent<UIMiniMapWonderListing>();
            if (marker == nullptr || !child->ActiveSelf()) continue;
            // The sibling index is used instead of a running count, so a skipped child does not
            // shift the wonders of those after it.
            const auto index = static_cast<std::size_t>(child->SiblingIndex());
            if (index < wonders.size() && wonders[index]) marker->Set(wonders[index], _displayKingdomID);
        }
    }
    float maxX = 0;
    float maxY = 0;
    // Each axis has its own maximum: wonders at (100, 900) and (700, 300) give 700 and 900, a
    // corner where neither stands. Null entries are skipped, and an empty list gives 0 and 0.
    for (const auto& wonder : wonders) {
        if (!wonder) continue;
        maxX = std::max(maxX, wonder->Coordinates.x);
        maxY = std::max(maxY, wonder->Coordinates.y);
    }
    if (UIMiniMapPlayerPosition* pin = _playerPinHelper.Get())
        pin->PlayerInsideMiniWondersCircle(_displayKingdomID, maxX, maxY);
}

SceneObject* UIWindowMiniMap::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    auto* window = root->AddComponent<UIWindowMiniMap>();
    window->_title = Weak<Text>(Label("Title", root, {800, 80}, {0, 720}, 40));
    window->_close = Weak<Button>(MakeButton("Close", root, {100, 100}, {460, 720}, "X"));
    Image* picture = Picture("Minimap", root, {1000, 1000}, {0, 0}, "minimap_kingdom");
    picture->color = Color{0.2f, 0.3f, 0.22f, 1};
    SceneObject* holder = MakeRect("Wonders", &picture->Object(), {1000, 1000}, {0, 0});
    window->_wonderMapParent = Weak<SceneObject>(holder);
    // The main wonder in the middle, the mini wonders around it.
    const Vector2 places[] = {{0, 0},   {-320, 330},  {0, 330},  {320, 330}, {-320, 0},
                              {320, 0}, {-320, -330}, {0, -330}, {320, -330}};
    // The loop order fixes each listing's child index, which SetWonders matches with the list, so
    // reordering places moves the wonders on the picture.
    for (std::size_t i = 0; i < std::size(places); ++i) {
        SceneObject* marker = MakeRect(fmt::format("Wonder {}", i), holder, {280, 220}, places[i]);
        auto* listing = marker->AddComponent<UIMiniMapWonderListing>();
        // The three pictures lie on the same spot and start hidden; Set shows the one that fits
        // the type.
        listing->_wonder =
            Weak<SceneObject>(&Picture("Wonder", marker, {90, 90}, {0, 55}, "wonder_icon")->Object());
        listing->_superWonder = Weak<SceneObject>(
            &Picture("Super Wonder", marker, {90, 90}, {0, 55}, "superwonder_icon")->Object());
        listing->_miniWonder = Weak<SceneObject>(
            &Picture("Mini Wonder", marker, {90, 90}, {0, 55}, "miniwonder_icon")->Object());
        for (const Weak<SceneObject>* look :
             {&listing->_wonder, &listing->_superWonder, &listing->_miniWonder})
            Show(*look, false);
        Image* hit = marker->AddComponent<Image>();
        hit->color = Color{0, 0, 0, 0.35f};
        auto* button = marker->AddComponent<Button>();
        button->targetGraphic = Weak<Graphic>(hit);
        listing->_button = Weak<Button>(button);
        listing->_hitArea = Weak<Image>(hit);
        // A kingdom may hold fewer wonders than there are places: an unfilled place shows nothing
        // and takes no tap.
        hit->SetEnabled(false);
        button->interactable = false;
        SceneObject* plate = MakeRect("Plate", marker, {270, 96}, {0, -50});
        listing->_plate = Weak<SceneObject>(plate);
        plate->SetActive(false);
        plate->AddComponent<Image>()->color = Color{0, 0, 0, 0.8f};
        Text* name = Label("Name", plate, {262, 44}, {0, 22}, 26);
        Text* description = Label("Description", plate, {262, 40}, {0, -24}, 24);
        listing->_name = Weak<Text>(name);
        listing->_description = Weak<Text>(description);
        // Nothing to tell until a wonder fills the marker.
        name->Object().SetActive(false);
        description->Object().SetActive(false);
    }
    SceneObject* pinObject = MakeRect("My Location", &picture->Object(), {60, 60}, {0, 0});
    Image* pinImage = pinObject->AddComponent<Image>();
    pinImage->spriteName = "minimap_pin";
    pinImage->color = Color{0.95f, 0.8f, 0.2f, 1};
    auto* pin = pinObject->AddComponent<Button>();
    pin->targetGraphic = Weak<Graphic>(pinImage);
    // The helper sits on the picture, not on the pin, because it hides and shows the pin object
    // itself. On the pin, its own OnEnable would depend on the visibility it controls.
    auto* helper = picture->Object().AddComponent<UIMiniMapPlayerPosition>();
    helper->_myLocationPin = Weak<Button>(pin);
    helper->_minimapRect = Weak<RectTransform>(picture->Object().GetComponent<RectTransform>());
    helper->_pinRect = Weak<RectTransform>(pinObject->GetComponent<RectTransform>());
    window->_playerPinHelper = Weak<UIMiniMapPlayerPosition>(helper);
    pinObject->SetActive(false);
    return root;
}

}  // namespace bluegray
