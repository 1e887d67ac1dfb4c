/*
 * Models a boost item: reads it from JSON, gives its shop texts and icon, and controls its use.
 * HandleBoostIfPossible comes before the use and decides whether the given action runs at once,
 * after a confirmation or not at all; AfterUseItem then updates the running boosts. Both rely on
 * ConflictingKinds, the first to ask about a boost that would be lost and the second to remove it.
 * The boost's name ties it together: it selects the category, order, texts, icon and conflicts,
 * and is compared with the names of the running boosters.
 */
#include "items/bonuses/item_boost.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "items/bonuses/active_boosts.hpp"
#include "items/bonuses/boost_dialogs.hpp"
#include "items/bonuses/use_item_conditions.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/item_json.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"

namespace bluegray {

using namespace item_json;

namespace {

using Custom = Booster::CustomBoosters;

// The boosts that go in the War tab; every other boost is Special.
constexpr std::array<std::string_view, 10> kWarBoosts{
    "troopAttackBooster",  "troopAttackDebuffBooster",
    "troopDefenseBooster", "troopDefenseDebuffBooster",
    "troopHealthBooster",  "troopHealthDebuffBooster",
    "marchSpeedBooster",   "marchSizeBooster",
    "antiscoutBooster",    "peaceShield",
};

// These must equal the catalogue's names letter for letter, since they are compared with
// BoosterName of running boosters; note the lower-case "s" in antiscoutBooster.
constexpr std::string_view kAttack = "troopAttackBooster";
constexpr std::string_view kDefense = "troopDefenseBooster";
constexpr std::string_view kHealth = "troopHealthBooster";
constexpr std::string_view kAttackDebuff = "troopAttackDebuffBooster";
constexpr std::string_view kDefenseDebuff = "troopDefenseDebuffBooster";
constexpr std::string_view kHealthDebuff = "troopHealthDebuffBooster";
constexpr std::string_view kAntiscout = "antiscoutBooster";

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. `what` must not be empty, as an empty text is found at every position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The title of a running booster in a replace question: the term of its name + "Title".
std::string BoosterTitle(const std::string& name) {
    // "peaceShield" asks for the term "peaceShieldTitle"; an item's own title uses "ItemTitle"
    // instead.
    return texts::Term(name + "Title");
}

// The replace question: confirm runs the use and then hides the top screen, cancel only hides it.
// The popup's own close after either button asks for the same hide in the same tick, so only the
// popup goes.
void AskToReplace(const std::string& header, const std::string& text, std::function<void()> action) {
    // The buttons may be pressed long after this call returns, so the action is moved into the
    // confirm handler, and the dialogs are looked up again at the press. An empty action still
    // hides the screen.
    BoostDialogs::Current().ShowReplace(
        header, text,
        [action = std::move(action)] {
            if (action) action();
            BoostDialogs::Current().HideTopScreen();
        },
        [] { BoostDialogs::Current().HideTopScreen(); });
}

// Without a loaded user the answer is no.
bool InAlliance() {
    const Game& game = Game::Instance();
    return game.m_User && game.m_User->IsInAlliance();
}

}  // namespace

// The base is given a fresh BaseItemBoost first, so TypedData can be dereferenced here without the
// null check the accessors make. A category the catalogue doesn't know is kept as the name, with
// OrderIndex -1 and the Special category.
ItemBoost::ItemBoost(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemBoost>()) {
    BaseItemBoost& data = *TypedData();
    data.BoostName = ItemNameText(String(itemObject, "category"));
    const std::string& name = data.BoostName;
    const bool war = std::find(kWarBoosts.begin(), kWarBoosts.end(), name) != kWarBoosts.end();
    data.ItemCategory = war ? bluegray::ItemCategory::War : bluegray::ItemCategory::Special;
    data.OrderIndex = BoosterCatalogue::IndexOfName(name);
    // For a boost the quantity is its duration in seconds, not a number of pieces: the texts
    // format it as a time and AfterUseItem passes it on as the duration. The 1 must be set before
    // the read, which writes to the same field.
    data.Quantity = 1;
    ReadUInt(itemObject, "seconds", data.Quantity);
    ReadUInt(itemObject, "bonusValue", data.BonusValue);
    ReadInt(itemObject, "weight", data.Weight);
}

std::string ItemBoost::BoostName() const {
    const BaseItemBoost* data = TypedData();
    return data == nullptr ? std::string() : data->BoostName.str();
}

std::uint32_t ItemBoost::BonusValue() const {
    const BaseItemBoost* data = TypedData();
    return data == nullptr ? 0 : data->BonusValue;
}

// Attack, defense and health exclude one another, and so do their three debuffs, but a boost and a
// debuff may run together; antiscout excludes all six. The table has to stay symmetric, because
// AfterUseItem removes only the kinds listed for the new boost. The result refers to static
// storage, so the caller may hold the reference.
const std::vector<std::string_view>& ItemBoost::ConflictingKinds(std::string_view boostName) {
    static const std::vector<std::string_view> none;
    static const std::array<std::pair<std::string_view, std::vector<std::string_view>>, 7> table{{
        {kAttack, {kDefense, kHealth, kAntiscout}},
        {kDefense, {kAntiscout, kAttack, kHealth}},
        {kHealth, {kAttack, kDefense, kAntiscout}},
        {kHealthDebuff, {kAttackDebuff, kDefenseDebuff, kAntiscout}},
        {kDefenseDebuff, {kAttackDebuff, kHealthDebuff, kAntiscout}},
        {kAttackDebuff, {kDefenseDebuff, kHealthDebuff, kAntiscout}},
        {kAntiscout, {kAttack, kAttackDebuff, kDefense, kDefenseDebuff, kHealth, kHealthDebuff}},
    }};
    for (const auto& [name, kinds] : table) {
        if (name == boostName) return kinds;
    }
    return none;
}

bool ItemBoost::IsPeaceShield() const {
    return BoostName() == Booster::Name(Custom::peaceShield);
}
bool ItemBoost::IsTroopAttackBooster() const {
    return BoostName() == kAttack;
}
bool ItemBoost::IsTroopDefenseBooster() const {
    return BoostName() == kDefense;
}
bool ItemBoost::IsAntiscoutBooster() const {
    return BoostName() == kAntiscout;
}
bool ItemBoost::IsTroopAttackDebuffBooster() const {
    return BoostName() == kAttackDebuff;
}
bool ItemBoost::IsTroopDefenseDebuffBooster() const {
    return BoostName() == kDefenseDebuff;
}
bool ItemBoost::IsTroopHealthBooster() const {
    return BoostName() == kHealth;
}
bool ItemBoost::IsTroopHealthDebuffBooster() const {
    return BoostName() == kHealthDebuff;
}

// What sets the item apart in the shop: the duration for peace shield and antiscout, a plain
// number for the donations capacity, and a percentage for the rest.
std::string ItemBoost::GetStoreTypeDisplay() const {
    const std::string name = BoostName();
    if (name == "peaceShield" || name == kAntiscout)
        return Utils::FormatTimeFriendlyShort(static_cast<float>(Quantity()));
    if (name == "allianceDonationsCapacity")
        return Utils::FormatNumber(static_cast<std::uint64_t>(BonusValue()));
    return Utils::FormatNumber(static_cast<std::uint64_t>(BonusValue())) + "%";
}

std::string ItemBoost::GetIconSpriteName() const {
    std::string name = BoostName();
    // Only attack and defense have the special icon, and only at exactly two hours (7200 seconds):
    // "troopAttackBooster_special". Another duration gets the plain name.
    if ((name == kAttack || name == kDefense) && Quantity() == 7200) name += "_special";
    return name;
}

std::string ItemBoost::GetTitle() const {
    std::string text = texts::Term(BoostName() + "ItemTitle");
    // An empty term counts as missing, and the fallback is returned before the placeholders are
    // filled in.
    if (text.empty()) return "The boost who shall not be named";
    ReplaceAll(text, "{TIME}", Utils::FormatTimeFriendly(static_cast<float>(Quantity())));
    // Only the digits are inserted, so a percent sign has to be part of the localised text.
    ReplaceAll(text, "{PERCENT}", std::to_string(BonusValue()));
    return text;
}

// Works as GetTitle does, with the "ItemDescription" term and the same two placeholders.
std::string ItemBoost::GetDescription() const {
    std::string text = texts::Term(BoostName() + "ItemDescription");
    if (text.empty()) return "We don't talk about these boosters. It's forbiden!";
    ReplaceAll(text, "{TIME}", Utils::FormatTimeFriendly(static_cast<float>(Quantity())));
    ReplaceAll(text, "{PERCENT}", std::to_string(BonusValue()));
    return text;
}

// The checks run from the strictest down: a refused use ends here, then comes a running boost of
// the same name, then a conflicting one, then the alliance condition. The call may return before
// the action has run, so callers must put what follows the use into the action itself.
void ItemBoost::HandleBoostIfPossible(std::function<void()> action) {
    Game& game = Game::Instance();
    const std::string name = BoostName();
    BoostDialogs& dialogs = BoostDialogs::Current();

    const std::shared_ptr<Booster> sameName = game.FindActiveBooster(name);
    if (!UseItemConditions::CanUseBoost(*this)) return;
    // An expired booster can still be in the list; it raises no question.
    if (sameName && !sameName->Expired()) {
        const bool shield = IsPeaceShield();
        AskToReplace(texts::Term(shield ? "ActiveShieldPopUp" : "ReplaceBoostPopUp"),
                     texts::Term(shield ? "ReplaceShieldDescription" : "ReplaceBoostDescription"),
                     std::move(action));
        return;
    }

    const std::vector<std::string_view>& kinds = ConflictingKinds(name);
    if (!kinds.empty()) {
        std::vector<std::string> matches;
        std::shared_ptr<Booster> other;
        for (const auto& booster : game.ActiveBoosts) {
            if (!booster) continue;
            if (std::find(kinds.begin(), kinds.end(), booster->BoosterName) == kinds.end()) continue;
            matches.push_back(booster->BoosterName);
            other = booster;  // the last match in list order
        }
        if (other && !other->Expired()) {
            std::string text;
            // One boost and one debuff can run side by side, and antiscout would end both, so its
            // text names two. With troopAttackBooster before troopHealthDebuffBooster in the list,
            // they fill placeholders 1 and 2 in that order.
            if (name == kAntiscout && matches.size() >= 2) {
                text = texts::Term("ReplaceTwoBoostAntiscoutDescription");
                ReplaceAll(text, "{ACTIVE_BOOSTER_1}", BoosterTitle(matches[0]));
                ReplaceAll(text, "{ACTIVE_BOOSTER_2}", BoosterTitle(matches[1]));
            } else if (name == kAntiscout) {
                text = texts::Term("ReplaceBoostAntiscoutDescription");
                ReplaceAll(text, "{ACTIVE_BOOSTER}", BoosterTitle(other->BoosterName));
            } else {
                text = texts::Term("ReplaceAttackDefenseBoostDescription");
                ReplaceAll(text, "{ACTIVE_BOOSTER}", BoosterTitle(other->BoosterName));
            }
            AskToReplace(texts::Term("ReplaceBoostPopUp"), text, std::move(action));
            return;
        }
        if (action) action();
        return;
    }

    // Reached only by boosts without conflicting kinds, as the branch above returns in either
    // case. Outside an alliance the toast replaces the action, and the item is not used.
    if (name == Booster::Name(Custom::allianceDonationsCapacity) && !InAlliance()) {
        dialogs.ShowToast(texts::Term("NotInAllianceErrorTitle"), texts::Term("NotInAllianceErrorText"),
                          "_empty");
        return;
    }
    if (action) action();
}

void ItemBoost::AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t /*amount*/,
                             const Response& /*response*/) {
    Game& game = Game::Instance();
    const std::string name = BoostName();
    game.AddActiveBoost(std::make_shared<Booster>(Quantity(), BonusValue(), name, false));
    if (IsPeaceShield()) ActiveBoosts::AddPieceShield(item);
    // Removing after adding is harmless to the new boost because no row of the table lists its own
    // name. Using troopHealthBooster ends a running troopAttackBooster but leaves
    // troopAttackDebuffBooster alone.
    for (const std::string_view kind : ConflictingKinds(name)) game.RemoveActiveBooster(kind);
    BoostDialogs::Current().HideTopScreen();
}

}  // namespace bluegray
