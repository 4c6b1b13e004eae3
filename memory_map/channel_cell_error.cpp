/*
 * Names the cell by its row and by the column's heading, which the table holds in row 0, together
 * with the cell's own text.
 */
#include "memory_map/channel_cell_error.h"

#include "memory_map/memory_map_messages.h"

namespace vantrel {

Problem unsendableCell(const ChannelTable& table, int column, int row, ProgramText sentence) {
    return cellCannotBeWritten(row, column, table.cell(column, 0), table.cell(column, row),
                               sentence);
}

} // namespace vantrel
