#pragma once

#include "codeplug/channel_row.h"
#include "codeplug/function_options.h"
#include "i18n/result.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace vantrel {

// The content of a codeplug file (.qcf): the band, the seven options and the sixteen
// channels. On disk it is 29 lines of GBK text ended by CR LF, read by position.
struct QcfFile {
    QString band;
    // By FunctionOptions::Field.
    FunctionOptions::Indexes optionIndexes = FunctionOptions::ClearedIndexes;
    // The texts the lists showed, written beside the indexes for the reader's benefit.
    std::array<QString, FunctionOptions::FieldCount> optionTexts;
    ChannelRows channels;

    // Reads and checks the whole file; on failure this content is left unchanged. A
    // problem of the content starts with the file's name and line ("a.qcf, line 4: ...").
    Result<> load(const QString& path);
    // Replaces the file in one step: on failure the previous file stays as it was.
    Result<> save(const QString& path) const;

    // The same on bytes in memory; a problem carries its line in its place.
    Result<> parse(const QByteArray& bytes);
    Result<QByteArray> encode() const;
};

} // namespace vantrel
