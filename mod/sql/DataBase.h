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

    /// Opens the file, creating it when absent, in place of any earlier one, and checks the structure of what it
    /// holds, which reads all of it: about a millisecond for 200 kilobytes. False leaves no connection; `isDamaged`,
    /// when given, then tells whether SQLite found the file damaged (no database, or a page of it broken or missing)
    /// rather than out of reach, as on a failing disk. A damaged file is left as it was found. A file that can be read
    /// but not written is out of reach too.
    bool connect(const std::string& path, bool* isDamaged = nullptr);
    void disconnect();

    /// Whether the file is there, or one of the logs that SQLite keeps beside it.
    static bool isThere(const std::string& path);
    /// Moves a file that no connection has open to `newPath`, where nothing is there, with its logs, so that none of
    /// them is applied to a new file in its place. False when one could not be moved; the file itself then stays
    /// where it was.
    static bool moveAside(const std::string& path, const std::string& newPath);

    /// Takes the connection's lock and begins a transaction; a commit or a rollback must follow, and gives the lock
    /// back. These do not nest and report nothing: SQL::Transaction does both.
    void TransactionBegin();
    void TransactionCommit();
    void TransactionRollback();

private:
    friend class Query;
    friend class Transaction;

    bool _run(const char* statements);
    /// These answer SQLite's result code.
    int _execute(const char* statements);
    int _checkStructure();

    sqlite3* _connection = nullptr;
    FSync _lock;
};

}  // namespace SQL
