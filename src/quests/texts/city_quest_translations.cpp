/*
 * Turns a quest requirement (its type, What, level, amount and times) into the short and long text
 * shown to the player. MakeTranslation picks the class for a source, and that class chooses a term
 * key from the requirement's fields, looks the term up and replaces the placeholders in it. The
 * helpers at the top are shared: Fill does the replacing, Decimal and the building table read
 * What, and Grouped and Plain write numbers. No state is kept between calls, so the same
 * requirement can give another text once the terms change.
 */
#include "quests/texts/city_quest_translations.hpp"

#include <array>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/ports/research_names_port.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

using Placeholders = std::initializer_list<std::pair<std::string_view, std::string>>;

// The term's text with each placeholder replaced.
std::string Fill(std::string_view term, Placeholders values) {
    // Replacements run in list order over the running text, so a placeholder name inside an
    // earlier value would be replaced by a later pair as well. A placeholder the term lacks is
    // simply not used.
    std::string text = texts::Term(term);
    for (const auto& [placeholder, value] : values)
        text = Utils::ReplaceAll(std::move(text), placeholder, value);
    return text;
}

// As Fill, but the empty text when the term has none.
std::string FillOrEmpty(std::string_view term, Placeholders values) {
    if (texts::Term(term).empty()) return {};
    return Fill(term, values);
}

// For amounts that may grow large; Plain below writes bare digits and serves levels and small
// counts.
std::string Grouped(std::int64_t value) {
    return Utils::FormatNumber(value);
}

std::string Plain(std::int64_t value) {
    return std::to_string(value);
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here: substr throws when its start is npos. Otherwise the length
    // counts both ends, so " ab " has first 1 and last 2 and gives 2 characters.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// A decimal integer, or none.
std::optional<std::int32_t> Decimal(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12a" stops at the "a" and is refused, as are a leading
    // space or plus sign. "3000000000" does not fit 32 bits and is refused through ec. A leading
    // minus is accepted, so callers check the range themselves.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The position in this table is the building's number, read in both directions, so the order must
// stay as it is: 5 is "house", 9 is "quarry". Index 0 stands for no building. The names also
// become part of term keys, so respelling one changes which long description is found. Keep the
// size equal to the names listed; a spare entry would be an empty name, which an empty What would
// match.
constexpr std::array<std::string_view, 18> kBuildingNaming{
    "none",     "castle",     "walls",       "prisonCamp", "storehouse", "house",
    "farm",     "lumberCamp", "ironMine",    "quarry",     "barracks",   "university",
    "hospital", "watchtower", "marketplace", "goldMine",   "embassy",    "hallOfWar",
};

// Type + What, each with its first letter upper-cased.
std::string BaseString(const QuestRequirements& r) {
    // The result is the stem of a term key, for instance "train" and "infantry" give
    // "TrainInfantry", to which the callers add their suffix or prefix.
    return Utils::UppercaseFirst(r.TypeText()) + Utils::UppercaseFirst(r.WhatText());
}

// The term's text with {AMOUNT}; the term key itself when the term has no text.
std::string TermOrKey(const std::string& term, std::int64_t amount) {
    // Returning the key keeps a task without a term from showing as a blank line. The amount is
    // dropped in that case.
    if (texts::Term(term).empty()) return term;
    return Fill(term, {{"{AMOUNT}", Grouped(amount)}});
}

}  // namespace

std::int32_t BuildingNamingValue(const std::string& what) {
    // A number is decided here and does not go on to the name search: "17" gives 17, while "0",
    // "-1" and "18" give 0.
    if (const auto number = Decimal(what)) {
        return *number >= 1 && *number < static_cast<std::int32_t>(kBuildingNaming.size()) ? *number : 0;
    }
    // Starts at 1 so that the word "none" falls through to 0 like an unknown name. The comparison
    // is exact, including case: "hallOfWar" gives 17, "HallOfWar" gives 0.
    for (std::size_t i = 1; i < kBuildingNaming.size(); ++i) {
        if (kBuildingNaming[i] == what) return static_cast<std::int32_t>(i);
    }
    return 0;
}

// ---- default, equipment and bingo

std::string CityQuestDefaultTranslation::GetBaseString() const {
    return BaseString(_requirements);
}

std::string CityQuestDefaultTranslation::GetShortDescription() const {
    // Type "train" with What "infantry" looks up "TrainInfantryQuestShortDescription".
    return TermOrKey(GetBaseString() + "QuestShortDescription", _requirements.HowMany);
}

std::string CityQuestDefaultTranslation::GetLongDescription() const {
    // Unlike the short description, this one does not fall back to the key, so a term without text
    // leaves the long description empty.
    return texts::Term(GetBaseString() + "QuestLongDescription");
}

std::string CityQuestEquipementTranslation::GetBaseString() const {
    return BaseString(_requirements);
}

std::string CityQuestEquipementTranslation::GetShortDescription() const {
    // {AMOUNT} is filled from Level here, not from HowMany as in the default source, and a term
    // without text gives the empty text instead of its key.
    return FillOrEmpty(GetBaseString() + "QuestShortDescription",
                       {{"{AMOUNT}", Grouped(_requirements.Level)}});
}

std::string CityQuestEquipementTranslation::GetLongDescription() const {
    return texts::Term(GetBaseString() + "QuestLongDescription");
}

std::string CityQuestBingoEventTaskTranslation::GetBaseString() const {
    return BaseString(_requirements);
}

std::string CityQuestBingoEventTaskTranslation::GetShortDescription() const {
    // The stem stands at the end of the key here, behind a prefix and with no suffix, so these
    // terms are separate from those of the default source.
    return TermOrKey("BingoTasksEvent" + GetBaseString(), _requirements.HowMany);
}

// ---- build

CityQuestBuildTranslation::QuestType CityQuestBuildTranslation::GetQuestType() const {
    // Level decides before HowMany. Level 1 is a build and level 5 an upgrade, whatever the
    // amount; at level 0 an amount of 3 is BuildMultiple, and an amount of 0 is None, which ends
    // in an empty short description.
    if (_requirements.Level == 1) return QuestType::Build;
    if (_requirements.Level > 1) return QuestType::Upgrade;
    return _requirements.HowMany < 1 ? QuestType::None : QuestType::BuildMultiple;
}

std::string CityQuestBuildTranslation::GetBuildingName() const {
    const std::int32_t type = BuildingNamingValue(_requirements.WhatText());
    if (type == 0) return {};
    const BuildingsPort& buildings = Ports::Get<BuildingsPort>();
    // The plural is taken as soon as HowMany is 1 or more, independently of the quest type. An
    // unknown building has returned above, so the port is asked just for numbers 1 to 17.
    return _requirements.HowMany < 1 ? buildings.BuildingName(type) : buildings.BuildingNamePlural(type);
}

std::string CityQuestBuildTranslation::GetShortDescription() const {
    // A building the table does not know has no text.
    if (BuildingNamingValue(_requirements.WhatText()) == 0) return {};
    const std::string name = GetBuildingName();
    // The placeholder names differ by case: the multiple text uses {BUILDINGS}, the other two
    // {BUILDING}. A term must carry the matching one or the name is not filled in.
    switch (GetQuestType()) {
        case QuestType::Build:
            return Fill("BuildQuestShortDescription", {{"{BUILDING}", name}});
        case QuestType::Upgrade:
            return Fill("UpgradeSpecificQuestShortDescription",
                        {{"{BUILDING}", name}, {"{LEVEL}", Plain(_requirements.Level)}});
        case QuestType::BuildMultiple:
            return Fill("UpgradeMultipleQuestShortDescription",
                        {{"{AMOUNT}", Plain(_requirements.HowMany)}, {"{BUILDINGS}", name}});
        case QuestType::None:
            break;
    }
    return {};
}

std::string CityQuestBuildTranslation::GetLongDescription() const {
    // Accepts the number form of What and not the name form: "9" leads to
    // "UpgradeQuarryQuestLongDescription", while "quarry" gives the empty text, although the short
    // description understands both. The range check must come before the table is indexed.
    const auto type = Decimal(_requirements.WhatText());
    if (!type || *type < 1 || *type >= static_cast<std::int32_t>(kBuildingNaming.size())) return {};
    const std::string naming =
        Trimmed(Utils::UppercaseFirst(kBuildingNaming[static_cast<std::size_t>(*type)]));
    // The same "Upgrade" key serves build, upgrade and multiple quests, since the quest type is
    // not consulted.
    return texts::Term("Upgrade" + naming + "QuestLongDescription");
}

// ---- train

CityQuestTrainTranslation::QuestTrain CityQuestTrainTranslation::GetQuestType() const {
    // An empty What means any troops, whatever the level. With What set, level 1 or more asks for
    // that tier, level 0 for the type at any tier, and a negative level falls back to Any. None is
    // not produced here; the caller's case for it completes the switch.
    const std::string& what = _requirements.WhatText();
    if (!what.empty() && _requirements.Level >= 1) return QuestTrain::ByTier;
    if (what.empty()) return QuestTrain::Any;
    if (_requirements.Level == 0) return QuestTrain::ByType;
    return QuestTrain::Any;
}

std::string CityQuestTrainTranslation::GetTroopType() const {
    const std::string& what = _requirements.WhatText();
    // These are the same four names GetTroopName tests, so a new troop type has to be added in
    // both methods, or one of its two kinds of quest will have no text.
    if (what == "infantry") return texts::Term("InfantryTroops");
    if (what == "ranged") return texts::Term("RangedTroops");
    if (what == "cavalry") return texts::Term("CavalryTroops");
    if (what == "siege") return texts::Term("SiegeTroops");
    return {};
}

std::string CityQuestTrainTranslation::GetTroopName() const {
    const std::string& what = _requirements.WhatText();
    std::string prefix;
    if (what == "infantry") prefix = "InfantryTroopsTier";
    if (what == "ranged") prefix = "RangedTroopsTier";
    if (what == "cavalry") prefix = "CavalryTroopsTier";
    if (what == "siege") prefix = "SiegeTroopsTier";
    // Without this return an unknown troop would be looked up under the bare level, such as "4". A
    // known one gives "SiegeTroopsTier4" for "siege" at level 4.
    if (prefix.empty()) return {};
    return texts::Term(prefix + Plain(_requirements.Level));
}

std::string CityQuestTrainTranslation::GetShortDescription() const {
    const std::string amount = Grouped(_requirements.HowMany);
    switch (GetQuestType()) {
        case QuestTrain::ByTier: {
            const std::string tier = GetTroopName();
            // An empty name, from an unknown troop or a term without text, drops the whole
            // description, so the player does not see a sentence with a gap where the troop should
            // be. ByType below does the same.
            if (tier.empty()) return {};
            return Fill("TrainTroopTypeTierQuestShortDescription",
                        {{"{AMOUNT}", amount}, {"{TROOP_TYPE_TIER}", tier}});
        }
        case QuestTrain::ByType: {
            const std::string type = GetTroopType();
            if (type.empty()) return {};
            return Fill("TrainTroopTypeQuestShortDescription",
                        {{"{AMOUNT}", amount}, {"{TROOP_TYPE}", type}});
        }
        case QuestTrain::Any:
            return Fill("TrainTroopsQuestShortDescription", {{"{AMOUNT}", amount}});
        case QuestTrain::None:
            break;
    }
    return {};
}

std::string CityQuestTrainTranslation::GetLongDescription() const {
    return texts::Term("TrainTroopsQuestLongDescription");
}

// ---- research

std::string CityQuestResearchTranslation::GetShortDescription() const {
    const std::string& what = _requirements.WhatText();
    // The word "research" stands for a number of researches of any kind. It has to be tested
    // before the table lookup, which expects the id of one particular research.
    if (what == "research")
        return Fill("ResearchResearchQuestShortDescription", {{"{AMOUNT}", Grouped(_requirements.HowMany)}});
    const std::string name = Ports::Get<ResearchNamesPort>().ResearchNameByStringId(what);
    if (name.empty()) return {};  // a research the table does not hold
    // A level is shown from 2 upwards. For level 1 or lower {LEVEL} is replaced by nothing, so the
    // term has to read well without it.
    const std::string level = _requirements.Level >= 2 ? Plain(_requirements.Level) : std::string();
    return Fill("ResearchQuestShortDescription", {{"{RESEARCH}", name}, {"{LEVEL}", level}});
}

std::string CityQuestResearchTranslation::GetLongDescription() const {
    // The key is made from What without asking the research table, so the generic "research" gives
    // "ResearchResearchQuestLongDescription".
    return texts::Term("Research" + Trimmed(Utils::UppercaseFirst(_requirements.WhatText())) +
                       "QuestLongDescription");
}

// ---- gather

std::string CityQuestGatherTranslation::GetShortDescription() const {
    const QuestRequirements& r = _requirements;
    if (r.WhatText() == "resource") {
        // Any resource counts here. A positive HowMany is an amount to gather; otherwise the task
        // counts gathering trips, and Times is shown through a different term.
        if (r.HowMany > 0)
            return Fill("GatherResourceQuestShortDescription",
                        {{"{AMOUNT}", Utils::FormatNumberKilo(r.HowMany)}});
        return Fill("ReturnTasksEventGatherResources", {{"{AMOUNT}", Plain(r.Times)}});
    }
    // Any other What is taken as the name of one resource and handed on to be localised; there is
    // no check for an unknown name at this point.
    return Fill("GatherResourceTypeQuestShortDescription",
                {{"{AMOUNT}", Utils::FormatNumberKilo(r.HowMany)},
                 {"{RESOURCE}", ResourcesTypes::GetLocalizedResourceName(r.WhatText())}});
}

std::string CityQuestGatherTranslation::GetLongDescription() const {
    return texts::Term("GatherResourceQuestLongDescription");
}

// ---- monsters

std::string CityQuestMonsterTranslation::GetMonsterShortDescription() const {
    const QuestRequirements& r = _requirements;
    // A level below 1 means monsters of any level, so that term has no {LEVEL}. The fort variant
    // below follows the same rule with its own two terms.
    if (r.Level < 1) return Fill("DestroyMonsterQuestShortDescription", {{"{AMOUNT}", Plain(r.HowMany)}});
    return Fill("DestroyMonsterLevelQuestShortDescription",
                {{"{AMOUNT}", Plain(r.HowMany)}, {"{LEVEL}", Plain(r.Level)}});
}

std::string CityQuestMonsterTranslation::GetMonsterFortShortDescription() const {
    const QuestRequirements& r = _requirements;
    if (r.Level < 1) return Fill("DestroyMonsterFortQuestShortDescription", {{"{AMOUNT}", Plain(r.HowMany)}});
    return Fill("DestroyMonsterFortLevelQuestShortDescription",
                {{"{AMOUNT}", Plain(r.HowMany)}, {"{LEVEL}", Plain(r.Level)}});
}

std::string CityQuestMonsterTranslation::GetShortDescription() const {
    const std::string& what = _requirements.WhatText();
    // What is compared exactly, and GetLongDescription tests the same two names, so a new kind of
    // target belongs in both.
    if (what == "monsterFort") return GetMonsterFortShortDescription();
    if (what == "monster") return GetMonsterShortDescription();
    return {};
}

std::string CityQuestMonsterTranslation::GetLongDescription() const {
    // The level plays no part here: one long text per kind covers quests with and without a level.
    const std::string& what = _requirements.WhatText();
    if (what == "monsterFort") return texts::Term("DestroyMonsterFortQuestLongDescription");
    if (what == "monster") return texts::Term("DestroyMonsterQuestLongDescription");
    return {};
}

// ---- landmarks

std::string CityQuestVeldTranslation::GetResearchName() const {
    // What is appended unchanged, so its case has to match the term key exactly.
    return texts::Term("Landmark" + _requirements.WhatText());
}

std::string CityQuestVeldTranslation::GetShortDescription() const {
    // The key comes from Type alone; What reaches the text just through the landmark's name.
    return FillOrEmpty(Utils::UppercaseFirst(_requirements.TypeText()) + "QuestShortDescription",
                       {{"{LANDMARK_NAME}", GetResearchName()}});
}

// ---- the task sources

std::string CityQuestAllianceHelpTranslation::GetShortDescription() const {
    // Of the single-term tasks, alliance help, research donation and login show Times; the others
    // with an amount show HowMany. Mixing the two fields up would show the wrong count without any
    // error.
    return Fill("ReturnTasksEventHelpAllianceMembers", {{"{AMOUNT}", Plain(_requirements.Times)}});
}

std::string CityQuestBlackMarketTranslation::GetShortDescription() const {
    // The guard leaves a requirement with any other What without text, since the term speaks of
    // the black market itself.
    if (_requirements.WhatText() != "blackMarket") return {};
    return Fill("DailyTasksBlackMarketBlackMarket", {{"{AMOUNT}", Grouped(_requirements.HowMany)}});
}

std::string CityQuestCollectAllianceGiftTranslation::GetShortDescription() const {
    return Fill("DailyTasksCollectAllianceGift", {{"{AMOUNT}", Plain(_requirements.HowMany)}});
}

std::string CityQuestDailyTaskTranslation::GetShortDescription() const {
    return Fill("ReturnTasksEventCompleteDailyTasks", {{"{AMOUNT}", Plain(_requirements.HowMany)}});
}

std::string CityQuestDonateAllianceResearchTranslation::GetShortDescription() const {
    return Fill("ReturnTasksEventDonateAllianceResearch", {{"{AMOUNT}", Plain(_requirements.Times)}});
}

std::string CityQuestIncreasePowerTranslation::GetShortDescription() const {
    return Fill("ReturnTasksEventIncreasePower", {{"{AMOUNT}", Plain(_requirements.HowMany)}});
}

std::string CityQuestJoinAllianceTranslation::GetShortDescription() const {
    // There is nothing to count, so the term is returned as it stands, with no replacement.
    return texts::Term("MiscellaneousJoinAllianceQuestShortDescription");
}

std::string CityQuestLoginTranslation::GetShortDescription() const {
    return Fill("FiveDayTasksEventLogin", {{"{AMOUNT}", Plain(_requirements.Times)}});
}

std::string CityQuestLootCrateTranslation::GetShortDescription() const {
    const std::string& what = _requirements.WhatText();
    const std::string amount = Plain(_requirements.HowMany);
    // The crate names are matched in upper case, unlike the lower-case or camel-case names the
    // other sources compare; "gold" would give the empty text.
    if (what == "GOLD") return Fill("LootCrateGoldQuestShortDescription", {{"{AMOUNT}", amount}});
    if (what == "SILVER") return Fill("LootCrateSilverQuestShortDescription", {{"{AMOUNT}", amount}});
    return {};
}

std::string CityQuestUseSpeedUpTimeTranslation::GetShortDescription() const {
    return Fill("ReturnTasksEventUseSpeedUpTime", {{"{AMOUNT}", Plain(_requirements.HowMany)}});
}

std::string CityQuestUseStaminaTranslation::GetShortDescription() const {
    return Fill("ReturnTasksEventUseStamina", {{"{AMOUNT}", Plain(_requirements.HowMany)}});
}

// ---- the factory

std::shared_ptr<CityQuestTranslation> MakeTranslation(QuestTextSource source, const QuestRequirements& r) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a source added to QuestTextSource but not here.
    switch (source) {
        case QuestTextSource::Default:
            return std::make_shared<CityQuestDefaultTranslation>(r);
        case QuestTextSource::Build:
            return std::make_shared<CityQuestBuildTranslation>(r);
        case QuestTextSource::Train:
            return std::make_shared<CityQuestTrainTranslation>(r);
        case QuestTextSource::Research:
            return std::make_shared<CityQuestResearchTranslation>(r);
        case QuestTextSource::Gather:
            return std::make_shared<CityQuestGatherTranslation>(r);
        case QuestTextSource::Monster:
            return std::make_shared<CityQuestMonsterTranslation>(r);
        case QuestTextSource::Equipement:
            return std::make_shared<CityQuestEquipementTranslation>(r);
        case QuestTextSource::Veld:
            return std::make_shared<CityQuestVeldTranslation>(r);
        case QuestTextSource::AllianceHelp:
            return std::make_shared<CityQuestAllianceHelpTranslation>(r);
        case QuestTextSource::BingoEventTask:
            return std::make_shared<CityQuestBingoEventTaskTranslation>(r);
        case QuestTextSource::BlackMarket:
            return std::make_shared<CityQuestBlackMarketTranslation>(r);
        case QuestTextSource::CollectAllianceGift:
            return std::make_shared<CityQuestCollectAllianceGiftTranslation>(r);
        case QuestTextSource::DailyTask:
            return std::make_shared<CityQuestDailyTaskTranslation>(r);
        case QuestTextSource::DonateAllianceResearch:
            return std::make_shared<CityQuestDonateAllianceResearchTranslation>(r);
        case QuestTextSource::IncreasePower:
            return std::make_shared<CityQuestIncreasePowerTranslation>(r);
        case QuestTextSource::JoinAlliance:
            return std::make_shared<CityQuestJoinAllianceTranslation>(r);
        case QuestTextSource::Login:
            return std::make_shared<CityQuestLoginTranslation>(r);
        case QuestTextSource::LootCrate:
            return std::make_shared<CityQuestLootCrateTranslation>(r);
        case QuestTextSource::UseSpeedUpTime:
            return std::make_shared<CityQuestUseSpeedUpTimeTranslation>(r);
        case QuestTextSource::UseStamina:
            return std::make_shared<CityQuestUseStaminaTranslation>(r);
    }
    // Reached for a value outside the cases above. The plain base object keeps the result non-null
    // for the caller, with the base's own texts.
    return std::make_shared<CityQuestTranslation>(r);
}

}  // namespace bluegray
