#pragma once

#include <QFileDialog>

// Qt's own file dialog for one file type, handing back the file that is
// really saved or opened. Qt returns a typed name as typed, so a name without
// the type's extension gets it here, as save dialogs elsewhere add it; and the
// file under the completed name is not replaced without the question Qt asks
// for a typed full name.
class FileTypeDialog : public QFileDialog {
    Q_OBJECT
public:
    FileTypeDialog(const QString& title, const QString& suggestedName, const QString& filter,
                   AcceptMode mode);

    // The file the person chose; empty when the dialog was cancelled.
    QString ChosenFile() const;

    // The file a save dialog filtered by `filter` writes for the typed path;
    // empty for a name of nothing but dots and blanks, which names no file.
    static QString SaveName(const QString& typed, const QString& filter);
    // The file an open dialog filtered by `filter` opens for the typed path.
    static QString OpenName(const QString& typed, const QString& filter);
    // Asks before the file at `path` is replaced; true to replace it.
    static bool ConfirmReplace(const QString& path, const QString& title, QWidget* parent);

    // What a dialog does with a typed path: `path` is the folder it enters
    // or the file it asks about or hands back.
    enum class Step { EnterFolder, StayOpen, AskToReplace, Choose };
    struct Outcome {
        Step step;
        QString path;
    };
    static Outcome Consider(const QString& typed, const QString& filter, AcceptMode mode);

    void accept() override;

private:
    QString mCompleted; // set when the name differed from the typed one
};
