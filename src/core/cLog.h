#pragma once
#include "core/Singletone.h"
#include <memory>
#include <string>

class cStream;

// The log singleton. Every entry goes to the debugger output and, when the
// setting "log" is on, to the file <log_directory>\<short_name>.txt.
// A call stores the level, source file and line, then formats the text:
//   LOG_ERROR("Incorrect \"%s\" file format", name);
// A fatal entry is written like any other, then thrown as std::runtime_error
// carrying its text.
class cLog : public Singletone<cLog> {
public:
    enum Level { Message = 0, Warning = 1, Error = 2, Fatal = 3 };

    cLog();
    ~cLog() override; // writes the footer and closes the file

    // sourceFile must live as long as the program (a literal).
    void SetEntry(int level, const char* sourceFile, int line);
    // Formats into 1024 bytes, so the text is cut at 1023 characters.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Write(const char* text);
    // Opens the log file according to the settings "log", "hard_log",
    // "log_directory" and "short_name"; called once after they are loaded.
    // Until then entries reach the debugger output only.
    void Init();

private:
    // The file, opened for one entry with hard log on; null when it cannot be opened.
    void OpenForAppend();
    void CloseIfHard();
    void WriteToFile(const std::string& text);

    std::string m_shortName;
    bool m_fileLogging = false;
    bool m_hardLog = false;
    std::string m_filePath;
    std::unique_ptr<cStream> m_stream; // the open log file
    int m_level = Message;
    const char* m_sourceFile = "";
    int m_line = 0;
    // Set while the log works on its own file. The file layer logs a file that
    // cannot be opened; that entry, made from inside the log, must not reopen
    // the file (with hard log on it would recurse without end).
    bool m_busy = false;
};

#define LOG_AT(level, file, line, ...)                                                                       \
    do {                                                                                                     \
        cLog::Instance()->SetEntry(level, file, line);                                                       \
        cLog::Instance()->Printf(__VA_ARGS__);                                                               \
    } while (false)

#define LOG_MESSAGE(...) LOG_AT(cLog::Message, __FILE__, __LINE__, __VA_ARGS__)
#define LOG_WARNING(...) LOG_AT(cLog::Warning, __FILE__, __LINE__, __VA_ARGS__)
#define LOG_ERROR(...) LOG_AT(cLog::Error, __FILE__, __LINE__, __VA_ARGS__)
#define LOG_FATAL(...) LOG_AT(cLog::Fatal, __FILE__, __LINE__, __VA_ARGS__)
