// What the device reports about itself: model and operating system. A headless client reports the
// host's kernel; tests may set fixed values. Main thread.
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

private:
    std::string model_;
    std::string os_;
};

}  // namespace bluegray
