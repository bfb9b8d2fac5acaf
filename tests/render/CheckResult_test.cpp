/*
 * Checks how a device result code becomes a log entry. CheckResult is given a code with an
 * expression, a file and a line, and what it writes is captured from stderr. DescribeResult is
 * asked directly for the text of a code and gives null when it has none. The first test fixes the
 * exact wording of whole entries, and the second goes through a list of known codes.
 */
#include "RenderTestSupport.h"
#include "render/device/CheckResult.h"
#include <iterator>
#include <set>

namespace render_test {
namespace {

class CheckResultTest : public HeadlessTest {};

TEST_F(CheckResultTest, AFailureIsAnErrorEntryWithTheExpressionAndTheCodesText) {
    // Failure goes by the sign of the code, so 1 leaves no entry, just as 0 does. An unknown code
    // is printed as a signed decimal: 0x88760001 as a signed 32-bit number is 2289434625 -
    // 4294967296 = -2005532671.
    const struct {
        const char* why;
        gpu::HResult result;
        const char* expected; // null: no entry
    } cases[] = {
        {"a known code", gpu::dderr::SurfaceLost,
         "a\\b(12): Error: Direct3D Subsystem (m_device->Flip()): The surface's memory is gone; the surface "
         "must be "
         "restored before it is used again."},
        {"an unknown code", static_cast<gpu::HResult>(0x88760001u),
         "a\\b(12): Error: Direct3D Subsystem (m_device->Flip()): Unknown error (Code: -2005532671)"},
        {"a general code", static_cast<gpu::HResult>(0x80004005u),
         "a\\b(12): Error: Direct3D Subsystem (m_device->Flip()): An undefined error occurred."},
        {"success", gpu::Ok, nullptr},
        {"a success code other than 0", 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case keeps earlier entries out of the text, and it has to exist
        // before the call it listens to.
        StderrCapture log;
        CheckResult(c.result, "m_device->Flip()", "a\\b", 12);
        const std::string text = log.Text();
        if (c.expected == nullptr)
            EXPECT_EQ(text, "");
        else
            EXPECT_EQ(text, std::string(c.expected) + "\n");
    }
}

TEST_F(CheckResultTest, EveryListedCodeHasADescription) {
    const uint32_t codes[] = {
        0x88760005, 0x8876000A, 0x88760014, 0x88760028, 0x88760037, 0x8876005A, 0x8876005F, 0x88760064,
        0x8876006E, 0x88760078, 0x88760082, 0x88760091, 0x88760096, 0x887600A0, 0x887600AA, 0x887600B4,
        0x887600B5, 0x887600B6, 0x887600CD, 0x887600D2, 0x887600D4, 0x887600D7, 0x887600DC, 0x887600DE,
        0x887600E1, 0x887600E6, 0x887600F0, 0x887600FA, 0x887600FF, 0x88760104, 0x8876010E, 0x88760118,
        0x88760122, 0x88760136, 0x8876013C, 0x8876013D, 0x88760140, 0x8876014A, 0x8876014F, 0x88760154,
        0x8876015E, 0x88760168, 0x8876017C, 0x8876017E, 0x88760180, 0x88760183, 0x88760190, 0x8876019A,
        0x887601A4, 0x887601AE, 0x887601B3, 0x887601B8, 0x887601C2, 0x887601CC, 0x887601D6, 0x887601E0,
        0x887601EA, 0x887601FE, 0x88760208, 0x88760209, 0x88760219, 0x8876021C, 0x8876021E, 0x88760230,
        0x88760231, 0x88760232, 0x88760233, 0x88760234, 0x88760235, 0x88760236, 0x88760237, 0x88760238,
        0x88760239, 0x8876023A, 0x8876023B, 0x8876023C, 0x8876023D, 0x8876023E, 0x8876023F, 0x88760240,
        0x88760241, 0x88760242, 0x88760243, 0x88760244, 0x88760245, 0x88760246, 0x88760247, 0x88760248,
        0x88760249, 0x8876024A, 0x8876024B, 0x8876024C, 0x8876024D, 0x8876024E, 0x8876024F, 0x88760250,
        0x88760258, 0x88760259, 0x8876025A, 0x8876026C, 0x88760276, 0x88760280, 0x88760294, 0x887602A8,
        0x887602B2, 0x887602B3, 0x887602B4, 0x887602B5, 0x887602B7, 0x887602B8, 0x887602B9, 0x887602BB,
        0x80004001, 0x80004005, 0x800401F0, 0x8007000E, 0x80070057};
    // Guards the list itself: with a code dropped by mistake, the test would still pass but cover
    // less.
    static_assert(std::size(codes) == 117);
    std::set<std::string> texts;
    for (const uint32_t code : codes) {
        const char* text = DescribeResult(static_cast<gpu::HResult>(code));
        // The assertion ends the test at a null text, which must not reach the std::string that
        // insert builds.
        ASSERT_NE(text, nullptr) << std::hex << code;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), std::size(codes)); // no two codes share a text
    // This code lies between the listed 0x887602B5 and 0x887602B7 but has no text, so neighbouring
    // codes must not be treated as one range.
    EXPECT_EQ(DescribeResult(static_cast<gpu::HResult>(0x887602B6u)), nullptr);
}

} // namespace
} // namespace render_test
