/*
 * Exercises memory, file and window streams, and the functions that read and write numbers and
 * strings on them, using byte patterns whose values are known in advance. Fill and MemoryOf
 * prepare a stream and rewind it, the test then moves or copies, and Contents reads the result
 * back from the start. Position is the state to watch, since reads, writes and copies all move it
 * and Contents itself leaves it after the last byte read. Tables run the same steps over many
 * inputs, with a new stream for each row.
 */
#include "CoreTempFolder.h"
#include "core/cFileStream.h"
#include "core/cMemoryStream.h"
#include "core/cSubStream.h"
#include "support/HeadlessTest.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Bytes 0, 1, 2, ... (mod 251, so that a shifted copy never matches).
Bytes Counting(size_t count) {
    Bytes bytes(count);
    // As 251 does not divide a power of two, data displaced by a whole block shows up too: index
    // 0x100000 holds 149, not 0.
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i % 251);
    return bytes;
}

void Fill(cStream& stream, const Bytes& bytes) {
    stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Writing leaves the position at the end, so without this a following Read would get nothing.
    stream.Seek(0, cStream::SeekBegin);
}

std::unique_ptr<cMemoryStream> MemoryOf(const Bytes& bytes) {
    auto stream = std::make_unique<cMemoryStream>();
    Fill(*stream, bytes);
    return stream;
}

// The buffer is sized by GetSize and then trimmed to what Read delivered, so a short read gives a
// shorter result instead of trailing zeros. Tests that care about the position have to check it
// before calling this.
Bytes Contents(cStream& stream) {
    Bytes bytes(stream.GetSize());
    stream.Seek(0, cStream::SeekBegin);
    const uint32_t got = stream.Read(bytes.data(), static_cast<uint32_t>(bytes.size()));
    bytes.resize(got);
    return bytes;
}

// The range has to lie within the bytes, as the iterators are not checked.
Bytes Slice(const Bytes& bytes, size_t from, size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

class StreamTest : public HeadlessTest {
protected:
    // The test framework builds a new fixture for each test. Streams that are local to a test body
    // are destroyed before this member, so their files are closed first.
    CoreTempFolder folder;
};

} // namespace

TEST_F(StreamTest, MemoryStreamSeekIsClampedToItsBytes) {
    // The limit applies to the sum of origin and offset: 5 - 20 gives 0, and 10 + 4 stays at 10.
    // An origin outside the named ones ignores the offset, so 6 stays 6.
    const struct {
        const char* why;
        uint32_t start;
        int32_t offset;
        uint32_t origin;
        uint32_t expected;
    } cases[] = {
        {"beyond the end stops at the size", 0, 100, cStream::SeekBegin, 10},
        {"before the start stops at 0", 5, -20, cStream::SeekCurrent, 0},
        {"forward from the position", 5, 3, cStream::SeekCurrent, 8},
        {"0 from the end is the size", 2, 0, cStream::SeekEnd, 10},
        {"back from the end", 2, -3, cStream::SeekEnd, 7},
        {"past the end from the end", 2, 4, cStream::SeekEnd, 10},
        {"an unknown origin stays put", 6, 1, 7, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto stream = MemoryOf(Counting(10));
        stream->Seek(static_cast<int32_t>(c.start), cStream::SeekBegin);
        // The value returned by Seek and the stored position must agree, so both are compared.
        EXPECT_EQ(stream->Seek(c.offset, c.origin), c.expected);
        EXPECT_EQ(stream->GetPosition(), c.expected);
    }
}

TEST_F(StreamTest, MemoryStreamGrowsExactlyByWritesPastItsEnd) {
    auto stream = MemoryOf(Counting(10));
    stream->Seek(8, cStream::SeekBegin);
    const uint8_t tail[5] = {90, 91, 92, 93, 94};
    // Starting at 8 of 10, two bytes overwrite and three extend. The size becomes exactly 13, with
    // no spare room counted in.
    EXPECT_EQ(stream->Write(tail, 5), 5u);
    EXPECT_EQ(stream->GetSize(), 13u);
    EXPECT_EQ(stream->GetPosition(), 13u);
    EXPECT_TRUE(stream->IsEof());
    EXPECT_EQ(Contents(*stream), (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 90, 91, 92, 93, 94}));

    // Seeking 0 from the end and writing appends.
    stream->Seek(0, cStream::SeekEnd);
    const uint8_t more = 7;
    stream->Write(&more, 1);
    EXPECT_EQ(stream->GetSize(), 14u);
    EXPECT_EQ(Contents(*stream).back(), 7);
}

TEST_F(StreamTest, MemoryStreamSizeChangesKeepContentAndPullThePositionIn) {
    auto stream = MemoryOf(Counting(10));
    stream->Seek(10, cStream::SeekBegin);
    // Position 10 would lie outside the 4 bytes left, so it is pulled back to 4. Growing to 6
    // afterwards does not move it again.
    stream->SetSize(4);
    EXPECT_EQ(stream->GetPosition(), 4u);
    EXPECT_TRUE(stream->IsEof());
    stream->SetSize(6);
    EXPECT_EQ(stream->GetPosition(), 4u);
    // Only the first four bytes are compared; the two gained by growing are left unchecked.
    EXPECT_EQ(Slice(Contents(*stream), 0, 4), (Bytes{0, 1, 2, 3}));
}

TEST_F(StreamTest, MemoryStreamReadsWhatIsLeftAndNoMore) {
    auto stream = MemoryOf(Counting(10));
    uint8_t buffer[16] = {};
    stream->Seek(6, cStream::SeekBegin);
    EXPECT_EQ(stream->Read(buffer, 16), 4u);
    EXPECT_EQ(Bytes(buffer, buffer + 4), (Bytes{6, 7, 8, 9}));
    EXPECT_TRUE(stream->IsEof());
    // At the end a read returns 0, so callers can loop until nothing comes back.
    EXPECT_EQ(stream->Read(buffer, 16), 0u);

    cMemoryStream empty;
    // With no bytes, position 0 is already the end, and there is no buffer to point to.
    EXPECT_TRUE(empty.IsEof());
    EXPECT_EQ(empty.GetData(), nullptr);
    EXPECT_EQ(empty.Read(buffer, 1), 0u);
}

TEST_F(StreamTest, MemoryStreamTakesAWholeSourceAndLeavesItAtItsEnd) {
    const Bytes bytes = Counting(300);
    auto source = MemoryOf(bytes);
    // Position 123 must make no difference, since the constructor takes the source from its first
    // byte.
    source->Seek(123, cStream::SeekBegin);
    // The cast selects the constructor that takes any stream; without it, overload resolution
    // would prefer copying a cMemoryStream.
    cMemoryStream copy(static_cast<cStream&>(*source));
    EXPECT_EQ(copy.GetPosition(), 0u);
    EXPECT_TRUE(source->IsEof());
    EXPECT_EQ(Contents(copy), bytes);

    cMemoryStream reloaded;
    Fill(reloaded, Counting(5000));
    // The source stands at its end and the target holds 5000 bytes, so this must rewind the one
    // and replace all of the other: 300 bytes remain, not 5000.
    reloaded.LoadFrom(*source);
    EXPECT_EQ(Contents(reloaded), bytes);
}

TEST_F(StreamTest, CopyFromTakesTheAmountAskedForFromTheSourcePosition) {
    // The memory stream copies straight into its buffer; the file stream uses
    // the base's piecewise copy. Both must agree.
    const std::string path = folder / "copy.bin";
    // Factories are used instead of streams so that each case begins with an empty destination.
    // For the file, creation value 0 empties what the previous case left.
    const struct {
        const char* kind;
        std::function<std::unique_ptr<cStream>()> make;
    } destinations[] = {
        {"memory", [] { return std::unique_ptr<cStream>(new cMemoryStream); }},
        {"file", [path] { return std::unique_ptr<cStream>(new cFileStream(path, 0, 6, 2)); }},
    };
    const Bytes source = Counting(1000);
    // WholeStream goes back to the first byte, so position 600 still yields all 1000. A plain
    // count starts where the source stands: 500 asked at 990 yields 10, and 20 asked at 100 ends
    // at 120. A count of 0 must not be mistaken for the whole stream.
    const struct {
        const char* why;
        uint32_t sourcePosition;
        uint32_t count;
        Bytes copied;
        uint32_t sourceAfter;
    } cases[] = {
        {"the whole source from its first byte", 600, cStream::WholeStream, source, 1000},
        {"only what remains", 990, 500, Slice(source, 990, 10), 1000},
        {"exactly the count", 100, 20, Slice(source, 100, 20), 120},
        {"nothing, source untouched", 300, 0, Bytes{}, 300},
    };
    for (const auto& destination : destinations) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(destination.kind) + ": " + c.why);
            auto from = MemoryOf(source);
            from->Seek(static_cast<int32_t>(c.sourcePosition), cStream::SeekBegin);
            auto to = destination.make();
            to->CopyFrom(*from, c.count);
            // Checked before Contents, which moves the position.
            EXPECT_EQ(to->GetPosition(), c.copied.size());
            EXPECT_EQ(Contents(*to), c.copied);
            EXPECT_EQ(from->GetPosition(), c.sourceAfter);
        }
    }
}

TEST_F(StreamTest, CopyFromWritesAtThePositionOfTheDestination) {
    const std::string path = folder / "at.bin";
    for (bool file : {false, true}) {
        SCOPED_TRACE(file ? "file" : "memory");
        // Both branches are cast to the base pointer because the conditional operator needs one
        // common type.
        std::unique_ptr<cStream> to(file ? static_cast<cStream*>(new cFileStream(path, 0, 6, 2))
                                         : static_cast<cStream*>(new cMemoryStream));
        Fill(*to, Bytes{9, 9, 9, 9});
        to->Seek(2, cStream::SeekBegin);
        auto from = MemoryOf(Bytes{1, 2, 3});
        // Of the three bytes, two replace the nines at 2 and 3 and the third extends the stream,
        // so size and position both become 5.
        to->CopyFrom(*from, cStream::WholeStream);
        EXPECT_EQ(to->GetPosition(), 5u);
        EXPECT_EQ(Contents(*to), (Bytes{9, 9, 1, 2, 3}));
    }
}

TEST_F(StreamTest, CopyFromMovesMoreThanOnePieceOfOneMebibyte) {
    // Two full pieces and a partial third of 12345 bytes, so both the repetition and the remainder
    // are covered.
    const Bytes big = Counting(0x100000 * 2 + 12345);
    auto from = MemoryOf(big);
    const std::string path = folder / "big.bin";
    cFileStream to(path, 0, 6, 2);
    to.CopyFrom(*from, cStream::WholeStream);
    EXPECT_EQ(to.GetSize(), big.size());
    EXPECT_EQ(Contents(to), big);
}

TEST_F(StreamTest, SubStreamIsAReadOnlyWindow) {
    const Bytes bytes = Counting(1000);
    auto under = MemoryOf(bytes);
    // The window gets a plain pointer while the test keeps ownership, so the stream underneath is
    // declared first and outlives it.
    cSubStream window(under.get(), 100, 50);
    EXPECT_EQ(window.GetSize(), 50u);
    EXPECT_FALSE(window.IsEof());

    uint8_t buffer[80] = {};
    // The stream underneath goes on far beyond offset 150, so stopping after 50 bytes is due to
    // the window's own limit.
    EXPECT_EQ(window.Read(buffer, 80), 50u);
    EXPECT_EQ(Bytes(buffer, buffer + 50), Slice(bytes, 100, 50));
    EXPECT_TRUE(window.IsEof());
    EXPECT_EQ(window.Read(buffer, 80), 0u);

    // Writing and resizing are refused without harm: Write reports 0, the window keeps its size
    // and the bytes underneath do not change.
    EXPECT_EQ(window.Write(buffer, 10), 0u);
    window.SetSize(5);
    EXPECT_EQ(window.GetSize(), 50u);
    EXPECT_EQ(Contents(*under), bytes);

    // Positions count from the start of the window: 50 - 10 is 40, 40 + 100 is held at 50, and 50
    // - 100 is held at 0.
    EXPECT_EQ(window.Seek(-10, cStream::SeekEnd), 40u);
    EXPECT_EQ(window.Seek(100, cStream::SeekCurrent), 50u);
    EXPECT_EQ(window.Seek(-100, cStream::SeekCurrent), 0u);
}

TEST_F(StreamTest, SubStreamsSharingOneStreamPositionItBeforeEachRead) {
    const Bytes bytes = Counting(1000);
    auto under = MemoryOf(bytes);
    cSubStream first(under.get(), 10, 100);
    cSubStream second(under.get(), 500, 100);
    uint8_t a[4], b[4];
    first.Read(a, 4);
    second.Read(b, 4);
    // The second window has just moved the shared stream to 504. The first must go on from its own
    // position, 10 + 4 = 14, and not from where the stream was left.
    first.Read(a, 4);
    second.Read(b, 4);
    EXPECT_EQ(Bytes(a, a + 4), Slice(bytes, 14, 4));
    EXPECT_EQ(Bytes(b, b + 4), Slice(bytes, 504, 4));
}

TEST_F(StreamTest, SubStreamBeyondItsStreamReadsNothing) {
    auto under = MemoryOf(Counting(20));
    // A window may be placed outside its stream, here at 100 over 20 bytes; its stated size of 50
    // does not make a read succeed.
    cSubStream window(under.get(), 100, 50);
    uint8_t buffer[8];
    EXPECT_EQ(window.Read(buffer, 8), 0u);
}

TEST_F(StreamTest, FileStreamOpenModes) {
    const std::string existing = folder / "existing.bin";
    const std::string missing = folder / "missing.bin";
    // The creation value decides both whether the open succeeds and whether old content survives.
    // Value 9 behaves like 3, and it fails here because the file is missing. A refused open
    // reports size 0, even when the file on disk has content.
    const struct {
        const char* why;
        bool fileExists;
        uint32_t creation;
        bool opens;
        uint32_t sizeAfter;
    } cases[] = {
        {"create always empties", true, 0, true, 0},
        {"create always makes", false, 0, true, 0},
        {"create new refuses an existing file", true, 1, false, 0},
        {"create new makes", false, 1, true, 0},
        {"open always keeps the content", true, 2, true, 3},
        {"open always makes", false, 2, true, 0},
        {"open existing keeps the content", true, 3, true, 3},
        {"open existing refuses a missing file", false, 3, false, 0},
        {"any other value opens existing", false, 9, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Both paths are put back to a known state, as the previous row may have emptied the one
        // or created the other.
        std::filesystem::remove(existing);
        CoreTempFolder::WriteFile(existing, "abc");
        const std::string& path = c.fileExists ? existing : missing;
        std::filesystem::remove(missing);
        testing::internal::CaptureStderr();
        {
            // The inner scope closes the file before the next row removes it.
            cFileStream stream(path, c.creation, 6, 2);
            EXPECT_EQ(stream.IsOpen(), c.opens);
            EXPECT_EQ(stream.GetSize(), c.sizeAfter);
        }
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(logged.find("Could not open file") != std::string::npos, !c.opens) << logged;
        // A refused open must neither create the missing file nor remove the existing one.
        EXPECT_EQ(std::filesystem::exists(path), c.opens || c.fileExists);
    }
}

TEST_F(StreamTest, FileStreamThatCannotOpenLogsOnceAndAnswersNothing) {
    const std::string path = folder / "nowhere.bin";
    testing::internal::CaptureStderr();
    cFileStream stream(path, 3, 2, 2);
    const std::string logged = testing::internal::GetCapturedStderr();
    // Comparing the whole text, not just searching it, proves that a single line was logged and
    // that the path appears as it was given.
    EXPECT_EQ(logged, "sources\\win32\\cWin32File(21): Error: Could not open file: " + path + " error: 2\n");

    uint8_t buffer[4] = {};
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(stream.GetSize(), 0u);
    EXPECT_EQ(stream.Read(buffer, 4), 0u);
    EXPECT_EQ(stream.Write(buffer, 4), 0u);
    // Without an open file Seek answers 0, unlike a failed seek on an open one, which answers
    // 0xFFFFFFFF.
    EXPECT_EQ(stream.Seek(2, cStream::SeekBegin), 0u);
    EXPECT_FALSE(stream.SetSize(3));
    // False here does not mean that there is something to read.
    EXPECT_FALSE(stream.IsEof());
}

TEST_F(StreamTest, FileStreamReadsWritesAndEndsTheFile) {
    const std::string path = folder / "data.bin";
    cFileStream stream(path, 2, 6, 2);
    ASSERT_TRUE(stream.IsOpen());
    const Bytes bytes = Counting(40);
    EXPECT_EQ(stream.Write(bytes.data(), 40), 40u);
    EXPECT_EQ(stream.GetPosition(), 40u);
    EXPECT_FALSE(stream.IsEof()); // a file stream never answers true

    EXPECT_EQ(stream.Seek(-8, cStream::SeekEnd), 32u);
    uint8_t buffer[16] = {};
    // Only 8 bytes lie between position 32 and the end at 40, so the request for 16 is cut short.
    EXPECT_EQ(stream.Read(buffer, 16), 8u);
    EXPECT_EQ(Bytes(buffer, buffer + 8), Slice(bytes, 32, 8));
    EXPECT_EQ(stream.Read(buffer, 16), 0u);
    // Even a read that returned 0 does not change the answer, so loops over a file stream have to
    // stop on the read count.
    EXPECT_FALSE(stream.IsEof());

    // The position stood at 40 after the reads and has to come down to the new size.
    EXPECT_TRUE(stream.SetSize(10));
    EXPECT_EQ(stream.GetPosition(), 10u);
    EXPECT_EQ(stream.GetSize(), 10u);
    // A target before the start is an error here and is not clamped to 0 as in a memory stream.
    EXPECT_EQ(stream.Seek(-1, cStream::SeekBegin), 0xFFFFFFFFu);
    EXPECT_TRUE(stream.SetSize(0));
    EXPECT_EQ(CoreTempFolder::ReadFile(path), "");
}

TEST_F(StreamTest, FileStreamMapsBackslashesAndSharesTheFileBetweenCopies) {
    std::filesystem::create_directories(folder.Path() / "sub");
    // The path is opened with backslashes and read back with a forward slash, so both spellings
    // must name the same file.
    const std::string path = folder.Path().string() + "\\sub\\shared.txt";
    auto first = std::make_unique<cFileStream>(path, 2, 6, 2);
    ASSERT_TRUE(first->IsOpen());
    cFileStream second(*first);
    first->Write("ab", 2);
    first.reset(); // the copy keeps the file open, and the position is shared
    EXPECT_EQ(second.GetPosition(), 2u);
    // Writing goes on at 2, after the bytes written through the first stream; a separate position
    // would have overwritten "ab".
    EXPECT_EQ(second.Write("cd", 2), 2u);
    // The second stream is still open, so its bytes must have reached the file without waiting for
    // a close.
    EXPECT_EQ(CoreTempFolder::ReadFile(folder / "sub/shared.txt"), "abcd");
}

TEST_F(StreamTest, FileStreamOpensAndClosesLater) {
    const std::string path = folder / "later.bin";
    cFileStream stream;
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(stream.GetSize(), 0u);
    ASSERT_TRUE(stream.Open(path, cFileStream::OpenAlways, cFileStream::AccessRead | cFileStream::AccessWrite,
                            cFileStream::ShareRead));
    EXPECT_EQ(stream.Write("xyz", 3), 3u);
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());
    // A closed stream accepts nothing, so "q" must be absent from the file read next.
    EXPECT_EQ(stream.Write("q", 1), 0u);
    EXPECT_EQ(CoreTempFolder::ReadFile(path), "xyz");

    testing::internal::CaptureStderr();
    // The same object can be opened again after Close, and a failure is then both returned and
    // logged.
    EXPECT_FALSE(stream.Open(folder / "missing.bin", cFileStream::OpenExisting, cFileStream::AccessRead,
                             cFileStream::ShareRead));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not open file"), std::string::npos);
}

TEST_F(StreamTest, FileStreamOpenedForReadingOnlyNeverWrites) {
    const std::string path = folder / "install.dat";
    CoreTempFolder::WriteFile(path, "original");
    // With write permission removed, an ordinary account could not open the file for writing, so
    // success below shows that only reading was asked for.
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    cFileStream stream(path, 3, 2, 2);
    ASSERT_TRUE(stream.IsOpen());
    EXPECT_EQ(stream.GetSize(), 8u);
    EXPECT_EQ(stream.Write("xx", 2), 0u);
    // Cutting the file to 0 would destroy its content without any write, so resizing has to be
    // refused as well.
    EXPECT_FALSE(stream.SetSize(0));
    EXPECT_EQ(CoreTempFolder::ReadFile(path), "original");
}

// Laid out by hand: u32 0x04030201, i32 -2, float 1.0, "abc", u"é€", u8, u16.
const Bytes kNumbersAndStrings = {
    0x01, 0x02, 0x03, 0x04,                         // u32
    0xFE, 0xFF, 0xFF, 0xFF,                         // i32 -2
    0x00, 0x00, 0x80, 0x3F,                         // float 1.0
    0x03, 0x00, 0x00, 0x00, 'a',  'b',  'c',        // narrow string
    0x02, 0x00, 0x00, 0x00, 0xE9, 0x00, 0xAC, 0x20, // wide string
    0x00, 0x00, 0x00, 0x00,                         // empty narrow string
    0x7F, 0x34, 0x12,                               // u8, u16 0x1234
};

TEST_F(StreamTest, NumbersAndStringsReadFromHandLaidBytes) {
    // Numbers are stored with the low byte first. A string is a 32-bit count of its units followed
    // by the units, with no terminator.
    auto stream = MemoryOf(kNumbersAndStrings);
    uint32_t u = 0;
    int32_t i = 0;
    float f = 0.0f;
    std::string narrow = "old";
    std::u16string wide;
    // Starts with text so that an empty result proves the string was replaced and not just left
    // alone.
    std::string empty = "old";
    uint8_t small = 0;
    uint16_t medium = 0;
    ASSERT_TRUE(ReadU32(*stream, u));
    ASSERT_TRUE(ReadI32(*stream, i));
    ASSERT_TRUE(ReadFloat(*stream, f));
    EXPECT_EQ(ReadString(*stream, narrow), 3u);
    // The count stored is 2 units, but the result is given in bytes, hence 4.
    EXPECT_EQ(ReadWideString(*stream, wide), 4u);
    EXPECT_EQ(ReadString(*stream, empty), 0u);
    // Taken before the next reads move on: 12 bytes of numbers, 7 for "abc", 8 for the wide string
    // and 4 for the empty one make 31.
    const uint32_t afterEmpty = stream->GetPosition();
    ASSERT_TRUE(ReadU8(*stream, small));
    ASSERT_TRUE(ReadU16(*stream, medium));

    EXPECT_EQ(u, 0x04030201u);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(narrow, "abc");
    EXPECT_EQ(wide, u"\u00E9\u20AC");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(afterEmpty, 31u); // the empty string read only its count
    EXPECT_EQ(small, 0x7F);
    EXPECT_EQ(medium, 0x1234);
    EXPECT_TRUE(stream->IsEof());

    // A short read fails and leaves the value alone.
    EXPECT_FALSE(ReadU32(*stream, u));
    EXPECT_EQ(u, 0x04030201u);
}

TEST_F(StreamTest, WritersLayOutTheSameBytes) {
    cMemoryStream stream;
    WriteU32(stream, 0x04030201u);
    WriteI32(stream, -2);
    WriteFloat(stream, 1.0f);
    // The result covers the characters only and leaves out the 4 bytes of the count.
    EXPECT_EQ(WriteString(stream, "abc"), 3u);
    EXPECT_EQ(WriteWideString(stream, u"\u00E9\u20AC"), 4u);
    WriteString(stream, "");
    WriteU8(stream, 0x7F);
    WriteU16(stream, 0x1234);
    // Readers and writers are held to the same constant, so a change of layout on one side alone
    // fails a test.
    EXPECT_EQ(Contents(stream), kNumbersAndStrings);

    cMemoryStream three;
    WriteWideString(three, u"xyz");
    // 4 bytes of count and 3 units of 2 bytes each.
    EXPECT_EQ(three.GetSize(), 10u);
}

TEST_F(StreamTest, StringCountsBeyondTheStreamAreRefused) {
    // A count has to be checked against the bytes left before it is used as a length. For the wide
    // case that doubles to 2, 0x80000001 times 2 wraps in 32 bits to 2, exactly what remains, so a
    // check on the wrapped product would accept it. A wide count of 2 needs 4 bytes and is refused
    // with 3.
    const struct {
        const char* why;
        bool wide;
        Bytes bytes;
        uint32_t result;
        size_t length;
    } cases[] = {
        {"narrow count of 4 GiB", false, {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, 0, 0},
        {"narrow count one past the end", false, {0x03, 0x00, 0x00, 0x00, 'a', 'b'}, 0, 0},
        {"narrow count exactly the rest", false, {0x02, 0x00, 0x00, 0x00, 'a', 'b'}, 2, 2},
        {"wide count that doubles to 2", true, {0x01, 0x00, 0x00, 0x80, 'a', 0}, 0, 0},
        {"wide count of 4 GiB", true, {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}, 0, 0},
        {"wide count half a unit short", true, {0x02, 0x00, 0x00, 0x00, 'a', 0, 'b'}, 0, 0},
        {"wide count exactly the rest", true, {0x02, 0x00, 0x00, 0x00, 'a', 0, 'b', 0}, 4, 2},
        {"count itself cut short", false, {0x02, 0x00}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto stream = MemoryOf(c.bytes);
        if (c.wide) {
            // The old text must be gone after a refused read too, so those rows expect length 0
            // and not 3.
            std::u16string text = u"old";
            EXPECT_EQ(ReadWideString(*stream, text), c.result);
            EXPECT_EQ(text.size(), c.length);
        } else {
            std::string text = "old";
            EXPECT_EQ(ReadString(*stream, text), c.result);
            EXPECT_EQ(text.size(), c.length);
        }
    }
}

TEST_F(StreamTest, StringsRoundTripThroughAFile) {
    const std::string path = folder / "strings.bin";
    {
        // The writer is closed at the end of this block, before the file is opened again for
        // reading.
        cFileStream out(path, 0, 6, 2);
        WriteString(out, "name");
        WriteWideString(out, u"\U0001F600!");
    }
    cFileStream in(path, 3, 2, 2);
    std::string narrow;
    std::u16string wide;
    EXPECT_EQ(ReadString(in, narrow), 4u);
    // The first character lies outside the 16-bit range and takes two units, so with the
    // exclamation mark there are 3 units, or 6 bytes.
    EXPECT_EQ(ReadWideString(in, wide), 6u);
    EXPECT_EQ(narrow, "name");
    EXPECT_EQ(wide, u"\U0001F600!");
}
