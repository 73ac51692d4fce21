/*
 * Sets up the two test queues on the private CUPS server, stopping a method at its first failed
 * assertion. start() has to come first, because it makes the folder in which ppd() places every
 * PPD file, including the one replaceFontsQueuePpd() writes.
 */
#include "support/test_printers.h"

#include <QDir>

#include "support/sealed_environment.h"

namespace glyphora::test {

void CupsQueues::start() {
    GLYPHORA_START_PRIVATE_CUPSD(cupsd);
    folder_ = SealedEnvironment::instance().makeFolder("cups-queues");
    // Courier is in kScalable too, and the two GlyphoraResident faces make one family, so
    // kFontsQueueFonts adds just two names.
    ASSERT_TRUE(PrivateCupsd::writeFontPpd(
        ppd("fonts.ppd"), {"GlyphoraResident-Roman", "GlyphoraResident-BoldItalic", "Courier",
                           "Courier-Bold", "Zeta-Narrow-Oblique"}));
    ASSERT_TRUE(cupsd.addPpdQueue(kFontsQueue, ppd("fonts.ppd"))) << cupsd.error().toStdString();
    ASSERT_TRUE(cupsd.addPdfQueue(kPdfQueue)) << cupsd.error().toStdString();
}

void CupsQueues::replaceFontsQueuePpd() {
    ASSERT_TRUE(PrivateCupsd::writeFontPpd(ppd("other.ppd"), {"Replacement-Bold"}));
    ASSERT_TRUE(cupsd.replacePpd(kFontsQueue, ppd("other.ppd"))) << cupsd.error().toStdString();
}

QString CupsQueues::ppd(const QString& name) const {
    return QDir(folder_).filePath(name);
}

}  // namespace glyphora::test
