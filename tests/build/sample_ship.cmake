# The sample ship file beside the executables: configuring puts it there
# where no ship.dat stands, and keeps a ship.dat that stands there, as a
# user edits it, through every later configure.
#
#   cmake -DSOURCE=<the project> -DSCRATCH=<a folder for the builds> -P sample_ship.cmake

foreach(var SOURCE SCRATCH)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(READ ${SOURCE}/ship.dat sample)

function(configure folder)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${folder} -DVOYAGE_WINDOW=OFF
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring ${folder} failed: ${errors}")
  endif()
endfunction()

function(expect_file path want what)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${what}: there is no ${path}")
  endif()
  file(READ ${path} got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${what}: ${path} holds\n${got}\nnot\n${want}")
  endif()
endfunction()

set(edited "Name,Kestrel 33\nSize,3.3\nGrade,B\nRig,Mixed\n")

# A new build folder gets the sample; the user edits it, and configuring
# again (as scripts/run.sh does at every start) keeps the edit.
configure(${SCRATCH}/fresh)
expect_file(${SCRATCH}/fresh/ship.dat "${sample}" "a new build folder")
file(WRITE ${SCRATCH}/fresh/ship.dat "${edited}")
configure(${SCRATCH}/fresh)
expect_file(${SCRATCH}/fresh/ship.dat "${edited}" "the edited sample, configured again")

# A ship file that stands in the folder before the first configure is kept.
file(WRITE ${SCRATCH}/own/ship.dat "${edited}")
configure(${SCRATCH}/own)
expect_file(${SCRATCH}/own/ship.dat "${edited}" "a ship file of the user's own")

# A ship file deleted is put back as the sample at the next configure.
file(REMOVE ${SCRATCH}/fresh/ship.dat)
configure(${SCRATCH}/fresh)
expect_file(${SCRATCH}/fresh/ship.dat "${sample}" "the ship file deleted, configured again")

# A link to a ship file elsewhere is kept and not written through.
file(WRITE ${SCRATCH}/elsewhere.dat "${edited}")
file(REMOVE ${SCRATCH}/fresh/ship.dat)
file(CREATE_LINK ${SCRATCH}/elsewhere.dat ${SCRATCH}/fresh/ship.dat SYMBOLIC)
configure(${SCRATCH}/fresh)
if(NOT IS_SYMLINK ${SCRATCH}/fresh/ship.dat)
  message(FATAL_ERROR "the link ship.dat was replaced")
endif()
expect_file(${SCRATCH}/elsewhere.dat "${edited}" "the file behind the link ship.dat")

file(REMOVE_RECURSE ${SCRATCH})
