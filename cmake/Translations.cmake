# The interface's translations. Catalan is the source language: the texts in
# the code are the Catalan ones, and translations/<name>_<lang>.ts hold the
# other languages, one pair of files per library.
#
# brenova_translations(<target> <name> [ALSO <other targets>...])
#   - target <target>_lupdate (and the umbrella target "lupdate") runs lupdate
#     over the sources of the target (and of the ALSO targets, whose texts
#     share the target's files) and the headers beside them, updating
#     translations/<name>_es.ts and translations/<name>_en.ts in the source tree;
#   - the build compiles those files with lrelease and embeds the .qm files in
#     the target as the resources :/i18n/<name>_<lang>.qm, which
#     tk::installTranslations loads (a static library passes its resources on
#     to whatever links it);
#   - the test "Translations.<name>_complete" fails while a text of the target
#     has no finished translation in either language.
set(BRENOVA_TRANSLATION_LANGUAGES es en)
set(BRENOVA_TRANSLATIONS_DIR ${CMAKE_SOURCE_DIR}/translations)

get_target_property(_brenova_qmake Qt6::qmake IMPORTED_LOCATION)
get_filename_component(_brenova_qt_bin ${_brenova_qmake} DIRECTORY)
find_program(BRENOVA_LUPDATE lupdate HINTS ${_brenova_qt_bin} /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(BRENOVA_LRELEASE lrelease HINTS ${_brenova_qt_bin} /usr/lib/qt6/bin NO_DEFAULT_PATH)
if(NOT BRENOVA_LUPDATE OR NOT BRENOVA_LRELEASE)
  message(FATAL_ERROR "lupdate and lrelease of Qt 6 are missing: install qt6-l10n-tools (tools/setup.sh)")
endif()
if(NOT TARGET lupdate)
  add_custom_target(lupdate)
endif()

function(brenova_translations target name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ALSO")
  set(files)
  foreach(t ${target} ${arg_ALSO})
    get_target_property(sources ${t} SOURCES)
    get_target_property(source_dir ${t} SOURCE_DIR)
    foreach(s ${sources})
      if(NOT s MATCHES "\\.(cpp|h)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${s})
        set(s ${source_dir}/${s})
      endif()
      list(APPEND files ${s})
      get_filename_component(dir ${s} DIRECTORY)
      get_filename_component(base ${s} NAME_WE)
      if(EXISTS ${dir}/${base}.h)
        list(APPEND files ${dir}/${base}.h)
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES files)
  # The list goes to lupdate in a file: a long command line is no problem.
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.lst)
  string(REPLACE ";" "\n" lines "${files}")
  file(GENERATE OUTPUT ${list_file} CONTENT "${lines}\n")

  set(ts_files)
  set(qm_files)
  set(update_commands)
  foreach(lang ${BRENOVA_TRANSLATION_LANGUAGES})
    set(ts ${BRENOVA_TRANSLATIONS_DIR}/${name}_${lang}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}_${lang}.qm)
    list(APPEND ts_files ${ts})
    list(APPEND update_commands
         COMMAND ${BRENOVA_LUPDATE} -silent -locations none -no-obsolete -source-language ca
                 -target-language ${lang} @${list_file} -ts ${ts})
    if(EXISTS ${ts})
      add_custom_command(OUTPUT ${qm}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
                         COMMAND ${BRENOVA_LRELEASE} -silent ${ts} -qm ${qm}
                         DEPENDS ${ts} VERBATIM)
      set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS ${name}_${lang}.qm)
      list(APPEND qm_files ${qm})
    endif()
  endforeach()
  add_custom_target(${target}_lupdate
                    COMMAND ${CMAKE_COMMAND} -E make_directory ${BRENOVA_TRANSLATIONS_DIR}
                    ${update_commands}
                    COMMENT "Updating the translations of ${target}: ${name}_*.ts" VERBATIM)
  add_dependencies(lupdate ${target}_lupdate)
  if(qm_files)
    qt_add_resources(${target} ${name}_translations PREFIX /i18n FILES ${qm_files})
  endif()

  # The test is added in tests/ (brenova_translation_tests), where testing is on.
  string(REPLACE ";" "|" ts_joined "${ts_files}")
  set_property(GLOBAL APPEND PROPERTY BRENOVA_TRANSLATION_CHECKS
               "${name}>${list_file}>${ts_joined}>${CMAKE_CURRENT_BINARY_DIR}/i18n-check")
endfunction()

function(brenova_translation_tests)
  get_property(checks GLOBAL PROPERTY BRENOVA_TRANSLATION_CHECKS)
  foreach(check ${checks})
    string(REPLACE ">" ";" fields "${check}")
    list(GET fields 0 name)
    list(GET fields 1 list_file)
    list(GET fields 2 ts_joined)
    list(GET fields 3 work)
    add_test(NAME Translations.${name}_complete
             COMMAND ${CMAKE_COMMAND} -DLUPDATE=${BRENOVA_LUPDATE} -DLIST=${list_file}
                     "-DTS=${ts_joined}" -DWORK=${work}
                     -P ${CMAKE_SOURCE_DIR}/cmake/CheckTranslations.cmake)
  endforeach()
endfunction()
