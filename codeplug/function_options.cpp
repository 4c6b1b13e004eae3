/*
 * Holds the seven option lists and their selected indexes, starting from the design entries and
 * StartIndexes, and signals every change. A pick goes through setIndex, which refuses indexes
 * outside the list, while setReadIndexes stores any non-negative index. Both end in store, which
 * emits indexChanged only when the index really changes. setEntries swaps a list's texts without
 * touching its index.
 */
#include "codeplug/function_options.h"

namespace vantrel {

namespace {

// Design texts: the Chinese entries the lists hold before a language is applied.
const QString kOff = QStringLiteral("禁用");
const QString kOn = QStringLiteral("启用");

QStringList minutesList() {
    // The list is off followed by one to seven minutes, so an index i above zero means i minutes.
    QStringList list{kOff};
    for (int minutes = 1; minutes <= 7; ++minutes)
        list << QString::number(minutes) + QStringLiteral("分钟");
    return list;
}

QStringList digitsList() {
    QStringList list;
    for (int level = 0; level <= 9; ++level)
        list << QString::number(level);
    return list;
}

} // namespace

FunctionOptions::FunctionOptions(QObject* parent) : QObject(parent) {
    for (int field = 0; field < FieldCount; ++field)
        entries_[field] = designEntries(field);
}

QStringList FunctionOptions::designEntries(int field) {
    switch (field) {
    case Squelch:
        return digitsList();
    case TimeOut:
        return minutesList();
    case Voice:
        return {QStringLiteral("中文男声"), QStringLiteral("英文男声"), QStringLiteral("中文女声"),
                QStringLiteral("英文女声"), kOff};
    case Scan: // on first: the reverse of the other on/off lists
        return {kOn, kOff};
    default:
        return {kOff, kOn};
    }
}

QString FunctionOptions::selectedText(int field) const {
    // value() gives an empty string when a read index lies outside its list.
    return entries_.at(field).value(indexes_.at(field));
}

bool FunctionOptions::setIndex(int field, int index) {
    if (index < 0 || index >= entries_.at(field).size())
        return false;
    store(field, index);
    return true;
}

void FunctionOptions::setIndexes(const Indexes& indexes) {
    // Each field is set on its own: an index its list lacks leaves that field unchanged while the
    // other fields still change.
    for (int field = 0; field < FieldCount; ++field)
        setIndex(field, indexes[field]);
}

void FunctionOptions::setReadIndexes(const Indexes& indexes) {
    for (int field = 0; field < FieldCount; ++field) {
        if (indexes[field] >= 0)
            store(field, indexes[field]);
    }
}

bool FunctionOptions::isListed(int field) const {
    return indexes_.at(field) >= 0 && indexes_.at(field) < entries_.at(field).size();
}

void FunctionOptions::store(int field, int index) {
    if (indexes_[field] != index) {
        indexes_[field] = index;
        emit indexChanged(field);
    }
}

void FunctionOptions::setEntries(int field, const QStringList& entries) {
    entries_.at(field) = entries;
    emit entriesChanged(field);
}

} // namespace vantrel
