# Plays one scenario twice in one run of play_computer_game and fails unless
# both games held every check and gave the same fingerprint: a game played
# after another goes as the same game played alone.
#   cmake -DPLAYER=... -DSCENARIO=... -DROUNDS=... -DPROGRAM_FOLDER=... -P same_game_twice.cmake
execute_process(
  COMMAND ${PLAYER} --scenario ${SCENARIO} --rounds ${ROUNDS} --scenario ${SCENARIO} --rounds ${ROUNDS}
          --program-folder ${PROGRAM_FOLDER}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play_computer_game ended with ${rc}\n${err}")
endif()
string(REGEX MATCHALL "fingerprint [0-9a-f]+" prints "${out}")
list(LENGTH prints count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected two games, saw ${count}")
endif()
list(GET prints 0 first)
list(GET prints 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the second game went otherwise: ${first} against ${second}")
endif()
