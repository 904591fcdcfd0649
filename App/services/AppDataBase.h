#pragma once

#include <string>

namespace SQL {
class DataBase;
}

/// The tables of "db.sqlite" and their history. The setting "dbver" holds the version a database has reached.
namespace AppDataBase {

enum class Prepared {
    Ready,
    /// The change could not be stored, as on a full disk; a later attempt may succeed.
    NotStored,
    /// A table lacks a column that the game reads or writes and never adds, as in another program's database. It is
    /// left as it was.
    OfAnotherShape,
};

/// Makes `database` the home of AppSettings, creates what is missing and applies the upgrades that are due, all as
/// one change: a process that dies half-way leaves the database as it was. Run it on every start.
Prepared prepare(SQL::DataBase& database, const std::string& appVersion);

}  // namespace AppDataBase
