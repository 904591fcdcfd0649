#include "mod/sql/DataBase.h"

#include <sqlite3.h>

namespace SQL {

DataBase::~DataBase() {
    disconnect();
}

bool DataBase::connect(const std::string& path) {
    FSync::Stack locked(_lock);
    disconnect();
    if (sqlite3_open(path.c_str(), &_connection) != SQLITE_OK) {
        disconnect();
        return false;
    }
    // A file system that cannot hold the log leaves SQLite's slower default journal in place, which is as safe.
    _run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    return true;
}

void DataBase::disconnect() {
    FSync::Stack locked(_lock);
    // This form of closing waits for queries that still hold a statement, where the plain one would leak.
    sqlite3_close_v2(_connection);
    _connection = nullptr;
}

void DataBase::TransactionBegin() {
    _lock.lock();
    _run("BEGIN");
}

void DataBase::TransactionCommit() {
    _run("COMMIT");
    _lock.unlock();
}

void DataBase::TransactionRollback() {
    _run("ROLLBACK");
    _lock.unlock();
}

bool DataBase::_run(const char* statements) {
    FSync::Stack locked(_lock);
    return _connection && sqlite3_exec(_connection, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace SQL
