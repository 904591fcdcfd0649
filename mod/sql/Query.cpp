/*
 * Collects a statement's text, its parameters and its result receivers, then runs it through
 * SQLite. Parameters and receivers are matched by position alone, so the order of the building
 * calls decides which value goes where. execute() prepares, binds and makes the first step;
 * fetch() hands out that row and steps to the later ones. `_statement` is set only while a run may
 * still have rows, and any change to the text ends that run.
 */
#include "mod/sql/Query.h"

#include <sqlite3.h>

#include "mod/sql/DataBase.h"

namespace SQL {

Query::~Query() {
    _finalize();
}

Query& Query::Select() {
    return addkeyword("SELECT");
}

Query& Query::From(std::string_view table) {
    return addkeyword("FROM").addfield(table);
}

Query& Query::Insert(std::string_view table) {
    return addkeyword("INSERT INTO").addfield(table);
}

Query& Query::InsertOrReplace(std::string_view table) {
    return addkeyword("INSERT OR REPLACE INTO").addfield(table);
}

Query& Query::Update(std::string_view table) {
    return addkeyword("UPDATE").addfield(table).addkeyword("SET");
}

Query& Query::Where() {
    return addkeyword("WHERE");
}

Query& Query::Comma() {
    return addkeyword(",");
}

Query& Query::OrderBy(std::string_view column) {
    return addkeyword("ORDER BY").addfield(column);
}

Query& Query::Asc() {
    return addkeyword("ASC");
}

// After SET this assigns; in a condition it compares, and there a NULL operand matches no row, as
// SQL has it.
Query& Query::Eq(_InWrapper a, _InWrapper b) {
    return _compare(std::move(a), "=", std::move(b));
}

Query& Query::NotEq(_InWrapper a, _InWrapper b) {
    return _compare(std::move(a), "!=", std::move(b));
}

Query& Query::Less(_InWrapper a, _InWrapper b) {
    return _compare(std::move(a), "<", std::move(b));
}

// The column goes into the text at once, its value waits for Values(). Binding a to 5 and b to
// Naked("CURRENT_TIMESTAMP") gives "( a , b ) VALUES ( ? , CURRENT_TIMESTAMP )" and one input.
Query& Query::Bind(std::string_view column, _InWrapper operand) {
    addkeyword(_pendingValues.empty() ? "(" : ",").addfield(column);
    _pendingValues.push_back(std::move(operand._text));
    if (operand._value) _inputs.push_back(std::move(operand._value));
    return *this;
}

Query& Query::Values() {
    addkeyword(") VALUES (");
    for (size_t i = 0; i < _pendingValues.size(); ++i) {
        if (i > 0) Comma();
        addkeyword(_pendingValues[i]);
    }
    _pendingValues.clear();
    return addkeyword(")");
}

// A prepared statement would not follow the new text, so it is dropped first. The trailing space
// keeps the pieces apart.
Query& Query::addkeyword(std::string_view text) {
    _finalize();
    _sql.append(text).push_back(' ');
    return *this;
}

Query& Query::addfield(std::string_view name) {
    return addkeyword(name);
}

Query& Query::addvalue(_InWrapper operand) {
    // Only an operand that stands as "?" has a value; a Field or a Naked is complete as text.
    if (operand._value) _inputs.push_back(std::move(operand._value));
    return addkeyword(operand._text);
}

bool Query::execute(DataBase& database, int64_t* lastRowId, int64_t* changes) {
    FSync::Stack locked(database._lock);
    sqlite3* connection = database._connection;
    if (!connection) {
        _finalize();
        return false;
    }

    // A statement is left here only when the last run had not reached its end; otherwise the text
    // is prepared anew.
    if (_statement) {
        sqlite3_reset(_statement);
    } else if (sqlite3_prepare_v2(connection, _sql.c_str(), -1, &_statement, nullptr) != SQLITE_OK) {
        return false;
    }
    int parameter = 0;
    for (const auto& input : _inputs) input->write(_statement, ++parameter);

    const int result = sqlite3_step(_statement);
    _rowPending = result == SQLITE_ROW;
    // Nothing is left to read, so the statement is released now, and fetch() will answer false.
    if (!_rowPending) {
        _finalize();
        if (result != SQLITE_DONE) return false;
    }
    // Both belong to the connection, so they are read under the lock; after a select they still
    // tell of an earlier change.
    if (lastRowId) *lastRowId = sqlite3_last_insert_rowid(connection);
    if (changes) *changes = sqlite3_changes(connection);
    return true;
}

bool Query::fetch() {
    if (!_statement) return false;
    // The first call takes the row that execute() stepped to; stepping again would lose it. A
    // failing step ends the rows just as the last one does.
    if (!std::exchange(_rowPending, false) && sqlite3_step(_statement) != SQLITE_ROW) {
        _finalize();
        return false;
    }
    int column = 0;
    for (const auto& output : _outputs) output->read(_statement, column++);
    return true;
}

bool Query::fetchFirst(DataBase& database) {
    const bool found = execute(database) && fetch();
    // This frees the row's memory, so a `const char*` receiver must not be used after the return;
    // a std::string keeps its copy.
    _finalize();
    return found;
}

bool Query::executeAll(DataBase& database) {
    _finalize();
    return database._run(_sql.c_str());
}

void Query::clear() {
    _finalize();
    _sql.clear();
    _inputs.clear();
    _outputs.clear();
    _pendingValues.clear();
}

Query& Query::_compare(_InWrapper a, std::string_view comparison, _InWrapper b) {
    return addvalue(std::move(a)).addkeyword(comparison).addvalue(std::move(b));
}

void Query::_finalize() {
    sqlite3_finalize(std::exchange(_statement, nullptr));
    _rowPending = false;
}

}  // namespace SQL
