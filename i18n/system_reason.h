#pragma once

#include "i18n/problem.h"

#include <QString>

namespace vantrel {

// The reason the platform gives for a failed call on a file or device, as a problem:
// the common ones in the program's own words (so they follow the language), any other
// as the system words it.

// From the error number of the failed call (errno).
Problem systemReason(int errorNumber);
// From the platform's text of it, as Qt passes it on (QFile::errorString(),
// QSerialPort::errorString()).
Problem systemReason(const QString& systemText);

// A reason about a file, led by the file's name as given: "radio.qcf: No such file or
// directory".
Problem fileReason(const QString& path, const Problem& reason);
// The reason inside fileReason(); any other problem as it is.
Problem withoutFileName(const Problem& problem);

} // namespace vantrel
