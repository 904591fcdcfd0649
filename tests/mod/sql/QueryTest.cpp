/*
 * Builds statements piece by piece, runs them against an in-memory SQLite database and checks what
 * comes back. Plain values become parameters and Naked ones become part of the text; Buff names a
 * column along with the variable that a fetch writes it to. Bound pointers are read when the
 * statement is executed, so one query can be run again with new values. The fixture gives each
 * test a fresh table.
 */
#include "mod/sql/Query.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mod/sql/DataBase.h"

using SQL::Field;
using SQL::Naked;
using SQL::Query;
using testing::ElementsAre;

namespace {

class QueryTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(database.connect(":memory:"));
        // The UNIQUE name is what lets later tests provoke a statement that is well formed and
        // still fails.
        ASSERT_TRUE(run("CREATE TABLE t (id INTEGER PRIMARY KEY, n INT, x DOUBLE, name TEXT UNIQUE)"));
    }

    bool run(const char* statements) { return Query().addkeyword(statements).executeAll(database); }

    std::vector<int> numbers() {
        std::vector<int> all;
        int n = 0;
        Query query;
        // Each fetch writes the next row's n into the local variable, so it has to be copied
        // before the following fetch. The order is by value, not by insertion.
        EXPECT_TRUE(query.Select().Buff("n", &n).From("t").OrderBy("n").Asc().execute(database));
        while (query.fetch()) all.push_back(n);
        return all;
    }

    SQL::DataBase database;
};

TEST(QueryText, ValuesBecomeParametersAndFragmentsStay) {
    Query update;
    update.Update("pictures").Eq(Field("progress"), 1.0).Comma().Eq(Field("lasttouch"), Naked("CURRENT_TIMESTAMP"));
    update.Where().Eq(Field("pid"), 7);
    EXPECT_EQ(update.sql(), "UPDATE pictures SET progress = ? , lasttouch = CURRENT_TIMESTAMP WHERE pid = ? ");

    Query insert;
    insert.Insert("history").Bind("stamp", Naked("CURRENT_TIMESTAMP")).Bind("spid", 3).Values();
    EXPECT_EQ(insert.sql(), "INSERT INTO history ( stamp , spid ) VALUES ( CURRENT_TIMESTAMP , ? ) ");
}

TEST_F(QueryTest, ValuesComeBackAsTheyWentIn) {
    using namespace std::string_literals;
    // The s suffix keeps the text beyond the \0; as a plain literal it would end there and the
    // test would miss the bytes behind it.
    const std::string hostile = "'); DROP TABLE t; --\0 é"s;
    // Too wide for an int on purpose: read into 32 bits it leaves 0x102, and into 8 bits 0x02.
    const int64_t large = 0x1'0000'0102;
    int64_t rowId = 0;
    Query insert;
    insert.Insert("t").Bind("id", Naked("41")).Bind("n", large).Bind("x", 0.1).Bind("name", hostile).Values();
    ASSERT_TRUE(insert.execute(database, &rowId));
    EXPECT_EQ(rowId, 41);

    int64_t whole = 0;
    int low = 0;
    unsigned char lowest = 0;
    double x = 0;
    std::string name;
    Query select;
    select.Select().Buff("n", &whole).Comma().Buff("n", &low).Comma().Buff("n", &lowest).Comma();
    // A null buffer selects the column without storing it, and the columns after it must still
    // land in their own variables.
    select.Buff<int>("id", nullptr).Comma().Buff("x", &x).Comma().Buff("name", &name).From("t");
    ASSERT_TRUE(select.fetchFirst(database));
    EXPECT_EQ(std::tie(whole, low, lowest, x, name), std::tuple(large, 0x102, 2, 0.1, hostile));
}

TEST_F(QueryTest, NullTextIsStoredAsNullAndReadsAsEmpty) {
    const char* noText = nullptr;
    // What is bound is the address of a null pointer, so the null is found only when the statement
    // runs.
    ASSERT_TRUE(Query().Insert("t").Bind("name", &noText).Values().execute(database));

    std::string name = "old";
    const char* pointer = "old";
    bool flag = true;
    Query query;
    // One NULL column is read as three types, each set to something else beforehand to prove that
    // the fetch overwrites it: the string becomes empty, the pointer null and the flag false.
    query.Select().Buff("name", &name).Comma().Buff("name", &pointer).Comma().Buff("name", &flag).From("t");
    ASSERT_TRUE(query.fetchFirst(database));
    EXPECT_EQ(name, "");
    EXPECT_EQ(pointer, nullptr);
    EXPECT_FALSE(flag);
}

TEST_F(QueryTest, PointerOperandsAreReadAtEveryExecution) {
    int n = 0;
    Query insert;
    insert.Insert("t").Bind("n", &n).Values();
    // The loop variable is the bound operand itself, so the same insert stores 3, 2 and 1 without
    // being built again.
    for (n = 3; n > 0; --n) ASSERT_TRUE(insert.execute(database));
    EXPECT_THAT(numbers(), ElementsAre(1, 2, 3));

    // The second execution starts over although the first has rows left.
    int excluded = 1;
    Query select;
    // Without 1 the lowest number is 2; once `excluded` is 2, the lowest is 1.
    select.Select().Buff("n", &n).From("t").Where().NotEq(Field("n"), &excluded).OrderBy("n");
    ASSERT_TRUE(select.execute(database) && select.fetch());
    EXPECT_EQ(n, 2);
    excluded = 2;
    ASSERT_TRUE(select.execute(database) && select.fetch());
    EXPECT_EQ(n, 1);
}

TEST_F(QueryTest, MatchingNothingIsASuccess) {
    ASSERT_TRUE(run("INSERT INTO t (n) VALUES (1), (2), (3)"));
    // No n is below 0, and two of them, 1 and 2, are below 3. The -1 shows that the count is
    // written even when it is 0.
    for (const auto& [limit, expected] : {std::pair{0, 0}, {3, 2}}) {
        int64_t changes = -1;
        Query update;
        update.Update("t").Eq(Field("x"), 0.5).Where().Less(Field("n"), limit);
        EXPECT_TRUE(update.execute(database, nullptr, &changes));
        EXPECT_EQ(changes, expected);
    }

    int n = -1;
    Query query;
    EXPECT_TRUE(query.Select().Buff("n", &n).From("t").Where().Eq(Field("n"), 9).execute(database));
    EXPECT_FALSE(query.fetch());
    // A fetch that finds no row leaves the buffers as they were.
    EXPECT_EQ(n, -1);

    // Empties the query so that the same object can take a new statement.
    query.clear();
    EXPECT_TRUE(query.Select().BuffSQL("COUNT(*)", &n).From("t").fetchFirst(database));
    EXPECT_EQ(n, 3);
}

TEST_F(QueryTest, FailuresAnswerFalseAndWriteNothing) {
    ASSERT_TRUE(run("INSERT INTO t (name) VALUES ('taken')"));
    // A syntax error, a breach of the UNIQUE name and an empty text. None of them may touch rowId
    // or leave a row to fetch.
    for (const char* text : {"SELECT FROM", "INSERT INTO t (name) VALUES ('taken')", ""}) {
        int64_t rowId = -1;
        Query query;
        EXPECT_FALSE(query.addkeyword(text).execute(database, &rowId)) << text;
        EXPECT_FALSE(query.fetch());
        EXPECT_EQ(rowId, -1);
    }

    EXPECT_FALSE(database.connect("/no/such/folder/db.sqlite"));
    // After the failed connect the earlier database is no longer in use either, so even statements
    // that need no table are refused.
    EXPECT_FALSE(Query().Select().addkeyword("1").execute(database));
    EXPECT_FALSE(run("SELECT 1"));
}

TEST_F(QueryTest, ExecuteAllStopsAtAStatementThatFails) {
    // The comment after the last semicolon is not a statement and must not count as a failure.
    EXPECT_TRUE(run("INSERT INTO t (n, name) VALUES (1, 'a'); INSERT INTO t (n) VALUES (2); -- the end"));
    // The second 'a' breaks the UNIQUE name, so 3 is not stored and the insert of 4 is never
    // reached. What ran before stays.
    EXPECT_FALSE(run("INSERT INTO t (n, name) VALUES (3, 'a'); INSERT INTO t (n) VALUES (4)"));
    EXPECT_THAT(numbers(), ElementsAre(1, 2));
}

}  // namespace
