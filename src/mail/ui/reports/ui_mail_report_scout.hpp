// The scout report's view and the sections it is made of: the description (with the map button for
// the player's own scouting), the scouted buildings, resources and commander, one troop grid per
// troop group the scouts counted (the target's own troops first, then rallied, imprisoned, healing,
// wounded and being freed, and the reinforcing troops), and the reinforcing players.
//
// Points of attention:
// - A report of the scouted player, or of scouts that were turned back, shows the description
//   (and for a turned-back scout nothing else); a wonder shows no buildings and no resources, and of
//   the troop groups only the reinforcing troops.
// - Estimated counts read "~ " before the number and show no troop-type icons.
// - A scout in a kingdom the client does not know leaves the view as it was.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mail/reports/report_scout.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "model/state/troops_data.hpp"

namespace bluegray {

class Image;
class UIReportComponentResources;

namespace mail::report_views {

// "infantry", "ranged", "cavalry", "siege" for troop types 1 to 4; empty for any other.
std::string TroopTypeString(std::int32_t type);
// A troop count as a cell shows it: short form, "~ " before an estimate.
std::string TroopCountText(std::int64_t count, bool estimated);
// The troops highest tier first, and within a tier lowest type first.
std::vector<TroopsData::TroopData> OrderedTroops(const TroopsData& troops);
// Makes a troop's picture a button whose tap shows the troop's name (the troop catalogue's) in a
// title-only tooltip above it; nothing shows for a troop the catalogue lacks.
void ShowTroopNameOnTap(Image& picture, std::uint32_t tier, std::uint32_t type);

}  // namespace mail::report_views

class UIReportComponentBuildings final : public Component {
  public:
    Weak<SceneObject> _content;

    // One row per scouted building of level 1 or more.
    void SetAsScout(const ReportScout& report);
    std::vector<std::string> Rows() const;

    static UIReportComponentBuildings* Build(SceneObject& parent, float width);

  protected:
    void OnDisable() override;
};

class UIReportComponentReinforcingPlayers final : public Component {
  public:
    Weak<Text> _countLabel;
    Weak<SceneObject> _content;

    void SetAsScout(const ReportScout& report);
    std::vector<std::string> Rows() const;

    static UIReportComponentReinforcingPlayers* Build(SceneObject& parent, float width);

  protected:
    void OnDisable() override;
};

class UIReportComponentCommander final : public Component {
  public:
    static constexpr float kCommanderHeight = 170;
    static constexpr float kPortrait = 150;
    static constexpr float kTalentSlot = 90;

    Weak<Text> _commanderName, _commanderLabel, _commanderRoleLabel;
    Weak<SceneObject> _commanderInfo;
    // The commander's portrait and talent slots, the commanders' own; none without a commander or
    // for one the player's commander table lacks.
    Weak<SceneObject> _commanderButton, _talents;

    // The defending commander's name, level, portrait and talents at their scouted levels, or "no
    // commander".
    void SetAsScout(const ReportScout& report);

    static UIReportComponentCommander* Build(SceneObject& parent, float width);
};

class UIReportComponentTroops final : public Component {
  public:
    Weak<Text> _troopsLabel, _troopsCountLabel;
    Weak<SceneObject> _grid;

    void SetAsScoutedTroops(const ReportScout& report);
    void SetAsAdditionalTroops(const ReportScout::AditionalTroops& troops, const std::string& title);
    void LoadTroops(const std::vector<TroopsData::TroopData>& troops, bool estimated);
    void LoadTroopTypes(const JsonNode* node, bool estimated);
    // Each cell's "sprite: count" (and " +icon_<type>" with its type icon), in order.
    std::vector<std::string> Cells() const;

    static UIReportComponentTroops* Build(SceneObject& parent, float width);

  private:
    // `troop`: the tier and type whose name a tap on the picture shows; none for a troop type.
    void AddCell(const std::string& sprite, std::int64_t count, bool showCount, const std::string& typeIcon,
                 const TroopsData::TroopData* troop = nullptr);
    void LayoutGrid();
    bool estimated_ = false;
};

class UIMailReportScout final : public UIMailReportView {
  public:
    std::shared_ptr<ReportScout> _currentReport;
    Weak<SceneObject> _content;
    Weak<UIReportComponentBuildings> _componentBuildings;
    Weak<UIReportComponentReinforcingPlayers> _componentReinforcingPlayers;
    Weak<UIReportComponentCommander> _componentCommander;
    Weak<UIReportComponentResources> _componentResources;
    Weak<SceneObject> _troopsHolder;

    void Open() override;
    void Set() override;
    // The troop grids shown, in order.
    std::vector<UIReportComponentTroops*> TroopLists() const;

    static UIMailReportScout* Build(SceneObject& parent, Vector2 size, const std::string& name);

  protected:
    void OnDisable() override;

  private:
    UIReportComponentTroops* AddTroops();
    void Layout();
};

}  // namespace bluegray
