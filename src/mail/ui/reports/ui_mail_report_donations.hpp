// The view of an alliance research ranking: the description, then one section per prize group,
// consecutive ranks that win the same prizes forming one group, numbered from the top; each
// section names its prizes and lists its donors with their rank and points.
//
// Points of attention:
// - Ranks whose prize list is empty before the first prize belong to group 0 and get no section.
// - A prize id the catalogue does not know shows as its id.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mail/ui/ui_mail_reports_view.hpp"
#include "ui/widgets/dynamic_values_row_records.hpp"

namespace bluegray {

class ReportAllianceResearchDonations;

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

class UMailReportAllianceDonations final : public UIMailReportView {
  public:
    std::shared_ptr<ReportAllianceResearchDonations> _currentReport;
    Weak<SceneObject> _content;
    Weak<SceneObject> _allianceDonationsContent;

    void Open() override;
    void Set() override;
    // Each section's texts: its rank title, its prizes, then one line a donor.
    std::vector<std::vector<std::string>> Sections() const;

    static UMailReportAllianceDonations* Build(SceneObject& parent, Vector2 size, const std::string& name);
};

}  // namespace bluegray
