#pragma once
// The list box: one path per row, one row selected at most, nothing edited
// in place. It reports files dropped onto it from a file manager and the
// Delete key; what to do with them is the window's business.

#include <QListWidget>
#include <QStringList>

namespace listeditor {

class LumpListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit LumpListWidget(QWidget* parent = nullptr);

    // The selected row, -1 for none.
    int selectedRow() const;

signals:
    void filesDropped(const QStringList& paths);
    void deletePressed();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace listeditor
