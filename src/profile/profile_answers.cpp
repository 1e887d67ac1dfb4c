/*
 * Answers the alliance flag questions by passing them to the country screens, and keeps no state.
 */
#include "profile/profile_answers.hpp"

#include "platform/log/log.hpp"
#include "profile/country/country_flag_displays.hpp"
#include "profile/country/ui_modal_set_country.hpp"

namespace bluegray::profile {

void ProfileAnswers::ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& alliance) {
    // A refusal ends here in the log; the caller gets no result.
    if (!UIModalSetCountry::OpenForAlliance(alliance))
        log::Info("[profile] only the alliance's leader chooses its flag");
}

std::string ProfileAnswers::FlagSpriteName(const std::string& code) const {
    return country_flags::FlagSpriteName(code);
}

}  // namespace bluegray::profile
