# Precompiled headers by layer.
#
# Much of a cold build's time went into parsing the same Qt, GoogleTest and standard
# headers again in every source file. Each layer below has one header set, compiled once
# by a small target of its own (qm_pch_<layer>) and reused (REUSE_FROM) by every target of
# that layer: all of them share the compile flags that matter to a precompiled header
# (build type, sanitizers, position-independent code), so one copy serves them all.
#
#   core     targets that reach Qt Core only (qm_core, qm_data, qm_prescriptions)
#   gui      targets that reach Qt Gui (rich text, pictures, the logic libraries)
#   widgets  targets that reach Qt Widgets (qm_ui, the pages, the program, benchmarks)
#   test_core, test_gui, test_widgets   the same plus GoogleTest, for the test suites
#
# A target's layer is found from what it links, once every target is defined
# (qm_apply_precompiled_headers at the end of the top-level CMakeLists.txt), so no
# CMakeLists.txt names one. A header set holds only outside headers, never ours: a change
# to our headers rebuilds what includes them, not the precompiled headers. A target that
# must not take one sets the property QM_NO_PRECOMPILED_HEADERS (the fuzzers, whose flags
# differ).
#
# Precompiled headers and unity builds can hide a missing #include: a file that compiles
# here may not compile alone. `cmake -DQM_PRECOMPILED_HEADERS=OFF -DQM_UNITY_BUILD=OFF`
# builds each file on its own includes.

set(qm_pch_core
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLoggingCategory> <QObject>
  <QString> <QStringList> <QUrl> <QVariant>
  <algorithm> <functional> <memory> <optional> <utility> <vector>)
set(qm_pch_gui ${qm_pch_core}
  <QColor> <QFont> <QImage> <QTextBlock> <QTextCharFormat> <QTextCursor> <QTextDocument>
  <QTextTable>)
set(qm_pch_widgets ${qm_pch_gui}
  <QAction> <QApplication> <QComboBox> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit>
  <QMenu> <QPushButton> <QTextEdit> <QToolButton> <QTreeWidget> <QVBoxLayout> <QWidget>)
# Not <QTest>: it reads QT_TESTCASE_BUILDDIR, which Qt defines per build folder, so one
# copy could not serve suites of different folders.
set(qm_pch_test <QTemporaryDir> <gtest/gtest.h>)
set(qm_pch_test_core ${qm_pch_core} ${qm_pch_test})
set(qm_pch_test_gui ${qm_pch_gui} ${qm_pch_test})
set(qm_pch_test_widgets ${qm_pch_widgets} ${qm_pch_test})

# Every target defined under dir and its subdirectories.
function(qm_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    qm_targets_under(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Sets out to TRUE when target links marker, directly or through the targets it links.
function(qm_target_reaches target marker out)
  set(todo ${target})
  set(seen)
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t STREQUAL marker)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    get_target_property(type ${t} TYPE)
    get_target_property(imported ${t} IMPORTED)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${t} LINK_LIBRARIES)
      list(APPEND libs ${own})
    endif()
    foreach(lib IN LISTS libs)
      # Skip generator expressions and CMake's directory markers (::@...).
      if(lib AND NOT lib MATCHES "^\\$<|^::@" AND NOT lib MATCHES "-NOTFOUND$")
        list(APPEND todo ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The target that compiles a layer's header set, made on first use.
function(qm_pch_owner layer out)
  set(owner qm_pch_${layer})
  if(NOT TARGET ${owner})
    set(source ${CMAKE_BINARY_DIR}/qm_pch_owner.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// Compiled with a layer's precompiled headers; holds nothing.\n")
    endif()
    add_library(${owner} STATIC ${source})
    set_target_properties(${owner} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
    if(layer MATCHES "widgets")
      target_link_libraries(${owner} PRIVATE Qt6::Widgets)
    elseif(layer MATCHES "gui")
      target_link_libraries(${owner} PRIVATE Qt6::Gui)
    else()
      target_link_libraries(${owner} PRIVATE Qt6::Core)
    endif()
    if(layer MATCHES "^test_")
      target_link_libraries(${owner} PRIVATE GTest::gtest)
      qm_test_compile_options(${owner})
    endif()
    qm_warnings(${owner})
    target_precompile_headers(${owner} PRIVATE ${qm_pch_${layer}})
  endif()
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

function(qm_apply_precompiled_headers)
  if(NOT QM_PRECOMPILED_HEADERS)
    return()
  endif()
  qm_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(opt_out ${target} QM_NO_PRECOMPILED_HEADERS)
    if(NOT type MATCHES "^(STATIC_LIBRARY|MODULE_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$" OR opt_out
       OR target MATCHES "^qm_pch_")
      continue()
    endif()
    qm_target_reaches(${target} Qt6::Widgets widgets)
    qm_target_reaches(${target} Qt6::Gui gui)
    qm_target_reaches(${target} Qt6::Core core)
    qm_target_reaches(${target} GTest::gtest test)
    if(widgets)
      set(layer widgets)
    elseif(gui)
      set(layer gui)
    elseif(core)
      set(layer core)
    else()
      continue()
    endif()
    if(test)
      set(layer test_${layer})
      # Every target on a test layer is compiled as the test code is (-O1), or its flags
      # would not match the precompiled headers' (a fixture library built at -O3 against
      # them made GCC 12 crash).
      qm_test_compile_options(${target})
    endif()
    qm_pch_owner(${layer} owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    # A file with compile options of its own (Resample.cpp's -O3) no longer matches the
    # flags the headers were compiled with: GCC 12 crashed on one such mix.
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      get_source_file_property(options ${source} DIRECTORY ${source_dir} COMPILE_OPTIONS)
      if(options)
        set_source_files_properties(${source} DIRECTORY ${source_dir}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
