/*
 * Turns blocks counted per source into one loader state, and gives the loader's own component its
 * behaviour while it shows. BlockUI and UnBlockUI change the counts, and SetLoaderActive carries
 * the result to the flag, the scene object and the listeners. Switching that object on or off is
 * what drives OnEnable and OnDisable of the overlay component, which holds back the chat window
 * and runs the watchdog. The overlay never touches the block counts itself: it asks the game
 * controller for a restart.
 */
#include "ui/core/interface_blocking.hpp"

#include "foundation/engine/ports.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/graphic_raycaster_widget.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/sign_in_overlay_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_image_animator.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
// ---- InterfaceBlocking ----

InterfaceBlocking& InterfaceBlocking::Instance() {
    static InterfaceBlocking blocking;
    return blocking;
}

void InterfaceBlocking::BlockUI(const std::string& source) {
    if (!source.empty()) LogBlockUi(true, source);
    // A new source starts at zero, so its first block makes 1. Blocks from one source add up: two
    // of them need two unblocks.
    ++blocks_[source];
    SetLoaderActive(true);
}

void InterfaceBlocking::UnBlockUI(const std::string& source) {
    if (!source.empty()) LogBlockUi(false, source);
    const auto held = blocks_.find(source);
    if (held == blocks_.end()) {
        // Lifting every block here would drop the loader under a request that is still running.
        log::Warn("an unblock from \"{}\", which holds no block, changes nothing ({} blocks held)", source,
                  BlocksHeld());
        return;
    }
    // An entry goes as soon as its count reaches zero, so the map holds positive counts only and
    // empty() means that nobody blocks. With A held twice and B once, unblocking A leaves A at 1
    // and the loader up.
    if (--held->second <= 0) blocks_.erase(held);
    SetLoaderActive(!blocks_.empty());
}

int InterfaceBlocking::BlocksHeld() const {
    int count = 0;
    for (const auto& [source, blocks] : blocks_) count += blocks;
    return count;
}

int InterfaceBlocking::BlocksHeldBy(const std::string& source) const {
    const auto held = blocks_.find(source);
    return held == blocks_.end() ? 0 : held->second;
}

void InterfaceBlocking::SetLoaderActive(bool active) {
    // Compared before the flag is overwritten. The object is set on every call, so a loader
    // assigned after the first block still comes up with the next one, while listeners hear real
    // changes only.
    const bool changed = BlockUIActive != active;
    BlockUIActive = active;
    if (SceneObject* loader = canvasUILoadingScreen.Get()) loader->SetActive(active);
    if (changed) LoaderChanged.Invoke(active);
}

void InterfaceBlocking::LogBlockUi(bool show, const std::string& source) {
    Ports::Get<GameControllerPort>().LogMetric("blockUiScreen",
                                               {{"source", source}, {"state", show ? "show" : "hide"}});
}

void InterfaceBlocking::ManageBottomLoader(bool show) {
    // The count moves even when there is no button to show it; a button that appears later gets
    // the right state at the next call.
    m_NrOfRequestsForBottomLoader += show ? 1 : -1;
    if (ScaleButton* button = Ports::Get<HudPort>().SwitchViewButton()) {
        button->ToggleLoadingIndicator(m_NrOfRequestsForBottomLoader > 0);
    }
}

void InterfaceBlocking::ShowGeneralModal(const std::string& title, const std::string& /*subtitle*/,
                                         const std::string& description, bool /*hideExisting*/) {
    Engine::Current().StartRoutine(IShowGeneralModal(title, description), {});
}

// The strings are taken by value because the routine resumes a frame later, when the caller's own
// may be gone.
Routine InterfaceBlocking::IShowGeneralModal(std::string title, std::string description) {
    co_await NextFrame{};
    // OK closes the top screen, the popup itself; the popup's own close after the action asks for
    // the same hide in the same tick, so only the popup goes.
    UIWindowGeneralPopup::ShowGeneral(
        [] {
            if (ScreenManager* manager = ScreenManager::Instance()) manager->Hide();
        },
        nullptr, title, description, false);
}

void InterfaceBlocking::ShowComingSoonNotification() {
    UINotification* toasts = UINotification::Instance();
    if (!toasts) return;
    const Localization& terms = Localization::Instance();
    toasts->Show(terms.Get("FeatureUnavailable"), terms.Get("ComingSoon"), "advisor_circle");
}

void InterfaceBlocking::Reset() {
    // Cleared before the loader goes down, so listeners already see no blocks. A request that
    // unblocks after this takes the warning path.
    blocks_.clear();
    m_NrOfRequestsForBottomLoader = 0;
    SetLoaderActive(false);
}

// ---- UIOverlayLoader ----

void UIOverlayLoader::SetChatBlocked(bool blocked) {
    SceneObject* chat = Ports::Get<ChatPort>().FullWindow();
    if (!chat || !chat->ActiveInHierarchy()) return;
    if (auto* caster = chat->GetComponent<GraphicRaycasterWidget>()) caster->SetEnabled(!blocked);
    UIManager* ui = UIManager::Instance();
    if (SceneObject* blocker = ui != nullptr ? ui->BlockingCanvas.Get() : nullptr)
        blocker->SetActive(blocked);
}

void UIOverlayLoader::OnEnable() {
    if (UIImageAnimator* animator = _loadingAnimator.Get()) animator->CanPlay = true;
    const bool controller = Ports::Get<GameControllerPort>().Exists();
    if (controller) SetChatBlocked(true);
    // No watchdog while the player signs in: the loader may then stay up as long as it takes.
    if (!controller || Ports::Get<SignInOverlayPort>().IsActive()) return;
    _timePassed = 0;
    // Stopping the earlier handle first keeps a single watchdog counting on _timePassed.
    _timerObservable.Stop();
    _timerObservable = StartRoutine(Watchdog());
}

void UIOverlayLoader::OnDisable() {
    SetChatBlocked(false);
    _timerObservable.Stop();
}

Routine UIOverlayLoader::Watchdog() {
    // Ticks at once and then every second; the first restart comes 30 s after the loader appeared.
    while (true) {
        // Tested before the increment: the tick at 0 s sees 0 and the one at 30 s sees 30. The
        // restart sets 0, which the same pass raises to 1, so the next restart follows at 60 s.
        if (_timePassed >= MAX_ALLOWED_TIME) {
            log::Warn("the blocking loader has been up for {} s: resetting and logging in again",
                      MAX_ALLOWED_TIME);
            Ports::Get<GameControllerPort>().InitGame(false);
            _timePassed = 0;
        }
        _timePassed += 1;
        co_await WaitSeconds{1};
    }
}

}  // namespace bluegray
