# Writes the assembly source that carries the game's files inside the program; src/platform/storage/package.cpp
# reads its table. Run as a script with OUTPUT and FOLDERS, a list of name=path pairs.
set(blobs "")
set(table "")
set(index 0)
foreach(folder IN LISTS FOLDERS)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${folder}")
    set(prefix ${CMAKE_MATCH_1})
    set(root ${CMAKE_MATCH_2})
    file(GLOB_RECURSE files RELATIVE ${root} ${root}/*)
    foreach(file IN LISTS files)
        string(APPEND blobs ".Lname${index}: .asciz \"${prefix}/${file}\"\n"
                            ".Lbegin${index}: .incbin \"${root}/${file}\"\n.Lend${index}:\n")
        string(APPEND table ".dc.a .Lname${index}, .Lbegin${index}, .Lend${index}\n")
        math(EXPR index "${index} + 1")
    endforeach()
endforeach()
file(WRITE ${OUTPUT}
    ".section .rodata\n${blobs}"
    ".section .data.rel.ro,\"aw\"\n.balign 8\n.globl quendralPackedFiles\nquendralPackedFiles:\n${table}.dc.a 0, 0, 0\n"
    ".section .note.GNU-stack,\"\",%progbits\n")
