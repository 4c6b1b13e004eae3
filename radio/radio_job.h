#pragma once

#include "i18n/result.h"
#include "radio/guarded_write.h"
#include "radio/stop_switch.h"
#include "radio/transfer_sequences.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vantrel {

class RadioRunner;
class SerialLink;

// What one radio's job came to: the one outcome of every job. Each job fills what it
// is about; the rest keeps its default.
struct RadioOutcome {
    QString device;
    Result<> result = Problem::linkFailed(); // an outcome no job filled is no success
    bool opened = false;                     // the port opened; if not, result says why
    bool stopped = false;                    // failed because a stop was asked for
    qint64 elapsedMs = 0;
    QString backupPath;              // a write: the backup taken before it; empty when none
    bool imageOnly = false;          // a write: the radio did not read as channels
    bool backupNotSaved = false;     // a write: the backup could not be saved
    bool awaitsConsent = false;      // a write: stopped after an image-only backup
    std::optional<Problem> logIssue; // a write of several radios: why its log line is missing
    RadioContent content;            // a read: what the radio holds
    Calibration calibration;         // a calibration read: the values
    bool handshakeOk = false;        // a calibration exchange: the radio answered

    // The result as the radio dialogs tell it: a port that did not open is a failed
    // exchange, with the reason behind it.
    Result<> exchangeResult() const;
};

// Where a port of the production line stands.
enum class LineState {
    Waiting, // armed: the next radio that answers is written
    Writing, // backup, write, check
    Done,    // the radio written still answers; unplugging it arms the port again
};

// One radio's share of a run, handed to the job on that radio's thread: its device,
// its link, the run's stop switch and the way back for its news.
class RadioTask {
public:
    enum class Open {
        Diagnosed, // a port that does not open says why, with the fix
        Quietly,   // no diagnosis: for a port asked about once a second
    };

    int radio() const { return radio_; }
    const QString& device() const { return device_; }
    LinkWaits waits() const { return waits_; }
    StopSwitch& stop() const { return *stop_; }

    // The radio's link, open: opened again when it is closed or has failed, and
    // attached to the stop switch while the job runs. The problem says why it does not
    // open.
    Result<Link*> link(Open how = Open::Diagnosed);
    void closeLink();

    // News for the runner's thread, under this radio's number.
    void tellProgress(int percent) const;
    void tellBackup(const QString& path) const;
    void tellState(LineState state) const;
    // The end of one piece of work (a job may tell several: the production line one per
    // radio written); the device and whether it was stopped are filled in.
    void tellOutcome(RadioOutcome outcome) const;
    ProgressReport progressReport() const;
    // Tells the phase whenever it changes, and the progress each time.
    PhaseReport phaseReport() const;

    ~RadioTask();
    RadioTask(const RadioTask&) = delete;
    RadioTask& operator=(const RadioTask&) = delete;

private:
    friend class RadioRunner;
    RadioTask(RadioRunner& runner, int run, int radio, const QString& device, LinkWaits waits,
              std::shared_ptr<StopSwitch> stop, std::unique_ptr<SerialLink>& held);
    void detach();

    RadioRunner& runner_;
    int run_;
    int radio_;
    QString device_;
    LinkWaits waits_;
    std::shared_ptr<StopSwitch> stop_;
    std::unique_ptr<SerialLink>& held_; // the radio's link, kept by the runner
    Link* attached_ = nullptr;
};

// A job: what is done with each radio of a run, on that radio's thread.
using RadioJob = std::function<void(RadioTask& task)>;

} // namespace vantrel
