/*
 * Converts push settings between the server's JSON and the list held in Game, and sends changes
 * back. The table of kinds drives reading: each list follows its order, whatever order the
 * server's keys come in. To send, ModifiedPushSettings picks the changed items, and
 * ChangePushNotificationSettings turns the list it is given into a body and starts the request.
 */
#include "profile/settings/push_settings.hpp"

#include <exception>
#include <map>
#include <string>
#include <utility>

#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray::profile_settings {

const std::array<PushSettingsKind, 17>& PushSettingsKinds() {
    // Each pair is type, then group: {42, 4} is type 42 in group 4. The array's size is part of
    // the declared type, so a new kind needs the 17 raised in the header too; a size larger than
    // the rows would add {0, 0} kinds.
    static const std::array<PushSettingsKind, 17> kinds = {{{8, 1},
                                                            {9, 1},
                                                            {14, 1},
                                                            {15, 1},
                                                            {17, 1},
                                                            {20, 1},
                                                            {2, 2},
                                                            {5, 2},
                                                            {6, 2},
                                                            {7, 2},
                                                            {18, 2},
                                                            {19, 2},
                                                            {1, 3},
                                                            {4, 3},
                                                            {10, 3},
                                                            {42, 4},
                                                            {43, 4}}};
    return kinds;
}

PushSettingsList ReadPushSettings(const JsonNode& settings) {
    std::map<std::uint32_t, std::string> received;
    if (const JsonObject* object = settings.if_object()) {
        for (const auto& [key, value] : *object) {
            try {
                const std::uint32_t type = ConvertJson::ToUInt32(std::string_view(key));
                const JsonString* text = value.if_string();
                // A value that is no string is stored as empty text, so its kind counts as
                // received and does not take the "on" below. If two keys convert to the same
                // number, emplace keeps the first.
                received.emplace(type, text != nullptr ? std::string(*text) : std::string());
            } catch (const std::exception& error) {
                log::Warn("[push settings] key \"{}\" skipped: {}", std::string(key), error.what());
            }
        }
    }
    PushSettingsList items;
    for (const PushSettingsKind& kind : PushSettingsKinds()) {
        const auto found = received.find(kind.type);
        items.push_back(std::make_shared<PushSettingsItem>(
            kind.group, found != received.end() ? std::string_view(found->second) : std::string_view("on"),
            kind.type));
    }
    return items;
}

void CreatePushSettingsObject(const JsonNode& settings) {
    // The whole list is replaced by new items. Anyone still holding an item of the earlier list
    // keeps it alive, but ModifiedPushSettings no longer sees it.
    Game::Instance().PushSettings = ReadPushSettings(settings);
}

JsonObject PushSettingsBody(const PushSettingsList& items) {
    JsonObject settings;
    for (const auto& item : items) {
        // Null entries are skipped, and an id that occurs twice keeps the later value. An empty
        // list still gives the outer key, with an empty object.
        if (item) settings[std::to_string(item->ItemId)] = item->GetStringValue();
    }
    JsonObject body;
    body["pushNotificationSettings"] = std::move(settings);
    return body;
}

PushSettingsList ModifiedPushSettings() {
    PushSettingsList modified;
    if (const auto& all = Game::Instance().PushSettings) {
        for (const auto& item : *all) {
            // The returned list shares its items with Game, so a change made before the body is
            // built is still sent.
            if (item && item->Modified) modified.push_back(item);
        }
    }
    return modified;
}

namespace {

Routine IChangePushNotificationSettings(JsonObject body) {
    Response response;
    co_await RequestManager::Instance().Send(kChangePushNotificationSettingsRoute, std::move(body), response);
}

}  // namespace

void ChangePushNotificationSettings(PushSettingsList items) {
    GameControllerPort& controller = Ports::Get<GameControllerPort>();
    if (controller.IsShuttingDown()) return;
    Component* host = controller.RoutineHost();
    if (host == nullptr) {
        log::Error("[push settings] no routine host: the settings were not sent");
        return;
    }
    // The body is built here, before the routine starts, so later changes to the items don't alter
    // this request.
    host->StartRoutine(IChangePushNotificationSettings(PushSettingsBody(items)));
}

}  // namespace bluegray::profile_settings
