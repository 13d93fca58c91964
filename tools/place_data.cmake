# Places the run-time data that the repository does not hold: the folders the
# game saves into and the DejaVu faces from the Debian packages
# fonts-dejavu-core and fonts-dejavu-extra. The build runs it (the
# velkaran_data and velkaran_fonts targets); `make data` runs it alone.
#   cmake -DDATA_DIR=<repo>/data [-DFONT_DIR=<folder>] [-DPLACE=folders|fonts|all] -P tools/place_data.cmake
# PLACE=folders never fails: the programs that read no font need only the
# folders, and a missing face must not stop them.
if(NOT DATA_DIR)
  message(FATAL_ERROR "place_data: DATA_DIR names no folder")
endif()
if(NOT FONT_DIR)
  set(FONT_DIR /usr/share/fonts/truetype/dejavu)
endif()
if(NOT PLACE)
  set(PLACE all)
endif()

file(MAKE_DIRECTORY ${DATA_DIR}/save ${DATA_DIR}/tmp ${DATA_DIR}/fonts)
if(PLACE STREQUAL "folders")
  return()
endif()

# Each face and the Debian package that holds it.
set(FACES DejaVuSans.ttf fonts-dejavu-core DejaVuSans-Bold.ttf fonts-dejavu-core DejaVuSerif-Bold.ttf
          fonts-dejavu-core DejaVuSansCondensed.ttf fonts-dejavu-extra DejaVuSansCondensed-Bold.ttf fonts-dejavu-extra)
set(missing)
set(packages)
while(FACES)
  list(POP_FRONT FACES face package)
  if(EXISTS ${FONT_DIR}/${face})
    # Copies only a face that differs from the one in place.
    file(COPY ${FONT_DIR}/${face} DESTINATION ${DATA_DIR}/fonts)
  elseif(NOT EXISTS ${DATA_DIR}/fonts/${face})
    list(APPEND missing ${face})
    list(APPEND packages ${package})
  endif()
endwhile()
if(missing)
  list(REMOVE_DUPLICATES packages)
  list(LENGTH packages n)
  set(package "package")
  set(it "it")
  if(n GREATER 1)
    set(package "packages")
    set(it "them")
  endif()
  list(JOIN missing ", " missing)
  list(JOIN packages " and " packages)
  message(FATAL_ERROR "place_data: font faces missing from ${FONT_DIR}: ${missing}. Install the Debian ${package} "
                      "${packages} (make deps installs ${it}), or name the folder that holds the faces: "
                      "cmake -DVELKARAN_FONT_DIR=<folder>, or make data VELKARAN_FONT_DIR=<folder>. The game, "
                      "the tests (which run it) and the benchmarks read them.")
endif()
