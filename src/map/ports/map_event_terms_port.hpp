// What the kingdom map asks of the events subsystem: the themed name of a monster for a battle
// report (SpecialEventHandler::GetMonsterTermTranslation), and whether the monster growth event runs
// (GameManager::IsMonsterGrowthEventActive). Provided by the events subsystem; without it every
// theme reads as the generic one: the base name's term, "SuperWonder" + the base name in the super
// kingdom, and no growth event runs. Main thread only.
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
};

}  // namespace bluegray
