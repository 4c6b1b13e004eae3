#include "app/connection_check.h"

#include "i18n/problem_text.h"
#include "radio/connection_test.h"
#include "radio/radio_jobs.h"

namespace vantrel {

ConnectionCheck::ConnectionCheck(QObject* parent) : QObject(parent) {
    // The outcome is a problem in numbers only: it is put into words on this thread,
    // which reads the language tables.
    connect(&runner_, &RadioRunner::finished, this, [this](int, const RadioOutcome& outcome) {
        const bool works = outcome.result.ok();
        emit ended(works,
                   describe(works ? connectionWorks(outcome.device) : outcome.result.problem()));
    });
}

bool ConnectionCheck::start(const QString& device) {
    if (runner_.running())
        return false;
    runner_.setDevices({device});
    return runner_.start(connectionTestJob());
}

void ConnectionCheck::stop() {
    runner_.close();
}

} // namespace vantrel
