#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mod/sql/Values.h"

namespace SQL {

class DataBase;

/// A column's name used as an operand.
struct Field {
    explicit Field(std::string columnName) : name(std::move(columnName)) {}
    std::string name;
};

/// A piece of SQL, such as "CURRENT_TIMESTAMP", used as an operand as it stands. Never make one from outside input.
struct Naked {
    explicit Naked(std::string fragment) : text(std::move(fragment)) {}
    std::string text;
};

/// Builds one statement by chained calls, runs it and reads its rows into the caller's variables:
///
///     int64_t pid = 0;
///     SQL::Query query;
///     query.Select().Buff("pid", &pid).From("pictures").Where().Eq(SQL::Field("spid"), spid);
///     query.execute(database);
///     while (query.fetch()) use(pid);
///
/// Values are always bound; tables, columns and keywords go into the text as they are. Failures show only in the
/// results. A query belongs to one thread.
class Query {
public:
    /// The source of one bound parameter.
    class IInValue {
    public:
        virtual void write(sqlite3_stmt* statement, int index) const = 0;
        virtual ~IInValue() = default;
    };

    /// A parameter that holds its own copy of the value.
    template <Storable T>
    class InValueConst final : public IInValue {
    public:
        explicit InValueConst(T value) : _value(std::move(value)) {}
        void write(sqlite3_stmt* statement, int index) const override { bindValue(statement, index, _value); }

    private:
        T _value;
    };

    /// A parameter that reads the caller's variable at every execution. A null pointer is NULL.
    template <typename T>
    class InValuePointer final : public IInValue {
    public:
        explicit InValuePointer(T* variable) : _variable(variable) {}
        void write(sqlite3_stmt* statement, int index) const override {
            _variable ? bindValue(statement, index, *_variable)
                      : bindValue(statement, index, static_cast<const char*>(nullptr));
        }

    private:
        T* _variable;
    };

    /// The receiver of one result column.
    class IOutValue {
    public:
        virtual ~IOutValue() = default;
        virtual void read(sqlite3_stmt* statement, int column) = 0;
    };

    /// Writes a column to the caller's variable. A null pointer skips the column.
    template <Storable T>
    class OutValuePointer final : public IOutValue {
    public:
        explicit OutValuePointer(T* variable) : _variable(variable) {}
        void read(sqlite3_stmt* statement, int column) override {
            if (_variable) readColumn(statement, column, *_variable);
        }

    private:
        T* _variable;
    };

    /// An operand, made implicitly from a Field, a Naked, a number, a std::string or a pointer to a variable that
    /// outlives the query. A string literal is refused on purpose: it could mean a column as well as a text.
    class _InWrapper {
    public:
        _InWrapper(const Field& field) : _text(field.name) {}
        _InWrapper(const Naked& naked) : _text(naked.text) {}

        template <Storable T>
        requires(!std::is_pointer_v<T>) _InWrapper(const T& value) : _value(std::make_unique<InValueConst<T>>(value)) {}

        template <Storable T>
        requires(!std::same_as<T, char>) _InWrapper(const T* variable)
            : _value(std::make_unique<InValuePointer<const T>>(variable)) {}

    private:
        friend class Query;

        std::string _text = "?";
        std::unique_ptr<IInValue> _value;
    };

    Query() = default;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    virtual ~Query();

    // Each of these appends to the text, and ends a run that is under way.

    Query& Select();
    Query& From(std::string_view table);
    Query& Insert(std::string_view table);
    Query& InsertOrReplace(std::string_view table);
    /// "UPDATE table SET": follow with Eq() for each column, and Comma() between them.
    Query& Update(std::string_view table);
    Query& Where();
    Query& Comma();
    Query& OrderBy(std::string_view column);
    Query& Asc();
    Query& Eq(_InWrapper a, _InWrapper b);
    Query& NotEq(_InWrapper a, _InWrapper b);
    Query& Less(_InWrapper a, _InWrapper b);

    /// A result column that fetch() writes to `out`. Put Comma() between columns.
    template <Storable T>
    Query& Buff(std::string_view column, T* out) {
        _outputs.push_back(std::make_unique<OutValuePointer<T>>(out));
        return addfield(column);
    }

    /// As Buff(), for an expression such as "COUNT(*)".
    template <Storable T>
    Query& BuffSQL(std::string_view expression, T* out) {
        return Buff(expression, out);
    }

    /// One column of an insert with its value; commas come by themselves. Close the list with Values().
    Query& Bind(std::string_view column, _InWrapper operand);
    Query& Values();

    /// Any SQL, up to a whole statement.
    Query& addkeyword(std::string_view text);
    Query& addfield(std::string_view name);
    Query& addvalue(_InWrapper operand);

    /// Runs the statement, from its start when it ran before. A select without rows and an update that matches
    /// nothing both succeed. `lastRowId` and `changes` are written only on success.
    bool execute(DataBase& database, int64_t* lastRowId = nullptr, int64_t* changes = nullptr);

    /// Writes the next row to the output variables. False, with the variables untouched, when there is none.
    bool fetch();

    /// Executes, fetches the first row and ends the run, so that the database is not kept waiting for the rest.
    /// False when the statement fails or has no row.
    bool fetchFirst(DataBase& database);

    /// Runs every statement of a text that holds several, none with parameters. Stops at the first that fails.
    bool executeAll(DataBase& database);

    /// Forgets everything, so that another statement can be built.
    void clear();

    /// The text built so far.
    const std::string& sql() const { return _sql; }

private:
    Query& _compare(_InWrapper a, std::string_view comparison, _InWrapper b);
    void _finalize();

    std::string _sql;
    std::vector<std::unique_ptr<IInValue>> _inputs;
    std::vector<std::unique_ptr<IOutValue>> _outputs;
    /// What Values() will write for each column that Bind() has named.
    std::vector<std::string> _pendingValues;
    sqlite3_stmt* _statement = nullptr;
    /// execute() has stepped to the first row, and fetch() has not yet handed it out.
    bool _rowPending = false;
};

}  // namespace SQL
