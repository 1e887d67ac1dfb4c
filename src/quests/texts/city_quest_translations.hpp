// The text sources of quests, tasks-event tasks and chapter-book tasks: one class per kind of
// requirement, each building a short and a long description from the requirement and the
// localisation's terms on every call (nothing is cached, so a language change shows at once).
// MakeTranslation is the factory the quests' module installs for the records
// (CityQuestTranslations).
//
// Points of attention:
// - A term without text gives, per source, the empty text, the term key itself (the default and
//   bingo sources) or the base's "not set" (the long description of most task sources).
// - Unknown buildings, troops, monsters, loot crates and research ids give the empty text.
// Main thread only (the terms follow the current language).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/state/quest_records.hpp"

namespace bluegray {

class CityQuestDefaultTranslation final : public CityQuestTranslation {
  public:
    using CityQuestTranslation::CityQuestTranslation;
    std::string GetShortDescription() const override;
    std::string GetLongDescription() const override;
    std::string GetBaseString() const;
};

class CityQuestBuildTranslation final : public CityQuestTranslation {
  public:
    enum class QuestType : std::int32_t { None = 0, Build = 1, Upgrade = 2, BuildMultiple = 3 };
    using CityQuestTranslation::CityQuestTranslation;
    std::string GetShortDescription() const override;
    std::string GetLongDescription() const override;
    QuestType GetQuestType() const;
    std::string GetBuildingName() const;
};

class CityQuestTrainTranslation final : public CityQuestTranslation {
  public:
    enum class QuestTrain : std::int32_t { None = 0, Any = 1, ByType = 2, ByTier = 3 };
    using CityQuestTranslation::CityQuestTranslation;
    std::string GetShortDescription() const override;
    std::string GetLongDescription() const override;
    QuestTrain GetQuestType() const;
    std::string GetTroopName() const;
    std::string GetTroopType() const;
};

class CityQuestResearchTranslation final : public CityQuestTranslation {
  public:
    using CityQuestTranslation::CityQuestTranslation;
    std::string GetShortDescription() const override;
    std::string GetLongDescription() const override;
};

class CityQuestGatherTranslation final : public CityQuestTranslation {
  public:
    using CityQuestTranslation::CityQuestTranslation;
    std::string GetShortDescription() const override;
    std::string GetLongDescription() const override;
};

class CityQuestMonsterTranslation final : public CityQuestTranslation {
  public:
    using CityQuestTranslation::CityQuestTranslation;
    std::string GetShortDescription() const override;
    std::string GetLongDescription() const override;
    std::string GetMonsterShortDescription() const;
    std::string GetMonsterFortShortDescription() const;
};

class CityQuestEquipementTranslation final : public CityQuestTranslation {
  public:
    using CityQuestTranslation::CityQuestTranslation;
    std::string GetShortDescription() const override;
    std::string GetLongDescription() const override;
    std::string GetBaseString() const;
};

class CityQuestVeldTranslation final : public CityQuestTranslation {
  public:
    using CityQuestTranslation::CityQuestTranslation;
    std::string GetShortDescription() const override;
    std::string GetLongDescription() const override { return {}; }
    // The landmark's name (the name is the older kit's).
    std::string GetResearchName() const;
};

class CityQuestBingoEventTaskTranslation final : public CityQuestTranslation {
  public:
    using CityQuestTranslation::CityQuestTranslation;
    std::string GetShortDescription() const override;
    std::string GetBaseString() const;
};

// The task sources whose short description is one term with {AMOUNT}; the long description stays
// the base's "not set".
#define BLUEGRAY_TASK_TRANSLATION(Name)                   \
    class Name final : public CityQuestTranslation {      \
      public:                                             \
        using CityQuestTranslation::CityQuestTranslation; \
        std::string GetShortDescription() const override; \
    };
BLUEGRAY_TASK_TRANSLATION(CityQuestAllianceHelpTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestBlackMarketTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestCollectAllianceGiftTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestDailyTaskTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestDonateAllianceResearchTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestIncreasePowerTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestJoinAllianceTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestLoginTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestLootCrateTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestUseSpeedUpTimeTranslation)
BLUEGRAY_TASK_TRANSLATION(CityQuestUseStaminaTranslation)
#undef BLUEGRAY_TASK_TRANSLATION

// The source of that class over the requirement.
std::shared_ptr<CityQuestTranslation> MakeTranslation(QuestTextSource source,
                                                      const QuestRequirements& requirements);

// The building kind a requirement's What names: its number (decimal text) or its naming name
// ("castle" 1 ... "hallOfWar" 17); 0 for anything else.
std::int32_t BuildingNamingValue(const std::string& what);

}  // namespace bluegray
