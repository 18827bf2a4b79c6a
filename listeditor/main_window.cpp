/*
 * Builds the editor's fixed-size window and keeps the list box as a mirror of a LumpListEdit.
 * Every edit changes list_ first, then redraws only the affected rows of the view under a
 * ShowingGuard. The guard stops the view's own signals from writing back into list_. Clicks in the
 * view flow the other way, through takeSelectionFromView. The two number labels are read from the
 * view after any row or selection change. savedItems_ is the baseline for unsaved-change checks,
 * and listFolder_ is where the file dialogs start.
 */
#include "listeditor/main_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "listeditor/list_file.hpp"
#include "listeditor/lump_list_widget.hpp"
#include "listeditor/messages.hpp"
#include "listeditor/user_dialogs.hpp"

namespace listeditor {

namespace {

// The layout is drawn in twips, 15 to a pixel.
constexpr int px(int twips) { return twips / 15; }
// 5880 twips give 392 pixels and 4470 give 298; integer division drops any remainder.
constexpr int kClientWidth = px(5880);
constexpr int kClientHeight = px(4470);

// Item texts are the path bytes as the file system names them.
QString shown(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
// The inverse of shown: the local 8-bit file-name bytes, the form stored in list_ and handed to
// the file functions.
std::string pathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A leading blank for 0 and above, none for -1.
QString numberText(int n) { return n >= 0 ? QStringLiteral(" %1").arg(n) : QString::number(n); }

// A face wider than the one the layout was drawn for (DejaVu Sans needs 81
// pixels for "Index Selected" at 8 points, the labels have 73) would cut a
// caption or push it against the window's edge: the labels' face is made
// smaller, all alike, until every caption fits.
void fitCaptions(std::initializer_list<QLabel*> labels) {
    // Every label ends up with the first label's face, so the list must not be empty.
    QFont font = (*labels.begin())->font();
    const auto fits = [&font](const QLabel* label) {
        return QFontMetrics(font).horizontalAdvance(label->text()) <= label->width();
    };
    // Shrinks in half-point steps and stops once the size reaches 6 even if a caption still
    // overflows. From 8 it tries 7.5, 7, 6.5 and then 6.
    while (font.pointSizeF() > 6 && !std::all_of(labels.begin(), labels.end(), fits))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QLabel* label : labels) label->setFont(font);
}

// Sets a flag for the length of a scope and then restores its earlier value rather than false. A
// guard made while the flag is already set therefore leaves it set when it ends.
class ShowingGuard {
public:
    explicit ShowingGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~ShowingGuard() { flag_ = old_; }
    // A copy would restore the flag a second time.
    ShowingGuard(const ShowingGuard&) = delete;
    ShowingGuard& operator=(const ShowingGuard&) = delete;

private:
    bool& flag_;
    bool old_;
};

}  // namespace

// The controls must exist before the fixed-size constraint and showNumbers, which reads the list
// box and the labels. The fixed size also stops the window from being resized.
MainWindow::MainWindow(UserDialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName("Form1");
    setWindowTitle(text::kProgramName);
    buildControls();
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    showNumbers();
}

MainWindow::~MainWindow() {
    // The list box empties itself as it goes, after this object is gone.
    disconnect(lmpList_->model(), nullptr, this, nullptr);
    // Both the model's row signals and the widget's selection signal reach slots that read list_
    // and the labels, so both are cut.
    disconnect(lmpList_, nullptr, this, nullptr);
}

void MainWindow::buildControls() {
    // client owns every control by parenting, and its fixed pixel size is what the window's
    // fixed-size layout wraps.
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    // The controls are sized for an 8-point face, as the layout was drawn.
    QFont small = client->font();
    small.setPointSize(8);
    client->setFont(small);
    setCentralWidget(client);

    lmpList_ = new LumpListWidget(client);
    lmpList_->setObjectName("lmpList");
    // In pixels this is x 8, y 24, 297 wide and 264 high.
    lmpList_->setGeometry(px(120), px(360), px(4455), px(3960));

    const auto button = [client](const char* name, const char* caption, int top) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(name);
        // Every button sits at x 312, 73 pixels wide and 25 high; each top is in twips, for
        // example 840 gives y 56.
        b->setGeometry(px(4680), px(top), px(1095), px(375));
        return b;
    };
    QPushButton* addBtn = button("addBtn", text::kAddButton, 360);
    QPushButton* deleteBtn = button("deleteBtn", text::kDeleteButton, 840);
    QPushButton* upBtn = button("upBtn", text::kUpButton, 1320);
    QPushButton* downBtn = button("downBtn", text::kDownButton, 1800);

    const auto label = [client](const char* name, const char* caption, int top) {
        auto* l = new QLabel(caption, client);
        l->setObjectName(name);
        l->setGeometry(px(4680), px(top), px(1095), px(255));
        return l;
    };
    QLabel* lmpLbl = label("lmpLbl", text::kLumpsLabel, 3120);
    lmpnumLbl_ = label("lmpnumLbl", text::kStartNumber, 3360);
    QLabel* lmpselLbl = label("lmpselLbl", text::kSelectedLabel, 3720);
    lmpselnumLbl_ = label("lmpselnumLbl", text::kStartNumber, 3960);
    // This runs only after every label has its geometry, since the fit is measured against each
    // label's width.
    fitCaptions({lmpLbl, lmpnumLbl_, lmpselLbl, lmpselnumLbl_});

    // The labels take no focus, so tabbing runs from the list through the four buttons in order.
    setTabOrder(lmpList_, addBtn);
    setTabOrder(addBtn, deleteBtn);
    setTabOrder(deleteBtn, upBtn);
    setTabOrder(upBtn, downBtn);

    connect(addBtn, &QPushButton::clicked, this, &MainWindow::addFiles);
    connect(deleteBtn, &QPushButton::clicked, this, &MainWindow::deleteFile);
    connect(upBtn, &QPushButton::clicked, this, &MainWindow::moveUp);
    connect(downBtn, &QPushButton::clicked, this, &MainWindow::moveDown);
    // The Delete key and the Delete File button go through the same slot and the same checks.
    connect(lmpList_, &LumpListWidget::deletePressed, this, &MainWindow::deleteFile);
    connect(lmpList_, &LumpListWidget::filesDropped, this, &MainWindow::appendPaths);

    // Copies the view's selection into list_, except while the window is setting the view itself.
    connect(lmpList_, &QListWidget::itemSelectionChanged, this, &MainWindow::takeSelectionFromView);
    // Rows that come or go shift the selected index without a selection
    // change, so both labels follow every change of the list box.
    connect(lmpList_, &QListWidget::itemSelectionChanged, this, &MainWindow::showNumbers);
    QAbstractItemModel* model = lmpList_->model();
    // addItem in appendPaths, takeItem in deleteFile and clear in showAllItems arrive here through
    // these three signals.
    connect(model, &QAbstractItemModel::rowsInserted, this, &MainWindow::showNumbers);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &MainWindow::showNumbers);
    connect(model, &QAbstractItemModel::modelReset, this, &MainWindow::showNumbers);
}

// Close goes through QWidget::close, so it passes through closeEvent and its unsaved-change
// question. Open and Save use the platform's standard shortcuts.
void MainWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(text::kFileMenu);
    file->setObjectName("file");
    QAction* open = file->addAction(text::kOpenEntry, this, &MainWindow::openList);
    open->setObjectName("open");
    open->setShortcut(QKeySequence::Open);
    QAction* save = file->addAction(text::kSaveEntry, this, &MainWindow::saveList);
    save->setObjectName("save");
    save->setShortcut(QKeySequence::Save);
    QAction* close = file->addAction(text::kCloseEntry, this, &QWidget::close);
    close->setObjectName("close");

    // About is an action placed straight on the menu bar, not inside a menu.
    QAction* about = menuBar()->addAction(text::kAboutEntry, this, &MainWindow::showAbout);
    about->setObjectName("about");
}

// A cancelled dialog returns no paths, which appendPaths ignores.
void MainWindow::addFiles() { appendPaths(dialogs_.chooseFilesToAdd(this, listFolder_)); }

void MainWindow::appendPaths(const QStringList& paths) {
    std::vector<std::string> added;
    added.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths) {
        // Empty paths are skipped, and each kept path is stored as local file-name bytes.
        if (!path.isEmpty()) added.push_back(pathBytes(path));
    }
    // With nothing to add, neither list_ nor the view changes.
    if (added.empty()) return;
    // For example, with 3 items and 2 added, rows 3 and 4 are added to the view. The selection in
    // list_ stays where it was.
    const int first = list_.count();
    list_.append(added);
    ShowingGuard guard(showing_);
    for (int i = first; i < list_.count(); ++i) lmpList_->addItem(shown(list_.items()[i]));
}

void MainWindow::deleteFile() {
    // The index is read before the delete, because deleteSelected moves the selection.
    const int removed = list_.selected();
    if (!list_.deleteSelected()) return;
    ShowingGuard guard(showing_);
    // takeItem hands ownership of the row to the caller, so it is freed here. showSelection then
    // puts the view's selection back at list_'s new index.
    delete lmpList_->takeItem(removed);
    showSelection();
}

void MainWindow::moveUp() {
    const int from = list_.selected();
    if (!list_.moveUp()) return;
    ShowingGuard guard(showing_);
    // The two rows now hold swapped paths and are redrawn. For example, moving row 3 up rewrites
    // rows 2 and 3 and selects 2.
    showItems(from - 1, from);
    showSelection();
}

void MainWindow::moveDown() {
    const int from = list_.selected();
    if (!list_.moveDown()) return;
    ShowingGuard guard(showing_);
    // Moving row 3 down rewrites rows 3 and 4 and selects 4.
    showItems(from, from + 1);
    showSelection();
}

void MainWindow::openList() {
    // A changed list is offered for saving first. Cancel, or a save that fails, stops the open.
    if (!mayReplaceList()) return;
    const QString path = dialogs_.chooseListToOpen(this, listFolder_);
    if (path.isEmpty()) return;
    // A name that does not exist is created as an empty file and opens as an empty list.
    auto items = readListFile(pathBytes(path));
    if (!items) {
        dialogs_.showMessage(this, MessageIcon::Warning, text::kProgramName, QString(text::kCannotOpen).arg(path));
        return;
    }
    list_.replaceAll(std::move(*items));
    // The opened contents become the baseline, so the list counts as unchanged right after
    // opening.
    savedItems_ = list_.items();
    rememberList(path);
    showAllItems();
}

// No current file name is kept, so Save always shows the save dialog.
void MainWindow::saveList() { saveListAs(); }

bool MainWindow::saveListAs() {
    const QString path = dialogs_.chooseListToSave(this, listFolder_);
    // A cancelled save is reported and counts as not saved, so an open or close waiting on it
    // stops.
    if (path.isEmpty()) {
        dialogs_.showMessage(this, MessageIcon::None, text::kProgramName, text::kNoFileSaved);
        return false;
    }
    if (!writeListFile(pathBytes(path), list_.items())) {
        dialogs_.showMessage(this, MessageIcon::Warning, text::kProgramName, QString(text::kCannotSave).arg(path));
        return false;
    }
    // The baseline moves only after a successful write, so a failed save still counts as unsaved.
    savedItems_ = list_.items();
    rememberList(path);
    return true;
}

bool MainWindow::mayReplaceList() {
    // An unchanged list passes without a question; with Save it passes only if the save succeeds.
    if (!hasUnsavedChanges()) return true;
    switch (dialogs_.askToSaveChanges(this)) {
        case SaveChoice::Save: return saveListAs();
        case SaveChoice::Discard: return true;
        case SaveChoice::Cancel: return false;
    }
    // Reached only for a value outside the enum, which is treated as Cancel.
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (mayReplaceList()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Only the folder is kept, made absolute, as the start for later file dialogs.
void MainWindow::rememberList(const QString& path) { listFolder_ = QFileInfo(path).absolutePath(); }

void MainWindow::showAbout() {
    dialogs_.showMessage(this, MessageIcon::Information, text::kAboutTitle, text::kAboutText);
}

void MainWindow::showAllItems() {
    ShowingGuard guard(showing_);
    QStringList texts;
    texts.reserve(list_.count());
    for (const std::string& item : list_.items()) texts.push_back(shown(item));
    // clear empties the view and resets its selection. The guard keeps that reset from reaching
    // list_.
    lmpList_->clear();
    lmpList_->addItems(texts);
    showSelection();
}

void MainWindow::showItems(int first, int last) {
    // first through last must be valid rows in both list_ and the view.
    for (int i = first; i <= last; ++i) lmpList_->item(i)->setText(shown(list_.items()[i]));
}

void MainWindow::showSelection() {
    const int row = list_.selected();
    if (row < 0) {
        lmpList_->clearSelection();
        // Setting the current row to -1 also drops the current item, so no row keeps a focus
        // frame.
        lmpList_->setCurrentRow(-1);
    } else {
        // The old selection is replaced, and the row is scrolled into view if it was off screen.
        lmpList_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        lmpList_->scrollToItem(lmpList_->item(row));
    }
}

void MainWindow::takeSelectionFromView() {
    // While showing_ is set, the view's in-between selections, often none, are not copied back
    // into list_.
    if (!showing_) list_.select(lmpList_->selectedRow());
}

void MainWindow::showNumbers() {
    lmpnumLbl_->setText(numberText(lmpList_->count()));
    // For example, 5 rows show as " 5" and no selection shows as "-1".
    lmpselnumLbl_->setText(numberText(lmpList_->selectedRow()));
}

}  // namespace listeditor
