#pragma once
// Runs part of a test in a forked child process: to put it in conditions the test program must
// not be put in itself (without root's power over file permissions, under a file size limit),
// or to kill it midway.

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace glyphora::test {

struct ChildOutcome {
    bool exited = false;  // ended by _exit rather than by a signal
    int exitCode = -1;
    std::string output;  // what the child's body returned
};

// Runs `body` in a forked child and returns what it returned; an exception out of the body ends
// the child with exit code 2. The child leaves by _exit, running none of the parent's
// destructors or test hooks.
inline ChildOutcome runInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string output;
        int code = 0;
        try {
            output = body();
        } catch (...) {
            code = 2;
        }
        for (size_t done = 0; done < output.size();) {
            const ssize_t n = ::write(fds[1], output.data() + done, output.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<size_t>(n);
        }
        ::_exit(code);
    }
    ::close(fds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        outcome.output.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    outcome.exited = WIFEXITED(status);
    outcome.exitCode = outcome.exited ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Runs `body(0)` … `body(count - 1)` in as many forked children at the same time, released
// together once all are forked; returns how many of them failed (returned false, threw or were
// ended by a signal). The children leave by _exit, as runInChild's do.
inline int runTogetherInChildren(int count, const std::function<bool(int)>& body) {
    int start[2];
    if (::pipe(start) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid < 0) {
            throw std::runtime_error("fork failed");
        }
        if (pid == 0) {
            ::close(start[1]);
            char released;
            const bool began = ::read(start[0], &released, 1) == 0;  // the parent's close
            bool done = false;
            try {
                done = began && body(i);
            } catch (...) {
            }
            ::_exit(done ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    int failed = 0;
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
    }
    return failed;
}

// What a child body returns when it could not give up root's privileges.
inline constexpr char kCannotDropPrivileges[] = "cannot drop root privileges";

// In a child: when running as root, becomes the user nobody, so that file permissions hold for
// it. False when that failed.
inline bool dropRootPrivileges() {
    if (::geteuid() != 0) {
        return true;
    }
    constexpr uid_t kNobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// In a child: a write that would make a file longer than `bytes` fails (EFBIG), for root too,
// instead of raising SIGXFSZ.
inline bool limitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A folder that anyone may reach (under the system's temporary folder) and whose mode the test
// sets; a child that gave up root's privileges is then bound by that mode. The mode is set back
// to 0755 before the folder is removed.
class OpenFolder {
  public:
    OpenFolder() {
        if (!base_.isValid() || ::chmod(QFile::encodeName(base_.path()).constData(), 0755) != 0 ||
            !QDir(base_.path()).mkdir("folder")) {
            throw std::runtime_error("cannot make an open test folder");
        }
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder() { setMode(0755); }

    QString path() const { return base_.path() + "/folder"; }
    QString filePath(const QString& name) const { return path() + "/" + name; }
    void setMode(mode_t mode) const { ::chmod(QFile::encodeName(path()).constData(), mode); }

  private:
    QTemporaryDir base_;
};

}  // namespace glyphora::test
