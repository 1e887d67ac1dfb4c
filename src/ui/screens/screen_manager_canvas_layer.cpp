/*
 * Forwards canvas requests to the screen manager through a weak reference, so each call that needs
 * the manager does nothing, or reports an empty or false answer, once it is gone. Shows and hides
 * pass through the manager's queue and take effect on its tick, while overlay and blocking canvas
 * changes apply at once. The blocking canvas comes from the UI registry and does not involve the
 * manager.
 */
#include "ui/screens/screen_manager_canvas_layer.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/canvas_ui_window_helper.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {

ScreenManagerCanvasLayer::ScreenManagerCanvasLayer(ScreenManager& manager) : manager_(&manager) {}

CanvasScreenInfo ScreenManagerCanvasLayer::CurrentScreen() const {
    const ScreenManager* manager = manager_.Get();
    const BaseScreen* current = manager ? manager->Current.Get() : nullptr;
    if (!current) return {};
    CanvasScreenInfo info;
    info.exists = true;
    // Converted by number through int, so both enums must keep matching values.
    info.priority = static_cast<CanvasScreenPriority>(static_cast<int>(current->layerPriority));
    // A screen without this helper keeps the default chat and gold button settings of
    // CanvasScreenInfo.
    if (const auto* settings = current->Object().GetComponent<zolt::UI::CanvasUIWindowHelper>()) {
        info.showChat = settings->showChat;
        info.showGoldButton = settings->showGoldButton;
    }
    return info;
}

void ScreenManagerCanvasLayer::Hide() {
    if (ScreenManager* manager = manager_.Get()) manager->Hide();
}

void ScreenManagerCanvasLayer::HideAll() {
    if (ScreenManager* manager = manager_.Get()) manager->HideAll();
}

void ScreenManagerCanvasLayer::Show(const std::string& name) {
    if (ScreenManager* manager = manager_.Get()) manager->Show(name);
}

void ScreenManagerCanvasLayer::HideAllAndShow(const std::string& name) {
    if (ScreenManager* manager = manager_.Get()) manager->HideAllAndShow(name);
}

bool ScreenManagerCanvasLayer::IsRateAppModalShowing() const {
    const ScreenManager* manager = manager_.Get();
    // The name is checked first because at() throws for a missing key.
    if (!manager || !manager->HasScreen("Rate App Modal")) return false;
    const BaseScreen* screen = manager->Screens().at("Rate App Modal").Get();
    return screen && screen->Object().ActiveInHierarchy();
}

// An unknown name and a destroyed screen both count as not open; no exception is thrown, unlike
// when showing by name.
bool ScreenManagerCanvasLayer::IsScreenOpen(const std::string& name) const {
    const ScreenManager* manager = manager_.Get();
    if (manager == nullptr) return false;
    const auto found = manager->Screens().find(name);
    if (found == manager->Screens().end()) return false;
    const BaseScreen* screen = found->second.Get();
    return screen != nullptr && screen->IsActiveAndEnabled();
}

void ScreenManagerCanvasLayer::ShowOverlay() {
    if (ScreenManager* manager = manager_.Get()) manager->ShowOverlay();
}

void ScreenManagerCanvasLayer::HideOverlay() {
    ScreenManager* manager = manager_.Get();
    if (!manager) return;
    manager->HideOverlay();
    // Goes further than ClearOverlay, which leaves the object active. ShowOverlay activates it
    // again.
    if (CanvasGroup* overlay = manager->overlay.Get()) overlay->Object().SetActive(false);
}

void ScreenManagerCanvasLayer::ClearOverlay() {
    if (ScreenManager* manager = manager_.Get()) manager->HideOverlay();
}

void ScreenManagerCanvasLayer::ApplyBlockingCanvas(const BlockingCanvasLayout& layout) {
    UIManager* registry = UIManager::Instance();
    SceneObject* blocker = registry ? registry->BlockingCanvas.Get() : nullptr;
    if (!blocker) return;
    if (RectTransform* rect = blocker->GetComponent<RectTransform>()) {
        rect->Stretch();
        // Applied after stretching, this lifts the lower edge: with a bottomOffset of 100, the
        // lowest 100 units stay uncovered.
        rect->SetOffsetMin({0, layout.bottomOffset});
    }
    blocker->SetActive(layout.active);
}

}  // namespace bluegray
