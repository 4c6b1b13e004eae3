#pragma once

#include "codeplug/channel_row.h"
#include "codeplug/function_options.h"
#include "i18n/result.h"
#include "i18n/vocabulary.h"

#include <QChar>
#include <QString>
#include <array>

namespace vantrel {

// The radio's memory as the read brings it and as the write sends it: the band, the
// sixteen channels (a frequency block and a tone block each) and the options.

// What a complete read brought from the radio.
struct RadioContent {
    QString band;
    ChannelRows channels;
    FunctionOptions::Indexes options = FunctionOptions::ClearedIndexes;
};

// What the read needs to know to turn replies into cell texts.
struct ReadStyle {
    VocabularyWords words;
    QChar separator = QLatin1Char('.');
};

// The cells of one channel from the read replies of its two blocks, as the read shows
// them: an erased first frequency is an empty channel whatever the rest holds. An error
// is the first field that cannot be read.
Result<ChannelRow> decodeChannel(const QString& frequencyReply, const QString& toneReply,
                                 const ReadStyle& style);

// The blocks a write sends, each as its sixteen data digits.
struct WriteBlocks {
    std::array<QString, 16> frequency;
    std::array<QString, 16> tone;
    QString options;
    QString band;
};

// Encodes the channels, options and band for the write. Each channel cell holding a
// vocabulary word of either language is written as that word's meaning. An error
// names the first channel cell, option or band that cannot be written; no band at all
// is an error too.
Result<WriteBlocks> encodeWrite(const ChannelTable& channels,
                                const FunctionOptions::Indexes& options, const QString& band);

} // namespace vantrel
