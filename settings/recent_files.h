#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

class IniFile;

// The codeplug files opened or saved last, newest first, each once, at most five. The
// settings file keeps them in a section of our own, "[recent]", as file1..file5.
class RecentFiles {
public:
    static constexpr int Most = 5;

    const QStringList& paths() const { return paths_; }

    // The file goes to the front (by its absolute path); the oldest one past five drops.
    void add(const QString& path);
    void remove(const QString& path);

    // Empty and unstorable entries are skipped; a sixth and later are ignored.
    void load(const IniFile& ini);
    // Sets file1..file5 in memory (the ones past the list to empty), for the next save. A
    // path the file cannot hold as it is (a line break, or spaces at either end, which
    // reading trims) is left out.
    void store(IniFile& ini) const;

private:
    QStringList paths_;
};

} // namespace vantrel
