#pragma once

#include <map>
#include <string>
#include <vector>

#include "mod/core/FHeap.h"

/// Splits comma-separated text into lines and columns, and tells a handler of them.
///
/// A line ends at "\n" or "\r", and empty lines after the first line are skipped. Between quotes, separators and line
/// ends are ordinary and a doubled quote stands for one. Nothing is an error: what stands before an opening quote is
/// dropped, a lone quote in the middle of a quoted field is too, and the end of the data closes an open quote.
class FCsvReader {
public:
    class IHandler {
    public:
        virtual void csvStartLine(FCsvReader* reader) = 0;
        virtual void csvColumn(FCsvReader* reader, const std::string& value) = 0;
        virtual void csvEndLine(FCsvReader* reader) = 0;
        virtual ~IHandler() = default;
    };

    /// Keeps the rows of a table whose first line names its columns.
    class DefaultHandler : public IHandler {
    public:
        class Line : public FObjectRef {
        public:
            std::vector<std::string> values;
        };

        /// True until the first line has ended.
        bool header = true;
        std::vector<std::string> names;
        /// The index of the first column of each name.
        std::map<std::string, int> columns;
        FHeap<Line*, FReferencerObject<FObjectRef, false>> lines;

        /// Empty when no column has that name, or the line is too short.
        const std::string& valueOf(const Line& line, const std::string& name) const;

        void csvStartLine(FCsvReader* reader) override;
        void csvColumn(FCsvReader* reader, const std::string& value) override;
        void csvEndLine(FCsvReader* reader) override;

    private:
        Line* _current = nullptr;
    };

    /// Not owned. Without one, nothing is read.
    IHandler* handler = nullptr;
    char separator = ',';
    char quote = '"';

    /// Reads `n` bytes as a whole text: no line or field goes on into the next call.
    void addCsvData(const char* data, unsigned n);
};
