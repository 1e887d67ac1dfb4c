/*
 * Drives the ban overlay from one entry, SetUserStatus, which picks one of two routines. A known
 * end starts Countdown, whose ticks call UpdateTimer until the ban is over or turns out to be too
 * long to count; an unknown end starts UnknownEndRetry with a growing wait. Both paths finish by
 * hiding the overlay and restarting the session from the gate. ParseBanEnd turns the server's text
 * into the end that SetUserStatus takes, and the mail methods use the reason and user id it
 * stored.
 */
#include "core/start/ui_user_banned.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>

#include "core/start/session_restart.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/links.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {

namespace {

using ZOLT::GameSwitcher::GameSwitcherSettings;

// The bounds test comes before the iterators are formed. The lambda takes unsigned char because
// isdigit is undefined for negative char values.
bool Digits(std::string_view text, std::size_t from, std::size_t count) {
    if (from + count > text.size()) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                       text.begin() + static_cast<std::ptrdiff_t>(from + count),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Checks nothing itself: Digits must have accepted the same range. "023" gives 0, 2, then 23; at
// most four digits are read here, so int cannot overflow.
int Number(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

// The length is tested first, which makes the fixed indices after it valid.
std::optional<Clock::TimePoint> UIUserBanned::ParseBanEnd(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss.fffZ: 24 characters, each separator in its place.
    if (text.size() != 24 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.' || text[23] != 'Z') {
        return std::nullopt;
    }
    if (!Digits(text, 0, 4) || !Digits(text, 5, 2) || !Digits(text, 8, 2) || !Digits(text, 11, 2) ||
        !Digits(text, 14, 2) || !Digits(text, 17, 2) || !Digits(text, 20, 3)) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{year{Number(text, 0, 4)}, month{static_cast<unsigned>(Number(text, 5, 2))},
                              day{static_cast<unsigned>(Number(text, 8, 2))}};
    const int hours = Number(text, 11, 2), minutes = Number(text, 14, 2), seconds = Number(text, 17, 2);
    // Digits alone do not make a date: 2023-02-30 passes the checks above and fails date.ok(). A
    // leap second written as 60 is refused too.
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return Clock::TimePoint(sys_days(date)) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds) + std::chrono::milliseconds(Number(text, 20, 3));
}

void UIUserBanned::SetUserStatus(bool banned, std::optional<Clock::TimePoint> end, const std::string& reason,
                                 const std::string& userId) {
    Object().SetActive(banned);
    if (!banned) {
        nextRetryDelay_ = UnknownEndFirstRetrySeconds;
        return;
    }
    if (Text* label = _reasonText.Get()) label->text = reason;
    banReasonMessage = reason;
    _userId = userId;
    // Both routines stop before either starts, so a ban whose end becomes known, or stops being
    // known, never has a countdown and a retry side by side.
    countdown_.Stop();
    retry_.Stop();
    if (!end) {
        // The end is unknown: shown as permanent, and the session asked again with a growing wait.
        unbannedDateTime = Clock::TimePoint::max();
        if (Text* timer = _timerText.Get()) timer->text = "Permanently";
        const double delay = nextRetryDelay_;
        // The delay used now is read before doubling. Successive waits are 60, 120, 240, 480, 960,
        // 1920 and then 3600 s, since 3840 is capped.
        nextRetryDelay_ = std::min(nextRetryDelay_ * 2, UnknownEndMaxRetrySeconds);
        retryAt_ = Engine::Current().Time() + delay;
        log::Warn("ban overlay: the ban's end cannot be read; shown as permanent, asked again in {} s",
                  delay);
        retry_ = StartRoutine(UnknownEndRetry(delay));
        return;
    }
    nextRetryDelay_ = UnknownEndFirstRetrySeconds;
    unbannedDateTime = *end;
    countdown_ = StartRoutine(Countdown());
}

Routine UIUserBanned::Countdown() {
    co_await WaitSeconds(0.001);
    while (true) {
        UpdateTimer();
        co_await WaitSeconds(1.0);
    }
}

// Leaves nextRetryDelay_ alone, so the next unknown end waits longer.
Routine UIUserBanned::UnknownEndRetry(double seconds) {
    co_await WaitSeconds(seconds);
    retryAt_ = 0;
    Object().SetActive(false);
    RestartSessionFromGate();
}

std::optional<double> UIUserBanned::NextUnknownEndRetry() const {
    // retryAt_ means something only while the retry runs; the clamp keeps a retry that is due but
    // not yet resumed from reporting negative seconds.
    if (!retry_.IsRunning()) return std::nullopt;
    return std::max(0.0, retryAt_ - Engine::Current().Time());
}

void UIUserBanned::UpdateTimer() {
    const Clock::Ticks remaining = unbannedDateTime - Clock::ServerNow();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    // The cast drops fractions, so 0.9 s left already counts as 0 and ends the ban display. The
    // countdown stops before the restart so that no later tick restarts the session again.
    if (seconds <= 0) {
        countdown_.Stop();
        Object().SetActive(false);
        RestartSessionFromGate();
        return;
    }
    const auto days = std::chrono::duration_cast<std::chrono::days>(remaining).count();
    // Whole days are compared: 365 days and 23 hours still count down, 366 days do not. Once
    // "Permanently" is set the ticking ends, so the label stays until SetUserStatus runs again.
    if (days < PermanentDays) {
        if (Text* timer = _timerText.Get()) timer->text = Utils::FormatTime(static_cast<double>(seconds));
        return;
    }
    if (Text* timer = _timerText.Get()) timer->text = "Permanently";
    countdown_.Stop();
}

std::string UIUserBanned::SupportMailBody(int firstNumber, int secondNumber) const {
    std::string version, build;
    // Without an active product the mail is still written; both texts stay empty and the line
    // reads "Build: +".
    try {
        const auto& product = GameSwitcherSettings::Instance().ActiveGameData();
        version = product.Version;
        build = product.BuildNumber;
    } catch (const std::exception& e) {
        log::Warn("support mail: no active product ({})", e.what());
    }
    std::string body = "Account banned for: " + banReasonMessage;
    body += "\n\nPlease input your account information here: ";
    body += "\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " + DeviceInfo::Instance().DeviceModel();
    body += "\n\nOS: " + DeviceInfo::Instance().OperatingSystem();
    body += "\n\nBuild: " + version + "+" + build;
    // The user id sits between the two numbers without separators: 123, id "42" and 456 give
    // 12342456. SendSupportMail draws three digits for each, so the id is what remains after
    // cutting three from either end.
    body += "\n\nRequest ID:  ### " + std::to_string(firstNumber) + _userId + std::to_string(secondNumber);
    body += "\n\n________";
    return body;
}

void UIUserBanned::SendSupportMail(std::string_view subject) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> number(100, 999);
    const int first = number(random);
    const int second = number(random);
    std::string address;
    try {
        address = GameSwitcherSettings::Instance().ActiveGameData().SupportEmail;
    } catch (const std::exception& e) {
        log::Warn("support mail: no active product ({})", e.what());
    }
    // Subject and body are escaped because the body holds line breaks, "#" and "+", which would
    // otherwise cut short or alter the link's query.
    UrlOpener::Instance().Open("mailto:" + address + "?subject=" + Utils::EscapeURL(subject) +
                               "&body=" + Utils::EscapeURL(SupportMailBody(first, second)));
}

}  // namespace bluegray
