// What the configuration download tests share: the local storage's address and keys, its request
// log, a fresh folder per test, and a frame loop stepped until a condition.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "integration/support/devserver.hpp"
#include "model/config/config_storage_settings.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray::integration {

inline ConfigStorageSettings LocalStorage(const DevServer& server) {
    ConfigStorageSettings storage = ConfigStorageSettings::Load();  // the development build's keys
    storage.Endpoint = "https://localhost:" + std::to_string(server.Info().storagePort) + "/";
    return storage;
}

// "HEAD ironhollow/staging/x.gz.json 200" for each request the storage answered since the last reset.
inline std::vector<std::string> StorageRequests(const DevServer& server) {
    std::vector<std::string> lines;
    const auto answer = server.Call("GET", "/storage");
    for (const auto& entry : answer.body.as_object().at("requests").as_array()) {
        const auto& object = entry.as_object();
        const std::string key =
            object.at("key").is_string() ? std::string(object.at("key").as_string()) : "-";
        lines.push_back(std::string(object.at("method").as_string()) + " " + key + " " +
                        std::to_string(object.at("status").as_int64()));
    }
    return lines;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using ScratchDir = testing::TempDir;

// Steps frames (the requests run on their own threads) until `done` holds; false after `limit`.
inline bool StepUntil(Engine& engine, const std::function<bool()>& done,
                      std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.Step(0.016);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace bluegray::integration
