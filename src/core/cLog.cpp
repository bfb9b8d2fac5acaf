/*
 * Turns each entry into a line for the debugger output and a separately framed text for the log
 * file. SetEntry stores the level and place, Printf formats, and Write reads the stored values
 * back, so SetEntry has to come first. Init reads the settings and starts the file afresh; later
 * entries are appended and the destructor adds a footer. With hard log on, the file is opened and
 * closed around each entry; otherwise m_stream stays open between them.
 */
#include "core/cLog.h"
#include "core/CrashHandler.h"
#include "core/Directory.h"
#include "core/cConfig.h"
#include "core/cFileStream.h"
#include "platform/System.h"
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

bool IsOn(const std::string& setting) {
    return setting == "1" || setting == "true";
}

// The C library's ctime text of now, without its closing line break; always in
// English, whatever the locale.
std::string LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    char buffer[64] = {};
    if (ctime_r(&now, buffer) == nullptr) return std::string();
    std::string text(buffer);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

class BusyScope {
public:
    // Remembers the earlier value instead of just clearing the flag at the end, so a scope nested
    // in another one leaves the log marked busy.
    explicit BusyScope(bool& busy) : m_busy(busy), m_was(busy) { m_busy = true; }
    ~BusyScope() { m_busy = m_was; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_busy;
    bool m_was;
};

} // namespace

cLog::cLog() = default;

cLog::~cLog() {
    if (m_fileLogging && !m_busy) {
        BusyScope busy(m_busy);
        // With hard log on, no file stays open between entries, so it is opened once more for the
        // footer.
        if (m_hardLog) OpenForAppend();
        if (m_stream) {
            WriteToFile("\n======== " + m_shortName + " Log end: " + LocalDateTime() + " ========\n");
        }
    }
    m_stream.reset();
}

void cLog::SetEntry(int level, const char* sourceFile, int line) {
    m_level = level;
    m_sourceFile = sourceFile != nullptr ? sourceFile : "";
    m_line = line;
}

void cLog::Printf(const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // A negative result means formatting failed and the buffer cannot be relied on; the entry is
    // still written, with empty text.
    if (length < 0) text[0] = '\0';
    Write(text);
}

void cLog::Write(const char* text) {
    // An entry made while this one is written (by the file layer) stores its own
    // level and place; this entry keeps its own.
    const int level = m_level;
    const std::string place = std::string(m_sourceFile) + "(" + std::to_string(m_line) + "): ";
    std::string debugLine;
    std::string fileText;
    switch (level) {
    case Message:
        debugLine = text;
        fileText = debugLine + "\n";
        break;
    case Warning:
        debugLine = std::string("Warning: ") + text;
        fileText = "\n" + debugLine + "!\n\n";
        break;
    case Error:
        debugLine = place + "Error: " + text;
        fileText = "\n" + debugLine + "!\n\n";
        break;
    case Fatal:
        debugLine = place + "PROGRAM ABORTING! " + text;
        fileText = debugLine + "\n";
        break;
    // An unknown level leaves fileText empty, so the entry skips the file.
    default:
        debugLine = text;
        break;
    }

    if (m_fileLogging && !m_busy) {
        BusyScope busy(m_busy);
        if (m_hardLog) OpenForAppend();
        if (m_stream && !fileText.empty()) WriteToFile(fileText);
        CloseIfHard();
    }
    platform::OutputDebugString(debugLine);
    // Thrown last, when the entry has reached its outputs and the busy flag is restored.
    if (level == Fatal) throw std::runtime_error(text);
}

void cLog::Init() {
    cConfig* config = cConfig::Instance();
    m_shortName = config->GetProperty("short_name");
    m_fileLogging = IsOn(config->GetProperty("log"));
    m_hardLog = IsOn(config->GetProperty("hard_log"));
    const std::string folder = config->GetProperty("log_directory");

    BusyScope busy(m_busy);
    // OpenForAppend reuses a stream that is still open, so the old one must go before a new path
    // can take effect.
    m_stream.reset();
    // Made whether the log is on or not: the settings are saved into it too.
    CreateDirectoryRecursive(folder);
    // The crash handler keeps copies: after a fault it cannot ask the settings.
    if (!m_fileLogging) {
        SetCrashLogFiles(folder, std::string());
        return;
    }

    m_filePath = folder + "\\" + m_shortName + ".txt";
    SetCrashLogFiles(folder, m_filePath);
    OpenForAppend();
    if (m_stream) {
        // OpenAlways keeps the content of an existing file; cutting it to 0 bytes drops the
        // earlier log.
        m_stream->SetSize(0);
        WriteToFile("======== " + m_shortName + " Log: " + LocalDateTime() + " ========\n\n");
    }
    CloseIfHard();
}

void cLog::OpenForAppend() {
    if (!m_stream) {
        auto file = std::make_unique<cFileStream>(m_filePath, cFileStream::OpenAlways,
                                                  cFileStream::AccessRead | cFileStream::AccessWrite,
                                                  cFileStream::ShareRead);
        if (file->IsOpen()) m_stream = std::move(file);
    }
    // A newly opened file stands at its start, where a write would overwrite earlier entries.
    if (m_stream) m_stream->Seek(0, cStream::SeekEnd);
}

void cLog::CloseIfHard() {
    if (m_hardLog) m_stream.reset();
}

// Callers check m_stream first, as it is null when the file could not be opened.
void cLog::WriteToFile(const std::string& text) {
    m_stream->Write(text.data(), static_cast<uint32_t>(text.size()));
}
