#pragma once

#include "codeplug/channel_table.h"

#include <QList>
#include <QStringList>

namespace vantrel {

// A test's channel table read and filled as lists of the seven cell texts of a row.
class TableRows {
protected:
    void setRow(int row, const QStringList& cells) const {
        for (int column = 1; column <= 7; ++column)
            table_->setCell(column, row, cells.value(column - 1));
    }
    QStringList rowOf(int row) const {
        QStringList cells;
        for (int column = 1; column <= 7; ++column)
            cells << table_->cell(column, row);
        return cells;
    }
    QList<QStringList> allRows() const {
        QList<QStringList> rows;
        for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
            rows << rowOf(row);
        return rows;
    }

    ChannelTable* table_ = nullptr;
};

} // namespace vantrel
