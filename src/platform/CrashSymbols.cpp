// Function names for the stack walk, read from the modules' files with plain
// system calls: dladdr takes the loader's lock and sees only exported names,
// and the C++ runtime's demangler allocates.
#include "platform/CrashInternal.h"
#include "platform/CrashText.h"
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Turns a code address into the name and start of the function around it. FindCrashSymbol finds
// the module, tries the function found last, then has LookUpInFile scan the symbol table of the
// module's file; when that has no full table, it tries the symbol folder and then the dynamic
// table. The raw name lands in s_rawName and goes through the Demangler, or is returned as it is
// when that cannot read it. Results and work areas are static, so calls must not overlap, and a
// returned name lasts only until a later lookup reads another.
constexpr size_t kMaxSections = 512;
constexpr size_t kSymbolsPerChunk = 2048;
constexpr size_t kMaxName = 1024;

Elf64_Shdr s_sections[kMaxSections];
// Symbol tables are read in pieces of this size: 2048 entries of 24 bytes are 49152 bytes.
Elf64_Sym s_symbols[kSymbolsPerChunk];
char s_rawName[kMaxName];
char s_demangled[kMaxName];
uint64_t s_foundSize = 0; // of the function LookUpInFile found last

uint64_t s_lastModule = 0; // base of the module of the last function found; 0: none
uint64_t s_lastStart = 0;
uint64_t s_lastEnd = 0;
const char* s_lastName = nullptr;

// ---------------------------------------------------------------------------
// Demangling: the name part of the Itanium C++ ABI's mangling, enough for the
// functions of an engine (namespaces, classes, templates over plain types,
// constructors, destructors, operators). Parameters are not read.

class Demangler {
public:
    // The text must stay in place while the demangler runs, because m_lastName can point into it.
    Demangler(const char* text, char* out, size_t capacity)
        : m_p(text), m_end(text + std::strlen(text)), m_out(out), m_capacity(capacity) {}

    // Stops after the name and ignores what follows: "_Z3addii" gives "add". The output is
    // terminated only on success, so after a failure it must not be read as a string.
    bool Run() {
        if (!Consume("_Z")) return false;
        if (!Name()) return false;
        m_out[m_length] = '\0';
        return true;
    }

private:
    // Half-open offsets into the output, not into the mangled text. A substitution is replayed by
    // copying characters already written.
    struct Range {
        size_t start = 0, end = 0;
    };

    static constexpr size_t kMaxSubstitutions = 128;
    // Bounds the recursion, so a name with a long chain of pointers or nested arguments fails here
    // rather than using up the stack.
    static constexpr int kMaxDepth = 48;

    // Gives '\0' past the end, which matches no code letter; the parsing loops therefore need no
    // bounds test of their own.
    [[nodiscard]] char Peek(size_t ahead = 0) const { return m_p + ahead < m_end ? m_p[ahead] : '\0'; }
    // Moves on only if the whole text matches. Where the result is ignored, the text is optional.
    bool Consume(const char* text) {
        const size_t length = std::strlen(text);
        if (static_cast<size_t>(m_end - m_p) < length || std::memcmp(m_p, text, length) != 0) return false;
        m_p += length;
        return true;
    }
    bool Put(const char* text, size_t length) {
        // The extra 1 keeps room for the terminator that Run writes, so 1024 bytes hold at most
        // 1023 characters.
        if (m_length + length + 1 > m_capacity) return false;
        std::memcpy(m_out + m_length, text, length);
        m_length += length;
        return true;
    }
    bool Put(const char* text) { return Put(text, std::strlen(text)); }
    // Records the output from start up to now, so it must be called right after the component is
    // written. Later references go by number: one candidate too many or too few would make them
    // all name the wrong text.
    bool AddSubstitution(size_t start) {
        if (m_substitutionCount == kMaxSubstitutions) return false;
        m_substitutions[m_substitutionCount++] = {start, m_length};
        return true;
    }

    bool Name() {
        if (Peek() == 'N') return NestedName();
        if (Peek() == 'Z') return false; // a local name
        // Taken before "std::" is written, so that the candidate includes the prefix.
        const size_t start = m_length;
        if (Peek() == 'S' && Peek(1) != 't') {
            // <unscoped-template-name> ::= <substitution>, always with arguments
            if (!Substitution() || Peek() != 'I') return false;
            return TemplateArgs();
        }
        if (Consume("St") && !Put("std::")) return false;
        Consume("L"); // internal linkage
        if (!UnqualifiedName()) return false;
        if (Peek() == 'I') {
            // The template's name becomes a candidate before its arguments are read, since they
            // may already refer to it.
            if (!AddSubstitution(start)) return false;
            return TemplateArgs();
        }
        return true;
    }

    // Writes the components joined by "::" and records each growing prefix. "_ZN3foo3Bar3runEv"
    // records "foo" and "foo::Bar" as candidates 0 and 1; "foo::Bar::run" is recorded too and
    // dropped again at the end.
    bool NestedName() {
        // Failures return without lowering the depth again, which does no harm because any failure
        // ends the whole run.
        if (++m_depth > kMaxDepth) return false;
        Consume("N");
        while (Peek() == 'r' || Peek() == 'V' || Peek() == 'K')
            ++m_p; // the method's qualifiers
        if (Peek() == 'R' || Peek() == 'O') ++m_p;
        const size_t start = m_length;
        bool first = true;
        bool added = false; // the last component made a candidate
        while (Peek() != 'E') {
            if (Peek() == '\0') return false;
            if (Peek() == 'I') {
                // The name without arguments was recorded when it was read; with them it is a
                // further candidate. Arguments with nothing before them are malformed.
                if (first || !TemplateArgs() || !AddSubstitution(start)) return false;
                added = true;
                continue;
            }
            if (Peek() == 'B') { // an ABI tag of the component before
                if (first || !AbiTag()) return false;
                continue;
            }
            // Arguments and tags are handled above because they belong to the component before and
            // take no separator.
            if (!first && !Put("::")) return false;
            if (Peek() == 'S' && Peek(1) == 't') {
                m_p += 2;
                if (!Put("std")) return false;
                first = false;
                added = false; // "std" alone is no candidate
                continue;
            }
            if (Peek() == 'S') {
                // A substitution stands for a whole prefix, so it can only come first.
                if (!first || !Substitution()) return false;
                first = false;
                added = false; // already one
                continue;
            }
            Consume("L");
            if (!UnqualifiedName() || !AddSubstitution(start)) return false;
            first = false;
            added = true;
        }
        ++m_p;
        // The whole nested name is no candidate; its prefixes are.
        if (added) --m_substitutionCount;
        --m_depth;
        // An 'N' directly followed by its 'E' names nothing and is refused.
        return !first;
    }

    // "B5cxx11" becomes "[abi:cxx11]". The tag is read by SourceName directly, which leaves
    // m_lastName alone, so a constructor after it still repeats the class.
    bool AbiTag() {
        ++m_p;
        const char* name = nullptr;
        size_t length = 0;
        if (!SourceName(name, length)) return false;
        return Put("[abi:") && Put(name, length) && Put("]");
    }

    // Reads a decimal length and that many characters: "3foo" gives "foo". The result points into
    // the mangled text and has no terminator.
    bool SourceName(const char*& name, size_t& length) {
        if (Peek() < '0' || Peek() > '9') return false;
        size_t value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + static_cast<size_t>(*m_p++ - '0');
            // Checked after each digit, so a long run of digits fails before the value can
            // overflow.
            if (value > 4096) return false;
        }
        if (static_cast<size_t>(m_end - m_p) < value) return false;
        name = m_p;
        length = value;
        m_p += value;
        return true;
    }

    bool UnqualifiedName() {
        if (Peek() >= '0' && Peek() <= '9') {
            const char* name = nullptr;
            size_t length = 0;
            if (!SourceName(name, length)) return false;
            // Remembered for a constructor or destructor that may follow: "_ZN3FooC1Ev" gives
            // "Foo::Foo" and "_ZN3FooD1Ev" gives "Foo::~Foo".
            m_lastName = name;
            m_lastNameLength = length;
            if (length == 12 && std::memcmp(name, "_GLOBAL__N_1", 12) == 0)
                return Put("(anonymous namespace)");
            return Put(name, length);
        }
        if (Peek() == 'C' && (Peek(1) == '1' || Peek(1) == '2' || Peek(1) == '3')) {
            m_p += 2;
            // With no class name remembered there is nothing to repeat, and the name is refused.
            return m_lastName != nullptr && Put(m_lastName, m_lastNameLength);
        }
        if (Peek() == 'D' && (Peek(1) == '0' || Peek(1) == '1' || Peek(1) == '2')) {
            m_p += 2;
            return m_lastName != nullptr && Put("~") && Put(m_lastName, m_lastNameLength);
        }
        return OperatorName();
    }

    // Matches two letters with case counting: "pl" is + and "pL" is +=. Codes outside the table,
    // conversion operators among them, make the name fail.
    bool OperatorName() {
        static const struct {
            const char* code;
            const char* name;
        } kOperators[] = {
            {"nw", "new"}, {"na", "new[]"}, {"dl", "delete"}, {"da", "delete[]"}, {"ps", "+"},
            {"ng", "-"},   {"ad", "&"},     {"de", "*"},      {"co", "~"},        {"pl", "+"},
            {"mi", "-"},   {"ml", "*"},     {"dv", "/"},      {"rm", "%"},        {"an", "&"},
            {"or", "|"},   {"eo", "^"},     {"aS", "="},      {"pL", "+="},       {"mI", "-="},
            {"mL", "*="},  {"dV", "/="},    {"rM", "%="},     {"aN", "&="},       {"oR", "|="},
            {"eO", "^="},  {"ls", "<<"},    {"rs", ">>"},     {"lS", "<<="},      {"rS", ">>="},
            {"eq", "=="},  {"ne", "!="},    {"lt", "<"},      {"gt", ">"},        {"le", "<="},
            {"ge", ">="},  {"ss", "<=>"},   {"nt", "!"},      {"aa", "&&"},       {"oo", "||"},
            {"pp", "++"},  {"mm", "--"},    {"cm", ","},      {"pm", "->*"},      {"pt", "->"},
            {"cl", "()"},  {"ix", "[]"},
        };
        for (const auto& op : kOperators) {
            if (Peek() == op.code[0] && Peek(1) == op.code[1]) {
                m_p += 2;
                m_lastName = nullptr;
                const char first = op.name[0];
                // Operators spelled as words need a space, as in "operator new"; symbols follow
                // directly, as in "operator==".
                const bool word = first >= 'a' && first <= 'z';
                return Put(word ? "operator " : "operator") && Put(op.name);
            }
        }
        return false;
    }

    // S_ is the first candidate, S<base-36 n>_ the (n + 2)nd; Sa and Sb two
    // of the standard ones.
    bool Substitution() {
        ++m_p; // 'S'
        // The remembered name lets "_ZNSaIcEC1Ev" come out as "std::allocator<char>::allocator".
        if (Consume("a")) return SetLastName("allocator") && Put("std::allocator");
        if (Consume("b")) return SetLastName("basic_string") && Put("std::basic_string");
        m_lastName = nullptr; // a constructor of a substituted class is not read
        size_t index = 0;
        if (Peek() != '_') {
            size_t value = 0;
            while (Peek() != '_') {
                const char c = Peek();
                if (c >= '0' && c <= '9')
                    value = value * 36 + static_cast<size_t>(c - '0');
                else if (c >= 'A' && c <= 'Z')
                    value = value * 36 + static_cast<size_t>(c - 'A' + 10);
                else
                    return false;
                // Keeps the value small enough that the next multiplication by 36 cannot overflow.
                // A name that ends before the '_' fails above, since '\0' is no digit.
                if (value > kMaxSubstitutions) return false;
                ++m_p;
            }
            // The form without digits takes index 0, so the numbers start one later: S0_ is index
            // 1, SA_ is 11 and S10_ is 37.
            index = value + 1;
        }
        ++m_p; // '_'
        if (index >= m_substitutionCount) return false;
        const Range range = m_substitutions[index];
        const size_t length = range.end - range.start;
        if (m_length + length + 1 > m_capacity) return false;
        // Source and destination are in the same buffer; the text is appended behind everything
        // written so far.
        std::memmove(m_out + m_length, m_out + range.start, length);
        m_length += length;
        return true;
    }

    bool SetLastName(const char* name) {
        m_lastName = name;
        m_lastNameLength = std::strlen(name);
        return true;
    }

    // Writes the arguments between '<' and '>', separated by commas: "IiLb1EE" gives "<int,
    // true>". An argument that is neither a literal nor a type known to TypeBody makes the whole
    // name fail.
    bool TemplateArgs() {
        if (++m_depth > kMaxDepth) return false;
        ++m_p; // 'I'
        if (!Put("<")) return false;
        // A constructor after the arguments repeats the class name, not an argument's.
        const char* lastName = m_lastName;
        const size_t lastNameLength = m_lastNameLength;
        bool first = true;
        while (Peek() != 'E') {
            if (Peek() == '\0') return false;
            if (!first && !Put(", ")) return false;
            first = false;
            if (Peek() == 'L') {
                if (!Literal()) return false;
            } else if (!Type()) {
                return false;
            }
        }
        ++m_p;
        // Puts a space between two closing brackets: "_Z1fI1AIiEEvv" gives "f<A<int> >".
        if (m_length > 0 && m_out[m_length - 1] == '>' && !Put(" ")) return false;
        m_lastName = lastName;
        m_lastNameLength = lastNameLength;
        --m_depth;
        return Put(">");
    }

    // Reads a bool or an integer: "Lb1E" gives "true", "Lin5E" gives "-5" and "Lj16E" gives "16u".
    // Literals of other types are refused.
    bool Literal() {
        ++m_p; // 'L'
        const char type = Peek();
        static const struct {
            char code;
            const char* suffix;
        } kIntegers[] = {{'i', ""}, {'j', "u"}, {'l', "l"}, {'m', "ul"}, {'x', "ll"}, {'y', "ull"}};
        if (type == 'b') {
            ++m_p;
            if (Consume("0E")) return Put("false");
            if (Consume("1E")) return Put("true");
            return false;
        }
        for (const auto& integer : kIntegers) {
            if (type != integer.code) continue;
            ++m_p;
            if (Consume("n") && !Put("-")) return false;
            const char* digits = m_p;
            while (Peek() >= '0' && Peek() <= '9')
                ++m_p;
            if (m_p == digits || !Consume("E")) return false;
            // Consume has already stepped over the 'E', hence the 1 taken off. For "16E", m_p is 3
            // past digits and the length is 2.
            return Put(digits, static_cast<size_t>(m_p - 1 - digits)) && Put(integer.suffix);
        }
        return false;
    }

    // Counts the depth around TypeBody, so that its many returns need not restore it.
    bool Type() {
        if (++m_depth > kMaxDepth) return false;
        const bool done = TypeBody();
        --m_depth;
        return done;
    }

    // Writes one type and records it as a candidate where the ABI does. Builtin types return at
    // once and are never recorded, as counting them would shift the numbers of all later
    // references.
    bool TypeBody() {
        static const struct {
            char code;
            const char* name;
        } kBuiltins[] = {
            {'v', "void"},        {'w', "wchar_t"},
            {'b', "bool"},        {'c', "char"},
            {'a', "signed char"}, {'h', "unsigned char"},
            {'s', "short"},       {'t', "unsigned short"},
            {'i', "int"},         {'j', "unsigned int"},
            {'l', "long"},        {'m', "unsigned long"},
            {'x', "long long"},   {'y', "unsigned long long"},
            {'n', "__int128"},    {'o', "unsigned __int128"},
            {'f', "float"},       {'d', "double"},
            {'e', "long double"}, {'g', "__float128"},
            {'z', "..."},
        };
        const char code = Peek();
        for (const auto& builtin : kBuiltins) {
            if (code == builtin.code) {
                ++m_p;
                return Put(builtin.name);
            }
        }
        if (code == 'D') {
            static const struct {
                char code;
                const char* name;
            } kMore[] = {{'n', "decltype(nullptr)"}, {'i', "char32_t"}, {'s', "char16_t"}, {'u', "char8_t"}};
            for (const auto& builtin : kMore) {
                if (Peek(1) == builtin.code) {
                    m_p += 2;
                    return Put(builtin.name);
                }
            }
            return false;
        }
        const size_t start = m_length;
        static const struct {
            char code;
            const char* after;
        } kCompounds[] = {{'P', "*"},      {'R', "&"},         {'O', "&&"},
                          {'K', " const"}, {'V', " volatile"}, {'r', " restrict"}};
        for (const auto& compound : kCompounds) {
            if (code == compound.code) {
                ++m_p;
                // The inner type is written and recorded first, then the suffix is added. "PKc"
                // writes "char", records "char const", then "char const*", both from the same
                // start.
                return Type() && Put(compound.after) && AddSubstitution(start);
            }
        }
        // NestedName drops the full name from the candidates because a function's name is none. A
        // type's name is one, so it is put back here.
        if (code == 'N') return NestedName() && AddSubstitution(start);
        if (code == 'S' && Peek(1) != 't') {
            if (!Substitution()) return false;
            if (Peek() != 'I') return true; // a substitution is not added again
            // With arguments it is a new type: in "SaIcE", "std::allocator" is not recorded but
            // "std::allocator<char>" is.
            return TemplateArgs() && AddSubstitution(start);
        }
        if (code == 'S' || (code >= '0' && code <= '9')) {
            if (Consume("St") && !Put("std::")) return false;
            // A template gives two candidates: "St6vectorIiE" records "std::vector" here and
            // "std::vector<int>" after the arguments.
            if (!UnqualifiedName() || !AddSubstitution(start)) return false;
            if (Peek() != 'I') return true;
            return TemplateArgs() && AddSubstitution(start);
        }
        return false; // template parameters, functions, arrays, members, packs
    }

    const char* m_p;
    const char* m_end;
    char* m_out;
    size_t m_capacity;
    size_t m_length = 0;
    Range m_substitutions[kMaxSubstitutions];
    size_t m_substitutionCount = 0;
    const char* m_lastName = nullptr; // the class name that constructors repeat
    size_t m_lastNameLength = 0;
    int m_depth = 0;
};

// ---------------------------------------------------------------------------
// Symbol tables

enum class Lookup { Found, NotFound, NoTable };

// Goes on after short reads until size bytes are there; the end of the file before that is a
// failure. The buffer may then be partly filled.
bool ReadExactly(int descriptor, void* buffer, size_t size, uint64_t offset) {
    uint8_t* to = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t got = pread(descriptor, to + done, size - done, static_cast<off_t>(offset + done));
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

// Owns the descriptor, so that each early return of LookUpInFile closes the file. Copying is
// deleted because two owners would close it twice.
class FileDescriptor {
public:
    explicit FileDescriptor(const char* path) : m_descriptor(open(path, O_RDONLY | O_CLOEXEC)) {}
    ~FileDescriptor() {
        if (m_descriptor >= 0) close(m_descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// The build id in the file's note sections; size 0 when it has none.
uint32_t FileBuildId(int descriptor, size_t sectionCount, uint8_t* id, uint32_t capacity) {
    static uint8_t notes[1024];
    for (size_t i = 0; i < sectionCount; ++i) {
        const Elf64_Shdr& section = s_sections[i];
        // A section larger than the buffer or one that cannot be read is passed over, and the
        // search goes on with the next.
        if (section.sh_type != SHT_NOTE || section.sh_size > sizeof notes) continue;
        if (!ReadExactly(descriptor, notes, section.sh_size, section.sh_offset)) continue;
        uint64_t at = 0;
        // Walks the notes with the same layout and padding as ReadBuildId does in memory, so both
        // sides yield the same bytes to compare.
        while (at + 12 <= section.sh_size) {
            uint32_t nameSize = 0, descSize = 0, type = 0;
            std::memcpy(&nameSize, notes + at, 4);
            std::memcpy(&descSize, notes + at + 4, 4);
            std::memcpy(&type, notes + at + 8, 4);
            const uint64_t name = at + 12;
            const uint64_t desc = name + ((nameSize + 3u) & ~3u);
            const uint64_t next = desc + ((descSize + 3u) & ~3u);
            if (next > section.sh_size) break;
            if (type == NT_GNU_BUILD_ID && nameSize == 4 && std::memcmp(notes + name, "GNU", 4) == 0 &&
                descSize <= capacity) {
                std::memcpy(id, notes + desc, descSize);
                return descSize;
            }
            at = next;
        }
    }
    return 0;
}

// Looks the address up in the file's full symbol table (or, with
// allowDynamic, its dynamic one when it has no full table). With
// checkBuildId, a file whose build id differs from the module's is not used.
Lookup LookUpInFile(const char* path, const CrashModule& module, uint64_t address, bool allowDynamic,
                    bool checkBuildId, uint64_t& start) {
    const FileDescriptor file(path);
    // NoTable means this file could not serve and another source is worth trying. NotFound means a
    // table was there but gave no name, and FindCrashSymbol then looks no further.
    if (file.Get() < 0) return Lookup::NoTable;
    Elf64_Ehdr header;
    if (!ReadExactly(file.Get(), &header, sizeof header, 0)) return Lookup::NoTable;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shnum == 0 || header.e_shnum > kMaxSections)
        return Lookup::NoTable;
    const size_t sectionCount = header.e_shnum;
    if (!ReadExactly(file.Get(), s_sections, sectionCount * sizeof(Elf64_Shdr), header.e_shoff))
        return Lookup::NoTable;
    // A module without a build id has nothing to compare, so the file is then taken by its name
    // alone.
    if (checkBuildId && module.buildIdSize > 0) {
        uint8_t id[64];
        const uint32_t size = FileBuildId(file.Get(), sectionCount, id, sizeof id);
        // The sizes are compared first, so memcmp stays within both ids.
        if (size != module.buildIdSize || std::memcmp(id, module.buildId, size) != 0) return Lookup::NoTable;
    }

    const Elf64_Shdr* table = nullptr;
    for (size_t i = 0; i < sectionCount; ++i)
        if (s_sections[i].sh_type == SHT_SYMTAB) table = &s_sections[i];
    if (table == nullptr && allowDynamic)
        for (size_t i = 0; i < sectionCount; ++i)
            if (s_sections[i].sh_type == SHT_DYNSYM) table = &s_sections[i];
    // The entry size must match because entries are read straight into an Elf64_Sym array. sh_link
    // is the index of the string table that holds the names.
    if (table == nullptr || table->sh_entsize != sizeof(Elf64_Sym) || table->sh_link >= sectionCount)
        return Lookup::NoTable;
    const Elf64_Shdr strings = s_sections[table->sh_link];
    const Elf64_Shdr symbols = *table;

    bool found = false;
    Elf64_Word nameIndex = 0;
    const size_t total = symbols.sh_size / sizeof(Elf64_Sym);
    for (size_t first = 0; first < total && !found; first += kSymbolsPerChunk) {
        // The last piece is shorter: 5000 symbols are read as 2048, 2048 and 904.
        const size_t count = total - first < kSymbolsPerChunk ? total - first : kSymbolsPerChunk;
        if (!ReadExactly(file.Get(), s_symbols, count * sizeof(Elf64_Sym),
                         symbols.sh_offset + first * sizeof(Elf64_Sym)))
            return Lookup::NotFound;
        for (size_t i = 0; i < count; ++i) {
            const Elf64_Sym& symbol = s_symbols[i];
            const unsigned type = ELF64_ST_TYPE(symbol.st_info);
            // Leaves out data, functions imported from other modules and symbols without a size,
            // which cover no address.
            if ((type != STT_FUNC && type != STT_GNU_IFUNC) || symbol.st_shndx == SHN_UNDEF ||
                symbol.st_size == 0)
                continue;
            // Symbol values are link-time addresses. With value 0x1200, size 0x40 and bias
            // 0x7f0000000000, address 0x7f0000001230 lies 0x30 into the function and matches.
            const uint64_t value = symbol.st_value + module.bias;
            if (address >= value && address - value < symbol.st_size) {
                found = true;
                nameIndex = symbol.st_name;
                start = value;
                s_foundSize = symbol.st_size;
                break;
            }
        }
    }
    if (!found) return Lookup::NotFound;
    if (nameIndex >= strings.sh_size) return Lookup::NotFound;
    // The name's length is not known yet, so up to 1023 bytes are read, often with following names
    // behind it. The terminator in the string table ends the first; the one set below serves a
    // name that was cut.
    uint64_t length = strings.sh_size - nameIndex;
    if (length > kMaxName - 1) length = kMaxName - 1;
    const ssize_t got =
        pread(file.Get(), s_rawName, length, static_cast<off_t>(strings.sh_offset + nameIndex));
    if (got <= 0) return Lookup::NotFound;
    s_rawName[got] = '\0';
    return s_rawName[0] != '\0' ? Lookup::Found : Lookup::NotFound;
}

bool LookUpInSymbolFolder(const CrashModule& module, uint64_t address, uint64_t& start) {
    const char* folder = crash::SymbolFolder();
    if (folder[0] == '\0') return false;
    char baseName[256];
    GetModuleBaseNameOf(module, baseName, sizeof baseName);
    // For a module libx.so this tries libx.so.debug, then libx.so. Both must have a full symbol
    // table and pass the build id check.
    for (const char* suffix : {".debug", ""}) {
        CrashText<4096> path;
        path.Append(folder);
        path.AppendChar('/');
        path.Append(baseName);
        path.Append(suffix);
        // A cut path could name some other file, so it is not opened.
        if (path.WasCut()) return false;
        if (LookUpInFile(path.c_str(), module, address, false, true, start) == Lookup::Found) return true;
    }
    return false;
}

} // namespace

// Works in its own buffer and copies only a complete result that fits with its terminator; on
// false the caller's buffer is unchanged.
bool DemangleSymbolName(const char* mangled, char* buffer, size_t size) {
    if (mangled == nullptr || buffer == nullptr || size == 0) return false;
    static char work[kMaxName];
    Demangler demangler(mangled, work, sizeof work);
    if (!demangler.Run()) return false;
    const size_t length = std::strlen(work);
    if (length + 1 > size) return false;
    std::memcpy(buffer, work, length + 1);
    return true;
}

bool FindCrashSymbol(uint64_t address, CrashSymbol& symbol) {
    const CrashModule* module = FindCrashModule(address);
    if (module == nullptr) return false;
    // A deep stack (a recursion that ran out of it) repeats one function
    // hundreds of times: the last function found is asked first.
    if (s_lastModule == module->base && address >= s_lastStart && address < s_lastEnd) {
        // The name still stands in its static buffer, because s_lastModule is cleared whenever a
        // lookup may have overwritten it.
        symbol.start = s_lastStart;
        symbol.name = s_lastName;
        return true;
    }
    uint64_t start = 0;
    const Lookup result = LookUpInFile(module->path, *module, address, false, false, start);
    bool found = result == Lookup::Found;
    if (result == Lookup::NoTable) {
        // The dynamic table comes last because it lists only exported and imported symbols. It is
        // not read after a hit in the symbol folder, so s_rawName keeps that name.
        found = LookUpInSymbolFolder(*module, address, start) ||
                LookUpInFile(module->path, *module, address, true, false, start) == Lookup::Found;
    }
    // The lookup may have overwritten the buffer behind s_lastName, so the remembered function is
    // dropped before any return and set again only on success.
    s_lastModule = 0;
    if (!found) return false;
    symbol.start = start;
    // Plain C names and manglings outside the Demangler's reach are returned as they stand in the
    // table.
    symbol.name = DemangleSymbolName(s_rawName, s_demangled, sizeof s_demangled) ? s_demangled : s_rawName;
    s_lastModule = module->base;
    s_lastStart = start;
    // One past the function's last byte, matching the half-open test above.
    s_lastEnd = start + s_foundSize;
    s_lastName = symbol.name;
    return true;
}

} // namespace platform
