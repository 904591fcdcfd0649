#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Reads the file in which the Android side records every call on AppHelper, while it grows.
class Journal {
public:
    explicit Journal(std::string path) : _path(std::move(path)) {}

    const std::string& path() const { return _path; }

    /// The arguments (a JSON array) of each call of the Java method `name`, oldest first.
    std::vector<Json::Value> calls(const std::string& name);
    /// The parameters (a JSON object) of each analytics event `name`, oldest first.
    std::vector<Json::Value> events(const std::string& name);
    /// One parameter of each analytics event `name`, as text: `eventValues("tap", "source")`.
    std::vector<std::string> eventValues(const std::string& name, const std::string& parameter);
    /// The names of all analytics events, oldest first.
    std::vector<std::string> eventNames();
    /// The code names of all assertions, oldest first.
    std::vector<std::string> assertions() { return _firstArguments("OnAssert"); }

    /// Hides everything so far from the functions above, but not from verify().
    void clear();

    /// See Harness.
    void expectAssertion(std::string fragment);
    void expectInternalError(std::string source, std::optional<int64_t> code);
    void verify();

private:
    struct Call {
        std::string name;
        Json::Value arguments;
    };
    /// An assertion or an internal error: one that happened, or the pattern of those that are expected.
    struct Fault {
        std::string kind;
        std::string text;
        std::optional<int64_t> code;

        bool matches(const Fault& pattern) const;
        std::string describe() const;
    };

    void _readNewLines();
    void _add(Call call);
    std::vector<std::string> _firstArguments(const std::string& name);

    std::string _path;
    size_t _bytesRead = 0;
    std::vector<Call> _calls;
    std::vector<Fault> _faults;
    std::vector<Fault> _expected;
};
