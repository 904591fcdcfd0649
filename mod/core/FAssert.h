#pragma once

#include <string>

/// The report of a broken invariant. Never fatal: it goes to the installed handler and the caller carries on.
class FAssert {
public:
    class IHandler {
    public:
        virtual ~IHandler() = default;
        /// Called on whichever thread made the report.
        virtual void onAssert(const FAssert& report) = 0;
    };

    /// Not owned. Set at start-up, before a second thread exists; while null, reports are dropped.
    static IHandler* assertHandler;

    /// Reports to the handler. A null message or file counts as empty.
    static void handleAssert(const char* message, const char* file, int line);
    /// Reports the place of the call.
    static void report(const char* message = "", const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        handleAssert(message, file, line);
    }

    FAssert(std::string message, std::string file, int line);
    virtual ~FAssert() = default;

    /// The identifier that reports are grouped by: "line#name#message#directory", without the message when it is
    /// empty; "line#message#file" for a file with no directory.
    std::string getCodeName() const;

    std::string message;
    std::string file;
    int line;
};
