/*
 * Turns a failed platform call into a Problem, from either its errno number or the text Qt passes
 * on. A number in kKnownReasons becomes that program text, so it follows the applied language. Any
 * other number or text keeps the platform's words verbatim. fileReason wraps a reason behind a
 * path, and withoutFileName takes that wrapper off again.
 */
#include "i18n/system_reason.h"

#include <cerrno>
#include <cstring>

namespace vantrel {

namespace {

struct KnownReason {
    int errorNumber;
    ProgramText text;
};

// The reasons a user meets with files and the cable.
constexpr KnownReason kKnownReasons[] = {
    {ENOENT, ProgramText::ReasonNoSuchFile},        {EACCES, ProgramText::ReasonPermissionDenied},
    {EISDIR, ProgramText::ReasonIsDirectory},       {ENOSPC, ProgramText::ReasonNoSpace},
    {EROFS, ProgramText::ReasonReadOnlyFileSystem}, {EEXIST, ProgramText::ReasonFileExists},
    {EMFILE, ProgramText::ReasonTooManyOpenFiles},  {EBUSY, ProgramText::ReasonDeviceBusy},
    {EIO, ProgramText::ReasonInputOutput},
};

// strerror's message is decoded as local 8-bit text. Both overloads compare through this, so they
// agree on the wording.
QString platformText(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

} // namespace

Problem systemReason(int errorNumber) {
    for (const KnownReason& known : kKnownReasons)
        if (known.errorNumber == errorNumber)
            return Problem(known.text);
    return Problem::verbatim(platformText(errorNumber));
}

// Qt words these reasons as the platform does (strerror), so the text leads back to
// the number.
Problem systemReason(const QString& systemText) {
    // Only an exact match with strerror's wording for a listed number is recognised. A Qt message
    // with any extra words stays verbatim.
    for (const KnownReason& known : kKnownReasons)
        if (platformText(known.errorNumber) == systemText)
            return Problem(known.text);
    return Problem::verbatim(systemText);
}

Problem fileReason(const QString& path, const Problem& reason) {
    return Problem(ProgramText::FileReason, {path, reason});
}

Problem withoutFileName(const Problem& problem) {
    // Only a FileReason with exactly its two arguments, path then reason, is unwrapped; everything
    // else comes back unchanged.
    if (problem.textId() != int(ProgramText::FileReason) || problem.arguments().size() != 2)
        return problem;
    // get_if gives null when the second argument holds anything other than a nested problem.
    const auto* reason =
        std::get_if<std::shared_ptr<const Problem>>(&problem.arguments().at(1).value());
    // A missing or empty pointer keeps the whole problem, path included.
    return reason && *reason ? **reason : problem;
}

} // namespace vantrel
