# The manual pages of the three programs in English and Russian: the words of
# pages.cmake laid out by page.scd.in, turned into roff by scdoc and gzipped.
find_program(SCDOC scdoc REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/pages.cmake)

set(programs gridmake gridplay gridtool)
set(pages)
foreach(program IN LISTS programs)
  foreach(lang en ru)
    set(PROGRAM ${program})
    if(DEFINED ${program}_${lang}_SYNOPSIS)
      set(SYNOPSIS "${${program}_${lang}_SYNOPSIS}")
    else()
      set(SYNOPSIS "${${program}_SYNOPSIS}")
    endif()
    foreach(field MANUAL H_NAME H_SYNOPSIS H_DESCRIPTION H_FILES H_EXIT H_SEE_ALSO)
      set(${field} "${${lang}_${field}}")
    endforeach()
    foreach(field SUMMARY DESCRIPTION FILES EXIT)
      set(${field} "${${program}_${lang}_${field}}")
    endforeach()
    set(others ${programs})
    list(REMOVE_ITEM others ${program})
    list(TRANSFORM others APPEND "(1)")
    list(JOIN others ", " SEE_ALSO)

    set(dir ${CMAKE_CURRENT_BINARY_DIR}/man/${lang})
    set(scd ${dir}/${program}.1.scd)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/page.scd.in ${scd} @ONLY)
    add_custom_command(OUTPUT ${dir}/${program}.1.gz
      COMMAND sh -c "\"$0\" < \"$1\" > \"$2\"" ${SCDOC} ${scd} ${dir}/${program}.1
      COMMAND gzip -9nf ${dir}/${program}.1
      DEPENDS ${scd}
      COMMENT "Manual page ${program}(1), ${lang}"
      VERBATIM)
    list(APPEND pages ${dir}/${program}.1.gz)
    if(lang STREQUAL en)
      install(FILES ${dir}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      install(FILES ${dir}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
    endif()
  endforeach()
endforeach()
add_custom_target(manpages ALL DEPENDS ${pages})
