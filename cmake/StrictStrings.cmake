# qt_strict_strings(TARGET): every conversion between bytes and text in the
# target's code must name its encoding.
function(qt_strict_strings target)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)
endfunction()
