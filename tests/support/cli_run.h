#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vantrel {

// vantrel-cli run as a script runs it: its exit status and what it printed.
struct CliRun {
    int status = -1; // -1 when it did not end normally in time
    QString out;
    QString err;
};

// The data folder of the tool's runs (XDG_DATA_HOME), so its backups stay out of the
// user's own.
inline QString cliDataHome() {
    static QTemporaryDir home;
    return home.path();
}

inline QString cliBackupFolder() {
    return cliDataHome() + QStringLiteral("/vantrel/backups");
}

inline CliRun runCli(const QStringList& arguments, int timeoutMs = 20000) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), cliDataHome());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTREL_BIN_DIR "/vantrel-cli"), arguments);
    CliRun run;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace vantrel
