#include "profile/profile_answers.hpp"

#include "platform/log/log.hpp"
#include "profile/country/ui_modal_set_country.hpp"

namespace bluegray::profile {

void ProfileAnswers::ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& alliance) {
    if (!UIModalSetCountry::OpenForAlliance(alliance))
        log::Info("[profile] only the alliance's leader chooses its flag");
}

}  // namespace bluegray::profile
