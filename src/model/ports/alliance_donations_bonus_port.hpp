// What the model's donation chances ask of the bonuses: the player's bonus to the daily maximum of
// alliance donation chances. Provided by the items subsystem, which owns the bonuses; without it
// there is no such bonus. Main thread only.
#pragma once

namespace bluegray {

class AllianceDonationsBonusPort {
  public:
    virtual ~AllianceDonationsBonusPort() = default;

    // The server bonus of type AllianceDonateBonus (65), in whole chances.
    virtual float AllianceDonationsCapacityBonus() const { return 0; }
};

}  // namespace bluegray
