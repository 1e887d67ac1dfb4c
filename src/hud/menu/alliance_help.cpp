/*
 * Keeps the list of alliance members waiting for help and sends the two help requests to the
 * server. Incoming lists pass through SetHelpRequests, which drops the player's own entries,
 * stores the rest in Game and then publishes their number. Outgoing requests answer in callbacks:
 * a successful reply to RequestHelp is copied into the timer by ApplyHelpsRequested. Failures are
 * logged and not passed on to the caller.
 */
#include "hud/menu/alliance_help.hpp"

#include "core/net/request_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace alliance_help {
namespace {

// The id may arrive as an unsigned number, a signed number or text. For own id 42, the number 42
// and the text "42" match but "042" does not. A negative number is refused before the cast, which
// would wrap it to a large id. An entry without a usable id counts as someone else's.
bool IsOwnEntry(const JsonNode& entry, std::uint64_t ownId) {
    const JsonObject* object = entry.if_object();
    const JsonNode* id = object != nullptr ? object->if_contains("userId") : nullptr;
    if (id == nullptr) return false;
    if (id->is_uint64()) return id->get_uint64() == ownId;
    if (id->is_int64()) return id->get_int64() >= 0 && static_cast<std::uint64_t>(id->get_int64()) == ownId;
    if (id->is_string()) return id->get_string() == std::to_string(ownId);
    return false;
}

}  // namespace

JsonArray WithoutOwnRequests(const JsonArray& users) {
    const auto& user = Game::Instance().m_User;
    // Without a player record there is no id to compare, so the list comes back whole.
    if (!user) return users;
    JsonArray rest;
    for (const JsonNode& entry : users) {
        if (!IsOwnEntry(entry, user->Id)) rest.push_back(entry);
    }
    return rest;
}

void SetHelpRequests(const JsonNode& helpRequests) {
    const JsonArray* entries = helpRequests.if_array();
    if (entries == nullptr) {
        log::Warn("help requests: not a list, the old ones are kept");
        return;
    }
    Game& game = Game::Instance();
    // The list is stored before the count is published, so a subscriber woken by the new count
    // already finds the matching list.
    game._AllianceHelpRequests = WithoutOwnRequests(*entries);
    game._helpRequests.SetValue(static_cast<std::int32_t>(game._AllianceHelpRequests.size()));
}

void OnRefreshHelpsRequested(const JsonNode& body) {
    const JsonObject* object = body.if_object();
    if (const JsonNode* requests = object != nullptr ? object->if_contains("helpsRequested") : nullptr)
        SetHelpRequests(*requests);
}

// Returns without waiting for the reply. The filtered list is built into the body first, so the
// caller may clear its own list straight afterwards.
void HelpUsers(const JsonArray& users) {
    JsonObject body;
    body["helpRequests"] = WithoutOwnRequests(users);
    try {
        RequestManager::Instance().Request("city.cityHandler.helpAll", body, [](Response response) {
            if (response.Code() != Response::OK) {
                log::Warn("help all: not answered with success (code {})", response.Code());
                return;
            }
            Ports::Get<ServicesPort>().TrackAttributionEvent("helpAll");
        });
    } catch (const std::exception& e) {
        log::Error("help all: {}", e.what());
    }
}

void ApplyHelpsRequested(QueueTimer& timer, const JsonNode& message) {
    const JsonObject* object = message.if_object();
    const JsonNode* value = object != nullptr ? object->if_contains("helps_requested") : nullptr;
    if (value == nullptr || !value->is_number()) return;
    const double number = value->to_number<double>();
    // Clamped before the cast, since converting a double outside the 16-bit range is undefined:
    // 70000 becomes 65535, -3 becomes 0, and 2.9 is cut to 2. Timers of other kinds are left
    // untouched.
    const auto count = static_cast<std::uint16_t>(number < 0 ? 0 : number > 65535 ? 65535 : number);
    if (auto* upgrade = dynamic_cast<UpgradeBuildingTimer*>(&timer))
        upgrade->m_HelpsRequested = count;
    else if (auto* equipment = dynamic_cast<UpgradeHeroEquipmentTimer*>(&timer))
        equipment->HelpsRequested = count;
    else if (auto* research = dynamic_cast<ResearchTimer*>(&timer))
        research->SetHelpsRequested(count);
    else if (auto* heal = dynamic_cast<HealTroopsTimer*>(&timer))
        heal->m_HelpsRequested = count;
}

// onDone may be empty. It is called at once for a null timer, after a reply whatever its code, and
// when sending throws, so a caller waiting on it is released in each of these cases.
void RequestHelp(std::shared_ptr<QueueTimer> timer, std::function<void()> onDone) {
    if (!timer) {
        if (onDone) onDone();
        return;
    }
    JsonObject body;
    body["type"] = timer->GetStringType();
    try {
        // The callback holds the timer by shared pointer, so it still exists when the reply
        // arrives even if its queue has dropped it.
        RequestManager::Instance().Request(
            "city.cityHandler.requestHelp", body, [timer, onDone](Response response) {
                if (response.Code() == Response::OK) {
                    ApplyHelpsRequested(*timer, response.Message());
                    Ports::Get<ServicesPort>().TrackAttributionEvent("requestHelp");
                } else {
                    const JsonObject* message = response.Message().if_object();
                    const JsonNode* text = message != nullptr ? message->if_contains("message") : nullptr;
                    if (text != nullptr && text->is_string())
                        log::Error("help error: {}", std::string_view(text->get_string()));
                    else
                        log::Error("help error with no message");
                }
                if (onDone) onDone();
            });
    } catch (const std::exception& e) {
        log::Error("help error: {}", e.what());
        if (onDone) onDone();
    }
}

}  // namespace alliance_help

bool HudAllianceHelp::CanHelpAlliance() const {
    return !Game::Instance()._AllianceHelpRequests.empty();
}

}  // namespace bluegray
