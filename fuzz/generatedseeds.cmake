# Large seeds, made here rather than committed: a huge clue, one field spanning
# megabytes, a quote left open over megabytes, and a catalogue past 32767 names.
set(empty_record "\"\",\"\"\r\n")

function(write_seed harness name)
  string(JOIN "" content ${ARGN})
  file(WRITE ${FUZZ_GENERATED_CORPUS}/${harness}/${name} "${content}")
endfunction()

string(REPEAT "${empty_record}" 460 all_records)
string(REPEAT "${empty_record}" 459 other_records)
string(REPEAT "${empty_record}" 100 hundred_records)
string(REPEAT "1. What sleeps on the stove, \"in quotes\", all day?\r\n" 40000 huge_clue)
string(REPEAT "a, b\r\n" 700000 long_text)
string(REPEAT "autumn\r\n" 40000 many_names)

write_seed(crosswordfile huge-clue "${all_records}" "${huge_clue}")
write_seed(crosswordfile field-spanning-megabytes "\"" "${long_text}" "\",\"1\"\r\n" "${other_records}" "clue\r\n")
write_seed(crosswordfile quote-left-open-for-megabytes "${hundred_records}" "\"" "${long_text}")
write_seed(catalogue many-names "${many_names}")
write_seed(catalogue name-spanning-megabytes "\"" "${long_text}" "\"\r\nautumn\r\n")
