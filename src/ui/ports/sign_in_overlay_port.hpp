// The start scene's sign-in overlay as the interface and the controller see it: whether it is
// shown and whether its secure-account view is. Provided by the start scene; without it there is
// no overlay. Main thread only.
#pragma once

namespace bluegray {

class SignInOverlayPort {
  public:
    virtual ~SignInOverlayPort() = default;
    virtual bool IsActive() const { return false; }
    virtual bool IsSecureAccountShowing() const { return false; }
    // The secure-account view goes back to the previous view.
    virtual void GoBack() {}
};

}  // namespace bluegray
