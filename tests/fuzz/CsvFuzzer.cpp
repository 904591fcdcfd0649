// The CSV reader: whatever table it reads, it reads again from that table written out in quotes.

#include "mod/core/FCsvReader.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using Row = std::vector<std::string>;

std::vector<Row> read(std::string_view text) {
    FCsvReader::DefaultHandler table;
    FCsvReader reader;
    reader.handler = &table;
    reader.addCsvData(text.data(), text.size());
    // Still set when no row of names was read; names.front() below needs one.
    if (table.header) return {};

    std::vector<Row> rows = {table.names};
    for (const FCsvReader::DefaultHandler::Line* line : table.lines) {
        fuzz::require(table.valueOf(*line, table.names.front()) == line->values.front(), "a column has its name");
        // Looked up but not compared: a line may be shorter than the header, or an earlier column
        // may have the same name.
        table.valueOf(*line, table.names.back());
        rows.push_back(line->values);
    }
    return rows;
}

std::string write(const std::vector<Row>& rows) {
    std::string text;
    for (const Row& row : rows) {
        for (const std::string& value : row) {
            text += '"';
            // Doubles a quote within a value, so a"b is written as "a""b".
            for (const char character : value) text.append(character == '"' ? 2 : 1, character);
            text += "\",";
        }
        // Turns the comma after the last value into the end of the line, which relies on each row
        // having at least one value.
        text.back() = '\n';
    }
    return text;
}

}  // namespace

std::vector<std::string> fuzz::setUp() {
    return {"name,age\r\n\"Ann, \"\"A\"\"\nB\",5\n\nBob,,"};
}

void fuzz::run(std::string_view input) {
    const std::vector<Row> rows = read(input);
    // A text without a header passes too: no rows are written as an empty text, which reads as no
    // rows.
    require(read(write(rows)) == rows, "quoted values come back as they were");
}
