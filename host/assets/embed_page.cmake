# quorvel_embed_page(<output .cpp> <page build folder> <generator>): the rule that generates the
# embedded asset table from the page's build output. The generator also writes a dependency file
# naming every folder and file of the page, so the table is generated again whenever the page has
# been rebuilt, by make or by hand, and only then. The page's file names carry content hashes, so
# no list of them taken when CMake runs could serve. The compressed files are kept beside the
# output, so a page rebuilt after an edit compresses only the files that changed.
function(quorvel_embed_page output page_folder generator)
  get_filename_component(output_folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_folder}
    COMMAND ${generator} ${page_folder} ${output} ${output}.d ${output}.compressed
    DEPENDS ${generator}
    DEPFILE ${output}.d
    COMMENT "Embedding the page's build output"
    VERBATIM)
endfunction()
