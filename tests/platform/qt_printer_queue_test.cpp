// The printer object on a CUPS queue of a private cupsd. Its queues hand every job unchanged to
// a capture backend of the test, which keeps each as a file, so the pages can be read back.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <cups/cups.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QThread>

#include "platform/qt_printer_device.h"
#include "support/family_font_services.h"
#include "support/pdf_raster.h"
#include "support/sealed_environment.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

// Keeps the job file as job-<id>.pdf in the folder the device URI names.
constexpr char kCaptureBackend[] = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Capture"'; exit 0; fi
out="${DEVICE_URI#capture:}"
if [ -n "$6" ]; then cat "$6" > "$out/job-$1.pdf"; else cat > "$out/job-$1.pdf"; fi
)";

bool writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

// cupsd in the foreground on a folder of its own, with raw queues on the capture backend.
class CaptureCupsd {
  public:
    explicit CaptureCupsd(const QString& root) : root_(root) {}
    ~CaptureCupsd() {
        cupsd_.terminate();
        cupsd_.waitForFinished(10000);
        cupsSetServer(nullptr);
    }

    // Why this machine cannot run a private cupsd; empty when it can.
    static QString unavailableReason() {
        if (::geteuid() != 0 || !QFile::exists(QStringLiteral("/usr/sbin/cupsd"))) {
            return QStringLiteral("a private cupsd needs root and the cups package");
        }
        return QString();
    }

    // Empty when the server answers; otherwise why it does not.
    QString start() {
        QDir root(root_);
        for (const char* sub : {"etc", "spool", "cache", "state", "logs", "out", "bin/backend"}) {
            root.mkpath(QString::fromLatin1(sub));
        }
        for (const char* sub : {"daemon", "filter", "notifier", "monitor", "cgi-bin", "driver"}) {
            QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(sub),
                        root.filePath(QStringLiteral("bin/") + QLatin1String(sub)));
        }
        const QString backend = root.filePath(QStringLiteral("bin/backend/capture"));
        writeFile(backend, kCaptureBackend);
        QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(root.filePath(QStringLiteral("etc/cupsd.conf")),
                  QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                      .arg(socket())
                      .toUtf8());
        QByteArray files;
        for (const auto& [key, sub] : {std::pair{"ServerRoot", "etc"},
                                       {"RequestRoot", "spool"},
                                       {"TempDir", "spool"},
                                       {"CacheDir", "cache"},
                                       {"StateDir", "state"},
                                       {"ServerBin", "bin"},
                                       {"ErrorLog", "logs/error_log"},
                                       {"AccessLog", "logs/access_log"},
                                       {"PageLog", "logs/page_log"}}) {
            files += QByteArray(key) + ' ' + QFile::encodeName(root.filePath(sub)) + '\n';
        }
        writeFile(root.filePath(QStringLiteral("etc/cups-files.conf")),
                  files + "DataDir /usr/share/cups\n");
        cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                     {QStringLiteral("-f"), QStringLiteral("-c"),
                      root.filePath(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                      root.filePath(QStringLiteral("etc/cups-files.conf"))});
        cupsSetServer(QFile::encodeName(socket()).constData());
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QThread::msleep(100)) {
            if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")})) {
                return QString();
            }
        }
        return QStringLiteral("cupsd did not answer: ") + log();
    }

    // A server just started may refuse for a moment while it finishes starting, so the
    // request is made again for a while.
    bool addQueue(const QString& name) {
        for (QDeadlineTimer deadline(15000); !deadline.hasExpired(); QThread::msleep(200)) {
            if (run(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("capture:") + outFolder()})) {
                return true;
            }
        }
        return false;
    }
    bool reject(const QString& name) {
        return run(QStringLiteral("cupsreject"),
                   {QStringLiteral("-r"), QStringLiteral("closed"), name});
    }
    // Waits until every job has been captured, and gives the files in job order.
    QStringList capturedJobs() const {
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QThread::msleep(100)) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
            lpstat.waitForFinished();
            if (lpstat.readAllStandardOutput().trimmed().isEmpty()) {
                break;
            }
        }
        QStringList files;
        for (const QFileInfo& file :
             QDir(outFolder()).entryInfoList({QStringLiteral("job-*.pdf")}, QDir::Files)) {
            files << file.absoluteFilePath();
        }
        std::sort(files.begin(), files.end(),
                  [](const QString& a, const QString& b) { return jobNumber(a) < jobNumber(b); });
        return files;
    }
    QString log() const {
        QFile file(QDir(root_).filePath(QStringLiteral("logs/error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(2000))
                                              : QString();
    }

  private:
    static int jobNumber(const QString& path) {
        return QFileInfo(path).completeBaseName().mid(4).toInt();
    }
    QString socket() const { return QDir(root_).filePath(QStringLiteral("cups.sock")); }
    QString outFolder() const { return QDir(root_).filePath(QStringLiteral("out")); }
    bool run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QString root_;
    QProcess cupsd_;
};

QString textOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

QStringList spoolFiles() {
    return QDir::temp().entryList({QStringLiteral("glyphora-job-*")}, QDir::Files);
}

class QtPrinterQueueTest : public testing::Test {
  protected:
    QtPrinterQueueTest()
        : cupsd_(test::SealedEnvironment::instance().makeFolder(QStringLiteral("cupsd"))) {}
    void SetUp() override {
        // Spool files go into a folder of this test alone, so that none of another test is seen.
        qputenv("TMPDIR", QFile::encodeName(test::SealedEnvironment::instance().makeFolder(
                              QStringLiteral("tmp"))));
        if (const QString why = CaptureCupsd::unavailableReason(); !why.isEmpty()) {
            GTEST_SKIP() << why.toStdString();
        }
        const QString why = cupsd_.start();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        ASSERT_TRUE(cupsd_.addQueue(QStringLiteral("capture"))) << cupsd_.log().toStdString();
    }
    void printPage(QtPrinterDevice& printer, const QString& text, bool abort = false) {
        printer.BeginDoc();
        printer.Canvas().SetFontName(QStringLiteral("DejaVu Sans"));
        printer.Canvas().SetFontSize(12);
        printer.Canvas().TextOut(100, 100, text);
        if (abort) {
            printer.Abort();
        } else {
            printer.EndDoc();
        }
    }

    CaptureCupsd cupsd_;
    test::FamilyFontServices fonts_;
};

TEST_F(QtPrinterQueueTest, EveryPageIsOneJobAndAnAbortedPageNone) {
    QtPrinterDevice printer(fonts_, PrinterTarget::queue(QStringLiteral("capture")));
    printPage(printer, QStringLiteral("first"));
    EXPECT_GT(printer.DpiX(), 0);
    EXPECT_GT(printer.DpiY(), 0);
    EXPECT_EQ(printer.Canvas().PixelsPerInch(), printer.DpiY());
    printPage(printer, QStringLiteral("discarded"), true);
    printPage(printer, QStringLiteral("second"));

    const QStringList jobs = cupsd_.capturedJobs();
    ASSERT_EQ(jobs.size(), 2) << cupsd_.log().toStdString();
    EXPECT_EQ(textOf(jobs[0]), QStringLiteral("first"));
    EXPECT_EQ(textOf(jobs[1]), QStringLiteral("second"));
    EXPECT_TRUE(spoolFiles().isEmpty()) << spoolFiles().join(u' ').toStdString();
}

TEST_F(QtPrinterQueueTest, QueueThatRefusesTheJobIsAnErrorWithNoDocumentOpen) {
    ASSERT_TRUE(cupsd_.reject(QStringLiteral("capture")));
    QtPrinterDevice printer(fonts_, PrinterTarget::queue(QStringLiteral("capture")));
    printer.BeginDoc();
    try {
        printer.EndDoc();
        FAIL() << "no error";
    } catch (const GlyphoraError& error) {
        EXPECT_TRUE(error.text().startsWith(
            QStringLiteral("The printer \"capture\" did not accept the print job: ")))
            << error.text().toStdString();
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(cupsd_.capturedJobs().isEmpty());
    EXPECT_TRUE(spoolFiles().isEmpty());
}

TEST_F(QtPrinterQueueTest, InkStopsAtTheEdgeOfTheQueuesPrintableArea) {
    // A line of Ws far wider than the page, an inch down, half an inch high.
    QtPrinterDevice printer(fonts_, PrinterTarget::queue(QStringLiteral("capture")));
    printer.BeginDoc();
    printer.Canvas().SetFontName(QStringLiteral("DejaVu Sans"));
    printer.Canvas().SetFontSize(36);
    printer.Canvas().TextOut(0, printer.DpiY(), QString(300, u'W'));
    printer.EndDoc();
    const QStringList jobs = cupsd_.capturedJobs();
    ASSERT_EQ(jobs.size(), 1) << cupsd_.log().toStdString();

    QPrinter queue(QPrinter::HighResolution);
    queue.setPrinterName(QStringLiteral("capture"));
    const QRect area = queue.pageLayout().paintRectPixels(300);
    const QImage page = test::renderPdfPage(jobs[0], 1, 300);
    ASSERT_FALSE(page.isNull());
    ASSERT_LT(area.right() + 10, page.width());
    const auto dark = [&](int left, int right) {
        return test::darkPixels(page.copy(QRect(QPoint(left, area.top() + 300),
                                                QPoint(right, area.top() + 450))));
    };
    EXPECT_GT(dark(area.right() - 40, area.right()), 500);
    // Nothing past the edge (but for the pixel column on it, which rendering may cover).
    EXPECT_EQ(dark(area.right() + 2, page.width() - 1), 0);
}

}  // namespace
}  // namespace glyphora
