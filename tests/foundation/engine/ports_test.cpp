// Ports: the provider answers while it is provided; without one the neutral base answers, and that
// is logged once.
#include "foundation/engine/ports.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "foundation/engine/log_capture.hpp"
#include "platform/loop/engine.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using testing::LogCapture;
using testing::ScopedPort;

class WeatherPort {
  public:
    virtual ~WeatherPort() = default;
    virtual bool IsRaining() const { return false; }
};

class RainyWeather final : public WeatherPort {
  public:
    bool IsRaining() const override { return true; }
};

class DryWeather final : public WeatherPort {};

// A port asked for by linked code is in the catalog before anything provides it, listed as neutral,
// then with its provider's type (and the domain, when a module provided it), then neutral again.
class HarbourPort {
  public:
    virtual ~HarbourPort() = default;
    virtual int Berths() const { return 0; }
};

class BusyHarbour final : public HarbourPort {
  public:
    int Berths() const override { return 4; }
};

std::string CatalogLine(const std::string& port) {
    for (const std::string& line : PortCatalog::Lines()) {
        if (line.rfind(port + "  ", 0) == 0) return line;
    }
    return "(not listed)";
}

TEST(PortsTest, TheCatalogListsEachPortWithItsProviderOrNeutral) {
    EXPECT_EQ(CatalogLine("(anonymous namespace)::HarbourPort"),
              "(anonymous namespace)::HarbourPort  neutral");
    EXPECT_EQ(Ports::Get<HarbourPort>().Berths(), 0);

    BusyHarbour harbour;
    Ports::Provide<HarbourPort>(harbour);
    EXPECT_EQ(CatalogLine("(anonymous namespace)::HarbourPort"),
              "(anonymous namespace)::HarbourPort  (anonymous namespace)::BusyHarbour");
    PortCatalog::SetDomain(typeid(HarbourPort), "docks");
    EXPECT_EQ(CatalogLine("(anonymous namespace)::HarbourPort"),
              "(anonymous namespace)::HarbourPort  docks ((anonymous namespace)::BusyHarbour)");
    Ports::Withdraw<HarbourPort>(harbour);
    PortCatalog::SetDomain(typeid(HarbourPort), {});
    EXPECT_EQ(CatalogLine("(anonymous namespace)::HarbourPort"),
              "(anonymous namespace)::HarbourPort  neutral");
}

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
    Ports::Withdraw<WeatherPort>(rain);
    EXPECT_FALSE(Ports::IsProvided<WeatherPort>());
    EXPECT_FALSE(Ports::Get<WeatherPort>().IsRaining());
}

// A second provider is refused loudly, naming the port and both providers; the first keeps answering.
TEST(PortsTest, ASecondProviderOfAPortIsRefusedNamingBoth) {
    LogCapture log;
    RainyWeather rain;
    DryWeather dry;
    Ports::Provide<WeatherPort>(rain);
    Ports::Provide<WeatherPort>(rain);  // the same provider again changes nothing
    try {
        Ports::Provide<WeatherPort>(dry);
        ADD_FAILURE() << "a second provider was accepted";
    } catch (const PortAlreadyProvided& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("WeatherPort"), std::string::npos) << what;
        EXPECT_NE(what.find("RainyWeather"), std::string::npos) << what;
        EXPECT_NE(what.find("DryWeather"), std::string::npos) << what;
    }
    EXPECT_EQ(&Ports::Get<WeatherPort>(), &rain);
    const auto messages = log.Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("DryWeather") != std::string::npos; }));
    // A late withdraw of the refused one leaves the provider alone.
    Ports::Withdraw<WeatherPort>(dry);
    EXPECT_EQ(&Ports::Get<WeatherPort>(), &rain);
    Ports::Withdraw<WeatherPort>(rain);
}

// A test replaces a provider for a scope; the hidden provider answers again after it, and one
// provided (or withdrawn) meanwhile takes its place underneath.
TEST(PortsTest, AScopedReplacementHidesTheProviderUntilItGoes) {
    RainyWeather rain;
    DryWeather dry;
    Ports::Provide<WeatherPort>(rain);
    {
        ScopedPort<WeatherPort> replaced{dry};
        EXPECT_EQ(&Ports::Get<WeatherPort>(), &dry);
        {
            RainyWeather inner;
            ScopedPort<WeatherPort> again{inner};
            EXPECT_EQ(&Ports::Get<WeatherPort>(), &inner);
        }
        EXPECT_EQ(&Ports::Get<WeatherPort>(), &dry);
    }
    EXPECT_EQ(&Ports::Get<WeatherPort>(), &rain);
    Ports::Withdraw<WeatherPort>(rain);

    // Nothing provided: the replacement is provided for its scope alone.
    {
        ScopedPort<WeatherPort> replaced{dry};
        // A module installed meanwhile goes underneath; withdrawn meanwhile, it is not put back.
        Ports::Provide<WeatherPort>(rain);
        RainyWeather second;
        EXPECT_THROW(Ports::Provide<WeatherPort>(second), PortAlreadyProvided);
        EXPECT_EQ(&Ports::Get<WeatherPort>(), &dry);
    }
    EXPECT_EQ(&Ports::Get<WeatherPort>(), &rain);
    {
        ScopedPort<WeatherPort> replaced{dry};
        Ports::Withdraw<WeatherPort>(rain);
    }
    EXPECT_FALSE(Ports::IsProvided<WeatherPort>());
}

#ifndef NDEBUG
// The ports are main thread only: asked from another thread while an engine runs, the test dies.
TEST(PortsDeathTest, AskingAPortOffTheMainThreadAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Engine engine;
            std::thread([] { (void)Ports::Get<WeatherPort>().IsRaining(); }).join();
        },
        "Ports::Get called on thread");
}
#endif

}  // namespace
}  // namespace bluegray
