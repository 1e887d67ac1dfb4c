/*
 * Turns the tile tapped last into popup content. OnShow reads the tile, takes a share of its
 * cached object and maps the tile's kind to a content type. InstantiateOrEnable then wakes the
 * content made on an earlier show, or copies the type's template, gives it its component and files
 * it in _modalTypes. The two steps talk through _contentType, so it has to be set first. A tile
 * that yields no type ends in CloseWhenShown, which waits out the opening before it hides the
 * screen. Build makes the screen with its templates.
 */
#include "map/popups/ui_window_map_modals.hpp"

#include "foundation/text/constants.hpp"
#include "foundation/text/interface_utils.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/popups/ui_map_modal_actions.hpp"
#include "map/popups/ui_modal_castle.hpp"
#include "map/popups/ui_modal_gather.hpp"
#include "map/popups/ui_modal_monster.hpp"
#include "map/popups/ui_modal_terrain.hpp"
#include "map/popups/ui_modal_wonder.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

using ModalType = UIWindowMapModals::ModalContentType;

// ---- UIWindowMapModals

void UIWindowMapModals::OnShow() {
    BaseScreen::OnShow();
    // Shared exit for a tile with nothing to show. The close runs as a routine because the screen
    // is still opening here, and the toast is left out when no notification object exists.
    const auto failed = [this] {
        StartRoutine(CloseWhenShown(Weak<UIWindowMapModals>(this)));
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "_empty");
    };
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    const WorldTile* tile = active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
    if (tile == nullptr) return failed();
    _mapCacheResource = tile->cacheResource;
    // A tile without a cached object has nothing to show; the popup closes like a tile without popup.
    if (_mapCacheResource == nullptr) return failed();
    _contentType = GetModalType(*tile);
    if (_contentType == ModalType::None) return failed();
    InstantiateOrEnable();
}

// Takes a weak handle because the popup can be destroyed while the routine waits. The loop body
// runs before the test, so at least one frame end passes even when no transition is on.
Routine UIWindowMapModals::CloseWhenShown(Weak<UIWindowMapModals> self) {
    // The routine starts inside the screen manager's own update: it waits for that to end first.
    do {
        co_await EndOfFrame{};
    } while (self && self->IsTransitioning());
    ScreenManager* screens = ScreenManager::Find();
    // Another screen may have come up during the wait. Hide names no screen, so the popup must
    // still be the current one before it is called.
    if (self && screens != nullptr && screens->Current.Get() == self.Get()) screens->Hide();
}

void UIWindowMapModals::CloseOnceShown() {
    StartRoutine(CloseWhenShown(Weak<UIWindowMapModals>(this)));
}

// The contents stay in _modalTypes, ready for the next show. All of them are switched off because
// that show may pick another type, and the old content would then stand beside the new one.
void UIWindowMapModals::OnHide() {
    for (auto& [type, content] : _modalTypes) {
        if (SceneObject* object = content.Get()) object->SetActive(false);
    }
}

ModalType UIWindowMapModals::GetModalType(tile_looks::TileType kind, const MapCacheResource* object) {
    using Kind = tile_looks::TileType;
    switch (kind) {
        case Kind::Terrain:
            return ModalType::Terrain;
        case Kind::Castle:
            return ModalType::Castle;
        case Kind::Resource:
            return ModalType::Gather;
        case Kind::Monster:
            return ModalType::Monster;
        case Kind::Landmark:
            return ModalType::Landmark;
        // The kind alone does not tell the two wonder popups apart, so the object decides. A null
        // object or one of another class fails the cast and gives None, which OnShow answers with
        // the error toast and the close.
        case Kind::Wonder: {
            const auto* wonder = dynamic_cast<const WonderCacheResource*>(object);
            if (wonder == nullptr) return ModalType::None;
            return wonder->IsMainWonder() ? ModalType::Wonder : ModalType::MiniWonder;
        }
        case Kind::WonderForest:
            return ModalType::WarZone;
        case Kind::ResourceCenter:
            return ModalType::ResourceCenter;
        default:
            return ModalType::None;
    }
}

ModalType UIWindowMapModals::GetModalType(const WorldTile& tile) const {
    return GetModalType(tile.GetTileType(), _mapCacheResource.get());
}

// Gather and ResourceCenter share one template but keep separate entries in _modalTypes: after a
// tap on both kinds there are two copies, named "Gather" and "ResourceCenter".
SceneObject* UIWindowMapModals::GetModalType() const {
    switch (_contentType) {
        case ModalType::Gather:
        case ModalType::ResourceCenter:
            return _gather.Get();
        case ModalType::Wonder:
            return _wonder.Get();
        case ModalType::MiniWonder:
            return _miniWonder.Get();
        case ModalType::WarZone:
            return _warZone.Get();
        case ModalType::Terrain:
            return _terrain.Get();
        case ModalType::Monster:
            return _monster.Get();
        case ModalType::Castle:
            return _newCastle.Get();
        case ModalType::Landmark:
            return _landmark.Get();
        case ModalType::None:
            break;
    }
    return nullptr;
}

// Build asks this when it makes the templates. Landmark gets the common actions there and its
// details component later in InstantiateOrEnable, so its copy carries both.
bool UIWindowMapModals::HasCommonActions(ModalContentType type) {
    return type == ModalType::MiniWonder || type == ModalType::Landmark;
}

const char* UIWindowMapModals::ContentName(ModalContentType type) {
    switch (type) {
        case ModalType::Gather:
            return "Gather";
        case ModalType::Wonder:
            return "Wonder";
        case ModalType::MiniWonder:
            return "MiniWonder";
        case ModalType::WarZone:
            return "WarZone";
        case ModalType::Terrain:
            return "Terrain";
        case ModalType::Monster:
            return "Monster";
        case ModalType::Castle:
            return "Castle";
        case ModalType::Landmark:
            return "Landmark";
        case ModalType::ResourceCenter:
            return "ResourceCenter";
        case ModalType::None:
            break;
    }
    return "None";
}

// Looks up with find, so asking adds no empty entry. A content destroyed in the meantime gives
// null as well, and InstantiateOrEnable then makes a new copy and overwrites the dead handle.
SceneObject* UIWindowMapModals::Content(ModalContentType type) const {
    const auto found = _modalTypes.find(type);
    return found != _modalTypes.end() ? found->second.Get() : nullptr;
}

void UIWindowMapModals::InstantiateOrEnable() {
    if (SceneObject* existing = Content(_contentType)) {
        existing->SetActive(true);
        return;
    }
    SceneObject* original = GetModalType();
    SceneObject* holder = _modalHolder.Get();
    if (original == nullptr || holder == nullptr) return;
    SceneObject* copy = Instantiate(*original, holder);
    copy->SetName(ContentName(_contentType));
    // The contents built so far fill their panel; the others keep the titled panel.
    if (_contentType == ModalType::Monster) UIModalMonster::Attach(*copy);
    // At most one of these tests matches. MiniWonder has none: its copy works with the common
    // actions that Build put into the template.
    if (_contentType == ModalType::Castle) UIModalCastle::Attach(*copy);
    if (_contentType == ModalType::Terrain) UIModalTerrain::Attach(*copy);
    if (_contentType == ModalType::WarZone) UIModalWarZone::Attach(*copy);
    if (_contentType == ModalType::Landmark) UIModalLandmarkTileDetails::Attach(*copy);
    if (_contentType == ModalType::Wonder) UIModalWonder::Attach(*copy);
    if (_contentType == ModalType::Gather || _contentType == ModalType::ResourceCenter)
        UIModalGather::Attach(*copy);
    // Shown and recorded last, when the component is in place. While this copy lives, later shows
    // of the type find it at the top of the method and do not read the template again.
    copy->SetActive(true);
    _modalTypes[_contentType] = Weak<SceneObject>(copy);
}

SceneObject* UIWindowMapModals::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    // The map beneath is dimmed and takes no taps while the popup shows.
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    auto* window = root->AddComponent<UIWindowMapModals>();
    window->_modalHolder = Weak<SceneObject>(MakeRect("Modal Holder", root, {1000, 900}, {0, 0}));

    // The content templates wait, inactive, outside the holder. Each is a panel with a title; the
    // contents of each kind fill them in.
    SceneObject* templates = MakeRect("Templates", root);
    templates->SetActive(false);
    const auto content = [templates](const std::string& name, const char* title, ModalType kind) {
        SceneObject* panel = MakeRect(name, templates, {1000, 900});
        panel->AddComponent<Image>()->spriteName = "modal_background";
        Text* heading = Label("Title", panel, {900, 70}, {0, 380}, 36);
        views::Localize(heading, title);
        // The gather contents share the common actions; the others bring contents of their own.
        if (UIWindowMapModals::HasCommonActions(kind)) UIMapModalActions::BuildInto(*panel, kind);
        return Weak<SceneObject>(panel);
    };
    window->_gather = content("Gather Template", "Gather", ModalType::Gather);
    window->_wonder = content("Wonder Template", "Wonder", ModalType::Wonder);
    window->_miniWonder = content("Mini Wonder Template", "Wonder", ModalType::MiniWonder);
    window->_warZone = content("War Zone Template", "WarZone", ModalType::WarZone);
    window->_terrain = content("Terrain Template", "Terrain", ModalType::Terrain);
    window->_monster = content("Monster Template", "Monster", ModalType::Monster);
    window->_newCastle = content("Castle Template", "Castle", ModalType::Castle);
    window->_landmark = content("Landmark Template", "Landmark", ModalType::Landmark);
    MakeButton("Close Button", root, {120, 120}, {440, 400}, std::string("X"))->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    return root;
}

// ---- UIComponentModalInfo

void UIComponentModalInfo::Set(const std::string& amount) {
    views::SetText(_amount, amount);
}

void UIComponentModalInfo::SetName(const std::string& name) {
    views::SetText(_name, name);
}

// Works on the text as it stands, so it has to follow Set: "12" with "FF0000" becomes
// "<color=#FF0000>12</color>". A later Set drops the colour, and a second call without one nests
// the tags.
void UIComponentModalInfo::SetNameColor(const std::string& hex) {
    if (Text* amount = _amount.Get()) amount->text = "<color=#" + hex + ">" + amount->text + "</color>";
}

// An empty action turns the button off but leaves the listeners it had; the next real action
// replaces them. Without that removal, a row set twice would run both actions on one tap.
void UIComponentModalInfo::SetAction(std::function<void()> action) {
    Button* button = _button.Get();
    if (button == nullptr || !action) {
        if (button != nullptr) button->interactable = false;
        return;
    }
    button->interactable = true;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void UIComponentModalInfo::Set(bool status) {
    views::Show(_amount, false);
    Image* icon = _icon.Get();
    // An icon without a sprite name is left as it is, though the value text is already hidden by
    // then.
    if (icon == nullptr || icon->spriteName.empty()) return;
    icon->atlasName = std::string(Constants::MAIN_UI_ATLAS);
    icon->spriteName = status ? "check_dropshadow" : "x_dropshadow";
    icon->color = Utils::HexToColor(status ? "00C00D" : "C00021");
}

}  // namespace bluegray
