// A settings store in a temporary folder of its own for the benchmarks, removed with the object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/store/settings.hpp"

namespace bluegray::bench {

class TempSettings {
  public:
    TempSettings() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bluegray-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
        settings_ = std::make_unique<Settings>(dir_ / "settings.db");
    }
    ~TempSettings() {
        settings_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;
    Settings& Get() { return *settings_; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<Settings> settings_;
};

}  // namespace bluegray::bench
