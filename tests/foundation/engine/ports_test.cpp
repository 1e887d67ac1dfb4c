// Ports: the provider answers while it is provided; without one the neutral base answers, and that
// is logged once.
#include "foundation/engine/ports.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/engine/log_capture.hpp"

namespace bluegray {
namespace {

using testing::LogCapture;

class WeatherPort {
  public:
    virtual ~WeatherPort() = default;
    virtual bool IsRaining() const { return false; }
};

class RainyWeather final : public WeatherPort {
  public:
    bool IsRaining() const override { return true; }
};

TEST(PortsTest, TheProviderAnswersWhileProvidedAndTheNeutralBaseOtherwiseLoggedOnce) {
    LogCapture log;
    EXPECT_FALSE(Ports::IsProvided<WeatherPort>());
    EXPECT_FALSE(Ports::Get<WeatherPort>().IsRaining());
    EXPECT_FALSE(Ports::Get<WeatherPort>().IsRaining());
    const auto messages = log.Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("WeatherPort") != std::string::npos; }),
              1);

    RainyWeather rain;
    Ports::Provide<WeatherPort>(rain);
    EXPECT_TRUE(Ports::Get<WeatherPort>().IsRaining());

    // A late withdraw of a provider that was replaced leaves the new one in place.
    RainyWeather other;
    Ports::Provide<WeatherPort>(other);
    Ports::Withdraw<WeatherPort>(rain);
    EXPECT_EQ(&Ports::Get<WeatherPort>(), &other);
    Ports::Withdraw<WeatherPort>(other);
    EXPECT_FALSE(Ports::IsProvided<WeatherPort>());
    EXPECT_FALSE(Ports::Get<WeatherPort>().IsRaining());
}

}  // namespace
}  // namespace bluegray
