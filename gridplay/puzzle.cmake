# The plain puzzle model of gridplay: the rules of solving without any window
# (its tests are in tests/).
# Qt Core only, so nothing here can reach for a widget.
add_library(puzzlemodel STATIC
  ${CMAKE_CURRENT_LIST_DIR}/puzzle.cpp ${CMAKE_CURRENT_LIST_DIR}/puzzle.h
  ${CMAKE_CURRENT_LIST_DIR}/puzzleaccessibility.cpp ${CMAKE_CURRENT_LIST_DIR}/puzzleaccessibility.h
  ${CMAKE_CURRENT_LIST_DIR}/puzzlecluepane.cpp ${CMAKE_CURRENT_LIST_DIR}/puzzlecluepane.h
  ${CMAKE_CURRENT_LIST_DIR}/puzzlecolours.h
  ${CMAKE_CURRENT_LIST_DIR}/puzzlecursor.cpp ${CMAKE_CURRENT_LIST_DIR}/puzzlecursor.h
  ${CMAKE_CURRENT_LIST_DIR}/puzzlegrid.cpp ${CMAKE_CURRENT_LIST_DIR}/puzzlegrid.h
  ${CMAKE_CURRENT_LIST_DIR}/puzzlepicker.cpp ${CMAKE_CURRENT_LIST_DIR}/puzzlepicker.h
  ${CMAKE_CURRENT_LIST_DIR}/puzzletexts.cpp ${CMAKE_CURRENT_LIST_DIR}/puzzletexts.h
)
target_include_directories(puzzlemodel PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(puzzlemodel PUBLIC crosswordcore Qt6::Core)
qt_core_only(puzzlemodel)
