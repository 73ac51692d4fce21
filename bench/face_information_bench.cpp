// Reading a face's information (the Font Information window, --info) against its floor: a
// program of its own that links FreeType alone opens each face and reads the same tables
// (face_information_floor). Both read the same faces, in turns shuffled each round; the floor
// times its own reads, without its start.
//
// Usage: face_information_bench [FOLDER] [--rounds N] [--floor PROGRAM]
//   FOLDER   the font files (*.ttf, *.otf, *.ttc, *.otc, searched through); default the fonts
//            of this machine under /usr/share/fonts
//   --rounds rounds (default 9)
// Prints milliseconds a face of both, the median of the per-round ratios reader ÷ floor, and
// the milliseconds of each face of the biggest collection among the files (a CJK collection
// on a machine with one), read as the window reads it.

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

#include "paired_rounds.h"
#include "platform/charset_coverage.h"
#include "platform/freetype_face_information.h"
#include "fontinfo/face_information_text.h"

using namespace glyphora;
using namespace glyphora::bench;

namespace {

struct Face {
    QString file;
    int index;
};

std::vector<Face> facesUnder(const QString& folder, const FreeTypeFaceInformationReader& reader) {
    QStringList files;
    QDirIterator it(folder, {"*.ttf", "*.otf", "*.ttc", "*.otc", "*.TTF", "*.OTF"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    files.sort();
    std::vector<Face> faces;
    for (const QString& file : files) {
        const int count = reader.readFace(file, 0).faces.empty() ? 0 : reader.readFace(file, 0).faces[0].faceCount;
        for (int i = 0; i < count; ++i) {
            faces.push_back({file, i});
        }
    }
    return faces;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString folder = QStringLiteral("/usr/share/fonts");
    int rounds = 9;
    QString floorProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/face_information_floor");
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--rounds" && i + 1 < args.size()) {
            rounds = args[++i].toInt();
        } else if (args[i] == "--floor" && i + 1 < args.size()) {
            floorProgram = args[++i];
        } else {
            folder = args[i];
        }
    }
    const FreeTypeFaceInformationReader reader;
    const std::vector<Face> faces = facesUnder(folder, reader);
    if (faces.empty()) {
        std::fprintf(stderr, "no font faces under %s\n", qPrintable(folder));
        return 1;
    }
    QByteArray list;
    for (const Face& face : faces) {
        list += QFile::encodeName(face.file) + '\t' + QByteArray::number(face.index) + '\n';
    }
    const auto floorSeconds = [&] {
        QProcess floor;
        floor.start(floorProgram, {});
        floor.write(list);
        floor.closeWriteChannel();
        if (!floor.waitForFinished(600000) || floor.exitCode() != 0) {
            std::fprintf(stderr, "the floor program %s failed\n", qPrintable(floorProgram));
            std::exit(1);
        }
        return QString::fromLatin1(floor.readAllStandardOutput()).section(' ', 0, 0).toDouble();
    };
    const auto readerSeconds = [&] {
        return secondsOf([&] {
            for (const Face& face : faces) {
                const FaceInformationResult result = reader.readFace(face.file, face.index);
                if (result.faces.empty()) {
                    std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(face.file), qPrintable(result.error));
                }
            }
        });
    };
    const PairedFigures figures = pairedRounds(rounds, floorSeconds, readerSeconds);
    const double perFace = 1000.0 / static_cast<double>(faces.size());
    std::printf("faces: %zu under %s, %d rounds\n", faces.size(), qPrintable(folder), rounds);
    std::printf("floor (FreeType opens, reads the names and tables): %.3f ms a face\n", figures.referenceMedian() * perFace);
    std::printf("reader (the record, with the languages):             %.3f ms a face\n", figures.programMedian() * perFace);
    std::printf("median of the per-round ratios reader / floor: %.2f\n", figures.ratioMedian());

    // The biggest collection, each face as the window reads it: the record and the blocks.
    QString biggest;
    qint64 biggestSize = 0;
    for (const Face& face : faces) {
        if (face.index > 0 && QFileInfo(face.file).size() > biggestSize) {
            biggest = face.file;
            biggestSize = QFileInfo(face.file).size();
        }
    }
    if (!biggest.isEmpty()) {
        const FaceInformationResult all = reader.readFile(biggest);
        std::vector<double> times;
        for (const FaceInformation& face : all.faces) {
            times.push_back(secondsOf([&] {
                const FaceInformationResult one = reader.readFace(biggest, face.faceIndex);
                blockCounts(*fileCoverage(biggest, face.faceIndex));
            }) * 1000.0);
        }
        std::printf("biggest collection %s (%lld bytes, %zu faces): median %.2f ms a face with its blocks, on the window's reading thread\n",
                    qPrintable(biggest), static_cast<long long>(biggestSize), times.size(), median(times));
    }
    return 0;
}
