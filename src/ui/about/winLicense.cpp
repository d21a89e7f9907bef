/*
 * Builds the license window: a read-only fixed-width text loaded from the resources, and an OK
 * button. Unlike the About window, it deletes itself when closed. instance() clears its pointer on
 * finished, so the next request builds a new window.
 */
#include "ui/about/winLicense.h"

#include "ui/about/HelpResources.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<winLicense> sInstance;

} // namespace

winLicense* winLicense::instance()
{
    if (!sInstance)
        sInstance = new winLicense;
    return sInstance;
}

winLicense::winLicense()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // Must run before LoadLicenseText opens the resource file.
    LoadHelpResources();
    setObjectName("winLicense");
    setWindowTitle(tr("License Agreement"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Deletion waits for the event loop; a request before then must already get a new window.
    connect(this, &QDialog::finished, this, [] { sInstance = nullptr; });
    AddControls();
    resize(640, 520);
}

void winLicense::AddControls()
{
    auto* layout = new QVBoxLayout(this);

    auto* txtLicense = new QPlainTextEdit(this);
    txtLicense->setObjectName("txtLicense");
    txtLicense->setReadOnly(true);
    // The fixed-width system font keeps any column layout in the license text aligned.
    txtLicense->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LoadLicenseText(txtLicense);
    layout->addWidget(txtLicense);

    auto* btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnOK->setMinimumWidth(80);
    connect(btnOK, &QPushButton::clicked, this, &winLicense::btnOK_Pressed);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnOK);
    layout->addLayout(row);
}

void winLicense::LoadLicenseText(QPlainTextEdit* text)
{
    QFile file(":/help/LICENSE");
    // If the resource cannot be opened, the text stays empty and no error is shown.
    if (file.open(QIODevice::ReadOnly))
        text->setPlainText(QString::fromUtf8(file.readAll()));
}

// accept ends the dialog and emits finished, which clears sInstance at once.
void winLicense::btnOK_Pressed() { accept(); }
