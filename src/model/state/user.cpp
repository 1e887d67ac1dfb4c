// The player record's update from the server's "user" object and its derived values.
#include "model/state/user.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "foundation/format/date_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {
namespace {

// IsInAvABattlefield tests the same border as "above 511"; the two must change together.
constexpr std::int32_t kFirstBattlefieldKingdom = 512;
constexpr std::int32_t kKingTitle = 1;

// Runs the step that reads `key`; an error it raises names the key.
template <typename F>
void AtKey(std::string_view key, F&& step) {
    // Calls may nest, each putting its key in front: a refused title of kingdom 513 reads
    // "titles": "513": and then the converter's message.
    try {
        step();
    } catch (const std::exception& e) {
        throw std::runtime_error("\"" + std::string(key) + "\": " + e.what());
    }
}

}  // namespace

// UpdateUserData swallows errors, so construction succeeds even then, with the fields read before
// the error.
User::User(const JsonNode& json) {
    UpdateUserData(json);
}

// Made on first need, so the setters can mirror into it before any update ran. The class name is
// qualified because the member of the same name hides it.
bluegray::PlayerProfile& User::Profile() {
    if (!PlayerProfile) {
        PlayerProfile = std::make_shared<bluegray::PlayerProfile>();
    }
    return *PlayerProfile;
}

void User::UpdateUserData(const JsonNode& json) {
    try {
        Update(json);
    } catch (const std::exception& e) {
        log::Error("Update user data exception: {}", e.what());
        CrashReporter::Instance().Log("Update user data exception");
        CrashReporter::Instance().RecordException(e.what());
    }
}

void User::UpdateUserData(const JsonNode& json, KingdomPassData existingKingdomPass,
                          std::shared_ptr<bluegray::PlayerProfile> playerProfile) {
    UpdateUserData(json);
    // Put in after the update, which clears the pass and writes into the profile held until then.
    // If another profile object is passed, it does not receive this update's values; after a null
    // one, Profile makes a new object at the next need.
    KingdomPass = existingKingdomPass;
    PlayerProfile = std::move(playerProfile);
}

// Reads key by key in a fixed order. A mirrored value is copied to the profile only after its
// conversion succeeded, so a refused value reaches neither.
void User::Update(const JsonNode& json) {
    bluegray::PlayerProfile& profile = Profile();
    // Drops the pass at each update; the SetKingdomPass calls or the longer UpdateUserData must
    // set it afterwards.
    KingdomPass = KingdomPassData{};

    if (const JsonNode* id = DictionaryExtensions::GetValue(json, "id")) {
        AtKey("id", [&] { Id = ConvertJson::ToUInt64(id); });
        profile.Id = Id;
    }
    // Not tested for presence as "id" is: the converter gets the lookup's result as it stands, and
    // so do "x" and "y".
    AtKey("k", [&] { KingdomId = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "k")); });
    profile.PlayerKingdomId = KingdomId;

    AtKey("x", [&] { X = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "x")); });
    AtKey("y", [&] { Y = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "y")); });
    GridPosition = {static_cast<float>(X), static_cast<float>(Y)};

    if (const JsonNode* power = DictionaryExtensions::GetValue(json, "power")) {
        AtKey("power", [&] { Power = ConvertJson::ToInt64(power); });
        profile.Power = Power;
    }

    const JsonNode* countryCode = DictionaryExtensions::GetValue(json, "countryCode");
    // An absent code becomes "XX" instead of keeping the earlier one.
    CountryCode = countryCode ? ConvertJson::ToString(countryCode) : "XX";
    profile.PlayerCountryCode = CountryCode;

    if (const JsonNode* name = DictionaryExtensions::GetValue(json, "name")) {
        Name = ConvertJson::ToString(name);
        profile.Name = Name;
    }

    if (const JsonNode* side = DictionaryExtensions::GetValue(json, "side")) {
        AtKey("side", [&] { PlayerSide = static_cast<bluegray::PlayerSide>(ConvertJson::ToInt32(side)); });
        profile.PlayerSide = PlayerSide;
        if (PlayerSide != bluegray::PlayerSide::None && SetCityEnvironment) {
            // The city view changes on the main thread, after this update, whichever thread runs it.
            const bluegray::PlayerSide side = PlayerSide;
            if (Engine* engine = Engine::TryCurrent()) {
                // The task carries the side by value and not this record, which may be gone when
                // it runs. It tests the hook again because the hook may have been removed in
                // between.
                engine->MainThread().Post([side] {
                    if (SetCityEnvironment) SetCityEnvironment.Get()(side);
                });
            } else {
                // Without an engine the hook runs in the middle of the update, when the fields
                // read further down still hold their earlier values.
                SetCityEnvironment.Get()(side);
            }
        }
    } else {
        // The hook is not called here, so losing the side leaves the city's environment as it is.
        PlayerSide = bluegray::PlayerSide::None;
        profile.PlayerSide = PlayerSide;
    }

    const JsonNode* avatar = DictionaryExtensions::GetValue(json, "avatarId");
    AtKey("avatarId", [&] {
        // Unlike a missing name, a missing avatar or frame resets the field to None.
        Avatar = avatar ? static_cast<AvatarType>(ConvertJson::ToInt32(avatar)) : AvatarType::None;
    });
    profile.Avatar = Avatar;
    const JsonNode* frame = DictionaryExtensions::GetValue(json, "frameId");
    AtKey("frameId",
          [&] { Frame = frame ? static_cast<FrameType>(ConvertJson::ToInt32(frame)) : FrameType::None; });
    profile.Frame = Frame;

    if (const JsonNode* source = DictionaryExtensions::GetValue(json, "source")) {
        Source = ConvertJson::ToString(source);
    }
    if (const JsonNode* createdAt = DictionaryExtensions::GetValue(json, "createdAt")) {
        const auto date = Utils::GetDateValue(createdAt);
        // The date reader reports failure by an empty result, so the error is raised by hand, with
        // the key in its text, to stop the update like a refused number.
        if (!date) {
            throw std::invalid_argument("\"createdAt\": not a server date: " +
                                        ConvertJson::ToString(createdAt));
        }
        CreatedAt = *date;
    }

    // Cleared before the read, so that absent or refused titles leave none from an earlier update
    // for the king checks to find.
    MyWonderTitles = {};
    profile.Titles = {};
    if (const JsonNode* titles = DictionaryExtensions::GetValue(json, "titles")) {
        // Collected aside and moved in at the end: one refused member leaves no titles at all, not
        // the first few.
        std::vector<std::pair<std::int32_t, std::int32_t>> list;
        if (titles->is_object()) {
            AtKey("titles", [&] {
                for (const auto& member : titles->as_object()) {
                    AtKey(member.key(), [&] {
                        // The member's key is the kingdom and its value the title: {"513": 1}
                        // gives the pair (513, 1), a king's title.
                        list.emplace_back(ConvertJson::ToInt32(std::string_view(member.key())),
                                          ConvertJson::ToInt32(&member.value()));
                    });
                }
            });
        }
        MyWonderTitles = std::move(list);
        if (!MyWonderTitles.empty()) {
            profile.Titles = MyWonderTitles;
        }
    }

    const JsonNode* allianceId = DictionaryExtensions::GetValue(json, "allianceId");
    // JSON null counts like an absent key: no alliance. NeverBeenInAlliance follows from this
    // update alone and is true whenever it carries no alliance id.
    if (allianceId != nullptr && !allianceId->is_null()) {
        AtKey("allianceId", [&] { AllianceId = ConvertJson::ToInt32(allianceId); });
        profile.AllianceId = AllianceId;
        NeverBeenInAlliance = false;
    } else {
        AllianceId = 0;
        profile.AllianceId = 0;
        NeverBeenInAlliance = true;
    }

    if (const JsonNode* allianceCountryCode = DictionaryExtensions::GetValue(json, "allianceCountryCode")) {
        profile.SetAllianceCountryCode(ConvertJson::ToString(allianceCountryCode));
    }
    // An absent acronym or name keeps its old text even when the id has just become 0, so
    // membership is told by AllianceId and not by these texts.
    if (const JsonNode* acronym = DictionaryExtensions::GetValue(json, "allianceAcronym")) {
        AllianceAcronym = ConvertJson::ToString(acronym);
        profile.AllianceAcronym = AllianceAcronym;
    }
    // A refresh after joining or leaving names the alliance too; the login's record does not.
    if (const JsonNode* allianceName = DictionaryExtensions::GetValue(json, "allianceName")) {
        AllianceName = ConvertJson::ToString(allianceName);
        profile.AllianceName = AllianceName;
    }
    AllianceRank = 0;
    if (const JsonNode* rank = DictionaryExtensions::GetValue(json, "allianceRank")) {
        AtKey("allianceRank", [&] { AllianceRank = ConvertJson::ToInt32(rank); });
        profile.AllianceRank = AllianceRank;
    }
    if (const JsonNode* allianceResources = DictionaryExtensions::GetValue(json, "allianceResources")) {
        // Changes Game's state, not this record; an error in it still stops the update before the
        // description.
        AtKey("allianceResources", [&] { Game::Instance().SetAllianceStorageResources(*allianceResources); });
    }
    const JsonNode* description = DictionaryExtensions::GetValue(json, "description");
    profile.SetDescription(description ? ConvertJson::ToString(description) : std::string());
}

void User::SetKingdomPass(const JsonNode& data) {
    if (const JsonNode* from = DictionaryExtensions::GetValue(data, "fromKingdomId")) {
        KingdomPass.IsActive = true;
        // Outside UpdateUserData nothing catches this error: it passes to the caller.
        AtKey("fromKingdomId", [&] { KingdomPass.OriginalKingdomId = ConvertJson::ToInt32(from); });
        // Without a readable date ExpireAt keeps its value, which is kMinDateTime after an update.
        if (const auto expireAt = Utils::GetDateValue(DictionaryExtensions::GetValue(data, "expireAt"))) {
            KingdomPass.ExpireAt = *expireAt;
        }
    } else {
        // Only the flag falls; the id and the end stay, so readers must test IsActive first.
        KingdomPass.IsActive = false;
    }
}

void User::SetKingdomPass() {
    // Below the battlefield kingdoms the pass is left alone, so one set from the server's object
    // survives this call.
    if (KingdomId < kFirstBattlefieldKingdom) {
        return;
    }
    const auto& event = Game::Instance().AvAEvent;
    if (event) {
        KingdomPass.IsActive = true;
        // Update does not fill OriginalKingdomId; SetOriginalKingdomId must have run before.
        KingdomPass.OriginalKingdomId = OriginalKingdomId;
        KingdomPass.ExpireAt = event->FinishDate + std::chrono::minutes(10);
    } else {
        KingdomPass.IsActive = false;
    }
}

// This and the setters below write record and profile together; a field assigned directly would
// leave the profile's screens on the old value.
void User::SetAllianceName(std::string name) {
    AllianceName = std::move(name);
    Profile().AllianceName = AllianceName;
}

void User::SetAllianceDisplayKingdomId(std::int32_t realKingdomId) {
    const auto& kingdoms = Game::Instance().m_Kingdoms;
    // Holds the display number, unlike KingdomId, which is the real one; without the kingdoms list
    // the real id stands in.
    AllianceKingdomId = kingdoms ? kingdoms->GetDisplayKingdomId(realKingdomId) : realKingdomId;
    Profile().AllianceKingdomId = AllianceKingdomId;
}

void User::SetUserAvatar(AvatarType avatar) {
    Avatar = avatar;
    Profile().Avatar = avatar;
}

void User::SetUserFrame(FrameType frame) {
    Frame = frame;
    Profile().Frame = frame;
}

void User::SetCountryCode(std::string code) {
    CountryCode = std::move(code);
    Profile().PlayerCountryCode = CountryCode;
}

std::string User::GetAdviseAvatarIcon() const {
    return std::to_string(static_cast<std::int32_t>(PlayerSide)) + "_avatar_icon";
}

PlayerSide User::GetPlayerSide() const {
    return PlayerSide == bluegray::PlayerSide::None ? bluegray::PlayerSide::South : PlayerSide;
}

std::int32_t User::GetUserDaySinceCreated() const {
    // The cast cuts off the started day: 47 hours after creation give 1.
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::days>(Clock::ServerNow() - CreatedAt).count());
}

bool User::OwnCoordinates(float x, float y) const {
    // Exact comparison works because whole numbers up to 16,777,216 convert to float without loss:
    // (12.0, 7.0) matches X 12 and Y 7, 12.5 does not.
    return x == static_cast<float>(X) && y == static_cast<float>(Y);
}

bool User::IsKing(std::int32_t realKingdomId) {
    // Asks Game's player, not an object at hand, and answers false while there is none.
    const auto& user = Game::Instance().m_User;
    if (!user) {
        return false;
    }
    return std::any_of(user->MyWonderTitles.begin(), user->MyWonderTitles.end(), [&](const auto& title) {
        // Both halves must match within one pair: with (513, 2) and (514, 1) the player is king of
        // 514 but not of 513.
        return title.first == realKingdomId && title.second == kKingTitle;
    });
}

bool User::IsAKing() const {
    return std::any_of(MyWonderTitles.begin(), MyWonderTitles.end(),
                       [](const auto& title) { return title.second == kKingTitle; });
}

bool User::IsSuperKing() const {
    const auto& superKingdom = Game::Instance().SuperKingdom;
    // The pointer is tested first because the lambda dereferences it; without a super kingdom the
    // answer is false.
    return superKingdom && std::any_of(MyWonderTitles.begin(), MyWonderTitles.end(), [&](const auto& title) {
               return title.second == kKingTitle && title.first == superKingdom->RealKingdomID;
           });
}

std::int32_t User::DisplayKingdomId() const {
    const auto& kingdoms = Game::Instance().m_Kingdoms;
    return kingdoms ? kingdoms->GetDisplayKingdomId(KingdomId) : KingdomId;
}

std::int32_t User::MyOrOriginalRealKingdom() const {
    // Under an active pass KingdomId is the kingdom being visited: KingdomId 600 with a pass from
    // 20 gives 20. Only the flag decides; ExpireAt is not compared with the clock here.
    return KingdomPass.IsActive ? KingdomPass.OriginalKingdomId : KingdomId;
}

std::int32_t User::MyOrOriginalDisplayKingdom() const {
    const auto& kingdoms = Game::Instance().m_Kingdoms;
    const std::int32_t real = MyOrOriginalRealKingdom();
    return kingdoms ? kingdoms->GetDisplayKingdomId(real) : real;
}

GridVector User::DisplayCoordinates() const {
    const auto& kingdoms = Game::Instance().m_Kingdoms;
    const float x = static_cast<float>(X);
    const float y = static_cast<float>(Y);
    // Without the kingdoms list the raw map position is returned, just as DisplayKingdomId falls
    // back to the real id.
    return kingdoms ? kingdoms->GetKingdomDisplayGridPosition(x, y) : GridVector{x, y};
}

}  // namespace bluegray
