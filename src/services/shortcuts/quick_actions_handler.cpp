/*
 * Takes the shortcut the system reports at construction and on each resume, holds it, and later
 * turns it into one opened screen. Until HandleShortcut has been called once, a resume only
 * replaces the held shortcut; from then on a resume also opens its screen. HandleShortcut matches
 * the shortcut's type against the enum's numbers and starts a routine, which calls the openers
 * given at construction. The same numbers, as text, identify the shortcuts that
 * AddShortcutOnStartup registers.
 */
#include "services/shortcuts/quick_actions_handler.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "foundation/text/rich_text.hpp"

#include "platform/log/log.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::services {

// The routines are held by reference and must outlive the handler. The launching shortcut is read
// here but not opened, since gameLoaded_ is still false.
QuickActionsHandler::QuickActionsHandler(Openers openers, Routines& routines)
    : openers_(std::move(openers)), routines_(routines) {
    ReadShortcut(true);
    resumed_ = QuickActions::Instance().Resumed.Subscribe([this] {
        ReadShortcut(false);
        // The loaded game opens a resuming shortcut's screen at once; before that, the
        // controller's start asks for it.
        if (gameLoaded_) HandleShortcut();
    });
}

void QuickActionsHandler::ReadShortcut(bool created) {
    QuickActions& service = QuickActions::Instance();
    // Overwrites a shortcut not yet handled, so the latest read wins.
    shortcut_ = service.LaunchShortcut();
    if (created && shortcut_) log::Info("quickActions>handler {}", shortcut_->type);
    // Cleared only after the copy above, so that a later resume does not take the same shortcut
    // for a new one.
    service.ClearLaunchShortcut();
    shortcuts_ = service.Shortcuts();
}

// The type is the enum's number as text, so the map's is "2" although it is third in the list.
// HandleShortcut compares with the same text: renumbering the enum would make shortcuts already
// registered on a device open another screen or none.
std::vector<QuickActionItem> QuickActionsHandler::OwnShortcuts() {
    auto item = [](QuickShortcuts type, const char* title, const char* image) {
        return QuickActionItem{std::to_string(static_cast<int>(type)), -1, image, title, ""};
    };
    return {item(QuickShortcuts::boostersView, "Open Boosters Menu", "GoToBoosters"),
            item(QuickShortcuts::quests, "Open Quests List", "GoToQuests"),
            item(QuickShortcuts::mapView, "Go To Map", "GoToMap"),
            item(QuickShortcuts::chat, "Open Chat", "GoToChat")};
}

void QuickActionsHandler::AddShortcutOnStartup() {
    Settings& settings = Settings::Instance();
    // Only the key's presence counts, not its value. An installation that has it returns here, so
    // a change to OwnShortcuts does not reach it.
    if (settings.HasKey(kRegisteredSetting)) return;
    log::Info("quickActions>add shortucts");
    settings.SetInt(kRegisteredSetting, 1);
    settings.TrySave();
    // Starts from the service's present list and appends to it, so that shortcuts already there
    // are passed back along with the new ones.
    std::vector<QuickActionItem> list = QuickActions::Instance().Shortcuts();
    for (QuickActionItem& own : OwnShortcuts()) list.push_back(std::move(own));
    shortcuts_ = QuickActions::Instance().SetShortcuts(std::move(list));
}

std::string QuickActionsHandler::StatusText() const {
    std::string text = "<b>Shortcut Used: </b>\n";
    if (shortcut_) {
        // The type comes from the system's service: shown as text, never as markup.
        text += "  Type: " + Utils::EscapeRichText(shortcut_->type) +
                "\n  isAwakeFromBackground: " + (shortcut_->isAwakeFromBackground ? "True" : "False") + "\n";
    } else {
        text += "  No shortcut\n";
    }
    text += "<b>Dynamic Shortcut Count: </b>\n  " + std::to_string(shortcuts_.size()) + "\n";
    text += "<b>QuickAction Support: </b>\n";
    text += QuickActions::Instance().Supported() ? "  Supported" : "  No Support";
    return text;
}

QuickActionsHandler::StatusLabel QuickActionsHandler::Status(float dpi) const {
    // At 326 dpi the scale is 2, giving size 32 and margin 20; at 163 dpi or below it stays 1,
    // giving 16 and 10.
    const float scale = std::max(1.0f, dpi / 163.0f);
    return {fmt::format("<size={}>{}</size>", 16 * scale, StatusText()), 10 * scale};
}

void QuickActionsHandler::HandleShortcut() {
    // Set even when no shortcut is held, because this call is also what tells the resume callback
    // that the game has loaded.
    gameLoaded_ = true;
    if (!shortcut_) return;
    // Copied before the reset destroys the shortcut; the reset comes before any routine starts, so
    // a second call finds nothing to open. A type without a branch, such as "5" for gifts, is only
    // logged.
    const std::string type = shortcut_->type;
    shortcut_.reset();
    auto is = [&type](QuickShortcuts shortcut) { return type == std::to_string(static_cast<int>(shortcut)); };
    if (is(QuickShortcuts::boostersView)) {
        routines_.Start(OpenBoosters());
    } else if (is(QuickShortcuts::mapView)) {
        routines_.Start(OpenMap());
    } else if (is(QuickShortcuts::quests)) {
        routines_.Start(OpenQuests());
    } else if (is(QuickShortcuts::chat)) {
        routines_.Start(OpenChat());
    } else {
        log::Info("quickActions>handler: shortcut {} opens nothing", type);
    }
}

Routine QuickActionsHandler::OpenBoosters() {
    co_await EndOfFrame{};
    if (openers_.boosters) openers_.boosters();
}

Routine QuickActionsHandler::OpenQuests() {
    co_await EndOfFrame{};
    if (openers_.quests) openers_.quests();
}

Routine QuickActionsHandler::OpenChat() {
    // Unlike the boosters and quests routines, this one calls its opener before the wait.
    if (openers_.chat) openers_.chat();
    co_await EndOfFrame{};
}

// Polls every 0.2 seconds of real time until the game is ready; an empty gameReady counts as
// ready.
Routine QuickActionsHandler::OpenMap() {
    while (openers_.gameReady && !openers_.gameReady()) co_await WaitRealtime{0.2};
    if (!openers_.switchGameView) co_return;
    if (openers_.dailyBonusAvailable && openers_.dailyBonusAvailable()) {
        openers_.switchGameView();
        co_await EndOfFrame{};
    }
    // Asked after the frame's wait, so that when the switch for the daily bonus has already
    // brought up the map, the view is not switched a second time. Without a kingdomMapActive
    // opener the map counts as not active.
    if (!openers_.kingdomMapActive || !openers_.kingdomMapActive()) openers_.switchGameView();
}

}  // namespace bluegray::services
