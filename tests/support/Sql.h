#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mod/sql/Query.h"

/// Runs one statement or several. A failure fails the test.
inline void runSql(SQL::DataBase& database, const std::string& statements) {
    ASSERT_TRUE(SQL::Query().addkeyword(statements).executeAll(database)) << statements;
}

/// The first column of every row of a select, as text: `selectAll(database, "spid FROM pictures")`.
inline std::vector<std::string> selectAll(SQL::DataBase& database, const std::string& columnAndRest) {
    std::vector<std::string> rows;
    std::string value;
    SQL::Query query;
    EXPECT_TRUE(query.Select().Buff(columnAndRest, &value).execute(database)) << columnAndRest;
    while (query.fetch()) rows.push_back(value);
    return rows;
}
