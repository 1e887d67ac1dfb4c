// A term table in English and German and a fixed clock for the display-format tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray::testing {

inline constexpr std::string_view kFormatTerms =
    "Key,English [en],German [de]\n"
    "Days,Days,Tage\nDay,Day,Tag\nHours,Hours,Stunden\nHour,Hour,Stunde\n"
    "Minutes,Minutes,Minuten\nMinute,Minute,Minute\nSeconds,Seconds,Sekunden\n"
    "AgoTimeFormat,ago,her\n";

class FormatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& loc = Localization::Instance();
        loc.Clear();
        loc.ImportCsv(kFormatTerms);
        loc.SetLanguage("English");
        // The device's zone is one hour ahead of UTC in winter and two in summer (European rule).
        Clock::SetTestTime(now, EuropeanSummerTimeZone(std::chrono::hours(1)));
        Clock::SetOffset(Clock::Ticks::zero());
    }
    void TearDown() override {
        Clock::UseDeviceClock();
        Clock::SetOffset(Clock::Ticks::zero());
        Localization::Instance().Clear();
    }
    void German() { Localization::Instance().SetLanguage("German"); }

    // The server clock is ahead of the device by `offset`.
    void SetServerOffset(Clock::Ticks offset) { Clock::SetOffset(offset); }

    const DateTime now = UtcDateTime(2024, 5, 1, 10);
};

}  // namespace bluegray::testing
