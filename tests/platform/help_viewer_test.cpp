// The help document shown with xdg-open from the PATH, in a sealed environment whose PATH holds
// only a stand-in xdg-open, or none: what the user is told when nothing can show the document.

#include <gtest/gtest.h>

#include <QFile>

#include "platform/help_viewer.h"
#include "support/scripted_messages.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

// Sets PATH for the life of the object, then puts it back.
class PathSetting {
  public:
    explicit PathSetting(const QString& path) : saved_(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(path));
    }
    ~PathSetting() { qputenv("PATH", saved_); }
    PathSetting(const PathSetting&) = delete;
    PathSetting& operator=(const PathSetting&) = delete;

  private:
    QByteArray saved_;
};

struct Case {
    const char* name;
    // The stand-in xdg-open's exit code; -1: no xdg-open on the PATH.
    int exitCode;
    // "%1" stands for the document's path.
    QStringList messages;
};

const QString kNoViewer = "No program was found to show the help document. It is at %1.";

const Case kCases[] = {
    {"no xdg-open", -1, {kNoViewer}},
    {"xdg-open finds no program", 3, {kNoViewer}},
    {"xdg-open fails", 4,
     {"The program that shows the help document (xdg-open) failed. It is at %1."}},
    {"xdg-open shows it", 0, {}},
};

class HelpViewer : public ::testing::TestWithParam<Case> {};

TEST_P(HelpViewer, SaysWhenNothingShowsTheDocumentAndWhereItIs) {
    const Case& c = GetParam();
    const QString folder = test::freshTestFolder();
    const QString document = folder + "/GLYPHORA.HTML";
    test::writeBytes(document, "<html></html>");
    const QString bin = folder + "/bin";
    QDir().mkpath(bin);
    if (c.exitCode >= 0) {
        // It writes down what it was asked to open.
        const QString script = bin + "/xdg-open";
        test::writeBytes(script, QStringLiteral("#!/bin/sh\nprintf %s \"$1\" > \"%1/opened\"\n"
                                                "exit %2\n")
                                     .arg(folder)
                                     .arg(c.exitCode)
                                     .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    test::ScriptedMessageBoxes messages;
    {
        const PathSetting path(bin);
        const QPointer<QProcess> opener = showHelpDocument(document, messages);
        EXPECT_EQ(opener.isNull(), c.exitCode < 0);
        if (opener) {
            EXPECT_TRUE(opener->waitForFinished(30000));
            EXPECT_EQ(test::readBytes(folder + "/opened"), QFile::encodeName(document));
        }
    }
    QStringList expected;
    for (const QString& message : c.messages) {
        expected << message.arg(document);
    }
    EXPECT_EQ(messages.texts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HelpViewer, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::to_string(info.index);
                         });

TEST(HelpViewerMissing, AMissingDocumentIsNamed) {
    test::ScriptedMessageBoxes messages;
    EXPECT_TRUE(showHelpDocument("/nowhere/GLYPHORA.HTML", messages).isNull());
    EXPECT_EQ(messages.texts(), QStringList{"The help file /nowhere/GLYPHORA.HTML is missing."});
}

}  // namespace
}  // namespace glyphora
