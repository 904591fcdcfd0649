/*
 * Reads and writes single rows of the settings table through SQL queries. The public templates in
 * the header reduce each type to one of three, which _read and _write handle here. Until
 * initialize() has run, both return false.
 */
#include "App/services/AppSettings.h"

#include "mod/sql/Query.h"

AppSettings AppSettings::shared;

void AppSettings::initialize(SQL::DataBase& database) {
    shared._database = &database;
    SQL::Query()
        .addkeyword("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")
        .execute(database);
}

bool AppSettings::set(const std::string& key, const char* value) {
    return set(key, std::string(value ? value : ""));
}

template <typename T>
bool AppSettings::_read(const std::string& key, T& value) const {
    SQL::Query query;
    query.Select().Buff("value", &value).From("settings").Where().Eq(SQL::Field("key"), &key);
    return _database && query.fetchFirst(*_database);
}

template <typename T>
bool AppSettings::_write(const std::string& key, const T& value) {
    SQL::Query query;
    // The primary key on `key` makes this replace an earlier row instead of adding a second.
    query.InsertOrReplace("settings").Bind("key", &key).Bind("value", &value).Values();
    return _database && query.execute(*_database);
}

// The template bodies are visible only here, so each stored type needs its own instantiation for
// other callers to link.
template bool AppSettings::_read(const std::string&, int64_t&) const;
template bool AppSettings::_read(const std::string&, double&) const;
template bool AppSettings::_read(const std::string&, std::string&) const;
template bool AppSettings::_write(const std::string&, const int64_t&);
template bool AppSettings::_write(const std::string&, const double&);
template bool AppSettings::_write(const std::string&, const std::string&);
