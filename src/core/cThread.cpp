/*
 * Runs the virtual Run on a platform thread, sharing its stop flag.
 */
#include "core/cThread.h"

cThread::cThread()
    : m_thread([this](const std::atomic<bool>& stopRequested) {
          m_stopRequested = &stopRequested;
          Run();
      }) {}

cThread::~cThread() {
    Stop();
}

void cThread::Resume() {
    m_thread.Start();
}

void cThread::Stop() {
    // Must precede Join, which would otherwise wait for an unasked Run.
    m_thread.RequestStop();
    m_thread.Join();
}

bool cThread::IsStopRequested() const {
    return m_stopRequested != nullptr && m_stopRequested->load();
}
