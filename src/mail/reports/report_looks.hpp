// How the mail listing and the report view show a report of any kind: the result word before the
// title (battles, forts and monster attacks; none for the other kinds), the listing row's icon
// from the game atlas, and the rows of numbers the report lists. Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mail/model/mail_thread.hpp"

namespace bluegray::mail {

// The result word for the listing's light rows; empty for a kind without a result.
std::string ReportDarkStatus(const MailThreadReport& report);
// The result word for the report header's dark background; empty for a kind without a result.
std::string ReportLightStatus(const MailThreadReport& report);
// The listing row's icon: rallies, attacks, scouts and monster attacks only; empty otherwise.
std::string ReportIcon(const MailThreadReport& report);
// The labelled rows of numbers a fort or monster report lists; none for other kinds.
std::vector<std::pair<std::string, std::string>> ReportFightRows(const MailThreadReport& report);

}  // namespace bluegray::mail
