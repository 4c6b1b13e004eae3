// The codeplug both transfer benchmarks write: every channel in use, so every block
// carries data.
#pragma once

#include "codeplug/channel_table.h"
#include "i18n/problem_text.h"
#include "radio/transfer_sequences.h"

#include <QtGlobal>

namespace vantrel {

inline WriteBlocks fullCodeplugBlocks() {
    ChannelTable table;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row) {
        table.setCell(ChannelTable::Frequency1, row,
                      QStringLiteral("145.%1").arg(row * 1000, 5, 10, QLatin1Char('0')));
        table.setCell(ChannelTable::Tone1, row, QStringLiteral("67.0"));
        table.setCell(ChannelTable::Power, row, QStringLiteral("High"));
    }
    const auto blocks =
        encodeWrite(table, FunctionOptions::ClearedIndexes, QStringLiteral("136-174MHz"));
    if (!blocks)
        qFatal("%s", qPrintable(describe(blocks.problem())));
    return *blocks;
}

} // namespace vantrel
