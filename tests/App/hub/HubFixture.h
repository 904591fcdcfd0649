#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "App/services/AppUtils.h"
#include "mod/sql/Query.h"
#include "tests/support/Harness.h"

using testing::ElementsAre;
using testing::IsEmpty;

inline void runSql(SQL::DataBase& database, const std::string& statements) {
    ASSERT_TRUE(SQL::Query().addkeyword(statements).executeAll(database)) << statements;
}

/// The first column of every row of a select, as text.
inline std::vector<std::string> selectAll(SQL::DataBase& database, const std::string& columnAndRest) {
    std::vector<std::string> rows;
    std::string value;
    SQL::Query query;
    EXPECT_TRUE(query.Select().Buff(columnAndRest, &value).execute(database)) << columnAndRest;
    while (query.fetch()) rows.push_back(value);
    return rows;
}

/// The hub without any screen, over a few assets of its own. Making one runs the hub's start-up.
class RunningHub : public Harness {
public:
    RunningHub() : Harness({.boot = Boot::EngineOnly, .assetFolder = writeAssets()}) { AppUtils::shared->initialize(); }

    static std::string writeAssets() {
        const std::string folder = scratchFolder() + "/assets";
        writeFile(folder + "/bins/tags.jdb", R"({"version": 3, "tags": [{"id": 5, "tag": "Cats"}, {"id": 9}]})");
        writeFile(folder + "/preparedinfo.json", R"({"pics": [{"pid": 1}, {"pid": 880, "description": "shipped"}]})");
        return folder;
    }
};

class HubFixture : public testing::Test {
protected:
    RunningHub app;
    AppUtils& hub = *AppUtils::shared;
    Journal& journal = app.journal();
};
