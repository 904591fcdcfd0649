#include "mod/sql/DataBase.h"

#include <sqlite3.h>

#include <algorithm>
#include <string_view>

#include "mod/core/FFileUtils.h"

namespace SQL {

namespace {

constexpr const char* kLogSuffixes[] = {"-wal", "-shm", "-journal"};

bool meansDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

DataBase::~DataBase() {
    disconnect();
}

bool DataBase::connect(const std::string& path, bool* isDamaged) {
    FSync::Stack locked(_lock);
    disconnect();
    int result = sqlite3_open(path.c_str(), &_connection);
    // Opening reads nothing, so only the first statement finds out that the file is no database. Where the file
    // system cannot hold the log, it succeeds and keeps the slower default journal.
    if (result == SQLITE_OK) result = _execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // A file that was cut short, or has a broken page, fails only where that page is read.
    if (result == SQLITE_OK) result = _checkStructure();
    // SQLite opens the file or its log for reading alone when it cannot open them for writing, as when the disk fails
    // an open once, and such a connection would keep no row. Beginning a write finds out about the log, and writes
    // nothing.
    if (result == SQLITE_OK && sqlite3_db_readonly(_connection, "main") != 0) result = SQLITE_READONLY;
    if (result == SQLITE_OK) result = _execute("BEGIN IMMEDIATE; ROLLBACK");
    if (isDamaged) *isDamaged = meansDamage(result);
    if (result == SQLITE_OK) return true;

    // Closing would otherwise copy the log into the file.
    if (meansDamage(result)) sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    disconnect();
    return false;
}

void DataBase::disconnect() {
    FSync::Stack locked(_lock);
    // This form of closing waits for queries that still hold a statement, where the plain one would leak.
    sqlite3_close_v2(_connection);
    _connection = nullptr;
}

bool DataBase::isThere(const std::string& path) {
    return FFileUtils::exists(path) ||
           std::ranges::any_of(kLogSuffixes, [&](const char* suffix) { return FFileUtils::exists(path + suffix); });
}

bool DataBase::moveAside(const std::string& path, const std::string& newPath) {
    // The file goes last: beside a file that is gone, SQLite would delete the log.
    for (const char* suffix : kLogSuffixes) {
        const std::string log = path + suffix;
        if (FFileUtils::exists(log, FFileUtils::kFile) && !FFileUtils::rename(log, newPath + suffix)) return false;
    }
    return FFileUtils::rename(path, newPath);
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
    return _execute(statements) == SQLITE_OK;
}

int DataBase::_execute(const char* statements) {
    FSync::Stack locked(_lock);
    return _connection ? sqlite3_exec(_connection, statements, nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

int DataBase::_checkStructure() {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(_connection, "PRAGMA quick_check", -1, &statement, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(statement);
    // A sound file gives one row, "ok"; a damaged one gives what is wrong with it instead.
    if (result == SQLITE_ROW) {
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        result = answer && std::string_view(answer) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(statement);
    return result;
}

}  // namespace SQL
