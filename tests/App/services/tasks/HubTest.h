#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "App/services/AppUtils.h"
#include "mod/sql/Query.h"
#include "tests/support/Harness.h"

/// An initialised service hub with no screen on top, so that the test alone takes the results of tasks.
struct BareHub {
    BareHub() {
        writeFile(document("tags.jdb"), R"({"version":0,"tags":[]})");
        hub.initialize();
    }

    void sql(const std::string& statements) {
        ASSERT_TRUE(SQL::Query().addkeyword(statements).executeAll(hub.database));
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

    Harness app{{.boot = Boot::EngineOnly, .size = {32, 32}}};
    AppUtils& hub = *AppUtils::shared;
};

class HubTest : public testing::Test, public BareHub {};

/// The little-endian bytes of 32-bit numbers.
inline std::string int32s(std::initializer_list<int32_t> numbers) {
    std::string bytes;
    for (const int32_t number : numbers) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}
