/*
 * Times opening each record editor on the record halfway through a file, beside a floor that runs
 * the same SELECTs through SqliteFloor. For each file size, Measure adds two timed measurements:
 * the editor shown through TimeUntilShown, and the floor. MeasureInterleaved runs them, and the
 * resulting figures, together with the row's limits, fill a ResultRow. The connections and floors
 * sit in vectors of unique_ptr, so the raw pointers captured by the timed lambdas stay valid for
 * every run.
 */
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
#include <memory>
#include <vector>

namespace {

// These limits go to every editor row: a ratio to the floor of at most 3, and at most 100 ms at
// the large size.
constexpr double kMaxRatio = 3;
constexpr double kMaxMilliseconds = 100;

// The time from now until the modal editor that `open` shows is painted on
// screen; the editor is then cancelled.
double TimeUntilShown(const std::function<void()>& open)
{
    // The clock starts before open(), so the figure covers creating the editor, loading its record
    // and choice lists, and painting it.
    const auto start = std::chrono::steady_clock::now();
    double shown = -1;
    // A zero-delay timer fires only once an event loop runs, which here is the modal editor's own
    // loop inside open(). If no modal widget exists by then, shown stays -1 and the call throws.
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            return;
        // repaint() paints at once rather than scheduling it, so the time includes the first full
        // paint.
        window->repaint();
        shown = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        // Clicking Cancel ends the modal loop, which lets open() return.
        window->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    open();
    if (shown < 0)
        throw std::runtime_error("the editor window did not open");
    return shown;
}

} // namespace

ResultRow EditorBench::Measure(const std::string& name, const Enter& enter,
                               const Floor& floor) const
{
    // The editors get the connection the main window holds, open all along;
    // the floor runs on a connection of its own, also kept.
    std::vector<std::unique_ptr<SQLite::Database>> connections;
    // unique_ptr keeps each floor at a fixed address when the vector grows, because the lambdas
    // hold plain pointers to it.
    std::vector<std::unique_ptr<SqliteFloor>> floors;
    std::vector<Timed> measurements;
    for (const bool large : {false, true}) {
        connections.push_back(
            std::make_unique<SQLite::Database>(mFiles.Path(large), SQLite::OPEN_READWRITE));
        SQLite::Database* db = connections.back().get();
        db->exec("PRAGMA foreign_keys = ON");
        db->exec("PRAGMA cache_size = -65536");
        floors.push_back(std::make_unique<SqliteFloor>(mFiles.Path(large)));
        SqliteFloor* sqlite = floors.back().get();
        // This is the middle record: 500 of 1,000 entries, or 5,000 of 10,000.
        const qint64 record = mFiles.Entries(large) / 2;
        measurements.push_back(
            {mFiles.Runs(large), [=] { return TimeUntilShown([=] { enter(db, record); }); }});
        measurements.push_back(
            {mFiles.Runs(large), [=] { return MillisecondsOf([=] { floor(*sqlite, record); }); }});
    }
    // The figures come back in the pushed order: small editor, small floor, large editor, large
    // floor.
    const std::vector<Figure> figures = MeasureInterleaved(measurements);

    ResultRow row;
    row.name = name;
    row.SetMeasured(figures);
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
            // The query runs twice, once for each character choice list of an interaction.
            sqlite.StepThrough(ProgramStatements::kCharacterChoices);
            sqlite.StepThrough(ProgramStatements::kCharacterChoices);
        });
}
