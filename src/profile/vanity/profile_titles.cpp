/*
 * Turns a wonder title into the strings the profile shows: term key, icon name, badge text and
 * colour, and bonus lines. KindName supplies the stem of both the term and the icon, while
 * AtSuperKingdom decides on their prefix and on the bonus table that is read. Nothing is kept
 * between calls, so a result follows the game state, terms and ports of that moment.
 */
#include "profile/vanity/profile_titles.hpp"

#include <fmt/format.h>

#include <cctype>
#include <optional>

#include "foundation/engine/ports.hpp"
#include "map/ports/map_wonder_titles_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray::profile::titles {
namespace {

std::string UpperCase(std::string text) {
    // The cast matters: std::toupper accepts no negative value but EOF, and a byte above 127 is
    // negative where char is signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string TitleBonusName(std::int32_t bonusType) {
    if (bonusType == -1) return texts::Term("HeroSkillAllResources");
    return Ports::Get<ItemsPort>().BonusName(bonusType);
}

}  // namespace

std::string KindName(std::int32_t titleKind) {
    static const char* const names[] = {"",         "King",      "Queen",        "Hand",        "Gladiator",
                                        "Palladin", "Marksman",  "Squire",       "Philosopher", "Architect",
                                        "Buffoon",  "StableBoy", "DonkeyHerder", "Beggar",      "Convict",
                                        "Madman",   "Fool",      "WhippingBoy"};
    // Slot 0 is a filler so that a kind indexes the table directly; the upper bound has to move
    // with the table's last index.
    if (titleKind >= 1 && titleKind <= 17) return names[titleKind];
    if (titleKind == 99) return "NotAssigned";
    return {};
}

bool AtSuperKingdom(std::int32_t kingdomId) {
    const auto& super = Game::Instance().SuperKingdom;
    // Without the lower bound a kingdomId of -1 would match a RealKingdomID of -1.
    return super && super->RealKingdomID >= 0 && super->RealKingdomID == kingdomId;
}

std::string TitleTerm(std::int32_t kingdomId, std::int32_t titleKind) {
    return fmt::format("{}The{}", AtSuperKingdom(kingdomId) ? "SuperWonder" : "", KindName(titleKind));
}

std::string TitleIcon(std::int32_t kingdomId, std::int32_t titleKind) {
    return fmt::format("{}the{}", AtSuperKingdom(kingdomId) ? "SuperWonder" : "", KindName(titleKind));
}

std::string BadgeColor(std::int32_t titleKind) {
    return titleKind < 10 ? GreenColor : RedColor;
}

std::string BadgeText(std::int32_t kingdomId, std::int32_t titleKind) {
    // The prefix is chosen by the real id, but the number in brackets is the display id.
    return UpperCase(texts::Term(TitleTerm(kingdomId, titleKind))) + " [" +
           std::to_string(KingdomsHandler::GetDisplayKingdomId(kingdomId)) + "]";
}

std::string TitleBonusesString(std::int32_t kingdomId, std::int32_t titleKind) {
    // Has to come before the cast below, which would turn -1 into 4294967295.
    if (titleKind < 0) return {};
    const std::optional<MapWonderTitlesPort::Bonuses> bonuses =
        Ports::Get<MapWonderTitlesPort>().TitleBonuses(AtSuperKingdom(kingdomId),
                                                       static_cast<std::uint32_t>(titleKind));
    if (!bonuses) return {};
    std::string lines;
    for (const auto& [type, percent] : *bonuses) {
        // The break goes before each line but the first, so the text has no trailing newline.
        if (!lines.empty()) lines += "\n";
        // A percent of -5 gives a red "-5%"; 0 counts as green.
        lines += fmt::format("<color=#000000>{}:</color> <b><color=#{}>{}%</color></b>", TitleBonusName(type),
                             percent < 0 ? "FA545F" : "609C2B", percent);
    }
    return lines;
}

}  // namespace bluegray::profile::titles
