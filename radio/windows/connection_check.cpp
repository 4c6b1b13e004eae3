#include "radio/windows/connection_check.h"

#include "i18n/problem_text.h"
#include "radio/radio_answers.h"
#include "radio/radio_jobs.h"

namespace vantrel {

ConnectionCheck::ConnectionCheck(QObject* parent) : QObject(parent) {}

bool ConnectionCheck::start(const QString& device) {
    runner_.setDevices({device}); // ignored while a test runs, and start refuses
    RadioRun* run = runner_.start(connectionTestJob());
    if (!run)
        return false;
    // The outcome is a problem in numbers only: it is put into words on this thread,
    // which reads the language tables.
    connect(run, &RadioRun::finished, this, [this](int, const RadioOutcome& outcome) {
        const bool works = outcome.result.ok();
        emit ended(works,
                   describe(works ? connectionWorks(outcome.device) : outcome.result.problem()));
    });
    return true;
}

void ConnectionCheck::stop() {
    runner_.close();
}

} // namespace vantrel
