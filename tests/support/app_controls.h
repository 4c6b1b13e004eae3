#pragma once

#include "app/main_window.h"
#include "app/vantrel_app.h"
#include "codeplug/windows/options_window.h"
#include "support/controls.h"

#include <QAction>
#include <QComboBox>

namespace vantrel {

// The controls of the running program that tests use most, found by their names.

// A command of the main window: a menu item and its toolbar button ("N6", "COM3").
inline QAction* command(const VantrelApp& app, const QString& name) {
    return control<QAction>(app.Form1, name);
}

inline QComboBox* bandSelector(const VantrelApp& app) {
    return control<QComboBox>(app.Form1, QStringLiteral("BandBar/ComboBox1"));
}

// The list of an option field (FunctionOptions::Field) in the options window.
inline QComboBox* optionList(const VantrelApp& app, int field) {
    return control<QComboBox>(app.Form4, QStringLiteral("ComboBox%1").arg(field + 1));
}

} // namespace vantrel
