/*
 * Hands values to SQLite's typed bind and column functions; the templates in the header bring the
 * other integer types, bool included, to the 64-bit overloads here.
 */
#include "mod/sql/Values.h"

#include <sqlite3.h>

namespace SQL {

void bindValue(sqlite3_stmt* statement, int index, int64_t value) {
    sqlite3_bind_int64(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, double value) {
    sqlite3_bind_double(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, const char* value) {
    constexpr int kUpToTerminator = -1;
    sqlite3_bind_text(statement, index, value, kUpToTerminator, SQLITE_STATIC);
}

// The size is passed along, so a text with zero bytes inside is bound whole.
void bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void readColumn(sqlite3_stmt* statement, int column, int64_t& value) {
    value = sqlite3_column_int64(statement, column);
}

void readColumn(sqlite3_stmt* statement, int column, double& value) {
    value = sqlite3_column_double(statement, column);
}

void readColumn(sqlite3_stmt* statement, int column, const char*& value) {
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

void readColumn(sqlite3_stmt* statement, int column, std::string& value) {
    const char* text = nullptr;
    readColumn(statement, column, text);
    // The size is asked for after the text, because fetching the text may convert the column and
    // change its length. NULL arrives as a null pointer, from which no std::string may be built.
    value = text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace SQL
