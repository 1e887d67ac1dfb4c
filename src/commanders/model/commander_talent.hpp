// Two small definition records of a commander's configuration entry: one of its four talents
// (CommanderTalent: the part item that raises it, its levels with their bonuses and benefits, and
// the player's level of it) and one of its ranks (CommanderRank: the level cap and the rank points
// of promotion into it). Main thread only.
//
// Points of attention:
// - Levels count from 1; level k is entry k - 1. The configured maximum makes that many empty
//   levels first; level keys outside 1 to the maximum are ignored.
// - The lookups answer none (a null pointer) where a level does not exist, so a talent configured
//   without levels is read safely.
// - A talent is raised with its own commander's part items only; the part item comes from the
//   item catalogue.
// - A level's bonuses and benefits are kept in one array of the talent, and the names of its
//   benefits once each, so that a level of one bonus and one benefit costs no allocation of its
//   own; Bonuses and Benefits read them as small maps ordered by key, a key given twice in one
//   level keeping its last value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commanders/model/compact_map.hpp"
#include "platform/json/json.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray {

class CommanderTalent {
    // A bonus (its Bonuses type) or a benefit (its name's place in the talent's names) and its value.
    using Entry = std::pair<std::int32_t, std::int32_t>;

  public:
    // One level: the parts it needs and where its bonuses and benefits lie in its talent's entries.
    struct Level {
        std::int32_t PartsRequired = 0;

      private:
        friend class CommanderTalent;
        std::uint32_t at_ = 0;  // its bonuses, then its benefits
        std::uint32_t bonuses_ = 0;
        std::uint32_t benefits_ = 0;
    };

    // A level's benefits by name, ordered by name, as a small read-only map.
    class BenefitsView {
      public:
        class Iterator {
          public:
            Iterator(const Entry* at, const std::vector<std::string>* names) : at_(at), names_(names) {}
            std::pair<const std::string&, std::int32_t> operator*() const {
                return {(*names_)[static_cast<std::size_t>(at_->first)], at_->second};
            }
            Iterator& operator++() {
                ++at_;
                return *this;
            }
            friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

          private:
            const Entry* at_;
            const std::vector<std::string>* names_;
        };

        BenefitsView(const Entry* first, std::size_t count, const std::vector<std::string>& names)
            : first_(first), count_(count), names_(&names) {}
        Iterator begin() const { return {first_, names_}; }
        Iterator end() const { return {first_ + count_, names_}; }
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        // The value of the benefit of that name; none when the level lacks it.
        const std::int32_t* Find(std::string_view name) const;
        std::map<std::string, std::int32_t> ToMap() const;

      private:
        const Entry* first_;
        std::size_t count_;
        const std::vector<std::string>* names_;
    };

    CommanderTalent() = default;
    explicit CommanderTalent(const JsonNode& json);

    // Adds the level after the last one (a key given twice keeps its last value).
    void AddLevel(std::int32_t partsRequired, std::vector<std::pair<std::int32_t, std::int32_t>> bonuses,
                  std::vector<std::pair<std::string, std::int32_t>> benefits = {});
    // A level's bonuses, Bonuses type to value, of a level of this talent; valid until a level is added.
    CompactMapView<std::int32_t, std::int32_t> Bonuses(const Level& level) const;
    // A level's benefits, name to value, of a level of this talent; valid until a level is added.
    BenefitsView Benefits(const Level& level) const;

    // The level below the current one; the first while the current level is 2 or less.
    const Level* PreviousLevelData() const;
    // The current level; the first while the talent is locked.
    const Level* CurrentLevelData() const;
    // The next level; none at the top.
    const Level* NextLevelData() const;
    // Level `level`; none below 1 or above the last.
    const Level* GetLevelData(std::int32_t level) const;
    // The catalogue's part item when it is a commander's talent part; none otherwise.
    std::optional<ItemsPort::CatalogueEntry> PartItem() const;
    // The part item's title; empty without one.
    std::string Name() const;
    // The term "CommanderTalent" + the part item's talent icon id + "_Description"; empty without one.
    std::string Description() const;
    bool IsUnlocked() const { return CurrentLevel > 0; }
    // Unlocked, below the top level, and the player owns the parts the next level requires.
    bool CanUpgrade() const;
    // The current level's bonus of that type; 0 while locked or when the level gives none.
    float GetBonusValue(std::int32_t type) const;

    std::uint32_t TalentPartGameItemID = 0;
    // Level k is entry k - 1; AddLevel adds one with its bonuses and benefits.
    std::vector<Level> Levels;
    std::int32_t CurrentLevel = 0;  // the player's level of it; 0 = locked

  private:
    // Gives `level` these bonuses and benefits (sorted here), appended to the entries.
    void Fill(Level& level, std::vector<Entry>& bonuses,
              std::vector<std::pair<std::string, std::int32_t>>& benefits);
    // The place of the benefit name in names_, added when new.
    std::int32_t NameAt(std::string_view name);

    std::vector<Entry> entries_;
    std::vector<std::string> names_;  // each benefit name once
};

class CommanderRank {
  public:
    CommanderRank() = default;
    explicit CommanderRank(const JsonNode& json);

    // The level a commander has reached to be promoted into this rank (the top of the rank below).
    std::uint32_t LevelRequired = 0;
    std::uint32_t PointItemsRequiredForUpgrade = 0;
};

}  // namespace bluegray
