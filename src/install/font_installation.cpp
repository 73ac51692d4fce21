#include "install/font_installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <atomic>
#include <optional>
#include <utility>

#include "install/font_records.h"
#include "install/shell_file_operation.h"
#include "system/face_version.h"
#include "system/file_copy.h"
#include "system/file_names.h"
#include "system/glyphora_error.h"
#include "system/pumped_work.h"

namespace glyphora {

QString installationFontsFolder(const QString& fontsFolder) {
    const QString cleaned = QDir::cleanPath(fontsFolder);
    const QString folder = cleaned.isEmpty() || cleaned == QStringLiteral("/")
                               ? RegistryStore::userFontsFolder()
                               : cleaned;
    QDir().mkpath(folder);
    return folder + u'/';
}

QString fontsSelectedCaption(int count) {
    return QStringLiteral("Fonts Selected: %1").arg(count);
}

QString installedCaption(int count) {
    return QStringLiteral("Installed: %1").arg(count);
}

QString alreadyInstalledMessage(const QString& fullName) {
    return QStringLiteral("The font \"") + fullName + QStringLiteral("\" is already installed");
}

QString unableToInstallMessage(const QString& fullName) {
    return QStringLiteral("Unable to install font ") + fullName;
}

QString installedFontsMessage(int count) {
    return QStringLiteral("Installed ") + QString::number(count) +
           (count == 1 ? QStringLiteral(" font") : QStringLiteral(" fonts"));
}

QString conflictQuestion(const QString& fullName, const QString& installedFile,
                         const QString& installedVersion, const QString& newFile,
                         const QString& newVersion) {
    return QStringLiteral("The font \"%1\" is installed already from another file:\n"
                          "    %2 (%3)\n"
                          "The file to install:\n"
                          "    %4 (%5)\n"
                          "Install it as well, skip it, or cancel the installation?")
        .arg(fullName, shownFileName(installedFile), installedVersion, shownFileName(newFile),
             newVersion);
}

QStringList conflictAnswers() {
    return {QStringLiteral("&Install As Well"), QStringLiteral("&Skip"),
            QStringLiteral("&Cancel Installation")};
}

namespace {

enum class Copy { Made, Failed, Cancelled };

// Whether the two files hold the same bytes.
bool sameBytes(const QString& a, const QString& b) {
    QFile first;
    QFile second;
    if (!openFileForReading(first, a) || !openFileForReading(second, b) ||
        first.size() != second.size()) {
        return false;
    }
    constexpr qint64 kBlock = 1 << 16;
    while (!first.atEnd()) {
        if (first.read(kBlock) != second.read(kBlock)) {
            return false;
        }
    }
    return true;
}

enum class Conflict { None, InstallAsWell, Skip, Cancel };

// Copies the font file into the fonts folder on the run's worker thread while window messages
// run, so that the window keeps answering during a long copy. A Cancel clicked during the copy ends
// it, leaving nothing in the fonts folder; one clicked before it (at the turn's start) lets it
// run, as the loop finishes the font of the turn in which Cancel was seen.
Copy copyIntoFontsFolder(const InstallState& state, const QString& source,
                         const QString& destination, MessagePump& pump, PumpedWorker& worker) {
    std::atomic<bool> abort = false;
    const bool cancelledBefore = state.InstallCancelRequested;
    const bool copied = worker.run(
        pump,
        [&] {
            // The records flush the fonts folder before they name its files (FontRecords).
            return ShellFileOperation({source}, {destination}, FO_COPY,
                                      FOF_SILENT | FOF_NOCONFIRMATION, &abort, NameSync::ByCaller);
        },
        [&] {
            if (!cancelledBefore && state.InstallCancelRequested) {
                abort = true;
            }
        });
    if (copied) {
        return Copy::Made;
    }
    return abort ? Copy::Cancelled : Copy::Failed;
}

// One run of the loop over the selected fonts: what it has copied, recorded and counted. Its
// end writes the values that wait (FontRecords), adds the recorded fonts for the run, all
// together, and announces the fonts folder once; it comes however the loop ends, an error that
// ends it included.
class InstallationRun {
  public:
    InstallationRun(const InstallState& state, QString fontsFolder, InstallServices& services)
        : state_(state),
          fontsFolder_(std::move(fontsFolder)),
          services_(services),
          records_(services.registry, state.FontsKey, fontsFolder_) {}
    InstallationRun(const InstallationRun&) = delete;
    InstallationRun& operator=(const InstallationRun&) = delete;
    ~InstallationRun() {
        if (!ended_) {
            end(Reporting::Silent);
        }
    }

    // Installs the font of `entry`; true when it counts as installed. Shows the notice when it
    // is installed already and the warning when a step fails. A collection's file is copied
    // once, however many of its faces are installed. The file is copied on the run's worker
    // thread while messages run; when InstallCancelRequested becomes set meanwhile, the copy
    // ends, leaving nothing, and the font is not installed.
    bool install(const PreviewEntry& entry) {
        const QString fullName = trimmedFullName(entry.Text);
        const QString& fileName = entry.Record->FileName;
        if (records_.isInstalled(fullName)) {
            services_.messages.information(alreadyInstalledMessage(fullName));
            return false;
        }
        const Conflict conflict = askAboutConflict(entry, fullName);
        if (conflict == Conflict::Cancel) {
            cancelled_ = true;
        }
        if (conflict == Conflict::Skip || conflict == Conflict::Cancel) {
            return false;
        }
        const Copy copy = copied_.contains(fileName)
                              ? Copy::Made
                              : copyIntoFontsFolder(state_, state_.PreviewFolder + fileName,
                                                    fontsFolder_ + fileName, services_.pump,
                                                    copier_);
        if (copy == Copy::Cancelled) {
            return false;
        }
        if (copy == Copy::Made) {
            copied_.insert(fileName);
        }
        const FontRecords::Recorded recorded = copy == Copy::Made
                                                   ? records_.record(fullName, fileName)
                                                   : FontRecords::Recorded::Failed;
        if (recorded == FontRecords::Recorded::Failed) {
            services_.messages.warning(unableToInstallMessage(fullName));
            return false;
        }
        fonts_.push_back({fullName, fileName, recorded == FontRecords::Recorded::Waiting});
        return true;
    }

    int installed() const { return static_cast<int>(fonts_.size()); }
    // Whether the question about a conflicting font was answered with Cancel.
    bool cancelled() const { return cancelled_; }

    // Ends the run, reporting the fonts whose values could not be written at the end; returns
    // how many fonts were installed.
    int finish() {
        end(Reporting::Warnings);
        return installed();
    }

  private:
    struct Font {
        QString fullName;
        QString fileName;
        bool waiting;  // its value goes in at the end
    };
    enum class Reporting { Warnings, Silent };

    // An installed face of another file with the entry's full name: the question, and its
    // answer. None when there is no such face.
    Conflict askAboutConflict(const PreviewEntry& entry, const QString& fullName) {
        const QString source = state_.PreviewFolder + entry.Record->FileName;
        if (entry.Record->FamilyName.isEmpty()) {
            return Conflict::None;
        }
        for (const FaceInfo& face : services_.fonts.familyFaces(entry.Record->FamilyName)) {
            const bool addedFromOutside = services_.fonts.addedCount(face.file) > 0 &&
                                          QFileInfo(face.file).path() + u'/' != fontsFolder_;
            // The entry's own file, added for its sample, may come back under a name whose bytes
            // that are no UTF-8 were replaced: the same name as shown is the same file.
            const bool itself = shownFileName(face.file) == shownFileName(source);
            if (QString::compare(face.fullName.trimmed(), fullName, Qt::CaseInsensitive) != 0 ||
                addedFromOutside || itself || sameBytes(face.file, source)) {
                continue;
            }
            const int answer = services_.messages.choose(
                conflictQuestion(fullName, face.file, versionOf(face.file, face.index), source,
                                 versionOf(source, entry.Record->FaceIndex)),
                conflictAnswers());
            return answer == 0 ? Conflict::InstallAsWell
                   : answer == 1 ? Conflict::Skip
                                 : Conflict::Cancel;
        }
        return Conflict::None;
    }

    QString versionOf(const QString& file, int faceIndex) const {
        return services_.information != nullptr
                   ? faceVersionText(*services_.information, file, faceIndex)
                   : QStringLiteral("version not read");
    }

    // When another copy holds the registry store past the wait, the waiting values are not
    // written and their fonts are dropped as for a failed write; the fonts recorded already are
    // still added and announced, and then the holder's message ends the run.
    void end(Reporting reporting) {
        ended_ = true;
        std::optional<GlyphoraError> busy;
        bool committed = false;
        try {
            committed = records_.commit();
        } catch (const GlyphoraError& error) {
            busy = error;
        }
        if (!committed) {
            dropWaitingFonts(busy ? Reporting::Silent : reporting);
        }
        QSet<QString> added;
        for (const Font& font : fonts_) {
            if (!added.contains(font.fileName)) {
                added.insert(font.fileName);
                // Whether the file could be added is not examined: it is installed either way.
                // Added, it is usable at once by this run; other programs learn of it by the
                // notice that follows.
                services_.fonts.addFontFile(fontsFolder_ + font.fileName);
            }
        }
        if (!fonts_.empty()) {
            services_.fonts.notifyFontsChanged(fontsFolder_);
        }
        if (busy && reporting == Reporting::Warnings) {
            throw *busy;
        }
    }

    // The fonts whose values could not be written are not installed; their files stay in the
    // fonts folder.
    void dropWaitingFonts(Reporting reporting) {
        std::vector<Font> kept;
        for (Font& font : fonts_) {
            if (!font.waiting) {
                kept.push_back(std::move(font));
            } else if (reporting == Reporting::Warnings) {
                services_.messages.warning(unableToInstallMessage(font.fullName));
            }
        }
        fonts_ = std::move(kept);
    }

    const InstallState& state_;
    const QString fontsFolder_;
    InstallServices& services_;
    FontRecords records_;
    PumpedWorker copier_;      // the thread of every copy of the run
    QSet<QString> copied_;     // files in place in the fonts folder
    std::vector<Font> fonts_;  // the fonts installed, in their order
    bool ended_ = false;
    bool cancelled_ = false;
};

}  // namespace

int installSelectedFonts(InstallState& state, const std::vector<PreviewEntry>& selected,
                         InstallServices& services, InstallProgress& progress) {
    const QString fontsFolder = installationFontsFolder(state.FontsFolder);
    removeCopyLeftovers(fontsFolder);
    state.InstallCancelRequested = false;
    InstallationRun run(state, fontsFolder, services);
    for (const PreviewEntry& entry : selected) {
        services.pump.pump();
        if (run.install(entry)) {
            progress.showInstalled(run.installed());
        }
        if (state.InstallCancelRequested || run.cancelled()) {
            break;
        }
    }
    return run.finish();
}

// One installation from its start to its end: the page is held and the dialog open for as long
// as it runs, and given back when it ends, also when an error ends it early.
class FontInstallation::Run {
  public:
    Run(FontInstallation& installation, int selectedCount) : installation_(installation) {
        installation_.installing_ = true;
        installation_.host_.setInstalling(true);
        installation_.progress_->begin(selectedCount);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        releasePage();
        closeProgress();
    }

    void releasePage() {
        if (installation_.installing_) {
            installation_.installing_ = false;
            installation_.host_.setInstalling(false);
        }
    }
    void closeProgress() {
        if (progressOpen_) {
            progressOpen_ = false;
            installation_.progress_->end();
        }
    }

  private:
    FontInstallation& installation_;
    bool progressOpen_ = true;
};

namespace {

class NoProgress : public InstallProgress {
  public:
    void begin(int) override {}
    void showInstalled(int) override {}
    void end() override {}
};

NoProgress noProgress;

}  // namespace

FontInstallation::FontInstallation(InstallState& state, InstallServices services, InstallHost& host,
                                   InstallProgress* progress)
    : state_(state), services_(std::move(services)), host_(host), progress_(nullptr) {
    setProgress(progress);
}

void FontInstallation::setProgress(InstallProgress* progress) {
    progress_ = progress != nullptr ? progress : &noProgress;
}

void FontInstallation::cmdInstallClick() {
    if (installing_) {
        return;
    }
    // The loop works through its own copy of the list, so nothing that runs while it lets
    // messages run can make it read past the list's end.
    const std::vector<PreviewEntry> selected = host_.selectedEntries();
    int installed = 0;
    {
        Run run(*this, static_cast<int>(selected.size()));
        installed = installSelectedFonts(state_, selected, services_, *progress_);
        run.releasePage();
        host_.clearSelected();
        host_.markFirstMainFont();
        run.closeProgress();
    }
    host_.updatePreviewButtons();
    services_.messages.information(installedFontsMessage(installed));
}

}  // namespace glyphora
