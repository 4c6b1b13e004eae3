#pragma once

#include "i18n/problem.h"

#include <QAbstractTableModel>
#include <functional>
#include <optional>

namespace vantrel {

class BandList;
class ChannelTable;

// Why Write would refuse a cell of the table (columns 1..7, rows 1..16); nothing for a
// cell it sends. The memory map knows: the windows that show it are handed its check.
using CellWriteCheck =
    std::function<std::optional<Problem>(const ChannelTable& table, int column, int row)>;

// Shows the ChannelTable in a grid: all 17 rows and 8 columns, the heading row and the
// channel-number column as fixed cells. The grid never owns the data. A cell that
// Write would refuse (a read or a file may hold one, such as "D800N") is shown
// flagged, red on light red, its tool tip saying why in the language applied. A
// frequency outside the band selected in the band list is the user's to keep, but is
// tinted a soft amber, its tool tip naming the band.
// To assistive technology the grid reads as a table with the heading row's captions as
// its column headers and "Channel N" as its row headers, each channel cell as
// "Channel N, caption: value", with why it is flagged or tinted as its description.
class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChannelGridModel(ChannelTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The captions of the heading row, and "Channel N"; the grid shows no headers of
    // its own, so only assistive technology reads these.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static bool isFixed(const QModelIndex& index) {
        return index.row() == 0 || index.column() == 0;
    }

    // What flags a cell; until one is given no cell is flagged.
    void setWriteCheck(CellWriteCheck check);
    // Why Write would refuse a channel cell; nothing for one it sends, or a fixed cell.
    std::optional<Problem> writeProblem(const QModelIndex& index) const;
    bool isFlagged(const QModelIndex& index) const { return writeProblem(index).has_value(); }

    // The band list whose selected band the frequencies are checked against.
    void showBandOf(const BandList& bands);
    // The band a frequency cell lies outside of; nothing for a cell inside it, any other
    // cell, or before a band list is shown.
    std::optional<QString> bandOutside(const QModelIndex& index) const;

private:
    void allCellsChanged();
    void textsChanged();
    QString accessibleText(const QModelIndex& index) const;
    QString toolTip(const QModelIndex& index) const;

    ChannelTable& table_;
    const BandList* bands_ = nullptr;
    CellWriteCheck writeCheck_;
};

} // namespace vantrel
