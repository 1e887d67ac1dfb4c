/*
 * Connects the mail domain to the application: it provides the ports, push handlers, login readers
 * and screens, and subscribes to the lifecycle reset. Login data is turned into state here, in the
 * controller's blocked-player table and in Game's unread counters. The readers replace what was
 * there instead of merging, and signal bad elements by throwing inside the per-element callbacks,
 * so that one bad entry does not cost the others.
 */
#include "mail/mail_module.hpp"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "mail/mail_pushes.hpp"
#include "mail/ui/reports/ui_modal_report_troop_buffs.hpp"
#include "mail/ui/reports/ui_modal_report_troop_details.hpp"
#include "mail/ui/ui_modal_compose_mail.hpp"
#include "mail/ui/ui_modal_welcome_back.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "mail/welcome_back.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/ports/player_loader_events_port.hpp"
#include "model/state/blocked_user.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"

namespace bluegray {
namespace {

using mail::MailPushes;

// A player id: a whole number of at least 0, or a text of its digits; anything else throws.
std::uint64_t PlayerIdOf(const JsonNode* id) {
    // Boost.JSON parses a whole number as int64 when it fits and as uint64 only above that range,
    // so both kinds have to be accepted. For text, from_chars must consume the whole string: "42"
    // gives 42, while "42x" stops early, "-1" is no unsigned number and a value beyond 64 bits
    // reports an error. These, like an empty text, fall through to the throw.
    if (id != nullptr) {
        if (id->is_uint64()) return id->get_uint64();
        if (id->is_int64() && id->get_int64() >= 0) return static_cast<std::uint64_t>(id->get_int64());
        if (id->is_string()) {
            const std::string_view text = id->get_string();
            std::uint64_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (!text.empty() && error == std::errc{} && end == text.data() + text.size()) return value;
        }
    }
    // The pointer separates an absent member from one of the wrong kind, which makes the reported
    // message usable.
    throw std::runtime_error(std::string("\"id\": ") + (id ? "not a player id" : "missing"));
}

// The player object's "blockedUsers" replace the controller's table, in their order; an element
// that is no object, has no player id or repeats one is reported and skipped.
void ReadBlockedUsers(const LoginValue& value) {
    // The array is fetched ahead of the Clear, so if this call throws on a value of another kind,
    // the present table is kept.
    const JsonArray& elements = value.Array();
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return;
    controller->blockedUsers.Clear();
    // Throwing ends the current element, not the loop. For ids 7, 9, 7 the third Add returns false
    // and throws, leaving 7 and 9 with the first entry for 7 intact.
    value.EachElement(elements, [controller](std::size_t, const JsonNode& element) {
        if (!element.is_object())
            throw LoginShapeError(std::string("expected an object, found ") + JsonKindName(element));
        const std::uint64_t id = PlayerIdOf(element.get_object().if_contains("id"));
        if (!controller->blockedUsers.Add(id, std::make_shared<BlockedUser>(element)))
            throw std::runtime_error("player " + std::to_string(id) + " listed twice");
    });
}

// The player object's "unreadThreads" (category: count) replace the counters; UpdateUnreadThreads
// follows once the loader has ended.
void ReadUnreadThreads(const LoginValue& value) {
    const JsonObject& counts = value.Object();
    // Filled aside and moved in at the end, so Game never holds half of the new counts, and
    // categories absent from the login data vanish.
    std::unordered_map<std::int32_t, std::int32_t> counters;
    value.EachMember(counts, [&counters](std::string_view key, const JsonNode& count) {
        std::int32_t category = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), category);
        // The whole key must be a number: "3" is category 3, while "3x", "+3" and an empty key are
        // rejected. Keys that parse to the same number, such as "1" and "01", share an entry, and
        // the later count wins.
        if (key.empty() || error != std::errc{} || end != key.data() + key.size())
            throw std::runtime_error("key \"" + std::string(key) + "\" is not a number");
        counters[category] = tolerant_json::Int(&count, "an unread count");
    });
    Game::Instance().MailsThreadUnreadCounter = std::move(counters);
    Ports::Get<PlayerLoaderEventsPort>().Post(PlayerLoaderEvent::UpdateUnreadThreads);
}

std::vector<DomainContext::Push> Pushes() {
    // In the route list's order.
    return {
        {"onRefreshUnreadThreads", &MailPushes::OnRefreshUnreadThreads},
        {"onNewMessage", &MailPushes::OnNewMessage},
        {"onNewReport", &MailPushes::OnNewReport},
        {"onRefreshUnreadMessages", &MailPushes::OnRefreshUnreadMessages},
    };
}

// Every login starts from no unread counts, no blocked players and no waiting letter.
void ResetMail() {
    // Runs at the lifecycle's Reset. The table is emptied only if a controller exists, but the
    // pending letter is cancelled either way, so a letter from the previous login does not pop up
    // in the next.
    Game& game = Game::Instance();
    game.m_UnreadConversations = 0;
    game.m_UnreadReports = 0;
    game.m_UnreadSystemMessages = 0;
    if (GameManager* controller = GameManager::Instance()) controller->blockedUsers.Clear();
    mail::WelcomeBack::CancelPending();
}

}  // namespace

void MailModule::Install(DomainContext& context) {
    // One object answers for all three ports, so they share its lifetime.
    context.Provide<MailPort, AllianceMailPort, MapMailPort>(answers_);
    context.HandlePushes(Pushes());
    // The letter's reader captures this pointer to a member of the module, so the module has to
    // stay alive and in place for as long as the context may deliver login data.
    mail::MailAnswers* answers = &answers_;
    // The welcome-back letter belongs to the Init message, while the other two entries name no
    // message and take the default. Its reader opens a popup through the answers object instead of
    // storing state.
    context.ReadLoginData({
        {"blockedUsers", login_places::player::BlockedUsers, &ReadBlockedUsers},
        {"unreadThreads", login_places::player::UnreadThreads, &ReadUnreadThreads},
        {"welcomeBackLetter", login_places::init::WelcomeBackLetter,
         [answers](const LoginValue& value) {
             value.Object();
             answers->ShowWelcomeBackModal(value.Value());
         },
         LoginMessage::Init},
    });
    // The welcome-back popup is the one screen with an explicit placement, the main scene; the
    // others use the default.
    context.RegisterScreens({
        {UIModalWelcomeBack::kScreenName, &UIModalWelcomeBack::Build, ScreenPlacement::MainScene},
        {UIWindowMail::kScreenName, &UIWindowMail::Build},
        {UIModalComposeMail::kScreenName, &UIModalComposeMail::Build},
        {UIModalReportTroopDetails::kScreenName, &UIModalReportTroopDetails::Build},
        {UIModalReportTroopBuffs::kScreenName, &UIModalReportTroopBuffs::Build},
    });
    context.KeepConnectedWhileOpen({UIWindowMail::kScreenName});
    // Keep takes over the subscription that Subscribe returns, tying the reset handler to the
    // context instead of to this call.
    context.Keep(context.Lifecycle().Reset.Subscribe([] { ResetMail(); }));
}

}  // namespace bluegray
