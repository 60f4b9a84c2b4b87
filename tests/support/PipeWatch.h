#pragma once
// Whether anything opened a named pipe for reading, told without timing: a thread opens the pipe for
// writing, without waiting, over and over until stopped. That succeeds only while a reader has the pipe
// open, and then lets that reader go on (it reads the pipe's end at once) instead of waiting for good.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace vtx::test {

class PipeWatch {
public:
    explicit PipeWatch(const QString &path)
        : m_thread([this, name = QFile::encodeName(path)] {
              while (!m_stop.load()) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      m_opened = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    ~PipeWatch() { stop(); }
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;

    // Whether a reader ever opened the pipe.
    bool stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_opened;
    }

private:
    std::atomic<bool> m_stop{false}, m_opened{false};
    std::thread m_thread;
};

} // namespace vtx::test
