/*
 * Splits CSV text into lines and fields and reports them to a handler as it goes. The helpers
 * consume `rest` from the front, and addCsvData wraps each line's columns in a start and an end
 * call. DefaultHandler turns those calls into a table, taking the line read while `header` is set
 * as the column names.
 */
#include "mod/core/FCsvReader.h"

#include <string_view>

namespace {

bool isLineEnd(char byte) {
    return byte == '\n' || byte == '\r';
}

bool endsField(char byte, const FCsvReader& format) {
    return byte == format.separator || isLineEnd(byte);
}

char takeByte(std::string_view& rest) {
    const char byte = rest.front();
    rest.remove_prefix(1);
    return byte;
}

// Both of these leave `rest` empty, or at the separator or line end that follows the field.

std::string takeAfterOpeningQuote(std::string_view& rest, const FCsvReader& format) {
    std::string value;
    while (!rest.empty()) {
        const char byte = takeByte(rest);
        const bool isQuote = byte == format.quote;
        // A quote closes the field only before a separator, a line end or the end of the data.
        // Otherwise it is dropped and the next byte taken as it is, so "ab""c" reads as ab"c.
        if (isQuote && (rest.empty() || endsField(rest.front(), format))) break;
        value += isQuote ? takeByte(rest) : byte;
    }
    return value;
}

std::string takeField(std::string_view& rest, const FCsvReader& format) {
    std::string value;
    while (!rest.empty() && !endsField(rest.front(), format)) {
        const char byte = takeByte(rest);
        // Anything before the opening quote is discarded.
        if (byte == format.quote) return takeAfterOpeningQuote(rest, format);
        value += byte;
    }
    return value;
}

}  // namespace

void FCsvReader::addCsvData(const char* data, unsigned n) {
    if (!handler) return;
    std::string_view rest(data, n);
    while (!rest.empty()) {
        handler->csvStartLine(this);
        do {
            // A separator always promises another field, so "a," at the end of the data gives "a"
            // and an empty one.
            handler->csvColumn(this, takeField(rest, *this));
        } while (!rest.empty() && takeByte(rest) == separator);
        handler->csvEndLine(this);
        while (!rest.empty() && isLineEnd(rest.front())) takeByte(rest);
    }
}

const std::string& FCsvReader::DefaultHandler::valueOf(const Line& line, const std::string& name) const {
    static const std::string kNone;
    const auto column = columns.find(name);
    // A line shorter than the header gives the empty string, which is static so that the reference
    // stays valid.
    return column != columns.end() && column->second < std::ssize(line.values) ? line.values[column->second] : kNone;
}

void FCsvReader::DefaultHandler::csvStartLine(FCsvReader*) {
    if (!header) _current = *lines.add(new Line);
}

void FCsvReader::DefaultHandler::csvColumn(FCsvReader*, const std::string& value) {
    if (header) {
        // Of two columns with one name, the first keeps it; `names` still grows, so later indexes
        // match their columns.
        columns.try_emplace(value, static_cast<int>(names.size()));
        names.push_back(value);
    } else if (_current) {
        _current->values.push_back(value);
    }
}

void FCsvReader::DefaultHandler::csvEndLine(FCsvReader*) {
    header = false;
    _current = nullptr;
}
