/*
 * Gives account code a component to run routines on, a way back into login, and helpers for toasts
 * and reply fields. When the host, the session manager or the notifications are missing, the
 * functions log it and return instead of failing.
 */
#include "core/accounts/account_routines.hpp"

#include <exception>

#include "core/game/game_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/ports/relogin_port.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

Component* AccountRoutineHost() {
    if (auto* start = FindObjectOfType<StartSceneManager>()) return start;
    if (auto* controller = GameManager::Instance()) return controller;
    log::Error("accounts: no controller to run the account's requests on");
    return nullptr;
}

// The routine is moved only once a host is found; false means that it was not started.
bool StartAccountRoutine(Routine routine) {
    Component* host = AccountRoutineHost();
    if (host == nullptr) return false;
    host->StartRoutine(std::move(routine));
    return true;
}

void ReLogin(std::optional<LoginParams> loginParams) {
    // The port goes first when it is provided; the session manager is the fallback, and only one
    // of them receives the moved parameters.
    if (Ports::IsProvided<ReLoginPort>()) {
        Ports::Get<ReLoginPort>().InitGame(std::move(loginParams), false);
    } else if (PomeloManager* session = PomeloManager::Instance()) {
        session->InitGame(std::move(loginParams));
    } else {
        log::Error("accounts: no session manager to log in with");
    }
}

void ShowToast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(title, text, icon);
    } else {
        log::Warn("toast \"{}\" not shown: no notifications here", title);
    }
}

std::string ReplyText(const JsonNode* node, std::string_view key, std::string_view what) {
    const JsonNode* value = tolerant_json::Member(node, key);
    if (value == nullptr || value->is_null()) return {};
    // Conversion may throw; the catch turns that into an empty text, so only the log tells an
    // unreadable field from an absent one.
    try {
        return ConvertJson::ToString(value);
    } catch (const std::exception& e) {
        log::Warn("{}: unreadable \"{}\" in the reply ({})", what, key, e.what());
        return {};
    }
}

}  // namespace bluegray
