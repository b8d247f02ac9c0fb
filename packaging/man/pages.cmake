# The words of the manual pages, each English text beside its Russian one, so that
# a change to one language shows beside the other; page.scd.in lays them out
# alike for every program and language (scdoc markup: *bold*, _argument_, a tab
# indents). A synopsis without a language is the same in both. A program's page
# lists the other programs under "see also" by itself.

set(en_MANUAL "Crossword kit")
set(ru_MANUAL "Набор для кроссвордов")
set(en_H_NAME NAME)
set(ru_H_NAME "ИМЯ")
set(en_H_SYNOPSIS SYNOPSIS)
set(ru_H_SYNOPSIS "ОБЗОР")
set(en_H_DESCRIPTION DESCRIPTION)
set(ru_H_DESCRIPTION "ОПИСАНИЕ")
set(en_H_FILES FILES)
set(ru_H_FILES "ФАЙЛЫ")
set(en_H_EXIT "EXIT STATUS")
set(ru_H_EXIT "КОД ВЫХОДА")
set(en_H_SEE_ALSO "SEE ALSO")
set(ru_H_SEE_ALSO "СМОТРИТЕ ТАКЖЕ")

# --- gridmake
set(gridmake_en_SUMMARY "the teacher's crossword editor")
set(gridmake_ru_SUMMARY "редактор кроссвордов для учителя")
set(gridmake_SYNOPSIS "*gridmake* [_FILE_]")
set(gridmake_en_DESCRIPTION [=[
*gridmake* shows a fixed grid of 20 × 23 cells, each a letter box with a clue-number
box in its corner, and beside it a pane for the clue text. The interface is in
Russian. "показать" hides the empty cells, so that the crossword's shape shows;
"назад" shows every cell again; "записать" saves the crossword to the file
*crossword* in the current folder. Started with _FILE_, or once a file is opened
with Ctrl+O, it shows that file's name in its title and "записать" (Ctrl+S) saves
back into it (a _FILE_ that does not exist yet is started empty and saved under
that name); an ipuz file is imported instead, never written over. Before a save
it lists what a pupil would trip over (letters the picker cannot enter, numbers
without a letter, words without a number, no clue text, answers that neither the
Russian dictionary nor the words.txt beside the file knows) and asks whether to
save as typed. The arrow keys move between cells and typing goes on to the next one;
Ctrl+R numbers the words and writes the clue list's frame; Ctrl+G lays out the
clue pane's lines ("answer — clue") into the grid; Ctrl+Z and Ctrl+Shift+Z undo and
redo. F1 and the right mouse button list every key. Closing the window, opening a
file, starting anew (Ctrl+N) or logging out with unsaved changes offers to save them.

Started from the desktop menu, it runs in the home folder. *gridtool add* then
publishes the saved file in a class catalogue.]=])
set(gridmake_ru_DESCRIPTION [=[
*gridmake* показывает постоянную сетку из 20 × 23 клеток: в каждой поле для буквы
и в его углу поле для номера вопроса, а рядом поле для текста вопросов.
«показать» прячет пустые клетки, чтобы стала видна форма кроссворда; «назад»
снова показывает все клетки; «записать» сохраняет кроссворд в файл *crossword* в
текущей папке. Запущенный с _FILE_ или после Ctrl+O он показывает имя файла в
заголовке, и «записать» (Ctrl+S) сохраняет кроссворд обратно в этот файл (если
такого _FILE_ ещё нет, сетка пуста, а запись создаст его); файл
ipuz он переносит к себе и никогда не перезаписывает. Перед записью он
перечисляет, на чём споткнётся ученик (буквы, которых нет на кнопках, номера без
буквы, слова без номера, пустой текст вопросов, ответы, которых нет ни в русском
словаре, ни в words.txt рядом с файлом), и спрашивает, записать ли как есть. Стрелки переводят от клетки к клетке, набранная буква переводит к
следующей; Ctrl+R нумерует слова и пишет заготовку списка вопросов; Ctrl+G
раскладывает по сетке строки поля вопросов («ответ — вопрос»); Ctrl+Z и
Ctrl+Shift+Z отменяют и повторяют. F1 и правая кнопка мыши показывают все
клавиши. Если изменения не записаны, при закрытии окна, открытии файла, новом
кроссворде (Ctrl+N) и выходе из сеанса он предлагает их записать.

Из меню рабочего стола он запускается в домашней папке. Затем *gridtool add*
публикует записанный файл в каталоге класса.]=])
set(gridmake_en_FILES [=[
*crossword*
	The saved crossword, in the current folder: text in Windows-1251 with lines
	ended by CR LF, one record for each of the 460 cells, then the clue text.]=])
set(gridmake_ru_FILES [=[
*crossword*
	Записанный кроссворд в текущей папке: текст в кодировке Windows-1251,
	строки через CR LF, по записи на каждую из 460 клеток, затем текст вопросов.]=])
set(gridmake_en_EXIT "0 when the window closes.")
set(gridmake_ru_EXIT "0, когда окно закрыто.")

# --- gridplay
set(gridplay_en_SUMMARY "the student's crossword solver")
set(gridplay_ru_SUMMARY "разгадывание кроссвордов для ученика")
set(gridplay_SYNOPSIS "*gridplay*")
set(gridplay_en_DESCRIPTION [=[
*gridplay* reads the catalogue of the current folder: the names in *list.txt*,
the crosswords in the folder *Crs*. A small chooser lists the names; the chosen
crossword opens with only its letter cells, empty, and their numbers. A click on
a cell opens the letter picker. "закончить" checks every cell: wrong ones turn
yellow, the errors are counted and logged, and "назад" lets the student correct
them. A crossword solved without errors is locked with a word of praise. A
double-click on the clue pane steps its font size; one on "попыток - ошибок"
opens the about box. The interface is in Russian.

Started from the desktop menu, it runs in the installed sample catalogue
_/usr/share/crossword-kit/examples_, which is read-only; a school makes a menu
entry of its own for its catalogue.]=])
set(gridplay_ru_DESCRIPTION [=[
*gridplay* читает каталог текущей папки: имена в файле *list.txt*, кроссворды в
папке *Crs*. Небольшое окно выбора показывает имена; выбранный кроссворд
открывается только с клетками букв, пустыми, и их номерами. Щелчок по клетке
открывает выбор буквы. «закончить» проверяет все клетки: неверные становятся
жёлтыми, ошибки считаются и записываются в журнал попыток, а «назад» позволяет
их исправить. Кроссворд, разгаданный без ошибок, закрывается с похвалой. Двойной
щелчок по тексту вопросов меняет размер шрифта, по надписи «попыток - ошибок»
открывает окно «дополнительно».

Из меню рабочего стола он запускается в установленном каталоге примеров
_/usr/share/crossword-kit/examples_, доступном только для чтения; для каталога
школы делается свой пункт меню.]=])
set(gridplay_en_FILES [=[
*list.txt*
	The crossword names, one field each (a line, or comma-separated fields), in
	Windows-1251 or UTF-8.

*Crs/*_NAME_
	Each listed crossword, as *gridmake* saves it.]=])
set(gridplay_ru_FILES [=[
*list.txt*
	Имена кроссвордов, по одному полю (строка или поля через запятую), в
	кодировке Windows-1251 или UTF-8.

*Crs/*_ИМЯ_
	Каждый кроссворд из списка, как его записывает *gridmake*.]=])
set(gridplay_en_EXIT "0 when the windows close; 1 when *list.txt* cannot be read.")
set(gridplay_ru_EXIT "0, когда окна закрыты; 1, если не удалось прочитать *list.txt*.")

# --- gridtool
set(gridtool_en_SUMMARY "checks, publishes and prints crosswords")
set(gridtool_ru_SUMMARY "проверка, публикация и печать кроссвордов")
set(gridtool_en_SYNOPSIS "*gridtool* _COMMAND_ [_ARGUMENTS_]")
set(gridtool_ru_SYNOPSIS "*gridtool* _КОМАНДА_ [_АРГУМЕНТЫ_]")
set(gridtool_en_DESCRIPTION [=[
*gridtool* takes a crossword saved by *gridmake* to the solver's catalogue and onto
paper. Its messages are in Russian; *gridtool --help* lists every command.

*gridtool add* [*--replace*] _FILE_ _NAME_ [_FOLDER_]
	Copies the crossword to _FOLDER_/Crs/_NAME_ and adds _NAME_ to
	_FOLDER_/list.txt (default folder: the current one), creating both in an
	empty folder. It refuses a name already listed unless *--replace* is given,
	and warns of the problems *check* finds, possible typos included.

*gridtool check* [*--spelling*] [_FOLDER_]
	Checks a catalogue: list.txt, every crossword in Crs and what a student will
	meet (letters the picker cannot enter, numbers without letters or where no
	word starts, letters in no word, words without a number, an empty clue text,
	answers that neither the Russian dictionary nor words.txt knows: possible
	typos). *--spelling* lists the clue texts' unknown words too, as hints.

*gridtool show* [*--json*] _FILE_
	Prints a crossword: its grid, the numbered cells and the clue text.

*gridtool pdf* [*--answers*] _FILE_ _OUT.pdf_
	Writes an A4 worksheet; *--answers* fills in the letters for the teacher.

*gridtool make* [*--seed* _N_] [*--seconds* _S_] _LIST_ _FILE_
	Lays out a word list (one line a word: the answer, " — ", a tab or a colon,
	the clue) in the grid, numbers it, writes the clue text and saves the
	crossword to _FILE_; names the words that found no place. A faulty line is
	named with its reason and nothing is written.

*gridtool html* [*--title* _TITLE_] _FILE_ _OUT.html_
	Writes one web page to solve the crossword in any browser, a phone's too:
	style and script inside, nothing asked of the network, working from a file.
	The pupil's entries are kept in the browser until "начать заново". The page
	holds no answer words, only a code per cell for the check: this keeps the
	words from a pupil who reads the page's source, not from one who can program.

*gridtool site* [_FOLDER_] _OUT_
	Writes each crossword of the catalogue as such a page into _OUT_, with
	_OUT_/index.html listing them in the order of list.txt. The page names are
	Latin letters, digits and hyphens; a crossword that cannot be read is named
	in a warning and left out.

An argument "--" ends the options.]=])
set(gridtool_ru_DESCRIPTION [=[
*gridtool* переносит кроссворд, записанный *gridmake*, в каталог для учеников и на
бумагу. *gridtool --help* перечисляет все команды.

*gridtool add* [*--replace*] _ФАЙЛ_ _ИМЯ_ [_ПАПКА_]
	Копирует кроссворд в _ПАПКА_/Crs/_ИМЯ_ и дописывает _ИМЯ_ в
	_ПАПКА_/list.txt (по умолчанию папка текущая); в пустой папке создаёт и то,
	и другое. Отказывается от имени, которое уже есть в списке, если не указан
	*--replace*, и предупреждает о тех же проблемах, что находит *check*, и о
	возможных опечатках тоже.

*gridtool check* [*--spelling*] [_ПАПКА_]
	Проверяет каталог: list.txt, все кроссворды в Crs и то, что помешает ученику
	(буквы, которых нет на кнопках, номера без букв или там, где слово не
	начинается, буквы вне слов, слова без номера, пустой текст вопросов, ответы,
	которых нет ни в русском словаре, ни в words.txt, — возможные опечатки).
	С *--spelling* ещё и слова текста вопросов, которых нет в словаре, как
	подсказки.

*gridtool show* [*--json*] _ФАЙЛ_
	Показывает кроссворд: сетку, клетки с номерами и текст вопросов.

*gridtool pdf* [*--answers*] _ФАЙЛ_ _ВЫХОД.pdf_
	Записывает лист A4 для печати; с *--answers* — с буквами, ключ для учителя.

*gridtool make* [*--seed* _N_] [*--seconds* _S_] _СПИСОК_ _ФАЙЛ_
	Раскладывает список слов (по строке на слово: ответ, « — », табуляция или
	двоеточие, вопрос) по сетке, ставит номера, пишет текст вопросов и
	записывает кроссворд в _ФАЙЛ_; называет слова, которым не нашлось места.
	Строка с ошибкой называется с причиной, и тогда ничего не записывается.

*gridtool html* [*--title* _ЗАГОЛОВОК_] _ФАЙЛ_ _ВЫХОД.html_
	Записывает веб-страницу, чтобы разгадывать кроссворд в любом браузере, в том
	числе на телефоне: стиль и скрипт внутри, без сети, открывается и с диска.
	Буквы ученика хранятся в браузере, пока он не нажмёт «начать заново».
	Слов-ответов в странице нет, только код каждой клетки для проверки: это
	скрывает слова от ученика, который читает текст страницы, но не от того, кто
	умеет программировать.

*gridtool site* [_ПАПКА_] _ВЫХОД_
	Записывает каждый кроссворд каталога такой страницей в _ВЫХОД_, а в
	_ВЫХОД_/index.html — их список в порядке list.txt. Имена страниц — латиница,
	цифры и дефисы; кроссворд, который не удалось прочитать, назван в
	предупреждении и пропущен.

Аргумент «--» заканчивает параметры.]=])
set(gridtool_en_FILES [=[
*list.txt*, *Crs/*
	The catalogue of the folder it works in.

*words.txt*
	Beside list.txt, optional: the teacher's own words, one a line, that are
	never possible typos.]=])
set(gridtool_ru_FILES [=[
*list.txt*, *Crs/*
	Каталог папки, с которой он работает.

*words.txt*
	Рядом с list.txt, по желанию: слова учителя, по одному в строке, которые
	никогда не считаются опечатками.]=])
set(gridtool_en_EXIT [=[
The same for every command: 0, all is well; 1, problems were found (*add* still
publishes a crossword it warns about) or a file failed; 2, the command line is
wrong.]=])
set(gridtool_ru_EXIT [=[
Одинаков у всех команд: 0 — всё в порядке; 1 — найдены проблемы (*add* при этом
всё же публикует кроссворд) или ошибка файла; 2 — неверная командная строка.]=])
