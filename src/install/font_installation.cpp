#include "install/font_installation.h"

#include <QDir>
#include <atomic>
#include <utility>

#include "install/shell_file_operation.h"
#include "system/file_copy.h"
#include "system/pumped_work.h"

namespace glyphora {

QString installedFontValueName(const QString& fullName) {
    return fullName + QLatin1String(kTrueTypeValueSuffix);
}

bool IsFontInstalled(const RegistryStore& registry, const QString& fontsKey,
                     const QString& fullName) {
    return registry.valueExists(kHkeyLocalMachine, fontsKey, installedFontValueName(fullName));
}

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

namespace {

enum class Copy { Made, Failed, Cancelled };

// Copies the font file into the fonts folder on a thread of its own while window messages run,
// so that the window keeps answering during a long copy. A Cancel clicked during the copy ends
// it, leaving nothing in the fonts folder; one clicked before it (at the turn's start) lets it
// run, as the loop finishes the font of the turn in which Cancel was seen.
Copy copyIntoFontsFolder(const MainformState& state, const QString& source,
                         const QString& destination, MessagePump& pump) {
    std::atomic<bool> abort = false;
    const bool cancelledBefore = state.InstallCancelRequested;
    const bool copied = runWhilePumping(
        pump,
        [&] {
            return ShellFileOperation({source}, {destination}, FO_COPY,
                                      FOF_SILENT | FOF_NOCONFIRMATION, &abort);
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

}  // namespace

bool installOneFont(const MainformState& state, const QString& fontsFolder,
                    const PreviewEntry& entry, InstallServices& services,
                    InstalledFiles& installedFiles) {
    const QString fullName = trimmedFullName(entry.Text);
    const QString& fileName = entry.Record->FileName;
    if (IsFontInstalled(services.registry, state.FontsKey, fullName)) {
        services.messages.information(alreadyInstalledMessage(fullName));
        return false;
    }
    const QString installedFile = fontsFolder + fileName;
    const Copy copy = installedFiles.copied.contains(fileName)
                          ? Copy::Made
                          : copyIntoFontsFolder(state, state.PreviewFolder + fileName,
                                                installedFile, services.pump);
    if (copy == Copy::Cancelled) {
        return false;
    }
    if (copy == Copy::Made) {
        installedFiles.copied.insert(fileName);
    }
    const bool installed = copy == Copy::Made && services.registry.writeString(
                                                     kHkeyLocalMachine, state.FontsKey,
                                                     installedFontValueName(fullName), fileName);
    if (!installed) {
        services.messages.warning(unableToInstallMessage(fullName));
        return false;
    }
    if (!installedFiles.added.contains(fileName)) {
        installedFiles.added.insert(fileName);
        // Whether the file could be added is not examined: it is installed either way. Added,
        // it is usable at once by this run; other programs learn of it when the loop ends.
        services.fonts.addFontFile(installedFile);
    }
    return true;
}

namespace {

class FontsFolderNotice {
  public:
    FontsFolderNotice(FontServices& fonts, const QString& folder, const int& installed)
        : fonts_(fonts), folder_(folder), installed_(installed) {}
    FontsFolderNotice(const FontsFolderNotice&) = delete;
    FontsFolderNotice& operator=(const FontsFolderNotice&) = delete;
    ~FontsFolderNotice() {
        if (installed_ > 0) {
            fonts_.notifyFontsChanged(folder_);
        }
    }

  private:
    FontServices& fonts_;
    const QString& folder_;
    const int& installed_;
};

}  // namespace

int installSelectedFonts(MainformState& state, const std::vector<PreviewEntry>& selected,
                         InstallServices& services, InstallProgress& progress) {
    const QString fontsFolder = installationFontsFolder(state.FontsFolder);
    removeCopyLeftovers(fontsFolder);
    state.InstallCancelRequested = false;
    int installed = 0;
    // One notice for the fonts folder when the loop ends, however it ends: the folder's cache is
    // brought up to date once for all the fonts the loop put there.
    const FontsFolderNotice notice(services.fonts, fontsFolder, installed);
    InstalledFiles installedFiles;
    for (const PreviewEntry& entry : selected) {
        services.pump.pump();
        if (installOneFont(state, fontsFolder, entry, services, installedFiles)) {
            ++installed;
            progress.showInstalled(installed);
        }
        if (state.InstallCancelRequested) {
            break;
        }
    }
    return installed;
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

FontInstallation::FontInstallation(MainformState& state, InstallServices services,
                                   InstallHost& host, InstallProgress* progress)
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
