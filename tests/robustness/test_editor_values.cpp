// Every editor window, the link manager and the story profile's genre carry
// hostile text unchanged (see EditorValueChecks.h). A megabyte of text in
// every editor window has a test of its own, test_editor_megabyte.cpp.

#include "EditorValueChecks.h"

namespace {

QList<QPair<const char*, QString>> ShortTexts()
{
    QList<QPair<const char*, QString>> texts = HostileTexts();
    texts.removeIf([](const auto& text) { return text.second.size() > 100000; });
    return texts;
}

void AddEditorRows()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("editor");
    QTest::addColumn<QString>("value");
    const auto editors = Editors();
    for (int e = 0; e < editors.size(); ++e) {
        for (const auto& [name, value] : ShortTexts())
            QTest::addRow("%s, %s", editors[e].first, name)
                << editors[e].second.table << e << value;
    }
}

void AddValueRows()
{
    QTest::addColumn<QString>("value");
    for (const auto& [name, value] : HostileTexts())
        QTest::addRow("%s", name) << value;
}

} // namespace

class TestEditorValues : public WindowTest {
    Q_OBJECT
private slots:
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }

    void storedTextSurvivesEditAndSave_data() { AddEditorRows(); }
    void storedTextSurvivesEditAndSave()
    {
        QFETCH(QString, table);
        QFETCH(int, editor);
        QFETCH(QString, value);
        CheckStoredTextSurvivesEditAndSave(table, editor, value);
    }

    void typedTextIsSavedUnchanged_data() { AddEditorRows(); }
    void typedTextIsSavedUnchanged()
    {
        QFETCH(QString, table);
        QFETCH(int, editor);
        QFETCH(QString, value);
        CheckTypedTextIsSavedUnchanged(table, editor, value);
    }

    // Typing goes through the same fields as loading; one window with both
    // kinds of control shows that a megabyte typed is saved as it was.
    void typedMegabyteIsSavedUnchanged()
    {
        CheckTypedTextIsSavedUnchanged(QStringLiteral("Goals"), EditorIndex("structured"),
                                       HostileTexts().first().second);
    }

    void linkTextIsSavedUnchanged_data() { AddValueRows(); }
    void linkTextIsSavedUnchanged()
    {
        QFETCH(QString, value);
        CheckLinkTextIsSavedUnchanged(value);
    }

    void genreSurvivesEditAndSave_data() { AddValueRows(); }
    void genreSurvivesEditAndSave()
    {
        QFETCH(QString, value);
        CheckGenreSurvivesEditAndSave(value);
    }
};

QTEST_MAIN(TestEditorValues)
#include "test_editor_values.moc"
