#pragma once
#include <gtest/gtest.h>
#include <string>

// The debugger output (stderr), where log entries go, while it lives;
// Text() ends the capture and keeps what was written.
class StderrCapture {
public:
    StderrCapture() { ::testing::internal::CaptureStderr(); }
    ~StderrCapture() {
        if (!m_done) (void)Text();
    }
    StderrCapture(const StderrCapture&)            = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string Text() {
        if (!m_done) m_text = ::testing::internal::GetCapturedStderr();
        m_done = true;
        return m_text;
    }

private:
    bool        m_done = false;
    std::string m_text;
};
