/*
 * Draws, stores and announces the values of the experiments. The settings hold the decision, and
 * an empty string there means undecided. get() draws only in that case, while set() brings in a
 * value from outside; both store a new value, log it and tell the listener.
 */
#include "App/services/ABTest.h"

#include <cstdlib>

#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "mod/sql/Transaction.h"

namespace {

constexpr char kValueKeyPrefix[] = "abtest.";
constexpr char kSourceKeyPrefix[] = "abtestsource.";
constexpr char kDrawnSource[] = "client_decision";
constexpr int kNoWeightReport = 39;

}  // namespace

std::map<std::string, ABTest> ABTest::_abTests;

ABTest& ABTest::get(const std::string& name) {
    // A std::map does not move its elements, so the reference stays valid as more tests are added.
    return _abTests.try_emplace(name, name).first->second;
}

ABTest& ABTest::addRule(int weight, std::string value) {
    _rules.push_back({weight, std::move(value)});
    return *this;
}

std::string ABTest::get() {
    if (std::string stored = _storedValue(); !stored.empty()) return stored;

    const Rule* drawn = _drawRule();
    if (!drawn) {
        AppUtils::internalError("std::string ABTest::get()", kNoWeightReport);
        return {};
    }
    // A copy, because a listener that calls addRule() could move the rules and leave `drawn`
    // dangling.
    const std::string value = drawn->value;
    _store(value, kDrawnSource);
    _notify(value);
    _log(value, kDrawnSource);
    return value;
}

bool ABTest::tryGetValue(std::string& value, std::string& source) const {
    value = _storedValue();
    if (value.empty()) return false;
    source = AppSettings::get<std::string>(kSourceKeyPrefix + _name);
    return true;
}

void ABTest::set(const std::string& value, bool force, const std::string& source) {
    const std::string stored = _storedValue();
    // An equal value is dropped even with `force`, so the stored source stays as it was.
    if (stored == value || (!stored.empty() && !force)) return;
    _log(value, source);
    _store(value, source);
    _notify(value);
}

void ABTest::triggerListener() {
    _notify(get());
}

const ABTest::Rule* ABTest::_drawRule() const {
    int totalWeight = 0;
    for (const Rule& rule : _rules) totalWeight += rule.weight;
    if (totalWeight <= 0) return nullptr;

    // With weights 50, 30 and 20, ticket 60 falls to 10 and then to -20, which picks the second
    // rule. A weight of 0 cannot turn the ticket negative.
    int ticket = static_cast<int>(arc4random_uniform(totalWeight));
    for (const Rule& rule : _rules) {
        ticket -= rule.weight;
        if (ticket < 0) return &rule;
    }
    return nullptr;
}

std::string ABTest::_storedValue() const {
    return AppSettings::get<std::string>(kValueKeyPrefix + _name);
}

void ABTest::_store(const std::string& value, const std::string& source) const {
    // One transaction, so that the value and its source are stored together or not at all.
    SQL::Transaction transaction(AppUtils::shared->database);
    AppSettings::set(kValueKeyPrefix + _name, value);
    AppSettings::set(kSourceKeyPrefix + _name, source);
    transaction.commit();
}

void ABTest::_log(const std::string& value, const std::string& source) const {
    AppEvent("abtest").sparam("name", _name).sparam("value", value).sparam("source", source).log();
}

void ABTest::_notify(const std::string& value) const {
    if (_listener) _listener(value);
}
