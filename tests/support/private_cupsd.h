#pragma once
// A CUPS server of a test's own: cupsd in the foreground on its own configuration, spool and log
// folders and a Unix socket, found through CUPS_SERVER, so that libcups and Qt's printing see
// its queues and nothing of the machine's. Queues:
//  - addPdfQueue: a cups-pdf queue; each job becomes a PDF file in outputFolder(). The output
//    passed through PostScript and carries no text layer: compare it as pixels (pdf_raster.h).
//  - addPpdQueue: a queue with a PPD file of the test (writeFontPpd makes one listing resident
//    fonts) whose jobs are thrown away.
//  - addCaptureQueue: a raw queue that keeps every job unchanged as a file (capturedJobs()), so
//    that what a program sent can be read back as it was sent.
// Needs root: cupsd runs the filters as the user lp and the cups-pdf backend as root, and the
// cups-pdf backend reads its settings only from /etc/cups (see private_cupsd.cpp).
//
//   TEST_F(PrivateCupsdTest, ...) { ASSERT_TRUE(cupsd.addPdfQueue("pdf")); ... }
// or, in a test body or a fixture's SetUp:
//   PrivateCupsd cupsd;
//   GLYPHORA_START_PRIVATE_CUPSD(cupsd);

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <optional>

namespace glyphora::test {

// Points libcups, and Qt's printing through it, at `server` (a socket path or host) while the
// object lives: sets CUPS_SERVER, clears LPDEST and PRINTER (they would choose another default
// printer) and puts all three back afterwards.
class CupsServerOverride {
public:
    explicit CupsServerOverride(const QString& server);
    ~CupsServerOverride();
    CupsServerOverride(const CupsServerOverride&) = delete;
    CupsServerOverride& operator=(const CupsServerOverride&) = delete;

private:
    std::array<std::optional<QByteArray>, 3> saved_;
};

// No CUPS server at all: libcups is pointed at a socket that nobody listens on.
class NoCupsServer {
public:
    NoCupsServer();

private:
    QTemporaryDir dir_;
    CupsServerOverride override_;
};

// A CUPS server that has hung: a Unix socket that takes connections into its backlog and never
// accepts one, so a client's connect succeeds and its request is never answered. libcups is
// pointed at it while the object lives.
class HungCupsServer {
public:
    HungCupsServer();
    ~HungCupsServer();
    HungCupsServer(const HungCupsServer&) = delete;
    HungCupsServer& operator=(const HungCupsServer&) = delete;

    // Whether the socket is listening (false and error() when it could not be made).
    bool listening() const { return fd_ >= 0; }
    QString error() const { return error_; }
    // Whether a client has connected since the server was made (its connection waits in the
    // backlog).
    bool connectionWaiting() const;

private:
    QTemporaryDir dir_;
    int fd_ = -1;
    QString error_;
    std::unique_ptr<CupsServerOverride> override_;
};

class PrivateCupsd {
public:
    PrivateCupsd();
    ~PrivateCupsd();  // stop()
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Why no private server can run on this machine (not root, a CUPS part not installed);
    // empty when it can.
    static QString unavailableReason();

    // Starts cupsd, waits until it answers and points CUPS_SERVER at it. On failure returns
    // false and error() says why.
    bool start();
    // Stops cupsd and its jobs, removes its files and restores CUPS_SERVER. Also when not
    // started.
    void stop();
    bool running() const;

    // Adds an enabled cups-pdf queue that writes every job into outputFolder().
    bool addPdfQueue(const QString& name);
    // Adds an enabled queue with the PPD file `ppdPath` that throws its jobs away.
    bool addPpdQueue(const QString& name, const QString& ppdPath);
    // Adds an enabled raw queue whose jobs are kept unchanged, one file each.
    bool addCaptureQueue(const QString& name);
    // Makes a queue refuse new jobs.
    bool rejectJobs(const QString& name);
    // Gives an existing queue another PPD file.
    bool replacePpd(const QString& name, const QString& ppdPath);
    bool setDefaultQueue(const QString& name);

    // Waits until the server has no job left to do; false after `timeoutMs`.
    bool waitUntilIdle(int timeoutMs = 60000) const;
    // The PDF files the cups-pdf queues wrote, by name.
    QStringList outputFiles() const;
    // The jobs the capture queues kept, in job order, once the server is idle.
    QStringList capturedJobs() const;

    QString socketPath() const;
    QString outputFolder() const;
    // What went wrong, with the end of the server's logs.
    QString error() const { return error_; }
    QString logTail() const;

    // Writes a small valid PPD file of a PostScript printer that holds the fonts
    // `postScriptNames` (one `*Font` line each).
    static bool writeFontPpd(const QString& path, const QStringList& postScriptNames);

private:
    bool fail(const QString& what);
    bool writeConfiguration();
    bool waitUntilAnswering();
    bool linkServerPrograms();
    bool runAdmin(const QString& program, const QStringList& arguments);
    bool lpadmin(const QStringList& arguments) { return runAdmin("lpadmin", arguments); }
    QString path(const QString& relative) const;

    std::unique_ptr<QTemporaryDir> dir_;
    QProcess cupsd_;
    QString pdfInstance_;      // names the cups-pdf settings file of this server
    QString pdfSettingsFile_;  // /etc/cups/cups-pdf-<instance>.conf
    std::unique_ptr<CupsServerOverride> override_;
    QString error_;
};

// Starts `cupsd` (a PrivateCupsd) in a test, or skips the test when the machine cannot run one.
#define GLYPHORA_START_PRIVATE_CUPSD(cupsd)                                          \
    do {                                                                             \
        if (const QString why = ::glyphora::test::PrivateCupsd::unavailableReason(); \
            !why.isEmpty()) {                                                        \
            GTEST_SKIP() << why.toStdString();                                       \
        }                                                                            \
        ASSERT_TRUE((cupsd).start()) << (cupsd).error().toStdString();               \
    } while (false)

// A fixture with a started private server; a derived SetUp calls this one first and returns
// when IsSkipped() or HasFatalFailure().
class PrivateCupsdTest : public ::testing::Test {
protected:
    void SetUp() override { GLYPHORA_START_PRIVATE_CUPSD(cupsd); }
    PrivateCupsd cupsd;
};

}  // namespace glyphora::test
