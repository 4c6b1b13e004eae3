#include "app/connection_check.h"

#include "i18n/problem_text.h"
#include "radio/connection_test.h"
#include "radio/radio_jobs.h"
#include "ui/prompter.h"

#include <QWidget>

namespace vantrel {

ConnectionCheck::ConnectionCheck(QWidget* parent) : QObject(parent), parent_(parent) {
    // The outcome is a problem in numbers only: it is put into words on this thread,
    // which reads the language tables.
    connect(&runner_, &RadioRunner::finished, this, [this](int, const RadioOutcome& outcome) {
        const Problem said =
            outcome.result ? connectionWorks(outcome.device) : outcome.result.problem();
        prompter().information(parent_, caption_, describe(said));
        emit finished();
    });
}

bool ConnectionCheck::start(const QString& device, const QString& caption) {
    if (runner_.running())
        return false;
    caption_ = caption;
    runner_.setDevices({device});
    return runner_.start(connectionTestJob());
}

} // namespace vantrel
