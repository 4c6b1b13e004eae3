/*
 * Draws progress on standard error by redrawing one line after a carriage return. Both factories
 * return an empty callback when quiet or when standard error is no terminal, so callers may pass
 * it on unconditionally. phaseBars reads the phase names once and starts a new line whenever the
 * phase changes.
 */
#include "cli/progress_bar.h"

#include "i18n/program_texts.h"

#include <QTextStream>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr int kBarWidth = 20;

bool drawsBars(bool quiet) {
    return !quiet && ::isatty(STDERR_FILENO);
}

void draw(const QString& what, int percent) {
    // The newline comes only at 100%, so a finished bar stays visible and later output starts on a
    // fresh line.
    QTextStream(stderr) << '\r' << barText(what, percent) << (percent >= 100 ? "\n" : "");
}

} // namespace

QString barText(const QString& what, int percent) {
    const int bounded = qBound(0, percent, 100);
    // Integer division: 50% fills 10 of 20 cells, 99% fills 19; out-of-range percents are clamped
    // first.
    const int filled = bounded * kBarWidth / 100;
    return QStringLiteral("%1 [%2%3] %4%")
        .arg(what, QString(filled, QLatin1Char('#')), QString(kBarWidth - filled, QLatin1Char('.')))
        .arg(bounded, 3);
}

ProgressReport progressBar(const QString& what, bool quiet) {
    if (!drawsBars(quiet))
        return {};
    return [what](int percent) { draw(what, percent); };
}

PhaseReport phaseBars(bool quiet) {
    if (!drawsBars(quiet))
        return {};
    // The names are read here, on the thread that applies the language.
    QStringList names;
    for (WritePhase phase : {WritePhase::Backup, WritePhase::Write, WritePhase::Verify})
        names << programText(phaseText(phase));
    // last starts at -1, so the first phase adds no line break; a change of phase ends the
    // previous bar's line before the new bar draws.
    return [names, last = -1](WritePhase phase, int percent) mutable {
        if (last >= 0 && last != int(phase))
            QTextStream(stderr) << '\n';
        last = int(phase);
        draw(names.at(last), percent);
    };
}

} // namespace vantrel
