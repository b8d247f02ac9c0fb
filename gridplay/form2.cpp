/*
 * Builds one small window around a single label and manages its lifetime. The constructor lays the
 * label out in twips and fills it through aboutText. showAbout creates the window on demand, and
 * since the window deletes itself on closing, the next call builds a new one.
 */
#include "form2.h"

#include "appearance.h"
#include "twips.h"

#include <QLabel>
#include <QPointer>

namespace gridplay {

QString aboutText(const QString &team, const QString &contact)
{
    // Trimming makes a contact of blanks count as none: "  " becomes empty and the team stands
    // alone, with no dangling line break.
    const QString address = contact.trimmed();
    return address.isEmpty() ? team : team + QStringLiteral("\r\n") + address;
}

Form2::Form2()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel(this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("дополнительно"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(crossword::twipsToPixels(3210), crossword::twipsToPixels(1425));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(crossword::twipsToPixelRect(240, 240, 2655, 975));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(pointFont(QStringLiteral("MS Sans Serif"), 12));
    // Set when the program is built (the cache variables GRIDPLAY_ABOUT_TEAM and
    // GRIDPLAY_ABOUT_CONTACT), so that a school can name itself.
    Label1->setText(aboutText(QString::fromUtf8(GRIDPLAY_ABOUT_TEAM), QString::fromUtf8(GRIDPLAY_ABOUT_CONTACT)));
    Label1->setWordWrap(true);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    centreOnScreen(this);
}

void showAbout()
{
    // WA_DeleteOnClose destroys the window when it closes, and the QPointer then reads null, so a
    // stale pointer is never shown again.
    static QPointer<Form2> about;
    if (!about)
        about = new Form2;
    about->show();
    about->raise();
    about->activateWindow();
}

} // namespace gridplay
