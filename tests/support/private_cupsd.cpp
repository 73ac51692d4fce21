/*
 * Runs a CUPS server of the test's own and points libcups at it, or at a socket where no answer
 * comes. start() lays out the folder, writes the settings, launches cupsd, polls until it replies
 * and only then redirects the process; queues are added after that through the command-line tools,
 * and stop() takes everything down again. The redirection lives in environment variables, which
 * the whole process shares, so an override saves them when made and puts them back when destroyed.
 * Set-up steps of the private server that fail leave their reason, with the end of its logs, in
 * error_.
 */
#include "support/private_cupsd.h"

#include <cups/cups.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

// How the server is laid out, below one temporary folder that the user lp can enter:
//   etc/          cupsd.conf, cups-files.conf; the server keeps printers.conf and ppd/ here
//   spool/        the jobs; spool/tmp is the filters' temporary folder
//   cache/ state/ log/
//   pdf/          what the cups-pdf queues write; pdf-spool/ is cups-pdf's own work folder
//   capture/      what the capture queues keep, job-<id> each
//   bin/          the server's programs: the machine's, and a capture backend beside its
//                 backends
//   cups.sock     the only place the server listens
// The filters run as lp and write into spool/tmp, and cups-pdf's work folder is shared with the
// programs it runs as the job's user: both are root:lp with mode 1770, as on an installed
// system (with other owners the filters cannot write their temporary files and the queue puts
// out blank pages).
//
// cups-pdf takes its settings from /etc/cups/cups-pdf.conf, or from
// /etc/cups/cups-pdf-<instance>.conf for a queue whose device is "cups-pdf:/<instance>"; no
// other folder is read. So each server writes a settings file of its own instance there (output
// folder, work folder and log inside the server's folder) and removes it when it stops; the
// machine's cups-pdf.conf is left alone.

namespace glyphora::test {
namespace {

constexpr const char* kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* kCupsPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kCupsPdfSettingsFolder = "/etc/cups";
const QStringList kSystemBinFolders = {"/usr/sbin", "/usr/bin", "/sbin", "/bin"};

// linkServerPrograms() links from here into the server's own bin/ folder; nothing is written here.
constexpr const char* kServerBin = "/usr/lib/cups";

// Keeps the job as job-<id> in the folder the device URI names. Mode 0700: cupsd runs it as root.
constexpr char kCaptureBackend[] = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Capture"'; exit 0; fi
out="${DEVICE_URI#capture:}"
if [ -n "$6" ]; then cat "$6" > "$out/job-$1"; else cat > "$out/job-$1"; fi
)";

// LPDEST and PRINTER are cleared as well because they name a default queue, which would take
// precedence over the one set on the private server. The position in this array is also the index
// into saved_.
constexpr std::array<const char*, 3> kOverriddenVariables = {"CUPS_SERVER", "LPDEST", "PRINTER"};

QString findProgram(const QString& name) {
    // PATH is searched first. The fixed folders follow because a PATH without the sbin folders
    // would not lead to cupsd or lpadmin.
    QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, kSystemBinFolders) : found;
}

bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // The count is compared in UTF-8 bytes, not characters. The flush brings out an error in
    // writing the buffered data while it can still be reported.
    return file.write(bytes) == bytes.size() && file.flush();
}

// root:lp, mode 1770.
bool makeSharedWorkFolder(const QString& path) {
    // A missing group gives null, which must be tested before gr_gid is read. The mode is set by
    // chmod because the umask limits what mkpath can give; its leading 1 is the sticky bit, so
    // members of the group can create files but not delete those of other users.
    const group* lp = ::getgrnam("lp");
    const QByteArray native = QFile::encodeName(path);
    return QDir().mkpath(path) && lp != nullptr &&
           ::chown(native.constData(), 0, lp->gr_gid) == 0 &&
           ::chmod(native.constData(), 01770) == 0;
}

QString lastLines(const QString& path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // A file with fewer lines is returned whole. A final newline counts as one empty line: for
    // "a\nb\nc\n" and a count of 2 the list has four entries, and the result is "c\n".
    return lines.mid(qMax(0, lines.size() - count)).join('\n');
}

// AppArmor profiles in force for cupsd or cups-pdf keep them to the system's own folders.
QString appArmorNote() {
    QFile profiles("/sys/kernel/security/apparmor/profiles");
    // A file that cannot be opened, as on a machine without AppArmor, simply gives no note.
    if (!profiles.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString note;
    for (const QString& line : QString::fromUtf8(profiles.readAll()).split('\n')) {
        if (line.contains("cups") && line.contains("(enforce)")) {
            note += "AppArmor enforces " + line + "\n";
        }
    }
    return note;
}

// Numbers start at 1 and are not reused within the process, so a server started again gets a new
// cups-pdf instance.
int nextServerNumber() {
    static int number = 0;
    return ++number;
}

}  // namespace

CupsServerOverride::CupsServerOverride(const QString& server) {
    for (size_t i = 0; i < kOverriddenVariables.size(); ++i) {
        // An unset variable leaves its saved_ entry without a value, which differs from a variable
        // set to an empty text. The destructor relies on this to unset the one and restore the
        // other.
        if (qEnvironmentVariableIsSet(kOverriddenVariables[i])) {
            saved_[i] = qgetenv(kOverriddenVariables[i]);
        }
        qunsetenv(kOverriddenVariables[i]);
    }
    qputenv("CUPS_SERVER", QFile::encodeName(server));
    // libcups keeps the server it found first; make it look again.
    cupsSetServer(nullptr);
}

CupsServerOverride::~CupsServerOverride() {
    // Each override puts back what it found, so nested ones must be destroyed in the reverse order
    // of their making.
    for (size_t i = 0; i < kOverriddenVariables.size(); ++i) {
        if (saved_[i]) {
            qputenv(kOverriddenVariables[i], *saved_[i]);
        } else {
            qunsetenv(kOverriddenVariables[i]);
        }
    }
    cupsSetServer(nullptr);
}

// The path is built from dir_, so dir_ has to be declared before override_ in the class. No socket
// is created there, so a connection is refused without waiting.
NoCupsServer::NoCupsServer() : override_(QDir(dir_.path()).filePath("no-server.sock")) {}

HungCupsServer::HungCupsServer() {
    const QByteArray path = QFile::encodeName(QDir(dir_.path()).filePath("hung.sock"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison is >= because the address needs room for a closing zero byte: with a field of
    // 108 bytes the longest path that passes has 107. The zero byte itself comes from the address
    // being zeroed above.
    if (static_cast<size_t>(path.size()) >= sizeof(address.sun_path)) {
        error_ = "socket path too long: " + QFile::decodeName(path);
        return;
    }
    std::copy(path.begin(), path.end(), address.sun_path);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Connections are never accepted. The kernel completes them into the queue of the listening
    // socket, so a client connects, sends its request and then waits for a reply that does not
    // come.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 64) != 0) {
        error_ = QString("cannot listen on %1: %2")
                     .arg(QFile::decodeName(path), QString::fromLocal8Bit(strerror(errno)));
        if (fd_ >= 0) {
            ::close(fd_);
        }
        // The value -1 marks the failed state that connectionWaiting() and the destructor test
        // for.
        fd_ = -1;
        return;
    }
    // The override is made last, so a failure above leaves the environment as it was.
    override_ = std::make_unique<CupsServerOverride>(QFile::decodeName(path));
}

HungCupsServer::~HungCupsServer() {
    // The environment stops naming the socket before the socket is closed.
    override_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool HungCupsServer::connectionWaiting() const {
    // On a listening socket POLLIN means that a client is waiting to be accepted. The timeout of 0
    // makes this a mere look, and as the client is not taken from the queue, asking again gives
    // the same answer.
    pollfd waiting{fd_, POLLIN, 0};
    return fd_ >= 0 && ::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN) != 0;
}

PrivateCupsd::PrivateCupsd() = default;

PrivateCupsd::~PrivateCupsd() {
    stop();
}

// An empty result means that everything needed is present. start() makes the same check and fails
// with the reason.
QString PrivateCupsd::unavailableReason() {
    if (::geteuid() != 0) {
        return "a private CUPS server needs root: cupsd runs its filters as lp and the cups-pdf "
               "backend as root";
    }
    if (findProgram("cupsd").isEmpty() || findProgram("lpadmin").isEmpty()) {
        return "cupsd or lpadmin is not installed (packages cups, cups-client)";
    }
    if (!QFileInfo::exists(kCupsPdfBackend) || !QFileInfo::exists(kCupsPdfPpd)) {
        return "the cups-pdf backend is not installed (package printer-driver-cups-pdf)";
    }
    if (::getgrnam("lp") == nullptr) {
        return "the group lp does not exist";
    }
    return {};
}

// Needs dir_, which exists from writeConfiguration() until stop(). Functions that may be called
// outside that time test dir_ first.
QString PrivateCupsd::path(const QString& relative) const {
    return QDir(dir_->path()).filePath(relative);
}

QString PrivateCupsd::socketPath() const {
    return dir_ ? path("cups.sock") : QString();
}

QString PrivateCupsd::outputFolder() const {
    return dir_ ? path("pdf") : QString();
}

bool PrivateCupsd::running() const {
    return cupsd_.state() == QProcess::Running;
}

// Returns false so that a caller can report and leave in one statement. The log is copied into the
// message now, since stop() deletes the folder it is in.
bool PrivateCupsd::fail(const QString& what) {
    error_ = what;
    const QString log = logTail();
    if (!log.isEmpty()) {
        error_ += "\n--- server log ---\n" + log;
    }
    return false;
}

QString PrivateCupsd::logTail() const {
    if (!dir_) {
        return {};
    }
    // cupsd.out holds what the server printed itself, such as complaints about its settings before
    // its logs are open. The pattern below then takes in error_log, access_log and page_log, in
    // order of name.
    QString tail = appArmorNote() + lastLines(path("log/cupsd.out"), 20);
    for (const QString& name : QDir(path("log")).entryList({"*_log"}, QDir::Files, QDir::Name)) {
        tail += "\n[" + name + "]\n" + lastLines(path("log/" + name), 40);
    }
    return tail.trimmed();
}

bool PrivateCupsd::writeConfiguration() {
    // The socket path must fit into a Unix socket address (108 bytes).
    const QString base = QDir::tempPath().size() < 60 ? QDir::tempPath() : QStringLiteral("/tmp");
    // With a base of 59 ASCII characters, the longest accepted here, the folder name adds 22 and
    // "/cups.sock" 10, so the socket path has 91 bytes.
    dir_ = std::make_unique<QTemporaryDir>(base + "/glyphora-cupsd-XXXXXX");
    if (!dir_->isValid()) {
        return fail("cannot make the server's folder");
    }
    // The user lp (the filters) must reach the spool and the cups-pdf folders.
    QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
    QDir root(dir_->path());
    for (const char* folder : {"etc", "spool", "cache", "state", "log", "pdf", "capture"}) {
        root.mkpath(QString::fromLatin1(folder));
    }
    if (!linkServerPrograms()) {
        return fail("cannot lay out the server's programs");
    }
    if (!makeSharedWorkFolder(path("spool/tmp")) || !makeSharedWorkFolder(path("pdf-spool"))) {
        return fail("cannot make the folders shared with the user lp");
    }

    // The open policy lets lpadmin and cupsreject work without a password. The debug level gives
    // logTail() something to show, and a MaxLogSize of 0 turns log rotation off, so the messages
    // stay in one file.
    const QString cupsdConf = QStringLiteral(
                                  "Listen %1\n"
                                  "LogLevel debug\n"
                                  "MaxLogSize 0\n"
                                  "Browsing No\n"
                                  "BrowseLocalProtocols none\n"
                                  "WebInterface No\n"
                                  "DefaultAuthType None\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                  "  </Limit>\n</Policy>\n")
                                  .arg(socketPath());
    // ServerBin leads to the linked programs, without which the capture backend would not be
    // found. FileDevice is needed for the queues of addPpdQueue(), whose device is a file URI.
    const QString filesConf = QStringLiteral(
                                  "ServerRoot %1/etc\n"
                                  "RequestRoot %1/spool\n"
                                  "TempDir %1/spool/tmp\n"
                                  "CacheDir %1/cache\n"
                                  "StateDir %1/state\n"
                                  "ErrorLog %1/log/error_log\n"
                                  "AccessLog %1/log/access_log\n"
                                  "PageLog %1/log/page_log\n"
                                  "Printcap %1/state/printcap\n"
                                  "ServerBin %1/bin\n"
                                  "DataDir /usr/share/cups\n"
                                  "User lp\n"
                                  "Group lp\n"
                                  "SystemGroup root\n"
                                  "FileDevice Yes\n")
                                  .arg(dir_->path());
    // The process id keeps test programs running at the same time apart, and the counter keeps the
    // servers of one process apart: the second server of process 4711 is "glyphora4711n2". The
    // letter between them matters, as 12 with 34 and 123 with 4 would otherwise both read 1234.
    pdfInstance_ = QStringLiteral("glyphora%1n%2").arg(::getpid()).arg(nextServerNumber());
    pdfSettingsFile_ =
        QStringLiteral("%1/cups-pdf-%2.conf").arg(kCupsPdfSettingsFolder, pdfInstance_);
    // Out and AnonDirName are the same folder, so a job lands there whether or not its user is
    // known to the machine, and outputFiles() has one place to look.
    const QString pdfConf = QStringLiteral(
                                "Out %1/pdf\n"
                                "AnonDirName %1/pdf\n"
                                "Spool %1/pdf-spool\n"
                                "Log %1/log\n"
                                "LogType 3\n")
                                .arg(dir_->path());
    if (!writeText(path("etc/cupsd.conf"), cupsdConf) ||
        !writeText(path("etc/cups-files.conf"), filesConf)) {
        return fail("cannot write the server's configuration");
    }
    // This file lies outside the server's folder, so deleting that folder does not remove it.
    // pdfSettingsFile_ must keep the name until stop() has deleted the file.
    if (!writeText(pdfSettingsFile_, pdfConf)) {
        return fail("cannot write " + pdfSettingsFile_);
    }
    return true;
}

// Builds bin/ out of links, except that bin/backend is a real folder. If backend were a link too,
// writing the capture backend would put it among the machine's own backends.
bool PrivateCupsd::linkServerPrograms() {
    QDir root(dir_->path());
    if (!root.mkpath("bin/backend")) {
        return false;
    }
    const QDir machine(kServerBin);
    for (const QString& name : machine.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name != "backend" && !QFile::link(machine.filePath(name), path("bin/" + name))) {
            return false;
        }
    }
    const QDir backends(machine.filePath("backend"));
    // The backends are linked one by one for the same reason, and the first link that fails ends
    // the set-up.
    for (const QString& name : backends.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (!QFile::link(backends.filePath(name), path("bin/backend/" + name))) {
            return false;
        }
    }
    const QString capture = path("bin/backend/capture");
    return writeText(capture, QString::fromLatin1(kCaptureBackend)) &&
           QFile::setPermissions(capture,
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool PrivateCupsd::start() {
    // A second call on a running server changes nothing, so its queues and jobs stay.
    if (running()) {
        return true;
    }
    error_.clear();
    if (const QString why = unavailableReason(); !why.isEmpty()) {
        return fail(why);
    }
    if (!writeConfiguration()) {
        return false;
    }
    cupsd_.setProgram(findProgram("cupsd"));
    // The option -f keeps cupsd in the foreground. Otherwise it would detach, the process started
    // here would end, and running() would report a stopped server.
    cupsd_.setArguments({"-f", "-c", path("etc/cupsd.conf"), "-s", path("etc/cups-files.conf")});
    cupsd_.setStandardOutputFile(path("log/cupsd.out"));
    // Both streams go to one file, so the second is opened for appending in order not to overwrite
    // the first.
    cupsd_.setStandardErrorFile(path("log/cupsd.out"), QIODevice::Append);
    // A test that dies takes its server with it.
    cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_.start();
    // This shows only that the program was launched; whether it accepts requests is found out by
    // waitUntilAnswering().
    if (!cupsd_.waitForStarted(10000)) {
        return fail("cupsd did not start: " + cupsd_.errorString());
    }
    if (!waitUntilAnswering()) {
        return false;
    }
    // Until here the server is addressed by its socket path alone, so a failed start leaves the
    // process's CUPS settings untouched.
    override_ = std::make_unique<CupsServerOverride>(socketPath());
    return true;
}

bool PrivateCupsd::waitUntilAnswering() {
    const QByteArray socket = QFile::encodeName(socketPath());
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        // A server that stopped, over bad settings for example, is reported at once instead of
        // after the full 20 seconds.
        if (!running()) {
            return fail("cupsd ended at start");
        }
        http_t* http = httpConnect2(socket.constData(), 0, nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
        if (http != nullptr) {
            // Any reply counts, even one with an error status: a new server has no default queue
            // to name, yet its saying so proves that it answers. cupsDoRequest frees the request
            // itself.
            ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
            ippDelete(response);
            httpClose(http);
            // The response has been freed by now; its pointer is only compared with null.
            if (response != nullptr) {
                return true;
            }
        }
        QThread::msleep(50);
    }
    return fail("cupsd did not answer on " + socketPath());
}

// Also works when start() was never called or failed partway, as each step tests for what it
// removes or does nothing without it. The folder goes last because the server uses its socket,
// spool and logs until it has ended.
void PrivateCupsd::stop() {
    if (running()) {
        cupsd_.terminate();
        // cupsd gets 15 seconds to end in order and is killed after that.
        if (!cupsd_.waitForFinished(15000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    override_.reset();
    if (!pdfSettingsFile_.isEmpty()) {
        QFile::remove(pdfSettingsFile_);
        pdfSettingsFile_.clear();
    }
    dir_.reset();
}

bool PrivateCupsd::runAdmin(const QString& program, const QStringList& arguments) {
    if (!running()) {
        return fail("the private CUPS server is not running");
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool is given the socket by name, so it reaches this server whatever override is in
    // force in the process.
    environment.insert("CUPS_SERVER", socketPath());
    process.setProcessEnvironment(environment);
    // The tools write their complaints to standard error; merging the channels brings them into
    // the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(findProgram(program), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return fail(program + " " + arguments.join(' ') +
                    " failed: " + QString::fromLocal8Bit(process.readAll()));
    }
    return true;
}

bool PrivateCupsd::addPdfQueue(const QString& name) {
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, while before
    // it would ask for encryption. The device URI carries the instance, which leads cups-pdf to
    // this server's settings file.
    return lpadmin({"-p", name, "-E", "-v", "cups-pdf:/" + pdfInstance_, "-P", kCupsPdfPpd});
}

bool PrivateCupsd::addPpdQueue(const QString& name, const QString& ppdPath) {
    // Jobs are discarded, so such a queue serves for what its PPD says about the printer rather
    // than for output.
    return lpadmin({"-p", name, "-E", "-v", "file:///dev/null", "-P", ppdPath});
}

bool PrivateCupsd::addCaptureQueue(const QString& name) {
    // Without a PPD the queue is raw, so the backend receives the job as it was sent. The rest of
    // the URI after "capture:" is the folder it writes to.
    return lpadmin({"-p", name, "-E", "-v", "capture:" + path("capture")});
}

bool PrivateCupsd::rejectJobs(const QString& name) {
    // The queue stays in place and refuses new jobs, with "closed" as the reason it gives.
    return runAdmin("cupsreject", {"-r", "closed", name});
}

bool PrivateCupsd::replacePpd(const QString& name, const QString& ppdPath) {
    // No device is given, so the queue keeps the one it has.
    return lpadmin({"-p", name, "-P", ppdPath});
}

bool PrivateCupsd::setDefaultQueue(const QString& name) {
    return lpadmin({"-d", name});
}

bool PrivateCupsd::waitUntilIdle(int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        cups_job_t* jobs = nullptr;
        // Asks about the jobs of all users on all queues, over the default connection, which the
        // override has pointed at this server. A failed request gives -1, which does not count as
        // idle, so polling goes on until the time is up.
        const int active =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(active, jobs);
        if (active == 0) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

// Does not wait for jobs that are still printing; waitUntilIdle() has to come first when their
// files are wanted.
QStringList PrivateCupsd::outputFiles() const {
    if (!dir_) {
        return {};
    }
    QStringList files;
    for (const QString& name : QDir(outputFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name)) {
        files << QDir(outputFolder()).filePath(name);
    }
    return files;
}

QStringList PrivateCupsd::capturedJobs() const {
    // Waits first, so that no half-written job is listed. The list is also empty when jobs were
    // still active at the end of the wait.
    if (!dir_ || !waitUntilIdle()) {
        return {};
    }
    const QDir folder(path("capture"));
    QStringList names = folder.entryList({"job-*"}, QDir::Files);
    // Sorts by the number after "job-", which is the order of submission. By name, job-10 would
    // come before job-9.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.mid(4).toInt() < b.mid(4).toInt();
    });
    QStringList files;
    for (const QString& name : names) {
        files << folder.filePath(name);
    }
    return files;
}

bool PrivateCupsd::writeFontPpd(const QString& path, const QStringList& postScriptNames) {
    // The page is A4 with a margin of 18 points on each side: the imageable area runs from 18 to
    // 577 of 595 across and from 18 to 824 of 842 up.
    QString text = QStringLiteral(
        "*PPD-Adobe: \"4.3\"\n"
        "*FormatVersion: \"4.3\"\n"
        "*FileVersion: \"1.0\"\n"
        "*LanguageVersion: English\n"
        "*LanguageEncoding: ISOLatin1\n"
        "*PCFileName: \"GLYFONTS.PPD\"\n"
        "*Manufacturer: \"Glyphora\"\n"
        "*Product: \"(Font Test Printer)\"\n"
        "*ModelName: \"Glyphora Font Test Printer\"\n"
        "*ShortNickName: \"Glyphora Font Test Printer\"\n"
        "*NickName: \"Glyphora Font Test Printer\"\n"
        "*PSVersion: \"(3010.000) 0\"\n"
        "*LanguageLevel: \"3\"\n"
        "*ColorDevice: False\n"
        "*DefaultColorSpace: Gray\n"
        "*FileSystem: False\n"
        "*Throughput: \"1\"\n"
        "*LandscapeOrientation: Plus90\n"
        "*TTRasterizer: Type42\n"
        "*OpenUI *PageSize: PickOne\n"
        "*OrderDependency: 10 AnySetup *PageSize\n"
        "*DefaultPageSize: A4\n"
        "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
        "*CloseUI: *PageSize\n"
        "*OpenUI *PageRegion: PickOne\n"
        "*OrderDependency: 10 AnySetup *PageRegion\n"
        "*DefaultPageRegion: A4\n"
        "*PageRegion A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
        "*CloseUI: *PageRegion\n"
        "*DefaultImageableArea: A4\n"
        "*ImageableArea A4/A4: \"18 18 577 824\"\n"
        "*DefaultPaperDimension: A4\n"
        "*PaperDimension A4/A4: \"595 842\"\n"
        "*DefaultFont: Courier\n");
    // Each name becomes one *Font entry, in the order given and unchecked, so it must already be a
    // valid PostScript name. An empty list leaves a PPD that names Courier as its default font but
    // lists none.
    for (const QString& name : postScriptNames) {
        text += "*Font " + name + ": Standard \"(001.000)\" Standard ROM\n";
    }
    return writeText(path, text);
}

}  // namespace glyphora::test
