# Run by `cmake --install` once the desktop entry is installed (desktop_entry: its path under the prefix;
# program_folder: the program's folder there). Under /usr the program is on every PATH and Exec names it
# alone; elsewhere (~/.local) the desktop's PATH may lack the folder until the next login, so Exec gives
# the installed program's full path.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
if(prefix STREQUAL "/usr")
    return()
endif()
set(program "${prefix}/${program_folder}/pelk-analyzer")
if(program MATCHES "[\n\r]")
    message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a line break: ${program}")
endif()
# The quoting of freedesktop.org's desktop entry format: a path with a reserved character is quoted whole,
# and inside the quotes ", `, $ and \ take a backslash; then the value's own escapes double every backslash,
# and % is written %% so that it is no field code.
if(program MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
endif()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")

set(installed "$ENV{DESTDIR}${prefix}/${desktop_entry}")
file(READ "${installed}" text)
string(REPLACE "\nExec=pelk-analyzer\n" "\nExec=${program}\n" entry_text "${text}")
if(entry_text STREQUAL text)
    message(FATAL_ERROR "${installed} has no line Exec=pelk-analyzer to give the program's path")
endif()
file(WRITE "${installed}" "${entry_text}")
