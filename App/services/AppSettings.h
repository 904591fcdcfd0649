#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

namespace SQL {
class DataBase;
}

/// The key/value store in the table "settings". Nothing is cached: a value is safe from a killed process as soon as
/// set() returns, and a call costs some tens of microseconds. Use an SQL::Transaction to change several together.
///
/// Values are integers, bool, double or std::string; a read converts what is stored to the type asked for. When the
/// database fails, a read answers its default and a write is lost. Main thread only.
class AppSettings {
public:
    static AppSettings shared;

    /// Keeps `database`, which must outlive every later call, and creates the table.
    static void initialize(SQL::DataBase& database);

    /// The value of `key`, or `fallback` when it has none. An int is the low 32 bits of the stored number.
    template <typename T>
    static T get(const std::string& key, T fallback = T()) {
        Stored<T> value{};
        return shared._read(key, value) ? static_cast<T>(value) : fallback;
    }

    /// False when the value could not be stored.
    template <typename T>
    static bool set(const std::string& key, const T& value) {
        return shared._write(key, static_cast<Stored<T>>(value));
    }

    /// A null pointer stores "".
    static bool set(const std::string& key, const char* value);

private:
    /// Which of the three stored types holds a T.
    template <typename T>
    using Stored =
        std::conditional_t<std::integral<T>, int64_t, std::conditional_t<std::floating_point<T>, double, std::string>>;

    template <typename T>
    bool _read(const std::string& key, T& value) const;
    template <typename T>
    bool _write(const std::string& key, const T& value);

    SQL::DataBase* _database = nullptr;
};
