/*
 * These tests push bytes through a blob reader, zlib and gzip streams and LZMA2 blobs, and compare
 * what comes out with the plain data. Stored fixtures check the decoders by themselves, and noise
 * packed here checks the round trip. Input is also cut short, damaged or split into pieces,
 * because the stream reader should accept a pause in its input while the LZMA2 decoder should
 * refuse a partial blob.
 */
#include "mod/core/FBlobReader.h"
#include "mod/core/FLZMA2.h"
#include "mod/core/FZStreamReader.h"
#include "mod/core/FZStreamWriter.h"
#include "tests/mod/core/CoreTesting.h"

namespace {

/// What the compressed fixtures hold.
std::string fixtureText() {
    std::string text;
    for (int line = 0; line < 10000; ++line) text += "rub and tint\n";
    return text;
}

TEST(FBlobReader, OnlyReadingAValuePastTheEndIsAnError) {
    const FBlobReader reader("abc", 3);
    char rest[8];
    EXPECT_EQ(reader.read<unsigned char>(), 'a');
    // Two of the three bytes are left, and forceRead reports how many it got instead of setting
    // the error.
    EXPECT_EQ(reader.forceRead(rest, 8), 2);
    EXPECT_EQ(reader.forceRead(rest, 8), 0);
    EXPECT_FALSE(reader.error);
    // The value read past the end is 0, so only the error flag tells it from a real 0.
    EXPECT_EQ(reader.read<unsigned char>(), 0);
    EXPECT_TRUE(reader.error);
}

TEST(FZStream, InflatesGzipMembersHoweverTheyAreCut) {
    const Bytes member = fixture("text.gz");
    // Gzip members may follow one another, and the reader should give their texts joined.
    Bytes two = member;
    two.insert(two.end(), member.begin(), member.end());

    // One-byte pieces cut inside headers and trailers too, so the reader has to keep its state
    // between calls.
    for (const long long piece : {1, 7, 100000}) {
        FZStreamReader reader;
        reader.initialize(100);
        reader.writer.create();
        for (long long at = 0; at < std::ssize(two); at += piece) {
            ASSERT_TRUE(reader.read(&two[at], std::min<long long>(piece, std::ssize(two) - at)));
        }
        EXPECT_TRUE(textOf(reader.writer->buffer) == fixtureText() + fixtureText()) << piece;
    }
}

TEST(FZStream, HoldsNoOutputBackWhenTheInputPauses) {
    const Bytes packed = fixture("text.gz");
    FZStreamReader narrow;
    narrow.initialize(1);
    narrow.writer.create();
    FHeap<unsigned char> expected;
    // The first 80 bytes are only part of the stream, yet that is no error. Both readers must hand
    // out all the text those bytes allow, whatever value initialize was given.
    ASSERT_TRUE(narrow.read(packed.data(), 80));
    ASSERT_TRUE(FZStreamReader::read(packed.data(), 80, expected));
    EXPECT_GT(expected.count, 0);
    EXPECT_EQ(narrow.writer->buffer.count, expected.count);
}

TEST(FZStream, RefusesCorruptData) {
    for (const size_t at : {0, 30, 200}) {
        Bytes packed = fixture("text.gz");
        // Flipping all bits is sure to change the byte, and at() throws if the fixture is too
        // short to have one there.
        packed.at(at) ^= 0xff;
        FHeap<unsigned char> out;
        EXPECT_FALSE(FZStreamReader::read(packed.data(), std::ssize(packed), out)) << at;
    }
}

TEST(FZStream, EachFlushEndsAZlibStream) {
    const Bytes data = noise(100000);
    FZStreamWriter writer;
    // The reference follows the writer's own buffer, so later writes show through it.
    const FHeap<unsigned char>& packed = writer.writer.create()->buffer;
    // A flush with nothing written before it adds no stream.
    EXPECT_TRUE(writer.flush() && packed.isEmpty());
    EXPECT_TRUE(writer.write(&data[0], 10) && writer.write(&data[10], 90) && writer.flush());
    // The one-shot write appends a second stream to the same buffer. The sizes 10 + 90, 99000 and
    // 900 add up to the whole data, and the reader must join all three streams.
    EXPECT_TRUE(FZStreamWriter::write(&data[100], 99000, writer.writer->buffer));
    EXPECT_TRUE(writer.write(&data[99100], 900) && writer.flush());

    FHeap<unsigned char> unpacked;
    EXPECT_TRUE(FZStreamReader::read(packed.items, packed.count, unpacked));
    EXPECT_TRUE(itemsOf(unpacked) == data);

    FHeap<unsigned char> nothing;
    // Unlike a flush on an idle writer, a one-shot write of nothing still makes a complete stream.
    EXPECT_TRUE(FZStreamWriter::write(nullptr, 0, nothing));
    EXPECT_EQ(itemsOf(nothing), (Bytes{0x78, 0xda, 3, 0, 0, 0, 0, 1}));
}

TEST(FLZMA2, DecodesOnlyAWholeBlob) {
    Bytes blob = fixture("text.lzma2");
    const FBlobWriter out;
    EXPECT_TRUE(FLZMA2::decode({blob.data(), std::ssize(blob)}, out));
    EXPECT_TRUE(textOf(out.buffer) == fixtureText());

    // Starts with an empty blob and goes up to one byte short of the whole, and each must fail.
    for (long long size = 0; size < std::ssize(blob); ++size) {
        EXPECT_FALSE(FLZMA2::decode({blob.data(), size}, FBlobWriter())) << size;
    }
    blob[0] = 41;  // One past the largest dictionary.
    EXPECT_FALSE(FLZMA2::decode({blob.data(), std::ssize(blob)}, FBlobWriter()));
}

TEST(FLZMA2, RoundTripsWithADictionaryFitToTheInput) {
    // An even property p stands for a dictionary of 2^(p / 2 + 12) bytes: 8 gives 65536 and 16
    // gives 1 << 20, exactly the input sizes. Empty input gets the smallest.
    const std::pair<Bytes, int> cases[] = {{Bytes(), 0}, {noise(65536), 8}, {Bytes(1 << 20), 16}};
    for (const auto& [data, property] : cases) {
        const FBlobWriter packed;
        const FBlobWriter unpacked;
        ASSERT_TRUE(FLZMA2::encode({data.data(), std::ssize(data)}, packed));
        // The property is the blob's first byte, ahead of the packed data.
        EXPECT_EQ(packed.buffer[0], property);
        EXPECT_TRUE(FLZMA2::decode({packed.buffer.items, packed.buffer.count}, unpacked));
        EXPECT_TRUE(itemsOf(unpacked.buffer) == data);
    }
}

}  // namespace
