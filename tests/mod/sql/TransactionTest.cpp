/*
 * Checks which writes survive nested transactions, plain begin and commit calls, and the sudden
 * death of the process. A scope that ends without a commit takes back its own writes and those of
 * the scopes inside it, even committed ones. Words added to a one-column table show what was kept.
 */
#include "mod/sql/Transaction.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "mod/sql/DataBase.h"
#include "mod/sql/Query.h"

namespace {

void add(SQL::DataBase& database, const std::string& word) {
    // Repeated for each word, because a rollback may have taken the table away with the rows.
    SQL::Query().addkeyword("CREATE TABLE IF NOT EXISTS t (word TEXT)").execute(database);
    EXPECT_TRUE(SQL::Query().Insert("t").Bind("word", word).Values().execute(database));
}

std::string words(SQL::DataBase& database) {
    std::string all;
    SQL::Query().Select().BuffSQL("GROUP_CONCAT(word)", &all).From("t").fetchFirst(database);
    return all;
}

TEST(Transaction, KeepsOnlyWhatEveryEnclosingScopeCommits) {
    SQL::DataBase database;
    ASSERT_TRUE(database.connect(":memory:"));
    // The first round keeps "outer" and "kept" and loses "dropped" with its inner scope. The
    // second writes the same words, but its outer scope is not committed, so nothing is added.
    for (const bool commitOuter : {true, false}) {
        SQL::Transaction outer(database);
        add(database, "outer");
        for (const bool commitInner : {false, true}) {
            SQL::Transaction inner(database);
            add(database, commitInner ? "kept" : "dropped");
            if (commitInner) inner.commit();
        }
        EXPECT_TRUE(!commitOuter || outer.commit());
    }
    EXPECT_EQ(words(database), "outer,kept");

    database.TransactionBegin();
    add(database, "dropped");
    database.TransactionRollback();
    database.TransactionBegin();
    add(database, "plain");
    database.TransactionCommit();
    EXPECT_EQ(words(database), "outer,kept,plain");
}

TEST(Transaction, AKilledProcessKeepsWhatItCommittedAndNothingElse) {
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // folder afterwards.
    std::string folder = testing::TempDir() + "sql-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string path = folder + "/db.sqlite";
    // Runs in the child process of the death test, on a connection of its own. SIGKILL lets no
    // destructor run, so nothing rolls back "half-way" before the process is gone; the next
    // connection must find it undone.
    const auto writeAndDie = [&] {
        SQL::DataBase database;
        database.connect(path);
        add(database, "committed");
        SQL::Transaction transaction(database);
        add(database, "half-way");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    SQL::DataBase database;
    ASSERT_TRUE(database.connect(path));
    EXPECT_EQ(words(database), "committed");
    database.disconnect();
    std::filesystem::remove_all(folder);
}

}  // namespace
