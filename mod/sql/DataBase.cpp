#include "mod/sql/DataBase.h"

#include <sqlite3.h>

namespace SQL {

DataBase::~DataBase() {
    disconnect();
}

bool DataBase::connect(const std::string& path) {
    FSync::Stack locked(_lock);
    disconnect();
    // Opening reads nothing, so only the first statement finds out that the file is no database. Where the file
    // system cannot hold the log, it succeeds and keeps the slower default journal.
    const bool connected = sqlite3_open(path.c_str(), &_connection) == SQLITE_OK &&
                           _run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (!connected) disconnect();
    return connected;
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
