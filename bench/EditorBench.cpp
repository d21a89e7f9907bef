#include "EditorBench.h"

#include "ProgramStatements.h"
#include "SqliteFloor.h"

#include "ui/editors/winCharacterEditor.h"
#include "ui/editors/winInteractionEditor.h"
#include "ui/editors/winLocationEditor.h"

#include <SQLiteCpp/Database.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace {

constexpr double kMaxRatio = 3;
constexpr double kMaxMilliseconds = 100;

// The time from now until the modal editor that `open` shows is painted on
// screen; the editor is then cancelled.
double TimeUntilShown(const std::function<void()>& open)
{
    const auto start = std::chrono::steady_clock::now();
    double shown = -1;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            return;
        window->repaint();
        shown = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        window->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    open();
    if (shown < 0)
        throw std::runtime_error("the editor window did not open");
    return shown;
}

} // namespace

Figure EditorBench::MeasureOpening(bool large, const Enter& enter) const
{
    const qint64 record = mFiles.Entries(large) / 2;
    // The editors get the connection the main window holds: opened once.
    SQLite::Database db(mFiles.Path(large), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA foreign_keys = ON");
    db.exec("PRAGMA cache_size = -65536");
    return MeasureMedian(mFiles.Runs(large),
                         [&] { return TimeUntilShown([&] { enter(&db, record); }); });
}

double EditorBench::MeasureFloor(bool large, const Floor& floor) const
{
    const qint64 record = mFiles.Entries(large) / 2;
    SqliteFloor sqlite(mFiles.Path(large));
    return MeasureMedian(mFiles.Runs(large),
                         [&] { return MillisecondsOf([&] { floor(sqlite, record); }); })
        .milliseconds;
}

ResultRow EditorBench::Measure(const std::string& name, const Enter& enter,
                               const Floor& floor) const
{
    ResultRow row;
    row.name = name;
    row.small = MeasureOpening(false, enter);
    row.smallFloor = MeasureFloor(false, floor);
    row.large = MeasureOpening(true, enter);
    row.largeFloor = MeasureFloor(true, floor);
    row.maxRatio = kMaxRatio;
    row.maxLargeMilliseconds = kMaxMilliseconds;
    return row;
}

ResultRow EditorBench::CharacterEditor() const
{
    return Measure(
        "Open character editor (N worlds)",
        [](SQLite::Database* db, qint64 record) {
            winCharacterEditor editor;
            editor.EditCharacter(db, record);
        },
        [](SqliteFloor& sqlite, qint64 record) {
            sqlite.StepThrough(ProgramStatements::kCharacterByID, record);
            sqlite.StepThrough(ProgramStatements::kWorldChoices);
        });
}

ResultRow EditorBench::LocationEditor() const
{
    return Measure(
        "Open location editor (N worlds)",
        [](SQLite::Database* db, qint64 record) {
            winLocationEditor editor;
            editor.EditLocation(db, record);
        },
        [](SqliteFloor& sqlite, qint64 record) {
            sqlite.StepThrough(ProgramStatements::kLocationByID, record);
            sqlite.StepThrough(ProgramStatements::kWorldChoices);
        });
}

ResultRow EditorBench::InteractionEditor() const
{
    return Measure(
        "Open interaction editor (2 x N chars)",
        [](SQLite::Database* db, qint64 record) {
            winInteractionEditor editor;
            editor.EditInteraction(db, record);
        },
        [](SqliteFloor& sqlite, qint64 record) {
            sqlite.StepThrough(ProgramStatements::kInteractionByID, record);
            sqlite.StepThrough(ProgramStatements::kCharacterChoices);
            sqlite.StepThrough(ProgramStatements::kCharacterChoices);
        });
}
