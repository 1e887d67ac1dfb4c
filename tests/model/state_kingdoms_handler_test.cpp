// The kingdom geometry: the grid conversions, the kingdom list with its displayed numbers and the
// super kingdom, the three text forms and the kingdom letter of each product.
#include "model/state/kingdoms_handler.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/engine/log_capture.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/landmark.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

using ZOLT::GameSwitcher::GameSwitcherSettings;
using Product = ZOLT::GameSwitcher::Game;

// boost::json::parse throws on malformed text, so a slip in a literal shows up as an exception and
// not as a wrong kingdom.
JsonNode KingdomsJson(const char* text) {
    return boost::json::parse(text);
}

// Real kingdom 5 is shown as 7, 6 is not listed; the super kingdom 300 is shown as 900.
class KingdomsHandlerTest : public ::testing::Test {
  protected:
    // KingdomsHandler is asked through static calls and its state hangs on Game::Instance(), so
    // the fixture installs both parts there. The super kingdom goes in before the handler is
    // built, so that it can stand as the list's last row.
    KingdomsHandlerTest() {
        GameSwitcherSettings::Instance().ActiveGame = Product::Ironhollow;
        Game::Instance().SuperKingdom = std::make_shared<KingdomData>(300, 900, "Crown");
        Game::Instance().m_Kingdoms = std::make_shared<KingdomsHandler>(KingdomsJson(
            R"({"5": {"displayedId": 7, "name": "North"}, "9": 3, "8": {"displayedId": 11, "name": "South"}})"));
    }
    // The singletons outlive each test, so the product, the super kingdom and the list are all put
    // back. The pair -1, -1 stands for having no super kingdom, and an empty handler replaces the
    // test's rows before the pointer is dropped.
    ~KingdomsHandlerTest() override {
        GameSwitcherSettings::Instance().ActiveGame = product_;
        Game::Instance().SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
        Game::Instance().m_Kingdoms = std::make_shared<KingdomsHandler>();
        Game::Instance().m_Kingdoms = nullptr;
    }
    // Turns a position inside kingdom k into one on the whole grid. The kingdom comes first here
    // but last in the handler's own call.
    static GridVector InKingdom(std::int32_t k, float x, float y) {
        return KingdomsHandler::GetGridPositionFromRealKingdom(x, y, k);
    }
    // A default member initializer runs before the constructor body, so this holds the product
    // that was active before the constructor switched to Ironhollow.
    Product product_ = GameSwitcherSettings::Instance().ActiveGame;
};

// The grid is 16384 wide and a kingdom measures 512 by 1024, so 32 of them fill a row and the real
// id is floor(x / 512) + 32 * floor(y / 1024). For {768, 1536} that is 1 + 32 = 33. Row 16 starts
// at id 512.
TEST_F(KingdomsHandlerTest, GridPositionsAndTheirRealKingdoms) {
    const struct {
        GridVector position;
        std::int32_t real;
    } cases[] = {
        {{0, 0}, 0},      {{511, 1023}, 0},  {{512, 0}, 1},    {{0, 1024}, 32},
        {{16383, 0}, 31}, {{768, 1536}, 33}, {{255.5f, 0}, 0}, {{0, 16 * 1024}, 512},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KingdomsHandler::GetRealKingdomId(c.position), c.real)
            << c.position.x << "," << c.position.y;
    }
    EXPECT_EQ(InKingdom(33, 256, 512), (GridVector{768, 1536}));
    // The id -1 has no corner on the grid, so the origin comes back and the offset 256, 512 is
    // dropped with it.
    EXPECT_EQ(InKingdom(-1, 256, 512), (GridVector{0, 0}));
    EXPECT_EQ(KingdomsHandler::GetDisplayGridPosition({768, 1536}), (GridVector{256, 512}));
    // The packed form is y * 16384 + x: {5, 3} becomes 49157, and dividing by 16384 gives back 3
    // with remainder 5.
    EXPECT_EQ(KingdomsHandler::GetGridPostionAsVector2(16384 * 3 + 5), (GridVector{5, 3}));
    EXPECT_EQ(KingdomsHandler::GetGridPositionAsInt({5, 3}), 16384u * 3 + 5);
    // One axis on a boundary is enough: x 512 is one kingdom width and y 2048 is two heights.
    // {513, 1025} lies one step inside on both axes.
    EXPECT_TRUE(KingdomsHandler::IsOnKingdomBorder({512, 7}));
    EXPECT_TRUE(KingdomsHandler::IsOnKingdomBorder({7, 2048}));
    EXPECT_FALSE(KingdomsHandler::IsOnKingdomBorder({513, 1025}));
}

// A kingdom without a usable row still gets a number and a name, both made from its real id, but
// counts as not defined. Kingdom 600 has no row either, yet it is defined and has a kind of its
// own.
TEST_F(KingdomsHandlerTest, TheListGivesDisplayedNumbersNamesAndKinds) {
    const struct {
        std::int32_t real;
        std::int32_t display;
        const char* name;
        bool defined;
        KingdomType type;
    } cases[] = {
        {5, 7, "North", true, KingdomType::Normal},
        {6, 6, "6", false, KingdomType::Normal},  // not listed: its own id
        {9, 9, "9", false, KingdomType::Normal},  // its row is no object: skipped
        {300, 900, "Crown", true, KingdomType::Super},
        {600, 600, "Duel Town*", true, KingdomType::AvA},  // a battlefield kingdom
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.real);
        // The overloads taking an id and a position must agree. For kingdom 5 the position is
        // {2570, 20}, which divides back to 5 and is then shown as 7.
        const GridVector somewhere = InKingdom(c.real, 10, 20);
        EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(c.real), c.display);
        EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(somewhere), c.display);
        EXPECT_EQ(KingdomsHandler::GetDisplayKingdomName(c.real), c.name);
        EXPECT_EQ(KingdomsHandler::IsKingdomDefined(c.real), c.defined);
        EXPECT_EQ(KingdomsHandler::GetKingdomType(somewhere), c.type);
    }
    // Rows in key order, the super kingdom last.
    ASSERT_EQ(KingdomsHandler::Kingdoms().size(), 3u);
    // The three rows are 5, 8 and the super kingdom. Row 9 was dropped and leaves no gap, so index
    // 1 is kingdom 8.
    EXPECT_EQ(KingdomsHandler::Kingdoms()[1].ToString(),
              "[KingdomData] realKId: 8, displayKId: 11, name: South");
    EXPECT_EQ(KingdomsHandler::Kingdoms()[2].RealKingdomID, 300);
}

// The lookup matches displayed numbers alone. 5 and 8 are real ids that no kingdom displays, so
// they give -1. This differs from the opposite direction, where an unlisted id falls back to
// itself.
TEST_F(KingdomsHandlerTest, DisplayedNumbersResolveToRealIdsOrWarn) {
    const struct {
        std::int32_t display;
        std::int32_t real;
        bool defined;
    } cases[] = {
        {7, 5, true}, {11, 8, true}, {900, 300, true}, {600, 600, true}, {5, -1, false}, {8, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        // A new capture for each case keeps the warnings of one number out of the count for the
        // next.
        const testing::LogCapture log;
        EXPECT_EQ(KingdomsHandler::GetRealKingdomId(c.display), c.real);
        EXPECT_EQ(KingdomsHandler::IsKingdomDefinedUsingDisplayKingdomId(c.display), c.defined);
        // Both lookups have run by now and a single warning is expected, so just one of them may
        // log for an unknown number.
        const auto warnings = log.Messages(spdlog::level::warn);
        if (c.real == -1) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], "kingdom not found : " + std::to_string(c.display));
            // An unknown displayed number gives the origin, not an offset in some other kingdom.
            // The call comes after the messages are collected, so anything it logs stays out of
            // the count above.
            EXPECT_EQ(KingdomsHandler::GetGridPosition(12, 34, c.display), (GridVector{0, 0}));
        } else {
            EXPECT_TRUE(warnings.empty());
        }
    }
    // Displayed 7 resolves to real 5 first, so x is 5 * 512 + 12 = 2572. Using 7 directly would
    // land in another kingdom.
    EXPECT_EQ(KingdomsHandler::GetGridPosition(12, 34, 7), (GridVector{5 * 512 + 12, 34}));
}

// The position is {2572, 34} on the whole grid, and each form takes it back to 12, 34 inside the
// kingdom. Where a kingdom is printed it is the displayed 7, not the real 5.
TEST_F(KingdomsHandlerTest, TheThreeTextForms) {
    const GridVector position = InKingdom(5, 12, 34);
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position), "[S:7  X:12  Y:34]");
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesString(position), "[X:12  Y:34]");
    EXPECT_EQ(KingdomsHandler::Get3DCoordinatesForChat(position), "~#7:12:34~");
    // Packed, the position is 34 * 16384 + 2572 = 559628. Both 1D readers must split that number
    // before they look up the kingdom.
    const std::uint64_t oneD = KingdomsHandler::GetGridPositionAsInt(position);
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesFrom1D(oneD), "[S:7  X:12  Y:34]");
    // The third component carries the displayed kingdom number, not a height.
    EXPECT_EQ(KingdomsHandler::GetVectorDisplayCoordinatesFrom1D(oneD), (GridVector3{12, 34, 7}));
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(
                  Coordinates(KingdomsJson(R"({"k":5,"x":12,"y":34})"))),
              "[S:7  X:12  Y:34]");
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(InKingdom(600, 1, 2)),
              "[S:600  X:1  Y:2]");
}

// The letter depends on the active product at the time of the call, so the loop can switch
// products without rebuilding the kingdom list.
TEST_F(KingdomsHandlerTest, TheKingdomLetterOfEachProductAndAnUnknownOne) {
    const struct {
        int product;
        const char* letter;
    } cases[] = {{0, "S"}, {1, "F"}, {2, "F"}};
    for (const auto& c : cases) {
        GameSwitcherSettings::Instance().ActiveGame = static_cast<Product>(c.product);
        EXPECT_EQ(KingdomsHandler::KingdomLetter(), c.letter);
        EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(InKingdom(5, 1, 2)),
                  std::string("[") + c.letter + ":7  X:1  Y:2]");
    }
    // The value 3 has no letter, and the lookup throws instead of falling back to one. The
    // fixture's destructor then replaces this product with the one saved at the start.
    GameSwitcherSettings::Instance().ActiveGame = static_cast<Product>(3);
    EXPECT_THROW(KingdomsHandler::KingdomLetter(), std::out_of_range);
}

// DisplayedK is derived from K through the kingdom list: 5 gives 7, while 600 and 0 give
// themselves. An absent member leaves its field at 0 and does not disturb the others.
TEST_F(KingdomsHandlerTest, CoordinatesReadOnlyTheMembersPresent) {
    const struct {
        const char* node;
        std::int32_t k, x, y, displayedK;
    } cases[] = {
        {R"({"k": 600, "x": 1, "y": 2})", 600, 1, 2, 600},
        {R"({"k": 5, "x": 3})", 5, 3, 0, 7},
        {R"({"x": 4, "y": 5})", 0, 4, 5, 0},
        {R"({"k": "x", "x": {}, "y": [1]})", 0, 0, 0, 0},  // unreadable values read as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        const Coordinates coordinates(KingdomsJson(c.node));
        EXPECT_EQ(coordinates.K, c.k);
        EXPECT_EQ(coordinates.X, c.x);
        EXPECT_EQ(coordinates.Y, c.y);
        EXPECT_EQ(coordinates.DisplayedK, c.displayedK);
    }
    // This constructor takes x and y and leaves K at 0, so Get2DCoordinates relies on its
    // argument: kingdom 33 lies in column 1, row 1, with its corner at {512, 1024}.
    const Coordinates plain(12, 34);
    EXPECT_EQ(plain.K, 0);
    EXPECT_EQ(plain.ToString(), "Coordinates: X: 12, Y: 34");
    EXPECT_EQ(plain.Get2DCoordinates(33), (GridVector{512 + 12, 1024 + 34}));
}

// With no super kingdom the stored id is -1, so a plain equality test would make the id -1 a
// match. The marker must not count as a kingdom, and it adds no row to the list. Real id 300 is
// now an ordinary kingdom.
TEST_F(KingdomsHandlerTest, WithoutASuperKingdomNoComparisonMatches) {
    Game::Instance().SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
    Game::Instance().m_Kingdoms =
        std::make_shared<KingdomsHandler>(KingdomsJson(R"({"5": {"displayedId": 7}})"));
    EXPECT_FALSE(KingdomsHandler::IsSuperKingdom(-1));
    EXPECT_EQ(KingdomsHandler::Kingdoms().size(), 1u);
    EXPECT_EQ(KingdomsHandler::GetKingdomType(InKingdom(300, 1, 1)), KingdomType::Normal);
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId(-1), -1);
    // A list that is not an object lists nothing.
    Game::Instance().m_Kingdoms = std::make_shared<KingdomsHandler>(KingdomsJson("[1, 2]"));
    EXPECT_TRUE(KingdomsHandler::Kingdoms().empty());
}

TEST(Landmark, ReadsItsPositionInsideItsKingdomAndItsName) {
    // The "~" in front shows that a name came through the term lookup. The lookup is shared by the
    // whole process, so the last statement puts back the one that returns the key itself, which
    // tests expecting plain keys need.
    texts::SetTermLookup([](std::string_view key, bool) { return "~" + std::string(key); });
    const struct {
        std::uint32_t id;
        const char* name;
    } cases[] = {{1, "~SherwoodForest"}, {2, "~Camelot"}, {3, "~Excalibur"}, {4, "~Stonehenge"}, {5, ""}};
    // DisplayCoordinates stay inside the kingdom, while Coordinates add the corner of kingdom 33:
    // 100 + 512 = 612 and 200 + 1024 = 1224. Id 5 has no term, so its name is empty.
    for (const auto& c : cases) {
        const Landmark landmark(33, c.id, KingdomsJson(R"({"x": 100, "y": 200, "type": 2})"));
        EXPECT_EQ(landmark.Name, c.name);
        EXPECT_EQ(landmark.DisplayCoordinates, (GridVector{100, 200}));
        EXPECT_EQ(landmark.Coordinates, (GridVector{612, 1224}));
    }
    EXPECT_EQ(Landmark(4, 1, KingdomsJson("{}")).DisplayCoordinates, (GridVector{0, 0}));
    EXPECT_TRUE(Landmark().IsEmpty());
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

}  // namespace
}  // namespace bluegray
