/*
 * Turns one report member's JSON into a record, entirely within constructors that fetch their
 * values through report_reads. RallyMemberReport reads the plain counters first, then the nested
 * player, loot, commander and troop objects; a missing nested object leaves its fields at their
 * defaults. The commander object serves twice, for the member's own experience and side and for
 * the snapshot built from it. Order is not filled here.
 */
#include "model/state/rally_member_report.hpp"

#include <utility>

#include "model/state/report_reads.hpp"

namespace bluegray {
FortRallyMemberReward::FortRallyMemberReward(const JsonNode& node) {
    ItemId = report_reads::Int(&node, "id");
    // A reward without an amount keeps the default of 1.
    if (report_reads::Member(&node, "amount") != nullptr) ItemAmount = report_reads::Int(&node, "amount");
}

mail::ScoutReportCommander::ScoutReportCommander(const JsonNode& node) {
    Id = report_reads::UInt(&node, "id");
    Level = report_reads::Int(&node, "level");
    Rank = report_reads::Int(&node, "rank");
    XpEarned = report_reads::Int(&node, "xpEarned");
    if (const JsonNode* talents = report_reads::Member(&node, "talents");
        talents != nullptr && talents->is_object()) {
        for (const auto& talent : talents->get_object()) {
            std::int32_t slot = 0;
            // Talents are keyed by number in text form, so "12": 3 becomes Talents[12] = 3; a key
            // that does not read as a number is skipped.
            if (report_reads::KeyNumber(talent.key(), slot))
                Talents[slot] = static_cast<std::int32_t>(report_reads::Number(&talent.value()));
        }
    }
}

RallyMemberReport::RallyMemberReport(const JsonNode& data, std::string allianceAcronym)
    : AllianceAcronym(std::move(allianceAcronym)) {
    // Only this count is forgiven; a ReportFormatError from the reads below leaves the
    // constructor.
    try {
        TroopsCount = report_reads::UInt(&data, "troopsCount");
    } catch (const ReportFormatError&) {
        TroopsCount = 0;
    }
    LostPower = report_reads::UInt(&data, "troopsLostPower");
    LostUpkeep = report_reads::UInt(&data, "troopsLostUpkeep");
    TroopsLost = report_reads::UInt(&data, "troopsLostAmount");
    TroopsKilledBy = report_reads::UInt(&data, "troopsKilledBy");
    TroopsInjuredBy = report_reads::UInt(&data, "troopsInjuredBy");
    if (const JsonNode* player = report_reads::Member(&data, "player");
        player != nullptr && player->is_object()) {
        ID = report_reads::UInt(player, "id");
        Name = report_reads::Text(player, "name");
    }
    if (const JsonNode* items = report_reads::Member(report_reads::Member(&data, "loot"), "items");
        items && items->is_array())
        for (const JsonNode& item : items->get_array())
            if (item.is_object()) LootItems.emplace_back(item);
    if (const JsonNode* commander = report_reads::Member(&data, "commander");
        commander != nullptr && commander->is_object()) {
        XpEarned = report_reads::UInt(commander, "xpEarned");
        XpBonus = report_reads::UInt(commander, "xpBonus");
        CommanderSide = report_reads::Member(commander, "side") != nullptr
                            ? report_reads::Int(commander, "side")
                            : report_reads::OwnSide();
        ScoutCommander = std::make_shared<mail::ScoutReportCommander>(*commander);
        // The snapshot's constructor does not read a side, so it gets the one settled above,
        // fallback included.
        ScoutCommander->Side = CommanderSide;
    }
    const std::pair<std::shared_ptr<TroopsData>*, const char*> sets[] = {
        {&AllTroops, "troops"},
        {&TroopsKilled, "troopsKilled"},
        {&TroopsImprisoned, "troopsImprisoned"},
        {&TroopsRemaining, "troopsRemaining"},
        {&TroopsInjured, "troopsInjured"},
    };
    // Each entry points at a field of this record, and a missing key leaves that pointer null.
    for (const auto& [set, key] : sets)
        if (const JsonNode* troops = report_reads::Member(&data, key)) *set = TroopsData::Create(troops);
}

}  // namespace bluegray
