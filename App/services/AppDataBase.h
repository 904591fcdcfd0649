#pragma once

#include <string>

namespace SQL {
class DataBase;
}

/// The tables of "db.sqlite" and their history. The setting "dbver" holds the version a database has reached.
namespace AppDataBase {

/// Makes `database` the home of AppSettings, creates what is missing and applies the upgrades that are due, all as
/// one change: a process that dies half-way leaves the database as it was. Run it on every start. False when the
/// change could not be stored.
bool prepare(SQL::DataBase& database, const std::string& appVersion);

}  // namespace AppDataBase
