// The help modal's topic the alliance research window opens: "Modal - How It Works" on the alliance
// expertise, with its set-up interface. The help modal belongs to the events, which implement the
// interface. Main thread only.
#pragma once

namespace bluegray::alliance_research {

inline constexpr const char* kHowItWorksScreen = "Modal - How It Works";

// Fills the help modal's title and body with the alliance expertise topic's texts and hides its
// action button.
class UIModalHowItWorksAllianceExpertise {
  public:
    virtual ~UIModalHowItWorksAllianceExpertise() = default;
    virtual void SetAllianceExpertise() = 0;
};

}  // namespace bluegray::alliance_research
