/*
 * Keeps the player's own help requests and the other members' requests in step with pushes, login
 * data and timers, and sends the requests that ask for or give help. Entries stay raw JSON
 * throughout, so the code here reads ids, types and counts tolerantly on each use. Pushes and
 * timer data change the lists in Game first and then raise UpdateHelpRequestsView, so a view that
 * redraws on it finds the new state. Replies to the two outgoing requests do not edit the lists:
 * at most they copy a count into the timer. DescribeHelpRequest turns one entry into the texts of
 * its row.
 */
#include "alliance/help/alliance_help.hpp"

#include <algorithm>
#include <utility>

#include "city/ports/city_research_port.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/config/queue_timer.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::alliance_help {
namespace {

namespace json = tolerant_json;

// Gives 0 while there is no user, the same value EntryUserId gives for a missing or unreadable id.
std::uint64_t OwnId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

// The key must be present, because EntryUserId turns a missing one into 0 and an own id of 0 would
// then match it.
bool HelpIsOwnEntry(const JsonNode& entry, std::uint64_t ownId) {
    return json::Member(entry, "userId") != nullptr && EntryUserId(entry) == ownId;
}

std::string HelpText(const JsonNode& entry, std::string_view key) {
    return json::Text(json::Member(entry, key));
}

// One player can have several requests open at once, told apart by type: "upgrade" and "upgrade2"
// of the same user are two requests.
bool HelpSameRequest(const JsonNode& a, std::uint64_t id, const std::string& type) {
    return EntryUserId(a) == id && HelpText(a, "type") == type;
}

// The search resumes behind the inserted text, so a `to` that itself contains `from` is not
// expanded again. An empty `from` would be found at every position and the loop would not end,
// hence the early return.
void HelpReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Text counts as an id only when it is decimal digits throughout: "12" gives 12, while "", "-5", "
// 12" and "12a" give 0. The check comes before std::stoull, which would skip the blank, wrap the
// negative number and read "12a" as 12.
std::uint64_t EntryUserId(const JsonNode& entry) {
    const JsonNode* id = json::Member(entry, "userId");
    if (id == nullptr) return 0;
    if (id->is_string()) {
        const std::string text(id->get_string());
        if (text.empty() ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return 0;
        // Digits alone can still exceed 64 bits, for example 18446744073709551616; stoull then
        // throws and the id reads as 0.
        try {
            return std::stoull(text);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return json::Id64(id, "help userId");
}

// Copies the kept entries in their order. Without a user there is no own id to compare with, so
// the whole list comes back unfiltered.
JsonArray WithoutOwnRequests(const JsonArray& users) {
    const auto& user = Game::Instance().m_User;
    if (!user) return users;
    JsonArray rest;
    for (const JsonNode& entry : users) {
        if (!HelpIsOwnEntry(entry, user->Id)) rest.push_back(entry);
    }
    return rest;
}

// An empty array is a valid list and replaces the old one with nothing.
void SetHelpRequests(const JsonNode& helpRequests) {
    const JsonArray* entries = helpRequests.if_array();
    if (entries == nullptr) {
        log::Warn("help requests: not a list, the old ones are kept");
        return;
    }
    Game::Instance().SetAllianceHelpsRequested(WithoutOwnRequests(*entries));
}

void OnRefreshHelpsRequested(const JsonNode& body) {
    if (const JsonNode* requests = json::Member(body, "helpsRequested")) SetHelpRequests(*requests);
}

// Works as replace, not as edit: the stored entry with the same user and type is taken out, and
// the pushed one goes in only while it is still open. A push with 3 of 5 helps therefore updates
// the entry, and one with 5 of 5 just removes it.
void OnHelpRequest(const JsonNode& body) {
    if (!body.is_object()) {
        log::Warn("onHelpRequest: not an entry, ignored");
        return;
    }
    Game& game = Game::Instance();
    const std::uint64_t own = OwnId();
    const std::uint64_t id = EntryUserId(body);
    const std::string type = HelpText(body, "type");
    const std::int32_t received = json::Int(json::Member(body, "helps_received"), "helps_received");
    const std::int32_t requested = json::Int(json::Member(body, "helps_requested"), "helps_requested");
    // "helpers" is keyed by user id as text, so the player has already helped when the own id
    // appears as a key, whatever its value.
    const JsonNode* helpers = json::Member(body, "helpers");
    const bool helped = helpers != nullptr && json::Member(helpers, std::to_string(own)) != nullptr;
    const auto matches = [&](const JsonNode& entry) { return HelpSameRequest(entry, id, type); };
    if (id != own) {
        const JsonArray& list = game.GetAllianceHelpRequests();
        // The entry is handed over as a copy, so the argument does not depend on a list element
        // while the list is being changed.
        if (const auto it = std::find_if(list.begin(), list.end(), matches); it != list.end())
            game.RemoveAllianceHelpRequest(JsonNode(*it));
        // A member's request the player has already answered stays out of the list even while
        // others can still help with it.
        if (received != requested && !helped) game.AddAllianceHelpRequest(body);
    } else {
        // The player's own requests live in a separate list, and there only the counts decide
        // whether the entry returns.
        JsonArray& list = game.m_UserHelpRequests;
        if (const auto it = std::find_if(list.begin(), list.end(), matches); it != list.end()) list.erase(it);
        if (received != requested) game.AddUserHelpRequest(body);
    }
    // This push only hides the button; nothing here shows it again.
    if (!game.CanHelpAlliance()) Ports::Get<HudPort>().SetHelpAllButtonVisible(false);
    GameManagerEvents::UpdateHelpRequestsView.Invoke();
}

// Names and timer types are escaped before they are inserted, because the toast text may carry
// rich-text tags of its own. The term supplies the sentence, with {User} and {Timer} as its slots.
void OnHelpReceived(const JsonNode& body) {
    std::string text = texts::Term("UserHelpedYouOnTimer");
    HelpReplaceAll(text, "{User}", Utils::EscapeRichText(HelpText(body, "helperName")));
    HelpReplaceAll(text, "{Timer}", Utils::EscapeRichText(HelpText(body, "timerType")));
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("HelpReceived"), text, "help_notification_icon");
}

namespace {

// Takes the array by value, so moving it into the body leaves the caller's list alone. The reply
// changes no list, and a failure is only logged. An exception thrown by Request stops here and
// does not reach the caller.
void SendHelpAll(JsonArray requests) {
    JsonObject body;
    body["helpRequests"] = std::move(requests);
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

}  // namespace

void HelpUsers(const JsonArray& users) {
    SendHelpAll(WithoutOwnRequests(users));
}

// No filter is needed: SetHelpRequests has already dropped the player's own entries, and
// OnHelpRequest files them in the other list.
void HelpAll() {
    SendHelpAll(Game::Instance().GetAllianceHelpRequests());
}

// Only a JSON number is taken; a count sent as text leaves the timer as it was. The value is
// clamped before the cast, since converting an out-of-range double to 16 bits is undefined: -3
// becomes 0, 70000 becomes 65535, 2.9 becomes 2.
void ApplyHelpsRequested(QueueTimer& timer, const JsonNode& message) {
    const JsonNode* value = json::Member(message, "helps_requested");
    if (value == nullptr || !value->is_number()) return;
    const double number = value->to_number<double>();
    const auto count = static_cast<std::uint16_t>(number < 0 ? 0 : number > 65535 ? 65535 : number);
    // The timer classes hold the count in members of their own, so the concrete type has to be
    // found first. A timer of another kind is left untouched.
    if (auto* upgrade = dynamic_cast<UpgradeBuildingTimer*>(&timer))
        upgrade->m_HelpsRequested = count;
    else if (auto* equipment = dynamic_cast<UpgradeHeroEquipmentTimer*>(&timer))
        equipment->HelpsRequested = count;
    else if (auto* research = dynamic_cast<ResearchTimer*>(&timer))
        research->SetHelpsRequested(count);
    else if (auto* heal = dynamic_cast<HealTroopsTimer*>(&timer))
        heal->m_HelpsRequested = count;
}

// `onDone` also runs when there is no timer, when the server refuses and when sending throws, so a
// caller waiting on it is released. It tells nothing about success.
void RequestHelp(std::shared_ptr<QueueTimer> timer, std::function<void()> onDone) {
    if (!timer) {
        if (onDone) onDone();
        return;
    }
    JsonObject body;
    body["type"] = timer->GetStringType();
    try {
        // The lambda holds the shared pointer, which keeps the timer alive until the reply, even
        // if the game drops it meanwhile.
        RequestManager::Instance().Request(
            "city.cityHandler.requestHelp", body, [timer, onDone](Response response) {
                if (response.Code() == Response::OK) {
                    ApplyHelpsRequested(*timer, response.Message());
                    Ports::Get<ServicesPort>().TrackAttributionEvent("requestHelp");
                } else {
                    const JsonNode* text = json::Member(response.Message(), "message");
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

// Edits the player's entry of this type in place, or adds one. Data with neither count describes a
// request just made: 0 received of 1 requested.
void UpdateUserHelp(const std::string& timerType, std::int32_t typeId, std::int32_t level,
                    const JsonNode& data) {
    Game& game = Game::Instance();
    const std::uint64_t own = OwnId();
    const JsonNode* requestedNode = json::Member(data, "helps_requested");
    const JsonNode* receivedNode = json::Member(data, "helps_received");
    const std::int32_t requested = requestedNode != nullptr ? json::Int(requestedNode, "helps_requested") : 1;
    const std::int32_t received = receivedNode != nullptr ? json::Int(receivedNode, "helps_received") : 0;
    bool matched = false;
    for (JsonNode& entry : game.m_UserHelpRequests) {
        // An entry without an id would read as user 0 and match while no user is loaded.
        if (json::Member(entry, "userId") == nullptr) continue;
        if (!HelpSameRequest(entry, own, timerType) || !entry.is_object()) continue;
        // Counts are stored as text, the same form as in the entry built further down; the row
        // code reads them back through json::Int.
        entry.get_object()["helps_requested"] = std::to_string(requested);
        entry.get_object()["helps_received"] = std::to_string(received);
        matched = true;
        break;
    }
    if (!matched) {
        // Two explicit zeros mean no help was asked for, so no entry is made and the view is not
        // refreshed. An absent "helps_requested" counts as 1 and does not end up here.
        if (received == 0 && requested == 0) return;
        // Built with the keys DescribeHelpRequest reads, so it draws like an entry sent by the
        // server.
        JsonObject entry;
        entry["helps_requested"] = std::to_string(requested);
        entry["helps_received"] = std::to_string(received);
        entry["playerName"] = game.m_User ? game.m_User->Name : std::string();
        entry["userId"] = std::to_string(own);
        entry["type"] = timerType;
        entry["what"] = std::to_string(typeId);
        entry["level"] = std::to_string(level);
        game.AddUserHelpRequest(entry);
    }
    GameManagerEvents::UpdateHelpRequestsView.Invoke();
}

// The timers must already be stored when this runs, because type, id and level come from the
// stored timer and only the counts from the data.
void UpdateUserHelpFromLogin(const JsonNode& timerData) {
    const std::int32_t tile = json::Int(json::Member(timerData, "tile_id"), "tile_id");
    for (const auto& [slot, timer] : Game::Instance().m_buildingTimers) {
        if (timer && timer->m_TileId == tile) {
            UpdateUserHelp(timer->GetStringType(), timer->m_TypeId, timer->m_Level, timerData);
            return;
        }
    }
    log::Warn("help: no building timer on tile {} for its own help entry", tile);
}

// First the type picks the sentence and the kind, then the kind decides how "what" is read and
// which slot it fills. An unknown type keeps kind None and an empty description.
HelpRowTexts DescribeHelpRequest(const JsonNode& entry) {
    HelpRowTexts row;
    row.canHelp = EntryUserId(entry) != OwnId();
    if (json::Member(entry, "playerName") != nullptr)
        row.userName = Utils::EscapeRichText(HelpText(entry, "playerName"));
    std::string description;
    if (json::Member(entry, "type") != nullptr) {
        const std::string type = HelpText(entry, "type");
        if (type == "healTroops") {
            description = texts::Term("HelpRequestHeal");
            row.kind = HelpRequestType::Heal;
        } else if (type == "upgradeEquipment") {
            description = texts::Term("HelpRequestEquipmentUpgrade");
            row.kind = HelpRequestType::Equipment;
        } else if (type == "upgradeSupply") {
            description = texts::Term("HelpRequestSuppliesUpgrade");
            row.kind = HelpRequestType::Supply;
        } else {
            // The first builder's timer is plain "upgrade" and the others are numbered from 2:
            // with 2 builders, "upgrade" and "upgrade2" match and "upgrade3" does not.
            const std::int32_t builders = Ports::Get<BuildingsPort>().NrOfBuilders();
            for (std::int32_t n = 1; n <= builders; ++n) {
                if (type == (n == 1 ? std::string("upgrade") : "upgrade" + std::to_string(n))) {
                    description = texts::Term("HelpRequestBuilding");
                    row.kind = HelpRequestType::Building;
                }
            }
            // Matched as a part of the type, so a numbered research queue counts as well.
            if (type.find("research") != std::string::npos) {
                description = texts::Term("HelpRequestResearch");
                row.kind = HelpRequestType::Research;
            }
        }
    }
    const std::int32_t level = json::Int(json::Member(entry, "level"), "level");
    if (const JsonNode* whatNode = json::Member(entry, "what")) {
        const std::int32_t what = json::Int(whatNode, "what");
        const std::string levelText = Utils::FormatNumber(level);
        switch (row.kind) {
            case HelpRequestType::Building:
                HelpReplaceAll(description, "{Building}", Ports::Get<BuildingsPort>().BuildingName(what));
                break;
            case HelpRequestType::Research:
                HelpReplaceAll(description, "{Research}", Ports::Get<CityResearchPort>().ResearchName(what));
                break;
            case HelpRequestType::Equipment: {
                std::string name;
                // With no definitions loaded or no item of that id the name stays empty, and
                // {Equipment} is replaced by nothing.
                if (const auto& items = Game::Instance().EquipmentItemsDefinitions) {
                    for (const auto& item : *items) {
                        if (item && item->ItemId == what) {
                            name = item->GetName();
                            break;
                        }
                    }
                }
                // The level goes into the name before the name goes into the sentence, so it
                // appears there as formatted number; a {Level} of the sentence itself is filled
                // last, with plain digits.
                HelpReplaceAll(name, "{Level}", levelText);
                HelpReplaceAll(description, "{Equipment}", name);
                break;
            }
            case HelpRequestType::Supply: {
                // The id is part of the term key: 3 looks up "SupplyItem3".
                std::string name = texts::Term("SupplyItem" + std::to_string(what));
                HelpReplaceAll(name, "{Level}", levelText);
                HelpReplaceAll(description, "{Supply}", name);
                break;
            }
            case HelpRequestType::Heal:
            case HelpRequestType::None:
                break;
        }
    }
    HelpReplaceAll(description, "{Level}", std::to_string(level));
    row.description = std::move(description);
    const JsonNode* received = json::Member(entry, "helps_received");
    const JsonNode* requested = json::Member(entry, "helps_requested");
    // An absent count falls back to 0 received and 5 requested, so an entry with only
    // "helps_received" 2 ends in "2/5".
    row.helpCount = texts::Term("HelpReceived") + ": " +
                    std::to_string(received != nullptr ? json::Int(received, "helps_received") : 0) + "/" +
                    std::to_string(requested != nullptr ? json::Int(requested, "helps_requested") : 5);
    return row;
}

}  // namespace bluegray::alliance_help
