// The player data loader: the rows of the player object in their fixed order.
#include "model/state/player_data_loader.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/boosters_port.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/ports/player_loader_events_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/march_preset.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

namespace {

using Conv = ConvertJson;

// A value of the wrong shape; the row reports it and keeps its default.
using ShapeError = LoginShapeError;

const char* KindName(const JsonNode& node) {
    return JsonKindName(node);
}

// A JSON null counts as an absent value wherever this test is used, including in AsObject and
// AsArray.
bool Present(const JsonNode* node) {
    return node != nullptr && !node->is_null();
}

const JsonNode* Field(const JsonNode* obj, std::string_view key) {
    return DictionaryExtensions::GetValue(obj, key);
}

// The object under the pointer; none when absent or null; a ShapeError for anything else.
const JsonObject* AsObject(const JsonNode* node) {
    if (!Present(node)) return nullptr;
    if (!node->is_object()) throw ShapeError(std::string("expected an object, found ") + KindName(*node));
    return &node->get_object();
}
const JsonArray* AsArray(const JsonNode* node) {
    // Absent and null give no array and no error, as in AsObject. Only a value of another kind
    // throws, which the row then reports.
    if (!Present(node)) return nullptr;
    if (!node->is_array()) throw ShapeError(std::string("expected an array, found ") + KindName(*node));
    return &node->get_array();
}
// A number, text or boolean (read tolerantly afterwards); objects and arrays are damaged values.
const JsonNode& Scalar(const JsonNode& node) {
    // A JSON null passes this test, so what it reads as is decided by the conversion called next.
    if (node.is_object() || node.is_array()) {
        throw ShapeError(std::string("expected a single value, found ") + KindName(node));
    }
    return node;
}

// Keys of the player object's maps are decimal numbers; anything else is an error of that member.
template <typename T>
T KeyNumber(std::string_view key) {
    T value{};
    const auto* end = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(key.data(), end, value);
    // The whole key must be consumed: "12" gives 12, while "12a" stops at the "a" and fails. A
    // number too large for T sets ec, and "-3" is refused when T is unsigned.
    if (key.empty() || ec != std::errc{} || ptr != end) {
        throw std::runtime_error("key \"" + std::string(key) + "\" is not a number");
    }
    return value;
}

std::int32_t Int32(const JsonNode& node) {
    return Conv::ToInt32(Scalar(node));
}
std::uint32_t UInt32(const JsonNode& node) {
    return Conv::ToUInt32(Scalar(node));
}
bool Bool(const JsonNode& node) {
    return Conv::ToBoolean(Scalar(node));
}
std::string Text(const JsonNode& node) {
    return Conv::ToString(Scalar(node));
}

// Runs `read` on a member of an object; an error it raises names the member's key, so a report of
// the row says which value inside it was bad.
template <typename F>
auto NamedRead(std::string_view key, F&& read) -> decltype(read()) {
    // The error is thrown again as a runtime_error with the key in front, for example "tile_id":
    // followed by the reason. Row then adds its own key, so a report names both the row and the
    // member.
    try {
        return read();
    } catch (const std::exception& e) {
        throw std::runtime_error("\"" + std::string(key) + "\": " + e.what());
    }
}
std::int32_t Int32(const JsonNode& node, std::string_view key) {
    return NamedRead(key, [&] { return Int32(node); });
}
std::uint32_t UInt32(const JsonNode& node, std::string_view key) {
    return NamedRead(key, [&] { return UInt32(node); });
}
bool Bool(const JsonNode& node, std::string_view key) {
    return NamedRead(key, [&] { return Bool(node); });
}

std::string Describe(const std::exception& e) {
    return e.what();
}

}  // namespace

namespace {

// The ports the rows hand their parts to.
PlayerLoaderEventsPort& Events() {
    // The port is looked up at each use and not kept, so it has to be registered by the time a row
    // needs it.
    return Ports::Get<PlayerLoaderEventsPort>();
}
BoostersPort& Boosters() {
    return Ports::Get<BoostersPort>();
}
BuildingsPort& Buildings() {
    return Ports::Get<BuildingsPort>();
}
PlayGamesPort& PlayGames() {
    return Ports::Get<PlayGamesPort>();
}

}  // namespace

// ---- the loader

PlayerDataLoader::PlayerDataLoader(Game& game, PlayerLoginState& state) : game_(game), state_(state) {}

// The one place where an error is recorded: it goes into the list that LoadDataFromPlayer returns,
// into the log and to the crash reporter. Reporting does not stop the load.
void PlayerDataLoader::Report(std::string_view key, std::string_view error) {
    issues_.push_back({std::string(key), std::string(error)});
    const std::string text = "Player data \"" + std::string(key) + "\": " + std::string(error);
    log::Warn("{}", text);
    CrashReporter::Instance().RecordException(text);
}

// While LoadDataFromPlayer runs, the row is handed to the dispatch, which keeps it in order with
// the domains' readers. Without a dispatch the read runs here directly, and an error becomes a
// report under the row's key.
void PlayerDataLoader::Row(int place, std::string_view key, const std::function<void()>& read) {
    if (dispatch_ != nullptr) {
        dispatch_->Own(place, key, read);
        return;
    }
    // What the read stored before it threw stays stored, so a row can be applied in part. Code
    // that must not be half done has to read its values before it writes.
    try {
        read();
    } catch (const std::exception& e) {
        Report(key, Describe(e));
    }
}

// For a key the loader looks at itself, without a read function. The dispatch still learns that
// the place and the key belong to the loader.
void PlayerDataLoader::Looked(int place, std::string_view key) {
    if (dispatch_ != nullptr) dispatch_->Own(place, key);
}

// Called before statements that stand outside a row, such as the reset of a flag, so that they too
// have their place in the order.
void PlayerDataLoader::At(int place) {
    if (dispatch_ != nullptr) dispatch_->At(place);
}

// Creates the profile the first time a row needs it. Without a player record nothing is created
// and the answer is false, because the profile hangs on that record.
bool PlayerDataLoader::EnsureProfile() {
    if (!game_.m_User) return false;
    if (!game_.m_User->PlayerProfile) game_.m_User->PlayerProfile = std::make_shared<PlayerProfile>();
    return true;
}

// Reads the two construction timers, "upgradeTimer" for slot 1 and "upgrade2Timer" for slot 2.
// Each slot is a row of its own, so a damaged first timer does not keep the second from loading.
void PlayerDataLoader::GetPLAYERJsonSpecific(const JsonNode& playerJSONNode) {
    At(login_places::player::UpgradeTimers);
    // Cleared once before both slots, because each slot appends its tile. With no timers in the
    // message the list stays empty.
    state_.currentlyBuildingTileId.clear();
    for (std::uint8_t slot = 1; slot <= 2; ++slot) {
        const std::string key = slot == 1 ? "upgradeTimer" : "upgrade2Timer";
        Row(login_places::player::UpgradeTimers, key, [&] {
            const JsonNode* node = Field(&playerJSONNode, key);
            const JsonObject* obj = AsObject(node);
            // An empty object means no timer, like an absent key. The timer already held for the
            // slot is then left as it is.
            if (obj == nullptr || obj->empty()) return;
            // The value -1 means that no tile is active yet, so the first slot with a timer
            // decides and the second does not replace it. A timer without "tile_id" gives tile 0.
            if (state_.activeTileId == -1) {
                const JsonNode* tile = Field(node, "tile_id");
                state_.activeTileId = tile ? Int32(*tile, "tile_id") : 0;
            }
            // Built before the held timer is ended: if the constructor throws, the slot keeps its
            // earlier timer.
            auto timer = std::make_shared<UpgradeBuildingTimer>(*node, slot);
            // SetUpgradeTimer: the slot's earlier timer ends, the new one takes its place.
            if (auto& held = game_.m_buildingTimers[slot]) held->ExpireTimer();
            game_.m_buildingTimers[slot] = timer;
            state_.currentlyBuildingTileId.push_back(timer->m_TileId);
            // Guards the index into buildingTiles. A tile outside the range is reported, but its
            // timer stays in the slot and the flags below are still set.
            if (timer->m_TileId < PlayerLoginState::BuildingTileCount) {
                auto& tileSlot = state_.buildingTiles[timer->m_TileId];
                // Only an empty tile gets a building made from the timer. The "buildings" row runs
                // later and puts its own building over this one when it has an entry for the tile.
                if (!tileSlot) {
                    tileSlot = Buildings().MakeBuilding(timer->m_TypeId, timer->m_TileId);
                    if (tileSlot) tileSlot->Level(timer->m_Level);
                }
            } else {
                Report(key, "tile " + std::to_string(timer->m_TileId) + " is not a city tile");
            }
            // The flag is raised from the timer alone, before the "buildings" row has been read.
            // Nothing here lowers a flag, and types without a case leave them unchanged.
            switch (timer->m_TypeId) {
                case 4:
                    game_.hasStorehouseBuilding = true;
                    break;
                case 11:
                    game_.hasUniversityBuilding = true;
                    break;
                case 13:
                    game_.hasWatchtowerBuilding = true;
                    break;
                case 14:
                    game_.hasMarketplaceBuilding = true;
                    break;
                case 15:
                    game_.hasGoldMineBuilding = true;
                    break;
                case 16:
                    game_.hasEmbassyBuilding = true;
                    break;
                case 17:
                    game_.hasHallOfWarBuilding = true;
                    break;
                default:
                    break;
            }
        });
    }
}

// Applies the player object row by row and returns the errors met on the way. The order matters:
// rows use what earlier ones left, as the building tiles show, and the domains' readers run
// between them. An absent key usually leaves the model's value as it was, so a field that must not
// keep an old value is reset explicitly before or inside its row.
std::vector<PlayerLoaderIssue> PlayerDataLoader::LoadDataFromPlayer(const JsonNode& playerJSONNode) {
    issues_.clear();
    const JsonNode* p = &playerJSONNode;
    if (!playerJSONNode.is_object()) {
        Report("player", std::string("expected an object, found ") + KindName(playerJSONNode));
        // The load goes on with an empty object, so the resets and defaults below still take
        // place. It is static because p points to it long after this block has ended.
        static const JsonNode empty = JsonObject{};
        p = &empty;
    }
    // The domains' readers of the player object's keys run at their places between the rows.
    LoginDataDispatch dispatch(LoginMessage::Player, *p,
                               [this](std::string_view key, std::string_view error) { Report(key, error); });
    // Sets dispatch_ back to null when the function is left, also by an exception. It is declared
    // after the dispatch and so destroyed before it, which means dispatch_ never points to a
    // destroyed object.
    struct Reading {
        LoginDataDispatch*& held;
        ~Reading() { held = nullptr; }
    } reading{dispatch_};
    dispatch_ = &dispatch;
    Game& g = game_;
    PlayerLoginState& s = state_;
    auto get = [p](std::string_view key) { return Field(p, key); };
    auto user = [&g]() -> User& {
        // Throwing turns a missing player record into a report of the row that needed it, instead
        // of a null dereference.
        if (!g.m_User) throw std::runtime_error("no player record");
        return *g.m_User;
    };
    auto profile = [&]() -> PlayerProfile& {
        // Makes the profile on demand, so it throws only when the player record itself is missing.
        if (!EnsureProfile()) throw std::runtime_error("no player record");
        return *g.m_User->PlayerProfile;
    };
    // A member of a map or an element of a list that fails is reported and skipped; the rest load.
    auto eachMember = [&](std::string_view key, const JsonObject& obj, auto&& read) {
        for (const auto& member : obj) {
            // The try stands inside the loop, so one bad member costs only itself. In "titles",
            // the key "abc" is reported as member "abc": key "abc" is not a number, and the next
            // title is read.
            try {
                read(std::string_view(member.key()), member.value());
            } catch (const std::exception& e) {
                Report(key, "member \"" + std::string(member.key()) + "\": " + Describe(e));
            }
        }
    };
    auto eachElement = [&](std::string_view key, const JsonArray& array, auto&& read) {
        // The index in a report counts from 0, so "element 2" is the third one.
        for (std::size_t i = 0; i < array.size(); ++i) {
            try {
                read(i, array[i]);
            } catch (const std::exception& e) {
                Report(key, "element " + std::to_string(i) + ": " + Describe(e));
            }
        }
    };
    auto readInt = [&](int place, std::string_view key, auto&& apply) {
        Row(place, key, [&] {
            // For an absent key apply is not called, so the target keeps its value. It also means
            // that a user() call inside apply complains about a missing player record only when
            // there is a value to store.
            if (const JsonNode* v = get(key)) apply(Int32(*v));
        });
    };
    auto readBool = [&](int place, std::string_view key, auto&& apply) {
        Row(place, key, [&] {
            if (const JsonNode* v = get(key)) apply(Bool(*v));
        });
    };
    auto readText = [&](int place, std::string_view key, auto&& apply) {
        Row(place, key, [&] {
            if (const JsonNode* v = get(key)) apply(Text(*v));
        });
    };
    // A timer of the model; the domain that shows it reads the key after the row.
    auto questTimer = [&](int place, std::string_view key, auto make, auto& field, bool& inProgress) {
        Row(place, key, [&] {
            const JsonNode* v = get(key);
            // Without an object both the held timer and its flag stay as they were. The factory
            // passed as make returns the concrete timer type, which lets one helper serve timers
            // of different classes.
            if (!AsObject(v)) return;
            auto timer = make(*v);
            field = timer;
            // A timer that has already run out is still stored, but it does not count as in
            // progress.
            inProgress = timer->TimeLeft() > 0;
        });
    };
    // A timed boost: its length goes to AddActiveBoost beside it.
    auto timedBooster = [](std::string name) {
        // A boost made here is never permanent, so the caller has to pass the remaining time to
        // AddActiveBoost along with it.
        Booster b;
        b.BoosterName = std::move(name);
        b.IsPermanent = false;
        b.IsGlobalBuff = false;
        return b;
    };

    // 1: the skin itself is the city's.
    Row(login_places::player::ActiveSkin, "activeSkin", [&] {
        const JsonNode* v = get("activeSkin");
        // Replaced before the value is checked, so an absent or damaged "activeSkin" leaves the
        // default skin and not the one of an earlier load.
        g.ActiveSkin = std::make_shared<ActiveSkin>();
        const JsonObject* obj = AsObject(v);
        if (!obj) return;
        const JsonNode* expire = Field(v, "expire_at");
        // No expiry, or a null one, means a permanent skin: the boost is marked permanent and gets
        // no length.
        if (!Present(expire)) {
            Booster b;
            b.BoosterName = "castleSkin";
            b.IsPermanent = true;
            Boosters().AddActiveBoost(g, std::move(b), std::nullopt);
        } else {
            // A date that cannot be read is taken as kMinDateTime. The boost is then still added
            // as a timed one and does not turn permanent.
            const DateTime expiry = Utils::GetDateValue(expire).value_or(kMinDateTime);
            const std::uint32_t left = Utils::GetTimeLeft(expiry);
            Boosters().AddActiveBoost(g, timedBooster("castleSkin"), left);
        }
    });
    // 2
    GetPLAYERJsonSpecific(*p);
    // 3
    readBool(login_places::player::ShouldShowRateMyApp, "shouldShowRateMyApp",
             [&](bool v) { s.shouldShowRateMyApp = v; });
    // 4
    Row(login_places::player::CounterCollection, "counterCollection", [&] {
        const JsonObject* obj = AsObject(get("counterCollection"));
        if (!obj) return;
        g.ChapterBookTaskCounters = {};
        eachMember("counterCollection", *obj, [&](std::string_view key, const JsonNode& value) {
            // The value is converted before the map makes the entry, so a bad value leaves no zero
            // counter behind.
            g.ChapterBookTaskCounters[KeyNumber<std::uint32_t>(key)] = Conv::To_UInt64(Scalar(value));
        });
    });
    // 5: the current chapter; the quests read each chapter's tasks after the row (a chapter key
    // that is no number is reported here and skipped there).
    Row(login_places::player::Chapters, "chapters", [&] {
        const JsonNode* v = get("chapters");
        if (!AsObject(v)) return;
        // The index changes only when "current" is there. A damaged "current" throws out of the
        // row, and the chapter keys below are then not checked.
        if (const JsonNode* current = Field(v, "current"))
            g.CurrentChapterBookIndex = Int32(*current, "current");
        if (const JsonObject* tasks = AsObject(Field(v, "tasksByChapter"))) {
            eachMember("chapters", *tasks,
                       [&](std::string_view key, const JsonNode&) { KeyNumber<std::int32_t>(key); });
        }
    });
    // 6
    readInt(login_places::player::ChooseSideABTestType, "chooseSideABTestType",
            [&](std::int32_t v) { g.ChooseSideABTestType = v; });
    // 7, 8: absent gives false
    At(login_places::player::GrowthFund);
    // The reset stands outside the row, so a value that fails to read also ends as false, and not
    // only an absent one.
    s.playerHasGrowthFundPack = false;
    readBool(login_places::player::GrowthFund, "growthFund", [&](bool v) { s.playerHasGrowthFundPack = v; });
    At(login_places::player::MonsterGrowthFund);
    s.playerHasMonsterGrowthFundPack = false;
    readBool(login_places::player::MonsterGrowthFund, "monsterGrowthFund",
             [&](bool v) { s.playerHasMonsterGrowthFundPack = v; });
    // 9 .. 13
    readBool(login_places::player::ShouldShowRateMyAppGift, "shouldShowRateMyAppGift",
             [&](bool v) { s.shouldShowRateMyAppGift = v; });
    readText(login_places::player::ReferralCode, "referralCode",
             [&](std::string v) { g.ReferralCode = std::move(v); });
    readBool(login_places::player::KvkKillOn, "kvkKillOn", [&](bool v) { g.IsKvkKillOn = v; });
    readText(login_places::player::StoreGroup, "storeGroup",
             [&](std::string v) { g.StoreGroup = std::move(v); });
    Row(login_places::player::Referrer, "referrer", [&] {
        // Copied whole and not interpreted here. The copy keeps the details valid after the
        // message is gone.
        if (const JsonNode* v = get("referrer")) g.ReferrerDetails = std::make_shared<JsonNode>(*v);
    });
    // 14
    Row(login_places::player::KingdomPass, "kingdomPass", [&] {
        const JsonNode* v = get("kingdomPass");
        if (!AsObject(v)) return;
        // Asked for only after the object test, so a message without a pass reports nothing when
        // there is no player record.
        User& u = user();
        u.SetKingdomPass(*v);
        // An inactive pass is still stored on the player record, but it brings no boost.
        if (u.KingdomPass.IsActive) {
            const std::uint32_t left = Utils::GetTimeLeft(u.KingdomPass.ExpireAt);
            Boosters().AddActiveBoost(g, timedBooster("kingdomPassBooster"), left);
        }
    });
    // 15
    Row(login_places::player::Titles, "titles", [&] {
        const JsonObject* obj = AsObject(get("titles"));
        if (!obj) return;
        User& u = user();
        // Emptied only once an object has arrived, so an absent key keeps the titles. Each entry
        // pairs the number in the key with the value.
        u.MyWonderTitles = {};
        eachMember("titles", *obj, [&](std::string_view key, const JsonNode& value) {
            u.MyWonderTitles.emplace_back(KeyNumber<std::int32_t>(key), Int32(value));
        });
        // Runs after the loop, so the profile gets the titles that could be read. When none was
        // read, the profile's titles are not touched.
        if (!u.MyWonderTitles.empty()) profile().Titles = u.MyWonderTitles;
    });
    // 16, 17
    Row(login_places::player::Description, "description", [&] {
        const JsonNode* v = get("description");
        // Unlike most rows, an absent key is written too: the description becomes empty.
        std::string text = v ? Text(*v) : std::string();
        // The player record is tested here because profile() would throw without one, and this row
        // runs even when the key is absent.
        if (g.m_User) profile().SetDescription(std::move(text));
    });
    // 17 ("troopsKilled"): the profile's.
    // 18
    readInt(login_places::player::AllianceKingdom, "allianceKingdom",
            [&](std::int32_t v) { user().SetAllianceDisplayKingdomId(v); });
    // 19
    Row(login_places::player::AllianceGiftLevel, "allianceGiftLevel", [&] {
        const JsonNode* v = get("allianceGiftLevel");
        if (!AsObject(v)) return;
        auto member = [&](std::string_view name) {
            const JsonNode* m = Field(v, name);
            // A member missing from the object counts as 0 and so overwrites the earlier number.
            return m ? UInt32(*m, name) : 0u;
        };
        // The three are stored one after another. If "points" is damaged, the new level is already
        // in place while both point values stay as they were.
        g.AllianceGiftLevel = member("level");
        g.AllianceGiftPointsCurrent = member("points");
        g.AllianceGiftPointsRequired = member("pointsRequired");
    });
    // 20 .. 24: the alliance's gifts, research and expertises, the map's monster levels and the
    // marches' embassy.
    // 25
    Row(login_places::player::FacebookInviteTokens, "facebookInviteTokens", [&] {
        if (const JsonArray* array = AsArray(get("facebookInviteTokens"))) {
            eachElement("facebookInviteTokens", *array, [&](std::size_t, const JsonNode& e) {
                // Adds to the tokens already held. Unlike the prize lists below, this list is not
                // emptied here.
                g.m_FacebookInvitedTokens.push_back(Text(e));
            });
        }
    });
    // 26, 27: emptied in any case
    At(login_places::player::GrowthFundPrizes);
    g.ClaimedGrowthFundPrizes.clear();
    Row(login_places::player::GrowthFundPrizes, "growthFundPrizes", [&] {
        if (const JsonArray* array = AsArray(get("growthFundPrizes"))) {
            eachElement("growthFundPrizes", *array, [&](std::size_t, const JsonNode& e) {
                g.ClaimedGrowthFundPrizes.push_back(UInt32(e));
            });
        }
    });
    At(login_places::player::MonsterGrowthFundPrizes);
    g.ClaimedMonsterGrowthFundPrizes.clear();
    Row(login_places::player::MonsterGrowthFundPrizes, "monsterGrowthFundPrizes", [&] {
        if (const JsonArray* array = AsArray(get("monsterGrowthFundPrizes"))) {
            eachElement("monsterGrowthFundPrizes", *array, [&](std::size_t, const JsonNode& e) {
                g.ClaimedMonsterGrowthFundPrizes.push_back(UInt32(e));
            });
        }
    });
    // 28
    readInt(login_places::player::PromoPackDisplay, "promoPackDisplay",
            [&](std::int32_t v) { g.PromosDisplayMode = v; });
    // 29 ("counters"): the kill totals, the profile's.
    // 30
    Row(login_places::player::Boosts, "boosts", [&] {
        const JsonObject* obj = AsObject(get("boosts"));
        if (!obj) return;
        eachMember("boosts", *obj, [&](std::string_view kind, const JsonNode& value) {
            const std::optional<std::string> name = Boosters().BoosterDefinitionName(kind);
            // A kind without a definition name is passed over silently and gives no report.
            if (!name) return;
            Booster b(value, *name);
            // The war frenzy boost has its own way in. For the others no separate length is given,
            // since the booster was built from the whole record.
            if (*name == "warFrenzyBooster") {
                Boosters().AddActiveBoostWarFrenzy(g, std::move(b));
            } else {
                Boosters().AddActiveBoost(g, std::move(b), std::nullopt);
            }
        });
    });
    // 31: a fresh state; the VIP's reader takes the object after the row.
    Row(login_places::player::Vip, "vip", [&] {
        g.VipState = std::make_shared<VIPState>();
        // Called only for its check: the result is not used, but a "vip" that is no object throws
        // and is reported. The fresh state above is in place by then.
        AsObject(get("vip"));
    });
    // 32: the alliance's.
    // 33
    Row(login_places::player::RepetitiveQuestsTimer, "repetitiveQuestsTimer", [&] {
        const JsonNode* v = get("repetitiveQuestsTimer");
        if (!AsObject(v)) return;
        const JsonNode* refreshAt = Field(v, "refreshAt");
        // Without "refreshAt" the time is 0 seconds, the start of Unix time, and not the date held
        // before.
        const std::int64_t seconds =
            refreshAt ? NamedRead("refreshAt", [&] { return Conv::ToInt64(Scalar(*refreshAt)); }) : 0;
        const DateTime at = Utils::FromUnixTime(seconds);
        // The message has one refresh time, which serves the daily, the alliance and the VIP
        // quests alike.
        s.dateForDailyQuestsRefresh = s.dateForAllianceQuestsRefresh = s.dateForVipQuestsRefresh = at;
    });
    // 34
    At(login_places::player::EventPoints);
    // Posted at each load without reading a key, so listeners are told even when no points
    // arrived.
    Events().Post(PlayerLoaderEvent::UpdateEventPoints);
    // 35
    At(login_places::player::Ads);
    // An absent key, a missing "lastView" and a date that cannot be read thus have the same
    // result: kMinDateTime.
    g.LastViewedVideoAd = kMinDateTime;
    Row(login_places::player::Ads, "ads", [&] {
        const JsonNode* v = get("ads");
        if (!AsObject(v)) return;
        if (auto date = Utils::GetDateValue(Field(v, "lastView"))) g.LastViewedVideoAd = *date;
    });
    // 36, 37: the commanders'.
    // 38: the timer is shown by the commanders.
    At(login_places::player::UpgradeEquipmentTimer);
    // Reset outside the row, so a message without the key ends an upgrade that was marked as
    // running. An empty object has the same meaning.
    s.isEquipmentUpgradeInProgress = false;
    Row(login_places::player::UpgradeEquipmentTimer, "upgradeEquipmentTimer", [&] {
        const JsonNode* v = get("upgradeEquipmentTimer");
        const JsonObject* obj = AsObject(v);
        if (!obj || obj->empty()) return;
        s.isEquipmentUpgradeInProgress = true;
        auto timer = std::make_shared<UpgradeHeroEquipmentTimer>(*v);
        g.UpgradeEquipmentTimer = timer;
        const JsonNode* requestedNode = Field(v, "helps_requested");
        const JsonNode* receivedNode = Field(v, "helps_received");
        // A timer without the two members counts as one help requested and none received, which is
        // enough to make a help request entry below.
        const std::int32_t requested = requestedNode ? Int32(*requestedNode, "helps_requested") : 1;
        const std::int32_t received = receivedNode ? Int32(*receivedNode, "helps_received") : 0;
        const std::string userId = g.m_User ? std::to_string(g.m_User->Id) : std::string();
        bool changed = false;
        // Looks for the player's own equipment request so that its counts are updated in place.
        // Without this search each load would add another entry for the same upgrade. The first
        // match ends it, and entries that are no objects are passed over.
        for (auto& entry : g.m_UserHelpRequests) {
            if (!entry.is_object()) continue;
            auto& o = entry.get_object();
            const JsonNode* id = o.if_contains("userId");
            const JsonNode* type = o.if_contains("type");
            if (id && Conv::ToString(*id) == userId && type && Conv::ToString(*type) == "upgradeEquipment") {
                // The counts are written as text, in the same form as in the entry made below.
                o["helps_requested"] = std::to_string(requested);
                o["helps_received"] = std::to_string(received);
                changed = true;
                break;
            }
        }
        // With counts of 0 and 0 and no entry found, nothing is added and the view is not told.
        // With 1 and 0 an entry is made.
        if (!changed && (requested != 0 || received != 0)) {
            g.m_UserHelpRequests.push_back(JsonObject{
                {"helps_requested", std::to_string(requested)},
                {"helps_received", std::to_string(received)},
                {"playerName", g.m_User ? g.m_User->Name : std::string()},
                {"type", "upgradeEquipment"},
                {"userId", userId},
                {"what", std::to_string(timer->EquipmentId)},
                {"level", std::to_string(timer->Level)},
            });
            changed = true;
        }
        // Raised once, after the list has its final content, for an updated entry as well as for a
        // new one.
        if (changed) Events().Raise(PlayerLoaderEvent::UpdateHelpRequestsView, {});
    });
    // 39: the events' step.
    // 40: the attribution checks the day after the row.
    Row(login_places::player::CreatedAt, "createdAt", [&] {
        const JsonNode* v = get("createdAt");
        if (!v) return;
        const auto date = Utils::GetDateValue(v);
        // A date that is present but unreadable is an error, and the report shows the raw value.
        // CreatedAt then keeps what it had.
        if (!date) throw std::runtime_error("not a server date: " + boost::json::serialize(*v));
        user().CreatedAt = *date;
    });
    // 41 .. 45
    Looked(login_places::player::FbUserId, "fbUserId");
    // Only the presence of the key counts, and its value is not read. The flag is therefore set to
    // true or false at each load.
    s.IsFbAuthenticated = get("fbUserId") != nullptr;
    At(login_places::player::FbConnected);
    s.HasLinkedFacebook = false;
    readBool(login_places::player::FbConnected, "fbConnected", [&](bool v) { s.HasLinkedFacebook = v; });
    Looked(login_places::player::AppleUserId, "appleUserId");
    // Only ever raised here. An absent or null id leaves the flag as it was, unlike the Facebook
    // flag above.
    if (Present(get("appleUserId"))) s.IsAppleAuthenticated = true;
    // 44: the quests check the platform's achievements after it.
    Row(login_places::player::GpUserId, "gpUserId", [&] {
        // Cleared first, so that an absent, null or damaged id does not leave the previous one
        // behind.
        PlayGames().ClearConnectModalUserId();
        const JsonNode* v = get("gpUserId");
        if (!Present(v)) {
            s.IsGpAuthenticated = false;
            return;
        }
        // Read before the flag is set: an id that is an object or an array throws here and leaves
        // the flag unchanged.
        const std::string id = Text(*v);
        s.IsGpAuthenticated = true;
        PlayGames().SetConnectModalUserId(id);
        // Once the flag is set, the test stops at its first half and the saved progress is not
        // asked for again.
        if (!s.googleConnectCheckedThisSession && PlayGames().HasGoogleProgressSaved())
            s.googleConnectCheckedThisSession = true;
        if (PlayGames().LoggedInWithGooglePlay()) PlayGames().StoreGooglePlayId(id);
    });
    At(login_places::player::AccountEmail);
    // Emptied outside the row, so an address from an earlier load does not stay when the key is
    // absent or damaged.
    s.AccountEmail.clear();
    readText(login_places::player::AccountEmail, "accountEmail",
             [&](std::string v) { s.AccountEmail = std::move(v); });
    // 46: "initCounters" is looked up and not used.
    Looked(login_places::player::InitCounters, "initCounters");
    // 47: the city shows each tile's building after the row, and the profile takes the castle's level.
    Row(login_places::player::Buildings, "buildings", [&] {
        const JsonArray* array = AsArray(get("buildings"));
        if (!array) return;
        // Emptied only when an array has arrived, so a message without "buildings" keeps the known
        // levels.
        g.m_BuildingsMaxLevel = {};
        if (array->size() > PlayerLoginState::BuildingTileCount) {
            Report("buildings", std::to_string(array->size()) + " entries for " +
                                    std::to_string(PlayerLoginState::BuildingTileCount) +
                                    " city tiles; the rest ignored");
        }
        // Caps the loop at the size of buildingTiles, which is indexed with i below. Entries past
        // the last tile give the single report above and not one each.
        const std::size_t count = std::min(array->size(), PlayerLoginState::BuildingTileCount);
        for (std::size_t i = 0; i < count; ++i) {
            // Catches errors for each tile, as eachElement does, but in a loop that ends at count.
            try {
                const JsonNode& element = (*array)[i];
                // A null stands for a tile without an entry. It must still take up its place,
                // because the position in the array is the tile number.
                if (element.is_null()) continue;
                if (!element.is_object())
                    throw ShapeError(std::string("expected an object, found ") + KindName(element));
                const JsonNode* type = Field(&element, "type");
                const JsonNode* level = Field(&element, "level");
                // An entry lacking its type or level is skipped without a report.
                if (!type || !level) continue;
                const std::int32_t typeId = Int32(*type, "type");
                const std::int32_t levelValue =
                    NamedRead("level", [&] { return Conv::ToByte(Scalar(*level)); });
                // The index serves as the tile id, so element 5 describes tile 5. No building may
                // come back, and the tile is then left alone.
                auto building = Buildings().MakeBuilding(typeId, static_cast<std::int32_t>(i));
                if (!building) continue;
                // The level is set before AddBuilding, so the model receives a building that
                // already has its level.
                building->Level(levelValue);
                Buildings().AddBuilding(g, building);
                // Replaces a building the upgrade timer may have put on this tile. Tiles skipped
                // above keep theirs.
                s.buildingTiles[i] = building;
            } catch (const std::exception& e) {
                Report("buildings", "element " + std::to_string(i) + ": " + Describe(e));
            }
        }
    });
    // 48: the items'.
    // 49
    Row(login_places::player::DailyBonus, "dailyBonus", [&] {
        const JsonNode* v = get("dailyBonus");
        if (!AsObject(v)) return;
        if (const JsonNode* days = Field(v, "daysInARow")) {
            // One number feeds two fields, which therefore agree after each load that brings it.
            g.m_CurrentDayInARow = g.m_CurrentDayInARowForDailyReward = Int32(*days, "daysInARow");
        }
        if (const JsonNode* available = Field(v, "available"))
            g.m_IsDailyBonusAvailable = Bool(*available, "available");
        if (const JsonNode* rewards = Field(v, "rewards")) {
            // A "rewards" value that is no array clears the held rewards without a report, while
            // an absent one keeps them.
            g.m_DailyReward =
                rewards->is_array() ? std::optional<JsonArray>(rewards->get_array()) : std::nullopt;
        }
        if (const JsonNode* reward = Field(v, "rewardId"))
            g.m_CurrentRewardIdToBeCollectedForDailyReward = Int32(*reward, "rewardId");
    });
    // 50, 51
    Row(login_places::player::Gold, "gold", [&] {
        const JsonNode* v = get("gold");
        if (!AsObject(v)) return;
        if (const JsonNode* amount = Field(v, "amount")) {
            g.m_GoldAmount = UInt32(*amount, "amount");
            // Raised after the amount is stored, so a listener that reads the model finds the new
            // value. Without an "amount" nothing is stored or raised.
            Events().Raise(PlayerLoaderEvent::UpdateGoldAmount, std::to_string(g.m_GoldAmount));
        }
    });
    Row(login_places::player::TrainCapacity, "trainCapacity", [&] {
        if (const JsonNode* v = get("trainCapacity")) g.m_TrainCapacity = UInt32(*v);
    });
    // 52, 54, 55: the quests'.
    // 53
    Row(login_places::player::Points, "points", [&] {
        const JsonNode* v = get("points");
        if (!v) return;
        g.m_dailyTasksPoints = UInt32(*v);
        // Posted only when points arrived and could be read, unlike the event points above.
        Events().Post(PlayerLoaderEvent::UpdateDailyTaskPoints);
    });
    // 56, 57: the military shows the timers.
    questTimer(
        login_places::player::HealTroopsTimer, "healTroopsTimer",
        [](const JsonNode& j) { return std::make_shared<HealTroopsTimer>(j); }, g.m_HealTroopsTimer,
        s.isHealingTroopsInProgress);
    questTimer(
        login_places::player::LiberateTroopsTimer, "liberateTroopsTimer",
        [](const JsonNode& j) { return std::make_shared<LiberateTroopsTimer>(j); }, g.LiberateTroopsTimer,
        s.isLiberatingTroopsInProgress);
    // 58: the marches'.
    // 59
    Row(login_places::player::FacebookInvites, "facebookInvites", [&] {
        if (const JsonArray* array = AsArray(get("facebookInvites"))) {
            eachElement("facebookInvites", *array,
                        [&](std::size_t, const JsonNode& e) { g.m_FacebookInvites.push_back(Text(e)); });
        }
    });
    // 60: the controller's; 61 .. 63: the marches'.
    // 64, 65
    Row(login_places::player::FbGoldReceived, "fbGoldReceived", [&] {
        const JsonArray* array = AsArray(get("fbGoldReceived"));
        if (!array) return;
        s.fbGoldReceived.clear();
        // A plain loop without a catch for each element: if one gift cannot be built, the row ends
        // there. The gifts before it stay, and the later ones are not read.
        for (const JsonNode& gift : *array) s.fbGoldReceived.emplace_back(gift);
    });
    readInt(login_places::player::FbGoldCollected, "fbGoldCollected",
            [&](std::int32_t v) { g.FBGoldCollectedCount = v; });
    // 66
    Row(login_places::player::AlliancePoints, "alliancePoints", [&] {
        const JsonNode* v = get("alliancePoints");
        if (!AsObject(v)) return;
        const JsonNode* total = Field(v, "total");
        const JsonNode* helping = Field(v, "pointsFromHelping");
        // Once the object is there, a missing member is stored as 0 and does not keep the earlier
        // points.
        g.m_AlliancePoints = total ? Int32(*total, "total") : 0;
        g.m_HelpAlliancePoints = helping ? Int32(*helping, "pointsFromHelping") : 0;
    });
    // 67: the mail's.
    // 68: the commanders'.
    // 69
    Row(login_places::player::BookmarkCapacity, "bookmarkCapacity", [&] {
        if (const JsonNode* v = get("bookmarkCapacity")) g.m_BookmarksCapacity = UInt32(*v);
    });
    // 70
    Row(login_places::player::CountryCode, "countryCode", [&] {
        const JsonNode* v = get("countryCode");
        if (!v) return;
        std::string code = Text(*v);
        // The code is passed on without a move because the event below still needs it. Without a
        // player record user() throws, and the event is not raised.
        user().SetCountryCode(code);
        Events().Raise(PlayerLoaderEvent::UpdateUserCountry, code);
    });
    // 71
    Row(login_places::player::TutorialTypes, "tutorialTypes", [&] {
        const JsonArray* array = AsArray(get("tutorialTypes"));
        if (!array) return;
        eachElement("tutorialTypes", *array, [&](std::size_t, const JsonNode& e) {
            const std::string type = Text(e);
            // The flags are only raised, so a type missing from the list does not lower its flag.
            // Other types are ignored.
            if (type == "train") s.isOnboardingTrainAvailable = true;
            if (type == "research") s.isOnboardingResearchAvailable = true;
        });
    });
    // 72: a record for each pack, the first element of a pack only; the store reads the same
    // elements into the records and their perks after the row.
    Row(login_places::player::Subscriptions, "subscriptions", [&] {
        const JsonArray* array = AsArray(get("subscriptions"));
        if (!array) return;
        g.PlayerSubscriptions = {};
        eachElement("subscriptions", *array, [&](std::size_t, const JsonNode& element) {
            if (!element.is_object())
                throw ShapeError(std::string("expected an object, found ") + KindName(element));
            const JsonNode* packIdNode = Field(&element, "packId");
            // An element without "packId" counts as pack 0, so of several such elements only the
            // first makes a record.
            const std::int32_t packId = packIdNode ? Int32(*packIdNode, "packId") : 0;
            if (g.PlayerSubscriptions.contains(packId)) return;
            // An element without "rewards" still holds the subscription, without content lines.
            g.PlayerSubscriptions[packId] = std::make_shared<store::Subscription>();
        });
        // Set even when single elements failed, because eachElement catches their errors. It is
        // not reached when the key is absent or is no array.
        Game::FinishedAddingPerks = true;
    });
    // 73: the tutorial reads the onboarding variant.
    // 74 .. 76: the quests show the timers.
    questTimer(
        login_places::player::DailyQuestsTimer, "dailyQuestsTimer",
        [](const JsonNode& j) { return std::make_shared<DailyQuestTimer>(j); }, g.m_DailyQuestTimer,
        s.isDailyQuestInProgress);
    questTimer(
        login_places::player::AllianceQuestsTimer, "allianceQuestsTimer",
        [](const JsonNode& j) { return std::make_shared<AllianceQuestTimer>(j); }, g.m_AllianceQuestTimer,
        s.isAllianceQuestInProgress);
    questTimer(
        login_places::player::VipQuestsTimer, "vipQuestsTimer",
        [](const JsonNode& j) { return std::make_shared<VipQuestTimer>(j); }, g.m_VipQuestTimer,
        s.isVipQuestInProgress);
    // 77
    readInt(login_places::player::ActiveChatBubbleId, "activeChatBubbleId",
            [&](std::int32_t v) { g.ActiveChatBubbleId = v; });
    // 78: the commanders'.
    // 79
    Row(login_places::player::CommanderRoles, "commanderRoles", [&] {
        const JsonObject* obj = AsObject(get("commanderRoles"));
        if (!obj) return;
        eachMember("commanderRoles", *obj, [&](std::string_view key, const JsonNode& value) {
            // The key is converted before the role is compared, so a key that is no number is
            // reported. For a role other than 1 or 2 the value is not read at all.
            const std::int32_t role = KeyNumber<std::int32_t>(key);
            if (role == 1) g.MayorCommaderId = UInt32(value);
            if (role == 2) g.DefenderCommanderId = UInt32(value);
        });
    });
    // 80: the march presets; the commanders read their own after the row.
    Row(login_places::player::Presets, "presets", [&] {
        const JsonNode* v = get("presets");
        if (!AsObject(v)) return;
        if (const JsonObject* marches = AsObject(Field(v, "march"))) {
            eachMember("presets", *marches, [&](std::string_view key, const JsonNode& value) {
                const std::int32_t index = KeyNumber<std::int32_t>(key);
                // The preset takes its index as a byte, and the cast below would turn 256 into 0
                // and -1 into 255. Such keys are refused instead.
                if (index < 0 || index > 255) throw std::runtime_error("march preset index out of range");
                // The first preset of an index stays. Presets held before the row count too, since
                // neither collection is emptied here, and so do two spellings of one number such
                // as "1" and "01".
                if (g.MarchPresets.contains(index)) return;
                // The list and the map are filled together. If the preset cannot be built, the
                // error comes before either has changed, so they keep the same indexes.
                g.MarchPresetsList.push_back(
                    std::make_shared<MarchPreset>(static_cast<std::uint8_t>(index), value));
                g.MarchPresets[index] = std::make_shared<JsonNode>(value);
            });
        }
    });
    // 81: the chests arrive as an array of chest objects or as an object of them: a fresh state;
    // the tavern reads the chests after the row.
    Row(login_places::player::LootCrates, "lootCrates", [&] {
        const JsonNode* v = get("lootCrates");
        if (!Present(v)) return;
        if (!v->is_array() && !v->is_object())
            throw ShapeError(std::string("expected an array or an object, found ") + KindName(*v));
        // Made only after the shape has been checked, so an absent or damaged value keeps the
        // earlier state, unlike the VIP state.
        g.TavernState = std::make_shared<TavernState>();
    });
    // 82, 83: the marches'; 84: the items' and the city's.
    // 85
    Row(login_places::player::AllianceBonuses, "allianceBonuses", [&] {
        const JsonObject* obj = AsObject(get("allianceBonuses"));
        if (!obj) return;
        g.AllianceBonuses = {};
        eachMember("allianceBonuses", *obj, [&](std::string_view key, const JsonNode& value) {
            const std::int32_t id = KeyNumber<std::int32_t>(key);
            const std::int32_t amount = Int32(value);
            // Amounts of 0 or less leave no entry: {"5": 0, "7": 12} gives a map with only 7 in
            // it.
            if (amount > 0) g.AllianceBonuses[id] = amount;
        });
    });
    // 86: the mail's.
    // 87 .. 89
    readText(login_places::player::AllianceName, "allianceName",
             [&](std::string v) { user().SetAllianceName(std::move(v)); });
    Row(login_places::player::AllianceCountryCode, "allianceCountryCode", [&] {
        const JsonNode* v = get("allianceCountryCode");
        // An absent code is written as "XX" and replaces the earlier one. As with the description,
        // the player record is tested first, so a missing one gives no report.
        std::string code = v ? Text(*v) : std::string("XX");
        if (g.m_User) profile().SetAllianceCountryCode(std::move(code));
    });
    readInt(login_places::player::KingdomId, "kingdomId",
            [&](std::int32_t v) { user().SetOriginalKingdomId(v); });

    // Comes before the return because an error reported while the dispatch finishes still has to
    // enter issues_, which is copied out on the next line.
    dispatch.Finish();
    return issues_;
}

}  // namespace bluegray
