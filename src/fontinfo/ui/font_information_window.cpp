/*
 * Reads a list of faces on a worker thread and shows the chosen one as text with links. showFaces
 * stops any earlier run, fills the chooser and starts a thread that writes into a job shared with
 * the window. When the thread ends, a queued signal brings finishReading to the window's thread,
 * which moves the results over and shows the chosen face. From then on, choosing another face or
 * copying them all works from the stored results without reading again.
 */
#include "fontinfo/ui/font_information_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>

#include "fontinfo/face_information_text.h"

namespace glyphora {

// What one run shares with its thread. Only `cancelled` may be touched from both sides while the
// thread runs; the window takes the vectors after waiting for it. `results` and `blocks` grow
// together, so entry i of both belongs to face i.
struct TfrmFontInformation::ReadJob {
    std::vector<FaceToShow> faces;
    std::vector<FaceInformationResult> results;
    std::vector<std::vector<BlockCount>> blocks;
    std::atomic<bool> cancelled{false};
};

TfrmFontInformation::TfrmFontInformation(const FaceInformationReader& reader, BlocksOf blocksOf,
                                         QWidget* parent)
    : QDialog(parent), reader_(reader), blocksOf_(std::move(blocksOf)) {
    setObjectName(QStringLiteral("frmFontInformation"));
    setWindowTitle(QStringLiteral("Font Information"));
    resize(720, 560);

    lblFace = new QLabel(QStringLiteral("&Face:"), this);
    lblFace->setObjectName(QStringLiteral("lblFace"));
    cboFace = new QComboBox(this);
    cboFace->setObjectName(QStringLiteral("cboFace"));
    cboFace->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblFace->setBuddy(cboFace);
    txtInformation = new QTextBrowser(this);
    txtInformation->setObjectName(QStringLiteral("txtInformation"));
    // The browser must not follow links itself; clicks arrive only as anchorClicked, where they
    // are filtered.
    txtInformation->setOpenLinks(false);
    txtInformation->setOpenExternalLinks(false);
    txtInformation->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    cmdCopyAll = new QPushButton(QStringLiteral("&Copy All"), this);
    cmdCopyAll->setObjectName(QStringLiteral("cmdCopyAll"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(lblFace);
    chooser->addWidget(cboFace, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCopyAll);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(txtInformation, 1);
    layout->addLayout(buttons);

    connect(cboFace, &QComboBox::currentIndexChanged, this, [this] { showChosenFace(); });
    connect(cmdCopyAll, &QPushButton::clicked, this, [this] { cmdCopyAllClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // Only web links open, in the desktop's browser; what else a font's text calls a link
    // (a file, a program's own scheme) is shown but never opened.
    connect(txtInformation, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (isWebLink(url.toString())) {
            QDesktopServices::openUrl(url);
        }
    });
}

// The thread uses the reader by reference, so it has to end before the window goes.
TfrmFontInformation::~TfrmFontInformation() { stopReading(); }

void TfrmFontInformation::showFaces(const QString& fontName, std::vector<FaceToShow> faces, int current) {
    stopReading();
    fontName_ = fontName;
    faces_ = std::move(faces);
    results_.clear();
    blocks_.clear();
    setWindowTitle(QStringLiteral("Font Information - %1").arg(fontName));
    {
        // Clearing and filling the chooser changes its index, which would call showChosenFace for
        // a half-filled list.
        const QSignalBlocker quiet(cboFace);
        cboFace->clear();
        for (const FaceToShow& face : faces_) {
            cboFace->addItem(face.label);
        }
        // With three faces, 7 becomes 2 and -1 becomes 0. The empty list is handled apart because
        // std::clamp needs an upper bound no lower than 0 here.
        cboFace->setCurrentIndex(faces_.empty() ? -1 : std::clamp(current, 0, static_cast<int>(faces_.size()) - 1));
    }
    cboFace->setEnabled(faces_.size() > 1);
    lblFace->setEnabled(faces_.size() > 1);
    cmdCopyAll->setEnabled(false);
    txtInformation->setPlainText(QStringLiteral("Reading %1...").arg(fontName));

    job_ = std::make_shared<ReadJob>();
    job_->faces = faces_;
    std::shared_ptr<ReadJob> job = job_;
    const FaceInformationReader& reader = reader_;
    // The thread captures the job, the reader and a copy of `blocksOf`, but not the window. Both
    // the reader and `blocksOf` are therefore called off the window's thread.
    reading_.reset(QThread::create([job, &reader, blocksOf = blocksOf_] {
        for (const FaceToShow& face : job->faces) {
            // Checked between faces, so stopping waits for the face in hand but not for the rest.
            if (job->cancelled) {
                return;
            }
            job->results.push_back(reader.readFace(face.file, face.faceIndex));
            const FaceInformationResult& read = job->results.back();
            // An entry is added even for a face that could not be read, to keep the indexes in
            // step. An empty `blocksOf` must not be called, as std::function would throw.
            job->blocks.push_back(blocksOf && !read.faces.empty() ? blocksOf(read.faces.front())
                                                                  : std::vector<BlockCount>{});
        }
    }));
    connect(reading_.get(), &QThread::finished, this, [this, job] {
        // A finished signal already queued can arrive after a new run has replaced this one. The
        // captured pointer keeps the old job alive, so its address cannot be that of the new job.
        if (job == job_) {
            finishReading();
        }
    }, Qt::QueuedConnection);
    reading_->start();
    show();
    raise();
    activateWindow();
}

void TfrmFontInformation::stopReading() {
    if (!reading_) {
        return;
    }
    job_->cancelled = true;
    // Deleting a QThread that still runs ends the program, so the wait comes before the reset.
    reading_->wait();
    reading_.reset();
    job_.reset();
}

void TfrmFontInformation::finishReading() {
    // The finished signal is sent from the thread just before it ends, so this short wait makes
    // sure it is over.
    reading_->wait();
    reading_.reset();
    results_ = std::move(job_->results);
    blocks_ = std::move(job_->blocks);
    // The run is cleared before showChosenFace, which does nothing while isReading() holds.
    job_.reset();
    cmdCopyAll->setEnabled(true);
    showChosenFace();
    emit facesRead();
}

QString TfrmFontInformation::shownText() const { return txtInformation->toPlainText(); }

void TfrmFontInformation::showChosenFace() {
    const int chosen = cboFace->currentIndex();
    // Choosing a face during a run only moves the index; finishReading then shows whichever face
    // is current.
    if (isReading() || chosen < 0 || chosen >= static_cast<int>(results_.size())) {
        return;
    }
    const FaceInformationResult& result = results_[static_cast<std::size_t>(chosen)];
    const QString text = result.faces.empty()
                             ? result.error
                             : faceInformationText(result.faces.front(), blocks_[static_cast<std::size_t>(chosen)]);
    txtInformation->setHtml(informationHtml(text));
}

QString TfrmFontInformation::allText() const {
    std::vector<FaceInformation> faces;
    std::vector<std::vector<BlockCount>> blocks;
    QStringList unread;
    for (std::size_t i = 0; i < results_.size(); ++i) {
        if (results_[i].faces.empty()) {
            unread.append(results_[i].error);
        } else {
            faces.push_back(results_[i].faces.front());
            blocks.push_back(blocks_[i]);
        }
    }
    std::size_t next = 0;
    // The callback ignores its face and hands out the next entry, so it relies on one call per
    // face, in order. If the second of three faces failed, `blocks` holds the entries of the first
    // and third, matching `faces`.
    QString text = facesInformationText(faces, [&blocks, &next](const FaceInformation&) { return blocks[next++]; });
    if (!unread.isEmpty()) {
        text += QStringLiteral("\nNot read:\n") + unread.join(u'\n') + u'\n';
    }
    return text;
}

void TfrmFontInformation::cmdCopyAllClick() { QApplication::clipboard()->setText(allText()); }

}  // namespace glyphora
