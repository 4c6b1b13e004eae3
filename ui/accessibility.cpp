/*
 * Gives controls the names a screen reader speaks and announces objects whose text has changed. A
 * label's text becomes its control's accessible name, with the accelerator mark and trailing colon
 * removed. An announcement sends a name-change event and then an alert. Each event goes first to
 * an observer that tests can install and then to Qt.
 */
#include "ui/accessibility.h"

#include "i18n/window_texts.h"

#include <QAccessible>
#include <QLabel>

namespace vantrel {

QString nameFromLabel(const QString& labelText) {
    QString name = labelText;
    // "&&" stays as one "&"; a single "&" marks the accelerator, "(&S)" in Chinese.
    name.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    name = withoutBracketedAccelerator(name);
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Trimming first lets a trailing space after the colon not block the chop: "&Squelch: " gives
    // "Squelch:" and then "Squelch".
    name = name.trimmed();
    // Both the ASCII colon and the full-width colon (U+FF1A) are removed, repeatedly.
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    return name.trimmed();
}

void nameByLabel(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    control->setAccessibleName(nameFromLabel(label->text()));
}

namespace {

std::function<void(QAccessibleEvent*)>& observer() {
    // One observer shared by every announcement. It stays empty until `setAnnouncementObserver` is
    // called.
    static std::function<void(QAccessibleEvent*)> installed;
    return installed;
}

void send(QAccessibleEvent* event) {
    if (observer())
        observer()(event);
    // Qt gets the event whether or not an observer saw it.
    QAccessible::updateAccessibility(event);
}

} // namespace

void setAnnouncementObserver(std::function<void(QAccessibleEvent*)> replacement) {
    observer() = std::move(replacement);
}

void announce(QObject* object) {
    announce(QAccessible::queryAccessibleInterface(object));
}

void announce(QAccessibleInterface* object) {
    if (!object)
        return;
    // The name change goes out before the alert, so the alert is read with the new name.
    QAccessibleEvent changed(object, QAccessible::NameChanged);
    send(&changed);
    QAccessibleEvent alert(object, QAccessible::Alert);
    send(&alert);
}

} // namespace vantrel
