/*
 * Builds the About window as a fixed-size column: labels for name, version and credits, a website
 * link, a clickable donation picture, and a row with License Agreement and OK. instance() keeps
 * one window behind a QPointer. Neither the link nor the picture opens anything by itself; their
 * handlers pass fixed addresses to Desktop::OpenUrl.
 */
#include "ui/about/winAbout.h"

#include "data/ProgramVersion.h"
#include "ui/about/HelpResources.h"
#include "ui/about/HelpWindows.h"
#include "ui/common/Desktop.h"
#include "ui/common/Fonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char* const kWebsiteUrl = "https://zelkaro.example/mythfolio";
const char* const kDonationUrl = "https://payments.example/donate/zelkaro-software";

// The QPointer becomes null if the window is destroyed, so instance() then builds a new one.
QPointer<winAbout> sInstance;

} // namespace

winAbout* winAbout::instance()
{
    if (!sInstance)
        sInstance = new winAbout;
    return sInstance;
}

// No parent, and CustomizeWindowHint with only WindowTitleHint turns off the title bar's other
// default buttons.
winAbout::winAbout() : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // Must run before AddLinks loads the donation picture from the resources.
    LoadHelpResources();
    setObjectName("winAbout");
    setWindowTitle(tr("About Zelkaro Mythfolio"));
    AddControls();
}

void winAbout::AddControls()
{
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize sizes the window to the layout's size hint and stops it from being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(6);

    AddLabel("lblProgramName", tr("Zelkaro Mythfolio"), SystemFont(20, true));
    AddLabel("lblVersion", tr("Version %1").arg(ProgramVersion::Release()), SystemFont(12));
    layout->addSpacing(8);
    AddLabel("lblCredits",
             tr("Written by Zelkaro Software.\n"
                "Built with Qt, SQLite, SQLiteCpp, libxlsxwriter, libzip, QPDF and Hunspell.\n"
                "Copyright \u00a9 2026 Zelkaro Software. All rights reserved."),
             SystemFont(11));
    layout->addSpacing(8);
    AddLinks();
    layout->addSpacing(12);
    AddButtons();
}

QLabel* winAbout::AddLabel(const char* name, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    // Plain text, so the credit text is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    layout()->addWidget(label);
    return label;
}

void winAbout::AddLinks()
{
    // Our own fixed link, so rich text is safe here; the browser opens it, not the label.
    QLabel* website = AddLabel("lblWebsite", QString(), SystemFont(11));
    website->setTextFormat(Qt::RichText);
    website->setText(
        QString("<a href=\"%1\">%2</a>").arg(kWebsiteUrl, tr("Zelkaro Software website")));
    website->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external opening off, activation only emits linkActivated, which
    // lblWebsite_LinkActivated handles.
    website->setOpenExternalLinks(false);
    connect(website, &QLabel::linkActivated, this, &winAbout::lblWebsite_LinkActivated);

    AddLabel("lblDonate", tr("If Mythfolio helps your writing, please consider a donation."),
             SystemFont(11));
    // Kept as a member because eventFilter compares the watched object against it.
    imgDonate = AddLabel("imgDonate", QString(), SystemFont(11));
    imgDonate->setPixmap(QPixmap(":/help/Donate.png"));
    imgDonate->setFixedSize(imgDonate->pixmap().size());
    imgDonate->setCursor(Qt::PointingHandCursor);
    imgDonate->setToolTip(tr("Donate to support Zelkaro Mythfolio"));
    // The filter makes a left-button release on the picture act as a click.
    imgDonate->installEventFilter(this);
}

void winAbout::AddButtons()
{
    auto* row = new QHBoxLayout;
    auto* btnLicense = new QPushButton(tr("License Agreement"), this);
    btnLicense->setObjectName("btnLicense");
    connect(btnLicense, &QPushButton::clicked, this, &winAbout::btnLicense_Pressed);

    auto* Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName("Button1");
    // As the default button, OK is pressed by Enter.
    Button1->setDefault(true);
    Button1->setMinimumWidth(80);
    connect(Button1, &QPushButton::clicked, this, &winAbout::Button1_Pressed);

    row->addWidget(btnLicense);
    row->addStretch();
    row->addWidget(Button1);
    // The cast relies on AddControls having installed a QVBoxLayout before calling AddButtons.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

bool winAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Acts only on a left-button release; returning true consumes the event, and everything else
    // goes to QDialog.
    if (watched == imgDonate && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        imgDonate_Pressed();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void winAbout::Button1_Pressed() { hide(); }

// Opens the license window beside this one; the About window stays as it is.
void winAbout::btnLicense_Pressed() { ShowLicenseWindow(); }

void winAbout::lblWebsite_LinkActivated(const QString& link) { Desktop::OpenUrl(QUrl(link)); }

void winAbout::imgDonate_Pressed() { Desktop::OpenUrl(QUrl(kDonationUrl)); }
