#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel {

// Rows of cells as a plain text table for a terminal: each column as wide as its
// widest cell, Chinese characters counted two columns wide as terminals show them;
// control characters shown escaped.
QString textTable(const QList<QStringList>& rows);

} // namespace vantrel
