# vorn_embed_resources(TARGET FILES...): compiles the files into TARGET as named resources
# (the file name without folder), registered with the window library while the module is loaded.
set(VORN_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake)

function(vorn_embed_resources target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} "-DFILES=${ARGN}" -P ${VORN_EMBED_SCRIPT}
    DEPENDS ${ARGN} ${VORN_EMBED_SCRIPT}
    COMMENT "Embedding resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
