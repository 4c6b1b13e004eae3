#include "app/main_window.h"
#include "codeplug/edit_history.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/channel_grid.h"
#include "i18n/stored_texts.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/scripted_prompter.h"
#include "support/table_rows.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <map>
#include <tuple>

using namespace vantrel;

namespace {

// The user's changes that reach the grid.
enum class Change {
    TypeFrequency,
    ClearFrequency,
    TogglePower,
    InsertRow,
    DeleteRow,
    MoveUp,
    MoveDown,
    Open,
    New,
    BandChange,
    Language,
};

// Watches a model for changes it does not announce: every cell and header value of
// the roles a view or assistive technology shows is taken before a change and compared
// after it, and each one that differs must lie in a range the model signalled for its
// role (dataChanged, headerDataChanged; a reset or a layout change covers everything).
class AnnouncedChanges : public QObject {
public:
    explicit AnnouncedChanges(QAbstractItemModel* model) : model_(model) {
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                    cells_.push_back(
                        {QRect(QPoint(from.column(), from.row()), QPoint(to.column(), to.row())),
                         roles});
                });
        connect(model, &QAbstractItemModel::headerDataChanged, this,
                [this](Qt::Orientation orientation, int first, int last) {
                    headers_.push_back({orientation, first, last});
                });
        const auto everything = [this] { everything_ = true; };
        connect(model, &QAbstractItemModel::modelReset, this, everything);
        connect(model, &QAbstractItemModel::layoutChanged, this, everything);
        start();
    }

    // Takes the values the next check compares with.
    void start() {
        before_ = values();
        cells_.clear();
        headers_.clear();
        everything_ = false;
    }

    // The values that changed unannounced ("cell 3,1 role 3"); `changed` counts all
    // that changed, so that a test can tell that its change reached the model.
    QStringList unannounced(int* changed) const {
        QStringList missed;
        const std::map<Key, QVariant> after = values();
        *changed = 0;
        for (const auto& [key, value] : after) {
            if (before_.at(key) == value)
                continue;
            ++*changed;
            if (!announced(key))
                missed << QStringLiteral("%1 %2,%3 role %4")
                              .arg(std::get<0>(key) < 0 ? QStringLiteral("header") : "cell")
                              .arg(std::get<1>(key))
                              .arg(std::get<2>(key))
                              .arg(std::get<3>(key));
        }
        return missed;
    }

private:
    // (kind, row or section, column or orientation, role); kind -1 is a header.
    using Key = std::tuple<int, int, int, int>;

    std::map<Key, QVariant> values() const {
        std::map<Key, QVariant> all;
        for (int role : kRoles) {
            for (int row = 0; row < model_->rowCount(); ++row) {
                for (int column = 0; column < model_->columnCount(); ++column)
                    all[{0, row, column, role}] = model_->data(model_->index(row, column), role);
                all[{-1, row, Qt::Vertical, role}] = model_->headerData(row, Qt::Vertical, role);
            }
            for (int column = 0; column < model_->columnCount(); ++column)
                all[{-1, column, Qt::Horizontal, role}] =
                    model_->headerData(column, Qt::Horizontal, role);
        }
        return all;
    }

    bool announced(const Key& key) const {
        if (everything_)
            return true;
        const auto [kind, place, other, role] = key;
        if (kind < 0) {
            for (const auto& [orientation, first, last] : headers_)
                if (orientation == other && place >= first && place <= last)
                    return true;
            return false;
        }
        for (const auto& [range, roles] : cells_)
            if (range.contains(other, place) && (roles.isEmpty() || roles.contains(role)))
                return true;
        return false;
    }

    static constexpr int kRoles[] = {Qt::DisplayRole,        Qt::BackgroundRole,
                                     Qt::ForegroundRole,     Qt::ToolTipRole,
                                     Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole};

    QAbstractItemModel* model_;
    std::map<Key, QVariant> before_;
    std::vector<std::pair<QRect, QList<int>>> cells_;
    std::vector<std::tuple<int, int, int>> headers_;
    bool everything_ = false;
};

} // namespace

Q_DECLARE_METATYPE(Change)

// The channel grid's model under Qt's model tester while the user changes the grid
// through the real windows, each change also undone and redone: the tester stops the
// run at a wrong signal, parent, count or header, and every value that changed must
// have been announced to the view.
class ChannelGridModelTest : public QObject, protected TableRows {
    Q_OBJECT
private slots:
    void cleanup();
    void everyChange_isSoundAndAnnounced_data();
    void everyChange_isSoundAndAnnounced();

private:
    void perform(Change change);
    void clickCell(int column, int row);
    void pressRowButton(int row, const char* button);
    QAction* item(const char* name) const { return command(*app_, QLatin1String(name)); }
    ChannelGrid* grid() const { return control<ChannelGrid>(app_->Form2, "StringGrid1"); }
    void expectAnnounced(AnnouncedChanges& changes, const char* step);

    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<AppFixture> fixture_;
    VantrelApp* app_ = nullptr;
};

void ChannelGridModelTest::cleanup() {
    fixture_.reset();
    prompter_.reset();
    app_ = nullptr;
}

void ChannelGridModelTest::clickCell(int column, int row) {
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(row, column)).center());
}

// A row button of the window (2 up, 3 down, 4 delete) on the row picked by a click.
void ChannelGridModelTest::pressRowButton(int row, const char* button) {
    clickCell(ChannelTable::Tone1, row);
    control<QPushButton>(app_->Form2, QLatin1String(button))->click();
}

void ChannelGridModelTest::perform(Change change) {
    switch (change) {
    case Change::TypeFrequency: {
        clickCell(ChannelTable::Frequency1, 4);
        QTest::keyClick(grid(), Qt::Key_1);
        auto* editor = control<QLineEdit>(app_->Form2, "bsSkinEdit1");
        QTest::keyClicks(editor, QStringLiteral("46.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Frequency1, 4), "146.50000");
        break;
    }
    case Change::ClearFrequency:
        clickCell(ChannelTable::Frequency1, 2);
        QTest::keyClick(grid(), Qt::Key_Delete);
        QVERIFY(!app_->codeplug.channels.channelExists(2));
        break;
    case Change::TogglePower:
        clickCell(ChannelTable::Power, 1);
        break;
    case Change::InsertRow:
        clickCell(ChannelTable::Number, 2);
        control<QAction>(app_->Form2, "InsertRowItem")->trigger();
        QVERIFY(!app_->codeplug.channels.channelExists(2));
        break;
    case Change::DeleteRow:
        pressRowButton(1, "TeButton4");
        break;
    case Change::MoveUp:
        pressRowButton(3, "TeButton2");
        break;
    case Change::MoveDown:
        pressRowButton(1, "TeButton3");
        break;
    case Change::Open:
        prompter_->choices << 1; // the edits unsaved: Discard
        prompter_->fileNames << QStringLiteral(VANTREL_TEST_DATA "/example.qcf");
        item("O1")->trigger();
        break;
    case Change::New:
        prompter_->choices << 1;
        item("N2")->trigger();
        break;
    case Change::BandChange:
        QTest::keyClick(bandSelector(*app_), Qt::Key_Down); // answered OK
        break;
    case Change::Language:
        item("N20")->trigger(); // Chinese: headings, row names and tool tips
        break;
    }
}

void ChannelGridModelTest::expectAnnounced(AnnouncedChanges& changes, const char* step) {
    int changed = 0;
    const QStringList missed = changes.unannounced(&changed);
    QVERIFY2(missed.isEmpty(), qPrintable(QLatin1String(step) + QStringLiteral(": ") +
                                          missed.join(QStringLiteral(", "))));
    QVERIFY2(changed > 0, step); // the change reached the grid
    changes.start();
}

void ChannelGridModelTest::everyChange_isSoundAndAnnounced_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("undoable");
    QTest::newRow("typed frequency") << Change::TypeFrequency << true;
    QTest::newRow("cleared frequency") << Change::ClearFrequency << true;
    QTest::newRow("power toggle") << Change::TogglePower << true;
    QTest::newRow("inserted row") << Change::InsertRow << true;
    QTest::newRow("deleted row") << Change::DeleteRow << true;
    QTest::newRow("move up") << Change::MoveUp << true;
    QTest::newRow("move down") << Change::MoveDown << true;
    QTest::newRow("file opened") << Change::Open << true;
    QTest::newRow("New") << Change::New << true;
    QTest::newRow("band change") << Change::BandChange << true;
    QTest::newRow("language switch") << Change::Language << false;
}

void ChannelGridModelTest::everyChange_isSoundAndAnnounced() {
    QFETCH(Change, change);
    QFETCH(bool, undoable);
    prompter_ = std::make_unique<ScriptedPrompter>();
    fixture_ = std::make_unique<AppFixture>();
    fixture_->writeIni("[list1]\nlistcount=2\nlistnow=0\ncombo0=136-174MHz\ncombo1=400-470MHz\n");
    StartOptions options;
    options.language = QStringLiteral("english");
    app_ = &fixture_->start(options);
    QVERIFY(QTest::qWaitForWindowActive(app_->Form1));
    // Three channels, one of them outside the band (tinted) and one cell the radio
    // would refuse (flagged), so that tints, flags and their tool tips change too.
    const StoredTexts& words = storedTexts();
    table_ = &app_->codeplug.channels;
    setRow(1,
           {"145.00000", "88.5", "146.00000", "D023N", words.LowWord, words.OnWord, words.OffWord});
    setRow(2, {"435.50000", words.OffWord, "", words.OffWord, words.HighWord, words.OffWord,
               words.OnWord});
    setRow(3, {"147.25000", "D800N", "147.25000", "100.0", words.HighWord, words.OnWord,
               words.OnWord});
    app_->Form1->editHistory().clear();

    QAbstractItemModel* model = grid()->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    AnnouncedChanges changes(model);
    perform(change);
    expectAnnounced(changes, "the change");
    if (!undoable)
        return;
    item("Undo1")->trigger();
    expectAnnounced(changes, "undo");
    item("Redo1")->trigger();
    expectAnnounced(changes, "redo");
}

QTEST_MAIN(ChannelGridModelTest)
#include "test_channel_grid_model.moc"
