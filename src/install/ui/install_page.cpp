/*
 * Joins the controls of the Preview/Install page to the objects that do its work. Signals reach
 * the folder, loading, sample, moving and installing parts through connectHandlers, and these
 * parts all work on the same controls_. Calls from the window take the paths of the clicks: they
 * select an entry where one is named and then run the handler. Previewing first waits in a nested
 * event loop for a file list that is still being filled, and the data for the Font Information
 * window is gathered from the entries of both lists.
 */
#include "install/ui/install_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QEventLoop>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <map>
#include <utility>

#include "controls/control_hold.h"
#include "controls/error_report.h"
#include "controls/file_controls.h"
#include "controls/spin_edit.h"
#include "controls/window_style.h"
#include "install/ui/leave_preview_install.h"
#include "install/ui/preview_list_box.h"
#include "install/truetype_names.h"
#include "install/ui/preview_page_lock.h"

namespace glyphora {

// Places the loading bar again whenever the sheet is resized.
class InstallPage::SheetEvents : public QObject {
  public:
    explicit SheetEvents(InstallPageControls& controls) : controls_(controls) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            controls_.placeLoadingBar();
        }
        // The resize is passed on as well, so the sheet still handles it itself.
        return QObject::eventFilter(watched, event);
    }

  private:
    InstallPageControls& controls_;
};

// Members are made in the order of their declaration, and later ones use earlier ones: controls_
// comes before every part that takes it, sample_ before loader_ and moves_, and steps_ and
// information_ before command_, which receives copies of two steps and the address of
// information_. Reordering the declarations in the class would hand out unmade objects.
InstallPage::InstallPage(QWidget& sheet, InstallPageServices services, InstallPageSteps steps)
    : controls_(sheet),
      steps_(std::move(steps)),
      leaving_(services.leaving),
      sample_(services.state, controls_, services.fonts, services.ownScriptSamples),
      folders_(controls_, services.messages, services.volumes),
      loader_(services.state, controls_, services.pump, sample_, services.leaving),
      moves_(controls_, sample_),
      command_(services.state, controls_, steps_.markFirstMainFont, steps_.installProgress,
               InstallServices{RegistryStore(services.registryStorePath), services.fonts,
                               services.messages, services.pump, &information_},
               services.leaving),
      events_(std::make_unique<SheetEvents>(controls_)),
      state_(services.state) {
    sheet.installEventFilter(events_.get());
    // Connecting comes last, so filling the drive box during construction runs no handler.
    connectHandlers(services.messages);
}

// Defined here because deleting events_ needs the complete SheetEvents, which the header just
// declares. events_ is declared after the parts that handle signals and so is destroyed before
// them.
InstallPage::~InstallPage() = default;

void InstallPage::connectHandlers(MessageBoxes& messages) {
    // The handlers take no arguments, so what a signal carries, such as the checked state of
    // clicked, does not reach them.
    const auto on = [this, &messages](auto* sender, auto signal, std::function<void()> handler) {
        connectGuarded(messages, sender, signal, events_.get(), std::move(handler));
    };
    on(controls_.Drive1, &DriveComboBox::Change, [this] { folders_.Drive1Change(); });
    on(controls_.Dir1, &DirectoryListBox::Change, [this] { folders_.Dir1Change(); });
    on(controls_.Filter1, &FilterComboBox::Change, [this] { folders_.Filter1Change(); });
    on(controls_.File1, &FileListBox::Listed, [this] { folders_.File1Listed(); });
    on(controls_.cmdPreview, &QPushButton::clicked, [this] { loader_.cmdPreviewClick(); });
    on(controls_.cmdPreviewCancel, &QPushButton::clicked,
       [this] { loader_.cmdPreviewCancelClick(); });
    on(controls_.lstPreview, &PreviewListBox::Click, [this] { sample_.lstPreviewClick(); });
    on(controls_.lstSelected, &PreviewListBox::Click, [this] { sample_.lstSelectedClick(); });
    on(controls_.memDispPreview, &QPlainTextEdit::textChanged,
       [this] { sample_.memDispPreviewChange(); });
    on(controls_.cmdAdd, &QToolButton::clicked, [this] { moves_.cmdAddClick(); });
    on(controls_.cmdAddAll, &QToolButton::clicked, [this] { moves_.cmdAddAllClick(); });
    on(controls_.cmdRemove, &QToolButton::clicked, [this] { moves_.cmdRemoveClick(); });
    on(controls_.cmdRemoveAll, &QToolButton::clicked, [this] { moves_.cmdRemoveAllClick(); });
    for (SpinEdit* sizeBox : {controls_.spnPreviewSize, controls_.spnPreviewPrintSize}) {
        on(sizeBox, &SpinEdit::Change, [this] { sample_.spnPreviewSizeChange(); });
    }
    on(controls_.cmdInstall, &QPushButton::clicked, [this] { cmdInstallClick(); });
    for (PreviewListBox* list : {controls_.lstPreview, controls_.lstSelected}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        // This handler needs the position, which the helper above would drop, so it is connected
        // directly.
        connectGuarded(messages, static_cast<QWidget*>(list), &QWidget::customContextMenuRequested, events_.get(),
                       [this, list](const QPoint& position) { showListMenu(*list, position); });
    }
    on(controls_.cmdPreviewPrint, &QPushButton::clicked, [this] { cmdPreviewPrintClick(); });
}

void InstallPage::cmdInstallClick() {
    // The question comes before the command starts, so a refusal leaves the page unlocked and asks
    // for no progress dialog.
    if (steps_.mayInstall(command_.selectedEntries())) {
        command_.cmdInstallClick();
    }
}

// Gathers the faces of the entry's file from both lists, in a map keyed by face index that sorts
// them and keeps one name per face. If the lists hold faces 3, 0 and 2 of the file and the entry
// is face 2, the result has the faces 0, 2 and 3, and current is 1.
ListedFontFaces InstallPage::listedFontFaces(const PreviewEntry& entry) const {
    ListedFontFaces font;
    // Joined without a separator, so PreviewFolder must end with one.
    font.file = state_.PreviewFolder + entry.Record->FileName;
    std::map<int, QString> faces;
    for (const PreviewList* list : {&availableFonts(), &selectedFonts()}) {
        for (const PreviewEntry& listed : list->entries()) {
            if (listed.Record->FileName == entry.Record->FileName) {
                faces.emplace(listed.Record->FaceIndex, trimmedFullName(listed.Text));
            }
        }
    }
    // Covers an entry that neither list holds; a face already in the map is left as it is. The
    // loop below therefore always finds the entry's face.
    faces.emplace(entry.Record->FaceIndex, trimmedFullName(entry.Text));
    for (const auto& [index, name] : faces) {
        if (index == entry.Record->FaceIndex) {
            // The size before the append is the position this face is about to get.
            font.current = static_cast<int>(font.faces.size());
        }
        font.faces.emplace_back(name, index);
    }
    return font;
}

std::optional<ListedFontFaces> InstallPage::currentListedFont() const {
    std::vector<const PreviewListBox*> lists{controls_.lstSelected, controls_.lstPreview};
    if (controls_.lstPreview->hasFocus()) {
        std::swap(lists[0], lists[1]);
    }
    for (const PreviewListBox* list : lists) {
        const QModelIndex current = list->currentIndex();
        // A current row beyond the entries counts as none, and the next list is tried.
        if (current.isValid() && current.row() < list->entries().count()) {
            return listedFontFaces(list->entries().entry(current.row()));
        }
    }
    return std::nullopt;
}

void InstallPage::showListMenu(PreviewListBox& list, const QPoint& position) {
    QModelIndex row = list.indexAt(position);
    if (!row.isValid()) {
        // A click on the empty space below the rows also ends up here and gets the menu of the
        // current row.
        row = list.currentIndex();
    }
    if (!row.isValid() || row.row() >= list.entries().count()) {
        return;
    }
    // Copied out before the menu opens, since the event loop inside exec could change the list.
    const ListedFontFaces font = listedFontFaces(list.entries().entry(row.row()));
    QMenu menu(&list);
    menu.setObjectName(QStringLiteral("mnuPreviewList"));
    QAction* information = menu.addAction(QStringLiteral("Font I&nformation..."));
    information->setObjectName(QStringLiteral("mnuFontInformation"));
    // The choice is just noted while the menu is open; the window is shown after exec has
    // returned, when the menu is closed.
    bool chosen = false;
    QObject::connect(information, &QAction::triggered, &menu, [&chosen] { chosen = true; });
    // Opens at the middle of the row rather than at the mouse, so that a menu asked for by
    // keyboard also appears at its entry.
    menu.exec(list.viewport()->mapToGlobal(list.visualRect(row).center()));
    if (chosen) {
        steps_.showFontInformation(font);
    }
}

void InstallPage::openFolder(const QString& folder) {
    folders_.openFolder(folder);
}

void InstallPage::setFileType(int index) {
    controls_.Filter1->setFilterIndex(index);
}

bool InstallPage::canPreviewFonts() {
    // The button is read after the wait because File1Listed runs ShowFontFiles when the listing
    // ends.
    waitForFileList();
    return controls_.cmdPreview->isEnabled();
}

void InstallPage::previewFonts(bool showSample) {
    waitForFileList();
    loader_.cmdPreviewClick(showSample);
}

void InstallPage::waitForFileList() {
    // Without a listing under way there may be no Listed signal to end the loop below.
    if (!controls_.File1->isListing()) {
        return;
    }
    // Nothing may start another listing or leave the page meanwhile.
    const ControlHold hold({controls_.Drive1, controls_.Dir1, controls_.Filter1}, &leaving_);
    QEventLoop waiting;
    QObject::connect(controls_.File1, &FileListBox::Listed, &waiting, &QEventLoop::quit);
    // Other events of the window are handled in here, so callers must not rely on page state they
    // read before the wait.
    waiting.exec();
}

const PreviewList& InstallPage::availableFonts() const {
    return controls_.lstPreview->entries();
}

const PreviewList& InstallPage::selectedFonts() const {
    return controls_.lstSelected->entries();
}

void InstallPage::addAvailableFont(int index) {
    // cmdAddClick takes no index and works on the selection, which must therefore be set first.
    controls_.lstPreview->entries().select(index);
    moves_.cmdAddClick();
}

void InstallPage::moveAvailableFont(int index) {
    controls_.lstPreview->entries().select(index);
    moves_.MoveSelectedAvailable();
}

void InstallPage::showAvailableFont() {
    sample_.lstPreviewClick();
}

void InstallPage::showSelectedFont(int index) {
    controls_.lstSelected->entries().select(index);
    sample_.lstSelectedClick();
}

void InstallPage::setSampleText(const QString& text) {
    // Setting the text raises textChanged, so memDispPreviewChange runs before the next line; the
    // white is applied last and stays.
    controls_.memDispPreview->setPlainText(text);
    setTextColour(controls_.memDispPreview, Qt::white);
}

void InstallPage::leave() {
    PreviewInstallLeaving{controls_, sample_, steps_.removePrintAddedFonts, steps_.rebuildFontList}
        .run();
}

void InstallPage::removeSampleFont() {
    sample_.RemovePreviewSampleFont();
}

void InstallPage::cmdPreviewPrintClick() {
    // Nothing may change the selected list or the folder under the running loop.
    const PreviewPageLock lock(controls_, leaving_);
    // The step receives the list itself, not a copy. The lock lives until the call has returned,
    // and is also released if the step throws.
    steps_.printSelected(controls_.lstSelected->entries(), controls_.spnPreviewPrintSize->Value(),
                         controls_.chkPreviewCompare->isChecked());
}

}  // namespace glyphora
