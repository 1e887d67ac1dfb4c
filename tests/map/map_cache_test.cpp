// The map object cache: each kind from its JSON (keys, defaults, castle state, titles, dates, forts,
// monuments) and the store's one record per position, in-place updates of the same kind only, and
// removal by position and by cell.
#include <gtest/gtest.h>

#include <string>

#include "foundation/format/date_format.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

// The parser throws on malformed text, so a mistyped literal ends the test instead of passing as
// an empty node.
JsonNode Json(const char* text) {
    return boost::json::parse(text);
}

TEST(MapCacheKinds, PositionAndCellDefaultToMinusOne) {
    // Without "x" and "y" the cell is -1 as well, so a record with no position cannot be taken for
    // one in cell (0, 0). The other keys are still read: "userId" becomes the owner.
    const auto bare =
        MapCacheResource::Create<WagonCacheResource>(Json(R"({"userId": 5, "pointsRemaining": 9})"));
    EXPECT_EQ(bare->GridPosition, (GridVector{-1, -1}));
    EXPECT_EQ(bare->Cell, (GridVector{-1, -1}));
    EXPECT_EQ(bare->OwnerID, 5u);
    EXPECT_EQ(bare->MapResourceType, MapCacheResource::ResourceType::Empty);
    // Cells are 8 wide and 16 high: 17 / 8 and 33 / 16 both give 2.
    const auto placed = MapCacheResource::Create<WagonCacheResource>(Json(R"({"x": 17, "y": 33})"));
    EXPECT_EQ(placed->Cell, (GridVector{2, 2}));
}

TEST(MapCacheKinds, CastleKeysStateAndTitles) {
    // The id arrives as text and must be turned into a number. Country, origin kingdom and skin
    // are left out on purpose, to check their defaults of "XX", 0 and no value.
    const auto castle = MapCacheResource::Create<CastleCacheResource>(Json(R"({
        "x": 10, "y": 20, "id": "123", "name": "Ann", "level": 7, "power": 900, "side": 2,
        "avatarId": 3, "frameId": 4, "allianceId": 8, "allianceAcronym": "AB", "castleState": "fire",
        "kills": 12.6, "titles": {"5": 2, "1": 9}})"));
    EXPECT_EQ(castle->OwnerID, 123u);
    EXPECT_EQ(castle->OwnerName, "Ann");
    EXPECT_EQ(castle->Level, 7);
    EXPECT_EQ(castle->PlayerSide, PlayerSide::South);
    EXPECT_EQ(castle->Avatar, User::AvatarType::Type3);
    // The record stores the acronym already wrapped in angle brackets, so whoever shows it must
    // not add them again.
    EXPECT_EQ(castle->AllianceAcronym, "<AB>");
    EXPECT_EQ(castle->CountryCode, "XX");
    EXPECT_EQ(castle->FromKingdomId, 0);
    EXPECT_FALSE(castle->SkinId.has_value());
    EXPECT_TRUE(castle->HasFire);
    EXPECT_FALSE(castle->HasShield);
    // Kills are rounded, not cut off: 12.6 becomes 13.
    EXPECT_EQ(castle->Kills, 13u);
    // Title keys are text in the JSON and numbers here, and the pairs keep the order of the
    // document: 5 stays before 1.
    EXPECT_EQ(castle->TitleIds, (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 2}, {1, 9}}));

    // Without "castleState" the flags stay; another state clears them; titles start afresh.
    castle->UpdateCacheResource(Json(R"({"x": 10, "y": 20, "name": "Bo"})"));
    EXPECT_TRUE(castle->HasFire);
    EXPECT_EQ(castle->OwnerName, "Bo");
    EXPECT_TRUE(castle->TitleIds.empty());
    EXPECT_EQ(castle->AllianceAcronym, "<AB>");  // kept: the alliance id is still 8
    // An unknown state such as "none" clears all three flags. Alliance id 0 means no alliance, so
    // the acronym goes with it even though the message has no acronym key.
    castle->UpdateCacheResource(Json(R"({"x": 10, "y": 20, "castleState": "none", "allianceId": 0})"));
    EXPECT_FALSE(castle->HasFire || castle->HasShield || castle->HasSmoke);
    EXPECT_EQ(castle->AllianceAcronym, "");

    // An id that is not a whole unsigned number is skipped; the record is still built.
    const auto bad = MapCacheResource::Create<CastleCacheResource>(Json(R"({"id": "1.5", "name": "C"})"));
    EXPECT_EQ(bad->OwnerID, 0u);
    EXPECT_EQ(bad->OwnerName, "C");
}

TEST(MapCacheKinds, WonderStatusDateAndSprites) {
    const auto wonder = MapCacheResource::Create<WonderCacheResource>(
        Json(R"({"status": "contested", "expireAt": "2026-05-01 10:20:30", "type": 10, "kingId": 4})"));
    EXPECT_EQ(wonder->Status, WonderCacheResource::WonderStatus::Contested);
    // The expected date goes through the same reader as the record's, so the test does not fix how
    // the text is turned into a time point.
    const JsonNode date = Json(R"("2026-05-01 10:20:30")");
    EXPECT_EQ(wonder->ExpireAt, Utils::GetDateValue(&date));
    // Without this check the comparison above would also pass if both reads had failed and given
    // the minimum date.
    EXPECT_NE(wonder->ExpireAt, kMinDateTime);
    EXPECT_EQ(wonder->GetSpriteName(), "superWonder");
    EXPECT_FLOAT_EQ(wonder->GetTileSize(), 3.3f);
    // Kept so that the unreadable date below can be shown to leave the earlier value in place.
    const Clock::TimePoint read = wonder->ExpireAt;
    wonder->UpdateCacheResource(Json(R"({"status": "nonsense", "expireAt": "soon"})"));
    EXPECT_EQ(wonder->Status, WonderCacheResource::WonderStatus::Contested);  // unmatched: unchanged
    EXPECT_EQ(wonder->ExpireAt, read);                                        // unreadable: unchanged
    // A missing "expireAt" is not treated like an unreadable one: it clears the date, while "soon"
    // above left it alone.
    wonder->UpdateCacheResource(Json(R"({})"));
    EXPECT_EQ(wonder->ExpireAt, kMinDateTime);  // absent: the minimum date

    // The rows take types from several groups along with 5 and 34, which have no sprite and must
    // give an empty name, not a fallback picture.
    const struct {
        int type;
        const char* sprite;
    } sprites[] = {{0, "map_grass_001"},
                   {1, "wonder"},
                   {5, ""},
                   {11, "miniSuperWonder"},
                   {26, "miniWonder"},
                   {27, "ava-TownHall"},
                   {33, "ava-TrainStation"},
                   {34, ""}};
    for (const auto& c : sprites) {
        WonderCacheResource w;
        w.TypeId = c.type;
        EXPECT_EQ(w.GetSpriteName(), c.sprite) << c.type;
    }
    // The battlefield bank: opposite colours on either side of in-kingdom y 512.
    WonderCacheResource bank;
    bank.TypeId = 31;
    // ZonePosition is a static hook shared by every wonder record. The bank's colour depends on it
    // as well as on the tile's y, so it is fixed at 1 while the two sides are compared.
    WonderCacheResource::ZonePosition = [] { return 1; };
    // 1024 + 511 lies in the second kingdom down and is 511 inside it, the last row of the blue
    // half. One row further the bank turns red, so the kingdom's offset must be taken off before
    // comparing with 512.
    bank.GridPosition = {5, 1024 + 511};
    EXPECT_EQ(bank.GetSpriteName(), "ava-Bank-blue");
    bank.GridPosition = {5, 1024 + 512};
    EXPECT_EQ(bank.GetSpriteName(), "ava-Bank-red");
    // Left set, the static hook would decide the bank's colour in tests that run later.
    WonderCacheResource::ZonePosition = nullptr;
}

// Each row is a fort as the server sends it ("type" and "level"): the record's type, and what it
// is called and drawn as under a theme. Only ids 4 to 19 are guardians; any other id keeps its type.
TEST(MapCacheKinds, FortTypesNamesAndSprites) {
    using Fort = MonsterFortCacheResource;
    // Guardians 4, 7 and 19 share type 4 and one icon, but their name and map sprite use the
    // original id, so both numbers must be kept. Type 1 follows the theme, and not each theme has
    // a picture of its own: Chinese falls back to "map_fort" and Christmas to "fort_icon". Types
    // 20 and 3 use the level instead, as in "..._5" for level 5. Types 21 and 0 have no name and
    // get the plain pictures.
    const struct {
        int typeId;
        int level;
        EventTheme theme;
        int type;
        const char* term;
        const char* sprite;
        const char* icon;
    } cases[] = {
        {1, 3, EventTheme::Halloween, 1, "MonsterForthalloween", "map_fort_halloween", "halloween_fort_icon"},
        {1, 3, EventTheme::Chinese, 1, "MonsterFortchinese", "map_fort", "chinese_fort_icon"},
        {1, 3, EventTheme::Christmas, 1, "MonsterFortchristmas", "map_fort_christmas", "fort_icon"},
        {1, 3, EventTheme::stPatrick, 1, "MonsterFortstPatrick", "map_fort_stpatrick", "stpatrick_fort_icon"},
        {1, 3, EventTheme::Generic, 1, "MonsterFort", "map_fort", "fort_icon"},
        {2, 3, EventTheme::Generic, 2, "SuperWonderMonsterFort", "map_fort_super", "fort_icon_super"},
        {4, 3, EventTheme::Generic, 4, "GuardianName4", "map_fort_guardian_4", "fort_icon_guardian"},
        {7, 3, EventTheme::Generic, 4, "GuardianName7", "map_fort_guardian_7", "fort_icon_guardian"},
        {19, 3, EventTheme::Halloween, 4, "GuardianName19", "map_fort_guardian_19", "fort_icon_guardian"},
        {20, 5, EventTheme::Generic, 20, "MonsterFortsAssaultGeneric5", "map_fort_fortsassaultgeneric_5",
         "fort_icon_fortsassaultgeneric5"},
        {3, 2, EventTheme::Generic, 3, "MonsterFortsAssaultHalloween2", "map_fort_fortsassaulthalloween_2",
         "fort_icon_fortsassaulthalloween2"},
        {21, 3, EventTheme::Generic, 21, "", "map_fort", "fort_icon"},
        {0, 3, EventTheme::Generic, 0, "", "map_fort", "fort_icon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        const auto fort = MapCacheResource::Create<Fort>(
            Json(("{\"type\": " + std::to_string(c.typeId) + ", \"level\": " + std::to_string(c.level) + "}")
                     .c_str()));
        EXPECT_EQ(fort->TypeId, c.typeId);
        EXPECT_EQ(fort->Type, c.type);
        EXPECT_EQ(fort->GetSpecificThemeSpriteName(c.theme), c.sprite);
        // The name function needs both the reduced type and the original id: with type 4 alone,
        // guardians 4 and 7 would get the same name.
        EXPECT_EQ(Fort::GetFortNameTerm(fort->Type, fort->Level, c.theme, fort->TypeId), c.term);
        EXPECT_EQ(Fort::GetFortUISpriteName(fort->Type, fort->Level, c.theme), c.icon);
        // A fort without a name term has no name.
        if (std::string(c.term).empty()) {
            EXPECT_EQ(fort->Name, "");
        }
    }
    // Level 2 differs from the table's guardian rows and the sprite is the same as for level 3, so
    // a guardian's level does not pick its picture. With no "expireAt" there is no timer.
    const auto guardian = MapCacheResource::Create<Fort>(Json(R"({"type": 7, "level": 2})"));
    EXPECT_EQ(guardian->GetSpriteName(), "map_fort_guardian_7");
    EXPECT_FALSE(guardian->HasExpireTimer());
    // A missing level reads as -1, which keeps it apart from a real level 0.
    EXPECT_EQ(MapCacheResource::Create<Fort>(Json("{}"))->Level, -1);
}

TEST(MapCacheKinds, FortTimerCountsDownByServerTime) {
    // The test clock stands at second 1,000,000, so the remaining time is exact and does not
    // depend on when the test runs.
    ScopedTestClock clock(Utils::FromUnixTime(1'000'000));
    const auto fort = MapCacheResource::Create<MonsterFortCacheResource>(
        Json(R"({"type": 20, "expireAt": "1970-01-12 13:48:20"})"));
    EXPECT_EQ(fort->GetRemainingTime(), 100);  // 1970-01-12 13:48:20 is Unix second 1,000,100
    // The clock is now 100 seconds past the expiry; the remaining time stops at 0 instead of going
    // to -100.
    Clock::Advance(std::chrono::seconds(200));
    EXPECT_EQ(fort->GetRemainingTime(), 0);
}

TEST(MapCacheKinds, MonumentIdsAndGatherings) {
    // Monuments are recognised by their type id, which is kept in MapResourceId since they all
    // share one resource type. An empty "items" object counts as no items, and a missing quantity
    // reads as -1, not as an emptied point.
    for (int id : {11, 18, 26}) {
        const auto point = MapCacheResource::Create<GatherPointCacheResource>(
            Json(("{\"type\": " + std::to_string(id) + ", \"items\": {}}").c_str()));
        EXPECT_EQ(point->MapResourceType, MapCacheResource::ResourceType::Monument) << id;
        EXPECT_EQ(point->MapResourceId, id);
        EXPECT_FALSE(point->Items.has_value());
        EXPECT_EQ(point->ResourceQuantity, -1);
    }
    // Type 9 is neither a resource kind nor a monument, so it falls back to Empty.
    EXPECT_EQ(MapCacheResource::Create<GatherPointCacheResource>(Json(R"({"type": 9})"))->MapResourceType,
              MapCacheResource::ResourceType::Empty);

    // A gathering without a start time takes the current one, so the clock is fixed at 5000 to
    // make that value predictable.
    ScopedTestClock clock(Utils::FromUnixTime(5000));
    // Resource and level come from "resourceType" and "resourceLevel" here, not from the "type"
    // and "level" keys that gather points use. The "player" object describes the ruins' owner, who
    // is not the gatherer: avatar 2 goes to the ruins, while user 77 owns the gathering.
    const auto gathering = MapCacheResource::Create<GatheringCacheResource>(Json(R"({
        "x": 3, "y": 4, "resourceType": 2, "resourceLevel": 4, "userId": 77, "userName": "Ann",
        "startedAt": 100, "player": {"name": "Ruin", "avatarId": 2}, "troops": {"1": {"1": 5}}})"));
    EXPECT_EQ(gathering->MapResourceType, MapCacheResource::ResourceType::Wood);
    EXPECT_EQ(gathering->Level, 4);
    EXPECT_EQ(gathering->OwnerID, 77u);
    EXPECT_EQ(gathering->StartTime, Utils::FromUnixTime(100));
    ASSERT_TRUE(gathering->OutpostRuins.has_value());
    EXPECT_EQ(gathering->OutpostRuins->OwnerAvatarId, 2);
    gathering->UpdateCacheResource(Json(R"({"x": 3, "y": 4})"));
    EXPECT_EQ(gathering->StartTime, Utils::FromUnixTime(5000));  // no "startedAt": now
    EXPECT_FALSE(gathering->OutpostRuins.has_value());           // reset on each construction
}

TEST(MapCacheKinds, ResourceCentreNameSpriteAndQuantity) {
    ScopedTestClock clock(Utils::FromUnixTime(1010));
    // The amount is worked out when asked for: 100 left at second 1000, less 3 for each of the 10
    // seconds since, gives 70.
    const auto centre = MapCacheResource::Create<ResourceCenterCacheResource>(Json(
        R"({"name": "Keep", "acronym": "AB", "resourceType": 4, "amountLeft": 100, "speed": 3, "updatedAt": 1000})"));
    EXPECT_EQ(centre->OwnerName, "<AB> Keep");
    EXPECT_EQ(centre->GetMapSpriteName(), "map_resource_center_food");
    EXPECT_EQ(centre->GetQuantity(), 70u);
    // After 110 seconds the sum would be 100 - 330. The quantity is unsigned, so it has to stop at
    // 0 before the subtraction wraps to a huge number.
    Clock::Advance(std::chrono::seconds(100));
    EXPECT_EQ(centre->GetQuantity(), 0u);
}

// The store is static and shared by the whole test binary. It is cleared before each test because
// others may have left records, and afterwards so that these tests leave none.
class MapCacheStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { MapCacheStore::Clear(); }
    void TearDown() override { MapCacheStore::Clear(); }
};

TEST_F(MapCacheStoreTest, OneRecordPerPositionOfAnyKind) {
    // The castle goes in first and the monster at the same position replaces it, although the two
    // are of different kinds.
    MapCacheStore::AddMapCacheResource(
        MapCacheResource::Create<CastleCacheResource>(Json(R"({"x": 9, "y": 17})")));
    MapCacheStore::AddMapCacheResource(
        MapCacheResource::Create<MonsterCacheResource>(Json(R"({"x": 9, "y": 17})")));
    EXPECT_EQ(MapCacheStore::Count(), 1u);
    EXPECT_NE(dynamic_cast<MonsterCacheResource*>(
                  MapCacheStore::GetMapCachedResourceForGridPosition({9, 17}).get()),
              nullptr);
    // 9 / 8 and 17 / 16 give cell (1, 1). Its single record shows that the castle also left the
    // cell's list, not just the lookup by position.
    EXPECT_EQ(MapCacheStore::RecordsOfCell({1, 1}).size(), 1u);
    EXPECT_EQ(MapCacheStore::CountsByKind(), "monster 1");
}

TEST_F(MapCacheStoreTest, UpdatesApplyInPlaceOnlyToTheSameKind) {
    MapCacheStore::AddMapCacheResource(
        MapCacheResource::Create<GatherPointCacheResource>(Json(R"({"x": 1, "y": 2, "level": 3})")));
    // Holding the record from before the updates shows that they change this same object: the new
    // quantity is read through this pointer further down.
    const auto record = MapCacheStore::GetMapCachedResourceForGridPosition({1, 2});
    // Three refusals follow: another kind at that position, a message without "y", and a position
    // with no record. The last one means that an update does not create records.
    EXPECT_FALSE(MapCacheStore::UpdateMapCacheResource<MonsterCacheResource>(Json(R"({"x": 1, "y": 2})")));
    EXPECT_FALSE(MapCacheStore::UpdateMapCacheResource<GatherPointCacheResource>(Json(R"({"x": 1})")));
    EXPECT_FALSE(
        MapCacheStore::UpdateMapCacheResource<GatherPointCacheResource>(Json(R"({"x": 5, "y": 5})")));
    EXPECT_TRUE(MapCacheStore::UpdateMapCacheResource<GatherPointCacheResource>(
        Json(R"({"x": 1, "y": 2, "quantity": 40})")));
    EXPECT_EQ(record->Level, 3);  // absent key kept
    // The record was added as a gather point and the update of that kind succeeded, so the static
    // cast fits.
    EXPECT_EQ(static_cast<GatherPointCacheResource&>(*record).ResourceQuantity, 40);
    // A value of the wrong form fails the update without throwing.
    EXPECT_FALSE(MapCacheStore::UpdateMapCacheResource<GatherPointCacheResource>(
        Json(R"({"x": 1, "y": 2, "quantity": 1e30})")));
}

TEST_F(MapCacheStoreTest, RemovalByPositionAndByCell) {
    // (0, 0) and (7, 15) are opposite corners of cell (0, 0), while (8, 0) is the first tile of
    // cell (1, 0).
    for (const char* at : {R"({"x": 0, "y": 0})", R"({"x": 7, "y": 15})", R"({"x": 8, "y": 0})"}) {
        MapCacheStore::AddMapCacheResource(MapCacheResource::Create<MonsterCacheResource>(Json(at)));
    }
    MapCacheStore::RemoveMapCacheResourceForCell({0, 0});
    EXPECT_EQ(MapCacheStore::Count(), 1u);
    EXPECT_NE(MapCacheStore::GetMapCachedResourceForGridPosition({8, 0}), nullptr);
    // Removal by position must empty the cell's list too, which the last check of this test looks
    // at.
    MapCacheStore::RemoveMapCacheResourceFromGridPosition({8, 0});
    EXPECT_EQ(MapCacheStore::Count(), 0u);
    EXPECT_TRUE(MapCacheStore::RecordsOfCell({1, 0}).empty());
}

}  // namespace
}  // namespace bluegray
