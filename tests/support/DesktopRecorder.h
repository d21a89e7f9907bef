#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// Stands in for the desktop while it lives: records every URL of its scheme
// that the program hands over to be opened, and opens none.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    explicit DesktopRecorder(const QString& scheme = QStringLiteral("file"));
    ~DesktopRecorder() override;

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url);

private:
    QString mScheme;
};
