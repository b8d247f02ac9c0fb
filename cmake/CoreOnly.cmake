# qt_core_only(TARGET): the target's rules may use Qt Core and the crossword core,
# never Gui or Widgets, so that tests and tools can run them without a window.
# Every conversion between bytes and text in it must also name its encoding.
# What it links is read at the end of the configure, once every target is known,
# and through every library it links, so that Gui cannot come in by another one.
function(qt_core_only target)
  qt_strict_strings(${target})
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL core_only_check_links [[${target}]])")
endfunction()

# A fatal error naming the first library in the link closure of `target` that
# is Gui or Widgets, with the libraries that bring it in.
function(core_only_check_links target)
  set(pending ${target})
  set(seen ${target})
  set(path_${target} ${target})
  while(pending)
    list(POP_FRONT pending current)
    set(links "")
    get_target_property(imported ${current} IMPORTED)
    if(NOT imported)
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS links interface)
      # A static library's private links stand in its interface as $<LINK_ONLY:...>.
      string(REGEX REPLACE "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.*)>$" "\\2" lib "${lib}")
      if(lib MATCHES "Gui|Widgets")
        message(FATAL_ERROR "${target} must link Qt Core only, not ${lib} (through ${path_${current}})")
      endif()
      if(TARGET "${lib}")
        get_target_property(aliased ${lib} ALIASED_TARGET)
        if(aliased)
          set(lib ${aliased})
        endif()
        if(NOT lib IN_LIST seen)
          list(APPEND seen ${lib})
          list(APPEND pending ${lib})
          set(path_${lib} "${path_${current}} -> ${lib}")
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()
