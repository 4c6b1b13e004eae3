#pragma once

#include <QString>
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QLabel;
class QObject;
class QWidget;

namespace vantrel {

// What a screen reader calls a control labelled by this text: the text without its
// accelerator mark and without the colon at its end ("&Squelch:" -> "Squelch",
// "型号：" -> "型号").
QString nameFromLabel(const QString& labelText);

// The label names the control: it becomes the label's buddy (so the bus relates the
// two) and takes the label's text, as shown now, as its accessible name. Called again
// whenever the label's text changes.
void nameByLabel(QLabel* label, QWidget* control);

// Tells assistive technology that an object now says something it should read out
// without the focus on it (a result, a phase of a transfer): its name changed, and it
// is an alert.
void announce(QObject* object);
void announce(QAccessibleInterface* object);

// Sees each event of an announcement before the bridge gets it (none: nobody). Qt hands
// events on only while a bridge is active, which the offscreen platform never is: tests
// hear the announcements here.
void setAnnouncementObserver(std::function<void(QAccessibleEvent*)> observer);

} // namespace vantrel
