#pragma once

#include <cstdint>
#include <map>
#include <string>

/// An analytics event: `AppEvent("tap").sparam("source", "game.back").iparam("spid", spid).log();`
/// A key that is given again replaces its value. Main thread only.
class AppEvent {
public:
    explicit AppEvent(std::string name) : _name(std::move(name)) {}

    /// Keeps the first 100 bytes of `value`, or fewer when that would split a UTF-8 character.
    AppEvent& sparam(const std::string& key, const std::string& value);
    AppEvent& iparam(const std::string& key, int64_t value);
    AppEvent& fparam(const std::string& key, double value);

    /// Sends the event at once and marks it as logged. Never fails.
    void log();
    /// Hands the event to the Android side.
    void syslog() const;

    bool isLogged() const { return _logged; }

private:
    bool _logged = false;
    std::map<std::string, std::string> _strings;
    std::map<std::string, int64_t> _integers;
    std::map<std::string, double> _doubles;
    std::string _name;
};
