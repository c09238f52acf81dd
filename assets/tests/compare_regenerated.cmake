# Runs the generator into SCRATCH_DIR and requires it to write exactly the pictures committed in
# COMMITTED_DIR, byte for byte. A drawing change therefore shows up as a failing test until the
# pictures are regenerated, reviewed and committed together with the code.
foreach(required GENERATOR COMMITTED_DIR SCRATCH_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "pass -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH_DIR}")
file(MAKE_DIRECTORY "${SCRATCH_DIR}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH_DIR}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "asset_generator failed (${status}):\n${errors}")
endif()

set(picture_globs *.jpg *.gif *.png *.ico)
list(TRANSFORM picture_globs PREPEND "${SCRATCH_DIR}/" OUTPUT_VARIABLE produced_globs)
list(TRANSFORM picture_globs PREPEND "${COMMITTED_DIR}/" OUTPUT_VARIABLE committed_globs)
file(GLOB produced RELATIVE "${SCRATCH_DIR}" ${produced_globs})
file(GLOB committed RELATIVE "${COMMITTED_DIR}" ${committed_globs})
list(SORT produced)
list(SORT committed)
if(NOT produced STREQUAL committed)
  message(FATAL_ERROR "the generator writes\n  ${produced}\nbut the committed pictures are\n  ${committed}")
endif()

set(differing "")
foreach(name IN LISTS produced)
  file(SHA256 "${SCRATCH_DIR}/${name}" fresh)
  file(SHA256 "${COMMITTED_DIR}/${name}" kept)
  if(NOT fresh STREQUAL kept)
    list(APPEND differing "${name}")
  endif()
endforeach()
if(differing)
  list(JOIN differing ", " differing)
  message(FATAL_ERROR "regenerated pictures differ from the committed ones: ${differing}\n"
    "Review them (asset_generator --contact-sheet) and commit the regenerated files.")
endif()
list(LENGTH produced count)
message(STATUS "${count} regenerated pictures identical to the committed ones")
