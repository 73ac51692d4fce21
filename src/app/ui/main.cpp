// Program entry: the command line, the splash window, the application's title, the windows in
// their order, what the command line named, and the message loop.

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/command_line.h"
#include "app/find_command.h"
#include "app/ui/command_line_start.h"
#include "app/ui/glyphora_application.h"
#include "app/ui/program_windows.h"
#include "app/ui/splash.h"
#include "controls/error_report.h"
#include "controls/print_setup_dialog.h"
#include "controls/qt_messages.h"
#include "fontinfo/face_information_text.h"
#include "platform/charset_coverage.h"
#include "platform/cups_printer_services.h"
#include "platform/current_printer_device.h"
#include "platform/font_engine_match.h"
#include "platform/fontconfig_font_services.h"
#include "platform/freetype_face_information.h"
#include "platform/help_viewer.h"
#include "platform/qfont_for_face.h"
#include "system/registry_store.h"

using namespace glyphora;

namespace {

QStringList argumentsAfterProgram(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QFile::decodeName(argv[i]);
    }
    return arguments;
}

StartRequest readCommandLine(const QStringList& arguments) {
    return parseCommandLine(arguments, QDir::currentPath(), probePath);
}

// glyphora --find: the families that match, one a line; 1 when none does.
int printFoundFamilies(const QString& terms) {
    const FontconfigFontServices fonts;
    const RegistryStore registry(RegistryStore::defaultPath());
    const FindAnswer answer = findFamilies(terms, fonts, registry);
    std::fputs(qPrintable(notUnderstoodLine(answer.notUnderstood)), stderr);
    for (const QString& family : answer.families) {
        std::fputs(qPrintable(family + u'\n'), stdout);
    }
    return answer.families.isEmpty() ? 1 : 0;
}

// Answers --help, --version, --info and --find, or a usage error; gives the exit code, or -1 to go on.
int answerWithoutWindow(const StartRequest& request) {
    switch (request.action) {
    case StartRequest::Action::PrintInfo: {
        const InfoOutput printed =
            printFacesInformation(FreeTypeFaceInformationReader(), request.infoFiles, request.infoJson,
                                  [](const FaceInformation& face) {
                                      return blockCounts(*fileCoverage(face.file, face.faceIndex));
                                  });
        std::fwrite(printed.output.constData(), 1, static_cast<std::size_t>(printed.output.size()), stdout);
        std::fwrite(printed.errors.constData(), 1, static_cast<std::size_t>(printed.errors.size()), stderr);
        return printed.exitCode;
    }
    case StartRequest::Action::PrintHelp:
        std::fputs(qPrintable(commandLineHelp()), stdout);
        return 0;
    case StartRequest::Action::PrintVersion:
        std::fputs(qPrintable(versionLine() + u'\n'), stdout);
        return 0;
    case StartRequest::Action::UsageError:
        std::fputs(qPrintable((request.usageProblem.isEmpty()
                                   ? QStringLiteral("glyphora: unknown option %1\n\n").arg(request.unknownOption)
                                   : QStringLiteral("glyphora: %1\n\n").arg(request.usageProblem)) +
                              commandLineHelp()),
                   stderr);
        return 2;
    case StartRequest::Action::Find:
        return printFoundFamilies(request.findTerms);
    case StartRequest::Action::Start:
        break;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // --help, --version, --info and --find are answered before Qt is started, so they need no display; a usage
    // error waits until Qt has taken its own options (-platform, -style) off the command line.
    if (const StartRequest early = readCommandLine(argumentsAfterProgram(argc, argv));
        early.action == StartRequest::Action::PrintHelp ||
        early.action == StartRequest::Action::PrintVersion ||
        early.action == StartRequest::Action::PrintInfo ||
        early.action == StartRequest::Action::Find) {
        return answerWithoutWindow(early);
    }
    synthesizeBoldAtEverySize();
    matchFontEnginesByFile();
    QtMessageBoxes messages;
    GlyphoraApplication app(argc, argv, messages);
    const StartRequest request = readCommandLine(QCoreApplication::arguments().mid(1));
    if (const int exitCode = answerWithoutWindow(request); exitCode >= 0) {
        return exitCode;
    }

    // The fonts are listed on a thread of their own while the splash and the windows are made.
    FontconfigFontServices fonts(nullptr, FontconfigFontServices::FirstListing::SharedWithQt);
    auto* frmSplash = new TfrmSplash;
    frmSplash->show();
    frmSplash->repaint();
    QApplication::processEvents();

    // A CUPS server that does not answer holds this up for a few seconds at most, and is told.
    CupsPrinterServices printers(fonts, &messages);
    QtPrintSetupDialog qtPrintSetup;
    CupsPrintSetupDialog printSetup(printers, qtPrintSetup);
    QtMessagePump pump;
    CurrentPrinterDevice currentPrinter(fonts, printers);
    MainformServices services{
        fonts,
        printers,
        printSetup,
        messages,
        pump,
        QCoreApplication::applicationDirPath() + QLatin1Char('/'),
        RegistryStore::defaultPath(),
        [&messages](const QString& helpFile) { showHelpDocument(helpFile, messages); },
        [] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return screen != nullptr ? screen->geometry().width() : 0;
        },
        [&currentPrinter]() -> PrinterDevice& { return currentPrinter.device(); },
    };

    ProgramWindows windows(services);
    windows.dismissSplashWhenShown(frmSplash);
    TfrmMain& frmMain = windows.frmMain;
    frmMain.show();
    // Once the window is up, open what the command line named.
    QTimer::singleShot(0, &frmMain, [&frmMain, &messages, &request] {
        runGuarded(messages, [&] { openStartRequest(frmMain, request); });
    });
    return QApplication::exec();
}
