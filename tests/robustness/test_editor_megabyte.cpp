// A megabyte of text (a manuscript pasted into one field) in every field and
// area of every editor window: shown, and saved back unchanged (see
// EditorValueChecks.h). The link manager and the genre carry it in
// test_editor_values.cpp.

#include "EditorValueChecks.h"

namespace {

QString Megabyte() { return HostileTexts().first().second; }

} // namespace

class TestEditorMegabyte : public WindowTest {
    Q_OBJECT
private slots:
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }

    void storedTextSurvivesEditAndSave_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("editor");
        const auto editors = Editors();
        for (int e = 0; e < editors.size(); ++e)
            QTest::addRow("%s", editors[e].first) << editors[e].second.table << e;
    }

    void storedTextSurvivesEditAndSave()
    {
        QFETCH(QString, table);
        QFETCH(int, editor);
        CheckStoredTextSurvivesEditAndSave(table, editor, Megabyte());
    }
};

QTEST_MAIN(TestEditorMegabyte)
#include "test_editor_megabyte.moc"
