#include <gmock/gmock.h>

#include "mod/core/FCsvReader.h"

namespace {

/// Writes each line as [<a><b>].
struct Transcript : FCsvReader::IHandler {
    std::string text;

    void csvStartLine(FCsvReader*) override { text += '['; }
    void csvColumn(FCsvReader*, const std::string& value) override { text += '<' + value + '>'; }
    void csvEndLine(FCsvReader*) override { text += ']'; }
};

/// From a block without a terminator, so that a sanitizer sees any read past the end.
void read(FCsvReader reader, std::string_view text) {
    const std::vector<char> data(text.begin(), text.end());
    reader.addCsvData(data.data(), static_cast<unsigned>(data.size()));
}

}  // namespace

TEST(CsvReader, SplitsLinesAndColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a;b\r\nc;d", "[<a><b>][<c><d>]"},
        {"a,\"b\"", "[<a,\"b\">]"},
        {"a\n\n\r\nb\n", "[<a>][<b>]"},
        {"\r\na", "[<>][<a>]"},
        {"a;;b;\n;", "[<a><><b><>][<><>]"},
        {"'a;''b\r\nc';d", "[<a;'b\r\nc><d>]"},
        {"a;'b'", "[<a><b>]"},
        {"'a'\r\n'b'\n'';''''", "[<a>][<b>][<><'>]"},
        {"dropped'a';b", "[<a><b>]"},
        {"'a'b;c';d", "[<ab;c><d>]"},
        {"a;'never closed\n", "[<a><never closed\n>]"},
        {"'", "[<>]"},
    };
    for (const auto& [text, expected] : cases) {
        Transcript transcript;
        read({.handler = &transcript, .separator = ';', .quote = '\''}, text);
        EXPECT_EQ(transcript.text, expected) << text;
        read({}, text);
    }
}

TEST(CsvReader, TheDefaultHandlerFindsValuesByTheFirstLinesNames) {
    FCsvReader::DefaultHandler table;
    read({.handler = &table}, "name,age,name\n\"Ann, Jr\",5,other");
    read({.handler = &table}, "Bob");

    EXPECT_THAT(table.names, testing::ElementsAre("name", "age", "name"));
    ASSERT_EQ(table.lines.count, 2);
    EXPECT_EQ(table.valueOf(*table.lines[0], "name"), "Ann, Jr");
    EXPECT_EQ(table.valueOf(*table.lines[0], "age"), "5");
    EXPECT_EQ(table.valueOf(*table.lines[0], "size"), "");
    EXPECT_EQ(table.valueOf(*table.lines[1], "name"), "Bob");
    EXPECT_EQ(table.valueOf(*table.lines[1], "age"), "");
}
