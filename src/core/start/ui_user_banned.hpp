// The ban overlay: the ban's reason and a countdown to its end, after which it hides and the
// session restarts from the gate; a ban of 366 days or more shows "Permanently" and no countdown.
// Main thread only.
//
// Points of attention:
// - The countdown ticks in game time, first after 0.001 s, then every second, against the
//   server-corrected clock.
// - A ban whose end could not be read (no end) shows "Permanently" too, but the session is asked
//   again now and then, the first time after UnknownEndFirstRetrySeconds and then twice as long
//   each time up to UnknownEndMaxRetrySeconds: the ban may have been lifted, and an unreadable end
//   must not turn into a re-login every second. The wait keeps growing while the server keeps
//   answering with such a ban; a readable ban or the overlay's closing starts it over.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Text;

class UIUserBanned : public Component {
  public:
    static constexpr double UnknownEndFirstRetrySeconds = 60;
    static constexpr double UnknownEndMaxRetrySeconds = 3600;
    static constexpr int PermanentDays = 366;

    Weak<Text> _timerText;
    Weak<Text> _reasonText;
    Clock::TimePoint unbannedDateTime{};
    std::string banReasonMessage;
    std::string _userId;

    // `end` none: the ban's end is not known.
    void SetUserStatus(bool banned, std::optional<Clock::TimePoint> end, const std::string& reason,
                       const std::string& userId);
    void UpdateTimer();
    void SendBannedSupportMail() { SendSupportMail("Account banned"); }
    void SendSupportMail(std::string_view subject);
    // The mail body (exposed for tests; the two numbers are random).
    std::string SupportMailBody(int firstNumber, int secondNumber) const;

    bool IsCountdownRunning() const { return countdown_.IsRunning(); }
    // Seconds until the next try of a ban without a known end; none when none is planned.
    std::optional<double> NextUnknownEndRetry() const;

    // "yyyy-MM-dd'T'HH:mm:ss.fff'Z'" exactly, read as UTC; none for any other text.
    static std::optional<Clock::TimePoint> ParseBanEnd(std::string_view text);

  private:
    Routine Countdown();
    Routine UnknownEndRetry(double seconds);

    RoutineHandle countdown_;
    RoutineHandle retry_;
    double retryAt_ = 0;
    double nextRetryDelay_ = UnknownEndFirstRetrySeconds;
};

}  // namespace bluegray
