#include "file/generic_csv.h"
#include "file/windows/import_rows_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace vantrel;

// The import list driven offscreen as a user drives it: by keyboard and by mouse.
class ImportDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opens_withTheFirstSixteenImportableTicked();
    void seventeenthTick_isRefusedWithANote();
    void keys_tickMoveAndAnswer();
    void refusedRow_greyedWithItsReason();
};

namespace {

// Locations 1..20 (above 16, so rows land in order); location 3 in AM.
QList<GenericCsvRow> clubRows() {
    QByteArray csv = "Location,Name,Frequency,Mode\n";
    for (int location = 1; location <= 20; ++location)
        csv += QByteArray::number(location + 100) + ",Site " + QByteArray::number(location) +
               ",145." + QByteArray::number(100 + location) + (location == 3 ? ",AM\n" : ",FM\n");
    return *genericCsvRows(csv, QLatin1Char('.'));
}

QTreeWidgetItem* row(const ImportRowsDialog& dialog, int index) {
    return dialog.RowList->topLevelItem(index);
}

QString channelShown(const ImportRowsDialog& dialog, int index) {
    return row(dialog, index)->text(ImportRowsDialog::ChannelColumn);
}

} // namespace

void ImportDialogTest::opens_withTheFirstSixteenImportableTicked() {
    ImportRowsDialog dialog(clubRows());
    QCOMPARE(dialog.tickedRows(),
             QList<int>({0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    QCOMPARE(channelShown(dialog, 0), QStringLiteral("1"));
    QCOMPARE(channelShown(dialog, 2), QString());
    QCOMPARE(channelShown(dialog, 3), QStringLiteral("3"));
    QCOMPARE(channelShown(dialog, 16), QStringLiteral("16"));
    QCOMPARE(channelShown(dialog, 17), QString());
    QCOMPARE(row(dialog, 17)->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("location 118, Site 18, 145.118 MHz, mode FM: not ticked"));
    QCOMPARE(row(dialog, 3)->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("location 104, Site 4, 145.104 MHz, mode FM: ticked, lands on "
                            "channel 3"));
    QVERIFY(!dialog.RowList->accessibleName().isEmpty());
}

// A 17th tick is taken back and the note says why; after an untick, the same row can be
// ticked and the channels below close up.
void ImportDialogTest::seventeenthTick_isRefusedWithANote() {
    ImportRowsDialog dialog(clubRows());
    row(dialog, 18)->setCheckState(0, Qt::Checked);
    QCOMPARE(row(dialog, 18)->checkState(0), Qt::Unchecked);
    QCOMPARE(dialog.tickedRows().size(), 16);
    QVERIFY(dialog.Status->text().startsWith(
        QStringLiteral("The radio holds 16 channels: untick a row before ticking another.")));

    row(dialog, 0)->setCheckState(0, Qt::Unchecked);
    row(dialog, 18)->setCheckState(0, Qt::Checked);
    QCOMPARE(row(dialog, 18)->checkState(0), Qt::Checked);
    QCOMPARE(channelShown(dialog, 0), QString());
    QCOMPARE(channelShown(dialog, 1), QStringLiteral("1"));
    QCOMPARE(channelShown(dialog, 18), QStringLiteral("16"));
    QCOMPARE(dialog.Status->text(), QStringLiteral("16 of 16 channels ticked."));
}

// Space ticks the current row, arrows move, Enter is OK and Escape is Cancel; with
// nothing ticked OK is off.
void ImportDialogTest::keys_tickMoveAndAnswer() {
    ImportRowsDialog dialog(clubRows());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.RowList);
    QTest::keyClick(dialog.RowList, Qt::Key_Space); // untick row 1
    QTest::keyClick(dialog.RowList, Qt::Key_End);
    QTest::keyClick(dialog.RowList, Qt::Key_Up);
    QTest::keyClick(dialog.RowList, Qt::Key_Space); // tick row 19
    QVERIFY(!dialog.tickedRows().contains(0));
    QVERIFY(dialog.tickedRows().contains(18));
    QTest::keyClick(dialog.RowList, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    ImportRowsDialog cancelled(clubRows());
    cancelled.show();
    QVERIFY(QTest::qWaitForWindowActive(&cancelled));
    QTest::keyClick(cancelled.RowList, Qt::Key_Escape);
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));

    ImportRowsDialog empty(clubRows());
    for (int i = 0; i < empty.RowList->topLevelItemCount(); ++i)
        if (row(empty, i)->flags() & Qt::ItemIsUserCheckable)
            row(empty, i)->setCheckState(0, Qt::Unchecked);
    QVERIFY(!empty.OkButton->isEnabled());
}

// A row that cannot be imported cannot be ticked, by Space either, and says why in its
// remark, its tooltip and its accessible text.
void ImportDialogTest::refusedRow_greyedWithItsReason() {
    ImportRowsDialog dialog(clubRows());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTreeWidgetItem* am = row(dialog, 2);
    const QString reason = QStringLiteral("cannot be imported: mode AM; the radio is FM only");
    QCOMPARE(am->text(ImportRowsDialog::RemarkColumn), reason);
    QCOMPARE(am->toolTip(ImportRowsDialog::FrequencyColumn), reason);
    QVERIFY(am->data(0, Qt::AccessibleTextRole).toString().endsWith(reason));
    QVERIFY(!(am->flags() & Qt::ItemIsUserCheckable));
    dialog.RowList->setCurrentItem(am);
    QTest::keyClick(dialog.RowList, Qt::Key_Space);
    QVERIFY(!dialog.tickedRows().contains(2));
}

QTEST_MAIN(ImportDialogTest)
#include "test_import_dialog.moc"
