#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A named experiment on this device: one of several weighted variants is drawn once and kept in the settings,
/// together with who decided it. Every decision is logged as the event "abtest". Main thread only.
class ABTest {
public:
    using Listener = std::function<void(const std::string& value)>;

    /// The app's tests, which the hub registers at start-up.
    static constexpr char kRewardedHelp[] = "rewarded_help";
    static constexpr char kContentLevel[] = "content_level";

    /// The test of that name, made without rules when it is new. It lives until the process ends.
    static ABTest& get(const std::string& name);

    explicit ABTest(std::string name) : _name(std::move(name)) {}

    /// Adds a variant. One of weight 0 is never drawn, and comes only through set().
    ABTest& addRule(int weight, std::string value);

    /// `listener` hears every value that is drawn or set.
    void setUpdateListener(Listener listener) { _listener = std::move(listener); }

    /// The test's value, drawn now when it is undecided. "" (and a report) when no variant has any weight.
    std::string get();

    /// The value and who decided it; never draws. False, with `source` untouched, while the test is undecided.
    bool tryGetValue(std::string& value, std::string& source) const;

    /// Decides an undecided test; with `force`, also changes a decided one.
    void set(const std::string& value, bool force, const std::string& source);

    /// Tells the listener the value of get().
    void triggerListener();

private:
    struct Rule {
        int weight;
        std::string value;
    };

    const Rule* _drawRule() const;
    std::string _storedValue() const;
    void _store(const std::string& value, const std::string& source) const;
    void _log(const std::string& value, const std::string& source) const;
    void _notify(const std::string& value) const;

    static std::map<std::string, ABTest> _abTests;

    std::string _name;
    std::vector<Rule> _rules;
    Listener _listener;
};
