#pragma once

#include "ui/prompter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace vantrel {

// Answers message boxes for a test and records what they said.
class ScriptedPrompter : public Prompter {
public:
    struct Box {
        QString kind; // "information", "confirm", "choose", "error", "open file" or "save file"
        QString caption;
        QString text;
    };

    ScriptedPrompter() { setPrompter(this); }
    ~ScriptedPrompter() override { setPrompter(nullptr); }

    void information(QWidget*, const QString& caption, const QString& text) override {
        boxes << Box{QStringLiteral("information"), caption, text};
    }
    bool confirm(QWidget*, const QString& caption, const QString& text) override {
        boxes << Box{QStringLiteral("confirm"), caption, text};
        think();
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    // Records the answers offered in `offered`; answers with the next of `choices`, or
    // the last answer (Cancel) when none is left.
    int choose(QWidget*, const QString& caption, const QString& text,
               const QStringList& answers) override {
        boxes << Box{QStringLiteral("choose"), caption, text};
        offered << answers;
        return choices.isEmpty() ? int(answers.size()) - 1 : choices.takeFirst();
    }
    int warn(QWidget*, const QString& caption, const QString& text,
             const QStringList& answers) override {
        boxes << Box{QStringLiteral("warning"), caption, text};
        offered << answers;
        think();
        return choices.isEmpty() ? int(answers.size()) - 1 : choices.takeFirst();
    }
    void showFile(const QString& path) override { shownFiles << path; }
    void error(QWidget*, const QString& text) override {
        boxes << Box{QStringLiteral("error"), QString(), text};
    }

    QString openFileName(QWidget*, const QString& filter) override {
        boxes << Box{QStringLiteral("open file"), QString(), filter};
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QString saveFileName(QWidget*, const QString& filter, const QString& start) override {
        boxes << Box{QStringLiteral("save file"), QString(), filter};
        saveStarts << start;
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }

    // How long a question takes the user: a modal box handles the events that arrive
    // meanwhile (the news of a run among them); 0 answers at once, as no box can.
    int thinkMs = 0;
    void think() const {
        if (thinkMs > 0)
            QTest::qWait(thinkMs);
    }

    QList<bool> answers;   // for confirm(), in order; OK when none is left
    QStringList fileNames; // for the file dialogs, in order; Cancel when none is left
    QList<int> choices;    // for choose() and warn(), in order
    QList<Box> boxes;
    QList<QStringList> offered; // the answers of each choose(), in order
    QStringList saveStarts;     // where each save dialog started
    QStringList shownFiles;     // the files shown in the file manager
};

} // namespace vantrel
