#include "radio/radio_jobs.h"

#include "radio/radio_answers.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>

namespace vantrel {

namespace {

// The radio's link, open; nothing when it does not open, the outcome saying why.
Link* openedLink(RadioTask& task, RadioOutcome& outcome) {
    const Result<Link*> link = task.link();
    outcome.opened = link.ok();
    if (!link) {
        outcome.result = link.problem();
        return nullptr;
    }
    return *link;
}

BatchLog::Outcome logOutcome(const RadioOutcome& outcome) {
    return outcome.result    ? BatchLog::Outcome::Succeeded
           : outcome.stopped ? BatchLog::Outcome::Stopped
                             : BatchLog::Outcome::Failed;
}

// One guarded write of the task's radio, logged when there is a log.
WriteOutcome writeOnce(RadioTask& task, const WriteBlocks& blocks, const WriteGuard& guard,
                       const std::optional<BatchLog>& log) {
    QElapsedTimer timer;
    timer.start();
    WriteOutcome outcome;
    if (Link* link = openedLink(task, outcome)) {
        WriteGuard guarded = guard;
        guarded.device = task.device();
        outcome.write = guardedWrite(
            *link, blocks, guarded, task.phaseReport(),
            [&task](const QString& path) { task.tellBackup(path); }, task.waits());
        outcome.result = outcome.write.result; // the job's verdict is the write's
    }
    outcome.elapsedMs = timer.elapsed();
    outcome.stopped = !outcome.result && task.stop().stopped();
    if (log) {
        const Result<> logged = log->add(QDateTime::currentDateTime(), task.device(),
                                         logOutcome(outcome), outcome.write.backupPath);
        if (!logged)
            outcome.logIssue = logged.problem();
    }
    return outcome;
}

// The line's question, on a port opened without a diagnosis and closed again at once;
// a port that does not open has no radio. It is the connection test's question with
// one handshake request instead of a read's six: the line asks again about once a
// second anyway, and a request lost on the way is what the rule of two silent polls in
// a row (see productionLineJob) absorbs, so retrying within one question would only
// hold the port longer and slow the news of a radio unplugged.
bool lineRadioAnswers(RadioTask& task) {
    const Result<Link*> link = task.link(RadioTask::Open::Quietly);
    const bool answers = link && radioAnswers(**link, task.device(), 1, task.waits().longMs).ok();
    task.closeLink();
    return answers;
}

// Polls in a row that a written radio must leave unanswered before the port arms
// again: about two seconds of silence at the usual interval. One missed poll (a loose
// cable, a radio that restarts) is not an unplugged radio.
constexpr int kSilentPollsToRearm = 2;

} // namespace

RadioJob readJob(const ReadStyle& style) {
    return [style](RadioTask& task) {
        ReadOutcome outcome;
        if (Link* link = openedLink(task, outcome))
            outcome.result =
                readRadio(*link, style, &outcome.content, task.progressReport(), task.waits());
        task.tellOutcome(outcome);
    };
}

Result<BatchLog> batchLogBeside(const WriteGuard& guard) {
    const QString folder = guard.backups ? guard.backups->folder() : BackupStore::defaultFolder();
    return BatchLog::create(folder, QDateTime::currentDateTime());
}

RadioJob writeJob(const WriteBlocks& blocks, const WriteGuard& guard,
                  const std::optional<BatchLog>& log) {
    return [blocks, guard, log](RadioTask& task) {
        task.tellOutcome(writeOnce(task, blocks, guard, log));
    };
}

namespace {

// A calibration exchange over the task's radio, told with its outcome.
RadioJob calibrationJob(std::function<PowerOutcome(Link&, LinkWaits)> exchange) {
    return [exchange](RadioTask& task) {
        CalibrationOutcome outcome;
        if (Link* link = openedLink(task, outcome)) {
            outcome.exchange = exchange(*link, task.waits());
            outcome.result = outcome.exchange.result; // the job's verdict is the exchange's
        }
        task.tellOutcome(outcome);
    };
}

} // namespace

RadioJob calibrationReadJob() {
    return calibrationJob([](Link& link, LinkWaits waits) { return readCalibration(link, waits); });
}

RadioJob calibrationWriteJob(const QString& blockDigits) {
    return calibrationJob([blockDigits](Link& link, LinkWaits waits) {
        return writeCalibration(link, blockDigits, waits);
    });
}

RadioJob restoreJob(const RadioImage& image) {
    return [image](RadioTask& task) {
        QElapsedTimer timer;
        timer.start();
        RadioOutcome outcome;
        if (Link* link = openedLink(task, outcome))
            outcome.result = restoreImage(*link, image, task.phaseReport(), task.waits());
        outcome.elapsedMs = timer.elapsed();
        task.tellOutcome(outcome);
    };
}

RadioJob connectionTestJob() {
    return [](RadioTask& task) {
        RadioOutcome outcome;
        if (Link* link = openedLink(task, outcome))
            outcome.result =
                radioAnswers(*link, task.device(), frames::HandshakeAttempts, task.waits().longMs);
        task.tellOutcome(outcome);
    };
}

RadioJob productionLineJob(const WriteBlocks& blocks, const WriteGuard& guard,
                           const std::optional<BatchLog>& log, int probeIntervalMs) {
    return [blocks, guard, log, probeIntervalMs](RadioTask& task) {
        LineState state = LineState::Waiting;
        task.tellState(state);
        QElapsedTimer sinceQuestion;
        int silentPolls = 0; // in a row, since the radio was written
        do {
            sinceQuestion.start();
            const bool answers = lineRadioAnswers(task);
            if (task.stop().stopped())
                break;
            if (state == LineState::Waiting && answers) {
                task.tellState(LineState::Writing);
                task.tellOutcome(writeOnce(task, blocks, guard, log));
                task.closeLink();
                if (task.stop().stopped())
                    break; // the write was cut short: the line is over, not waiting
                state = LineState::Done;
                task.tellState(state);
                silentPolls = 0;
            } else if (state == LineState::Done) {
                silentPolls = answers ? 0 : silentPolls + 1;
                if (silentPolls >= kSilentPollsToRearm) {
                    state = LineState::Waiting;
                    task.tellState(state);
                }
            }
            // Questions start about once per interval, however long the last one waited.
        } while (task.stop().pause(std::max(0, probeIntervalMs - int(sinceQuestion.elapsed()))));
    };
}

} // namespace vantrel
