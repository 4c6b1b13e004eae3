#pragma once

#include "app/vantrel_app.h"
#include "settings/start_options.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace vantrel {

// Writes a settings file into a fresh folder and starts the program on it. The
// program's data (the backups before each write) go to that folder too.
struct AppFixture {
    QTemporaryDir dir;
    std::unique_ptr<VantrelApp> app;

    AppFixture() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    }
    QString backupFolder() const { return dir.filePath(QStringLiteral("data/vantrel/backups")); }

    QString iniPath() const { return dir.filePath(QStringLiteral("myini.ini")); }

    void writeIni(const QByteArray& text) {
        QFile file(iniPath());
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    QByteArray readIni() const {
        QFile file(iniPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Starts in Chinese unless the options name another language.
    VantrelApp& start(StartOptions options = {}) {
        options.configDir = dir.path();
        if (options.language.isEmpty())
            options.language = QStringLiteral("chinese");
        app = std::make_unique<VantrelApp>(options);
        app->show();
        return *app;
    }
    // Starts with port 1 leading to the device.
    VantrelApp& startOnPort1(const QString& device) {
        writeIni("[ports]\ncom1=" + QFile::encodeName(device) + "\n");
        return start();
    }
    // Ends the program as closing the main window does; the settings get written.
    void stop() { app.reset(); }
};

} // namespace vantrel
