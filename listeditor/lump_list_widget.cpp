#include "listeditor/lump_list_widget.hpp"

#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

namespace listeditor {

namespace {
// Local files among the dropped URLs, in the order given; folders and
// remote URLs are left out.
QStringList localFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (!QFileInfo(path).isDir()) paths.push_back(path);
    }
    return paths;
}

// The list only records the dropped paths, so a drop is always taken as a
// copy: a move would tell the file manager to remove the files.
bool takeAsCopy(QDropEvent* event) {
    if (!(event->possibleActions() & Qt::CopyAction) || localFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}
}  // namespace

LumpListWidget::LumpListWidget(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setDragEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

int LumpListWidget::selectedRow() const {
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.front());
}

void LumpListWidget::dragEnterEvent(QDragEnterEvent* event) { takeAsCopy(event); }

void LumpListWidget::dragMoveEvent(QDragMoveEvent* event) { takeAsCopy(event); }

void LumpListWidget::dropEvent(QDropEvent* event) {
    if (takeAsCopy(event)) emit filesDropped(localFiles(event->mimeData()));
}

void LumpListWidget::keyPressEvent(QKeyEvent* event) {
    // The keypad's Delete (Num Lock off) comes with the keypad modifier.
    if (event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit deletePressed();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace listeditor
