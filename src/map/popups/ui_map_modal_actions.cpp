/*
 * Builds and runs a small shared popup content that shows the tapped tile's coordinates with a
 * copy button and, for gathering kinds, a gather button. BuildInto lays the objects out on a
 * template, and Bind later finds them again by name, so the names used in both must agree.
 * OnEnable binds once, then refreshes kind, button and coordinates from TouchHandler's active tile
 * at each show. A tap on the gather button opens the march window through its port and then hides
 * the popup.
 */
#include "map/popups/ui_map_modal_actions.hpp"

#include <string>

#include "foundation/engine/ports.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/map_cache_resource.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using ModalType = UIWindowMapModals::ModalContentType;

// Null when no tile is active or the active object carries no WorldTile; OnEnable treats both as
// having no tile.
const WorldTile* ModalActionsTile() {
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    return active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
}

// The popup this content shows in, closed once an action has opened its window.
void ModalActionsClosePopup(const Component& content) {
    auto* popup = content.Object().GetComponentInParent<UIWindowMapModals>();
    ScreenManager* screens = ScreenManager::Find();
    if (popup != nullptr && screens != nullptr) screens->Hide(popup);
}

Button* ModalActionsButton(SceneObject& root, const char* name) {
    SceneObject* object = root.Find(name);
    return object != nullptr ? object->GetComponent<Button>() : nullptr;
}

void ModalActionsShow(SceneObject& root, const char* name, bool shown) {
    if (SceneObject* object = root.Find(name)) object->SetActive(shown);
}

}  // namespace

void UIMapModalActions::BuildInto(SceneObject& content, ModalType kind) {
    using namespace views;
    // Only the kind is set here. The listeners wait for Bind, which looks up the children of the
    // object it runs on.
    content.AddComponent<UIMapModalActions>()->kind = kind;

    SceneObject* row = MakeRect(kCoordinatesRow, &content, {900, 90}, {0, 250});
    row->AddComponent<UIComponentModalInfo>();
    Text* name = Label("Name", row, {280, 80}, {-300, 0}, 30);
    Localize(name, "Coordinates");
    Label("Amount", row, {340, 80}, {20, 0}, 30);
    MakeButton("Copy Button", row, {220, 80}, {330, 0}, TermKey{"Copy"});

    MakeButton(kGatherButton, &content, {280, 110}, {0, -340}, TermKey{"Gather"});
}

void UIMapModalActions::Bind() {
    bound_ = true;
    SceneObject& root = Object();
    // The row's references are this copy's own children, never the template's.
    if (SceneObject* row = root.Find(kCoordinatesRow)) {
        if (auto* info = row->GetComponent<UIComponentModalInfo>()) {
            SceneObject* amount = row->Find("Amount");
            info->_amount = Weak<Text>(amount != nullptr ? amount->GetComponent<Text>() : nullptr);
            info->_button = Weak<Button>(ModalActionsButton(*row, "Copy Button"));
        }
    }
    // The listener holds a weak reference, so a tap after this component is gone does nothing.
    const Weak<UIMapModalActions> self(this);
    if (Button* gather = ModalActionsButton(root, kGatherButton)) {
        gather->onClick.AddListener([self] {
            UIMapModalActions* actions = self.Get();
            if (actions == nullptr) return;
            // `kind` is read at the tap, not at binding, because OnEnable may change it from one
            // show to the next.
            Ports::Get<MapMarchWindowsPort>().ShowGatherWindow(actions->kind == ModalType::ResourceCenter);
            ModalActionsClosePopup(*actions);
        });
    }
}

void UIMapModalActions::OnEnable() {
    // The guard keeps a second show from adding the listener again, which would open the gather
    // window twice for one tap.
    if (!bound_) Bind();
    SceneObject& root = Object();
    // The gather template serves the resource centre too: the popup's kind of this show decides.
    if (const auto* popup = root.GetComponentInParent<UIWindowMapModals>())
        if (popup->_contentType != ModalType::None) kind = popup->_contentType;
    const WorldTile* tile = ModalActionsTile();
    ModalActionsShow(root, kGatherButton,
                     tile != nullptr && (kind == ModalType::Gather || kind == ModalType::ResourceCenter));

    SceneObject* row = root.Find(kCoordinatesRow);
    auto* info = row != nullptr ? row->GetComponent<UIComponentModalInfo>() : nullptr;
    if (info == nullptr) return;
    // Without a tile both the text and the copy action are emptied, so the button can't copy the
    // position of the tile shown before.
    if (tile == nullptr) {
        info->Set(std::string());
        info->SetAction({});
        return;
    }
    const GridVector position = tile->GetGridPosition();
    info->Set(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position));
    // The position is captured by value, so the button copies what the row displays even if the
    // active tile changes meanwhile.
    info->SetAction([position] { map_go_to::CopyCoordinates(position); });
}

}  // namespace bluegray
