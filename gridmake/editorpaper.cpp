/*
 * Finds an object that implements EditorPaper and hands out a plain pointer to it, or a FileError
 * for the caller to show. editorPaper() keeps the pointer in a static, so a success is reused,
 * while a failure is not kept and the next call searches the folders again.
 */
#include "editorpaper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace gridmake {

namespace {

EditorPaper *linkedPaper()
{
    for (QObject *plugin : QPluginLoader::staticInstances())
        if (auto *paper = qobject_cast<EditorPaper *>(plugin))
            return paper;
    return nullptr;
}

} // namespace

std::variant<EditorPaper *, crossword::FileError> loadEditorPaper(const QStringList &folders)
{
    using crossword::FileError;
    const QString file = QStringLiteral(PAPER_MODULE_FILE);
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path))
            continue;
        // The loader's destructor does not unload the library, so the returned pointer outlives
        // this local.
        QPluginLoader loader(path);
        QObject *plugin = loader.instance();
        if (auto *paper = qobject_cast<EditorPaper *>(plugin))
            return paper;
        const QString reason = plugin ? QStringLiteral("это не модуль печати редактора")
                                      : QStringLiteral("модуль печати и таблиц Excel не загружается (%1)").arg(loader.errorString());
        // A file that exists but cannot be used ends the search: a good module in a later folder
        // is not tried.
        return FileError{FileError::Operation::Read, FileError::Kind::CannotOpen, path, reason};
    }
    // constLast() needs a non-empty list; with no folders the error carries the bare file name.
    const QString expected = folders.isEmpty() ? file : QDir(folders.constLast()).filePath(file);
    return FileError{FileError::Operation::Read, FileError::Kind::NotFound, expected,
                     QStringLiteral("нет модуля печати и таблиц Excel, установленного с программой")};
}

std::variant<EditorPaper *, crossword::FileError> editorPaper()
{
    static EditorPaper *loaded = linkedPaper();
    if (loaded)
        return loaded;
    // Beside the program in the build tree; installed, in the programs' library folder.
    const QString programs = QCoreApplication::applicationDirPath();
    auto result = loadEditorPaper({programs, QDir(programs).filePath(QStringLiteral(PAPER_MODULE_FOLDER))});
    if (auto *paper = std::get_if<EditorPaper *>(&result))
        loaded = *paper;
    return result;
}

} // namespace gridmake
