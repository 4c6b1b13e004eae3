#pragma once

#include "file/generic_csv.h"

#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vantrel {

// The rows of a generic channel CSV in a list with check boxes: the user ticks up to 16
// rows, each showing the channel it will land on; rows that cannot be imported are
// greyed with their reason. A view of the rules in file/generic_import.h.
class ImportRowsDialog : public QDialog {
    Q_OBJECT
public:
    ImportRowsDialog(const QList<GenericCsvRow>& rows, QWidget* parent = nullptr);

    // The ticked rows, in file order (indexes into the rows given).
    QList<int> tickedRows() const;

    // The list's columns.
    enum Column {
        ChannelColumn,
        LocationColumn,
        NameColumn,
        FrequencyColumn,
        DuplexColumn,
        TonesColumn,
        ModeColumn,
        RemarkColumn,
        ColumnCount
    };

    QLabel* Intro;
    QTreeWidget* RowList;
    QLabel* Status;
    QDialogButtonBox* Buttons;
    QPushButton* OkButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRow(int index, bool ticked);
    void tickChanged(QTreeWidgetItem* item);
    // The channel column, the accessible texts and the count after a change of ticks.
    void showLanding();

    QList<GenericCsvRow> rows_;
    bool refusedLast_ = false; // the last tick was refused: the note stays until a change
};

} // namespace vantrel
