// What the kingdom map asks of the events subsystem: the themed name of a monster for a battle
// report (SpecialEventHandler::GetMonsterTermTranslation), and whether the monster growth event runs
// (GameManager::IsMonsterGrowthEventActive), and whether a castle from a kingdom (real id) is an
// outlander: from another kingdom of the kingdom-versus-kingdom event, or from any kingdom but the
// player's own while a super wonder event exists. Provided by the events subsystem; without it every
// theme reads as the generic one: the base name's term, "SuperWonder" + the base name in the super
// kingdom, no growth event runs and nobody is an outlander. Main thread only.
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
    // ScreenManager::OpenModalHowItWorks with a fixed help page (1 the monument gathering, 3 the
    // mini wonder, with its name as the parameter, 7 the profile's commander line-up); without the
    // events nothing opens.
    virtual void OpenModalHowItWorks(std::int32_t /*page*/, const std::string& /*param*/) {}
};

}  // namespace bluegray
