// What the device reports about itself: model, operating system, its installation's identifier, its
// language and whether this is a debug build. A headless client reports the host's kernel; tests may
// set fixed values. Main thread.
#pragma once

#include <string>

namespace bluegray {

class DeviceInfo {
  public:
    static DeviceInfo& Instance();
    // "Linux x86_64 (headless)" unless set.
    std::string DeviceModel() const;
    // "Linux 6.1.0-18-amd64 #1 SMP ..." unless set.
    std::string OperatingSystem() const;
    void SetDeviceModel(std::string model) { model_ = std::move(model); }
    void SetOperatingSystem(std::string os) { os_ = std::move(os); }
    // A stable identifier of this installation: the upper-case MD5 digest of the machine's id, so
    // the raw id never leaves the device.
    std::string DeviceUniqueIdentifier() const;
    // The system's language name ("English").
    std::string SystemLanguage() const { return "English"; }
    // This program is a debug build with a developer console (never, unless a test says so).
    bool IsDebugBuild() const { return debugBuild_; }
    void SetDebugBuild(bool debug) { debugBuild_ = debug; }

  private:
    std::string model_;
    std::string os_;
    bool debugBuild_ = false;
};

}  // namespace bluegray
