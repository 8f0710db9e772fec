# Writes OUTPUT, a source file that lists the hash of each of FILES under its path from ROOT. A bake step keys its
# cached results on these, so they outlive a relink or a change of flags and are shared between checkouts.

set(rows "")
foreach(file ${FILES})
    file(SHA256 ${file} hash)
    file(RELATIVE_PATH path ${ROOT} ${file})
    string(APPEND rows "        {\"${path}\", \"${hash}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"bake/frame/Program.h\"\n\nBake::CodeHashes Bake::OwnCode() {\n    return {\n${rows}    };\n}\n")
