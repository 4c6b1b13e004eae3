#pragma once

#include "i18n/result.h"
#include "radio/radio_run.h"
#include "radio/stop_switch.h"
#include "radio/transfer_sequences.h"

#include <QString>
#include <functional>
#include <memory>

namespace vantrel {

class SerialLink;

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

    // News for the run's thread, under this radio's number.
    void tellProgress(int percent) const;
    void tellBackup(const QString& path) const;
    void tellState(LineState state) const;
    // The end of one piece of work (a job may tell several: the production line one per
    // radio written), on the signal of its kind; the device and whether it was stopped
    // are filled in.
    template <typename Outcome> void tellOutcome(Outcome outcome) const {
        outcome.device = device_;
        outcome.stopped = !outcome.result && stop_->stopped();
        run_.post([radio = radio_, outcome](RadioRun& run) {
            (run.*OutcomeSignal<Outcome>::of)(radio, outcome);
        });
    }
    ProgressReport progressReport() const;
    // Tells the phase whenever it changes, and the progress each time.
    PhaseReport phaseReport() const;

    ~RadioTask();
    RadioTask(const RadioTask&) = delete;
    RadioTask& operator=(const RadioTask&) = delete;

private:
    friend class RadioRunner;
    RadioTask(RadioRun& run, int radio, const QString& device, LinkWaits waits,
              std::unique_ptr<SerialLink>& held);
    void detach();

    RadioRun& run_;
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
