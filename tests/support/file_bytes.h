#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

namespace vantrel {

// A file's bytes, or none when it cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces a file with the bytes; fails the test when it cannot.
inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace vantrel
