#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "App/services/AppUtils.h"
#include "tests/support/Harness.h"
#include "tests/support/Sql.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// The hub over a few assets of its own. Making one runs the hub's start-up. No screen is on top, so the test alone
/// takes the results of tasks.
struct RunningHub {
    RunningHub() { hub.initialize(); }

    static std::string writeAssets() {
        const std::string folder = scratchFolder() + "/assets";
        writeFile(folder + "/bins/tags.jdb", R"({"version": 3, "tags": [{"id": 5, "tag": "Cats"}, {"id": 9}]})");
        writeFile(folder + "/preparedinfo.json", R"({"pics": [{"pid": 1}, {"pid": 880, "description": "shipped"}]})");
        return folder;
    }

    std::string document(const std::string& name) const { return app.documentsFolder() + name; }
    bool hasDocument(const std::string& name) const { return std::filesystem::exists(document(name)); }

    /// Steps frames until the task behind `handle` has finished, and answers whether it succeeded.
    template <class Handle>
    bool finish(const Handle& handle) {
        using State = decltype(handle->task().state());
        const auto& task = handle->task();
        EXPECT_TRUE(app.stepUntil([&] { return task.state() == State::Done || task.state() == State::Failed; }, 30));
        return task.state() == State::Done;
    }

    Harness app{{.boot = Boot::EngineOnly, .size = {32, 32}, .assetFolder = writeAssets()}};
    AppUtils& hub = *AppUtils::shared;
    Journal& journal = app.journal();
};

class HubFixture : public testing::Test, public RunningHub {};

/// The little-endian bytes of 32-bit numbers.
inline std::string int32s(std::initializer_list<int32_t> numbers) {
    std::string bytes;
    for (const int32_t number : numbers) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}
