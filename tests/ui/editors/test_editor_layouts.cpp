// The frames and controls of the world, location and character editors:
// names, kinds, places, captions, fonts, colours and the keyboard's way
// through them.

#include "EditorHarness.h"
#include "EditorKinds.h"
#include "support/TempMythfolio.h"

#include <QLabel>
#include <QScreen>

#include <climits>

namespace {

// One expected control: its object name, the class name its meta-object reports, its geometry
// inside the dialog as x, y, width and height, and the text that CaptionOf reads from it.
struct ControlRow {
    const char* name;
    const char* kind;
    QRect place;
    const char* caption; // label or button caption, or a popup's design row
};

// Every control of each editor in creation order.
const QMap<QByteArray, QList<ControlRow>>& Layouts()
{
    // Keys are the same kind strings that KindNamed and KindKeys use. Each list serves two checks:
    // the set of controls, with their class, place and look, and the order in which the editor
    // creates them. A control that is added or moved has to be entered here at its place in the
    // editor's creation order. A popup's caption is its design-time first row, which is read
    // before any record is loaded.
    static const QMap<QByteArray, QList<ControlRow>> layouts = {
        {"world",
         {{"lblName", "QLabel", {20, 20, 120, 20}, "Name"},
          {"txtName", "QLineEdit", {20, 42, 480, 24}, ""},
          {"lblSystem", "QLabel", {20, 80, 200, 20}, "System / Galaxy"},
          {"txtSystem", "QLineEdit", {20, 102, 480, 24}, ""},
          {"lblSummary", "QLabel", {20, 140, 200, 20}, "Lore Summary"},
          {"txtSummary", "QPlainTextEdit", {20, 162, 480, 140}, ""},
          {"btnSave", "QPushButton", {320, 310, 80, 30}, "Save"},
          {"btnCancel", "QPushButton", {420, 310, 80, 30}, "Cancel"}}},
        {"location",
         {{"lblLocationName", "QLabel", {20, 20, 200, 20}, "Location Name"},
          {"txtLocationName", "QLineEdit", {20, 42, 560, 24}, ""},
          {"lblWorld", "QLabel", {20, 80, 120, 20}, "World"},
          {"popupWorld", "QComboBox", {20, 102, 560, 24}, "Unspecified"},
          {"lblGeography", "QLabel", {20, 140, 120, 20}, "Geography"},
          {"txtGeography", "QLineEdit", {20, 162, 560, 24}, ""},
          {"lblClimate", "QLabel", {20, 200, 120, 20}, "Climate"},
          {"txtClimate", "QLineEdit", {20, 222, 560, 24}, ""},
          {"lblCultureNotes", "QLabel", {20, 260, 200, 20}, "Culture Notes"},
          {"txtCulture", "QPlainTextEdit", {20, 282, 560, 110}, ""},
          {"btnSave", "QPushButton", {400, 412, 90, 30}, "Save"},
          {"btnCancel", "QPushButton", {500, 412, 90, 30}, "Cancel"}}},
        {"character",
         {{"lblCharacterName", "QLabel", {20, 20, 200, 20}, "Character Name"},
          {"txtCharacterName", "QLineEdit", {20, 42, 600, 24}, ""},
          {"lblRole", "QLabel", {20, 80, 120, 20}, "Role"},
          {"txtRole", "QLineEdit", {20, 102, 600, 24}, ""},
          {"lblFaction", "QLabel", {20, 140, 120, 20}, "Faction"},
          {"txtFaction", "QLineEdit", {20, 162, 600, 24}, ""},
          {"lblHomeWorld", "QLabel", {20, 200, 200, 20}, "Home World"},
          {"popupHomeWorld", "QComboBox", {20, 222, 600, 24}, "Unspecified"},
          {"lblPhysical", "QLabel", {20, 260, 200, 20}, "Physical Description"},
          {"txtPhysical", "QPlainTextEdit", {20, 282, 600, 100}, ""},
          {"lblCoreWound", "QLabel", {20, 392, 200, 20}, "Profile"},
          {"txtCoreWound", "QPlainTextEdit", {20, 414, 600, 80}, ""},
          {"btnSave", "QPushButton", {430, 516, 100, 30}, "Save"},
          {"btnCancel", "QPushButton", {540, 516, 80, 30}, "Cancel"}}},
    };
    // Built once, on the first call, and shared by controls_data and controlsInCreationOrder.
    return layouts;
}

// Turns a control into one text that can be compared, chosen by its kind: a label's or button's
// text, a popup's first item rather than its current one, a line field's text, or a text area's
// plain text. Any other class returns a marker that no layout row holds, so an unexpected class
// also fails the caption compare.
QString CaptionOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    if (auto* popup = qobject_cast<QComboBox*>(control))
        return popup->itemText(0);
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    if (auto* area = qobject_cast<QPlainTextEdit*>(control))
        return area->toPlainText();
    return QStringLiteral("<unknown kind>");
}

QString FocusName(QDialog* dialog)
{
    return dialog->focusWidget() ? dialog->focusWidget()->objectName() : QStringLiteral("<none>");
}

} // namespace

// Checks the three editors both before and while they are shown: the window frame and flags, each
// control's class, place and look, the creation order, and the path that Tab takes through the
// inputs.
class TestEditorLayouts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MessageBox::setTestMode(true); }

    // Each editor has one fixed size, and frame checks it both before the window opens and once it
    // is shown.
    void frame_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("world") << QByteArray("world") << QSize(520, 360);
        QTest::newRow("location") << QByteArray("location") << QSize(600, 462);
        QTest::newRow("character") << QByteArray("character") << QSize(640, 566);
    }
    void frame()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QSize, size);
        const EditorKind& k = KindNamed(kind);
        auto editor = k.make();
        // A fresh editor is hidden, has no connection and record 0, and has saved nothing. These
        // are the values an edit call starts from.
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->windowTitle(), k.title);
        QCOMPARE(editor->mDB, nullptr);
        QCOMPARE(editor->mRecordID, 0);
        QCOMPARE(editor->mSaved, false);
        QVERIFY(editor->isModal());
        // Size, minimum and maximum are equal, so the window cannot be resized.
        QCOMPARE(editor->size(), size);
        QCOMPARE(editor->minimumSize(), size);
        QCOMPARE(editor->maximumSize(), size);
        // With the customize hint, only the title hint keeps a title bar. The loop checks that the
        // close, minimise, maximise and full-screen buttons are all absent.
        const Qt::WindowFlags flags = editor->windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowFullscreenButtonHint})
            QVERIFY(!(flags & button));

        TempMythfolio file;
        QRect shown;
        // Opening with ID 0, which is a new record, and cancelling at once is enough to read the
        // geometry the window gets when it is shown.
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), 0); },
                                      [&](QDialog* dialog) {
                                          shown = dialog->geometry();
                                          Click(dialog, "btnCancel");
                                      });
        QVERIFY(run.opened && !run.leftOpen);
        QCOMPARE(shown.size(), size);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The tolerance of 2 in Manhattan length allows about a pixel of integer rounding on each
        // axis between the window's centre and the screen's centre.
        QVERIFY2((shown.center() - centre).manhattanLength() <= 2, "window not centred");
    }

    // Adds one row per control of each kind, named "<kind> <control>", taken from Layouts.
    void controls_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        for (auto it = Layouts().begin(); it != Layouts().end(); ++it)
            for (const ControlRow& row : it.value())
                QTest::newRow(it.key() + " " + row.name)
                    << it.key() << QString(row.name) << QString(row.kind) << row.place
                    << QString(row.caption);
    }
    void controls()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        auto editor = KindNamed(kind).make();
        // Only direct children are searched, so each control must be parented to the editor itself
        // and not to an inner widget.
        auto* control = editor->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        QCOMPARE(QString(control->metaObject()->className()), className);
        QCOMPARE(control->geometry(), place);
        QCOMPARE(CaptionOf(control), caption);
        QVERIFY(control->isEnabled());
        QVERIFY(!control->isHidden());
        QVERIFY(control->toolTip().isEmpty());

        // Labels and buttons are expected at 12 points, while line fields, text areas and popups
        // keep the application's default size. No control may be bold, italic or underlined.
        const bool captioned = className == "QLabel" || className == "QPushButton";
        const QFont font = control->font();
        QCOMPARE(font.pointSizeF(), captioned ? 12.0 : QApplication::font().pointSizeF());
        QVERIFY(!font.bold() && !font.italic() && !font.underline());

        // A label must show plain text, so any markup in a caption appears literally. It must take
        // no focus, allow no text interaction and use black text.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
        // Line fields and text areas must be black on white, whatever palette the application has.
        if (className == "QLineEdit" || className == "QPlainTextEdit") {
            QCOMPARE(control->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(control->palette().color(QPalette::Text), QColor(Qt::black));
        }
        // INT_MAX replaces QLineEdit's default limit of 32767 characters; keepsTextWhole depends
        // on this with a name of 40003 characters.
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(field->maxLength(), INT_MAX);
            QVERIFY(field->placeholderText().isEmpty());
            QCOMPARE(field->echoMode(), QLineEdit::Normal);
        }
        // Tab must be typed inside the area instead of moving the focus, and tabOrder depends on
        // this to end the Tab path at an area. Lines wrap at the widget's width, so the horizontal
        // bar stays off, while the vertical bar is always shown.
        if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
            QVERIFY(!area->tabChangesFocus());
            QVERIFY(!area->isReadOnly());
            QCOMPARE(area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
        // Before a record is loaded, a popup holds only its one design row, with nothing selected
        // (index -1), and it cannot be typed into.
        if (auto* popup = qobject_cast<QComboBox*>(control)) {
            QCOMPARE(popup->count(), 1);
            QCOMPARE(popup->currentIndex(), -1);
            QVERIFY(!popup->isEditable());
        }
        // Save is the only default button, so Return in a line field presses it, which
        // returnInNamePressesSave relies on. Both buttons are auto-default.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->isDefault(), name == "btnSave");
            QVERIFY(button->autoDefault());
        }
    }

    void controlsInCreationOrder_data()
    {
        QTest::addColumn<QByteArray>("kind");
        for (const QByteArray& key : KindKeys())
            QTest::newRow(key) << key;
    }
    // QObject::children lists children in the order they were added. Children that are not widgets
    // are skipped, so only controls are compared with the layout list.
    void controlsInCreationOrder()
    {
        QFETCH(QByteArray, kind);
        auto editor = KindNamed(kind).make();
        QStringList names;
        for (QObject* child : editor->children())
            if (child->isWidgetType())
                names << child->objectName();
        QStringList expected;
        for (const ControlRow& row : Layouts()[kind])
            expected << row.name;
        QCOMPARE(names, expected);
    }

    // The stops run from the first line field to the first text area. Once the focus reaches that
    // area, Tab is typed into it, so controls after it, such as the character's txtCoreWound and
    // the buttons, lie off this path.
    void tabOrder_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("world") << QByteArray("world")
                               << QStringList{"txtName", "txtSystem", "txtSummary"};
        QTest::newRow("location") << QByteArray("location")
                                  << QStringList{"txtLocationName", "popupWorld", "txtGeography",
                                                 "txtClimate", "txtCulture"};
        QTest::newRow("character") << QByteArray("character")
                                   << QStringList{"txtCharacterName", "txtRole", "txtFaction",
                                                  "popupHomeWorld", "txtPhysical"};
    }
    void tabOrder()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QStringList, stops);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        auto editor = k.make();
        QStringList visited;
        QString areaText, focusAfterAreaTab, focusAfterSave, fieldAfterTab;
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), 0); },
                                      [&](QDialog* dialog) {
                                          auto* first =
                                              dialog->findChild<QLineEdit*>(stops.first());
                                          // Text is set before tabbing so that fieldAfterTab can
                                          // confirm that leaving the field by Tab keeps its text
                                          // unchanged.
                                          first->setFocus();
                                          first->setText("Kept");
                                          visited << FocusName(dialog);
                                          // Tab is pressed on whichever control has focus until as
                                          // many names as stops have been collected. A wrong path
                                          // then shows up in the compare of visited with stops.
                                          while (visited.size() < stops.size()) {
                                              QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                                              visited << FocusName(dialog);
                                          }
                                          fieldAfterTab = first->text();
                                          // In a text area Tab is typed, and the focus stays.
                                          QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                                          focusAfterAreaTab = FocusName(dialog);
                                          // The last stop is the text area, which should now hold
                                          // exactly one tab character.
                                          areaText = InputText(dialog, stops.last());
                                          // Tab pressed on Save must move the focus to Cancel, so
                                          // the two buttons sit next to each other in the focus
                                          // chain.
                                          PressKey(dialog, "btnSave", Qt::Key_Tab);
                                          focusAfterSave = FocusName(dialog);
                                          // Cancel ends the run with the window closed, which
                                          // !run.leftOpen then checks.
                                          Click(dialog, "btnCancel");
                                      });
        QVERIFY(run.opened && !run.leftOpen);
        QCOMPARE(visited, stops);
        QCOMPARE(fieldAfterTab, QStringLiteral("Kept"));
        QCOMPARE(focusAfterAreaTab, stops.last());
        QCOMPARE(areaText, QStringLiteral("\t"));
        QCOMPARE(focusAfterSave, QStringLiteral("btnCancel"));
    }
};

QTEST_MAIN(TestEditorLayouts)
#include "test_editor_layouts.moc"
