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

Ctrl+P shows the worksheet or its answer key in a print preview, to print on any
printer or into a PDF file; Ctrl+Shift+P publishes the crossword into a class
catalogue as *gridtool add* does, remembering the catalogue: a catalogue typed
by a name that is not there yet (beside the last one) or a path is created
after one question, with *list.txt* and *Crs*; the words accepted into
words.txt go into the catalogue's words.txt; a crossword without a letter is
refused. "Результаты класса" in the right button's menu shows that catalogue's
results as *gridtool report* does, to save for Excel or print; "Настройки
класса" turns its results, the pupils' names and the hints on and off, as
*gridtool settings* does. "Записать как" (Ctrl+Shift+S) with a name ending
in .ipuz, .html or .pdf writes that kind of file and leaves the open file open.

Started from the desktop menu, it runs in the home folder.]=])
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

Ctrl+P показывает лист для учеников или ответы в окне печати: на любой принтер
или в файл PDF; Ctrl+Shift+P публикует кроссворд в каталог класса, как
*gridtool add*, и запоминает каталог: каталог, названный именем, которого ещё нет
(рядом с прежним), или путём, создаётся после одного вопроса, с *list.txt* и
*Crs*; слова, добавленные в words.txt, попадают в words.txt каталога; кроссворд
без единой буквы не публикуется. «Результаты класса» в меню правой кнопки
показывают результаты этого каталога, как *gridtool report*, — сохранить для Excel
или напечатать; «Настройки класса» включают и выключают запись результатов,
вопрос об имени и подсказки, как *gridtool settings*. «Записать как» (Ctrl+Shift+S) с именем на .ipuz, .html или .pdf
записывает файл этого вида, а открытым остаётся прежний.

Из меню рабочего стола он запускается в домашней папке.]=])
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
set(gridplay_SYNOPSIS "*gridplay* [_FOLDER_]")
set(gridplay_ru_SYNOPSIS "*gridplay* [_ПАПКА_]")
set(gridplay_en_DESCRIPTION [=[
*gridplay* reads a catalogue: the names in *list.txt*, the crosswords in the
folder *Crs*. It opens _FOLDER_ when given; else the current folder when it holds
*list.txt*; else the catalogue this user last chose with "Другой каталог" (Ctrl+O
in the chooser, also in its context menu, a folder dialog that accepts only a
folder holding *list.txt*); else the school's, *catalogue=*_PATH_ in
*crossword-kit/gridplay.conf* under a folder of *XDG_CONFIG_DIRS*
(_/etc/xdg/crossword-kit/gridplay.conf_ by default); else the installed sample
catalogue. A small chooser lists the names, its title naming the catalogue; the chosen
crossword opens with only its letter cells, empty, and their numbers. A click on
a cell opens the letter picker. The keyboard does the same: the arrow keys move
to the next letter cell, Tab and Shift+Tab to the next and the previous word, a
letter fills the cell and moves on along the word («ё» enters «е»), Backspace
and Delete empty it, Space or Enter opens the picker and Escape closes it,
Ctrl+Tab leaves the grid, Enter presses the focused button, Ctrl+O goes back to
the chooser; F3 checks the current word and F4 shows the cursor's letter (hints,
counted, also in a cell's menu; a file *no-hints* beside *list.txt* turns them
off), Ctrl+= and Ctrl+- step the clue pane's size, F6 switches «Крупно и
контрастно» (the window as large as the screen takes, wrong cells marked by a
black corner too), F1 lists the keys. "закончить" checks every cell: wrong ones turn
yellow, the errors are counted and logged, and "назад" lets the student correct
them. A crossword solved without errors is locked with a word of praise. An
answer with «ё» or a capital is matched by «е» and the lower case; a cell whose
letter no button makes is shown filled and not counted. A
double-click on the clue pane steps its font size; one on "попыток - ошибок"
opens the about box. Every change is saved at once, and opening the crossword
again offers to continue where the pupil stopped. The interface is in Russian.

Started from the desktop menu, it runs in the home folder and so opens the
user's last catalogue, the school's or the sample _/usr/share/crossword-kit/examples_,
which is read-only. A crossword without a single letter is not opened.]=])
set(gridplay_ru_DESCRIPTION [=[
*gridplay* читает каталог: имена в файле *list.txt*, кроссворды в папке *Crs*.
Он открывает _ПАПКУ_, если она указана; иначе текущую папку, если в ней есть
*list.txt*; иначе каталог, который пользователь выбрал последним через «Другой
каталог» (Ctrl+O в окне выбора, есть и в его контекстном меню; окно выбора папки
принимает только папку с *list.txt*); иначе каталог школы, *catalogue=*_ПУТЬ_ в
*crossword-kit/gridplay.conf* в папке из *XDG_CONFIG_DIRS*
(_/etc/xdg/crossword-kit/gridplay.conf_ по умолчанию); иначе установленный каталог
примеров. Небольшое окно выбора показывает имена, в заголовке — имя каталога; выбранный кроссворд
открывается только с клетками букв, пустыми, и их номерами. Щелчок по клетке
открывает выбор буквы. То же делает клавиатура: стрелки переводят к следующей
клетке с буквой, Tab и Shift+Tab — к следующему и предыдущему слову, буква
заполняет клетку и переводит дальше по слову («ё» вводит «е»), Backspace и
Delete очищают клетку, пробел или Enter открывают выбор буквы, Escape его
закрывает, Ctrl+Tab уводит из сетки, Enter нажимает кнопку в фокусе, Ctrl+O
возвращает к выбору кроссворда; F3 проверяет текущее слово, F4 открывает букву
(подсказки считаются, есть и в меню клетки; файл *no-hints* рядом с *list.txt*
их выключает), Ctrl+= и Ctrl+- меняют размер вопросов, F6 включает «Крупно и
контрастно» (окно во весь экран, неверные клетки отмечены ещё и чёрным уголком),
F1 показывает клавиши. «закончить» проверяет все клетки: неверные становятся
жёлтыми, ошибки считаются и записываются в журнал попыток, а «назад» позволяет
их исправить. Кроссворд, разгаданный без ошибок, закрывается с похвалой. Ответ
с «ё» или заглавной буквой засчитывается по «е» и строчной; клетка с буквой,
которой нет на кнопках, показана заполненной и не проверяется. Двойной
щелчок по тексту вопросов меняет размер шрифта, по надписи «попыток - ошибок»
открывает окно «дополнительно». Каждое изменение сразу сохраняется, и при новом
открытии кроссворда можно продолжить с того места, где ученик остановился.

Из меню рабочего стола он запускается в домашней папке и поэтому открывает
последний каталог пользователя, каталог школы или каталог примеров
_/usr/share/crossword-kit/examples_, доступный только для чтения. Кроссворд без
единой буквы не открывается.]=])
set(gridplay_en_FILES [=[
*list.txt*
	The crossword names, one field each (a line, or comma-separated fields), in
	Windows-1251 or UTF-8.

*Crs/*_NAME_
	Each listed crossword, as *gridmake* saves it.

*results/*
	Optional: when the folder exists, each check adds a line to
	*results/*_PUPIL_*@*_COMPUTER_*.csv* (time, crossword, attempt, errors,
	solved, pupil, computer, seconds, hints, words missed). With an empty file *results/ask-name* the
	chooser asks for the pupil's name. *gridtool report* makes the class table.

*~/.local/share/gridplay/progress/*
	The pupils' letters, attempts and log, one file per catalogue folder,
	crossword and (with *ask-name*) name; *XDG_DATA_HOME* moves it.

*/etc/xdg/crossword-kit/gridplay.conf*
	The school's catalogue for every login: a line *catalogue=*_PATH_.

*~/.config/crossword-kit/gridplay.conf*
	The catalogue this user last chose with "Другой каталог".]=])
set(gridplay_ru_FILES [=[
*list.txt*
	Имена кроссвордов, по одному полю (строка или поля через запятую), в
	кодировке Windows-1251 или UTF-8.

*Crs/*_ИМЯ_
	Каждый кроссворд из списка, как его записывает *gridmake*.

*results/*
	По желанию: если папка есть, каждая проверка дописывает строку в
	*results/*_УЧЕНИК_*@*_КОМПЬЮТЕР_*.csv* (время, кроссворд, попытка, ошибок,
	решён, ученик, компьютер, секунд, подсказок, слова). С пустым файлом *results/ask-name* окно
	выбора спрашивает имя ученика. Таблицу класса делает *gridtool report*.

*~/.local/share/gridplay/progress/*
	Буквы, попытки и журнал учеников, по файлу на папку каталога, кроссворд и
	(с *ask-name*) имя; *XDG_DATA_HOME* переносит её.

*/etc/xdg/crossword-kit/gridplay.conf*
	Каталог школы для всех входов: строка *catalogue=*_ПУТЬ_.

*~/.config/crossword-kit/gridplay.conf*
	Каталог, который пользователь выбрал последним через «Другой каталог».]=])
set(gridplay_en_EXIT "0 when the windows close; 1 when _FOLDER_ is no catalogue or *list.txt* cannot be read.")
set(gridplay_ru_EXIT "0, когда окна закрыты; 1, если _ПАПКА_ — не каталог или не удалось прочитать *list.txt*.")

# --- gridtool
set(gridtool_en_SUMMARY "publishes, checks, lays out, prints and exchanges crosswords")
set(gridtool_ru_SUMMARY "публикация, проверка, составление, печать кроссвордов и обмен ими")
set(gridtool_en_SYNOPSIS "*gridtool* _COMMAND_ [_ARGUMENTS_]")
set(gridtool_ru_SYNOPSIS "*gridtool* _КОМАНДА_ [_АРГУМЕНТЫ_]")
set(gridtool_en_DESCRIPTION [=[
*gridtool* takes a crossword saved by *gridmake* to the solver's catalogue, onto
paper and onto the web, reports the class results and exchanges crosswords with
other crossword programs. Its messages are in Russian; *gridtool --help* lists every command.

*gridtool add* [*--replace*] _FILE_ _NAME_ [_FOLDER_]
	Copies the crossword to _FOLDER_/Crs/_NAME_ and adds _NAME_ to
	_FOLDER_/list.txt (default folder: the current one), creating both in an
	empty folder, under the lock file list.txt.lock (it waits up to 5 seconds
	for another *add*). It refuses a name already listed unless *--replace* is
	given, and warns of the problems *check* finds, possible typos included;
	it then exits 1, the crossword published all the same.

*gridtool check* [*--spelling*] [_FOLDER_]
	Checks a catalogue: list.txt, every crossword in Crs and what a student will
	meet (letters the picker cannot enter, numbers without letters or where no
	word starts, letters in no word, words without a number, an empty clue text,
	answers that neither the Russian dictionary nor words.txt knows: possible
	typos; «е» for «ё» and capitals are none). *--spelling* lists the clue
	texts' unknown words too, as hints. Names that look like a class setting
	but are none (_no-hints.txt_, _No-Hints_, _ask-name_ beside list.txt, a link
	leading nowhere) are problems too, since they leave the setting off. Without
	the dictionary it says once that the spelling was not checked.

*gridtool settings* _FOLDER_ [*results=on*|*off*] [*ask-name=on*|*off*] [*hints=on*|*off*]
	Shows the class settings of the catalogue _FOLDER_ and changes those given,
	as the editor's "Настройки класса" does: *results* records the pupils'
	checks (the folder *results*), *ask-name* asks each pupil's name where a
	class shares one login (*results/ask-name*, only with *results*), *hints*
	allows F3 and F4 (*off* is the file *no-hints* beside list.txt). Turning
	*results* off keeps what was recorded in the folder *results-*_YYYY-MM-DD_.

*gridtool show* [*--json*] _FILE_
	Prints a crossword: its grid, the numbered cells and the clue text;
	*--json* prints one JSON object with "cells" (460 pairs [letter, number])
	and "clues".

*gridtool pdf* [*--answers*] [*--words*] _FILE_ _OUT.pdf_
	Writes an A4 worksheet: a line for the pupil's name, form and date (in
	English on an English crossword), the
	title, the rows and columns of the grid in use, scaled to the page, and the
	clue text, in two columns when one would not fit. *--answers* fills in the
	letters for the teacher, *--words* lists the answers alphabetically. Up to
	30 words with clues of up to 60 letters of ordinary text (50 of wide letters
	such as "ш" and "ж") fit one page, the clues smaller then but never below
	9 pt; a longer clue text goes on over the next.

*gridtool make* [*--seed* _N_] [*--seconds* _S_] _LIST_ _FILE_
	Lays out a word list (one line a word: the answer, " — ", " – ", " - ", a
	tab or a colon, the clue) in the grid, numbers it, writes the clue text and
	saves the crossword to _FILE_. Answers are Russian or English, as the first
	one is; hyphens and blanks inside are dropped. A faulty line and a word that
	found no place are named with the reason, the rest is laid out (exit status
	1). Words that no one group takes stand in further groups apart from it, if
	that places more words, and make says so. *--seed* _N_ gives another layout (1 unless given; one _N_, one layout on
	any machine), *--seconds* _S_ caps the search (30 unless given; when it cuts
	the search, make says so, exit status 1).

*gridtool words add* _WORD_... [_FOLDER_]
	Adds names and terms to _FOLDER_/words.txt (the current folder unless the
	last argument is a folder or holds a "/"; a folder that is not there is an
	error), so that the spelling check takes them as known. Blanks part words.
	A words.txt in Windows-1251 that lacks a letter of the new words is
	rewritten in UTF-8, and the command says so.

*gridtool html* [*--title* _TITLE_] [*--no-hints*] _FILE_ _OUT.html_
	Writes one web page to solve the crossword in any browser, a phone's too:
	style and script inside, nothing asked of the network, working from a file.
	The pupil's entries are kept in the browser until "начать заново". The page
	holds no answer words, only a code per cell for the check: this keeps the
	words from a pupil who reads the page's source, not from one who can program.
	F3 checks a word and F4 shows a letter (also from a cell's menu) unless
	*--no-hints* is given, for a test; *gridtool site* leaves them out when the
	catalogue holds a file *no-hints*, as *gridplay* does.

*gridtool site* [*--scorm*] [_FOLDER_] _OUT_
	Writes each crossword of the catalogue as such a page into _OUT_, with
	_OUT_/index.html listing them in the order of list.txt. The page names are
	Latin letters, digits and hyphens; a crossword that cannot be read is named
	in a warning and left out. *--scorm* writes beside each page its SCORM
	package, the same name with .zip.

*gridtool scorm* [*--title* _TITLE_] _FILE_ _OUT.zip_
	Writes a SCORM 1.2 package for a learning platform (Moodle and others): a zip
	of the page and imsmanifest.xml, nothing asked of the network. Inside the
	platform the page reports "incomplete" while the pupil solves and "passed"
	once solved (never "failed": a pupil may try again), the share of right cells
	at the last check as a score from 0 to 100, and the time spent; outside it is
	the plain page. The check runs in the page, so a pupil who can program can
	forge the score: the package is for practice, not for marks.

*gridtool report* [*--csv* [*--excel*]] [*--since* _DATE_] [*--pdf* _OUT.pdf_] [*--xlsx* _OUT.xlsx_] [_FOLDER_]
	Prints the class results from the catalogue's results folder: a row per
	pupil, a column per crossword of list.txt, "решён с N-й за T" (solved on
	attempt N in the time T) or "нет, N п., E ош." (not solved: attempts, errors in the last),
	with "K подск." for the hints used, and at the foot how many solved each,
	their median attempts and the hard words (missed at the first check, with
	how many pupils missed each). *--csv* gives
	the same for programs (UTF-8, commas), with *--excel* for Excel (a UTF-8
	byte-order mark, semicolons, CR LF); *--xlsx* writes an Excel workbook with
	the table and every record; *--since* keeps the records from that day on
	(2024-05-14 or 14.05.2024); *--pdf* draws the table on A4 with the catalogue
	and the date, the columns that do not fit going on over further pages. Files
	or lines it cannot read are named and skipped (exit status 1).

*gridtool export* [*--title* _T_] _FILE_ _OUT.ipuz_
	Writes the crossword as ipuz 2 for other crossword programs: the grid, the
	letters and numbers, and the clue text as the lists across and down when it
	has the editor's headings and "N. clue" lines, what stands above them as the
	intro (any other clue text goes whole into the intro, the lists left
	empty). *--title* sets the
	title, the file name unless given.

*gridtool import* _FILE.ipuz_ _OUT_
	Reads an ipuz file (versions 1 and 2, up to 20 × 23 cells, one letter a
	cell): the grid, the numbers, the clues, with the title, author and notes at
	the top of the clue text; writes it to _OUT_ and checks it as *check* does
	(warnings: exit status 1, the file written all the same). A file it cannot
	take is refused with the field or cell at fault, and nothing is written.

An argument "--" ends the options.]=])
set(gridtool_ru_DESCRIPTION [=[
*gridtool* переносит кроссворд, записанный *gridmake*, в каталог для учеников, на
бумагу и в веб-страницы, сводит результаты класса и обменивается кроссвордами с
другими программами. Его сообщения на русском языке; *gridtool --help*
перечисляет все команды.

*gridtool add* [*--replace*] _ФАЙЛ_ _ИМЯ_ [_ПАПКА_]
	Копирует кроссворд в _ПАПКА_/Crs/_ИМЯ_ и дописывает _ИМЯ_ в
	_ПАПКА_/list.txt (по умолчанию папка текущая); в пустой папке создаёт и то,
	и другое, под замком list.txt.lock (другой *add* он ждёт до 5 секунд).
	Отказывается от имени, которое уже есть в списке, если не указан
	*--replace*, и предупреждает о тех же проблемах, что находит *check*, и о
	возможных опечатках тоже; тогда код выхода 1, хотя кроссворд опубликован.

*gridtool check* [*--spelling*] [_ПАПКА_]
	Проверяет каталог: list.txt, все кроссворды в Crs и то, что помешает ученику
	(буквы, которых нет на кнопках, номера без букв или там, где слово не
	начинается, буквы вне слов, слова без номера, пустой текст вопросов, ответы,
	которых нет ни в русском словаре, ни в words.txt, — возможные опечатки;
	«е» вместо «ё» и заглавные — не опечатка; английские ответы — по словарям
	hunspell-en-gb и hunspell-en-us, британскому и американскому, вместе) и
	предупреждает о вопросах, которые выдают ответ (в вопросе сам ответ или его
	форма). С *--spelling* ещё и слова
	текста вопросов, которых нет в словаре, как подсказки. Без словаря один
	раз говорит, что правописание не проверено. Имена, похожие на настройки
	класса, но не действующие (_no-hints.txt_, _No-Hints_, _ask-name_ рядом с
	list.txt, ссылка в никуда), — тоже проблемы: настройка с ними не включена.

*gridtool settings* _ПАПКА_ [*results=on*|*off*] [*ask-name=on*|*off*] [*hints=on*|*off*]
	Показывает настройки класса в каталоге _ПАПКА_ и меняет указанные, как
	«Настройки класса» редактора: *results* — записывать проверки учеников
	(папка *results*), *ask-name* — спрашивать имя ученика, когда класс работает
	под одним входом (*results/ask-name*, только вместе с *results*), *hints* —
	подсказки F3 и F4 (*off* — файл *no-hints* рядом с list.txt). Выключенная
	запись *results* сохраняет записанное в папке *results-*_ГГГГ-ММ-ДД_.

*gridtool show* [*--json*] _ФАЙЛ_
	Показывает кроссворд: сетку, клетки с номерами и текст вопросов; с *--json*
	— один объект JSON: "cells" (460 пар [буква, номер]) и "clues".

*gridtool pdf* [*--answers*] [*--words*] _ФАЙЛ_ _ВЫХОД.pdf_
	Записывает лист A4 для печати: строка для фамилии, класса и даты (в
	английском кроссворде — по-английски),
	заголовок, занятые строки и столбцы сетки в масштабе листа и текст
	вопросов, в две колонки, когда в одну не помещается. С *--answers* — с
	буквами, ключ для учителя, с *--words* — со списком ответов по алфавиту.
	До 30 слов с вопросами до 60 букв обычного текста (из широких букв, как "ш"
	и "ж", — до 50) помещаются на один лист, вопросы тогда мельче, но не мельче
	9 пт; более длинный текст вопросов продолжается на следующем.

*gridtool make* [*--seed* _N_] [*--seconds* _S_] _СПИСОК_ _ФАЙЛ_
	Раскладывает список слов (по строке на слово: ответ, « — », « – », « - »,
	табуляция или двоеточие, вопрос) по сетке, ставит номера, пишет текст
	вопросов и записывает кроссворд в _ФАЙЛ_. Ответы — русские или английские,
	как первый; дефисы и пробелы внутри убираются. Строка с ошибкой и слово, которому
	не нашлось места, называются с причиной, остальное раскладывается (код
	выхода 1). Слова, которые в одну группу не сложились, встают отдельными
	частями, если так войдёт больше слов, и make это пишет. *--seed* _N_ — другой вариант раскладки (по умолчанию 1; одно _N_ —
	одна раскладка на любой машине), *--seconds* _S_ — искать не дольше (по
	умолчанию 30 секунд; если поиск прерван, make так и пишет, код выхода 1).

*gridtool words add* _СЛОВО_... [_ПАПКА_]
	Дописывает имена и термины в _ПАПКА_/words.txt (по умолчанию текущей папки,
	если последний аргумент — не папка и в нём нет "/"; папки, которой нет, —
	ошибка), чтобы проверка орфографии их знала. Пробелы разделяют слова.
	Файл words.txt в Windows-1251, в которой нет букв новых слов, переписывается
	в UTF-8, и команда об этом говорит.

*gridtool html* [*--title* _ЗАГОЛОВОК_] [*--no-hints*] _ФАЙЛ_ _ВЫХОД.html_
	Записывает веб-страницу, чтобы разгадывать кроссворд в любом браузере, в том
	числе на телефоне: стиль и скрипт внутри, без сети, открывается и с диска.
	Буквы ученика хранятся в браузере, пока он не нажмёт «начать заново».
	Слов-ответов в странице нет, только код каждой клетки для проверки: это
	скрывает слова от ученика, который читает текст страницы, но не от того, кто
	умеет программировать. F3 проверяет слово, F4 открывает букву (и из меню
	клетки), если не указан *--no-hints* (для контрольной); *gridtool site*
	убирает их, если в каталоге есть файл *no-hints*, как и *gridplay*.

*gridtool site* [*--scorm*] [_ПАПКА_] _ВЫХОД_
	Записывает каждый кроссворд каталога такой страницей в _ВЫХОД_, а в
	_ВЫХОД_/index.html — их список в порядке list.txt. Имена страниц — латиница,
	цифры и дефисы; кроссворд, который не удалось прочитать, назван в
	предупреждении и пропущен. С *--scorm* рядом с каждой страницей записывается
	её пакет SCORM с тем же именем и .zip.

*gridtool scorm* [*--title* _ЗАГОЛОВОК_] _ФАЙЛ_ _ВЫХОД.zip_
	Записывает пакет SCORM 1.2 для системы дистанционного обучения (Moodle и
	другие): zip со страницей и описанием imsmanifest.xml, без сети. В системе
	страница сообщает «incomplete», пока ученик решает, и «passed», когда
	разгадал (никогда «failed»: можно пробовать снова), оценку от 0 до 100 —
	долю верных клеток при последней проверке — и время работы; вне системы это
	обычная страница. Проверка идёт в самой странице, и ученик, который умеет
	программировать, может подделать оценку: пакет — для тренировки, не для
	отметок.

*gridtool report* [*--csv* [*--excel*]] [*--since* _ДАТА_] [*--pdf* _ВЫХОД.pdf_] [*--xlsx* _ВЫХОД.xlsx_] [_ПАПКА_]
	Показывает результаты класса из папки results каталога: строка на ученика,
	столбец на кроссворд из list.txt, «решён с N-й за T» или «нет, N п., E ош.»
	(попыток и ошибок в последней), с «K подск.» за подсказки, внизу — сколько
	решили, медиана попыток и трудные слова (с ошибкой при первой проверке:
	номер, ответ и в скобках — у скольких учеников).
	*--csv* — то же для программ (UTF-8, запятые), с *--excel* — для Excel
	(метка UTF-8, точки с запятой, CR LF); *--xlsx* — файл Excel с таблицей и
	всеми записями (тексты остаются текстами, записи сверх 1 048 575 — на
	листах «Записи 2» и далее, текст длиннее 32 767 знаков обрезан с «…», и
	это названо, код выхода 1); *--since* — записи с этого дня (2024-05-14 или
	14.05.2024); *--pdf* — таблица на листе A4 с каталогом и датой, а столбцы,
	что не помещаются, — на следующих листах. Файлы и строки, которые не
	удалось прочитать, а также ссылки и пустые файлы, подложенные вместо файла
	ученика, названы и пропущены (код выхода 1).

*gridtool export* [*--title* _T_] _ФАЙЛ_ _ВЫХОД.ipuz_
	Записывает кроссворд в формате ipuz 2 для других программ: сетку, буквы и
	номера, а текст вопросов — списками по горизонтали и по вертикали, если у
	него заголовки и строки «N. вопрос», как пишет редактор; текст над ними —
	вступление (текст иного вида — целиком во вступление). *--title* — заголовок,
	по умолчанию имя файла.

*gridtool import* _ФАЙЛ.ipuz_ _ВЫХОД_
	Читает файл ipuz (версии 1 и 2, до 20 × 23 клеток, по одной букве в клетке):
	сетку, номера, вопросы, а заголовок, автора и пояснения — в начало текста
	вопросов; записывает его в _ВЫХОД_ и проверяет, как *check* (с
	предупреждениями код выхода 1, файл всё равно записан). Файл, который не
	подходит, отклоняется с названием поля или клетки, и ничего не пишется.

Аргумент «--» заканчивает параметры.]=])
set(gridtool_en_FILES [=[
*list.txt*, *Crs/*
	The catalogue of the folder it works in.

*words.txt*
	Beside list.txt, optional: the teacher's own words, one a line, that are
	never possible typos.

*results/*
	The class results that *gridplay* records, read by *report*.]=])
set(gridtool_ru_FILES [=[
*list.txt*, *Crs/*
	Каталог папки, с которой он работает.

*words.txt*
	Рядом с list.txt, по желанию: слова учителя, по одному в строке, которые
	никогда не считаются опечатками.

*results/*
	Результаты класса, которые записывает *gridplay*; их читает *report*.]=])
set(gridtool_en_EXIT [=[
The same for every command: 0, all is well; 1, problems were found or a file
failed; 2, the command line is wrong. *add*, *import*, *check* and *report* exit
1 when they warn, even where they did their work (*add* still publishes the
crossword, *import* still writes it).]=])
set(gridtool_ru_EXIT [=[
Одинаков у всех команд: 0 — всё в порядке; 1 — найдены проблемы или ошибка
файла; 2 — неверная командная строка. *add*, *import*, *check* и *report* с
предупреждениями выходят с 1, даже сделав своё дело (*add* всё же публикует
кроссворд, *import* записывает его).]=])
