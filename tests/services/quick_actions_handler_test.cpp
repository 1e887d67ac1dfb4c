// The home screen's quick actions: a device without them gives nothing and registers nothing twice;
// on one that has them, each of the game's shortcuts opens its screen once the game has loaded (at
// once when it resumes the loaded game), and the map waits for the player's record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/standins/quick_actions.hpp"
#include "platform/store/settings.hpp"
#include "services/services_routines.hpp"
#include "services/shortcuts/quick_actions_handler.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

// Each test builds its own handler from Openers() and reads the outcome from opened, while ready,
// dailyBonus and onMap play the game's state. QuickActions is one shared instance, so it is reset
// before and after each test; otherwise a press or the supported flag would carry over into the
// next one.
class QuickActionsHandlerTest : public testing::ServicesTest {
  protected:
    QuickActionsHandlerTest() { QuickActions::Instance().Reset(); }
    ~QuickActionsHandlerTest() override { QuickActions::Instance().Reset(); }

    // The callbacks capture this and read the members when they are called, so a test can change
    // ready or dailyBonus after the handler was built and the handler sees the new value.
    QuickActionsHandler::Openers Openers() {
        QuickActionsHandler::Openers openers;
        openers.boosters = [this] { opened.push_back("boosters"); };
        openers.quests = [this] { opened.push_back("quests"); };
        openers.chat = [this] { opened.push_back("chat"); };
        openers.gameReady = [this] { return ready; };
        openers.dailyBonusAvailable = [this] { return dailyBonus; };
        openers.kingdomMapActive = [this] { return onMap; };
        // The flag flips first and the view arrived at is recorded: from the city one call adds
        // "map", and a second adds "city".
        openers.switchGameView = [this] {
            onMap = !onMap;
            opened.push_back(onMap ? "map" : "city");
        };
        return openers;
    }

    Routines routines;
    std::vector<std::string> opened;
    bool ready = true;
    bool dailyBonus = false;
    bool onMap = false;
};

TEST_F(QuickActionsHandlerTest, ADeviceWithoutQuickActionsHasNoShortcutAndRegistersOnce) {
    // The press comes without SetSupported(true), so the handler must come up with no shortcut
    // even though one was pressed.
    QuickActions::Instance().Press("1", false);
    QuickActionsHandler handler(Openers(), routines);
    EXPECT_FALSE(handler.Shortcut().has_value());
    EXPECT_TRUE(handler.Shortcuts().empty());
    handler.AddShortcutOnStartup();
    // The setting is written although nothing could be registered, so it records that startup
    // registration has run, not that shortcuts exist.
    EXPECT_EQ(Settings::Instance().GetInt(QuickActionsHandler::kRegisteredSetting), 1);
    EXPECT_TRUE(handler.Shortcuts().empty());
    handler.HandleShortcut();
    Steps(3);
    EXPECT_TRUE(opened.empty());
}

TEST_F(QuickActionsHandlerTest, TheOwnShortcutsAreRegisteredOncePerInstallationInTheirOrder) {
    QuickActions::Instance().SetSupported(true);
    QuickActionsHandler handler(Openers(), routines);
    handler.AddShortcutOnStartup();
    // The second call must leave the list as it is; a repeat registration would show up as eight
    // entries instead of four.
    handler.AddShortcutOnStartup();
    std::vector<std::string> types;
    for (const QuickActionItem& item : QuickActions::Instance().Shortcuts())
        types.push_back(item.type + " " + item.title);
    // The comparison depends on order: the quests, type 3, stand before the map, type 2.
    EXPECT_EQ(types, (std::vector<std::string>{"1 Open Boosters Menu", "3 Open Quests List", "2 Go To Map",
                                               "4 Open Chat"}));
}

TEST_F(QuickActionsHandlerTest, EachShortcutOpensItsScreenOnceTheGameHasLoaded) {
    struct Case {
        const char* type;
        std::vector<std::string> opened;
    };
    // Types 5 and 9 are still held as a shortcut by the handler, but handling them opens nothing.
    const Case cases[] = {
        {"1", {"boosters"}}, {"2", {"map"}}, {"3", {"quests"}}, {"4", {"chat"}}, {"5", {}}, {"9", {}},
    };
    QuickActions::Instance().SetSupported(true);
    for (const Case& c : cases) {
        opened.clear();
        // The case of type 2 leaves onMap true, so each case starts from the city again.
        onMap = false;
        // The press has to come before the handler is built, because the constructor is what takes
        // the launch shortcut and clears it from QuickActions.
        QuickActions::Instance().Press(c.type, false);
        QuickActionsHandler handler(Openers(), routines);
        ASSERT_TRUE(handler.Shortcut().has_value());
        EXPECT_FALSE(QuickActions::Instance().LaunchShortcut().has_value()) << "read once, then cleared";
        Steps(2);
        EXPECT_TRUE(opened.empty()) << "nothing before the game has loaded";
        handler.HandleShortcut();
        Steps(2);
        EXPECT_EQ(opened, c.opened) << c.type;
        handler.HandleShortcut();
        Steps(2);
        EXPECT_EQ(opened, c.opened) << "a shortcut is handled once";
    }
}

TEST_F(QuickActionsHandlerTest, AShortcutResumingTheLoadedGameOpensAtOnceAndTheMapWaitsForThePlayer) {
    QuickActions::Instance().SetSupported(true);
    QuickActionsHandler handler(Openers(), routines);
    handler.HandleShortcut();  // the game has loaded, with no shortcut
    ready = false;
    // With true the press resumes a running game. HandleShortcut has already run once, so no
    // further call is needed and stepping the engine is enough.
    QuickActions::Instance().Press("2", true);
    Steps(5);
    EXPECT_TRUE(opened.empty()) << "the map waits for the player's record";
    ready = true;
    Steps(5);
    EXPECT_EQ(opened, std::vector<std::string>{"map"});

    // On the map with the daily bonus waiting: the view goes to the city and back.
    opened.clear();
    // onMap is still true from the first half, which is why a single press now gives two switches.
    dailyBonus = true;
    QuickActions::Instance().Press("2", true);
    Steps(3);
    EXPECT_EQ(opened, (std::vector<std::string>{"city", "map"}));
}

TEST_F(QuickActionsHandlerTest, TheStatusOverlaySaysWhichShortcutLaunchedTheAppAtTheScreensDensity) {
    {
        QuickActionsHandler handler(Openers(), routines);
        EXPECT_FALSE(handler.isDebug);
        EXPECT_EQ(handler.StatusText(),
                  "<b>Shortcut Used: </b>\n  No shortcut\n<b>Dynamic Shortcut Count: </b>\n  0\n"
                  "<b>QuickAction Support: </b>\n  No Support");
    }
    QuickActions::Instance().SetSupported(true);
    // The type holds a tag on purpose: its "<" must come out wrapped in noparse so that the
    // overlay shows it as text instead of reading it as bold.
    QuickActions::Instance().Press("<b>1", false);
    QuickActionsHandler handler(Openers(), routines);
    handler.AddShortcutOnStartup();
    EXPECT_EQ(handler.StatusText(),
              "<b>Shortcut Used: </b>\n  Type: <noparse><</noparse>b>1\n  isAwakeFromBackground: False\n"
              "<b>Dynamic Shortcut Count: </b>\n  4\n<b>QuickAction Support: </b>\n  Supported");
    struct Case {
        float dpi;
        const char* size;
        float margin;
    };
    // Density 163 gives size 16 and margin 10, and 326, twice that, gives 32 and 20. Density 100
    // gives the same as 163, so a coarse screen does not shrink the text.
    for (const Case c :
         {Case{100, "<size=16>", 10}, Case{163, "<size=16>", 10}, Case{326, "<size=32>", 20}}) {
        const QuickActionsHandler::StatusLabel label = handler.Status(c.dpi);
        // rfind with position 0 can match only at the start, so this checks that the text begins
        // with the size tag; the next line compares the last seven characters, the length of the
        // closing tag.
        EXPECT_EQ(label.text.rfind(c.size, 0), 0u) << c.dpi << ": " << label.text;
        EXPECT_EQ(label.text.substr(label.text.size() - 7), "</size>");
        EXPECT_FLOAT_EQ(label.margin, c.margin) << c.dpi;
    }
}

}  // namespace
}  // namespace bluegray::services
