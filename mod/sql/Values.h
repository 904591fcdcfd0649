#pragma once

#include <concepts>
#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace SQL {

/// A type that can be bound to a statement's parameter and read from a result column.
template <typename T>
concept Storable =
    std::integral<T> || std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, const char*>;

/// Binds a value to the parameter `index` (the first is 1). Text is not copied and must outlive the execution;
/// a null text is NULL.
void bindValue(sqlite3_stmt* statement, int index, int64_t value);
void bindValue(sqlite3_stmt* statement, int index, double value);
void bindValue(sqlite3_stmt* statement, int index, const char* value);
void bindValue(sqlite3_stmt* statement, int index, const std::string& value);

template <std::integral T>
void bindValue(sqlite3_stmt* statement, int index, T value) {
    bindValue(statement, index, static_cast<int64_t>(value));
}

/// Reads a column (the first is 0) of the current row. NULL reads as 0, false, "" or a null pointer; a narrow
/// integer keeps the low bits; a text pointer is good until the next row.
void readColumn(sqlite3_stmt* statement, int column, int64_t& value);
void readColumn(sqlite3_stmt* statement, int column, double& value);
void readColumn(sqlite3_stmt* statement, int column, const char*& value);
void readColumn(sqlite3_stmt* statement, int column, std::string& value);

template <std::integral T>
void readColumn(sqlite3_stmt* statement, int column, T& value) {
    int64_t wide = 0;
    readColumn(statement, column, wide);
    value = static_cast<T>(wide);
}

}  // namespace SQL
