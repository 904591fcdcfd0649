#pragma once

#include <string>

#include "mod/core/FSync.h"

struct sqlite3;

namespace SQL {

/// A connection to one SQLite file. Statements are run on it with SQL::Query; while it is not connected, every one
/// of them fails.
///
/// Changes go to a write-ahead log that is not flushed to the disk on every commit, so a write costs microseconds
/// and may be made in the middle of a frame. Whatever was committed survives a killed process; a power cut may
/// take back the latest commits, but never damages the file.
class DataBase {
public:
    DataBase() = default;
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;
    virtual ~DataBase();

    /// Opens the file, creating it when absent, in place of any earlier one. False leaves no connection.
    bool connect(const std::string& path);
    void disconnect();

    /// Takes the connection's lock and begins a transaction; a commit or a rollback must follow, and gives the lock
    /// back. These do not nest and report nothing: SQL::Transaction does both.
    void TransactionBegin();
    void TransactionCommit();
    void TransactionRollback();

private:
    friend class Query;
    friend class Transaction;

    bool _run(const char* statements);

    sqlite3* _connection = nullptr;
    FSync _lock;
};

}  // namespace SQL
