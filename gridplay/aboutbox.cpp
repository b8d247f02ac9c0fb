#include "aboutbox.h"

#include "appearance.h"
#include "crossword/twips.h"
#include "largecontrast.h"

#include <QLabel>
#include <QPointer>

namespace gridplay {

QString aboutText(const QString &team, const QString &contact)
{
    const QString address = contact.trimmed();
    return address.isEmpty() ? team : team + QStringLiteral("\r\n") + address;
}

AboutBox::AboutBox()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      scale_(this, crossword::twipsToPixelRect(0, 0, 3210, 1425).size(), gridwidgets::WindowScale::Frame::Fixed),
      aboutLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("дополнительно"));
    setAttribute(Qt::WA_DeleteOnClose);

    aboutLabel->setObjectName(QStringLiteral("aboutLabel"));
    scale_.place(aboutLabel, crossword::twipsToPixelRect(240, 240, 2655, 975));
    aboutLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scale_.setFont(aboutLabel, pointFont(QStringLiteral("MS Sans Serif"), 12));
    // Set when the program is built (the cache variables GRIDPLAY_ABOUT_TEAM and
    // GRIDPLAY_ABOUT_CONTACT), so that a school can name itself.
    aboutLabel->setText(aboutText(QString::fromUtf8(GRIDPLAY_ABOUT_TEAM), QString::fromUtf8(GRIDPLAY_ABOUT_CONTACT)));
    aboutLabel->setWordWrap(true);
    aboutLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The box's one control holds the focus, so that a screen reader reads its text
    // as the box opens; a label draws no focus.
    aboutLabel->setFocusPolicy(Qt::StrongFocus);
    scale_.fitScreen(largeAndContrastChosen());
}

void showAbout()
{
    static QPointer<AboutBox> about;
    if (!about)
        about = new AboutBox;
    about->show();
    about->raise();
    about->activateWindow();
}

} // namespace gridplay
