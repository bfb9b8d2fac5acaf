/*
 * Checks through the cArchiver singleton which method Compress picks for each mode, and what
 * Decompress does with good, damaged and unknown data. Helpers turn strings into streams and back,
 * so the tests compare plain bytes. HandLaidZlib and Adler32 build zlib input without the
 * archiver, so a mistake made alike in its encoder and decoder cannot cancel out.
 */
#include "ResourceTestSupport.h"
#include "core/cMemoryStream.h"
#include "resources/cArchiver.h"
#include "resources/cZlibArchiver.h"
#include <random>

namespace {

// Rewinds after writing, so the code under test reads from the first byte.
cMemoryStream StreamOf(const std::string& bytes) {
    cMemoryStream stream;
    stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    stream.Seek(0, cStream::SeekBegin);
    return stream;
}

// Building a string from a null pointer is undefined, so null data becomes an empty string.
std::string BytesOf(const cMemoryStream& stream) {
    const uint8_t* data = stream.GetData();
    return data == nullptr ? std::string()
                           : std::string(reinterpret_cast<const char*>(data), stream.GetSize());
}

// Repeats a 34-character phrase, then cuts it: 5000 takes 148 copies, 5032 characters, and drops
// the last 32.
std::string Compressible(size_t size) {
    std::string text;
    while (text.size() < size)
        text += "chip swap, chip drop, chip match; ";
    text.resize(size);
    return text;
}

// The fixed seed gives the same bytes on every run.
std::string Noise(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// For "a" both sums become 98, giving 0x00620062. The cast to uint8_t keeps bytes above 0x7F from
// counting as negative.
uint32_t Adler32(const std::string& bytes) {
    uint32_t a = 1, b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// "Zlib" data by hand: the size prefix, then a zlib stream holding one stored
// deflate block (RFC 1950 header 78 01, RFC 1951 block type 00) and the
// big-endian Adler-32 of the data.
Bytes HandLaidZlib(const std::string& data, uint32_t sizePrefix) {
    // A stored block's length field has 16 bits, so data must stay within 65535 bytes.
    const auto length = static_cast<uint16_t>(data.size());
    const auto adler = Adler32(data);
    Bytes bytes;
    bytes.U32(sizePrefix).Raw({0x78, 0x01, 0x01});
    // The length and its complement, low byte first: 11 gives 0B 00 F4 FF.
    bytes.Raw({static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8),
               static_cast<uint8_t>(~length & 0xFF), static_cast<uint8_t>((~length >> 8) & 0xFF)});
    bytes.Raw(data);
    bytes.Raw({static_cast<uint8_t>(adler >> 24), static_cast<uint8_t>(adler >> 16),
               static_cast<uint8_t>(adler >> 8), static_cast<uint8_t>(adler)});
    return bytes;
}

// A method whose every result is one byte: smaller than anything zlib makes.
class OneByteMethod final : public cArchiverMethod {
public:
    explicit OneByteMethod(const char* name) : m_name(name) {}
    [[nodiscard]] const char* GetName() const override { return m_name; }
    bool Compress(cStream& /*source*/, cMemoryStream& target) override {
        target.SetSize(0);
        target.Write("x", 1);
        return true;
    }
    bool Decompress(cStream& /*source*/, cMemoryStream& /*target*/) override { return false; }

private:
    // Only the pointer is kept, so the name must outlive the method; a string literal does.
    const char* m_name;
};

class ArchiverTest : public HeadlessTest {};

} // namespace

TEST_F(ArchiverTest, DecodesZlibDataLaidOutByHand) {
    cMemoryStream source = StreamOf(HandLaidZlib("match three", 11).Get());
    cMemoryStream target;
    ASSERT_TRUE(cArchiver::Instance()->Decompress(source, target, "Zlib"));
    EXPECT_EQ(BytesOf(target), "match three");
}

TEST_F(ArchiverTest, TakesTheDecodedSizeFromZlibNotFromThePrefix) {
    // The prefix claims 4000 bytes for 11. Too large a prefix is accepted, while the damage test
    // below shows that too small a one is refused.
    cMemoryStream source = StreamOf(HandLaidZlib("match three", 4000).Get());
    cMemoryStream target;
    ASSERT_TRUE(cArchiver::Instance()->Decompress(source, target, "Zlib"));
    EXPECT_EQ(BytesOf(target), "match three");
}

TEST_F(ArchiverTest, EncodesAnEmptySourceAsPrefixZeroAndAnEmptyZlibStream) {
    cMemoryStream empty, encoded, decoded;
    std::string method;
    cArchiver::Instance()->Compress(empty, encoded, cArchiver::kModeDefault, method);
    EXPECT_EQ(method, "Zlib");
    const std::string bytes = BytesOf(encoded);
    // Four prefix bytes and a two-byte zlib header make six, so a valid result has to be longer.
    ASSERT_GT(bytes.size(), 6u);
    EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0'));
    EXPECT_EQ(static_cast<uint8_t>(bytes[4]), 0x78); // a zlib header follows
    EXPECT_TRUE(cArchiver::Instance()->Decompress(encoded, decoded, "Zlib"));
    EXPECT_EQ(decoded.GetSize(), 0u);
}

TEST_F(ArchiverTest, ChoosesTheMethodByMode) {
    const struct {
        const char* why;
        std::string data;
        uint32_t mode;
        const char* method;
        bool sameBytes;
    } cases[] = {
        {"mode 0 compresses", Compressible(5000), cArchiver::kModeDefault, "Zlib", false},
        {"mode 0 keeps zlib even when the data grows", Noise(3000), cArchiver::kModeDefault, "Zlib", false},
        {"mode 1 stores what does not shrink", Noise(3000), cArchiver::kModeSmallest, "", true},
        {"mode 1 compresses what shrinks", Compressible(5000), cArchiver::kModeSmallest, "Zlib", false},
        {"mode 2 stores", Compressible(5000), cArchiver::kModeStored, "", true},
        {"any other mode stores", Compressible(5000), 77, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cMemoryStream source = StreamOf(c.data), encoded, decoded;
        // The old value shows whether Compress sets the name even when it stores the data.
        std::string method = "stale";
        EXPECT_TRUE(cArchiver::Instance()->Compress(source, encoded, c.mode, method));
        EXPECT_EQ(method, c.method);
        EXPECT_EQ(BytesOf(encoded) == c.data, c.sameBytes);
        // This picks the noise case, where the prefix and zlib's framing push the result past its
        // source size.
        if (c.mode == cArchiver::kModeDefault && c.data.size() == 3000) {
            EXPECT_GT(encoded.GetSize(), 3000u);
        }
        ASSERT_TRUE(cArchiver::Instance()->Decompress(encoded, decoded, method));
        EXPECT_EQ(BytesOf(decoded), c.data);
    }
}

TEST_F(ArchiverTest, SmallestModeTriesEveryMethodAndTheFirstRegisteredStaysDefault) {
    cArchiver& archiver = *cArchiver::Instance();
    archiver.RegisterMethod(new OneByteMethod("Aaa"));
    std::vector<std::string> names;
    archiver.ListMethods(names);
    // Aaa is listed before Zlib though registered later, so the default checked below cannot
    // simply be the first name in this list.
    EXPECT_EQ(names, (std::vector<std::string>{"", "Aaa", "Zlib"}));

    cMemoryStream source = StreamOf(Compressible(5000)), smallest, byDefault;
    std::string method;
    archiver.Compress(source, smallest, cArchiver::kModeSmallest, method);
    EXPECT_EQ(method, "Aaa");
    EXPECT_EQ(BytesOf(smallest), "x");
    archiver.Compress(source, byDefault, cArchiver::kModeDefault, method);
    EXPECT_EQ(method, "Zlib");
}

TEST_F(ArchiverTest, StoredBytesDecodeUnchanged) {
    cMemoryStream source = StreamOf("as they are"), target;
    EXPECT_TRUE(cArchiver::Instance()->Decompress(source, target, ""));
    EXPECT_EQ(BytesOf(target), "as they are");
}

TEST_F(ArchiverTest, AnUnknownMethodIsLoggedAndLeavesTheTarget) {
    // The target starts with known bytes, so a failed call that clears or overwrites it shows up.
    cMemoryStream source = StreamOf("bytes"), target = StreamOf("keep");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(cArchiver::Instance()->Decompress(source, target, "Lzma"));
    const std::string log = testing::internal::GetCapturedStderr();
    // Matched as fixed text, path and number included, so rewording the message breaks this test.
    EXPECT_NE(log.find(".\\source\\Archiver\\cArchiver(70): Error: archiver method not found "),
              std::string::npos)
        << log;
    EXPECT_EQ(BytesOf(target), "keep");
}

TEST_F(ArchiverTest, RefusesDamagedZlibDataWithoutTouchingTheTarget) {
    const std::string good = HandLaidZlib("match three", 11).Get();
    std::string flipped = good;
    // Offset 10 is the high byte of the length's complement: FF becomes AA, and it no longer
    // matches the length.
    flipped[10] = static_cast<char>(flipped[10] ^ 0x55);
    // The first case needs its explicit length because the literal holds zero bytes. Prefix 4 is
    // below the 11 bytes that decode, and the last case loses three of the four checksum bytes.
    const struct {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"shorter than the size prefix", std::string("\x05\x00\x00", 3)},
        {"only the prefix", Bytes().U32(5).Get()},
        {"size prefix beyond 256 MiB",
         Bytes().U32(cZlibArchiver::kMaxDecodedSize + 1).Raw(good.substr(4)).Get()},
        {"size prefix smaller than the data", Bytes().U32(4).Raw(good.substr(4)).Get()},
        {"damaged zlib stream", flipped},
        {"zlib stream cut short", good.substr(0, good.size() - 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cMemoryStream source = StreamOf(c.bytes), target = StreamOf("keep");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(cArchiver::Instance()->Decompress(source, target, "Zlib"));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("zlib uncompression failed"),
                  std::string::npos);
        EXPECT_EQ(BytesOf(target), "keep");
        cMemoryStream empty; // decoded into in place, then emptied again
        testing::internal::CaptureStderr();
        EXPECT_FALSE(cArchiver::Instance()->Decompress(source, empty, "Zlib"));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(empty.GetSize(), 0u);
    }
}
