# qt_core_only(TARGET): the target's rules may use Qt Core and the crossword core,
# never Gui or Widgets, so that tests and tools can run them without a window.
# Every conversion between bytes and text in it must also name its encoding.
function(qt_core_only target)
  qt_strict_strings(${target})
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS links)
    if(lib MATCHES "Gui|Widgets")
      message(FATAL_ERROR "${target} must link Qt Core only, not ${lib}")
    endif()
  endforeach()
endfunction()
