// The start scene's maintenance screen, update popup and ban overlay. Each operation returns at
// once and does its scene work on the main thread on the next frame.
#include "core/start/start_scene_manager.hpp"
#include "core/start/ui_user_banned.hpp"
#include "foundation/text/links.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/localization/culture.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {

namespace {

using ZOLT::GameSwitcher::GameSwitcherSettings;

std::string OverlayTerm(std::string_view key) {
    return Localization::Instance().Get(key);
}

// An absent key gives an empty string. A present value goes to ConvertJson whatever its JSON type,
// so the ban fields need not be strings.
std::string TextOf(const JsonObject& msg, std::string_view key) {
    const JsonNode* value = msg.if_contains(key);
    return value != nullptr ? ConvertJson::ToString(value) : std::string();
}

// Two calendar years after `now`; 29 February becomes 28 February.
Clock::TimePoint TwoYearsAfter(Clock::TimePoint now) {
    using namespace std::chrono;
    const auto day = floor<days>(now);
    year_month_day date{sys_days(day)};
    date = date + years(2);
    if (!date.ok()) date = year_month_day{year_month_day_last{date.year(), month_day_last{date.month()}}};
    // Puts the time of day back after the calendar step: 10 May 2025 14:30 gives 10 May 2027
    // 14:30, and 29 February 2024 08:00 gives 28 February 2026 08:00.
    return Clock::TimePoint(sys_days(date)) + (now - Clock::TimePoint(day));
}

}  // namespace

// The flag changes within the call and the screen only on the next frame, so for a moment the flag
// is ahead of what is shown.
void StartSceneManager::ShowMaintenanceScreen() {
    IsNoticePopupActive = true;
    OnMainThread([this] {
        log::Warn("the game servers are closed for maintenance");
        if (SceneObject* screen = _maintenanceScreen.Get()) screen->SetActive(true);
        if (Text* date = _maintenanceDate.Get()) {
            // The server's clock at the moment this runs, day first: 5 March at 14:07 reads "UTC
            // 05/03 14:07". The invariant culture keeps the player's language out of the layout.
            date->text = "UTC " + Culture::Invariant().FormatDate(Clock::ServerNow(), "dd/MM HH:mm");
        }
    });
}

void StartSceneManager::HideMaintenanceScreen() {
    // The servers are open again: the back key goes back to the scenes' own handling, or the next
    // login of this run would end the program at its first press.
    IsNoticePopupActive = false;
    OnMainThread([this] {
        if (SceneObject* screen = _maintenanceScreen.Get()) screen->SetActive(false);
    });
}

void StartSceneManager::GoUpdateAppNativePopup() {
    OnMainThread([this] {
        log::Warn("this version of the game is outdated: an update is required");
        // The popup can be answered after the controller is gone, so the callback tests this weak
        // token before it uses the captured pointer.
        std::weak_ptr<bool> alive = alive_;
        NativePopups::Instance().Show(OverlayTerm("UpdateAvailableTitle"),
                                      OverlayTerm("UpdateAvailableDescription"),
                                      {OverlayTerm("UpdateAvailableOk")}, [this, alive](int) {
                                          if (!alive.expired()) OpenUpdateUrl();
                                      });
    });
}

void StartSceneManager::OpenUpdateUrl() {
    OnMainThread([] {
        try {
            Utils::OpenURL(GameSwitcherSettings::Instance().ActiveGameData().GooglePlayStoreURL);
        } catch (const std::exception& e) {
            log::Warn("update popup: no store link ({})", e.what());
        }
    });
}

void StartSceneManager::ShowUserBannedOverlay(const JsonNode& msg) {
    // The message is captured by copy, since the caller's reference need not last until the next
    // frame.
    OnMainThread([this, msg] {
        // The end has three cases: without a bannedUntil field this two-year default stays, a
        // string goes through ParseBanEnd, and a value of another type, null included, leaves no
        // end.
        std::optional<Clock::TimePoint> end = TwoYearsAfter(Clock::ServerNow());
        const JsonObject empty;
        // A message that is not an object is read as one without fields, so the overlay still
        // appears, with the default end and empty texts.
        const JsonObject& fields = msg.is_object() ? msg.get_object() : empty;
        if (const JsonNode* until = fields.if_contains("bannedUntil")) {
            end = until->is_string() ? UIUserBanned::ParseBanEnd(until->get_string()) : std::nullopt;
        }
        const std::string reason = TextOf(fields, "message");
        const std::string userId = TextOf(fields, "userId");
        log::Warn("the account is banned{}", end ? "" : " (its end cannot be read)");
        if (UIUserBanned* overlay = userBanned.Get()) {
            overlay->SetUserStatus(true, end, reason, userId);
        } else {
            log::Error("no ban overlay in the start scene");
        }
    });
}

}  // namespace bluegray
