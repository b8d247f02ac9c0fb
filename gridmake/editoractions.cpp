/*
 * Builds the editor's actions with their keys, and derives from those same actions both the test
 * for a claimed key press and the help text. createEditorActions fills the struct and must run
 * first, since claims and helpText follow the pointers that all() lists. A key changed at creation
 * therefore changes in the help as well. The lines on arrows, Backspace and Tab are plain text in
 * helpText, tied to no action, and have to be kept in step by hand.
 */
#include "editoractions.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace gridmake {

namespace {

// The desktop's keys for `standard`, with `named` first, so that the key the help
// names works on every desktop.
QList<QKeySequence> keysFor(QKeySequence::StandardKey standard, const QKeySequence &named)
{
    // Taking `named` out before putting it in front keeps it from standing twice when the desktop
    // binds it too.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    keys.removeAll(named);
    keys.prepend(named);
    return keys;
}

QAction *newAction(QWidget *window, const QString &text, const QList<QKeySequence> &keys)
{
    // The window owns the action as its parent. The parent alone does not make the keys work: a
    // window shortcut is active only once the action is added to a widget, hence addAction.
    auto *action = new QAction(text, window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// Keys above F12 (a workstation's Undo key is F14) stand on no school keyboard:
// they still work, but the help does not name them.
bool onCommonKeyboards(const QKeySequence &key)
{
    // Only the first chord is looked at, without its modifiers, so Shift+F14 is left out just as
    // F14 is. An empty sequence counts as Key_unknown, which lies outside the F13 to F35 range and
    // passes.
    const Qt::Key first = key.isEmpty() ? Qt::Key_unknown : key[0].key();
    return first < Qt::Key_F13 || first > Qt::Key_F35;
}

QString keyNames(const QAction &action)
{
    QStringList names;
    for (const QKeySequence &key : action.shortcuts()) {
        if (onCommonKeyboards(key))
            names << key.toString(QKeySequence::NativeText);
    }
    // Different sequences can have the same native text; the help shows such a text once.
    names.removeDuplicates();
    return names.join(QLatin1String(", "));
}

} // namespace

QList<QAction *> EditorActions::all() const
{
    // An action missing here would keep its keys but be neither claimed nor named in the help.
    return {open, save, saveAs, newGrid, undo, redo, number, layOut, switchBox, print, publish, classResults, classSettings, help};
}

bool EditorActions::claims(const QKeyEvent &key) const
{
    // The press is compared as one chord with its modifiers, so Ctrl+Z does not match
    // Ctrl+Shift+Z. Whether the action is enabled plays no part.
    const QKeySequence pressed(key.keyCombination());
    for (const QAction *action : all()) {
        if (action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

EditorActions createEditorActions(QWidget *window)
{
    using QKS = QKeySequence;
    const auto ctrl = [](Qt::Key key) { return QKS(Qt::CTRL | key); };
    const auto ctrlShift = [](Qt::Key key) { return QKS(Qt::CTRL | Qt::SHIFT | key); };
    // The braces set the pointers to null; a field left unassigned below would be dereferenced as
    // null by claims and helpText.
    EditorActions actions{};
    actions.open = newAction(window, QStringLiteral("Открыть…"), keysFor(QKS::Open, ctrl(Qt::Key_O)));
    actions.save = newAction(window, QStringLiteral("Записать"), keysFor(QKS::Save, ctrl(Qt::Key_S)));
    actions.saveAs = newAction(window, QStringLiteral("Записать как…"), keysFor(QKS::SaveAs, ctrlShift(Qt::Key_S)));
    actions.newGrid = newAction(window, QStringLiteral("Новый кроссворд"), keysFor(QKS::New, ctrl(Qt::Key_N)));
    actions.undo = newAction(window, QStringLiteral("Отменить"), keysFor(QKS::Undo, ctrl(Qt::Key_Z)));
    // Redo has two keys that must work everywhere. Ctrl+Shift+Z is moved to the front after
    // keysFor has put Ctrl+Y there, so the order is Ctrl+Shift+Z, Ctrl+Y, then the desktop's
    // others.
    QList<QKS> redoKeys = keysFor(QKS::Redo, ctrl(Qt::Key_Y));
    redoKeys.removeAll(ctrlShift(Qt::Key_Z));
    redoKeys.prepend(ctrlShift(Qt::Key_Z));
    actions.redo = newAction(window, QStringLiteral("Повторить"), redoKeys);
    actions.number = newAction(window, QStringLiteral("Пронумеровать"), {ctrl(Qt::Key_R)});
    actions.layOut = newAction(window, QStringLiteral("Составить из списка слов"), {ctrl(Qt::Key_G)});
    actions.switchBox = newAction(window, QStringLiteral("Буква или номер клетки"), {QKS(Qt::Key_F2)});
    actions.print = newAction(window, QStringLiteral("Печать…"), keysFor(QKS::Print, ctrl(Qt::Key_P)));
    actions.publish = newAction(window, QStringLiteral("Опубликовать в каталог…"), {ctrlShift(Qt::Key_P)});
    // An empty key list is allowed: the action is then reached from a menu, and the help says
    // «Меню» in place of a key.
    actions.classResults = newAction(window, QStringLiteral("Результаты класса…"), {});
    actions.classSettings = newAction(window, QStringLiteral("Настройки класса…"), {});
    actions.help = newAction(window, QStringLiteral("Клавиши"), keysFor(QKS::HelpContents, QKS(Qt::Key_F1)));
    return actions;
}

QString helpText(const EditorActions &actions)
{
    QStringList lines{QStringLiteral("Клавиши редактора")};
    lines << QString();
    for (const QAction *action : actions.all()) {
        // An action whose keys all lie above F12 also ends up with an empty text here and is
        // listed under «Меню».
        const QString keys = keyNames(*action);
        lines << QStringLiteral("%1 — %2").arg(keys.isEmpty() ? QStringLiteral("Меню") : keys,
                                               QString(action->text()).remove(u'…'));
    }
    lines << QString()
          << QStringLiteral("Стрелки — к соседней клетке; ←, → — писать по горизонтали, ↑, ↓ — по вертикали")
          << QStringLiteral("Буква — в клетку, затем к следующей клетке в том же направлении")
          << QStringLiteral("Backspace — стереть букву; в пустой клетке — назад и стереть там")
          << QStringLiteral("Delete — стереть букву, оставаясь в клетке")
          << QStringLiteral("Tab, Shift+Tab — к следующему или предыдущему полю по порядку")
          << QString()
          << QStringLiteral("Список слов для «Составить из списка слов»: в поле вопросов по строке на слово, "
                            "«слово — вопрос».")
          << QStringLiteral("Печать: кроссворд до 30 слов с вопросами обычной длины помещается на один лист A4, "
                            "более длинный текст вопросов продолжается на следующем.")
          << QStringLiteral("«Записать как» с именем на .ipuz, .html или .pdf записывает файл ipuz, веб-страницу "
                            "или лист для печати; открытым остаётся прежний файл.")
          << QStringLiteral("Правая кнопка мыши — меню всех действий.");
    return lines.join(u'\n');
}

} // namespace gridmake
