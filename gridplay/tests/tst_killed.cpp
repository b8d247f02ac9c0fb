// The real gridplay killed with SIGKILL right after the pupil typed (as at a
// power cut), started again: after «Продолжить» the letters are back, as a grab
// of the window shows them. The program is driven by the small helper
// gridplaydriver, loaded into it.

#include "appearance.h"
#include "windowtesting.h"

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

crossword::Crossword cat()
{
    return crosswordOf({QStringLiteral("кот")}, {{1, 1, QStringLiteral("1")}}, QStringLiteral("1. Мурлычет."));
}

constexpr int PATIENCE_MS = 120000; // the machine may be busy

} // namespace

class KilledTest : public QObject {
    Q_OBJECT

    // gridplay in the current folder, its data folder that of `folder`, driven by `order`.
    static void start(QProcess &program, const CrosswordFolder &folder, const QString &order)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // On the screen of the window it is compared with here.
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.dataFolder());
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GRIDPLAY_DRIVER));
        environment.insert(QStringLiteral("GRIDPLAY_DRIVE"), order);
        // In the sanitizer build the helper stands before the sanitizer's runtime.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(GRIDPLAY_PROGRAM), {});
        QVERIFY(program.waitForStarted(PATIENCE_MS));
    }

    static bool waitForLine(QProcess &program, const QByteArray &line)
    {
        QByteArray out;
        while (!out.contains(line + '\n')) {
            if (!program.waitForReadyRead(PATIENCE_MS))
                return false;
            out += program.readAllStandardOutput();
        }
        return true;
    }

private slots:
    void lettersSurviveAKill()
    {
        CrosswordFolder folder;
        folder.writeCatalogue(QStringList{QStringLiteral("кот")});
        folder.writeCrossword(QStringLiteral("Crs/кот"), cat());

        QProcess first;
        start(first, folder, QStringLiteral("type:ко"));
        QVERIFY(waitForLine(first, "typed"));
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(PATIENCE_MS));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);

        QTemporaryDir out;
        const QString grabFile = out.filePath(QStringLiteral("grab.png"));
        QProcess second;
        start(second, folder, QStringLiteral("resume:") + grabFile);
        QVERIFY(waitForLine(second, "grabbed"));
        QVERIFY(second.waitForFinished(PATIENCE_MS));
        const QImage grabbed(grabFile);
        QVERIFY(!grabbed.isNull());

        // The same window here, once as the pupil left it and once empty.
        installFonts();
        chosenCrossword = QStringLiteral("кот");
        PuzzleWindow typed;
        PuzzleWindow empty;
        QVERIFY(!typed.load() && !empty.load());
        for (PuzzleWindow *form : {&typed, &empty}) {
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
        }
        typeText(gridOf(&typed), QStringLiteral("ко"));
        // Inside the frame the keyboard cursor draws on cell 0 of the window with the focus.
        for (int i : {0, 1}) {
            const QRect box = gridOf(&typed)->boxRect(letterAt(i)).adjusted(3, 3, -3, -3);
            QCOMPARE(grabbed.copy(box), typed.grab(box).toImage().convertToFormat(grabbed.format()));
            QVERIFY(grabbed.copy(box) != empty.grab(box).toImage().convertToFormat(grabbed.format()));
        }
    }
};

QTEST_MAIN(KilledTest)
#include "tst_killed.moc"
