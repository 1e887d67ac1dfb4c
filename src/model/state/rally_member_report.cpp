#include "model/state/rally_member_report.hpp"

#include <charconv>
#include <string_view>
#include <utility>

#include "model/state/report_reads.hpp"

namespace bluegray {
namespace {

constexpr auto MemberReportNumber = report_reads::Number;
constexpr auto MemberReportMember = report_reads::Member;
constexpr auto MemberReportInt = report_reads::Int;
constexpr auto MemberReportUInt = report_reads::UInt;
constexpr auto MemberReportText = report_reads::Text;

}  // namespace

FortRallyMemberReward::FortRallyMemberReward(const JsonNode& node) {
    ItemId = MemberReportInt(&node, "id");
    if (MemberReportMember(&node, "amount") != nullptr) ItemAmount = MemberReportInt(&node, "amount");
}

mail::ScoutReportCommander::ScoutReportCommander(const JsonNode& node) {
    Id = MemberReportUInt(&node, "id");
    Level = MemberReportInt(&node, "level");
    Rank = MemberReportInt(&node, "rank");
    XpEarned = MemberReportInt(&node, "xpEarned");
    if (const JsonNode* talents = MemberReportMember(&node, "talents");
        talents != nullptr && talents->is_object()) {
        for (const auto& talent : talents->get_object()) {
            std::int32_t slot = 0;
            const std::string_view key = talent.key();
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), slot);
            if (error == std::errc{} && end == key.data() + key.size())
                Talents[slot] = static_cast<std::int32_t>(MemberReportNumber(&talent.value()));
        }
    }
}

RallyMemberReport::RallyMemberReport(const JsonNode& data, std::string allianceAcronym)
    : AllianceAcronym(std::move(allianceAcronym)) {
    try {
        TroopsCount = MemberReportUInt(&data, "troopsCount");
    } catch (const ReportFormatError&) {
        TroopsCount = 0;
    }
    LostPower = MemberReportUInt(&data, "troopsLostPower");
    LostUpkeep = MemberReportUInt(&data, "troopsLostUpkeep");
    TroopsLost = MemberReportUInt(&data, "troopsLostAmount");
    TroopsKilledBy = MemberReportUInt(&data, "troopsKilledBy");
    TroopsInjuredBy = MemberReportUInt(&data, "troopsInjuredBy");
    if (const JsonNode* player = MemberReportMember(&data, "player");
        player != nullptr && player->is_object()) {
        ID = MemberReportUInt(player, "id");
        Name = MemberReportText(player, "name");
    }
    if (const JsonNode* items = MemberReportMember(MemberReportMember(&data, "loot"), "items");
        items && items->is_array())
        for (const JsonNode& item : items->get_array())
            if (item.is_object()) LootItems.emplace_back(item);
    if (const JsonNode* commander = MemberReportMember(&data, "commander");
        commander != nullptr && commander->is_object()) {
        XpEarned = MemberReportUInt(commander, "xpEarned");
        XpBonus = MemberReportUInt(commander, "xpBonus");
        CommanderSide = MemberReportMember(commander, "side") != nullptr ? MemberReportInt(commander, "side")
                                                                         : report_reads::OwnSide();
        ScoutCommander = std::make_shared<mail::ScoutReportCommander>(*commander);
        ScoutCommander->Side = CommanderSide;
    }
    const std::pair<std::shared_ptr<TroopsData>*, const char*> sets[] = {
        {&AllTroops, "troops"},
        {&TroopsKilled, "troopsKilled"},
        {&TroopsImprisoned, "troopsImprisoned"},
        {&TroopsRemaining, "troopsRemaining"},
        {&TroopsInjured, "troopsInjured"},
    };
    for (const auto& [set, key] : sets)
        if (const JsonNode* troops = MemberReportMember(&data, key)) *set = TroopsData::Create(troops);
}

}  // namespace bluegray
