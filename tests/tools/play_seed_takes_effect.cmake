# play_computer_game's --seed: a random game's map comes from its SEED alone,
# and the play that follows from --seed. Run with -DTOOL=... -DFOLDER=...
function(fingerprint_of out rounds seed)
  execute_process(
    COMMAND ${TOOL} --random 30 60 3 11 --rounds ${rounds} --seed ${seed} --program-folder ${FOLDER}
    OUTPUT_VARIABLE printed
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "play_computer_game --rounds ${rounds} --seed ${seed} ended with ${rc}:\n${printed}")
  endif()
  string(REGEX MATCH "fingerprint ([0-9a-f]+)" found "${printed}")
  if(NOT found)
    message(FATAL_ERROR "no fingerprint in:\n${printed}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

fingerprint_of(map_a 0 1)
fingerprint_of(map_b 0 2)
if(NOT map_a STREQUAL map_b)
  message(FATAL_ERROR "--seed changed the random map itself: ${map_a} against ${map_b}")
endif()

fingerprint_of(play_a 4 1)
fingerprint_of(play_b 4 2)
if(play_a STREQUAL play_b)
  message(FATAL_ERROR "--seed 1 and --seed 2 played the same game (fingerprint ${play_a})")
endif()
