#include "ui/core/refusal_notice.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/widgets/player_action.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

// Routes the game sends by itself, whatever the player just did.
constexpr std::array<std::string_view, 6> kBackgroundRoutes{"city.trackingHandler.",
                                                            "city.ecoHandler.",
                                                            "map.mapHandler.subscribe",
                                                            "map.mapHandler.unSubscribe",
                                                            "gate.",
                                                            "connector.entryHandler."};

// A read changes nothing the player asked for: a window fetching what it lists (members, rankings,
// a name's availability) answers a refusal with what it shows, or shows nothing to change.
constexpr std::array<std::string_view, 4> kReadMethods{"get", "is", "check", "query"};

bool SentByTheGame(std::string_view route) {
    for (std::string_view prefix : kBackgroundRoutes)
        if (route.starts_with(prefix)) return true;
    const std::size_t dot = route.rfind('.');
    const std::string_view method = dot == std::string_view::npos ? route : route.substr(dot + 1);
    for (std::string_view read : kReadMethods) {
        // "getAllianceMembers", "isMonumentGathered", "checkName"; not "issue" or "checkout".
        if (method.size() > read.size() && method.starts_with(read) && method[read.size()] >= 'A' &&
            method[read.size()] <= 'Z')
            return true;
    }
    return false;
}

// A refusal waiting for its caller's answer.
struct Watched {
    std::uint64_t shownAtRefusal = 0;
    double since = 0;
    int frames = 0;
    std::string route;
};

struct NoticeState {
    std::uint64_t shown = 0;  // how many things were shown to the player so far
    std::optional<Watched> watched;
    RefusalNotice* live = nullptr;
};

NoticeState& State() {
    static NoticeState state;
    return state;
}

}  // namespace

void RefusalNotice::Refused(std::string_view route, int code) {
    NoticeState& state = State();
    const Engine* engine = Engine::TryCurrent();
    if (state.live == nullptr || engine == nullptr || code == 200 || code == 0) return;
    if (SentByTheGame(route) || !PlayerAction::Within(kActionSeconds)) return;
    if (state.watched) return;
    state.watched = Watched{state.shown, engine->UnscaledTime(), 0, std::string(route)};
}

void RefusalNotice::NoteShown() {
    ++State().shown;
}

void RefusalNotice::Awake() {
    State().live = this;
}

void RefusalNotice::OnDestroy() {
    NoticeState& state = State();
    if (state.live == this) {
        state.live = nullptr;
        state.watched.reset();
    }
}

void RefusalNotice::Update() {
    NoticeState& state = State();
    if (state.live != this || !state.watched) return;
    Watched& watched = *state.watched;
    ++watched.frames;
    if (watched.frames < kAnswerFrames || Engine::Current().UnscaledTime() - watched.since < kAnswerSeconds)
        return;
    const bool answered = state.shown != watched.shownAtRefusal;
    const std::string route = std::move(watched.route);
    state.watched.reset();
    if (answered) return;
    log::Info("[requests] {} was refused and its caller showed nothing: the general notice says so", route);
    if (UINotification* toasts = UINotification::Instance()) {
        const Localization& terms = Localization::Instance();
        toasts->Show(terms.Get("ActionNotCompleted"), terms.Get("PleaseTryAgainLater"), "error_icon");
    }
}

}  // namespace bluegray
