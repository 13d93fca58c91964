# Places the run-time data that the repository does not hold: the DejaVu
# faces from the Debian package (fonts-dejavu-core, fonts-dejavu-extra) and
# the folders the game saves into. The build runs it before the game and the
# tests (the velkaran_data target); `make` runs the same build.
#   cmake -DDATA_DIR=<repo>/data [-DFONT_DIR=<folder>] -P tools/place_data.cmake
if(NOT DATA_DIR)
  message(FATAL_ERROR "place_data: DATA_DIR names no folder")
endif()
if(NOT FONT_DIR)
  set(FONT_DIR /usr/share/fonts/truetype/dejavu)
endif()
set(FACES DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansCondensed.ttf DejaVuSansCondensed-Bold.ttf DejaVuSerif-Bold.ttf)

file(MAKE_DIRECTORY ${DATA_DIR}/save ${DATA_DIR}/tmp ${DATA_DIR}/fonts)
set(missing)
foreach(face ${FACES})
  if(EXISTS ${FONT_DIR}/${face})
    # Copies only a face that differs from the one in place.
    file(COPY ${FONT_DIR}/${face} DESTINATION ${DATA_DIR}/fonts)
  elseif(NOT EXISTS ${DATA_DIR}/fonts/${face})
    list(APPEND missing ${face})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "place_data: font faces missing from ${FONT_DIR}: ${missing}. Install the Debian packages "
                      "fonts-dejavu-core and fonts-dejavu-extra (make deps), or name their folder with -DVELKARAN_FONT_DIR=")
endif()
