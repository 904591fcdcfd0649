#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The names under which the values of an enum are written in property sets. Each enum supplies the constructor:
///
///     template <> FEEnumStrings<Side>::FEEnumStrings();  // in the enum's header
///
///     template <> FEEnumStrings<Side>::FEEnumStrings() {
///         reg(Side::left, "left");
///         reg(Side::right, "right");
///     }
template <class E>
class FEEnumStrings {
public:
    FEEnumStrings();

    void reg(E value, std::string_view name) { _values.emplace(name, value); }

    /// The value called `name`; the enum's zero value for a name that is not in the table.
    E valueOf(std::string_view name) const {
        const auto found = _values.find(name);
        return found != _values.end() ? found->second : E();
    }

private:
    std::map<std::string, E, std::less<>> _values;
};
