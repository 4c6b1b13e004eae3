#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

// The marker of the start-up benchmark (bench_first_window): at the first paint of a
// top-level window the program prints "painted VmRSS_kB VmHWM_kB" on standard output
// and ends at once, so the driver reads the time to a painted window and the memory it
// took. Only when the environment variable VANTREL_FIRST_PAINT is set.
class FirstPaint : public QObject {
public:
    static void installIfAsked() {
        if (qEnvironmentVariableIsSet("VANTREL_FIRST_PAINT"))
            qApp->installEventFilter(new FirstPaint);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow())
            report();
        return false;
    }

private:
    static long statusKb(const QByteArray& status, const char* field) {
        const qsizetype at = status.indexOf(field);
        return at < 0 ? -1 : std::atol(status.constData() + at + qstrlen(field) + 1);
    }

    // Also after the painting of this event: the window is on the screen then.
    static void report() {
        QFile file(QStringLiteral("/proc/self/status"));
        file.open(QIODevice::ReadOnly);
        const QByteArray status = file.readAll();
        std::printf("painted %ld %ld\n", statusKb(status, "VmRSS:"), statusKb(status, "VmHWM:"));
        std::fflush(stdout);
        std::_Exit(0);
    }
};
