/*
 * Builds the fakes a main window runs on, then makes the window from them on demand. The font
 * table is filled first, because both printers take their font lists from it. Changes such as
 * addTwin() come next and start() last. The window's callbacks capture the fixture itself, so it
 * must stay where it is and outlive the window.
 */
#include "support/mainform_fixture.h"

#include <QDir>
#include <QUuid>

#include "support/sealed_environment.h"

namespace glyphora::test {

MainformFixture::MainformFixture() {
    fonts.addTrueTypeFamily(QStringLiteral("Alpha Sans"),
                            {QStringLiteral("Regular"), QStringLiteral("Bold"),
                             QStringLiteral("Italic"), QStringLiteral("Bold Italic")});
    fonts.addTrueTypeFamily(QStringLiteral("beta serif"), {QStringLiteral("Regular")});
    fonts.addTrueTypeFamily(QStringLiteral("Gamma Mono"), {QStringLiteral("Demi-Bold")});
    // This is a separate list, so the extra name is offered by the first printer but never enters
    // the font table.
    QStringList queueFonts = fonts.scalableFamilies();
    queueFonts << QStringLiteral("Printer Only");
    printers = std::make_unique<FakePrinterServices>(
        std::vector<FakePrinter>{{QStringLiteral("Office"), queueFonts},
                                 {QStringLiteral("Glyphora PDF"), fonts.scalableFamilies()}});
    // A fresh UUID for each fixture keeps two fixtures from sharing a program folder or a registry
    // store.
    const QString unique = QUuid::createUuid().toString(QUuid::WithoutBraces);
    programFolder = SealedEnvironment::instance().makeFolder(QStringLiteral("program-") + unique) +
                    QLatin1Char('/');
    registryStorePath =
        SealedEnvironment::instance().makeFolder(QStringLiteral("registry-") + unique) +
        QStringLiteral("/registry.json");
}

MainformFixture::~MainformFixture() = default;

MainformServices MainformFixture::services() {
    // The callbacks read the members when called, so a later change of screenWidth is seen.
    return {
        fonts,
        *printers,
        printSetup,
        messages,
        pump,
        programFolder,
        registryStorePath,
        [this](const QString& file) { helpShown << file; },
        [this] { return screenWidth; },
        [this]() -> PrinterDevice& { return *printer; },
    };
}

void MainformFixture::addTwin(const QStringList& files) {
    FaceInfo twin;
    twin.family = QStringLiteral("Twin");
    twin.styleName = QStringLiteral("Regular");
    twin.fullName = QStringLiteral("Twin Regular");
    twin.pitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
    for (const QString& file : files) {
        twin.file = file;
        fonts.addFace(twin);
    }
    // This replaces the whole list, so "Printer Only" is gone from the queue afterwards. Setting
    // the index makes the printer read its fonts afresh.
    printers->setPrinterFonts(0, fonts.scalableFamilies());
    printers->setPrinterIndex(0);
}

TfrmMain& MainformFixture::start() {
    window = std::make_unique<TfrmMain>(services());
    window->show();
    printing = &window->printingDialog();
    return *window;
}

}  // namespace glyphora::test
