#pragma once

#include <memory>
#include <string>

/// The game's own content server behind a front that can be made to misbehave. Make it before the harness.
///
/// A request is known by its path followed by its body, and is picked by any `fragment` of that text.
class UnreliableServer {
public:
    UnreliableServer();
    ~UnreliableServer();

    /// "127.0.0.1:PORT".
    std::string address() const;

    /// Answers these requests itself from now on. Of two answers that fit, the later one is given.
    void answer(const std::string& fragment, int status, const std::string& body = "");
    /// Keeps these requests waiting until release() or recover().
    void stall(const std::string& fragment);
    void release();
    /// Serves everything properly again.
    void recover();

    /// How many such requests have come in.
    int requests(const std::string& fragment) const;

private:
    struct Front;
    std::unique_ptr<Front> _front;
};
