// A term table in English and German and a fixed clock for the display-format tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "foundation/format/server_clock.hpp"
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
        ServerClock::SetUtcNowSource([this] { return now; });
        ServerClock::SetTimeOffsetSource([this] { return offset; });
        SetDeviceTimeZone("Europe/Berlin");
    }
    void TearDown() override {
        ServerClock::SetUtcNowSource({});
        ServerClock::SetTimeOffsetSource({});
        Localization::Instance().Clear();
    }
    void German() { Localization::Instance().SetLanguage("German"); }

    DateTime now = std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + std::chrono::hours(10);
    std::chrono::system_clock::duration offset{};
};

}  // namespace bluegray::testing
