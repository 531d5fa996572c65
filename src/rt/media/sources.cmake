target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundMixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WavDecoder.cpp)
