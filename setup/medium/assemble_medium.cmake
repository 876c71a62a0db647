# Run as a script: cmake -DBIN=... -DMEDIUM=... -DSOURCES=... -DMSCOMPRESS=...
# -DCONVERT=... -P assemble_medium.cmake
#
# Fills MEDIUM with one file for each source name of the install file table,
# taken from the product named beside it, and the skin folders. A name whose
# extension ends in "_" is the product compressed. Work is done only where a
# product is newer than what the medium holds.

# source name on the medium | product in BIN (or in SOURCES for ZelSFile.ini)
set(rows
  "SETUP.EXE|Setup.exe"
  "ZEL.ex_|ZEL.exe"
  "Video.ex_|video.ex_"
  "MPLAYER2.EXE|MPLAYER2.exe"
  "RecSche.EX_|RecSche.exe"
  "PLAYWND.EX_|PLAYWND.exe"
  "ZtTV.dll|ZtTV.dll"
  "remote.exe|remote.exe"
  "HTFileW.ax|HTFileW.ax"
  "HTMpegAE.ax|HTMpegAE.ax"
  "HTMpegAD.ax|HTMpegAD.ax"
  "HTMpgMux.ax|HTMpgMux.ax"
  "HTMpegVD.ax|HTMpegVD.ax"
  "HT_Asyn.ax|HT_Asyn.ax"
  "HT_INVER.ax|HT_INVER.ax"
  "ZelPFile.ini|ZelPFile.ini")

file(MAKE_DIRECTORY ${MEDIUM})

foreach(row ${rows})
  string(REPLACE "|" ";" row ${row})
  list(GET row 0 name)
  list(GET row 1 product)
  set(from ${BIN}/${product})
  set(to ${MEDIUM}/${name})
  if(NOT EXISTS ${from})
    message(FATAL_ERROR "install medium: ${from} is missing")
  endif()
  if(EXISTS ${to} AND NOT ${from} IS_NEWER_THAN ${to})
    continue()
  endif()
  if(name MATCHES "_$")
    # mscompress appends "_" to the whole name it is given; compress a copy
    # named like the target but for its last character.
    set(work ${MEDIUM}/.compress)
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work})
    string(REGEX REPLACE "_$" "x" plain ${name})
    file(COPY_FILE ${from} ${work}/${plain})
    execute_process(COMMAND ${MSCOMPRESS} ${plain} WORKING_DIRECTORY ${work} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "install medium: mscompress failed on ${from}")
    endif()
    file(RENAME ${work}/${plain}_ ${to})
    file(REMOVE_RECURSE ${work})
  else()
    file(COPY_FILE ${from} ${to})
  endif()
endforeach()

file(COPY_FILE ${SOURCES}/ZelSFile.ini ${MEDIUM}/ZelSFile.ini ONLY_IF_DIFFERENT)

# The picture the media player shows: a plain gradient.
if(NOT EXISTS ${MEDIUM}/mpg2.bmp)
  execute_process(COMMAND ${CONVERT} -size 160x120 "gradient:#203878-#000010" BMP3:${MEDIUM}/mpg2.bmp
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "install medium: cannot draw mpg2.bmp")
  endif()
endif()

foreach(set 1 2 3)
  file(MAKE_DIRECTORY ${MEDIUM}/panelbmp${set})
  file(GLOB bitmaps ${BIN}/panelbmp${set}/*.bmp)
  foreach(bitmap ${bitmaps})
    get_filename_component(name ${bitmap} NAME)
    file(COPY_FILE ${bitmap} ${MEDIUM}/panelbmp${set}/${name} ONLY_IF_DIFFERENT)
  endforeach()
endforeach()
