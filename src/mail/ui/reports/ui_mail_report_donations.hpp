// The view of an alliance research ranking: the description, then one section per prize group,
// consecutive ranks that win the same prizes forming one group, numbered from the top; each
// section shows its prizes in the items' cells and lists its donors (rank, name, points) in
// values rows.
//
// Points of attention:
// - Ranks whose prize list is empty before the first prize belong to group 0 and get no section.
// - A prize id the catalogue does not know shows its cell's unknown look, named by the id.
// - A section has four prize cells; a group with more prizes gets a cell for each of them.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mail/ui/ui_mail_reports_view.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/dynamic_values_row_records.hpp"

namespace bluegray {

class ReportAllianceResearchDonations;
class SceneObject;
class Text;

namespace mail::report_views {

struct DonationGroup {
    std::int32_t counter = 0;
    std::vector<std::string> prizes;
    std::vector<AllianceResearchDonationDetails> donors;
};
// The prize groups of the ranking, top first; `prizes` gives each rank's prize ids (rank 1 first).
std::vector<DonationGroup> DonationGroups(const std::vector<AllianceResearchDonationDetails>& donors,
                                          const std::map<std::uint32_t, std::vector<std::string>>& prizes);

}  // namespace mail::report_views

// One prize group: its title, its prizes' cells and its donors' rows.
class UIReportComponentDonations final : public Component {
  public:
    static constexpr std::size_t kPrizeCells = 4;

    Weak<SceneObject> _playerContent;
    Weak<Text> _rankLabel;
    // The prize cells (items' cells), the fixed list; hidden until a group fills them.
    std::vector<Weak<SceneObject>> _items;

    // `prizes`: the group's item ids, each possibly in double quotes; `contributors` its donors.
    void Set(const std::vector<std::string>& prizes, std::int32_t prizeRankCounter,
             const std::vector<AllianceResearchDonationDetails>& contributorsPerPrizeRank);
    // The prizes shown, "name" each, in order.
    std::vector<std::string> Prizes() const { return prizes_; }

    static UIReportComponentDonations* Build(SceneObject& parent, float width, const std::string& name);

  protected:
    void OnEnable() override;

  private:
    void Clear();
    SceneObject* AddPrizeCell();
    // Places the title, the cells and the rows one under the other and fits the section to them.
    void Fit();
    std::vector<std::string> prizes_;
    float width_ = 0;
};

class UMailReportAllianceDonations final : public UIMailReportView {
  public:
    std::shared_ptr<ReportAllianceResearchDonations> _currentReport;
    Weak<SceneObject> _content;
    Weak<SceneObject> _allianceDonationsContent;

    void Open() override;
    void Set() override;
    // Each section's texts: its rank title, its prizes (", " between them), then one line a donor.
    std::vector<std::vector<std::string>> Sections() const;
    std::vector<UIReportComponentDonations*> Groups() const;

    static UMailReportAllianceDonations* Build(SceneObject& parent, Vector2 size, const std::string& name);
};

}  // namespace bluegray
