#pragma once

#include "file/codeplug_diff.h"

#include <QDialog>

class QTableWidget;

namespace vantrel {

// The differences between the windows and a radio or a file, side by side: where,
// the value in the windows, the value in the other. It closes itself and is deleted.
class CompareDialog : public QDialog {
    Q_OBJECT
public:
    CompareDialog(const QList<CodeplugDifference>& differences, const QString& otherHeading,
                  QWidget* parent);

    QTableWidget* table() const { return table_; }

private:
    QTableWidget* table_;
};

} // namespace vantrel
