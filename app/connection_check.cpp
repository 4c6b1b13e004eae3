#include "app/connection_check.h"

#include "i18n/problem_text.h"
#include "radio/connection_test.h"
#include "ui/prompter.h"

#include <QThread>
#include <QWidget>
#include <memory>

namespace vantrel {

ConnectionCheck::ConnectionCheck(QWidget* parent) : QObject(parent), parent_(parent) {}

ConnectionCheck::~ConnectionCheck() {
    if (thread_) {
        thread_->disconnect(this);
        thread_->wait();
        delete thread_;
    }
}

bool ConnectionCheck::start(const QString& device, const QString& caption) {
    if (thread_)
        return false;
    // The outcome is a problem in numbers only: it is put into words back on this
    // thread, which reads the language tables.
    auto outcome = std::make_shared<Result<>>();
    thread_ = QThread::create([device, outcome] { *outcome = testConnection(device, device); });
    connect(thread_, &QThread::finished, this, [this, device, caption, outcome] {
        thread_->deleteLater();
        thread_ = nullptr;
        const Problem said = *outcome ? connectionWorks(device) : outcome->problem();
        prompter().information(parent_, caption, describe(said));
        emit finished();
    });
    thread_->start();
    return true;
}

} // namespace vantrel
