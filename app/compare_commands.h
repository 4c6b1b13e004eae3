#pragma once

#include "file/codeplug_diff.h"
#include "file/qcf_file.h"

#include <QString>
#include <functional>

class QWidget;

namespace vantrel {

struct Codeplug;
struct RadioContent;

// File -> Compare with radio / Compare with file: what the windows hold against a
// complete read of the radio or a codeplug file, shown side by side. Nothing in the
// windows, the file or the radio changes.
class CompareCommands {
public:
    // `commitEdit` commits the cell being edited, so that the windows' side is what
    // the user sees; false when it cannot be committed.
    // `optionLabel` gives the label the options window shows beside an option's list.
    CompareCommands(QWidget* window, Codeplug& codeplug, std::function<bool()> commitEdit,
                    std::function<QString(int field)> optionLabel);

    // Asks for a codeplug file, reads it whole and shows the differences.
    void compareWithFile();
    // Shows the differences from a complete read of the radio.
    void compareWithRadio(const RadioContent& content);

private:
    DiffStyle windowStyle() const;
    void showDifferences(const QcfFile& other, const QString& otherHeading,
                         const QString& otherName);

    QWidget* window_;
    Codeplug& codeplug_;
    std::function<bool()> commitEdit_;
    std::function<QString(int field)> optionLabel_;
};

} // namespace vantrel
