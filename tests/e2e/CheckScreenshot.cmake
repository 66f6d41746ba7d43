# Runs the game headless for a few frames with a screenshot, then checks that the file is a PNG of the
# size asked for (the width and height stand in its header).
#   cmake -DGAME=... -DDATA=... -DSHOT=... -DWIDTH=... -DHEIGHT=... -P CheckScreenshot.cmake
file(REMOVE "${SHOT}")
execute_process(COMMAND "${GAME}" --headless --frames 5 --size "${WIDTH}x${HEIGHT}" --screenshot "${SHOT}"
                        --data-dir "${DATA}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game exited with ${result}")
endif()
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "no screenshot was written to ${SHOT}")
endif()
file(READ "${SHOT}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${SHOT} is not a PNG (starts ${signature})")
endif()
string(SUBSTRING "${header}" 32 8 widthHex)
string(SUBSTRING "${header}" 40 8 heightHex)
math(EXPR width "0x${widthHex}")
math(EXPR height "0x${heightHex}")
if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
  message(FATAL_ERROR "the screenshot is ${width}x${height}, not ${WIDTH}x${HEIGHT}")
endif()
