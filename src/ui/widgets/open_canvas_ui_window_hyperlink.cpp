/*
 * Turns a tap on a link in a canvas text into navigation. OnPointerClick finds the link id under
 * the pointer, and OpenLink searches it for known markers, cuts out the parameters by position and
 * calls the matching port or loads a screen. Screen loads run as detached tasks, so OpenLink
 * returns before they finish. HyperlinkMarkup builds ids of the same form, so its text and the
 * markers in OpenLink must change together.
 */
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"

#include <vector>

#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rich_text.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// Taking the task by value keeps it alive in this coroutine's frame while it is awaited.
Routine RunDetached(Task<> task) {
    co_await std::move(task);
}

// Nobody waits for the result, which is why the tasks started through here catch and log a failed
// screen load themselves.
void Detach(Task<> task) {
    Engine::Current().StartRoutine(RunDetached(std::move(task)), {});
}

// The id cut at every occurrence of any of the markers, in the order they occur; empty parts are kept.
std::vector<std::string> SplitAt(std::string_view text, std::initializer_list<std::string_view> markers) {
    // For example, "Alliance Profile?allianceId=12?location=city?openMembers=true" gives "Alliance
    // Profile", "12", "city" and "true". The parts do not tell which marker cut them, so callers
    // rely on the order of parameters in the id.
    std::vector<std::string> parts;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t matched = 0;
        for (std::string_view marker : markers) {
            if (text.compare(at, marker.size(), marker) == 0) {
                matched = marker.size();
                break;
            }
        }
        if (matched == 0) {
            ++at;
            continue;
        }
        parts.emplace_back(text.substr(start, at - start));
        at += matched;
        start = at;
    }
    // The tail is added even when empty, so there is at least one part; a text without markers
    // comes back whole.
    parts.emplace_back(text.substr(start));
    return parts;
}

bool Contains(std::string_view text, std::string_view what) {
    return text.find(what) != std::string_view::npos;
}

// A part that must be a whole number; a failed read ends the handling of the tap.
struct NotANumber {};

// The exception leaves OpenLink's current branch at once and is caught at its end, so no port is
// called with a number that was not read.
int ReadInt(const std::string& part) {
    if (std::optional<int> value = IntExtensions::TryIntParse(part)) return *value;
    throw NotANumber{};
}

// "true" or "false" in any letter case, with white space around; anything else reads as false.
bool ReadBool(std::string_view part) {
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    if (part.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        // Setting bit 0x20 maps 'T' (0x54) to 't' (0x74), which folds the case of these letters
        // without the locale.
        if ((part[i] | 0x20) != "true"[i]) return false;
    }
    return true;
}

void LogLinkMetric(const std::string& location, const char* what, boost::json::object parameters = {}) {
    if (!OpenCanvasUIWindowHyperlink::IsAcceptedLocation(location)) {
        log::Warn("a link's location of {} characters was not accepted; no metric sent", location.size());
        return;
    }
    // The location is the prefix of the metric name: "city" with "OpenEvents" is sent as
    // "cityOpenEvents".
    Ports::Get<GameControllerPort>().LogMetricValues(location + what, parameters);
}

// The name is taken by value because the caller's string may be gone by the time the load
// finishes.
Task<> LoadAndShow(std::string name) {
    ScreenManager* manager = ScreenManager::Instance();
    if (!manager) co_return;
    try {
        co_await manager->LoadAndShowScreen<BaseScreen>(name, false);
    } catch (const std::exception& e) {
        log::Debug("{} did not open: {}", name, e.what());
    }
}

}  // namespace

bool OpenCanvasUIWindowHyperlink::IsAcceptedLocation(std::string_view location) {
    if (location.empty() || location.size() > 40) return false;
    for (char c : location) {
        // Explicit ASCII ranges keep the answer independent of the locale; bytes of multi-byte
        // characters fail them.
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

void OpenCanvasUIWindowHyperlink::Start() {
    m_richText = Weak<Text>(Object().GetComponent<Text>());
}

void OpenCanvasUIWindowHyperlink::OnPointerClick(PointerEventData& eventData) {
    Text* text = m_richText.Get();
    if (!text) return;
    // The result is an index into LinkIds of the same text, and a negative one means that the tap
    // hit no link.
    const int index = TextUtilities::FindIntersectingLink(*text, eventData.position);
    if (index < 0) return;
    OpenLink(TextUtilities::LinkIds(*text)[static_cast<std::size_t>(index)]);
}

void OpenCanvasUIWindowHyperlink::OpenLink(const std::string& linkId) {
    try {
        if (Contains(linkId, "Alliance Profile")) {
            const std::vector<std::string> parts =
                SplitAt(linkId, {"?allianceId=", "?location=", "?openMembers="});
            const auto& user = Game::Instance().m_User;
            if (user && user->IsInAlliance()) {
                // An id without parameters has a single part, so an empty string is read here
                // instead of indexing past the end.
                const int allianceId = ReadInt(parts.size() > 1 ? parts[1] : std::string());
                bool openMembers = false;
                // Four parts mean that id, location and openMembers are all present. Links from
                // HyperlinkMarkup::AllianceProfile carry the id alone, so they open the profile
                // with openMembers false and send no metric.
                if (parts.size() >= 4) {
                    LogLinkMetric(parts[2], "OpenAllianceProfile", {{"allianceId", allianceId}});
                    openMembers = ReadBool(parts[3]);
                }
                Ports::Get<AlliancePort>().OpenAllianceProfile(allianceId, openMembers);
            } else {
                // The alliance id is not read on this path, so a malformed one does not keep the
                // alliance window from opening.
                if (parts.size() >= 3) LogLinkMetric(parts[2], "OpenAllianceSearch");
                Detach(OpenAllianceWindow());
            }
        }
        if (Contains(linkId, kEventsWindow)) {
            const std::vector<std::string> parts = SplitAt(linkId, {"?location="});
            if (parts.size() > 1) LogLinkMetric(parts[1], "OpenEvents");
            Detach(LoadAndShow(kEventsWindow));
        }
        if (Contains(linkId, kBoostersWindow)) {
            const std::vector<std::string> parts = SplitAt(linkId, {"?location="});
            if (parts.size() > 1) LogLinkMetric(parts[1], "OpenBoosters");
            Detach(LoadAndShow(kBoostersWindow));
        }
        if (Contains(linkId, kStoreWindow)) {
            const std::vector<std::string> parts = SplitAt(linkId, {"?location="});
            if (parts.size() < 2) {
                log::Error("a store link without a location was not opened");
                return;
            }
            const std::string& location = parts[1];
            // Sent before the tab is looked up, so an accepted location is counted even if it
            // names no store tab.
            LogLinkMetric(location, "OpenStore");
            // This location is no tab name, so it is mapped to the subscriptions tab before the
            // lookup by name.
            std::optional<StoreSection> section = Contains(location, "welcomeBackLetter")
                                                      ? std::optional(StoreSection::Subscriptions)
                                                      : StoreSectionFromName(location);
            if (!section) {
                log::Error("a store link whose location names no store tab was not opened");
                return;
            }
            OpenStore(section);
        }
        if (Contains(linkId, "openMap")) {
            const std::vector<std::string> parts = SplitAt(linkId, {"?kingdom=", "&x=", "&y="});
            if (parts.size() < 4) return;
            // All three numbers are read before the map is called, so one bad number leaves the
            // map where it is. "openMap?kingdom=3&x=10&y=20" gives kingdom 3, x 10 and y 20; note
            // that the call below takes the kingdom last.
            const int displayK = ReadInt(parts[1]);
            const int displayX = ReadInt(parts[2]);
            const int displayY = ReadInt(parts[3]);
            Ports::Get<MapPort>().GoToMapCoordinates(displayX, displayY, displayK);
        }
    } catch (const NotANumber&) {
        log::Error("a link whose numbers do not read as integers was not opened");
    }
}

Task<> OpenCanvasUIWindowHyperlink::OpenAllianceWindow() {
    try {
        co_await Ports::Get<AlliancePort>().ShowAllianceWindow();
    } catch (const std::exception& e) {
        log::Debug("the alliance window did not open: {}", e.what());
    }
}

void OpenCanvasUIWindowHyperlink::OpenStore(std::optional<StoreSection> storeSection) {
    // Hiding comes before the load starts; the other way round it could hide the store as well.
    if (ScreenManager* manager = ScreenManager::Instance()) manager->HideAll();
    Detach(OpenCanvasStore(storeSection));
}

Task<> OpenCanvasUIWindowHyperlink::OpenCanvasStore(std::optional<StoreSection> storeSection) {
    ScreenManager* manager = ScreenManager::Instance();
    if (!manager) co_return;
    BaseScreen* store = nullptr;
    try {
        store = co_await manager->LoadAndShowScreen<BaseScreen>(kStoreWindow, false);
    } catch (const std::exception& e) {
        log::Debug("the store did not open: {}", e.what());
        co_return;
    }
    // The tab is set after the load has been awaited, when there is a store to switch. Without a
    // section the store keeps the tab it opens with.
    if (store && storeSection) Ports::Get<StorePort>().SetStoreTab(*storeSection);
}

namespace HyperlinkMarkup {

// Built by appending: g++ 12 at -O3 misreports the overlap of chained string additions.
std::string OpenMap(int kingdom, int x, int y, std::string_view shownText) {
    std::string markup = "<link=openMap?kingdom=";
    markup += std::to_string(kingdom);
    markup += "&x=";
    markup += std::to_string(x);
    markup += "&y=";
    markup += std::to_string(y);
    markup += "><u><color=#1c11f0>";
    // Only the shown text needs escaping, as the parameters are formatted integers.
    markup += Utils::EscapeRichText(shownText);
    markup += "</color></u></link>";
    return markup;
}

std::string AllianceProfile(int allianceId, std::string_view tag, std::string_view name) {
    // The angle brackets are joined to the tag before escaping, so that "<ABC>" is drawn as text
    // and not read as a markup tag.
    std::string bracketed = "<";
    bracketed += tag;
    bracketed += '>';
    std::string markup = "<link=Alliance Profile?allianceId=";
    markup += std::to_string(allianceId);
    markup += "><u><color=#1c11f0>";
    markup += Utils::EscapeRichText(bracketed);
    markup += ' ';
    markup += Utils::EscapeRichText(name);
    markup += "</color></u></link>";
    return markup;
}

}  // namespace HyperlinkMarkup

}  // namespace bluegray
