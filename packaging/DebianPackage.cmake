# `cpack` in the build folder makes crossword-kit_<version>_<arch>.deb. The Qt
# libraries it needs (hunspell's among them) are found by dpkg-shlibdeps from the
# programs themselves; the fonts the windows ask for by name come from
# fonts-liberation, and Qt's Russian words for its own buttons and dialogs from
# qt6-translations-l10n (loaded as a file, so shlibdeps cannot see it). The
# spelling check says so and does without when the Russian dictionary is
# missing, so that is only recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${CMAKE_PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Crossword kit team")
set(CPACK_PACKAGE_CONTACT "Crossword kit team <crossword-kit@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/crossword-kit")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian's synopsis starts without an article; description lines stay under 80.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom crossword editor and solver with a Russian interface")
set(CPACK_PACKAGE_DESCRIPTION
  "Two desktop programs with a Russian interface. gridmake, the teacher's
editor, types a crossword into a fixed grid of 20 by 23 cells with its clues
and saves it. gridplay, the student's solver, lists the crosswords of a class
catalogue, lets the student fill in the cells from a letter picker or the
keyboard and checks the answers. gridtool, on the command line, publishes and
checks crosswords, spelling included, lays them out from word lists, prints
worksheets, makes web pages to solve in a browser, reports the class results
and exchanges crosswords with other programs as ipuz files. A sample catalogue
is installed in ${CPACK_PACKAGING_INSTALL_PREFIX}/${CROSSWORD_EXAMPLES_DIR}.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-ru, hunspell-en-gb, hunspell-en-us")

include(CPack)
