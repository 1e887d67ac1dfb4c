// What the kingdom map asks of the events subsystem: the themed name of a monster for a battle
// report (SpecialEventHandler::GetMonsterTermTranslation), and whether the monster growth event runs
// (GameManager::IsMonsterGrowthEventActive), and whether a castle from a kingdom (real id) is an
// outlander: from another kingdom of the kingdom-versus-kingdom event, or from any kingdom but the
// player's own while a super wonder event exists. Provided by the events subsystem; without it every
// theme reads as the generic one: the base name's term, "SuperWonder" + the base name in the super
// kingdom, no growth event runs and nobody is an outlander. It also answers the super wonder
// event's two map questions: whether a castle's kingdom (real id) makes it an outlander of that
// event, and whether a teleport into a kingdom is allowed (without the events: nobody, and
// anywhere). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "model/state/texts.hpp"

namespace bluegray {

class MapEventTermsPort {
  public:
    virtual ~MapEventTermsPort() = default;
    virtual std::string MonsterTermTranslation(const std::string& baseText, std::int32_t /*eventTheme*/,
                                               bool isSuperKingdom) const {
        return texts::Term(isSuperKingdom ? "SuperWonder" + baseText : baseText);
    }
    virtual bool IsMonsterGrowthEventActive() const { return false; }
    virtual bool IsOutlander(std::int32_t /*realKingdomId*/) const { return false; }
    // The themed name of the map's monsters (SpecialEventHandler::GetMonsterName).
    virtual std::string MonsterName(std::int32_t eventTheme, bool isSuperKingdom) const {
        return MonsterTermTranslation("Monster", eventTheme, isSuperKingdom);
    }
    // The picture of a monster of a type (Wraith 1, Ogre 2, Dragon 3) and monster kingdom type
    // (Normal 1, Super 2) under a theme (SpecialEventHandler::GetReportSpriteName); empty for none.
    virtual std::string MonsterPicture(std::int32_t /*eventTheme*/, std::int32_t /*monsterType*/,
                                       std::int32_t /*monsterKingdomType*/) const {
        return {};
    }
    // How a figure stands on its tile: the animation it plays and its place and scale. The
    // monsters' by type (Wraith 1, Ogre 2, Dragon 3) and kingdom, the guardian's and the
    // monument's; without the events no animation, at the tile's centre.
    struct FigureLook {
        std::string animation;
        float x = 0;
        float y = 0;
        float scale = 1;
    };
    virtual FigureLook MonsterFigure(std::int32_t /*monsterType*/, bool /*isSuperKingdom*/) const {
        return {};
    }
    virtual FigureLook GuardianFigure() const { return {}; }
    virtual FigureLook MonumentFigure() const { return {}; }
    virtual bool IsSuperWonderOutlander(std::int32_t /*realKingdomId*/) const { return false; }
    virtual bool CanTeleportInto(std::int32_t /*realKingdomId*/) const { return true; }
    // ScreenManager::OpenModalHowItWorks with a fixed help page (1 the monument gathering, 3 the
    // mini wonder, with its name as the parameter, 7 the profile's commander line-up); without the
    // events nothing opens.
    virtual void OpenModalHowItWorks(std::int32_t /*page*/, const std::string& /*param*/) {}
};

}  // namespace bluegray
