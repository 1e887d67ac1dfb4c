/*
 * Turns events of the session, the game's life cycle, the model and the interface into tagged text
 * lines and hands each to one line callback. The constructor makes the subscriptions, whose
 * handlers note times in the timings and print through Say. A started game also prints the
 * summary, which is read from the live game state at that moment. Subscriptions tied to one
 * interface are kept apart from the rest, since WatchInterface replaces them whenever an interface
 * is built. Handlers and pending routines hold a pointer to the report, so the destructor stops
 * the routines still waiting for the end of their frame.
 */
#include "game/terminal_report.hpp"

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/game/game_start_intake.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "foundation/text/constants.hpp"
#include "game/game_root.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/cells/cell_subscription_manager.hpp"
#include "model/config/convert_json.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

namespace {

// Prints at most two units. 3725 gives h = 1, m = 62 % 60 = 2 and s = 5, printed as "1h02m" with
// the seconds dropped; 125 gives "2m05s" and 59 gives "59s". Hours are not folded into days, so
// 90000 is "25h00m".
std::string Duration(std::int64_t seconds) {
    // A timer that has run out can have zero or negative time left; both read "done" rather than a
    // negative remainder.
    if (seconds <= 0) return "done";
    const auto h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0) return fmt::format("{}h{:02}m", h, m);
    if (m > 0) return fmt::format("{}m{:02}s", m, s);
    return fmt::format("{}s", s);
}

std::string SideName(PlayerSide side) {
    switch (side) {
        case PlayerSide::North:
            return "North";
        case PlayerSide::South:
            return "South";
        default:
            return "none";
    }
}

// The result points to the value found and can be null for a missing key, which the resource
// handler tests before it reads the value.
const JsonNode* Field(const JsonNode& node, std::string_view key) {
    return DictionaryExtensions::GetValue(node, key);
}

// The texts a screen shows once it is active: those on objects switched on below its root (the root
// itself is still inactive when the screen manager announces it).
void CollectTexts(const SceneObject& object, std::vector<std::string>& texts) {
    // An object's own text goes in before its children's, so the list follows the tree from the
    // top down. Empty texts are left out, which keeps empty slots out of the joined line.
    if (const Text* text = object.GetComponent<Text>();
        text != nullptr && text->Enabled() && !text->text.empty()) {
        texts.push_back(text->text);
    }
    for (const SceneObject* child : object.Children()) {
        // A child that is switched off takes its whole subtree out of the list, even where objects
        // further down are switched on themselves.
        if (child->ActiveSelf()) CollectTexts(*child, texts);
    }
}

// The texts a toast shows, of either interface layer, in the order they are laid out: its title,
// then its text or its rewards.
void CollectToastTexts(const SceneObject& object, std::vector<std::string>& texts) {
    // One object adds at most one entry. The two kinds of text component are read into the same
    // string, so an object with both enabled reports the label's.
    std::string shown;
    if (const Text* text = object.GetComponent<Text>(); text != nullptr && text->Enabled())
        shown = text->text;
    if (const WidgetLabel* label = object.GetComponent<WidgetLabel>(); label != nullptr && label->Enabled())
        shown = label->text;
    if (!shown.empty()) texts.push_back(shown);
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) CollectToastTexts(*child, texts);
    }
}

// A code that cannot be converted becomes 0. That matches none of the refusal codes the login
// handler tests, so such a reply takes the accepted branch.
std::int32_t LoginCode(const JsonNode& reply) {
    try {
        return ConvertJson::ToInt32(Field(reply, "code"));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

TerminalReport::TerminalReport(GameRoot& root, Line line) : root_(root), line_(std::move(line)) {
    // Set before any subscription is made, so a handler that runs early already has a start to
    // measure from. The first load and the whole run share this moment.
    timings_.start = Clock::now();
    loadStart_ = timings_.start;
    PomeloManager& session = root_.Session();
    Say(fmt::format("[login] gate {}:{}, device identity", session.GetActiveServer(), session.gatePort));

    subscriptions_.push_back(GameManager::Lifecycle.ConfigData.Subscribe([this](
                                                                             const ConfigDocument& config) {
        timings_.config = Clock::now();
        // The local cache is the answer for each source other than the two named in the switch, so
        // a new source would be reported as the cache until it gets a case.
        std::string source = "the local cache (config.json)";
        switch (root_.Session().GateConfigSource()) {
            case PomeloManager::ConfigSource::GateReply:
                source = "the gate reply";
                break;
            case PomeloManager::ConfigSource::Download:
                source = "the cloud storage download";
                break;
            default:
                break;
        }
        // The version is optional: with 40 tables and version 7 the line reads "[config] 40 tables
        // from the gate reply, version 7", and without one it ends after the source.
        const JsonNode version = config.Table("version");
        Say(fmt::format("[config] {} tables from {}{}", config.size(), source,
                        version.is_null() ? std::string() : ", version " + ConvertJson::ToString(version)));
    }));
    subscriptions_.push_back(root_.Session().UserData.Subscribe([this](const JsonNode& reply) {
        // A null reply holds no login result, so it sets no time and prints nothing.
        if (reply.is_null()) return;
        timings_.login = Clock::now();
        const std::int32_t code = LoginCode(reply);
        if (code == 1003 || code == 1004) {
            Say(fmt::format("[login] refused with code {} (the account sign-in overlay would open)", code));
        } else if (code == 1005) {
            Say(fmt::format("[login] refused: banned ({})", ConvertJson::ToString(Field(reply, "msg"))));
        } else {
            // The id comes from the session and not from the reply, so the session must have
            // stored it by the time this handler runs.
            Say(fmt::format("[login] accepted: player id {}", root_.Session().UserId));
        }
    }));
    // Between an accepted login and its init data the player data is read (again, after a re-login).
    subscriptions_.push_back(GameManager::Lifecycle.LoginAccepted.Subscribe(
        [this](const JsonNode&, User*) { readingPlayerData_ = true; }));
    subscriptions_.push_back(GameManager::Lifecycle.InitData.Subscribe([this](const JsonNode&) {
        readingPlayerData_ = false;
        timings_.init = Clock::now();
        // Both the controller and its intake can be absent; the line is then printed as for a read
        // without issues. With two issues it ends in ", 2 values unusable" and one indented line
        // follows for each.
        const GameManager* controller = root_.Controller();
        const auto* intake = controller != nullptr ? controller->Intake() : nullptr;
        const std::size_t issues = intake != nullptr ? intake->Issues().size() : 0;
        Say(fmt::format("[init] player data read{}",
                        issues == 0 ? "" : fmt::format(", {} values unusable", issues)));
        if (intake != nullptr) {
            for (const auto& issue : intake->Issues())
                Say(fmt::format("[init]   {}: {}", issue.key, issue.error));
        }
    }));
    subscriptions_.push_back(GameManager::Lifecycle.PostInitData.Subscribe([this](const JsonNode&) {
        // Only the first event is reported and timed; those of later logins are ignored.
        if (timings_.postInit) return;
        timings_.postInit = Clock::now();
        const Game& game = Game::Instance();
        Say(fmt::format("[post-init] read: {} bookmarks, {} black-market refreshes", game.m_Bookmarks.size(),
                        game.m_blackMarketRefreshesCount));
    }));
    // An install through the trail's campaign starts in the trail's scene instead of the main game.
    if (Engine* engine = Engine::TryCurrent()) {
        subscriptions_.push_back(engine->Scenes().sceneLoaded.Subscribe([this](Scene& scene, LoadSceneMode) {
            // Other scenes pass without a line, and the trail's scene counts once. The flag is
            // what lets Reached() turn true in a run where the main game never starts.
            if (scene.Name() != Constants::VELDTREK_SCENE || trailLoaded_) return;
            trailLoaded_ = true;
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - timings_.start).count();
            Say(fmt::format("[trail] loaded in {} ms", ms));
        }));
    }
    // A login again (a reconnect, a return from the background) is a load of its own, timed from its
    // start rather than from the first start's.
    subscriptions_.push_back(GameManager::Lifecycle.ReLogin.Subscribe([this] {
        // A login again during the first load does not restart the clock. If it comes at 5 s and
        // the game starts at 9 s, the load is reported as 9000 ms; one at 60 s in a loaded game
        // that starts again at 62 s gives 2000 ms.
        if (timings_.loaded) loadStart_ = Clock::now();
    }));
    subscriptions_.push_back(GameManager::Lifecycle.GameStarted.Subscribe([this] {
        const Clock::time_point now = Clock::now();
        // The first load's time is kept, so later starts print their own duration from loadStart_
        // without changing the timings.
        if (!timings_.loaded) timings_.loaded = now;
        // A game that starts without init data takes the load's time for it. The gold handler
        // needs this to be set before it reports any push.
        if (!timings_.init) timings_.init = timings_.loaded;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - loadStart_).count();
        Say(fmt::format("[game] loaded in {} ms", ms));
        for (const auto& line : Summary()) Say("[game] " + line);
    }));
    subscriptions_.push_back(GameManager::UpdateResources.Subscribe([this](const JsonNode& body) {
        std::vector<std::string> parts;
        // The keys are looked up in this order, which is also the order of the printed parts. A
        // key that the push does not carry is skipped.
        for (const char* key : {"2", "1", "3", "4", "5"}) {
            const JsonNode* node = Field(body, key);
            if (node == nullptr) continue;
            // Each resource is read in its own try block, so one malformed entry is printed as
            // unusable and the others still appear.
            try {
                const Resource resource(*node);
                parts.push_back(fmt::format("{} {}", resource.Name().value_or("?"), resource.Amount()));
            } catch (const std::exception& e) {
                parts.push_back(fmt::format("{} unusable ({})", key, e.what()));
            }
        }
        OnPush(fmt::format("onRefreshResources: {}", fmt::join(parts, ", ")));
    }));
    // The player data's own amount raises the same event while the init data is read: not a push.
    subscriptions_.push_back(GameManager::UpdateGoldAmount.Subscribe([this](std::uint32_t gold) {
        // Two conditions are needed: the first keeps out amounts from before the first init data,
        // the second those raised while a later login's player data is read.
        if (timings_.init && !readingPlayerData_) OnPush(fmt::format("onRefreshGold: gold {}", gold));
    }));
    subscriptions_.push_back(Response::UpdatePower().Subscribe([this] {
        // The event can arrive without a user in the model; the power is then printed as 0.
        const auto& user = Game::Instance().m_User;
        OnPush(fmt::format("onRefreshPower: power {}", user ? user->Power : 0));
    }));
    subscriptions_.push_back(GameManager::OnRefreshUser.Subscribe([this] { OnPush("onRefreshUser"); }));

    // The caption suggested after "tap" is the same resolved text as the popup's button, because a
    // waiting popup is pressed by its caption.
    subscriptions_.push_back(root_.Popups().PopupWaiting.Subscribe([this](const NativePopup& popup) {
        Say(fmt::format("[popup] {} | {} | {} (not shown yet: no interface; answer with \"tap {}\")",
                        InterfacePopups::Text(popup.titleTerm), InterfacePopups::Text(popup.messageTerm),
                        InterfacePopups::Text(popup.buttonTerm), InterfacePopups::Text(popup.buttonTerm)));
    }));
    subscriptions_.push_back(
        root_.InterfaceBuilt.Subscribe([this](MainInterface& ui) { WatchInterface(ui); }));
    // An interface built before this report existed does not announce itself to it again, so it is
    // picked up here; those built later come through the subscription above.
    if (MainInterface* ui = root_.Interface()) WatchInterface(*ui);
    subscriptions_.push_back(InterfaceBlocking::Instance().LoaderChanged.Subscribe([this](bool up) {
        Say(up ? "[loading] the loading screen is up" : "[loading] the loading screen is lifted");
    }));
}

void TerminalReport::WatchInterface(MainInterface& ui) {
    // The old subscriptions go first. The toast and window events are static and outlive an
    // interface, so keeping the old ones would print each toast once more after every rebuild.
    interface_.clear();
    if (ScreenManager* screens = ui.screenManager.Get()) {
        interface_.push_back(screens->onScreenShow.Subscribe([this](BaseScreen* screen) {
            // Compared through a weak reference, so a screen that has since been destroyed does
            // not count as the one shown last.
            if (screen == nullptr || lastShown_.Get() == &screen->Object()) return;
            lastShown_ = Weak<SceneObject>(&screen->Object());
            // A screen is announced before its opener has filled it (and a reused window still
            // shows what it showed last): its texts are read at the end of the frame.
            Engine* engine = Engine::TryCurrent();
            if (engine == nullptr) {
                // Without an engine there is no end of frame to wait for, so the texts are read at
                // once.
                SayShown(screen->Object());
                return;
            }
            // Handles of finished reports are removed before a new one is added, or the list would
            // grow with every screen shown in a long run.
            std::erase_if(shownReports_, [](const RoutineHandle& h) { return !h.IsRunning(); });
            shownReports_.push_back(
                engine->StartRoutine(ReportShown(Weak<SceneObject>(&screen->Object())), {}));
        }));
        interface_.push_back(screens->onScreenHide.Subscribe([this](BaseScreen* screen) {
            // Forgetting the last screen here lets the same screen be reported when it is shown
            // again after a hide. This happens even if the event names no screen.
            lastShown_.Reset();
            if (screen != nullptr) Say(fmt::format("[screen] {} hidden", screen->Object().Name()));
        }));
    }
    interface_.push_back(UINotification::Displayed.Subscribe([this](const SceneObject& toast) {
        std::vector<std::string> texts;
        // Unlike a screen's, a toast's texts are read while its event is being handled.
        CollectToastTexts(toast, texts);
        Say(fmt::format("[toast] {}", texts.empty() ? std::string("(no text)")
                                                    : fmt::format("{}", fmt::join(texts, " | "))));
    }));
    interface_.push_back(UIWindow::OpenWindow.Subscribe([this] {
        if (const SceneObject* window = UIWindow::current())
            Say(fmt::format("[window] {} opened", window->Name()));
    }));
}

TerminalReport::~TerminalReport() {
    // A waiting routine would otherwise resume at the end of the frame and call SayShown on a
    // destroyed report.
    for (RoutineHandle& report : shownReports_) report.Stop();
}

Routine TerminalReport::ReportShown(Weak<SceneObject> screen) {
    co_await EndOfFrame{};
    // The screen can be destroyed between its announcement and the end of the frame; nothing is
    // printed then.
    if (const SceneObject* object = screen.Get()) SayShown(*object);
}

void TerminalReport::SayShown(const SceneObject& screen) const {
    std::vector<std::string> texts;
    CollectTexts(screen, texts);
    Say(fmt::format("[screen] {} shown{}{}", screen.Name(), texts.empty() ? "" : ": ",
                    fmt::join(texts, " | ")));
}

void TerminalReport::Say(const std::string& text) const {
    // An empty callback is allowed and drops the line.
    if (line_) line_(text);
}

// The shared path of the push handlers: it counts the push, times the first one and prints it.
void TerminalReport::OnPush(const std::string& text) {
    ++pushCount_;
    if (!timings_.firstPush) timings_.firstPush = Clock::now();
    Say("[push] " + text);
}

// Reads the state as it is at the call and changes nothing. Each topic adds its line even when it
// has nothing to list, so a missing user, resource or timer is visible as such.
std::vector<std::string> TerminalReport::Summary() const {
    std::vector<std::string> lines;
    const Game& g = Game::Instance();
    if (const auto& u = g.m_User) {
        lines.push_back(fmt::format("player: {} (id {}), power {}, side {}, country {}", u->Name, u->Id,
                                    u->Power, SideName(u->PlayerSide), u->CountryCode));
        lines.push_back(fmt::format(
            "kingdom: {} shown as {}, castle at {}, home kingdom {}, {} landmarks known", u->KingdomId,
            u->DisplayKingdomId(), KingdomsHandler::GetDisplayCoordinatesWithKingdomString(u->GridPosition),
            u->OriginalKingdomId, g.m_Landmarks.size()));
    } else {
        lines.push_back("player: none in the login reply");
    }
    std::vector<std::string> resources;
    // Gold is held apart from the six slots and is printed regardless. Slots without a resource
    // are skipped, and if all are empty the line says that the others have not been pushed yet.
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        if (const auto r = g.getResource(slot))
            resources.push_back(fmt::format("{} {}", r->Name().value_or("?"), r->Amount()));
    }
    lines.push_back(fmt::format("resources: gold {}{}{}", g.m_GoldAmount, resources.empty() ? "" : ", ",
                                resources.empty() ? std::string(" (others not pushed yet)")
                                                  : fmt::format("{}", fmt::join(resources, ", "))));
    lines.push_back(fmt::format("map: {} cells subscribed, cached objects: {}",
                                CellSubscriptionManager::GetSubscribedCellsCount(),
                                MapCacheStore::CountsByKind()));
    std::vector<std::string> buildings;
    // Empty entries are passed over, so the count printed is that of the buildings listed and not
    // the size of the model's list.
    for (const auto& b : g.m_Buildings) {
        if (b)
            buildings.push_back(
                fmt::format("{} {}", Ports::Get<BuildingsPort>().BuildingName(b->Type()), b->Level()));
    }
    // The closing bracket belongs to the inner format, so a city without buildings prints
    // "buildings: 0" with no brackets.
    lines.push_back(
        fmt::format("buildings: {}{}{}", buildings.size(), buildings.empty() ? "" : " (",
                    buildings.empty() ? std::string() : fmt::format("{})", fmt::join(buildings, ", "))));
    std::vector<std::string> timers;
    for (const auto& [slot, timer] : g.m_buildingTimers) {
        if (timer) {
            // A builder with 125 seconds left on level 5 reads "to level 5" and ends in "2m05s";
            // one whose time is up stays listed as "done" while its timer exists.
            timers.push_back(fmt::format("builder {}: {} to level {} on tile {}, {}", slot,
                                         Ports::Get<BuildingsPort>().BuildingName(timer->m_TypeId),
                                         timer->m_Level, timer->m_TileId, Duration(timer->TimeLeft())));
        }
    }
    if (g.m_HealTroopsTimer) timers.push_back("healing " + Duration(g.m_HealTroopsTimer->TimeLeft()));
    if (g.m_DailyQuestTimer) timers.push_back("daily quests " + Duration(g.m_DailyQuestTimer->TimeLeft()));
    // Timers are joined with semicolons because a builder's entry contains a comma itself.
    lines.push_back(fmt::format(
        "timers: {}", timers.empty() ? std::string("none") : fmt::format("{}", fmt::join(timers, "; "))));
    return lines;
}

}  // namespace bluegray
