/*
 * Follows a growing file of JSON lines and keeps what it has read as calls in memory. Queries,
 * clear() and verify() first take in the lines added since the last look. An assertion or internal
 * error is stored twice, as a call for the queries and as a fault for verify(), which is why
 * clear() can drop the calls without hiding a failure. The expect functions only store patterns,
 * and verify() compares them with the faults.
 */
#include "tests/support/Journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "mod/FEPlayer/FJson.h"

namespace {

constexpr char kAssertion[] = "assertion";
constexpr char kInternalError[] = "internal_error";

}  // namespace

std::vector<Json::Value> Journal::calls(const std::string& name) {
    _readNewLines();
    std::vector<Json::Value> found;
    for (const Call& call : _calls) {
        if (call.name == name) found.push_back(call.arguments);
    }
    return found;
}

std::vector<Json::Value> Journal::events(const std::string& name) {
    std::vector<Json::Value> found;
    for (const Json::Value& arguments : calls("logEvent")) {
        // A logged event carries its name as the first argument and its parameters as the second.
        if (arguments[0] == name) found.push_back(arguments[1]);
    }
    return found;
}

std::vector<std::string> Journal::eventValues(const std::string& name, const std::string& parameter) {
    std::vector<std::string> values;
    for (const Json::Value& event : events(name)) values.push_back(event[parameter].asString());
    return values;
}

std::vector<std::string> Journal::eventNames() {
    return _firstArguments("logEvent");
}

void Journal::clear() {
    _readNewLines();
    _calls.clear();
}

void Journal::expectAssertion(std::string fragment) {
    _expected.push_back({kAssertion, std::move(fragment), {}});
}

void Journal::expectInternalError(std::string source, std::optional<int64_t> code) {
    _expected.push_back({kInternalError, std::move(source), code});
}

// Checks both ways: a fault that no pattern fits fails the test, and so does a pattern that no
// fault fits. Nothing is paired off, so one pattern covers any number of equal faults. Both lists
// are emptied at the end, so the next verify() starts afresh.
void Journal::verify() {
    _readNewLines();
    for (const Fault& fault : _faults) {
        if (std::ranges::none_of(_expected, [&](const Fault& pattern) { return fault.matches(pattern); })) {
            ADD_FAILURE() << "Unexpected " << fault.describe();
        }
    }
    for (const Fault& pattern : _expected) {
        if (std::ranges::none_of(_faults, [&](const Fault& fault) { return fault.matches(pattern); })) {
            ADD_FAILURE() << "Expected, but never reported: " << pattern.describe();
        }
    }
    _faults.clear();
    _expected.clear();
}

bool Journal::Fault::matches(const Fault& pattern) const {
    // The pattern's text may be any part of the fault's text, and a pattern without a code accepts
    // every code: "load" without a code fits "download" with code 7.
    return kind == pattern.kind && text.find(pattern.text) != std::string::npos &&
           (!pattern.code || code == pattern.code);
}

std::string Journal::Fault::describe() const {
    return kind + " \"" + text + "\"" + (code ? ", code " + std::to_string(*code) : "");
}

void Journal::_readNewLines() {
    std::ifstream file(_path);
    // Resumes behind the last complete line. "abc" with its line end moves the count on by 4;
    // without one it adds nothing, and the line is read again from its start next time.
    file.seekg(static_cast<std::streamoff>(_bytesRead));
    // A line without its end is still being written.
    for (std::string line; std::getline(file, line) && !file.eof(); _bytesRead += line.size() + 1) {
        Json::Value entry;
        EXPECT_TRUE(FJson::parse(line, entry)) << "Not JSON: " << line;
        _add({entry["call"].asString(), entry["args"]});
    }
}

void Journal::_add(Call call) {
    const Json::Value& arguments = call.arguments;
    if (call.name == "OnAssert") {
        _faults.push_back({kAssertion, arguments[0].asString(), {}});
    } else if (call.name == "logEvent" && arguments[0] == kInternalError) {
        _faults.push_back({kInternalError, arguments[1]["source"].asString(), arguments[1]["code"].asInt64()});
    }
    // Comes last, because `arguments` refers into `call` and must not be used after the move.
    _calls.push_back(std::move(call));
}

std::vector<std::string> Journal::_firstArguments(const std::string& name) {
    std::vector<std::string> texts;
    for (const Json::Value& arguments : calls(name)) texts.push_back(arguments[0].asString());
    return texts;
}
